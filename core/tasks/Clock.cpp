#include "core/tasks/Clock.h"

#include <QDateTime>

#include <atomic>

namespace {
std::atomic<Clock::Source> g_source{nullptr};
}

qint64 Clock::msecsSinceEpoch()
{
    if (Source s = g_source.load())
        return s();
    return QDateTime::currentMSecsSinceEpoch();
}

void Clock::setSource(Source source)
{
    g_source.store(source);
}
