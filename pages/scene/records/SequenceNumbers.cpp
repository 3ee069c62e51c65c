#include "SequenceNumbers.h"

#include "SceneRecords.h"

namespace SequenceNumbers {

int AreaNumbers::used() const
{
    int n = 0;
    for (bool flag : inUse)
        n += flag ? 1 : 0;
    return n;
}

QList<int> AreaNumbers::usedNumbers() const
{
    QList<int> out;
    for (int s = 1; s <= inUse.size(); ++s)
        if (inUse.at(s - 1))
            out.append(s);
    return out;
}

std::optional<AreaNumbers> areaNumbersFromReply(const QByteArray &data)
{
    if (data.size() < 2)
        return std::nullopt;
    AreaNumbers area;
    area.count = quint8(data.at(1));
    area.inUse.resize(area.count);
    for (int s = 1; s <= area.count; ++s) {
        const int byte = 2 + (s - 1) / 8;
        if (byte >= data.size())
            break;
        area.inUse[s - 1] = (quint8(data.at(byte)) >> ((s - 1) % 8)) & 1;
    }
    return area;
}

int addableCount(int space, const AreaNumbers &area)
{
    return qMin(space - area.freeCount(), kHighestNumber - area.count);
}

QList<int> addedNumbers(int count, int k)
{
    QList<int> out;
    for (int i = 1; i <= k && count + i <= kHighestNumber; ++i)
        out.append(count + i);
    return out;
}

QByteArray resetData(int area, int number)
{
    return SceneRecords::areaAndNumber(area, number) + QByteArray(3, '\0');
}

DeleteCheck checkDeletion(const QVector<bool> &checked, int announcedCount)
{
    if (checked.isEmpty() || checked.size() != announcedCount)
        return DeleteCheck::NotRead;
    if (!checked.contains(true))
        return DeleteCheck::NothingChecked;
    if (!checked.last())
        return DeleteCheck::NotOutmost;
    for (int row = 0; row + 1 < checked.size(); ++row)
        if (checked.at(row) && !checked.at(row + 1))
            return DeleteCheck::NotOutmost;
    return DeleteCheck::Allowed;
}

} // namespace SequenceNumbers
