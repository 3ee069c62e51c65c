#include "core/bus/BroadcastSocket.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

#include "core/base/Globals.h"
#include "database/CppSQLite3DB.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kQueueLimit = 256;       // datagrams kept for a waiting request
constexpr int kPollMs = 5;             // the wait also wakes this often to see a stop request
constexpr int kConnectWaitMs = 5000;
constexpr int kSafetyPeriodMs = 1000;

std::atomic<int> g_scalePerMille{1000};

bool interruptionRequested()
{
    QThread *t = QThread::currentThread();
    return t && t->isInterruptionRequested();
}

quint16 envPort(const char *name, quint16 fallback)
{
    bool ok = false;
    const uint v = qEnvironmentVariable(name).toUInt(&ok);
    return (ok && v > 0 && v <= 0xFFFF) ? quint16(v) : fallback;
}

// A whole installation announcing itself at once (hundreds of datagrams in
// a second) must wait in the socket while the GUI thread is busy, not be
// dropped: ask for a receive buffer of kReceiveBufferBytes, beyond the
// system's usual cap where the process may (SO_RCVBUFFORCE).
constexpr int kReceiveBufferBytes = 4 << 20;

void enlargeReceiveBuffer(QUdpSocket *socket)
{
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBufferBytes);
#ifdef SO_RCVBUFFORCE
    const qintptr fd = socket->socketDescriptor();
    if (fd >= 0) {
        const int bytes = kReceiveBufferBytes;
        ::setsockopt(int(fd), SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes);
    }
#endif
}

} // namespace

// ---------------------------------------------------------------------------
// Free functions

void packCrc(unsigned char *p, unsigned short n)
{
    const quint16 crc = BusFrame::crc16(p, n);
    p[n] = quint8(crc >> 8);
    p[n + 1] = quint8(crc & 0xFF);
}

bool checkCrc(unsigned char *p, unsigned short n)
{
    const quint16 crc = BusFrame::crc16(p, n);
    return p[n] == quint8(crc >> 8) && p[n + 1] == quint8(crc & 0xFF);
}

bool getHostIP()
{
    QStringList eligible;
    for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isNull() || a == QHostAddress(QHostAddress::LocalHost))
            continue;
        eligible << a.toString();
    }
    if (eligible.isEmpty())
        return false;
    if (eligible.contains(gl_host_ip))
        return true;
    gl_host_ip = eligible.first();
    gl_sqlite3db.execDML(QStringLiteral("update tbl_network set host_ip=?"), {gl_host_ip});
    return true;
}

QHostAddress getBroadcastIp()
{
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && ip != QHostAddress(QHostAddress::LocalHost)
                && ip.toString() == gl_host_ip)
                return entry.broadcast();
        }
    }
    return QHostAddress(QHostAddress::Broadcast);
}

// ---------------------------------------------------------------------------
// Construction

BroadcastSocket::BroadcastSocket(QObject *parent)
    : QObject(parent)
{
    std::memset(sendBuff, 0, sizeof sendBuff);
    std::memset(recvBuff, 0, sizeof recvBuff);
    std::memset(rawBuff, 0, sizeof rawBuff);
    safetyTimer.setInterval(kSafetyPeriodMs);
    connect(&safetyTimer, &QTimer::timeout, this, &BroadcastSocket::slotsSafetyCheck);

    m_endpoints.bindPort = envPort("VOQ_BUS_BIND_PORT", m_endpoints.bindPort);
    m_endpoints.tcpPort = envPort("VOQ_BUS_TCP_PORT", m_endpoints.tcpPort);
    const QString peer = qEnvironmentVariable("VOQ_BUS_PEER");
    const int colon = peer.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        bool ok = false;
        const uint port = peer.mid(colon + 1).toUInt(&ok);
        const QHostAddress addr(peer.left(colon));
        if (ok && port > 0 && port <= 0xFFFF && !addr.isNull()) {
            m_endpoints.peerOverride = addr;
            m_endpoints.udpPort = quint16(port);
        }
    }
    bool ok = false;
    const double scale = qEnvironmentVariable("VOQ_BUS_TIMEOUT_SCALE").toDouble(&ok);
    if (ok && scale > 0)
        setTimeoutScale(scale);
}

