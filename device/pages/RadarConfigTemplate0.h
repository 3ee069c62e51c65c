#pragma once

#include "core/tasks/MyDialog.h"
#include "records/RadarFrames.h"

#include <QList>
#include <QTimer>

#include <array>
#include <atomic>

class AcceptedFrame;
class EditListCtrl;
namespace QtCharts {
class QBarSet;
class QChartView;
} // namespace QtCharts
class QPushButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadSlider;

// The "Radar Config" page of the radar occupancy sensors: the radar module's
// firmware and factory reset, the basic setting (detection distances and
// delay), the per-gate sensitivities and energy coefficients (table and two
// bar charts), and the live target report the sensor pushes while the page
// keeps it alive (one keep-alive on refresh, then every 10 s until the window
// leaves the page).
//
// Tasks: 1 reads everything, 2 factory reset, 3/4 basic read/save, 5/6
// advanced read/save. Saves are refused until their record was read. What a
// task reads reaches the widgets through one queued commit per record in the
// GUI thread, dropped when the page was reset (another device picked)
// meanwhile; tables and charts change only in the GUI thread.
class RadarConfigTemplate0 : public MyDialog
{
    Q_OBJECT
public:
    enum Task { TaskReadAll = 1, TaskFactoryReset, TaskBasicRead, TaskBasicSave, TaskAdvancedRead, TaskAdvancedSave };
    // Rows of the advanced table, in the order read and written.
    enum GateRow { MotionSensitivity, StationarySensitivity, StationaryCoefficient, GateRowCount };

    explicit RadarConfigTemplate0(QWidget *parent = nullptr);
    ~RadarConfigTemplate0() override;

    void threadWork() override;
    void refresh() override;
    void updateDevlist() override;
    void resetDlgCtrl();

    bool keepAliveActive() const { return aliveTimer.isActive(); }
    int keepAliveInterval() const { return aliveTimer.interval(); }
    static constexpr int kKeepAliveMs = 10000;

    // The values of a chart's bar set (chart 0 motion, 1 stationary; set 0
    // sensitivity, 1 energy).
    QList<qreal> barValues(int chart, int set) const;
    QtCharts::QChartView *chartView(int chart) const;

    // Widgets, for tests.
    ThreadComboBox *devicePicker() const { return m_picker; }
    ThreadLabel *labelFirmware = nullptr;
    QPushButton *factoryResetButton = nullptr;
    ThreadCheckBox *checkBoxPresence = nullptr;
    ThreadSlider *sliderMotionMin = nullptr;
    ThreadSlider *sliderMotionMax = nullptr;
    ThreadSlider *sliderStationaryMin = nullptr;
    ThreadSlider *sliderStationaryMax = nullptr;
    ThreadLineEdit *lineEditDelay = nullptr;
    QPushButton *basicReadButton = nullptr;
    QPushButton *basicSaveButton = nullptr;
    ThreadLabel *labelTargetState = nullptr;
    EditListCtrl *advancedTable = nullptr;
    QPushButton *advancedReadButton = nullptr;
    QPushButton *advancedSaveButton = nullptr;
    // The value label of a slider, and the six report values in the order
    // motion distance, motion energy, stationary distance, stationary
    // energy, maximum motion distance, maximum stationary distance.
    ThreadLabel *valueLabel(ThreadSlider *slider) const;
    ThreadLabel *reportLabel(int k) const { return m_reportValues[size_t(k)]; }
    quint8 leadByte(int row) const { return m_leadBytes[size_t(row)]; }

public slots:
    virtual void slotsLeaveRadarConfig();
    void comboBoxChange(int index);
    void pushButtonFactoryReset_clicked();
    void pushButtonBasicSettingRead_clicked();
    void pushButtonBasicSettingWrite_clicked();
    void pushButtonAdvancedSettingRead_clicked();
    void pushButtonAdvancedSettingWrite_clicked();
    void valueChanged(int value);
    void textChanged(const QString &text);
    void editingFinished();
    void setDlgChanged();

protected slots:
    void slotsAlive();

protected:
    // One keep-alive request (operation 0x2024, selector 0xF3), sent without
    // waiting for a reply.
    virtual void sendKeepAlive();

private:
    enum class Outcome { Accepted, Mismatch, TimedOut };

    void buildForm();
    QtCharts::QChartView *buildChart(const QString &title, const QString &sensitivitySet, const QString &energySet);
    bool startPageTask(int code, TaskInput input = TaskInput());

    // Worker.
    Outcome exchange(RadarFrames::Exchange exchange, const QByteArray &parameters, QByteArray *answer) const;
    void say(RadarFrames::Exchange exchange, Outcome outcome) const;
    void say(const char *source, InfoAudioType type) const;
    void readAll();
    bool getFirmwareVersionNo();
    bool getBasicSetting();
    bool getAdvancedSetting();
    void factoryReset();
    void saveBasic();
    void saveAdvanced();
    // Queues fn to the GUI thread, run only if the page was not reset since
    // the task started.
    template<typename Fn>
    void commit(Fn fn);

    // GUI thread.
    void showBasic(const RadarFrames::BasicSetting &setting);
    void appendGateRow(int row, const RadarFrames::GateRecord &record);
    void showReport(const AcceptedFrame &frame);
    void drawSensitivityChart();
    void resetSensitivityChart();
    void drawEnergyChart(int reports);
    QtCharts::QBarSet *barSet(int chart, int set) const;
    void setSliderDistance(ThreadSlider *slider, int gate);

    ThreadComboBox *m_picker = nullptr;
    std::array<ThreadLabel *, 4> m_sliderValues{};
    std::array<ThreadLabel *, 6> m_reportValues{};
    std::array<quint8, GateRowCount> m_leadBytes{};
    QtCharts::QChartView *motionChartView = nullptr;
    QtCharts::QChartView *stationaryChartView = nullptr;
    QList<double> motionEnergySamples;
    QList<double> stationaryEnergySamples;
    QTimer aliveTimer;

    // Raised by every reset; a task's commits carry the value it started with.
    std::atomic<quint64> m_resetGeneration{0};
    quint64 m_taskGeneration = 0;
    // A basic read sets the sliders as the device keeps them, without the
    // minimum/maximum coupling of valueChanged.
    bool m_showingRead = false;
};
