#include "SearchDlg.h"

#include "BroadcastCollector.h"
#include "BusToolForm.h"
#include "FilterSubnetDlg.h"

#include "controls/NumericFieldRule.h"
#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "database/CppSQLite3DB.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr quint16 kRemarkRequest = 0x000E;
constexpr unsigned int kSilenceMs = 6000;

const BusToolForm::Column kColumns[] = {
    {QT_TRANSLATE_NOOP("SearchDlg", "Status"), 80},
    {QT_TRANSLATE_NOOP("SearchDlg", "SubNetID"), 120},
    {QT_TRANSLATE_NOOP("SearchDlg", "DeviceID"), 120},
    {QT_TRANSLATE_NOOP("SearchDlg", "Model"), 250},
    {QT_TRANSLATE_NOOP("SearchDlg", "Comment"), 250},
    {QT_TRANSLATE_NOOP("SearchDlg", "Description"), 0},
};

} // namespace

SearchDlg::SearchDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("SearchDlg"));
    setWindowTitle(tr("Search Online Devices"));

    auto *searchBox = new QGroupBox(tr("Search Online Devices"), this);
    subnetBox = new ThreadComboBox(searchBox);
    subnetBox->setObjectName(QStringLiteral("subnetBox"));
    subnetBox->setEditable(false);
    firstIdEdit = new QLineEdit(searchBox);
    lastIdEdit = new QLineEdit(searchBox);
    manualSubnetEdit = new QLineEdit(searchBox);
    manualDeviceEdit = new QLineEdit(searchBox);
    NumericFieldRule idRule;
    idRule.digitsOnly = false;
    for (QLineEdit *edit : {firstIdEdit, lastIdEdit, manualSubnetEdit, manualDeviceEdit}) {
        idRule.attach(edit);
        edit->setMaximumWidth(80);
    }
    pushButtonFastSearch = new QPushButton(tr("Search"), searchBox);
    pushButtonAdvancedSearch = new QPushButton(tr("Search"), searchBox);
    pushButtonManualSearch = new QPushButton(tr("Add"), searchBox);

    auto *grid = new QGridLayout(searchBox);
    grid->addWidget(new QLabel(tr("Fast Search:"), searchBox), 0, 0);
    grid->addWidget(pushButtonFastSearch, 0, 7);
    grid->addWidget(new QLabel(tr("Advanced Search:"), searchBox), 1, 0);
    grid->addWidget(new QLabel(tr("Subnet ID:"), searchBox), 1, 1);
    grid->addWidget(subnetBox, 1, 2);
    grid->addWidget(new QLabel(tr("Device ID:"), searchBox), 1, 3);
    grid->addWidget(firstIdEdit, 1, 4);
    grid->addWidget(new QLabel(tr("To"), searchBox), 1, 5);
    grid->addWidget(lastIdEdit, 1, 6);
    grid->addWidget(pushButtonAdvancedSearch, 1, 7);
    grid->addWidget(new QLabel(tr("Manual Search:"), searchBox), 2, 0);
    grid->addWidget(new QLabel(tr("Subnet ID:"), searchBox), 2, 1);
    grid->addWidget(manualSubnetEdit, 2, 2);
    grid->addWidget(new QLabel(tr("Device ID:"), searchBox), 2, 3);
    grid->addWidget(manualDeviceEdit, 2, 4);
    grid->addWidget(pushButtonManualSearch, 2, 7);

    pushButtonSubnet = new QPushButton(tr("Subnet..."), this);
    pushButtonAddAll = new QPushButton(tr("Add All"), this);
    pushButtonStopSearch = new QPushButton(tr("Stop Search"), this);
    pushButtonExit = new QPushButton(tr("Exit"), this);
    pushButtonAddAll->setObjectName(QStringLiteral("pushButtonAddAll"));
    auto *buttons = new QGridLayout;
    buttons->addWidget(pushButtonSubnet, 0, 0);
    buttons->addWidget(pushButtonAddAll, 0, 1);
    buttons->addWidget(pushButtonStopSearch, 1, 0);
    buttons->addWidget(pushButtonExit, 1, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(searchBox, 8);
    top->addLayout(buttons, 2);

    countLabel = new ThreadLabel(tr("Total Devices:0"), this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setPalette(redPalette);

    auto *resultBox = new QGroupBox(tr("Current Online Deivces"), this);
    resultTable = new SortTableWidget(resultBox);
    resultTable->setObjectName(QStringLiteral("resultTable"));
    BusToolForm::setColumns(resultTable, kColumns, "SearchDlg");
    BusToolForm::layOutList(this, top, countLabel, resultBox, resultTable);

    connect(pushButtonFastSearch, &QPushButton::clicked, this, &SearchDlg::pushButtonFastSearch_clicked);
    connect(pushButtonAdvancedSearch, &QPushButton::clicked, this, &SearchDlg::pushButtonAdvancedSearch_clicked);
    connect(pushButtonManualSearch, &QPushButton::clicked, this, &SearchDlg::pushButtonManualSearch_clicked);
    connect(pushButtonSubnet, &QPushButton::clicked, this, &SearchDlg::pushButtonSubnet_clicked);
    connect(pushButtonStopSearch, &QPushButton::clicked, this, &SearchDlg::pushButtonStopSearch_clicked);
    connect(pushButtonAddAll, &QPushButton::clicked, this, &SearchDlg::pushButtonAddAll_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::close);

    FilterSubnetDlg::initSubnetComboBox(subnetBox);
    gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_search"));
}

SearchDlg::~SearchDlg()
{
    threadStop();
}

void SearchDlg::disableDlgCtrl(bool disable)
{
    MyDialog::disableDlgCtrl(disable);
    pushButtonStopSearch->setEnabled(true);
}

bool SearchDlg::refuseWhileWorking()
{
    if (taskCode > 0) {
        emit signalsMessage(tr("Working...,please wait for moment!"), InfoAudioError);
        return true;
    }
    return false;
}

void SearchDlg::startFreshSearch(Task task, bool fast, const TaskInput &input)
{
    resultTable->setRowCount(0);
    countLabel->setText(tr("Total Devices:0"));
    gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_search"));
    m_seen.clear();
    m_pendingResults = false;
    m_fast = fast;
    startTask(task, input);
}

void SearchDlg::pushButtonFastSearch_clicked()
{
    if (refuseWhileWorking())
        return;
    startFreshSearch(FastSearch, true, TaskInput());
}

void SearchDlg::pushButtonAdvancedSearch_clicked()
{
    if (refuseWhileWorking())
        return;
    if (subnetBox->count() == 0 || subnetBox->currentText().isEmpty()) {
        emit signalsMessage(tr("Please add subnet id firstly!"), InfoAudioError);
        return;
    }
    const int subnet = subnetBox->currentText().toInt();
    if (subnet == 255) {
        startFreshSearch(FastSearch, true, TaskInput());
        return;
    }
    if (firstIdEdit->text().isEmpty() || lastIdEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input device id!"), InfoAudioError);
        return;
    }
    const int first = firstIdEdit->text().toInt();
    const int last = lastIdEdit->text().toInt();
    if (first > last) {
        emit signalsMessage(tr("Invalid device id range!"), InfoAudioError);
        return;
    }
    startFreshSearch(AdvancedSearch, false,
                     TaskInput().set(QStringLiteral("subnet"), subnet & 0xFF)
                                .set(QStringLiteral("first"), first & 0xFF)
                                .set(QStringLiteral("last"), last & 0xFF));
}

void SearchDlg::pushButtonManualSearch_clicked()
{
    if (refuseWhileWorking())
        return;
    if (manualSubnetEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id!"), InfoAudioError);
        return;
    }
    if (manualDeviceEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input device id!"), InfoAudioError);
        return;
    }
    const int subnet = manualSubnetEdit->text().toInt() & 0xFF;
    const int device = manualDeviceEdit->text().toInt() & 0xFF;
    SqlCursor rows = gl_backupSqlite3db.execQuery(
        QStringLiteral("select 1 from tbl_search where subnet_id=? and dev_id=?"), {subnet, device});
    const bool listed = rows.next();
    rows.finish();
    if (listed) {
        emit signalsMessage(tr("The device has existed!"), InfoAudioError);
        return;
    }
    startTask(ManualSearch, TaskInput().set(QStringLiteral("subnet"), subnet).set(QStringLiteral("device"), device));
}

void SearchDlg::pushButtonSubnet_clicked()
{
    FilterSubnetDlg::editFor(this, subnetBox);
}

void SearchDlg::pushButtonStopSearch_clicked()
{
    threadStop();
}

void SearchDlg::threadWork()
{
    const TaskInput &input = taskInput();
    switch (taskCode) {
    case FastSearch:
        BroadcastCollector::collect(kRemarkRequest, kSilenceMs, [this] { return taskCode == FastSearch; },
                                    [this](const ReplyView &answer) { parseRecvBuff(answer); });
        break;
    case AdvancedSearch: {
        const int subnet = input.number(QStringLiteral("subnet"));
        const int last = input.number(QStringLiteral("last"));
        for (int device = input.number(QStringLiteral("first")); device <= last && taskCode == AdvancedSearch; ++device) {
            if (gl_socket.getCmdResult(BusFrame::kStandardMinLength, kRemarkRequest, quint8(subnet), quint8(device),
                                       nullptr, 0, 0, 5, 300, 0xFFFFFFFF))
                parseRecvBuff(gl_socket.reply());
        }
        break;
    }
    case ManualSearch:
        if (gl_socket.getCmdResult(BusFrame::kStandardMinLength, kRemarkRequest,
                                   quint8(input.number(QStringLiteral("subnet"))),
                                   quint8(input.number(QStringLiteral("device"))), nullptr, 0, 0, 3, 2000, 0xFFFFFFFF))
            parseRecvBuff(gl_socket.reply());
        else if (!stopRequested())
            emit signalsMessage(tr("The device is not on-line, you can not add!"), InfoAudioError);
        break;
    default:
        break;
    }
}

QString SearchDlg::remarkOf(const ReplyView &answer)
{
    const int count = qMin<int>(answer.length(), 31) - BusFrame::kStandardMinLength;
    QByteArray bytes = answer.data().left(qMax(0, count));
    while (!bytes.isEmpty() && quint8(bytes.back()) == 0xFF)
        bytes.chop(1);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

void SearchDlg::parseRecvBuff(const ReplyView &answer)
{
    if (!answer.isFrame())
        return;
    const quint8 subnet = answer.sourceSubnet();
    const quint8 device = answer.sourceDevice();
    const quint16 type = answer.sourceType();
    if (subnet == 0 && device == 0 && type == 0)
        return;
    const quint16 key = quint16(subnet << 8 | device);
    if (m_seen.contains(key))
        return;
    m_seen.insert(key);
    const QString remark = remarkOf(answer);
    QMetaObject::invokeMethod(this, [this, type, subnet, device, remark] { addItem(type, subnet, device, remark); },
                              Qt::QueuedConnection);
}

void SearchDlg::addItem(quint16 type, quint8 subnetId, quint8 deviceId, const QString &remark)
{
    QString model = QString::asprintf("0x%04x", type).toUpper();
    QString desc;
    SqlCursor rows = gl_backupSqlite3db.execQuery(QStringLiteral("select model,desc from tbl_map_type where type=?"),
                                                  {int(type)});
    if (rows.next()) {
        model = rows.value(0).toString();
        desc = rows.value(1).toString();
    }
    rows.finish();
    const QString info = QString::asprintf("%d-%d-%s", subnetId, deviceId, model.toUtf8().constData());

    const int row = resultTable->rowCount();
    resultTable->insertRow(row);
    auto *status = new QTableWidgetItem(QIcon(isZigbeeKep(type) ? QStringLiteral(":/myImages/png/zigbee/zigbee_online.png")
                                                                 : QStringLiteral(":/myImages/icons/ok.ico")),
                                        QString());
    resultTable->setItem(row, 0, status);
    resultTable->setItem(row, 1, new QTableWidgetItem(QString::number(subnetId)));
    resultTable->setItem(row, 2, new QTableWidgetItem(QString::number(deviceId)));
    resultTable->setItem(row, 3, new QTableWidgetItem(model));
    resultTable->setItem(row, 4, new QTableWidgetItem(remark));
    resultTable->setItem(row, 5, new QTableWidgetItem(desc));

    if (!gl_backupSqlite3db.execDML(
            QStringLiteral("insert into tbl_search(status,subnet_id,dev_id,type,info,model,remark,desc) "
                           "values(1,?,?,?,?,?,?,?)"),
            {int(subnetId), int(deviceId), int(type), info, model, remark.isNull() ? QStringLiteral("") : remark,
             desc.isNull() ? QStringLiteral("") : desc}))
        emit signalsMessage(tr("Failed To Save Device %1-%2!").arg(subnetId).arg(deviceId), InfoAudioError);
    countLabel->setText(QString::asprintf("%s: %d", tr("Total Devices").toUtf8().constData(), resultTable->rowCount()));
    m_pendingResults = true;
}

bool SearchDlg::updateTable()
{
    SqlCursor rows = gl_backupSqlite3db.execQuery(
        QStringLiteral("select status,subnet_id,dev_id,type,info,model,remark,desc from tbl_online "
                       "order by subnet_id,dev_id"));
    QList<QVariantList> stored;
    while (rows.next()) {
        QVariantList row;
        for (int c = 0; c < 8; ++c)
            row << rows.value(c);
        stored << row;
    }
    rows.finish();
    for (const QVariantList &row : stored) {
        SqlCursor found = gl_backupSqlite3db.execQuery(
            QStringLiteral("select 1 from tbl_search where subnet_id=? and dev_id=?"), {row[1], row[2]});
        const bool listed = found.next();
        found.finish();
        if (listed)
            continue;
        if (!gl_backupSqlite3db.execDML(
                QStringLiteral("insert into tbl_search(status,subnet_id,dev_id,type,info,model,remark,desc) "
                               "values(?,?,?,?,?,?,?,?)"),
                row))
            return false;
    }
    return true;
}

void SearchDlg::pushButtonAddAll_clicked()
{
    if (resultTable->rowCount() == 0) {
        emit signalsMessage(tr("No devices!"), InfoAudioError);
        return;
    }
    const bool fast = m_fast;
    const bool done = gl_backupSqlite3db.transaction([this, fast] {
        if (fast && !gl_backupSqlite3db.execDML(QStringLiteral("update tbl_online set status =0")))
            return false;
        return updateTable()
            && gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_online"))
            && gl_backupSqlite3db.execDML(QStringLiteral("insert into tbl_online select * from tbl_search"));
    });
    if (!done) {
        emit signalsMessage(tr("Failed To Add Devices!"), InfoAudioError);
        return;
    }
    m_pendingResults = false;
    accept();
}

void SearchDlg::reject()
{
    threadStop();
    if (m_pendingResults) {
        const QMessageBox::StandardButton answer = Prompts::warning(
            this, tr("warning"), tr("The devices are not on the list of online devices. Do you want to add them now?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            pushButtonAddAll_clicked();
            return;     // accepted, or the failure was shown and the dialog stays
        }
        m_pendingResults = false;
    }
    MyDialog::reject();
}
