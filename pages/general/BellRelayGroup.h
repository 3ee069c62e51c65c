#pragma once

#include "GeneralGroup.h"

#include <QList>

class QPushButton;
class ThreadLineEdit;

// "Bell Relay Parameters" of the outdoor bell: the relay's subnet ID,
// device ID, channel number and working time in seconds, read with 0x2024
// selector 0x9A (the reply has no result byte) and written with selector
// 0x9B, 3 tries of 1000 ms, accepted from the device whatever bus address
// it answers to. The four edits are clamped like the address edits.
class BellRelayGroup : public GeneralGroup
{
    Q_OBJECT
public:
    BellRelayGroup(GeneralPageBase *page, int saveTask = 0);

    // Subnet ID, device ID, channel, working time.
    QList<ThreadLineEdit *> edits() const { return m_edits; }
    QPushButton *saveButton() const { return m_save; }
    int saveTask() const { return m_saveTask; }

    void reset() override;
    bool read(const GeneralTask &task) override;
    void snapshot(int task, TaskInput &input) const override;
    void run(const GeneralTask &task) override;

public slots:
    void pushButtonBellRelay_clicked();

private:
    QList<ThreadLineEdit *> m_edits;
    QPushButton *m_save;
    int m_saveTask;
};
