#include "core/widgets/ThreadLineEdit.h"

using namespace ThreadForward;

namespace {

// Length in UTF-16 units and in UTF-8 bytes of the character at i.
void characterAt(const QString &text, int i, int &units, int &bytes)
{
    const ushort u = text.at(i).unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
        units = 2;
        bytes = 4;
        return;
    }
    units = 1;
    bytes = u < 0x80 ? 1 : (u < 0x800 ? 2 : 3);
}

bool endsInHalfPair(const QString &text)
{
    return !text.isEmpty() && QChar::isHighSurrogate(text.at(text.size() - 1).unicode());
}

} // namespace

ThreadLineEdit::ThreadLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &ThreadLineEdit::slotTextChanged);
}

ThreadLineEdit::ThreadLineEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    connect(this, &QLineEdit::textChanged, this, &ThreadLineEdit::slotTextChanged);
}

int ThreadLineEdit::utf8Size(const QString &text)
{
    int total = 0;
    for (int i = 0; i < text.size();) {
        int units = 0;
        int bytes = 0;
        characterAt(text, i, units, bytes);
        total += bytes;
        i += units;
    }
    return total;
}

QString ThreadLineEdit::cutToUtf8Bytes(const QString &text, int maxBytes)
{
    int total = 0;
    int i = 0;
    while (i < text.size()) {
        int units = 0;
        int bytes = 0;
        characterAt(text, i, units, bytes);
        if (total + bytes > maxBytes)
            break;
        total += bytes;
        i += units;
    }
    return text.left(i);
}

void ThreadLineEdit::slotTextChanged(const QString &text)
{
    const int limit = maxLength();
    if (limit <= 0)
        return;
    // The unit limit of QLineEdit itself may have split the last character
    // (a surrogate pair) in two: its first half goes as well.
    if (utf8Size(text) <= limit && !endsInHalfPair(text))
        return;
    QString cut = cutToUtf8Bytes(text, limit);
    if (endsInHalfPair(cut))
        cut.chop(1);
    setText(cut);
}

QString ThreadLineEdit::fitted(const QString &text, int maxLength)
{
    // The edit keeps maxLength UTF-16 units, then the guard cuts to bytes.
    QString kept = maxLength >= 0 ? text.left(maxLength) : text;
    if (maxLength > 0 && (utf8Size(kept) > maxLength || endsInHalfPair(kept))) {
        kept = cutToUtf8Bytes(kept, maxLength);
        if (endsInHalfPair(kept))
            kept.chop(1);
    }
    return kept;
}

void ThreadLineEdit::setText(const QString &text)
{
    handOff(
        this, m_handoff, [this] { return QLineEdit::text(); },
        [this, text](QString &state) { state = fitted(text, maxLength()); }, [this, text] { slotSetText(text); });
}

QString ThreadLineEdit::text() const
{
    return readBack(this, m_handoff, [this] { return QLineEdit::text(); }, [](const QString &state) { return state; });
}

void ThreadLineEdit::slotSetText(const QString &text)
{
    QLineEdit::setText(text);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadLineEdit, QLineEdit)
