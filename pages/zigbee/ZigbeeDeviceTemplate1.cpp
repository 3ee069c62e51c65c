#include "ZigbeeDeviceTemplate1.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/bus/DeviceInfo.h"
#include "core/bus/FrameAcceptor.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadRadioButton.h"
#include "core/widgets/ThreadTableWidget.h"
#include "core/tasks/Clock.h"
#include "core/tasks/Prompts.h"
#include "core/tasks/WorkerThread.h"
#include "core/records/ZigbeeGates.h"
#include "core/bus/ZigbeeListFrames.h"
#include "core/records/ZigbeeStateTexts.h"
#include "database/CppSQLite3DB.h"
#include "database/QueryHelpers.h"
#include "database/vocabulary/ReferenceLookups.h"
#include "dialogs/VOQChannelLinkingDlg.h"
#include "dialogs/VOQDisbindNetworkDlg.h"
#include "dialogs/ZigbeeSubDeviceDlg.h"
#include "upgrade/KEPDeviceAddressConflictDlg.h"
#include "upgrade/KEPUpgradeDlg.h"
#include "upgrade/OTAUpgradeDlg.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned int kAllChecks = 0xFFFFFFFF;
constexpr quint16 kGatewayOp = 0x2024;
constexpr quint16 kPushOp = 0x2025;
constexpr int kJoinWindowSeconds = 254;
constexpr quint8 kOk = 0xF8;

namespace Selector {
constexpr quint8 Delete = 0x74;
constexpr quint8 CloseJoin = 0x77;
constexpr quint8 OpenJoin = 0x78;
constexpr quint8 Battery = 0x79;
constexpr quint8 RecordNumbers = 0x7A;
constexpr quint8 Detail = 0x7B;
constexpr quint8 JoinSeconds = 0xF3;
} // namespace Selector

// Contents of the gateway's pushed frames.
namespace Push {
constexpr quint8 StatusChanged = 0x73;
constexpr quint8 NewDevice = 0x7B;
constexpr quint8 JoinSeconds = 0xF3;
constexpr quint8 JoinOpened = 0x78;
constexpr quint8 JoinClosed = 0x77;
} // namespace Push

const char kJoinMessages[][2][40] = {
    // [closing][time-out, refused]
    {QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Open Join Window (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Open Join Window!")},
    {QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Close Join Window (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Close Join Window!")},
};

// The class index of a class code, -1 for a code that names no class.
int classIndexOfCode(quint8 code)
{
    for (int i = 0; i < ZigbeeClassIndex::Count; ++i)
        if (zigbeeClassInfo(i).code == code)
            return i;
    return -1;
}

// A sub-device is its address (text up to the first zero) and endpoint.
template<typename Record>
bool sameSubDevice(const Record &a, const Record &b)
{
    return a.endpointId == b.endpointId
           && zigbeeFieldBytes(a.address, int(sizeof a.address)) == zigbeeFieldBytes(b.address, int(sizeof b.address));
}

// Overwrites the first record of the same sub-device; false when none.
template<typename Record>
bool overwriteFirst(QList<Record> &list, const Record &r)
{
    for (Record &listed : list)
        if (sameSubDevice(listed, r)) {
            listed = r;
            return true;
        }
    return false;
}

QIcon onlineIcon(quint8 online)
{
    return QIcon(online == 1 ? QStringLiteral(":/myImages/icons/green.ico") : QStringLiteral(":/myImages/icons/red.ico"));
}

const char kRecordNoMessage[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Record NO (Time Out)!");
const char kRecordNoFailure[] = QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Failed To Get Record NO!");

// The model texts of a few sensors, by type code and exact model id.
struct ModelOverride {
    int type;
    const char *modelId;
    const char *text;
};
const ModelOverride kModelOverrides[] = {
    {1319, "HS2AQ-EF-3.0", "Air Quality Detector(%d)"},
    {1319, "HS3AQ-EFA-3.0", "Air Quality Detector(%d)"},
    {1303, "PMT300-SGM-ZTN-MKL", "Air Quality Detector(%d)"},
    {1206, "SM0212", "Gas Detector(%d)"},
    {1206, "COSensor-EF-3.0", "CO Detector(%d)"},
};

// Per record type: its class-number field (nullptr for the KEP and unknown
// classes, which have none).
template<typename Record> struct ClassOf;
#define VOQ_CLASS_NUMBER(Record, field) \
    template<> struct ClassOf<Record> { static constexpr quint8 Record::*number = field; };
VOQ_CLASS_NUMBER(tagVOQPowerManagement, &tagVOQPowerManagement::channelNo)
VOQ_CLASS_NUMBER(tagVOQLighting, &tagVOQLighting::channelNo)
VOQ_CLASS_NUMBER(tagVOQSecurity, &tagVOQSecurity::zoneNo)
VOQ_CLASS_NUMBER(tagVOQCurtain, &tagVOQCurtain::curtainNo)
VOQ_CLASS_NUMBER(tagVOQFanTemperature, &tagVOQFanTemperature::acNo)
VOQ_CLASS_NUMBER(tagVOQSceneSwitch, &tagVOQSceneSwitch::keyNo)
VOQ_CLASS_NUMBER(tagVOQKEP, nullptr)
VOQ_CLASS_NUMBER(tagVOQEnvironment, &tagVOQEnvironment::environmentNo)
VOQ_CLASS_NUMBER(tagVOQUnknown, nullptr)
#undef VOQ_CLASS_NUMBER

template<typename Record>
int classNumberOf(const Record &r)
{
    constexpr auto field = ClassOf<Record>::number;
    if constexpr (field == nullptr)
        return -1;
    else
        return r.*field;
}

// The app-project rows that mirror a record's class number.
struct ProjectRows {
    int classIndex;
    const char *statement;   // bound: gateway subnet, gateway device, number
};
const ProjectRows kProjectRows[] = {
    {ZigbeeClassIndex::Security, "delete from tbl_project_sensor where subnet_id=? and device_id=? and channel=?"},
    {ZigbeeClassIndex::Curtain, "delete from tbl_project_curtain where subnet_id=? and device_id=? and switch_no=?"},
    {ZigbeeClassIndex::FanTemperature,
     "delete from tbl_project_air_conditioner where subnet_id=? and device_id=? and channel=? and air_conditioner_no<=1"},
};

// The entries of the class tables' menus; which class offers which.
enum class MenuClasses { All, AllByRecordNo, SecurityAndEnvironment, AllButKep, KepOnly };
struct TableMenuRow {
    const char *text;
    void (ZigbeeDeviceTemplate1::*slot)();
    MenuClasses classes;
};
const TableMenuRow kTableMenu[] = {
    {QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "&Delete Selected Devices By Address"),
     &ZigbeeDeviceTemplate1::onDeleteSelectedByAddress, MenuClasses::All},
    {QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "&Delete Selected Devices By Record NO"),
     &ZigbeeDeviceTemplate1::onDeleteSelectedByRecordNO, MenuClasses::AllByRecordNo},
    {QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "&Refresh Device Battery Info"),
     &ZigbeeDeviceTemplate1::onRefreshDeviceBatteryInfo, MenuClasses::SecurityAndEnvironment},
    {QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "&OTA Upgrade"), &ZigbeeDeviceTemplate1::onOtaUpgrade,
     MenuClasses::AllButKep},
    {QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "&KEP Upgrade"), &ZigbeeDeviceTemplate1::onKepUpgrade,
     MenuClasses::KepOnly},
};

// The settings dialog of a sub-device, by class and type code (a row
// without types matches every type of the class; the first row that
// matches wins). A row without a maker opens nothing.
enum class UsedNumbers { Channel, Zone, AC, Key, Environment };
enum class TakeBack { Whole, NumberAndComment, NumberReverseAndComment };
using DialogMaker = ZigbeeSubDeviceDlg *(*)(QWidget *);
template<typename Dlg> ZigbeeSubDeviceDlg *makeDialog(QWidget *parent) { return new Dlg(parent); }
struct SubDeviceDialog {
    int classIndex;
    int types[6];   // zero-filled; none: every type
    DialogMaker make;
    UsedNumbers used;
    bool powerOn;
    TakeBack takeBack;
    bool redrawState;
};
const SubDeviceDialog kSubDeviceDialogs[] = {
    {ZigbeeClassIndex::PowerManagement, {}, &makeDialog<VOQPowerManagementDlg>, UsedNumbers::Channel, true, TakeBack::Whole, true},
    {ZigbeeClassIndex::Lighting, {1105, 1106, 1107, 1108, 1124, 1125}, &makeDialog<VOQLightDimmerDlg>, UsedNumbers::Channel,
     true, TakeBack::Whole, true},
    {ZigbeeClassIndex::Lighting, {1109}, &makeDialog<VOQLightTemperatureDlg>, UsedNumbers::Channel, true, TakeBack::Whole, true},
    {ZigbeeClassIndex::Lighting, {1110}, &makeDialog<VOQLightColorDimmerDlg>, UsedNumbers::Channel, true, TakeBack::Whole, true},
    {ZigbeeClassIndex::Lighting, {}, &makeDialog<VOQLightOnOffDlg>, UsedNumbers::Channel, true, TakeBack::Whole, true},
    {ZigbeeClassIndex::Security, {1201}, &makeDialog<VOQSecurityAlarmDlg>, UsedNumbers::Zone, false, TakeBack::Whole, true},
    {ZigbeeClassIndex::Security, {1203}, &makeDialog<VOQSecurityLockDlg>, UsedNumbers::Zone, false,
     TakeBack::NumberAndComment, false},
    {ZigbeeClassIndex::Security, {1204, 1205, 1208, 1209}, &makeDialog<VOQSecuritySensorDlg>, UsedNumbers::Zone, false,
     TakeBack::Whole, true},
    {ZigbeeClassIndex::Security, {}, &makeDialog<VOQSecurityDlg>, UsedNumbers::Zone, false, TakeBack::Whole, true},
    {ZigbeeClassIndex::Curtain, {}, &makeDialog<VOQCurtainDlg>, UsedNumbers::Channel, false, TakeBack::Whole, true},
    {ZigbeeClassIndex::FanTemperature, {1305, 1350, 1351}, nullptr, UsedNumbers::AC, false, TakeBack::Whole, false},
    {ZigbeeClassIndex::FanTemperature, {}, &makeDialog<VOQTemperatureAirConditionerDlg>, UsedNumbers::AC, false,
     TakeBack::NumberAndComment, false},
    {ZigbeeClassIndex::SceneSwitch, {}, &makeDialog<VOQSceneSwitchDlg>, UsedNumbers::Key, false,
     TakeBack::NumberReverseAndComment, true},
    {ZigbeeClassIndex::Environment, {}, &makeDialog<VOQEnvironmentDlg>, UsedNumbers::Environment, false, TakeBack::Whole,
     true},
};

