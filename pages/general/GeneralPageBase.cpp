#include "GeneralPageBase.h"
#include "GeneralPageTeardown.h"

#include "GeneralGroup.h"
#include "GeneralPageTexts.h"

#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMacBytes = 8;
constexpr int kCommentBytes = 20;

// Snapshot keys of the framework.
const QString kSubnet = QStringLiteral("device/subnet");
const QString kDevice = QStringLiteral("device/device");
const QString kType = QStringLiteral("device/type");
const QString kModel = QStringLiteral("device/model");
const QString kFirmwareText = QStringLiteral("firmware/text");
const QString kFirmwareVersion = QStringLiteral("firmware/version");
const QString kComment = QStringLiteral("comment/text");
const QString kMac = QStringLiteral("address/mac");
const QString kNewSubnet = QStringLiteral("address/subnet");
const QString kNewDevice = QStringLiteral("address/device");

// Records of the read guard kept by the framework.
const QString kMacRecord = QStringLiteral("MAC");

// Message items of the framework.
const MessageTable kFirmwareMessages("Firmware Version");
const MessageTable kCommentMessages("Comment");
const MessageTable kMacMessages("MAC");
const MessageTable kAddressMessages("Address");

} // namespace

GeneralPageBase::GeneralPageBase(const QMetaObject &pageClass, QWidget *parent)
    : MyDialog(parent)
    , m_className(pageClass.className())
    , m_mac(kMacBytes, '\0')
{
    buildForm(m_className.constData());
}

GeneralPageBase::~GeneralPageBase()
{
    // The worker may still read the groups and widgets: end it while the
    // page is whole.
    threadStop();
    // A focused field loses its focus when Qt destroys the page's children,
    // after this destructor: it must no longer reach the page's slots.
    GeneralPageTeardown::detachEdits(this);
}

QString GeneralPageBase::text(const char *source) const
{
    return GeneralPageTexts::translate(m_className.constData(), source);
}

void GeneralPageBase::say(const QByteArray &source, InfoAudioType type) const
{
    const QString message = text(source.constData());
    emit const_cast<GeneralPageBase *>(this)->signalsMessage(message, type);
}

void GeneralPageBase::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        MyDialog::keyPressEvent(event);
    }
}

void GeneralPageBase::report(const GeneralTask &task, int kind, unsigned int value)
{
    emit tabWidgetChanged(task.firmware.firmwareText, task.firmware.version, kind, value);
}

// ------------------------------------------------------------------ form

