#include "LogicTemplate12.h"

namespace {
LogicPageConfig config()
{
    LogicPageConfig c;
    c.layout = &LogicRecord::threeRelayLayout();
    c.logicCount = 32;
    c.commandKeyOffset = 50;
    c.allowUPB = true;
    c.setFunctionClass = "SetFunctionTemplate0";
    c.kinds = logicKindTexts({"relay1", "relay2", "relay3", "flagA", "flagB", "time", "week"});
    return c;
}
} // namespace

LogicTemplate12::LogicTemplate12(QWidget *parent)
    : LogicPageBase("LogicTemplate12", config(), parent)
{
}