const SubDeviceDialog *subDeviceDialogFor(int classIndex, int type)
{
    for (const SubDeviceDialog &d : kSubDeviceDialogs) {
        if (d.classIndex != classIndex)
            continue;
        if (d.types[0] == 0 || (type != 0 && std::find(std::begin(d.types), std::end(d.types), type) != std::end(d.types)))
            return &d;
    }
    return nullptr;
}

} // namespace

// ---- construction ------------------------------------------------------------------

ZigbeeDeviceTemplate1::ZigbeeDeviceTemplate1(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ZigbeeDeviceTemplate1"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));

    const QColor base = palette().color(QPalette::Base);

    // Device picker and join window.
    auto *selectBox = new QGroupBox(tr("Select Devices"), this);
    auto *selectGrid = new QGridLayout(selectBox);
    m_picker = new ThreadComboBox(selectBox);
    m_picker->setEditable(false);
    m_picker->setMinimumWidth(200);
    selectGrid->addWidget(new QLabel(tr("Device:"), selectBox), 0, 0);
    selectGrid->addWidget(m_picker, 0, 1);
    selectGrid->setColumnStretch(2, 1);
    selectGrid->setRowStretch(1, 1);

    auto *joinBox = new QGroupBox(this);
    auto *joinGrid = new QGridLayout(joinBox);
    m_countdown = new ThreadLabel(joinBox);
    m_countdown->setPalette(changeTextColor(base, 0));
    m_joinButton = new QPushButton(tr("Open Join Window"), joinBox);
    m_joinButton->setMinimumWidth(200);
    m_disbindButton = new QPushButton(tr("Disbind Zigbee Network"), joinBox);
    m_disbindButton->setMinimumWidth(200);
    joinGrid->addWidget(m_countdown, 0, 0);
    joinGrid->addWidget(m_joinButton, 0, 1);
    joinGrid->addWidget(m_disbindButton, 0, 2);
    joinGrid->setColumnStretch(3, 1);
    joinGrid->setRowStretch(1, 1);

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addWidget(selectBox, 1);
    top->addWidget(joinBox, 1);

    // Classes, buttons and tables.
    auto *devices = new QGroupBox(tr("Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)"), this);
    auto *devicesGrid = new QGridLayout(devices);
    auto *inner = new QGridLayout;
    // Classes three to a row, beside the buttons' column (as high): in one
    // row the class names (translated, with their counts of new devices)
    // push the buttons out of a 1366 px screen.
    auto *radios = new QGridLayout;
    const int radiosPerRow = 3;
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int i = 0; i < ZigbeeClassIndex::Count; ++i) {
        auto *radio = new ThreadRadioButton(tr(zigbeeClassInfo(i).radioText), devices);
        m_radio[size_t(i)] = radio;
        m_group->addButton(radio, i);
        radios->addWidget(radio, i / radiosPerRow, i % radiosPerRow);
        connect(radio, &QAbstractButton::clicked, this, &ZigbeeDeviceTemplate1::radioButtonType_clicked);
    }
    m_radio[0]->setChecked(true);
    auto *buttons = new QVBoxLayout;
    m_readStatusButton = new QPushButton(tr("Read Status From Converter"), devices);
    m_channelLinkingButton = new QPushButton(tr("Channel Linking"), devices);
    m_clearNewButton = new QPushButton(tr("Clear New Devices Color"), devices);
    m_clearChangingButton = new QPushButton(tr("Clear Changing Devices Color"), devices);
    for (QPushButton *b : {m_readStatusButton, m_channelLinkingButton, m_clearNewButton, m_clearChangingButton}) {
        b->setMinimumWidth(200);
        buttons->addWidget(b);
    }
    inner->addLayout(radios, 0, 0, Qt::AlignTop);
    inner->addLayout(buttons, 0, 1, Qt::AlignRight);
    inner->setRowStretch(1, 1);
    devicesGrid->addLayout(inner, 0, 0);

    const int widths[] = {100, 250, 150, 150, 150, 100};
    for (int i = 0; i < ZigbeeClassIndex::Count; ++i) {
        const ZigbeeClassInfo &c = zigbeeClassInfo(i);
        auto *t = new ThreadTableWidget(devices);
        QStringList headers{tr("Record NO."), tr("Comment"), tr("ModelId"), tr("Type"), tr("Address"), tr("EndpointId")};
        if (c.numberHeader)
            headers << tr(c.numberHeader);
        headers << tr("State");
        t->setColumnCount(headers.size());
        t->setHorizontalHeaderLabels(headers);
        for (int col = 0; col < 6; ++col)
            t->setColumnWidth(col, widths[col]);
        if (c.numberHeader)
            t->setColumnWidth(6, c.numberWidth);
        t->horizontalHeader()->setStretchLastSection(true);
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(t, &QWidget::customContextMenuRequested, this, &ZigbeeDeviceTemplate1::customContextMenuRequested);
        connect(t, &QTableWidget::itemPressed, this, [this, i](QTableWidgetItem *item) { tableItemPressed(i, item); });
        connect(t, &QTableWidget::itemDoubleClicked, this,
                [this, i](QTableWidgetItem *item) { tableItemDoubleClicked(i, item); });
        t->setVisible(i == 0);
        m_tables[size_t(i)] = t;
        devicesGrid->addWidget(t, 1, 0);
    }
    devicesGrid->setRowStretch(1, 1);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->addLayout(top, 0, 0);
    grid->addWidget(devices, 1, 0);
    grid->setRowStretch(1, 1);

    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ZigbeeDeviceTemplate1::comboBoxChange);
    connect(m_joinButton, &QPushButton::clicked, this, &ZigbeeDeviceTemplate1::pushButtonJoinWindow_clicked);
    connect(m_readStatusButton, &QPushButton::clicked, this,
            &ZigbeeDeviceTemplate1::pushButtonReadStatusFromConverter_clicked);
    connect(m_disbindButton, &QPushButton::clicked, this, &ZigbeeDeviceTemplate1::pushButtonDisbindZigbeeNetwork_clicked);
    connect(m_channelLinkingButton, &QPushButton::clicked, this,
            &ZigbeeDeviceTemplate1::pushButtonChannelLinking_clicked);
    connect(m_clearNewButton, &QPushButton::clicked, this, &ZigbeeDeviceTemplate1::pushButtonClearNewDevicesColor_clicked);
    connect(m_clearChangingButton, &QPushButton::clicked, this,
            &ZigbeeDeviceTemplate1::pushButtonClearChangingDevicesColor_clicked);
    connect(this, &MyDialog::dlgChanged, this, &ZigbeeDeviceTemplate1::setDlgChanged);
    connect(this, &MyDialog::resetDlgResource, this, &ZigbeeDeviceTemplate1::setResetDlgResource);
    connect(this, &ZigbeeDeviceTemplate1::signalsUpdateList, this, &ZigbeeDeviceTemplate1::slotsUpdateList);
    connect(this, &ZigbeeDeviceTemplate1::signalsOpenCloseJoinWindow, this,
            &ZigbeeDeviceTemplate1::slotsOpenCloseJoinWindow);
    m_joinTimer.setInterval(1000);
    m_joinTimer.setTimerType(Qt::PreciseTimer);
    FrameAcceptor::listen(this, FrameFilter().op(kPushOp), [this](const AcceptedFrame &frame) { dataIsComming(frame); });
    connect(&m_joinTimer, &QTimer::timeout, this, &ZigbeeDeviceTemplate1::joinWindow);
}

ZigbeeDeviceTemplate1::~ZigbeeDeviceTemplate1()
{
    // The task reads this page's lists: it ends before they go.
    stopWorker(true);
}

// ---- class access ----------------------------------------------------------------------

template<typename F>
void ZigbeeDeviceTemplate1::withClass(int index, F &&f)
{
    switch (index) {
    case ZigbeeClassIndex::PowerManagement: f(Tag<tagVOQPowerManagement>()); break;
    case ZigbeeClassIndex::Lighting: f(Tag<tagVOQLighting>()); break;
    case ZigbeeClassIndex::Security: f(Tag<tagVOQSecurity>()); break;
    case ZigbeeClassIndex::Curtain: f(Tag<tagVOQCurtain>()); break;
    case ZigbeeClassIndex::FanTemperature: f(Tag<tagVOQFanTemperature>()); break;
    case ZigbeeClassIndex::SceneSwitch: f(Tag<tagVOQSceneSwitch>()); break;
    case ZigbeeClassIndex::KEP: f(Tag<tagVOQKEP>()); break;
    case ZigbeeClassIndex::Environment: f(Tag<tagVOQEnvironment>()); break;
    case ZigbeeClassIndex::Unknown: f(Tag<tagVOQUnknown>()); break;
    default: break;
    }
}

