#pragma once

#include "core/tasks/MyDialog.h"

#include <QStringList>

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
class SceneTemplate0 : public MyDialog
{
    Q_OBJECT
public:
    enum Task { TaskReadAll = 1, TaskReadScenes = 2, TaskReadChannels = 3 };

    explicit SceneTemplate0(QWidget *parent = nullptr);
    ~SceneTemplate0() override;

    void threadWork() override;
    void refresh() override;
    void updateDevlist() override;
    void disableDlgCtrl(bool disable, bool tables) override;
    void disableDlgCtrl(bool disable) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QString helpText() const;
    int maxSceneNo() const { return m_maxSceneNo; }
    int curSceneRow() const { return m_curSceneRow; }
    int curChannelRow() const { return m_curChannelRow; }
    const QStringList &sysConfig() const { return m_sysConfig; }

    // Widgets the tests drive.
    ThreadComboBox *areaSelector() const { return m_area; }
    ThreadComboBox *devicePicker() const { return m_picker; }
    ThreadTableWidget *sceneTable() const { return m_sceneTable; }
    ThreadTableWidget *channelTable() const { return m_channelTable; }
    QLineEdit *fromField() const { return m_from; }
    QLineEdit *toField() const { return m_to; }
    ThreadLabel *helpIcon() const { return m_help; }
    QString totalAreasText() const;
    QString currentSceneText() const;
    QString currentChannelText() const;
    QString startSceneText() const;
    QString endSceneText() const;
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *resumeButton() const { return m_resume; }
    QPushButton *commentButton() const { return m_comment; }
    QPushButton *setupButton() const { return m_setup; }

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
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

    void say(const QString &text);
    // Worker: the device of the running task.
    int taskSubnet() const;
    int taskDevice() const;
    int taskDeviceType() const;

private:
    void resetDlgCtrl();
    void startRead(int task, bool tablesUsable);
    void handOver(MyDialog &dialog) const;
    void showNotRead();

    // Worker.
    bool refreshSceneList(int area, int &currentScene);
    bool refreshChannelList(int area, int scene);
    bool readScene(int area, int scene, QByteArray &reply) const;

    ThreadComboBox *m_picker = nullptr;
    ThreadLabel *m_help = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    ThreadComboBox *m_area = nullptr;
    ThreadLabel *m_totalAreas = nullptr;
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

    QStringList m_sysConfig;
    std::atomic<int> m_curSceneRow{-1};
    std::atomic<int> m_curChannelRow{-1};
    int m_maxSceneNo = 0;
    bool m_keepTablesEnabled = false;
    bool m_settingLowest = false;
};
