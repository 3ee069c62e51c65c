#pragma once

#include "core/tasks/PageFactory.h"

// The General pages that exist, for the device window's registry. A new
// General page adds its line to the list in GeneralPages.cpp.
const QVector<PageFactoryEntry> &generalPageFactories();
