#pragma once

#include "core/tasks/PageFactory.h"

// The pages of the areas-and-channels family, for the device window's
// registry. A new page of the family adds its line to the list in
// ChannelPages.cpp.
const QVector<PageFactoryEntry> &channelPageFactories();