template<> QList<tagVOQPowerManagement> &ZigbeeDeviceTemplate1::records() { return powerManagementList; }
template<> QList<tagVOQLighting> &ZigbeeDeviceTemplate1::records() { return gl_voqLightingList; }
template<> QList<tagVOQSecurity> &ZigbeeDeviceTemplate1::records() { return gl_voqSecurityList; }
template<> QList<tagVOQCurtain> &ZigbeeDeviceTemplate1::records() { return curtainList; }
template<> QList<tagVOQFanTemperature> &ZigbeeDeviceTemplate1::records() { return fanTemperatureList; }
template<> QList<tagVOQSceneSwitch> &ZigbeeDeviceTemplate1::records() { return sceneSwitchList; }
template<> QList<tagVOQKEP> &ZigbeeDeviceTemplate1::records() { return kepList; }
template<> QList<tagVOQEnvironment> &ZigbeeDeviceTemplate1::records() { return gl_voqEnvironmentList; }
template<> QList<tagVOQUnknown> &ZigbeeDeviceTemplate1::records() { return unknownList; }

template<> QList<tagVOQPowerManagement> &ZigbeeDeviceTemplate1::newDevices() { return newPowerManagementList; }
template<> QList<tagVOQLighting> &ZigbeeDeviceTemplate1::newDevices() { return newLightingList; }
template<> QList<tagVOQSecurity> &ZigbeeDeviceTemplate1::newDevices() { return newSecurityList; }
template<> QList<tagVOQCurtain> &ZigbeeDeviceTemplate1::newDevices() { return newCurtainList; }
template<> QList<tagVOQFanTemperature> &ZigbeeDeviceTemplate1::newDevices() { return newFanTemperatureList; }
template<> QList<tagVOQSceneSwitch> &ZigbeeDeviceTemplate1::newDevices() { return newSceneSwitchList; }
template<> QList<tagVOQKEP> &ZigbeeDeviceTemplate1::newDevices() { return newKepList; }
template<> QList<tagVOQEnvironment> &ZigbeeDeviceTemplate1::newDevices() { return newEnvironmentList; }
template<> QList<tagVOQUnknown> &ZigbeeDeviceTemplate1::newDevices() { return newUnknownList; }

QList<quint16> &ZigbeeDeviceTemplate1::changingList(int index)
{
    QList<quint16> *lists[] = {&changingPowerManagementList, &changingLightingList, &changingSecurityList,
                               &changingCurtainList, &changingFanTemperatureList, &changingSceneSwitchList,
                               &changingKepList, &changingEnvironmentList, &changingUnknownList};
    return *lists[qBound(0, index, ZigbeeClassIndex::Count - 1)];
}

int ZigbeeDeviceTemplate1::currentClass() const
{
    for (int i = 0; i < ZigbeeClassIndex::Count; ++i)
        if (m_radio[size_t(i)]->isChecked())
            return i;
    return -1;
}

// ---- state texts ---------------------------------------------------------------------

QString ZigbeeDeviceTemplate1::getPowerManagementState(tagVOQPowerManagement r) { return zigbeePowerManagementState(r); }
QString ZigbeeDeviceTemplate1::getLightingState(tagVOQLighting r) { return zigbeeLightingState(r); }
QString ZigbeeDeviceTemplate1::getSecurityState(tagVOQSecurity r) { return zigbeeSecurityState(r); }
QString ZigbeeDeviceTemplate1::getCurtainState(tagVOQCurtain r) { return zigbeeCurtainState(r); }
QString ZigbeeDeviceTemplate1::getFanTemperatureState(tagVOQFanTemperature r) { return zigbeeFanTemperatureState(r); }
QString ZigbeeDeviceTemplate1::getSceneSwitchState(tagVOQSceneSwitch r) { return zigbeeSceneSwitchState(r); }
QString ZigbeeDeviceTemplate1::getEnvironmentState(tagVOQEnvironment r) { return zigbeeEnvironmentState(r); }
QString ZigbeeDeviceTemplate1::getUnknownState(tagVOQUnknown r) { return zigbeeUnknownState(r); }

QString ZigbeeDeviceTemplate1::getKEPState(tagVOQKEP r, bool conflict)
{
    QString model;
    if (!getTextFromDb({"select model from tbl_map_type where type=?", {int(r.deviceType)}}, QStringLiteral("model"),
                       model, gl_backupSqlite3db))
        model = zigbeeKEPFallbackModel(r.deviceType);
    return zigbeeKEPState(r, conflict, model.toHtmlEscaped());
}

bool ZigbeeDeviceTemplate1::isKEPDeviceAddressConflict(tagVOQKEP r)
{
    QMutexLocker lock(&zigbeeListLock());
    return zigbeeKEPAddressConflict(r, kepList);
}

void ZigbeeDeviceTemplate1::updateKEPState()
{
    ThreadTableWidget *t = table(ZigbeeClassIndex::KEP);
    const int stateColumn = zigbeeStateColumn(ZigbeeClassIndex::KEP);
    QList<tagVOQKEP> keps;
    {
        QMutexLocker lock(&zigbeeListLock());
        keps = kepList;
    }
    for (int row = 0; row < t->rowCount(); ++row) {
        QTableWidgetItem *item = t->item(row, 0);
        auto *label = qobject_cast<QLabel *>(t->cellWidget(row, stateColumn));
        if (!item || !label)
            continue;
        const int n = item->text().toInt();
        for (const tagVOQKEP &r : keps)
            if (r.recordNo == n) {
                label->setText(getKEPState(r, zigbeeKEPAddressConflict(r, keps)));
                break;
            }
    }
}

// ---- helpers ----------------------------------------------------------------------------

bool ZigbeeDeviceTemplate1::isSceneSwitchDevice() const
{
    return zigbeeGateOpen(deviceType, firmwareVersion, ZigbeeGate::SceneSwitch);
}

bool ZigbeeDeviceTemplate1::isKEPDevice() const
{
    return zigbeeGateOpen(deviceType, firmwareVersion, ZigbeeGate::KEP);
}

bool ZigbeeDeviceTemplate1::isEnvironmentDevice() const
{
    return zigbeeGateOpen(deviceType, firmwareVersion, ZigbeeGate::Environment);
}

bool ZigbeeDeviceTemplate1::gateOpen(int index) const
{
    const float gate = zigbeeClassInfo(index).gate;
    return gate <= 0 || zigbeeGateOpen(deviceType, firmwareVersion, gate);
}

bool ZigbeeDeviceTemplate1::readingNeedsLongUnknown() const
{
    return zigbeeUnknownIsLong(deviceType, firmwareVersion);
}

bool ZigbeeDeviceTemplate1::getCmdStatusWh(unsigned int timeoutMs)
{
    if (stopRequested())
        return false;
    const quint8 sub = quint8(subnetId);
    const quint8 dev = quint8(deviceId);
    // Answers are taken from the link's arrival queue in order, so a frame
    // arriving right after the answer never replaces it.
    return gl_socket.waitFor([sub, dev](const quint8 *buf, qint64 len) { return isZigbeeListAnswer(buf, len, sub, dev); },
                             timeoutMs);
}

QString ZigbeeDeviceTemplate1::getModel(int type)
{
    return zigbeeModelText(gl_backupSqlite3db, type);
}

QString ZigbeeDeviceTemplate1::getModel(int type, QString modelId)
{
    for (const ModelOverride &o : kModelOverrides)
        if (o.type == type && modelId == QLatin1String(o.modelId))
            return QString::fromLatin1(o.text).replace(QLatin1String("%d"), QString::number(type));
    return getModel(type);
}

QList<UsedNumber> ZigbeeDeviceTemplate1::getUsedChannelNO()
{
    QMutexLocker lock(&zigbeeListLock());
    QList<UsedNumber> out;
    appendUsedNumbers(out, powerManagementList, &tagVOQPowerManagement::channelNo);
    appendUsedNumbers(out, gl_voqLightingList, &tagVOQLighting::channelNo);
    appendUsedNumbers(out, curtainList, &tagVOQCurtain::curtainNo);
    return out;
}

QList<UsedNumber> ZigbeeDeviceTemplate1::getUsedACNO()
{
    QMutexLocker lock(&zigbeeListLock());
    QList<UsedNumber> out;
    appendUsedNumbers(out, fanTemperatureList, &tagVOQFanTemperature::acNo);
    return out;
}

QList<UsedNumber> ZigbeeDeviceTemplate1::getUsedZoneNO()
{
    QMutexLocker lock(&zigbeeListLock());
    QList<UsedNumber> out;
    appendUsedNumbers(out, gl_voqSecurityList, &tagVOQSecurity::zoneNo);
    return out;
}

QList<UsedNumber> ZigbeeDeviceTemplate1::getUsedKeyNO()
{
    QMutexLocker lock(&zigbeeListLock());
    QList<UsedNumber> out;
    appendUsedNumbers(out, sceneSwitchList, &tagVOQSceneSwitch::keyNo);
    return out;
}

QList<UsedNumber> ZigbeeDeviceTemplate1::getUsedEnvironmentNO()
{
    QMutexLocker lock(&zigbeeListLock());
    QList<UsedNumber> out;
    appendUsedNumbers(out, gl_voqEnvironmentList, &tagVOQEnvironment::environmentNo);
    return out;
}

void ZigbeeDeviceTemplate1::message(const char *source, bool translated)
{
    emit signalsMessage(translated ? tr(source) : QString::fromLatin1(source), InfoAudioError);
}

// ---- list reading -------------------------------------------------------------------------

