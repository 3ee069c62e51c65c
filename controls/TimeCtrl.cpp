#include "TimeCtrl.h"

#include "CellText.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

TimeCtrl::TimeCtrl(int height)
    : QWidget(nullptr)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    for (int i = 0; i < 2; ++i) {
        spinBoxes[i] = new QSpinBox(this);
        spinBoxes[i]->setRange(defaultRanges[i].first, defaultRanges[i].second);
        spinBoxes[i]->setValue(0);
        spinBoxes[i]->setMinimumHeight(height);
    }
    separatorEdit = new QLineEdit(this);
    separatorEdit->setReadOnly(true);
    separatorEdit->setMinimumWidth(20);
    separatorEdit->setMinimumHeight(height);
    separatorEdit->setText(tr(":"));
    separatorEdit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    layout->addWidget(spinBoxes[0], 4);
    layout->addWidget(separatorEdit, 2);
    layout->addWidget(spinBoxes[1], 4);

    for (QSpinBox *box : spinBoxes)
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimeCtrl::valueChanged);
}

void TimeCtrl::setSpinRange(int index, int min, int max)
{
    if (index < 0 || index > 1)
        return;
    spinBoxes[index]->setRange(min, max);
}

void TimeCtrl::getSpinRange(int index, int &min, int &max)
{
    if (index < 0 || index > 1)
        return;
    min = spinBoxes[index]->minimum();
    max = spinBoxes[index]->maximum();
}

QString TimeCtrl::getText()
{
    return QString::number(spinBoxes[0]->value()) + separatorEdit->text()
        + QString::number(spinBoxes[1]->value());
}

void TimeCtrl::setText(QString text)
{
    const QByteArray pattern = "%d" + CellText::formatLiteral(separatorEdit->text()) + "%d";
    QVector<long long> numbers;
    CellText::scan(text.toUtf8(), pattern, &numbers);
    for (int i = 0; i < 2; ++i)
        spinBoxes[i]->setValue(static_cast<int>(numbers.value(i)));
}

void TimeCtrl::setSeparator(QString separator)
{
    separatorEdit->setText(separator);
}

void TimeCtrl::valueChanged()
{
    emit timeCtrlValueChanged();
}
