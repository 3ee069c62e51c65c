#include "editors/CommandCapabilities.h"

#include "core/Globals.h"
#include "core/bus/DeviceInfo.h"

#include <algorithm>
#include <initializer_list>

namespace CommandCapabilities {
namespace {

// Device types first..last share a firmware threshold.
struct TypeThreshold {
    int first;
    int last;
    float threshold;
};

const TypeThreshold kPanelAc[] = {
    {6000, 6000, 1.08f}, {9010, 9010, 2.14f}, {9110, 9110, 1.16f}, {9210, 9210, 1.27f},
};

const TypeThreshold kModbus[] = {
    {6000, 6000, 1.07f},   {6010, 6010, 1.15f},   {6020, 6020, 1.08f},   {9010, 9010, 2.31f},
    {9110, 9110, 1.15f},   {9210, 9210, 1.26f},   {32802, 32802, 1.05f}, {32834, 32834, 1.05f},
    {32807, 32809, 1.02f}, {32811, 32811, 1.04f}, {32812, 32812, 1.03f}, {32815, 32815, 1.03f},
    {32813, 32813, 1.07f}, {32827, 32827, 1.12f}, {32828, 32828, 1.13f}, {32836, 32837, 1.13f},
    {32850, 32850, 1.13f}, {32833, 32833, 1.15f}, {32835, 32835, 1.14f}, {32843, 32843, 1.20f},
    {32844, 32844, 1.16f}, {32845, 32845, 1.19f}, {32846, 32846, 1.23f}, {32847, 32847, 1.26f},
    {32851, 32851, 1.22f},
};

// Listed for the dimming types whatever the firmware.
const TypeThreshold kDim[] = {
    {32789, 32789, 0}, {32791, 32796, 0}, {32799, 32801, 0}, {32875, 32876, 0}, {32894, 32896, 0},
    {32907, 32909, 0}, {32915, 32915, 0}, {32976, 32978, 0}, {33057, 33057, 0}, {33074, 33075, 0},
    {33088, 33091, 0}, {33096, 33096, 0},
};

const TypeThreshold kHsbRgb[] = {
    {9010, 9010, 3.02f},   {32794, 32796, 1.00f}, {32812, 32812, 1.08f}, {32824, 32824, 1.37f},
    {32831, 32831, 1.37f}, {32918, 32918, 1.00f}, {32929, 32932, 1.00f}, {32934, 32934, 1.00f},
    {32976, 32978, 1.00f}, {32944, 32944, 1.18f}, {32954, 32954, 1.18f}, {33071, 33071, 1.18f},
    {33074, 33075, 1.00f}, {33090, 33091, 1.00f},
};

template <size_t N>
const TypeThreshold *find(const TypeThreshold (&table)[N], int deviceType)
{
    for (const TypeThreshold &row : table)
        if (deviceType >= row.first && deviceType <= row.last)
            return &row;
    return nullptr;
}

// Listed devices below their threshold lack it; every other device has it.
template <size_t N>
bool unlessBelow(const TypeThreshold (&table)[N], int deviceType, float firmware)
{
    const TypeThreshold *row = find(table, deviceType);
    return !row || meets(firmware, row->threshold);
}

// Only listed devices from their threshold on have it.
template <size_t N>
bool onlyFrom(const TypeThreshold (&table)[N], int deviceType, float firmware)
{
    const TypeThreshold *row = find(table, deviceType);
    return row && meets(firmware, row->threshold);
}

} // namespace

bool isPanelAC(int deviceType, float firmware)
{
    return unlessBelow(kPanelAc, deviceType, firmware);
}

bool isModbus(int deviceType, float firmware)
{
    return unlessBelow(kModbus, deviceType, firmware);
}

bool isDim(int deviceType)
{
    return find(kDim, deviceType) != nullptr;
}

bool isHSBRGB(int deviceType, float firmware)
{
    return onlyFrom(kHsbRgb, deviceType, firmware);
}

QStringList filterKeyTypes(QStringList names, const KeyTypeFilter &filter)
{
    struct Gate {
        bool kept;
        std::initializer_list<const char *> names;
    };
    const Gate gates[] = {
        {filter.allowBroadcast, {"Broadcast Scene", "Broadcast Channel"}},
        {filter.allowAudioPlayer, {"Audio Player"}},
        {filter.allowUPB, {"UPB Channel", "UPB Scene"}},
        {filter.modbus, {"Modbus Coil", "Modbus Holding Register"}},
        {filter.dim, {"Dim Up", "Dim Down"}},
        {filter.hsbRgb, {"HSB RGB"}},
    };
    for (const Gate &gate : gates)
        if (!gate.kept)
            for (const char *name : gate.names)
                names.removeOne(QString::fromLatin1(name));
    return names;
}

} // namespace CommandCapabilities
