// The option lists of pages: modes, temperature ranges, air-conditioner
// controls and their settings, time zones, languages and Zigbee sub-device
// models.
#include "ReferenceSeeds.h"
#include "SeedWriter.h"
#include "database/vocabulary/ReferenceLookups.h"

#include <QChar>

namespace {

struct ListItem {
    int value;
    const char *item;
};

QString degrees(int n, char unit)
{
    return QString::number(n) + QChar(0x00B0) + QLatin1Char(unit);
}

} // namespace

void initTableModeData(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_mode_data"), QStringLiteral("type,[index],value,item"), {}};
    const auto list = [&seed](int type, std::initializer_list<ListItem> items) {
        int index = 0;
        for (const ListItem &i : items)
            seed.rows.append({type, index++, i.value, QString::fromLatin1(i.item)});
    };
    // 1: modes of panel keys (no codes 8 and 9)
    list(1, {{0, "Invalid"}, {1, "Single On/Off"}, {2, "Single On"}, {3, "Single Off"},
             {4, "Combination On"}, {5, "Combination Off"}, {6, "Pressing On/Release Off"},
             {7, "Combination On/Off"}, {10, "Dblclick And Single On/Off"},
             {11, "Dblclick And Combination On/Off"}, {12, "Combination Service"}});
    // 2: modes of the 10-function sensor's keys (no code 6)
    list(2, {{0, "Invalid"}, {1, "Single On/Off"}, {2, "Single On"}, {3, "Single Off"},
             {4, "Multi On"}, {5, "Multi Off"}, {7, "Multi On/Off"}});
    // 3: load types of output channels
    list(3, {{0, "Undefined"}, {1, "Incandescent Lamp"}, {2, "Magnetic Low-Voltage Lamp"},
             {3, "Electronic Low-Voltage Lamp"}, {4, "Fluorescent Lamp"},
             {5, "Neon/Cold Catchode Lamp"}, {6, "High-Intensity Discharge(Non-Dim Only) Lamp"},
             {7, "Test"}});
    // 4: run modes of sequences
    list(4, {{0, "Forward Mode"}, {1, "Backward Mode"}, {2, "Forward And Backward Mode"},
             {3, "Random Mode"}, {4, "Invalid"}});
    // 5: input types of dry-contact inputs and security zones
    list(5, {{0, "Mechanical Switch"}, {1, "Single On"}, {2, "Single Off"}, {3, "Single On/Off"},
             {4, "Combination On"}, {5, "Combination Off"}, {6, "Combination On/Off"},
             {255, "Invalid"}});
    writeSeedRows(db, seed);
}

void initTableTemperatureRange(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_temperature_range"),
                  QStringLiteral("temperature_type,[index],item,min,max"), {}};
    // Limits in Celsius; the Fahrenheit rows are the same limits converted.
    const struct { const char *item; int min; int max; } pairs[] = {
        {"Cool_Low", 15, 30}, {"Cool_High", 15, 30}, {"Heat_Low", 15, 35}, {"Heat_High", 15, 35},
        {"Auto_Low", 15, 35}, {"Auto_High", 15, 35}, {"Floor_Low", 15, 35}, {"Floor_High", 15, 35},
    };
    const auto fahrenheit = [](int c) { return c * 9 / 5 + 32; };
    for (int unit = 0; unit <= 1; ++unit) {
        int index = 0;
        for (const auto &p : pairs) {
            seed.rows.append({unit, index++, QString::fromLatin1(p.item),
                              unit ? fahrenheit(p.min) : p.min, unit ? fahrenheit(p.max) : p.max});
        }
    }
    writeSeedRows(db, seed);
}

