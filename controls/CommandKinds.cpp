#include "CommandKinds.h"

#include <QCoreApplication>

namespace {

// kind, name, key numbering position, compact value, sensor value (-1: none)
struct KindRow {
    CommandKind kind;
    const char *name;
    int keyIndex;
    int compactValue;
    int sensorValue;
};

const KindRow kKinds[] = {
    {CommandKind::Invalid, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Invalid Switch"), 0, 0, 3},
    {CommandKind::Scene, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Scene Switch"), 1, 3, 0},
    {CommandKind::Sequence, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Sequence Switch"), 2, 1, 1},
    {CommandKind::Universal, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Universal Switch"), 3, 2, 2},
    {CommandKind::SingleChannel, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Single Channel Lighting"), 4, 4, 4},
    {CommandKind::Curtain, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Curtain Switch"), 5, 7, 7},
    {CommandKind::Sms, QT_TRANSLATE_NOOP("EasyCommandCtrl", "SMS Control"), 6, 13, 13},
    {CommandKind::Panel, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Panel Control"), 7, 14, 14},
    {CommandKind::BroadcastScene, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Broadcast Scene"), 8, 5, 5},
    {CommandKind::BroadcastChannel, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Broadcast Channel"), 9, 6, 6},
    {CommandKind::Security, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Security Module"), 10, 20, 17},
    {CommandKind::Audio, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Audio Player"), 11, 18, 18},
    {CommandKind::UpbChannel, QT_TRANSLATE_NOOP("EasyCommandCtrl", "UPB Channel"), 12, 112, 112},
    {CommandKind::UpbScene, QT_TRANSLATE_NOOP("EasyCommandCtrl", "UPB Scene"), 13, 113, 113},
    {CommandKind::ModbusCoil, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Modbus Coil"), 14, -1, -1},
    {CommandKind::ModbusRegister, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Modbus Holding Register"), 15, -1, -1},
    {CommandKind::DimUp, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Dim Up"), 16, -1, -1},
    {CommandKind::DimDown, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Dim Down"), 17, -1, -1},
    {CommandKind::HsbRgb, QT_TRANSLATE_NOOP("EasyCommandCtrl", "HSB RGB"), 18, -1, -1},
    {CommandKind::Infrared, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Infrared Control"), -1, 12, -1},
    {CommandKind::Reverse, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Reverse Control"), -1, 19, 19},
    {CommandKind::BroadcastCurtain, QT_TRANSLATE_NOOP("EasyCommandCtrl", "Broadcast Curtain"), -1, -1, 11},
};

template <typename Key>
CommandKind find(Key key)
{
    for (const KindRow &row : kKinds) {
        if (key(row))
            return row.kind;
    }
    return CommandKind::None;
}

} // namespace

CommandKind kindOfKeyIndex(int index)
{
    return index < 0 ? CommandKind::None : find([index](const KindRow &r) { return r.keyIndex == index; });
}

CommandKind kindOfCompactValue(int value)
{
    return value < 0 ? CommandKind::None : find([value](const KindRow &r) { return r.compactValue == value; });
}

CommandKind kindOfSensorValue(int value)
{
    return value < 0 ? CommandKind::None : find([value](const KindRow &r) { return r.sensorValue == value; });
}

const char *kindName(CommandKind kind)
{
    for (const KindRow &row : kKinds) {
        if (row.kind == kind)
            return row.name;
    }
    return "";
}

CommandKind kindByName(const QString &name)
{
    return find([&name](const KindRow &r) { return name == QLatin1String(r.name); });
}
