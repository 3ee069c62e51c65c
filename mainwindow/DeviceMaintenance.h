#pragma once

#include "core/records/InfoAudioType.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class SortTableWidget;

// Returning a device to its factory settings and resetting it: operation
// 0xA158 with a fixed 3-byte guard and a sub-command, answered by 0xA159,
// whose data repeat the request's and add one result byte (0xF8 success).
//
// The main window's context-menu slots call confirm() in the GUI thread and
// start their task with the device it returns; the task (worker thread)
// calls run() and shows the report through signalsMessage.
namespace DeviceMaintenance {

enum class Kind { Format, Reset };

constexpr quint16 Op = 0xA158;
constexpr quint8 ResultOk = 0xF8;
// Task numbers of the main window's threadWork.
constexpr int FormatTask = 4;
constexpr int ResetTask = 5;

// The guard sent ahead of the sub-command; the same for every sender of
// these two requests (the air-conditioner pages send the same reset).
extern const quint8 kGuard[3];

struct Plan {
    unsigned char lengthByte;   // 11 + data length
    unsigned int dataLength;
    unsigned int echo;          // data bytes the reply repeats
    unsigned int tries;
    unsigned int timeoutMs;     // per try, before the bus time-out scale
    int resultByte;             // data offset of the result
};
Plan plan(Kind kind);

// The request data: guard, sub-command (0x01 format, 0x02 reset), and for
// the format a trailing 0x03.
QByteArray requestData(Kind kind);

struct Report {
    QString text;   // translated, context "VOQNodescout"
    InfoAudioType type = InfoAudioError;
};

// The task body (worker thread): one request through gl_socket with the
// plan's tries, time-out and all checks; the report by outcome.
Report run(Kind kind, int subnet, int device);

// The same report from an outcome: replied false = no valid reply; result
// empty = the reply had no result byte.
Report report(Kind kind, bool replied, std::optional<quint8> result);

struct Target {
    int subnet = 0;
    int device = 0;
};

using MessageSink = std::function<void(const QString &text, InfoAudioType type)>;

// The command's questions (GUI thread): one selected row, the warning box
// answered Yes and, for the format, the unlock prompt accepted. Returns the
// device of the selected row (columns 1 and 2), or nothing when the command
// stops; selection errors go to message.
std::optional<Target> confirm(Kind kind, QWidget *parent, SortTableWidget *table, const MessageSink &message);

} // namespace DeviceMaintenance
