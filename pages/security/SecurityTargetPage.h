#pragma once

// The frame every target tab of the security module shares: device and
// area pickers, the list of kinds, the target range with "Confirm", the
// target table read one request per target, and the hand-over of the table
// to the target editor on a double click. A tab states its kinds, texts,
// operations and, through the hooks, its own settings.
//
// While a read runs the kind list and the pickers take no new choice (the
// kind list, the area picker and the tab's own pickers are disabled, and
// their slots put back the choice of the running read), so the table never
// holds rows of another kind or area than the ones shown.
//
// A tab without a kind list either chooses its list itself (selectKind, for
// example by radio buttons) or keeps one list per area (kindByte false:
// requests [area, number], 9-byte records without the kind byte).

#include "core/tasks/MyDialog.h"

#include <QStringList>

#include <atomic>
#include <initializer_list>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLineEdit;
class ThreadTableWidget;
class TaskInput;

class SecurityTargetPage : public MyDialog
{
    Q_OBJECT
public:
    enum Task { TaskReadAll = 1, TaskReadTargets = 2 };
    enum { MaxTarget = 32, AreaCount = 8 };

    ~SecurityTargetPage() override;

    void refresh() override;
    void updateDevlist() override;
    void threadWork() override;
    void disableDlgCtrl(bool disable, bool tables) override;
    void disableDlgCtrl(bool disable) override;

    // GUI thread.
    ThreadComboBox *devicePicker() const { return m_devicePicker; }
    ThreadComboBox *areaPicker() const { return m_areaPicker; }
    // Null on a tab without a kind list.
    ThreadTableWidget *kindList() const { return m_kindList; }
    ThreadTableWidget *targetTable() const { return m_targetTable; }
    ThreadLineEdit *fromEdit() const { return m_from; }
    ThreadLineEdit *toEdit() const { return m_to; }
    QPushButton *confirmButton() const { return m_confirm; }
    int selectedKind() const { return m_selectedKind; }
    quint16 readOperation() const { return m_layout.readOp; }
    quint16 writeOperation() const { return m_layout.writeOp; }

    void loadPreviewList();

public slots:
    void previewTableWidgetItemClicked(QTableWidgetItem *item);
    void textChanged(const QString &text);
    void editingFinished();
    void pushButtonConfirm_clicked();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    virtual void comboBoxChange(int index);

protected:
    struct Kind {
        const char *text; // translated in the context "SecurityTargetPage"
    };
    struct Layout {
        QString targetsTitle;    // the targets group's title
        QString rangeCaption;    // the label in front of From
        QVector<Kind> kinds;
        int iconBase = 0;        // icon number = base + kind number
        quint16 readOp = 0;
        quint16 writeOp = 0;
        // Without kinds: what stands where the kind list would (may be null).
        QWidget *leftPart = nullptr;
        int maxTarget = MaxTarget;
        // The task that reads the targets of the range.
        int targetsTask = TaskReadTargets;
        // Target requests and records carry the kind byte.
        bool kindByte = true;
    };
    SecurityTargetPage(const char *className, QWidget *parent);
    // Builds the page; selectExtras follow the area picker, settings (may be
    // null) sits between "Select Devices" and the targets, status (may be
    // null) opens the range row.
    void buildForm(const Layout &layout, const QList<QWidget *> &selectExtras, QWidget *settings, QWidget *status);

    // Starts a task with the frame's snapshot plus the tab's own values;
    // false while a task of the page runs. tables: the tables are disabled too.
    bool startPageTask(int code, bool tables);
    void showNotRead();
    // GUI: the list shown on a tab that chooses it without the kind list
    // (0-based, sent as number + 1).
    void selectKind(int kind) { m_selectedKind = kind; }
    // GUI: the kind (or list) of the rows in the table or being read.
    int tableKind() const { return m_tableKind; }
    // GUI, from a slot of one of the tab's own pickers: true when the new
    // index may start a read, and held takes it; false for no index, and
    // while a task runs, when the picker gets held back.
    bool takeOwnChoice(ThreadComboBox *picker, int index, int &held);

    // ---- hooks
    // GUI: adds the tab's own control values to a task's snapshot.
    virtual void addOwnInput(TaskInput &input) const;
    // GUI, in refresh: clears the tab's own controls.
    virtual void resetOwnControls();
    // GUI: the tab's own pickers that must not change during a read.
    virtual QList<QWidget *> lockedDuringRead() const { return {}; }
    // Worker, task 1 after the firmware version: the tab's own reads; the
    // targets are read only when it returns true.
    virtual bool readOwnSettings() { return true; }
    // Worker, before the first target request: the status of the kind;
    // false ends the read with the table empty.
    virtual bool readKindStatus(int area, int kind);
    // Worker: the tab's own tasks (3 on).
    virtual void runOwnTask(int code);

    // Worker: the running task's values.
    int taskSubnet() const;
    int taskDevice() const;
    int taskType() const;
    int taskArea() const;
    int taskKind() const;
    // Worker: one request of the page (3 tries of 2000 ms, all check bits).
    bool request(quint16 op, std::initializer_list<int> data, unsigned echo);
    bool request(quint16 op, const QByteArray &data, unsigned echo);
    static QByteArray bytes(std::initializer_list<int> values);
    // Worker: one write answered by a result byte; false, with timeOut or
    // failed shown untranslated (they are the module's own texts), without
    // a reply or without 0xF8.
    bool writeRecord(quint16 op, const QByteArray &data, const char *timeOut, const char *failed);
    void say(const QString &text, InfoAudioType type = InfoAudioError);

    // Worker: reads the targets of the snapshot's kind and range; true when
    // every target of the range was read.
    bool refreshCommandList();

private:
    void resetDlgCtrl();
    void lockChoices(bool locked);

    QByteArray m_className;
    Layout m_layout;
    ThreadComboBox *m_devicePicker = nullptr;
    ThreadComboBox *m_areaPicker = nullptr;
    ThreadTableWidget *m_kindList = nullptr;
    ThreadTableWidget *m_targetTable = nullptr;
    ThreadLineEdit *m_from = nullptr;
    ThreadLineEdit *m_to = nullptr;
    QPushButton *m_confirm = nullptr;
    int m_selectedKind = -1;
    // The area and kind of the rows in the table (or being read into it).
    int m_tableArea = 0;
    int m_tableKind = -1;
    bool m_keepTablesEnabled = false;
};
