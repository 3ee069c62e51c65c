#pragma once

#include <QString>
#include <QStringList>

// The developer window's data field keeps one byte per comma-separated item:
// while typing, an item that reaches 256, or grows longer than two hex
// digits (three decimal ones), is split in two by a comma.
namespace DeveloperDataField {

struct Formatted {
    QString text;
    int cursor = -1;      // where the cursor goes; -1: the end of the text
    bool changed = false; // text differs from the input
};

// One pass over the text: every item split at most once.
Formatted pass(const QString &text, bool hexadecimal);

// Passes until nothing changes; the cursor is the first pass's, kept within
// the final text.
Formatted format(const QString &text, bool hexadecimal);

// Number of bytes the text holds (its non-empty items).
int byteCount(const QString &text);

} // namespace DeveloperDataField
