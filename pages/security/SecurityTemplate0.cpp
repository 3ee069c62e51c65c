#include "SecurityTemplate0.h"

#include "controls/CommandText.h"
#include "controls/NumericFieldRule.h"
#include "core/Globals.h"
#include "core/bus/BusTimeouts.h"
#include "core/bus/DeviceInfo.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/QueryHelpers.h"
#include "editors/EditFunctionDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr quint16 kSetting = 0x2024;
constexpr quint8 kReadAddress = 0x92;
constexpr quint8 kWriteAddress = 0x93;
constexpr quint16 kCommandRead = 0xDC2B;
constexpr quint16 kCommandWrite = 0xDC2D;
constexpr quint8 kCommandRecord = 9;
constexpr quint8 kResultOk = 0xF8;
constexpr int kPanel9010 = 9010;

const char *const kRemoteKeys[SecurityTemplate0::KeyCount] = {
    QT_TRANSLATE_NOOP("SecurityTemplate0", "VACATION"), QT_TRANSLATE_NOOP("SecurityTemplate0", "AWAY"),
    QT_TRANSLATE_NOOP("SecurityTemplate0", "NIGHT"), QT_TRANSLATE_NOOP("SecurityTemplate0", "DISARM"),
    QT_TRANSLATE_NOOP("SecurityTemplate0", "PANIC BUTTON"), QT_TRANSLATE_NOOP("SecurityTemplate0", "DURESS")};

// The first remote key's number in the panel's command table, by type.
struct KeyShift {
    int deviceType;
    int shift;
};
const KeyShift kKeyShifts[] = {{kPanel9010, 20}, {0x802C, 7}, {0x8096, 7}};

// Firmware from which a panel keeps a security address; other types always do.
struct Gate {
    int deviceType;
    float from;
};
const Gate kAddressGates[] = {{0x802C, 2.07f}, {kPanel9010, 3.15f}};
// Firmware from which the editor offers the UPB types; other types always.
const Gate kUPBGates[] = {{kPanel9010, 1.99f}};

template<size_t N>
bool passes(const Gate (&gates)[N], int deviceType, float version)
{
    for (const Gate &g : gates)
        if (g.deviceType == deviceType)
            return meets(version, g.from);
    return true;
}

// The three address fields: above 255 becomes "255" while typing; empty,
// 0 or less becomes "1" when editing ends.
NumericFieldRule addressRule()
{
    NumericFieldRule rule;
    rule.maximum = 255;
    rule.minimum = 1;
    rule.emptyText = QStringLiteral("1");
    rule.digitsOnly = false;
    return rule;
}

const QString kSubnetKey = QStringLiteral("subnet");
const QString kDeviceKey = QStringLiteral("device");
const QString kTypeKey = QStringLiteral("type");
const QString kKeyNumber = QStringLiteral("key");
const QString kSecurityIds = QStringLiteral("securityIds");
const QString kAddress = QStringLiteral("address");

} // namespace

