#include "DeveloperDataField.h"

namespace DeveloperDataField {

namespace {

struct Cut {
    QStringList items; // before the last comma
    QString tail;      // after it (the whole text without a comma)
};

Cut cut(const QString &text)
{
    const int last = text.lastIndexOf(QLatin1Char(','));
    if (last < 0)
        return {QStringList(), text};
    return {text.left(last).split(QLatin1Char(',')), text.mid(last + 1)};
}

QString split(const QString &piece, bool hexadecimal)
{
    const int width = hexadecimal ? 2 : 3;
    bool ok = false;
    const qulonglong value = piece.isEmpty() ? 0 : piece.toULongLong(&ok, hexadecimal ? 16 : 10);
    QString out = piece;
    if (ok && value >= 256)
        out.insert(piece.size() - 1, QLatin1Char(','));
    else if (piece.size() > width)
        out.insert(width, QLatin1Char(','));
    return out;
}

} // namespace

Formatted pass(const QString &text, bool hexadecimal)
{
    const int width = hexadecimal ? 2 : 3;
    const Cut old = cut(text);
    QStringList items;
    for (const QString &item : old.items)
        items << split(item, hexadecimal);
    const QString tail = old.tail.isEmpty() ? old.tail : split(old.tail, hexadecimal);
    const QString next = items.isEmpty() ? tail : items.join(QLatin1Char(',')) + QLatin1Char(',') + tail;
    Formatted out{next, -1, next != text};
    if (!out.changed)
        return out;
    const QStringList fresh = cut(next).items;
    const int common = qMin(fresh.size(), old.items.size());
    int position = 0;
    for (int i = 0; i < common; ++i) {
        if (fresh.at(i) != old.items.at(i)) {
            out.cursor = position + fresh.at(i).size();
            if (old.items.at(i).size() > width)
                out.cursor += old.items.at(i).size() - fresh.at(i).size() + 1;
            break;
        }
        position += fresh.at(i).size() + 1;
    }
    return out;
}

Formatted format(const QString &text, bool hexadecimal)
{
    Formatted first = pass(text, hexadecimal);
    Formatted now = first;
    // Each pass only inserts commas into items that are too long or too
    // large, so the text settles after at most its length passes.
    for (int guard = 0; now.changed && guard <= text.size() + 1; ++guard) {
        const Formatted again = pass(now.text, hexadecimal);
        if (!again.changed)
            break;
        now.text = again.text;
    }
    first.text = now.text;
    if (first.cursor > first.text.size())
        first.cursor = first.text.size();
    return first;
}

int byteCount(const QString &text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts).size();
}

} // namespace DeveloperDataField
