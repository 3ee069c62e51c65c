#pragma once

#include <QHostAddress>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <optional>

class BroadcastSocket;

// One object address of the developer monitor's address list.
struct FilterAddress {
    quint8 subnetId = 0;
    quint8 deviceId = 0;
    bool operator==(const FilterAddress &o) const { return subnetId == o.subnetId && deviceId == o.deviceId; }
};

// Which frames the monitor shows by their addresses.
struct MonitorFilter {
    enum Mode { NoAddressLimit = 0, PcAndObject = 1, AnyAndObject = 2 };
    Mode mode = PcAndObject;
    QVector<FilterAddress> objects; // the field's address, or the address list
    bool broadcast = false;         // "Broadcast Command" (mode AnyAndObject)
    FilterAddress tool;             // the tool's own address

    bool passes(quint8 srcSubnet, quint8 srcDevice, quint8 dstSubnet, quint8 dstDevice) const;
};

// The frame entry of the bus monitor: which datagrams are shown and as what
// text. Standard frames are taken through the frame acceptor; long and raw
// frames by their own checks; raw frames split over several datagrams from
// one sender are joined. Reads nothing beyond the datagram.
class BusMonitor
{
public:
    enum Format { Standard = 1, Long = 2, Raw = 4 };

    struct Shown {
        Format format;
        QString text; // upper-case hex bytes separated by " ", for standard frames with their reading
    };

    std::optional<Shown> take(BroadcastSocket &link, const quint8 *bytes, qint64 length, const QHostAddress &sender,
                              quint16 port, int formatBits, const MonitorFilter &filter);

    // A raw frame is being joined.
    bool joining() const { return m_merge; }

    // The number of the next logged line: 1 to 99999, then 1 again.
    static int nextLine(int counter) { return counter <= 99998 ? counter + 1 : 1; }

    // The colour of a format's text in the log.
    static const char *colour(Format format);

    static constexpr int kBufferSize = 8192;

private:
    void abandon();

    // Raw-frame reassembly: the pieces so far, the announced total, the bytes
    // collected, and the sender of the first piece.
    quint8 m_buffer[kBufferSize] = {};
    quint32 m_length = 0;
    quint32 m_pos = 0;
    bool m_merge = false;
    QString m_ip;
    quint16 m_port = 0;
};
