#include "ScrollBar.h"

#include "CellText.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QScrollBar>

ScrollBar::ScrollBar(int height)
    : QWidget(nullptr)
    , numberEdit(new QLineEdit(tr("0"), this))
    , slider(new QScrollBar(Qt::Horizontal, this))
{
    auto *layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    numberEdit->setMinimumHeight(height);
    numberEdit->setFixedWidth(30);
    slider->setRange(0, 100);
    slider->setMinimumHeight(height);

    layout->addWidget(numberEdit, 0, 0);
    layout->addWidget(slider, 0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    connect(numberEdit, &QLineEdit::textChanged, this, &ScrollBar::textChanged);
    connect(numberEdit, &QLineEdit::editingFinished, this, &ScrollBar::editingFinished);
    connect(slider, &QScrollBar::valueChanged, this, &ScrollBar::valueChanged);
}

Qt::Orientation ScrollBar::orientation() const { return slider->orientation(); }
void ScrollBar::setMinimum(int minimum) { slider->setMinimum(minimum); }
int ScrollBar::minimum() const { return slider->minimum(); }
void ScrollBar::setMaximum(int maximum) { slider->setMaximum(maximum); }
int ScrollBar::maximum() const { return slider->maximum(); }
void ScrollBar::setSingleStep(int step) { slider->setSingleStep(step); }
int ScrollBar::singleStep() const { return slider->singleStep(); }
void ScrollBar::setPageStep(int step) { slider->setPageStep(step); }
int ScrollBar::pageStep() const { return slider->pageStep(); }
void ScrollBar::setTracking(bool enable) { slider->setTracking(enable); }
bool ScrollBar::hasTracking() const { return slider->hasTracking(); }
void ScrollBar::setSliderDown(bool down) { slider->setSliderDown(down); }
bool ScrollBar::isSliderDown() const { return slider->isSliderDown(); }
void ScrollBar::setSliderPosition(int position) { slider->setSliderPosition(position); }
int ScrollBar::sliderPosition() const { return slider->sliderPosition(); }
void ScrollBar::setInvertedAppearance(bool inverted) { slider->setInvertedAppearance(inverted); }
bool ScrollBar::invertedAppearance() const { return slider->invertedAppearance(); }
void ScrollBar::setInvertedControls(bool inverted) { slider->setInvertedControls(inverted); }
bool ScrollBar::invertedControls() const { return slider->invertedControls(); }
int ScrollBar::value() const { return slider->value(); }

void ScrollBar::setValue(int value)
{
    numberEdit->setText(QString::number(value));
    slider->setValue(value);
    showSliderValue();
}

void ScrollBar::setRange(int min, int max)
{
    slider->setRange(min, max);
}

void ScrollBar::setOrientation(Qt::Orientation orientation)
{
    slider->setOrientation(orientation);
}

void ScrollBar::textChanged(const QString &text)
{
    if (text.isEmpty())
        return;
    if (CellText::toInt(text) > slider->maximum())
        numberEdit->setText(QString::number(slider->maximum())); // runs this slot again
    slider->setValue(CellText::toInt(numberEdit->text()));
}

void ScrollBar::editingFinished()
{
    if (numberEdit->text().isEmpty())
        numberEdit->setText(QString::number(slider->minimum()));
    slider->setValue(CellText::toInt(numberEdit->text()));
    showSliderValue();
}

// A value outside the range leaves the slider where it was and so does not
// rewrite the box; once the value is settled the box must not keep showing a
// number the control does not hold.
void ScrollBar::showSliderValue()
{
    const QString shown = QString::number(slider->value());
    if (numberEdit->text() != shown)
        numberEdit->setText(shown);
}

void ScrollBar::valueChanged(int value)
{
    numberEdit->setText(QString::number(value));
    emit scrollBarValueChanged(value);
}
