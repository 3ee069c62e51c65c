#pragma once

// Floor-heating payloads of the live panel: the set-point range (0xA13E /
// 0xA13F), the status (0x1944 / 0x1945) and the floor-heating items of the
// Panel Control operation (0xE3D8 / 0xE3D9). Pure functions on data bytes
// (after the target address), bounded by the bytes given; a decoder that
// refuses its input leaves the record untouched.
//
// Numbered forms: heater 0 of a device uses the short requests (no data)
// and the plain Panel Control form; heater 1 and later carry their number
// in data byte 0 and use the Panel Control form prefixed with type 35.

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace FloorHeatOp {
constexpr quint16 Range = 0xA13E;
constexpr quint16 RangeReply = 0xA13F;
constexpr quint16 Status = 0x1944;
constexpr quint16 StatusRecord = 0x1945;   // reply to Status, or sent by the device
constexpr quint16 PanelControl = 0xE3D8;
constexpr quint16 PanelControlAnswer = 0xE3D9;
} // namespace FloorHeatOp

// What the floor-heater panel knows about one heater.
struct FhStatus {
    quint8 temperatureUnit = 0;   // 0 Celsius, else Fahrenheit
    quint8 lowLimit = 0;
    quint8 highLimit = 0;
    quint8 power = 0;
    quint8 setPoint = 0;          // set point of the heater's current mode
    quint8 roomTemperature = 0;   // shown as a signed byte

    void clearStatus() { *this = FhStatus(); }
    FhStatus statusRecord() const { return *this; }
    void setStatusRecord(const FhStatus &other) { *this = other; }
};

bool operator==(const FhStatus &a, const FhStatus &b);
inline bool operator!=(const FhStatus &a, const FhStatus &b) { return !(a == b); }

namespace FloorHeatRecords {

constexpr quint8 kOk = 0xF8;
// Panel Control types of the command vocabulary.
constexpr quint8 TypePower = 20;        // "Floor Heating Power"
constexpr quint8 TypeSetPoint = 24;     // "Floor Heating Setpoint"
constexpr quint8 TypeHeat2 = 35;        // "Panel Heat 2": prefix of the numbered form

// Request data of a numbered read: empty for heater 0, else the number.
QByteArray numberedRequest(unsigned int fhNo);

// 0xA13F into lowLimit and highLimit. Short: 0xF8, low, high. Long: the
// echoed number, 0xF8, low, high. False when 0xF8 or the echo is wrong or
// bytes are missing.
bool decodeRange(const QByteArray &data, unsigned int fhNo, FhStatus &status);

// The 8-byte status from data byte k: unit, room temperature, power, mode
// (1 Normal, 2 Day, 3 Night, 4 Away), set points of the four modes. The
// set point of modes 1 to 4 is taken; another mode leaves setPoint as it
// was. False when bytes up to k + 7 are missing.
bool decodeStatus(const QByteArray &data, int k, FhStatus &status);

// 0x1945 as the reply to a numbered 0x1944: from byte 0 (heater 0) or
// from byte 1 after the echoed number.
bool decodeStatusReply(const QByteArray &data, unsigned int fhNo, FhStatus &status);

// 0xE3D8 data: [type, value, 0, 0, 1] for heater 0, [35, type, value] for
// the others.
QByteArray encodePanelControl(unsigned int fhNo, quint8 type, quint8 value);

// Frames the panel takes from its device.
struct FrameMatch {
    enum Kind { Power, SetPoint, Status } kind = Status;
    int offset = 0;     // data byte of the value (Power, SetPoint) or of the 8-byte status
    int channel = 1;    // app-project row
};
std::optional<FrameMatch> matchFrame(quint16 op, qint64 datagramLength, const QByteArray &data,
                                     unsigned int fhNo);

} // namespace FloorHeatRecords
