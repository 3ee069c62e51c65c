#include "LogicTemplate13.h"

namespace {
LogicPageConfig config()
{
    LogicPageConfig c;
    c.layout = &LogicRecord::busConverterLayout();
    c.kinds = logicKindTexts({"flagA", "flagB", "time", "week"});
    return c;
}
} // namespace

LogicTemplate13::LogicTemplate13(QWidget *parent)
    : LogicPageBase("LogicTemplate13", config(), parent)
{
}
