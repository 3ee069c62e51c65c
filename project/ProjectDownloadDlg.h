#pragma once

#include "PackageTransferDlg.h"

#include "core/services/HttpClient.h"
#include "core/services/HttpServer.h"

#include <QPointer>
#include <QTimer>

class QtMaterialLineEdit;

// Brings a package of projects into this installation: fetched from the
// project server by its download code, or received from another tool,
// which hears this tool announce the typed transfer code on the bus every
// second and posts its package to the receiver started here. The package
// is then installed (ProjectPackage::install).
class ProjectDownloadDlg : public PackageTransferDlg
{
    Q_OBJECT
public:
    explicit ProjectDownloadDlg(QWidget *parent = nullptr);
    ~ProjectDownloadDlg() override;

    // Set once a package was installed; the opener reads it.
    bool isReceived = false;
    bool isDownloading = false;
    // The package being received.
    QString zipFile;

    // Port the receiver listens on (8080; tests choose their own, 0 picks
    // a free one).
    static void setReceiverPort(quint16 port);

    QtMaterialLineEdit *codeEdit() const { return m_codeEdit; }
    HttpServer *receiver() const { return m_receiver; }
    QTimer &announcementTimer() { return m_timer; }

public slots:
    void pushButtonDownloadServer_clicked();
    void pushButtonDownloadDevice_clicked();
    void slotsDownloadServer(QByteArray body);
    void slotsDownloadDB();
    void slotsReplyFinished();
    void slotsReplyErrorString(QString error);

private:
    // The code checks; device adds the four-digit limit.
    bool codeAccepted(bool device);
    void releaseReceiver();

    HttpClient m_client;
    QTimer m_timer;
    QPointer<HttpServer> m_receiver;

    QtMaterialLineEdit *m_codeEdit = nullptr;
};
