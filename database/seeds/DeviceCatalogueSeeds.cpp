// The device catalogue and the two per-type tables that repeat its model
// texts: counts per type and channels per type.
#include "ReferenceSeeds.h"
#include "SeedWriter.h"

#include <algorithm>
#include <iterator>

namespace {

struct CatalogueEntry {
    unsigned type;
    const char *model;
    const char *desc;
};

// Grouped by device family; the seeder writes them in ascending type order.
// Texts are plain ASCII on one line, without apostrophes; each model is the
// type's own.
const CatalogueEntry kCatalogue[] = {
    // Relay modules
    {424, "VQ-R0410", "Relay module, 4 channels, 10 A"},
    {426, "VQ-R0603", "Valve and lighting controller, 6 channels, 3 A"},
    {428, "VQ-R0816", "Relay module, 8 channels, 16 A"},
    {440, "VQ-R1210", "Valve and lighting controller, 12 channels, 10 A"},
    {7099, "VQ-R06V", "Relay module, 6 channels with 0-10 V dimming outputs"},
    // Dimmer modules
    {600, "VQ-D0602", "Dimmer module, 6 channels, 2 A"},
    {601, "VQ-D0403", "Dimmer module, 4 channels, 3 A"},
    {602, "VQ-D0206", "Dimmer module, 2 channels, 6 A"},
    {7090, "VQ-D0401", "Dimmer module, 4 channels, 1 A"},
    {7092, "VQ-D0203T", "Trailing-edge dimmer, 2 channels, 3 A"},
    {7094, "VQ-D0415T", "Trailing-edge dimmer, 4 channels, 1.5 A"},
    {32816, "VQ-D0610TI", "Industrial trailing-edge dimmer, 6 channels, 10 A"},
    {32817, "VQ-D1210TI", "Industrial trailing-edge dimmer, 12 channels, 10 A"},
    {33056, "VQ-D0801T", "Trailing-edge dimmer, 8 channels, 1 A"},
    // DMX and DALI controllers
    {32, "VQ-DMX48", "DMX controller, 48 channels"},
    {7080, "VQ-DALI64", "DALI controller, 64 channels"},
    {7081, "VQ-DALI64P", "DALI controller, 64 channels, professional edition"},
    // Room control units
    {7098, "VQ-RCU0808", "Room control unit, 8 inputs, 8 outputs"},
    {32811, "VQ-RCU2024", "Room control unit, 20 inputs, 24 outputs"},
    {32813, "VQ-RCU2020IP", "Room control unit with IP, 20 inputs, 20 outputs"},
    // Dry-contact and analog input modules
    {118, "VQ-DI04", "Dry-contact input module, 4 zones"},
    {32937, "VQ-DI22", "Dry-contact input module, 22 zones"},
    {32913, "VQ-AI04", "Analog input module, 4 channels"},
    {32939, "VQ-AI04V", "Analog input module, 4 channels, 0-10 V"},
    {32940, "VQ-AI04MA", "Analog input module, 4 channels, 4-20 mA"},
    // HVAC, VRF and radiator valves
    {119, "VQ-HVAC", "Air-conditioning module for HVAC and VAV systems"},
    {32905, "VQ-VRF32", "VRF gateway, up to 32 indoor units"},
    {32906, "VQ-VRF32B", "VRF gateway, up to 32 indoor units, second model"},
    {32921, "VQ-VRF01", "VRF gateway, one indoor unit"},
    {32866, "VQ-RVG16", "Radiator-valve gateway, 16 channels"},
    // Sensors
    {309, "VQ-S10F", "10-function sensor"},
    {32797, "VQ-VC06", "Valve controller, 6 zones"},
    {32802, "VQ-HS01", "Health sensor"},
    {32815, "VQ-TS04", "Sensor with 4 temperature inputs"},
    {32944, "VQ-RS01", "Radar occupancy sensor"},
    {32954, "VQ-RS01IR", "Radar sensor with IR emitter"},
    {33071, "VQ-RS01IRZ", "Zigbee radar sensor with IR emitter"},
    {33076, "VQ-HS01Z", "Zigbee health sensor"},
    {33097, "VQ-SM01", "Smell sensor"},
    {133, "VQ-PIRC", "Ceiling PIR sensor"},
    {306, "VQ-IRC01", "IR emitter with current sensor"},
    // ZIZ network devices
    {32822, "ZIZ-IRM", "Mini IR emitter with automatic infrared"},
    {32829, "ZIZ-IRA", "IR emitter with automatic infrared"},
    {32831, "ZIZ-ES12", "Energy-saving sensor with automatic infrared"},
    {32834, "ZIZ-PIR", "PIR motion sensor"},
    {32838, "ZIZ-IRT", "IR emitter with temperature sensor"},
    {32840, "ZIZ-IR2O", "IR emitter with two outputs"},
    {32849, "ZIZ-SKT", "On/off socket"},
    {32852, "ZIZ-BUS", "ZIZ-to-bus converter"},
    {33069, "ZIZ-IRMZ", "Mini Zigbee IR emitter with automatic infrared"},
    // BUS devices
    {32823, "BUS-PIR", "PIR motion sensor"},
    {32824, "BUS-ES12", "Energy-saving sensor with automatic infrared"},
    {32827, "BUS-R03", "Module with 3 relays"},
    {32830, "BUS-IRA", "IR emitter with automatic infrared"},
    // ZOV coupler modules
    {32814, "ZOV-D1Z2", "Coupler module, 1 dimmer, 2 zone inputs"},
    {32818, "ZOV-R2Z2Z", "Zigbee coupler module, 2 relays, 2 zone inputs"},
    {32828, "ZOV-Z3", "Coupler module, 3 zone inputs"},
    {32843, "ZOV-R2Z2", "Coupler module, 2 relays, 2 zone inputs"},
    {33081, "ZOV-Z6Z", "Zigbee coupler module, 6 zone inputs"},
    // ZUZ modules
    {32798, "ZUZ-D01T", "Trailing-edge dimmer, 1 channel"},
    {32832, "ZUZ-D01TZ", "Trailing-edge dimmer, 1 channel, 1 zone input"},
    {32833, "ZUZ-R2Z2", "Module with 2 relays, 2 zone inputs"},
    {32846, "ZUZ-RGBW", "RGBW 0-10 V dimmer"},
    {32847, "ZUZ-R3Z3", "Module with 3 relays, 3 zone inputs"},
    // Motors and lifts
    {32784, "VQ-CM01", "Curtain motor"},
    {32853, "VQ-PL01", "Projector lift"},
    {32892, "VQ-CM02", "Curtain motor, second model"},
    {33040, "VQ-RB01", "Roller-blind motor"},
    // IP gateways, converters, KNX and Zigbee gateways
    {1201, "VQ-IPS01", "IP gateway with serial ports, older model"},
    {32856, "VQ-IPS02", "IP gateway with serial ports"},
    {32912, "VQ-RS485", "Bus to RS-485/RS-232 converter"},
    {32952, "VQ-CBUS", "C-Bus to RS-232 converter"},
    {33078, "VQ-RS485Z", "Zigbee bus to RS-485/RS-232 converter"},
    {32865, "VQ-KNX", "Gateway to a KNX installation"},
    {32890, "VQ-ZBC01", "Zigbee converter, first generation"},
    {32943, "VQ-ZGW04", "Zigbee Wi-Fi gateway, version 4"},
    {32949, "VQ-ZGW05", "Zigbee Wi-Fi gateway, version 5"},
    // Security, timer, weather, energy, audio, bell, fans, air, water
    {3049, "VQ-SEC", "Security module"},
    {32935, "VQ-SECSMS", "SMS security module"},
    {1108, "VQ-TMR", "Automation timer module"},
    {32855, "VQ-WSA", "Weather station adaptor"},
    {32864, "VQ-EM1P", "Energy meter, single phase"},
    {32848, "VQ-AMP", "Audio matrix player"},
    {32891, "VQ-AS04", "Audio server, 4 zones"},
    {32914, "VQ-BELL", "Outdoor bell"},
    {32953, "VQ-FAN04", "Fan controller, 4 channels, low, medium and high speed"},
    {33093, "VQ-AF25", "Air filter with PM2.5 sensor"},
    {33095, "VQ-DH01", "Dehumidifier"},
    {33079, "VQ-WVZ", "Zigbee water valve"},
    // Bexil wall keypads
    {6000, "BEXIL-K4", "Wall keypad, 4 keys"},
    {6010, "BEXIL-AC", "Air-conditioner keypad"},
    {6020, "BEXIL-MU", "Music keypad"},
    {32917, "BEXIL-K2", "Wall keypad, 2 keys"},
    // Relmo keypads
    {7040, "RELMO-K4", "Keypad, 4 keys"},
    {7050, "RELMO-K8", "Keypad, 8 keys"},
    {7060, "RELMO-K12", "Keypad, 12 keys"},
    {7070, "RELMO-AC10", "Air-conditioner thermostat, 10 keys"},
    // Sevo touch panels and hotel room units
    {9010, "SEVO-TS43", "Touch screen, 4.3 inch"},
    {9110, "SEVO-TP9", "Touch panel, 9 gangs"},
    {9210, "SEVO-BED", "Bedside touch panel"},
    {9310, "SEVO-BELL", "Hotel bell panel with service keys"},
    {32868, "SEVO-HI1", "Hotel room unit, indoor"},
    {32869, "SEVO-HI2", "Hotel room unit, indoor"},
    {32871, "SEVO-HO1", "Hotel room unit, outdoor"},
    {32872, "SEVO-HO2", "Hotel room unit, outdoor"},
    {32879, "SEVO-HI3", "Hotel room unit, indoor"},
    {32880, "SEVO-HO3", "Hotel room unit, outdoor"},
    {32881, "SEVO-HI4", "Hotel room unit, indoor"},
    {32924, "SEVO-HO4", "Hotel room unit, outdoor"},
    {32925, "SEVO-HO5", "Hotel room unit, outdoor"},
    // IO panels and hotel room units of the IO family
    {32787, "IO-K8", "Panel, 8 keys"},
    {32788, "IO-AC4", "Air-conditioner panel, 4 keys"},
    {32819, "IO-HOJZ", "Zigbee Juxara hotel outdoor unit"},
    {32870, "IO-HI1", "Hotel room unit, indoor"},
    {32873, "IO-HO1", "Hotel room unit, outdoor"},
    {32874, "IO-HO2", "Hotel room unit, outdoor"},
    {32877, "IO-HI2", "Hotel room unit, indoor"},
    {32878, "IO-HO3", "Hotel room unit, outdoor"},
    {32922, "IO-HO4", "Hotel room unit, outdoor"},
    {32923, "IO-HO5", "Hotel room unit, outdoor"},
    {32926, "IO-HI3", "Hotel room unit, indoor"},
    {32938, "IO-HID", "Dovrel hotel indoor unit"},
    {32941, "IO-HOD", "Dovrel hotel outdoor unit"},
    // Juxara switch and thermostat panels
    {32789, "JX-S6", "Switch panel, 6 keys"},
    {32804, "JX-S2", "Switch panel, 2 keys"},
    {32805, "JX-S3", "Switch panel, 3 keys"},
    {32806, "JX-S4", "Switch panel, 4 keys"},
    {32807, "JX-T3B", "Thermostat, 3 relays, bus"},
    {32808, "JX-T4B", "Thermostat, 4 relays, bus"},
    {32809, "JX-T5B", "Thermostat, 5 relays, bus"},
    {32835, "JX-S4R4", "Switch panel, 4 keys, 4 relays"},
    {32836, "JX-T5", "Thermostat, 5 relays"},
    {32837, "JX-T4", "Thermostat, 4 relays"},
    {32844, "JX-S2R2", "Switch panel, 2 keys, 2 relays"},
    {32845, "JX-T3", "Thermostat, 3 relays"},
    {32850, "JX-UD1", "Universal dimmer, 1 channel"},
    {32851, "JX-S3R3", "Switch panel, 3 keys, 3 relays"},
    {32894, "JX-S2B", "Switch panel, 2 keys, bus"},
    {32895, "JX-S3B", "Switch panel, 3 keys, bus"},
    {32896, "JX-S4B", "Switch panel, 4 keys, bus"},
    {32897, "JX-T3OB", "Thermostat, 3 relays, 1.5-inch OLED, bus"},
    {32898, "JX-T4OB", "Thermostat, 4 relays, 1.5-inch OLED, bus"},
    {32899, "JX-T5OB", "Thermostat, 5 relays, 1.5-inch OLED, bus"},
    {32901, "JX-T3O", "Thermostat, 3 relays, 1.5-inch OLED"},
    {32902, "JX-T4O", "Thermostat, 4 relays, 1.5-inch OLED"},
    {32903, "JX-T5O", "Thermostat, 5 relays, 1.5-inch OLED"},
    {32907, "JX-S2Z", "Switch panel, 2 keys, ZIZ"},
    {32908, "JX-S3Z", "Switch panel, 3 keys, ZIZ"},
    {32909, "JX-S4Z", "Switch panel, 4 keys, ZIZ"},
    {33066, "JX-T3ZG", "Zigbee thermostat, 3 relays"},
    {33067, "JX-T4ZG", "Zigbee thermostat, 4 relays"},
    {33068, "JX-T5ZG", "Zigbee thermostat, 5 relays"},
    // Orvel panels
    {32791, "ORVEL-S2", "Switch panel, 2 keys"},
    {32792, "ORVEL-S3", "Switch panel, 3 keys"},
    {32793, "ORVEL-S4", "Switch panel, 4 keys"},
    {32812, "ORVEL-TS24", "Bus touch screen, 2.4 inch"},
    // BALDRIX relay panels
    {32794, "BALDRIX-K8R6", "Relay panel, 8 keys, 6 relays, 5 zones"},
    {32795, "BALDRIX-K8R3F", "Relay panel, 8 keys, 3 relays, 5 zones, 1 fan"},
    {32796, "BALDRIX-K8R3D2", "Relay panel, 8 keys, 3 relays, 5 zones, 2 dimmers"},
    {32976, "BALDRIX-K10R6F", "Relay panel, 10 keys, 6 relays, 5 zones, 1 fan"},
    {32977, "BALDRIX-K10R3FD", "Relay panel, 10 keys, 3 relays, 5 zones, 1 fan, 1 DALI output"},
    {32978, "BALDRIX-K10R3D2F", "Relay panel, 10 keys, 3 relays, 5 zones, 2 dimmers, 1 fan"},
    // Dovrel panels
    {32799, "DOVREL-ROT", "Rotary panel"},
    {32800, "DOVREL-K6", "Panel, 6 keys"},
    {32801, "DOVREL-K9", "Panel, 9 keys"},
    {32875, "DOVREL-K8", "Panel, 8 keys"},
    {32876, "DOVREL-AC4", "Air-conditioner panel, 4 keys"},
    {32916, "DOVREL-HI", "Hotel room unit, indoor"},
    {32920, "DOVREL-HO", "Hotel room unit, outdoor"},
    {33057, "DOVREL-AC2D", "Air-conditioner panel, 2 keys and display"},
    {33088, "DOVREL-ACTS", "Air-conditioner bus touch screen"},
    {33089, "DOVREL-K8B", "Panel, 8 keys, bus"},
    {33096, "DOVREL-AC2DB", "Air-conditioner panel, 2 keys and display, bus"},
    // Tavik panels
    {32915, "TAVIK-S3", "Switch panel, 3 keys"},
    {32918, "TAVIK-TFT", "TFT panel"},
    // Push-button panels
    {32929, "PB-K1", "Push-button panel, 1 key"},
    {32930, "PB-K2", "Push-button panel, 2 keys"},
    {32931, "PB-K3", "Push-button panel, 3 keys"},
    {32932, "PB-K4", "Push-button panel, 4 keys"},
    {32934, "PB-K6", "Push-button panel, 6 keys"},
    {32936, "PB-TH", "Push-button thermostat"},
    {32948, "PB2-K4", "Push-button panel, 4 keys, second line"},
    {32950, "PB2-K6", "Push-button panel, 6 keys, second line"},
    {32951, "PB-THF", "Push-button thermostat with floor heating"},
    {32962, "PB3-K2", "Push-button panel, 2 keys, third line"},
    {32963, "PB3-K3", "Push-button panel, 3 keys, third line"},
    {32964, "PB3-K4", "Push-button panel, 4 keys, third line"},
    {32966, "PB3-K6", "Push-button panel, 6 keys, third line"},
    {32968, "PB3-K8", "Push-button panel, 8 keys, third line"},
    {33062, "PB4-K2", "Push-button panel, 2 keys, fourth line"},
    {33064, "PB4-K4", "Push-button panel, 4 keys, fourth line"},
    {33065, "PB4-K8", "Push-button panel, 8 keys, fourth line"},
    {52406, "PB4-PNL", "Push-button panel, fourth line"},
    // KIVO panels
    {33074, "KIVO-K3IR", "Panel, 3 keys, IR emitter"},
    {33075, "KIVO-K3IRR", "Panel, 3 keys, IR emitter and radar"},
    {33090, "KIVO-K4IR", "Panel, 4 keys, IR emitter"},
    {33091, "KIVO-K4IRR", "Panel, 4 keys, IR emitter and radar"},
    {33092, "KIVO-OLED2Z", "Zigbee panel with two OLED displays"},
    // Bedside and Dravon panels
    {32911, "VQ-BED12", "Bedside panel, 12 gangs, with temperature sensor"},
    {52403, "DRAVON-L", "Dravon panel, larger sizes"},
    {52404, "DRAVON-M", "Dravon panel, middle size"},
    {52405, "DRAVON-S", "Dravon panel, smallest size"},
};

// Counts per type: {type, sub_type, number}. Pages read sub_type 0; three
// touch panels also keep a larger second count.
const struct { unsigned type; int subType; int number; } kTypeData[] = {
    {424, 0, 4}, {426, 0, 6}, {428, 0, 8}, {440, 0, 12}, {7099, 0, 6},
    {600, 0, 6}, {601, 0, 4}, {602, 0, 2}, {7090, 0, 4}, {7092, 0, 2}, {7094, 0, 4},
    {32816, 0, 6}, {32817, 0, 12}, {33056, 0, 8},
    {32, 0, 48},
    {7098, 0, 8}, {32811, 0, 24}, {32813, 0, 20},
    {32831, 0, 12}, {32824, 0, 12},
    {6000, 0, 4}, {32917, 0, 2},
    {7040, 0, 4}, {7050, 0, 8}, {7060, 0, 12}, {7070, 0, 10},
    {9010, 0, 18}, {9010, 1, 24}, {9110, 0, 9}, {9210, 0, 8},
    {32869, 0, 3}, {32881, 0, 3},
    {32787, 0, 8}, {32788, 0, 4},
    {32870, 0, 3}, {32877, 0, 3}, {32926, 0, 3},
    {32789, 0, 6}, {32804, 0, 2}, {32805, 0, 3}, {32806, 0, 4}, {32835, 0, 4},
    {32844, 0, 2}, {32851, 0, 3}, {32894, 0, 2}, {32895, 0, 3}, {32896, 0, 4},
    {32907, 0, 2}, {32908, 0, 3}, {32909, 0, 4},
    {32791, 0, 2}, {32792, 0, 3}, {32793, 0, 4}, {32812, 0, 12}, {32812, 1, 18},
    {32799, 0, 1}, {32800, 0, 6}, {32801, 0, 9}, {32875, 0, 8}, {32876, 0, 4},
    {33057, 0, 2}, {33089, 0, 8}, {33096, 0, 2},
    {32915, 0, 3}, {32918, 0, 12}, {32918, 1, 18},
    {32911, 0, 12},
};

// Device types whose channels are exported one by one: {type, channels},
// in ascending type order.
const struct { unsigned type; int channels; } kChannels[] = {
    {32, 48}, {424, 4}, {426, 6}, {428, 8}, {440, 12}, {600, 6}, {601, 4}, {602, 2},
    {7080, 64}, {7081, 64}, {7090, 4}, {7092, 2}, {7094, 4}, {7098, 8}, {7099, 6},
    {32798, 1}, {32811, 24}, {32813, 20}, {32816, 6}, {32817, 12}, {32827, 3},
    {32832, 1}, {32833, 2}, {32835, 4}, {32844, 2}, {32846, 4}, {32847, 3},
    {32849, 1}, {32850, 1}, {32851, 3}, {33056, 8},
};

} // namespace

