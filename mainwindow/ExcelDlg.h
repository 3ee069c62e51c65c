#pragma once

#include "core/tasks/MyDialog.h"

#include <QList>
#include <QStringList>

class QLabel;
class SortTableWidget;

// Export of the device list to a workbook. The opener sets deviceList and
// filePath, calls start() and runs the dialog modally. start() copies the
// rows in the GUI thread (the list stays live there) and the worker writes
// the workbook from that copy: one sheet, a header row SubnetID, DeviceID,
// Model, Comment, Description, every value a text cell. The file is written
// under a temporary name and renamed when complete.
class ExcelDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit ExcelDlg(QWidget *parent = nullptr);

    SortTableWidget *deviceList = nullptr;
    QString filePath;

    void start();
    void threadWork() override;

    // The rows to export from a copy of the device list's cells (columns
    // 1 to 5 of each row).
    static QList<QStringList> exportRows(const QList<QStringList> &cells);
    // Writes the workbook; false (and the target untouched) on failure.
    static bool writeWorkbook(const QString &path, const QStringList &header, const QList<QStringList> &rows);

private:
    QLabel *statusLabel = nullptr;
};
