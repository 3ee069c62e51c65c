#include "TimeCtrlEx.h"

#include "CellText.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

TimeCtrlEx::TimeCtrlEx(int height)
    : QWidget(nullptr)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    for (int i = 0; i < 3; ++i) {
        spinBoxes[i] = new QSpinBox(this);
        spinBoxes[i]->setRange(defaultRanges[i].first, defaultRanges[i].second);
        spinBoxes[i]->setValue(0);
        spinBoxes[i]->setMinimumHeight(height);
    }
    for (int i = 0; i < 2; ++i) {
        separatorEdits[i] = new QLineEdit(this);
        separatorEdits[i]->setReadOnly(true);
        separatorEdits[i]->setMinimumWidth(20);
        separatorEdits[i]->setMinimumHeight(height);
        separatorEdits[i]->setText(tr(":"));
        separatorEdits[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }

    layout->addWidget(spinBoxes[0], 3);
    layout->addWidget(separatorEdits[0], 1);
    layout->addWidget(spinBoxes[1], 3);
    layout->addWidget(separatorEdits[1], 1);
    layout->addWidget(spinBoxes[2], 3);

    for (QSpinBox *box : spinBoxes)
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimeCtrlEx::valueChanged);
}

void TimeCtrlEx::setSpinRange(int index, int min, int max)
{
    if (index < 0 || index > 2)
        return;
    spinBoxes[index]->setRange(min, max);
}

void TimeCtrlEx::getSpinRange(int index, int &min, int &max)
{
    if (index < 0 || index > 2)
        return;
    min = spinBoxes[index]->minimum();
    max = spinBoxes[index]->maximum();
}

QString TimeCtrlEx::getText()
{
    return QString::number(spinBoxes[0]->value()) + separatorEdits[0]->text()
        + QString::number(spinBoxes[1]->value()) + separatorEdits[1]->text()
        + QString::number(spinBoxes[2]->value());
}

void TimeCtrlEx::setText(QString text)
{
    const QByteArray pattern = "%d" + CellText::formatLiteral(separatorEdits[0]->text()) + "%d"
        + CellText::formatLiteral(separatorEdits[1]->text()) + "%d";
    QVector<long long> numbers;
    CellText::scan(text.toUtf8(), pattern, &numbers);
    for (int i = 0; i < 3; ++i)
        spinBoxes[i]->setValue(static_cast<int>(numbers.value(i)));
}

void TimeCtrlEx::setSeparator(QString separator)
{
    for (QLineEdit *edit : separatorEdits)
        edit->setText(separator);
}

void TimeCtrlEx::valueChanged()
{
    emit timeCtrlExValueChanged();
}
