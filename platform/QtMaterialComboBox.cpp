#include "QtMaterialComboBox.h"

#include "QtMaterialStyle.h"

#include <QLineEdit>
#include <QListView>

QtMaterialComboBox::QtMaterialComboBox(QWidget *parent)
    : QComboBox(parent)
{
    const QString sheet =
        QStringLiteral("QComboBox{background-color: #263440;border: 1px solid #ffffff;height:30px;border-radius: 5px;"
                       "color: white;outline:none;}QComboBox:hover{background-color: #557FA3;}")
        + QStringLiteral("QComboBox QAbstractScrollArea QScrollBar:vertical {width: 10px;background-color: #263440;}")
        + QStringLiteral("QComboBox QAbstractItemView{background-color: #263440;selection-background-color: #557FA3;"
                         "border: 1px solid #ffffff;border-radius: 5px;color: #ffffff;outline:none;}")
        + QStringLiteral("QComboBox QAbstractItemView::item{background-color: #1F2933;color: #ffffff;height: 30px;"
                         "border-radius: 5px;outline:none;}")
        + QStringLiteral("QComboBox QAbstractItemView::item:selected{background-color: #557FA3;color:#ffffff;}")
        + QStringLiteral("QComboBox QAbstractItemView::item:hover{background-color: #557FA3;color:#ffffff;}");
    setStyleSheet(sheet);
    setFontType(Material::Body1);

    const QFont body = QtMaterialStyle::instance().themeFont(Material::Body1);
    auto *edit = new QLineEdit(this);
    edit->setFont(body);
    setLineEdit(edit);

    auto *list = new QListView(this);
    list->setFont(body);
    setView(list);
}

void QtMaterialComboBox::setFontType(Material::FontType type)
{
    m_fontType = type;
    setFont(QtMaterialStyle::instance().themeFont(type));
}
