#include "ZigbeeRecords.h"

#include "ZigbeeGates.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace {

// How a wire field becomes a record field.
enum class Kind {
    Bytes,      // copied unchanged (u8, s8, texts, kept extra bytes)
    U16,        // big-endian to host order
    FloatLE,    // four bytes, least significant first
    Comment,    // 20 bytes, trailing 0xFF dropped (those positions stay 0)
};

struct Field {
    int wire;           // offset in the wire record
    int width;
    Kind kind;
    std::size_t member; // offset in the record type
};

struct ClassLayout {
    quint8 code;
    int size;
    int longSize;       // the unknown class's old layout; else = size
    const Field *fields;
    int fieldCount;
};

#define F(rec, member, wire, width, kind) Field{wire, width, Kind::kind, offsetof(rec, member)}
#define COMMON(rec)                                                                        \
    F(rec, recordNo, 0, 2, U16), F(rec, address, 2, 16, Bytes), F(rec, type, 18, 4, Bytes), \
        F(rec, modelId, 22, 32, Bytes), F(rec, comment, 54, 20, Comment), F(rec, endpointId, 74, 1, Bytes)

const Field kPowerFields[] = {
    COMMON(tagVOQPowerManagement),
    F(tagVOQPowerManagement, channelNo, 75, 1, Bytes), F(tagVOQPowerManagement, online, 76, 1, Bytes),
    F(tagVOQPowerManagement, consumption, 77, 4, FloatLE), F(tagVOQPowerManagement, voltage, 81, 4, FloatLE),
    F(tagVOQPowerManagement, current, 85, 4, FloatLE), F(tagVOQPowerManagement, activePower, 89, 4, FloatLE),
    F(tagVOQPowerManagement, state, 93, 1, Bytes), F(tagVOQPowerManagement, alarm, 94, 1, Bytes),
};
const Field kLightingFields[] = {
    COMMON(tagVOQLighting),
    F(tagVOQLighting, channelNo, 75, 1, Bytes), F(tagVOQLighting, online, 76, 1, Bytes),
    F(tagVOQLighting, state, 77, 1, Bytes), F(tagVOQLighting, level, 78, 1, Bytes),
    F(tagVOQLighting, temperature, 79, 4, FloatLE), F(tagVOQLighting, hue, 83, 2, U16),
    F(tagVOQLighting, saturation, 85, 1, Bytes),
};
const Field kSecurityFields[] = {
    COMMON(tagVOQSecurity),
    F(tagVOQSecurity, zoneNo, 75, 1, Bytes), F(tagVOQSecurity, online, 76, 1, Bytes),
    F(tagVOQSecurity, alarm, 77, 1, Bytes), F(tagVOQSecurity, securityExtraByte, 78, 1, Bytes),
    F(tagVOQSecurity, tamper, 79, 1, Bytes), F(tagVOQSecurity, batteryLow, 80, 1, Bytes),
    F(tagVOQSecurity, batteryStatus, 81, 1, Bytes), F(tagVOQSecurity, securityExtraValue, 82, 4, Bytes),
    F(tagVOQSecurity, batteryPercentage, 86, 1, Bytes),
};
const Field kCurtainFields[] = {
    COMMON(tagVOQCurtain),
    F(tagVOQCurtain, curtainNo, 75, 1, Bytes), F(tagVOQCurtain, online, 76, 1, Bytes),
    F(tagVOQCurtain, level, 77, 1, Bytes), F(tagVOQCurtain, runMode, 78, 1, Bytes),
    F(tagVOQCurtain, calibrateMode, 79, 1, Bytes), F(tagVOQCurtain, workMode, 80, 1, Bytes),
    F(tagVOQCurtain, ledMode, 81, 1, Bytes),
};
const Field kFanFields[] = {
    COMMON(tagVOQFanTemperature),
    F(tagVOQFanTemperature, acNo, 75, 1, Bytes), F(tagVOQFanTemperature, online, 76, 1, Bytes),
    F(tagVOQFanTemperature, roomTemperature, 77, 1, Bytes), F(tagVOQFanTemperature, settingTemperature, 78, 1, Bytes),
    F(tagVOQFanTemperature, state, 79, 1, Bytes), F(tagVOQFanTemperature, workMode, 80, 1, Bytes),
    F(tagVOQFanTemperature, fanMode, 81, 1, Bytes), F(tagVOQFanTemperature, temperatureUnit, 82, 1, Bytes),
};
const Field kSceneFields[] = {
    COMMON(tagVOQSceneSwitch),
    F(tagVOQSceneSwitch, keyNo, 75, 1, Bytes), F(tagVOQSceneSwitch, online, 76, 1, Bytes),
    F(tagVOQSceneSwitch, onOffStatusReverse, 77, 1, Bytes),
};
const Field kKepFields[] = {
    COMMON(tagVOQKEP),
    F(tagVOQKEP, online, 75, 1, Bytes), F(tagVOQKEP, subnetId, 76, 1, Bytes), F(tagVOQKEP, deviceId, 77, 1, Bytes),
    F(tagVOQKEP, deviceType, 78, 2, U16),
};
const Field kEnvironmentFields[] = {
    COMMON(tagVOQEnvironment),
    F(tagVOQEnvironment, environmentNo, 75, 1, Bytes), F(tagVOQEnvironment, online, 76, 1, Bytes),
    F(tagVOQEnvironment, environmentExtraValue, 77, 4, Bytes), F(tagVOQEnvironment, batteryPercentage, 81, 1, Bytes),
};
const Field kUnknownFields[] = {
    COMMON(tagVOQUnknown),
    F(tagVOQUnknown, unknownExtraByte, 75, 1, Bytes), F(tagVOQUnknown, online, 76, 1, Bytes),
};