BroadcastSocket::~BroadcastSocket()
{
    for (QAbstractSocket *s : {static_cast<QAbstractSocket *>(udpSocket), static_cast<QAbstractSocket *>(tcpSocket)}) {
        if (!s)
            continue;
        s->disconnect(this);
        s->setParent(nullptr);
        s->abort();
        delete s;
    }
    udpSocket = nullptr;
    tcpSocket = nullptr;
}

void BroadcastSocket::setEndpoints(const BusEndpoints &endpoints)
{
    m_endpoints = endpoints;
}

BusEndpoints BroadcastSocket::endpoints() const
{
    return m_endpoints;
}

quint16 BroadcastSocket::localUdpPort() const
{
    return udpSocket ? udpSocket->localPort() : 0;
}

void BroadcastSocket::setTimeoutScale(double scale)
{
    g_scalePerMille = qBound(1, int(scale * 1000.0 + 0.5), 1000000);
}

double BroadcastSocket::timeoutScale()
{
    return g_scalePerMille / 1000.0;
}

qint64 BroadcastSocket::scaledTimeout(unsigned int ms)
{
    if (ms == 0)
        return 0;
    return qMax<qint64>(1, (qint64(ms) * g_scalePerMille + 500) / 1000);
}

// ---------------------------------------------------------------------------
// Frame building

void BroadcastSocket::setId(int subId, int devId)
{
    ownSubnetId = static_cast<quint8>(subId & 0xFF);
    ownDevId = static_cast<quint8>(devId & 0xFF);
}

void BroadcastSocket::initProtocol()
{
    QMutexLocker locker(&m_lock);
    int o[4] = {0, 0, 0, 0};
    const QByteArray ip = gl_host_ip.toLatin1();
    std::sscanf(ip.constData(), "%d.%d.%d.%d", &o[0], &o[1], &o[2], &o[3]);
    for (int i = 0; i < 4; ++i)
        sendBuff[i] = quint8(o[i] & 0xFF);
    std::memcpy(sendBuff + 4, BusFrame::kMarker, 10);
    sendBuff[14] = 0xAA;
    sendBuff[15] = 0xAA;
    sendLength = 16;
}

void BroadcastSocket::fillStandardLocked(unsigned char length, unsigned short opCode, unsigned char subnet,
                                         unsigned char device, const unsigned char *data, unsigned int dataLength)
{
    std::memset(sendBuff + 25, 0, sizeof sendBuff - 25);
    sendBuff[16] = length;
    sendBuff[17] = ownSubnetId;
    sendBuff[18] = ownDevId;
    sendBuff[19] = 0xFF;
    sendBuff[20] = 0xFE;
    sendBuff[21] = quint8(opCode >> 8);
    sendBuff[22] = quint8(opCode & 0xFF);
    sendBuff[23] = subnet;
    sendBuff[24] = device;
    sendLength = 25;
    for (unsigned int i = 0; data && i < dataLength; ++i) {
        if (sendLength > BusFrame::kBufferSize - 2)
            break;
        sendBuff[sendLength++] = data[i];
    }
}

void BroadcastSocket::setSendBuff(unsigned char length, unsigned short opCode, unsigned char subnet,
                                  unsigned char device, unsigned char *data, unsigned int dataLength)
{
    QMutexLocker locker(&m_lock);
    fillStandardLocked(length, opCode, subnet, device, data, dataLength);
}

bool BroadcastSocket::setTxBuffs(unsigned char *packet, unsigned int m)
{
    QMutexLocker locker(&m_lock);
    return appendCompactLocked(packet, m);
}

