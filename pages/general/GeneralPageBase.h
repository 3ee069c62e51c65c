#pragma once

#include "GeneralGate.h"
#include "GeneralMessages.h"
#include "GeneralTask.h"
#include "controls/NumericFieldRule.h"

#include "core/tasks/MyDialog.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>

class GeneralGroup;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;

// The General page framework: the first tab of every device window. It
// shows which device is configured (device picker, firmware version, model
// and address), reads firmware version, comment and MAC address, saves a
// new comment and gives the device a new address through its MAC.
//
// Every General page (GeneralTemplate0 ... GeneralTemplate82) derives from
// this class and declares, in its constructor, its setting groups
// (GeneralGroup: widgets, chain read, tasks, gate, messages) and options;
// none derives from another General page.
//
// Tasks: 1 reads (firmware, reports, comment, MAC, then each group's read
// in order; the first failure shows its message and ends the chain), 2
// saves the comment, 3 changes the address, 4 and up belong to the groups.
// Every task starts by the start rule of TaskHost::startTask with a
// snapshot of the inputs and of the device's address taken in the GUI
// thread; the worker reads only that snapshot.
class GeneralPageBase : public MyDialog
{
    Q_OBJECT
public:
    enum Task { TaskRead = 1, TaskSaveComment = 2, TaskSaveAddress = 3, FirstGroupTask = 4 };

    ~GeneralPageBase() override;

    void threadWork() override;
    void refresh() override;
    void updateDevlist() override;
    // Empties the page before a read: MAC bytes, values, edits, the groups
    // in their order, the firmware value last.
    void resetDlgCtrl();

    // ---- extension points (a variant's constructor) ----
    // Places the group's box (left column below "Modify Address", in the
    // order added, or the right column) and takes it into the chain.
    void addGroup(GeneralGroup *group);
    // Widgets after the device picker in the "Select Devices" row.
    void addPickerRowWidget(QWidget *widget);
    // Widgets in the comment row after the comment edit.
    void addCommentRowWidget(QWidget *widget);
    // A widget right before the comment "Save" button.
    void insertBeforeCommentSave(QWidget *widget);
    // A numeric edit clamped by the page's textChanged / editingFinished.
    void addFieldRule(QLineEdit *edit, const NumericFieldRule &rule);
    // Task numbers: wanted, or the next free one from 4 when 0.
    int claimTask(GeneralGroup *group, int wanted = 0);

    // ---- options ----
    // After the kind-0 report, a kind-1 report carrying the hardware flag
    // (the firmware text contains "H1", "H2" or "H3").
    void setHardwareFlagReport(bool on) { m_hardwareFlagReport = on; }
    // "Success!" after a saved comment (some pages stay silent).
    void setCommentSuccessShown(bool on) { m_commentSuccess = on; }

    // Starts one of a group's tasks by the start rule (GUI thread): inert
    // while the group's gate is closed; the group's validation; the read
    // guard when the group needs it; then the snapshot and the task.
    bool startGroupTask(GeneralGroup *group, int task);

    // A text of this page: translated in its class context when that has
    // it, else in the context the General pages share (GeneralPageTexts.h).
    QString text(const char *source) const;
    // Any thread: shows a message of this page (translated).
    void say(const QByteArray &source, InfoAudioType type) const;
    // Worker: a further firmware report (tabWidgetChanged) from a step of
    // the chain or a save, with the firmware of the task (never the label).
    void report(const GeneralTask &task, int kind, unsigned int value);

    // GUI thread: device type and the last firmware read.
    GateContext gateContext() const;
    QString firmwareText() const { return m_firmwareText; }
    QList<GeneralGroup *> groups() const { return m_groups; }
    // The MAC bytes kept from the last successful read (zeros after reset).
    QByteArray macBytes() const;

