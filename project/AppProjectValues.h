#pragma once

#include "database/Schema.h"

#include <QString>
#include <QVariant>

// How the exchange between the tool's project tables and an app database
// reads and writes one value, the same for every table in both directions.
namespace appvalue {

// A 32-bit signed integer; NULL, a missing value and a text that is not a
// whole number read as 0. A real is cut towards zero.
int readInt(const QVariant &value);

// The text as stored (a number gives its decimal text); NULL and a missing
// value give the empty text, never a NULL.
QString readText(const QVariant &value);

// A single-precision number; NULL, a missing value and a text that is not a
// number read as 0.
float readFloat(const QVariant &value);

// A single-precision number written with six decimal places:
// 33.33f -> 33.330002.
double roundedFloat(float value);

// The value of one column kind, ready to bind: an int, a non-NULL text or a
// rounded real.
QVariant read(const QVariant &value, schema::ColumnType kind);

} // namespace appvalue
