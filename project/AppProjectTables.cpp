#include "AppProjectTables.h"

#include <QHash>

namespace appschema {

namespace {

// Column lists in a compact form: "Name" is an INTEGER column, "Name:t"
// TEXT, "Name:f" float.
struct TableText {
    const char *name;
    Clearing clearing;
    std::initializer_list<const char *> roomColumns;
    std::initializer_list<const char *> columns;
};

const TableText kTables[] = {
    {"tbl_AirConditioner", Clearing::Emptied, {},
     {"RoomID", "SubnetID", "DeviceID", "Channel", "remark:t", "AirConditionerNO", "currentTemperature",
      "currentCoolTemperature", "currentHeatTemperature", "currentAutoTemperature", "currentDryTemperature", "status",
      "mode", "speed", "AirConditionerType", "OriginalType", "temperatureUnit", "function:t", "highLimit:t", "lowLimit:t",
      "Version:t", "roomTemperature", "roomTemperatureType"}},
    {"tbl_Appliance", Clearing::Emptied, {},
     {"RoomID", "ApplianceID", "ID", "SubnetID", "DeviceID", "Channel", "ApplianceRemark:t", "ApplianceImageName:t",
      "Brightness", "OriginalType"}},
    {"tbl_Audio", Clearing::Emptied, {},
     {"RoomID", "SubnetID", "DeviceID", "musicNum", "fileNum", "status", "volume", "audioType", "Version:t", "MusicType",
      "NuvoIP:t", "ArylicName:t", "ArylicType", "ArylicLocal:t", "ArylicVersion:t", "ArylicMac:t", "ArylicIP:t", "ZoneNo",
      "ZoneSubnetID", "ZoneDeviceID"}},
    {"tbl_AudioArylic", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "ArylicID", "ArylicIP:t", "ArylicMac:t", "ArylicName:t", "ArylicVersion:t", "ArylicLocal:t",
      "ZoneSubnetID", "ZoneDeviceID", "ZoneNo", "ArylicType"}},
    {"tbl_AudioLink", Clearing::Kept, {},
     {"audioLinkID", "audioName:t", "audioUrl:t"}},
    {"tbl_BMS", Clearing::Emptied, {},
     {"ID", "RoomID", "BMSID", "SubnetID", "DeviceID", "Channel", "BMSRemark:t", "Type", "BMSImageName:t", "BMSUnit:t",
      "BMSUnit2:t", "BMSMeasureLow:f", "BMSMeasureHigh:f", "BMSMaxValue:f", "BMSMinValue:f"}},
    {"tbl_Curtain", Clearing::Emptied, {},
     {"RoomID", "CurtainID", "ID", "SubnetID", "DeviceID", "CurtainType", "SwitchNo", "SwitchNo2", "SwitchNo3",
      "reverseControl", "OriginalType", "CurtainRemark:t", "percentage", "Version:t", "IconName:t", "TuyaID:t",
      "ConnectStop"}},
    {"tbl_Floor", Clearing::Kept, {},
     {"floorID", "floorName:t", "iconName:t", "ID"}},
    {"tbl_FloorDevice", Clearing::Kept, {},
     {"floorID", "deviceID", "deviceType", "percentageX:f", "percentageY:f"}},
    {"tbl_HealthSensor", Clearing::Emptied, {},
     {"RoomID", "HealthSensorID", "SubnetID", "DeviceID", "HealthSensorRemark:t"}},
    {"tbl_HkCamera", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "cameraID", "ID", "comment:t", "ip_domain:t", "remote_ip_domain:t", "user:t", "port:t", "password:t",
      "rtspAddress:t", "remote_rtspAddress:t"}},
    {"tbl_HomepageFunction", Clearing::Kept, {},
     {"CameraBool", "IntercomBool", "MoodsBool", "SecurityBool", "PowerMeterBool", "HealthSensorBool", "RelayDeviceBool",
      "LockBool", "WaterBool", "BMSBool", "SIPBool", "SceneBool"}},
    {"tbl_HomeTheater", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "HomeTheaterID", "TvBool", "ProjectorBool", "KodiBool", "DvdBool", "FavBool", "TvboxBool",
      "HomeTheaterName:t", "HomeTheaterIconName:t", "AvrBool", "FirstFunction"}},
    {"tbl_Intercom", Clearing::RoomRows, {"RoomID"},
     {"ID", "IntercomID", "RoomID", "IntercomRemark:t", "IntercomIP:t", "AnswerType", "MicrophoneType", "DeviceType",
      "Account:t", "Password:t", "DoorType", "Door1ID:t", "Door2ID:t", "Door1Remark:t", "Door2Remark:t"}},
    {"tbl_IntercomDahua", Clearing::RoomRows, {"RoomID"},
     {"ID", "IntercomID", "RoomID", "IntercomRemark:t", "IntercomIP:t", "IntercomPort:t", "IntercomUser:t",
      "IntercomPwd:t", "IntercomType", "AnswerType"}},
    {"tbl_Kodi", Clearing::RoomRows, {"roomID"},
     {"roomID", "ip_address:t", "port", "userName:t", "password:t", "subnetID", "deviceID", "channel", "bSend"}},
    {"tbl_Light", Clearing::Emptied, {},
     {"OriginalType", "IconNameOfLightOn:t", "Rgb", "Fade", "Version:t", "ID", "Channel", "LightType", "DeviceID",
      "LightID", "LightRemark:t", "SubnetID", "RoomID", "IconNameOfLightOff:t", "Brightness", "USID"}},
    {"tbl_Location", Clearing::Kept, {},
     {"country:t", "latitude:f", "city:t", "longitude:f"}},
    {"tbl_Mood", Clearing::Emptied, {},
     {"MoodID", "MoodName:t", "MoodIconName:t", "ID", "RoomID", "DiyBool", "LightBool", "Ac1Bool", "Ac2Bool", "FloorBool",
      "AudioBool", "CurtainBool"}},
    {"tbl_MoodAirStatus", Clearing::Emptied, {},
     {"RoomID", "MoodID", "SubnetID", "DeviceID", "Channel", "currentTemperature", "currentAutoTemperature",
      "currentDryTemperature", "currentHeatTemperature", "currentCoolTemperature", "mode", "speed", "status",
      "OriginalType", "AirConditionerType", "temperatureUnit", "AirConditionerNO", "remark:t"}},
    {"tbl_MoodAudioStatus", Clearing::Emptied, {},
     {"RoomID", "MoodID", "SubnetID", "DeviceID", "status", "volume", "audioType", "fileNum", "musicNum"}},
    {"tbl_MoodCommand", Clearing::Emptied, {},
     {"CommandID", "MoodID", "RoomID", "SubnetID", "DeviceID", "CommandType", "Parameter1", "Parameter2", "Parameter3",
      "Parameter4", "HomeTheaterID"}},
    {"tbl_MoodCurtainStatus", Clearing::Emptied, {},
     {"RoomID", "MoodID", "SubnetID", "DeviceID", "CurtainID", "CurtainType", "SwitchNo", "SwitchNo2", "SwitchNo3",
      "reverseControl", "percentage", "TuyaID:t", "ConnectStop"}},
    {"tbl_MoodLightStatus", Clearing::Emptied, {},
     {"OriginalType", "IconNameOfLightOn:t", "Rgb", "Fade", "Channel", "MoodID", "LightType", "LightID", "DeviceID",
      "LightRemark:t", "SubnetID", "RoomID", "IconNameOfLightOff:t", "USID", "Brightness"}},
    {"tbl_Music", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "Source", "FolderID", "FolderName:t", "MusicID", "MusicName:t"}},
    {"tbl_Network", Clearing::Emptied, {},
     {"subnetID", "deviceID", "iP_port_mac:t", "password:t", "serverIP:t", "domain_name:t", "celluar_data_switch",
      "priority", "house_name:t", "priority_server", "Version:t", "OriginalType", "project_subnetID:t",
      "project_deviceID:t", "serverType", "static_serverIP:t", "static_domain:t"}},
    {"tbl_PowerMeter", Clearing::Emptied, {},
     {"RoomID", "SubnetID:t", "DeviceID:t", "Channel:t", "type", "degree:t", "ladder:t", "priceUnit:t",
      "PowerMeterRemark:t"}},
    {"tbl_RemoteControl", Clearing::Emptied, {},
     {"RoomID", "SubnetID", "DeviceID", "Type", "Remark:t", "tv_version"}},
    {"tbl_Room", Clearing::Emptied, {},
     {"RoomID", "ID", "IconName:t", "RoomName:t", "displayType"}},
    {"tbl_DravonRemoteControl", Clearing::RoomRows, {"mood01RoomID", "mood02RoomID", "mood03RoomID", "tvOrTvBox04RoomID", "dvd05RoomID"},
     {"mood01RoomID", "mood01MoodID", "mood02RoomID", "mood02MoodID", "mood03RoomID", "mood03MoodID", "tvOrTvBox04RoomID",
      "tvOrTvBox04Type", "dvd05RoomID", "dvd05Type"}},
    {"tbl_Scene", Clearing::Emptied, {},
     {"RoomID", "DeviceID", "SceneImageName:t", "SceneRemark:t", "Brightness", "OriginalType", "Channel", "SceneID",
      "SubnetID", "ID"}},
    {"tbl_Schedule", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "scheduleID", "scheduleType", "scheduleRemark:t"}},
    {"tbl_Security", Clearing::Emptied, {},
     {"RoomID", "SubnetID", "DeviceID", "AreaNo", "UnlockPwd", "SecurityPwd"}},
    {"tbl_Sensor", Clearing::Emptied, {},
     {"RoomID", "SensorID", "SubnetID", "DeviceID", "Channel", "SensorRemark:t", "SensorType", "Condition", "ID",
      "IconName:t"}},
    {"tbl_SipAccount", Clearing::Kept, {},
     {"SipID", "SipServer:t", "ProxyServer:t", "SipProxyServer:t", "SipPwd:t", "SipAccount:t", "SipPort:t", "SipRemark:t",
      "Transport", "enDisFlag", "DoorType", "Door1ID:t", "Door2ID:t", "Door1Remark:t", "Door2Remark:t"}},
    {"tbl_SipPhoneBook", Clearing::Kept, {},
     {"ID", "IsAdmin", "AccountRemark:t", "AccountID", "Account:t"}},
    {"tbl_SipRecrntCall", Clearing::Kept, {},
     {"RecentCallAccount:t", "RecentCallID", "RecentCallTime:t", "RecentCallType", "RecentCallAccountRemark:t"}},
    {"tbl_TTLock", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "account:t", "password:t"}},
    {"tbl_TuyaSmartLock", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "country_code:t", "email:t", "password:t"}},
    {"tbl_TuyaSmartLockDevice", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "lockID:t", "cameraID:t"}},
    {"tbl_TuyaSmartLockTempPassword", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "tempID", "lockID:t", "bDisposable", "invalidTime", "effectiveTime", "phase", "password:t", "name:t"}},
    {"tbl_Tv", Clearing::Emptied, {},
     {"RoomID", "SubnetID", "DeviceID", "Channel", "ChannelType", "Status", "ButtonID", "Type", "FavIconName:t"}},
    {"tbl_Version", Clearing::RoomRows, {"RoomID"},
     {"RoomID", "tv_version", "lock_version", "intercom_version"}},
    {"tbl_WaterManager", Clearing::Emptied, {},
     {"WaterManagerID", "WaterManagerRemark:t", "WaterTankType", "WaterTankMaxCapacity:f", "WaterTankUnit:t",
      "WaterTankSubnetID", "WaterTankDeviceID", "WaterTankChannel", "WaterMeterSubnetID", "WaterMeterDeviceID",
      "WaterMeterChannel", "WaterTempSubnetID", "WaterTempDeviceID", "WaterTempChannel", "WaterTankMaxValue:f",
      "WaterTankMinValue:f", "ReverseControl", "WaterPumpSubnetID", "WaterPumpDeviceID", "WaterPumpChannel",
      "WaterTankMinCapacity:f"}},
    {"tbl_Weather", Clearing::Emptied, {},
     {"RoomID", "SubnetID", "DeviceID", "server_subnetID", "server_deviceID", "type", "iP_port_mac:t", "password:t",
      "serverIP:t"}},
    {"tbl_Zigbee", Clearing::Kept, {},
     {"SubnetID", "DeviceID"}},
};

