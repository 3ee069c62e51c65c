#pragma once

#include <QtGlobal>

// The system clock as the worker framework and other timed code read it.
// Tests install a clock of their own so that waits do not depend on real
// time passing; nullptr puts the system clock back.
namespace Clock {

using Source = qint64 (*)();

// Milliseconds since the epoch on the current clock.
qint64 msecsSinceEpoch();

void setSource(Source source);

} // namespace Clock
