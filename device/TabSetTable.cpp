#include "TabSetTable.h"

#include <QtGlobal>

#include <unordered_map>

// Titles are marked for translation in the window's context; the table
// itself keeps the source texts, which is what tabs are matched by.
#define T(text) QT_TRANSLATE_NOOP("MainPlatform", text)

namespace {

std::vector<TabSetRow> buildTable()
{
    return {
    // sensorSeries
    {TabSeries::Sensor, {309}, // 10-function sensor (IR emitter and receiver, logic, dry-contact security input, remote control, temperature)
     {{T("General"), "GeneralTemplate45"}, {T("IR Emitter"), "IREmitterTemplate0"},
      {T("IR Receiver"), "IRReceiverTemplate1"}, {T("Logic"), "LogicTemplate15"},
      {T("Security"), "DryInputSecurityTemplate1"}, {T("Remote Control"), "RemoteControlTemplate4"},
      {T("Temperature"), "TemperatureTemplate1"}}},
    {TabSeries::Sensor, {32797}, // 6-zone valve controller
     {{T("General"), "GeneralTemplate63"}, {T("Logic"), "LogicTemplate22"}, {T("Time"), "TimeTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate6"}, {T("Floor Heat"), "FloorHeatTemplate0"}}},
    {TabSeries::Sensor, {32802}, // health sensor
     {{T("General"), "GeneralTemplate47"}, {T("Logic"), "LogicTemplate14"}, {T("Time"), "TimeTemplate0"}}},
    {TabSeries::Sensor, {32815}, // sensor with four temperature inputs
     {{T("General"), "GeneralTemplate50"}, {T("Logic"), "LogicTemplate16"}, {T("Time"), "TimeTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate6"}, {T("Floor Heat"), "FloorHeatTemplate0"}}},
    {TabSeries::Sensor, {32944}, // radar sensor
     {{T("General"), "GeneralTemplate56"}, {T("Logic"), "LogicTemplate20"}, {T("Time"), "TimeTemplate0"},
      {T("Security"), "DryInputSecurityTemplate1"}, {T("Radar Config"), "RadarConfigTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}}},
    {TabSeries::Sensor, {32954, 33071}, // radar sensors with IR emitter (bus and Zigbee variants)
     {{T("General"), "GeneralTemplate70"}, {T("Logic"), "LogicTemplate20"}, {T("Time"), "TimeTemplate0"},
      {T("Security"), "DryInputSecurityTemplate1"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Auto IR Emitter"), "IREmitterTemplate1"}, {T("Radar Config"), "RadarConfigTemplate0"}}},
    {TabSeries::Sensor, {33076}, // Zigbee health sensor
     {{T("General"), "GeneralTemplate47"}, {T("Logic"), "LogicTemplate23"}, {T("Time"), "TimeTemplate0"}}},
    {TabSeries::Sensor, {33097}, // smell sensor
     {{T("General"), "GeneralTemplate81"}, {T("Logic"), "LogicTemplate26"}, {T("Time"), "TimeTemplate0"}}},
    // relaySeries
    {TabSeries::Relay, {424}, // 4-channel relay module
     {{T("General"), "GeneralTemplate1"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate0"},
      {T("Scene"), "SceneTemplate0"}, {T("Combination"), "CombinationTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate0"},
      {T("Public Scene"), "PublicSceneTemplate0"}}},
    {TabSeries::Relay, {426}, // 6-channel valve and lighting controller
     {{T("General"), "GeneralTemplate1"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate0"},
      {T("Scene"), "SceneTemplate0"}, {T("Combination"), "CombinationTemplate2"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"},
      {T("Public Scene"), "PublicSceneTemplate0"}}},
    {TabSeries::Relay, {428}, // 8-channel relay module
     {{T("General"), "GeneralTemplate1"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate0"},
      {T("Scene"), "SceneTemplate0"}, {T("Sequence"), "SequenceTemplate0"},
      {T("Combination"), "CombinationTemplate3"}, {T("Public Scene"), "PublicSceneTemplate0"}}},
    {TabSeries::Relay, {440}, // 12-channel valve and lighting controller
     {{T("General"), "GeneralTemplate1"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate0"},
      {T("Scene"), "SceneTemplate0"}, {T("Sequence"), "SequenceTemplate0"},
      {T("Combination"), "CombinationTemplate4"}, {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate0"}, {T("AirConditioner"), "AirConditionerTemplate0"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Public Scene"), "PublicSceneTemplate0"}}},
    {TabSeries::Relay, {7099}, // 6-channel 0-10 V dimmer module
     {{T("General"), "GeneralTemplate0"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate0"},
      {T("Scene"), "SceneTemplate0"}, {T("Sequence"), "SequenceTemplate0"},
      {T("Combination"), "CombinationTemplate2"}, {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate0"}}},
    // dimmerSeries
    {TabSeries::Dimmer, {600, 601, 602}, // dimmer modules with 6, 4 and 2 channels
     {{T("General"), "GeneralTemplate1"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate1"},
      {T("Scene"), "SceneTemplate1"}, {T("Sequence"), "SequenceTemplate0"}}},
    {TabSeries::Dimmer, {7090}, // 4-channel dimmer module
     {{T("General"), "GeneralTemplate1"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate1"},
      {T("Scene"), "SceneTemplate1"}, {T("Sequence"), "SequenceTemplate0"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Dimmer, {7092, 7094, 33056}, // trailing-edge dimmer modules with 2, 4 and 8 channels
     {{T("General"), "GeneralTemplate2"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate1"},
      {T("Scene"), "SceneTemplate1"}, {T("Sequence"), "SequenceTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate1"}}},
    {TabSeries::Dimmer, {32816, 32817}, // industrial trailing-edge dimmer modules with 6 and 12 channels
     {{T("General"), "GeneralTemplate1"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate1"},
      {T("Scene"), "SceneTemplate1"}}},
    // audioSeries
    {TabSeries::Audio, {32848}, // audio matrix player
     {{T("General"), "GeneralTemplate75"}, {T("Source And Radio"), "SourceRadioTemplate0"}}},
    {TabSeries::Audio, {32891}, // 4-zone audio server
     {{T("General"), "GeneralTemplate52"}}},
    // motorSeries
    {TabSeries::Motor, {32784, 32853, 32892, 33040}, // motors: motor module, projector lift, curtain motor, roller motor
     {{T("General"), "GeneralTemplate10"}}},
    // bexilSeries
    {TabSeries::Bexil, {6000}, // bexil 4-gang wall keypad
     {{T("General"), "GeneralTemplate14"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate0"}}},
    {TabSeries::Bexil, {6010}, // bexil thermostat keypad (air conditioner and floor heating)
     {{T("General"), "GeneralTemplate15"}, {T("AirConditioner"), "AirConditionerTemplate2"},
      {T("Floor Heat"), "FloorHeatTemplate2"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate1"}, {T("Energy"), "EnergyTemplate0"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("FH Schedule"), "FHScheduleTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Auto IR Emitter"), "IREmitterTemplate2"}}},
    {TabSeries::Bexil, {6020}, // bexil music keypad
     {{T("General"), "GeneralTemplate16"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate1"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Bexil, {32917}, // bexil 2-gang wall keypad
     {{T("General"), "GeneralTemplate13"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate0"}}},
    // relmoSeries
    {TabSeries::Relmo, {7040, 7050, 7060}, // relmo push-button keypads with 4, 8 and 12 buttons
     {{T("General"), "GeneralTemplate38"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("Remote Control"), "RemoteControlTemplate2"}, {T("IR Emitter"), "IREmitterTemplate0"}}},
    {TabSeries::Relmo, {7070}, // relmo thermostat keypad with 10 buttons
     {{T("General"), "GeneralTemplate73"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("Remote Control"), "RemoteControlTemplate2"}, {T("IR Emitter"), "IREmitterTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate5"}, {T("Floor Heat"), "FloorHeatTemplate3"},
      {T("Message"), "MessageTemplate3"}}},
    // daliSeries
    {TabSeries::Dali, {7080}, // 64-channel DALI controller
     {{T("General"), "GeneralTemplate6"}, {T("Control"), "DaliControlDlg"},
      {T("Channel Comment"), "DaliChannelCommentTemplate0"}, {T("Group"), "DaliGroupTemplate0"},
      {T("Scene"), "DaliSceneDlg"}, {T("Parameter"), "DaliParameterDlg"}, {T("Command"), "DaliCommandDlg"}}},
    {TabSeries::Dali, {7081}, // 64-channel DALI controller, advanced model
     {{T("General"), "GeneralTemplate6"}, {T("Control"), "DaliControlDlg"},
      {T("Channel Comment"), "DaliChannelCommentTemplate1"}, {T("Group"), "DaliGroupTemplate1"},
      {T("Scene"), "DaliSceneDlg"}, {T("Parameter"), "DaliParameterDlg"}, {T("Command"), "DaliCommandDlg"},
      {T("Time"), "TimeTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate8"}}},
    // rcuSeries
    {TabSeries::Rcu, {7098}, // room control unit with 8 inputs and 8 outputs
     {{T("General"), "GeneralTemplate1"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate0"},
      {T("Scene"), "SceneTemplate0"}, {T("Sequence"), "SequenceTemplate0"},
      {T("Combination"), "CombinationTemplate1"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Dry Input Security"), "DryInputSecurityTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate0"},
      {T("Public Scene"), "PublicSceneTemplate0"}}},
    {TabSeries::Rcu, {32811}, // room control unit with 20 inputs and 24 relay outputs
     {{T("General"), "GeneralTemplate3"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate0"},
      {T("Scene"), "SceneTemplate0"}, {T("Combination"), "CombinationTemplate6"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate0"}, {T("AirConditioner"), "AirConditionerTemplate0"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Time"), "TimeTemplate0"},
      {T("Dry Input Security"), "DryInputSecurityTemplate0"}, {T("Public Scene"), "PublicSceneTemplate0"}}},
    {TabSeries::Rcu, {32813}, // room control unit with 20 inputs, 20 outputs and a network (IP) port
     {{T("General"), "GeneralTemplate4"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate0"},
      {T("Scene"), "SceneTemplate0"}, {T("Combination"), "CombinationTemplate5"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Push Alarm"), "PushAlarmTemplate0"}, {T("Time"), "TimeTemplate1"},
      {T("Digital Outputs"), "DigitalOutputTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"},
      {T("Dry Input Security"), "DryInputSecurityTemplate0"}, {T("Device Status"), "DeviceStatusTemplate0"},
      {T("Public Scene"), "PublicSceneTemplate0"}}},
    // sevoSeries
    {TabSeries::Sevo, {9010}, // sevo colour touch screen
     {{T("General"), "GeneralTemplate9"}, {T("Light"), "LightTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate1"}, {T("Floor Heat"), "FloorHeatTemplate0"},
      {T("Music"), "MusicTemplate0"}, {T("Moods/App"), "MoodsExtraTemplate0"}, {T("Security"), "SecurityTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("Remote Control"), "RemoteControlTemplate0"}, {T("IR Emitter"), "IREmitterTemplate0"},
      {T("Message"), "MessageTemplate0"}, {T("RGB Setting"), "RgbSettingTemplate0"},
      {T("Image Setting"), "ImageSettingTemplate0"}, {T("Energy Meter"), "EnergyMeterTemplate0"},
      {T("Curtain"), "CurtainTemplate0"}, {T("App"), "AppTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("FH Schedule"), "FHScheduleTemplate0"}}},
    {TabSeries::Sevo, {9110}, // sevo touch panel with 9 keys
     {{T("General"), "GeneralTemplate35"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("Remote Control"), "RemoteControlTemplate1"}, {T("IR Emitter"), "IREmitterTemplate0"},
      {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Sevo, {9210}, // sevo bedside touch panel
     {{T("General"), "GeneralTemplate36"}, {T("Light"), "LightTemplate2"},
      {T("AirConditioner"), "AirConditionerTemplate4"}, {T("Floor Heat"), "FloorHeatTemplate2"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("IR Emitter"), "IREmitterTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("FH Schedule"), "FHScheduleTemplate0"}}},
    {TabSeries::Sevo, {9310}, // hotel door bell panel with service requests
     {{T("General"), "GeneralTemplate0"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Other"), "OtherTemplate1"}}},
    {TabSeries::Sevo, {32868}, // sevo hotel room indoor unit, model with the Time page
     {{T("General"), "GeneralTemplate0"}, {T("Other"), "OtherTemplate0"}, {T("Time"), "TimeTemplate2"}}},
    {TabSeries::Sevo, {32879}, // sevo hotel room indoor unit, other model
     {{T("General"), "GeneralTemplate0"}, {T("Other"), "OtherTemplate0"}}},
    {TabSeries::Sevo, {32869}, // sevo hotel room indoor unit with three keys, model with the Time page
     {{T("General"), "GeneralTemplate33"}, {T("Light"), "LightTemplate3"}, {T("Other"), "OtherTemplate0"},
      {T("Time"), "TimeTemplate2"}}},
    {TabSeries::Sevo, {32881}, // sevo hotel room indoor unit with three keys, other model
     {{T("General"), "GeneralTemplate33"}, {T("Light"), "LightTemplate3"}, {T("Other"), "OtherTemplate0"}}},
    {TabSeries::Sevo, {32871, 32924}, // sevo hotel door-side units, models with the Time page
     {{T("General"), "GeneralTemplate75"}, {T("Digital Inputs"), "DigitalInputTemplate1"},
      {T("Other"), "OtherTemplate1"}, {T("Time"), "TimeTemplate2"}}},
    {TabSeries::Sevo, {32872, 32880, 32925}, // sevo hotel door-side units, other models
     {{T("General"), "GeneralTemplate75"}, {T("Digital Inputs"), "DigitalInputTemplate1"},
      {T("Other"), "OtherTemplate1"}}},
    // ioSeries
    {TabSeries::Io, {32787}, // io wall panel with 8 buttons
     {{T("General"), "GeneralTemplate31"}, {T("Light"), "LightTemplate2"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("Auto IR Emitter"), "IREmitterTemplate2"}, {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}}},
    {TabSeries::Io, {32788}, // io thermostat panel with 4 buttons
     {{T("General"), "GeneralTemplate32"}, {T("Light"), "LightTemplate4"},
      {T("AirConditioner"), "AirConditionerTemplate4"}, {T("Floor Heat"), "FloorHeatTemplate2"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("Auto IR Emitter"), "IREmitterTemplate2"}, {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("FH Schedule"), "FHScheduleTemplate0"},
      {T("Message"), "MessageTemplate2"}, {T("Ceiling Fan"), "CeilingFanTemplate0"}}},
    {TabSeries::Io, {32819}, // wireless (Zigbee) hotel door-side unit
     {{T("General"), "GeneralTemplate75"}, {T("Other"), "OtherTemplate6"}}},
    {TabSeries::Io, {32870, 32926}, // io hotel room indoor units with three keys, models with the Time page
     {{T("General"), "GeneralTemplate33"}, {T("Light"), "LightTemplate3"}, {T("Other"), "OtherTemplate0"},
      {T("Time"), "TimeTemplate2"}}},
    {TabSeries::Io, {32877}, // io hotel room indoor unit with three keys, other model
     {{T("General"), "GeneralTemplate33"}, {T("Light"), "LightTemplate3"}, {T("Other"), "OtherTemplate0"}}},
    {TabSeries::Io, {32873, 32922}, // io hotel door-side units, models with the Time page
     {{T("General"), "GeneralTemplate75"}, {T("Digital Inputs"), "DigitalInputTemplate1"},
      {T("Other"), "OtherTemplate1"}, {T("Time"), "TimeTemplate2"}}},
    {TabSeries::Io, {32874, 32878, 32923}, // io hotel door-side units, other models
     {{T("General"), "GeneralTemplate75"}, {T("Digital Inputs"), "DigitalInputTemplate1"},
      {T("Other"), "OtherTemplate1"}}},
    {TabSeries::Io, {32938}, // hotel room indoor unit (card reader with valid card numbers)
     {{T("General"), "GeneralTemplate79"}, {T("Digital Inputs"), "DigitalInputTemplate1"},
      {T("Other"), "OtherTemplate0"}}},
    {TabSeries::Io, {32941}, // hotel door-side unit with bell and service-request indicators
     {{T("General"), "GeneralTemplate75"}, {T("Digital Inputs"), "DigitalInputTemplate1"},
      {T("Other"), "OtherTemplate4"}}},
    // juxSeries
    {TabSeries::Jux, {32789}, // 6-key switch panel
     {{T("General"), "GeneralTemplate20"}, {T("Key Setting"), "KeySettingTemplate0"}, {T("Time"), "TimeTemplate0"},
      {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32804}, // 2-key switch panel with relay outputs
     {{T("General"), "GeneralTemplate21"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate2"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32805}, // 3-key switch panel with relay outputs
     {{T("General"), "GeneralTemplate22"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate3"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32806}, // 4-key switch panel with relay outputs
     {{T("General"), "GeneralTemplate23"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate4"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32844}, // 2-key switch panel with 2 relays, another variant
     {{T("General"), "GeneralTemplate21"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate2"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32851}, // 3-key switch panel with 3 relays, another variant
     {{T("General"), "GeneralTemplate22"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate3"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32835}, // 4-key switch panel with 4 relays, another variant
     {{T("General"), "GeneralTemplate23"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate4"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32894}, // 2-gang panel with relay outputs, wired variant
     {{T("General"), "GeneralTemplate21"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate2"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32895}, // 3-gang panel with relay outputs, wired variant
     {{T("General"), "GeneralTemplate22"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate3"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32896}, // 4-gang panel with relay outputs, wired variant
     {{T("General"), "GeneralTemplate23"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate4"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32907}, // 2-gang panel with relay outputs, radio variant
     {{T("General"), "GeneralTemplate21"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate2"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate1"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32908}, // 3-gang panel with relay outputs, radio variant
     {{T("General"), "GeneralTemplate22"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate3"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate1"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32909}, // 4-gang panel with relay outputs, radio variant
     {{T("General"), "GeneralTemplate23"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate4"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate1"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Jux, {32850}, // 1-channel universal dimmer panel
     {{T("General"), "GeneralTemplate24"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("Light Schedule"), "LightScheduleTemplate1"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Jux, {32807}, // thermostat panel with 3 relays
     {{T("General"), "GeneralTemplate26"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Digital Outputs"), "DigitalOutputTemplate5"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32808}, // thermostat panel with 4 relays
     {{T("General"), "GeneralTemplate26"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Digital Outputs"), "DigitalOutputTemplate6"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32809}, // thermostat panel with 5 relays
     {{T("General"), "GeneralTemplate26"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Digital Outputs"), "DigitalOutputTemplate8"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32845}, // thermostat panel with 3 relays, another variant
     {{T("General"), "GeneralTemplate25"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Digital Outputs"), "DigitalOutputTemplate5"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32837}, // thermostat panel with 4 relays, another variant
     {{T("General"), "GeneralTemplate25"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Digital Outputs"), "DigitalOutputTemplate6"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32836}, // thermostat panel with 5 relays, another variant
     {{T("General"), "GeneralTemplate25"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Digital Outputs"), "DigitalOutputTemplate7"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {33066}, // thermostat panel with 3 relays and a Zigbee radio
     {{T("General"), "GeneralTemplate27"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Digital Outputs"), "DigitalOutputTemplate5"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {33067}, // thermostat panel with 4 relays and a Zigbee radio
     {{T("General"), "GeneralTemplate27"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Digital Outputs"), "DigitalOutputTemplate6"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {33068}, // thermostat panel with 5 relays and a Zigbee radio
     {{T("General"), "GeneralTemplate27"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Digital Outputs"), "DigitalOutputTemplate8"}, {T("Remote Control"), "RemoteControlTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32897}, // thermostat panel with display, floor heating and 3 relays
     {{T("General"), "GeneralTemplate27"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Floor Heat"), "FloorHeatTemplate1"}, {T("Digital Outputs"), "DigitalOutputTemplate5"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32898}, // thermostat panel with display, floor heating and 4 relays
     {{T("General"), "GeneralTemplate27"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Floor Heat"), "FloorHeatTemplate1"}, {T("Digital Outputs"), "DigitalOutputTemplate6"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32899}, // thermostat panel with display, floor heating and 5 relays
     {{T("General"), "GeneralTemplate27"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Floor Heat"), "FloorHeatTemplate1"}, {T("Digital Outputs"), "DigitalOutputTemplate8"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32901}, // thermostat panel with display, floor heating and 3 relays, another variant
     {{T("General"), "GeneralTemplate28"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Floor Heat"), "FloorHeatTemplate1"}, {T("Digital Outputs"), "DigitalOutputTemplate5"},
      {T("Time"), "TimeTemplate1"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32902}, // thermostat panel with display, floor heating and 4 relays, another variant
     {{T("General"), "GeneralTemplate28"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Floor Heat"), "FloorHeatTemplate1"}, {T("Digital Outputs"), "DigitalOutputTemplate6"},
      {T("Time"), "TimeTemplate1"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Jux, {32903}, // thermostat panel with display, floor heating and 5 relays, another variant
     {{T("General"), "GeneralTemplate28"}, {T("AirConditioner"), "AirConditionerTemplate3"},
      {T("Floor Heat"), "FloorHeatTemplate1"}, {T("Digital Outputs"), "DigitalOutputTemplate7"},
      {T("Time"), "TimeTemplate1"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    // orvelSeries
    {TabSeries::Orvel, {32791}, // orvel switch panel with 2 gangs
     {{T("General"), "GeneralTemplate21"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate2"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Orvel, {32792}, // orvel switch panel with 3 gangs
     {{T("General"), "GeneralTemplate22"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate3"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Orvel, {32793}, // orvel switch panel with 4 gangs
     {{T("General"), "GeneralTemplate23"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate4"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Orvel, {32812}, // orvel small touch screen
     {{T("General"), "GeneralTemplate19"}, {T("Light"), "LightTemplate1"},
      {T("AirConditioner"), "AirConditionerTemplate1"}, {T("Floor Heat"), "FloorHeatTemplate0"},
      {T("Music"), "MusicTemplate1"}, {T("Moods/App"), "MoodsExtraTemplate1"}, {T("Security"), "SecurityTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("Message"), "MessageTemplate1"}, {T("RGB Setting"), "RgbSettingTemplate0"},
      {T("Image Setting"), "ImageSettingTemplate1"}, {T("Energy Meter"), "EnergyMeterTemplate0"},
      {T("Curtain"), "CurtainTemplate0"}, {T("App"), "AppTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"},
      {T("FH Schedule"), "FHScheduleTemplate0"}, {T("Dry Input Security"), "DryInputSecurityTemplate0"}}},
    // BALDRIXSeries
    {TabSeries::BALDRIX, {32794}, // 8-key relay panel with 6 relays and 5 input zones
     {{T("General"), "GeneralTemplate60"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate10"},
      {T("Light Schedule"), "LightScheduleTemplate6"}, {T("Energy"), "EnergyTemplate1"}, {T("Time"), "TimeTemplate1"}}},
    {TabSeries::BALDRIX, {32795}, // 8-key relay panel with 3 relays, 5 input zones and a fan output
     {{T("General"), "GeneralTemplate60"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate13"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate1"}}},
    {TabSeries::BALDRIX, {32796}, // 8-key relay panel with 3 relays, 5 input zones and 2 dimmer outputs
     {{T("General"), "GeneralTemplate60"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate11"},
      {T("Light Schedule"), "LightScheduleTemplate7"}, {T("Energy"), "EnergyTemplate2"}, {T("Time"), "TimeTemplate1"}}},
    {TabSeries::BALDRIX, {32976}, // 10-key relay panel with 6 relays, 5 input zones and a fan output
     {{T("General"), "GeneralTemplate62"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate14"},
      {T("Light Schedule"), "LightScheduleTemplate6"}, {T("Energy"), "EnergyTemplate1"}, {T("Time"), "TimeTemplate1"}}},
    {TabSeries::BALDRIX, {32977}, // 10-key relay panel with 3 relays, 5 input zones, a fan output and a DALI line
     {{T("General"), "GeneralTemplate62"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate13"},
      {T("Relay Light Schedule"), "LightScheduleTemplate7"}, {T("Time"), "TimeTemplate1"},
      {T("Control"), "DaliControlDlg"}, {T("Channel Comment"), "DaliChannelCommentTemplate1"},
      {T("Group"), "DaliGroupTemplate1"}, {T("Scene"), "DaliSceneDlg"}, {T("Parameter"), "DaliParameterDlg"},
      {T("Command"), "DaliCommandDlg"}, {T("Dali Light Schedule"), "LightScheduleTemplate8"}}},
    {TabSeries::BALDRIX, {32978}, // 10-key relay panel with 3 relays, 5 input zones, 2 dimmer outputs and a fan output
     {{T("General"), "GeneralTemplate62"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate12"},
      {T("Light Schedule"), "LightScheduleTemplate7"}, {T("Energy"), "EnergyTemplate2"}, {T("Time"), "TimeTemplate1"}}},
    // busSeries
    {TabSeries::Bus, {32823}, // PIR motion sensor
     {{T("General"), "GeneralTemplate48"}, {T("Logic"), "LogicTemplate11"}, {T("Time"), "TimeTemplate0"},
      {T("Security"), "DryInputSecurityTemplate1"}}},
    {TabSeries::Bus, {32824}, // room sensor with automatic infrared emitter and receiver
     {{T("General"), "GeneralTemplate45"}, {T("Auto IR Emitter"), "IREmitterTemplate1"},
      {T("IR Receiver"), "IRReceiverTemplate0"}, {T("Security"), "DryInputSecurityTemplate1"},
      {T("Remote Control"), "RemoteControlTemplate3"}, {T("AC Schedule"), "ACScheduleTemplate0"},
      {T("Logic"), "LogicTemplate9"}, {T("Time"), "TimeTemplate0"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Bus, {32827}, // three-relay module
     {{T("General"), "GeneralTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate9"},
      {T("Time"), "TimeTemplate0"}, {T("Logic"), "LogicTemplate12"}}},
    {TabSeries::Bus, {32830}, // infrared emitter with automatic infrared control
     {{T("General"), "GeneralTemplate69"}, {T("Auto IR Emitter"), "IREmitterTemplate1"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Time"), "TimeTemplate0"}}},
    // zovSeries
    {TabSeries::Zov, {32814}, // coupler module with 1 dimmer and 2 input zones
     {{T("General"), "GeneralTemplate40"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("Light Schedule"), "LightScheduleTemplate1"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Zov, {32818}, // coupler module with 2 relays, 2 input zones and a Zigbee radio
     {{T("General"), "GeneralTemplate0"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate2"}, {T("Dry Input Security"), "DryInputSecurityTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Logic"), "LogicTemplate5"}}},
    {TabSeries::Zov, {32828}, // coupler module with 3 input zones
     {{T("General"), "GeneralTemplate39"}, {T("Push Alarm"), "PushAlarmTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Dry Input Security"), "DryInputSecurityTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("Logic"), "LogicTemplate3"}}},
    {TabSeries::Zov, {32843}, // coupler module with 2 relays and 2 input zones
     {{T("General"), "GeneralTemplate39"}, {T("Push Alarm"), "PushAlarmTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate2"},
      {T("Dry Input Security"), "DryInputSecurityTemplate0"}, {T("Time"), "TimeTemplate1"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate5"}}},
    {TabSeries::Zov, {33081}, // coupler module with 6 input zones and a Zigbee radio
     {{T("General"), "GeneralTemplate0"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Dry Input Security"), "DryInputSecurityTemplate0"}, {T("Time"), "TimeTemplate0"},
      {T("Logic"), "LogicTemplate24"}}},
    // zuzSeries
    {TabSeries::Zuz, {32798}, // 1-channel trailing-edge dimmer
     {{T("General"), "GeneralTemplate65"}, {T("Time"), "TimeTemplate0"},
      {T("Light Schedule"), "LightScheduleTemplate1"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Zuz, {32832}, // 1-channel trailing-edge dimmer with 1 input zone
     {{T("General"), "GeneralTemplate40"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("Light Schedule"), "LightScheduleTemplate1"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Zuz, {32833}, // 2-relay module with 2 input zones
     {{T("General"), "GeneralTemplate39"}, {T("Push Alarm"), "PushAlarmTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate2"},
      {T("Dry Input Security"), "DryInputSecurityTemplate0"}, {T("Time"), "TimeTemplate1"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate5"}}},
    {TabSeries::Zuz, {32846}, // 4-channel 0-10 V dimmer for RGBW light
     {{T("General"), "GeneralTemplate74"}, {T("Push Alarm"), "PushAlarmTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Dry Input Security"), "DryInputSecurityTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("Light Schedule"), "LightScheduleTemplate4"},
      {T("Energy"), "EnergyTemplate0"}, {T("Sequence"), "SequenceTemplate1"}, {T("Logic"), "LogicTemplate3"}}},
    {TabSeries::Zuz, {32847}, // 3-relay module with 3 input zones
     {{T("General"), "GeneralTemplate39"}, {T("Push Alarm"), "PushAlarmTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate9"},
      {T("Dry Input Security"), "DryInputSecurityTemplate0"}, {T("Time"), "TimeTemplate1"},
      {T("Light Schedule"), "LightScheduleTemplate3"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate4"}}},
    // airSeries
    {TabSeries::Air, {32822}, // small infrared emitter with automatic infrared control
     {{T("General"), "GeneralTemplate41"}, {T("Auto IR Emitter"), "IREmitterTemplate1"},
      {T("Time"), "TimeTemplate1"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Logic"), "LogicTemplate6"}}},
    {TabSeries::Air, {32829}, // infrared emitter with automatic infrared control
     {{T("General"), "GeneralTemplate41"}, {T("Auto IR Emitter"), "IREmitterTemplate1"},
      {T("Time"), "TimeTemplate1"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Logic"), "LogicTemplate7"}}},
    {TabSeries::Air, {32831}, // room sensor with automatic infrared emitter and receiver
     {{T("General"), "GeneralTemplate44"}, {T("Auto IR Emitter"), "IREmitterTemplate1"},
      {T("IR Receiver"), "IRReceiverTemplate0"}, {T("Logic"), "LogicTemplate8"},
      {T("Remote Control"), "RemoteControlTemplate3"}, {T("Time"), "TimeTemplate1"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"},
      {T("Push Alarm"), "PushAlarmTemplate0"}, {T("Security"), "DryInputSecurityTemplate1"}}},
    {TabSeries::Air, {32834}, // PIR motion sensor
     {{T("General"), "GeneralTemplate46"}, {T("Time"), "TimeTemplate1"}, {T("Energy"), "EnergyTemplate0"},
      {T("Logic"), "LogicTemplate10"}, {T("Push Alarm"), "PushAlarmTemplate0"},
      {T("Security"), "DryInputSecurityTemplate1"}}},
    {TabSeries::Air, {32838}, // infrared emitter with temperature sensor
     {{T("General"), "GeneralTemplate43"}, {T("IR Emitter"), "IREmitterTemplate0"}}},
    {TabSeries::Air, {32840}, // infrared emitter with 2 outputs
     {{T("General"), "GeneralTemplate72"}, {T("IR Emitter"), "IREmitterTemplate0"}}},
    {TabSeries::Air, {32849}, // on/off socket
     {{T("General"), "GeneralTemplate49"}, {T("Time"), "TimeTemplate1"},
      {T("Light Schedule"), "LightScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Air, {32852}, // bus converter
     {{T("General"), "GeneralTemplate39"}, {T("Logic"), "LogicTemplate13"}, {T("Time"), "TimeTemplate1"},
      {T("Push Alarm"), "PushAlarmTemplate0"}, {T("Device Status"), "DeviceStatusTemplate0"}}},
    {TabSeries::Air, {33069}, // small infrared emitter with automatic infrared control and a Zigbee radio
     {{T("General"), "GeneralTemplate42"}, {T("Auto IR Emitter"), "IREmitterTemplate1"},
      {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Logic"), "LogicTemplate6"},
      {T("Security"), "DryInputSecurityTemplate0"}}},
    // ipportSeries
    {TabSeries::Ipport, {1201}, // older IP-to-serial gateway
     {{T("General"), "GeneralTemplate53"}, {T("RS232 To VOQ-BUS"), "IPPortRS232ToSBUSDlg"},
      {T("VOQ-BUS To RS232"), "IPPortSBUSToRS232Dlg"}, {T("RS485 To VOQ-BUS"), "IPPortRS485ToSBUSDlg"},
      {T("VOQ-BUS To RS485"), "IPPortSBUSToRS485Dlg"}}},
    {TabSeries::Ipport, {32856}, // IP-to-serial gateway
     {{T("General"), "GeneralTemplate7"}, {T("Push Alarm"), "PushAlarmTemplate0"},
      {T("RS232 To VOQ-BUS"), "IPPortRS232ToSBUSDlg"}, {T("VOQ-BUS To RS232"), "IPPortSBUSToRS232Dlg"},
      {T("RS485 To VOQ-BUS"), "IPPortRS485ToSBUSDlg"}, {T("VOQ-BUS To RS485"), "IPPortSBUSToRS485Dlg"},
      {T("Time"), "TimeTemplate1"}, {T("Device Status"), "DeviceStatusTemplate0"},
      {T("Water Meter"), "WaterMeterTemplate0"}, {T("Energy Meter"), "EnergyMeterTemplate1"}}},
    {TabSeries::Ipport, {32912}, // bus to RS485/RS232 converter
     {{T("General"), "GeneralTemplate8"}, {T("RS232 To VOQ-BUS"), "IPPortRS232ToSBUSDlg"},
      {T("VOQ-BUS To RS232"), "IPPortSBUSToRS232Dlg"}, {T("RS485 To VOQ-BUS"), "IPPortRS485ToSBUSDlg"},
      {T("VOQ-BUS To RS485"), "IPPortSBUSToRS485Dlg"}, {T("Time"), "TimeTemplate0"},
      {T("Water Meter"), "WaterMeterTemplate0"}, {T("Energy Meter"), "EnergyMeterTemplate1"}}},
    {TabSeries::Ipport, {32952}, // C-Bus to RS232 converter
     {{T("General"), "GeneralTemplate59"}, {T("RS232 To VOQ-BUS"), "IPPortRS232ToSBUSDlg"},
      {T("VOQ-BUS To RS232"), "IPPortSBUSToRS232Dlg"}, {T("RS485 To VOQ-BUS"), "IPPortRS485ToSBUSDlg"},
      {T("VOQ-BUS To RS485"), "IPPortSBUSToRS485Dlg"}, {T("Time"), "TimeTemplate0"},
      {T("Water Meter"), "WaterMeterTemplate0"}, {T("Energy Meter"), "EnergyMeterTemplate1"},
      {T("C-BUS"), "IPPortCBUSDlg"}}},
    {TabSeries::Ipport, {33078}, // wireless (Zigbee) bus to RS485/RS232 converter for air conditioners and floor heating
     {{T("General"), "GeneralTemplate78"}, {T("AirConditioner"), "AirConditionerTemplate6"},
      {T("Floor Heat"), "FloorHeatTemplate0"}}},
    // dovrelSeries
    {TabSeries::Dovrel, {32799}, // dovrel rotary panel
     {{T("General"), "GeneralTemplate66"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate3"},
      {T("Remote Control"), "RemoteControlTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}}},
    {TabSeries::Dovrel, {32800, 32801}, // dovrel 6-gang and 9-gang push-button panels
     {{T("General"), "GeneralTemplate67"}, {T("Key Setting"), "KeySettingTemplate0"}, {T("Time"), "TimeTemplate0"}}},
    {TabSeries::Dovrel, {32875}, // dovrel 8-gang push-button panel
     {{T("General"), "GeneralTemplate29"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate3"},
      {T("Remote Control"), "RemoteControlTemplate0"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}}},
    {TabSeries::Dovrel, {32876}, // dovrel air-conditioner panel with 4 buttons
     {{T("General"), "GeneralTemplate30"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate3"}, {T("Floor Heat"), "FloorHeatTemplate1"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate5"},
      {T("Remote Control"), "RemoteControlTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"},
      {T("FH Schedule"), "FHScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Dovrel, {32916}, // dovrel hotel indoor unit
     {{T("General"), "GeneralTemplate0"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Other"), "OtherTemplate0"}}},
    {TabSeries::Dovrel, {32920}, // dovrel hotel outdoor (door) unit
     {{T("General"), "GeneralTemplate75"}, {T("Digital Inputs"), "DigitalInputTemplate1"},
      {T("Other"), "OtherTemplate1"}}},
    {TabSeries::Dovrel, {33057}, // dovrel air-conditioner touch panel with 2 buttons
     {{T("General"), "GeneralTemplate68"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate3"}, {T("Floor Heat"), "FloorHeatTemplate1"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate5"},
      {T("Remote Control"), "RemoteControlTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"},
      {T("FH Schedule"), "FHScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"},
      {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Dovrel, {33088}, // dovrel air-conditioner touch panel, bus variant
     {{T("General"), "GeneralTemplate30"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate3"}, {T("Floor Heat"), "FloorHeatTemplate1"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("FH Schedule"), "FHScheduleTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Logic"), "LogicTemplate2"}}},
    {TabSeries::Dovrel, {33089}, // dovrel 8-gang push-button panel, bus variant
     {{T("General"), "GeneralTemplate29"}, {T("Key Setting"), "KeySettingTemplate0"}}},
    {TabSeries::Dovrel, {33096}, // dovrel air-conditioner touch panel with 2 buttons, bus variant
     {{T("General"), "GeneralTemplate68"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("AirConditioner"), "AirConditionerTemplate3"}, {T("Floor Heat"), "FloorHeatTemplate1"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("FH Schedule"), "FHScheduleTemplate0"},
      {T("Time"), "TimeTemplate0"}, {T("Logic"), "LogicTemplate2"}}},
    // KIVOSeries
    {TabSeries::KIVO, {33074, 33090}, // KIVO 3-gang and 4-gang panels with IR emitter
     {{T("General"), "GeneralTemplate77"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate4"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Time"), "TimeTemplate0"}, {T("Auto IR Emitter"), "IREmitterTemplate1"},
      {T("AC Schedule"), "ACScheduleTemplate0"}}},
    {TabSeries::KIVO, {33075, 33091}, // KIVO 3-gang and 4-gang panels with IR emitter and radar sensor
     {{T("General"), "GeneralTemplate77"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate4"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Time"), "TimeTemplate0"}, {T("Auto IR Emitter"), "IREmitterTemplate1"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Logic"), "LogicTemplate25"}}},
    {TabSeries::KIVO, {33092}, // wireless (Zigbee) KIVO panel with two small screens
     {{T("General"), "GeneralTemplate54"}, {T("Light"), "LightTemplate6"},
      {T("AirConditioner"), "AirConditionerTemplate3"}, {T("Floor Heat"), "FloorHeatTemplate1"},
      {T("Moods/App"), "MoodsExtraTemplate2"}, {T("Security"), "SecurityTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate6"}, {T("Auto IR Emitter"), "IREmitterTemplate1"},
      {T("Curtain"), "CurtainTemplate0"}, {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"},
      {T("Energy"), "EnergyTemplate0"}, {T("Logic"), "LogicTemplate2"}, {T("Message"), "MessageTemplate1"}}},
    // zigbeeSeries
    {TabSeries::Zigbee, {32890}, // first-generation Zigbee converter
     {{T("General"), "GeneralTemplate17"}, {T("Zigbee Device"), "ZigbeeDeviceTemplate0"},
      {T("Push Alarm"), "PushAlarmTemplate0"}, {T("Time"), "TimeTemplate1"},
      {T("Security Basic"), "ZigbeeSecurityBasicDlg"}, {T("Security Bypass"), "ZigbeeSecurityBypassDlg"},
      {T("Logic"), "LogicTemplate1"}, {T("Log"), "ZigbeeLogDlg"}, {T("Light Schedule"), "LightScheduleTemplate2"},
      {T("Device Status"), "DeviceStatusTemplate0"}}},
    {TabSeries::Zigbee, {32943}, // second-generation Zigbee Wi-Fi gateway
     {{T("General"), "GeneralTemplate57"}, {T("Zigbee Device"), "ZigbeeDeviceTemplate1"},
      {T("Push Alarm"), "PushAlarmTemplate1"}, {T("Time"), "TimeTemplate1"},
      {T("Security Basic"), "ZigbeeSecurityBasicDlg"}, {T("Security Bypass"), "ZigbeeSecurityBypassDlg"},
      {T("Logic"), "LogicTemplate21"}, {T("Log"), "ZigbeeLogDlg"}, {T("Light Schedule"), "LightScheduleTemplate5"},
      {T("Device Status"), "DeviceStatusTemplate1"}}},
    {TabSeries::Zigbee, {32949}, // second-generation Zigbee Wi-Fi gateway, later model
     {{T("General"), "GeneralTemplate80"}, {T("Zigbee Device"), "ZigbeeDeviceTemplate1"},
      {T("Push Alarm"), "PushAlarmTemplate1"}, {T("Time"), "TimeTemplate1"},
      {T("Security Basic"), "ZigbeeSecurityBasicDlg"}, {T("Security Bypass"), "ZigbeeSecurityBypassDlg"},
      {T("Logic"), "LogicTemplate21"}, {T("Log"), "ZigbeeLogDlg"}, {T("Light Schedule"), "LightScheduleTemplate5"},
      {T("Device Status"), "DeviceStatusTemplate1"}}},
    // tavikSeries
    {TabSeries::Tavik, {32915}, // tavik 3-channel switch panel
     {{T("General"), "GeneralTemplate22"}, {T("Key Setting"), "KeySettingTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate3"}, {T("Light Schedule"), "LightScheduleTemplate3"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}, {T("Temperature"), "TemperatureTemplate0"}}},
    {TabSeries::Tavik, {32918}, // tavik touch panel
     {{T("General"), "GeneralTemplate19"}, {T("Light"), "LightTemplate1"},
      {T("AirConditioner"), "AirConditionerTemplate1"}, {T("Floor Heat"), "FloorHeatTemplate0"},
      {T("Music"), "MusicTemplate1"}, {T("Moods/App"), "MoodsExtraTemplate1"}, {T("Security"), "SecurityTemplate0"},
      {T("Digital Outputs"), "DigitalOutputTemplate1"}, {T("Message"), "MessageTemplate1"},
      {T("RGB Setting"), "RgbSettingTemplate0"}, {T("Image Setting"), "ImageSettingTemplate1"},
      {T("Energy Meter"), "EnergyMeterTemplate0"}, {T("Curtain"), "CurtainTemplate0"}, {T("App"), "AppTemplate0"},
      {T("Energy"), "EnergyTemplate0"}, {T("Time"), "TimeTemplate0"}, {T("AC Schedule"), "ACScheduleTemplate0"},
      {T("FH Schedule"), "FHScheduleTemplate0"}, {T("Dry Input Security"), "DryInputSecurityTemplate0"}}},
    // panelBusSeries
    {TabSeries::PanelBus, {32929, 32930, 32931, 32932, 32934, 32948, 32950, 32962, 32963, 32964, 32966, 32968}, // push-button bus panels of three panel lines: with 1, 2, 3, 4 or 6 buttons (32929 to 32934), with 4 or 6 buttons (32948, 32950), with 2, 3, 4, 6 or 8 buttons (32962 to 32968)
     {{T("General"), "GeneralTemplate18"}, {T("Key Setting"), "KeySettingTemplate0"}}},
    {TabSeries::PanelBus, {32936}, // thermostat bus panel (air conditioner)
     {{T("General"), "GeneralTemplate0"}, {T("AirConditioner"), "AirConditionerTemplate9"}}},
    {TabSeries::PanelBus, {32951}, // thermostat bus panel with floor heating
     {{T("General"), "GeneralTemplate58"}, {T("AirConditioner"), "AirConditionerTemplate9"},
      {T("Floor Heat"), "FloorHeatTemplate1"}}},
    {TabSeries::PanelBus, {33062, 33064, 33065}, // push-button bus panels of a fourth line, with 2, 4 or 8 buttons
     {{T("General"), "GeneralTemplate76"}, {T("Key Setting"), "KeySettingTemplate0"}}},
    // valveSeries
    {TabSeries::Valve, {33079}, // wireless (Zigbee) water valve
     {{T("General"), "GeneralTemplate0"}}},
    // fixed tab sets, built by initTabWidget itself
    {TabSeries::Fixed, {119}, // HVAC (VAV) air-conditioning module
     {{T("General"), "GeneralTemplate42"}, {T("Basic Setting"), "OtherTemplate3"},
      {T("AirConditioner"), "AirConditionerTemplate8"}, {T("Time"), "TimeTemplate0"},
      {T("AC Schedule"), "ACScheduleTemplate0"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Fixed, {32}, // 48-channel DMX controller
     {{T("General"), "GeneralTemplate5"}, {T("Area"), "AreaTemplate0"}, {T("Channel"), "ChannelTemplate1"},
      {T("Scene"), "SceneTemplate1"}, {T("Sequence"), "SequenceTemplate2"}}},
    {TabSeries::Fixed, {118, 32937}, // dry-contact input modules with 4 and 22 zones
     {{T("General"), "GeneralTemplate0"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Dry Input Security"), "DryInputSecurityTemplate0"}}},
    {TabSeries::Fixed, {133}, // ceiling PIR sensor
     {{T("General"), "GeneralTemplate61"}, {T("Configuration"), "OtherTemplate5"}}},
    {TabSeries::Fixed, {306}, // IR emitter with current sensor
     {{T("General"), "GeneralTemplate0"}, {T("IR Emitter"), "IREmitterTemplate0"}}},
    {TabSeries::Fixed, {1108}, // automation timer module
     {{T("General"), "GeneralTemplate0"}, {T("Logic"), "LogicTemplate18"}, {T("Time"), "TimeTemplate1"}}},
    {TabSeries::Fixed, {3049}, // security module
     {{T("General"), "GeneralTemplate12"}, {T("Basic"), "SecurityBasicDlg"},
      {T("Auto Dial Out"), "SecurityAutoDialOutDlg"}, {T("Arming"), "SecurityArmingDlg"},
      {T("Alarm"), "SecurityAlarmDlg"}, {T("Vacation"), "SecurityVacationDlg"}, {T("Bypass"), "SecurityBypassDlg"},
      {T("Advanced"), "SecurityAdvancedDlg"}}},
    {TabSeries::Fixed, {32855}, // weather station adaptor
     {{T("General"), "GeneralTemplate11"}, {T("Logic"), "LogicTemplate0"}}},
    {TabSeries::Fixed, {32864}, // one-phase energy meter
     {{T("General"), "GeneralTemplate0"}, {T("Parameter"), "MeterParameterTemplate0"}}},
    {TabSeries::Fixed, {32865}, // KNX port
     {{T("General"), "GeneralTemplate51"}}},
    {TabSeries::Fixed, {32866}, // 16-channel radiator-valve (TRV) controller
     {{T("General"), "GeneralTemplate0"}, {T("TRV"), "OtherTemplate2"}}},
    {TabSeries::Fixed, {32905, 32921}, // air-conditioner gateways for VRF systems (32 indoor units; one unit)
     {{T("General"), "GeneralTemplate0"}, {T("AirConditioner"), "AirConditionerTemplate7"}}},
    {TabSeries::Fixed, {32906}, // VRF air-conditioner gateway
     {{T("General"), "GeneralTemplate0"}, {T("AirConditioner"), "AirConditionerTemplate10"}}},
    {TabSeries::Fixed, {32911}, // 12-gang bedside panel with temperature sensor
     {{T("General"), "GeneralTemplate37"}, {T("Light"), "LightTemplate5"},
      {T("Digital Inputs"), "DigitalInputTemplate0"}, {T("Digital Outputs"), "DigitalOutputTemplate1"},
      {T("IR Emitter"), "IREmitterTemplate0"}, {T("Energy"), "EnergyTemplate0"}}},
    {TabSeries::Fixed, {32913, 32939, 32940}, // 4-channel analog input modules (general, voltage, current)
     {{T("General"), "GeneralTemplate0"}, {T("Logic"), "LogicTemplate17"}, {T("Time"), "TimeTemplate0"}}},
    {TabSeries::Fixed, {32914}, // outdoor bell
     {{T("General"), "GeneralTemplate34"}}},
    {TabSeries::Fixed, {32935}, // SMS security module
     {{T("General"), "GeneralTemplate55"}, {T("Security Basic"), "ZigbeeSecurityBasicDlg"},
      {T("Security Bypass"), "ZigbeeSecurityBypassDlg"}, {T("Digital Inputs"), "DigitalInputTemplate0"},
      {T("Dry Input Security"), "DryInputSecurityTemplate0"}, {T("SMS To VOQ-BUS"), "SMSToSBUSDlg"},
      {T("Message"), "MessageTemplate4"}}},
    {TabSeries::Fixed, {32953}, // 4-channel fan controller
     {{T("General"), "GeneralTemplate64"}}},
    {TabSeries::Fixed, {33093}, // air filter with PM2.5 sensor
     {{T("General"), "GeneralTemplate82"}, {T("Air Filter"), "AirFilterTemplate0"}, {T("Time"), "TimeTemplate1"},
      {T("Schedule"), "AirFilterScheduleTemplate0"}, {T("Device Status"), "DeviceStatusTemplate0"}}},
    {TabSeries::Fixed, {33095}, // air dehumidifier
     {{T("General"), "GeneralTemplate82"}, {T("Dehumidifier"), "AirDehumidifierTemplate0"},
      {T("Time"), "TimeTemplate1"}, {T("Schedule"), "AirFilterScheduleTemplate0"},
      {T("Device Status"), "DeviceStatusTemplate0"}}},
    };
}

} // namespace

const std::vector<TabSetRow> &tabSetTable()
{
    static const std::vector<TabSetRow> table = buildTable();
    return table;
}

const TabSetRow *tabSetRowFor(int deviceType)
{
    static const std::unordered_map<int, const TabSetRow *> byType = [] {
        std::unordered_map<int, const TabSetRow *> map;
        for (const TabSetRow &row : tabSetTable()) {
            for (int type : row.types)
                map.emplace(type, &row);
        }
        return map;
    }();
    const auto it = byType.find(deviceType);
    return it == byType.end() ? nullptr : it->second;
}

const std::vector<TabSpec> &defaultTabSet()
{
    static const std::vector<TabSpec> tabs = {{T("General"), "GeneralTemplate0"}};
    return tabs;
}

const std::vector<TabSpec> &tabSetFor(int deviceType)
{
    const TabSetRow *row = tabSetRowFor(deviceType);
    return row ? row->tabs : defaultTabSet();
}

QString seriesName(TabSeries series)
{
    switch (series) {
    case TabSeries::Sensor: return QStringLiteral("sensorSeries");
    case TabSeries::Relay: return QStringLiteral("relaySeries");
    case TabSeries::Dimmer: return QStringLiteral("dimmerSeries");
    case TabSeries::Audio: return QStringLiteral("audioSeries");
    case TabSeries::Motor: return QStringLiteral("motorSeries");
    case TabSeries::Bexil: return QStringLiteral("bexilSeries");
    case TabSeries::Relmo: return QStringLiteral("relmoSeries");
    case TabSeries::Dali: return QStringLiteral("daliSeries");
    case TabSeries::Rcu: return QStringLiteral("rcuSeries");
    case TabSeries::Sevo: return QStringLiteral("sevoSeries");
    case TabSeries::Io: return QStringLiteral("ioSeries");
    case TabSeries::Jux: return QStringLiteral("juxSeries");
    case TabSeries::Orvel: return QStringLiteral("orvelSeries");
    case TabSeries::BALDRIX: return QStringLiteral("BALDRIXSeries");
    case TabSeries::Bus: return QStringLiteral("busSeries");
    case TabSeries::Zov: return QStringLiteral("zovSeries");
    case TabSeries::Zuz: return QStringLiteral("zuzSeries");
    case TabSeries::Air: return QStringLiteral("airSeries");
    case TabSeries::Ipport: return QStringLiteral("ipportSeries");
    case TabSeries::Dovrel: return QStringLiteral("dovrelSeries");
    case TabSeries::KIVO: return QStringLiteral("KIVOSeries");
    case TabSeries::Zigbee: return QStringLiteral("zigbeeSeries");
    case TabSeries::Tavik: return QStringLiteral("tavikSeries");
    case TabSeries::PanelBus: return QStringLiteral("panelBusSeries");
    case TabSeries::Valve: return QStringLiteral("valveSeries");
    case TabSeries::Fixed: return QStringLiteral("fixed");
    }
    return QString();
}
