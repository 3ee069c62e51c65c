#include "ZigbeeGatewayDlg.h"

#include "BusToolForm.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/DNSUnlockPasswordDlg.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadProgressBar.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

using namespace GatewayFrames;

const char ZigbeeGatewayDlg::kDaemonV4100[] = ":/myFiles/gateway_app/v4100/VOQGatewayApp";
const char ZigbeeGatewayDlg::kDaemonV5100[] = ":/myFiles/gateway_app/v5100/VOQGatewayApp";

namespace {

const BusToolForm::Column kColumns[ZigbeeGatewayDlg::ColumnCount] = {
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "MAC"), 140},   // the whole MAC in the default font
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "SDK"), 100},
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "SubID"), 50},
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "DevID"), 50},
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Interface"), 100},
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Proto"), 100},
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "IP"), 100},
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Firmware Version"), 220},
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Daemon Version"), 120},
    {QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Update Time(Every 30s)"), 0},
};

// The texts of one kind of transfer: [0] daemon (port 6000), [1] firmware (6020).
struct TransferTexts {
    quint16 port;
    const char *invalid;
    const char *prepare;
    const char *prepareTimeOut;
    const char *sending;
    const char *openFailed;
    const char *empty;
    const char *sendingTimeOut;
    const char *sent;
    const char *statusTimeOut;
    const char *upgraded;           // after the restart
    const char *upgradedPowerCycle; // without the restart, before the red part
};
const TransferTexts kTransfer[2] = {
    {6000, QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "The daemon upgrading file is invalid!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Prepare for daemon upgrading."),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Prepare for daemon upgrading (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Sending daemon upgrading file in progress."),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Failed to open daemon upgrading file!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "The daemon upgrading file can not be empty!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Sending daemon upgrading file in progress (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "<font color='#0000ff'>The daemon upgrading file has been sent and the gateway application needs to upgrade,</font>"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Get the daemon upgrading status (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "<font color='#0000ff'>The daemon has been successfully upgraded.</font>"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "<font color='#0000ff'>The daemon has been successfully upgraded </font>")},
    {6020, QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "The firmware upgrading file is invalid!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Prepare for firmware upgrading."),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Prepare for firmware upgrading (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Sending firmware upgrading file in progress."),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Failed to open firmware upgrading file!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "The firmware upgrading file can not be empty!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Sending firmware upgrading file in progress (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "<font color='#0000ff'>The firmware upgrading file has been sent and the gateway application needs to upgrade,</font>"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Get the firmware upgrading status (Time Out)!"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "<font color='#0000ff'>The firmware has been successfully upgraded.</font>"),
     QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "<font color='#0000ff'>The firmware has been successfully upgraded </font>")},
};

const char kFirstDaemonFirmware[] = "VOQ ZB Gateway V1.04";
const char kAutoRestartFirmware[] = "VOQ ZB Gateway V1.13";
const char kH5[] = "H5";
const QByteArray kElfMagic("\x7F" "ELF", 4);
constexpr quint16 kRestart = 0xA158;
constexpr quint8 kSuccess = 0xF8;
constexpr int kSdkRole = Qt::UserRole;   // item data of the SDK cell: loaded

bool acceptedName(const QString &fileName)
{
    return fileName.contains(QLatin1String(".so"), Qt::CaseInsensitive) || !fileName.contains(QLatin1Char('.'));
}

} // namespace

