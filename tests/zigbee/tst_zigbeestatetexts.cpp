// State texts of the gateway's sub-device records: with the markup taken
// off by python's html.parser, each text must read as a JSON object
// (json.loads) with the expected members in order; a few exact strings pin
// the markup itself.
#include "TestApp.h"

#include "core/records/ZigbeeStateTexts.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

const char kJsonScript[] = R"PY(
import json, sys
from html.parser import HTMLParser

class Text(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
    def handle_data(self, data):
        self.parts.append(data)

def show(v):
    return "[" + ",".join(v) + "]" if isinstance(v, list) else v

for line in open(sys.argv[1], encoding="utf-8").read().split("\n")[:-1]:
    p = Text()
    p.feed(line)
    p.close()
    plain = "".join(p.parts)
    if not plain:
        print("<empty>")
        continue
    members = json.loads(plain, object_pairs_hook=list)
    print("|".join(k + "=" + show(v) for k, v in members))
)PY";

void setType(char (&type)[4], const char *code) { std::memcpy(type, code, 4); }
void setText(char *field, int width, const char *text)
{
    std::memset(field, 0, size_t(width));
    std::memcpy(field, text, qMin<size_t>(size_t(width), std::strlen(text)));
}
void setTime(quint8 (&t)[7], std::initializer_list<int> v)
{
    int i = 0;
    for (int x : v)
        t[i++] = quint8(x);
}

const char kT2024[] = "LastUpdateTime=2024-01-02 03:04:05";
const char kT0[] = "LastUpdateTime=0000-00-00 00:00:00";

struct Case {
    const char *name;
    std::function<QString()> render;
    QString expected;
};

QString last(const char *t) { return QString::fromLatin1(t); }