bool BroadcastSocket::appendCompactLocked(const unsigned char *packet, unsigned int m)
{
    if (!packet || m < 5 || sendLength + qint64(m) > BusFrame::kBufferSize - 4)
        return false;
    const auto put = [this](quint8 b) {
        if (sendLength <= BusFrame::kBufferSize - 2)
            sendBuff[sendLength++] = b;
    };
    put(packet[0]);
    put(ownSubnetId);
    put(ownDevId);
    put(0xFF);
    put(0xFE);
    for (unsigned int i = 1; i < m; ++i)
        put(packet[i]);
    return true;
}

void BroadcastSocket::resetSendBuff()
{
    QMutexLocker locker(&m_lock);
    std::memset(sendBuff + 16, 0, sizeof sendBuff - 16);
    sendLength = 16;
}

bool BroadcastSocket::push(unsigned char byte)
{
    QMutexLocker locker(&m_lock);
    if (sendLength > BusFrame::kBufferSize - 2)
        return false;
    sendBuff[sendLength++] = byte;
    return true;
}

bool BroadcastSocket::checkRecvBuff_0xAAAA(unsigned char *buf, qint64 length)
{
    return BusFrame::isStandard(buf, length);
}

bool BroadcastSocket::checkRecvBuff_0xBBBB(unsigned char *buf, qint64 length)
{
    return BusFrame::isLong(buf, length);
}

bool BroadcastSocket::checkRecvBuff_0xCCCC(unsigned char *buf, qint64 length, bool withCrc)
{
    return BusFrame::isRaw(buf, length, withCrc);
}

int BroadcastSocket::checkCmdResult(int position)
{
    if (position < 0 || position >= recvLength)
        return 0;
    switch (recvBuff[position]) {
    case 0xF8:
        return 1;
    case 0xF5:
        return 2;
    default:
        return 0;
    }
}

// The frame as it will go out: sendLength bytes plus the CRC placed after
// the length byte's count. Also leaves the CRC in sendBuff for readers.
QByteArray BroadcastSocket::snapshotLocked()
{
    const int L = sendBuff[16];
    if (L >= 2)
        packCrc(sendBuff + 16, quint16(L - 2));
    const qint64 n = qMin<qint64>(sendLength + 2, BusFrame::kBufferSize);
    return QByteArray(reinterpret_cast<const char *>(sendBuff), int(n));
}

// ---------------------------------------------------------------------------
// Transport

bool BroadcastSocket::parseHostName(QString name)
{
    if (gl_net_style == 1)
        m_serverIp.clear();
    else if (gl_net_style == 2)
        m_routerIp.clear();
    else
        return false;
    const QHostInfo info = QHostInfo::fromName(name);
    if (info.addresses().isEmpty())
        return false;
    (gl_net_style == 1 ? m_serverIp : m_routerIp) = info.addresses().first().toString();
    return true;
}

