#include "ExcelDlg.h"

#include "core/Globals.h"
#include "core/bus/BusTimeouts.h"
#include "core/records/RemarkField.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"
#include "core/widgets/ThreadProgressBar.h"
#include "database/QueryHelpers.h"
#include "platform/XlsxDocument.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {

constexpr unsigned short kChannelRemarkOp = 0xF00E;

} // namespace

ExcelDlg::ExcelDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ExcelDlg"));
    setWindowTitle(tr("Export Excel"));
    progressBar = new ThreadProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(progressBar);
    setFixedSize(300, 60);
}

QList<ExcelDlg::Device> ExcelDlg::devicesOf(const QList<QStringList> &cells)
{
    QList<Device> devices;
    for (const QStringList &row : cells)
        devices.append({row.value(1), row.value(2), row.value(3), row.value(4), row.value(5)});
    return devices;
}

void ExcelDlg::start()
{
    if (threadRunning())
        return;
    m_saved = false;
    startTask(1, TaskInput()
                     .set(QStringLiteral("export"), true)
                     .cells(QStringLiteral("rows"), deviceList)
                     .set(QStringLiteral("listed"), deviceList != nullptr)
                     .set(QStringLiteral("path"), filePath));
}

void ExcelDlg::threadWork()
{
    // The task's own input, not taskCode: an export ended by the close
    // question still writes its workbook (the requests then fail at once).
    if (!taskInput().flag(QStringLiteral("export")))
        return;
    exportExcel();
    emit signalsCloseDlg();
}

int ExcelDlg::writeLightBlock(QXlsx::Document &book, int row, const Device &device, const QStringList &comments)
{
    book.write(row, 1, tr("Comment:"));
    book.write(row, 2, device.comment);
    book.write(row + 1, 1, tr("Subnet ID"));
    book.write(row + 1, 2, tr("Device ID"));
    book.write(row + 1, 3, tr("Model"));
    book.write(row + 1, 4, tr("Description"));
    book.write(row + 2, 1, device.subnet);
    book.write(row + 2, 2, device.device);
    book.write(row + 2, 3, device.model);
    book.write(row + 2, 4, device.description);
    for (int c = 1; c <= comments.size(); ++c) {
        book.write(row + 3 + c, 1, tr("CH%1").arg(c));
        book.write(row + 3 + c, 2, comments.at(c - 1));
    }
    return row + comments.size() + 5;
}

void ExcelDlg::writeAllDevices(QXlsx::Document &book, const QList<Device> &devices)
{
    const QStringList header{tr("Subnet ID"), tr("Device ID"), tr("Model"), tr("Comment"), tr("Description")};
    for (int c = 0; c < header.size(); ++c)
        book.write(1, c + 1, header.at(c));
    for (int i = 0; i < devices.size(); ++i) {
        const Device &d = devices.at(i);
        const QStringList cells{d.subnet, d.device, d.model, d.comment, d.description};
        for (int c = 0; c < cells.size(); ++c)
            book.write(2 + i, c + 1, cells.at(c));
    }
}

QStringList ExcelDlg::readChannelComments(int subnet, int device, int count)
{
    QStringList comments;
    bool online = true;
    for (int c = 1; c <= count; ++c) {
        if (online) {
            unsigned char channel = static_cast<unsigned char>(c);
            online = gl_socket.getCmdResult(12, kChannelRemarkOp, static_cast<unsigned char>(subnet),
                                            static_cast<unsigned char>(device), &channel, 1, 1,
                                            BusTimeout::StandardTries, BusTimeout::Standard, 0xFFFFFFFF);
            if (online) {
                // The 20 bytes after the echoed channel, as far as the reply
                // carries them.
                const ReplyView reply = gl_socket.reply();
                unsigned char field[kRemarkBytes] = {};
                for (int k = 0; k < kRemarkBytes; ++k)
                    field[k] = reply.byteOr(1 + k, 0);
                comments << utf8FieldText(field, kRemarkBytes);
                continue;
            }
        }
        comments << tr("Device is offline");
    }
    return comments;
}

bool ExcelDlg::exportExcel()
{
    if (!taskInput().flag(QStringLiteral("listed")))
        return true;
    const QList<Device> devices = devicesOf(taskInput().table(QStringLiteral("rows")));
    const int rows = devices.size();
    QXlsx::Document book;
    // A translated name the workbook cannot take falls back to the English one.
    if (!book.addSheet(tr("Light devices")))
        book.addSheet(QStringLiteral("Light devices"));
    int next = 1;
    for (int j = 0; j < rows; ++j) {
        const Device &d = devices.at(j);
        const int subnet = d.subnet.toInt();
        const int device = d.device.toInt();
        const int type = getValueFromDb({"select type from tbl_online where subnet_id=? and dev_id=?", {subnet, device}},
                                        QStringLiteral("type"));
        const SqlStatement channels("select channel from tbl_channel where type=?", {type});
        if (isRecordExist(channels)) {
            const int count = getValueFromDb(channels, QStringLiteral("channel"));
            next = writeLightBlock(book, next, d, readChannelComments(subnet, device, count));
        }
        progressBar->setValue(j * 100 / rows);
    }
    if (!book.addSheet(tr("All devices")))
        book.addSheet(QStringLiteral("All devices"));
    writeAllDevices(book, devices);
    progressBar->setValue(100);
    m_saved = book.saveAs(taskInput().string(QStringLiteral("path")));
    return true;
}

bool ExcelDlg::confirmEnd()
{
    if (Prompts::warning(this, tr("warning"), tr("Exporting..., are you sure to end export excel?"),
                         QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    threadStop();
    return true;
}

void ExcelDlg::closeEvent(QCloseEvent *event)
{
    if (threadRunning() && !confirmEnd()) {
        event->ignore();
        return;
    }
    MyDialog::closeEvent(event);
}

void ExcelDlg::reject()
{
    // Escape ends the dialog as closing it does, through the same question.
    if (threadRunning() && !confirmEnd())
        return;
    MyDialog::reject();
}
