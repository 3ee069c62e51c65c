#pragma once

#include "GeneralGroup.h"

#include <QList>

class QPushButton;
class ThreadLabel;

// "Working Status" of the trailing-edge dimmers (read-only): mains
// frequency, device temperature, the over-temperature warning and the
// over-current state of up to four channels, read with 0x2024 selector
// 0x89 in the read chain and by its "Read" button. Values outside their
// normal range are shown in red.
class WorkingStatusGroup : public GeneralGroup
{
    Q_OBJECT
public:
    WorkingStatusGroup(GeneralPageBase *page, int readTask = 0);

    // Frequency, temperature, over-temperature, channels 1 to 4.
    QList<ThreadLabel *> labels() const { return m_labels; }
    QPushButton *readButton() const { return m_read; }
    int readTask() const { return m_readTask; }

    void reset() override;
    bool read(const GeneralTask &task) override;
    void run(const GeneralTask &task) override;

public slots:
    void pushButtonWorkingStatus_clicked();

private:
    QList<ThreadLabel *> m_labels;
    QPushButton *m_read;
    int m_readTask;
};
