#pragma once

// The frame of every logic page: the logic list by a range of numbers with
// comments and valid/invalid status, the condition editor built from the
// device's record layout, the logic and flag comments, the flags' rooms in
// the app project, the live condition status and the logic's 8 commands
// with the command-table editor. A logic page class states its record
// layout, its condition kinds with their captions and its bus operations.

#include "ConditionKinds.h"
#include "LogicProtocol.h"
#include "records/LogicRecord.h"

#include "core/tasks/MyDialog.h"

#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class FlagKind;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLabel;
class ThreadTableWidget;
class TimeKind;

struct LogicKindText {
    const char *id;       // the layout's kind
    const char *caption;  // check box text (translated in the page's context)
    const char *notice;   // change notice
};

// The texts of the condition kinds the pages use, by kind id ("relay1" ...
// "relay3", "flagA", "flagB", "time", "week"), in the order given.
QVector<LogicKindText> logicKindTexts(const QStringList &ids);

struct LogicPageConfig {
    const LogicRecord::Layout *layout = nullptr;
    int logicCount = 32;
    int commandKeyOffset = 50;
    bool allowUPB = false;
    QVector<LogicKindText> kinds;  // display order
    // The class of the "Set Function" dialog (setFunctionDialogs()); none:
    // the page has no such button.
    const char *setFunctionClass = nullptr;
    // The live clock as "Current Time:..." and the weekday on a line of its
    // own, instead of one "Current time:...,day" line.
    bool clockOnTwoLines = false;
    // A command read that times out names the command ("Get 3th Command
    // (Time Out)!") instead of "Refresh Command (Time Out)!".
    bool numberedCommandTimeOut = false;
};

class LogicPageBase : public MyDialog
{
    Q_OBJECT
public:
    LogicPageBase(const char *className, const LogicPageConfig &config, QWidget *parent);
    ~LogicPageBase() override;

    void threadWork() override;
    void refresh() override;
    void updateDevlist() override;
    void resetDlgCtrl();

    // The editor differs from the values last read or saved: sends the first
    // differing group's notice (a tip) and returns true.
    bool datachanged();
    // Stages the editor's condition for the logic of a row of the logic table.
    void setCommand(int row);

    // Widgets, for the page's users and tests.
    ThreadTableWidget *logicTable() const { return m_logicTable; }
    ThreadTableWidget *commandTable() const { return m_commandTable; }
    QLineEdit *fromEdit() const { return m_from; }
    QLineEdit *toEdit() const { return m_to; }
    QComboBox *statusChoice() const { return m_status; }
    QCheckBox *synchronousBox() const { return m_synchronous; }
    QLineEdit *commentEdit() const { return m_comment; }
    ConditionKind *kind(const QString &id) const;
    FlagKind *flag(const QString &id) const;
    TimeKind *timeKind() const;
    QRadioButton *orChoice() const { return m_or; }
    QSpinBox *delayField(int i) const { return m_delay[i]; }
    QVector<ThreadLabel *> statusLabels() const { return m_statusLabels; }
    QPushButton *button(const QString &name) const;
    int selectedRow() const { return m_selectedRow; }
    QByteArray statusBytes() const { return m_statuses; }
    bool pending() const { return m_staged.has_value(); }

public slots:
    void comboBoxChange(int index);
    void pushButtonConfirm_clicked();
    void logicTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonLogicStatus_clicked();
    void pushButtonComment_clicked();
    void pushButtonRefreshLogic_clicked();
    void pushButtonLogic_clicked();
    void pushButtonRefreshSensorStatus_clicked();
    void pushButtonRefreshCommand_clicked();
    void pushButtonCommand_clicked();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonSetFunction_clicked();
    // Enables the editor at once by E, each kind's controls by its rule.
    void enableCtrl(bool enabled);

protected:
    // The device's bus operations (worker thread).
    virtual std::unique_ptr<LogicProtocol> makeProtocol(int subnet, int device) const;

private:
    enum Task {
        TaskReadAll = 1,
        TaskList,
        TaskSaveStatus,
        TaskSaveComment,
        TaskSaveFlagComment,
        TaskRefreshLogic,
        TaskSaveLogic,
        TaskLiveStatus,
        TaskRefreshCommands,
        TaskSelect,
        TaskReadFlagComment,
    };