void GeneralPageBase::buildForm(const char *className)
{
    setObjectName(QString::fromLatin1(className));
    resize(400, 300);
    setWindowTitle(text("Dialog"));

    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    auto valueLabel = [&](const char *name) {
        auto *label = new ThreadLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText); // device texts, never markup
        label->QLabel::setPalette(valuePalette);
        return label;
    };
    auto caption = [&](const char *source) { return new QLabel(text(source), this); };

    // "Select Devices": picker and firmware side by side.
    auto *selectBox = new ThreadGroupBox(text("Select Devices"), this);
    selectBox->setObjectName(QStringLiteral("groupBoxSelectDevices"));
    auto *selectRow = new QHBoxLayout(selectBox);
    m_picker = new ThreadComboBox(this);
    m_picker->setObjectName(QStringLiteral("comboBoxDevice"));
    m_picker->setEditable(false);
    m_picker->setMinimumWidth(200);
    m_pickerRow = new QHBoxLayout;
    m_pickerRow->addWidget(caption("Device:"));
    m_pickerRow->addWidget(m_picker);
    m_pickerRow->addStretch(1);
    m_firmwareValue = valueLabel("labelFirmwareVersion");
    auto *firmwareRow = new QHBoxLayout;
    firmwareRow->addWidget(caption("Firmware Version:"));
    firmwareRow->addWidget(m_firmwareValue);
    firmwareRow->addStretch(1);
    selectRow->addLayout(m_pickerRow, 1);
    selectRow->addLayout(firmwareRow, 1);

    // "Address".
    auto *addressBox = new ThreadGroupBox(text("Address"), this);
    addressBox->setObjectName(QStringLiteral("groupBoxAddress"));
    auto *addressGrid = new QGridLayout(addressBox);
    m_modelValue = valueLabel("labelModel");
    m_subnetValue = valueLabel("labelSubnetID");
    m_deviceValue = valueLabel("labelDeviceID");
    addressGrid->addWidget(caption("Model:"), 0, 0);
    addressGrid->addWidget(m_modelValue, 0, 1, 1, 3);
    addressGrid->addWidget(caption("Subnet ID:"), 1, 0);
    addressGrid->addWidget(m_subnetValue, 1, 1);
    addressGrid->addWidget(caption("Device ID:"), 1, 2);
    addressGrid->addWidget(m_deviceValue, 1, 3);
    addressGrid->setRowStretch(2, 1);

    // "Device Comment".
    auto *commentBox = new ThreadGroupBox(text("Device Comment"), this);
    commentBox->setObjectName(QStringLiteral("groupBoxComment"));
    m_commentRow = new QHBoxLayout(commentBox);
    m_commentEdit = new ThreadLineEdit(this);
    m_commentEdit->setObjectName(QStringLiteral("lineEditComment"));
    m_commentEdit->setMaxLength(kCommentBytes);
    m_commentSave = new QPushButton(text("Save"), this);
    m_commentSave->setObjectName(QStringLiteral("pushButtonComment"));
    m_commentRow->addWidget(caption("Comment:"));
    m_commentRow->addWidget(m_commentEdit, 1);
    m_commentRow->addWidget(m_commentSave, 0, Qt::AlignRight);

    // "MAC Address".
    auto *macBox = new ThreadGroupBox(text("MAC Address"), this);
    macBox->setObjectName(QStringLiteral("groupBoxMAC"));
    auto *macRow = new QHBoxLayout(macBox);
    m_macEdit = new ThreadLineEdit(this);
    m_macEdit->setObjectName(QStringLiteral("lineEditMAC"));
    m_macEdit->setReadOnly(true);
    macRow->addWidget(caption("MAC:"));
    macRow->addWidget(m_macEdit, 1);

    // "Modify Address".
    auto *modifyBox = new ThreadGroupBox(text("Modify Address"), this);
    modifyBox->setObjectName(QStringLiteral("groupBoxModifyAddress"));
    auto *modifyRow = new QHBoxLayout(modifyBox);
    m_newSubnetEdit = new ThreadLineEdit(this);
    m_newSubnetEdit->setObjectName(QStringLiteral("lineEditSubnetID"));
    m_newDeviceEdit = new ThreadLineEdit(this);
    m_newDeviceEdit->setObjectName(QStringLiteral("lineEditDeviceID"));
    m_addressSave = new QPushButton(text("Save"), this);
    m_addressSave->setObjectName(QStringLiteral("pushButtonAddress"));
    modifyRow->addWidget(caption("Subnet ID:"));
    modifyRow->addWidget(m_newSubnetEdit, 1);
    modifyRow->addWidget(caption("Device ID:"));
    modifyRow->addWidget(m_newDeviceEdit, 1);
    modifyRow->addWidget(m_addressSave, 0, Qt::AlignRight);

    // Two columns: the groups on the left (then a stretching row), an empty
    // column on the right for the variants.
    m_leftColumn = new QVBoxLayout;
    m_leftColumn->setSpacing(20);
    for (QWidget *box : {static_cast<QWidget *>(addressBox), static_cast<QWidget *>(commentBox),
                         static_cast<QWidget *>(macBox), static_cast<QWidget *>(modifyBox)})
        m_leftColumn->addWidget(box);
    m_leftColumn->addStretch(1);
    m_rightColumn = new QVBoxLayout;
    m_rightColumn->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(20);
    columns->addLayout(m_leftColumn, 1);
    columns->addLayout(m_rightColumn, 1);

    auto *pageGrid = new QGridLayout(this);
    pageGrid->setSpacing(20);
    pageGrid->addWidget(selectBox, 0, 0);
    pageGrid->addLayout(columns, 1, 0);
    pageGrid->setRowStretch(1, 1);

    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GeneralPageBase::comboBoxChange);
    connect(m_commentSave, &QPushButton::clicked, this, &GeneralPageBase::pushButtonComment_clicked);
    addFieldRule(m_newSubnetEdit, NumericFieldRule());
    addFieldRule(m_newDeviceEdit, NumericFieldRule());
    connect(m_addressSave, &QPushButton::clicked, this, &GeneralPageBase::pushButtonAddress_clicked);
    connect(this, &MyDialog::dlgChanged, this, &GeneralPageBase::setDlgChanged);
}