#define LAYOUT(code, size, longSize, fields) \
    ClassLayout{code, size, longSize, fields, int(sizeof(fields) / sizeof(fields[0]))}

const ClassLayout kLayouts[] = {
    LAYOUT(ZigbeeClassCode::PowerManagement, 102, 102, kPowerFields),
    LAYOUT(ZigbeeClassCode::Lighting, 93, 93, kLightingFields),
    LAYOUT(ZigbeeClassCode::Security, 100, 100, kSecurityFields),
    LAYOUT(ZigbeeClassCode::Curtain, 89, 89, kCurtainFields),
    LAYOUT(ZigbeeClassCode::FanTemperature, 90, 90, kFanFields),
    LAYOUT(ZigbeeClassCode::SceneSwitch, 85, 85, kSceneFields),
    LAYOUT(ZigbeeClassCode::KEP, 87, 87, kKepFields),
    LAYOUT(ZigbeeClassCode::Environment, 116, 116, kEnvironmentFields),
    LAYOUT(ZigbeeClassCode::Unknown, 84, 114, kUnknownFields),
};

// The type-dependent security bytes at wire offsets 87 to 90.
constexpr std::size_t kNone = std::size_t(-1);
struct SecurityPlacement {
    int codes[4];       // 0 ends the list
    std::size_t members[4];
};
#define S(member) offsetof(tagVOQSecurity, member)
const SecurityPlacement kSecurityPlacements[] = {
    {{1202}, {S(command), S(commandExtra), kNone, kNone}},
    {{1203}, {S(lockState), S(doorState), S(soundVolume), kNone}},
    {{1204, 1205, 1208, 1209}, {S(secFunctionFlag), S(sec24HourMode), S(secMode), S(secDelay)}},
    {{1206, 1210}, {S(smokeGasType), kNone, kNone, kNone}},
};

