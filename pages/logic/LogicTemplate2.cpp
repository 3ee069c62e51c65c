#include "LogicTemplate2.h"

namespace {
LogicPageConfig config()
{
    LogicPageConfig c;
    c.layout = &LogicRecord::panelLayout();
    c.clockOnTwoLines = true;
    c.numberedCommandTimeOut = true;
    c.kinds = logicKindTexts({"time", "week"});
    return c;
}
} // namespace

LogicTemplate2::LogicTemplate2(QWidget *parent)
    : LogicPageBase("LogicTemplate2", config(), parent)
{
}