QList<Case> cases()
{
    QList<Case> c;
    auto power = [](quint8 state, quint8 alarm) {
        tagVOQPowerManagement r{};
        r.state = state;
        r.alarm = alarm;
        r.consumption = 1.5f;
        r.voltage = 230.0f;
        r.current = 0.25f;
        r.activePower = 0.0f;
        setTime(r.lastUpdateTime, {0x07, 0xE8, 1, 2, 3, 4, 5});
        return zigbeePowerManagementState(r);
    };
    const QString powerHead = QStringLiteral("Consumption=1.50(KWh)|Voltage=230.0(V)|Current=0.25(A)|ActivePower=0.0(W)|");
    c << Case{"power alarm 0x05", [=] { return power(1, 0x05); },
              "State=On|" + powerHead + "Alarm=[Excessive instantaneous power,Excessive instantaneous current]|" + last(kT2024)};
    c << Case{"power alarm 0xF8", [=] { return power(0, 0xF8); }, "State=Off|" + powerHead + last(kT2024)};
    c << Case{"power alarm 0x07", [=] { return power(2, 0x07); },
              "State=On|" + powerHead
                  + "Alarm=[Excessive instantaneous power,Excessive instantaneous voltage,Excessive instantaneous current]|"
                  + last(kT2024)};

    auto light = [](const char *type, quint8 state, quint8 level) {
        tagVOQLighting r{};
        setType(r.type, type);
        r.state = state;
        r.level = level;
        r.temperature = 2700.9f;
        r.hue = 300;
        r.saturation = 254;
        return zigbeeLightingState(r);
    };
    c << Case{"light 1109", [=] { return light("1109", 1, 200); }, "State=On|Level=200%|Temperature=2700(Kelvin)|" + last(kT0)};
    c << Case{"light 1110", [=] { return light("1110", 0, 0); }, "State=Off|Level=0%|HUE=300|Saturation=254|" + last(kT0)};
    for (const char *t : {"1105", "1106", "1107", "1108", "1124", "1125"})
        c << Case{"light dimmer", [=] { return light(t, 1, 75); }, "State=On|Level=75%|" + last(kT0)};
    for (const char *t : {"1104", "    ", "1A05", "1111"})
        c << Case{"light on/off", [=] { return light(t, 1, 75); }, "State=On|" + last(kT0)};

    auto security = [](const char *type, std::function<void(tagVOQSecurity &)> set) {
        tagVOQSecurity r{};
        setType(r.type, type);
        set(r);
        setTime(r.lastUpdateTime, {0x07, 0xE5, 3, 4, 5, 6, 7});
        return zigbeeSecurityState(r);
    };
    const QString t2021 = QStringLiteral("LastUpdateTime=2021-03-04 05:06:07");
    c << Case{"lock not reported", [=] { return security("1203", [](tagVOQSecurity &r) {
                  r.lockState = 0xFF; r.doorState = 0xFF; r.soundVolume = 7; }); },
              "SoundVolume=7|" + t2021};
    c << Case{"lock open, mute", [=] { return security("1203", [](tagVOQSecurity &r) { r.batteryPercentage = 50; }); },
              "State=Not Fully Locked|DoorState=Open|SoundVolume=Mute|BatteryPercentage=50%|" + t2021};
    c << Case{"lock 3 door 5", [=] { return security("1203", [](tagVOQSecurity &r) {
                  r.lockState = 3; r.doorState = 5; r.soundVolume = 1; }); },
              "State=Internal Locked|DoorState=Closed|SoundVolume=1|" + t2021};
    c << Case{"lock 2 and 1", [=] { return security("1203", [](tagVOQSecurity &r) {
                  r.lockState = 2; r.doorState = 0xFF; r.soundVolume = 0; }); },
              "State=Unlock|SoundVolume=Mute|" + t2021};
    c << Case{"1205 movement, delay on", [=] { return security("1205", [](tagVOQSecurity &r) {
                  r.alarm = 1; r.secFunctionFlag = 2; r.sec24HourMode = 3; r.secMode = 0x06; r.secDelay = 0x86; }); },
              "Alarm=Movement|Tamper=Normal|SecFunctionFlag=Disable|Sec24HourMode=N/A|SecMode=Away;Night;Delay;|SecDelay=2X|" + t2021};
    c << Case{"1205 no movement", [=] { return security("1205", [](tagVOQSecurity &r) {
                  r.sec24HourMode = 16; r.secMode = 0xFF; r.secDelay = 0x81; }); },
              "Alarm=No Movement|Tamper=Normal|SecFunctionFlag=Disable|Sec24HourMode=Current|"
              "SecMode=Vacation;Away;Night;Night With Guest;Day;Delay;|SecDelay=1X|" + t2021};
    c << Case{"1204 detected, delay off", [=] { return security("1204", [](tagVOQSecurity &r) {
                  r.alarm = 1; r.tamper = 1; r.secFunctionFlag = 1; r.sec24HourMode = 8; r.secDelay = 0x07; }); },
              "Alarm=Detected|Tamper=Detected|SecFunctionFlag=Enable|Sec24HourMode=Salience Emergency|SecMode=N/A|SecDelay=N/A|" + t2021};
    c << Case{"1208 delay 4X", [=] { return security("1208", [](tagVOQSecurity &r) {
                  r.sec24HourMode = 4; r.secMode = 0x08; r.secDelay = 0x84; }); },
              "Alarm=Normal|Tamper=Normal|SecFunctionFlag=Disable|Sec24HourMode=Panic|SecMode=Night With Guest;Delay;|SecDelay=4X|" + t2021};
    c << Case{"1209 no factor", [=] { return security("1209", [](tagVOQSecurity &r) {
                  r.sec24HourMode = 1; r.secMode = 0x11; r.secDelay = 0x80; }); },
              "Alarm=Normal|Tamper=Normal|SecFunctionFlag=Disable|Sec24HourMode=Fire|SecMode=Vacation;Day;Delay;|SecDelay=N/A|" + t2021};
    c << Case{"1206 smoke, battery failed", [=] { return security("1206", [](tagVOQSecurity &r) {
                  r.smokeGasType = 0x21; r.batteryStatus = 1; r.batteryLow = 1; r.batteryPercentage = 40; }); },
              "Alarm=Normal|Tamper=Normal|SmokeGasType=[Smoke detection,Unknown gas detection]|BatteryStatus=Battery failure|" + t2021};
    c << Case{"1210 every gas", [=] { return security("1210", [](tagVOQSecurity &r) { r.smokeGasType = 0xFF; }); },
              "Alarm=Normal|Tamper=Normal|SmokeGasType=[Smoke detection,CO concentration detection,CO2 concentration detection,"
              "Natural gas concentration detection,Petroleum liquefied gas detection,Unknown gas detection]|" + t2021};
    c << Case{"1206 no gas, low battery 0%", [=] { return security("1206", [](tagVOQSecurity &r) {
                  r.smokeGasType = 0xC0; r.batteryLow = 1; }); },
              "Alarm=Normal|Tamper=Normal|BatteryPercentage=0%|" + t2021};
    c << Case{"1207", [=] { return security("1207", [](tagVOQSecurity &r) { r.alarm = 9; r.batteryPercentage = 1; }); },
              "Alarm=Detected|Tamper=Normal|BatteryPercentage=1%|" + t2021};
    c << Case{"1202 panic", [=] { return security("1202", [](tagVOQSecurity &r) { r.command = 4; }); },
              "Command =Panic Alarm|" + t2021};
    c << Case{"1202 fire", [=] { return security("1202", [](tagVOQSecurity &r) { r.command = 3; }); },
              "Command =Fire Alarm|" + t2021};
    c << Case{"1202 emergency", [=] { return security("1202", [](tagVOQSecurity &r) { r.command = 2; }); },
              "Command =Emergency Alarm|" + t2021};
    for (int command : {0, 1, 5})
        c << Case{"1202 no command", [=] { return security("1202", [=](tagVOQSecurity &r) { r.command = quint8(command); }); },
                  t2021};
    c << Case{"1201", [=] { return security("1201", [](tagVOQSecurity &r) { r.alarm = 1; }); }, t2021};

    auto curtain = [](quint8 level, quint8 mode) {
        tagVOQCurtain r{};
        r.level = level;
        r.runMode = r.calibrateMode = r.workMode = r.ledMode = mode;
        return zigbeeCurtainState(r);
    };
    c << Case{"curtain normal", [=] { return curtain(100, 0); },
              "Level=100%|RunMode=Normal|CalibrateMode=Normal|WorkMode=Normal|LEDMode=No display|" + last(kT0)};
    c << Case{"curtain modes 2", [=] { return curtain(5, 2); },
              "Level=5%|RunMode=Reverse|CalibrateMode=Calibrate|WorkMode=Standby|LEDMode=Display according to the status|" + last(kT0)};

    auto fan = [](const char *type, quint8 state, quint8 work, quint8 fanMode, quint8 unit, qint8 room, quint8 setting) {
        tagVOQFanTemperature r{};
        setType(r.type, type);
        r.state = state;
        r.workMode = work;
        r.fanMode = fanMode;
        r.temperatureUnit = unit;
        r.roomTemperature = room;
        r.settingTemperature = setting;
        return zigbeeFanTemperatureState(r);
    };
    c << Case{"ac off", [=] { return fan("1304", 0, 1, 3, 0, -5, 22); }, "State=Off|RoomTemperature=-5(°C)|" + last(kT0)};
    c << Case{"ac fan mode", [=] { return fan("1304", 1, 2, 0, 0, 24, 22); },
              "State=On|RoomTemperature=24(°C)|WorkMode=FAN|FanMode=Auto|" + last(kT0)};
    c << Case{"ac mode 7", [=] { return fan("1304", 1, 7, 4, 2, 24, 0xFB); },
              "State=On|RoomTemperature=24(°F)|SettingTemperature=251(°F)|WorkMode=Cool|FanMode=Auto|" + last(kT0)};
    c << Case{"ac heat low", [=] { return fan("1304", 1, 1, 3, 0, 24, 22); },
              "State=On|RoomTemperature=24(°C)|SettingTemperature=22(°C)|WorkMode=Heat|FanMode=Low|" + last(kT0)};
    c << Case{"ac auto high", [=] { return fan("1304", 1, 3, 1, 0, 24, 22); },
              "State=On|RoomTemperature=24(°C)|SettingTemperature=22(°C)|WorkMode=Auto|FanMode=High|" + last(kT0)};
    for (const char *t : {"1305", "1350", "1351"})
        c << Case{"fan on", [=] { return fan(t, 1, 1, 2, 0, 24, 22); }, "State=On|RoomTemperature=24(°C)|FanMode=Medium|" + last(kT0)};
    c << Case{"fan off", [=] { return fan("1350", 0, 1, 2, 0, 24, 22); }, "State=Off|RoomTemperature=24(°C)|" + last(kT0)};

    auto scene = [](quint8 reverse) {
        tagVOQSceneSwitch r{};
        r.onOffStatusReverse = reverse;
        return zigbeeSceneSwitchState(r);
    };
    c << Case{"scene 2", [=] { return scene(2); }, "On/Off Status Reverse=Enable|" + last(kT0)};
    c << Case{"scene 0", [=] { return scene(0); }, "On/Off Status Reverse=Disable|" + last(kT0)};

    auto kep = [](bool conflict) {
        tagVOQKEP r{};
        r.subnetId = 1;
        r.deviceId = 23;
        return zigbeeKEPState(r, conflict, QStringLiteral("VOQ-KP8"));
    };
    c << Case{"kep", [=] { return kep(false); }, "Subnet Id=1|Device Id=23|Model=VOQ-KP8|" + last(kT0)};
    c << Case{"kep conflict", [=] { return kep(true); }, "Subnet Id=1|Device Id=23|Model=VOQ-KP8|" + last(kT0)};
    c << Case{"unknown", [] { tagVOQUnknown r{}; return zigbeeUnknownState(r); }, last(kT0)};

    auto env = [](const char *type, const char *model, std::function<void(tagVOQEnvironment &)> set) {
        tagVOQEnvironment r{};
        setType(r.type, type);
        setText(r.modelId, 32, model);
        set(r);
        return zigbeeEnvironmentState(r);
    };
    auto multi = [](tagVOQEnvironment &r) {
        r.illuminance = 350; r.temperature = 22.5f; r.humidity = 45; r.co2 = 600; r.pm25 = 12.5f; r.hcho = 125;
        r.voc = 300; r.batteryPercentage = 80;
    };
    c << Case{"1301 battery 0", [=] { return env("1301", "", [](tagVOQEnvironment &r) { r.temperature = 21.25f; }); },
              "Temperature=21.2(°C)|BatteryPercentage=???|" + last(kT0)};
    c << Case{"1301 negative", [=] { return env("1301", "", [](tagVOQEnvironment &r) {
                  r.temperature = -12.25f; r.batteryPercentage = 100; }); },
              "Temperature=-12.2(°C)|BatteryPercentage=100%|" + last(kT0)};
    c << Case{"1302", [=] { return env("1302", "", [](tagVOQEnvironment &r) { r.humidity = 255; r.batteryPercentage = 5; }); },
              "Humidity=255%|BatteryPercentage=5%|" + last(kT0)};
    c << Case{"1303 multi", [=] { return env("1303", "PMT300-SGM-ZTN-MKL", multi); },
              "Illuminance=350.0(Lux)|Temperature=22.5(°C)|Humidity=45%|CO2=600.00(ppm)|PM2.5=12.50(µg/m³)|"
              "HCHO=0.12(mg/m³)|TVOC=0.30(mg/m³)|BatteryPercentage=80%|" + last(kT0)};
    c << Case{"1303 lower case", [=] { return env("1303", "pmt300-sgm-ztn-mkl", multi); },
              "Illuminance=350.0(Lux)|BatteryPercentage=80%|" + last(kT0)};
    c << Case{"1303 trailing blank", [=] { return env("1303", "PMT300-SGM-ZTN-MKL ", multi); },
              "Illuminance=350.0(Lux)|BatteryPercentage=80%|" + last(kT0)};
    c << Case{"1303 hcho 5", [=] { return env("1303", "PMT300-SGM-ZTN-MKL", [&](tagVOQEnvironment &r) { multi(r); r.hcho = 5; }); },
              "Illuminance=350.0(Lux)|Temperature=22.5(°C)|Humidity=45%|CO2=600.00(ppm)|PM2.5=12.50(µg/m³)|"
              "HCHO=0.00(mg/m³)|TVOC=0.30(mg/m³)|BatteryPercentage=80%|" + last(kT0)};
    c << Case{"1314", [=] { return env("1314", "", multi); }, "PM2.5=12.50(µg/m³)|" + last(kT0)};
    c << Case{"1315", [=] { return env("1315", "", multi); }, "CO2=600.00(ppm)|" + last(kT0)};
    c << Case{"1316", [=] { return env("1316", "", multi); }, "HCHO=125.00(µg/m³)|" + last(kT0)};
    c << Case{"1317", [=] { return env("1317", "", multi); }, "VOC=300.00(µg/m³)|" + last(kT0)};
    c << Case{"1319 HS2AQ", [=] { return env("1319", "HS2AQ-EF-3.0", multi); },
              "Temperature=22.5(°C)|Humidity=45%|PM2.5=12.50(µg/m³)|HCHO=0.125(mg/m³)|BatteryPercentage=80%|" + last(kT0)};
    c << Case{"1319 HS2AQ hcho 5", [=] { return env("1319", "HS2AQ-EF-3.0", [&](tagVOQEnvironment &r) { multi(r); r.hcho = 5; }); },
              "Temperature=22.5(°C)|Humidity=45%|PM2.5=12.50(µg/m³)|HCHO=0.005(mg/m³)|BatteryPercentage=80%|" + last(kT0)};
    c << Case{"1319 HS3AQ", [=] { return env("1319", "HS3AQ-EFA-3.0", multi); },
              "Temperature=22.5(°C)|Humidity=45%|CO2=600.00(ppm)|BatteryPercentage=80%|" + last(kT0)};
    c << Case{"1319 other", [=] { return env("1319", "TH01", multi); },
              "Temperature=22.5(°C)|Humidity=45%|BatteryPercentage=80%|" + last(kT0)};
    c << Case{"1319 full field", [=] {
                  tagVOQEnvironment r{};
                  setType(r.type, "1319");
                  std::memcpy(r.modelId, "HS2AQ-EF-3.0HS2AQ-EF-3.0HS2AQ-EF", 32);
                  multi(r);
                  return zigbeeEnvironmentState(r); },
              "Temperature=22.5(°C)|Humidity=45%|BatteryPercentage=80%|" + last(kT0)};
    c << Case{"env time", [=] { return env("1301", "", [](tagVOQEnvironment &r) {
                  r.batteryPercentage = 9; setTime(r.lastUpdateTime, {0x07, 0xE5, 3, 4, 5, 6, 7}); }); },
              "Temperature=0.0(°C)|BatteryPercentage=9%|LastUpdateTime=2021-03-04 05:06:07"};
    for (const char *t : {"1304", "1313", "1318", "1320", "    "})
        c << Case{"no sensor", [=] { return env(t, "", multi); }, QStringLiteral("<empty>")};
    c << Case{"NUL type", [=] {
                  tagVOQEnvironment r{};
                  multi(r);
                  return zigbeeEnvironmentState(r); },
              QStringLiteral("<empty>")};
    return c;
}

