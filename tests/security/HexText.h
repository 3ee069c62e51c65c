#pragma once

// The hex text of a list of byte values, as the simulator logs and keeps them.
#include <QByteArray>
#include <QString>

#include <initializer_list>

inline QString hexOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(quint8(v)));
    return QString::fromLatin1(bytes.toHex());
}
