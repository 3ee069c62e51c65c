#include "ProjectDownloadDlg.h"

#include "ProjectPackage.h"
#include "RoundedPanel.h"

#include "core/Globals.h"
#include "core/bus/DeviceInfo.h"
#include "core/services/HttpServer.h"
#include "platform/Material.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QPixmap>
#include <QSaveFile>

namespace {
constexpr int kButtonPreset = 7;
// Transfer codes of the device path have four digits.
constexpr qint64 kDeviceCodeLimit = 10000;
quint16 s_receiverPort = HttpServer::DefaultPort;
} // namespace

void ProjectDownloadDlg::setReceiverPort(quint16 port)
{
    s_receiverPort = port;
}

ProjectDownloadDlg::ProjectDownloadDlg(QWidget *parent)
    : ProjectDialog(parent)
{
    setUpForm("ProjectDownloadDlg");
    RoundedPanel::makeFrameless(this);
    setWindowTitle(tr("Project Download"));
    setMinimumWidth(480);

    m_percent = new QtMaterialLabel(QString(), Material::Overline, this);
    m_close = RoundedPanel::closeButton(this);
    m_picture = new QtMaterialLabel(this);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/myImages/png/project/icon-projectsettings-download.png"))
                             .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_instruction = new QtMaterialLabel(tr("Enter the code from sending device"), this);
    m_codeEdit = new QtMaterialLineEdit(this);
    m_codeEdit->setAlignment(Qt::AlignCenter);
    m_server = new QtMaterialFlatButton(tr("Download Server"), kButtonPreset, this);
    m_server->setBackgroundColor(QColor(227, 81, 81));
    m_device = new QtMaterialFlatButton(tr("Download Device"), kButtonPreset, this);

    auto *top = new QGridLayout;
    top->addWidget(m_percent, 0, 0, Qt::AlignLeft);
    top->addWidget(m_close, 0, 1, Qt::AlignRight | Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addWidget(m_server);
    buttons->addWidget(m_device);

    auto *layout = new QGridLayout(this);
    layout->setSpacing(20);
    layout->addLayout(top, 0, 0);
    layout->addWidget(m_picture, 1, 0, Qt::AlignCenter);
    layout->addWidget(m_instruction, 2, 0, Qt::AlignCenter);
    layout->addWidget(m_codeEdit, 3, 0);
    layout->addLayout(buttons, 4, 0);
    layout->setRowStretch(5, 1);

    m_timer.setInterval(ProjectPackage::kAnnouncementIntervalMs);
    connect(&m_client, &HttpClient::signalsReplyPercent, this, &ProjectDownloadDlg::slotsReplyPercent);
    connect(&m_client, &HttpClient::signalsReplyFinished, this, &ProjectDownloadDlg::slotsDownloadServer);
    connect(&m_client, &HttpClient::signalsReplyErrorString, this, &ProjectDownloadDlg::slotsReplyErrorString);
    connect(&m_timer, &QTimer::timeout, this, &ProjectDownloadDlg::slotsDownloadDB);
    connect(m_close, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_server, &QAbstractButton::clicked, this, &ProjectDownloadDlg::pushButtonDownloadServer_clicked);
    connect(m_device, &QAbstractButton::clicked, this, &ProjectDownloadDlg::pushButtonDownloadDevice_clicked);
}

ProjectDownloadDlg::~ProjectDownloadDlg()
{
    m_timer.stop();
    releaseReceiver();
}

void ProjectDownloadDlg::releaseReceiver()
{
    if (!m_receiver)
        return;
    m_receiver->disconnect(this);
    if (m_receiver->isListening())
        m_receiver->close();
    m_receiver->deleteLater();
    m_receiver = nullptr;
}

bool ProjectDownloadDlg::codeAccepted(bool device)
{
    const QString text = m_codeEdit->text();
    if (text.isEmpty()) {
        emit signalsInformation(tr("Please input the complete content!"));
        return false;
    }
    for (const QChar c : text) {
        if (!c.isDigit()) {
            emit signalsInformation(tr("Invalid code,please input new value!"));
            return false;
        }
    }
    if (device && text.toLongLong() >= kDeviceCodeLimit) {
        emit signalsInformation(tr("Invalid code,please input new value!"));
        return false;
    }
    return true;
}

void ProjectDownloadDlg::pushButtonDownloadServer_clicked()
{
    if (!codeAccepted(false))
        return;
    if (isDownloading) {
        emit signalsInformation(tr("Downloading...,please wait a moment"));
        return;
    }
    m_timer.stop();
    releaseReceiver();
    m_percent->clear();
    isDownloading = true;
    zipFile = ProjectPackage::newPackagePath();
    m_client.download(ProjectPackage::serverUrl(QStringLiteral("/v1/dbDownload")),
                      m_codeEdit->text());
    isDownloading = false;
}

void ProjectDownloadDlg::pushButtonDownloadDevice_clicked()
{
    if (!codeAccepted(true))
        return;
    m_timer.stop();
    releaseReceiver();
    m_percent->clear();

    auto *receiver = new HttpServer;
    if (!receiver->listen(QHostAddress(gl_host_ip), s_receiverPort)) {
        delete receiver;
        emit signalsInformation(tr("Failed to start server(%1:%2)!").arg(gl_host_ip).arg(s_receiverPort));
        return;
    }
    zipFile = ProjectPackage::newPackagePath();
    // The body goes to a temporary file that becomes the package only
    // when it is complete; a failed write ends the transfer.
    receiver->setOutputFile(zipFile);
    m_receiver = receiver;
    connect(receiver, &HttpServer::signalsReplyPercent, this, &ProjectDownloadDlg::slotsReplyPercent);
    connect(receiver, &HttpServer::signalsReplyFinished, this, &ProjectDownloadDlg::slotsReplyFinished);
    connect(receiver, &HttpServer::signalsReplyErrorString, this, &ProjectDownloadDlg::slotsReplyErrorString);
    isDownloading = true;
    slotsDownloadDB();
    m_timer.start();
}

void ProjectDownloadDlg::slotsDownloadDB()
{
    const quint16 port = m_receiver ? m_receiver->serverPort() : s_receiverPort;
    fn_download_db_broadcastAddress(quint16(m_codeEdit->text().toUInt()), gl_host_ip, port);
}

void ProjectDownloadDlg::slotsDownloadServer(QByteArray body)
{
    QSaveFile file(zipFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
        isDownloading = false;
        emit signalsInformation(tr("Failed to open file!"));
        return;
    }
    slotsReplyFinished();
}

void ProjectDownloadDlg::slotsReplyPercent(int percent)
{
    m_percent->setText(QString::asprintf("%d%%", percent));
}

void ProjectDownloadDlg::slotsReplyErrorString(QString error)
{
    m_timer.stop();
    releaseReceiver();
    isDownloading = false;
    if (!zipFile.isEmpty())
        QFile::remove(zipFile);
    emit signalsInformation(error);
}

void ProjectDownloadDlg::slotsReplyFinished()
{
    m_timer.stop();
    releaseReceiver();
    isDownloading = false;
    const bool installed = ProjectPackage::install(zipFile);
    QFile::remove(zipFile);
    if (installed) {
        isReceived = true;
        emit signalsInformation(tr("Receive the data successfully."));
    } else {
        emit signalsInformation(tr("The receiving database is invalid."));
    }
}

void ProjectDownloadDlg::paintEvent(QPaintEvent *event)
{
    RoundedPanel::paint(this, RoundedPanel::panel());
    ProjectDialog::paintEvent(event);
}
