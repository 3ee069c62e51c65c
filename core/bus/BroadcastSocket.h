#pragma once

#include "core/bus/BusFrame.h"
#include "core/bus/StreamCutter.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWaitCondition>
#include <QtGlobal>

#include <atomic>
#include <deque>
#include <functional>

class QTcpSocket;
class QUdpSocket;

// Where the link binds and sends. The defaults are the bus ports; tests and
// simulated installations point the link elsewhere (peerOverride replaces the
// broadcast or router address of UDP frames). Read from the environment at
// construction: VOQ_BUS_PEER=address:port, VOQ_BUS_BIND_PORT, VOQ_BUS_TCP_PORT.
struct BusEndpoints {
    quint16 bindPort = 6000;       // local UDP port (modes 0 and 2)
    quint16 udpPort = 6000;        // destination UDP port
    quint16 tcpPort = 6010;        // relay server port (mode 1)
    QHostAddress peerOverride;     // null: the mode's own destination
    // Raw datagrams the tool sends to 255.255.255.255 (the Zigbee Wi-Fi
    // gateways' upload) go here instead when set, to the port this map
    // gives for the port asked for (unlisted ports stay as they are).
    QHostAddress broadcastOverride;
    QHash<quint16, quint16> broadcastPorts;
};

// The one bus link of the application (gl_socket): the frame buffers, the
// transport (UDP broadcast, TCP relay server, router address), the
// request/reply engine and the application signal hub. It lives in the GUI
// thread; worker code makes requests, which hand their frame to the GUI
// thread and wait on the arrival queue.
class BroadcastSocket : public QObject
{
    Q_OBJECT
public:
    explicit BroadcastSocket(QObject *parent = nullptr);
    ~BroadcastSocket() override;

    // ---- frames -------------------------------------------------------
    quint8 sendBuff[BusFrame::kBufferSize];
    qint64 sendLength = 0;
    quint8 recvBuff[BusFrame::kBufferSize];
    qint64 recvLength = 0;
    quint8 rawBuff[BusFrame::kBufferSize];
    qint64 rawLength = 0;
    std::atomic<bool> dataArrived{false};
    quint8 ownSubnetId = 0;
    quint8 ownDevId = 0;
    QHostAddress peerAddress;

    // The tool's own subnet and device ID on the bus, each cut to 8 bits.
    void setId(int subId, int devId);
    quint8 subId() const { return ownSubnetId; }
    quint8 devId() const { return ownDevId; }

    void initProtocol();
    void setSendBuff(unsigned char length, unsigned short opCode, unsigned char subnet, unsigned char device,
                     unsigned char *data, unsigned int dataLength);
    bool setTxBuffs(unsigned char *packet, unsigned int m);
    void resetSendBuff();
    bool push(unsigned char byte);

    static bool checkRecvBuff_0xAAAA(unsigned char *buf, qint64 length);
    static bool checkRecvBuff_0xBBBB(unsigned char *buf, qint64 length);
    static bool checkRecvBuff_0xCCCC(unsigned char *buf, qint64 length, bool withCrc);
    int checkCmdResult(int position);

    // Bounded view of the reply in recvBuff.
    ReplyView reply() const { return ReplyView(recvBuff, recvLength); }

    // ---- transport ----------------------------------------------------
    bool createSocket();
    // Closes the sockets, if open. Called at shutdown before the application
    // object dies.
    void closeSocket();
    bool parseHostName(QString name);
    void send();
    void send(quint8 *buf, qint64 len);
    // A caller-built datagram, unchanged. With a peer override, a datagram
    // for the broadcast address goes to the override instead (the bus port
    // becomes the destination UDP port of the endpoints).
    void send(quint8 *buf, qint64 len, QHostAddress address, quint16 port);
    // The first 14 bytes of the frame header (own IPv4 address and marker),
    // which callers put in front of frames they build themselves.
    QByteArray datagramPrefix() const;
    bool isValidAddress(QHostAddress sender);

    void setEndpoints(const BusEndpoints &endpoints);
    BusEndpoints endpoints() const;
    // Local port of the UDP socket (0 when none is open).
    quint16 localUdpPort() const;
    QString serverIp() const { return m_serverIp; }
    QString routerIp() const { return m_routerIp; }

    // ---- request/reply engine ----------------------------------------
    bool getCmdResult(unsigned char length, unsigned short opCode, unsigned char subnet, unsigned char device,
                      unsigned char *data, unsigned int dataLength, unsigned int echoCount,
                      unsigned int tries, unsigned int timeoutMs, unsigned int checkBits);
    bool getCmdStatusWh(unsigned int timeoutMs, unsigned int checkBits);
    bool getCmdResultEx(unsigned char *packet, unsigned int packetLength, unsigned int tries,
                        unsigned int timeoutMs, unsigned int checkBits);
    bool getCmdStatusWhEx(unsigned char *expected, unsigned int count, unsigned int offset,
                          unsigned int timeoutMs, unsigned int checkBits);
    void sendCommand(unsigned char length, unsigned short opCode, unsigned char subnet, unsigned char device,
                     unsigned char *data, unsigned int dataLength);
    void receive();
    void resetRecvBuff();
    bool checkRecvBuff(unsigned int checkBits);

