#pragma once

// How a record encoding reads the text of a command-table cell. Every rule
// is forgiving: what cannot be read is 0.

#include <QString>

namespace CellRead {

// The text before the first "(" when the text holds both "(" and ")"
// (the value without its suffix); otherwise the whole text.
QString value(const QString &cellText);

// value() read as a decimal integer; anything else ("N/A", "", "24°C") is 0.
int number(const QString &cellText);

// value() cut in front of its first "°C", then read as number().
int celsius(const QString &cellText);

// value() read as minutes ":" seconds; reading stops at the first part that
// is missing or not a number, which counts as 0. Minutes * 60 + seconds,
// kept to 16 bits.
quint16 runningTime(const QString &cellText);

} // namespace CellRead
