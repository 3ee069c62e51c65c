#pragma once

#include "PackageTransferDlg.h"
#include "ProjectPackage.h"

#include "core/services/HttpClient.h"

#include <QStringList>

class AcceptedFrame;
class QtMaterialLabel;

// Sends a package of projects to the project server (which answers with a
// download code) or straight to another tool that announces itself on the
// bus with the transfer code this dialog shows.
class ProjectUploadDlg : public PackageTransferDlg
{
    Q_OBJECT
public:
    explicit ProjectUploadDlg(QWidget *parent = nullptr);
    ~ProjectUploadDlg() override;

    // The projects to send; set before initDlgCtrl().
    QStringList projectNames;
    bool isUploading = false;
    bool isToServer = false;

    // Shows the last server upload's code and time.
    void initDlgCtrl();

    QtMaterialLabel *codeLabel() const { return m_code; }
    QtMaterialLabel *transferCodeLabel() const { return m_transferCode; }
    QtMaterialLabel *timeLabel() const { return m_time; }

public slots:
    void pushButtonSendToServer_clicked();
    void pushButtonSendToOtherDevice_clicked();
    void slotsReplyFinished(QByteArray body);
    void slotsReplyErrorString(QString error);

private:
    void announcementHeard(const AcceptedFrame &frame);
    // Builds a package of projectNames, posts it to url and removes it.
    void send(const QString &url);

    HttpClient m_client;
    ProjectPackage::ServedReceivers m_served;
    bool m_asking = false;

    QtMaterialLabel *m_code = nullptr;
    QtMaterialLabel *m_transferCode = nullptr;
    QtMaterialLabel *m_time = nullptr;
};
