#pragma once

#include <QString>

#include <climits>

class QLineEdit;

// The clamping rule of one numeric edit (General pages, the bus tool
// dialogs' subnet and device ID fields):
// - while typing (and on texts set by a read, which also change the text):
//   a value above `maximum` becomes `maximum`;
// - when editing finishes (focus leaves or Return) on an empty edit, the
//   edit shows `emptyText`;
// - when editing finishes on a value below `minimum`, it becomes `minimum`.
// With `digitsOnly` only digits can be typed (at most `digits` of them), so
// a negative or non-numeric text never reaches the device; without it any
// text stays as typed and a text that is not a number reads as 0.
struct NumericFieldRule {
    int maximum = 255;
    QString emptyText = QStringLiteral("0");
    int minimum = INT_MIN;
    int digits = 3;
    bool digitsOnly = true;

    // Puts the digit-only validator on the edit (nothing without digitsOnly).
    void install(QLineEdit *edit) const;
    // install, and the edit follows the rule from now on (its textChanged
    // and editingFinished), for owners without a rule table of their own.
    void attach(QLineEdit *edit) const;
    // The corrected text while typing; the text unchanged when it is fine.
    QString whileTyping(const QString &text) const;
    // The corrected text when editing finishes.
    QString onFinish(const QString &text) const;
};
