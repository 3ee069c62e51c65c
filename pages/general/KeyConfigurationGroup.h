#pragma once

#include "GeneralGroup.h"

#include <QList>

class QPushButton;
class ThreadLineEdit;

// "Key Configuration": an area number and a scene number for each of two
// keys, read with 0x2024 selector 0x42 and written with selector 0x43
// (records/SettingRecords.h). The four edits are clamped like the
// address edits (above 255 becomes 255, left empty becomes 0). "Save"
// refuses an empty area edit ("Please input area NO!").
class KeyConfigurationGroup : public GeneralGroup
{
    Q_OBJECT
public:
    KeyConfigurationGroup(GeneralPageBase *page, int saveTask = 0);

    // Key 1 area, key 1 scene, key 2 area, key 2 scene.
    QList<ThreadLineEdit *> edits() const { return m_edits; }
    QPushButton *saveButton() const { return m_save; }
    int saveTask() const { return m_saveTask; }

    void reset() override;
    bool read(const GeneralTask &task) override;
    bool validate(int task) override;
    void snapshot(int task, TaskInput &input) const override;
    void run(const GeneralTask &task) override;

public slots:
    void pushButtonKeyConfiguration_clicked();

private:
    QList<ThreadLineEdit *> m_edits;
    QPushButton *m_save;
    int m_saveTask;
};
