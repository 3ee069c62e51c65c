// Every listed device type opens with its exact tab titles and page
// classes, built by the right series; every other type gets one "General"
// tab. The page registry serves every class the tables and handlers name.
#include "pages/channel/ChannelPages.h"
#include "pages/general/GeneralPages.h"
#include "pages/logic/LogicPages.h"
#include "pages/scene/ScenePages.h"
#include "pages/scene/publicscene/PublicScenePages.h"
#include "pages/scene/rgbw/RgbwPages.h"
#include "pages/security/SecurityPages.h"
#include "pages/zigbee/ZigbeePages.h"
#include "TestApp.h"

#include "core/tasks/MyDialog.h"
#include "device/HandlerTable.h"
#include "device/MainPlatform.h"
#include "device/PageRegistry.h"
#include "device/PlaceholderPage.h"
#include "device/TabSetTable.h"
#include "device/pages/RadarConfigTemplate0.h"

#include <QSet>
#include <QtTest>

#include <memory>

namespace {

struct Expected {
    int type;
    const char *series;   // the window's series function, or "fixed"
    const char *handler;  // the firmware handler, or ""
    const char *tabs;     // "Title=PageClass|..."
};

// The tab sets as the device families are documented.
const Expected kExpected[] = {
    {32, "fixed", "", "General=GeneralTemplate5|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1|Sequence=SequenceTemplate2"},
    {118, "fixed", "", "General=GeneralTemplate0|Digital Inputs=DigitalInputTemplate0|Dry Input Security=DryInputSecurityTemplate0"},
    {119, "fixed", "hvacTabWidgetChanged", "General=GeneralTemplate42|Basic Setting=OtherTemplate3|AirConditioner=AirConditionerTemplate8|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0"},
    {133, "fixed", "", "General=GeneralTemplate61|Configuration=OtherTemplate5"},
    {306, "fixed", "", "General=GeneralTemplate0|IR Emitter=IREmitterTemplate0"},
    {309, "sensorSeries", "sensorWidgetChanged", "General=GeneralTemplate45|IR Emitter=IREmitterTemplate0|IR Receiver=IRReceiverTemplate1|Logic=LogicTemplate15|Security=DryInputSecurityTemplate1|Remote Control=RemoteControlTemplate4|Temperature=TemperatureTemplate1"},
    {424, "relaySeries", "relayTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate0|Scene=SceneTemplate0|Combination=CombinationTemplate0|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate0|Public Scene=PublicSceneTemplate0"},
    {426, "relaySeries", "relayTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate0|Scene=SceneTemplate0|Combination=CombinationTemplate2|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate0|AirConditioner=AirConditionerTemplate0|AC Schedule=ACScheduleTemplate0|Public Scene=PublicSceneTemplate0"},
    {428, "relaySeries", "relayTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate0|Scene=SceneTemplate0|Sequence=SequenceTemplate0|Combination=CombinationTemplate3|Public Scene=PublicSceneTemplate0"},
    {440, "relaySeries", "relayTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate0|Scene=SceneTemplate0|Sequence=SequenceTemplate0|Combination=CombinationTemplate4|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate0|AirConditioner=AirConditionerTemplate0|AC Schedule=ACScheduleTemplate0|Public Scene=PublicSceneTemplate0"},
    {600, "dimmerSeries", "dimmerTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1|Sequence=SequenceTemplate0"},
    {601, "dimmerSeries", "dimmerTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1|Sequence=SequenceTemplate0"},
    {602, "dimmerSeries", "dimmerTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1|Sequence=SequenceTemplate0"},
    {1108, "fixed", "", "General=GeneralTemplate0|Logic=LogicTemplate18|Time=TimeTemplate1"},
    {1201, "ipportSeries", "ipportTabWidgetChanged", "General=GeneralTemplate53|RS232 To VOQ-BUS=IPPortRS232ToSBUSDlg|VOQ-BUS To RS232=IPPortSBUSToRS232Dlg|RS485 To VOQ-BUS=IPPortRS485ToSBUSDlg|VOQ-BUS To RS485=IPPortSBUSToRS485Dlg"},
    {3049, "fixed", "", "General=GeneralTemplate12|Basic=SecurityBasicDlg|Auto Dial Out=SecurityAutoDialOutDlg|Arming=SecurityArmingDlg|Alarm=SecurityAlarmDlg|Vacation=SecurityVacationDlg|Bypass=SecurityBypassDlg|Advanced=SecurityAdvancedDlg"},
    {6000, "bexilSeries", "bexilTabWidgetChanged", "General=GeneralTemplate14|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate0"},
    {6010, "bexilSeries", "bexilTabWidgetChanged", "General=GeneralTemplate15|AirConditioner=AirConditionerTemplate2|Floor Heat=FloorHeatTemplate2|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Energy=EnergyTemplate0|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0|Time=TimeTemplate0|Auto IR Emitter=IREmitterTemplate2"},
    {6020, "bexilSeries", "bexilTabWidgetChanged", "General=GeneralTemplate16|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Energy=EnergyTemplate0"},
    {7040, "relmoSeries", "", "General=GeneralTemplate38|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Remote Control=RemoteControlTemplate2|IR Emitter=IREmitterTemplate0"},
    {7050, "relmoSeries", "", "General=GeneralTemplate38|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Remote Control=RemoteControlTemplate2|IR Emitter=IREmitterTemplate0"},
    {7060, "relmoSeries", "", "General=GeneralTemplate38|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Remote Control=RemoteControlTemplate2|IR Emitter=IREmitterTemplate0"},
    {7070, "relmoSeries", "", "General=GeneralTemplate73|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Remote Control=RemoteControlTemplate2|IR Emitter=IREmitterTemplate0|AirConditioner=AirConditionerTemplate5|Floor Heat=FloorHeatTemplate3|Message=MessageTemplate3"},
    {7080, "daliSeries", "daliTabWidgetChanged", "General=GeneralTemplate6|Control=DaliControlDlg|Channel Comment=DaliChannelCommentTemplate0|Group=DaliGroupTemplate0|Scene=DaliSceneDlg|Parameter=DaliParameterDlg|Command=DaliCommandDlg"},
    {7081, "daliSeries", "daliTabWidgetChanged", "General=GeneralTemplate6|Control=DaliControlDlg|Channel Comment=DaliChannelCommentTemplate1|Group=DaliGroupTemplate1|Scene=DaliSceneDlg|Parameter=DaliParameterDlg|Command=DaliCommandDlg|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate8"},
    {7090, "dimmerSeries", "dimmerTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1|Sequence=SequenceTemplate0|Energy=EnergyTemplate0"},
    {7092, "dimmerSeries", "dimmerTabWidgetChanged", "General=GeneralTemplate2|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1|Sequence=SequenceTemplate0|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate1"},
    {7094, "dimmerSeries", "dimmerTabWidgetChanged", "General=GeneralTemplate2|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1|Sequence=SequenceTemplate0|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate1"},
    {7098, "rcuSeries", "rcuTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate0|Scene=SceneTemplate0|Sequence=SequenceTemplate0|Combination=CombinationTemplate1|Digital Inputs=DigitalInputTemplate0|Dry Input Security=DryInputSecurityTemplate0|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate0|Public Scene=PublicSceneTemplate0"},
    {7099, "relaySeries", "relayTabWidgetChanged", "General=GeneralTemplate0|Area=AreaTemplate0|Channel=ChannelTemplate0|Scene=SceneTemplate0|Sequence=SequenceTemplate0|Combination=CombinationTemplate2|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate0"},
    {9010, "sevoSeries", "sevoTabWidgetChanged", "General=GeneralTemplate9|Light=LightTemplate0|AirConditioner=AirConditionerTemplate1|Floor Heat=FloorHeatTemplate0|Music=MusicTemplate0|Moods/App=MoodsExtraTemplate0|Security=SecurityTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Remote Control=RemoteControlTemplate0|IR Emitter=IREmitterTemplate0|Message=MessageTemplate0|RGB Setting=RgbSettingTemplate0|Image Setting=ImageSettingTemplate0|Energy Meter=EnergyMeterTemplate0|Curtain=CurtainTemplate0|App=AppTemplate0|Energy=EnergyTemplate0|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0"},
    {9110, "sevoSeries", "sevoTabWidgetChanged", "General=GeneralTemplate35|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Remote Control=RemoteControlTemplate1|IR Emitter=IREmitterTemplate0|Energy=EnergyTemplate0"},
    {9210, "sevoSeries", "sevoTabWidgetChanged", "General=GeneralTemplate36|Light=LightTemplate2|AirConditioner=AirConditionerTemplate4|Floor Heat=FloorHeatTemplate2|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|IR Emitter=IREmitterTemplate0|Energy=EnergyTemplate0|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0"},
    {9310, "sevoSeries", "", "General=GeneralTemplate0|Digital Inputs=DigitalInputTemplate0|Other=OtherTemplate1"},
    {32784, "motorSeries", "", "General=GeneralTemplate10"},
    {32787, "ioSeries", "", "General=GeneralTemplate31|Light=LightTemplate2|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Auto IR Emitter=IREmitterTemplate2|Energy=EnergyTemplate0|Time=TimeTemplate0"},
    {32788, "ioSeries", "", "General=GeneralTemplate32|Light=LightTemplate4|AirConditioner=AirConditionerTemplate4|Floor Heat=FloorHeatTemplate2|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Auto IR Emitter=IREmitterTemplate2|Energy=EnergyTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0|Message=MessageTemplate2|Ceiling Fan=CeilingFanTemplate0"},
    {32789, "juxSeries", "", "General=GeneralTemplate20|Key Setting=KeySettingTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32791, "orvelSeries", "", "General=GeneralTemplate21|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate2|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32792, "orvelSeries", "", "General=GeneralTemplate22|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate3|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32793, "orvelSeries", "", "General=GeneralTemplate23|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate4|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32794, "BALDRIXSeries", "", "General=GeneralTemplate60|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate10|Light Schedule=LightScheduleTemplate6|Energy=EnergyTemplate1|Time=TimeTemplate1"},
    {32795, "BALDRIXSeries", "BALDRIXTabWidgetChanged", "General=GeneralTemplate60|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate13|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate1"},
    {32796, "BALDRIXSeries", "BALDRIXTabWidgetChanged", "General=GeneralTemplate60|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate11|Light Schedule=LightScheduleTemplate7|Energy=EnergyTemplate2|Time=TimeTemplate1"},
    {32797, "sensorSeries", "sensorWidgetChanged", "General=GeneralTemplate63|Logic=LogicTemplate22|Time=TimeTemplate0|AirConditioner=AirConditionerTemplate6|Floor Heat=FloorHeatTemplate0"},
    {32798, "zuzSeries", "zuzTabWidgetChanged", "General=GeneralTemplate65|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate1|Energy=EnergyTemplate0"},
    {32799, "dovrelSeries", "", "General=GeneralTemplate66|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate3|Remote Control=RemoteControlTemplate0|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0"},
    {32800, "dovrelSeries", "", "General=GeneralTemplate67|Key Setting=KeySettingTemplate0|Time=TimeTemplate0"},
    {32801, "dovrelSeries", "", "General=GeneralTemplate67|Key Setting=KeySettingTemplate0|Time=TimeTemplate0"},
    {32802, "sensorSeries", "sensorWidgetChanged", "General=GeneralTemplate47|Logic=LogicTemplate14|Time=TimeTemplate0"},
    {32804, "juxSeries", "juxTabWidgetChanged", "General=GeneralTemplate21|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate2|Remote Control=RemoteControlTemplate0|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32805, "juxSeries", "juxTabWidgetChanged", "General=GeneralTemplate22|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate3|Remote Control=RemoteControlTemplate0|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32806, "juxSeries", "juxTabWidgetChanged", "General=GeneralTemplate23|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate4|Remote Control=RemoteControlTemplate0|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32807, "juxSeries", "", "General=GeneralTemplate26|AirConditioner=AirConditionerTemplate3|Digital Outputs=DigitalOutputTemplate5|Remote Control=RemoteControlTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32808, "juxSeries", "", "General=GeneralTemplate26|AirConditioner=AirConditionerTemplate3|Digital Outputs=DigitalOutputTemplate6|Remote Control=RemoteControlTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32809, "juxSeries", "", "General=GeneralTemplate26|AirConditioner=AirConditionerTemplate3|Digital Outputs=DigitalOutputTemplate8|Remote Control=RemoteControlTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32811, "rcuSeries", "rcuTabWidgetChanged", "General=GeneralTemplate3|Area=AreaTemplate0|Channel=ChannelTemplate0|Scene=SceneTemplate0|Combination=CombinationTemplate6|Digital Inputs=DigitalInputTemplate0|Energy=EnergyTemplate0|Light Schedule=LightScheduleTemplate0|AirConditioner=AirConditionerTemplate0|AC Schedule=ACScheduleTemplate0|Time=TimeTemplate0|Dry Input Security=DryInputSecurityTemplate0|Public Scene=PublicSceneTemplate0"},
    {32812, "orvelSeries", "", "General=GeneralTemplate19|Light=LightTemplate1|AirConditioner=AirConditionerTemplate1|Floor Heat=FloorHeatTemplate0|Music=MusicTemplate1|Moods/App=MoodsExtraTemplate1|Security=SecurityTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Message=MessageTemplate1|RGB Setting=RgbSettingTemplate0|Image Setting=ImageSettingTemplate1|Energy Meter=EnergyMeterTemplate0|Curtain=CurtainTemplate0|App=AppTemplate0|Energy=EnergyTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0|Dry Input Security=DryInputSecurityTemplate0"},
    {32813, "rcuSeries", "rcuTabWidgetChanged", "General=GeneralTemplate4|Area=AreaTemplate0|Channel=ChannelTemplate0|Scene=SceneTemplate0|Combination=CombinationTemplate5|Digital Inputs=DigitalInputTemplate0|Energy=EnergyTemplate0|Push Alarm=PushAlarmTemplate0|Time=TimeTemplate1|Digital Outputs=DigitalOutputTemplate0|Light Schedule=LightScheduleTemplate0|AirConditioner=AirConditionerTemplate0|AC Schedule=ACScheduleTemplate0|Dry Input Security=DryInputSecurityTemplate0|Device Status=DeviceStatusTemplate0|Public Scene=PublicSceneTemplate0"},
    {32814, "zovSeries", "zovTabWidgetChanged", "General=GeneralTemplate40|Digital Inputs=DigitalInputTemplate0|Time=TimeTemplate1|Light Schedule=LightScheduleTemplate1|Energy=EnergyTemplate0"},
    {32815, "sensorSeries", "sensorWidgetChanged", "General=GeneralTemplate50|Logic=LogicTemplate16|Time=TimeTemplate0|AirConditioner=AirConditionerTemplate6|Floor Heat=FloorHeatTemplate0"},
    {32816, "dimmerSeries", "dimmerTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1"},
    {32817, "dimmerSeries", "dimmerTabWidgetChanged", "General=GeneralTemplate1|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1"},
    {32818, "zovSeries", "zovTabWidgetChanged", "General=GeneralTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate2|Dry Input Security=DryInputSecurityTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Logic=LogicTemplate5"},
    {32819, "ioSeries", "", "General=GeneralTemplate75|Other=OtherTemplate6"},
    {32822, "airSeries", "", "General=GeneralTemplate41|Auto IR Emitter=IREmitterTemplate1|Time=TimeTemplate1|AC Schedule=ACScheduleTemplate0|Logic=LogicTemplate6"},
    {32823, "busSeries", "busTabWidgetChanged", "General=GeneralTemplate48|Logic=LogicTemplate11|Time=TimeTemplate0|Security=DryInputSecurityTemplate1"},
    {32824, "busSeries", "busTabWidgetChanged", "General=GeneralTemplate45|Auto IR Emitter=IREmitterTemplate1|IR Receiver=IRReceiverTemplate0|Security=DryInputSecurityTemplate1|Remote Control=RemoteControlTemplate3|AC Schedule=ACScheduleTemplate0|Logic=LogicTemplate9|Time=TimeTemplate0|Energy=EnergyTemplate0"},
    {32827, "busSeries", "busTabWidgetChanged", "General=GeneralTemplate0|Digital Outputs=DigitalOutputTemplate9|Time=TimeTemplate0|Logic=LogicTemplate12"},
    {32828, "zovSeries", "zovTabWidgetChanged", "General=GeneralTemplate39|Push Alarm=PushAlarmTemplate0|Digital Inputs=DigitalInputTemplate0|Dry Input Security=DryInputSecurityTemplate0|Time=TimeTemplate1|Logic=LogicTemplate3"},
    {32829, "airSeries", "", "General=GeneralTemplate41|Auto IR Emitter=IREmitterTemplate1|Time=TimeTemplate1|AC Schedule=ACScheduleTemplate0|Logic=LogicTemplate7"},
    {32830, "busSeries", "busTabWidgetChanged", "General=GeneralTemplate69|Auto IR Emitter=IREmitterTemplate1|AC Schedule=ACScheduleTemplate0|Time=TimeTemplate0"},
    {32831, "airSeries", "", "General=GeneralTemplate44|Auto IR Emitter=IREmitterTemplate1|IR Receiver=IRReceiverTemplate0|Logic=LogicTemplate8|Remote Control=RemoteControlTemplate3|Time=TimeTemplate1|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Push Alarm=PushAlarmTemplate0|Security=DryInputSecurityTemplate1"},
    {32832, "zuzSeries", "zuzTabWidgetChanged", "General=GeneralTemplate40|Digital Inputs=DigitalInputTemplate0|Time=TimeTemplate1|Light Schedule=LightScheduleTemplate1|Energy=EnergyTemplate0"},
    {32833, "zuzSeries", "zuzTabWidgetChanged", "General=GeneralTemplate39|Push Alarm=PushAlarmTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate2|Dry Input Security=DryInputSecurityTemplate0|Time=TimeTemplate1|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Logic=LogicTemplate5"},
    {32834, "airSeries", "", "General=GeneralTemplate46|Time=TimeTemplate1|Energy=EnergyTemplate0|Logic=LogicTemplate10|Push Alarm=PushAlarmTemplate0|Security=DryInputSecurityTemplate1"},
    {32835, "juxSeries", "juxTabWidgetChanged", "General=GeneralTemplate23|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate4|Remote Control=RemoteControlTemplate0|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate1|Temperature=TemperatureTemplate0"},
    {32836, "juxSeries", "", "General=GeneralTemplate25|AirConditioner=AirConditionerTemplate3|Digital Outputs=DigitalOutputTemplate7|Remote Control=RemoteControlTemplate0|Time=TimeTemplate1|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32837, "juxSeries", "", "General=GeneralTemplate25|AirConditioner=AirConditionerTemplate3|Digital Outputs=DigitalOutputTemplate6|Remote Control=RemoteControlTemplate0|Time=TimeTemplate1|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32838, "airSeries", "", "General=GeneralTemplate43|IR Emitter=IREmitterTemplate0"},
    {32840, "airSeries", "", "General=GeneralTemplate72|IR Emitter=IREmitterTemplate0"},
    {32843, "zovSeries", "zovTabWidgetChanged", "General=GeneralTemplate39|Push Alarm=PushAlarmTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate2|Dry Input Security=DryInputSecurityTemplate0|Time=TimeTemplate1|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Logic=LogicTemplate5"},
    {32844, "juxSeries", "juxTabWidgetChanged", "General=GeneralTemplate21|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate2|Remote Control=RemoteControlTemplate0|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate1|Temperature=TemperatureTemplate0"},
    {32845, "juxSeries", "", "General=GeneralTemplate25|AirConditioner=AirConditionerTemplate3|Digital Outputs=DigitalOutputTemplate5|Remote Control=RemoteControlTemplate0|Time=TimeTemplate1|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32846, "zuzSeries", "zuzTabWidgetChanged", "General=GeneralTemplate74|Push Alarm=PushAlarmTemplate0|Digital Inputs=DigitalInputTemplate0|Dry Input Security=DryInputSecurityTemplate0|Time=TimeTemplate1|Light Schedule=LightScheduleTemplate4|Energy=EnergyTemplate0|Sequence=SequenceTemplate1|Logic=LogicTemplate3"},
    {32847, "zuzSeries", "zuzTabWidgetChanged", "General=GeneralTemplate39|Push Alarm=PushAlarmTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate9|Dry Input Security=DryInputSecurityTemplate0|Time=TimeTemplate1|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Logic=LogicTemplate4"},
    {32848, "audioSeries", "", "General=GeneralTemplate75|Source And Radio=SourceRadioTemplate0"},
    {32849, "airSeries", "", "General=GeneralTemplate49|Time=TimeTemplate1|Light Schedule=LightScheduleTemplate0|Energy=EnergyTemplate0"},
    {32850, "juxSeries", "", "General=GeneralTemplate24|Remote Control=RemoteControlTemplate0|Time=TimeTemplate1|Light Schedule=LightScheduleTemplate1|Energy=EnergyTemplate0"},
    {32851, "juxSeries", "juxTabWidgetChanged", "General=GeneralTemplate22|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate3|Remote Control=RemoteControlTemplate0|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate1|Temperature=TemperatureTemplate0"},
    {32852, "airSeries", "", "General=GeneralTemplate39|Logic=LogicTemplate13|Time=TimeTemplate1|Push Alarm=PushAlarmTemplate0|Device Status=DeviceStatusTemplate0"},
    {32853, "motorSeries", "", "General=GeneralTemplate10"},
    {32855, "fixed", "", "General=GeneralTemplate11|Logic=LogicTemplate0"},
    {32856, "ipportSeries", "ipportTabWidgetChanged", "General=GeneralTemplate7|Push Alarm=PushAlarmTemplate0|RS232 To VOQ-BUS=IPPortRS232ToSBUSDlg|VOQ-BUS To RS232=IPPortSBUSToRS232Dlg|RS485 To VOQ-BUS=IPPortRS485ToSBUSDlg|VOQ-BUS To RS485=IPPortSBUSToRS485Dlg|Time=TimeTemplate1|Device Status=DeviceStatusTemplate0|Water Meter=WaterMeterTemplate0|Energy Meter=EnergyMeterTemplate1"},
    {32864, "fixed", "", "General=GeneralTemplate0|Parameter=MeterParameterTemplate0"},
    {32865, "fixed", "", "General=GeneralTemplate51"},
    {32866, "fixed", "", "General=GeneralTemplate0|TRV=OtherTemplate2"},
    {32868, "sevoSeries", "", "General=GeneralTemplate0|Other=OtherTemplate0|Time=TimeTemplate2"},
    {32869, "sevoSeries", "", "General=GeneralTemplate33|Light=LightTemplate3|Other=OtherTemplate0|Time=TimeTemplate2"},
    {32870, "ioSeries", "", "General=GeneralTemplate33|Light=LightTemplate3|Other=OtherTemplate0|Time=TimeTemplate2"},
    {32871, "sevoSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1|Time=TimeTemplate2"},
    {32872, "sevoSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1"},
    {32873, "ioSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1|Time=TimeTemplate2"},
    {32874, "ioSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1"},
    {32875, "dovrelSeries", "", "General=GeneralTemplate29|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate3|Remote Control=RemoteControlTemplate0|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0"},
    {32876, "dovrelSeries", "", "General=GeneralTemplate30|Key Setting=KeySettingTemplate0|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate5|Remote Control=RemoteControlTemplate0|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0|Energy=EnergyTemplate0|Time=TimeTemplate0|Logic=LogicTemplate2"},
    {32877, "ioSeries", "", "General=GeneralTemplate33|Light=LightTemplate3|Other=OtherTemplate0"},
    {32878, "ioSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1"},
    {32879, "sevoSeries", "", "General=GeneralTemplate0|Other=OtherTemplate0"},
    {32880, "sevoSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1"},
    {32881, "sevoSeries", "", "General=GeneralTemplate33|Light=LightTemplate3|Other=OtherTemplate0"},
    {32890, "zigbeeSeries", "zigbeeTabWidgetChanged", "General=GeneralTemplate17|Zigbee Device=ZigbeeDeviceTemplate0|Push Alarm=PushAlarmTemplate0|Time=TimeTemplate1|Security Basic=ZigbeeSecurityBasicDlg|Security Bypass=ZigbeeSecurityBypassDlg|Logic=LogicTemplate1|Log=ZigbeeLogDlg|Light Schedule=LightScheduleTemplate2|Device Status=DeviceStatusTemplate0"},
    {32891, "audioSeries", "", "General=GeneralTemplate52"},
    {32892, "motorSeries", "", "General=GeneralTemplate10"},
    {32894, "juxSeries", "", "General=GeneralTemplate21|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate2|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32895, "juxSeries", "", "General=GeneralTemplate22|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate3|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32896, "juxSeries", "", "General=GeneralTemplate23|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate4|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32897, "juxSeries", "", "General=GeneralTemplate27|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|Digital Outputs=DigitalOutputTemplate5|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32898, "juxSeries", "", "General=GeneralTemplate27|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|Digital Outputs=DigitalOutputTemplate6|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32899, "juxSeries", "", "General=GeneralTemplate27|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|Digital Outputs=DigitalOutputTemplate8|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32901, "juxSeries", "", "General=GeneralTemplate28|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|Digital Outputs=DigitalOutputTemplate5|Time=TimeTemplate1|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32902, "juxSeries", "", "General=GeneralTemplate28|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|Digital Outputs=DigitalOutputTemplate6|Time=TimeTemplate1|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32903, "juxSeries", "", "General=GeneralTemplate28|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|Digital Outputs=DigitalOutputTemplate7|Time=TimeTemplate1|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {32905, "fixed", "", "General=GeneralTemplate0|AirConditioner=AirConditionerTemplate7"},
    {32906, "fixed", "", "General=GeneralTemplate0|AirConditioner=AirConditionerTemplate10"},
    {32907, "juxSeries", "", "General=GeneralTemplate21|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate2|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate1|Temperature=TemperatureTemplate0"},
    {32908, "juxSeries", "", "General=GeneralTemplate22|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate3|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate1|Temperature=TemperatureTemplate0"},
    {32909, "juxSeries", "", "General=GeneralTemplate23|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate4|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate1|Temperature=TemperatureTemplate0"},
    {32911, "fixed", "", "General=GeneralTemplate37|Light=LightTemplate5|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|IR Emitter=IREmitterTemplate0|Energy=EnergyTemplate0"},
    {32912, "ipportSeries", "ipportTabWidgetChanged", "General=GeneralTemplate8|RS232 To VOQ-BUS=IPPortRS232ToSBUSDlg|VOQ-BUS To RS232=IPPortSBUSToRS232Dlg|RS485 To VOQ-BUS=IPPortRS485ToSBUSDlg|VOQ-BUS To RS485=IPPortSBUSToRS485Dlg|Time=TimeTemplate0|Water Meter=WaterMeterTemplate0|Energy Meter=EnergyMeterTemplate1"},
    {32913, "fixed", "", "General=GeneralTemplate0|Logic=LogicTemplate17|Time=TimeTemplate0"},
    {32914, "fixed", "", "General=GeneralTemplate34"},
    {32915, "tavikSeries", "", "General=GeneralTemplate22|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate3|Light Schedule=LightScheduleTemplate3|Energy=EnergyTemplate0|Time=TimeTemplate0|Temperature=TemperatureTemplate0"},
    {32916, "dovrelSeries", "", "General=GeneralTemplate0|Digital Inputs=DigitalInputTemplate0|Other=OtherTemplate0"},
    {32917, "bexilSeries", "", "General=GeneralTemplate13|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate1|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate0"},
    {32918, "tavikSeries", "", "General=GeneralTemplate19|Light=LightTemplate1|AirConditioner=AirConditionerTemplate1|Floor Heat=FloorHeatTemplate0|Music=MusicTemplate1|Moods/App=MoodsExtraTemplate1|Security=SecurityTemplate0|Digital Outputs=DigitalOutputTemplate1|Message=MessageTemplate1|RGB Setting=RgbSettingTemplate0|Image Setting=ImageSettingTemplate1|Energy Meter=EnergyMeterTemplate0|Curtain=CurtainTemplate0|App=AppTemplate0|Energy=EnergyTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0|Dry Input Security=DryInputSecurityTemplate0"},
    {32920, "dovrelSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1"},
    {32921, "fixed", "", "General=GeneralTemplate0|AirConditioner=AirConditionerTemplate7"},
    {32922, "ioSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1|Time=TimeTemplate2"},
    {32923, "ioSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1"},
    {32924, "sevoSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1|Time=TimeTemplate2"},
    {32925, "sevoSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate1"},
    {32926, "ioSeries", "", "General=GeneralTemplate33|Light=LightTemplate3|Other=OtherTemplate0|Time=TimeTemplate2"},
    {32929, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32930, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32931, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32932, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32934, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32935, "fixed", "", "General=GeneralTemplate55|Security Basic=ZigbeeSecurityBasicDlg|Security Bypass=ZigbeeSecurityBypassDlg|Digital Inputs=DigitalInputTemplate0|Dry Input Security=DryInputSecurityTemplate0|SMS To VOQ-BUS=SMSToSBUSDlg|Message=MessageTemplate4"},
    {32936, "panelBusSeries", "", "General=GeneralTemplate0|AirConditioner=AirConditionerTemplate9"},
    {32937, "fixed", "", "General=GeneralTemplate0|Digital Inputs=DigitalInputTemplate0|Dry Input Security=DryInputSecurityTemplate0"},
    {32938, "ioSeries", "", "General=GeneralTemplate79|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate0"},
    {32939, "fixed", "", "General=GeneralTemplate0|Logic=LogicTemplate17|Time=TimeTemplate0"},
    {32940, "fixed", "", "General=GeneralTemplate0|Logic=LogicTemplate17|Time=TimeTemplate0"},
    {32941, "ioSeries", "", "General=GeneralTemplate75|Digital Inputs=DigitalInputTemplate1|Other=OtherTemplate4"},
    {32943, "zigbeeSeries", "zigbeeTabWidgetChanged", "General=GeneralTemplate57|Zigbee Device=ZigbeeDeviceTemplate1|Push Alarm=PushAlarmTemplate1|Time=TimeTemplate1|Security Basic=ZigbeeSecurityBasicDlg|Security Bypass=ZigbeeSecurityBypassDlg|Logic=LogicTemplate21|Log=ZigbeeLogDlg|Light Schedule=LightScheduleTemplate5|Device Status=DeviceStatusTemplate1"},
    {32944, "sensorSeries", "sensorWidgetChanged", "General=GeneralTemplate56|Logic=LogicTemplate20|Time=TimeTemplate0|Security=DryInputSecurityTemplate1|Radar Config=RadarConfigTemplate0|Digital Inputs=DigitalInputTemplate0"},
    {32948, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32949, "zigbeeSeries", "zigbeeTabWidgetChanged", "General=GeneralTemplate80|Zigbee Device=ZigbeeDeviceTemplate1|Push Alarm=PushAlarmTemplate1|Time=TimeTemplate1|Security Basic=ZigbeeSecurityBasicDlg|Security Bypass=ZigbeeSecurityBypassDlg|Logic=LogicTemplate21|Log=ZigbeeLogDlg|Light Schedule=LightScheduleTemplate5|Device Status=DeviceStatusTemplate1"},
    {32950, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32951, "panelBusSeries", "", "General=GeneralTemplate58|AirConditioner=AirConditionerTemplate9|Floor Heat=FloorHeatTemplate1"},
    {32952, "ipportSeries", "ipportTabWidgetChanged", "General=GeneralTemplate59|RS232 To VOQ-BUS=IPPortRS232ToSBUSDlg|VOQ-BUS To RS232=IPPortSBUSToRS232Dlg|RS485 To VOQ-BUS=IPPortRS485ToSBUSDlg|VOQ-BUS To RS485=IPPortSBUSToRS485Dlg|Time=TimeTemplate0|Water Meter=WaterMeterTemplate0|Energy Meter=EnergyMeterTemplate1|C-BUS=IPPortCBUSDlg"},
    {32953, "fixed", "", "General=GeneralTemplate64"},
    {32954, "sensorSeries", "sensorWidgetChanged", "General=GeneralTemplate70|Logic=LogicTemplate20|Time=TimeTemplate0|Security=DryInputSecurityTemplate1|Digital Inputs=DigitalInputTemplate0|Auto IR Emitter=IREmitterTemplate1|Radar Config=RadarConfigTemplate0"},
    {32962, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32963, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32964, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32966, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32968, "panelBusSeries", "", "General=GeneralTemplate18|Key Setting=KeySettingTemplate0"},
    {32976, "BALDRIXSeries", "BALDRIXTabWidgetChanged", "General=GeneralTemplate62|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate14|Light Schedule=LightScheduleTemplate6|Energy=EnergyTemplate1|Time=TimeTemplate1"},
    {32977, "BALDRIXSeries", "BALDRIXTabWidgetChanged", "General=GeneralTemplate62|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate13|Relay Light Schedule=LightScheduleTemplate7|Time=TimeTemplate1|Control=DaliControlDlg|Channel Comment=DaliChannelCommentTemplate1|Group=DaliGroupTemplate1|Scene=DaliSceneDlg|Parameter=DaliParameterDlg|Command=DaliCommandDlg|Dali Light Schedule=LightScheduleTemplate8"},
    {32978, "BALDRIXSeries", "BALDRIXTabWidgetChanged", "General=GeneralTemplate62|Key Setting=KeySettingTemplate0|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate12|Light Schedule=LightScheduleTemplate7|Energy=EnergyTemplate2|Time=TimeTemplate1"},
    {33040, "motorSeries", "", "General=GeneralTemplate10"},
    {33056, "dimmerSeries", "dimmerTabWidgetChanged", "General=GeneralTemplate2|Area=AreaTemplate0|Channel=ChannelTemplate1|Scene=SceneTemplate1|Sequence=SequenceTemplate0|Energy=EnergyTemplate0|Time=TimeTemplate0|Light Schedule=LightScheduleTemplate1"},
    {33057, "dovrelSeries", "", "General=GeneralTemplate68|Key Setting=KeySettingTemplate0|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|Digital Inputs=DigitalInputTemplate0|Digital Outputs=DigitalOutputTemplate5|Remote Control=RemoteControlTemplate0|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0|Energy=EnergyTemplate0|Time=TimeTemplate0|Logic=LogicTemplate2"},
    {33062, "panelBusSeries", "", "General=GeneralTemplate76|Key Setting=KeySettingTemplate0"},
    {33064, "panelBusSeries", "", "General=GeneralTemplate76|Key Setting=KeySettingTemplate0"},
    {33065, "panelBusSeries", "", "General=GeneralTemplate76|Key Setting=KeySettingTemplate0"},
    {33066, "juxSeries", "", "General=GeneralTemplate27|AirConditioner=AirConditionerTemplate3|Digital Outputs=DigitalOutputTemplate5|Remote Control=RemoteControlTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {33067, "juxSeries", "", "General=GeneralTemplate27|AirConditioner=AirConditionerTemplate3|Digital Outputs=DigitalOutputTemplate6|Remote Control=RemoteControlTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {33068, "juxSeries", "", "General=GeneralTemplate27|AirConditioner=AirConditionerTemplate3|Digital Outputs=DigitalOutputTemplate8|Remote Control=RemoteControlTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2"},
    {33069, "airSeries", "", "General=GeneralTemplate42|Auto IR Emitter=IREmitterTemplate1|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Logic=LogicTemplate6|Security=DryInputSecurityTemplate0"},
    {33071, "sensorSeries", "sensorWidgetChanged", "General=GeneralTemplate70|Logic=LogicTemplate20|Time=TimeTemplate0|Security=DryInputSecurityTemplate1|Digital Inputs=DigitalInputTemplate0|Auto IR Emitter=IREmitterTemplate1|Radar Config=RadarConfigTemplate0"},
    {33074, "KIVOSeries", "", "General=GeneralTemplate77|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate4|Light Schedule=LightScheduleTemplate3|Time=TimeTemplate0|Auto IR Emitter=IREmitterTemplate1|AC Schedule=ACScheduleTemplate0"},
    {33075, "KIVOSeries", "", "General=GeneralTemplate77|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate4|Light Schedule=LightScheduleTemplate3|Time=TimeTemplate0|Auto IR Emitter=IREmitterTemplate1|AC Schedule=ACScheduleTemplate0|Logic=LogicTemplate25"},
    {33076, "sensorSeries", "sensorWidgetChanged", "General=GeneralTemplate47|Logic=LogicTemplate23|Time=TimeTemplate0"},
    {33078, "ipportSeries", "ipportTabWidgetChanged", "General=GeneralTemplate78|AirConditioner=AirConditionerTemplate6|Floor Heat=FloorHeatTemplate0"},
    {33079, "valveSeries", "", "General=GeneralTemplate0"},
    {33081, "zovSeries", "zovTabWidgetChanged", "General=GeneralTemplate0|Digital Inputs=DigitalInputTemplate0|Dry Input Security=DryInputSecurityTemplate0|Time=TimeTemplate0|Logic=LogicTemplate24"},
    {33088, "dovrelSeries", "", "General=GeneralTemplate30|Key Setting=KeySettingTemplate0|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0|Time=TimeTemplate0|Logic=LogicTemplate2"},
    {33089, "dovrelSeries", "", "General=GeneralTemplate29|Key Setting=KeySettingTemplate0"},
    {33090, "KIVOSeries", "", "General=GeneralTemplate77|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate4|Light Schedule=LightScheduleTemplate3|Time=TimeTemplate0|Auto IR Emitter=IREmitterTemplate1|AC Schedule=ACScheduleTemplate0"},
    {33091, "KIVOSeries", "", "General=GeneralTemplate77|Key Setting=KeySettingTemplate0|Digital Outputs=DigitalOutputTemplate4|Light Schedule=LightScheduleTemplate3|Time=TimeTemplate0|Auto IR Emitter=IREmitterTemplate1|AC Schedule=ACScheduleTemplate0|Logic=LogicTemplate25"},
    {33092, "KIVOSeries", "", "General=GeneralTemplate54|Light=LightTemplate6|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|Moods/App=MoodsExtraTemplate2|Security=SecurityTemplate0|Digital Outputs=DigitalOutputTemplate6|Auto IR Emitter=IREmitterTemplate1|Curtain=CurtainTemplate0|Time=TimeTemplate0|AC Schedule=ACScheduleTemplate0|Energy=EnergyTemplate0|Logic=LogicTemplate2|Message=MessageTemplate1"},
    {33093, "fixed", "", "General=GeneralTemplate82|Air Filter=AirFilterTemplate0|Time=TimeTemplate1|Schedule=AirFilterScheduleTemplate0|Device Status=DeviceStatusTemplate0"},
    {33095, "fixed", "", "General=GeneralTemplate82|Dehumidifier=AirDehumidifierTemplate0|Time=TimeTemplate1|Schedule=AirFilterScheduleTemplate0|Device Status=DeviceStatusTemplate0"},
    {33096, "dovrelSeries", "", "General=GeneralTemplate68|Key Setting=KeySettingTemplate0|AirConditioner=AirConditionerTemplate3|Floor Heat=FloorHeatTemplate1|AC Schedule=ACScheduleTemplate0|FH Schedule=FHScheduleTemplate0|Time=TimeTemplate0|Logic=LogicTemplate2"},
    {33097, "sensorSeries", "sensorWidgetChanged", "General=GeneralTemplate81|Logic=LogicTemplate26|Time=TimeTemplate0"},
};

// Classes that the kind/value handlers insert by name.
const char *const kHandlerCodeClasses[] = {
    "IREmitterTemplate0", "IREmitterTemplate1", "TemperatureTemplate0", "IPPortRS232ToSBUSDlg",
    "IPPortSBUSToRS232Dlg", "IPPortRS485ToSBUSDlg", "IPPortSBUSToRS485Dlg", "TimeTemplate0", "TimeTemplate1",
    "DeviceStatusTemplate0", "WaterMeterTemplate0", "EnergyMeterTemplate1", "SolarTemplate0",
};

std::unique_ptr<MainPlatform> open(int type)
{
    std::unique_ptr<MainPlatform> w(new MainPlatform);
    w->subnetId = 1;
    w->deviceId = 9;
    w->deviceType = type;
    w->info = QStringLiteral("1-9-X");
    w->initTabWidget();
    return w;
}

} // namespace

class TestTabSets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyListedType_data();
    void everyListedType();
    void unlistedTypes_data();
    void unlistedTypes();
    void everyTypeListedOnce();
    void seriesAddNothingForOtherTypes();
    void registryServesEveryNamedClass();
    void registryPagesCarryTheirClass();
    void unknownClassGetsPlaceholder();
};

void TestTabSets::initTestCase()
{
    QVERIFY2(!voqtest::appDir().isEmpty(), "run through isolated.sh");
    voqtest::startCore();
}

void TestTabSets::everyListedType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("classes");
    for (const Expected &e : kExpected) {
        QStringList titles;
        QStringList classes;
        for (const QString &tab : QString::fromLatin1(e.tabs).split('|')) {
            titles << tab.section('=', 0, 0);
            classes << tab.section('=', 1, 1);
        }
        QTest::addRow("%d", e.type) << e.type << QString::fromLatin1(e.series) << QString::fromLatin1(e.handler) << titles
                                    << classes;
    }
}

void TestTabSets::everyListedType()
{
    QFETCH(int, type);
    QFETCH(QString, series);
    QFETCH(QString, handler);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, classes);

