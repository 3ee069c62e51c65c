#pragma once

// What a device executes of the key numbering's command types, by device
// type and firmware, as tables that one reader walks: a panel's own
// air-conditioner and heating items, the Modbus types, the dimming types and
// the colour type. Firmware compares as floats with meets(), so a device
// reporting exactly a threshold has the capability.

#include <QStringList>

namespace CommandCapabilities {

// Panel Control's air-conditioner and heating items (and the panel gate of
// the key record): false only for the listed panels below their threshold.
bool isPanelAC(int deviceType, float firmware);
// "Modbus Coil" and "Modbus Holding Register": false only for the listed
// devices below their threshold.
bool isModbus(int deviceType, float firmware);
// "Dim Up" and "Dim Down": only the listed devices, any firmware.
bool isDim(int deviceType);
// "HSB RGB": only the listed devices, from their threshold on.
bool isHSBRGB(int deviceType, float firmware);

// What an opener allows besides the device's own capabilities.
struct KeyTypeFilter {
    bool allowBroadcast = true;
    bool allowAudioPlayer = true;
    bool allowUPB = false;
    bool modbus = true;
    bool dim = false;
    bool hsbRgb = false;
};

// The key numbering's type names (in their order) without the ones the
// filter leaves out; names not present are skipped.
QStringList filterKeyTypes(QStringList names, const KeyTypeFilter &filter);

} // namespace CommandCapabilities
