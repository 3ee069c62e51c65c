#include "SecurityTargetPage.h"

#include "SecurityCommandDlg.h"

#include "controls/CommandText.h"
#include "controls/NumericFieldRule.h"
#include "core/bus/BusTimeouts.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kSubnet = QStringLiteral("device/subnet");
const QString kDevice = QStringLiteral("device/device");
const QString kType = QStringLiteral("device/type");
const QString kArea = QStringLiteral("area");
const QString kKind = QStringLiteral("kind");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");

const quint8 kOk = 0xF8;

// From and To: 1 to the tab's last target, digits only.
NumericFieldRule rangeRule(int maxTarget)
{
    NumericFieldRule rule;
    rule.maximum = maxTarget;
    rule.minimum = 1;
    rule.emptyText = QStringLiteral("1");
    rule.digits = 2;
    return rule;
}
} // namespace

SecurityTargetPage::SecurityTargetPage(const char *className, QWidget *parent)
    : MyDialog(parent)
    , m_className(className)
{
    setObjectName(QString::fromLatin1(className));
    resize(400, 300);
}

SecurityTargetPage::~SecurityTargetPage()
{
    // The worker fills the tables: end it while the page is whole.
    threadStop();
}

void SecurityTargetPage::buildForm(const Layout &layout, const QList<QWidget *> &selectExtras, QWidget *settings,
                                   QWidget *status)
{
    m_layout = layout;

    auto *selectBox = new QGroupBox(tr("Select Devices"), this);
    selectBox->setObjectName(QStringLiteral("groupBoxSelectDevices"));
    auto *selectGrid = new QGridLayout(selectBox);
    m_devicePicker = new ThreadComboBox(this);
    m_devicePicker->setObjectName(QStringLiteral("comboBoxDevice"));
    m_devicePicker->setEditable(false);
    m_devicePicker->setMinimumWidth(200);
    m_areaPicker = new ThreadComboBox(this);
    m_areaPicker->setObjectName(QStringLiteral("comboBoxArea"));
    m_areaPicker->setEditable(false);
    m_areaPicker->setMinimumWidth(200);
    for (int a = 1; a <= AreaCount; ++a)
        m_areaPicker->addItem(QString::number(a));
    int column = 0;
    selectGrid->addWidget(new QLabel(tr("Device:"), selectBox), 0, column++);
    selectGrid->addWidget(m_devicePicker, 0, column++);
    selectGrid->addWidget(new QLabel(tr("Area:"), selectBox), 0, column++);
    selectGrid->addWidget(m_areaPicker, 0, column++);
    for (QWidget *w : selectExtras)
        selectGrid->addWidget(w, 0, column++);
    selectGrid->setColumnStretch(column, 1);

    auto *targets = new QGroupBox(layout.targetsTitle, this);
    targets->setObjectName(QStringLiteral("groupBoxTargets"));
    auto *targetRow = new QHBoxLayout(targets);
    targetRow->setSpacing(20);
    if (!layout.kinds.isEmpty()) {
        m_kindList = new ThreadTableWidget(this);
        m_kindList->setObjectName(QStringLiteral("tableWidgetPreview"));
        m_kindList->setColumnCount(1);
        m_kindList->setHorizontalHeaderLabels({QString()});
        m_kindList->setIconSize(QSize(48, 48));
        m_kindList->setDynamicSort(false);
        targetRow->addWidget(m_kindList, 2);
    } else if (layout.leftPart) {
        targetRow->addWidget(layout.leftPart, 2);
    }

    auto *right = new QGridLayout;
    column = 0;
    if (status)
        right->addWidget(status, 0, column++);
    m_from = new ThreadLineEdit(QStringLiteral("1"), this);
    m_from->setObjectName(QStringLiteral("lineEditFrom"));
    m_to = new ThreadLineEdit(QStringLiteral("8"), this);
    m_to->setObjectName(QStringLiteral("lineEditTo"));
    rangeRule(layout.maxTarget).install(m_from);
    rangeRule(layout.maxTarget).install(m_to);
    m_confirm = new QPushButton(tr("Confirm"), this);
    m_confirm->setObjectName(QStringLiteral("pushButtonConfirm"));
    right->addWidget(new QLabel(layout.rangeCaption, targets), 0, column++);
    right->addWidget(m_from, 0, column++);
    right->addWidget(new QLabel(tr("To"), targets), 0, column++);
    right->addWidget(m_to, 0, column++);
    right->addWidget(m_confirm, 0, column++, Qt::AlignRight);
    right->setColumnStretch(column - 1, 1);
    m_targetTable = new ThreadTableWidget(this);
    m_targetTable->setObjectName(QStringLiteral("tableWidgetCommand"));
    m_targetTable->setColumnCount(8);
    m_targetTable->setHorizontalHeaderLabels({tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"),
                                              tr("Prm3"), tr("Prm4")});
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int c = 0; c < 7; ++c)
        m_targetTable->setColumnWidth(c, widths[c]);
    m_targetTable->setDynamicSort(false);
    right->addWidget(m_targetTable, 1, 0, 1, column);
    right->setRowStretch(1, 1);
    targetRow->addLayout(right, 8);

    auto *page = new QGridLayout(this);
    page->setSpacing(20);
    int row = 0;
    page->addWidget(selectBox, row++, 0);
    if (settings)
        page->addWidget(settings, row++, 0);
    page->addWidget(targets, row, 0);
    page->setRowStretch(row, 1);

    if (m_kindList)
        connect(m_kindList, &QTableWidget::itemClicked, this, &SecurityTargetPage::previewTableWidgetItemClicked);
    connect(m_from, &QLineEdit::textChanged, this, &SecurityTargetPage::textChanged);
    connect(m_to, &QLineEdit::textChanged, this, &SecurityTargetPage::textChanged);
    connect(m_from, &QLineEdit::editingFinished, this, &SecurityTargetPage::editingFinished);
    connect(m_to, &QLineEdit::editingFinished, this, &SecurityTargetPage::editingFinished);
    connect(m_confirm, &QPushButton::clicked, this, &SecurityTargetPage::pushButtonConfirm_clicked);
    connect(m_targetTable, &QTableWidget::itemDoubleClicked, this,
            &SecurityTargetPage::commandTableWidgetItemDoubleClicked);
    connect(m_devicePicker, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SecurityTargetPage::comboBoxChange);
    connect(m_areaPicker, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SecurityTargetPage::comboBoxChange);
    loadPreviewList();
}

