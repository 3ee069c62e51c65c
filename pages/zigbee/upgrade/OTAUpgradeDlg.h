#pragma once

#include "OtaFrames.h"

#include "core/tasks/MyDialog.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <atomic>

class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QPushButton;
class ThreadLabel;
class ThreadProgressBar;

// "OTA Upgrade": sends an ".ebl" image to one wireless sub-device through its
// second-generation Zigbee Wi-Fi gateway (the device of setDeviceInfo) and
// follows the gateway's own upgrade of it ("background mode") from the
// gateway's pushes. The opener sets the sub-device's four texts and calls
// initDlgCtrl() before exec().
//
// The worker (task 1) announces the file (prepare), sends every block once,
// waits for the gateway's store reports and enables the upgrade; the frames
// go as raw datagrams to 255.255.255.255, port 6000, and the answers are
// taken from the link's arrival queue.
class OTAUpgradeDlg : public MyDialog
{
    Q_OBJECT
public:
    enum Task { Idle = 0, Transfer = 1 };

    explicit OTAUpgradeDlg(QWidget *parent = nullptr);
    ~OTAUpgradeDlg() override;

    // The sub-device, as the opener's row shows it.
    QString commentText;
    QString modelIdText;
    QString addressText;
    QString endpointIdText;

    // True from a background-mode push of this gateway (any sub-device) until
    // a finished or failed push for this dialog's own sub-device.
    bool backgroundMode = false;
    QString backgroundAddress;
    // Start of the last transfer in whole seconds (0: none yet); written by
    // the worker, read by the push handler.
    std::atomic<qint64> startTime{0};

    QLabel *labelComment = nullptr;
    QLabel *labelModelId = nullptr;
    QLabel *labelAddress = nullptr;
    QLabel *labelEndpointId = nullptr;
    ThreadLabel *labelFilePath = nullptr;
    ThreadLabel *labelStatus = nullptr;
    ThreadLabel *labelTime = nullptr;
    ThreadProgressBar *progressBar = nullptr;
    QPushButton *pushButtonSelect = nullptr;
    QPushButton *pushButtonUpgrade = nullptr;

    void initDlgCtrl();
    void threadWork() override;

    // One request of the sequence: up to tries rounds of forgetting what
    // arrived, sending the frame and waiting timeoutMs for the answer with
    // this command. Worker code.
    bool getCmdResult(unsigned char *frame, unsigned int length, unsigned char command, unsigned int tries,
                      unsigned int timeoutMs);
    // Waits up to timeoutMs for an answer of this dialog's gateway with this
    // command; it stays in the link's receive buffer. Worker code.
    bool getCmdStatusWh(unsigned char command, unsigned int timeoutMs);

public slots:
    void pushButtonSelect_clicked();
    void pushButtonUpgrade_clicked();
    void dataIsComming(quint8 *buf, qint64 len, QHostAddress sender, quint16 port);
    void setDlgChanged() {}

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void transfer();
    // The next store report of this dialog's gateway within 5000 ms.
    bool waitStoreReport(OtaFrames::StoreReport &report);
    qint64 elapsed() const;
    void showTime(const char *format);
    void fail(const char *text);
};
