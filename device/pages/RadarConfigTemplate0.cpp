#include "RadarConfigTemplate0.h"

#include "controls/CellText.h"
#include "controls/EditListCtrl.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/DeviceInfo.h"
#include "core/bus/FrameAcceptor.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadSlider.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QValueAxis>
#include <QVBoxLayout>

using namespace QtCharts;
using RadarFrames::Exchange;

namespace {

const char kContext[] = "RadarConfigTemplate0";

// Records of the read guard.
const QString kBasicRecord = QStringLiteral("basic setting");
const QString kAdvancedRecord = QStringLiteral("advanced setting");

// Snapshot keys.
const QString kSubnet = QStringLiteral("subnet");
const QString kDevice = QStringLiteral("device");
const QString kType = QStringLiteral("type");
const QString kGeneration = QStringLiteral("generation");
const QString kPresence = QStringLiteral("basic/presence");
const QString kMotionMin = QStringLiteral("basic/motionMin");
const QString kMotionMax = QStringLiteral("basic/motionMax");
const QString kStationaryMin = QStringLiteral("basic/stationaryMin");
const QString kStationaryMax = QStringLiteral("basic/stationaryMax");
const QString kDelay = QStringLiteral("basic/delay");
const QString kRows = QStringLiteral("advanced/rows");
const QString kLeads = QStringLiteral("advanced/leads");

constexpr quint16 kMaxDelay = 65535;

// The refusal of requireRead, translated in this page's context.
[[maybe_unused]] const char *const kNotReadText =
    QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Data have not been read yet,it can not be modified,Please read again!");

// What a failed exchange says: time-out, wrong answer.
struct ExchangeMessages {
    Exchange exchange;
    const char *timedOut;
    const char *mismatch;
};

const ExchangeMessages kMessages[] = {
    {Exchange::ReadFirmware, QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Get Firmware Version NO (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Get Firmware Version NO!")},
    {Exchange::ReadBasic, QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Get Basic Setting (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Get Basic Setting!")},
    {Exchange::ReadMotionSensitivity, QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Get Motion Sensitivity (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Get Motion Sensitivity!")},
    {Exchange::ReadStationarySensitivity,
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Get Stationary Sensitivity (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Get Stationary Sensitivity!")},
    {Exchange::ReadStationaryCoefficient,
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Get Stationary Energy Coefficient (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Get Stationary Energy Coefficient!")},
    {Exchange::FactoryReset, QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Factory Reset (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Factory Reset!")},
    {Exchange::WriteBasic, QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Save Basic Setting (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Save Basic Setting!")},
    {Exchange::WriteMotionSensitivity,
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Save Motion Sensitivity (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Save Motion Sensitivity!")},
    {Exchange::WriteStationarySensitivity,
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Save Stationary Sensitivity (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Save Stationary Sensitivity!")},
    {Exchange::WriteStationaryCoefficient,
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Save Stationary Energy Coefficient (Time Out)!"),
     QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Failed To Save Stationary Energy Coefficient!")},
};

// The rows of the advanced table: title, read and write exchange.
struct GateRowSpec {
    const char *title;
    Exchange read;
    Exchange write;
};

const GateRowSpec kGateRows[RadarConfigTemplate0::GateRowCount] = {
    {QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Motion Sensitivity"), Exchange::ReadMotionSensitivity,
     Exchange::WriteMotionSensitivity},
    {QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Stationary Sensitivity"), Exchange::ReadStationarySensitivity,
     Exchange::WriteStationarySensitivity},
    {QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Stationary Energy Coefficient"), Exchange::ReadStationaryCoefficient,
     Exchange::WriteStationaryCoefficient},
};

// The gate distances of the table header and the chart axes.
const char *const kGateTitles[RadarFrames::kGates] = {"0.75(m)", "1.5(m)",  "2.25(m)", "3.0(m)",
                                                        "3.75(m)", "4.5(m)",  "5.25(m)", "6.0(m)",
                                                        "6.75(m)", "7.5(m)",  "8.25(m)", "9.0(m)"};

QStringList gateTitles()
{
    QStringList out;
    for (const char *t : kGateTitles)
        out << QString::fromLatin1(t);
    return out;
}

// The chart's gate labels: the distances alone, the unit stands in the axis
// title; twelve "0.75(m)" do not fit a chart as wide as half the page.
QStringList gateDistances()
{
    QStringList out = gateTitles();
    for (QString &t : out)
        t.remove(QLatin1String("(m)"));
    return out;
}

void setupSlider(ThreadSlider *slider)
{
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(1);
    slider->setSingleStep(1);
    slider->QSlider::setRange(1, RadarFrames::kGates);
    slider->QSlider::setValue(1);
}

} // namespace

RadarConfigTemplate0::RadarConfigTemplate0(QWidget *parent)
    : MyDialog(parent)
{
    buildForm();

    aliveTimer.setInterval(kKeepAliveMs);
    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RadarConfigTemplate0::comboBoxChange);
    connect(factoryResetButton, &QPushButton::clicked, this, &RadarConfigTemplate0::pushButtonFactoryReset_clicked);
    for (ThreadSlider *s : {sliderMotionMin, sliderMotionMax, sliderStationaryMin, sliderStationaryMax})
        connect(s, &QSlider::valueChanged, this, &RadarConfigTemplate0::valueChanged);
    connect(lineEditDelay, &QLineEdit::textChanged, this, &RadarConfigTemplate0::textChanged);
    connect(lineEditDelay, &QLineEdit::editingFinished, this, &RadarConfigTemplate0::editingFinished);
    connect(basicReadButton, &QPushButton::clicked, this, &RadarConfigTemplate0::pushButtonBasicSettingRead_clicked);
    connect(basicSaveButton, &QPushButton::clicked, this, &RadarConfigTemplate0::pushButtonBasicSettingWrite_clicked);
    connect(advancedReadButton, &QPushButton::clicked, this,
            &RadarConfigTemplate0::pushButtonAdvancedSettingRead_clicked);
    connect(advancedSaveButton, &QPushButton::clicked, this,
            &RadarConfigTemplate0::pushButtonAdvancedSettingWrite_clicked);
    connect(this, &MyDialog::dlgChanged, this, &RadarConfigTemplate0::setDlgChanged);
    connect(&aliveTimer, &QTimer::timeout, this, &RadarConfigTemplate0::slotsAlive);
    FrameAcceptor::listen(this, FrameFilter().op(RadarFrames::kAnswerOp),
                          [this](const AcceptedFrame &frame) { showReport(frame); });
}

RadarConfigTemplate0::~RadarConfigTemplate0()
{
    // The worker may still use the page's widgets: end it while they exist.
    threadStop();
    // A delay field that has the focus loses it while Qt destroys the
    // children, after this destructor: it must not reach this page then.
    lineEditDelay->disconnect(this);
}

// ---------------------------------------------------------------- form

void RadarConfigTemplate0::buildForm()
{
    setObjectName(QString::fromLatin1(kContext));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));

    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    auto valueLabel = [this, &valuePalette](const QString &text = QString()) {
        auto *label = new ThreadLabel(text, this);
        label->QLabel::setPalette(valuePalette);
        return label;
    };

    auto *page = new QHBoxLayout(this);
    page->setSpacing(20);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    page->addLayout(left, 1);

    // Select Devices
    auto *deviceBox = new QGroupBox(tr("Select Devices"), this);
    auto *deviceRow = new QHBoxLayout(deviceBox);
    deviceRow->addWidget(new QLabel(tr("Device:"), deviceBox));
    m_picker = new ThreadComboBox(deviceBox);
    m_picker->setEditable(false);
    m_picker->setMinimumWidth(200);
    deviceRow->addWidget(m_picker, 1);
    left->addWidget(deviceBox, 0, 0);

    // System Setting
    auto *systemBox = new QGroupBox(tr("System Setting"), this);
    auto *systemRow = new QHBoxLayout(systemBox);
    systemRow->addWidget(new QLabel(tr("Firmware Version NO:"), systemBox));
    labelFirmware = valueLabel();
    labelFirmware->setObjectName(QStringLiteral("labelFirmware"));
    systemRow->addWidget(labelFirmware, 1);
    factoryResetButton = new QPushButton(tr("Factory Reset"), systemBox);
    systemRow->addWidget(factoryResetButton, 0, Qt::AlignRight);
    left->addWidget(systemBox, 1, 0);

    // Basic Setting
    auto *basicBox = new QGroupBox(tr("Basic Setting"), this);
    auto *basic = new QGridLayout(basicBox);
    checkBoxPresence = new ThreadCheckBox(tr("Presence Detection"), basicBox);
    checkBoxPresence->QCheckBox::setVisible(false);
    basic->addWidget(checkBoxPresence, 0, 0, 1, 3);
    basicReadButton = new QPushButton(tr("Read"), basicBox);
    basicSaveButton = new QPushButton(tr("Save"), basicBox);
    basic->addWidget(basicReadButton, 0, 3, Qt::AlignRight);
    basic->addWidget(basicSaveButton, 1, 3, Qt::AlignRight);
    sliderStationaryMin = new ThreadSlider(Qt::Horizontal, basicBox);
    sliderStationaryMax = new ThreadSlider(Qt::Horizontal, basicBox);
    sliderMotionMin = new ThreadSlider(Qt::Horizontal, basicBox);
    sliderMotionMax = new ThreadSlider(Qt::Horizontal, basicBox);
    const struct {
        const char *caption;
        ThreadSlider *slider;
        int label;
    } sliderRows[] = {
        {QT_TR_NOOP("Minimize Distance For Stationary Detection:"), sliderStationaryMin, 2},
        {QT_TR_NOOP("Maximum Distance For Stationary Detection:"), sliderStationaryMax, 3},
        {QT_TR_NOOP("Minimize Distance For Motion Detection:"), sliderMotionMin, 0},
        {QT_TR_NOOP("Maximum Distance For Motion Detection:"), sliderMotionMax, 1},
    };
    int row = 1;
    for (const auto &r : sliderRows) {
        setupSlider(r.slider);
        m_sliderValues[size_t(r.label)] = valueLabel(RadarFrames::gateDistanceText(1));
        basic->addWidget(new QLabel(tr(r.caption), basicBox), row, 0);
        basic->addWidget(r.slider, row, 1);
        basic->addWidget(m_sliderValues[size_t(r.label)], row, 2);
        ++row;
    }
    sliderMotionMin->setObjectName(QStringLiteral("sliderMotionMin"));
    sliderMotionMax->setObjectName(QStringLiteral("sliderMotionMax"));
    sliderStationaryMin->setObjectName(QStringLiteral("sliderStationaryMin"));
    sliderStationaryMax->setObjectName(QStringLiteral("sliderStationaryMax"));
    basic->addWidget(new QLabel(tr("Delay Time:"), basicBox), row, 0);
    lineEditDelay = new ThreadLineEdit(basicBox);
    lineEditDelay->setObjectName(QStringLiteral("lineEditDelay"));
    // Seconds: digits only.
    lineEditDelay->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), lineEditDelay));
    basic->addWidget(lineEditDelay, row, 1);
    basic->addWidget(valueLabel(tr("(s)")), row, 2);
    left->addWidget(basicBox, 2, 0);

    // Report Radar Target Information
    auto *reportBox = new QGroupBox(tr("Report Radar Target Information"), this);
    auto *reportRow = new QHBoxLayout(reportBox);
    labelTargetState = new ThreadLabel(reportBox);
    labelTargetState->setObjectName(QStringLiteral("labelTargetState"));
    labelTargetState->setAlignment(Qt::AlignCenter);
    labelTargetState->QLabel::setPalette(greenPalette);
    QFont stateFont = labelTargetState->font();
    stateFont.setPointSize(120);
    stateFont.setWeight(75);
    labelTargetState->setFont(stateFont);
    reportRow->addWidget(labelTargetState, 1);
    auto *reportGrid = new QGridLayout;
    const char *const reportCaptions[6] = {
        QT_TR_NOOP("Motion Target Distance:"),     QT_TR_NOOP("Motion Target Energy:"),
        QT_TR_NOOP("Stationary Target Distance:"), QT_TR_NOOP("Stationary Target Energy:"),
        QT_TR_NOOP("Maximum Motion Distance:"),    QT_TR_NOOP("Maximum Stationary Distance:"),
    };
    for (int k = 0; k < 6; ++k) {
        reportGrid->addWidget(new QLabel(tr(reportCaptions[k]), reportBox), k, 0);
        m_reportValues[size_t(k)] = valueLabel();
        reportGrid->addWidget(m_reportValues[size_t(k)], k, 1);
    }
    reportRow->addLayout(reportGrid);
    left->addWidget(reportBox, 3, 0);

    // Advanced Setting
    auto *advancedBox = new QGroupBox(tr("Advanced Setting"), this);
    advancedBox->setMinimumHeight(280);
    auto *advanced = new QGridLayout(advancedBox);
    auto *hint = new QLabel(tr("The lower the motion and stationary sensitivity values,the easier it is to trigger "
                               "the response,")
                                + QStringLiteral("\r\n")
                                + tr("the lower the energy coefficient value,the easier it is to trigger the response."),
                            advancedBox);
    hint->setPalette(redPalette);
    hint->setWordWrap(true);
    advanced->addWidget(hint, 0, 0, 2, 1);
    advancedReadButton = new QPushButton(tr("Read"), advancedBox);
    advancedSaveButton = new QPushButton(tr("Save"), advancedBox);
    advanced->addWidget(advancedReadButton, 0, 1, Qt::AlignRight);
    advanced->addWidget(advancedSaveButton, 1, 1, Qt::AlignRight);
    advancedTable = new EditListCtrl(15);
    advancedTable->setParent(advancedBox);
    advancedTable->setObjectName(QStringLiteral("advancedTable"));
    advancedTable->setColumnCount(1 + RadarFrames::kGates);
    advancedTable->setHorizontalHeaderLabels(QStringList(QString()) + gateTitles());
    // Wide enough for "Stationary Energy Coefficient".
    advancedTable->setColumnWidth(0, 220);
    for (int c = 1; c <= RadarFrames::kGates; ++c) {
        advancedTable->setColumnWidth(c, 60);
        advancedTable->setCellWidgetData(c, false, 1, 255, 0, false, false);
    }
    advanced->addWidget(advancedTable, 2, 0, 1, 2);
    advanced->setRowStretch(2, 1);
    left->addWidget(advancedBox, 4, 0);
    left->setRowStretch(4, 1);

    // Chart
    auto *chartBox = new QGroupBox(tr("Chart"), this);
    auto *charts = new QVBoxLayout(chartBox);
    motionChartView = buildChart(tr("Motion Energy/Distance"), tr("Motion Sensitivity"), tr("Motion Energy"));
    stationaryChartView = buildChart(tr("Stationary Energy/Distance"), tr("Stationary Sensitivity"),
                                     tr("Stationary Energy"));
    motionChartView->setObjectName(QStringLiteral("motionChartView"));
    stationaryChartView->setObjectName(QStringLiteral("stationaryChartView"));
    charts->addWidget(motionChartView);
    charts->addWidget(stationaryChartView);
    page->addWidget(chartBox, 1);
}

QChartView *RadarConfigTemplate0::buildChart(const QString &title, const QString &sensitivitySet,
                                             const QString &energySet)
{
    auto *series = new QBarSeries;
    series->append(new QBarSet(sensitivitySet));
    series->append(new QBarSet(energySet));
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setBarWidth(0.9);

    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::SeriesAnimations);
    auto *categories = new QBarCategoryAxis;
    categories->append(gateDistances());
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto *values = new QValueAxis;
    values->setRange(0, 255);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    chart->setTheme(QChart::ChartThemeBlueCerulean);
    // After the theme, which sets the axis fonts: twelve gate labels fit.
    QFont small = categories->labelsFont();
    small.setPointSize(7);
    categories->setLabelsFont(small);
    categories->setTitleText(tr("Distance(m)"));
    QFont titleFont = categories->titleFont();
    titleFont.setPointSize(8);
    titleFont.setBold(false);
    categories->setTitleFont(titleFont);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto *view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    // Twelve labelled bars and the legend stay readable.
    view->setMinimumSize(560, 320);
    return view;
}

ThreadLabel *RadarConfigTemplate0::valueLabel(ThreadSlider *slider) const
{
    const ThreadSlider *order[4] = {sliderMotionMin, sliderMotionMax, sliderStationaryMin, sliderStationaryMax};
    for (int k = 0; k < 4; ++k) {
        if (order[k] == slider)
            return m_sliderValues[size_t(k)];
    }
    return nullptr;
}

// ---------------------------------------------------------------- GUI slots

void RadarConfigTemplate0::updateDevlist()
{
    resetCmbContent(m_picker);
}

void RadarConfigTemplate0::comboBoxChange(int index)
{
    if (sender() != m_picker || index < 0 || comboResetting)
        return;
    comboBoxSelChange(m_picker);
    refresh();
}

void RadarConfigTemplate0::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    sendKeepAlive();
    aliveTimer.start(kKeepAliveMs);
    startPageTask(TaskReadAll);
}

void RadarConfigTemplate0::resetDlgCtrl()
{
    ++m_resetGeneration;
    readGuard.reset();
    labelFirmware->setText(QString());
    checkBoxPresence->setChecked(false);
    m_showingRead = true;   // the start values are not a user's drag
    for (ThreadSlider *s : {sliderMotionMin, sliderMotionMax, sliderStationaryMin, sliderStationaryMax})
        setSliderDistance(s, 1);
    m_showingRead = false;
    lineEditDelay->setText(QString());
    labelTargetState->setText(QString());
    for (ThreadLabel *l : m_reportValues)
        l->setText(QString());
    m_leadBytes.fill(0);
    advancedTable->setRowCount(0);
    resetSensitivityChart();
}

void RadarConfigTemplate0::slotsAlive()
{
    sendKeepAlive();
}

void RadarConfigTemplate0::slotsLeaveRadarConfig()
{
    aliveTimer.stop();
}

void RadarConfigTemplate0::sendKeepAlive()
{
    QByteArray data = RadarFrames::keepAlive();
    gl_socket.sendCommand(RadarFrames::kKeepAliveFrameLength, RadarFrames::kRequestOp, quint8(subnetId),
                          quint8(deviceId), reinterpret_cast<unsigned char *>(data.data()), uint(data.size()));
}

bool RadarConfigTemplate0::startPageTask(int code, TaskInput input)
{
    if (threadRunning())
        return false;
    input.set(kSubnet, subnetId).set(kDevice, deviceId).set(kType, deviceType);
    input.set(kGeneration, QVariant::fromValue<qulonglong>(m_resetGeneration.load()));
    return startTask(code, input);
}

void RadarConfigTemplate0::pushButtonFactoryReset_clicked()
{
    if (Prompts::warning(this, tr("warning"),
                         tr("All parameters of this page will be restored to factory settings,are you sure?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    startPageTask(TaskFactoryReset);
}

void RadarConfigTemplate0::pushButtonBasicSettingRead_clicked()
{
    startPageTask(TaskBasicRead);
}

void RadarConfigTemplate0::pushButtonBasicSettingWrite_clicked()
{
    if (!requireRead(kBasicRecord) || threadRunning())
        return;
    TaskInput input;
    input.checked(kPresence, checkBoxPresence)
        .set(kMotionMin, sliderMotionMin->value())
        .set(kMotionMax, sliderMotionMax->value())
        .set(kStationaryMin, sliderStationaryMin->value())
        .set(kStationaryMax, sliderStationaryMax->value())
        .text(kDelay, lineEditDelay);
    startPageTask(TaskBasicSave, input);
}

void RadarConfigTemplate0::pushButtonAdvancedSettingRead_clicked()
{
    startPageTask(TaskAdvancedRead);
}

void RadarConfigTemplate0::pushButtonAdvancedSettingWrite_clicked()
{
    // Marked only after all three rows were read.
    if (!requireRead(kAdvancedRecord) || threadRunning())
        return;
    QVariantList leads;
    for (quint8 b : m_leadBytes)
        leads << int(b);
    startPageTask(TaskAdvancedSave, TaskInput().cells(kRows, advancedTable).set(kLeads, leads));
}

void RadarConfigTemplate0::setSliderDistance(ThreadSlider *slider, int gate)
{
    slider->QSlider::setValue(gate);
    if (ThreadLabel *label = valueLabel(slider))
        label->QLabel::setText(RadarFrames::gateDistanceText(slider->value()));
}

void RadarConfigTemplate0::valueChanged(int value)
{
    auto *s = qobject_cast<ThreadSlider *>(sender());
    if (!s)
        return;
    // Each minimum stays at or below its maximum.
    const struct {
        ThreadSlider *slider;
        ThreadSlider *partner;
        bool minimum;
    } rules[] = {
        {sliderMotionMin, sliderMotionMax, true},
        {sliderMotionMax, sliderMotionMin, false},
        {sliderStationaryMin, sliderStationaryMax, true},
        {sliderStationaryMax, sliderStationaryMin, false},
    };
    for (const auto &r : rules) {
        if (r.slider != s)
            continue;
        if (!m_showingRead) {
            const int partner = r.partner->value();
            if ((r.minimum && partner < value) || (!r.minimum && partner > value)) {
                value = partner;
                s->QSlider::setValue(value);
            }
        }
        if (ThreadLabel *label = valueLabel(s))
            label->QLabel::setText(RadarFrames::gateDistanceText(value));
        return;
    }
}

void RadarConfigTemplate0::textChanged(const QString &text)
{
    if (sender() != lineEditDelay)
        return;
    if (CellText::toUInt(text) > kMaxDelay)
        lineEditDelay->QLineEdit::setText(QString::number(kMaxDelay));
}

void RadarConfigTemplate0::editingFinished()
{
    if (sender() != lineEditDelay)
        return;
    if (lineEditDelay->text().isEmpty())
        lineEditDelay->QLineEdit::setText(tr("5"));
}

void RadarConfigTemplate0::setDlgChanged()
{
}

// ---------------------------------------------------------------- worker

template<typename Fn>
void RadarConfigTemplate0::commit(Fn fn)
{
    const quint64 generation = taskInput().get(kGeneration).toULongLong();
    QMetaObject::invokeMethod(
        this,
        [this, generation, fn] {
            if (generation == m_resetGeneration.load())
                fn();
        },
        Qt::QueuedConnection);
}

void RadarConfigTemplate0::say(const char *source, InfoAudioType type) const
{
    emit const_cast<RadarConfigTemplate0 *>(this)->signalsMessage(QCoreApplication::translate(kContext, source), type);
}

void RadarConfigTemplate0::say(Exchange exchange, Outcome outcome) const
{
    for (const ExchangeMessages &m : kMessages) {
        if (m.exchange == exchange && outcome != Outcome::Accepted)
            say(outcome == Outcome::TimedOut ? m.timedOut : m.mismatch, InfoAudioError);
    }
}

RadarConfigTemplate0::Outcome RadarConfigTemplate0::exchange(Exchange which, const QByteArray &parameters,
                                                             QByteArray *answer) const
{
    const RadarFrames::ExchangeSpec &s = RadarFrames::spec(which);
    QByteArray data = RadarFrames::request(which, parameters);
    const TaskInput &in = taskInput();
    if (!gl_socket.getCmdResult(RadarFrames::frameLength(data), RadarFrames::kRequestOp, quint8(in.number(kSubnet)),
                                quint8(in.number(kDevice)), reinterpret_cast<unsigned char *>(data.data()),
                                uint(data.size()), RadarFrames::kEchoLength, RadarFrames::kTries, s.timeoutMs,
                                RadarFrames::kCheckBits))
        return Outcome::TimedOut;
    const ReplyView reply = gl_socket.reply();
    if (!RadarFrames::accepts(which, reply))
        return Outcome::Mismatch;
    if (answer)
        *answer = RadarFrames::answerParameters(which, reply);
    return Outcome::Accepted;
}

void RadarConfigTemplate0::threadWork()
{
    switch (taskCode.load()) {
    case TaskReadAll:
        readAll();
        break;
    case TaskFactoryReset:
        factoryReset();
        break;
    case TaskBasicRead:
        getBasicSetting();
        break;
    case TaskBasicSave:
        saveBasic();
        break;
    case TaskAdvancedRead:
        getAdvancedSetting();
        break;
    case TaskAdvancedSave:
        saveAdvanced();
        break;
    default:
        break;
    }
}

void RadarConfigTemplate0::readAll()
{
    const TaskInput &in = taskInput();
    QString firmware;
    float version = 0;
    if (!getFirmwareVersion(in.number(kSubnet), in.number(kDevice), uint(in.number(kType)), firmware, version)) {
        say(QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Get Firmware Version (Time Out)!"), InfoAudioError);
        return;
    }
    commit([this, version] { firmwareVersion = version; });
    emit tabWidgetChanged(firmware, version, 0, 0);
    emit dlgChanged();
    if (getFirmwareVersionNo() && getBasicSetting())
        getAdvancedSetting();
}

bool RadarConfigTemplate0::getFirmwareVersionNo()
{
    QByteArray params;
    const Outcome outcome = exchange(Exchange::ReadFirmware, QByteArray(), &params);
    if (outcome != Outcome::Accepted) {
        say(Exchange::ReadFirmware, outcome);
        return false;
    }
    const QString text = RadarFrames::firmwareText(params);
    commit([this, text] { labelFirmware->QLabel::setText(text); });
    return true;
}

bool RadarConfigTemplate0::getBasicSetting()
{
    QByteArray params;
    const Outcome outcome = exchange(Exchange::ReadBasic, QByteArray(), &params);
    const auto setting = RadarFrames::decodeBasic(params);
    if (outcome != Outcome::Accepted || !setting) {
        say(Exchange::ReadBasic, outcome == Outcome::Accepted ? Outcome::Mismatch : outcome);
        return false;
    }
    const RadarFrames::BasicSetting s = *setting;
    commit([this, s] {
        showBasic(s);
        readGuard.markRead(kBasicRecord);
    });
    return true;
}

void RadarConfigTemplate0::showBasic(const RadarFrames::BasicSetting &s)
{
    checkBoxPresence->QCheckBox::setChecked(s.presence);
    // The device's range as it keeps it: no coupling while it is shown.
    m_showingRead = true;
    setSliderDistance(sliderMotionMax, s.motionMax);
    setSliderDistance(sliderMotionMin, s.motionMin);
    setSliderDistance(sliderStationaryMax, s.stationaryMax);
    setSliderDistance(sliderStationaryMin, s.stationaryMin);
    m_showingRead = false;
    lineEditDelay->QLineEdit::setText(QString::number(s.delay));
}

bool RadarConfigTemplate0::getAdvancedSetting()
{
    readGuard.markUnread(kAdvancedRecord);
    commit([this] {
        resetSensitivityChart();
        m_leadBytes.fill(0);
        advancedTable->QTableWidget::setRowCount(0);
    });
    for (int row = 0; row < GateRowCount; ++row) {
        const Exchange read = kGateRows[row].read;
        QByteArray params;
        const Outcome outcome = exchange(read, QByteArray(), &params);
        const auto record = RadarFrames::decodeGates(params);
        if (outcome != Outcome::Accepted || !record) {
            say(read, outcome == Outcome::Accepted ? Outcome::Mismatch : outcome);
            return false;
        }
        const RadarFrames::GateRecord r = *record;
        commit([this, row, r] { appendGateRow(row, r); });
    }
    commit([this] {
        drawSensitivityChart();
        readGuard.markRead(kAdvancedRecord);
    });
    return true;
}

void RadarConfigTemplate0::appendGateRow(int row, const RadarFrames::GateRecord &record)
{
    // Rows come in order; a row the table already holds is not added twice.
    if (advancedTable->QTableWidget::rowCount() != row)
        return;
    advancedTable->QTableWidget::insertRow(row);
    auto *title = new QTableWidgetItem(tr(kGateRows[row].title));
    title->setFlags(title->flags() & ~Qt::ItemIsEditable);
    advancedTable->QTableWidget::setItem(row, 0, title);
    for (int k = 0; k < RadarFrames::kGates; ++k)
        advancedTable->QTableWidget::setItem(row, k + 1, new QTableWidgetItem(QString::number(record.gates[size_t(k)])));
    m_leadBytes[size_t(row)] = record.lead;
}

void RadarConfigTemplate0::factoryReset()
{
    const Outcome outcome = exchange(Exchange::FactoryReset, QByteArray(), nullptr);
    if (outcome == Outcome::Accepted)
        say(QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Success!"), InfoAudioSuccess);
    else
        say(Exchange::FactoryReset, outcome);
}

void RadarConfigTemplate0::saveBasic()
{
    const TaskInput &in = taskInput();
    RadarFrames::BasicSetting s;
    s.presence = in.flag(kPresence);
    s.motionMin = quint8(in.number(kMotionMin));
    s.motionMax = quint8(in.number(kMotionMax));
    s.stationaryMin = quint8(in.number(kStationaryMin));
    s.stationaryMax = quint8(in.number(kStationaryMax));
    s.delay = quint16(qMin<quint32>(CellText::toUInt(in.string(kDelay)), kMaxDelay));
    const Outcome outcome = exchange(Exchange::WriteBasic, RadarFrames::encodeBasic(s), nullptr);
    if (outcome == Outcome::Accepted)
        say(QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Success!"), InfoAudioSuccess);
    else
        say(Exchange::WriteBasic, outcome);
}

void RadarConfigTemplate0::saveAdvanced()
{
    const TaskInput &in = taskInput();
    const QVariantList leads = in.get(kLeads).toList();
    for (int row = 0; row < GateRowCount; ++row) {
        RadarFrames::GateRecord r;
        r.lead = quint8(leads.value(row).toInt());
        for (int k = 0; k < RadarFrames::kGates; ++k)
            r.gates[size_t(k)] = quint8(CellText::toUInt(in.cell(kRows, row, k + 1)) & 0xFF);
        const Exchange write = kGateRows[row].write;
        const Outcome outcome = exchange(write, RadarFrames::encodeGates(r), nullptr);
        if (outcome != Outcome::Accepted) {
            say(write, outcome);
            return;
        }
    }
    commit([this] { drawSensitivityChart(); });
    say(QT_TRANSLATE_NOOP("RadarConfigTemplate0", "Success!"), InfoAudioSuccess);
}

// ---------------------------------------------------------------- report

void RadarConfigTemplate0::showReport(const AcceptedFrame &frame)
{
    const auto report = RadarFrames::parseReport(frame.view(), quint8(subnetId), quint8(deviceId));
    if (!report)
        return;
    const RadarFrames::TargetReport &r = *report;
    labelTargetState->QLabel::setText(tr(RadarFrames::targetStateText(r.state)));
    auto distance = [this](quint16 cm) { return cm ? QStringLiteral("%1(cm)").arg(cm) : tr("None"); };
    const QString values[6] = {
        distance(r.motionDistanceCm),
        QString::number(r.motionEnergy),
        distance(r.stationaryDistanceCm),
        QString::number(r.stationaryEnergy),
        RadarFrames::gateDistanceText(r.maxMotionGate),
        RadarFrames::gateDistanceText(r.maxStationaryGate),
    };
    for (int k = 0; k < 6; ++k)
        m_reportValues[size_t(k)]->QLabel::setText(values[k]);
    for (int k = 0; k < RadarFrames::kGates; ++k) {
        motionEnergySamples << r.motionEnergies[size_t(k)];
        stationaryEnergySamples << r.stationaryEnergies[size_t(k)];
    }
    drawEnergyChart(1);
}

// ---------------------------------------------------------------- charts

QChartView *RadarConfigTemplate0::chartView(int chart) const
{
    return chart == 0 ? motionChartView : stationaryChartView;
}

QBarSet *RadarConfigTemplate0::barSet(int chart, int set) const
{
    QChartView *view = chartView(chart);
    if (!view || !view->chart() || view->chart()->series().isEmpty())
        return nullptr;
    auto *series = qobject_cast<QBarSeries *>(view->chart()->series().first());
    if (!series || series->count() <= set)
        return nullptr;
    return series->barSets().at(set);
}

QList<qreal> RadarConfigTemplate0::barValues(int chart, int set) const
{
    QList<qreal> out;
    if (QBarSet *s = barSet(chart, set)) {
        for (int k = 0; k < s->count(); ++k)
            out << s->at(k);
    }
    return out;
}

void RadarConfigTemplate0::drawSensitivityChart()
{
    if (advancedTable->QTableWidget::rowCount() == 0)
        return;
    for (int chart = 0; chart < 2; ++chart) {
        QBarSet *set = barSet(chart, 0);
        if (!set || advancedTable->QTableWidget::rowCount() <= chart)
            continue;
        set->remove(0, set->count());
        for (int c = 1; c <= RadarFrames::kGates; ++c) {
            const QTableWidgetItem *item = advancedTable->QTableWidget::item(chart, c);
            set->append(item ? CellText::toInt(item->text()) : 0);
        }
    }
}

void RadarConfigTemplate0::resetSensitivityChart()
{
    for (int chart = 0; chart < 2; ++chart) {
        if (QBarSet *set = barSet(chart, 0))
            set->remove(0, set->count());
    }
}

void RadarConfigTemplate0::drawEnergyChart(int reports)
{
    const int values = reports * RadarFrames::kGates;
    if (reports <= 0 || motionEnergySamples.size() < values || stationaryEnergySamples.size() < values)
        return;
    QList<double> *samples[2] = {&motionEnergySamples, &stationaryEnergySamples};
    for (int chart = 0; chart < 2; ++chart) {
        QBarSet *set = barSet(chart, 1);
        if (!set)
            continue;
        set->remove(0, set->count());
        for (int gate = 0; gate < RadarFrames::kGates; ++gate) {
            double sum = 0;
            for (int k = 0; k < reports; ++k)
                sum += samples[chart]->at(gate + RadarFrames::kGates * k);
            set->append(sum / reports);
        }
    }
    for (QList<double> *list : samples)
        list->erase(list->begin(), list->begin() + values);
}
