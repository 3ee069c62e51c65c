#pragma once

#include "GeneralGate.h"
#include "GeneralMessages.h"
#include "GeneralTask.h"

#include "core/records/InfoAudioType.h"

#include <QList>
#include <QObject>
#include <QString>

class GeneralPageBase;
class QGridLayout;
class TaskInput;
class ThreadGroupBox;

// A setting group of a General page: its own group box and controls, its
// step in the read chain, its tasks (Save buttons), its firmware gate and
// its messages. A General page is the framework plus a list of groups; a
// group used by several pages takes the differences as parameters.
//
// Threads: the constructor, reset, validate, snapshot and applyGates run in
// the GUI thread; read and run in the worker, which writes back only
// through the group's Thread* widgets and the page's messages.
class GeneralGroup : public QObject
{
    Q_OBJECT
public:
    enum class Place { Left, Right };
    // Where the group's read runs in the page's read chain.
    enum class ChainAt { AfterMac, BeforeComment };
    // What a closed gate does to the group box.
    enum class GateEffect { Hide, Disable };

    // title: caption of the group box; item: the name in its messages
    // ("Get <item> (Time Out)!") and of its record in the read guard.
    GeneralGroup(GeneralPageBase *page, const char *title, const char *item);
    ~GeneralGroup() override;

    GeneralPageBase *page() const { return m_page; }
    ThreadGroupBox *box() const { return m_box; }
    // The layout inside the box that the group fills.
    QGridLayout *grid() const { return m_grid; }

    Place place() const { return m_place; }
    void setPlace(Place place) { m_place = place; }
    ChainAt chainAt() const { return m_chainAt; }
    void setChainAt(ChainAt at) { m_chainAt = at; }

    MessageTable &messages() { return m_messages; }
    const MessageTable &messages() const { return m_messages; }
    // The record name of the read guard.
    QString record() const { return QString::fromLatin1(m_messages.item()); }

    void setGate(const GeneralGate &gate, GateEffect effect = GateEffect::Hide);
    const GeneralGate &gate() const { return m_gate; }
    bool gateOpen(const GateContext &context) const { return m_gate.open(context); }

    // Saves refused until the group's read succeeded since the last reset
    // ("Data have not been read yet,it can not be modified,Please read
    // again!"): for groups whose save writes values the user does not see.
    void setSavesNeedRead(bool on) { m_savesNeedRead = on; }
    bool savesNeedRead() const { return m_savesNeedRead; }
    // True once the group's read succeeded since the last reset.
    bool readOk() const;

    // The task numbers this group runs.
    QList<int> tasks() const { return m_tasks; }

    // ---- behaviour of a group (override what the group does) ----
    // GUI: empties the group's controls (the page's reset, before a read).
    virtual void reset();
    // Worker: the group's step of the read chain. True: the record was read
    // and the chain goes on; false: the group has shown its message and the
    // chain ends. A closed gate skips the step without calling it.
    virtual bool read(const GeneralTask &task);
    // GUI: checks before one of the group's tasks starts; shows its own
    // messages (also while a task runs) and returns false to start nothing.
    virtual bool validate(int task);
    // GUI: copies the inputs of one of the group's tasks.
    virtual void snapshot(int task, TaskInput &input) const;
    // Worker: runs one of the group's tasks.
    virtual void run(const GeneralTask &task);
    // GUI, after every firmware read: shows or enables the box by the gate.
    virtual void applyGates(const GateContext &context);

    // A key of this group in a task snapshot.
    QString key(const char *name) const;

protected:
    // Claims a task number on the page (wanted, or the next free one from
    // 4 when 0) and returns it.
    int addTask(int wanted = 0);
    // Starts one of the group's tasks by the page's start rule.
    bool start(int task);
    // The page's translation of a text (page class context).
    QString text(const char *source) const;
    // Shows the message of one kind (any thread): Success as success,
    // every other kind as an error.
    void show(StepMessage kind) const;

private:
    GeneralPageBase *m_page;
    ThreadGroupBox *m_box;
    QGridLayout *m_grid;
    MessageTable m_messages;
    GeneralGate m_gate;
    GateEffect m_gateEffect = GateEffect::Hide;
    Place m_place = Place::Left;
    ChainAt m_chainAt = ChainAt::AfterMac;
    bool m_savesNeedRead = false;
    QList<int> m_tasks;
};
