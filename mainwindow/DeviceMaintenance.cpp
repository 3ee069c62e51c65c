#include "DeviceMaintenance.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/DNSUnlockPasswordDlg.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"

#include <QCoreApplication>
#include <QTableWidgetItem>

#include <cstring>

namespace DeviceMaintenance {

const quint8 kGuard[3] = {0x56, 0x4F, 0x51};

namespace {

QString translated(const char *source)
{
    return QCoreApplication::translate("VOQNodescout", source);
}

int cellNumber(SortTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().trimmed().toInt(nullptr, 10) : 0;
}

} // namespace

Plan plan(Kind kind)
{
    if (kind == Kind::Format)
        return Plan{16, 5, 5, 1, BusTimeout::Format, 5};
    return Plan{15, 4, 4, BusTimeout::StandardTries, BusTimeout::Standard, 4};
}

QByteArray requestData(Kind kind)
{
    QByteArray data(reinterpret_cast<const char *>(kGuard), 3);
    if (kind == Kind::Format) {
        data.append(char(0x01));
        data.append(char(0x03));
    } else {
        data.append(char(0x02));
    }
    return data;
}

Report report(Kind kind, bool replied, std::optional<quint8> result)
{
    const bool format = kind == Kind::Format;
    if (!replied)
        return {translated(format ? QT_TRANSLATE_NOOP("VOQNodescout", "Format To Factory Settings (Time Out)!")
                                  : QT_TRANSLATE_NOOP("VOQNodescout", "Reset Device (Time Out)!")),
                InfoAudioError};
    if (result && *result == ResultOk)
        return {translated(QT_TRANSLATE_NOOP("VOQNodescout", "Success!")), InfoAudioSuccess};
    return {translated(format ? QT_TRANSLATE_NOOP("VOQNodescout", "Failed To Format To Factory Settings!")
                              : QT_TRANSLATE_NOOP("VOQNodescout", "Failed To Reset Device!")),
            InfoAudioError};
}

Report run(Kind kind, int subnet, int device)
{
    const Plan p = plan(kind);
    unsigned char data[8] = {};
    const QByteArray d = requestData(kind);
    std::memcpy(data, d.constData(), size_t(d.size()));
    const bool replied = gl_socket.getCmdResult(p.lengthByte, Op, quint8(subnet), quint8(device), data, p.dataLength,
                                                p.echo, p.tries, p.timeoutMs, 0xFFFFFFFFu);
    std::optional<quint8> result;
    if (replied)
        result = gl_socket.reply().byte(p.resultByte);
    return report(kind, replied, result);
}

std::optional<Target> confirm(Kind kind, QWidget *parent, SortTableWidget *table, const MessageSink &message)
{
    const QList<int> rows = table ? table->selectedRows() : QList<int>();
    if (rows.isEmpty()) {
        message(translated(QT_TRANSLATE_NOOP("VOQNodescout", "Please select devices firstly!")), InfoAudioError);
        return std::nullopt;
    }
    if (rows.size() >= 2) {
        message(translated(QT_TRANSLATE_NOOP("VOQNodescout", "Please operate the device one by one!")), InfoAudioError);
        return std::nullopt;
    }
    const char *question = kind == Kind::Format
        ? QT_TRANSLATE_NOOP("VOQNodescout", "You are trying to format the device to factory settings,it will take "
                                            "tens of seconds,are you sure?")
        : QT_TRANSLATE_NOOP("VOQNodescout", "You are trying to reset the device,are you sure?");
    const auto answer = Prompts::warning(parent, translated(QT_TRANSLATE_NOOP("VOQNodescout", "warning")),
                                         translated(question), QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return std::nullopt;
    if (kind == Kind::Format && !DNSUnlockPasswordDlg::confirm(parent))
        return std::nullopt;
    const int row = rows.first();
    return Target{cellNumber(table, row, 1), cellNumber(table, row, 2)};
}

} // namespace DeviceMaintenance
