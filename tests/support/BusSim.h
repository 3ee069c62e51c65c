#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <functional>

class BroadcastSocket;

namespace voqtest {

// The simulated bus (python package bussim) as a child process: devices that
// answer real frames on 127.0.0.1 over UDP, a TCP relay stand-in and a
// JSON-lines control channel.
class BusSim
{
public:
    BusSim() = default;
    ~BusSim();

    // Starts the simulator with these device profiles; false (and a reason in
    // error()) when it does not come up.
    bool start(const QJsonArray &devices, const QString &host = QStringLiteral("127.0.0.1"));
    void stop();

    quint16 udpPort() const { return m_udp; }
    quint16 tcpPort() const { return m_tcp; }
    // The second UDP port (raw uploads to another port than the bus port).
    quint16 udp2Port() const { return m_udp2; }
    QString error() const { return m_error; }

    // Sends one control command and returns its reply ({"ok": false} on failure).
    QJsonObject command(const QJsonObject &cmd);
    bool setFaults(int subnet, int device, const QJsonObject &faults);
    QJsonObject state(int subnet, int device);
    // Frames logged by the simulator ("in" from the tool, "out" to it).
    QList<QByteArray> frames(const QString &direction);
    void clearLog() { command({{"cmd", "clearlog"}}); }

    // Opens link in local mode (gl_net_style 0) against the simulator: an
    // ephemeral local port, frames to the simulator's UDP port on 127.0.0.1,
    // own address 1/254. gl_host_ip is the caller's. True when it opened.
    bool openLink(BroadcastSocket &link) const;
    // Waits until every delayed answer has been sent.
    bool settle() { return command({{"cmd", "settle"}}).value(QStringLiteral("ok")).toBool(); }

private:
    QByteArray readLine(int timeoutMs);

    QProcess m_proc;
    quint16 m_udp = 0;
    quint16 m_tcp = 0;
    quint16 m_udp2 = 0;
    QString m_error;
};

// Runs fn in a worker thread of its own while this (GUI) thread keeps its
// event loop going, as a page's task does on gl_thread. Returns when fn has
// returned. With interruptAfterMs >= 0 the worker is asked to stop then.
void runInWorker(const std::function<void()> &fn, int interruptAfterMs = -1);

} // namespace voqtest