QVector<AppTable> buildTables()
{
    QVector<AppTable> out;
    for (const TableText &tt : kTables) {
        AppTable t;
        t.name = QString::fromLatin1(tt.name);
        t.clearing = tt.clearing;
        for (const char *r : tt.roomColumns)
            t.roomColumns << QString::fromLatin1(r);
        for (const char *c : tt.columns)
            t.columns.append(schema::parseColumn(c, schema::TypeWords::App));
        out.append(t);
    }
    return out;
}

// The five rooms of a new project, then the homepage (room 0).
const char *const kDefaultRoomNames[] = {"Living Room", "Kitchen", "Master Room", "Kids Room", "Bath Room"};

QHash<QString, DefaultRows> buildDefaultRows()
{
    QHash<QString, DefaultRows> out;
    DefaultRows functions;
    functions.columns = QStringList{"CameraBool", "IntercomBool", "MoodsBool", "SecurityBool", "PowerMeterBool",
                                    "HealthSensorBool", "RelayDeviceBool", "LockBool", "WaterBool", "BMSBool", "SIPBool",
                                    "SceneBool"};
    QVariantList allOn;
    for (int i = 0; i < functions.columns.size(); ++i)
        allOn << 1;
    functions.rows << allOn;
    out.insert(QStringLiteral("tbl_HomepageFunction"), functions);

    DefaultRows rooms;
    rooms.columns = QStringList{"RoomID", "ID", "displayType", "IconName", "RoomName"};
    for (int n = 1; n <= 5; ++n)
        rooms.rows << QVariantList{n, n, 0, QString::asprintf("room_%d", n), QString::fromLatin1(kDefaultRoomNames[n - 1])};
    rooms.rows << QVariantList{0, 0, 0, QStringLiteral("room_1"), QStringLiteral("homepage")};
    out.insert(QStringLiteral("tbl_Room"), rooms);
    return out;
}

} // namespace

QString appDatabaseVersionText()
{
    return QString::asprintf("%.1f", kAppDatabaseVersion);
}

const QVector<AppTable> &appTables()
{
    static const QVector<AppTable> all = buildTables();
    return all;
}

const AppTable *appTable(const QString &name)
{
    for (const AppTable &t : appTables())
        if (t.name == name)
            return &t;
    return nullptr;
}

QStringList appTableNames()
{
    QStringList out;
    for (const AppTable &t : appTables())
        out << t.name;
    return out;
}

const DefaultRows &defaultRows(const QString &table)
{
    static const QHash<QString, DefaultRows> all = buildDefaultRows();
    static const DefaultRows none;
    const auto it = all.constFind(table);
    return it == all.cend() ? none : *it;
}

} // namespace appschema
