#include "GeneralGate.h"

#include "core/bus/DeviceInfo.h"

#include <QList>

GeneralGate::GeneralGate() = default;

GeneralGate::GeneralGate(Predicate predicate)
    : m_predicate(std::move(predicate))
{
}

GeneralGate GeneralGate::from(float threshold)
{
    return GeneralGate([threshold](const GateContext &c) { return meets(c.version, threshold); });
}

GeneralGate GeneralGate::below(float threshold)
{
    return GeneralGate([threshold](const GateContext &c) { return !meets(c.version, threshold); });
}

GeneralGate GeneralGate::atMost(float threshold)
{
    return GeneralGate([threshold](const GateContext &c) { return c.version <= threshold; });
}

GeneralGate GeneralGate::band(float from, float to)
{
    return GeneralGate([from, to](const GateContext &c) { return meets(c.version, from) && !meets(c.version, to); });
}

GeneralGate GeneralGate::types(std::initializer_list<int> deviceTypes)
{
    const QList<int> list(deviceTypes);
    return GeneralGate([list](const GateContext &c) { return list.contains(c.deviceType); });
}

GeneralGate GeneralGate::textContains(const QStringList &any)
{
    return GeneralGate([any](const GateContext &c) {
        for (const QString &text : any) {
            if (c.firmwareText.contains(text, Qt::CaseSensitive))
                return true;
        }
        return false;
    });
}

GeneralGate GeneralGate::operator&&(const GeneralGate &other) const
{
    const GeneralGate a = *this;
    const GeneralGate b = other;
    return GeneralGate([a, b](const GateContext &c) { return a.open(c) && b.open(c); });
}

GeneralGate GeneralGate::operator||(const GeneralGate &other) const
{
    const GeneralGate a = *this;
    const GeneralGate b = other;
    return GeneralGate([a, b](const GateContext &c) { return a.open(c) || b.open(c); });
}

GeneralGate GeneralGate::operator!() const
{
    const GeneralGate a = *this;
    return GeneralGate([a](const GateContext &c) { return !a.open(c); });
}

bool GeneralGate::open(const GateContext &context) const
{
    return !m_predicate || m_predicate(context);
}
