#pragma once

// The "Set Function" dialog of a logic page: one check box per logic input
// of the device, each the state of the universal switch (241-255) that
// enables that input. One read (0xD994) fills the boxes from the device's
// status block; "Save" writes each switch whose box differs from the state
// last read or confirmed (0xE01C [switch, 0/1]), in descending switch
// order, and stops at the first one left unanswered. A family member states
// only its table: captions, switches, status-block positions, which entries
// a device type or firmware shows, the grid order, group title and height.

#include "core/tasks/MyDialog.h"

#include <QByteArray>
#include <QVector>

#include <optional>

class QLabel;
class QPushButton;
class ThreadCheckBox;
class ThreadLabel;

// A device type and the firmware it needs (0: any firmware).
struct SetFunctionGate {
    int type;
    float minVersion;
};

struct SetFunctionEntry {
    enum Shown { Always, Never, Only, Except };

    const char *caption;   // translated in the context "SetFunctionBase"
    int sw;                // the universal switch, 241-255
    int position;          // its byte in the status block, 0-14
    Shown shown = Always;  // Only / Except: the gates' device types
    QVector<SetFunctionGate> gates = {};
    const char *altCaption = nullptr; // the caption of a current input

    bool shownFor(int deviceType, float version) const;
};

struct SetFunctionTable {
    const char *className;
    const char *groupTitle;        // translated in the context "SetFunctionBase"
    int height;                    // fixed size 600 x height
    QVector<SetFunctionEntry> entries; // descending switch numbers: the save order
    QVector<int> gridOrder = {};   // switches in grid order; empty: table order
};

class SetFunctionBase : public MyDialog
{
    Q_OBJECT
public:
    static constexpr int kBlockSize = 15;
    static constexpr quint16 StatusRead = 0xD994;
    static constexpr quint16 SwitchWrite = 0xE01C;

    SetFunctionBase(const SetFunctionTable &table, QWidget *parent);
    ~SetFunctionBase() override;

    // After setDeviceInfo and firmwareVersion: the header, the entries the
    // device shows and their captions, then the first read.
    void initDlgCtrl();
    void refresh() override;
    void threadWork() override;
    void resetDlgCtrl();

    // The status block of a 0xD995 reply: its data when the length byte
    // (11 + data bytes) says 15 bytes or fewer, nothing otherwise.
    static std::optional<QByteArray> statusBlockOf(int lengthByte, const QByteArray &data);

    // Position of a box in the status block; 0 for a box not in the table.
    int getSensorPos(const ThreadCheckBox *box) const;

    const SetFunctionTable &table() const { return m_table; }
    ThreadCheckBox *box(int sw) const;
    QLabel *switchLabel(int sw) const;
    QPushButton *saveButton() const { return m_save; }
    QPushButton *exitButton() const { return m_exit; }
    QVector<ThreadLabel *> headerValues() const { return m_header; }
    QByteArray statusBlock() const { return m_block; }

public slots:
    void pushButtonOk_clicked();

protected:
    // The caption an entry shows on this dialog.
    virtual QString captionOf(const SetFunctionEntry &entry) const;

private:
    enum Task { TaskRead = 1, TaskSave = 2 };

    bool getSensorStatus();
    void saveSwitches();
    int indexOf(int sw) const;

    const SetFunctionTable &m_table;
    QVector<ThreadCheckBox *> m_boxes;   // table order
    QVector<QLabel *> m_labels;          // table order
    QVector<ThreadLabel *> m_header;     // subnet, device, model, comment
    QPushButton *m_save = nullptr;
    QPushButton *m_exit = nullptr;
    QByteArray m_block;
};
