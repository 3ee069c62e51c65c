#include "core/widgets/ThreadRadioButton.h"

#include "core/widgets/ThreadForward.h"

using namespace ThreadForward;

ThreadRadioButton::ThreadRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

ThreadRadioButton::ThreadRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
}

void ThreadRadioButton::setChecked(bool checked)
{
    forward(this, PauseWhileWorking, [this, checked] { slotSetChecked(checked); });
}

void ThreadRadioButton::setText(const QString &text)
{
    forward(this, NoPause, [this, text] { slotSetText(text); });
}

void ThreadRadioButton::setPalette(const QPalette &palette)
{
    forward(this, NoPause, [this, palette] { slotSetPalette(palette); });
}

void ThreadRadioButton::slotSetChecked(bool checked)
{
    QRadioButton::setChecked(checked);
}

void ThreadRadioButton::slotSetText(const QString &text)
{
    QRadioButton::setText(text);
}

void ThreadRadioButton::slotSetPalette(const QPalette &palette)
{
    QRadioButton::setPalette(palette);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadRadioButton, QRadioButton)
