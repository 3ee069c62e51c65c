#pragma once

#include "core/tasks/PageFactory.h"

// The logic pages this family offers to the device window.
const QVector<PageFactoryEntry> &logicPageFactories();
