#include "ManageAddressDlg.h"

#include "BroadcastCollector.h"
#include "BusToolForm.h"
#include "FilterSubnetDlg.h"

#include "controls/EditListCtrl.h"
#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadLabel.h"
#include "database/CppSQLite3DB.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr quint16 kMacSearch = 0xF003;
constexpr quint16 kDetect = 0xE5F5;
constexpr quint16 kDetectAnswer = 0xE5F6;
constexpr quint16 kSetAddressByMac = 0xF005;
constexpr quint16 kSetDetectAddress = 0xE5F7;
constexpr unsigned int kSearchSilenceMs = 6000;
constexpr unsigned int kDetectSilenceMs = 2000;
constexpr quint8 kSuccess = 0xF8;

const BusToolForm::Column kColumns[ManageAddressDlg::ColumnCount] = {
    {QT_TRANSLATE_NOOP("ManageAddressDlg", "Status"), 80},
    {QT_TRANSLATE_NOOP("ManageAddressDlg", "SubNetID"), 120},
    {QT_TRANSLATE_NOOP("ManageAddressDlg", "DeviceID"), 120},
    {QT_TRANSLATE_NOOP("ManageAddressDlg", "Model"), 250},
    {QT_TRANSLATE_NOOP("ManageAddressDlg", "Description"), 250},
    {QT_TRANSLATE_NOOP("ManageAddressDlg", "Mac"), 0},
};

// The messages of a failed change, by job: time-out, refused.
struct SaveMessages {
    const char *timeOut;
    const char *failed;
};
const SaveMessages kByMac = {QT_TRANSLATE_NOOP("ManageAddressDlg", "Change Device Address %d-%d To %d-%d (Time Out)!"),
                             QT_TRANSLATE_NOOP("ManageAddressDlg", "Failed To Change Device Address %d-%d To %d-%d")};
const SaveMessages kByDetect = {QT_TRANSLATE_NOOP("ManageAddressDlg", "Change Detect Address %d-%d To %d-%d (Time Out)!"),
                                QT_TRANSLATE_NOOP("ManageAddressDlg", "Failed To Change Detect Address %d-%d To %d-%d!")};

QIcon statusIcon(bool ok)
{
    return QIcon(ok ? QStringLiteral(":/myImages/icons/ok.ico") : QStringLiteral(":/myImages/icons/cancel.ico"));
}

} // namespace

ManageAddressDlg::ManageAddressDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ManageAddressDlg"));
    setWindowTitle(tr("Manage Device Address"));

    auto *searchBox = new QGroupBox(tr("Search Online Devices By Subnet ID"), this);
    subnetBox = new QComboBox(searchBox);
    subnetBox->setObjectName(QStringLiteral("subnetBox"));
    subnetBox->setMinimumWidth(100);
    pushButtonSearch = new QPushButton(tr("Search"), searchBox);
    pushButtonStop = new QPushButton(tr("Stop"), searchBox);
    pushButtonSubnet = new QPushButton(tr("Subnet..."), searchBox);
    pushButtonDetectAddress = new QPushButton(tr("Detect Address"), searchBox);
    auto *searchRow = new QHBoxLayout(searchBox);
    searchRow->addWidget(subnetBox);
    for (QPushButton *b : {pushButtonSearch, pushButtonStop, pushButtonSubnet, pushButtonDetectAddress})
        searchRow->addWidget(b);
    searchRow->addStretch(1);

    pushButtonSave = new QPushButton(tr("Save"), this);
    pushButtonExit = new QPushButton(tr("Exit"), this);
    auto *saveColumn = new QVBoxLayout;
    saveColumn->addWidget(pushButtonSave);
    saveColumn->addWidget(pushButtonExit);

    auto *top = new QHBoxLayout;
    top->addWidget(searchBox, 8);
    top->addLayout(saveColumn, 2);

    countLabel = new ThreadLabel(tr("Total Devices:0"), this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setPalette(redPalette);

    auto *resultBox = new QGroupBox(tr("Search Result"), this);
    table = new EditListCtrl(15);
    table->setParent(resultBox);
    table->setObjectName(QStringLiteral("addressTable"));
    BusToolForm::setColumns(table, kColumns, "ManageAddressDlg");
    table->setCellWidgetData(ColSubnet, false, 0, 255, 0, true, false);
    table->setCellWidgetData(ColDevice, false, 0, 255, 0, true, false);
    table->setDynamicSort(true);
    BusToolForm::layOutList(this, top, countLabel, resultBox, table);

    connect(pushButtonSearch, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonSearch_clicked);
    connect(pushButtonStop, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonStop_clicked);
    connect(pushButtonSubnet, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonSubnet_clicked);
    connect(pushButtonDetectAddress, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonDetectAddress_clicked);
    connect(pushButtonSave, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonSave_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::close);
    connect(table, &EditListCtrl::listCtrlDataChanged, this, &ManageAddressDlg::listCtrlDataChanged);
    connect(table, &SortTableWidget::listSectionClicked, this, &ManageAddressDlg::listSectionClicked);

    FilterSubnetDlg::initSubnetComboBox(subnetBox);
}

