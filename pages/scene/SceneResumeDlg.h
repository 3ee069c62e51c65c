#pragma once

#include "pages/channel/ModuleDialog.h"

#include <QList>

class MultiListCtrl;
class QCheckBox;
class QTableWidgetItem;

// "Scene Resume When Power On": for every area of the module, whether it
// resumes the scene that ran before the power failed or one fixed scene.
// Reads the modes (0xF051) and scenes (0xF055) on opening, writes the modes
// (0xF053) and then the scenes (0xF057). An area resuming the scene before
// power off keeps, in 0xF057, the scene byte the module gave.
class SceneResumeDlg : public ModuleDialog
{
    Q_OBJECT
public:
    enum Task { TaskRead = 1, TaskSave = 2 };

    explicit SceneResumeDlg(QWidget *parent = nullptr);

    // Handed in by the opener before initDlgCtrl.
    QString totalArea;
    int largestSceneNo = 0;

    void initDlgCtrl();
    void refresh() override;
    void threadWork() override;

    MultiListCtrl *areaTable() const { return m_table; }
    QCheckBox *syncBox() const { return m_sync; }
    bool isChanged() const { return m_isChanged; }
    int areaRow() const { return m_areaRow; }

    static QString specifyText();
    static QString beforePowerOffText();
    static QString sceneBeforePowerOffText();

public slots:
    void areaTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetTextChanged(int column, const QString &text);
    void pushButtonOk_clicked();

protected:
    bool hasUnsavedChanges() const override { return m_isChanged; }
    void startSave() override { pushButtonOk_clicked(); }

private:
    void closeEditors();
    void resetDlgCtrl();
    void openSceneEditor(int row);
    void getSceneResume();
    void save();

    MultiListCtrl *m_table = nullptr;
    QCheckBox *m_sync = nullptr;
    int m_areaRow = -1;
    bool m_isChanged = false;
    // The scene bytes as read, one per row (written by the worker before
    // the rows appear, read in the GUI thread once it ended).
    QList<int> m_readScenes;
};