SecurityTemplate0::SecurityTemplate0(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("SecurityTemplate0"));

    auto *selectBox = new QGroupBox(tr("Select Devices"), this);
    auto *selectGrid = new QGridLayout(selectBox);
    m_devicePicker = new ThreadComboBox(this);
    m_devicePicker->setObjectName(QStringLiteral("comboBoxDevice"));
    m_keyPicker = new ThreadComboBox(this);
    m_keyPicker->setObjectName(QStringLiteral("comboBoxRemoteKey"));
    for (ThreadComboBox *picker : {m_devicePicker, m_keyPicker}) {
        picker->setEditable(false);
        picker->setMinimumWidth(200);
    }
    for (const char *key : kRemoteKeys)
        m_keyPicker->addItem(tr(key));
    selectGrid->addWidget(new QLabel(tr("Device:"), selectBox), 0, 0);
    selectGrid->addWidget(m_devicePicker, 0, 1);
    selectGrid->addWidget(new QLabel(tr("Remote Key:"), selectBox), 1, 0);
    selectGrid->addWidget(m_keyPicker, 1, 1);
    selectGrid->setColumnStretch(2, 1);
    selectGrid->setRowStretch(2, 1);

    m_addressGroup = new ThreadGroupBox(tr("Security Address Setting"), this);
    m_addressGroup->setObjectName(QStringLiteral("groupBoxSecurityAddress"));
    auto *addressGrid = new QGridLayout(m_addressGroup);
    m_securityPicker = new ThreadComboBox(m_addressGroup);
    m_securityPicker->setObjectName(QStringLiteral("comboBoxSecurityDevice"));
    m_save = new QPushButton(tr("Save"), m_addressGroup);
    m_save->setObjectName(QStringLiteral("pushButtonSecurityAddress"));
    // Return finishes a field's editing; it must not press Save.
    m_save->setAutoDefault(false);
    addressGrid->addWidget(new QLabel(tr("Security Device Comment:"), m_addressGroup), 0, 0);
    addressGrid->addWidget(m_securityPicker, 0, 1);
    addressGrid->addWidget(m_save, 0, 2, Qt::AlignRight);
    struct Field {
        ThreadLineEdit **edit;
        const char *caption;
        const char *name;
    };
    const Field fields[] = {{&m_subnet, QT_TR_NOOP("Security Subnet ID:"), "lineEditSecuritySubnet"},
                            {&m_device, QT_TR_NOOP("Security Device ID:"), "lineEditSecurityDevice"},
                            {&m_area, QT_TR_NOOP("Security Area NO:"), "lineEditSecurityArea"}};
    int row = 1;
    for (const Field &f : fields) {
        *f.edit = new ThreadLineEdit(m_addressGroup);
        (*f.edit)->setObjectName(QString::fromLatin1(f.name));
        addressRule().install(*f.edit);
        addressGrid->addWidget(new QLabel(tr(f.caption), m_addressGroup), row, 0);
        addressGrid->addWidget(*f.edit, row, 1);
        connect(*f.edit, &QLineEdit::textChanged, this, &SecurityTemplate0::textChanged);
        connect(*f.edit, &QLineEdit::editingFinished, this, &SecurityTemplate0::editingFinished);
        ++row;
    }
    addressGrid->setRowStretch(row, 1);

    auto *tableBox = new QGroupBox(this);
    auto *tableLayout = new QVBoxLayout(tableBox);
    m_commandTable = new ThreadTableWidget(this);
    m_commandTable->setObjectName(QStringLiteral("tableWidgetCommand"));
    m_commandTable->setColumnCount(8);
    m_commandTable->setHorizontalHeaderLabels({tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"),
                                               tr("Prm3"), tr("Prm4")});
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int c = 0; c < 7; ++c)
        m_commandTable->setColumnWidth(c, widths[c]);
    m_commandTable->setDynamicSort(false);
    tableLayout->addWidget(m_commandTable);

    auto *column = new QGridLayout;
    column->setSpacing(20);
    column->addWidget(selectBox, 0, 0);
    column->addWidget(m_addressGroup, 1, 0);
    column->addWidget(tableBox, 2, 0);
    column->setRowStretch(2, 1);
    auto *page = new QHBoxLayout(this);
    page->setSpacing(20);
    page->addLayout(column, 9);
    page->addLayout(new QVBoxLayout, 1);

    connect(m_devicePicker, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SecurityTemplate0::comboBoxChange);
    connect(m_keyPicker, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SecurityTemplate0::comboBoxChange);
    connect(m_securityPicker, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SecurityTemplate0::comboBoxChange);
    connect(m_save, &QPushButton::clicked, this, &SecurityTemplate0::pushButtonSecurityAddress_clicked);
    connect(m_commandTable, &QTableWidget::itemDoubleClicked, this,
            &SecurityTemplate0::commandTableWidgetItemDoubleClicked);
    connect(this, &MyDialog::dlgChanged, this, &SecurityTemplate0::setDlgChanged);
    resize(400, 300);
}

SecurityTemplate0::~SecurityTemplate0()
{
    // The worker fills the table and fields: end it while the page is whole.
    threadStop();
}

// ------------------------------------------------------------- rules

int SecurityTemplate0::commandShift(int deviceType)
{
    for (const KeyShift &k : kKeyShifts)
        if (k.deviceType == deviceType)
            return k.shift;
    return 0;
}

bool SecurityTemplate0::hasSecurityAddress(int deviceType, float version)
{
    return passes(kAddressGates, deviceType, version);
}

bool SecurityTemplate0::offersUPB(int deviceType, float version)
{
    return passes(kUPBGates, deviceType, version);
}

// ------------------------------------------------------------- GUI side

void SecurityTemplate0::updateDevlist()
{
    resetCmbContent(m_devicePicker);
}

void SecurityTemplate0::resetDlgCtrl()
{
    m_commandTable->setRowCount(0);
    m_securityPicker->setCurrentIndex(-1);
    m_subnet->setText(QString());
    m_device->setText(QString());
    m_area->setText(QString());
}

