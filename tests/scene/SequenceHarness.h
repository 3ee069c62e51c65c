#pragma once

// Shared fixture of the sequence tests: the scene fixture and a module whose
// area 1 holds two sequences with steps of every text form.
#include "SceneHarness.h"

namespace sqtest {

using namespace sctest;

// Area 1: sequence 1 "Show" (random, 4 steps, endless), sequence 2 (mode
// 4, 2 steps, 99 times). Steps of sequence 1: scene 1 at 754 tenths, scene 2
// (a remark with a hyphen) at 36000, scene 30 at 65535, scene 0 at 0.
// Area 2: sequence 1 with mode 7 and 100 repetitions, sequence 2 zeros.
inline QJsonObject sequenceModule()
{
    QJsonObject memory = sceneModule();
    memory.insert("scene_remarks", QJsonObject{{"1:1", remark("Bright")}, {"1:2", remark("Party-Night")}});
    memory.insert("sequences", QJsonObject{{"1:1", QJsonObject{{"mode", 3}, {"steps", 4}, {"repeats", 0}}},
                                           {"1:2", QJsonObject{{"mode", 4}, {"steps", 2}, {"repeats", 99}}},
                                           {"2:1", QJsonObject{{"mode", 7}, {"steps", 0}, {"repeats", 100}}}});
    memory.insert("sequence_remarks", QJsonObject{{"1:1", remark("Show")}});
    memory.insert("steps", QJsonObject{{"1:1:1", QJsonObject{{"scene", 1}, {"time", 0x02F2}}},
                                       {"1:1:2", QJsonObject{{"scene", 2}, {"time", 0x8CA0}}},
                                       {"1:1:3", QJsonObject{{"scene", 30}, {"time", 0xFFFF}}},
                                       {"1:1:4", QJsonObject{{"scene", 0}, {"time", 0}}},
                                       {"1:2:1", QJsonObject{{"scene", 1}, {"time", 10}}},
                                       {"1:2:2", QJsonObject{{"scene", 2}, {"time", 20}}}});
    memory.insert("runs", QJsonArray());
    // The simulator keeps knobs a memory leaves out: every one is named.
    for (const char *knob : {"silent_sequences", "silent_sequence_remarks", "silent_steps", "silent_sequence_writes",
                             "silent_step_writes"})
        memory.insert(QLatin1String(knob), QJsonArray());
    memory.insert("write_result:sequence", 0xF8);
    memory.insert("write_result:step", 0xF8);
    return memory;
}

// With VOQ_SCREENSHOT_DIR set, a picture of a page or dialog as it stands.
inline void shoot(QWidget *widget, const char *name)
{
    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        widget->grab().save(shots + QLatin1Char('/') + QLatin1String(name));
}

inline QJsonObject withSequenceKnob(const char *knob, const QJsonValue &value)
{
    QJsonObject memory = sequenceModule();
    memory.insert(QLatin1String(knob), value);
    return memory;
}

} // namespace sqtest
