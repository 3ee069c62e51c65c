#include "ColorButton.h"

ColorButton::ColorButton()
    : QPushButton(nullptr)
{
    connect(this, &ColorButton::signalStyleSheet, this, &ColorButton::slotStyleSheet, Qt::AutoConnection);
}

void ColorButton::setBackgroundColor(QColor color)
{
    emit signalStyleSheet(QStringLiteral("QPushButton{background-color: rgb(%1,%2,%3);}")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue()));
}

void ColorButton::slotStyleSheet(QString style)
{
    setStyleSheet(style);
}