bool BroadcastSocket::createSocket()
{
    closeSocket();
    if (gl_net_style == 1) {
        if (gl_server_ip.isEmpty()) {
            emit networkChanged(false, QObject::tr("invalid server ip or domain name!"));
            return false;
        }
        if (gl_ip_port_mac.isEmpty()) {
            emit networkChanged(false, QObject::tr("invalid mac address!"));
            return false;
        }
        if (!parseHostName(gl_server_ip)) {
            emit networkChanged(false, QObject::tr("failed to parse host name %1!").arg(gl_server_ip));
            return false;
        }
        tcpSocket = new QTcpSocket(this);
        connect(tcpSocket, &QTcpSocket::readyRead, this, &BroadcastSocket::readyRead);
        connect(tcpSocket, &QTcpSocket::disconnected, this, &BroadcastSocket::disconnected);
        tcpSocket->connectToHost(m_serverIp, m_endpoints.tcpPort, QIODevice::ReadWrite,
                                 QAbstractSocket::AnyIPProtocol);
        if (!tcpSocket->waitForConnected(kConnectWaitMs)) {
            emit networkChanged(false,
                                QObject::tr("failed to connect to %1:%2!").arg(m_serverIp).arg(int(m_endpoints.tcpPort)));
            return false;
        }
        peerAddress = QHostAddress(m_serverIp);
    } else {
        if (gl_net_style == 2) {
            if (gl_domain_name.isEmpty()) {
                emit networkChanged(false, QObject::tr("invalid domain name by router!"));
                return false;
            }
            if (gl_ip_port_mac.isEmpty()) {
                emit networkChanged(false, QObject::tr("invalid mac address!"));
                return false;
            }
            if (!parseHostName(gl_domain_name)) {
                emit networkChanged(false, QObject::tr("failed to parse host name %1!").arg(gl_domain_name));
                return false;
            }
        } else {
            peerAddress = getBroadcastIp();
        }
        udpSocket = new QUdpSocket(this);
        connect(udpSocket, &QUdpSocket::readyRead, this, &BroadcastSocket::readyRead);
        // The bus port is shared with other programs on the machine; a port
        // the system picks (0, in tests) must be ours alone, or a reply could
        // reach another socket that asked to share.
        const QUdpSocket::BindMode mode = m_endpoints.bindPort != 0
            ? (QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
            : QUdpSocket::DefaultForPlatform;
        if (!udpSocket->bind(QHostAddress::AnyIPv4, m_endpoints.bindPort, mode)) {
            emit networkChanged(false, QObject::tr("failed to bind %1!").arg(int(m_endpoints.bindPort)));
            udpSocket->deleteLater();
            udpSocket = nullptr;
            return false;
        }
        enlargeReceiveBuffer(udpSocket);
        if (gl_net_style == 2)
            peerAddress = QHostAddress(m_routerIp);
    }
    if (!m_endpoints.peerOverride.isNull() && gl_net_style != 1)
        peerAddress = m_endpoints.peerOverride;
    initProtocol();
    safetyTimer.stop();
    safetyTimer.start(kSafetyPeriodMs);
    return true;
}

void BroadcastSocket::closeSocket()
{
    if (udpSocket) {
        udpSocket->disconnect(this);
        if (udpSocket->isOpen())
            udpSocket->abort();
        udpSocket->deleteLater();
        udpSocket = nullptr;
    }
    if (tcpSocket) {
        tcpSocket->disconnect(this);
        if (tcpSocket->isOpen())
            tcpSocket->abort();
        tcpSocket->deleteLater();
        tcpSocket = nullptr;
    }
    m_stream.clear();
}

bool BroadcastSocket::isValidAddress(QHostAddress sender)
{
    const QString s = sender.toString();
    if (gl_net_style == 1)
        return s == gl_host_ip || s == m_serverIp;
    if (gl_net_style == 2)
        return s == gl_host_ip || s == m_routerIp;
    bool ok = true;
    if (!m_serverIp.isEmpty() && m_serverIp == s)
        ok = false;
    if (!m_routerIp.isEmpty() && m_routerIp == s)
        ok = false;
    return ok;
}

void BroadcastSocket::transmitInLinkThread(const QByteArray &bytes)
{
    if (QThread::currentThread() == thread())
        transmit(bytes);
    else
        QMetaObject::invokeMethod(this, [this, bytes] { transmit(bytes); }, Qt::QueuedConnection);
}

void BroadcastSocket::send()
{
    QByteArray frame;
    {
        QMutexLocker locker(&m_lock);
        frame = snapshotLocked();
    }
    transmitInLinkThread(frame);
}

void BroadcastSocket::send(quint8 *buf, qint64 len)
{
    if (!buf || len <= 0)
        return;
    transmitInLinkThread(QByteArray(reinterpret_cast<const char *>(buf), int(qMin<qint64>(len, 0x7FFFFFFF))));
}

void BroadcastSocket::send(quint8 *buf, qint64 len, QHostAddress address, quint16 port)
{
    if (!buf || len <= 0)
        return;
    const QByteArray bytes(reinterpret_cast<const char *>(buf), int(qMin<qint64>(len, BusFrame::kBufferSize)));
    if (address == QHostAddress(QHostAddress::Broadcast) && !m_endpoints.broadcastOverride.isNull()) {
        port = m_endpoints.broadcastPorts.value(port, port);
        address = m_endpoints.broadcastOverride;
    } else if (!m_endpoints.peerOverride.isNull() && address == QHostAddress(QHostAddress::Broadcast)) {
        // A link pointed at one peer sends its own broadcasts there too.
        address = m_endpoints.peerOverride;
        if (port == 6000)
            port = m_endpoints.udpPort;
    }
    auto write = [this, bytes, address, port] {
        if (!udpSocket || !udpSocket->isValid())
            return;
        const qint64 n = udpSocket->writeDatagram(bytes, address, port);
        if (n < bytes.size())
            qDebug().noquote() << QStringLiteral("failed to send data to %1:%2 [%3]")
                                      .arg(address.toString()).arg(port).arg(qMax<qint64>(n, 0));
    };
    if (QThread::currentThread() == thread())
        write();
    else
        QMetaObject::invokeMethod(this, write, Qt::QueuedConnection);
}

QByteArray BroadcastSocket::datagramPrefix() const
{
    QMutexLocker locker(&m_lock);
    return QByteArray(reinterpret_cast<const char *>(sendBuff), 14);
}

void BroadcastSocket::slotsSend()
{
    send();
}

void BroadcastSocket::slotsSendExtend(quint8 *buf, qint64 len)
{
    if (buf && len > 0)
        transmit(QByteArray(reinterpret_cast<const char *>(buf), int(len)));
}

void BroadcastSocket::setResponder(Responder responder)
{
    m_responder = std::move(responder);
}

void BroadcastSocket::transmit(const QByteArray &bytes)
{
    if (m_responder) {
        const QList<QByteArray> answers = m_responder(bytes);
        for (const QByteArray &a : answers) {
            const QByteArray bounded = a.left(BusFrame::kBufferSize);
            QMetaObject::invokeMethod(this, [this, bounded] {
                deliver(bounded, QHostAddress(QHostAddress::LocalHost), 6000);
            }, Qt::QueuedConnection);
        }
        return;
    }
    qint64 written = 0;
    quint16 port = m_endpoints.udpPort;
    if (gl_net_style == 1) {
        port = m_endpoints.tcpPort;
        if (!tcpSocket || !tcpSocket->isValid() || !tcpSocket->isOpen())
            return;
        if (!tcpSocket->isWritable()) {
            emit networkChanged(false, QObject::tr("disconnect from %1,can not write data!").arg(m_serverIp));
            return;
        }
        while (written < bytes.size()) {
            const qint64 n = tcpSocket->write(bytes.constData() + written, bytes.size() - written);
            if (n <= 0)
                break;
            written += n;
        }
        tcpSocket->flush();
    } else {
        if (!udpSocket || !udpSocket->isValid())
            return;
        while (written < bytes.size()) {
            const qint64 n = udpSocket->writeDatagram(bytes.constData() + written, bytes.size() - written,
                                                      peerAddress, port);
            if (n <= 0)
                break;
            written += n;
        }
    }
    if (written < bytes.size())
        qDebug().noquote() << QStringLiteral("failed to send data to %1:%2 [%3]")
                                  .arg(peerAddress.toString()).arg(port).arg(written);
}

void BroadcastSocket::deliver(const QByteArray &bytes, const QHostAddress &sender, quint16 port)
{
    {
        QMutexLocker locker(&m_lock);
        std::memset(rawBuff, 0, sizeof rawBuff);
        std::memcpy(rawBuff, bytes.constData(), size_t(bytes.size()));
        rawLength = bytes.size();
        m_queue.push_back(bytes);
        while (m_queue.size() > size_t(kQueueLimit))
            m_queue.pop_front();
        dataArrived = true;
        m_arrival.wakeAll();
    }
    QByteArray copy = bytes;   // listeners get a private copy, valid during the emission
    emit dataIsComming(reinterpret_cast<quint8 *>(copy.data()), copy.size(), sender, port);
}

void BroadcastSocket::drainUdp()
{
    while (udpSocket && udpSocket->hasPendingDatagrams()) {
        const qint64 size = udpSocket->pendingDatagramSize();
        if (size < 0)
            break;
        if (size == 0 || size > BusFrame::kBufferSize) {
            // Not a frame: read it away so that later datagrams still come.
            QByteArray junk(BusFrame::kBufferSize, '\0');
            udpSocket->readDatagram(junk.data(), junk.size());
            continue;
        }
        QByteArray bytes(int(size), '\0');
        QHostAddress sender;
        quint16 port = 0;
        const qint64 n = udpSocket->readDatagram(bytes.data(), size, &sender, &port);
        if (n <= 0)
            continue;
        bytes.truncate(int(n));
        deliver(bytes, sender, port);
    }
}

void BroadcastSocket::cutTcpStream()
{
    for (QByteArray frame = m_stream.next(); !frame.isEmpty(); frame = m_stream.next())
        deliver(frame, peerAddress, m_endpoints.tcpPort);
}

void BroadcastSocket::readyRead()
{
    if (sender() && sender() == tcpSocket) {
        while (tcpSocket && tcpSocket->bytesAvailable() > 0) {
            const QByteArray chunk = tcpSocket->read(BusFrame::kBufferSize);
            if (chunk.isEmpty())
                break;
            m_stream.append(chunk);
            cutTcpStream();
        }
        return;
    }
    drainUdp();
}

void BroadcastSocket::slotsSafetyCheck()
{
    if (udpSocket && udpSocket->isValid() && udpSocket->hasPendingDatagrams())
        drainUdp();
}

void BroadcastSocket::disconnected()
{
    emit networkChanged(false, QObject::tr("disconnect from %1!").arg(m_serverIp));
}

// ---------------------------------------------------------------------------
// Request/reply engine

bool BroadcastSocket::checkFrame(unsigned int checkBits, const quint8 *request, const quint8 *buf, qint64 len)
{
    checkBits &= 0x1F;
    if (!buf)
        return false;
    if ((checkBits & 0x01) && (len < BusFrame::kStandardMinSize || buf[16] < BusFrame::kStandardMinLength))
        return false;
    // The address and code checks read offsets up to 24.
    if ((checkBits & 0x1E) && len < 25)
        return false;
    if ((checkBits & 0x02) && (buf[23] != request[17] || buf[24] != request[18]))
        return false;
    if (checkBits & 0x04) {
        const int reqOp = request[21] << 8 | request[22];
        const int repOp = buf[21] << 8 | buf[22];
        if (repOp != reqOp + 1)
            return false;
    }
    if ((checkBits & 0x08) && (buf[17] != request[23] || buf[18] != request[24]))
        return false;
    if (checkBits & 0x10) {
        const int L = buf[16];
        if (L < 2 || 16 + L > len)
            return false;
        const quint16 crc = BusFrame::crc16(buf + 16, L - 2);
        if (buf[16 + L - 2] != quint8(crc >> 8) || buf[16 + L - 1] != quint8(crc & 0xFF))
            return false;
    }
    return true;
}

bool BroadcastSocket::checkRecvBuff(unsigned int checkBits)
{
    QByteArray request;
    {
        QMutexLocker locker(&m_lock);
        request = QByteArray(reinterpret_cast<const char *>(sendBuff), 25);
    }
    return checkFrame(checkBits, reinterpret_cast<const quint8 *>(request.constData()), recvBuff, recvLength);
}

void BroadcastSocket::takeLocked()
{
    const QByteArray bytes = m_queue.front();
    m_queue.pop_front();
    std::memcpy(recvBuff, bytes.constData(), size_t(bytes.size()));
    std::memset(recvBuff + bytes.size(), 0, sizeof recvBuff - size_t(bytes.size()));
    recvLength = bytes.size();
    dataArrived = !m_queue.empty();
}

void BroadcastSocket::receive()
{
    QMutexLocker locker(&m_lock);
    if (!m_queue.empty())
        takeLocked();
}

void BroadcastSocket::resetRecvBuff()
{
    QMutexLocker locker(&m_lock);
    m_queue.clear();
    dataArrived = false;
    recvLength = 0;
    rawLength = 0;
    std::memset(recvBuff, 0, sizeof recvBuff);
    std::memset(rawBuff, 0, sizeof rawBuff);
}

void BroadcastSocket::clearReceiveSide()
{
    resetRecvBuff();
}

int BroadcastSocket::pendingArrivals() const
{
    QMutexLocker locker(&m_lock);
    return int(m_queue.size());
}

// A wait in the link's own thread could never see a reply (that thread is
// the one that receives): there it only looks at what has already arrived.
bool BroadcastSocket::waitsCanBlock() const
{
    return QThread::currentThread() != thread();
}

BroadcastSocket::Take BroadcastSocket::takeNext(qint64 msLeft)
{
    QElapsedTimer clock;
    clock.start();
    QMutexLocker locker(&m_lock);
    const bool canBlock = waitsCanBlock();
    for (;;) {
        if (interruptionRequested())
            return Take::Interrupted;
        if (!m_queue.empty()) {
            takeLocked();
            return Take::Taken;
        }
        const qint64 left = msLeft - clock.elapsed();
        if (left <= 0 || !canBlock)
            return Take::TimedOut;
        m_arrival.wait(&m_lock, ulong(qMin<qint64>(left, kPollMs)));
    }
}

bool BroadcastSocket::waitFor(const FramePredicate &accept, unsigned int timeoutMs)
{
    const qint64 window = scaledTimeout(timeoutMs);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const Take t = takeNext(window - clock.elapsed());
        if (t != Take::Taken)
            return false;
        if (!accept || accept(recvBuff, recvLength))
            return true;
    }
}