void SecurityTargetPage::loadPreviewList()
{
    if (!m_kindList)
        return;
    m_kindList->setRowCount(0);
    for (int k = 0; k < m_layout.kinds.size(); ++k) {
        auto *item = new QTableWidgetItem(
            QIcon(QStringLiteral(":/myImages/gif/security_module/icon%1.gif").arg(m_layout.iconBase + k + 1)),
            QCoreApplication::translate("SecurityTargetPage", m_layout.kinds.at(k).text));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_kindList->insertRow(k);
        m_kindList->setItem(k, 0, item);
        m_kindList->setRowHeight(k, 48);
    }
    if (m_kindList->rowCount() > 0) {
        if (m_selectedKind < 0 || m_selectedKind >= m_kindList->rowCount())
            m_selectedKind = 0;
        m_kindList->selectRow(m_selectedKind);
    }
}

// ------------------------------------------------------------- GUI side

bool SecurityTargetPage::startPageTask(int code, bool tables)
{
    if (threadRunning())
        return false;
    TaskInput input;
    input.set(kSubnet, subnetId).set(kDevice, deviceId).set(kType, deviceType);
    input.set(kArea, m_areaPicker->currentIndex() + 1).set(kKind, m_selectedKind);
    input.set(kFrom, m_from->text().toInt()).set(kTo, m_to->text().toInt());
    addOwnInput(input);
    m_keepTablesEnabled = !tables;
    if (code == TaskReadAll || code == m_layout.targetsTask) {
        m_tableArea = m_areaPicker->currentIndex();
        m_tableKind = m_selectedKind;
    }
    return startTask(code, input);
}

void SecurityTargetPage::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    startPageTask(TaskReadAll, true);
}

void SecurityTargetPage::resetDlgCtrl()
{
    resetOwnControls();
    m_targetTable->setRowCount(0);
}

