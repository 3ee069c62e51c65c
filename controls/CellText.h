#pragma once

// Text rules shared by the cell editors of the table controls and the small
// value editors: cutting a text to a byte budget in UTF-8 without splitting a
// character, reading numbers the forgiving way the editors need (a text that
// is not a number reads as 0, an over-long run of digits reads as the largest
// value so that range checks still catch it), two-digit hexadecimal texts and
// a small scanf-like reader for value texts such as "5:30" or
// "Level:50%;Hue:120;Saturation:240;".

#include <QByteArray>
#include <QString>
#include <QVector>

#include <climits>

namespace CellText {

// The text with whole characters (code points) dropped from its end until
// its UTF-8 form holds at most maxBytes bytes. maxBytes <= 0 gives "".
QString cutToUtf8Bytes(const QString &text, int maxBytes);

// The first maxChars characters (code points) of text; a surrogate pair is
// never split.
QString leftChars(const QString &text, int maxChars);

// Number of characters (code points) of text.
int charCount(const QString &text);

// The text as a decimal integer: optional white space around it, an optional
// sign, then digits only. Anything else reads as 0. A value beyond the range
// of int reads as INT_MAX or INT_MIN.
int toInt(const QString &text);

// The text as an unsigned decimal number: optional white space, optional "+",
// digits only; anything else reads as 0. A value above 4294967295 reads as
// 4294967295.
quint32 toUInt(const QString &text);

// Up to maxDigits hexadecimal digits read from the start of the text; 0 when
// the text does not start with one.
unsigned leadingHex(const QString &text, int maxDigits = 2);

// A cell's value without its suffix: the text before the first "(" when the
// text holds both "(" and ")", otherwise the whole text ("12(Area NO.)"
// gives "12", "1:30(Running Time(mm:ss))" gives "1:30").
QString valueBeforeSuffix(const QString &text);

// value as (at least) two upper-case hexadecimal digits, "%02X".
QString hex2(unsigned value);

// Reads input the way the C library's sscanf reads it with a format made of
// literal bytes, white space (any run of white space, also none), "%%" and the
// conversions %d, %u and %x (an optional field width such as %2x is allowed).
// Numbers skip leading white space and take an optional sign; %x also takes an
// optional "0x". Numbers saturate instead of overflowing. Reading stops at the
// first mismatch. Returns how many numbers were read; values holds them (its
// size is the number of conversions in the format, unread ones stay 0).
int scan(const QByteArray &input, const QByteArray &format, QVector<long long> *values);

// A text escaped for use as a literal inside a scan format ("%" becomes "%%").
QByteArray formatLiteral(const QString &text);

} // namespace CellText
