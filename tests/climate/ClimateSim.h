#pragma once

// The simulated bus with the air-conditioner and floor-heat modules loaded
// (bussim.ac, bussim.floorheat): the package's own entry point, run after
// importing the two modules, which register their handlers.
#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

class ClimateSim
{
public:
    ~ClimateSim() { stop(); }

    bool start(const QJsonArray &devices)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(VOQ_TEST_SOURCE_DIR "/support"));
        m_proc.setProcessEnvironment(env);
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-u"), QStringLiteral("-c"),
                      QStringLiteral("import runpy, bussim.ac, bussim.floorheat\n"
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

    bool setFaults(int subnet, int device, const QJsonObject &faults)
    {
        return command({{"cmd", "faults"}, {"device", QJsonArray{subnet, device}}, {"faults", faults}})
            .value(QStringLiteral("ok")).toBool();
    }
    void clearFaults() { command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}}); }

    QJsonObject memory(int subnet, int device)
    {
        return command({{"cmd", "state"}, {"device", QJsonArray{subnet, device}}})
            .value(QStringLiteral("state")).toObject().value(QStringLiteral("memory")).toObject();
    }
    bool setMemory(int subnet, int device, const QJsonObject &memory)
    {
        return command({{"cmd", "set"}, {"device", QJsonArray{subnet, device}}, {"values", QJsonObject{{"memory", memory}}}})
            .value(QStringLiteral("ok")).toBool();
    }
    bool push(int subnet, int device, int op, const QByteArray &data)
    {
        return command({{"cmd", "push"}, {"device", QJsonArray{subnet, device}}, {"op", op},
                        {"data", QString::fromLatin1(data.toHex())}})
            .value(QStringLiteral("ok")).toBool();
    }
    bool pushRaw(const QByteArray &frame)
    {
        return command({{"cmd", "push"}, {"hex", QString::fromLatin1(frame.toHex())}}).value(QStringLiteral("ok")).toBool();
    }

    // Frames the tool sent to the simulator, in order.
    QList<QByteArray> received()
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
    void clearLog() { command({{"cmd", "clearlog"}}); }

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