bool ZigbeeDeviceTemplate1::refreshPowerManagementList() { return readClass<tagVOQPowerManagement>(ZigbeeClassIndex::PowerManagement); }
bool ZigbeeDeviceTemplate1::refreshLightList() { return readClass<tagVOQLighting>(ZigbeeClassIndex::Lighting); }
bool ZigbeeDeviceTemplate1::refreshSecurityList() { return readClass<tagVOQSecurity>(ZigbeeClassIndex::Security); }
bool ZigbeeDeviceTemplate1::refreshCurtainList() { return readClass<tagVOQCurtain>(ZigbeeClassIndex::Curtain); }
bool ZigbeeDeviceTemplate1::refreshFanTemperatureList() { return readClass<tagVOQFanTemperature>(ZigbeeClassIndex::FanTemperature); }
bool ZigbeeDeviceTemplate1::refreshSceneSwitchList() { return readClass<tagVOQSceneSwitch>(ZigbeeClassIndex::SceneSwitch); }
bool ZigbeeDeviceTemplate1::refreshKEPList() { return readClass<tagVOQKEP>(ZigbeeClassIndex::KEP); }
bool ZigbeeDeviceTemplate1::refreshEnvironmentList() { return readClass<tagVOQEnvironment>(ZigbeeClassIndex::Environment); }
bool ZigbeeDeviceTemplate1::refreshUnknownList() { return readClass<tagVOQUnknown>(ZigbeeClassIndex::Unknown); }

template<typename Record>
bool ZigbeeDeviceTemplate1::readClass(int index)
{
    if (!gateOpen(index))
        return true;
    m_tables[size_t(index)]->setRowCount(0);
    {
        QMutexLocker lock(&zigbeeListLock());
        records<Record>().clear();
    }
    QList<Record> got;
    const bool ok = gl_net_style == 0 ? readFast<Record>(index, got) : readStandard<Record>(index, got);
    QMutexLocker lock(&zigbeeListLock());
    QList<Record> &list = records<Record>();
    list = got;
    if (!ok)
        return false;
    for (const Record &joined : newDevices<Record>()) {
        bool listed = false;
        for (const Record &r : list)
            listed = listed || r.recordNo == joined.recordNo;
        if (!listed)
            list.append(joined);
    }
    readFlag[size_t(index)] = 1;
    return true;
}

template<typename Record>
bool ZigbeeDeviceTemplate1::readFast(int index, QList<Record> &got)
{
    const ZigbeeClassInfo &c = zigbeeClassInfo(index);
    const bool longUnknown = readingNeedsLongUnknown();
    const int size = zigbeeRecordSize(c.code, longUnknown);
    for (int page = 0;; ++page) {
        const QByteArray request = zigbeeListPageRequest(quint8(subnetId), quint8(deviceId), c.code, quint8(page));
        bool answered = false;
        for (unsigned int attempt = 0; attempt < BusTimeout::StandardTries && !answered; ++attempt) {
            if (stopRequested())
                break;
            gl_socket.resetRecvBuff();
            gl_socket.send(reinterpret_cast<quint8 *>(const_cast<char *>(request.constData())), request.size());
            answered = getCmdStatusWh(BusTimeout::Standard) && gl_socket.recvBuff[10] == c.code
                       && gl_socket.recvBuff[11] == quint8(page);
        }
        if (!answered) {
            message(c.timeoutMessage, true);
            return false;
        }
        const ZigbeeListPage answer = parseZigbeeListPage(gl_socket.recvBuff, gl_socket.recvLength, size);
        for (int i = 0; i < answer.wholeRecords; ++i) {
            Record r{};
            const quint8 *wire = gl_socket.recvBuff + ZigbeeListFrame::RecordsOffset + i * size;
            if (decodeZigbeeRecord(wire, size, r, longUnknown))
                got.append(r);
        }
        if (page + 1 >= answer.pageCount)
            return true;
    }
}

template<typename Record>
bool ZigbeeDeviceTemplate1::readStandard(int index, QList<Record> &got)
{
    const ZigbeeClassInfo &c = zigbeeClassInfo(index);
    const bool longUnknown = readingNeedsLongUnknown();
    QList<quint16> numbers;
    for (int page = 0;; ++page) {
        quint8 data[3] = {Selector::RecordNumbers, c.code, quint8(page)};
        if (!gl_socket.getCmdResult(14, kGatewayOp, quint8(subnetId), quint8(deviceId), data, 3, 2,
                                    BusTimeout::StandardTries, BusTimeout::Standard, kAllChecks)) {
            message(kRecordNoMessage, true);
            return false;
        }
        const ReplyView reply = gl_socket.reply();
        if (reply.byte(3) != quint8(page) || !reply.byte(5)) {
            message(kRecordNoFailure, true);
            return false;
        }
        const int announced = *reply.byte(5);
        for (int i = 0; i < announced; ++i) {
            const auto high = reply.byte(6 + 2 * i);
            const auto low = reply.byte(7 + 2 * i);
            if (!high || !low)
                break;   // record numbers never come from beyond the reply
            numbers.append(quint16(*high << 8 | *low));
        }
        if (page + 1 >= reply.byteOr(4, 0))
            break;
    }
    for (quint16 n : numbers) {
        quint8 data[3] = {Selector::Detail, quint8(n >> 8), quint8(n & 0xFF)};
        if (!gl_socket.getCmdResult(14, kGatewayOp, quint8(subnetId), quint8(deviceId), data, 3, 1,
                                    BusTimeout::StandardTries, BusTimeout::Standard, kAllChecks)) {
            message(c.timeoutMessage, true);
            return false;
        }
        const ReplyView reply = gl_socket.reply();
        Record r{};
        if (reply.byte(1) != c.code || reply.byte(2) != quint8(n >> 8) || reply.byte(3) != quint8(n & 0xFF)
            || reply.byte(4) != kOk || !decodeZigbeeDetail(reply.dataPtr(), reply.dataLength(), r, longUnknown)) {
            message(c.failureMessage, true);
            return false;
        }
        got.append(r);
    }
    return true;
}

bool ZigbeeDeviceTemplate1::refreshZigbeeDeviceList()
{
    const int current = taskInput().number(QStringLiteral("class"), -1);
    bool ok = true;
    switch (current) {
    case ZigbeeClassIndex::PowerManagement:
    case ZigbeeClassIndex::Lighting:
    case ZigbeeClassIndex::Curtain:
        ok = refreshPowerManagementList() && refreshLightList() && refreshCurtainList();
        break;
    case ZigbeeClassIndex::Security: ok = refreshSecurityList(); break;
    case ZigbeeClassIndex::FanTemperature: ok = refreshFanTemperatureList(); break;
    case ZigbeeClassIndex::SceneSwitch: ok = refreshSceneSwitchList(); break;
    case ZigbeeClassIndex::KEP: ok = refreshKEPList(); break;
    case ZigbeeClassIndex::Environment: ok = refreshEnvironmentList(); break;
    case ZigbeeClassIndex::Unknown: ok = refreshUnknownList(); break;
    default: break;
    }
    if (!ok)
        return false;
    emit signalsUpdateList();
    return true;
}

void ZigbeeDeviceTemplate1::getOpenJoinWindowSurplusTime()
{
    quint8 data[1] = {Selector::JoinSeconds};
    gl_socket.sendCommand(12, kGatewayOp, quint8(subnetId), quint8(deviceId), data, 1);
}

// ---- jobs --------------------------------------------------------------------------------

void ZigbeeDeviceTemplate1::threadWork()
{
    switch (taskCode) {
    case TaskFirstRead: {
        QString text;
        float version = firmwareVersion;
        if (!getFirmwareVersion(subnetId, deviceId, unsigned(deviceType), text, version)) {
            message(QT_TRANSLATE_NOOP("ZigbeeDeviceTemplate1", "Get Firmware Version (Time Out)!"), true);
            return;
        }
        firmwareVersion = version;
        emit tabWidgetChanged(text, version, 0, 0);
        emit dlgChanged();
        refreshZigbeeDeviceList();
        break;
    }
    case TaskReRead:
        refreshZigbeeDeviceList();
        break;
    case TaskJoinWindow:
        runJoinWindow();
        break;
    case TaskDeleteByAddress:
        runDelete(true);
        break;
    case TaskDeleteByRecordNo:
        runDelete(false);
        break;
    case TaskRefreshBattery:
        runBatteryRefresh();
        break;
    default:
        break;
    }
}

// A 0x2024 request to the gateway whose reply carries the result 0xF8
// after the echoed selector. False on no reply; *failed on another result.
bool ZigbeeDeviceTemplate1::sendAndCheck(const QByteArray &data, unsigned char length)
{
    QByteArray bytes = data;
    return gl_socket.getCmdResult(length, kGatewayOp, quint8(subnetId), quint8(deviceId),
                                  reinterpret_cast<quint8 *>(bytes.data()), unsigned(bytes.size()), 1,
                                  BusTimeout::StandardTries, BusTimeout::Standard, kAllChecks);
}

void ZigbeeDeviceTemplate1::runJoinWindow()
{
    const bool open = taskInput().flag(QStringLiteral("joinOpen"));
    const quint8 selector = open ? Selector::CloseJoin : Selector::OpenJoin;
    if (!sendAndCheck(QByteArray(1, char(selector)), 12)) {
        message(kJoinMessages[open][0], true);
        return;
    }
    if (gl_socket.reply().byte(1) != kOk) {
        message(kJoinMessages[open][1], true);
        return;
    }
    // The flag belongs to the GUI thread.
    QMetaObject::invokeMethod(this, [this, open] {
        joinWindowOpen = !open;
        emit signalsOpenCloseJoinWindow();
    }, Qt::QueuedConnection);
}

