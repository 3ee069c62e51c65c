#pragma once

#include "core/tasks/MyDialog.h"

#include <QList>
#include <QStringList>

#include <atomic>

class QCloseEvent;
class SortTableWidget;
class ThreadProgressBar;

namespace QXlsx {
class Document;
}

// Export of the device list to a workbook of two sheets: "Light devices",
// one block per device with output channels (their comments read from the
// device over the bus), and "All devices", one row per device. The opener
// sets deviceList and filePath, calls start() and runs the dialog modally;
// start() copies the rows in the GUI thread and the worker writes the
// workbook from that copy, then closes the dialog. Every cell is a text
// cell; the file is written under a temporary name and renamed over the
// target, which stays as it was when the save fails (saved() then tells).
class ExcelDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit ExcelDlg(QWidget *parent = nullptr);

    SortTableWidget *deviceList = nullptr;
    QString filePath;

    void start();
    void threadWork() override;
    bool exportExcel();

    // True once an export wrote its workbook.
    bool saved() const { return m_saved; }

    // One device of the copied list: subnet, device, model, comment and
    // description texts.
    struct Device {
        QString subnet, device, model, comment, description;
    };
    static QList<Device> devicesOf(const QList<QStringList> &cells);

    // The block of a light device on the "Light devices" sheet at row
    // `row`; comments holds one text per channel. Returns the row of the
    // next block.
    static int writeLightBlock(QXlsx::Document &book, int row, const Device &device, const QStringList &comments);
    // The "All devices" sheet's header and rows, on the current sheet.
    static void writeAllDevices(QXlsx::Document &book, const QList<Device> &devices);

    // Worker: the comments of channels 1 to count, read with 0xF00E; from
    // the first channel that does not answer on, "Device is offline".
    static QStringList readChannelComments(int subnet, int device, int count);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // While the export runs: asks whether to end it; true (export stopped)
    // when the user answers Yes.
    bool confirmEnd();

    ThreadProgressBar *progressBar = nullptr;
    std::atomic<bool> m_saved{false};
};
