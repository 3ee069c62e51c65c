#pragma once

#include "core/tasks/PageFactory.h"

// The Zigbee gateway pages that exist, for the device window's registry.
const QVector<PageFactoryEntry> &zigbeePageFactories();