void initTableAirconditionerControl(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_airconditioner_control"), QStringLiteral("policy,value,item"), {}};
    const struct { int policy; int value; const char *item; } controls[] = {
        {1, 1, "Cooling Temperature"}, {1, 5, "Heating Temperature"}, {1, 6, "Auto Temperature"},
        {1, 7, "Dry Temerature"}, {2, 2, "FAN Speed"}, {3, 3, "Cooling,Heating"},
        {4, 4, "On/Off"}, {4, 8, "Wind Swept"},
    };
    for (const auto &c : controls)
        seed.rows.append({c.policy, c.value, QString::fromLatin1(c.item)});
    writeSeedRows(db, seed);
}

void initTableAirconditionerControlPrm1Item(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_airconditioner_control_prm1_item"),
                  QStringLiteral("policy,type,[index],value,item"), {}};
    // Each setting's code is its position + 1.
    const auto list = [&seed](int policy, int unit, const QStringList &items) {
        for (int i = 0; i < items.size(); ++i)
            seed.rows.append({policy, unit, i, i + 1, items.at(i)});
    };
    QStringList celsius, fahrenheit, speedAndMode;
    for (int t = 0; t <= 35; ++t)
        celsius << degrees(t, 'C');
    for (int t = 32; t <= 95; ++t)
        fahrenheit << degrees(t, 'F');
    for (const char *mode : {"Cool", "Heat", "FAN", "Auto"})
        for (const char *speed : {"Auto", "High", "Medium", "Low"})
            speedAndMode << QStringLiteral("%1-%2").arg(QLatin1String(speed), QLatin1String(mode));
    const QStringList modes{QStringLiteral("Cool"), QStringLiteral("Heat"), QStringLiteral("FAN"),
                            QStringLiteral("Auto"), QStringLiteral("Dehumadifair")};
    const QStringList offOn{QStringLiteral("Off"), QStringLiteral("On")};
    // Only the temperature lists differ by unit.
    list(1, 0, celsius);
    list(1, 1, fahrenheit);
    list(2, 0, speedAndMode);
    list(2, 1, speedAndMode);
    list(3, 0, modes);
    list(3, 1, modes);
    list(4, 0, offOn);
    list(4, 1, offOn);
    writeSeedRows(db, seed);
}

void initTableTimeZone(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_time_zone"), QStringLiteral("time_zone"), {}};
    // Offsets from UTC in minutes, westmost first.
    const int offsets[] = {
        -720, -660, -600, -540, -480, -420, -360, -300, -270, -240, -210, -180, -120, -60,
        0, 60, 120, 180, 210, 240, 270, 300, 330, 345, 360, 390, 420, 480, 510, 540, 570,
        600, 630, 660, 720, 780, 840,
    };
    for (int minutes : offsets)
        seed.rows.append({timeZoneText(minutes)});
    writeSeedRows(db, seed);
}

