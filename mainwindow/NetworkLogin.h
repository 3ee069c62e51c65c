#pragma once

#include "core/tasks/TaskInput.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// The login that follows opening the bus link when the link runs through the
// internet: to the relay server (mode 1, TCP) or to the IP gateway behind a
// router (mode 2, UDP). Both are raw frames (0xCC 0xCC, 16-bit total length,
// operation, payload, CRC-16/XMODEM over every byte before it, big-endian).
//
// The frame layouts and reply checks are pure functions; run() is the body of
// the main window's login task (worker thread). Neither the password nor a
// login frame is ever written to the log or into a message.
namespace NetworkLogin {

constexpr quint16 GatewayRequestOp = 0x00A5;
constexpr quint16 GatewayReplyOp = 0x00A4;
constexpr quint16 ServerRequestOp = 0x00A2;
constexpr quint16 ServerReplyOp = 0x00A3;
constexpr int GatewayRequestSize = 23;
constexpr int ServerRequestSize = 56;
constexpr int GatewayReplyMinSize = 12;
constexpr int ServerReplyMinSize = 16;
constexpr int GatewayResultOffset = 9;
constexpr int ServerResultOffset = 13;
constexpr int MaxTries = 10;
constexpr unsigned int ReplyWaitMs = 1000;   // per try; scaled by the bus time-out scale
constexpr int ComputerIdSize = 32;

// Key store key of the computer identifier sent in the server login.
extern const char kMachineIdKey[];   // "machineUniqueId"

// Field rules shared by both requests.
// The first four bytes of the password's UTF-8 form, zero-filled.
QByteArray passwordField(const QString &password);
// The eight hexadecimal groups of "hh-hh-hh-hh-hh-hh-hh-hh", one byte each;
// groups the text does not supply stay 0.
QByteArray macField(const QString &mac);
// The letters and digits of the identifier (low 8 bits each), at most 32,
// zero-filled to 32 bytes.
QByteArray computerIdField(const QString &id);

// Gateway login request, 23 bytes.
QByteArray gatewayRequest(const QString &password, const QString &mac);
// Relay-server login request, 56 bytes. subId and devId are the tool's own
// address as decimal texts (low 8 bits taken).
QByteArray serverRequest(const QString &password, const QString &mac, const QString &subId,
                         const QString &devId, const QString &computerId);

// The result code when buf holds the reply (size, start code, CRC and reply
// operation checked); empty for any other datagram. Reads nothing at or
// beyond len.
std::optional<int> gatewayReplyCode(const quint8 *buf, qint64 len);
std::optional<int> serverReplyCode(const quint8 *buf, qint64 len);

// Outcome of a result code (empty: no reply). Texts are the untranslated
// sources (context "VOQNodescout").
bool gatewaySuccess(std::optional<int> code);
bool serverSuccess(std::optional<int> code);
const char *gatewayStatusSource(std::optional<int> code);
const char *serverStatusSource(std::optional<int> code);

// The computer identifier of the server login: read from the key store;
// when absent or empty, taken from the operating system and stored there,
// so every later login sends the same text.
QString computerIdentifier();

// Where the operating system's machine id comes from (tests count the
// calls). nullptr puts MachineInfo::machineUniqueId back.
using MachineIdSource = QString (*)();
void setMachineIdSource(MachineIdSource source);

// What the login task works with, copied in the GUI thread when it starts.
struct Settings {
    int netStyle = 0;
    QString password;
    QString mac;
    QString subId;
    QString devId;

    // From the network globals (gl_net_style, gl_password, gl_ip_port_mac,
    // gl_subId, gl_devId).
    static Settings current();

    // As the snapshot of the login task, and back.
    TaskInput toTaskInput() const;
    static Settings fromTaskInput(const TaskInput &input);
};

struct Outcome {
    bool report = false;   // false: nothing to show (unknown mode)
    bool ok = false;
    QString text;          // translated status text
    int sends = 0;         // requests sent
    std::optional<int> code;
};

// The login task (worker thread): mode 0 succeeds at once; modes 1 and 2
// send their request over gl_socket, at most MaxTries times, and wait up to
// ReplyWaitMs for the reply after each send, ignoring other datagrams. A
// stop request ends the exchange as if no reply had come.
Outcome run(const Settings &settings);

// A login asked for while the window's own task still runs is kept and runs
// when that task has ended, unless another window's bus work has started
// meanwhile (then the status says it did not run).
class PendingLogin
{
public:
    // True: start now. False: the request is kept until taskEnded().
    bool request(bool taskRunning);
    enum class Action { None, Start, NotRun };
    // Called when the window's task has ended; otherBusWork: a task of
    // another window holds the worker thread.
    Action taskEnded(bool otherBusWork);
    bool pending() const { return m_pending; }

private:
    bool m_pending = false;
};

// Status text shown when a kept login could not run.
extern const char kNotRunSource[];

} // namespace NetworkLogin