void SecurityTargetPage::updateDevlist()
{
    resetCmbContent(m_devicePicker);
}

void SecurityTargetPage::disableDlgCtrl(bool disable, bool tables)
{
    MyDialog::disableDlgCtrl(disable, tables);
    lockChoices(disable);
}

void SecurityTargetPage::disableDlgCtrl(bool disable)
{
    disableDlgCtrl(disable, !(disable && m_keepTablesEnabled));
}

void SecurityTargetPage::lockChoices(bool locked)
{
    if (m_kindList)
        m_kindList->setEnabled(!locked);
    m_areaPicker->setEnabled(!locked);
    for (QWidget *w : lockedDuringRead())
        w->setEnabled(!locked);
}

void SecurityTargetPage::previewTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!m_kindList || !item || item->row() < 0 || item->row() == m_selectedKind)
        return;
    if (threadRunning()) {
        // The running read fills the table for the kind shown selected.
        m_kindList->selectRow(m_selectedKind);
        return;
    }
    m_selectedKind = item->row();
    startPageTask(m_layout.targetsTask, false);
}

void SecurityTargetPage::textChanged(const QString &text)
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (edit != m_from && edit != m_to)
        return;
    const QString fixed = rangeRule(m_layout.maxTarget).whileTyping(text);
    if (fixed != text)
        edit->setText(fixed);
}

void SecurityTargetPage::editingFinished()
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (edit != m_from && edit != m_to)
        return;
    const QString fixed = rangeRule(m_layout.maxTarget).onFinish(edit->text());
    if (fixed != edit->text())
        edit->setText(fixed);
    if (m_to->text().toInt() < m_from->text().toInt())
        m_from->setText(m_to->text());
}

void SecurityTargetPage::showNotRead()
{
    emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"), InfoAudioError);
}

void SecurityTargetPage::pushButtonConfirm_clicked()
{
    if (m_targetTable->rowCount() == 0) {
        showNotRead();
        return;
    }
    startPageTask(m_layout.targetsTask, true);
}

void SecurityTargetPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0)
        return;
    // A read still fills the table: its rows are not complete yet.
    if (threadRunning())
        return;
    SecurityCommandDlg dlg(this);
    dlg.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dlg.firmwareVersion = firmwareVersion;
    dlg.writeOperation = m_layout.writeOp;
    dlg.commandTable = m_targetTable;
    dlg.areaText = QString::asprintf("%d", m_areaPicker->currentIndex() + 1);
    if (m_layout.kindByte)
        dlg.kindText = QString::asprintf("%d", m_selectedKind + 1);
    dlg.noKindByte = !m_layout.kindByte;
    dlg.initDlgCtrl();
    Prompts::exec(&dlg);
}

void SecurityTargetPage::comboBoxChange(int index)
{
    if (index < 0 || devicePicked(m_devicePicker))
        return;
    if (sender() == m_areaPicker) {
        // The running read is for the area shown until it ends.
        if (keepWhileRunning(m_areaPicker, m_tableArea))
            return;
        refresh();
    }
}

bool SecurityTargetPage::takeOwnChoice(ThreadComboBox *picker, int index, int &held)
{
    if (index < 0)
        return false;
    // The running read fills the controls for the choice they show.
    if (keepWhileRunning(picker, held))
        return false;
    held = index;
    return true;
}

// ---------------------------------------------------------------- hooks

void SecurityTargetPage::addOwnInput(TaskInput &) const
{
}

void SecurityTargetPage::resetOwnControls()
{
}

bool SecurityTargetPage::readKindStatus(int, int)
{
    return true;
}

void SecurityTargetPage::runOwnTask(int)
{
}

// --------------------------------------------------------------- worker

int SecurityTargetPage::taskSubnet() const { return taskInput().number(kSubnet); }
int SecurityTargetPage::taskDevice() const { return taskInput().number(kDevice); }
int SecurityTargetPage::taskType() const { return taskInput().number(kType); }
int SecurityTargetPage::taskArea() const { return taskInput().number(kArea); }
int SecurityTargetPage::taskKind() const { return taskInput().number(kKind, -1); }

