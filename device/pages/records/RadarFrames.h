#pragma once

// The radar module inside the radar occupancy sensors speaks a command
// protocol of its own. The tool wraps each module command in the data of the
// multiplexed operation 0x2024 under the selector 0xC3; the sensor hands it to
// the module and returns the module's answer in 0x2025 under the same
// selector. The module's live target report arrives unrequested in 0x2025
// under 0xC4, and a one-byte keep-alive (0x2024, selector 0xF3) keeps the
// reports coming while the radar page is shown.
//
// Pure functions over bytes: no socket, no widget. Values inside the module
// frames are little-endian. Every reader is bounded by the bytes received.

#include "core/bus/BusFrame.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace RadarFrames {

constexpr quint16 kRequestOp = 0x2024;
constexpr quint16 kAnswerOp = 0x2025;
constexpr quint8 kCommandSelector = 0xC3;
constexpr quint8 kReportSelector = 0xC4;
constexpr quint8 kKeepAliveSelector = 0xF3;
constexpr quint8 kKeepAliveFrameLength = 12;
constexpr int kTries = 4;
// Every check of a request except "addressed to the tool".
constexpr unsigned int kCheckBits = 0xFFFFFFFDu;
constexpr unsigned int kEchoLength = 1;

constexpr int kGates = 12;
constexpr int kFirmwareBytes = 7;
constexpr int kBasicBytes = 7;
constexpr int kGateRecordBytes = 13;

// The exchanges with the module, in the order of kExchanges.
enum class Exchange {
    ReadFirmware,
    ReadBasic,
    ReadMotionSensitivity,
    ReadStationarySensitivity,
    ReadStationaryCoefficient,
    FactoryReset,
    WriteBasic,
    WriteMotionSensitivity,
    WriteStationarySensitivity,
    WriteStationaryCoefficient,
};

struct ExchangeSpec {
    Exchange exchange;
    quint8 n;              // bytes of command and parameters in the request
    quint8 command;
    quint8 answerN;        // n the answer must carry
    quint8 leastLength;    // least data byte 1 of the answer
    unsigned int timeoutMs;
    int answerParams;      // answer parameter bytes the tool reads
};

const ExchangeSpec &spec(Exchange exchange);

// The data bytes of a request: C3, n + 5, BB BB, n, command, parameters,
// 55 55. parameters must hold n - 1 bytes (missing bytes are sent as 0,
// extra ones are not sent).
QByteArray request(Exchange exchange, const QByteArray &parameters = QByteArray());
// The frame length argument of a request with these data bytes.
inline quint8 frameLength(const QByteArray &requestData)
{
    return quint8(11 + requestData.size());
}

// True when the answer in reply is the expected one: bytes 2-5 are
// AA AA, answer n, command; byte 1 is at least the least length; and the
// reply carries every byte the tool reads (header and answer parameters).
bool accepts(Exchange exchange, const ReplyView &reply);
// The answer parameters (data bytes 6 on) of an accepted answer; empty
// when the reply does not carry them.
QByteArray answerParameters(Exchange exchange, const ReplyView &reply);

// Module firmware text from the seven parameter bytes:
// "V%d.%d.%d.%d%d%d%d". Empty when fewer bytes are given.
QString firmwareText(const QByteArray &parameters);

// The basic setting record (7 bytes): presence, motion minimum, stationary
// minimum, motion maximum, stationary maximum (distance gates), delay in
// seconds (16 bits, low byte first).
struct BasicSetting {
    bool presence = false;
    quint8 motionMin = 1;
    quint8 stationaryMin = 1;
    quint8 motionMax = 1;
    quint8 stationaryMax = 1;
    quint16 delay = 0;

    bool operator==(const BasicSetting &o) const
    {
        return presence == o.presence && motionMin == o.motionMin && stationaryMin == o.stationaryMin
            && motionMax == o.motionMax && stationaryMax == o.stationaryMax && delay == o.delay;
    }
};
QByteArray encodeBasic(const BasicSetting &setting);
std::optional<BasicSetting> decodeBasic(const QByteArray &record);

// A gate record (13 bytes): a leading byte the tool keeps and writes back
// unchanged, then one value for each distance gate 1 to 12.
struct GateRecord {
    quint8 lead = 0;
    std::array<quint8, kGates> gates{};
};
QByteArray encodeGates(const GateRecord &record);
std::optional<GateRecord> decodeGates(const QByteArray &record);

// The keep-alive's one data byte.
QByteArray keepAlive();

// The live target report.
struct TargetReport {
    quint8 state = 0;
    quint16 motionDistanceCm = 0;
    quint8 motionEnergy = 0;
    quint16 stationaryDistanceCm = 0;
    quint8 stationaryEnergy = 0;
    quint8 maxMotionGate = 0;
    quint8 maxStationaryGate = 0;
    std::array<quint8, kGates> motionEnergies{};
    std::array<quint8, kGates> stationaryEnergies{};
};
// The report in a standard frame already accepted as well formed from a
// sender the link listens to: from the sensor (subnet, device), operation
// 0x2025, selector 0xC4, report length at least 49, marker F4 F3 F2 F1,
// data length field at least 39, and every byte read present. The target
// address plays no part.
std::optional<TargetReport> parseReport(const ReplyView &frame, quint8 subnet, quint8 device);

// Untranslated texts (context "RadarConfigTemplate0") of a target state:
// 1 "Motion", 2 and 3 "Occ", anything else "None".
const char *targetStateText(quint8 state);
// A distance gate as metres, "%.2f(m)" of gate x 0.75 (single precision).
QString gateDistanceText(int gate);

} // namespace RadarFrames
