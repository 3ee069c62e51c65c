#include "core/services/SerialPort.h"

#include "core/bus/BusFrame.h"
#include "core/base/Globals.h"
#include "core/bus/BroadcastSocket.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

namespace {

constexpr int kPollMs = 5;              // a wait also wakes this often to see a stop request
constexpr int kMaxBufferedBytes = 4096; // received bytes kept while no frame completes
constexpr int kMaxFrameSize = 2 + 255;

bool interruptionRequested()
{
    QThread *t = QThread::currentThread();
    return t && t->isInterruptionRequested();
}

bool startsFrame(const QByteArray &b, int i)
{
    return i + 1 < b.size() && quint8(b[i]) == 0xAA && quint8(b[i + 1]) == 0xAA;
}

} // namespace

SerialPort::SerialPort(QObject *parent)
    : QObject(parent)
{
}

SerialPort::~SerialPort()
{
    closePort();
}

bool SerialPort::initPort(QString name, int baudRate, QSerialPort::DataBits dataBits,
                          QSerialPort::StopBits stopBits, QSerialPort::Parity parity)
{
    closePort();

    m_port = new QSerialPort(this);
    m_port->setPortName(name);
    m_port->setBaudRate(baudRate, QSerialPort::AllDirections);
    m_port->setDataBits(dataBits);
    m_port->setStopBits(stopBits);
    m_port->setParity(parity);
    if (!m_port->open(QIODevice::ReadWrite)) {
        qDebug() << "Failed to open port!";
        delete m_port;
        m_port = nullptr;
        return false;
    }
    connect(m_port, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    return true;
}

bool SerialPort::isOpen() const
{
    return m_port && m_port->isOpen();
}

void SerialPort::closePort()
{
    if (m_port) {
        m_port->disconnect(this);
        if (m_port->isOpen()) {
            m_port->clear(QSerialPort::AllDirections);
            m_port->close();
        }
        delete m_port;
        m_port = nullptr;
    }
    resetReceiveSide();
}

bool SerialPort::setBaudRate(int baudRate)
{
    return isOpen() && m_port->setBaudRate(baudRate, QSerialPort::AllDirections);
}

void SerialPort::clearBuff()
{
    if (isOpen())
        m_port->clear(QSerialPort::AllDirections);
    resetReceiveSide();
}

QByteArray SerialPort::buildFrame(quint16 op, const QByteArray &data)
{
    return BusFrame::buildSerial(gl_socket.subId(), gl_socket.devId(), BusFrame::kToolDeviceType, op, 0xFF, 0xFF, data);
}

QByteArray SerialPort::recvBuffer() const
{
    QMutexLocker locker(&m_lock);
    return m_recvBuff;
}

QByteArray SerialPort::learntCode() const
{
    QMutexLocker locker(&m_lock);
    if (m_recvBuff.size() < 14)
        return QByteArray();
    const int length = quint8(m_recvBuff[13]);
    if (14 + length > m_recvBuff.size())
        return QByteArray();
    return m_recvBuff.mid(14, length);
}

// --- GUI thread -------------------------------------------------------------

void SerialPort::readyRead()
{
    if (!isOpen())
        return;
    const QByteArray bytes = m_port->readAll();
    if (bytes.isEmpty())
        return;
    QMutexLocker locker(&m_lock);
    m_pending += bytes;
    if (m_pending.size() > kMaxBufferedBytes)
        m_pending.remove(0, m_pending.size() - kMaxBufferedBytes);
    m_newData = true;
    m_arrival.wakeAll();
}

void SerialPort::slotsSend(QByteArray frame)
{
    if (isOpen() && m_port->isWritable())
        m_port->write(frame);
}

// --- any thread -------------------------------------------------------------

void SerialPort::send(const unsigned char *data, qint64 length)
{
    if (!data || length <= 0)
        return;
    transmit(QByteArray(reinterpret_cast<const char *>(data), int(length)));
}

void SerialPort::transmit(const QByteArray &frame)
{
    // The port belongs to the GUI thread; the frame travels as a copy.
    if (QThread::currentThread() == thread())
        slotsSend(frame);
    else
        QMetaObject::invokeMethod(this, "slotsSend", Qt::QueuedConnection, Q_ARG(QByteArray, frame));
}

void SerialPort::resetReceiveSide()
{
    QMutexLocker locker(&m_lock);
    m_pending.clear();
    m_newData = false;
    m_recvBuff.clear();
}

// --- worker thread ----------------------------------------------------------

void SerialPort::receive()
{
    QMutexLocker locker(&m_lock);
    if (!m_newData)
        return;
    m_recvBuff += m_pending;
    m_pending.clear();
    m_newData = false;
}

// Looks at the frames in the receive buffer, oldest first. Bytes before a
// start code are line noise; a complete frame that is not the awaited answer
// is dropped and the next one examined, so nothing waits behind it. Returns
// with the accepted frame at the start of the buffer.
SerialPort::Verdict SerialPort::examine(Wait kind, quint8 step)
{
    QMutexLocker locker(&m_lock);
    return examineBuffer(m_recvBuff, kind, step, gl_socket.subId(), gl_socket.devId());
}

SerialPort::Verdict SerialPort::examineBuffer(QByteArray &b, Wait kind, quint8 step, quint8 ownSubnet,
                                              quint8 ownDevice)
{
    for (;;) {
        int firstCandidate = -1;
        int frameAt = -1;
        int frameSize = 0;
        for (int i = 0; i + 1 < b.size(); ++i) {
            if (!startsFrame(b, i))
                continue;
            if (firstCandidate < 0)
                firstCandidate = i;
            if (i + 2 >= b.size())
                break;
            const int length = quint8(b[i + 2]);
            if (length < BusFrame::kStandardMinLength || i + 2 + length > b.size())
                continue; // no frame, or not complete yet: a later start may be
            if (!BusFrame::isSerial(reinterpret_cast<const quint8 *>(b.constData()) + i, b.size() - i))
                continue; // CRC wrong: not a frame start
            frameAt = i;
            frameSize = 2 + length;
            break;
        }
        if (frameAt < 0) {
            // Keep from the first possible start on; a lone last 0xAA may
            // be half a start code.
            if (firstCandidate >= 0)
                b.remove(0, firstCandidate);
            else if (!b.isEmpty() && quint8(b.back()) == 0xAA)
                b = b.right(1);
            else
                b.clear();
            if (b.size() > kMaxBufferedBytes)
                b.remove(0, b.size() - kMaxFrameSize);
            return Verdict::None;
        }
        b.remove(0, frameAt);

        const auto *f = reinterpret_cast<const quint8 *>(b.constData());
        const int length = f[2];
        const quint16 op = quint16(f[7] << 8 | f[8]);
        const bool toUs = f[9] == ownSubnet && f[10] == ownDevice;
        const int dataLength = length - BusFrame::kStandardMinLength;
        if (op == ReplyOp && toUs && dataLength >= 2) {
            const quint8 d0 = f[11];
            const quint8 d1 = f[12];
            if (kind == Wait::Acknowledge)
                return (d0 == step && d1 == Success) ? Verdict::Accept : Verdict::Reject;
            // A learnt code is taken only when its code lies inside the frame.
            if (d0 == step && d1 == Success && dataLength >= 3 && 3 + int(f[13]) <= dataLength)
                return Verdict::Accept;
        }
        b.remove(0, frameSize);
    }
}

bool SerialPort::waitForFrame(Wait kind, quint8 step, unsigned int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (interruptionRequested())
            return false;
        receive();
        const Verdict v = examine(kind, step);
        if (v != Verdict::None)
            return v == Verdict::Accept;
        const qint64 left = qint64(timeoutMs) - clock.elapsed();
        if (left <= 0)
            return false;
        QMutexLocker locker(&m_lock);
        if (!m_newData)
            m_arrival.wait(&m_lock, ulong(qMin<qint64>(left, kPollMs)));
    }
}

