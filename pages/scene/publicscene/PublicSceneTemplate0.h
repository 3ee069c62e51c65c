#pragma once

#include "core/tasks/MyDialog.h"
#include "pages/scene/records/PublicSceneRecords.h"

#include <QPair>
#include <QString>
#include <QVector>

class MultiListCtrl;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadTableWidget;

// The "Public Scene" tab of relay modules and room control units: how every
// output channel behaves in each public scene of the app project. Each
// channel keeps 24 slots; slot i belongs to the i-th public scene in
// ascending scene number, which is the position in the scene selector. The
// scene table shows the action (enabled or not) and the state of every
// channel in the selected slot; one row at a time carries editors, and the
// edits stay in the page's records until Save writes all of them.
//
// Tasks: 1 reads the firmware, the channel kinds with remarks and rooms,
// then the slot data of every channel, batched per kind; 2 writes the slot
// data of every channel that has a record. The worker fills local lists and
// hands them to the GUI thread, which owns the page's lists.
class PublicSceneTemplate0 : public MyDialog
{
    Q_OBJECT
public:
    enum Task { TaskRead = 1, TaskWrite = 2 };

    explicit PublicSceneTemplate0(QWidget *parent = nullptr);
    ~PublicSceneTemplate0() override;

    void threadWork() override;
    void refresh() override;
    void updateDevlist() override;
    void disableDlgCtrl(bool disable, bool tables) override;
    void disableDlgCtrl(bool disable) override;

    // The "Comment" of a 1-based channel number as the channel table shows
    // it; empty for a channel not listed.
    QString getChannelComment(int channel) const;
    // The kind of a 1-based channel number; 0 for a channel not reported.
    int getChannelType(int channel) const;

    const QVector<PublicScene::Channel> &channelList() const { return m_channelList; }
    const QVector<PublicScene::Record> &publicSceneList() const { return m_publicSceneList; }
    int currentRow() const { return m_currentRow; }
    // The tip shown instead of the scene table's rows, empty when none.
    QString tipText() const;

    // Widgets the tests drive.
    ThreadComboBox *devicePicker() const { return m_picker; }
    ThreadComboBox *sceneComboBox() const { return m_sceneComboBox; }
    ThreadTableWidget *channelTable() const { return m_channelTable; }
    MultiListCtrl *sceneTable() const { return m_sceneTable; }
    ThreadGroupBox *sceneGroupBox() const { return m_sceneGroupBox; }
    QCheckBox *syncActionCheckBox() const { return m_syncAction; }
    QCheckBox *syncStateCheckBox() const { return m_syncState; }
    QPushButton *saveButton() const { return m_save; }

signals:
    void signalsUpdateStatus();

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
    void pushButtonChannelScene_clicked();
    void sceneTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetScrollBarValueChanged(int column, int value);
    void cellWidgetTemperatureValueChanged(int column, int level, int temperature);
    void cellWidgetHSLValueChanged(int column, int level, int hue, int saturation);
    void slotsUpdateStatus();

private:
    enum Column { ColumnChannel = 0, ColumnComment = 1, ColumnAction = 2, ColumnState = 3 };

    void resetDlgCtrl();
    void closeEditors();
    void createStateEditor(int row);
    void setEditorData(int column, int maximum, const QString &unit);
    // The slot of the selected public scene; -1 when the selection addresses
    // no slot (no public scene, or one beyond the 24 slots).
    int currentSlot() const;
    // The 1-based channel number of a scene-table row; 0 when none.
    int channelOfRow(int row) const;
    PublicScene::Record *recordOfNumber(int channel);
    // The sync rule of the value editors: the edited channel's record alone,
    // or with "Synchronously Modify State" every record (and every other
    // row's text) of the edited channel's kind, when that is `kind`.
    template<typename Apply>
    void applyState(int column, int kind, const QString &text, Apply apply);

    // Worker.
    bool getChannelInfo(int generation, QVector<PublicScene::Channel> &channels);
    bool getSceneInfo(int generation, const QVector<PublicScene::Channel> &channels);
    void writeSlots();
    void say(const QString &text, InfoAudioType type = InfoAudioError);

    ThreadComboBox *m_picker = nullptr;
    ThreadComboBox *m_sceneComboBox = nullptr;
    QPushButton *m_save = nullptr;
    ThreadTableWidget *m_channelTable = nullptr;
    ThreadGroupBox *m_sceneGroupBox = nullptr;
    QCheckBox *m_syncAction = nullptr;
    QCheckBox *m_syncState = nullptr;
    QLabel *m_tip = nullptr;
    MultiListCtrl *m_sceneTable = nullptr;

    // GUI thread only.
    QVector<PublicScene::Channel> m_channelList;
    QVector<PublicScene::Record> m_publicSceneList;
    // The channel table's rows: 1-based channel number and remark.
    QVector<QPair<int, QString>> m_rows;
    int m_currentRow = -1;
    // Counts the reads started; what an earlier read hands over late is
    // dropped.
    int m_generation = 0;
};
