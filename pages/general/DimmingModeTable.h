#pragma once

#include "GeneralGroup.h"

class MultiListCtrl;
class QPushButton;
class QTableWidgetItem;

// "Dimming Setting": one row per channel, each "TE Mode" (trailing edge)
// or "LE Mode" (leading edge), read with 0x2024 selector 0x0A and written
// with selector 0x0B (records/DimmingRecords.h). A click on a row opens a
// drop-down editor in its "Mode" cell; "Save" closes it and writes every
// row. A reply announcing more channels than it carries shows the channels
// that are there; a table too long for one frame is not sent.
class DimmingModeTable : public GeneralGroup
{
    Q_OBJECT
public:
    DimmingModeTable(GeneralPageBase *page, int saveTask = 0);

    MultiListCtrl *table() const { return m_table; }
    QPushButton *saveButton() const { return m_save; }
    int editedRow() const { return m_editedRow; }
    int saveTask() const { return m_saveTask; }

    void reset() override;
    bool read(const GeneralTask &task) override;
    void snapshot(int task, TaskInput &input) const override;
    void run(const GeneralTask &task) override;

public slots:
    void dimmingSettingTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonDimmingSetting_clicked();

private:
    void closeEditor();

    MultiListCtrl *m_table;
    QPushButton *m_save;
    int m_saveTask;
    int m_editedRow = -1;
};