    // Widgets, for variants and tests.
    ThreadComboBox *devicePicker() const { return m_picker; }
    ThreadLabel *firmwareValue() const { return m_firmwareValue; }
    ThreadLabel *modelValue() const { return m_modelValue; }
    ThreadLabel *subnetValue() const { return m_subnetValue; }
    ThreadLabel *deviceValue() const { return m_deviceValue; }
    ThreadLineEdit *commentEdit() const { return m_commentEdit; }
    QPushButton *commentSave() const { return m_commentSave; }
    ThreadLineEdit *macEdit() const { return m_macEdit; }
    ThreadLineEdit *newSubnetEdit() const { return m_newSubnetEdit; }
    ThreadLineEdit *newDeviceEdit() const { return m_newDeviceEdit; }
    QPushButton *addressSave() const { return m_addressSave; }
    QVBoxLayout *rightColumn() const { return m_rightColumn; }

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
    void editingFinished();
    void textChanged(const QString &text);
    void pushButtonComment_clicked();
    void pushButtonAddress_clicked();

protected:
    // pageClass: the variant's staticMetaObject (object name and
    // translation context of every caption and message of the page).
    GeneralPageBase(const QMetaObject &pageClass, QWidget *parent);

    // The page lives in a tab: Return and Escape are not the dialog's
    // (no Save pressed by Return in an edit, no page hidden by Escape).
    void keyPressEvent(QKeyEvent *event) override;

    // ---- hooks ----
    // GUI, when a read starts: adds what the read needs from the GUI side
    // (database look-ups) to its snapshot.
    virtual void beforeRead(TaskInput &input);
    // GUI, before any task starts (after validation).
    virtual void beforeTaskStart(int task);
    // GUI, right after beforeTaskStart: page-level inputs of any task
    // (check boxes beside the comment, a chosen room) into its snapshot.
    virtual void addToSnapshot(int task, TaskInput &input);
    // GUI, before the comment save: false starts nothing (shows its own
    // message).
    virtual bool commentPreCheck();
    // Worker, after the device confirmed a new comment (the text as kept).
    virtual void commentSaved(const GeneralTask &task, const QString &comment);
    // Worker, after a complete read chain.
    virtual void afterReadChain(const GeneralTask &task);
    // GUI, after the groups applied their gates (setDlgChanged).
    virtual void gatesChanged(const GateContext &context);

private:
    void buildForm(const char *className);
    TaskInput baseSnapshot() const;
    GeneralTask taskFromSnapshot() const;
    bool readGroups(GeneralTask &task, int chainAt);
    void readChain(GeneralTask &task);
    void saveComment(const GeneralTask &task);
    void saveAddress(const GeneralTask &task);
    // GUI thread: takes over the firmware of a read / the new address.
    void commitFirmware(const QString &text, float version);
    void commitAddress(int newSubnet, int newDevice, const QString &newInfo);
    bool startPageTask(int code, TaskInput input);

    QByteArray m_className;
    QList<GeneralGroup *> m_groups;
    QHash<int, GeneralGroup *> m_taskOwners;
    QHash<QLineEdit *, NumericFieldRule> m_fieldRules;

    mutable QMutex m_macLock;
    QByteArray m_mac;               // 8 bytes
    QString m_firmwareText;         // GUI thread
    bool m_hardwareFlagReport = false;
    bool m_commentSuccess = true;

    ThreadComboBox *m_picker = nullptr;
    ThreadLabel *m_firmwareValue = nullptr;
    ThreadLabel *m_modelValue = nullptr;
    ThreadLabel *m_subnetValue = nullptr;
    ThreadLabel *m_deviceValue = nullptr;
    ThreadLineEdit *m_commentEdit = nullptr;
    QPushButton *m_commentSave = nullptr;
    ThreadLineEdit *m_macEdit = nullptr;
    ThreadLineEdit *m_newSubnetEdit = nullptr;
    ThreadLineEdit *m_newDeviceEdit = nullptr;
    QPushButton *m_addressSave = nullptr;

    QHBoxLayout *m_pickerRow = nullptr;
    QHBoxLayout *m_commentRow = nullptr;
    int m_commentExtras = 0;        // widgets added after the comment edit
    QVBoxLayout *m_leftColumn = nullptr;
    QVBoxLayout *m_rightColumn = nullptr;
};
