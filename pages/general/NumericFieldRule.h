#pragma once

#include <QString>

#include <climits>

class QLineEdit;

// The clamping rule of one numeric edit of a General page:
// - while typing (and on texts set by a read, which also change the text):
//   a value above `maximum` becomes `maximum`;
// - when editing finishes (focus leaves or Return) on an empty edit, the
//   edit shows `emptyText`;
// - when editing finishes on a value below `minimum`, it becomes `minimum`.
// Only digits can be typed (at most `digits` of them), so a negative or
// non-numeric text never reaches the device.
struct NumericFieldRule {
    int maximum = 255;
    QString emptyText = QStringLiteral("0");
    int minimum = INT_MIN;
    int digits = 3;

    // Puts the digit-only validator on the edit.
    void install(QLineEdit *edit) const;
    // The corrected text while typing; the text unchanged when it is fine.
    QString whileTyping(const QString &text) const;
    // The corrected text when editing finishes.
    QString onFinish(const QString &text) const;
};
