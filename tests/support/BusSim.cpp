#include "BusSim.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>

namespace voqtest {

BusSim::~BusSim()
{
    stop();
}

bool BusSim::start(const QJsonArray &devices, const QString &host)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(VOQ_TEST_SOURCE_DIR "/support"));
    m_proc.setProcessEnvironment(env);
    m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proc.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("bussim"), QStringLiteral("--host"), host,
                  QStringLiteral("--devices"), QString::fromUtf8(QJsonDocument(devices).toJson(QJsonDocument::Compact))});
    if (!m_proc.waitForStarted(5000)) {
        m_error = QStringLiteral("simulator did not start");
        return false;
    }
    const QJsonObject ports = QJsonDocument::fromJson(readLine(10000)).object();
    m_udp = quint16(ports.value(QStringLiteral("udp")).toInt());
    m_tcp = quint16(ports.value(QStringLiteral("tcp")).toInt());
    m_udp2 = quint16(ports.value(QStringLiteral("udp2")).toInt());
    if (!m_udp || !m_tcp) {
        m_error = QStringLiteral("simulator gave no ports");
        return false;
    }
    return true;
}

void BusSim::stop()
{
    if (m_proc.state() == QProcess::NotRunning)
        return;
    m_proc.write("{\"cmd\":\"quit\"}\n");
    if (!m_proc.waitForFinished(3000)) {
        m_proc.kill();
        m_proc.waitForFinished(1000);
    }
}

bool BusSim::openLink(BroadcastSocket &link) const
{
    gl_net_style = 0;
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_udp;
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    link.setEndpoints(e);
    link.setId(1, 254);
    return link.createSocket();
}

QByteArray BusSim::readLine(int timeoutMs)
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

QJsonObject BusSim::command(const QJsonObject &cmd)
{
    m_proc.write(QJsonDocument(cmd).toJson(QJsonDocument::Compact) + '\n');
    m_proc.waitForBytesWritten(1000);
    return QJsonDocument::fromJson(readLine(10000)).object();
}

bool BusSim::setFaults(int subnet, int device, const QJsonObject &faults)
{
    return command({{"cmd", "faults"}, {"device", QJsonArray{subnet, device}}, {"faults", faults}})
        .value(QStringLiteral("ok")).toBool();
}

QJsonObject BusSim::state(int subnet, int device)
{
    return command({{"cmd", "state"}, {"device", QJsonArray{subnet, device}}}).value(QStringLiteral("state")).toObject();
}

QList<QByteArray> BusSim::frames(const QString &direction)
{
    QList<QByteArray> out;
    const QJsonArray log = command({{"cmd", "log"}}).value(QStringLiteral("log")).toArray();
    for (const QJsonValue &v : log) {
        const QJsonObject e = v.toObject();
        if (e.value(QStringLiteral("dir")).toString() == direction)
            out << QByteArray::fromHex(e.value(QStringLiteral("hex")).toString().toLatin1());
    }
    return out;
}

void runInWorker(const std::function<void()> &fn, int interruptAfterMs)
{
    QThread *worker = QThread::create(fn);
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    if (interruptAfterMs >= 0)
        QTimer::singleShot(interruptAfterMs, worker, [worker] { worker->requestInterruption(); });
    if (!worker->isFinished())
        loop.exec();
    worker->wait();
    delete worker;
}

} // namespace voqtest
