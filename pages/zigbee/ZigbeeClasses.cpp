#include "ZigbeeClasses.h"

#include "core/records/ZigbeeGates.h"
#include "core/records/ZigbeeRecords.h"

#include <QtGlobal>

namespace {

const ZigbeeClassInfo kClasses[ZigbeeClassIndex::Count] = {
    {ZigbeeClassCode::PowerManagement, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Power Management Device"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Power Management Device(%d)"),
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Channel NO."), 100, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Power Management Device Detail (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Get Power Management Device Detail!"), 0},
    {ZigbeeClassCode::Lighting, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Lighting Device"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Lighting Device(%d)"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Channel NO."), 100,
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Lighting Device Detail (Time Out)!"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Get Lighting Device Detail!"), 0},
    {ZigbeeClassCode::Security, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Security Device"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Security Device(%d)"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Zone NO."), 100,
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Security Device Detail (Time Out)!"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Security Device Detail!"), 0},
    {ZigbeeClassCode::Curtain, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Curtain Device"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Curtain Device(%d)"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Curtain NO."), 100,
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Curtain Device Detail (Time Out)!"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Get Curtain Device Detail!"), 0},
    {ZigbeeClassCode::FanTemperature, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Fan Temperature Device"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Fan Temperature Device(%d)"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "AC NO."), 100,
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Fan Temperature Device Detail (Time Out)!"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Get Fan Temperature Device Detail!"), 0},
    {ZigbeeClassCode::SceneSwitch, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Scene Switch Device"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Scene Switch Device(%d)"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Key NO."), 100,
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Scene Switch Device Detail (Time Out)!"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Get Scene Switch Device Detail!"),
     ZigbeeGate::SceneSwitch},
    {ZigbeeClassCode::KEP, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "KEP Device"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "KEP Device(%d)"), nullptr, 0, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get KEP Device Detail (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Get KEP Device Detail!"), ZigbeeGate::KEP},
    {ZigbeeClassCode::Environment, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Environment Device"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Environment Device(%d)"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Environment NO."), 150,
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Environment Device Detail (Time Out)!"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Get Environment Device Detail!"),
     ZigbeeGate::Environment},
    {ZigbeeClassCode::Unknown, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Unknown Device"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Unknown Device(%d)"), nullptr, 0,
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Unknown Device Detail (Time Out)!"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Get Unknown Device Detail!"), 0},
};

} // namespace

const ZigbeeClassInfo &zigbeeClassInfo(int index)
{
    return kClasses[qBound(0, index, ZigbeeClassIndex::Count - 1)];
}

int zigbeeStateColumn(int index)
{
    return zigbeeClassInfo(index).numberHeader ? 7 : 6;
}

int zigbeeColumnCount(int index)
{
    return zigbeeStateColumn(index) + 1;
}