ManageAddressDlg::~ManageAddressDlg()
{
    threadStop();
}

QString ManageAddressDlg::macText(const QByteArray &mac)
{
    QStringList pairs;
    for (char b : mac)
        pairs << QString::asprintf("%02X", quint8(b));
    return pairs.join(QLatin1Char('.'));
}

void ManageAddressDlg::disableDlgCtrl(bool disable)
{
    MyDialog::disableDlgCtrl(disable);
    pushButtonStop->setEnabled(true);
}

bool ManageAddressDlg::refuseWhileWorking()
{
    if (taskCode > 0) {
        emit signalsMessage(tr("Working...,please wait for moment!"), InfoAudioError);
        return true;
    }
    return false;
}

void ManageAddressDlg::startCollecting(Task task)
{
    table->setRowCount(0);
    countLabel->setText(tr("Total Devices:0"));
    m_seen.clear();
    m_edited = false;
    m_detectMode = task == Detect;
    bool ok = false;
    const int subnet = subnetBox->currentText().toInt(&ok);
    startTask(task, TaskInput().set(QStringLiteral("subnet"), ok ? subnet : 0));
}

void ManageAddressDlg::pushButtonSearch_clicked()
{
    if (refuseWhileWorking())
        return;
    if (subnetBox->count() == 0 || subnetBox->currentText().isEmpty()) {
        emit signalsMessage(tr("Please add subnet id firstly!"), InfoAudioError);
        return;
    }
    startCollecting(Search);
}

void ManageAddressDlg::pushButtonDetectAddress_clicked()
{
    if (refuseWhileWorking())
        return;
    startCollecting(Detect);
}

void ManageAddressDlg::pushButtonStop_clicked()
{
    threadStop();
}

void ManageAddressDlg::pushButtonSubnet_clicked()
{
    FilterSubnetDlg::editFor(this, subnetBox);
}

void ManageAddressDlg::listCtrlDataChanged(const QString &, int column)
{
    if (column == ColSubnet || column == ColDevice)
        m_edited = true;
}

void ManageAddressDlg::listSectionClicked(int)
{
    // The known addresses are item data of the ID cells and moved with
    // their rows; nothing to rebuild.
}

void ManageAddressDlg::addItem(quint16 type, quint8 subnetId, quint8 deviceId, const QString &mac)
{
    QString model, desc;
    SqlCursor rows = gl_backupSqlite3db.execQuery(QStringLiteral("select model,desc from tbl_map_type where type=?"),
                                                  {int(type)});
    if (rows.next()) {
        model = rows.value(0).toString();
        desc = rows.value(1).toString();
    }
    rows.finish();

    const int row = table->rowCount();
    table->insertRow(row);
    auto *status = new QTableWidgetItem(statusIcon(true), QString());
    status->setData(Qt::UserRole, 0);
    table->setItem(row, ColStatus, status);
    auto *subnet = new QTableWidgetItem(QString::number(subnetId));
    subnet->setData(KnownRole, int(subnetId));
    table->setItem(row, ColSubnet, subnet);
    auto *device = new QTableWidgetItem(QString::number(deviceId));
    device->setData(KnownRole, int(deviceId));
    table->setItem(row, ColDevice, device);
    table->setItem(row, ColModel, new QTableWidgetItem(model));
    table->setItem(row, ColDescription, new QTableWidgetItem(desc));
    table->setItem(row, ColMac, new QTableWidgetItem(mac));
    countLabel->setText(QString::asprintf("%s: %d", tr("Total Devices").toUtf8().constData(), table->rowCount()));
    sortList();
}

