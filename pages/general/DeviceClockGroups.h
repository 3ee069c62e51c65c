#pragma once

#include "GeneralGroup.h"

#include <QList>

class QDate;
class QPushButton;
class ThreadCheckBox;
class ThreadDateEdit;
class ThreadLabel;
class ThreadSpinBox;

// Setting groups of a device's clock (core/ClockRecords.h), each a read of
// the page's read chain and a Save of its own:
// - DeviceTimeGroup, "Date Time Of Logic Module": date, weekday, time
//   (0xDA00 / 0xDA02), with "Get PC Time" and a "Refresh" that reads the
//   clock alone;
// - DaylightSavingGroup, "Daylight Saving Date": on/off and a start and
//   end day (0xDA04 / 0xDA06, five-byte form);
// - BroadcastingTimeGroup, "Broadcasting Time": whether the device
//   broadcasts its time (0xDA40 / 0xDA42).
// Replies begin with the result byte (0xF8 success).

class DeviceTimeGroup : public GeneralGroup
{
    Q_OBJECT
public:
    DeviceTimeGroup(GeneralPageBase *page, int refreshTask = 0, int saveTask = 0);

    ThreadDateEdit *dateEdit() const { return m_date; }
    ThreadLabel *weekdayLabel() const { return m_weekday; }
    // Hour, minute, second.
    QList<ThreadSpinBox *> timeBoxes() const { return m_time; }
    QPushButton *pcTimeButton() const { return m_pcTime; }
    QPushButton *refreshButton() const { return m_refresh; }
    QPushButton *saveButton() const { return m_save; }
    int refreshTask() const { return m_refreshTask; }
    int saveTask() const { return m_saveTask; }

    void reset() override;
    bool read(const GeneralTask &task) override;
    void snapshot(int task, TaskInput &input) const override;
    void run(const GeneralTask &task) override;

public slots:
    void pushButtonGetPCTime_clicked();
    void pushButtonRefresh_clicked();
    void pushButtonLogicModule_clicked();
    void userDateChanged(const QDate &date);

private:
    ThreadDateEdit *m_date;
    ThreadLabel *m_weekday;
    QList<ThreadSpinBox *> m_time;
    QPushButton *m_pcTime;
    QPushButton *m_refresh;
    QPushButton *m_save;
    int m_refreshTask;
    int m_saveTask;
};

class DaylightSavingGroup : public GeneralGroup
{
    Q_OBJECT
public:
    DaylightSavingGroup(GeneralPageBase *page, int saveTask = 0);

    ThreadCheckBox *enableBox() const { return m_enable; }
    // Start month, start day, end month, end day.
    QList<ThreadSpinBox *> dayBoxes() const { return m_days; }
    QPushButton *saveButton() const { return m_save; }
    int saveTask() const { return m_saveTask; }

    void reset() override;
    bool read(const GeneralTask &task) override;
    void snapshot(int task, TaskInput &input) const override;
    void run(const GeneralTask &task) override;

public slots:
    void pushButtonDayLightSavingDate_clicked();
    void checkBoxDayLightSavingDate_toggled(bool checked);

private:
    ThreadCheckBox *m_enable;
    QList<ThreadSpinBox *> m_days;
    QPushButton *m_save;
    int m_saveTask;
};

class BroadcastingTimeGroup : public GeneralGroup
{
    Q_OBJECT
public:
    BroadcastingTimeGroup(GeneralPageBase *page, int saveTask = 0);

    ThreadCheckBox *broadcastBox() const { return m_broadcast; }
    QPushButton *saveButton() const { return m_save; }
    int saveTask() const { return m_saveTask; }

    void reset() override;
    bool read(const GeneralTask &task) override;
    void snapshot(int task, TaskInput &input) const override;
    void run(const GeneralTask &task) override;

public slots:
    void pushButtonBroadcastTime_clicked();

private:
    ThreadCheckBox *m_broadcast;
    QPushButton *m_save;
    int m_saveTask;
};
