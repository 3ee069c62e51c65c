#pragma once

// The boot loader's packet exchange: long frames 0xA156 (tool to device) and
// 0xA157 (device to tool) behind the link's 14-byte datagram prefix, sent
// as raw datagrams to the broadcast address on the bus port. A firmware
// backup or restore and the gateway event-log reader use it; each packet is
// sent, then its answer awaited, with a number of tries.
//
// Write packet (mode 2), datagram offsets:
//   0 prefix (14), 14 BB BB, 16 length n + 20 (BE), 18 own subnet, 19 own
//   device, 20 FF FE, 22 A1 56, 24 target subnet, 25 target device,
//   26 object, 27 mode, 28 packet number (BE), 30 packet count (BE),
//   32 data length n (BE), 34 data, 34 + n CRC over n + 18 bytes from 16.
// Read request (mode 1): offsets 0..31 as above with length 19, the byte
//   0xFF at 32 and the CRC over 17 bytes from 16 (35 bytes in all).
// Answer: the same layout from the device with operation A1 57, addressed
//   to the tool; a read answer carries its data length and data at 32/34.

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <optional>

class BroadcastSocket;

namespace BootLoader {

constexpr quint16 RequestOp = 0xA156;
constexpr quint16 AnswerOp = 0xA157;
constexpr quint16 BusPort = 6000;
constexpr int PrefixSize = 14;
constexpr int MinAnswerSize = 35;
constexpr int MaxWriteData = 220;     // a write packet fits a 256-byte buffer
constexpr int MaxReadData = 1024;     // the caller's packet buffer

enum Mode : quint8 { ModeRead = 1, ModeWrite = 2 };
enum Object : quint8 { ObjectFirmware = 1, ObjectEventLog = 4 };

// Who talks to whom about what.
struct Peer {
    quint8 ownSubnet = 0;
    quint8 ownDevice = 0;
    quint8 targetSubnet = 0;
    quint8 targetDevice = 0;
    quint8 object = ObjectFirmware;
};

// Datagrams (prefix included). A write packet takes at most MaxWriteData
// bytes of data; more is refused with an empty result.
QByteArray buildWrite(const QByteArray &prefix, const Peer &peer, quint16 number, quint16 count,
                      const QByteArray &data);
QByteArray buildRead(const QByteArray &prefix, const Peer &peer, quint16 number, quint16 count);

// The answer rules that do not depend on the packet: size, start code, a
// length field within the datagram, sender, operation, addressee, object,
// mode and CRC. Reads nothing at or beyond len.
bool isAnswer(const quint8 *buf, qint64 len, const Peer &peer, quint8 mode);

// A write acknowledgement of this packet number.
bool isWriteAck(const quint8 *buf, qint64 len, const Peer &peer, quint16 number);

struct ReadAnswer {
    quint16 count = 0;
    QByteArray data;
};
// A read answer of this packet number: count at least the number, data
// length 1..MaxReadData and lying inside the frame.
std::optional<ReadAnswer> readAnswer(const quint8 *buf, qint64 len, const Peer &peer, quint16 number);

} // namespace BootLoader

// The exchange over a bus link. Worker thread only: every wait ends at once
// with false when the thread is asked to stop.
class BootLoaderLink
{
public:
    // The own subnet and device of the peer are taken from the link.
    BootLoaderLink(BroadcastSocket &link, quint8 targetSubnet, quint8 targetDevice,
                   quint8 object = BootLoader::ObjectFirmware);

    const BootLoader::Peer &peer() const { return m_peer; }

    // Sends packet `number` of `count` with `length` bytes of data and waits
    // for its acknowledgement; tries times timeoutMs at most.
    bool sendPacket(quint16 number, quint16 length, quint16 count, const quint8 *data,
                    unsigned int tries, unsigned int timeoutMs);
    // Asks for packet `number`; count goes in as the count known so far.
    // On success length, count and the first length bytes of buffer (at
    // least MaxReadData bytes) come from the answer.
    bool readPacket(quint16 number, quint16 &length, quint16 &count, quint8 *buffer,
                    unsigned int tries, unsigned int timeoutMs);

private:
    bool exchange(const QByteArray &datagram, unsigned int tries, unsigned int timeoutMs,
                  const std::function<bool(const quint8 *, qint64)> &accept);

    BroadcastSocket &m_link;
    BootLoader::Peer m_peer;
};