void SecurityTemplate0::loadSecurityDevices()
{
    QStringList remarks;
    QStringList ids;
    const SqlStatement sql(
        QStringLiteral("select security_id, remark from tbl_project_security_easy_command order by security_id"));
    getTextsFromDb(sql, QStringLiteral("remark"), remarks, gl_backupSqlite3db);
    getValuesFromDb(sql, QStringLiteral("security_id"), ids, gl_backupSqlite3db);
    const QSignalBlocker block(m_securityPicker);
    m_securityPicker->clear();
    for (int i = 0; i < remarks.size() && i < ids.size(); ++i)
        m_securityPicker->addItem(remarks.at(i), ids.at(i).toInt());
    m_securityPicker->setCurrentIndex(-1);
}

bool SecurityTemplate0::startPageTask(int code)
{
    if (threadRunning())
        return false;
    TaskInput input;
    input.set(kSubnetKey, subnetId).set(kDeviceKey, deviceId).set(kTypeKey, deviceType);
    if (code == TaskReadAll || code == TaskReadCommands) {
        m_tableKeyIndex = qMax(0, m_keyPicker->currentIndex());
        m_tableKey = m_tableKeyIndex + getCommandShift();
        input.set(kKeyNumber, m_tableKey);
        QVariantList ids;
        for (int i = 0; i < m_securityPicker->count(); ++i)
            ids << m_securityPicker->itemData(i);
        input.set(kSecurityIds, ids);
    } else if (code == TaskSaveAddress) {
        QByteArray data(1, char(kWriteAddress));
        for (const ThreadLineEdit *edit : {m_subnet, m_device, m_area})
            data.append(char(quint8(edit->text().toInt())));
        input.set(kAddress, data);
    }
    return startTask(code, input);
}

void SecurityTemplate0::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    loadSecurityDevices();
    startPageTask(TaskReadAll);
}

void SecurityTemplate0::disableDlgCtrl(bool disable, bool tables)
{
    MyDialog::disableDlgCtrl(disable, tables);
    // A read fills the table for the key shown until it ends.
    m_keyPicker->setEnabled(!disable);
}

void SecurityTemplate0::disableDlgCtrl(bool disable)
{
    MyDialog::disableDlgCtrl(disable);
    m_keyPicker->setEnabled(!disable);
}

void SecurityTemplate0::setDlgChanged()
{
    m_addressGroup->setVisible(isSecurityAddress());
}

void SecurityTemplate0::comboBoxChange(int index)
{
    if (index < 0 || devicePicked(m_devicePicker))
        return;
    if (sender() == m_keyPicker) {
        if (keepWhileRunning(m_keyPicker, m_tableKeyIndex))
            return;
        startPageTask(TaskReadCommands);
    } else if (sender() == m_securityPicker) {
        const SqlStatement sql(QStringLiteral("select subnet_id, device_id from tbl_project_security_easy_command "
                                              "where security_id=? order by id"),
                               {m_securityPicker->itemData(index).toInt()});
        if (!isRecordExist(sql, gl_backupSqlite3db))
            return;
        m_subnet->setText(QString::number(getValueFromDb(sql, QStringLiteral("subnet_id"), gl_backupSqlite3db)));
        m_device->setText(QString::number(getValueFromDb(sql, QStringLiteral("device_id"), gl_backupSqlite3db)));
    }
}

void SecurityTemplate0::textChanged(const QString &text)
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (!edit)
        return;
    const QString fixed = addressRule().whileTyping(text);
    if (fixed != text)
        edit->setText(fixed);
}

void SecurityTemplate0::editingFinished()
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (!edit)
        return;
    const QString fixed = addressRule().onFinish(edit->text());
    if (fixed != edit->text())
        edit->setText(fixed);
}

void SecurityTemplate0::pushButtonSecurityAddress_clicked()
{
    if (!isSecurityAddress())
        return;
    if (m_subnet->text().isEmpty() || m_device->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoAudioError);
        return;
    }
    if (m_area->text().isEmpty()) {
        emit signalsMessage(tr("Please input area no!"), InfoAudioError);
        return;
    }
    startPageTask(TaskSaveAddress);
}

void SecurityTemplate0::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0)
        return;
    // A read still fills the table: its rows are not complete yet.
    if (threadRunning())
        return;
    if (m_commandTable->rowCount() == 0) {
        emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"),
                            InfoAudioError);
        return;
    }
    EditFunctionDlg dialog(this);
    dialog.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dialog.firmwareVersion = firmwareVersion;
    dialog.commandTable = m_commandTable;
    dialog.currentKey = m_tableKey;
    dialog.writeOpcode = kCommandWrite;
    dialog.recordLength = kCommandRecord;
    dialog.allowBroadcast = false;
    dialog.allowUPB = offersUPB(deviceType, firmwareVersion);
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}