QString catalogueModel(unsigned type)
{
    for (const CatalogueEntry &e : kCatalogue)
        if (e.type == type)
            return QString::fromLatin1(e.model);
    return QString();
}

void initTableMapType(CppSQLite3DB &db)
{
    QVector<const CatalogueEntry *> sorted;
    for (const CatalogueEntry &e : kCatalogue)
        sorted << &e;
    std::sort(sorted.begin(), sorted.end(),
              [](const CatalogueEntry *a, const CatalogueEntry *b) { return a->type < b->type; });

    SeedRows seed{QStringLiteral("tbl_map_type"), QStringLiteral("type,model,desc,picture"), {}};
    for (const CatalogueEntry *e : sorted) {
        const QString model = QString::fromLatin1(e->model);
        // The picture is named after the type and the model: unique per type.
        const QString picture = QStringLiteral("%1_%2.jpg").arg(e->type).arg(model.toLower());
        seed.rows.append({e->type, model, QString::fromLatin1(e->desc), picture});
    }
    writeSeedRows(db, seed);
}

void initTableTypeData(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_type_data"), QStringLiteral("type,sub_type,model,number"), {}};
    for (const auto &r : kTypeData)
        seed.rows.append({r.type, r.subType, catalogueModel(r.type), r.number});
    writeSeedRows(db, seed);
}

void initTableChannel(CppSQLite3DB &db)
{
    SeedRows seed{QStringLiteral("tbl_channel"), QStringLiteral("type,model,channel"), {}};
    for (const auto &r : kChannels)
        seed.rows.append({r.type, catalogueModel(r.type), r.channels});
    writeSeedRows(db, seed);
}
