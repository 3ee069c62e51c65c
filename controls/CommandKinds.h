#pragma once

#include <QString>

// The command types of the three numberings, by what they do. A stored type
// byte means different things per numbering; the text renderer and the
// command editor work on the kind, and each numbering maps its values (the
// key numbering its row positions) to kinds through one table.
enum class CommandKind {
    None = -1, // a value outside the numbering
    Invalid,
    Scene,
    Sequence,
    Universal,
    SingleChannel,
    Curtain,
    Sms,
    Panel,
    BroadcastScene,
    BroadcastChannel,
    Security,
    Audio,
    UpbChannel,
    UpbScene,
    ModbusCoil,
    ModbusRegister,
    DimUp,
    DimDown,
    HsbRgb,
    Infrared,
    Reverse,
    BroadcastCurtain,
};

// The kind of a row position of the key numbering (its branch index), of a
// value of the compact numbering (after the exchange and broadcast rule) and
// of a value of the sensor numbering. None where the numbering has no type.
CommandKind kindOfKeyIndex(int index);
CommandKind kindOfCompactValue(int value);
CommandKind kindOfSensorValue(int value);

// The canonical (untranslated) name of a kind, as the vocabulary stores it
// ("Scene Switch"); the translations live in the context "EasyCommandCtrl".
const char *kindName(CommandKind kind);
// The kind with exactly this canonical name, or None.
CommandKind kindByName(const QString &name);
