#pragma once

#include <QString>

#include <functional>

class QLineEdit;

// The subnet and device ID fields of the developer window and its address
// list: the text read as a decimal number (0 when it is not one); while
// typing, a value above 255 becomes "255"; an empty field becomes "0" when
// editing finishes.
namespace DeveloperAddressField {

int value(const QString &text);

// Connects the rules to a field. changed runs with the value after each text
// change that stands; finished after the empty-field rule.
void attach(QLineEdit *edit, std::function<void(int value)> changed = {}, std::function<void()> finished = {});

} // namespace DeveloperAddressField
