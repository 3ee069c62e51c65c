#pragma once

// Dimming modes and working status of the trailing-edge dimmers (operation
// 0x2024). Pure functions on the reply's data bytes.
//
// Dimming modes, selector 0x0A (read) / 0x0B (write):
//   read reply  0x0A, result, n, then n mode bytes (channel 1 first):
//               0 = trailing edge ("TE Mode"), any other = leading edge
//   write       0x0B, n, then n mode bytes: 0 TE, 1 LE (2 + n bytes)
// Working status, selector 0x89:
//   reply       0x89, result, frequency raw (16 bits, big-endian: the half
//               period of the mains voltage in 10 us), temperature (deg C,
//               unsigned), over-temperature flag, over-current flags of
//               channels 1 to 4

#include "core/records/MuxReply.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace DimmingRecords {

constexpr quint8 ModesRead = 0x0A;
constexpr quint8 ModesWrite = 0x0B;
constexpr quint8 StatusRead = 0x89;

// The most channels one write frame carries (2 + n data bytes in at most
// 244, frame length 13 + n in one byte).
constexpr int kMaxChannels = MuxReply::kMaxStandardData - 2;

// Mode texts (untranslated source texts; the page translates them).
constexpr char TeMode[] = "TE Mode";
constexpr char LeMode[] = "LE Mode";

struct Modes {
    int announced = 0;          // the count byte n of the reply
    QList<bool> leadingEdge;    // one entry per channel carried (at most n)
    // True when the reply carried fewer mode bytes than it announced.
    bool truncated() const { return leadingEdge.size() < announced; }
};

// A 0x0A reply with result 0xF8 into its modes. The modes are read only as
// far as the reply goes: a count larger than the bytes carried gives the
// channels that are there. Empty for a reply without the count byte.
std::optional<Modes> decodeModes(const QByteArray &reply);

// The write of the modes (channel 1 first), or empty when they would not
// fit one standard frame (more than kMaxChannels).
std::optional<QByteArray> encodeModes(const QList<bool> &leadingEdge);

struct WorkingStatus {
    quint16 frequencyRaw = 0;
    quint8 temperature = 0;
    bool overTemperature = false;
    // Over-current flags of channels 1 to 4, as far as the reply carries
    // them (index 0 = channel 1).
    QList<bool> overCurrent;
};

// A 0x89 reply with result 0xF8 into the status. Empty when the bytes up
// to the over-temperature flag are not all there.
std::optional<WorkingStatus> decodeStatus(const QByteArray &reply);

// The mains frequency in Hz from the raw half period, in single precision:
// 0 for raw 0, else 1 / (2 * raw * 0.00001).
float frequencyHz(quint16 raw);
// The frequency label: "Frequence:%.2f(HZ)".
QString frequencyText(quint16 raw);
// Normal colour when raw lies in 791..875 or 950..1050 (about 60 and 50
// Hz mains); the fault colour otherwise, raw 0 included.
bool frequencyNormal(quint16 raw);
// The temperature label: "Temperature:%d(°C)".
QString temperatureText(quint8 temperature);
// Normal colour up to 100 degrees, the fault colour above.
bool temperatureNormal(quint8 temperature);

// Channels whose over-current flags a device type shows: 2 for 7092, 4
// for 7094, none for the others.
int statusChannels(int deviceType);

} // namespace DimmingRecords
