#include "core/LanguageFont.h"

#include "core/Globals.h"

#include <QApplication>
#include <QFont>
#include <QTranslator>

namespace {
QTranslator *s_translator = nullptr;
}

void changeLanguage()
{
    if (s_translator) {
        QCoreApplication::removeTranslator(s_translator);
        delete s_translator;
        s_translator = nullptr;
    }
    s_translator = new QTranslator();
    s_translator->load(QStringLiteral(":/myImages/language/") + gl_language + QStringLiteral(".qm"));
    QCoreApplication::installTranslator(s_translator);
}

void changeFont()
{
    QFont font = QApplication::font();
    font.setFamily(gl_font_family);
    const int size = gl_font_pointSize.toInt();
    if (size > 0)
        font.setPointSize(size);
    font.setStyle(gl_font_italic.toInt() > 0 ? QFont::StyleItalic : QFont::StyleNormal);
    font.setWeight(gl_font_bold.toInt() > 0 ? 75 : 50);
    font.setStrikeOut(gl_font_strikeOut.toInt() > 0);
    font.setUnderline(gl_font_underline.toInt() > 0);
    QApplication::setFont(font);
}
