#include "KEPUpgradeDlg.h"

#include "KEPAddressEdit.h"

#include "KEPImage.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/bus/BootLoaderLink.h"
#include "core/bus/BusTimeouts.h"
#include "core/tasks/Clock.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadProgressBar.h"
#include "database/QueryHelpers.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>

#include <cstring>
#include <vector>

namespace {

constexpr char kGroup[] = "kepUpgrade";
constexpr char kTransferModeKey[] = "transferMode";
constexpr char kOperationTypeKey[] = "operationType";
constexpr char kBackupPathKey[] = "backupFilePath";
constexpr char kRestorePathKey[] = "restoreFilePath";
constexpr char kOpenGroup[] = "getOpenFileName";
constexpr char kRestoreFolderKey[] = "kepRestore";

constexpr unsigned int kPacketTries = 10;
constexpr unsigned int kPacketTimeoutMs = 1000;
constexpr unsigned int kAllChecks = 0xFFFFFFFF;
constexpr int kRestoreBlock = KEPImage::PacketSize;

// Keys of the task's snapshot.
const QString kSubnet = QStringLiteral("subnet");
const QString kDevice = QStringLiteral("device");
const QString kObject = QStringLiteral("object");
const QString kMode = QStringLiteral("mode");
const QString kOperation = QStringLiteral("operation");
const QString kBackupPath = QStringLiteral("backupPath");
const QString kRestorePath = QStringLiteral("restorePath");
const QString kDeviceType = QStringLiteral("deviceType");

QLabel *caption(const char *text, QWidget *parent)
{
    return new QLabel(KEPUpgradeDlg::tr(text), parent);
}

bool isImageName(const QString &name)
{
    return name.contains(QLatin1String(".bin")) || name.contains(QLatin1String(".hex"));
}

} // namespace

KEPUpgradeDlg::KEPUpgradeDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("KEPUpgradeDlg"));
    setWindowTitle(tr("KEP Upgrade"));
    setAcceptDrops(true);
    buildForm();

    connect(m_operationType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KEPUpgradeDlg::comboBoxChange);
    for (ThreadLineEdit *edit : {m_subnetEdit, m_deviceEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &KEPUpgradeDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &KEPUpgradeDlg::editingFinished);
    }
    connect(m_backupSelect, &QPushButton::clicked, this, &KEPUpgradeDlg::pushButtonBackupSelect_clicked);
    connect(m_restoreSelect, &QPushButton::clicked, this, &KEPUpgradeDlg::pushButtonRestoreSelect_clicked);
    connect(m_send, &QPushButton::clicked, this, &KEPUpgradeDlg::pushButtonSend_clicked);
    connect(m_stop, &QPushButton::clicked, this, &KEPUpgradeDlg::pushButtonStop_clicked);
    connect(this, &KEPUpgradeDlg::signalsVerifyDeviceType, this, &KEPUpgradeDlg::slotsVerifyDeviceType);
}

KEPUpgradeDlg::~KEPUpgradeDlg()
{
    // The transfer reads this dialog's members: end it while they exist.
    if (threadRunning())
        threadStop();
}