// Removes the records that match from the class list (the first, or every
// one) and from the new-device list; returns the class numbers of the
// records removed from the class list.
template<typename Record>
QList<int> ZigbeeDeviceTemplate1::removeRecords(int index, const std::function<bool(const Record &)> &match, bool all)
{
    QList<int> numbers;
    QMutexLocker lock(&zigbeeListLock());
    QList<Record> &list = records<Record>();
    for (int i = 0; i < list.size();) {
        if (!match(list[i])) {
            ++i;
            continue;
        }
        if constexpr (std::is_same_v<Record, tagVOQKEP>) {
            if (all)   // deleting by address: the KEP device's own window closes
                emit gl_socket.signalsClose(list[i].subnetId, list[i].deviceId);
        }
        numbers.append(classNumberOf(list[i]));
        list.removeAt(i);
        if (!all)
            break;
    }
    QList<Record> &joined = newDevices<Record>();
    for (int i = 0; i < joined.size();) {
        if (!match(joined[i])) {
            ++i;
            continue;
        }
        joined.removeAt(i);
        if (!all)
            break;
    }
    Q_UNUSED(index)
    return numbers;
}

void ZigbeeDeviceTemplate1::removeProjectRows(int index, const QList<int> &numbers)
{
    if (numbers.isEmpty())
        return;
    const int sub = subnetId;
    const int dev = deviceId;
    gl_sqlite3db.transaction([&] {
        for (int number : numbers) {
            if (number < 0)
                continue;
            if (index == ZigbeeClassIndex::PowerManagement || index == ZigbeeClassIndex::Lighting) {
                QStringList ids;
                getValuesFromDb({"select distinct light_id from tbl_project_light where subnet_id=? and device_id=? and channel=?",
                                 {sub, dev, number}},
                                QStringLiteral("light_id"), ids);
                for (const QString &id : ids)
                    gl_sqlite3db.execDML(QStringLiteral("delete from tbl_project_light where light_id=?"), {id.toInt()});
                continue;
            }
            for (const ProjectRows &rows : kProjectRows)
                if (rows.classIndex == index)
                    gl_sqlite3db.execDML(QString::fromLatin1(rows.statement), {sub, dev, number});
        }
        return true;
    });
}