void GeneralPageBase::addGroup(GeneralGroup *group)
{
    m_groups.append(group);
    if (group->place() == GeneralGroup::Place::Right)
        m_rightColumn->insertWidget(m_rightColumn->count() - 1, group->box());
    else
        m_leftColumn->insertWidget(m_leftColumn->count() - 1, group->box());
}

void GeneralPageBase::addPickerRowWidget(QWidget *widget)
{
    m_pickerRow->insertWidget(m_pickerRow->count() - 1, widget);
}

void GeneralPageBase::addCommentRowWidget(QWidget *widget)
{
    // After the caption, the edit and the widgets added before.
    m_commentRow->insertWidget(2 + m_commentExtras, widget);
    ++m_commentExtras;
}

void GeneralPageBase::insertBeforeCommentSave(QWidget *widget)
{
    m_commentRow->insertWidget(m_commentRow->indexOf(m_commentSave), widget);
}

void GeneralPageBase::addFieldRule(QLineEdit *edit, const NumericFieldRule &rule)
{
    m_fieldRules.insert(edit, rule);
    rule.install(edit);
    connect(edit, &QLineEdit::textChanged, this, &GeneralPageBase::textChanged);
    connect(edit, &QLineEdit::editingFinished, this, &GeneralPageBase::editingFinished);
}

int GeneralPageBase::claimTask(GeneralGroup *group, int wanted)
{
    int task = wanted;
    if (task < FirstGroupTask || m_taskOwners.contains(task)) {
        Q_ASSERT_X(wanted == 0, "GeneralPageBase::claimTask", "task number taken or reserved");
        task = FirstGroupTask;
        while (m_taskOwners.contains(task))
            ++task;
    }
    m_taskOwners.insert(task, group);
    return task;
}

// ------------------------------------------------------------- GUI side

GateContext GeneralPageBase::gateContext() const
{
    GateContext context;
    context.deviceType = deviceType;
    context.version = firmwareVersion;
    context.firmwareText = m_firmwareText;
    return context;
}

QByteArray GeneralPageBase::macBytes() const
{
    QMutexLocker lock(&m_macLock);
    return m_mac;
}

TaskInput GeneralPageBase::baseSnapshot() const
{
    TaskInput input;
    input.set(kSubnet, subnetId)
        .set(kDevice, deviceId)
        .set(kType, deviceType)
        .set(kModel, model)
        .set(kFirmwareText, m_firmwareText)
        .set(kFirmwareVersion, double(firmwareVersion));
    return input;
}

bool GeneralPageBase::startPageTask(int code, TaskInput input)
{
    if (threadRunning())
        return false;
    beforeTaskStart(code);
    addToSnapshot(code, input);
    return startTask(code, input);
}

void GeneralPageBase::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    m_subnetValue->setText(QString::asprintf("%d", subnetId));
    m_deviceValue->setText(QString::asprintf("%d", deviceId));
    m_modelValue->setText(model);
    TaskInput input = baseSnapshot();
    beforeRead(input);
    startPageTask(TaskRead, input);
}

void GeneralPageBase::resetDlgCtrl()
{
    {
        QMutexLocker lock(&m_macLock);
        m_mac.fill('\0', kMacBytes);
    }
    readGuard.reset();
    m_subnetValue->setText(QString());
    m_deviceValue->setText(QString());
    m_modelValue->setText(QString());
    m_commentEdit->setText(QString());
    m_macEdit->setText(QString());
    m_newSubnetEdit->setText(QString());
    m_newDeviceEdit->setText(QString());
    for (GeneralGroup *group : m_groups)
        group->reset();
    m_firmwareValue->setText(QString());
}

void GeneralPageBase::updateDevlist()
{
    resetCmbContent(m_picker);
}

void GeneralPageBase::comboBoxChange(int index)
{
    if (sender() != m_picker || index < 0 || comboResetting)
        return;
    comboBoxSelChange(m_picker);
    refresh();
}