void KEPUpgradeDlg::buildForm()
{
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);
    outer->setSizeConstraint(QLayout::SetNoConstraint);

    m_fileBox = new QGroupBox(tr("File Information"), this);
    auto *file = new QGridLayout(m_fileBox);
    file->setSpacing(20);
    m_iapVersion = new ThreadLabel(m_fileBox);
    m_softwareVersion = new ThreadLabel(m_fileBox);
    m_deviceType = new ThreadLabel(m_fileBox);
    m_estimated = new ThreadLabel(m_fileBox);
    QFont estimateFont = m_estimated->font();
    estimateFont.setPointSize(16);
    estimateFont.setItalic(true);
    m_estimated->setFont(estimateFont);
    const char *fileCaptions[] = {QT_TR_NOOP("IAP Version:"), QT_TR_NOOP("Software Version:"),
                                  QT_TR_NOOP("Device Type:"), QT_TR_NOOP("Estimated Time:")};
    ThreadLabel *fileValues[] = {m_iapVersion, m_softwareVersion, m_deviceType, m_estimated};
    for (int row = 0; row < 4; ++row) {
        file->addWidget(caption(fileCaptions[row], m_fileBox), row, 0);
        file->addWidget(fileValues[row], row, 1);
    }
    file->setColumnStretch(2, 1);
    file->setRowStretch(4, 1);

    m_upgradeBox = new QGroupBox(tr("Upgrade Information"), this);
    auto *grid = new QGridLayout(m_upgradeBox);
    grid->setSpacing(20);
    m_transferMode = new ThreadComboBox(m_upgradeBox);
    m_transferMode->setEditable(false);
    m_transferMode->addItems({tr("Normal"), tr("Continue")});
    m_operationType = new ThreadComboBox(m_upgradeBox);
    m_operationType->addItems({tr("Backup"), tr("Restore")});
    m_subnetEdit = new ThreadLineEdit(m_upgradeBox);
    m_deviceEdit = new ThreadLineEdit(m_upgradeBox);
    for (ThreadLineEdit *edit : {m_subnetEdit, m_deviceEdit})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), edit));
    m_operationObject = new ThreadComboBox(m_upgradeBox);
    m_operationObject->addItems({tr("Firmware")});
    m_backupPath = new ThreadLineEdit(m_upgradeBox);
    m_backupPath->setReadOnly(true);
    m_restorePath = new ThreadLineEdit(m_upgradeBox);
    m_restorePath->setReadOnly(true);
    m_backupSelect = new QPushButton(QStringLiteral("..."), m_upgradeBox);
    m_restoreSelect = new QPushButton(QStringLiteral("..."), m_upgradeBox);
    m_send = new QPushButton(tr("Send"), m_upgradeBox);
    m_stop = new QPushButton(tr("Stop"), m_upgradeBox);
    m_status = new ThreadLabel(m_upgradeBox);
    m_elapsed = new ThreadLabel(m_upgradeBox);
    m_progress = new ThreadProgressBar(m_upgradeBox);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setVisible(false);

    const char *captions[] = {QT_TR_NOOP("Transfer Mode:"), QT_TR_NOOP("Operation Type:"), QT_TR_NOOP("Subnet ID:"),
                              QT_TR_NOOP("Device ID:"), QT_TR_NOOP("Operation Object:"),
                              QT_TR_NOOP("Backup File Path:"), QT_TR_NOOP("Restore File Path:")};
    QWidget *values[] = {m_transferMode, m_operationType, m_subnetEdit, m_deviceEdit,
                         m_operationObject, m_backupPath, m_restorePath};
    for (int row = 0; row < 7; ++row) {
        grid->addWidget(caption(captions[row], m_upgradeBox), row, 0);
        grid->addWidget(values[row], row, 1);
    }
    grid->addWidget(m_backupSelect, 5, 2);
    grid->addWidget(m_restoreSelect, 6, 2);
    grid->addWidget(m_status, 7, 0, 1, 2);
    grid->addWidget(m_send, 7, 2);
    grid->addWidget(m_elapsed, 8, 0, 1, 2);
    grid->addWidget(m_stop, 8, 2);
    grid->addWidget(m_progress, 9, 0, 1, 2);
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(1, 1);

    outer->addWidget(m_fileBox, 0, 0);
    outer->addWidget(m_upgradeBox, 1, 0);
    outer->setRowStretch(1, 1);

    const QPalette palette = changeTextColor(this->palette().color(QPalette::Base), 0);
    for (ThreadLabel *label : {m_iapVersion, m_softwareVersion, m_deviceType, m_estimated, m_status, m_elapsed})
        label->setPalette(palette);
    setMinimumSize(1280, 728);
}

void KEPUpgradeDlg::setKepAddress(int subnet, int device)
{
    m_kepSubnetId = subnet;
    m_kepDeviceId = device;
}