    // Takes arriving datagrams, in order, into recvBuff until accept returns
    // true (true) or the time-out passes or the thread is asked to stop
    // (false). Frames taken and refused are gone. Does not send or clear.
    using FramePredicate = std::function<bool(const quint8 *buf, qint64 len)>;
    bool waitFor(const FramePredicate &accept, unsigned int timeoutMs);

    // Stand-in for the network (unit tests): while set, every frame the link
    // would transmit is handed to the responder instead, in the link's
    // thread, and each frame it returns arrives afterwards as a datagram
    // from 127.0.0.1, port 6000. An empty function restores the network.
    using Responder = std::function<QList<QByteArray>(const QByteArray &frame)>;
    void setResponder(Responder responder);

    // Number of datagrams waiting to be taken.
    int pendingArrivals() const;

    // Every time-out given to the engine is multiplied by this factor
    // (default 1, or VOQ_BUS_TIMEOUT_SCALE). Tests shrink it.
    static void setTimeoutScale(double scale);
    static double timeoutScale();
    static qint64 scaledTimeout(unsigned int ms);

    // The checks of the check bits on a frame against a request frame
    // (at least 25 bytes). Reads nothing at or beyond len.
    static bool checkFrame(unsigned int checkBits, const quint8 *request, const quint8 *buf, qint64 len);

signals:
    // Application signal hub: windows that do not know each other meet here.
    void dataIsComming(quint8 *recvBuff, qint64 recvLength, QHostAddress addr, quint16 port);
    void networkChanged(bool bSuccess, QString msg);
    void threadStop();
    void signalsChangeFontSize();
    void signalsOpen(quint8 subnetId, quint8 devId, quint16 type);
    void signalsClose(quint8 subnetId, quint8 devId);
    void signalsUpdateStatus(quint8 subnetId, quint8 devId, quint16 type, bool status);
    void signalsUpdateComment(int subnetId, int devId, QString comment);
    void signalsUpdateAddress(int newSubnetId, int newDevId, quint16 device_type, int oldSubnetId, int oldDevId);
    void signalsInformation(QString info);
    void signalsPageIdChanged(QString id, QString name, QString prm1 = QString(), QString prm2 = QString());
    void signalsPageCurrent(QString id, QString name, QString prm1 = QString(), QString prm2 = QString());
    void signalsProjectStateChanged(QString projectName);
    void signalsPageEnter(QString prm1 = QString(), QString prm2 = QString());
    void signalsPageLeave(QString id);
    void signalsPageRemoveMoodsInformation();
    void signalsProjectClosed();

private slots:
    void slotsSafetyCheck();
    void slotsSend();
    void slotsSendExtend(quint8 *buf, qint64 len);
    void readyRead();
    void disconnected();

private:
    enum class Take { Taken, TimedOut, Interrupted };

    void fillStandardLocked(unsigned char length, unsigned short opCode, unsigned char subnet, unsigned char device,
                            const unsigned char *data, unsigned int dataLength);
    bool appendCompactLocked(const unsigned char *packet, unsigned int m);
    QByteArray snapshotLocked();
    void transmitInLinkThread(const QByteArray &bytes);
    void transmit(const QByteArray &bytes);
    void clearReceiveSide();
    Take takeNext(qint64 msLeft);
    void takeLocked();
    void deliver(const QByteArray &bytes, const QHostAddress &sender, quint16 port);
    void drainUdp();
    void cutTcpStream();
    bool waitsCanBlock() const;
    bool waitEx(const QByteArray &request, const QByteArray &expected, unsigned int offset,
                unsigned int timeoutMs, unsigned int checkBits);

    QUdpSocket *udpSocket = nullptr;
    QTcpSocket *tcpSocket = nullptr;
    QTimer safetyTimer;
    QString m_serverIp;
    QString m_routerIp;
    BusEndpoints m_endpoints;

    mutable QMutex m_lock;                 // sendBuff, the arrival queue, rawBuff, recvBuff takes
    QWaitCondition m_arrival;
    std::deque<QByteArray> m_queue;
    StreamCutter m_stream;                 // TCP bytes not yet cut into frames
    Responder m_responder;
};

// CRC over p[0..n-1] stored at p[n] (high byte) and p[n+1].
void packCrc(unsigned char *p, unsigned short n);
// True when p[n], p[n+1] hold the CRC over p[0..n-1].
bool checkCrc(unsigned char *p, unsigned short n);

// Chooses the PC's IPv4 address for gl_host_ip (and tbl_network). False
// when the computer has no IPv4 address but 127.0.0.1 (gl_host_ip is then
// left as it was).
bool getHostIP();
// Broadcast address of the interface entry that carries gl_host_ip.
QHostAddress getBroadcastIp();
