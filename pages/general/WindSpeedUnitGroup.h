#pragma once

#include "GeneralGroup.h"

class QButtonGroup;
class QPushButton;
class ThreadRadioButton;

// "Wind Speed Unit" of the weather station: km/h or mph, read with 0x2020
// selector 0x10 (unit byte 3 = mph, anything else km/h) and written with
// selector 0x11 (2 km/h, 3 mph). The page's reset leaves the choice as it
// was; a save needs no earlier read.
class WindSpeedUnitGroup : public GeneralGroup
{
    Q_OBJECT
public:
    WindSpeedUnitGroup(GeneralPageBase *page, int saveTask = 0);

    ThreadRadioButton *kmhButton() const { return m_kmh; }
    ThreadRadioButton *mphButton() const { return m_mph; }
    QPushButton *saveButton() const { return m_save; }
    int saveTask() const { return m_saveTask; }

    bool read(const GeneralTask &task) override;
    void snapshot(int task, TaskInput &input) const override;
    void run(const GeneralTask &task) override;

public slots:
    void pushButtonWindSpeedUnit_clicked();

private:
    ThreadRadioButton *m_kmh;
    ThreadRadioButton *m_mph;
    QButtonGroup *m_buttons;
    QPushButton *m_save;
    int m_saveTask;
};
