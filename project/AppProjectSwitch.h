#pragma once

#include <QCoreApplication>
#include <QString>

// The project switch every editor caller runs on the worker thread (the
// editor window's project name, the network page's project list): the
// caller has already named the opened project current in project.xml; the
// tool's project is written into the project left, the opened one is
// converted when it needs it and read into the tool's tables. When any step
// fails, project.xml names the project left current again, and the tool's
// tables hold what they held before the failed step (the exchange rolls a
// failed import back).
class AppProjectSwitch
{
    Q_DECLARE_TR_FUNCTIONS(AppProjectSwitch)
public:
    struct Result {
        bool ok = false;
        // The project current afterwards.
        QString current;
        // "Change project successfully", or why it failed.
        QString message;
    };

    static Result run(const QString &left, const QString &opened);
};
