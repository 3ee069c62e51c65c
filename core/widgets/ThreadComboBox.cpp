#include "core/widgets/ThreadComboBox.h"

using namespace ThreadForward;

ThreadComboBox::ThreadComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setMinimumWidth(100);
}

// Entries added to an empty combo select the first one; removing the
// selected entry selects the one that takes its place (or the last).
void ThreadComboBox::State::append(const QStringList &more, const QVariantList &codes)
{
    if (more.isEmpty())
        return;
    const bool wasEmpty = texts.isEmpty();
    texts += more;
    data += codes;
    if (wasEmpty && current < 0)
        current = 0;
}

void ThreadComboBox::State::remove(int index)
{
    if (index < 0 || index >= texts.size())
        return;
    texts.removeAt(index);
    data.removeAt(index);
    if (current == index)
        current = texts.isEmpty() ? -1 : qMin(index, texts.size() - 1);
    else if (current > index)
        --current;
}

ThreadComboBox::State ThreadComboBox::seed() const
{
    State state;
    for (int i = 0; i < QComboBox::count(); ++i) {
        state.texts << QComboBox::itemText(i);
        state.data << QComboBox::itemData(i);
    }
    state.current = QComboBox::currentIndex();
    return state;
}

void ThreadComboBox::setCurrentIndex(int index)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [index](State &s) { s.current = index >= 0 && index < s.texts.size() ? index : -1; },
        [this, index] { slotSetCurrentIndex(index); });
}

void ThreadComboBox::clear()
{
    handOff(
        this, m_handoff, [this] { return seed(); }, [](State &s) { s = State(); }, [this] { slotClear(); });
}

void ThreadComboBox::addItem(const QString &text, const QVariant &userData)
{
    handOff(
        this, m_handoff, [this] { return seed(); }, [text, userData](State &s) { s.append({text}, {userData}); },
        [this, text, userData] { slotAddItem(text, userData); });
}

void ThreadComboBox::addItems(const QStringList &texts)
{
    handOff(
        this, m_handoff, [this] { return seed(); },
        [texts](State &s) {
            QVariantList codes;
            for (int i = 0; i < texts.size(); ++i)
                codes << QVariant();
            s.append(texts, codes);
        },
        [this, texts] { slotAddItems(texts); });
}

void ThreadComboBox::removeItem(int index)
{
    handOff(
        this, m_handoff, [this] { return seed(); }, [index](State &s) { s.remove(index); },
        [this, index] { slotRemoveItem(index); });
}

int ThreadComboBox::count() const
{
    if (inOwnThread(this))
        return QComboBox::count();
    return readBack(this, m_handoff, [this] { return seed(); }, [](const State &s) { return s.texts.size(); });
}

int ThreadComboBox::currentIndex() const
{
    if (inOwnThread(this))
        return QComboBox::currentIndex();
    return readBack(this, m_handoff, [this] { return seed(); }, [](const State &s) { return s.current; });
}

QString ThreadComboBox::currentText() const
{
    if (inOwnThread(this))
        return QComboBox::currentText();
    return itemText(currentIndex());
}

QString ThreadComboBox::itemText(int index) const
{
    if (inOwnThread(this))
        return QComboBox::itemText(index);
    return readBack(this, m_handoff, [this] { return seed(); }, [index](const State &s) { return s.texts.value(index); });
}

QVariant ThreadComboBox::itemData(int index, int role) const
{
    if (role != Qt::UserRole || inOwnThread(this))
        return QComboBox::itemData(index, role);
    return readBack(this, m_handoff, [this] { return seed(); }, [index](const State &s) { return s.data.value(index); });
}

QVariant ThreadComboBox::currentData(int role) const
{
    if (inOwnThread(this))
        return QComboBox::currentData(role);
    return itemData(currentIndex(), role);
}

void ThreadComboBox::slotSetCurrentIndex(int index)
{
    QComboBox::setCurrentIndex(index);
}

void ThreadComboBox::slotClear()
{
    QComboBox::clear();
}

void ThreadComboBox::slotAddItem(const QString &text, const QVariant &userData)
{
    QComboBox::addItem(text, userData);
}

void ThreadComboBox::slotAddItems(const QStringList &texts)
{
    QComboBox::addItems(texts);
}

void ThreadComboBox::slotRemoveItem(int index)
{
    QComboBox::removeItem(index);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadComboBox, QComboBox)