void SecurityTemplate0::selectSecurityDevice(int securityId)
{
    const QSignalBlocker block(m_securityPicker);
    m_securityPicker->setCurrentIndex(m_securityPicker->findData(securityId));
}

// --------------------------------------------------------------- worker

bool SecurityTemplate0::request(quint16 op, const QByteArray &data, unsigned echo)
{
    QByteArray bytes = data;
    const TaskInput &in = taskInput();
    return gl_socket.getCmdResult(quint8(11 + data.size()), op, quint8(in.number(kSubnetKey)),
                                  quint8(in.number(kDeviceKey)), reinterpret_cast<unsigned char *>(bytes.data()),
                                  unsigned(data.size()), echo, BusTimeout::StandardTries, BusTimeout::Standard,
                                  unsigned(-1));
}

void SecurityTemplate0::threadWork()
{
    switch (taskCode) {
    case TaskReadAll: {
        const TaskInput &in = taskInput();
        QString firmware;
        float version = 0;
        if (!getFirmwareVersion(in.number(kSubnetKey), in.number(kDeviceKey), unsigned(in.number(kTypeKey)), firmware,
                                version)) {
            emit signalsMessage(tr("Get Firmware Version (Time Out)!"), InfoAudioError);
            break;
        }
        QMetaObject::invokeMethod(this, [this, version] { firmwareVersion = version; }, Qt::QueuedConnection);
        emit tabWidgetChanged(firmware, version, 0, 0);
        emit dlgChanged();
        if (getSecurityAddress(version))
            refreshCommandList();
        break;
    }
    case TaskReadCommands:
        refreshCommandList();
        break;
    case TaskSaveAddress: {
        if (!request(kSetting, taskInput().get(kAddress).toByteArray(), 1)) {
            if (!stopRequested())
                emit signalsMessage(tr("Save Security Address Setting (Time Out)!"), InfoAudioError);
            break;
        }
        if (gl_socket.reply().byteOr(1, 0) == kResultOk)
            emit signalsMessage(tr("Success!"), InfoAudioSuccess);
        else
            emit signalsMessage(tr("Failed To Save Security Address Setting!"), InfoAudioError);
        break;
    }
    default:
        break;
    }
}

bool SecurityTemplate0::getSecurityAddress(float version)
{
    const TaskInput &in = taskInput();
    if (!hasSecurityAddress(in.number(kTypeKey), version))
        return true;
    if (!request(kSetting, QByteArray(1, char(kReadAddress)), 1)) {
        if (!stopRequested())
            emit signalsMessage(tr("Get Security Address Setting (Time Out)!"), InfoAudioError);
        return false;
    }
    const ReplyView reply = gl_socket.reply();
    if (reply.dataLength() < 5 || reply.byteOr(1, 0) != kResultOk) {
        emit signalsMessage(tr("Failed To Get Security Address Setting!"), InfoAudioError);
        return false;
    }
    const int subnet = reply.byteOr(2, 0);
    const int device = reply.byteOr(3, 0);
    m_subnet->setText(QString::number(subnet));
    m_device->setText(QString::number(device));
    m_area->setText(QString::number(reply.byteOr(4, 0)));

    // The first app-project row of that module, in the table's own order.
    const SqlStatement sql(QStringLiteral("select security_id from tbl_project_security_easy_command "
                                          "where subnet_id=? and device_id=? order by id"),
                           {subnet, device});
    if (isRecordExist(sql, gl_sqlite3db)) {
        const int securityId = getValueFromDb(sql, QStringLiteral("security_id"), gl_sqlite3db);
        if (in.get(kSecurityIds).toList().contains(QVariant(securityId)))
            QMetaObject::invokeMethod(this, [this, securityId] { selectSecurityDevice(securityId); },
                                      Qt::QueuedConnection);
    }
    return true;
}

bool SecurityTemplate0::refreshCommandList()
{
    m_commandTable->setRowCount(0);
    const int key = taskInput().number(kKeyNumber);
    for (int number = 1; number <= CommandsPerKey; ++number) {
        if (stopRequested())
            return false;
        QByteArray data;
        data.append(char(quint8(key))).append(char(quint8(number)));
        // The reply: key, then number, type, subnet, device, Prm1..Prm4.
        if (!request(kCommandRead, data, 2) || gl_socket.reply().dataLength() < 9) {
            if (!stopRequested())
                emit signalsMessage(tr("Get %1th Command (Time Out)!").arg(number), InfoAudioError);
            return false;
        }
        const QByteArray record = gl_socket.reply().data().mid(1, 8);
        initCommandList(m_commandTable, reinterpret_cast<const unsigned char *>(record.constData()), 0);
    }
    return true;
}
