#include "ZigbeeStateTexts.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace {

const char kContext[] = "ZigbeeDeviceTemplate1";

QString tr(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

// Frame pieces.
const char kOpen[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "{");
const char kClose[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "}");
const char kColon[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", ":");
const char kListOpen[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "[");
const char kListClose[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "],");
const char kConflictIcon[] = QT_TRANSLATE_NOOP(
    "ZigbeeDeviceTemplate1", "<html><img src=':/myImages/png/conflict.png' width='20' height='20'></html>");

// Label pieces.
const char kState[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"State\"</font>");
const char kConsumption[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Consumption\"</font>");
const char kVoltage[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Voltage\"</font>");
const char kCurrent[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Current\"</font>");
const char kActivePower[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"ActivePower\"</font>");
const char kAlarm[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Alarm\"</font>");
const char kLastUpdateTime[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"LastUpdateTime\"</font>");
const char kLevel[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Level\"</font>");
const char kTemperature[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Temperature\"</font>");
const char kHue[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"HUE\"</font>");
const char kSaturation[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Saturation\"</font>");
const char kBatteryStatus[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"BatteryStatus\"</font>");
const char kBatteryPercentage[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"BatteryPercentage\"</font>");
const char kCommand[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Command \"</font>");
const char kDoorState[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"DoorState\"</font>");
const char kSoundVolume[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"SoundVolume\"</font>");
const char kTamper[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Tamper\"</font>");
const char kSecFunctionFlag[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"SecFunctionFlag\"</font>");
const char kSec24HourMode[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Sec24HourMode\"</font>");
const char kSecMode[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"SecMode\"</font>");
const char kSecDelay[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"SecDelay\"</font>");
const char kSmokeGasType[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"SmokeGasType\"</font>");
const char kRunMode[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"RunMode\"</font>");
const char kCalibrateMode[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"CalibrateMode\"</font>");
const char kWorkMode[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"WorkMode\"</font>");
const char kLedMode[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"LEDMode\"</font>");
const char kRoomTemperature[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"RoomTemperature\"</font>");
const char kSettingTemperature[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"SettingTemperature\"</font>");
const char kFanMode[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"FanMode\"</font>");
const char kStatusReverse[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"On/Off Status Reverse\"</font>");
const char kSubnetId[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Subnet Id\"</font>");
const char kDeviceId[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Device Id\"</font>");
const char kModel[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Model\"</font>");
const char kHumidity[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Humidity\"</font>");
const char kIlluminance[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"Illuminance\"</font>");
const char kCo2[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"CO2\"</font>");
const char kPm25[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"PM2.5\"</font>");
const char kHcho[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"HCHO\"</font>");
const char kTvoc[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"TVOC\"</font>");
const char kVoc[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='color:darkGray;'>\"VOC\"</font>");

// Translated warning pieces, by bit.
const char *const kPowerAlarms[] = {
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='font-size:18px;font-weight:bold;color:red;'>\"Excessive instantaneous power\"</font>,"),
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='font-size:18px;font-weight:bold;color:red;'>\"Excessive instantaneous voltage\"</font>,"),
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='font-size:18px;font-weight:bold;color:red;'>\"Excessive instantaneous current\"</font>,"),
};
const char *const kSmokeGasKinds[] = {
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='font-size:18px;font-weight:bold;color:red;'>\"Smoke detection\"</font>,"),
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='font-size:18px;font-weight:bold;color:red;'>\"CO concentration detection\"</font>,"),
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='font-size:18px;font-weight:bold;color:red;'>\"CO2 concentration detection\"</font>,"),
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='font-size:18px;font-weight:bold;color:red;'>\"Natural gas concentration detection\"</font>,"),
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='font-size:18px;font-weight:bold;color:red;'>\"Petroleum liquefied gas detection\"</font>,"),
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "<font style='font-size:18px;font-weight:bold;color:red;'>\"Unknown gas detection\"</font>,"),
};