    const TabSetRow *row = tabSetRowFor(type);
    QVERIFY(row);
    QCOMPARE(seriesName(row->series), series);
    const HandlerRow *handlerRow = handlerRowFor(type);
    QCOMPARE(handlerRow ? handlerName(handlerRow->handler) : QString(), handler);

    auto w = open(type);
    QCOMPARE(w->tabTitles(), titles);
    QCOMPARE(w->pageClasses(), classes);
    for (int i = 0; i < w->tabCount(); ++i) {
        QWidget *page = w->pageAt(i);
        auto *dialog = qobject_cast<MyDialog *>(page);
        QVERIFY(dialog);
        QCOMPARE(dialog->deviceType, type);
        QCOMPARE(dialog->info, QStringLiteral("1-9-X"));
        QCOMPARE(page->parentWidget() != nullptr, true);
        QVERIFY(w->isAncestorOf(page));
        if (classes.at(i) == QLatin1String("RadarConfigTemplate0"))
            QVERIFY(qobject_cast<RadarConfigTemplate0 *>(page));
        else
            QCOMPARE(page->objectName(), classes.at(i));
    }
}

void TestTabSets::unlistedTypes_data()
{
    QTest::addColumn<int>("type");
    // Inside the relay and bexil ranges, the neighbours of listed types,
    // and the ends of the 16-bit range.
    for (int type : {0, 1, 425, 427, 429, 439, 441, 6001, 6005, 6009, 6011, 6019, 6021, 7091, 7093, 9011, 32785,
                     32786, 32790, 32803, 33098, 65535})
        QTest::addRow("%d", type) << type;
}

