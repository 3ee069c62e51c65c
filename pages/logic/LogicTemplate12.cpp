#include "LogicTemplate12.h"

namespace {
LogicPageConfig config()
{
    LogicPageConfig c;
    c.layout = &LogicRecord::threeRelayLayout();
    c.logicCount = 32;
    c.commandKeyOffset = 50;
    c.allowUPB = true;
    c.kinds = {
        {"relay1", QT_TRANSLATE_NOOP("LogicPageBase", "Relay 1"),
         QT_TRANSLATE_NOOP("LogicPageBase", "The relay 1 has been changed!")},
        {"relay2", QT_TRANSLATE_NOOP("LogicPageBase", "Relay 2"),
         QT_TRANSLATE_NOOP("LogicPageBase", "The relay 2 has been changed!")},
        {"relay3", QT_TRANSLATE_NOOP("LogicPageBase", "Relay 3"),
         QT_TRANSLATE_NOOP("LogicPageBase", "The relay 3 has been changed!")},
        {"flagA", QT_TRANSLATE_NOOP("LogicPageBase", "Flag A"),
         QT_TRANSLATE_NOOP("LogicPageBase", "The flag A has been changed!")},
        {"flagB", QT_TRANSLATE_NOOP("LogicPageBase", "Flag B"),
         QT_TRANSLATE_NOOP("LogicPageBase", "The flag B has been changed!")},
        {"time", QT_TRANSLATE_NOOP("LogicPageBase", "Time"),
         QT_TRANSLATE_NOOP("LogicPageBase", "The time has been changed!")},
        {"week", QT_TRANSLATE_NOOP("LogicPageBase", "Week"),
         QT_TRANSLATE_NOOP("LogicPageBase", "The week has been changed!")},
    };
    return c;
}
} // namespace

LogicTemplate12::LogicTemplate12(QWidget *parent)
    : LogicPageBase("LogicTemplate12", config(), parent)
{
}
