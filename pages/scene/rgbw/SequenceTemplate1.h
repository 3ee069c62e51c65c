#pragma once

#include "pages/scene/rgbw/records/RgbwStepRecord.h"

#include "core/tasks/MyDialog.h"

#include <QColor>
#include <QList>

#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadSlider;
class ThreadTableWidget;

// The "Sequence" tab of the RGBW 0-10 V dimmer: eight colour sequences of up
// to six steps (enable flag, colour, brightness, step and fade time), each
// with a comment and, from firmware 1.17, a cycle count; from 1.21 a
// sequence can be run at once.
//
// The page owns what it shows (the step records of the last read, the cycle
// counts, the colour being edited) and changes it in the GUI thread only.
// A task gets everything it sends in its snapshot (records, the sequence
// the table shows, the step built from the Step group) and hands its
// results back through queued commits, so the selectors and fields stay
// usable while it runs. A sequence chosen during a task is read when the
// task ends; until then every write goes to the sequence the table shows.
class SequenceTemplate1 : public MyDialog
{
    Q_OBJECT
public:
    enum Task {
        TaskReadAll = 1,
        TaskReadSequence = 2,
        TaskSave = 3,
        TaskRun = 4,
        TaskAdd = 5,
        TaskModify = 6,
        TaskDelete = 7,
        TaskDeleteAll = 8,
    };
    static constexpr int kDeviceType = 32846;

    explicit SequenceTemplate1(QWidget *parent = nullptr);
    ~SequenceTemplate1() override;

    void threadWork() override;
    void refresh() override;
    void updateDevlist() override;
    using MyDialog::disableDlgCtrl;
    void disableDlgCtrl(bool disable) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Firmware gates of the dimmer: cycle counts from 1.17, the run and the
    // infinite loop from 1.21. Other device types have both.
    bool isSequenceCycle() const;
    bool isRun() const;
    static bool gateOpen(int deviceType, float version, float threshold);

    const QList<RgbwStepRecord> &stepRecords() const { return m_records; }
    int selectedStep() const { return m_selectedStep; }
    int shownSequence() const { return m_shownSequence; }
    const std::array<quint8, RgbwSequence::kSequences> &cycleCounts() const { return m_cycleCounts; }
    QColor stepColor() const { return m_stepColor; }

    // Widgets the tests drive.
    ThreadComboBox *devicePicker() const { return m_picker; }
    ThreadComboBox *sequenceSelector() const { return m_sequence; }
    ThreadLineEdit *commentField() const { return m_comment; }
    ThreadLineEdit *cycleField() const { return m_cycle; }
    QLabel *cycleCaption() const { return m_cycleCaption; }
    QLabel *loopHint() const { return m_loopHint; }
    ThreadGroupBox *stepGroup() const { return m_stepBox; }
    ThreadTableWidget *stepTable() const { return m_table; }
    ThreadCheckBox *enableBox() const { return m_enable; }
    ThreadSlider *brightnessSlider() const { return m_brightness; }
    ThreadLabel *brightnessLabel() const { return m_brightnessText; }
    ThreadLabel *colourSwatch() const { return m_swatch; }
    ThreadLineEdit *stepTimeField() const { return m_stepTime; }
    ThreadLineEdit *fadeTimeField() const { return m_fadeTime; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *runButton() const { return m_run; }
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *modifyButton() const { return m_modify; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *deleteAllButton() const { return m_deleteAll; }

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
    void textChanged(const QString &text);
    void editingFinished();
    void valueChanged(int value);
    void sequenceTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonSequence_clicked();
    void pushButtonRun_clicked();
    void pushButtonAdd_clicked();
    void pushButtonModify_clicked();
    void pushButtonDelete_clicked();
    void pushButtonDeleteAll_clicked();
    void pushButtonReset_clicked();

private:
    using Records = QList<RgbwStepRecord>;

    void resetDlgCtrl();
    void readSequence(int task);
    bool timesGiven();
    bool validSelection() const;
    void refuse(const QString &text);
    // The record the Step group describes, at this step index of the shown
    // sequence, and the cells of its table row (columns 1-4).
    RgbwStepRecord recordFromStepGroup(int step) const;
    QStringList rowCells(const RgbwStepRecord &record) const;
    // The device and the shown sequence, the start of every write's input.
    TaskInput writeInput() const;
    // The step index of the selected row (its step number - 1).
    int selectedStepIndex() const;
    void startStepWrite(int task, int step);
    void startDelete(int task);
    void updateStepStatus();
    void paintSwatch();
    void showSteps(int sequence, const Records &records);
    void stepWritten(const RgbwStepRecord &record, const QStringList &cells, bool added);

    // Worker.
    void say(const QString &text);
    bool getSequenceComment(int sequence);
    bool getSequenceCycle(int sequence, bool cycleShown);
    bool getSequence(int sequence);
    // One 0x2024 request to the task's device; without a reply the time-out
    // text is shown and nothing comes back.
    std::optional<QByteArray> ask(const QByteArray &request, unsigned int echo, const QString &timeOut);
    // A write: true when the device accepted it, otherwise the failure shown.
    bool write(const QByteArray &request, unsigned int echo, const QString &timeOut, const QString &failed);
    void commit(std::function<void()> fn);

    ThreadComboBox *m_picker = nullptr;
    ThreadComboBox *m_sequence = nullptr;
    ThreadLineEdit *m_comment = nullptr;
    ThreadLineEdit *m_cycle = nullptr;
    QLabel *m_cycleCaption = nullptr;
    QLabel *m_loopHint = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_run = nullptr;
    ThreadGroupBox *m_stepBox = nullptr;
    ThreadTableWidget *m_table = nullptr;
    ThreadCheckBox *m_enable = nullptr;
    ThreadSlider *m_brightness = nullptr;
    ThreadLabel *m_brightnessText = nullptr;
    ThreadLabel *m_swatch = nullptr;
    ThreadLineEdit *m_stepTime = nullptr;
    ThreadLineEdit *m_fadeTime = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_modify = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_deleteAll = nullptr;

    // GUI thread only.
    Records m_records;
    int m_selectedStep = -1;
    // The sequence the last read was for (-1 before any): every write goes
    // to it, whatever the selector shows meanwhile.
    int m_shownSequence = -1;
    std::array<quint8, RgbwSequence::kSequences> m_cycleCounts{};
    QColor m_stepColor{0, 0, 0};
    bool m_reloadPending = false;
};