ZigbeeGatewayDlg::ZigbeeGatewayDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ZigbeeGatewayDlg"));
    setWindowTitle(tr("VOQ Mesh Hub Gateways"));
    setAcceptDrops(true);
    const QPalette statusPalette = changeTextColor(palette().color(QPalette::Base), 0);

    auto *upgradeBox = new QGroupBox(tr("Firmware Upgrade"), this);
    labelFilePath = new ThreadLabel(upgradeBox);
    labelFilePath->setObjectName(QStringLiteral("labelFilePath"));
    labelStatus = new ThreadLabel(upgradeBox);
    labelStatus->setObjectName(QStringLiteral("labelStatus"));
    // The status texts are the dialog's own (coloured) texts, never a device's.
    labelStatus->setTextFormat(Qt::RichText);
    labelElapsed = new ThreadLabel(upgradeBox);
    labelElapsed->setObjectName(QStringLiteral("labelElapsed"));
    for (ThreadLabel *l : {labelFilePath, labelStatus, labelElapsed})
        l->setPalette(statusPalette);
    progressBar = new ThreadProgressBar(upgradeBox);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setVisible(false);
    pushButtonSelect = new QPushButton(tr("Select..."), upgradeBox);
    pushButtonUpgrade = new QPushButton(tr("Upgrade"), upgradeBox);
    pushButtonStop = new QPushButton(tr("Stop"), upgradeBox);
    pushButtonDeleteAll = new QPushButton(tr("Delete All"), upgradeBox);

    auto *pathGrid = new QGridLayout;
    pathGrid->addWidget(new QLabel(tr("Upgrade File Path:"), upgradeBox), 0, 0);
    pathGrid->addWidget(labelFilePath, 0, 1);
    pathGrid->setColumnStretch(2, 1);
    pathGrid->setRowStretch(1, 1);
    auto *grid = new QGridLayout(upgradeBox);
    grid->addLayout(pathGrid, 0, 0);
    grid->addWidget(pushButtonSelect, 0, 1, Qt::AlignRight);
    grid->addWidget(labelStatus, 1, 0);
    grid->addWidget(pushButtonUpgrade, 1, 1, Qt::AlignRight);
    grid->addWidget(labelElapsed, 2, 0);
    grid->addWidget(pushButtonStop, 2, 1, Qt::AlignRight);
    grid->addWidget(progressBar, 3, 0);
    grid->addWidget(pushButtonDeleteAll, 3, 1, Qt::AlignRight);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 1);

    auto *listBox = new QGroupBox(tr("Device List"), this);
    deviceTableWidget = new ThreadTableWidget(listBox);
    deviceTableWidget->setObjectName(QStringLiteral("deviceTableWidget"));
    BusToolForm::setColumns(deviceTableWidget, kColumns, "ZigbeeGatewayDlg");
    deviceTableWidget->setDynamicSort(false);
    // Several rows can be selected, so that "Upgrade" can refuse it.
    deviceTableWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *listLayout = new QGridLayout(listBox);
    listLayout->addWidget(deviceTableWidget, 0, 0);

    auto *note = new QLabel(tr("Note: on a VOQ Mesh Hub of the first generation with firmware older than 1.04, the daemon "
                               "and the firmware are updated together only by uploading the new firmware once, and once "
                               "more after the SDK has loaded."),
                            this);
    note->setWordWrap(true);
    note->setPalette(redPalette);

    auto *layout = new QGridLayout(this);
    layout->addWidget(upgradeBox, 0, 0);
    layout->addWidget(listBox, 1, 0);
    layout->addWidget(note, 2, 0);
    layout->setRowStretch(1, 1);
    setMinimumSize(1280, 728);

    connect(pushButtonSelect, &QPushButton::clicked, this, &ZigbeeGatewayDlg::pushButtonSelect_clicked);
    connect(pushButtonUpgrade, &QPushButton::clicked, this, &ZigbeeGatewayDlg::pushButtonUpgrade_clicked);
    connect(pushButtonStop, &QPushButton::clicked, this, &ZigbeeGatewayDlg::pushButtonStop_clicked);
    connect(pushButtonDeleteAll, &QPushButton::clicked, this, &ZigbeeGatewayDlg::pushButtonDeleteAll_clicked);
    connect(&gl_socket, &BroadcastSocket::dataIsComming, this, &ZigbeeGatewayDlg::dataIsComming);
}

ZigbeeGatewayDlg::~ZigbeeGatewayDlg()
{
    threadStop();
}

void ZigbeeGatewayDlg::disableDlgCtrl(bool disable)
{
    MyDialog::disableDlgCtrl(disable);
    pushButtonStop->setEnabled(true);
}

void ZigbeeGatewayDlg::reject()
{
    threadStop();
    MyDialog::reject();
}

// ------------------------------------------------------------ gateway list

void ZigbeeGatewayDlg::dataIsComming(quint8 *buf, qint64 len, QHostAddress sender, quint16)
{
    if (!gl_socket.isValidAddress(sender))
        return;
    const std::optional<GatewayStatus> status = parseStatus(buf, qMin<qint64>(len, BusFrame::kBufferSize));
    if (!status)
        return;
    int row = -1;
    for (int r = 0; r < deviceTableWidget->rowCount(); ++r) {
        QTableWidgetItem *mac = deviceTableWidget->item(r, ColMac);
        if (mac && mac->text() == status->mac) {
            row = r;
            break;
        }
    }
    if (row < 0) {
        row = deviceTableWidget->rowCount();
        deviceTableWidget->insertRow(row);
    }
    auto *sdk = new QTableWidgetItem(QIcon(status->sdkLoaded ? QStringLiteral(":/myImages/icons/green.ico")
                                                             : QStringLiteral(":/myImages/icons/red.ico")),
                                     status->sdkLoaded ? tr("Loaded") : tr("Not Loaded"));
    sdk->setData(kSdkRole, status->sdkLoaded);
    const QString texts[ColumnCount] = {status->mac, QString(), status->subnet, status->device, status->interface,
                                        status->proto, status->ip, status->firmware, status->daemon, status->time};
    for (int c = 0; c < ColumnCount; ++c)
        deviceTableWidget->setItem(row, c, c == ColSdk ? sdk : new QTableWidgetItem(texts[c]));
}