void GeneralPageBase::setDlgChanged()
{
    const GateContext context = gateContext();
    for (GeneralGroup *group : m_groups)
        group->applyGates(context);
    gatesChanged(context);
}

void GeneralPageBase::textChanged(const QString &value)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const auto rule = m_fieldRules.constFind(edit);
    if (!edit || rule == m_fieldRules.constEnd())
        return;
    const QString corrected = rule->whileTyping(value);
    if (corrected != value)
        edit->setText(corrected);
}

void GeneralPageBase::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const auto rule = m_fieldRules.constFind(edit);
    if (!edit || rule == m_fieldRules.constEnd())
        return;
    const QString corrected = rule->onFinish(edit->text());
    if (corrected != edit->text())
        edit->setText(corrected);
}

void GeneralPageBase::pushButtonComment_clicked()
{
    if (!commentPreCheck())
        return;
    TaskInput input = baseSnapshot();
    input.text(kComment, m_commentEdit);
    startPageTask(TaskSaveComment, input);
}

void GeneralPageBase::pushButtonAddress_clicked()
{
    if (m_newSubnetEdit->text().isEmpty() || m_newDeviceEdit->text().isEmpty()) {
        say(GeneralText::InputAddress, InfoAudioError);
        return;
    }
    if (threadRunning())
        return;
    // The request carries the MAC of the last read: without one it would
    // address a zero MAC.
    if (!requireRead(kMacRecord))
        return;
    TaskInput input = baseSnapshot();
    input.text(kNewSubnet, m_newSubnetEdit).text(kNewDevice, m_newDeviceEdit).set(kMac, macBytes());
    startPageTask(TaskSaveAddress, input);
}

bool GeneralPageBase::startGroupTask(GeneralGroup *group, int task)
{
    if (m_taskOwners.value(task) != group)
        return false;
    if (!group->gateOpen(gateContext()))
        return false;
    if (!group->validate(task))
        return false;
    if (threadRunning())
        return false;
    if (group->savesNeedRead() && !requireRead(group->record()))
        return false;
    TaskInput input = baseSnapshot();
    group->snapshot(task, input);
    return startPageTask(task, input);
}

void GeneralPageBase::commitFirmware(const QString &text, float version)
{
    m_firmwareText = text;
    firmwareVersion = version;
}

void GeneralPageBase::commitAddress(int newSubnet, int newDevice, const QString &newInfo)
{
    // The device list follows through the hub's signalsUpdateAddress (the
    // main window moves the device's rows before this runs).
    subnetId = newSubnet;
    deviceId = newDevice;
    info = newInfo;
}

// ---------------------------------------------------------------- hooks

void GeneralPageBase::beforeRead(TaskInput &)
{
}

void GeneralPageBase::beforeTaskStart(int)
{
}

void GeneralPageBase::addToSnapshot(int, TaskInput &)
{
}

bool GeneralPageBase::commentPreCheck()
{
    return true;
}

void GeneralPageBase::commentSaved(const GeneralTask &, const QString &)
{
}

void GeneralPageBase::afterReadChain(const GeneralTask &)
{
}

void GeneralPageBase::gatesChanged(const GateContext &)
{
}

// ---------------------------------------------------------------- worker

GeneralTask GeneralPageBase::taskFromSnapshot() const
{
    const TaskInput &in = taskInput();
    GeneralTask task;
    task.code = taskCode;
    task.subnet = in.number(kSubnet);
    task.device = in.number(kDevice);
    task.type = in.number(kType);
    task.model = in.string(kModel);
    task.firmware.deviceType = task.type;
    task.firmware.version = float(in.get(kFirmwareVersion).toDouble());
    task.firmware.firmwareText = in.string(kFirmwareText);
    task.input = &in;
    return task;
}

void GeneralPageBase::threadWork()
{
    GeneralTask task = taskFromSnapshot();
    switch (task.code) {
    case TaskRead:
        readChain(task);
        break;
    case TaskSaveComment:
        saveComment(task);
        break;
    case TaskSaveAddress:
        saveAddress(task);
        break;
    default:
        if (GeneralGroup *group = m_taskOwners.value(task.code)) {
            if (group->gateOpen(task.firmware))
                group->run(task);
        }
        break;
    }
}