void ManageAddressDlg::sortList()
{
    const int rows = table->rowCount();
    const QColor base = palette().color(QPalette::Base);
    const QColor normalText = isNightMode(base) ? Qt::white : Qt::black;
    const auto paint = [this](int row, const QColor &background, const QColor &text) {
        for (int c = 0; c < ColumnCount; ++c) {
            if (QTableWidgetItem *item = table->item(row, c)) {
                item->setBackground(background);
                item->setForeground(text);
            }
        }
    };
    const auto mark = [this](int row, int value) {
        if (QTableWidgetItem *item = table->item(row, ColStatus))
            item->setData(Qt::UserRole, value);
    };
    const auto number = [this](int row, int column) {
        QTableWidgetItem *item = table->item(row, column);
        return item ? item->text().toInt() : -1;
    };
    for (int row = 0; row < rows; ++row) {
        QTableWidgetItem *status = table->item(row, ColStatus);
        if (status && status->data(Qt::UserRole).toInt() == 1) {
            paint(row, base, normalText);
            mark(row, 0);
        }
    }
    for (int upper = 0; upper < rows; ++upper) {
        bool matched = false;
        for (int lower = upper + 1; lower < rows; ++lower) {
            if (number(upper, ColSubnet) == number(lower, ColSubnet) && number(upper, ColDevice) == number(lower, ColDevice)) {
                mark(lower, 1);
                paint(lower, Qt::yellow, Qt::black);
                matched = true;
            }
        }
        if (matched) {
            mark(upper, 1);
            paint(upper, Qt::yellow, Qt::black);
        }
    }
}

void ManageAddressDlg::restoreKnownCells()
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column : {int(ColSubnet), int(ColDevice)}) {
            if (QTableWidgetItem *item = table->item(row, column))
                item->setText(QString::number(item->data(KnownRole).toInt()));
        }
    }
}

void ManageAddressDlg::pushButtonSave_clicked()
{
    if (refuseWhileWorking())
        return;
    if (!m_edited)
        return;
    if (table->rowCount() == 0) {
        emit signalsMessage(tr("No devices!"), InfoAudioError);
        return;
    }
    if (!m_detectMode) {
        startSave(SaveByMac);
        return;
    }
    if (Prompts::warning(this, tr("warning"),
                         tr("This will modify the Subnet ID/Device ID address of the device,do you want to save it?"),
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        startSave(SaveByDetect);
        return;
    }
    restoreKnownCells();
    m_edited = false;
}

void ManageAddressDlg::startSave(Task task)
{
    QVariantList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto cell = [this, row](int column) { return table->item(row, column); };
        if (!cell(ColSubnet) || !cell(ColDevice))
            continue;
        rows << QVariant(QVariantList{row, cell(ColSubnet)->data(KnownRole).toInt(), cell(ColDevice)->data(KnownRole).toInt(),
                                      cell(ColSubnet)->text().toInt(), cell(ColDevice)->text().toInt(),
                                      cell(ColMac) ? cell(ColMac)->text() : QString()});
    }
    startTask(task, TaskInput().set(QStringLiteral("rows"), rows));
}

