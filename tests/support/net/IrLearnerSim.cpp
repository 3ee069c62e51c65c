#include "IrLearnerSim.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace voqtest {

PtyPair::~PtyPair()
{
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        if (!m_socat.waitForFinished(3000))
            m_socat.kill();
        m_socat.waitForFinished(3000);
    }
}

bool PtyPair::start(const QString &folder)
{
    m_tool = folder + QStringLiteral("/tool-pty");
    m_device = folder + QStringLiteral("/learner-pty");
    m_socat.start(QStringLiteral("socat"),
                  {QStringLiteral("-d"), QStringLiteral("-d"),
                   QStringLiteral("pty,raw,echo=0,link=%1").arg(m_tool),
                   QStringLiteral("pty,raw,echo=0,link=%1").arg(m_device)});
    if (!m_socat.waitForStarted(5000))
        return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
        if (QFileInfo::exists(m_tool) && QFileInfo::exists(m_device))
            return true;
        QThread::msleep(10);
    }
    return false;
}

IrLearnerSim::IrLearnerSim(QObject *parent)
    : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &IrLearnerSim::onReadyRead);
    connect(&m_repeat, &QTimer::timeout, this, [this] { m_port.write(m_repeatBytes); });
}

bool IrLearnerSim::open(const QString &device)
{
    m_port.setPortName(device);
    m_port.setBaudRate(9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::EvenParity);
    m_port.setStopBits(QSerialPort::OneStop);
    return m_port.open(QIODevice::ReadWrite);
}

void IrLearnerSim::setResponder(Responder r, int gapMs)
{
    m_responder = std::move(r);
    m_gapMs = gapMs;
}

void IrLearnerSim::repeat(const QByteArray &bytes, int intervalMs)
{
    m_repeatBytes = bytes;
    m_port.write(bytes);
    m_repeat.start(intervalMs);
}

void IrLearnerSim::stopRepeating()
{
    m_repeat.stop();
}

quint16 IrLearnerSim::crc(const QByteArray &bytes)
{
    quint16 c = 0;
    for (char ch : bytes) {
        c ^= quint16(quint8(ch)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000) ? quint16((c << 1) ^ 0x1021) : quint16(c << 1);
    }
    return c;
}

QByteArray IrLearnerSim::frame(quint8 srcSubnet, quint8 srcDevice, quint16 op, quint8 dstSubnet,
                               quint8 dstDevice, const QByteArray &data, bool corruptCrc)
{
    QByteArray body;
    body.append(char(11 + data.size()));
    body.append(char(srcSubnet));
    body.append(char(srcDevice));
    body.append(char(0xFF));
    body.append(char(0xFE));
    body.append(char(op >> 8));
    body.append(char(op));
    body.append(char(dstSubnet));
    body.append(char(dstDevice));
    body.append(data);
    quint16 c = crc(body);
    if (corruptCrc)
        c ^= 0x0101;
    return QByteArray("\xAA\xAA", 2) + body + char(c >> 8) + char(c);
}

void IrLearnerSim::onReadyRead()
{
    const QByteArray bytes = m_port.readAll();
    m_raw += bytes;
    m_stream += bytes;
    for (;;) {
        const int start = m_stream.indexOf(QByteArray("\xAA\xAA", 2));
        if (start < 0 || m_stream.size() < start + 3)
            return;
        const int total = 2 + quint8(m_stream[start + 2]);
        if (m_stream.size() < start + total)
            return;
        const QByteArray f = m_stream.mid(start, total);
        m_stream.remove(0, start + total);
        m_frames.append(f);
        if (m_responder)
            writeChunks(m_responder(f));
    }
}

void IrLearnerSim::writeChunks(QList<QByteArray> chunks)
{
    if (chunks.isEmpty())
        return;
    m_port.write(chunks.takeFirst());
    m_port.flush();
    if (!chunks.isEmpty())
        QTimer::singleShot(m_gapMs, this, [this, chunks] { writeChunks(chunks); });
}

} // namespace voqtest