void SecurityTargetPage::say(const QString &text, InfoAudioType type)
{
    emit signalsMessage(text, type);
}

QByteArray SecurityTargetPage::bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data.append(char(quint8(v)));
    return data;
}

bool SecurityTargetPage::request(quint16 op, std::initializer_list<int> values, unsigned echo)
{
    return request(op, bytes(values), echo);
}

bool SecurityTargetPage::request(quint16 op, const QByteArray &data, unsigned echo)
{
    QByteArray bytes = data.isEmpty() ? QByteArray(1, '\0') : data;
    return gl_socket.getCmdResult(quint8(11 + data.size()), op, quint8(taskSubnet()), quint8(taskDevice()),
                                  reinterpret_cast<unsigned char *>(bytes.data()), unsigned(data.size()), echo,
                                  BusTimeout::StandardTries, BusTimeout::Standard, unsigned(-1));
}

bool SecurityTargetPage::writeRecord(quint16 op, const QByteArray &data, const char *timeOut, const char *failed)
{
    if (!request(op, data, 0)) {
        if (!stopRequested())
            say(QString::fromLatin1(timeOut));
        return false;
    }
    if (gl_socket.reply().byteOr(0, 0) != kOk) {
        say(QString::fromLatin1(failed));
        return false;
    }
    return true;
}

void SecurityTargetPage::threadWork()
{
    if (taskCode == TaskReadAll) {
        QString firmware;
        float version = 0;
        if (!getFirmwareVersion(taskSubnet(), taskDevice(), unsigned(taskType()), firmware, version)) {
            say(tr("Get Firmware Version (Time Out)!"));
            return;
        }
        QMetaObject::invokeMethod(this, [this, version] { firmwareVersion = version; }, Qt::QueuedConnection);
        emit tabWidgetChanged(firmware, version, 0, 0);
        emit dlgChanged();
        if (readOwnSettings())
            refreshCommandList();
    } else if (taskCode == m_layout.targetsTask) {
        refreshCommandList();
    } else {
        runOwnTask(taskCode);
    }
}

bool SecurityTargetPage::refreshCommandList()
{
    const int kind = taskKind();
    if (m_layout.kindByte && kind < 0)
        return false;
    m_targetTable->setRowCount(0);
    const int area = taskArea();
    if (m_layout.kindByte && !readKindStatus(area, kind + 1))
        return false;
    // Records without the kind byte have every later field one byte early.
    const int shift = m_layout.kindByte ? 0 : -1;
    const int to = taskInput().number(kTo);
    for (int n = taskInput().number(kFrom); n <= to; ++n) {
        if (stopRequested())
            return false;
        bool ok = m_layout.kindByte ? request(m_layout.readOp, {area, kind + 1, n}, 3)
                                    : request(m_layout.readOp, {area, n}, 2);
        const ReplyView got = gl_socket.reply();
        // A reply too short for a whole record counts as none.
        ok = ok && got.dataLength() >= 10 + shift;
        if (!ok) {
            if (!stopRequested())
                say(QStringLiteral("Get %1th Command (Time Out)!").arg(n));
            return false;
        }
        EasyCommand command;
        command.setCommandNo(QString::asprintf("%d", n));
        command.subId = got.byteOr(4 + shift, 0);
        command.devId = got.byteOr(5 + shift, 0);
        command.type = got.byteOr(3 + shift, 0);
        command.prm1 = got.byteOr(6 + shift, 0);
        command.prm2 = got.byteOr(7 + shift, 0);
        command.prm3 = got.byteOr(8 + shift, 0);
        command.prm4 = got.byteOr(9 + shift, 0);
        QString type = QStringLiteral("Invalid Switch");
        QString subnet = QString::number(command.subId);
        QString device = QString::number(command.devId);
        QString prm1 = QStringLiteral("N/A"), prm2 = prm1, prm3 = prm1, prm4 = prm1;
        getCommandText(2, taskType(), command, type, subnet, device, prm1, prm2, prm3, prm4);
        m_targetTable->appendRow({QString::number(n), type, subnet, device, prm1, prm2, prm3, prm4});
    }
    return true;
}
