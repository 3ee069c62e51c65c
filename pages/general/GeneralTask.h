#pragma once

#include "GeneralGate.h"

#include <QString>

class TaskInput;

// What a task of a General page works on, fixed in the GUI thread when the
// task started: the device's address and type, the model, the firmware the
// gates look at, and the snapshot of the page's inputs. Worker code reads
// this and never a widget or the page's device members.
struct GeneralTask {
    int code = 0;
    int subnet = 0;
    int device = 0;
    int type = 0;
    QString model;
    // Task 1: filled in by the firmware read; other tasks: the last read's.
    GateContext firmware;
    const TaskInput *input = nullptr;

    const TaskInput &in() const { return *input; }
};