void ZigbeeGatewayDlg::pushButtonDeleteAll_clicked()
{
    deviceTableWidget->setRowCount(0);
}

void ZigbeeGatewayDlg::pushButtonStop_clicked()
{
    threadStop();
}

// ------------------------------------------------------------ file choice

bool ZigbeeGatewayDlg::chooseFile(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !acceptedName(info.fileName()))
        return false;
    isDaemonFile = !info.fileName().contains(QLatin1String(".so"), Qt::CaseInsensitive);
    labelFilePath->setText(info.absoluteFilePath());
    return true;
}

void ZigbeeGatewayDlg::pushButtonSelect_clicked()
{
    QString folder;
    getConfig(QStringLiteral("getOpenFileName"), QStringLiteral("upgradeGatewayApplication"), folder);
    const QString path = Prompts::getOpenFileName(this, tr("Open"), folder, QStringLiteral("so(*.so);;executable(*.*)"));
    if (chooseFile(path))
        setConfig(QStringLiteral("getOpenFileName"), QStringLiteral("upgradeGatewayApplication"), QFileInfo(path).absolutePath());
}

void ZigbeeGatewayDlg::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && acceptedName(urls.first().fileName()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ZigbeeGatewayDlg::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    const QString path = urls.first().toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    isDaemonFile = !QFileInfo(path).fileName().contains(QLatin1String(".so"), Qt::CaseInsensitive);
    labelFilePath->setText(QFileInfo(path).absoluteFilePath());
}

// ------------------------------------------------------------ "Upgrade"