bool SerialPort::sendRequest(const QByteArray &frame, quint8 step, unsigned int tries, unsigned int timeoutMs)
{
    for (unsigned int attempt = 0; attempt < tries; ++attempt) {
        if (interruptionRequested())
            return false;
        if (isOpen())
            resetReceiveSide();
        transmit(frame);
        const bool ok = step == LearnStep ? getCmdStatusReadyForLearningTheCode(timeoutMs)
                                          : getCmdStatusTryTheButton(timeoutMs);
        if (ok)
            return true;
    }
    return false;
}

bool SerialPort::getCmdStatusReadyForLearningTheCode(unsigned int timeoutMs)
{
    return waitForFrame(Wait::Acknowledge, LearnStep, timeoutMs);
}

bool SerialPort::getCmdStatusTryTheButton(unsigned int timeoutMs)
{
    return waitForFrame(Wait::Acknowledge, TestStep, timeoutMs);
}

bool SerialPort::readyForLearningTheCode(unsigned int tries, unsigned int timeoutMs)
{
    const QByteArray frame = buildFrame(RequestOp, QByteArray(1, char(LearnStep)));
    return sendRequest(frame, LearnStep, tries, timeoutMs);
}

bool SerialPort::readLearningTheCode(unsigned int timeoutMs)
{
    if (isOpen())
        resetReceiveSide();
    return waitForFrame(Wait::LearntCode, LearnStep, timeoutMs);
}

bool SerialPort::tryTheButton(unsigned char *code, int length, unsigned int tries, unsigned int timeoutMs)
{
    if (!code || length < 0 || length > MaxTestCodeLength)
        return false;
    QByteArray data;
    data.append(char(TestStep));
    data.append(char(length));
    data.append(reinterpret_cast<const char *>(code), length);
    return sendRequest(buildFrame(RequestOp, data), TestStep, tries, timeoutMs);
}