void ZigbeeDeviceTemplate1::runDelete(bool byAddress)
{
    const int index = taskInput().number(QStringLiteral("class"), -1);
    const QList<QStringList> rows = taskInput().table(QStringLiteral("rows"));   // record number, address
    bool removedAny = false;
    for (const QStringList &row : rows) {
        if (index < 0 || row.size() < 2)
            break;
        QByteArray data(1, char(Selector::Delete));
        const quint16 number = quint16(row[0].toInt());
        const QByteArray address = row[1].toUtf8().left(16).leftJustified(16, '\0');
        if (byAddress)
            data += address;
        else
            data.append(char(number >> 8)).append(char(number & 0xFF));
        QString failure;
        if (!sendAndCheck(data, byAddress ? 28 : 14))
            failure = QStringLiteral("Delete Selected Device (Time Out)!");
        else if (gl_socket.reply().byte(1) != kOk)
            failure = QStringLiteral("Failed To Delete Selected Device!");
        if (!failure.isEmpty()) {
            emit signalsMessage(failure, InfoAudioError);
            // Rows deleted before the failure leave the tables too.
            if (removedAny)
                emit signalsUpdateList();
            return;
        }
        withClass(index, [&](auto tag) {
            using Record = typename decltype(tag)::type;
            std::function<bool(const Record &)> match;
            if (byAddress)
                match = [&](const Record &r) { return QByteArray(r.address, 16) == address; };
            else
                match = [&](const Record &r) { return r.recordNo == number; };
            const QList<int> numbers = removeRecords<Record>(index, match, byAddress);
            removedAny = removedAny || !numbers.isEmpty();
            removeProjectRows(index, numbers);
        });
    }
    emit signalsUpdateList();
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

void ZigbeeDeviceTemplate1::runBatteryRefresh()
{
    const int index = taskInput().number(QStringLiteral("class"), -1);
    if (index != ZigbeeClassIndex::Security && index != ZigbeeClassIndex::Environment)
        return;
    for (const QStringList &row : taskInput().table(QStringLiteral("rows"))) {
        if (row.size() < 2)
            break;
        const QByteArray data = QByteArray(1, char(Selector::Battery)) + row[1].toUtf8().left(16).leftJustified(16, '\0');
        if (!sendAndCheck(data, 28)) {
            message("Refresh Device Battery Info (Time Out)!", false);
            return;
        }
        if (gl_socket.reply().byte(1) != kOk) {
            message("Failed To Refresh Device Battery Info!", false);
            return;
        }
    }
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

// ---- page actions ---------------------------------------------------------------------------

void ZigbeeDeviceTemplate1::refresh()
{
    const int current = currentClass();
    if (current < 0 || readFlag[size_t(current)]) {
        getOpenJoinWindowSurplusTime();
        emit signalsUpdateList();
        return;
    }
    if (threadRunning())
        return;
    getOpenJoinWindowSurplusTime();
    startTask(TaskFirstRead, TaskInput().set(QStringLiteral("class"), current));
}

void ZigbeeDeviceTemplate1::updateDevlist()
{
    resetCmbContent(m_picker);
}

void ZigbeeDeviceTemplate1::pushButtonReadStatusFromConverter_clicked()
{
    const int current = currentClass();
    if (current >= 0)
        readFlag[size_t(current)] = 0;
    if (threadRunning())
        return;
    startTask(TaskReRead, TaskInput().set(QStringLiteral("class"), current));
}

void ZigbeeDeviceTemplate1::pushButtonJoinWindow_clicked()
{
    m_joinTimer.stop();
    remainingSeconds = 0;
    m_countdown->setText(QString());
    if (threadRunning())
        return;
    startTask(TaskJoinWindow, TaskInput().set(QStringLiteral("joinOpen"), joinWindowOpen));
}

bool ZigbeeDeviceTemplate1::startRowJob(int task, const QString &emptyMessage, bool needsClass)
{
    const int current = currentClass();
    if (current < 0 && needsClass)
        return false;
    ThreadTableWidget *t = current >= 0 ? table(current) : nullptr;
    const QList<int> selected = t ? t->selectedRows() : QList<int>();
    if (selected.isEmpty()) {
        emit signalsMessage(emptyMessage, InfoAudioError);
        return false;
    }
    if (threadRunning())
        return false;
    QVariantList rows;
    for (int row : selected) {
        QTableWidgetItem *number = t->item(row, 0);
        QTableWidgetItem *address = t->item(row, 4);
        rows.append(QStringList{number ? number->text() : QString(), address ? address->text() : QString()});
    }
    return startTask(task, TaskInput().set(QStringLiteral("class"), current).set(QStringLiteral("rows"), rows));
}

void ZigbeeDeviceTemplate1::deleteSelectedDevicesByAddress()
{
    startRowJob(TaskDeleteByAddress, tr("Please select device you want to delete!"), true);
}

void ZigbeeDeviceTemplate1::deleteSelectedDevicesByRecordNO()
{
    startRowJob(TaskDeleteByRecordNo, tr("Please select device you want to delete!"), true);
}

void ZigbeeDeviceTemplate1::refreshDeviceBatteryInfo()
{
    const int current = currentClass();
    if (current != ZigbeeClassIndex::Security && current != ZigbeeClassIndex::Environment)
        return;
    startRowJob(TaskRefreshBattery, tr("Please select device you want to refresh!"), true);
}

void ZigbeeDeviceTemplate1::radioButtonType_clicked()
{
    const int current = currentClass();
    for (int i = 0; i < ZigbeeClassIndex::Count; ++i)
        m_tables[size_t(i)]->setVisible(i == current);
    if (current >= 0) {
        m_radio[size_t(current)]->setText(tr(zigbeeClassInfo(current).radioText));
        m_radio[size_t(current)]->setPalette(changeTextColor(palette().color(QPalette::Base), 2));
    }
    refresh();
}

void ZigbeeDeviceTemplate1::setDlgChanged()
{
    const int current = currentClass();
    for (int i : {int(ZigbeeClassIndex::SceneSwitch), int(ZigbeeClassIndex::KEP), int(ZigbeeClassIndex::Environment)}) {
        const bool shown = gateOpen(i);
        m_radio[size_t(i)]->setVisible(shown);
        m_tables[size_t(i)]->setVisible(shown && current == i);
    }
}

void ZigbeeDeviceTemplate1::setResetDlgResource()
{
    for (auto &flag : readFlag)
        flag = 0;
    QMutexLocker lock(&zigbeeListLock());
    for (int i = 0; i < ZigbeeClassIndex::Count; ++i) {
        withClass(i, [this](auto tag) {
            using Record = typename decltype(tag)::type;
            records<Record>().clear();
            newDevices<Record>().clear();
        });
        changingList(i).clear();
    }
}

void ZigbeeDeviceTemplate1::comboBoxChange(int index)
{
    if (sender() != m_picker || index < 0 || comboResetting)
        return;
    comboBoxSelChange(m_picker);
    // The tab's side of the window only: nothing goes to either gateway.
    showJoinWindowClosed();
    refresh();
}

void ZigbeeDeviceTemplate1::showJoinWindowOpen(const QString &label)
{
    joinWindowOpen = true;
    m_countdown->setText(label);
    m_joinButton->setText(tr("Close Join Window"));
}

void ZigbeeDeviceTemplate1::showJoinWindowClosed()
{
    m_joinTimer.stop();
    remainingSeconds = 0;
    joinWindowOpen = false;
    m_countdown->setText(QString());
    m_joinButton->setText(tr("Open Join Window"));
}

void ZigbeeDeviceTemplate1::startCountdown(int seconds)
{
    m_joinTimer.stop();
    remainingSeconds = seconds;
    m_countFrom = seconds;
    m_countStartMs = Clock::msecsSinceEpoch();
    showJoinWindowOpen(QString::number(seconds));
    m_joinTimer.start(1000);
}

void ZigbeeDeviceTemplate1::slotsOpenCloseJoinWindow()
{
    // Firmware 1.04 to below 1.06 of type 0x80AF counts the window down
    // itself and tells the tab each value.
    if (isListenOpenJoinWindow() && !isListenOpenJoinWindowAsynchronously()) {
        if (joinWindowOpen) {
            showJoinWindowOpen(QString::number(kJoinWindowSeconds));
        } else {
            m_countdown->setText(QString());
            m_joinButton->setText(tr("Open Join Window"));
        }
        return;
    }
    if (joinWindowOpen)
        startCountdown(kJoinWindowSeconds);
    else
        showJoinWindowClosed();
}

void ZigbeeDeviceTemplate1::joinWindow()
{
    // Whole seconds since the start, to the nearest: a tick a little early
    // or late still counts one second, a late one never loses any.
    const qint64 elapsed = (Clock::msecsSinceEpoch() - m_countStartMs + 500) / 1000;
    const int left = m_countFrom - int(qBound<qint64>(0, elapsed, m_countFrom));
    remainingSeconds = left;
    if (left >= 1) {
        m_countdown->setText(QString::number(left));
        return;
    }
    // Ran out: closed on the tab's side, nothing is sent.
    showJoinWindowClosed();
}

void ZigbeeDeviceTemplate1::pushButtonDisbindZigbeeNetwork_clicked()
{
    VOQDisbindNetworkDlg dlg(this);
    dlg.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dlg.firmwareVersion = firmwareVersion;
    // The dialog closes on success: its success is told on the page.
    connect(&dlg, &MyDialog::signalsMessage, this, [this](QString text, InfoAudioType type) {
        if (type == InfoAudioSuccess)
            emit signalsMessage(text, type);
    });
    Prompts::exec(&dlg);
    if (!dlg.succeeded)
        return;
    setResetDlgResource();
    const QPalette plain = changeTextColor(palette().color(QPalette::Base), 2);
    for (int i = 0; i < ZigbeeClassIndex::Count; ++i) {
        m_tables[size_t(i)]->setRowCount(0);
        m_radio[size_t(i)]->setText(tr(zigbeeClassInfo(i).radioText));
        m_radio[size_t(i)]->setPalette(plain);
    }
}

void ZigbeeDeviceTemplate1::pushButtonChannelLinking_clicked()
{
    VOQChannelLinkingDlg dlg(this);
    dlg.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dlg.firmwareVersion = firmwareVersion;
    dlg.initDlgCtrl();
    Prompts::exec(&dlg);
}

// ---- firmware gates -------------------------------------------------------------------

bool ZigbeeDeviceTemplate1::passes(float threshold) const
{
    return deviceType != kZigbeeGatewayType1 || meets(firmwareVersion, threshold);
}

bool ZigbeeDeviceTemplate1::isListenOpenJoinWindow() const { return passes(ZigbeeGate::ListenOpenJoinWindow); }
bool ZigbeeDeviceTemplate1::isPowerOnRestore() const { return passes(ZigbeeGate::PowerOnRestore); }
bool ZigbeeDeviceTemplate1::isListenOpenJoinWindowAsynchronously() const
{
    return passes(ZigbeeGate::ListenOpenJoinWindowAsynchronously);
}
bool ZigbeeDeviceTemplate1::isCheckKEPDeviceAddressConflict() const
{
    return passes(ZigbeeGate::CheckKEPDeviceAddressConflict);
}
bool ZigbeeDeviceTemplate1::isRemoveDeviceByRecordNO() const { return passes(ZigbeeGate::RemoveDeviceByRecordNO); }

// ---- pushes ------------------------------------------------------------------------------

void ZigbeeDeviceTemplate1::dataIsComming(const AcceptedFrame &frame)
{
    if (frame.opCode() != kPushOp || frame.sourceSubnet() != quint8(subnetId) || frame.sourceDevice() != quint8(deviceId))
        return;
    const std::optional<quint8> content = frame.data(0);
    if (!content)
        return;
    if (frame.targetSubnet() == frame.sourceSubnet() && frame.targetDevice() == 0xFF) {
        if (*content == Push::JoinSeconds) {
            const std::optional<quint8> high = frame.data(1);
            const std::optional<quint8> low = frame.data(2);
            if (!isListenOpenJoinWindow() || !high || !low)
                return;
            const int seconds = *high << 8 | *low;
            if (seconds == 0) {
                joinWindowOpen = false;
                emit signalsOpenCloseJoinWindow();
            } else if (!isListenOpenJoinWindowAsynchronously()) {
                showJoinWindowOpen(QString::number(seconds));
            } else {
                startCountdown(seconds);
            }
        } else if (*content == Push::StatusChanged && frame.data(4) == kOk) {
            checkUpdateStatus(frame);
        } else if (*content == Push::NewDevice && frame.data(4) == kOk) {
            checkNewDevices(frame);
        }
        return;
    }
    if (frame.targetSubnet() == 0xFF && frame.targetDevice() == 0xFF && frame.data(1) == kOk) {
        if (*content == Push::JoinOpened || *content == Push::JoinClosed) {
            joinWindowOpen = *content == Push::JoinOpened;
            emit signalsOpenCloseJoinWindow();
        }
    }
}

template<typename Record>
bool ZigbeeDeviceTemplate1::decodePush(const AcceptedFrame &frame, Record &out) const
{
    const QByteArray data = frame.data();
    return decodeZigbeeDetail(reinterpret_cast<const quint8 *>(data.constData()), data.size(), out,
                              zigbeeUnknownIsLong(deviceType, firmwareVersion));
}

// Decodes a pushed record into the type of its class and hands it on; a
// code that names no class or a record the frame does not carry in full
// does nothing.
template<typename F>
void ZigbeeDeviceTemplate1::withPushedRecord(const AcceptedFrame &frame, F &&use)
{
    const int index = classIndexOfCode(frame.data(1).value_or(0));
    withClass(index, [&](auto tag) {
        typename decltype(tag)::type r{};
        if (decodePush(frame, r))
            use(index, r);
    });
}

void ZigbeeDeviceTemplate1::checkNewDevices(const AcceptedFrame &frame)
{
    withPushedRecord(frame, [this](int index, const auto &r) { mergeNewDevice(index, r); });
}

void ZigbeeDeviceTemplate1::checkUpdateStatus(const AcceptedFrame &frame)
{
    withPushedRecord(frame, [this](int index, const auto &r) { mergeStatus(index, r); });
}

template<typename Record>
void ZigbeeDeviceTemplate1::mergeNewDevice(int index, const Record &r)
{
    int joined = 0;
    {
        QMutexLocker lock(&zigbeeListLock());
        if (!overwriteFirst(records<Record>(), r))
            records<Record>().append(r);
        if (!overwriteFirst(newDevices<Record>(), r))
            newDevices<Record>().append(r);
        joined = newDevices<Record>().size();
    }
    updateStatus(zigbeeClassInfo(index).code, r.recordNo, 0);
    m_radio[size_t(index)]->setText(QString::asprintf(zigbeeClassInfo(index).countText, joined));
    m_radio[size_t(index)]->setPalette(greenPalette);
}

template<typename Record>
void ZigbeeDeviceTemplate1::mergeStatus(int index, const Record &r)
{
    bool listed = false;
    {
        QMutexLocker lock(&zigbeeListLock());
        listed = overwriteFirst(records<Record>(), r);
        const bool joined = overwriteFirst(newDevices<Record>(), r);
        QList<quint16> &changing = changingList(index);
        if ((listed || joined) && !changing.contains(r.recordNo))
            changing.append(r.recordNo);
    }
    if (listed)
        updateStatus(zigbeeClassInfo(index).code, r.recordNo, 1);
}

void ZigbeeDeviceTemplate1::updateStatus(unsigned char classCode, unsigned short recordNo, int mode)
{
    const int index = classIndexOfCode(classCode);
    withClass(index, [&](auto tag) { redrawRow<typename decltype(tag)::type>(index, recordNo, mode); });
}

template<typename Record>
void ZigbeeDeviceTemplate1::redrawRow(int index, quint16 recordNo, int mode)
{
    Record r{};
    bool found = false;
    {
        QMutexLocker lock(&zigbeeListLock());
        for (const Record &listed : records<Record>())
            if (listed.recordNo == recordNo) {
                r = listed;
                found = true;
                break;
            }
    }
    if (!found)
        return;
    ThreadTableWidget *t = m_tables[size_t(index)];
    int row = -1;
    for (int i = 0; i < t->rowCount() && row < 0; ++i) {
        const QTableWidgetItem *item = t->item(i, 0);
        if (item && item->text().toInt() == recordNo)
            row = i;
    }
    if (mode != 0) {
        // A status change never adds a row.
        if (row < 0)
            return;
        rewriteRow(index, row, r);
        colourRow(t, row, Qt::yellow);
        return;
    }
    if (row >= 0) {
        rewriteRow(index, row, r);
    } else {
        row = t->rowCount();
        t->insertRow(row);
        fillRow(index, row, r);
        if constexpr (std::is_same_v<Record, tagVOQKEP>)
            updateKEPState();
    }
    colourRow(t, row, Qt::green);
}

// ---- tables ------------------------------------------------------------------------------------

namespace {

template<typename Record> QString modelTextOf(ZigbeeDeviceTemplate1 *page, const Record &r)
{
    return page->getModel(zigbeeTypeCode(r.type));
}
template<> QString modelTextOf(ZigbeeDeviceTemplate1 *page, const tagVOQSecurity &r)
{
    return page->getModel(zigbeeTypeCode(r.type), zigbeeFieldText(r.modelId));
}
template<> QString modelTextOf(ZigbeeDeviceTemplate1 *page, const tagVOQEnvironment &r)
{
    return page->getModel(zigbeeTypeCode(r.type), zigbeeFieldText(r.modelId));
}

QString stateOf(ZigbeeDeviceTemplate1 *p, const tagVOQPowerManagement &r) { return p->getPowerManagementState(r); }
QString stateOf(ZigbeeDeviceTemplate1 *p, const tagVOQLighting &r) { return p->getLightingState(r); }
QString stateOf(ZigbeeDeviceTemplate1 *p, const tagVOQSecurity &r) { return p->getSecurityState(r); }
QString stateOf(ZigbeeDeviceTemplate1 *p, const tagVOQCurtain &r) { return p->getCurtainState(r); }
QString stateOf(ZigbeeDeviceTemplate1 *p, const tagVOQFanTemperature &r) { return p->getFanTemperatureState(r); }
QString stateOf(ZigbeeDeviceTemplate1 *p, const tagVOQSceneSwitch &r) { return p->getSceneSwitchState(r); }
QString stateOf(ZigbeeDeviceTemplate1 *, const tagVOQKEP &) { return QString(); }   // updateKEPState writes it
QString stateOf(ZigbeeDeviceTemplate1 *p, const tagVOQEnvironment &r) { return p->getEnvironmentState(r); }
QString stateOf(ZigbeeDeviceTemplate1 *p, const tagVOQUnknown &r) { return p->getUnknownState(r); }

} // namespace

namespace {

// The texts of a row's columns 1 to 5, and 6 for classes with a number.
template<typename Record>
QStringList rowTexts(ZigbeeDeviceTemplate1 *page, const Record &r)
{
    QStringList texts{zigbeeFieldText(r.comment), zigbeeFieldText(r.modelId), modelTextOf(page, r),
                      zigbeeFieldText(r.address), QString::number(r.endpointId)};
    const int number = classNumberOf(r);
    if (number >= 0)
        texts << (number == kZigbeeUnusedNumber ? ZigbeeDeviceTemplate1::tr("Unused") : QString::number(number));
    return texts;
}

} // namespace

template<typename Record>
void ZigbeeDeviceTemplate1::fillRow(int index, int row, const Record &r)
{
    ThreadTableWidget *t = m_tables[size_t(index)];
    auto *first = new QTableWidgetItem(onlineIcon(r.online), QString::number(r.recordNo));
    first->setData(Qt::UserRole, 0);
    t->setItem(row, 0, first);
    const QStringList texts = rowTexts(this, r);
    for (int c = 0; c < texts.size(); ++c)
        t->setItem(row, c + 1, new QTableWidgetItem(texts[c]));
    const int stateColumn = zigbeeStateColumn(index);
    t->setItem(row, stateColumn, new QTableWidgetItem(QString()));
    auto *label = new QLabel(stateOf(this, r));
    label->setTextFormat(Qt::RichText);
    t->setCellWidget(row, stateColumn, label);
}

// Rewrites a row in place: its items and label stay, the record number and
// the selection mark in column 0 too.
template<typename Record>
void ZigbeeDeviceTemplate1::rewriteRow(int index, int row, const Record &r)
{
    ThreadTableWidget *t = m_tables[size_t(index)];
    if (QTableWidgetItem *first = t->item(row, 0))
        first->setData(Qt::DecorationRole, onlineIcon(r.online));
    const QStringList texts = rowTexts(this, r);
    for (int c = 0; c < texts.size(); ++c) {
        if (QTableWidgetItem *item = t->item(row, c + 1))
            item->setText(texts[c]);
        else
            t->setItem(row, c + 1, new QTableWidgetItem(texts[c]));
    }
    if constexpr (std::is_same_v<Record, tagVOQKEP>) {
        updateKEPState();
    } else if (auto *label = qobject_cast<QLabel *>(t->cellWidget(row, zigbeeStateColumn(index)))) {
        label->setText(stateOf(this, r));
    }
}

void ZigbeeDeviceTemplate1::colourRow(ThreadTableWidget *t, int row, const QColor &background)
{
    for (int col = 0; col < t->columnCount(); ++col)
        if (QTableWidgetItem *item = t->item(row, col)) {
            item->setBackground(QBrush(background));
            item->setForeground(QBrush(Qt::black));
        }
}

void ZigbeeDeviceTemplate1::uncolourRows(ThreadTableWidget *t, const QList<quint16> &numbers)
{
    const QColor base = palette().color(QPalette::Base);
    const QColor text = isNightMode(base) ? QColor(Qt::white) : QColor(Qt::black);
    for (quint16 n : numbers)
        for (int row = 0; row < t->rowCount(); ++row) {
            const QTableWidgetItem *item = t->item(row, 0);
            if (!item || item->text().toInt() != n)
                continue;
            for (int col = 0; col < t->columnCount(); ++col)
                if (QTableWidgetItem *cell = t->item(row, col)) {
                    cell->setBackground(QBrush(base));
                    cell->setForeground(QBrush(text));
                }
            break;
        }
}

void ZigbeeDeviceTemplate1::pushButtonClearNewDevicesColor_clicked()
{
    const int current = currentClass();
    if (current < 0)
        return;
    const QPalette labelPalette = changeTextColor(palette().color(QPalette::Base), 2);
    QList<quint16> numbers;
    {
        QMutexLocker lock(&zigbeeListLock());
        withClass(current, [&](auto tag) {
            using Record = typename decltype(tag)::type;
            for (const Record &r : newDevices<Record>())
                numbers.append(r.recordNo);
            newDevices<Record>().clear();
        });
    }
    uncolourRows(m_tables[size_t(current)], numbers);
    m_radio[size_t(current)]->setText(tr(zigbeeClassInfo(current).radioText));
    m_radio[size_t(current)]->setPalette(labelPalette);
}

void ZigbeeDeviceTemplate1::pushButtonClearChangingDevicesColor_clicked()
{
    const int current = currentClass();
    if (current < 0)
        return;
    QList<quint16> numbers;
    {
        QMutexLocker lock(&zigbeeListLock());
        numbers = changingList(current);
        changingList(current).clear();
    }
    uncolourRows(m_tables[size_t(current)], numbers);
}

template<typename Record>
void ZigbeeDeviceTemplate1::redrawClass(int index)
{
    ThreadTableWidget *t = m_tables[size_t(index)];
    QList<Record> list;
    QList<Record> joined;
    QList<quint16> changing;
    {
        QMutexLocker lock(&zigbeeListLock());
        list = records<Record>();
        joined = newDevices<Record>();
        changing = changingList(index);
    }
    const int stateColumn = zigbeeStateColumn(index);
    for (int row = 0; row < t->rowCount(); ++row)
        t->removeCellWidget(row, stateColumn);
    t->setRowCount(0);
    for (const Record &r : list) {
        const int row = t->rowCount();
        t->insertRow(row);
        fillRow(index, row, r);
        if constexpr (std::is_same_v<Record, tagVOQKEP>)
            updateKEPState();
    }
    for (int row = 0; row < t->rowCount(); ++row) {
        const QTableWidgetItem *item = t->item(row, 0);
        const int n = item ? item->text().toInt() : -1;
        for (const Record &r : joined)
            if (r.recordNo == n) {
                colourRow(t, row, Qt::green);
                break;
            }
        if (changing.contains(quint16(n)))
            colourRow(t, row, Qt::yellow);
    }
    if (!joined.isEmpty()) {
        m_radio[size_t(index)]->setText(
            tr(zigbeeClassInfo(index).countText).replace(QLatin1String("%d"), QString::number(joined.size())));
        m_radio[size_t(index)]->setPalette(greenPalette);
    }
}

void ZigbeeDeviceTemplate1::slotsUpdateList()
{
    const int current = currentClass();
    withClass(current, [this, current](auto tag) { redrawClass<typename decltype(tag)::type>(current); });
}

// ---- menus -----------------------------------------------------------------------------------

QList<ZigbeeDeviceTemplate1::MenuEntry> ZigbeeDeviceTemplate1::tableMenuEntries(int classIndex) const
{
    QList<MenuEntry> out;
    const bool kep = classIndex == ZigbeeClassIndex::KEP;
    for (const TableMenuRow &row : kTableMenu) {
        bool offered = false;
        switch (row.classes) {
        case MenuClasses::All: offered = true; break;
        case MenuClasses::AllByRecordNo: offered = isRemoveDeviceByRecordNO(); break;
        case MenuClasses::SecurityAndEnvironment:
            offered = classIndex == ZigbeeClassIndex::Security || classIndex == ZigbeeClassIndex::Environment;
            break;
        case MenuClasses::AllButKep: offered = !kep; break;
        case MenuClasses::KepOnly: offered = kep; break;
        }
        if (offered)
            out.append({row.text, row.slot});
    }
    return out;
}

void ZigbeeDeviceTemplate1::customContextMenuRequested(const QPoint &)
{
    const int current = currentClass();
    if (current < 0)
        return;
    // Built anew each time; it goes once it has closed.
    QMenu menu(table(current));
    QList<QPair<QAction *, void (ZigbeeDeviceTemplate1::*)()>> actions;
    for (const MenuEntry &entry : tableMenuEntries(current)) {
        QAction *action = menu.addAction(tr(entry.text));
        action->setShortcut(QKeySequence());
        actions.append({action, entry.slot});
    }
    QAction *chosen = Prompts::popup(&menu, QCursor::pos());
    for (const auto &a : actions)
        if (a.first == chosen) {
            (this->*a.second)();
            break;
        }
}

void ZigbeeDeviceTemplate1::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu;
    QAction *refresh = menu.addAction(tr("&Refresh(Clear Buffer Memory Data,Reread Data From Device)"));
    refresh->setShortcut(QKeySequence());
    setContextMenuPolicy(Qt::DefaultContextMenu);
    if (Prompts::popup(&menu, event->globalPos()) == refresh)
        onRefresh();
}

void ZigbeeDeviceTemplate1::onRefresh()
{
    pushButtonReadStatusFromConverter_clicked();
}

void ZigbeeDeviceTemplate1::onDeleteSelectedByAddress()
{
    const int current = currentClass();
    if (current < 0)
        return;
    ThreadTableWidget *t = table(current);
    const QList<int> selected = t->selectedRows();
    if (selected.isEmpty()) {
        emit signalsMessage(tr("Please select device you want to delete!"), InfoAudioError);
        return;
    }
    // Each address once, in the order of its first selected row.
    QString addresses;
    QStringList seen;
    for (int row : selected) {
        const QTableWidgetItem *item = t->item(row, 4);
        const QString address = item ? item->text() : QString();
        if (seen.contains(address))
            continue;
        seen << address;
        addresses += address + tr(",");
    }
    addresses.chop(1);
    const QString text = current == ZigbeeClassIndex::Security
                             ? tr("You try to delete the address(%s),are you sure?")
                             : tr("You try to delete the address(%s),there may be many items,are you sure?");
    if (Prompts::warning(this, tr("warning"), QString(text).replace(QLatin1String("%s"), addresses),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    deleteSelectedDevicesByAddress();
}

void ZigbeeDeviceTemplate1::onDeleteSelectedByRecordNO()
{
    deleteSelectedDevicesByRecordNO();
}

void ZigbeeDeviceTemplate1::onRefreshDeviceBatteryInfo()
{
    refreshDeviceBatteryInfo();
}

void ZigbeeDeviceTemplate1::onOtaUpgrade()
{
    const int current = currentClass();
    if (current < 0 || current == ZigbeeClassIndex::KEP)
        return;
    ThreadTableWidget *t = table(current);
    const QList<int> selected = t->selectedRows();
    if (selected.size() != 1) {
        emit signalsMessage(tr("Please select device to upgrade one by one!"), InfoAudioError);
        return;
    }
    auto cell = [t, row = selected.first()](int column) {
        const QTableWidgetItem *item = t->item(row, column);
        return item ? item->text() : QString();
    };
    OTAUpgradeDlg dlg(this);
    dlg.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dlg.firmwareVersion = firmwareVersion;
    dlg.commentText = cell(1);
    dlg.modelIdText = cell(2);
    dlg.addressText = cell(4);
    dlg.endpointIdText = cell(5);
    dlg.initDlgCtrl();
    Prompts::exec(&dlg);
}

void ZigbeeDeviceTemplate1::onKepUpgrade()
{
    if (currentClass() != ZigbeeClassIndex::KEP)
        return;
    KEPUpgradeDlg dlg(this);
    dlg.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dlg.firmwareVersion = firmwareVersion;
    int subnet = 254;
    int device = 254;
    ThreadTableWidget *t = table(ZigbeeClassIndex::KEP);
    const QList<int> selected = t->selectedRows();
    if (selected.size() == 1) {
        const QTableWidgetItem *item = t->item(selected.first(), 0);
        tagVOQKEP r{};
        if (item && findRecord<tagVOQKEP>(quint16(item->text().toInt()), r)) {
            subnet = r.subnetId;
            device = r.deviceId;
        }
    }
    dlg.setKepAddress(subnet, device);
    dlg.initDlgCtrl();
    Prompts::exec(&dlg);
}

// ---- row press and double click ------------------------------------------------------------

// A left press on the marked row clears the selection; any other left press
// selects its row alone; a right press only marks its row.
void ZigbeeDeviceTemplate1::tableItemPressed(int classIndex, QTableWidgetItem *item)
{
    ThreadTableWidget *t = table(classIndex);
    if (!item || item->tableWidget() != t || item->row() < 0)
        return;
    const int row = item->row();
    if (!t->leftButtonPressed) {
        if (QTableWidgetItem *first = t->item(row, 0))
            first->setData(Qt::UserRole, 1);
        return;
    }
    const QTableWidgetItem *first = t->item(row, 0);
    const int mark = first ? first->data(Qt::UserRole).toInt() : 0;
    t->clearSelection();
    for (int r = 0; r < t->rowCount(); ++r)
        if (QTableWidgetItem *cell = t->item(r, 0))
            cell->setData(Qt::UserRole, 0);
    if (mark == 0) {
        if (QTableWidgetItem *cell = t->item(row, 0))
            cell->setData(Qt::UserRole, 1);
        t->setCurrentItem(item);
    }
    t->viewport()->update();
}

template<typename Record>
bool ZigbeeDeviceTemplate1::findRecord(quint16 recordNo, Record &out)
{
    QMutexLocker lock(&zigbeeListLock());
    for (const Record &r : records<Record>())
        if (r.recordNo == recordNo) {
            out = r;
            return true;
        }
    return false;
}

void ZigbeeDeviceTemplate1::tableItemDoubleClicked(int classIndex, QTableWidgetItem *item)
{
    ThreadTableWidget *t = table(classIndex);
    if (!item || item->tableWidget() != t || item->row() < 0)
        return;
    const int row = item->row();
    if (classIndex == ZigbeeClassIndex::KEP) {
        if (const QTableWidgetItem *first = t->item(row, 0))
            openKepDevice(quint16(first->text().toInt()));
        return;
    }
    if (classIndex == ZigbeeClassIndex::Unknown)
        return;
    withClass(classIndex, [&](auto tag) { openSubDeviceDialog<typename decltype(tag)::type>(classIndex, row); });
}

template<typename Record>
void ZigbeeDeviceTemplate1::openSubDeviceDialog(int index, int row)
{
    ThreadTableWidget *t = table(index);
    const QTableWidgetItem *first = t->item(row, 0);
    if (!first)
        return;
    const quint16 recordNo = quint16(first->text().toInt());
    Record r{};
    if (!findRecord<Record>(recordNo, r))
        return;
    const SubDeviceDialog *choice = subDeviceDialogFor(index, zigbeeTypeCode(r.type));
    if (!choice || !choice->make)
        return;
    std::unique_ptr<ZigbeeSubDeviceDlg> base(choice->make(this));
    auto *dlg = dynamic_cast<ZigbeeRecordDlg<Record> *>(base.get());
    if (!dlg)
        return;
    dlg->setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dlg->firmwareVersion = firmwareVersion;
    dlg->record = r;
    switch (choice->used) {
    case UsedNumbers::Channel: dlg->usedNumbers = getUsedChannelNO(); break;
    case UsedNumbers::Zone: dlg->usedNumbers = getUsedZoneNO(); break;
    case UsedNumbers::AC: dlg->usedNumbers = getUsedACNO(); break;
    case UsedNumbers::Key: dlg->usedNumbers = getUsedKeyNO(); break;
    case UsedNumbers::Environment: dlg->usedNumbers = getUsedEnvironmentNO(); break;
    }
    if (choice->powerOn)
        dlg->powerOnStatus = isPowerOnRestore();
    dlg->initDlgCtrl();
    Prompts::exec(dlg);

    // Back into the list record the copy came from (pushes may have
    // changed the list meanwhile: it is found by its number again).
    const Record &got = dlg->record;
    Record now{};
    bool found = false;
    {
        QMutexLocker lock(&zigbeeListLock());
        for (Record &listed : records<Record>()) {
            if (listed.recordNo != recordNo)
                continue;
            if (choice->takeBack == TakeBack::Whole) {
                listed = got;
            } else {
                constexpr auto number = ClassOf<Record>::number;
                if constexpr (number != nullptr)
                    listed.*number = got.*number;
                std::memcpy(listed.comment, got.comment, sizeof listed.comment);
                if constexpr (std::is_same_v<Record, tagVOQSceneSwitch>) {
                    if (choice->takeBack == TakeBack::NumberReverseAndComment)
                        listed.onOffStatusReverse = got.onOffStatusReverse;
                }
            }
            now = listed;
            found = true;
            break;
        }
    }
    if (!found)
        return;
    // The row is redrawn where it still shows the record: icon, comment,
    // class number and, for most dialogs, the state.
    const QTableWidgetItem *still = t->item(row, 0);
    if (!still || still->text().toInt() != recordNo)
        return;
    if (QTableWidgetItem *cell = t->item(row, 0))
        cell->setData(Qt::DecorationRole, onlineIcon(now.online));
    const QStringList texts = rowTexts(this, now);
    if (QTableWidgetItem *cell = t->item(row, 1))
        cell->setText(texts.value(0));
    if (texts.size() > 5)
        if (QTableWidgetItem *cell = t->item(row, 6))
            cell->setText(texts.value(5));
    if (choice->redrawState)
        if (auto *label = qobject_cast<QLabel *>(t->cellWidget(row, zigbeeStateColumn(index))))
            label->setText(stateOf(this, now));
}

void ZigbeeDeviceTemplate1::openKepDevice(quint16 recordNo)
{
    tagVOQKEP r{};
    if (!findRecord<tagVOQKEP>(recordNo, r))
        return;
    if (isCheckKEPDeviceAddressConflict()) {
        for (;;) {
            bool conflict = false;
            {
                QMutexLocker lock(&zigbeeListLock());
                for (const tagVOQKEP &other : kepList)
                    if (other.recordNo != r.recordNo && other.subnetId == r.subnetId && other.deviceId == r.deviceId) {
                        conflict = true;
                        break;
                    }
            }
            if (!conflict)
                break;
            KEPDeviceAddressConflictDlg dlg(this);
            dlg.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
            dlg.firmwareVersion = firmwareVersion;
            dlg.record = r;
            dlg.initDlgCtrl();
            Prompts::exec(&dlg);
            r = dlg.record;
            {
                QMutexLocker lock(&zigbeeListLock());
                for (tagVOQKEP &listed : kepList)
                    if (listed.recordNo == recordNo) {
                        listed = r;
                        break;
                    }
            }
            updateKEPState();
            if (!dlg.addressChanged)
                return;
        }
    }
    emit gl_socket.signalsOpen(r.subnetId, r.deviceId, r.deviceType);
}
