#pragma once

// Sub-device records of the second-generation Zigbee Wi-Fi gateways (device
// types 0x80AF and 0x80B5): one record type per class, and one table-driven
// decoder for the gateway's fixed-size wire records. Pure code: no socket, no
// widgets, no database.
//
// Wire record: recordNo (u16 BE) at 0, address (16 ASCII) at 2, type (4 ASCII
// digits) at 18, modelId (32) at 22, comment (20, trailing 0xFF dropped) at
// 54, endpointId at 74, the class part from 75, and the 7-byte last-update
// time (year BE, month, day, hour, minute, second) as the last 7 bytes.
// 16-bit numbers are big-endian; float readings travel least significant
// byte first.
//
// Two framings carry a wire record: a list page (the record from its offset
// 0) and the data of a detail reply or pushed frame (data byte 0 selector,
// 1 class code, 2-3 record number BE, 4 result, and wire offset k >= 2 at
// data byte k + 3). A record cut short by the end of its frame is refused.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Class codes by which the gateway names a class.
namespace ZigbeeClassCode {
constexpr quint8 PowerManagement = 0x10;
constexpr quint8 Lighting = 0x11;
constexpr quint8 Security = 0x12;
constexpr quint8 Curtain = 0x13;
constexpr quint8 FanTemperature = 0x14;
constexpr quint8 SceneSwitch = 0x15;
constexpr quint8 KEP = 0x16;
constexpr quint8 Environment = 0x17;
constexpr quint8 Unknown = 0x99;
} // namespace ZigbeeClassCode

// A class number of 0xFF means no number is assigned ("Unused").
constexpr quint8 kZigbeeUnusedNumber = 0xFF;

struct tagVOQPowerManagement {
    quint16 recordNo;
    quint8 endpointId;
    quint8 channelNo;
    quint8 online;
    quint8 state;
    quint8 alarm;
    char address[16];
    char type[4];
    char modelId[32];
    quint8 comment[20];
    float consumption;
    float voltage;
    float current;
    float activePower;
    quint8 lastUpdateTime[7];
};

struct tagVOQLighting {
    quint16 recordNo;
    quint16 hue;
    quint8 endpointId;
    quint8 channelNo;
    quint8 online;
    quint8 state;
    quint8 level;
    quint8 saturation;
    char address[16];
    char type[4];
    char modelId[32];
    quint8 comment[20];
    float temperature;
    quint8 lastUpdateTime[7];
};

struct tagVOQSecurity {
    quint16 recordNo;
    quint8 endpointId;
    quint8 zoneNo;
    quint8 online;
    quint8 alarm;
    quint8 securityExtraByte;
    quint8 tamper;
    quint8 batteryLow;
    quint8 batteryStatus;
    quint8 batteryPercentage;
    quint8 command;
    quint8 commandExtra;
    quint8 smokeGasType;
    quint8 lockState;
    quint8 doorState;
    quint8 soundVolume;
    quint8 secFunctionFlag;
    quint8 sec24HourMode;
    quint8 secMode;
    quint8 secDelay;
    char address[16];
    char type[4];
    char modelId[32];
    quint8 comment[20];
    quint8 securityExtraValue[4];
    quint8 lastUpdateTime[7];
};

struct tagVOQCurtain {
    quint16 recordNo;
    quint8 endpointId;
    quint8 curtainNo;
    quint8 online;
    quint8 level;
    quint8 runMode;
    quint8 calibrateMode;
    quint8 workMode;
    quint8 ledMode;
    char address[16];
    char type[4];
    char modelId[32];
    quint8 comment[20];
    quint8 lastUpdateTime[7];
};

struct tagVOQFanTemperature {
    quint16 recordNo;
    quint8 endpointId;
    quint8 acNo;
    quint8 online;
    qint8 roomTemperature;
    quint8 settingTemperature;
    quint8 state;
    quint8 workMode;
    quint8 fanMode;
    quint8 temperatureUnit;
    char address[16];
    char type[4];
    char modelId[32];
    quint8 comment[20];
    quint8 lastUpdateTime[7];
};

struct tagVOQSceneSwitch {
    quint16 recordNo;
    quint8 endpointId;
    quint8 keyNo;
    quint8 onOffStatusReverse;
    quint8 online;
    char address[16];
    char type[4];
    char modelId[32];
    quint8 comment[20];
    quint8 lastUpdateTime[7];
};

struct tagVOQKEP {
    quint16 recordNo;
    quint16 deviceType;
    quint8 endpointId;
    quint8 online;
    quint8 subnetId;
    quint8 deviceId;
    char address[16];
    char type[4];
    char modelId[32];
    quint8 comment[20];
    quint8 lastUpdateTime[7];
};