bool BroadcastSocket::getCmdResult(unsigned char length, unsigned short opCode, unsigned char subnet,
                                   unsigned char device, unsigned char *data, unsigned int dataLength,
                                   unsigned int echoCount, unsigned int tries, unsigned int timeoutMs,
                                   unsigned int checkBits)
{
    QByteArray frame;
    {
        QMutexLocker locker(&m_lock);
        fillStandardLocked(length, opCode, subnet, device, data, dataLength);
        frame = snapshotLocked();
    }
    if (tries == 0)
        return false;
    const auto *request = reinterpret_cast<const quint8 *>(frame.constData());
    const int sentData = frame.size() - 2 - 25;
    const int echo = (echoCount && dataLength) ? int(qMin<unsigned int>(echoCount, qMin<unsigned int>(dataLength, uint(sentData)))) : 0;
    const qint64 window = scaledTimeout(timeoutMs);

    for (unsigned int attempt = 0; attempt < tries; ++attempt) {
        if (interruptionRequested())
            return false;
        clearReceiveSide();
        transmitInLinkThread(frame);
        QElapsedTimer clock;
        clock.start();
        qint64 windowEnd = window;
        for (;;) {
            const Take t = takeNext(windowEnd - clock.elapsed());
            if (t == Take::Interrupted)
                return false;
            if (t == Take::TimedOut)
                break;
            if (!checkFrame(checkBits, request, recvBuff, recvLength))
                continue;
            if (echo == 0)
                return true;
            if (recvLength >= 25 + echo && std::memcmp(recvBuff + 25, request + 25, size_t(echo)) == 0)
                return true;
            // Right answer to another selector: give the device a fresh window once.
            const qint64 now = clock.elapsed();
            if (now < window)
                windowEnd = now + window;
        }
    }
    return false;
}

