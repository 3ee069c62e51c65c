#include "core/widgets/ThreadRadioButton.h"

#include <QButtonGroup>

using namespace ThreadForward;

ThreadRadioButton::ThreadRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

ThreadRadioButton::ThreadRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
}

ThreadRadioButton::State ThreadRadioButton::seed() const
{
    return State{QRadioButton::isChecked(), QRadioButton::text()};
}

// The checked button of an exclusive set stays checked when it is
// unchecked: another one has to be checked instead. Without a button group
// the set is the auto-exclusive buttons beside it; a lone one may be
// unchecked.
bool ThreadRadioButton::uncheckRefused() const
{
    if (group())
        return group()->exclusive();
    if (!autoExclusive() || !parentWidget())
        return false;
    int members = 0;
    const auto siblings = parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QAbstractButton *b : siblings)
        members += b->autoExclusive() && !b->group() ? 1 : 0;
    return members > 1;
}

void ThreadRadioButton::setChecked(bool checked)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [this, checked](State &s) {
            if (checked || !s.checked || !uncheckRefused())
                s.checked = checked;
        },
        [this, checked] { slotSetChecked(checked); });
}

void ThreadRadioButton::setText(const QString &text)
{
    handOff(
        this, m_handoff, [this] { return seed(); }, [text](State &s) { s.text = text; },
        [this, text] { slotSetText(text); });
}

void ThreadRadioButton::setPalette(const QPalette &palette)
{
    forward(this, [this, palette] { slotSetPalette(palette); });
}

bool ThreadRadioButton::isChecked() const
{
    return readBack(this, m_handoff, [this] { return seed(); }, [](const State &s) { return s.checked; });
}

QString ThreadRadioButton::text() const
{
    return readBack(this, m_handoff, [this] { return seed(); }, [](const State &s) { return s.text; });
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
