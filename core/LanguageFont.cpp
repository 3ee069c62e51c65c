#include "core/LanguageFont.h"

#include "core/Globals.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
QTranslator *s_translator = nullptr;
QTranslator *s_qtTranslator = nullptr;

// The language code of Qt's own catalogue for a language of the tool.
QString qtLanguageCode(const QString &language)
{
    if (language == QLatin1String("spanish"))
        return QStringLiteral("es");
    if (language == QLatin1String("greek"))
        return QStringLiteral("el");
    return QString();
}

void removeTranslator(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}
} // namespace

void changeLanguage()
{
    removeTranslator(s_translator);
    removeTranslator(s_qtTranslator);
    // Qt's own texts (standard buttons, file dialogs, edit menus), from the
    // system's Qt catalogue; ours is installed after it, so it is asked first.
    const QString code = qtLanguageCode(gl_language);
    if (!code.isEmpty()) {
        s_qtTranslator = new QTranslator();
        if (s_qtTranslator->load(QStringLiteral("qt_") + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(s_qtTranslator);
        else
            removeTranslator(s_qtTranslator);
    }
    s_translator = new QTranslator();
    s_translator->load(QStringLiteral(":/myImages/language/") + gl_language + QStringLiteral(".qm"));
    QCoreApplication::installTranslator(s_translator);
}

void changeFont()
{
    QFont font = QApplication::font();
    font.setFamily(gl_font_family);
    // A style name would override the slant and weight set below.
    font.setStyleName(QString());
    const int size = gl_font_pointSize.toInt();
    if (size > 0)
        font.setPointSize(size);
    font.setStyle(gl_font_italic.toInt() > 0 ? QFont::StyleItalic : QFont::StyleNormal);
    font.setWeight(gl_font_bold.toInt() > 0 ? 75 : 50);
    font.setStrikeOut(gl_font_strikeOut.toInt() > 0);
    font.setUnderline(gl_font_underline.toInt() > 0);
    QApplication::setFont(font);
}
