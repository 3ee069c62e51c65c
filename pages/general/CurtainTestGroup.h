#pragma once

#include "GeneralGroup.h"

class QPushButton;

// "Device Test" of a curtain motor: "Open", "Stop" and "Close" each send
// the motor one curtain-switch command (0xE3E0, records/CurtainRecords.h)
// at once from the GUI thread, without a task and without waiting for an
// answer. The link sends it as a frame of its own, so a request another
// window's worker waits for is not disturbed.
class CurtainTestGroup : public GeneralGroup
{
    Q_OBJECT
public:
    explicit CurtainTestGroup(GeneralPageBase *page);

    QPushButton *openButton() const { return m_open; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *closeButton() const { return m_close; }

public slots:
    void pushButtonOpen_clicked();
    void pushButtonStop_clicked();
    void pushButtonClose_clicked();

private:
    void send(int action);

    QPushButton *m_open;
    QPushButton *m_stop;
    QPushButton *m_close;
};