void initTableLanguage(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_language"), QStringLiteral("iso_name,iso_639_1_name"), {}};
    // English names and ISO 639-1 codes, in the order the door lock lists them.
    const char *const languages[][2] = {
        {"Afrikaans", "af"}, {"Albanian", "sq"}, {"Arabic", "ar"}, {"Armenian", "hy"},
        {"Azerbaijani", "az"}, {"Belarusian", "be"}, {"Bengali", "bn"}, {"Bulgarian", "bg"},
        {"Burmese", "my"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"},
        {"Dutch,Flemish", "nl"}, {"English", "en"}, {"Estonian", "et"}, {"Finnish", "fi"},
        {"French", "fr"}, {"Georgian", "ka"}, {"German", "de"}, {"Greek", "el"},
        {"Hebrew", "he"}, {"Hindi", "hi"}, {"Hungarian", "hu"}, {"Indonesian", "id"},
        {"Irish", "ga"}, {"Icelandic", "is"}, {"Italian", "it"}, {"Japanese", "ja"},
        {"Javanese", "jv"}, {"Kazakh", "kk"}, {"Kinyarwanda", "rw"}, {"Kongo", "kg"},
        {"Korean", "ko"}, {"Latin", "la"}, {"Luxembourgish,Letzeburgesch", "lb"}, {"Ganda", "lg"},
        {"Lao", "lo"}, {"Lithuanian", "lt"}, {"Latvian", "lv"}, {"Macedonian", "mk"},
        {"Malagasy", "mg"}, {"Malay", "ms"}, {"Maltese", "mt"}, {"Mongolian", "mn"},
        {"Nepali", "ne"}, {"Norwegian", "no"}, {"Persian", "fa"}, {"Polish", "pl"},
        {"Portuguese", "pt"}, {"Romanian,Moldavian,Moldovan", "ro"}, {"Russian", "ru"},
        {"Serbian", "sr"}, {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish,Castilian", "es"},
        {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"}, {"Ukrainian", "uk"},
        {"Uzbek", "uz"}, {"Vietnamese", "vi"},
    };
    for (const auto &l : languages)
        seed.rows.append({QString::fromLatin1(l[0]), QString::fromLatin1(l[1])});
    writeSeedRows(db, seed);
}

void initTableZigbeeGateway(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_zigbee_gateway"), QStringLiteral("type,model"), {}};
    const auto appendSeries = [&seed](std::initializer_list<int> codes, const char *suffix) {
        int n = 1;
        for (int code : codes)
            seed.rows.append({code, QString::number(n++) + QLatin1String(suffix)});
    };
    const auto appendNamed = [&seed](std::initializer_list<ListItem> items) {
        for (const ListItem &i : items)
            seed.rows.append({i.value, QString::fromLatin1(i.item)});
    };
    // Numbered families: the codes of the 1-, 2-, ... channel variants and
    // the text after the channel count.
    appendSeries({1001, 1002, 1003, 1004, 1005, 1006}, "CH-Plug");
    appendSeries({1101, 1102, 1103, 1104, 1122, 1123}, "CH-Light");
    appendSeries({1105, 1106, 1107, 1108, 1124, 1125}, "CH-Dimmer-Light");
    appendNamed({{1109, "Temperature Light"}, {1110, "HSL Light"}, {1111, "XYy Light"}});
    appendSeries({1112, 1113, 1114, 1115, 1120, 1121}, "CH-AUS");
    appendSeries({1116, 1117, 1118, 1119, 1126, 1127}, "CH-Dimmer-Color-AUS");
    appendNamed({{1201, "Siren"}, {1202, "Key Fob"}, {1203, "Door Lock"}, {1204, "Door Contact"},
                 {1205, "PIR Sensor"}, {1206, "Smoke Detector"}, {1207, "Water Leak"},
                 {1208, "Occupancy Sensing Panel"}, {1209, "Vibration Motion Sensor"},
                 {1210, "Gas Detector"},
                 {1301, "Temperature Detector"}, {1302, "Humidity Detector"},
                 {1319, "Temperature And Humidity Detector"}, {1303, "Illuminance Detector"}});
    appendSeries({1304, 1341, 1342, 1343, 1344, 1345}, "CH-Curtain");
    appendSeries({1305, 1350, 1351}, "CH-FAN");
    appendNamed({{1306, "Heating And Cooling Equipment"}});
    appendSeries({1307, 1308, 1309, 1310, 1311, 1312, 1330, 1331, 1332, 1333, 1334, 1335, 1336,
                  1337, 1338, 1339}, "CH-AC");
    appendSeries({1313, 1360, 1361, 1362, 1363, 1364}, "K-Remote");
    appendNamed({{1314, "PM2.5 Detector"}, {1315, "CO2 Detector"}, {1316, "HCHO Detector"},
                 {1317, "VOC Detector"}});
    appendSeries({1318, 1320}, "CH-Curtain-AUS");
    appendNamed({{9001, "IR Emitter"}, {9002, "Clothes Dryer"}, {9003, "Router"}, {9004, "DoorBell"},
                 {9999, "Unknown"}});
    writeSeedRows(db, seed);
}
