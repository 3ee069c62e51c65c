#pragma once

// Raw frames of the gateway's sub-device list pages (operation 0x00B8, the
// answer 0x00B9, sub-command 0x10), used on the local network. Pure code.
//
// Request (14 bytes): CC CC, length 00 0E, 00 B8, 00, 10, gateway subnet,
// gateway device, class code, page, CRC-16/XMODEM (big-endian) over 0-11.
// Answer: CC CC, length L (CRC included), 00 B9, any, 10, subnet, device,
// class code, page, page count, N, N wire records, CRC over 0 to L - 3.

#include <QByteArray>
#include <QtGlobal>

namespace ZigbeeListFrame {
constexpr quint16 RequestOp = 0x00B8;
constexpr quint16 AnswerOp = 0x00B9;
constexpr quint8 ListCommand = 0x10;
constexpr int RecordsOffset = 14;
constexpr int MinAnswerSize = 16;
} // namespace ZigbeeListFrame

QByteArray zigbeeListPageRequest(quint8 subnet, quint8 device, quint8 classCode, quint8 page);

// A list answer of this gateway: at least 16 bytes, start code, answer
// operation, sub-command, the gateway's address, a length within the
// datagram and a correct CRC.
bool isZigbeeListAnswer(const quint8 *buf, qint64 len, quint8 subnet, quint8 device);

// What a list answer page carries. Only records that lie wholly inside the
// frame (before its CRC) and inside the datagram are counted in
// wholeRecords, however many the page announces.
struct ZigbeeListPage {
    quint8 classCode = 0;
    quint8 page = 0;
    quint8 pageCount = 0;
    quint8 announced = 0;
    int wholeRecords = 0;
};
ZigbeeListPage parseZigbeeListPage(const quint8 *buf, qint64 len, int recordSize);
