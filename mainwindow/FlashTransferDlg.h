#pragma once

#include "core/tasks/MyDialog.h"

#include <QElapsedTimer>

class QLabel;
class QPushButton;
class ThreadLabel;
class ThreadLineEdit;
class ThreadProgressBar;

// The form and the run rules shared by the flash backup and the flash
// restore: the target address (ID fields clamped as everywhere), the file
// row, the progress bar with the elapsed time, Start, Stop (only it stays
// enabled while the work runs), Exit, and the stop question asked by Stop
// and by closing while the work runs. The dialog states its texts, its file
// button and its work.
class FlashTransferDlg : public MyDialog
{
    Q_OBJECT
public:
    enum Task { Idle = 0, Transfer = 1 };

    struct Texts {
        const char *title;
        const char *fileGroup;
        const char *fileButton;
        const char *start;
        const char *stop;
        const char *noFile;
        const char *stopQuestion;
    };

    void disableDlgCtrl(bool disable) override;
    void reject() override;

    ThreadLineEdit *subnetEdit = nullptr;
    ThreadLineEdit *deviceEdit = nullptr;
    QLabel *pathLabel = nullptr;
    QPushButton *pushButtonFile = nullptr;
    ThreadProgressBar *progress = nullptr;
    ThreadLabel *timeLabel = nullptr;
    QPushButton *pushButtonStart = nullptr;
    QPushButton *pushButtonStop = nullptr;
    QPushButton *pushButtonExit = nullptr;

public slots:
    void pushButtonStart_clicked();
    void pushButtonStop_clicked();

protected:
    FlashTransferDlg(const QMetaObject &meta, const Texts &texts, QWidget *parent);
    ~FlashTransferDlg() override;

    // Worker side: the elapsed whole seconds as "%d s".
    void showElapsed();
    void setProgress(int value);
    // A text of the dialog's own translation context.
    QString text(const char *source) const;

    QElapsedTimer m_clock;

private:
    bool askStop();

    const QMetaObject &m_meta;
    Texts m_texts;
};
