#include "ProjectUploadDlg.h"

#include "core/Config.h"
#include "core/bus/FrameAcceptor.h"
#include "core/tasks/Clock.h"
#include "core/tasks/Prompts.h"
#include "platform/Material.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialLabel.h"

#include <QDateTime>
#include <QFile>
#include <QGridLayout>

namespace {
constexpr int kUploadDeviceType = 2;
const char kGroup[] = "project";
const char kCodeKey[] = "upload_code";
const char kTimeKey[] = "upload_time";
} // namespace

ProjectUploadDlg::ProjectUploadDlg(QWidget *parent)
    : PackageTransferDlg("ProjectUploadDlg", tr("Project Upload"),
                         QStringLiteral(":/myImages/png/project/icon-projectsettings-upload.png"),
                         tr("Please select upload method"), tr("Send To Server"), tr("Send To Other Device"), parent)
{
    m_code = new QtMaterialLabel(tr("Code:"), Material::Overline, this);
    m_code->setTextFormat(Qt::PlainText);
    m_transferCode = new QtMaterialLabel(QString(), Material::H1, this);
    m_transferCode->setColor(QColor(0, 255, 0));
    m_transferCode->setTextFormat(Qt::PlainText);
    m_transferCode->hide();
    m_time = new QtMaterialLabel(QString(), Material::Overline, this);
    auto *code = new QGridLayout;
    code->setSpacing(20);
    code->addWidget(m_code, 0, 0, Qt::AlignLeft);
    code->addWidget(m_transferCode, 0, 0, Qt::AlignCenter);
    code->addWidget(m_time, 1, 0, Qt::AlignLeft);
    placeContent(code);

    connect(&m_client, &HttpClient::signalsReplyPercent, this, &PackageTransferDlg::slotsReplyPercent);
    connect(&m_client, &HttpClient::signalsReplyFinished, this, &ProjectUploadDlg::slotsReplyFinished);
    connect(&m_client, &HttpClient::signalsReplyErrorString, this, &ProjectUploadDlg::slotsReplyErrorString);
    connect(m_server, &QAbstractButton::clicked, this, &ProjectUploadDlg::pushButtonSendToServer_clicked);
    connect(m_device, &QAbstractButton::clicked, this, &ProjectUploadDlg::pushButtonSendToOtherDevice_clicked);

    FrameFilter announcement;
    announcement.op(ProjectPackage::kAnnouncementOp)
        .leadingData(QByteArray(1, char(ProjectPackage::kAnnouncementSelector)))
        .minDataLength(9);
    FrameAcceptor::listen(this, announcement, [this](const AcceptedFrame &frame) { announcementHeard(frame); });
}

ProjectUploadDlg::~ProjectUploadDlg() = default;

void ProjectUploadDlg::initDlgCtrl()
{
    QString code;
    QString time;
    getConfig(QLatin1String(kGroup), QLatin1String(kCodeKey), code);
    getConfig(QLatin1String(kGroup), QLatin1String(kTimeKey), time);
    if (code.isEmpty() || time.isEmpty())
        return;
    m_code->setText(tr("Code:%1").arg(code));
    m_time->setText(time);
}

void ProjectUploadDlg::pushButtonSendToServer_clicked()
{
    if (isUploading || m_asking) {
        emit signalsInformation(tr("Uploading...,please wait a moment"));
        return;
    }
    isToServer = true;
    m_percent->clear();
    send(ProjectPackage::serverUrl(QStringLiteral("/v1/dbUpload")));
}

void ProjectUploadDlg::send(const QString &url)
{
    const QString package = ProjectPackage::newPackagePath();
    if (!ProjectPackage::build(projectNames, package)) {
        QFile::remove(package);
        emit signalsInformation(tr("Failed to pack the projects."));
        return;
    }
    isUploading = true;
    m_client.upload(url, package, kUploadDeviceType);
    QFile::remove(package);
    if (isUploading) {
        // The client sent nothing: the package could not be read.
        isUploading = false;
        emit signalsInformation(tr("Failed to read the package."));
    }
}

void ProjectUploadDlg::slotsReplyFinished(QByteArray body)
{
    isUploading = false;
    if (!isToServer) {
        emit signalsInformation(tr("success."));
        return;
    }
    bool ok = false;
    const QString token = ProjectPackage::uploadToken(body, &ok);
    if (!ok) {
        emit signalsInformation(tr("The server did not accept the project."));
        return;
    }
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    setConfig(QLatin1String(kGroup), QLatin1String(kCodeKey), token);
    setConfig(QLatin1String(kGroup), QLatin1String(kTimeKey), time);
    m_code->setText(tr("Code:%1").arg(token));
    m_time->setText(time);
    emit signalsInformation(tr("success."));
}

void ProjectUploadDlg::slotsReplyErrorString(QString error)
{
    isUploading = false;
    emit signalsInformation(error);
}


void ProjectUploadDlg::pushButtonSendToOtherDevice_clicked()
{
    if (isUploading || m_asking) {
        emit signalsInformation(tr("Uploading...,please wait a moment"));
        return;
    }
    isToServer = false;
    m_instruction->setText(tr("Enter this code in receiving device"));
    m_percent->clear();
    m_transferCode->setText(ProjectPackage::newTransferCode());
    m_transferCode->show();
    m_code->hide();
    m_time->hide();
    m_server->hide();
    m_device->hide();
    m_served.clear();
}

void ProjectUploadDlg::announcementHeard(const AcceptedFrame &frame)
{
    if (!isVisible() || m_transferCode->isHidden())
        return;
    const int code = (frame.byteAt(26) << 8) | frame.byteAt(27);
    const QString address = QString::asprintf("%d.%d.%d.%d", frame.byteAt(28), frame.byteAt(29), frame.byteAt(30),
                                              frame.byteAt(31));
    const quint16 port = quint16((frame.byteAt(32) << 8) | frame.byteAt(33));
    bool numeric = false;
    const int shown = m_transferCode->text().toInt(&numeric);
    if (!numeric || code != shown || isUploading || m_asking)
        return;

    ProjectPackage::download_project_app request;
    request.requestTime = Clock::msecsSinceEpoch() / 1000;
    request.port = port;
    request.ipAddress = address;
    if (!m_served.isValidRequest(request))
        return;

    // The announcement names the address the projects go to: the user
    // confirms it before anything is sent.
    m_asking = true;
    const auto answer = Prompts::question(this, tr("Project Upload"),
                                          tr("Send the projects to the device at %1:%2?").arg(address).arg(port));
    m_asking = false;
    if (answer != QMessageBox::Yes)
        return;
    m_percent->clear();
    send(QStringLiteral("http://%1:%2").arg(address).arg(port));
}