const QString kLabel = QStringLiteral("<font style='color:darkGray;'>\"%1\"</font>");
const QString kValue = QStringLiteral("<font style='font-size:18px;font-weight:bold;color:#ff8000;'>\"%1\"</font>");
const QString kWarning = QStringLiteral("<font style='font-size:18px;font-weight:bold;color:red;'>\"%1\"</font>");

} // namespace

class TestZigbeeStateTexts : public QObject
{
    Q_OBJECT
private slots:
    void membersInOrder();
    void exactPowerText();
    void exactKepConflictText();
    void kepAddressConflicts();
    void kepFallbackModel();
};

void TestZigbeeStateTexts::membersInOrder()
{
    const QList<Case> all = cases();
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("texts.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const Case &c : all) {
        const QString text = c.render();
        QVERIFY2(!text.contains(QLatin1Char('\n')), c.name);
        file.write(text.toUtf8() + '\n');
    }
    file.close();
    QString out;
    QString err;
    QVERIFY2(voqtest::runPython(QString::fromLatin1(kJsonScript), {file.fileName()}, &out, &err), qPrintable(err));
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), all.size());
    for (int i = 0; i < all.size(); ++i)
        QVERIFY2(lines[i] == all[i].expected,
                 qPrintable(QStringLiteral("%1:\n got  %2\n want %3").arg(all[i].name, lines[i], all[i].expected)));
}

