#include "GeneralGroup.h"

#include "GeneralPageBase.h"

#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadGroupBox.h"

#include <QGridLayout>

GeneralGroup::GeneralGroup(GeneralPageBase *page, const char *title, const char *item)
    : QObject(page)
    , m_page(page)
    , m_box(new ThreadGroupBox(page->text(title), page))
    , m_grid(new QGridLayout(m_box))
    , m_messages(item)
{
}

GeneralGroup::~GeneralGroup() = default;

void GeneralGroup::setGate(const GeneralGate &gate, GateEffect effect)
{
    m_gate = gate;
    m_gateEffect = effect;
}

bool GeneralGroup::readOk() const
{
    return m_page->readGuard.isRead(record());
}

void GeneralGroup::reset()
{
}

bool GeneralGroup::read(const GeneralTask &)
{
    return true;
}

bool GeneralGroup::validate(int)
{
    return true;
}

void GeneralGroup::snapshot(int, TaskInput &) const
{
}

void GeneralGroup::run(const GeneralTask &)
{
}

void GeneralGroup::applyGates(const GateContext &context)
{
    if (m_gate.isAlwaysOpen())
        return;
    const bool open = m_gate.open(context);
    if (m_gateEffect == GateEffect::Hide)
        m_box->setVisible(open);
    else
        m_box->setEnabled(open);
}

QString GeneralGroup::key(const char *name) const
{
    return record() + QLatin1Char('/') + QLatin1String(name);
}

int GeneralGroup::addTask(int wanted)
{
    const int task = m_page->claimTask(this, wanted);
    m_tasks.append(task);
    return task;
}

bool GeneralGroup::start(int task)
{
    return m_page->startGroupTask(this, task);
}

QString GeneralGroup::text(const char *source) const
{
    return m_page->text(source);
}

void GeneralGroup::show(StepMessage kind) const
{
    m_page->say(m_messages.source(kind), kind == StepMessage::Success ? InfoAudioSuccess : InfoAudioError);
}
