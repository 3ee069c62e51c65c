#include "VOQDisbindNetworkDlg.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/Globals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr quint16 kGatewayOp = 0x2024;
constexpr quint8 kDisband = 0x76;
constexpr quint8 kOk = 0xF8;
constexpr unsigned int kAllChecks = 0xFFFFFFFF;
} // namespace

VOQDisbindNetworkDlg::VOQDisbindNetworkDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("VOQDisbindNetworkDlg"));
    setWindowTitle(tr("Disbind Zigbee Network"));
    setFixedSize(300, 140);

    auto *text = new QLabel(tr("The zigbee network will be disbanded,all devices will leave the network,this will "
                               "cause the device to be uncontrollable and unable to obtain status,Continue to do this?"),
                            this);
    text->setWordWrap(true);
    m_continue = new QPushButton(tr("Continue"), this);
    m_exit = new QPushButton(tr("Exit"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_continue);
    buttons->addWidget(m_exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);

    connect(m_continue, &QPushButton::clicked, this, &VOQDisbindNetworkDlg::pushButtonContinue_clicked);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
}

VOQDisbindNetworkDlg::~VOQDisbindNetworkDlg()
{
    stopWorker(true);
}

void VOQDisbindNetworkDlg::pushButtonContinue_clicked()
{
    startTask(TaskDisband);
}

void VOQDisbindNetworkDlg::threadWork()
{
    if (taskCode != TaskDisband)
        return;
    quint8 data[1] = {kDisband};
    if (!gl_socket.getCmdResult(12, kGatewayOp, quint8(subnetId), quint8(deviceId), data, 1, 1,
                                BusTimeout::StandardTries, BusTimeout::Standard, kAllChecks)) {
        emit signalsMessage(tr("Disbind Zigbee Network (Time Out)!"), InfoAudioError);
        return;
    }
    if (gl_socket.reply().byte(1) != kOk) {
        emit signalsMessage(tr("Failed To Disbind Zigbee Network!"), InfoAudioError);
        return;
    }
    // The flag and the closing belong to the GUI thread.
    QMetaObject::invokeMethod(this, [this] {
        succeeded = true;
        emit signalsMessage(tr("Disband successfully!"), InfoAudioSuccess);
        accept();
    }, Qt::QueuedConnection);
}
