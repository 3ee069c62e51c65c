#include "QtMaterialLineEdit.h"

#include "QtMaterialStyle.h"

QtMaterialLineEdit::QtMaterialLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setUp();
}

QtMaterialLineEdit::QtMaterialLineEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setUp();
}

void QtMaterialLineEdit::setUp()
{
    setStyleSheet(QStringLiteral(
        "QLineEdit{background-color: #263440;border: 1px solid lightGray;height:30px;border-radius: 5px;color: white;}"
        "QLineEdit:hover{background-color: #557FA3;}"
        "QLineEdit:focus{background-color: #263440;}"));
    setFontType(Material::Body1);
}

void QtMaterialLineEdit::setFontType(Material::FontType type)
{
    m_fontType = type;
    setFont(QtMaterialStyle::instance().themeFont(type));
}