bool BroadcastSocket::getCmdStatusWh(unsigned int timeoutMs, unsigned int checkBits)
{
    QByteArray request;
    {
        QMutexLocker locker(&m_lock);
        request = QByteArray(reinterpret_cast<const char *>(sendBuff), 25);
    }
    const auto *req = reinterpret_cast<const quint8 *>(request.constData());
    return waitFor([&](const quint8 *buf, qint64 len) { return checkFrame(checkBits, req, buf, len); }, timeoutMs);
}

bool BroadcastSocket::waitEx(const QByteArray &request, const QByteArray &expected, unsigned int offset,
                             unsigned int timeoutMs, unsigned int checkBits)
{
    const auto *req = reinterpret_cast<const quint8 *>(request.constData());
    return waitFor([&](const quint8 *buf, qint64 len) {
        if (!checkFrame(checkBits, req, buf, len))
            return false;
        if (expected.isEmpty())
            return true;
        const qint64 from = 25 + qint64(offset);
        if (from + expected.size() > len)
            return false;
        return std::memcmp(buf + from, expected.constData(), size_t(expected.size())) == 0;
    }, timeoutMs);
}

bool BroadcastSocket::getCmdStatusWhEx(unsigned char *expected, unsigned int count, unsigned int offset,
                                       unsigned int timeoutMs, unsigned int checkBits)
{
    QByteArray request;
    {
        QMutexLocker locker(&m_lock);
        request = QByteArray(reinterpret_cast<const char *>(sendBuff), 25);
    }
    const QByteArray want = (expected && count) ? QByteArray(reinterpret_cast<const char *>(expected), int(count))
                                                : QByteArray();
    return waitEx(request, want, offset, timeoutMs, checkBits);
}

