#pragma once

#include "AreaTabBase.h"

#include <atomic>
#include <memory>

class QPushButton;
class QTableWidgetItem;
class QVBoxLayout;
class SequenceSource;
class ThreadComboBox;
class ThreadLabel;
class ThreadTableWidget;

// The "Sequence" tab of relay and dimmer modules and room control units:
// the sequences of one area with remark, mode, repetitions and step count,
// the steps of the picked sequence (scene and step time), the run request
// and the sequence setup, step setup and sequence comment dialogs. Which
// sequences an area has and how far a step's scenes reach come from its
// SequenceSource; the DMX tab is this page with another source and two
// more buttons.
//
// Cells carry the codes they show: a sequence's mode and repetitions and a
// step's scene (Qt::UserRole), so the dialogs write what was read for a
// value no list names.
//
// Tasks: 1 reads the firmware, the system configuration, the areas and then
// as task 2; 2 the sequences of the picked area and the steps of the
// current sequence; 3 the steps of a sequence; 4 runs a sequence.
class SequenceTemplate0 : public AreaTabBase
{
    Q_OBJECT
public:
    enum Task { TaskReadAll = 1, TaskReadArea = 2, TaskReadSteps = 3, TaskRun = 4 };
    enum Column { ColNumber = 0, ColRemark = 1, ColMode = 2, ColTimes = 3, ColSteps = 4 };
    enum StepColumn { ColStep = 0, ColScene = 1, ColTime = 2 };

    explicit SequenceTemplate0(QWidget *parent = nullptr);
    ~SequenceTemplate0() override;

    void threadWork() override;
    void refresh() override;

    QString helpText() const override;
    int currentSequenceRow() const { return m_currentSequenceRow; }
    int currentStepRow() const { return m_currentStepRow; }

    // Widgets the tests drive.
    ThreadTableWidget *sequenceTable() const { return m_sequenceTable; }
    ThreadTableWidget *stepTable() const { return m_stepTable; }
    QPushButton *runButton() const { return m_run; }
    QPushButton *commentButton() const { return m_comment; }
    QPushButton *sequenceButton() const { return m_sequence; }
    QPushButton *stepButton() const { return m_step; }
    QString currentSequenceText() const;
    QString modeText() const;
    QString currentStepText() const;
    QString sequenceCountText() const;
    QString stepCountText() const;

public slots:
    void sequenceTableWidgetItemClicked(QTableWidgetItem *item);
    void sequenceTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void stepTableWidgetItemClicked(QTableWidgetItem *item);
    void stepTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonSequenceRun_clicked();
    void pushButtonComment_clicked();
    void pushButtonSequence_clicked();
    void pushButtonStep_clicked();

protected:
    // A variant: its class name, its source of sequences.
    SequenceTemplate0(const char *className, std::unique_ptr<SequenceSource> source, QWidget *parent);

    // A button of the "Sequence Modification" group, above "Comment".
    QPushButton *addModificationButton(const QString &text, const char *objectName);
    void areaChanged() override;
    // The areas were read; otherwise says so and is false.
    bool areaListed();
    // Empties both tables and reads the area's sequences again (nothing
    // while a task runs).
    void rereadArea();

private:
    void build();
    void resetDlgCtrl();
    void startRead(int task);
    // The device, the owner table and the area handed to a dialog.
    template<typename Dialog>
    void handOver(Dialog &dialog, ThreadTableWidget *owner) const;
    void runModal(MyDialog &dialog);
    bool sequenceSelected() const;
    bool stepSelected() const;
    QString cellText(const ThreadTableWidget *table, int row, int column) const;

    // Worker.
    bool refreshSequenceList(int area);
    bool refreshStepList(int area, int sequence, int steps);
    bool readRemark(quint16 op, int area, int number, QString &remark) const;
    void runSequence(int area, int sequence);

    std::unique_ptr<SequenceSource> m_source;
    ThreadLabel *m_currentSequence = nullptr;
    ThreadLabel *m_mode = nullptr;
    ThreadLabel *m_currentStep = nullptr;
    ThreadLabel *m_sequenceCount = nullptr;
    ThreadLabel *m_stepCount = nullptr;
    ThreadTableWidget *m_sequenceTable = nullptr;
    ThreadTableWidget *m_stepTable = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_comment = nullptr;
    QPushButton *m_sequence = nullptr;
    QPushButton *m_step = nullptr;
    QVBoxLayout *m_modifyLayout = nullptr;

    std::atomic<int> m_currentSequenceRow{-1};
    std::atomic<int> m_currentStepRow{-1};
};
