#pragma once

// Shared fixture of the General-page tests of the basic bus modules: the
// simulated bus with the General-page modules loaded (bussim.generalpages,
// bussim.manual_programming), the tool's bus link pointed at it, the
// page's messages and the frames the tool sent.
#include "TestApp.h"
#include "worker/WorkerTestSeams.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/tasks/MyDialog.h"
#include "database/CppSQLite3DB.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <memory>

namespace gptest {

class Sim
{
public:
    ~Sim() { stop(); }

    bool start(const QJsonArray &devices)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(VOQ_TEST_SOURCE_DIR "/support"));
        m_proc.setProcessEnvironment(env);
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-u"), QStringLiteral("-c"),
                      QStringLiteral("import runpy, bussim.generalpages, bussim.manual_programming\n"
                                     "runpy.run_module('bussim', run_name='__main__', alter_sys=True)"),
                      QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--devices"),
                      QString::fromUtf8(QJsonDocument(devices).toJson(QJsonDocument::Compact))});
        if (!m_proc.waitForStarted(5000))
            return false;
        const QJsonObject ports = QJsonDocument::fromJson(readLine(10000)).object();
        m_udp = quint16(ports.value(QStringLiteral("udp")).toInt());
        return m_udp != 0;
    }

    void stop()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        m_proc.write("{\"cmd\":\"quit\"}\n");
        if (!m_proc.waitForFinished(3000)) {
            m_proc.kill();
            m_proc.waitForFinished(1000);
        }
    }

    quint16 udpPort() const { return m_udp; }

    QJsonObject command(const QJsonObject &cmd)
    {
        m_proc.write(QJsonDocument(cmd).toJson(QJsonDocument::Compact) + '\n');
        m_proc.waitForBytesWritten(1000);
        return QJsonDocument::fromJson(readLine(10000)).object();
    }
    void setFirmware(int subnet, int device, const QString &firmware)
    {
        command({{"cmd", "set"}, {"device", QJsonArray{subnet, device}}, {"values", QJsonObject{{"firmware", firmware}}}});
    }
    void setMemory(int subnet, int device, const QJsonObject &memory)
    {
        command({{"cmd", "set"}, {"device", QJsonArray{subnet, device}}, {"values", QJsonObject{{"memory", memory}}}});
    }
    QJsonObject memory(int subnet, int device)
    {
        return command({{"cmd", "state"}, {"device", QJsonArray{subnet, device}}})
            .value(QStringLiteral("state")).toObject().value(QStringLiteral("memory")).toObject();
    }
    void setFaults(int subnet, int device, const QJsonObject &faults)
    {
        command({{"cmd", "faults"}, {"device", QJsonArray{subnet, device}}, {"faults", faults}});
    }
    void clearFaults() { command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}}); }
    void clearLog() { command({{"cmd", "clearlog"}}); }
    void settle() { command({{"cmd", "settle"}}); }

    // Frames the tool sent, in order.
    QList<QByteArray> sent()
    {
        QList<QByteArray> out;
        const QJsonArray log = command({{"cmd", "log"}}).value(QStringLiteral("log")).toArray();
        for (const QJsonValue &v : log) {
            const QJsonObject e = v.toObject();
            if (e.value(QStringLiteral("dir")).toString() == QLatin1String("in"))
                out << QByteArray::fromHex(e.value(QStringLiteral("hex")).toString().toLatin1());
        }
        return out;
    }

private:
    QByteArray readLine(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_proc.canReadLine()) {
            const int left = timeoutMs - int(clock.elapsed());
            if (left <= 0 || m_proc.state() == QProcess::NotRunning)
                return QByteArray();
            m_proc.waitForReadyRead(left);
        }
        return m_proc.readLine().trimmed();
    }

    QProcess m_proc;
    quint16 m_udp = 0;
};

inline quint16 opOf(const QByteArray &frame)
{
    return frame.size() > 22 ? quint16(quint8(frame[21]) << 8 | quint8(frame[22])) : 0;
}

inline QByteArray dataOf(const QByteArray &frame)
{
    return frame.size() >= 27 ? frame.mid(25, quint8(frame[16]) - 11) : QByteArray();
}

inline int lengthOf(const QByteArray &frame)
{
    return frame.size() > 16 ? quint8(frame[16]) : 0;
}

// "op:data" of every frame sent, e.g. "2024:0a".
inline QStringList requests(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : frames)
        out << QStringLiteral("%1:%2").arg(opOf(f), 4, 16, QLatin1Char('0')).arg(QString::fromLatin1(dataOf(f).toHex()));
    return out;
}

inline QJsonObject device(int subnet, int device, int type, const char *firmware, const QJsonObject &memory,
                          const char *remark = "Dev")
{
    return QJsonObject{{"subnet", subnet},
                       {"device", device},
                       {"type", type},
                       {"firmware", firmware},
                       {"remark", remark},
                       {"mac", QStringLiteral("53430001020304%1").arg(device, 2, 16, QLatin1Char('0'))},
                       {"memory", memory}};
}

// Points the tool's bus link at the simulator (fast time-outs).
inline bool connectTool(const Sim &sim)
{
    voqtest::startCore();
    BroadcastSocket::setTimeoutScale(0.05);
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("192.168.1.20");
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = sim.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    gl_socket.setId(1, 254);
    return gl_socket.createSocket();
}

// The messages a page showed.
class Messages
{
public:
    void watch(MyDialog *page)
    {
        QObject::connect(page, &MyDialog::signalsMessage, page,
                         [this](QString text, InfoAudioType type) { m_list.append({text, int(type)}); });
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto &m : m_list)
            out << m.first;
        return out;
    }
    QList<int> kinds() const
    {
        QList<int> out;
        for (const auto &m : m_list)
            out << m.second;
        return out;
    }
    void clear() { m_list.clear(); }

private:
    QList<QPair<QString, int>> m_list;
};

inline void waitIdle(MyDialog *page)
{
    QTRY_VERIFY_WITH_TIMEOUT(!page->threadRunning(), 15000);
    QTest::qWait(30);   // queued signals of the task
}

// Rows of a query on the tool database, by the sqlite3 shell ("a|b" lines).
inline QStringList shell(const QString &sql)
{
    return voqtest::sqliteRows(gl_sqlite3db.dbName(), sql);
}

} // namespace gptest
