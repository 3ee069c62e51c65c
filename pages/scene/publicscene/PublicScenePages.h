#pragma once

#include "core/tasks/PageFactory.h"

#include <QVector>

// The public-scene tab of relay modules and room control units.
const QVector<PageFactoryEntry> &publicScenePageFactories();
