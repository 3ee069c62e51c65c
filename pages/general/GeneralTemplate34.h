#pragma once

#include "GeneralPageBase.h"

class BellRelayGroup;

// General page of the outdoor bell (type 32914): the framework with "Bell
// Relay Parameters" (task 4). No firmware-dependent parts.
class GeneralTemplate34 : public GeneralPageBase
{
    Q_OBJECT
public:
    enum Task { TaskSaveBellRelay = 4 };

    explicit GeneralTemplate34(QWidget *parent = nullptr);
    ~GeneralTemplate34() override;

    BellRelayGroup *bellRelay() const { return m_bell; }

private:
    BellRelayGroup *m_bell;
};
