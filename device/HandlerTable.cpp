#include "HandlerTable.h"

#include <QtGlobal>

#include <unordered_map>

#define T(text) QT_TRANSLATE_NOOP("MainPlatform", text)

namespace {

using H = FirmwareHandler;

std::vector<HandlerRow> buildTable()
{
    return {
        // HVAC (VAV) air-conditioning module
        {H::Hvac, {119},
         {{4.01f, 2, {{T("AirConditioner"), "AirConditionerTemplate8", 2}}},
          {4.02f, 3, {{T("Time"), "TimeTemplate0", 3}, {T("AC Schedule"), "ACScheduleTemplate0", 4}}},
          {4.03f, 5, {{T("Energy"), "EnergyTemplate0", 5}}}}},

        // radar sensor
        {H::Sensor, {32944},
         {{1.01f, 4, {{T("Radar Config"), "RadarConfigTemplate0", 4}}},
          {1.15f, 5, {{T("Digital Inputs"), "DigitalInputTemplate0", 5}}}}},
        // sensor with four temperature inputs
        {H::Sensor, {32815},
         {{1.03f, 2, {{T("Time"), "TimeTemplate0", 2}}},
          {1.04f, 3, {{T("AirConditioner"), "AirConditionerTemplate6", 3}, {T("Floor Heat"), "FloorHeatTemplate0", 4}}}}},
        // 10-function sensor
        {H::Sensor, {309},
         {{2.01f, 5, {{T("Remote Control"), "RemoteControlTemplate4", 5}}},
          {2.02f, 6, {{T("Temperature"), "TemperatureTemplate1", 6}}}}},
        {H::Sensor, {32797, 32802, 32954, 33071, 33076, 33097}, {}},

        // 4-channel relay module
        {H::Relay, {424},
         {{4.01f, 5, {{T("Energy"), "EnergyTemplate0", 5}}},
          {4.02f, 6, {{T("Time"), "TimeTemplate0", 6}, {T("Light Schedule"), "LightScheduleTemplate0", 7}}},
          {4.03f, 8, {}},
          {4.23f, 8, {{T("Public Scene"), "PublicSceneTemplate0", 8}}}}},
        // 6-channel valve and lighting controller
        {H::Relay, {426},
         {{4.01f, 5, {{T("Energy"), "EnergyTemplate0", 5}}},
          {4.02f, 6, {{T("Time"), "TimeTemplate0", 6}, {T("Light Schedule"), "LightScheduleTemplate0", 7}}},
          {4.03f, 8, {{T("AirConditioner"), "AirConditionerTemplate0", 8}, {T("AC Schedule"), "ACScheduleTemplate0", 9}}},
          {4.23f, 10, {{T("Public Scene"), "PublicSceneTemplate0", 10}}}}},
        // 12-channel valve and lighting controller: one tab more ("Sequence")
        {H::Relay, {440},
         {{4.01f, 6, {{T("Energy"), "EnergyTemplate0", 6}}},
          {4.02f, 7, {{T("Time"), "TimeTemplate0", 7}, {T("Light Schedule"), "LightScheduleTemplate0", 8}}},
          {4.03f, 9, {{T("AirConditioner"), "AirConditionerTemplate0", 9}, {T("AC Schedule"), "ACScheduleTemplate0", 10}}},
          {4.23f, 11, {{T("Public Scene"), "PublicSceneTemplate0", 11}}}}},
        // 8-channel relay module
        {H::Relay, {428},
         {{4.23f, 6, {{T("Public Scene"), "PublicSceneTemplate0", 6}}}}},
        // 6-channel 0-10 V dimmer module
        {H::Relay, {7099},
         {{1.01f, 6, {{T("Energy"), "EnergyTemplate0", 6}}},
          {1.02f, 7, {{T("Time"), "TimeTemplate0", 7}, {T("Light Schedule"), "LightScheduleTemplate0", 8}}}}},

        // trailing-edge dimmer modules with 2 and 4 channels
        {H::Dimmer, {7092, 7094},
         {{2.0f, 5, {{T("Energy"), "EnergyTemplate0", 5}}},
          {2.01f, 6, {{T("Time"), "TimeTemplate0", 6}, {T("Light Schedule"), "LightScheduleTemplate1", 7}}}}},
        {H::Dimmer, {600, 601, 602, 7090, 32816, 32817, 33056}, {}},

        // bexil 4-gang wall keypad
        {H::Bexil, {6000},
         {{1.05f, 4, {{T("Energy"), "EnergyTemplate0", 4}}},
          {1.08f, 5, {{T("Time"), "TimeTemplate0", 5}, {T("Light Schedule"), "LightScheduleTemplate0", 6}}}}},
        // bexil thermostat keypad
        {H::Bexil, {6010},
         {{1.08f, 5, {{T("Energy"), "EnergyTemplate0", 5}}},
          {1.13f, 6, {{T("AC Schedule"), "ACScheduleTemplate0", 6}, {T("FH Schedule"), "FHScheduleTemplate0", 7}}},
          {1.16f, 8, {{T("Time"), "TimeTemplate0", 8}}},
          {1.28f, 9, {{T("Auto IR Emitter"), "IREmitterTemplate2", 9}}}}},
        // bexil music keypad
        {H::Bexil, {6020},
         {{1.06f, 3, {{T("Energy"), "EnergyTemplate0", 3}}}}},

        // 64-channel DALI controller, advanced model; the plain one keeps its tabs
        {H::Dali, {7081},
         {{3.06f, 7, {{T("Time"), "TimeTemplate0", 7}, {T("Light Schedule"), "LightScheduleTemplate8", 8}}}}},
        {H::Dali, {7080}, {}},

        // room control unit with 8 inputs and 8 outputs
        {H::Rcu, {7098},
         {{1.07f, 8,
           {{T("Energy"), "EnergyTemplate0", 8}, {T("Time"), "TimeTemplate0", 9},
            {T("Light Schedule"), "LightScheduleTemplate0", 10}}},
          {1.27f, 11, {{T("Public Scene"), "PublicSceneTemplate0", 11}}}}},
        // room control unit with 20 inputs and 24 relay outputs
        {H::Rcu, {32811},
         {{1.07f, 7,
           {{T("Light Schedule"), "LightScheduleTemplate0", 7}, {T("AirConditioner"), "AirConditionerTemplate0", 8},
            {T("AC Schedule"), "ACScheduleTemplate0", 9}}},
          {1.11f, 10, {{T("Time"), "TimeTemplate0", 10}}},
          {1.14f, 11, {{T("Dry Input Security"), "DryInputSecurityTemplate0", 11}}},
          {1.49f, 12, {{T("Public Scene"), "PublicSceneTemplate0", 12}}}}},
        // room control unit with a network port; its "Time" (position 8) is never cut
        {H::Rcu, {32813},
         {{1.12f, 10,
           {{T("Light Schedule"), "LightScheduleTemplate0", 10}, {T("AirConditioner"), "AirConditionerTemplate0", 11},
            {T("AC Schedule"), "ACScheduleTemplate0", 12}}},
          {1.20f, 13, {{T("Dry Input Security"), "DryInputSecurityTemplate0", 13}}},
          {1.27f, 14, {{T("Device Status"), "DeviceStatusTemplate0", 14}}},
          {1.49f, 15, {{T("Public Scene"), "PublicSceneTemplate0", 15}}}}},

        // sevo colour touch screen (IR emitter swap at 10 first, in code)
        {H::Sevo, {9010},
         {{1.91f, 12, {{T("RGB Setting"), "RgbSettingTemplate0", 12}, {T("Image Setting"), "ImageSettingTemplate0", 13}}},
          {1.95f, 14, {{T("Energy Meter"), "EnergyMeterTemplate0", 14}}},
          {2.14f, 15, {{T("Curtain"), "CurtainTemplate0", 15}, {T("App"), "AppTemplate0", 16}}},
          {2.19f, 17, {{T("Energy"), "EnergyTemplate0", 17}}},
          {2.29f, 18, {{T("AC Schedule"), "ACScheduleTemplate0", 18}}},
          {2.30f, 19, {{T("FH Schedule"), "FHScheduleTemplate0", 19}}}}},
        // sevo touch panel with 9 keys: ignores kind and value
        {H::Sevo, {9110},
         {{1.11f, 6, {{T("Energy"), "EnergyTemplate0", 6}}}}},
        // sevo bedside touch panel (IR emitter swap at 6 first, in code)
        {H::Sevo, {9210},
         {{1.18f, 7, {{T("Energy"), "EnergyTemplate0", 7}}},
          {1.23f, 8, {{T("AC Schedule"), "ACScheduleTemplate0", 8}, {T("FH Schedule"), "FHScheduleTemplate0", 9}}}}},

        // jux switch panels whose "Temperature" tab follows the hardware variant
        {H::Jux, {32804, 32805, 32806, 32835, 32844, 32851}, {}},

        // 10-key relay panel with a DALI line
        {H::BALDRIX, {32977},
         {{1.07f, 12, {{T("Dali Light Schedule"), "LightScheduleTemplate8", 12}}}}},
        {H::BALDRIX, {32795, 32796, 32976, 32978}, {}},

        // three-relay bus module
        {H::Bus, {32827},
         {{1.05f, 3, {{T("Logic"), "LogicTemplate12", 3}}}}},
        // room sensor with automatic infrared emitter and receiver
        {H::Bus, {32824},
         {{1.27f, 8, {{T("Energy"), "EnergyTemplate0", 8}}}}},
        {H::Bus, {32823, 32830}, {}},

        // coupler module with 2 relays and 2 input zones
        {H::Zov, {32843},
         {{1.12f, 8, {{T("Logic"), "LogicTemplate5", 8}}}}},
        // coupler module with 3 input zones
        {H::Zov, {32828},
         {{1.05f, 5, {{T("Logic"), "LogicTemplate3", 5}}}}},
        {H::Zov, {32814, 32818, 33081}, {}},

        // 3-relay module with 3 input zones
        {H::Zuz, {32847},
         {{1.18f, 8, {{T("Logic"), "LogicTemplate4", 8}}}}},
        // 4-channel 0-10 V dimmer for RGBW light
        {H::Zuz, {32846},
         {{1.15f, 8, {{T("Logic"), "LogicTemplate3", 8}}}}},
        // 2-relay module with 2 input zones
        {H::Zuz, {32833},
         {{1.07f, 8, {{T("Logic"), "LogicTemplate5", 8}}}}},
        {H::Zuz, {32798, 32832}, {}},

        // IP gateways and serial bus converters: serial modes and versions, in code
        {H::Ipport, {1201, 32856, 32912, 32952, 33078}, {}},

        // first-generation Zigbee converter; the Wi-Fi gateways keep their tabs
        {H::Zigbee, {32890},
         {{1.14f, 9, {{T("Device Status"), "DeviceStatusTemplate0", 9}}}}},
        {H::Zigbee, {32943, 32949}, {}},
    };
}

} // namespace

