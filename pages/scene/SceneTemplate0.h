#pragma once

#include "AreaTabBase.h"

#include <atomic>

class QLineEdit;
class QPushButton;
class SceneSetupDlg;
class TaskInput;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLabel;
class ThreadTableWidget;

// The "Scene" tab of relay modules and room control units: for one area, a
// range of scenes with remark and running time, and the on/off states of the
// area's channels in the picked scene. It opens the scene setup, scene
// comment and scene resume dialogs. Variants (the dimmer and DMX tab) state
// their class name and level column and override the protected hooks.
//
// Tasks: 1 reads the firmware, the system configuration, the areas and then
// as task 2; 2 the scenes of the picked area and the channels of the current
// scene; 3 the channels of another scene.
class SceneTemplate0 : public AreaTabBase
{
    Q_OBJECT
public:
    enum Task { TaskReadAll = 1, TaskReadScenes = 2, TaskReadChannels = 3 };

    explicit SceneTemplate0(QWidget *parent = nullptr);
    ~SceneTemplate0() override;

    void threadWork() override;
    void refresh() override;

    QString helpText() const override;
    int curSceneRow() const { return m_curSceneRow; }
    int curChannelRow() const { return m_curChannelRow; }

    // Widgets the tests drive.
    ThreadTableWidget *sceneTable() const { return m_sceneTable; }
    ThreadTableWidget *channelTable() const { return m_channelTable; }
    QLineEdit *fromField() const { return m_from; }
    QLineEdit *toField() const { return m_to; }
    QString currentSceneText() const;
    QString currentChannelText() const;
    QString startSceneText() const;
    QString endSceneText() const;
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *resumeButton() const { return m_resume; }
    QPushButton *commentButton() const { return m_comment; }
    QPushButton *setupButton() const { return m_setup; }

public slots:
    void textChanged(const QString &text);
    void editingFinished();
    void sceneTableWidgetItemClicked(QTableWidgetItem *item);
    void sceneTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void channelTableWidgetItemClicked(QTableWidgetItem *item);
    void channelTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonConfirm_clicked();
    void pushButtonSceneResume_clicked();
    void pushButtonComment_clicked();
    void pushButtonSceneSetup_clicked();

protected:
    SceneTemplate0(const char *className, const char *levelHeader, QWidget *parent);

    void areaChanged() override;

    // GUI, in refresh after the controls were reset: the largest scene
    // number of the device (from its channel count, as relay modules have).
    virtual int prepareRead(int channels);
    // GUI: the variant's inputs of every read task.
    virtual void addReadInput(TaskInput &input) const;
    // Worker: the third cell of a channel row, from the scene's level byte.
    virtual QString channelStateText(int level) const;
    // Worker: an area was listed in the selector, or the scenes of an area
    // were listed (every scene the read reached, also when it stopped).
    virtual void areaListed(int area, const QString &remark);
    virtual void scenesListed(int area, const QList<QPair<int, QString>> &scenes);
    // GUI: runs the scene setup dialog (its members filled by prepareSetup).
    virtual void runSetupDialog();
    void prepareSetup(SceneSetupDlg &dialog) const;

private:
    void resetDlgCtrl();
    void startRead(int task, bool tablesUsable);

    // Worker.
    bool refreshSceneList(int area, int &currentScene);
    bool refreshChannelList(int area, int scene);
    bool readScene(int area, int scene, QByteArray &reply) const;

    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    ThreadLabel *m_currentChannel = nullptr;
    ThreadLabel *m_currentScene = nullptr;
    ThreadLabel *m_startScene = nullptr;
    ThreadLabel *m_endScene = nullptr;
    ThreadTableWidget *m_sceneTable = nullptr;
    ThreadTableWidget *m_channelTable = nullptr;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_resume = nullptr;
    QPushButton *m_comment = nullptr;
    QPushButton *m_setup = nullptr;

    std::atomic<int> m_curSceneRow{-1};
    std::atomic<int> m_curChannelRow{-1};
    bool m_settingLowest = false;
};