void TestTabSets::unlistedTypes()
{
    QFETCH(int, type);
    QVERIFY(!tabSetRowFor(type));
    QVERIFY(!handlerRowFor(type));
    auto w = open(type);
    QCOMPARE(w->tabTitles(), QStringList{"General"});
    QCOMPARE(w->pageClasses(), QStringList{"GeneralTemplate0"});

    // A firmware report changes the title only.
    w->tabWidgetChanged(QStringLiteral("V9.99"), 9.99f, 2, 15);
    QCOMPARE(w->tabTitles(), QStringList{"General"});
}

void TestTabSets::everyTypeListedOnce()
{
    // No type in two rows (a row found first would hide the other).
    QSet<int> seen;
    int count = 0;
    for (const TabSetRow &row : tabSetTable()) {
        for (int type : row.types) {
            QVERIFY2(!seen.contains(type), qPrintable(QString::number(type)));
            seen.insert(type);
            ++count;
        }
    }
    QCOMPARE(count, int(sizeof(kExpected) / sizeof(kExpected[0])));
    QSet<int> handled;
    for (const HandlerRow &row : handlerTable()) {
        for (int type : row.types) {
            QVERIFY2(!handled.contains(type), qPrintable(QString::number(type)));
            handled.insert(type);
        }
    }
    QCOMPARE(handled.size(), 68);
}