struct tagVOQEnvironment {
    quint16 recordNo;
    quint8 endpointId;
    quint8 environmentNo;
    quint8 online;
    quint8 batteryPercentage;
    quint8 humidity;
    char address[16];
    char type[4];
    char modelId[32];
    quint8 comment[20];
    float temperature;
    float illuminance;
    float pm25;
    float co2;
    float hcho;
    float voc;
    quint8 environmentExtraValue[4];
    quint8 lastUpdateTime[7];
};

struct tagVOQUnknown {
    quint16 recordNo;
    quint8 endpointId;
    quint8 unknownExtraByte;
    quint8 online;
    char address[16];
    char type[4];
    char modelId[32];
    quint8 comment[20];
    quint8 lastUpdateTime[7];
};

// The name under which the power-management record travels in queued signals.
using VOQPowerManagement = tagVOQPowerManagement;

// The class code of each record type.
template<typename Record> struct ZigbeeRecordClass;
template<> struct ZigbeeRecordClass<tagVOQPowerManagement> { static constexpr quint8 code = ZigbeeClassCode::PowerManagement; };
template<> struct ZigbeeRecordClass<tagVOQLighting> { static constexpr quint8 code = ZigbeeClassCode::Lighting; };
template<> struct ZigbeeRecordClass<tagVOQSecurity> { static constexpr quint8 code = ZigbeeClassCode::Security; };
template<> struct ZigbeeRecordClass<tagVOQCurtain> { static constexpr quint8 code = ZigbeeClassCode::Curtain; };
template<> struct ZigbeeRecordClass<tagVOQFanTemperature> { static constexpr quint8 code = ZigbeeClassCode::FanTemperature; };
template<> struct ZigbeeRecordClass<tagVOQSceneSwitch> { static constexpr quint8 code = ZigbeeClassCode::SceneSwitch; };
template<> struct ZigbeeRecordClass<tagVOQKEP> { static constexpr quint8 code = ZigbeeClassCode::KEP; };
template<> struct ZigbeeRecordClass<tagVOQEnvironment> { static constexpr quint8 code = ZigbeeClassCode::Environment; };
template<> struct ZigbeeRecordClass<tagVOQUnknown> { static constexpr quint8 code = ZigbeeClassCode::Unknown; };

// Wire record size of a class; 0 for a code that names no class. The
// unknown class is 114 bytes long from a gateway that sends the old layout.
int zigbeeRecordSize(quint8 classCode, bool longUnknown = false);
// True when the gateway sends the old 114-byte unknown-class layout: type
// 0x80AF with firmware below 1.06 (single-precision comparison).
bool zigbeeUnknownIsLong(int gatewayType, float firmwareVersion);

// Decodes one wire record of the class into out (a record of the class's
// type). List framing: the record from wire[0]. Refused (false, out
// untouched) when fewer than the record's size bytes are available or the
// code names no class.
bool decodeZigbeeWire(quint8 classCode, const quint8 *wire, qint64 available, void *out, bool longUnknown);
// Detail framing: data is the frame's data from its byte 0.
bool decodeZigbeeDetailData(quint8 classCode, const quint8 *data, qint64 dataLength, void *out, bool longUnknown);

template<typename Record>
bool decodeZigbeeRecord(const quint8 *wire, qint64 available, Record &out, bool longUnknown = false)
{
    return decodeZigbeeWire(ZigbeeRecordClass<Record>::code, wire, available, &out, longUnknown);
}

template<typename Record>
bool decodeZigbeeDetail(const quint8 *data, qint64 dataLength, Record &out, bool longUnknown = false)
{
    return decodeZigbeeDetailData(ZigbeeRecordClass<Record>::code, data, dataLength, &out, longUnknown);
}

// The sub-device type code of a record's four type characters, read as C's
// atoi reads them: leading blanks skipped, an optional sign, digits up to
// the first non-digit; 0 without a digit.
int zigbeeTypeCode(const char type[4]);
// A fixed-width text field up to its first NUL (all of it without one).
QByteArray zigbeeFieldBytes(const char *field, int width);
QString zigbeeFieldText(const char *field, int width);
template<int N>
QString zigbeeFieldText(const char (&field)[N]) { return zigbeeFieldText(field, N); }
template<int N>
QString zigbeeFieldText(const quint8 (&field)[N]) { return zigbeeFieldText(reinterpret_cast<const char *>(field), N); }

Q_DECLARE_METATYPE(tagVOQPowerManagement)

// One entry of a used-number list: the record number of the record that holds
// a class number, and that number (0xFF included).
struct UsedNumber {
    quint16 recordNo;
    quint8 number;
};

// Appends one entry per record of the list, in order, with its field.
template<typename Record>
void appendUsedNumbers(QList<UsedNumber> &out, const QList<Record> &records, quint8 Record::*field)
{
    for (const Record &r : records)
        out.append(UsedNumber{r.recordNo, r.*field});
}