void KEPUpgradeDlg::initDlgCtrl()
{
    comboResetting = true;
    QString transfer, operation, backupPath, restorePath;
    getConfig(kGroup, kTransferModeKey, transfer);
    if (transfer.isEmpty()) {
        transfer = QStringLiteral("0");
        setConfig(kGroup, kTransferModeKey, transfer);
    }
    getConfig(kGroup, kOperationTypeKey, operation);
    if (operation.isEmpty()) {
        operation = QStringLiteral("1");
        setConfig(kGroup, kOperationTypeKey, operation);
    }
    getConfig(kGroup, kBackupPathKey, backupPath);
    getConfig(kGroup, kRestorePathKey, restorePath);

    m_transferMode->setCurrentIndex(transfer.toInt());
    m_operationType->setCurrentIndex(operation.toInt());
    m_subnetEdit->setText(QString::number(m_kepSubnetId));
    m_deviceEdit->setText(QString::number(m_kepDeviceId));
    m_backupPath->setText(backupPath);
    m_restorePath->setText(restorePath);
    m_send->setText(operation.toInt() < OperationRestore ? tr("Read") : tr("Send"));
    checkRestoreFile();
    comboResetting = false;
}

void KEPUpgradeDlg::checkRestoreFile()
{
    m_restoreValid = isValidRestoreFile();
    m_status->setText(m_restoreValid ? QString() : tr("Invalid restore file,please select again!"));
}

bool KEPUpgradeDlg::isValidRestoreFile()
{
    for (ThreadLabel *label : {m_iapVersion, m_softwareVersion, m_deviceType, m_estimated, m_status, m_elapsed})
        label->setText(QString());
    m_progress->setValue(0);
    m_progress->setVisible(false);

    const QString path = m_restorePath->text();
    if (path.isEmpty()) {
        m_status->setText(tr("The restore file path is empty!"));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        m_status->setText(tr("The restore file path is invalid,please select again!"));
        return false;
    }
    const KEPImage::Image image = loadImage(path);
    if (image.error != KEPImage::LoadError::None || image.length <= 0)
        return false;
    const std::optional<KEPImage::FirmwareInfo> info = KEPImage::findFirmwareInfo(image.bytes, image.length);
    if (!info)
        return false;
    m_restoreType = info->deviceType;
    m_iapVersion->setText(info->iapVersion);
    m_softwareVersion->setText(info->softwareVersion);
    m_deviceType->setText(getModel(info->deviceType));
    m_estimated->setText(tr("%1(minutes)").arg(KEPImage::estimatedMinutes(KEPImage::packetCount(image.length))));
    return true;
}

KEPImage::Image KEPUpgradeDlg::loadImage(const QString &path)
{
    KEPImage::Image image = KEPImage::load(path);
    switch (image.error) {
    case KEPImage::LoadError::HexConversion:
        m_status->setText(tr("failed to convert hex file %1").arg(pathText(path)));
        break;
    case KEPImage::LoadError::Open:
        m_status->setText(tr("failed to open file %1").arg(pathText(path)));
        break;
    case KEPImage::LoadError::TooLarge:
        m_status->setText(tr("Invalid restore file,please select again!"));
        break;
    case KEPImage::LoadError::None:
        break;
    }
    return image;
}

QString KEPUpgradeDlg::getModel(quint32 type)
{
    const SqlStatement query(QStringLiteral("select model from tbl_map_type where type=?"), {qint64(type)});
    QString model;
    QString text;
    if (isRecordExist(query) && getTextFromDb(query, QStringLiteral("model"), model))
        text = QStringLiteral("%1(0x%2)").arg(model).arg(type, 4, 16, QLatin1Char('0'));
    else
        text = QStringLiteral("0x%1").arg(type, 4, 16, QLatin1Char('0'));
    return text.toUpper();
}

QString KEPUpgradeDlg::pathText(const QString &path) const
{
    // The path as its UTF-8 bytes read back: what the file name is on disk.
    return QString::fromUtf8(path.toUtf8());
}

void KEPUpgradeDlg::setDlgChanged()
{
}

