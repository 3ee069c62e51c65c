#pragma once

#include "core/tasks/PageFactory.h"

// The scene pages' classes, for the page registry.
const QVector<PageFactoryEntry> &scenePageFactories();
