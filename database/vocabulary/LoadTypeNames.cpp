#include "LoadTypeNames.h"

#include <QCoreApplication>

namespace {

// The seeded load-type texts, in code order.
const char *const kNames[] = {
    QT_TRANSLATE_NOOP("LoadTypeNames", "Undefined"),
    QT_TRANSLATE_NOOP("LoadTypeNames", "Incandescent Lamp"),
    QT_TRANSLATE_NOOP("LoadTypeNames", "Magnetic Low-Voltage Lamp"),
    QT_TRANSLATE_NOOP("LoadTypeNames", "Electronic Low-Voltage Lamp"),
    QT_TRANSLATE_NOOP("LoadTypeNames", "Fluorescent Lamp"),
    QT_TRANSLATE_NOOP("LoadTypeNames", "Neon/Cold Catchode Lamp"),
    QT_TRANSLATE_NOOP("LoadTypeNames", "High-Intensity Discharge(Non-Dim Only) Lamp"),
    QT_TRANSLATE_NOOP("LoadTypeNames", "Test"),
};

QString translated(const char *name)
{
    return QCoreApplication::translate("LoadTypeNames", name);
}

} // namespace

namespace LoadTypeNames {

QString shown(const QString &stored)
{
    for (const char *name : kNames) {
        if (stored == QLatin1String(name))
            return translated(name);
    }
    return stored;
}

QString stored(const QString &shown)
{
    for (const char *name : kNames) {
        if (shown == QLatin1String(name) || shown == translated(name))
            return QString::fromLatin1(name);
    }
    return shown;
}

} // namespace LoadTypeNames
