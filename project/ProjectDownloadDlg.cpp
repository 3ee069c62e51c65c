#include "ProjectDownloadDlg.h"

#include "ProjectPackage.h"

#include "core/Globals.h"
#include "core/bus/DeviceInfo.h"
#include "core/services/HttpServer.h"
#include "platform/Material.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"

#include <QFile>
#include <QHostAddress>
#include <QSaveFile>

namespace {
// Transfer codes of the device path have four digits.
constexpr qint64 kDeviceCodeLimit = 10000;
quint16 s_receiverPort = HttpServer::DefaultPort;
} // namespace

void ProjectDownloadDlg::setReceiverPort(quint16 port)
{
    s_receiverPort = port;
}

ProjectDownloadDlg::ProjectDownloadDlg(QWidget *parent)
    : PackageTransferDlg("ProjectDownloadDlg", tr("Project Download"),
                         QStringLiteral(":/myImages/png/project/icon-projectsettings-download.png"),
                         tr("Enter the code from sending device"), tr("Download Server"), tr("Download Device"),
                         parent)
{
    m_codeEdit = new QtMaterialLineEdit(this);
    m_codeEdit->setAlignment(Qt::AlignCenter);
    placeContent(m_codeEdit);

    m_timer.setInterval(ProjectPackage::kAnnouncementIntervalMs);
    connect(&m_client, &HttpClient::signalsReplyPercent, this, &PackageTransferDlg::slotsReplyPercent);
    connect(&m_client, &HttpClient::signalsReplyFinished, this, &ProjectDownloadDlg::slotsDownloadServer);
    connect(&m_client, &HttpClient::signalsReplyErrorString, this, &ProjectDownloadDlg::slotsReplyErrorString);
    connect(&m_timer, &QTimer::timeout, this, &ProjectDownloadDlg::slotsDownloadDB);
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
    connect(receiver, &HttpServer::signalsReplyPercent, this, &PackageTransferDlg::slotsReplyPercent);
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