void KEPUpgradeDlg::comboBoxChange(int index)
{
    if (sender() != m_operationType || index < 0 || comboResetting)
        return;
    m_send->setText(index == OperationBackup ? tr("Read") : tr("Send"));
}

void KEPUpgradeDlg::textChanged(const QString &text)
{
    KEPAddressEdit::capTyped(sender(), text);
}

void KEPUpgradeDlg::editingFinished()
{
    KEPAddressEdit::zeroWhenLeftEmpty(sender());
}

void KEPUpgradeDlg::pushButtonBackupSelect_clicked()
{
    const QString proposed = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
                             + QStringLiteral(".bin");
    const QString path = Prompts::getSaveFileName(this, tr("Save As"), proposed, tr("Backup Files(*.bin)"));
    if (!path.isEmpty())
        m_backupPath->setText(path);
}

void KEPUpgradeDlg::pushButtonRestoreSelect_clicked()
{
    QString folder;
    getConfig(kOpenGroup, kRestoreFolderKey, folder);
    const QString path = Prompts::getOpenFileName(this, tr("Open"), folder, tr("Restore Files(*.bin *.hex)"));
    if (path.isEmpty())
        return;
    setConfig(kOpenGroup, kRestoreFolderKey, QFileInfo(path).absolutePath());
    m_restorePath->setText(path);
    checkRestoreFile();
}

void KEPUpgradeDlg::dragEnterEvent(QDragEnterEvent *event)
{
    // The running transfer keeps the file it was started with.
    const QMimeData *mime = event->mimeData();
    if (!threadRunning() && mime && mime->hasUrls() && !mime->urls().isEmpty()
        && isImageName(mime->urls().first().fileName()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void KEPUpgradeDlg::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (threadRunning() || !mime || !mime->hasUrls() || mime->urls().isEmpty()) {
        event->ignore();
        return;
    }
    const QString path = mime->urls().first().toLocalFile();
    if (path.isEmpty())
        return;
    m_restorePath->setText(path);
    checkRestoreFile();
    event->acceptProposedAction();
}

void KEPUpgradeDlg::pushButtonSend_clicked()
{
    if (gl_net_style != 0) {
        emit signalsMessage(tr("Please select local network!"), InfoAudioError);
        return;
    }
    const int subnet = m_subnetEdit->text().toInt();
    const int device = m_deviceEdit->text().toInt();
    if (subnet < 1 || device < 1) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoAudioError);
        return;
    }
    if (!m_restoreValid) {
        emit signalsMessage(tr("Invalid restore file,please select again!"), InfoAudioError);
        return;
    }
    if (threadRunning())
        return;
    m_status->setText(QString());
    m_elapsed->setText(QString());
    m_progress->setValue(0);
    m_progress->setVisible(false);
    startTask(TaskTransfer, TaskInput()
                                .set(kSubnet, subnet)
                                .set(kDevice, device)
                                .set(kObject, m_operationObject->currentIndex() + 1)
                                .set(kMode, m_transferMode->currentIndex())
                                .set(kOperation, m_operationType->currentIndex())
                                .set(kBackupPath, m_backupPath->text())
                                .set(kRestorePath, m_restorePath->text())
                                .set(kDeviceType, qint64(m_restoreType)));
}

void KEPUpgradeDlg::pushButtonStop_clicked()
{
    threadStop();
}

void KEPUpgradeDlg::disableDlgCtrl(bool disable)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_transferMode, m_operationType, m_operationObject,
                                                       m_subnetEdit, m_deviceEdit})
        w->setEnabled(!disable);
    MyDialog::disableDlgCtrl(disable);
    m_stop->setEnabled(true);
}

