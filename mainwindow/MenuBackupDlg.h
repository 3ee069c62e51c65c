#pragma once

#include "FlashTransferDlg.h"

// "Device Backup": reads a device's type (0x000E), its flash block count
// (0xDC10) and every block (0xDC14) into a ".sbd" file. A block reply too
// short for its flag and start address fails the backup at that block.
class MenuBackupDlg : public FlashTransferDlg
{
    Q_OBJECT
public:
    explicit MenuBackupDlg(QWidget *parent = nullptr);

    void threadWork() override;

public slots:
    void pushButtonSaveAs_clicked();

private:
    void backup();
};
