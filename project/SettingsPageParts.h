#pragma once

#include <QString>

class QGridLayout;
class QLineEdit;
class QtMaterialFlatButton;
class QWidget;

// Pieces the editor's settings pages share.
namespace SettingsPageParts {

// A grid of the settings pages: spacing 20, no size constraint.
QGridLayout *grid();
// The "Save" button: flat button (preset 7) with the "save" icon.
QtMaterialFlatButton *saveButton(QWidget *parent);
// A subnet or device ID field: digits only; a value above 255 is replaced
// by "255" while typing.
void makeByteIdField(QLineEdit *edit);
// Sends the editor back to its root page "Setting".
void returnToSetting();
// Sends the editor to a page by its id (name = id, no texts).
void goToPage(const char *pageId);

} // namespace SettingsPageParts