// The measured values of an environment record, placed by type code and
// model id (nullptr: any model id not matched by an earlier row).
struct EnvironmentPlacement {
    int code;
    const char *model;
    Field values[7];    // width 0 ends the list
};
#define E(member, wire, width, kind) Field{wire, width, Kind::kind, offsetof(tagVOQEnvironment, member)}
const EnvironmentPlacement kEnvironmentPlacements[] = {
    {1301, nullptr, {E(temperature, 82, 4, FloatLE)}},
    {1302, nullptr, {E(humidity, 82, 1, Bytes)}},
    {1303, "PMT300-SGM-ZTN-MKL",
     {E(illuminance, 82, 4, FloatLE), E(temperature, 86, 4, FloatLE), E(humidity, 90, 1, Bytes),
      E(co2, 91, 4, FloatLE), E(pm25, 95, 4, FloatLE), E(hcho, 99, 4, FloatLE), E(voc, 103, 4, FloatLE)}},
    {1303, nullptr, {E(illuminance, 82, 4, FloatLE)}},
    {1314, nullptr, {E(pm25, 82, 4, FloatLE)}},
    {1315, nullptr, {E(co2, 82, 4, FloatLE)}},
    {1316, nullptr, {E(hcho, 82, 4, FloatLE)}},
    {1317, nullptr, {E(voc, 82, 4, FloatLE)}},
    {1319, "HS2AQ-EF-3.0",
     {E(temperature, 82, 4, FloatLE), E(humidity, 86, 1, Bytes), E(pm25, 87, 4, FloatLE), E(hcho, 91, 4, FloatLE)}},
    {1319, "HS3AQ-EFA-3.0", {E(temperature, 82, 4, FloatLE), E(humidity, 86, 1, Bytes), E(co2, 87, 4, FloatLE)}},
    {1319, nullptr, {E(temperature, 82, 4, FloatLE), E(humidity, 86, 1, Bytes)}},
};

const ClassLayout *layoutOf(quint8 code)
{
    for (const ClassLayout &l : kLayouts)
        if (l.code == code)
            return &l;
    return nullptr;
}

void place(const Field &f, const quint8 *wire, quint8 *record)
{
    quint8 *dst = record + f.member;
    switch (f.kind) {
    case Kind::Bytes:
        std::memcpy(dst, wire + f.wire, std::size_t(f.width));
        break;
    case Kind::U16: {
        const quint16 v = quint16(wire[f.wire] << 8 | wire[f.wire + 1]);
        std::memcpy(dst, &v, sizeof v);
        break;
    }
    case Kind::FloatLE: {
        const quint32 bits = quint32(wire[f.wire]) | quint32(wire[f.wire + 1]) << 8 | quint32(wire[f.wire + 2]) << 16
                             | quint32(wire[f.wire + 3]) << 24;
        float v;
        std::memcpy(&v, &bits, sizeof v);
        std::memcpy(dst, &v, sizeof v);
        break;
    }
    case Kind::Comment: {
        int n = f.width;
        while (n > 0 && wire[f.wire + n - 1] == 0xFF)
            --n;
        std::memcpy(dst, wire + f.wire, std::size_t(n));
        break;
    }
    }
}

int typeCodeAt(const quint8 *record, std::size_t member)
{
    return zigbeeTypeCode(reinterpret_cast<const char *>(record + member));
}

template<typename Record>
void decodeInto(const ClassLayout &layout, const quint8 *wire, int size, void *out)
{
    Record r{};
    auto *bytes = reinterpret_cast<quint8 *>(&r);
    for (int i = 0; i < layout.fieldCount; ++i)
        place(layout.fields[i], wire, bytes);
    std::memcpy(r.lastUpdateTime, wire + size - 7, 7);
    if constexpr (std::is_same_v<Record, tagVOQSecurity>) {
        const int code = typeCodeAt(bytes, offsetof(tagVOQSecurity, type));
        for (const SecurityPlacement &p : kSecurityPlacements) {
            bool match = false;
            for (int c : p.codes)
                match = match || (c != 0 && c == code);
            if (!match)
                continue;
            for (int k = 0; k < 4; ++k)
                if (p.members[k] != kNone)
                    bytes[p.members[k]] = wire[87 + k];
            break;
        }
    }
    if constexpr (std::is_same_v<Record, tagVOQEnvironment>) {
        const int code = typeCodeAt(bytes, offsetof(tagVOQEnvironment, type));
        const QByteArray model = zigbeeFieldBytes(r.modelId, int(sizeof r.modelId));
        for (const EnvironmentPlacement &p : kEnvironmentPlacements) {
            if (p.code != code || (p.model && model != p.model))
                continue;
            for (const Field &f : p.values)
                if (f.width > 0)
                    place(f, wire, bytes);
            break;
        }
    }
    *static_cast<Record *>(out) = r;
}

} // namespace

