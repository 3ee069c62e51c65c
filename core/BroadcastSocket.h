#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QtGlobal>

// The one bus link of the application and its signal hub.
// This first form carries the tool's own bus address; the transport, the
// frames and the request engine are added on top of it.
class BroadcastSocket : public QObject
{
    Q_OBJECT
public:
    explicit BroadcastSocket(QObject *parent = nullptr);
    ~BroadcastSocket() override;

    // The tool's own subnet and device ID on the bus, each cut to 8 bits.
    void setId(int subId, int devId);
    quint8 subId() const { return m_subId; }
    quint8 devId() const { return m_devId; }

    // Closes the socket, if one is open. Called at shutdown before the
    // application object dies.
    void closeSocket();

signals:
    // Application signal hub: windows that do not know each other meet here.
    void dataIsComming(quint8 *recvBuff, qint64 recvLength, QHostAddress addr, quint16 port);
    void networkChanged(bool bSuccess, QString msg);
    void threadStop();
    void signalsChangeFontSize();
    void signalsOpen(quint8 subnetId, quint8 devId, quint16 type);
    void signalsClose(quint8 subnetId, quint8 devId);
    void signalsUpdateStatus(quint8 subnetId, quint8 devId, quint16 type, bool status);
    void signalsUpdateComment(int subnetId, int devId, QString comment);
    void signalsUpdateAddress(int newSubnetId, int newDevId, quint16 device_type, int oldSubnetId, int oldDevId);
    void signalsInformation(QString info);
    void signalsPageIdChanged(QString id, QString name, QString prm1 = QString(), QString prm2 = QString());
    void signalsPageCurrent(QString id, QString name, QString prm1 = QString(), QString prm2 = QString());
    void signalsProjectStateChanged(QString projectName);
    void signalsPageEnter(QString prm1 = QString(), QString prm2 = QString());
    void signalsPageLeave(QString id);
    void signalsPageRemoveMoodsInformation();
    void signalsProjectClosed();

private:
    quint8 m_subId = 0;
    quint8 m_devId = 0;
};
