#pragma once

#include "core/tasks/PageFactory.h"

// The security-module pages that exist, for the device window's registry.
const QVector<PageFactoryEntry> &securityPageFactories();
