#pragma once

#include "SequenceRowsDialog.h"

class QCheckBox;
class ThreadLabel;

// The step setup dialog of a sequence: the scene and step time of every
// step, each changed step written (0x0016) in table order. The scenes a
// step may run are read from the module (their remarks, 0xF024) when the
// dialog opens; editing waits for that list to be complete.
class StepSetupDlg : public SequenceRowsDialog
{
    Q_OBJECT
public:
    enum Task { TaskReadScenes = 1, TaskSave = 2 };
    enum Column { ColStep = 0, ColScene = 1, ColTime = 2 };

    explicit StepSetupDlg(QWidget *parent = nullptr);

    // Handed in by the opener before initDlgCtrl.
    QString currentSequence;   // "number-remark"
    int sceneCount = 0;

    void initDlgCtrl();
    void refresh() override;
    void threadWork() override;

    // The scene choices: "Invalid", then "n-remark" of every scene read.
    const QStringList &sceneList() const { return m_sceneList; }
    QCheckBox *syncSceneBox() const { return m_syncScene; }
    QCheckBox *syncTimeBox() const { return m_syncTime; }
    QString currentSequenceText() const;

    // The tenths of a "m:s:t" step time.
    static int getStepTime(const QString &text);

public slots:
    void stepTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetTimeCtrlExValueChanged(int column, const QString &text);
    void pushButtonOk_clicked();

protected:
    void openEditors(int row) override;
    void startSave() override { pushButtonOk_clicked(); }

private:
    void readSceneList();

    QCheckBox *m_syncScene = nullptr;
    QCheckBox *m_syncTime = nullptr;
    ThreadLabel *m_currentSequence = nullptr;
    QStringList m_sceneList;
};
