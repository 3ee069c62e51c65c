#pragma once

// The nine sub-device classes of the gateway tab, in the order every list,
// flag, widget and job of the tab follows (class index 0 to 8).

#include <QtGlobal>

struct ZigbeeClassInfo {
    quint8 code;                    // class code on the bus
    const char *radioText;          // radio button (translation source)
    const char *countText;          // radio button with the new-device count ("%d")
    const char *numberHeader;       // class-number column, nullptr when none
    int numberWidth;
    const char *timeoutMessage;     // list reading: no (valid) answer
    const char *failureMessage;     // list reading: a refused answer
    float gate;                     // firmware gate on type 0x80AF, 0 when none
};

namespace ZigbeeClassIndex {
enum : int {
    PowerManagement = 0, Lighting, Security, Curtain, FanTemperature, SceneSwitch, KEP, Environment, Unknown,
    Count
};
}

const ZigbeeClassInfo &zigbeeClassInfo(int index);
// The state column of a class table: 7, or 6 without a class-number column.
int zigbeeStateColumn(int index);
int zigbeeColumnCount(int index);
