#pragma once

#include <QByteArray>
#include <QString>

// A fixed-size device text field: the UTF-8 form of text cut to at most n
// bytes at a character boundary (never inside a multi-byte character) and
// padded with zero bytes to exactly n bytes.
QByteArray utf8Field(const QString &text, int n);
// Reads such a field back: trailing 0xFF bytes dropped, ends at the first
// NUL, decoded as UTF-8.
QString utf8FieldText(const unsigned char *field, int n);

// Copies a device text: trailing 0xFF bytes are dropped; with stopAtNonPrintable
// the copy ends at the first byte outside 32..126. Writes no terminating NUL
// (pass a zeroed destination of length + 1 bytes). Returns the bytes copied.
int letterFilter(unsigned char *dest, const unsigned char *src, int length, bool stopAtNonPrintable);

// Remark bytes a device keeps.
constexpr int kRemarkBytes = 20;
// The remark as the device will keep it.
QString remarkAsKept(const QString &remark);