void TestTabSets::seriesAddNothingForOtherTypes()
{
    auto w = open(424);
    const QStringList titles = w->tabTitles();
    w->sensorSeries();
    w->dimmerSeries();
    w->valveSeries();
    w->KIVOSeries();
    QCOMPARE(w->tabTitles(), titles);
}

void TestTabSets::registryServesEveryNamedClass()
{
    QSet<QString> named;
    for (const TabSetRow &row : tabSetTable()) {
        for (const TabSpec &tab : row.tabs)
            named.insert(QString::fromLatin1(tab.pageClass));
    }
    for (const TabSpec &tab : defaultTabSet())
        named.insert(QString::fromLatin1(tab.pageClass));
    for (const HandlerRow &row : handlerTable()) {
        for (const VersionStage &stage : row.stages) {
            for (const TabInsert &tab : stage.inserts)
                named.insert(QString::fromLatin1(tab.pageClass));
        }
    }
    for (const char *name : kHandlerCodeClasses)
        named.insert(QString::fromLatin1(name));

    const QStringList names = pageRegistry().names();
    for (const QString &name : named)
        QVERIFY2(pageRegistry().contains(name), qPrintable(name));
    // And nothing else: every registered class is used by some device.
    for (const QString &name : names)
        QVERIFY2(named.contains(name), qPrintable(name));
    QCOMPARE(names.size(), 259);
}

