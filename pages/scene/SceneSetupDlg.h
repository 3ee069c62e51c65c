#pragma once

#include "pages/channel/ModuleDialog.h"

#include <QVector>

class MultiListCtrl;
class QCheckBox;
class QTableWidgetItem;
class ThreadTableWidget;

// The scene setup dialogs of an area: every listed scene's levels read again
// (0x0000), running times and channel levels edited, each changed scene
// written (0x0008) in table order, and the edited scene run on site
// (0xF074, stopped with 0xF076). Relay modules edit on/off states, dimmer
// and DMX modules intensities; that difference is the level policy.
//
// Levels are kept as the module sent them (percent on dimmers) and only
// shown and edited on the chosen scale, so a level nobody touched goes back
// as it came. A scene whose levels were not read is never written.
class SceneSetupDlg : public ModuleDialog
{
    Q_OBJECT
public:
    enum Task { TaskRead = 1, TaskSave = 2, TaskRunOnSite = 3, TaskStopOnSite = 4 };

    struct SceneRecord {
        bool changed = false;
        bool read = false;
        int number = 0;
        int seconds = 0;
        QVector<int> levels = QVector<int>(255, 0);   // channel c at c - 1, as the module keeps it
    };

    explicit SceneSetupDlg(QWidget *parent = nullptr);

    // Handed in by the opener before initDlgCtrl.
    ThreadTableWidget *ownerSceneTable = nullptr;
    ThreadTableWidget *ownerChannelTable = nullptr;
    QString currentArea;
    int areaNo = 0;
    int sceneRow = -1;
    int channelRow = -1;

    void initDlgCtrl();
    void refresh() override;
    void threadWork() override;

    MultiListCtrl *sceneTable() const { return m_sceneTable; }
    MultiListCtrl *channelTable() const { return m_channelTable; }
    QCheckBox *syncTimeBox() const { return m_syncTime; }
    QCheckBox *syncLevelBox() const { return m_syncLevel; }
    QCheckBox *onSiteBox() const { return m_onSite; }
    QString currentSceneText() const;
    bool isChanged() const { return m_isChanged; }
    const QVector<SceneRecord> &sceneList() const { return m_sceneList; }

    // The seconds of a "m:s" running time.
    static int getRunningTime(const QString &text);

public slots:
    void sceneTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetTimeCtrlValueChanged(int column, const QString &text);
    void channelTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetScrollBarValueChanged(int column, int value);
    void checkBoxOnSiteRunScene_toggled(bool checked);
    void pushButtonOk_clicked();

protected:
    // Dimmer dialogs: intensities in decimal instead of "On"/"Off".
    SceneSetupDlg(const char *className, bool intensities, QWidget *parent);

    bool hasUnsavedChanges() const override { return m_isChanged; }
    void startSave() override { pushButtonOk_clicked(); }

    // The shown text of a level as the module keeps it, and the level of an
    // edited text.
    QString levelText(int level) const;
    int levelOfText(const QString &text) const;
    bool intensities() const { return m_intensities; }
    bool m_to255 = false;

private:
    void resetDlgCtrl();
    SceneRecord *record(int number);
    void updateChannelStatus();
    void modifyRunningTime(int scene, int seconds);
    void modifyChannelLevel(int scene, int channel, const QString &text);
    void levelEdited(const QString &text);
    void startWork(int task);

    // Worker.
    void readScenes();
    void saveScenes();
    void runOnSite(bool run);

    const bool m_intensities;
    MultiListCtrl *m_sceneTable = nullptr;
    MultiListCtrl *m_channelTable = nullptr;
    QCheckBox *m_syncTime = nullptr;
    QCheckBox *m_syncLevel = nullptr;
    QCheckBox *m_onSite = nullptr;
    class ThreadLabel *m_currentScene = nullptr;
    bool m_isChanged = false;
    QVector<SceneRecord> m_sceneList;
    // The records as the running task started with them.
    QVector<SceneRecord> m_taskScenes;
};

// The dimmer and DMX twin: intensities, on the 0-255 scale when the opener
// says so.
class SceneDimmerSetupDlg : public SceneSetupDlg
{
    Q_OBJECT
public:
    explicit SceneDimmerSetupDlg(QWidget *parent = nullptr);

    // Set by the opener before initDlgCtrl.
    bool intensityChangeTo255 = false;

    void initDlgCtrl();
};
