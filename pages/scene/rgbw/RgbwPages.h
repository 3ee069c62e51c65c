#pragma once

#include "core/tasks/PageFactory.h"

// The sequence tab of the RGBW 0-10 V dimmer, for the page registry.
const QVector<PageFactoryEntry> &rgbwPageFactories();
