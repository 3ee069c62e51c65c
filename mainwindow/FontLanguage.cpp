#include "FontLanguage.h"

#include "core/Shutdown.h"
#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/LanguageFont.h"
#include "core/tasks/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QProcess>

#include <cstdio>
#include <climits>
#include <cstdlib>
#include <memory>

namespace FontLanguage {

const char kEnglish[] = "english";
const char kSpanish[] = "spanish";
const char kGreek[] = "greek";

namespace {

FontPicker s_picker;
Starter s_starter;
Ender s_ender;

QString translated(const char *source)
{
    return QCoreApplication::translate("VOQNodescout", source);
}

void setMarks(QAction *defaultAction, QAction *customAction, bool custom)
{
    if (defaultAction)
        defaultAction->setChecked(!custom);
    if (customAction)
        customAction->setChecked(custom);
}

bool systemPicker(const QFont &initial, QFont &chosen)
{
    QFontDialog dialog;
    prepareFontDialog(dialog, initial);
    if (Prompts::exec(&dialog) != QDialog::Accepted)
        return false;
    chosen = dialog.selectedFont();
    return true;
}

bool systemStarter(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

// Ends the process at once, without returning to the event loop: the
// worker is stopped and the links and databases closed first, as at a
// normal end, so nothing is left half written.
void systemEnder(int status)
{
    closeSharedResources();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

namespace {

// The font database does not always call an oblique style italic.
bool slantedStyle(const QFontDatabase &db, const QString &family, const QString &style)
{
    return db.italic(family, style) || style.contains(QLatin1String("Italic"), Qt::CaseInsensitive)
        || style.contains(QLatin1String("Oblique"), Qt::CaseInsensitive);
}

// The family's style nearest to a weight and slant: same slant, nearest
// weight, then the plainest name (no "Condensed" and the like).
QString closestStyle(const QString &family, int weight, bool italic)
{
    const QFontDatabase db;
    QString best;
    int bestDistance = INT_MAX;
    for (const QString &style : db.styles(family)) {
        if (slantedStyle(db, family, style) != italic)
            continue;
        const int distance = std::abs(db.weight(family, style) - weight) * 100 + style.size();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = style;
        }
    }
    return best;
}

} // namespace

void prepareFontDialog(QFontDialog &dialog, const QFont &current)
{
    // The font the interface really shows: a family that is not installed
    // (the default "Arial" on many systems) would leave the dialog on the
    // first family of the list.
    const QFontInfo shown(current);
    QFont initial = current;
    initial.setFamily(shown.family());
    initial.setStyleName(shown.styleName());
    dialog.setCurrentFont(initial);

    // Qt's dialog takes the first style of a newly chosen family when the
    // family lacks the style name in use (often an italic or bold one):
    // keep the weight and slant chosen so far instead.
    struct Kept {
        QString family;
        int weight;
        bool italic;
    };
    auto kept = std::make_shared<Kept>(Kept{dialog.currentFont().family(), shown.weight(), shown.italic()});
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [&dialog, kept](const QFont &font) {
        const bool italic = font.style() != QFont::StyleNormal
            || slantedStyle(QFontDatabase(), font.family(), font.styleName());
        if (font.family() != kept->family) {
            kept->family = font.family();
            if (font.weight() != kept->weight || italic != kept->italic) {
                const QString style = closestStyle(font.family(), kept->weight, kept->italic);
                if (!style.isEmpty()) {
                    QFont same(font.family(), font.pointSize());
                    same.setStyleName(style);
                    same.setUnderline(font.underline());
                    same.setStrikeOut(font.strikeOut());
                    dialog.setCurrentFont(same);
                }
            }
            return;
        }
        kept->weight = font.weight();
        kept->italic = italic;
    });
}

bool FontSettings::operator==(const FontSettings &o) const
{
    return select == o.select && family == o.family && pointSize == o.pointSize && italic == o.italic
        && bold == o.bold && strikeOut == o.strikeOut && underline == o.underline;
}

FontSettings defaultFont()
{
    return {QStringLiteral("0"), QStringLiteral("Arial"), QString::asprintf("%d", 10), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
}

FontSettings fromFont(const QFont &font)
{
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return {QStringLiteral("1"),
            font.family(),
            QString::asprintf("%d", font.pointSize()),
            flag(font.style() != QFont::StyleNormal),
            flag(font.weight() > QFont::Medium),
            flag(font.strikeOut()),
            flag(font.underline())};
}

FontSettings currentFont()
{
    return {gl_font_select, gl_font_family, gl_font_pointSize, gl_font_italic,
            gl_font_bold, gl_font_strikeOut, gl_font_underline};
}

void storeAndApply(const FontSettings &font)
{
    gl_font_select = font.select;
    gl_font_family = font.family;
    gl_font_pointSize = font.pointSize;
    gl_font_italic = font.italic;
    gl_font_bold = font.bold;
    gl_font_strikeOut = font.strikeOut;
    gl_font_underline = font.underline;

    const QString group = QStringLiteral("project");
    setConfig(group, QStringLiteral("font_select"), font.select);
    setConfig(group, QStringLiteral("font_family"), font.family);
    setConfig(group, QStringLiteral("font_pointSize"), font.pointSize);
    setConfig(group, QStringLiteral("font_italic"), font.italic);
    setConfig(group, QStringLiteral("font_bold"), font.bold);
    setConfig(group, QStringLiteral("font_strikeOut"), font.strikeOut);
    setConfig(group, QStringLiteral("font_underline"), font.underline);

    changeFont();
    emit gl_socket.signalsChangeFontSize();
}

void chooseDefault(QAction *defaultAction, QAction *customAction)
{
    setMarks(defaultAction, customAction, false);
    storeAndApply(defaultFont());
}

bool chooseCustom(QAction *defaultAction, QAction *customAction)
{
    QFont chosen;
    const bool ok = s_picker ? s_picker(QApplication::font(), chosen) : systemPicker(QApplication::font(), chosen);
    if (!ok) {
        setMarks(defaultAction, customAction, gl_font_select.toInt() > 0);
        return false;
    }
    setMarks(defaultAction, customAction, true);
    storeAndApply(fromFont(chosen));
    return true;
}

void setFontPicker(FontPicker picker)
{
    s_picker = std::move(picker);
}

void setStarter(Starter starter)
{
    s_starter = std::move(starter);
}

void setEnder(Ender ender)
{
    s_ender = std::move(ender);
}

LanguageResult chooseLanguage(QWidget *parent, const QString &value, QAction *english, QAction *spanish,
                              QAction *greek, QString *failed)
{
    if (english)
        english->setChecked(value == QLatin1String(kEnglish));
    if (spanish)
        spanish->setChecked(value == QLatin1String(kSpanish));
    if (greek)
        greek->setChecked(value == QLatin1String(kGreek));

    if (gl_language == value)
        return LanguageResult::Unchanged;
    gl_language = value;
    setConfig(QStringLiteral("project"), QStringLiteral("language"), value);
    changeLanguage();

    const auto answer = Prompts::warning(parent, translated(QT_TRANSLATE_NOOP("VOQNodescout", "warning")),
                                         translated(QT_TRANSLATE_NOOP("VOQNodescout", "Need to restart,are you sure?")),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return LanguageResult::Stored;

    // The new instance is started before anything of this one is closed:
    // when it cannot start, this instance goes on as it was.
    setConfig(QStringLiteral("project"), QStringLiteral("checkOnly"), QStringLiteral("0"));
    const QString program = QCoreApplication::applicationFilePath();
    const bool started = s_starter ? s_starter(program, QStringList()) : systemStarter(program, QStringList());
    if (!started) {
        setConfig(QStringLiteral("project"), QStringLiteral("checkOnly"), QStringLiteral("1"));
        if (failed)
            *failed = translated(QT_TRANSLATE_NOOP("VOQNodescout",
                                                   "Failed to restart the software, please restart it yourself!"));
        return LanguageResult::RestartFailed;
    }
    QApplication::closeAllWindows();
    if (s_ender)
        s_ender(0);
    else
        systemEnder(0);
    return LanguageResult::Restarting;
}

} // namespace FontLanguage