void TestTabSets::registryPagesCarryTheirClass()
{
    QWidget parent;
    for (const QString &name : pageRegistry().names()) {
        QWidget *page = pageRegistry().create(name, &parent);
        QVERIFY2(qobject_cast<MyDialog *>(page), qPrintable(name));
        QCOMPARE(page->parentWidget(), &parent);
        QCOMPARE(PageRegistry::pageClassOf(page), name);
        bool exists = name == QLatin1String("RadarConfigTemplate0");
        for (const auto *family : {&generalPageFactories(), &channelPageFactories(), &zigbeePageFactories(),
                                   &scenePageFactories(), &securityPageFactories(), &logicPageFactories(),
                                   &publicScenePageFactories(), &rgbwPageFactories()})
            for (const PageFactoryEntry &landed : *family)
                exists = exists || name == QLatin1String(landed.pageClass);
        QCOMPARE(pageRegistry().isPlaceholder(name), !exists);
        QCOMPARE(qobject_cast<PlaceholderPage *>(page) != nullptr, !exists);
        delete page;
    }
}

void TestTabSets::unknownClassGetsPlaceholder()
{
    voqtest::LogCapture log;
    QWidget parent;
    QWidget *page = pageRegistry().create(QStringLiteral("NoSuchTemplate7"), &parent);
    QVERIFY(qobject_cast<PlaceholderPage *>(page));
    QCOMPARE(page->objectName(), QStringLiteral("NoSuchTemplate7"));
    QVERIFY(log.contains(QStringLiteral("NoSuchTemplate7")));
}

QTEST_MAIN(TestTabSets)
#include "tst_tabsets.moc"
