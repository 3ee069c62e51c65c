#include "core/services/HttpClient.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
{
}

void HttpClient::upload(QString url, QString filePath, int deviceType)
{
    if (url.isEmpty() || filePath.isEmpty())
        return;

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
        qDebug() << "file open failed";
        return;
    }
    const QByteArray body = file.readAll();
    file.close();
    if (body.isEmpty()) {
        qDebug() << "file is empty";
        return;
    }
    post(url, QByteArrayLiteral("application/zip"), body, deviceType, true);
}

void HttpClient::download(QString url, QString code)
{
    if (url.isEmpty())
        return;
    QJsonObject request;
    request.insert(QStringLiteral("token"), code);
    post(url, QByteArrayLiteral("application/json"), QJsonDocument(request).toJson(), 0, false);
}

void HttpClient::post(const QString &url, const QByteArray &contentType, const QByteArray &body,
                      int deviceType, bool isUpload)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (isUpload)
        request.setRawHeader("deviceType", QByteArray::number(deviceType));

    QNetworkAccessManager manager;
    // Connected before the reply exists, so the outcome is emitted before
    // the local loop below ends.
    connect(&manager, &QNetworkAccessManager::finished, this, &HttpClient::replyFinished);
    QNetworkReply *reply = manager.post(request, body);
    connect(reply, &QNetworkReply::errorOccurred, this, &HttpClient::upLoadError);
    if (isUpload)
        connect(reply, &QNetworkReply::uploadProgress, this, &HttpClient::loadProgress);
    else
        connect(reply, &QNetworkReply::downloadProgress, this, &HttpClient::downloadProgress);

    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // The manager owns the reply; it goes with the manager at the end of
    // this call.
}

void HttpClient::replyFinished(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        emit signalsReplyErrorString(reply->errorString());
    else
        emit signalsReplyFinished(reply->readAll());
    reply->deleteLater();
}

void HttpClient::upLoadError(QNetworkReply::NetworkError code)
{
    qDebug().noquote() << QStringLiteral("QNetworkReply::NetworkError::%1").arg(int(code));
}

int HttpClient::progressPercent(qint64 done, qint64 total)
{
    if (done <= 0 || total <= 0)
        return 100;
    const qint64 product = done * 100;
    return int(float(product) / float(total));
}

void HttpClient::loadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    emit signalsReplyPercent(progressPercent(bytesSent, bytesTotal));
}

void HttpClient::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    emit signalsReplyPercent(progressPercent(bytesReceived, bytesTotal));
}
