#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <functional>

namespace voqtest {

// A pseudo-terminal pair made by socat: the tool opens one end, the
// simulated device the other.
class PtyPair
{
public:
    PtyPair() = default;
    ~PtyPair();
    bool start(const QString &folder); // waits until both ends exist
    QString toolEnd() const { return m_tool; }
    QString deviceEnd() const { return m_device; }

private:
    QProcess m_socat;
    QString m_tool;
    QString m_device;
};

// The IR learner on its end of the pair. Frames are built and cut here with
// a CRC of its own (CRC-16/XMODEM, bit by bit), independent of the tool's.
class IrLearnerSim : public QObject
{
    Q_OBJECT
public:
    // Answers to one received frame: chunks written one after another,
    // `gapMs` apart.
    using Responder = std::function<QList<QByteArray>(const QByteArray &frame)>;

    explicit IrLearnerSim(QObject *parent = nullptr);
    bool open(const QString &device);

    void setResponder(Responder r, int gapMs = 0);
    // Writes `bytes` now and then every intervalMs until stopped.
    void repeat(const QByteArray &bytes, int intervalMs);
    void stopRepeating();

    QList<QByteArray> frames() const { return m_frames; } // complete frames received
    QByteArray rawReceived() const { return m_raw; }

    static quint16 crc(const QByteArray &bytes);
    // AA AA L src(2) FFFE op dst(2) data CRC; `corruptCrc` flips the CRC.
    static QByteArray frame(quint8 srcSubnet, quint8 srcDevice, quint16 op, quint8 dstSubnet,
                            quint8 dstDevice, const QByteArray &data, bool corruptCrc = false);

private:
    void onReadyRead();
    void writeChunks(QList<QByteArray> chunks);

    QSerialPort m_port;
    Responder m_responder;
    int m_gapMs = 0;
    QByteArray m_raw;
    QByteArray m_stream;
    QList<QByteArray> m_frames;
    QTimer m_repeat;
    QByteArray m_repeatBytes;
};

} // namespace voqtest
