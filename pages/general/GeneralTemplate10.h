#pragma once

#include "GeneralPageBase.h"

class CurtainRoomOption;
class CurtainTestGroup;

// General page of the curtain motors 32784 (older curtain motor), 32853
// (projector lift), 32892 (curtain motor) and 33040 (roller-blind motor):
// the framework with a curtain type and a room beside the comment (a saved
// comment enters the motor into the app project as a curtain of that
// room) and "Device Test" (Open, Stop, Close).
class GeneralTemplate10 : public GeneralPageBase
{
    Q_OBJECT
public:
    explicit GeneralTemplate10(QWidget *parent = nullptr);
    ~GeneralTemplate10() override;

    CurtainRoomOption *curtainRoom() const { return m_room; }
    CurtainTestGroup *deviceTest() const { return m_test; }

protected:
    void beforeRead(TaskInput &input) override;
    bool commentPreCheck() override;
    void beforeTaskStart(int task) override;
    void commentSaved(const GeneralTask &task, const QString &comment) override;

private:
    CurtainRoomOption *m_room;
    CurtainTestGroup *m_test;
};
