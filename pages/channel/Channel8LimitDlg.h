#pragma once

#include "core/tasks/MyDialog.h"

class ThreadLineEdit;

// "Channel 8 Limit" of the eight-output room control unit: the lowest and
// highest limit of channel 8, read from the limit arrays (0xF016) and
// written as fixed eight-channel arrays (0xF018) whose channels 1-7 get the
// full range. Both fields hold 0 to 100.
class Channel8LimitDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit Channel8LimitDlg(QWidget *parent = nullptr);
    ~Channel8LimitDlg() override;

    void initDlgCtrl();
    void refresh() override;
    void threadWork() override;

    ThreadLineEdit *fromEdit() const { return m_from; }
    ThreadLineEdit *toEdit() const { return m_to; }

    // The 0xF018 data: the selector, channels 1-7, then channel 8.
    static QByteArray limitData(bool lowest, int channel8);

public slots:
    void pushButtonOk_clicked();
    void textChanged(const QString &text);
    void editingFinished();

private:
    bool getLimit();
    void resetDlgCtrl();

    ThreadLineEdit *m_from = nullptr;
    ThreadLineEdit *m_to = nullptr;
};
