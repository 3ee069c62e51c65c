#pragma once

// The prompt seam for the developer window's tests: the worker tests'
// recording handler, with warnings answered by the test and save paths
// given.

#include "worker/WorkerTestSeams.h"

class MonitorPrompts : public RecordingPrompts
{
public:
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QString savePath;
    QStringList saveAsked; // "caption|dir|filter"

    QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        RecordingPrompts::warning(parent, title, text, buttons, defaultButton);
        return answer;
    }
    QString getSaveFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        saveAsked << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
        return savePath;
    }
};