int zigbeeRecordSize(quint8 classCode, bool longUnknown)
{
    const ClassLayout *l = layoutOf(classCode);
    return l ? (longUnknown ? l->longSize : l->size) : 0;
}

bool zigbeeUnknownIsLong(int gatewayType, float firmwareVersion)
{
    return !zigbeeGateOpen(gatewayType, firmwareVersion, ZigbeeGate::Environment);
}

bool decodeZigbeeWire(quint8 classCode, const quint8 *wire, qint64 available, void *out, bool longUnknown)
{
    const ClassLayout *layout = layoutOf(classCode);
    if (!layout || !wire || !out)
        return false;
    const int size = longUnknown ? layout->longSize : layout->size;
    if (available < size)
        return false;
    switch (classCode) {
    case ZigbeeClassCode::PowerManagement: decodeInto<tagVOQPowerManagement>(*layout, wire, size, out); break;
    case ZigbeeClassCode::Lighting: decodeInto<tagVOQLighting>(*layout, wire, size, out); break;
    case ZigbeeClassCode::Security: decodeInto<tagVOQSecurity>(*layout, wire, size, out); break;
    case ZigbeeClassCode::Curtain: decodeInto<tagVOQCurtain>(*layout, wire, size, out); break;
    case ZigbeeClassCode::FanTemperature: decodeInto<tagVOQFanTemperature>(*layout, wire, size, out); break;
    case ZigbeeClassCode::SceneSwitch: decodeInto<tagVOQSceneSwitch>(*layout, wire, size, out); break;
    case ZigbeeClassCode::KEP: decodeInto<tagVOQKEP>(*layout, wire, size, out); break;
    case ZigbeeClassCode::Environment: decodeInto<tagVOQEnvironment>(*layout, wire, size, out); break;
    case ZigbeeClassCode::Unknown: decodeInto<tagVOQUnknown>(*layout, wire, size, out); break;
    default: return false;
    }
    return true;
}

bool decodeZigbeeDetailData(quint8 classCode, const quint8 *data, qint64 dataLength, void *out, bool longUnknown)
{
    const int size = zigbeeRecordSize(classCode, longUnknown);
    // Data bytes 0..4, then the wire record from its offset 2.
    if (size == 0 || !data || dataLength < qint64(size) + 3)
        return false;
    QByteArray wire(size, '\0');
    wire[0] = char(data[2]);
    wire[1] = char(data[3]);
    std::memcpy(wire.data() + 2, data + 5, std::size_t(size - 2));
    return decodeZigbeeWire(classCode, reinterpret_cast<const quint8 *>(wire.constData()), size, out, longUnknown);
}

int zigbeeTypeCode(const char type[4])
{
    int i = 0;
    while (i < 4 && (type[i] == ' ' || (type[i] >= '\t' && type[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < 4 && (type[i] == '+' || type[i] == '-')) {
        negative = type[i] == '-';
        ++i;
    }
    int value = 0;
    while (i < 4 && type[i] >= '0' && type[i] <= '9')
        value = value * 10 + (type[i++] - '0');
    return negative ? -value : value;
}

QByteArray zigbeeFieldBytes(const char *field, int width)
{
    int n = 0;
    while (n < width && field[n] != '\0')
        ++n;
    return QByteArray(field, n);
}

QString zigbeeFieldText(const char *field, int width)
{
    return QString::fromUtf8(zigbeeFieldBytes(field, width));
}
