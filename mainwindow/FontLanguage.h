#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QFontDialog;
class QWidget;

// The Font and Language menus of the main window: the interface font of the
// whole application and its language, kept in step in three places: the
// settings group "project", the globals loaded from it at start
// (gl_font_*, gl_language) and the application state (font, translator).
//
// The main window's slots call these with their menu entries; the
// entries are not grouped, so each call sets every mark of its menu.
namespace FontLanguage {

// The seven font settings, as stored.
struct FontSettings {
    QString select;      // "0" default, "1" customised
    QString family;
    QString pointSize;
    QString italic;
    QString bold;
    QString strikeOut;
    QString underline;

    bool operator==(const FontSettings &o) const;
};

FontSettings defaultFont();
// From a font the user chose: italic for any style but normal, bold above
// the medium weight (57).
FontSettings fromFont(const QFont &font);
// The globals as they are now.
FontSettings currentFont();

// Sets the globals, stores the seven keys in their order (font_select,
// font_family, font_pointSize, font_italic, font_bold, font_strikeOut,
// font_underline), applies them (changeFont) and tells every window
// (signalsChangeFontSize on gl_socket).
void storeAndApply(const FontSettings &font);

// "&Default": marks, then the default font stored and applied, also when it
// is in use already.
void chooseDefault(QAction *defaultAction, QAction *customAction);
// "&Customize": the font dialog; confirmed: marks and the chosen font
// stored and applied; cancelled: nothing stored, marks back to the stored
// choice. Returns true when a font was chosen.
bool chooseCustom(QAction *defaultAction, QAction *customAction);

// Readies the font dialog: it opens on the font the interface really shows
// (the installed family that stands in for the stored one), and choosing
// another family keeps the weight and slant chosen so far.
void prepareFontDialog(QFontDialog &dialog, const QFont &current);

// The font dialog (tests answer it). Returns false when cancelled.
using FontPicker = std::function<bool(const QFont &initial, QFont &chosen)>;
void setFontPicker(FontPicker picker);

// Language values of the three entries.
extern const char kEnglish[];   // "english"
extern const char kSpanish[];   // "spanish"
extern const char kGreek[];     // "greek"

enum class LanguageResult {
    Unchanged,      // already the current language: marks only
    Stored,         // stored and installed; restart declined
    Restarting,     // the new instance started; this one is ending
    RestartFailed,  // the new instance did not start; this one goes on
};

// A language entry: marks, then (when it differs) the language stored and
// its translator installed, and the offer to restart (warning box through
// the prompt seam). On Yes: checkOnly "0", the new instance started from
// the program's own path; when it started, every top-level window closed
// and the process ended with status 0. When it did not start, checkOnly
// is set back to "1", this instance keeps running and failed carries the
// message to show.
LanguageResult chooseLanguage(QWidget *parent, const QString &value, QAction *english, QAction *spanish,
                              QAction *greek, QString *failed = nullptr);

// Starting the new instance and ending this one (tests replace both).
using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;
using Ender = std::function<void(int status)>;
void setStarter(Starter starter);
void setEnder(Ender ender);

} // namespace FontLanguage