// Code -> value word tables; the word of the first row whose code matches,
// else the fallback. Words marked translated are looked up alone.
struct Word {
    int code;
    const char *text;
};
QString wordOf(const Word *words, int count, int code, const char *fallback, bool translated)
{
    const char *text = fallback;
    for (int i = 0; i < count; ++i)
        if (words[i].code == code) {
            text = words[i].text;
            break;
        }
    return translated && text ? tr(text) : QString::fromUtf8(text);
}
template<int N>
QString wordOf(const Word (&words)[N], int code, const char *fallback, bool translated)
{
    return wordOf(words, N, code, fallback, translated);
}

const Word kCommandWords[] = {{4, "Panic Alarm"}, {3, "Fire Alarm"}, {2, "Emergency Alarm"}};
const Word kLockWords[] = {{3, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Internal Locked")},
                           {2, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Unlock")},
                           {1, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "External Locked")}};
const char kNotFullyLocked[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Not Fully Locked");
const Word kDoorWords[] = {{0, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Open")}};
const char kClosed[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Closed");
const char kMute[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Mute");
const Word kFunctionWords[] = {{1, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Enable")}};
const char kDisable[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Disable");
const Word k24HourWords[] = {{1, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Fire")},
                             {2, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Gas")},
                             {4, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Panic")},
                             {8, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Salience Emergency")},
                             {16, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Current")}};
const char kNotApplicable[] = "N/A";
// SecMode words by bit of secMode; the delay word comes from bit 7 of secDelay.
const char *const kSecModeWords[] = {
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Vacation;"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Away;"),
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Night;"), QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Night With Guest;"),
    QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Day;")};
const char kDelayWord[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Delay;");
// SecDelay by the first of bits 0, 1, 2 that is set.
const char *const kDelayFactors[] = {QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "1X"),
                                     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "2X"),
                                     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "4X")};
const Word kWorkModeWords[] = {{3, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Auto")},
                               {2, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "FAN")},
                               {1, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Heat")}};
const char kCool[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Cool");
const Word kFanModeWords[] = {{3, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Low")},
                              {2, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Medium")},
                              {1, QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "High")}};
const char kAutoFan[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Auto");

QString onOff(quint8 v)
{
    return v ? QStringLiteral("On") : QStringLiteral("Off");
}

QString percent(int v)
{
    return zigbeePrintf("%d%%", v);
}

bool inList(int code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

} // namespace

// ---- builder ---------------------------------------------------------------

ZigbeeStateText::ZigbeeStateText() : m_text(tr(kOpen)) {}

QString ZigbeeStateText::normalPiece(const QString &value)
{
    return QStringLiteral("<font style='font-size:18px;font-weight:bold;color:#ff8000;'>\"") + value
           + QStringLiteral("\"</font>,");
}

QString ZigbeeStateText::warningPiece(const QString &value)
{
    return QStringLiteral("<font style='font-size:18px;font-weight:bold;color:red;'>\"") + value
           + QStringLiteral("\"</font>,");
}

void ZigbeeStateText::entry(const char *labelSource, const QString &value, bool warning)
{
    m_text += tr(labelSource) + tr(kColon) + (warning ? warningPiece(value) : normalPiece(value));
}

void ZigbeeStateText::list(const char *labelSource, const QStringList &warningPieces)
{
    if (warningPieces.isEmpty())
        return;
    QString items = warningPieces.join(QString());
    if (items.endsWith(QLatin1Char(',')))
        items.chop(1);
    m_text += tr(labelSource) + tr(kColon) + tr(kListOpen) + items + tr(kListClose);
}

QString ZigbeeStateText::last(const char *labelSource, const QString &value)
{
    QString piece = normalPiece(value);
    piece.chop(1);
    return m_text + tr(labelSource) + tr(kColon) + piece + tr(kClose);
}

QString ZigbeeStateText::lastUpdate(const quint8 time[7])
{
    return last(kLastUpdateTime, timeText(time));
}

QString ZigbeeStateText::timeText(const quint8 t[7])
{
    return zigbeePrintf("%04u-%02u-%02u %02u:%02u:%02u", unsigned(t[0]) << 8 | t[1], unsigned(t[2]), unsigned(t[3]),
                        unsigned(t[4]), unsigned(t[5]), unsigned(t[6]));
}

QString zigbeePrintf(const char *format, ...)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const locale_t previous = uselocale(cLocale);
    char buf[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    uselocale(previous);
    return QString::fromUtf8(buf);
}

// ---- renderers ---------------------------------------------------------------

QString zigbeePowerManagementState(const tagVOQPowerManagement &r)
{
    QStringList alarms;
    for (int bit = 0; bit < 3; ++bit)
        if (r.alarm & (1 << bit))
            alarms << tr(kPowerAlarms[bit]);
    ZigbeeStateText t;
    t.entry(kState, onOff(r.state));
    t.entry(kConsumption, zigbeePrintf("%.2f(KWh)", double(r.consumption)));
    t.entry(kVoltage, zigbeePrintf("%.1f(V)", double(r.voltage)));
    t.entry(kCurrent, zigbeePrintf("%.2f(A)", double(r.current)));
    t.entry(kActivePower, zigbeePrintf("%.1f(W)", double(r.activePower)));
    t.list(kAlarm, alarms);
    return t.lastUpdate(r.lastUpdateTime);
}

QString zigbeeLightingState(const tagVOQLighting &r)
{
    // Which entries a lighting sub-device shows, by type code.
    enum Entries { OnOff, Dimmer, ColourTemperature, Colour };
    const int code = zigbeeTypeCode(r.type);
    Entries kind = OnOff;
    if (inList(code, {1105, 1106, 1107, 1108, 1124, 1125}))
        kind = Dimmer;
    else if (code == 1109)
        kind = ColourTemperature;
    else if (code == 1110)
        kind = Colour;
    ZigbeeStateText t;
    t.entry(kState, onOff(r.state));
    if (kind != OnOff)
        t.entry(kLevel, percent(r.level));
    if (kind == ColourTemperature)
        t.entry(kTemperature, zigbeePrintf("%d(Kelvin)", int(r.temperature)));
    if (kind == Colour) {
        t.entry(kHue, zigbeePrintf("%d", int(r.hue)));
        t.entry(kSaturation, zigbeePrintf("%d", int(r.saturation)));
    }
    return t.lastUpdate(r.lastUpdateTime);
}

QString zigbeeSecurityState(const tagVOQSecurity &r)
{
    const int code = zigbeeTypeCode(r.type);
    ZigbeeStateText t;
    auto alarmAndTamper = [&] {
        if (code == 1205)
            t.entry(kAlarm, r.alarm ? QStringLiteral("Movement") : QStringLiteral("No Movement"));
        else
            t.entry(kAlarm, r.alarm ? QStringLiteral("Detected") : QStringLiteral("Normal"));
        t.entry(kTamper, r.tamper ? QStringLiteral("Detected") : QStringLiteral("Normal"));
    };
    if (code == 1202) {
        if (r.command >= 2 && r.command <= 4)
            t.entry(kCommand, wordOf(kCommandWords, r.command, nullptr, false), true);
    } else if (code == 1203) {
        if (r.lockState != 0xFF)
            t.entry(kState, wordOf(kLockWords, r.lockState, kNotFullyLocked, true));
        if (r.doorState != 0xFF)
            t.entry(kDoorState, wordOf(kDoorWords, r.doorState, kClosed, true));
        t.entry(kSoundVolume, r.soundVolume ? zigbeePrintf("%d", int(r.soundVolume)) : tr(kMute));
    } else if (inList(code, {1204, 1205, 1208, 1209})) {
        alarmAndTamper();
        t.entry(kSecFunctionFlag, wordOf(kFunctionWords, r.secFunctionFlag, kDisable, true));
        const QString mode24 = wordOf(k24HourWords, r.sec24HourMode, nullptr, true);
        t.entry(kSec24HourMode, mode24.isEmpty() ? QString::fromLatin1(kNotApplicable) : mode24);
        QString modes;
        for (int bit = 0; bit < 5; ++bit)
            if (r.secMode & (1 << bit))
                modes += tr(kSecModeWords[bit]);
        if (r.secDelay & 0x80)
            modes += tr(kDelayWord);
        t.entry(kSecMode, modes.isEmpty() ? QString::fromLatin1(kNotApplicable) : modes);
        QString delay = QString::fromLatin1(kNotApplicable);
        if (r.secDelay & 0x80)
            for (int bit = 0; bit < 3; ++bit)
                if (r.secDelay & (1 << bit)) {
                    delay = tr(kDelayFactors[bit]);
                    break;
                }
        t.entry(kSecDelay, delay);
    } else if (inList(code, {1206, 1210})) {
        alarmAndTamper();
        QStringList kinds;
        for (int bit = 0; bit < 6; ++bit)
            if (r.smokeGasType & (1 << bit))
                kinds << tr(kSmokeGasKinds[bit]);
        t.list(kSmokeGasType, kinds);
    } else if (code == 1207) {
        alarmAndTamper();
    }
    if (r.batteryStatus)
        t.entry(kBatteryStatus, QStringLiteral("Battery failure"), true);
    else if (r.batteryLow)
        t.entry(kBatteryPercentage, percent(r.batteryPercentage), true);
    else if (r.batteryPercentage)
        t.entry(kBatteryPercentage, percent(r.batteryPercentage));
    return t.lastUpdate(r.lastUpdateTime);
}

QString zigbeeCurtainState(const tagVOQCurtain &r)
{
    ZigbeeStateText t;
    t.entry(kLevel, percent(r.level));
    t.entry(kRunMode, r.runMode ? QStringLiteral("Reverse") : QStringLiteral("Normal"));
    t.entry(kCalibrateMode, r.calibrateMode ? QStringLiteral("Calibrate") : QStringLiteral("Normal"));
    t.entry(kWorkMode, r.workMode ? QStringLiteral("Standby") : QStringLiteral("Normal"));
    t.entry(kLedMode, r.ledMode ? QStringLiteral("Display according to the status") : QStringLiteral("No display"));
    return t.lastUpdate(r.lastUpdateTime);
}

QString zigbeeFanTemperatureState(const tagVOQFanTemperature &r)
{
    const bool fan = inList(zigbeeTypeCode(r.type), {1305, 1350, 1351});
    const char *unit = r.temperatureUnit ? "\xC2\xB0" "F" : "\xC2\xB0" "C";
    ZigbeeStateText t;
    t.entry(kState, onOff(r.state));
    t.entry(kRoomTemperature, zigbeePrintf("%d(%s)", int(r.roomTemperature), unit));
    if (r.state) {
        if (!fan && r.workMode != 2)
            t.entry(kSettingTemperature, zigbeePrintf("%d(%s)", int(r.settingTemperature), unit));
        if (!fan)
            t.entry(kWorkMode, wordOf(kWorkModeWords, r.workMode, kCool, true));
        t.entry(kFanMode, wordOf(kFanModeWords, r.fanMode, kAutoFan, true));
    }
    return t.lastUpdate(r.lastUpdateTime);
}

QString zigbeeSceneSwitchState(const tagVOQSceneSwitch &r)
{
    ZigbeeStateText t;
    t.entry(kStatusReverse, r.onOffStatusReverse ? QStringLiteral("Enable") : QStringLiteral("Disable"));
    return t.lastUpdate(r.lastUpdateTime);
}

QString zigbeeKEPState(const tagVOQKEP &r, bool conflict, const QString &modelText)
{
    ZigbeeStateText t;
    if (conflict)
        t.raw(tr(kConflictIcon));
    t.entry(kSubnetId, zigbeePrintf("%d", int(r.subnetId)));
    t.entry(kDeviceId, zigbeePrintf("%d", int(r.deviceId)));
    t.entry(kModel, modelText);
    return t.lastUpdate(r.lastUpdateTime);
}

QString zigbeeUnknownState(const tagVOQUnknown &r)
{
    return ZigbeeStateText().lastUpdate(r.lastUpdateTime);
}

namespace {

// The readings of an environment sensor.
enum class Reading { End, Temperature, Humidity, Illuminance, Co2, Pm25, HchoUg, HchoMg2, HchoMg3, Tvoc, Voc, Battery };

QString readingValue(Reading k, const tagVOQEnvironment &r)
{
    switch (k) {
    case Reading::Temperature: return zigbeePrintf("%.1f(\xC2\xB0" "C)", double(r.temperature));
    case Reading::Humidity: return percent(r.humidity);
    case Reading::Illuminance: return zigbeePrintf("%.1f(Lux)", double(r.illuminance));
    case Reading::Co2: return zigbeePrintf("%.2f(ppm)", double(r.co2));
    case Reading::Pm25: return zigbeePrintf("%.2f(\xC2\xB5g/m\xC2\xB3)", double(r.pm25));
    case Reading::HchoUg: return zigbeePrintf("%.2f(\xC2\xB5g/m\xC2\xB3)", double(r.hcho));
    case Reading::HchoMg2: return zigbeePrintf("%.2f(mg/m\xC2\xB3)", double(r.hcho / 1000.0f));
    case Reading::HchoMg3: return zigbeePrintf("%.3f(mg/m\xC2\xB3)", double(r.hcho / 1000.0f));
    case Reading::Tvoc: return zigbeePrintf("%.2f(mg/m\xC2\xB3)", double(r.voc / 1000.0f));
    case Reading::Voc: return zigbeePrintf("%.2f(\xC2\xB5g/m\xC2\xB3)", double(r.voc));
    case Reading::Battery: return r.batteryPercentage ? percent(r.batteryPercentage) : QStringLiteral("???");
    case Reading::End: break;
    }
    return QString();
}

const char *readingLabel(Reading k)
{
    switch (k) {
    case Reading::Temperature: return kTemperature;
    case Reading::Humidity: return kHumidity;
    case Reading::Illuminance: return kIlluminance;
    case Reading::Co2: return kCo2;
    case Reading::Pm25: return kPm25;
    case Reading::HchoUg:
    case Reading::HchoMg2:
    case Reading::HchoMg3: return kHcho;
    case Reading::Tvoc: return kTvoc;
    case Reading::Voc: return kVoc;
    case Reading::Battery: return kBatteryPercentage;
    case Reading::End: break;
    }
    return kTemperature;
}

// Sensor kinds by type code and model id (nullptr: any other model id).
struct SensorKind {
    int code;
    const char *model;
    Reading readings[9];     // Reading::End ends the list
};
using R = Reading;
const SensorKind kSensorKinds[] = {
    {1301, nullptr, {R::Temperature, R::Battery}},
    {1302, nullptr, {R::Humidity, R::Battery}},
    {1303, "PMT300-SGM-ZTN-MKL",
     {R::Illuminance, R::Temperature, R::Humidity, R::Co2, R::Pm25, R::HchoMg2, R::Tvoc, R::Battery}},
    {1303, nullptr, {R::Illuminance, R::Battery}},
    {1314, nullptr, {R::Pm25}},
    {1315, nullptr, {R::Co2}},
    {1316, nullptr, {R::HchoUg}},
    {1317, nullptr, {R::Voc}},
    {1319, "HS2AQ-EF-3.0", {R::Temperature, R::Humidity, R::Pm25, R::HchoMg3, R::Battery}},
    {1319, "HS3AQ-EFA-3.0", {R::Temperature, R::Humidity, R::Co2, R::Battery}},
    {1319, nullptr, {R::Temperature, R::Humidity, R::Battery}},
};

} // namespace

QString zigbeeEnvironmentState(const tagVOQEnvironment &r)
{
    const int code = zigbeeTypeCode(r.type);
    const QByteArray model = zigbeeFieldBytes(r.modelId, int(sizeof r.modelId));
    for (const SensorKind &kind : kSensorKinds) {
        if (kind.code != code || (kind.model && model != kind.model))
            continue;
        ZigbeeStateText t;
        for (Reading k : kind.readings)
            if (k != Reading::End)
                t.entry(readingLabel(k), readingValue(k, r));
        return t.lastUpdate(r.lastUpdateTime);
    }
    return QString();
}

bool zigbeeKEPAddressConflict(const tagVOQKEP &r, const QList<tagVOQKEP> &kepList)
{
    for (const tagVOQKEP &other : kepList)
        if (other.recordNo != r.recordNo && other.subnetId == r.subnetId && other.deviceId == r.deviceId)
            return true;
    return false;
}

QString zigbeeKEPFallbackModel(quint16 deviceType)
{
    return zigbeePrintf("0x%04x", unsigned(deviceType)).toUpper();
}
