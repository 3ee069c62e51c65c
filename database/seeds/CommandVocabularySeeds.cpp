// The command vocabulary: command types in three numberings and the option
// lists of the first, second and third parameters.
#include "ReferenceSeeds.h"
#include "SeedWriter.h"

#include <QChar>

#include <cmath>

namespace {

struct ListItem {
    int value;
    const char *item;
};

// Appends one list of {value, item} pairs, [index] counting from 0.
void appendList(SeedRows &seed, int policy, std::initializer_list<ListItem> items)
{
    int index = 0;
    for (const ListItem &i : items)
        seed.rows.append({policy, index++, i.value, QString::fromUtf8(i.item)});
}

QString degrees(int n, char unit)
{
    return QString::number(n) + QChar(0x00B0) + QLatin1Char(unit);
}

} // namespace

void initTableFntType(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_fnt_type"), QStringLiteral("[index],flag,value,item,policy"), {}};
    struct TypeRow { int flag; int value; const char *item; };
    // Key numbering: the codes devices keep in their command tables. The
    // broadcast rows share the codes of scene and channel and differ by flag.
    const TypeRow key[] = {
        {0, 0x00, "Invalid Switch"}, {0, 0x55, "Scene Switch"}, {0, 0x56, "Sequence Switch"},
        {0, 0x58, "Universal Switch"}, {0, 0x59, "Single Channel Lighting"}, {0, 0x5C, "Curtain Switch"},
        {0, 0x5E, "SMS Control"}, {0, 0x5F, "Panel Control"}, {1, 0x55, "Broadcast Scene"},
        {1, 0x59, "Broadcast Channel"}, {0, 0x66, "Security Module"}, {0, 0x67, "Audio Player"},
        {0, 0x70, "UPB Channel"}, {0, 0x71, "UPB Scene"}, {0, 0x73, "Modbus Coil"},
        {0, 0x74, "Modbus Holding Register"}, {0, 0x75, "Dim Up"}, {0, 0x76, "Dim Down"},
        {0, 0x79, "HSB RGB"},
    };
    // Compact and sensor numberings: same length, some codes moved.
    const ListItem compact[] = {
        {0, "Invalid Switch"}, {1, "Sequence Switch"}, {2, "Universal Switch"}, {3, "Scene Switch"},
        {4, "Single Channel Lighting"}, {5, "Broadcast Scene"}, {6, "Broadcast Channel"},
        {7, "Curtain Switch"}, {12, "Infrared Control"}, {13, "SMS Control"}, {14, "Panel Control"},
        {18, "Audio Player"}, {19, "Reverse Control"}, {20, "Security Module"}, {112, "UPB Channel"},
        {113, "UPB Scene"},
    };
    const ListItem sensor[] = {
        {0, "Scene Switch"}, {1, "Sequence Switch"}, {2, "Universal Switch"}, {3, "Invalid Switch"},
        {4, "Single Channel Lighting"}, {5, "Broadcast Scene"}, {6, "Broadcast Channel"},
        {7, "Curtain Switch"}, {11, "Broadcast Curtain"}, {13, "SMS Control"}, {14, "Panel Control"},
        {17, "Security Module"}, {18, "Audio Player"}, {19, "Reverse Control"}, {112, "UPB Channel"},
        {113, "UPB Scene"},
    };
    int index = 0;
    for (const TypeRow &r : key)
        seed.rows.append({index++, r.flag, r.value, QString::fromLatin1(r.item), 1});
    index = 0;
    for (const ListItem &r : compact)
        seed.rows.append({index++, 0, r.value, QString::fromLatin1(r.item), 2});
    index = 0;
    for (const ListItem &r : sensor)
        seed.rows.append({index++, 0, r.value, QString::fromLatin1(r.item), 3});
    writeSeedRows(db, seed);
}

void initTableFntPrm1(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_fnt_prm1"), QStringLiteral("policy,[index],value,item"), {}};
    appendList(seed, 1, {{0, "Invalid"}, {1, "Message"}, {2, "Remote"}});
    appendList(seed, 2, {
        {0, "Invalid"}, {1, "IR Receiver"}, {2, "Lock Key Of Panel"}, {3, "AC Power"},
        {4, "AC Cooling Setpoint"}, {5, "AC FAN Speed"}, {6, "AC Mode"}, {7, "AC Heating Setpoint"},
        {8, "AC Auto Setpoint"}, {9, "Rise Temperature"}, {10, "Reduce Temperature"},
        {11, "LCD Backlight"}, {12, "Lock AC Page"}, {13, "LCD Backlight New"},
        {14, "LCD Status Light"}, {15, "Lock Button"}, {16, "Lock Page"},
        {17, "Control Button Status"}, {18, "Control Button"}, {19, "Dry Temperature"},
        {20, "Floor Heating Power"}, {21, "Floor Heating Mode"}, {22, "Goto Page"},
        {23, "AC FAN Temperature"}, {24, "Floor Heating Setpoint"},
        {25, "Panel AC 1"}, {26, "Panel AC 2"}, {27, "Panel AC 3"}, {28, "Panel AC 4"},
        {29, "Panel AC 5"}, {30, "Panel AC 6"}, {31, "Panel AC 7"}, {32, "Panel AC 8"},
        {33, "Panel AC All"}, {34, "Panel Heat 1"}, {35, "Panel Heat 2"}, {36, "Panel Heat All"},
        {45, "Panel AC x"}, {46, "Panel FH x"},
    });
    appendList(seed, 3, {
        {1, "Source Control"}, {2, "Play Mode"}, {3, "Play List/Radio Channel"},
        {4, "Play Control"}, {5, "Volume Control"}, {6, "Play Specify Song"},
    });
    writeSeedRows(db, seed);
}

