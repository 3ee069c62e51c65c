#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

// What a firmware gate looks at: the device type and the last firmware
// read (version 0 and an empty text before the first read, so version
// gates are closed until then).
struct GateContext {
    int deviceType = 0;
    float version = 0;
    QString firmwareText;
};

// When a setting group applies to the device: one predicate, used alike by
// the page's setDlgChanged (show/enable the group), by the read chain (a
// closed group reads nothing and the chain goes on), by the group's Save
// (inert while closed) and by its validation.
//
// Version thresholds compare as the firmware read parses them, as floats
// (meets(): a device reporting exactly the threshold passes). Text gates
// look at the firmware text; never compare gateway firmware strings as
// numbers.
class GeneralGate
{
public:
    using Predicate = std::function<bool(const GateContext &)>;

    // Always open.
    GeneralGate();
    explicit GeneralGate(Predicate predicate);

    // version >= threshold.
    static GeneralGate from(float threshold);
    // version < threshold.
    static GeneralGate below(float threshold);
    // version <= threshold ("2.00 or lower").
    static GeneralGate atMost(float threshold);
    // from <= version < to.
    static GeneralGate band(float from, float to);
    static GeneralGate types(std::initializer_list<int> deviceTypes);
    // The firmware text contains one of the texts (case-sensitive).
    static GeneralGate textContains(const QStringList &any);

    GeneralGate operator&&(const GeneralGate &other) const;
    GeneralGate operator||(const GeneralGate &other) const;
    GeneralGate operator!() const;

    bool open(const GateContext &context) const;
    bool isAlwaysOpen() const { return !m_predicate; }

private:
    Predicate m_predicate;
};
