#include "core/widgets/ThreadCheckBox.h"

using namespace ThreadForward;

ThreadCheckBox::ThreadCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

ThreadCheckBox::ThreadCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}

void ThreadCheckBox::setChecked(bool checked)
{
    handOff(
        this, m_handoff, [this] { return QCheckBox::isChecked(); }, [checked](bool &state) { state = checked; },
        [this, checked] { slotSetChecked(checked); });
}

bool ThreadCheckBox::isChecked() const
{
    return readBack(this, m_handoff, [this] { return QCheckBox::isChecked(); }, [](bool state) { return state; });
}

void ThreadCheckBox::slotSetChecked(bool checked)
{
    QCheckBox::setChecked(checked);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadCheckBox, QCheckBox)
