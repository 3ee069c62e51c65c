#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>

// Small HTTP client of the project exchange: posts a packed project (zip)
// to the project server or to another tool's receiver, and asks the project
// server for a project by its download code. Each call blocks its caller in
// a local event loop until the reply has finished; the GUI keeps running.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    // Port of the project server (paths /v1/dbUpload and /v1/dbDownload).
    static constexpr quint16 ProjectServerPort = 6001;

    explicit HttpClient(QObject *parent = nullptr);

    // Posts the file's bytes to the URL with Content-Type "application/zip"
    // and the header "deviceType" in decimal.
    void upload(QString url, QString filePath, int deviceType);
    // Posts {"token": code} (JSON) to the URL.
    void download(QString url, QString code);

    // Transfer progress in percent for done of total bytes; 100 when either
    // count is unknown (negative) or zero.
    static int progressPercent(qint64 done, qint64 total);

signals:
    void signalsReplyPercent(int percent);
    void signalsReplyFinished(QByteArray body);
    void signalsReplyErrorString(QString error);

private slots:
    void replyFinished(QNetworkReply *reply);
    void upLoadError(QNetworkReply::NetworkError code);
    void loadProgress(qint64 bytesSent, qint64 bytesTotal);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    void post(const QString &url, const QByteArray &contentType, const QByteArray &body,
              int deviceType, bool isUpload);
};