void initTableComP2Item(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_comp2_item"), QStringLiteral("policy,[index],value,item"), {}};
    appendList(seed, 1, {{0, "Off"}, {255, "On"}});
    appendList(seed, 2, {{0, "Stop"}, {1, "On"}, {2, "Off"}});
    for (int t = 0; t <= 60; ++t) // temperatures 0 to 60 degrees Celsius
        seed.rows.append({3, t, t, degrees(t, 'C')});
    appendList(seed, 4, {{0, "Auto"}, {1, "High"}, {2, "Medium"}, {3, "Low"}});
    appendList(seed, 5, {{0, "Cool"}, {1, "Heat"}, {2, "FAN"}, {3, "Auto"}, {4, "Dry"}});
    appendList(seed, 6, {{1, "Normal"}, {2, "Day"}, {3, "Night"}, {4, "Away"}, {5, "Auto"}});
    appendList(seed, 7, {
        {1, "Vacation"}, {2, "Away"}, {3, "Night"}, {4, "Night With Guest"}, {5, "Day"},
        {6, "Off/Disarm"}, {7, "Emergency"}, {8, "Fire"}, {9, "Panic"}, {10, "Slient Panic"},
    });
    appendList(seed, 8, {
        {1, "SD CARD"}, {2, "AUX1"}, {3, "WIFI/FTP"}, {4, "FM RADIO"}, {7, "AUX2"}, {8, "USB"},
        {9, "OPT"}, {10, "CO-AXIAL"},
    });
    appendList(seed, 9, {{1, "No Repeat"}, {2, "Repeat Song"}, {3, "Continued"}, {4, "Repeat All"}});
    appendList(seed, 10, {
        {1, "PREV Play List"}, {2, "Next Play List"}, {3, "Specify Play List No"},
        {4, "PREV Radio Channel"}, {5, "Next Radio Channel"}, {6, "Specify Radio Channel"},
    });
    appendList(seed, 11, {{1, "PREV Song"}, {2, "Next Song"}, {3, "Play"}, {4, "Stop"}});
    appendList(seed, 12, {{1, "VOL"}, {2, "TREBLE"}, {3, "BASS"}});
    appendList(seed, 13, {
        {3, "AC Power"}, {4, "Set Temperature"}, {5, "AC Speed"}, {6, "AC Mode"}, {9, "Rise"},
        {10, "Reduce"},
    });
    appendList(seed, 14, {{20, "Floor Heater Power"}, {24, "Set Temperature"}});
    appendList(seed, 15, {{3, "Floor Heater Power"}, {4, "Set Temperature"}, {9, "Rise"}, {10, "Reduce"}});
    writeSeedRows(db, seed);
}

void initTableComP3Item(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_comp3_item"), QStringLiteral("policy,[index],value,item"), {}};
    appendList(seed, 1, {{0, "Invalid"}, {1, "Valid"}});
    appendList(seed, 2, {{1, "Reduce VOL"}, {2, "Raise VOL"}});
    // Zone volume actions: zone z, action a; the code is 10 (z - 1) + a.
    const char *const actions[] = {"Reduce VOL", "Raise VOL", "VOL Value", "Mute"};
    for (int z = 1; z <= 4; ++z)
        for (int a = 1; a <= 4; ++a)
            seed.rows.append({3, 4 * (z - 1) + (a - 1), 10 * (z - 1) + a,
                              QStringLiteral("Zone%1 %2").arg(z).arg(QLatin1String(actions[a - 1]))});
    // Volume steps: the code counts attenuation, so code 79 is 0 %.
    for (int i = 0; i < 80; ++i)
        seed.rows.append({4, i, 79 - i,
                          QStringLiteral("VOL:%1%").arg(static_cast<int>(std::lround(100.0 * i / 79)))});
    appendList(seed, 5, {{1, "OFF"}, {0, "ON"}});
    seed.rows.append({6, 0, 0, QStringLiteral("Close")});
    for (int i = 1; i <= 20; ++i)
        seed.rows.append({6, i, i, QString::number(i)});
    seed.rows.append({6, 21, 0xBB, QStringLiteral("Open")});
    writeSeedRows(db, seed);
}