bool BroadcastSocket::getCmdResultEx(unsigned char *packet, unsigned int packetLength, unsigned int tries,
                                     unsigned int timeoutMs, unsigned int checkBits)
{
    if (!packet || packetLength < 7)
        return false;
    // Fill and copy in one hold of the lock: a sendCommand from the GUI
    // thread must not land between the two.
    QByteArray frame;
    {
        QMutexLocker locker(&m_lock);
        std::memset(sendBuff + 16, 0, sizeof sendBuff - 16);
        sendLength = 16;
        if (!appendCompactLocked(packet, packetLength - 2))
            return false;
        frame = snapshotLocked();
    }
    const unsigned int echoCount = packet[packetLength - 2];
    const unsigned int echoOffset = packet[packetLength - 1];
    // The expected bytes are the packet's own data: never read past it.
    const unsigned int available = packetLength - 2 - 5;
    const QByteArray expected(reinterpret_cast<const char *>(packet + 5), int(qMin(echoCount, available)));
    for (unsigned int attempt = 0; attempt < tries; ++attempt) {
        if (interruptionRequested())
            return false;
        clearReceiveSide();
        transmitInLinkThread(frame);
        if (waitEx(frame, expected, echoOffset, timeoutMs, checkBits))
            return true;
    }
    return false;
}

void BroadcastSocket::sendCommand(unsigned char length, unsigned short opCode, unsigned char subnet,
                                  unsigned char device, unsigned char *data, unsigned int dataLength)
{
    QByteArray frame;
    {
        QMutexLocker locker(&m_lock);
        fillStandardLocked(length, opCode, subnet, device, data, dataLength);
        frame = snapshotLocked();
    }
    transmitInLinkThread(frame);
}