void TestZigbeeStateTexts::exactPowerText()
{
    tagVOQPowerManagement r{};
    r.state = 1;
    r.alarm = 0x05;
    r.consumption = 1.5f;
    r.voltage = 230.0f;
    r.current = 0.25f;
    const QString expected = QStringLiteral("{") + kLabel.arg("State") + ":" + kValue.arg("On") + ","
                             + kLabel.arg("Consumption") + ":" + kValue.arg("1.50(KWh)") + ","
                             + kLabel.arg("Voltage") + ":" + kValue.arg("230.0(V)") + ","
                             + kLabel.arg("Current") + ":" + kValue.arg("0.25(A)") + ","
                             + kLabel.arg("ActivePower") + ":" + kValue.arg("0.0(W)") + ","
                             + kLabel.arg("Alarm") + ":[" + kWarning.arg("Excessive instantaneous power") + ","
                             + kWarning.arg("Excessive instantaneous current") + "],"
                             + kLabel.arg("LastUpdateTime") + ":" + kValue.arg("0000-00-00 00:00:00") + "}";
    QCOMPARE(zigbeePowerManagementState(r), expected);
}

void TestZigbeeStateTexts::exactKepConflictText()
{
    tagVOQKEP r{};
    r.subnetId = 1;
    r.deviceId = 20;
    const QString expected =
        QStringLiteral("{<html><img src=':/myImages/png/conflict.png' width='20' height='20'></html>")
        + kLabel.arg("Subnet Id") + ":" + kValue.arg("1") + "," + kLabel.arg("Device Id") + ":" + kValue.arg("20") + ","
        + kLabel.arg("Model") + ":" + kValue.arg("0X01AB") + "," + kLabel.arg("LastUpdateTime") + ":"
        + kValue.arg("0000-00-00 00:00:00") + "}";
    QCOMPARE(zigbeeKEPState(r, true, zigbeeKEPFallbackModel(0x01ab)), expected);
}

