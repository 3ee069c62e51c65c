#pragma once

// Seams shared by the worker-framework tests: a sound output that records
// what was asked for, a prompt handler that records warnings and answers
// dialog runs, and a clock the test moves by hand.

#include "core/tasks/Clock.h"
#include "core/tasks/Prompts.h"
#include "core/tasks/Sound.h"

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <functional>

class RecordingSound : public SoundOutput
{
public:
    RecordingSound() { Sound::setOutput(this); }
    ~RecordingSound() override { Sound::setOutput(nullptr); }
    void play(const QString &resource) override { played << resource; }
    QStringList played;
};

class RecordingPrompts : public PromptHandler
{
public:
    RecordingPrompts() { Prompts::setHandler(this); }
    ~RecordingPrompts() override { Prompts::setHandler(nullptr); }

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        warnings << (title + "|" + text);
        return QMessageBox::Ok;
    }
    int exec(QDialog *dialog) override
    {
        dialog->show();
        if (onExec)
            onExec(dialog);
        const int r = dialog->isVisible() ? QDialog::Rejected : dialog->result();
        dialog->hide();
        return r;
    }

    QStringList warnings;
    std::function<void(QDialog *)> onExec;
};

// A clock that moves only when the test says so.
class ManualClock
{
public:
    ManualClock() { now = 1000000; Clock::setSource(&read); }
    ~ManualClock() { Clock::setSource(nullptr); }
    void advance(qint64 ms) { now += ms; }

private:
    static qint64 read() { return now.load(); }
    static inline std::atomic<qint64> now{0};
};
