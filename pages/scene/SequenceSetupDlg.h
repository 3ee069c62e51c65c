#pragma once

#include "SequenceRowsDialog.h"

class QCheckBox;

// The sequence setup dialog of an area: mode, repetitions and step count of
// every sequence, each changed sequence written (0x0018) in table order.
// The opener reads isSaved() to read its steps again.
class SequenceSetupDlg : public SequenceRowsDialog
{
    Q_OBJECT
public:
    enum Column { ColNumber = 0, ColRemark = 1, ColMode = 2, ColTimes = 3, ColSteps = 4 };

    explicit SequenceSetupDlg(QWidget *parent = nullptr);

    void initDlgCtrl();
    void threadWork() override;

    // The module accepted the write of at least one sequence.
    bool isSaved() const { return anyRowSaved(); }
    // The largest step count of the device type.
    int maxSteps() const;

    QCheckBox *syncModeBox() const { return m_syncMode; }
    QCheckBox *syncTimesBox() const { return m_syncTimes; }
    QCheckBox *syncStepsBox() const { return m_syncSteps; }

public slots:
    void sequenceTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetTextChanged(int column, const QString &text);
    void pushButtonOk_clicked();

protected:
    void openEditors(int row) override;
    void startSave() override { pushButtonOk_clicked(); }

private:
    QCheckBox *m_syncMode = nullptr;
    QCheckBox *m_syncTimes = nullptr;
    QCheckBox *m_syncSteps = nullptr;
};