const std::vector<HandlerRow> &handlerTable()
{
    static const std::vector<HandlerRow> table = buildTable();
    return table;
}

const HandlerRow *handlerRowFor(int deviceType)
{
    static const std::unordered_map<int, const HandlerRow *> byType = [] {
        std::unordered_map<int, const HandlerRow *> map;
        for (const HandlerRow &row : handlerTable()) {
            for (int type : row.types)
                map.emplace(type, &row);
        }
        return map;
    }();
    const auto it = byType.find(deviceType);
    return it == byType.end() ? nullptr : it->second;
}

QString handlerName(FirmwareHandler handler)
{
    switch (handler) {
    case H::Hvac: return QStringLiteral("hvacTabWidgetChanged");
    case H::Sensor: return QStringLiteral("sensorWidgetChanged");
    case H::Relay: return QStringLiteral("relayTabWidgetChanged");
    case H::Dimmer: return QStringLiteral("dimmerTabWidgetChanged");
    case H::Bexil: return QStringLiteral("bexilTabWidgetChanged");
    case H::Dali: return QStringLiteral("daliTabWidgetChanged");
    case H::Rcu: return QStringLiteral("rcuTabWidgetChanged");
    case H::Sevo: return QStringLiteral("sevoTabWidgetChanged");
    case H::Jux: return QStringLiteral("juxTabWidgetChanged");
    case H::BALDRIX: return QStringLiteral("BALDRIXTabWidgetChanged");
    case H::Bus: return QStringLiteral("busTabWidgetChanged");
    case H::Zov: return QStringLiteral("zovTabWidgetChanged");
    case H::Zuz: return QStringLiteral("zuzTabWidgetChanged");
    case H::Ipport: return QStringLiteral("ipportTabWidgetChanged");
    case H::Zigbee: return QStringLiteral("zigbeeTabWidgetChanged");
    }
    return QString();
}
