#include "OTAUpgradeDlg.h"

#include "OtaFrames.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Clock.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadProgressBar.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

constexpr quint16 kGatewayPort = 6000;
constexpr unsigned int kRequestTries = 3;
constexpr unsigned int kRequestTimeoutMs = 2000;
constexpr unsigned int kStoreTimeoutMs = 5000;
constexpr unsigned long kBlockPauseMs = 10;

const char kSettingsGroup[] = "getOpenFileName";
const char kSettingsKey[] = "otaUpgrade";

const char kPrepareText[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg", "Prepare for sending ota upgrading file.");
const char kPrepareTimeOut[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg", "Prepare for sending ota upgrading file (Time Out)!");
const char kTooLarge[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg",
                                           "The ota upgrading file is too large (at most 65535 blocks of 1024 bytes)!");
const char kSending[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg", "Sending ota upgrading file in progress.");
const char kOpenFailed[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg", "Failed to open ota upgrading file!");
const char kEmpty[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg", "The ota upgrading file can not be empty!");
const char kSendingBlock[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg", "Sending ota upgrading file in progress(%d/%d).");
const char kWaiting[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg", "Waiting for the gateway to save the ota upgrading file.");
const char kWaitingTimeOut[] =
    QT_TRANSLATE_NOOP("OTAUpgradeDlg", "Waiting for the gateway to save the ota upgrading file (Time Out)!");
const char kEnableTimeOut[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg", "Enable ota upgrading (Time Out)!");
const char kBackground[] = QT_TRANSLATE_NOOP("OTAUpgradeDlg", "The gateway will enter background mode to upgrade %s.");

// The texts keep their printf markers in every language; they are filled
// here, never handed to a printf of their own.
QString withText(const QString &format, const QString &text)
{
    QString out = format;
    return out.replace(QLatin1String("%s"), text);
}

QString withNumbers(const QString &format, std::initializer_list<qint64> numbers)
{
    QString out = format;
    int from = 0;
    for (qint64 n : numbers) {
        const int at = out.indexOf(QLatin1String("%d"), from);
        if (at < 0)
            break;
        const QString digits = QString::number(n);
        out.replace(at, 2, digits);
        from = at + digits.size();
    }
    return out;
}

} // namespace

OTAUpgradeDlg::OTAUpgradeDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("OTAUpgradeDlg"));
    setWindowTitle(tr("OTA Upgrade"));
    setAcceptDrops(true);
    const QPalette blue = changeTextColor(palette().color(QPalette::Window), 0);

    auto *general = new QGroupBox(tr("General"), this);
    auto *generalRow = new QHBoxLayout(general);
    generalRow->setSpacing(3);
    generalRow->setContentsMargins(6, 6, 6, 6);
    const auto value = [&](const QString &caption, int stretch) {
        generalRow->addSpacing(generalRow->count() ? 6 : 0);
        generalRow->addWidget(new QLabel(caption, general));
        auto *label = new QLabel(general);
        label->setTextFormat(Qt::PlainText);
        label->setPalette(blue);
        generalRow->addWidget(label, stretch);
        return label;
    };
    // The address names the target and is shown whole; a long comment gives way.
    labelComment = value(tr("Comment:"), 1);
    labelComment->setMinimumWidth(1);
    labelComment->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    labelModelId = value(tr("ModelId:"), 0);
    labelAddress = value(tr("Address:"), 0);
    labelEndpointId = value(tr("EnpointId:"), 0);

    auto *upgrade = new QGroupBox(tr("Upgrade"), this);
    labelFilePath = new ThreadLabel(upgrade);
    labelFilePath->setObjectName(QStringLiteral("labelFilePath"));
    labelStatus = new ThreadLabel(upgrade);
    labelStatus->setObjectName(QStringLiteral("labelStatus"));
    labelTime = new ThreadLabel(upgrade);
    labelTime->setObjectName(QStringLiteral("labelTime"));
    for (ThreadLabel *l : {labelFilePath, labelStatus, labelTime})
        l->setPalette(blue);
    progressBar = new ThreadProgressBar(upgrade);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setVisible(false);
    pushButtonSelect = new QPushButton(tr("Select..."), upgrade);
    pushButtonUpgrade = new QPushButton(tr("Upgrade"), upgrade);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(tr("Upgrade File Path:"), upgrade));
    // A long path is cut at the right edge rather than pushing "Select..." out.
    labelFilePath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pathRow->addWidget(labelFilePath, 1);
    auto *grid = new QGridLayout(upgrade);
    grid->addLayout(pathRow, 0, 0);
    grid->addWidget(pushButtonSelect, 0, 1, Qt::AlignRight);
    grid->addWidget(labelStatus, 1, 0, 1, 2);
    grid->addWidget(labelTime, 2, 0);
    grid->addWidget(pushButtonUpgrade, 2, 1, Qt::AlignRight);
    grid->addWidget(progressBar, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addWidget(upgrade);
    setFixedSize(600, 250);

    connect(pushButtonSelect, &QPushButton::clicked, this, &OTAUpgradeDlg::pushButtonSelect_clicked);
    connect(pushButtonUpgrade, &QPushButton::clicked, this, &OTAUpgradeDlg::pushButtonUpgrade_clicked);
    connect(&gl_socket, &BroadcastSocket::dataIsComming, this, &OTAUpgradeDlg::dataIsComming);
}

OTAUpgradeDlg::~OTAUpgradeDlg()
{
    threadStop();
}

void OTAUpgradeDlg::initDlgCtrl()
{
    labelComment->setText(commentText);
    labelComment->setToolTip(commentText.toHtmlEscaped());
    labelModelId->setText(modelIdText);
    labelAddress->setText(addressText);
    labelEndpointId->setText(endpointIdText);
}

// ------------------------------------------------------------ file choice

void OTAUpgradeDlg::pushButtonSelect_clicked()
{
    QString folder;
    getConfig(QLatin1String(kSettingsGroup), QLatin1String(kSettingsKey), folder);
    const QString path = Prompts::getOpenFileName(this, tr("Open"), folder, QStringLiteral("ebl(*.ebl)"));
    if (path.isEmpty())
        return;
    setConfig(QLatin1String(kSettingsGroup), QLatin1String(kSettingsKey), QFileInfo(path).absolutePath());
    labelFilePath->setText(path);
}

void OTAUpgradeDlg::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().fileName().contains(QLatin1String(".ebl"), Qt::CaseInsensitive))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OTAUpgradeDlg::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    const QString path = urls.first().toLocalFile();
    if (!path.isEmpty())
        labelFilePath->setText(path);
}

// ------------------------------------------------------------ "Upgrade"

void OTAUpgradeDlg::pushButtonUpgrade_clicked()
{
    if (gl_net_style != 0) {
        emit signalsMessage(tr("Please select local network!"), InfoAudioError);
        return;
    }
    if (labelFilePath->text().isEmpty()) {
        emit signalsMessage(tr("Please select upgrade file!"), InfoAudioError);
        return;
    }
    if (backgroundMode) {
        emit signalsMessage(withText(tr("The %s is being upgraded in the background mode!"), backgroundAddress),
                            InfoAudioError);
        return;
    }
    if (threadRunning())
        return;
    labelStatus->setText(QString());
    labelTime->setText(QString());
    progressBar->setVisible(false);
    startTask(Transfer, TaskInput()
                            .set(QStringLiteral("path"), labelFilePath->text())
                            .set(QStringLiteral("address"), addressText)
                            .set(QStringLiteral("endpoint"), endpointIdText));
}

// ------------------------------------------------------------ background-mode pushes

void OTAUpgradeDlg::dataIsComming(quint8 *buf, qint64 len, QHostAddress sender, quint16)
{
    if (!gl_socket.isValidAddress(sender))
        return;
    const std::optional<OtaFrames::Push> push =
        OtaFrames::parsePush(buf, qMin<qint64>(len, 8192), quint8(subnetId), quint8(deviceId));
    if (!push)
        return;
    backgroundMode = true;
    backgroundAddress = push->address;
    if (push->address != addressText)
        return;
    progressBar->setVisible(true);
    if (push->state == 8) {
        backgroundMode = false;
        labelStatus->setText(withText(tr("%s has been upgraded successfully."), push->address));
    } else if (push->state == 1) {
        if (push->total == 0 || push->done > push->total)
            return;
        labelStatus->setText(withNumbers(tr("%d/%d(background mode)."), {push->done, push->total}));
        progressBar->setValue(int(quint64(push->done) * 100 / push->total));
        // Before this dialog's first transfer there is no start to count from.
        if (startTime.load() != 0)
            showTime("%d s");
    } else {
        backgroundMode = false;
        labelStatus->setText(withText(tr("Failed to upgrade %s."), push->address));
    }
}

// ------------------------------------------------------------ the transfer

qint64 OTAUpgradeDlg::elapsed() const
{
    return Clock::msecsSinceEpoch() / 1000 - startTime.load();
}

void OTAUpgradeDlg::showTime(const char *format)
{
    labelTime->setText(QString::asprintf(format, int(elapsed())));
}

void OTAUpgradeDlg::fail(const char *text)
{
    emit signalsMessage(tr(text), InfoAudioError);
}

void OTAUpgradeDlg::threadWork()
{
    if (taskCode == Transfer)
        transfer();
}

bool OTAUpgradeDlg::getCmdResult(unsigned char *frame, unsigned int length, unsigned char command, unsigned int tries,
                                 unsigned int timeoutMs)
{
    for (unsigned int t = 0; t < tries; ++t) {
        if (stopRequested())
            return false;
        gl_socket.resetRecvBuff();
        gl_socket.send(frame, length, QHostAddress(QHostAddress::Broadcast), kGatewayPort);
        if (getCmdStatusWh(command, timeoutMs))
            return true;
    }
    return false;
}

bool OTAUpgradeDlg::getCmdStatusWh(unsigned char command, unsigned int timeoutMs)
{
    const quint8 subnet = quint8(subnetId);
    const quint8 device = quint8(deviceId);
    return gl_socket.waitFor(
        [&](const quint8 *buf, qint64 len) { return OtaFrames::isAnswer(buf, len, command, subnet, device); },
        timeoutMs);
}

bool OTAUpgradeDlg::waitStoreReport(OtaFrames::StoreReport &report)
{
    const quint8 subnet = quint8(subnetId);
    const quint8 device = quint8(deviceId);
    // A report too short to hold its two fields is no report.
    return gl_socket.waitFor(
        [&](const quint8 *buf, qint64 len) {
            if (!OtaFrames::isAnswer(buf, len, OtaFrames::kBlock, subnet, device))
                return false;
            const std::optional<OtaFrames::StoreReport> r = OtaFrames::storeReport(buf, len);
            if (r)
                report = *r;
            return r.has_value();
        },
        kStoreTimeoutMs);
}

void OTAUpgradeDlg::transfer()
{
    const TaskInput &in = taskInput();
    const QString path = in.string(QStringLiteral("path"));
    const QFileInfo info(path);
    const qint64 size = info.size();
    const quint8 subnet = quint8(subnetId);
    const quint8 device = quint8(deviceId);

    startTime = Clock::msecsSinceEpoch() / 1000;
    labelStatus->setText(tr(kPrepareText));
    labelTime->setText(QStringLiteral("0 s"));
    // Block numbers and the block count are 16-bit fields: a larger file
    // could only be sent wrapped, so the gateway is not even prepared for it.
    if (!OtaFrames::fitsBlockFields(size))
        return fail(kTooLarge);

    QByteArray frame = OtaFrames::prepare(subnet, device, in.string(QStringLiteral("address")),
                                          in.string(QStringLiteral("endpoint")), info.fileName());
    if (!getCmdResult(reinterpret_cast<unsigned char *>(frame.data()), uint(frame.size()), OtaFrames::kPrepare,
                      kRequestTries, kRequestTimeoutMs))
        return fail(kPrepareTimeOut);
    showTime("%d s");
    labelStatus->setText(tr(kSending));

    QByteArray content;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(kOpenFailed);
        if (file.size() < 1)
            return fail(kEmpty);
        content = file.readAll();
    }
    if (content.isEmpty())
        return fail(kEmpty);
    if (!OtaFrames::fitsBlockFields(content.size()))
        return fail(kTooLarge);
    gl_socket.resetRecvBuff();

    const int count = int(OtaFrames::blockCount(content.size()));
    for (int n = 0; n < count && !stopRequested(); ++n) {
        frame = OtaFrames::dataBlock(subnet, device, content, n);
        gl_socket.send(reinterpret_cast<quint8 *>(frame.data()), frame.size(), QHostAddress(QHostAddress::Broadcast),
                       kGatewayPort);
        labelStatus->setText(withNumbers(tr(kSendingBlock), {qint64(n) + 1, count}));
        showTime("%d s.");
        msleep(kBlockPauseMs);
    }
    content.clear();
    labelStatus->setText(tr(kWaiting));
    showTime("%d s");

    OtaFrames::StoreReport report;
    if (!waitStoreReport(report))
        return fail(kWaitingTimeOut);
    progressBar->setValue(0);
    progressBar->setVisible(true);
    const int total = report.count;
    while (report.stored + 1 < total) {
        if (!waitStoreReport(report))
            return fail(kWaitingTimeOut);
        progressBar->setValue(qMin(100, (report.stored * 100 + 100) / total));
        showTime("%d s");
    }

    labelStatus->setText(QStringLiteral("Enable ota upgrading."));
    showTime("%d s");
    frame = OtaFrames::enable(subnet, device);
    if (!getCmdResult(reinterpret_cast<unsigned char *>(frame.data()), uint(frame.size()), OtaFrames::kEnable,
                      kRequestTries, kRequestTimeoutMs))
        return fail(kEnableTimeOut);
    labelStatus->setText(withText(tr(kBackground), in.string(QStringLiteral("address"))));
    showTime("%d s.");
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