void ManageAddressDlg::reject()
{
    threadStop();
    if (m_edited) {
        const QMessageBox::StandardButton answer = Prompts::warning(
            this, tr("warning"), tr("The data has been changed, do you want to save it\uFF1F"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            if (table->rowCount() > 0) {
                startSave(m_detectMode ? SaveByDetect : SaveByMac);
                return;     // stays open while the save runs
            }
            emit signalsMessage(tr("No devices!"), InfoAudioError);
        }
    }
    MyDialog::reject();
}

// ------------------------------------------------------------ worker side

bool ManageAddressDlg::isExist(quint8 subnet, quint8 device, const QString &mac)
{
    for (const Seen &s : m_seen)
        if (s.subnet == subnet && s.device == device && s.mac == mac)
            return true;
    m_seen.append({subnet, device, mac.left(255)});
    return false;
}

void ManageAddressDlg::parseRecvBuff(const ReplyView &answer, int subnetFilter)
{
    const quint8 subnet = answer.sourceSubnet();
    const quint8 device = answer.sourceDevice();
    const quint16 type = answer.sourceType();
    if (subnet != subnetFilter && subnetFilter != 255)
        return;
    if (subnet == 0 && device == 0 && type == 0)
        return;
    const QByteArray mac = answer.data().left(8);
    if (mac.size() < 8)
        return;
    const QString text = macText(mac);
    if (isExist(subnet, device, text))
        return;
    QMetaObject::invokeMethod(this, [this, type, subnet, device, text] { addItem(type, subnet, device, text); },
                              Qt::QueuedConnection);
}

void ManageAddressDlg::parseRecvDetectBuff(const ReplyView &answer)
{
    if (answer.opCode() != kDetectAnswer)
        return;
    const quint8 subnet = answer.sourceSubnet();
    const quint8 device = answer.sourceDevice();
    const quint16 type = answer.sourceType();
    if (subnet == 0 && device == 0 && type == 0)
        return;
    if (isExist(subnet, device, QString()))
        return;
    QMetaObject::invokeMethod(this, [this, type, subnet, device] { addItem(type, subnet, device, QString()); },
                              Qt::QueuedConnection);
}

void ManageAddressDlg::threadWork()
{
    switch (taskCode) {
    case Search: {
        const int subnet = taskInput().number(QStringLiteral("subnet"));
        BroadcastCollector::collect(kMacSearch, kSearchSilenceMs, [this] { return taskCode == Search; },
                                    [this, subnet](const ReplyView &answer) { parseRecvBuff(answer, subnet); });
        break;
    }
    case Detect:
        BroadcastCollector::collect(kDetect, kDetectSilenceMs, [this] { return taskCode == Detect; },
                                    [this](const ReplyView &answer) { parseRecvDetectBuff(answer); });
        break;
    case SaveByMac:
    case SaveByDetect:
        runSave(Task(int(taskCode)));
        break;
    default:
        break;
    }
}

void ManageAddressDlg::setRowOutcome(int row, bool ok, int subnet, int device)
{
    // GUI thread: the row's icon and its known (or restored) address.
    QMetaObject::invokeMethod(this, [this, row, ok, subnet, device] {
        if (QTableWidgetItem *status = table->item(row, ColStatus))
            status->setIcon(statusIcon(ok));
        const int values[2] = {subnet, device};
        const int columns[2] = {ColSubnet, ColDevice};
        for (int k = 0; k < 2; ++k) {
            if (QTableWidgetItem *item = table->item(row, columns[k])) {
                item->setText(QString::number(values[k]));
                item->setData(KnownRole, values[k]);
            }
        }
    }, Qt::QueuedConnection);
}

void ManageAddressDlg::runSave(Task task)
{
    const SaveMessages &texts = task == SaveByMac ? kByMac : kByDetect;
    const QVariantList rows = taskInput().get(QStringLiteral("rows")).toList();
    for (const QVariant &entry : rows) {
        const QVariantList r = entry.toList();
        const int row = r.value(0).toInt();
        const int knownSubnet = r.value(1).toInt();
        const int knownDevice = r.value(2).toInt();
        const int newSubnet = r.value(3).toInt() & 0xFF;
        const int newDevice = r.value(4).toInt() & 0xFF;
        if (r.value(3).toInt() == knownSubnet && r.value(4).toInt() == knownDevice)
            continue;
        bool answered = false;
        if (task == SaveByMac) {
            quint8 data[10] = {};
            hexToByte(r.value(5).toString(), data, QLatin1Char('.'), 8);
            data[8] = quint8(newSubnet);
            data[9] = quint8(newDevice);
            answered = gl_socket.getCmdResult(21, kSetAddressByMac, quint8(knownSubnet), quint8(knownDevice), data, 10,
                                              0, 3, 1000, BroadcastCollector::kCheckBits);
        } else {
            quint8 data[2] = {quint8(newSubnet), quint8(newDevice)};
            answered = gl_socket.getCmdResult(13, kSetDetectAddress, 0xFF, 0xFF, data, 2, 0, 1, 1000,
                                              BroadcastCollector::kCheckBits);
        }
        const ReplyView reply = gl_socket.reply();
        const bool success = answered && reply.byte(0) == kSuccess;
        if (!success) {
            setRowOutcome(row, false, knownSubnet, knownDevice);
            const char *text = answered ? texts.failed : texts.timeOut;
            emit signalsMessage(QString::asprintf(tr(text).toUtf8().constData(), knownSubnet, knownDevice,
                                                  newSubnet, newDevice),
                                InfoAudioError);
            return;
        }
        emit gl_socket.signalsUpdateAddress(reply.sourceSubnet(), reply.sourceDevice(), reply.sourceType(),
                                            knownSubnet, knownDevice);
        setRowOutcome(row, true, newSubnet, newDevice);
    }
    addressChanged = true;
    QMetaObject::invokeMethod(this, [this] {
        m_edited = false;
        sortList();
    }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
