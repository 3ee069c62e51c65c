#pragma once

#include "GatewayFrames.h"

#include "core/tasks/MyDialog.h"

#include <QHostAddress>

class QDragEnterEvent;
class QDropEvent;
class QPushButton;
class ThreadLabel;
class ThreadProgressBar;
class ThreadTableWidget;

// The Zigbee Wi-Fi gateways of the local network and the upload of a
// gateway daemon (bus port 6000) or firmware (port 6020) to one of them.
// The list is made from the gateways' own status frames (one row per MAC,
// only from senders the link listens to). "Upgrade" checks the file and the
// selected gateway's versions, copies the row, and the worker sends the
// file in 1024-byte blocks, follows the gateway's upgrade steps and
// restarts it (0xA158) or asks for a power cycle.
class ZigbeeGatewayDlg : public MyDialog
{
    Q_OBJECT
public:
    enum Task { Idle = 0, Upload = 1 };
    enum Column { ColMac, ColSdk, ColSubnet, ColDevice, ColInterface, ColProto, ColIp, ColFirmware, ColDaemon, ColTime,
                  ColumnCount };

    explicit ZigbeeGatewayDlg(QWidget *parent = nullptr);
    ~ZigbeeGatewayDlg() override;

    void threadWork() override;
    void disableDlgCtrl(bool disable) override;

    ThreadLabel *labelFilePath = nullptr;
    ThreadLabel *labelStatus = nullptr;
    ThreadLabel *labelElapsed = nullptr;
    ThreadProgressBar *progressBar = nullptr;
    QPushButton *pushButtonSelect = nullptr;
    QPushButton *pushButtonUpgrade = nullptr;
    QPushButton *pushButtonStop = nullptr;
    QPushButton *pushButtonDeleteAll = nullptr;
    ThreadTableWidget *deviceTableWidget = nullptr;

    bool isDaemonFile = false;
    bool autoRestart = false;
    int selectedRow = -1;

    // The files the gateways' own daemons are renewed from (not shipped).
    static const char kDaemonV4100[];
    static const char kDaemonV5100[];

    // Takes a file for the upload (the drop and "Select..." rules); false
    // when the name is neither a library (".so") nor a name without a dot.
    bool chooseFile(const QString &path);

public slots:
    void dataIsComming(quint8 *buf, qint64 len, QHostAddress sender, quint16 port);
    void pushButtonSelect_clicked();
    void pushButtonUpgrade_clicked();
    void pushButtonStop_clicked();
    void pushButtonDeleteAll_clicked();
    void reject() override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Transfer;
    void showStatus(const QString &text);
    void showElapsed();
    bool upgradeFile(const QString &path, bool daemon);
    bool ownRequest(bool daemonPort, const QByteArray &frame, quint8 command, unsigned int tries, unsigned int timeoutMs);
    bool waitAnswer(quint8 command, unsigned int timeoutMs);
    void runJob();
    void startJob(bool daemon, const QString &base);

    qint64 m_jobStart = 0;
};
