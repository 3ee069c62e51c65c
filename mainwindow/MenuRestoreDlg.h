#pragma once

#include "FlashTransferDlg.h"

#include <QByteArray>
#include <QList>

class FlashBackupReader;

// "Device Restore": writes a ".sbd" backup into a device of the same type
// at the address typed. The whole file is checked first (every block
// section with its length of at most 238 bytes, flag, start address and
// data), then the device's type (0x000E); only then the block count
// (0xDC16) and the blocks (0xDC1A) are written.
class MenuRestoreDlg : public FlashTransferDlg
{
    Q_OBJECT
public:
    explicit MenuRestoreDlg(QWidget *parent = nullptr);

    void threadWork() override;

    // The data bytes of every block request (block number, flag, start
    // address, data) of a backup; false and the message for the first
    // fault otherwise. Also the file's device type and block count.
    struct Plan {
        int deviceType = -1;
        int total = -1;
        QList<QByteArray> blocks;
    };
    bool plan(const FlashBackupReader &file, Plan *out, QString *message) const;

public slots:
    void pushButtonSelect_clicked();

private:
    void restore();
};