void ZigbeeGatewayDlg::pushButtonUpgrade_clicked()
{
    const auto refuse = [this](const QString &text) { emit signalsMessage(text, InfoAudioError); };
    if (gl_net_style != 0)
        return refuse(tr("Please select local network!"));
    const QString path = labelFilePath->text();
    if (path.isEmpty())
        return refuse(tr("Please select upgrade file!"));
    if (deviceTableWidget->rowCount() == 0)
        return refuse(tr("No devices!"));
    const QList<int> rows = deviceTableWidget->selectedRows();
    if (rows.isEmpty())
        return refuse(tr("Please select one device!"));
    if (rows.size() > 1)
        return refuse(tr("Don't select many devices!"));
    selectedRow = rows.first();

    QFile file(path);
    if (file.exists() && blockCount(file.size()) > kMaxBlocks)
        return refuse(tr("The upgrading file is too large!"));
    const QTableWidgetItem *sdkItem = deviceTableWidget->item(selectedRow, ColSdk);
    const bool sdkLoaded = sdkItem && sdkItem->data(kSdkRole).toBool();
    const QString base = baseText(deviceTableWidget->item(selectedRow, ColFirmware)->text());
    const QString mismatch = tr("The upgrade file does not match the target device, please check again.");
    const auto confirmed = [this](bool withPassword) {
        if (Prompts::warning(this, tr("warning"),
                             tr("Please double-check whether the upgrade file is correct,otherwise it will lead to "
                                "unpredictable risks,and whether to continue the upgrade?"),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        return !withPassword || DNSUnlockPasswordDlg::confirm(this);
    };

    if (isDaemonFile) {
        if (!sdkLoaded)
            return refuse(tr("The SDK is not loaded yet!"));
        if (base.contains(QLatin1String(kH5))) {
            autoRestart = true;
            if (path != QLatin1String(kDaemonV5100))
                return refuse(mismatch);
        } else if (textLess(base, QLatin1String(kFirstDaemonFirmware))) {
            return refuse(tr("The firmware version can not be lower than 1.04, please upgrade the firmware first!"));
        } else {
            autoRestart = !textLess(base, QLatin1String(kAutoRestartFirmware));
        }
        // A daemon runs on the gateway: only a program for it is sent.
        if (!file.open(QIODevice::ReadOnly) || file.read(4) != kElfMagic)
            return refuse(tr("The daemon upgrading file is not a program for the gateway!"));
        file.close();
        if (confirmed(true))
            startJob(true, base);
        return;
    }

    const QString name = QFileInfo(path).fileName();
    if (name.contains(QLatin1String(kH5))) {
        autoRestart = true;
        if (!sdkLoaded) {
            if (confirmed(false))
                startJob(false, base);
            return;
        }
        if (!base.contains(QLatin1String(kH5)))
            return refuse(mismatch);
        startJob(false, base);
        return;
    }
    autoRestart = fileVersion(name) >= 1.13 - 1e-9;
    if (!sdkLoaded) {
        if (confirmed(false))
            startJob(false, base);
        return;
    }
    if (base.contains(QLatin1String(kH5)))
        return refuse(mismatch);
    startJob(false, base);
}

void ZigbeeGatewayDlg::startJob(bool daemon, const QString &base)
{
    if (threadRunning())
        return;
    const auto cell = [this](int column) {
        const QTableWidgetItem *item = deviceTableWidget->item(selectedRow, column);
        return item ? item->text() : QString();
    };
    const QTableWidgetItem *sdkItem = deviceTableWidget->item(selectedRow, ColSdk);
    labelStatus->setText(QString());
    labelElapsed->setText(QString());
    progressBar->setVisible(false);
    // The worker works on this copy of the row: status frames may replace
    // the row's cells meanwhile.
    startTask(Upload, TaskInput()
                          .set(QStringLiteral("mac"), cell(ColMac))
                          .set(QStringLiteral("sdk"), sdkItem && sdkItem->data(kSdkRole).toBool())
                          .set(QStringLiteral("base"), base)
                          .set(QStringLiteral("daemon"), cell(ColDaemon))
                          .set(QStringLiteral("path"), labelFilePath->text())
                          .set(QStringLiteral("isDaemon"), daemon)
                          .set(QStringLiteral("autoRestart"), autoRestart));
}

// ------------------------------------------------------------ the job

void ZigbeeGatewayDlg::showStatus(const QString &text)
{
    labelStatus->setText(text);
    showElapsed();
}

void ZigbeeGatewayDlg::showElapsed()
{
    labelElapsed->setText(QString::asprintf("%d s", int(QDateTime::currentSecsSinceEpoch() - m_jobStart)));
}

void ZigbeeGatewayDlg::threadWork()
{
    if (taskCode == Upload)
        runJob();
}

void ZigbeeGatewayDlg::runJob()
{
    const TaskInput &in = taskInput();
    progressBar->setVisible(false);
    progressBar->setValue(0);
    m_jobStart = QDateTime::currentSecsSinceEpoch();
    const bool daemon = in.flag(QStringLiteral("isDaemon"));
    const QString path = in.string(QStringLiteral("path"));
    if (daemon) {
        if (!upgradeFile(path, true))
            return;
        msleep(5000);
    } else {
        if (in.flag(QStringLiteral("sdk"))) {
            const QString base = in.string(QStringLiteral("base"));
            const QString daemonText = in.string(QStringLiteral("daemon"));
            QString renewal;
            if (base.contains(QLatin1String(kH5))) {
                if (textLess(daemonText, QStringLiteral("V1.00")))
                    renewal = QString::fromLatin1(kDaemonV5100);
            } else if (!textLess(base, QLatin1String(kFirstDaemonFirmware)) && textLess(daemonText, QStringLiteral("V1.07"))) {
                renewal = QString::fromLatin1(kDaemonV4100);
            }
            if (!renewal.isEmpty()) {
                // The gateway's own daemons are not part of this tool: the
                // old daemon must be renewed first with a file of the maker.
                if (!QFile::exists(renewal)) {
                    emit signalsMessage(tr("The daemon of the gateway is too old for this firmware, please upgrade the "
                                           "daemon first!"),
                                        InfoAudioError);
                    return;
                }
                if (!upgradeFile(renewal, true))
                    return;
                showStatus(tr(kTransfer[0].upgraded));
                msleep(5000);
                progressBar->setVisible(false);
                progressBar->setValue(0);
            }
        }
        if (!upgradeFile(path, false))
            return;
        msleep(5000);
    }

    const TransferTexts &texts = kTransfer[daemon ? 0 : 1];
    if (in.flag(QStringLiteral("autoRestart"))) {
        showStatus(tr("<font color='#0000ff'>The gateway application is waiting for an automatic restart.</font>"));
        msleep(daemon ? 1000 : 5000);
        QByteArray mac = macBytes(in.string(QStringLiteral("mac")));
        if (!gl_socket.getCmdResult(17, kRestart, 0xFF, 0xFF, reinterpret_cast<quint8 *>(mac.data()), 6, 6, 3, 2000,
                                    0xFFFFFFF7)) {
            emit signalsMessage(tr("Reset Device (Time Out)!"), InfoAudioError);
            return;
        }
        if (gl_socket.reply().byte(6) != kSuccess) {
            emit signalsMessage(tr("Failed To Reset Device!"), InfoAudioError);
            return;
        }
        showStatus(tr(texts.upgraded));
    } else {
        showStatus(tr(texts.upgradedPowerCycle)
                   + tr("<font color='#ff0000'>and needs to be powered off and on again to take effect.</font>"));
    }
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

bool ZigbeeGatewayDlg::ownRequest(bool daemonPort, const QByteArray &frame, quint8 command, unsigned int tries,
                                  unsigned int timeoutMs)
{
    for (unsigned int t = 0; t < tries; ++t) {
        if (stopRequested())
            return false;
        gl_socket.resetRecvBuff();
        QByteArray copy = frame;
        gl_socket.send(reinterpret_cast<quint8 *>(copy.data()), copy.size(), QHostAddress(QHostAddress::Broadcast),
                       daemonPort ? 6000 : 6020);
        if (waitAnswer(command, timeoutMs))
            return true;
    }
    return false;
}

bool ZigbeeGatewayDlg::waitAnswer(quint8 command, unsigned int timeoutMs)
{
    const QString mac = taskInput().string(QStringLiteral("mac"));
    return gl_socket.waitFor([&](const quint8 *buf, qint64 len) { return isAnswer(buf, len, command, mac); },
                             timeoutMs);
}

bool ZigbeeGatewayDlg::upgradeFile(const QString &path, bool daemon)
{
    const TransferTexts &texts = kTransfer[daemon ? 0 : 1];
    const auto fail = [this](const char *text) {
        emit signalsMessage(tr(text), InfoAudioError);
        return false;
    };
    if (path.isEmpty())
        return fail(texts.invalid);
    const QByteArray mac = macBytes(taskInput().string(QStringLiteral("mac")));
    showStatus(tr(texts.prepare));
    if (!ownRequest(daemon, request(Prepare, mac), Prepare, 3, 2000))
        return fail(texts.prepareTimeOut);
    showStatus(tr(texts.sending));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(texts.openFailed);
    if (file.size() < 1)
        return fail(texts.empty);
    const QByteArray content = file.readAll();
    file.close();
    gl_socket.resetRecvBuff();

    const int count = blockCount(content.size());
    if (count > kMaxBlocks)
        return fail(texts.invalid);
    QByteArray last;
    for (int n = 0; n < count; ++n) {
        if (stopRequested())
            return fail(texts.sendingTimeOut);
        last = dataBlock(mac, content, n);
        QByteArray copy = last;
        gl_socket.send(reinterpret_cast<quint8 *>(copy.data()), copy.size(), QHostAddress(QHostAddress::Broadcast),
                       texts.port);
        showStatus(QString::asprintf("%d/%d(%d%%)", n + 1, count, (n + 1) * 100 / count));
        msleep(10);
    }
    bool confirmed = waitAnswer(DataBlock, 2000);
    for (int resend = 0; !confirmed && resend < 3 && !stopRequested(); ++resend) {
        QByteArray copy = last;
        gl_socket.send(reinterpret_cast<quint8 *>(copy.data()), copy.size(), QHostAddress(QHostAddress::Broadcast),
                       texts.port);
        confirmed = waitAnswer(DataBlock, 2000);
    }
    if (!confirmed || stopRequested())
        return fail(texts.sendingTimeOut);
    showStatus(tr(texts.sent) + tr("<font color='#ff0000'>it will take some seconds,please wait for moment.</font>"));

    if (!ownRequest(daemon, request(UploadStatus, mac), UploadStatus, 3, 2000))
        return fail(texts.statusTimeOut);
    progressBar->setValue(0);
    progressBar->setVisible(true);
    // The current step and the step count, from the answer's own bytes.
    const auto field = [](int offset) {
        const qint64 body = qMin<qint64>(gl_socket.recvLength, gl_socket.recvBuff[2] << 8 | gl_socket.recvBuff[3]) - 2;
        return body >= offset + 2 ? int(gl_socket.recvBuff[offset] << 8 | gl_socket.recvBuff[offset + 1]) : 0;
    };
    const auto stepOf = [&field] { return field(14); };
    const int steps = field(16);
    int step = stepOf();
    showElapsed();
    while (step + 1 < steps) {
        if (!waitAnswer(UploadStatus, 5000) || stopRequested())
            return fail(texts.statusTimeOut);
        step = stepOf();
        progressBar->setValue((step * 100 + 100) / steps);
        showElapsed();
    }
    if (steps <= 0 || step + 1 >= steps)
        progressBar->setValue(100);
    return true;
}