void TestZigbeeStateTexts::kepAddressConflicts()
{
    auto kep = [](quint16 number, quint8 subnet, quint8 device) {
        tagVOQKEP r{};
        r.recordNo = number;
        r.subnetId = subnet;
        r.deviceId = device;
        return r;
    };
    QList<tagVOQKEP> list{kep(4, 1, 20), kep(7, 1, 21), kep(9, 1, 20)};
    QCOMPARE(zigbeeKEPAddressConflict(list[0], list), true);
    QCOMPARE(zigbeeKEPAddressConflict(list[1], list), false);
    QCOMPARE(zigbeeKEPAddressConflict(list[2], list), true);
    list[2].deviceId = 22;   // record 9 moves
    QCOMPARE(zigbeeKEPAddressConflict(list[0], list), false);
    QCOMPARE(zigbeeKEPAddressConflict(list[2], list), false);
    // Equal record numbers never conflict; address 0/0 is no exception.
    const QList<tagVOQKEP> same{kep(5, 0, 0), kep(5, 0, 0)};
    QCOMPARE(zigbeeKEPAddressConflict(same[0], same), false);
    const QList<tagVOQKEP> zeros{kep(5, 0, 0), kep(6, 0, 0)};
    QCOMPARE(zigbeeKEPAddressConflict(zeros[0], zeros), true);
    QCOMPARE(zigbeeKEPAddressConflict(kep(1, 3, 3), {}), false);
}

void TestZigbeeStateTexts::kepFallbackModel()
{
    QCOMPARE(zigbeeKEPFallbackModel(0x01ab), QStringLiteral("0X01AB"));
    QCOMPARE(zigbeeKEPFallbackModel(0), QStringLiteral("0X0000"));
    QCOMPARE(zigbeeKEPFallbackModel(0xFFFF), QStringLiteral("0XFFFF"));
}

QTEST_GUILESS_MAIN(TestZigbeeStateTexts)
#include "tst_zigbeestatetexts.moc"
