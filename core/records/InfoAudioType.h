#pragma once

#include <QMetaType>

// Kind of a user message: picks colour, duration, centring and sound.
// 1 error (the default), 2 success, any other value a tip.
enum InfoAudioType {
    InfoAudioNone = 0,
    InfoAudioError = 1,
    InfoAudioSuccess = 2,
    InfoAudioTip = 3,
};

Q_DECLARE_METATYPE(InfoAudioType)