bool KEPUpgradeDlg::stopBeforeClosing()
{
    if (!threadRunning())
        return true;
    const QMessageBox::StandardButton answer = Prompts::question(
        this, tr("warning"), tr("The transfer is still running,do you want to stop it?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    threadStop();
    return true;
}

void KEPUpgradeDlg::saveSettings()
{
    setConfig(kGroup, kTransferModeKey, QString::number(m_transferMode->currentIndex()));
    setConfig(kGroup, kOperationTypeKey, QString::number(m_operationType->currentIndex()));
    setConfig(kGroup, kBackupPathKey, m_backupPath->text());
    setConfig(kGroup, kRestorePathKey, m_restorePath->text());
}

void KEPUpgradeDlg::closeEvent(QCloseEvent *event)
{
    if (!stopBeforeClosing()) {
        event->ignore();
        return;
    }
    saveSettings();
    MyDialog::closeEvent(event);
}

void KEPUpgradeDlg::reject()
{
    // Escape and the window's close button both end here.
    if (!stopBeforeClosing())
        return;
    saveSettings();
    MyDialog::reject();
}

// ---------------------------------------------------------------------------
// Worker

void KEPUpgradeDlg::threadWork()
{
    if (taskCode != TaskTransfer)
        return;
    const bool ok = taskInput().number(kOperation) == OperationBackup ? backup() : restore();
    if (ok)
        emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

int KEPUpgradeDlg::elapsedSeconds() const
{
    return int(Clock::msecsSinceEpoch() / 1000 - m_startSeconds);
}

void KEPUpgradeDlg::showElapsed(const char *format)
{
    m_elapsed->setText(tr(format).arg(elapsedSeconds()));
}

bool KEPUpgradeDlg::verifyDeviceType()
{
    const TaskInput &in = taskInput();
    const int subnet = in.number(kSubnet);
    const int device = in.number(kDevice);
    if (!gl_socket.getCmdResult(11, 0x000E, quint8(subnet), quint8(device), nullptr, 0, 0,
                                BusTimeout::StandardTries, BusTimeout::Standard, kAllChecks)) {
        m_status->setText(tr("Initialization error,the device(%1-%2) is offline.").arg(subnet).arg(device));
        return false;
    }
    const quint32 reported = gl_socket.reply().sourceType();
    if (reported == quint32(in.get(kDeviceType).toLongLong()))
        return true;
    m_answer = 0;
    m_waitingForAnswer.store(true, std::memory_order_release);
    emit signalsVerifyDeviceType();
    while (m_waitingForAnswer.load(std::memory_order_acquire) && !stopRequested())
        msleep(10);
    if (stopRequested())
        return false;
    // Only "No" (do not stop) goes on; "Yes" and a closed box stop.
    return m_answer.load(std::memory_order_acquire) == QMessageBox::No;
}

void KEPUpgradeDlg::slotsVerifyDeviceType()
{
    // A question whose transfer was stopped meanwhile is not asked.
    if (!m_waitingForAnswer.load(std::memory_order_acquire) || !threadRunning())
        return;
    const QMessageBox::StandardButton answer =
        Prompts::warning(this, tr("warning"), tr("Initialization error,failed to verify device type,do you want to stop?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    m_answer.store(int(answer), std::memory_order_release);
    m_waitingForAnswer.store(false, std::memory_order_release);
}

void KEPUpgradeDlg::startTransfer(const QString &status, const char *timeFormat)
{
    m_status->setText(status);
    showElapsed(timeFormat);
    m_progress->setValue(0);
    m_progress->setVisible(true);
}

BootLoaderLink KEPUpgradeDlg::bootLoaderLink() const
{
    const TaskInput &in = taskInput();
    return BootLoaderLink(gl_socket, quint8(in.number(kSubnet)), quint8(in.number(kDevice)),
                          quint8(in.number(kObject)));
}

bool KEPUpgradeDlg::enterBootLoader()
{
    m_status->setText(tr("Enter boot loader."));
    showElapsed(QT_TR_NOOP("%1 s."));
    const TaskInput &in = taskInput();
    const quint32 type = quint32(in.get(kDeviceType).toLongLong());
    quint8 data[4] = {quint8((type >> 8) & 0xFF), quint8(type & 0xFF), quint8(in.number(kSubnet)),
                      quint8(in.number(kDevice))};
    if (!gl_socket.getCmdResult(15, 0xA154, data[2], data[3], data, 4, 0, BusTimeout::StandardTries,
                                BusTimeout::Standard, kAllChecks)) {
        m_status->setText(tr("Initialization error,failed to enter boot loader."));
        return false;
    }
    return true;
}

bool KEPUpgradeDlg::restore()
{
    const TaskInput &in = taskInput();
    const QString path = in.string(kRestorePath);
    const KEPImage::Image image = loadImage(path);
    if (image.error != KEPImage::LoadError::None)
        return false;

    m_startSeconds = Clock::msecsSinceEpoch() / 1000;
    if (in.number(kMode) == TransferNormal) {
        m_status->setText(tr("Prepare for verifying device type."));
        m_elapsed->setText(tr("0 s."));
        if (!verifyDeviceType())
            return false;
        if (!enterBootLoader())
            return false;
    }
    startTransfer(tr("Sending restore file in progress."), QT_TR_NOOP("%1 s"));
    BootLoaderLink link = bootLoaderLink();
    const int count = KEPImage::packetCount(image.length);
    const auto *bytes = reinterpret_cast<const quint8 *>(image.bytes.constData());
    for (int number = 1; number <= count; ++number) {
        if (!link.sendPacket(quint16(number), kRestoreBlock, quint16(count), bytes + (number - 1) * kRestoreBlock,
                             kPacketTries, kPacketTimeoutMs)) {
            emit signalsMessage(
                tr("Initialization error,failed to write data of verification area,current packet no.%1.").arg(number),
                InfoAudioError);
            return false;
        }
        m_status->setText(tr("Sending restore file in progress(%1/%2).").arg(number).arg(count));
        showElapsed(QT_TR_NOOP("%1 s."));
        m_progress->setValue(number * 100 / count);
    }
    m_progress->setVisible(false);
    m_status->setText(tr("Restore successfully."));
    showElapsed(QT_TR_NOOP("%1 s."));
    return true;
}

bool KEPUpgradeDlg::backup()
{
    const TaskInput &in = taskInput();
    const QString path = in.string(kBackupPath);
    if (path.isEmpty()) {
        m_status->setText(tr("The backup file path is empty!"));
        return false;
    }
    m_startSeconds = Clock::msecsSinceEpoch() / 1000;
    if (in.number(kMode) == TransferNormal) {
        if (!enterBootLoader())
            return false;
    }
    startTransfer(tr("Backuping data in progress."), QT_TR_NOOP("%1 s."));
    BootLoaderLink link = bootLoaderLink();
    quint16 count = 1;
    quint16 length = kRestoreBlock;
    std::vector<quint8> packet(BootLoader::MaxReadData);
    QByteArray image;
    qint64 capacity = 0;
    qint64 offset = 0;
    bool ok = true;
    for (int number = 1; number <= count; ++number) {
        std::memset(packet.data(), 0, packet.size());
        const bool answered = link.readPacket(quint16(number), length, count, packet.data(), kPacketTries,
                                              kPacketTimeoutMs);
        if (answered && number == 1) {
            capacity = qint64(count) * length;
            image = QByteArray(int(capacity), '\0');
        }
        // An answer whose data would run past the image sized by the first
        // answer ends the backup as a failed packet.
        if (!answered || offset + length > capacity) {
            m_status->setText(tr("Initialization error,failed to backup data,current packet no.%1.").arg(number));
            ok = false;
            break;
        }
        std::memcpy(image.data() + offset, packet.data(), length);
        m_status->setText(tr("Backuping data in progress(%1/%2).").arg(number).arg(count));
        showElapsed(QT_TR_NOOP("%1 s."));
        offset += length;
        m_progress->setValue(number * 100 / count);
    }
    if (ok) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(image.constData(), offset) == offset && file.commit()) {
            m_progress->setVisible(false);
            m_status->setText(tr("Backup successfully."));
        } else {
            m_status->setText(tr("failed to open file %1.").arg(pathText(path)));
            ok = false;
        }
    }
    showElapsed(QT_TR_NOOP("%1 s."));
    return ok;
}
