#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QWaitCondition>

// Serial link of the IR learner (9600 baud, 8 data bits, even parity, 1 stop
// bit on the learner pages). The learner speaks standard bus frames without
// their 16-byte prefix: AA AA, L, source subnet/device, type FFFE,
// operation, target 255/255, data, CRC over L - 2 bytes from L.
//
// The object lives in the GUI thread: the port, its readyRead handler and the
// writes run there. The request operations run in the worker thread; received
// bytes reach it under a lock, and a stop request of the worker ends any wait
// at once.
class SerialPort : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 RequestOp = 0x1010;
    static constexpr quint16 ReplyOp = 0x1011;
    static constexpr quint8 LearnStep = 0x03;
    static constexpr quint8 TestStep = 0x05;
    static constexpr quint8 Success = 0xF8;
    // The 8-bit length byte limits a test code to 242 bytes and a learnt
    // code to 241.
    static constexpr int MaxTestCodeLength = 242;
    static constexpr int MaxLearntCodeLength = 241;

    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // Closes a port that is open, then opens `name` read-write.
    bool initPort(QString name, int baudRate, QSerialPort::DataBits dataBits,
                  QSerialPort::StopBits stopBits, QSerialPort::Parity parity);
    bool isOpen() const;
    void closePort();
    // Changes the baud rate of an open port, both directions.
    bool setBaudRate(int baudRate);

    // Worker side. Each try clears what was received, sends the frame and
    // waits up to timeoutMs for the learner's answer.
    bool readyForLearningTheCode(unsigned int tries, unsigned int timeoutMs);
    // Waits for the learnt code; on true the frame is at the start of the
    // receive buffer (code length at offset 13, the code from offset 14).
    bool readLearningTheCode(unsigned int timeoutMs);
    // Sends a code for the learner to play. A code longer than
    // MaxTestCodeLength is refused (false, nothing sent).
    bool tryTheButton(unsigned char *code, int length, unsigned int tries, unsigned int timeoutMs);

    // The bytes taken so far, starting at the frame last examined.
    QByteArray recvBuffer() const;
    // The code of the accepted learnt-code frame (empty when there is none).
    QByteArray learntCode() const;

    // The serial frame from this tool (`gl_socket`'s own address) to every
    // learner: operation and data as given.
    static QByteArray buildFrame(quint16 op, const QByteArray &data);

    // Queued write of a copy of the bytes (any thread).
    void send(const unsigned char *data, qint64 length);
    // Empties the buffers of an open port and the received bytes.
    void clearBuff();

    // The learner's frame reader over the received bytes b (from the first
    // possible start code on): Accept when a reply to the tool (ownSubnet,
    // ownDevice) for the step reports success (for a learnt code, only when
    // the code lies inside the frame), Reject for an acknowledgement that
    // does not, None while no such frame is complete. Frames that are not
    // such replies, and bytes that start no frame, are consumed; b never
    // grows past a few frames.
    enum class Verdict { None, Accept, Reject };
    enum class Wait { Acknowledge, LearntCode };
    static Verdict examineBuffer(QByteArray &b, Wait kind, quint8 step, quint8 ownSubnet, quint8 ownDevice);

private slots:
    void slotsSend(QByteArray frame);
    void readyRead();

private:
    void receive();
    void resetReceiveSide();
    void transmit(const QByteArray &frame);
    bool sendRequest(const QByteArray &frame, quint8 step, unsigned int tries, unsigned int timeoutMs);
    bool waitForFrame(Wait kind, quint8 step, unsigned int timeoutMs);
    Verdict examine(Wait kind, quint8 step);
    bool getCmdStatusReadyForLearningTheCode(unsigned int timeoutMs);
    bool getCmdStatusTryTheButton(unsigned int timeoutMs);

    QSerialPort *m_port = nullptr;

    mutable QMutex m_lock;          // guards m_pending and m_newData
    QWaitCondition m_arrival;
    QByteArray m_pending;           // delivered by the port, not yet taken
    bool m_newData = false;

    QByteArray m_recvBuff;          // worker side: taken bytes, from a start code on
};