bool GeneralPageBase::readGroups(GeneralTask &task, int chainAt)
{
    for (GeneralGroup *group : m_groups) {
        if (int(group->chainAt()) != chainAt || !group->gateOpen(task.firmware))
            continue;
        if (!group->read(task))
            return false;
        readGuard.markRead(group->record());
    }
    return true;
}

void GeneralPageBase::readChain(GeneralTask &task)
{
    QString firmware;
    float version = task.firmware.version;
    bool hardwareFlag = false;
    if (!getFirmwareVersion(task.subnet, task.device, unsigned(task.type), firmware, version,
                            m_hardwareFlagReport ? &hardwareFlag : nullptr)) {
        say(kFirmwareMessages.source(StepMessage::ReadTimeOut), InfoAudioError);
        return;
    }
    task.firmware.version = version;
    task.firmware.firmwareText = firmware;
    m_firmwareValue->setText(firmware);
    // Queued to the GUI thread ahead of the reports, so the window and
    // setDlgChanged see this read's firmware.
    QMetaObject::invokeMethod(this, [this, firmware, version] { commitFirmware(firmware, version); },
                              Qt::QueuedConnection);
    report(task, 0, 0);
    if (m_hardwareFlagReport)
        report(task, 1, hardwareFlag ? 1u : 0u);
    emit dlgChanged();

    if (!readGroups(task, int(GeneralGroup::ChainAt::BeforeComment)))
        return;

    QString comment;
    if (!getCommentText(comment, task.subnet, task.device)) {
        say(kCommentMessages.source(StepMessage::ReadTimeOut), InfoAudioError);
        return;
    }
    m_commentEdit->setText(comment);

    QString macText;
    unsigned char mac[kMacBytes] = {};
    if (!getMACData(task.subnet, task.device, macText, mac, kMacBytes)) {
        say(kMacMessages.source(StepMessage::ReadTimeOut), InfoAudioError);
        return;
    }
    m_macEdit->setText(macText);
    {
        QMutexLocker lock(&m_macLock);
        m_mac = QByteArray(reinterpret_cast<const char *>(mac), kMacBytes);
    }
    readGuard.markRead(kMacRecord);

    if (!readGroups(task, int(GeneralGroup::ChainAt::AfterMac)))
        return;
    afterReadChain(task);
}

void GeneralPageBase::saveComment(const GeneralTask &task)
{
    const QString comment = task.in().string(kComment);
    if (!setCommentText(comment, task.subnet, task.device)) {
        say(kCommentMessages.source(StepMessage::SaveTimeOut), InfoAudioError);
        return;
    }
    commentSaved(task, remarkAsKept(comment));
    if (m_commentSuccess)
        say(kCommentMessages.source(StepMessage::Success), InfoAudioSuccess);
}

void GeneralPageBase::saveAddress(const GeneralTask &task)
{
    const QByteArray mac = task.in().get(kMac).toByteArray().leftJustified(kMacBytes, '\0', true);
    const int newSubnet = task.in().number(kNewSubnet) & 0xFF;
    const int newDevice = task.in().number(kNewDevice) & 0xFF;
    unsigned char payload[kMacBytes + 2];
    for (int i = 0; i < kMacBytes; ++i)
        payload[i] = quint8(mac[i]);
    payload[kMacBytes] = quint8(newSubnet);
    payload[kMacBytes + 1] = quint8(newDevice);

    if (!setAddress(task.subnet, task.device, payload, kMacBytes + 2)) {
        say(kAddressMessages.source(StepMessage::SaveTimeOut), InfoAudioError);
        return;
    }
    const QString newInfo = QString::asprintf("%d-%d-%s", newSubnet, newDevice, task.model.toUtf8().constData());
    // The record changes in the GUI thread before the refill and the
    // window's retitle that the two signals below cause.
    QMetaObject::invokeMethod(
        this, [=] { commitAddress(newSubnet, newDevice, newInfo); }, Qt::QueuedConnection);
    m_subnetValue->setText(QString::asprintf("%d", newSubnet));
    m_deviceValue->setText(QString::asprintf("%d", newDevice));
    emit signalsUpdateDevlist();
    emit deviceChanged(newInfo);
    say(kAddressMessages.source(StepMessage::Success), InfoAudioSuccess);
}