    // One logic as a save writes it, taken from the editor in the GUI thread.
    struct LogicSave {
        int logic = 0;
        int row = -1;
        LogicEditorValues values;        // condition.valid: the row's status
        QHash<QString, int> rooms;       // flag id -> room id
    };
    // What a task works on, set in the GUI thread before it starts.
    struct Job {
        int subnet = 0, device = 0, deviceType = 0;
        int from = 1;
        int selectedRow = -1;            // the row whose logic is read
        int previousRow = -1;            // shown before a click
        QVector<int> listedLogics;       // logic numbers of the rows
        QByteArray statuses;
        std::optional<LogicSave> staged;
        LogicSave save;
        int chosenStatus = 0;
        bool synchronous = false;
        QString text;
        QString flagId;
        int flagNumber = 0;
    };

    void buildForm();
    // The live status texts of the layout's report, in label order.
    QStringList liveLines(const LogicRecord::LiveStatus &s) const;
    QGroupBox *buildEditor();
    void connectSlots();
    void say(const QString &msg, InfoAudioType type = InfoAudioError);
    void commit(std::function<void()> fn);
    bool needsRead();
    bool start(Task task);
    Job baseJob() const;
    LogicEditorValues editorValues() const;
    LogicSave saveOf(int row) const;
    void savePrompt();
    void clearEditor();
    void updateLogicStatus();
    void rangeTextChanged(QLineEdit *edit);
    void rangeEditingFinished();
    void flagNumberFinished(FlagKind *kind);
    void flagCommentClicked(FlagKind *kind);
    // The refusal of a valid logic's checked flag with a room and no comment.
    QString missingFlagComment(const LogicSave &save, bool valid) const;
    QVector<FlagKind *> flags() const;
    static QString logicOfRow(const ThreadTableWidget *table, int row);

    // Worker steps; each reports its failure and returns false.
    bool listLogics(LogicProtocol &p, int &selectedLogic, bool &valid);
    bool readCondition(LogicProtocol &p, int logic, bool valid);
    bool readLiveStatus(LogicProtocol &p, int logic);
    bool readCommands(LogicProtocol &p, int logic);
    bool writeLogic(LogicProtocol &p, const LogicSave &save, bool recordAsRead);
    bool writeStaged(LogicProtocol &p);
    bool keepRows(bool valid, const LogicSave &save);
    void readChain(LogicProtocol &p, int logic, bool valid);

    const char *m_className;
    LogicPageConfig m_config;

    ThreadComboBox *m_picker = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    ThreadTableWidget *m_logicTable = nullptr;
    QComboBox *m_status = nullptr;
    QCheckBox *m_synchronous = nullptr;
    QLineEdit *m_comment = nullptr;
    QVector<ConditionKind *> m_kinds;
    QRadioButton *m_and = nullptr;
    QRadioButton *m_or = nullptr;
    QSpinBox *m_delay[3] = {};
    // The delay last shown from the device and what the fields showed of it
    // (a delay of 18 hours or more shows 17 hours): written back as read
    // unless the fields are edited.
    struct DelayRead {
        int seconds = -1;
        int shown[3] = {0, 0, 0};
    } m_delayRead;
    QVector<ThreadLabel *> m_statusLabels;
    ThreadTableWidget *m_commandTable = nullptr;

    int m_selectedRow = -1;
    QByteArray m_statuses;
    std::optional<LogicSave> m_staged;
    LogicEditorValues m_lastRead;
    Job m_job;
    std::atomic<int> m_liveTo{5};
};
