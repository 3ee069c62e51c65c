#pragma once

// Air-conditioner payloads of the thermostat operations (0xE120 unit,
// 0xE124 capabilities, 0x1900 set-point ranges, 0xE0EC status with the
// 0xE0ED record, 0xE0EE control with the 0xE0EF answer) and of the VRF
// record 0x201E/0x201F. Pure functions on data bytes (the bytes after the
// target address): no socket, no widgets, no database. Every decoder is
// bounded by the bytes it is given and leaves the record untouched when it
// refuses them.
//
// Numbered forms: the first AC of a device is addressed by the short form
// (no AC byte); the others by the long form, whose request carries the AC
// byte and whose reply begins with 0xF8 and that byte. An AC byte given as
// std::nullopt selects the short form.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace AcOp {
constexpr quint16 Unit = 0xE120;
constexpr quint16 Capabilities = 0xE124;
constexpr quint16 Ranges = 0x1900;
constexpr quint16 Status = 0xE0EC;
constexpr quint16 StatusRecord = 0xE0ED;     // reply to Status, or sent by the device
constexpr quint16 Control = 0xE0EE;
constexpr quint16 ControlAnswer = 0xE0EF;
constexpr quint16 VrfRecord = 0x201E;
constexpr quint16 VrfRecordReply = 0x201F;
} // namespace AcOp

// What a panel knows about one air conditioner. The codes are those of the
// command vocabulary: fan speeds 0 auto, 1 high, 2 medium, 3 low; modes
// 0 cool, 1 heat, 2 fan, 3 auto, 4 dry.
struct AcStatus {
    quint8 temperatureUnit = 0;           // 0 Celsius, else Fahrenheit
    quint8 fanSpeedEnabled[4] = {};       // nonzero: the fan speed with this code is available
    quint8 modeEnabled[5] = {};           // nonzero: the mode with this code is available
    quint8 temperatureRange[6] = {};      // cool low, cool high, heat low, heat high, auto low, auto high
    quint8 rangeTail[2] = {};             // kept as read
    quint8 power = 0;
    quint8 mode = 0;
    quint8 fanSpeed = 0;
    quint8 vrfExtra[2] = {};              // kept as read
    quint8 coolSetPoint = 0;
    quint8 heatSetPoint = 0;
    quint8 autoSetPoint = 0;
    quint8 drySetPoint = 0;
    quint8 roomTemperature = 0;           // shown as a signed byte
    quint8 vrfSetPoint = 0;               // the VRF record's one set point, 0 to 60

    void clearStatus() { *this = AcStatus(); }
    AcStatus statusRecord() const { return *this; }
    void setStatusRecord(const AcStatus &other) { *this = other; }
};

bool operator==(const AcStatus &a, const AcStatus &b);
inline bool operator!=(const AcStatus &a, const AcStatus &b) { return !(a == b); }

namespace AcRecords {

constexpr quint8 kOk = 0xF8;
constexpr quint8 kVrfMaxSetPoint = 60;
constexpr int kStatusRecordSize = 10;

// Request data of a numbered read: empty (short form) or the AC byte.
QByteArray numberedRequest(std::optional<quint8> acByte);

// 0xE121: the temperature unit. False (record unchanged) without byte 0.
bool decodeUnit(const QByteArray &data, AcStatus &status);

// 0xE125 into fanSpeedEnabled and modeEnabled. Short form: a count and a
// list of fan-speed codes, then at byte 5 a count and a list of mode codes;
// codes out of range are skipped, and a list never reads past the bytes
// received. Long form: 0xF8, the AC byte, four speed flags and five mode
// flags. False (record unchanged) when the reply is too short or, in the
// long form, lacks 0xF8 or carries another AC byte.
bool decodeCapabilities(const QByteArray &data, std::optional<quint8> acByte, AcStatus &status);

// 0x1901 into temperatureRange and rangeTail (the short form's unit byte
// at 6 is not taken: the unit comes from 0xE121).
bool decodeRanges(const QByteArray &data, std::optional<quint8> acByte, AcStatus &status);

// The 10-byte status record starting at data byte k: power, cool set
// point, mode (high nibble) and fan speed (low nibble), room temperature,
// heat, auto and dry set points. False (record unchanged) when the bytes up
// to k + 8 are not all there.
bool decodeStatusRecord(const QByteArray &data, int k, AcStatus &status);

// 0xE0ED as the reply to a numbered 0xE0EC: the record from byte 0 (short)
// or from byte 2 after 0xF8 and the AC byte (long).
bool decodeStatusReply(const QByteArray &data, std::optional<quint8> acByte, AcStatus &status);

// 0xE0EE control: power, cool set point, mode << 4 | fan speed, 1, heat,
// auto and dry set points, 0 (8 bytes); the long form puts the AC byte in
// front (9 bytes).
QByteArray encodeControl(const AcStatus &status, std::optional<quint8> acByte);

// 0x201E read of indoor unit acNo: 0x00, 0x01, acNo.
QByteArray encodeVrfRead(quint8 acNo);
// 0x201E write: 0x01, 0x01, acNo, power, mode, fan speed, set point, mode,
// fan speed, 0x00.
QByteArray encodeVrfWrite(const AcStatus &status, quint8 acNo);
// 0x201F reply to a read (or a frame the gateway sends): 0x00, 0x01, acNo,
// power, mode, fan speed, set point, two further bytes, room temperature.
// False (record unchanged) when the head differs or bytes are missing.
bool decodeVrfRecord(const QByteArray &data, quint8 acNo, AcStatus &status);
// 0x201F reply to a write: true when byte 3 is 0xF8.
bool vrfWriteConfirmed(const QByteArray &data);

// Texts of the app-project row (tbl_project_air_conditioner).
// function: "a_h_m_l_c_h_f_a" of 0/1 digits, fan speeds auto, high, medium,
// low, then modes cool, heat, fan, auto (the dry flag is not written).
QString functionText(const AcStatus &status);
// high_limit / low_limit: "cool_heat_auto".
QString highLimitText(const AcStatus &status);
QString lowLimitText(const AcStatus &status);

// Set-point limits of a mode: cool (0), heat (1), auto (3); false for the
// others (fan, dry), which have no set point.
bool modeLimits(const AcStatus &status, quint8 mode, quint8 &low, quint8 &high);
// The set point of a mode (cool, heat, auto); nullptr for the others.
quint8 *modeSetPoint(AcStatus &status, quint8 mode);
const quint8 *modeSetPoint(const AcStatus &status, quint8 mode);

// Which status frames a panel takes. offset is the data byte where the
// 10-byte record starts; channel the app-project row's channel.
struct FrameMatch {
    int offset = 0;
    int channel = 1;
};

// Air-conditioner panel, thermostat dialect, AC position acNo (0 = the
// first AC, short forms). datagramLength is the whole datagram.
std::optional<FrameMatch> matchPanelFrame(quint16 op, qint64 datagramLength, const QByteArray &data,
                                          unsigned int acNo);
// Gateway AC panel: acNo counts from 1 (0 = none, nothing is taken); the
// AC byte on the wire is acNo - 1.
std::optional<FrameMatch> matchGatewayFrame(quint16 op, qint64 datagramLength, const QByteArray &data,
                                            unsigned int acNo);
// VRF panel: a 0x201F frame of indoor unit acNo (head 0x00, 0x01, acNo);
// never for acNo 0.
bool matchVrfFrame(quint16 op, const QByteArray &data, unsigned int acNo);

} // namespace AcRecords
