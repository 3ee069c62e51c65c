#include "KEPDeviceAddressConflictDlg.h"

#include "KEPAddressEdit.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/Globals.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr quint16 kGatewayOp = 0x2024;
constexpr quint8 kChangeAddress = 0xF6;
constexpr quint8 kOk = 0xF8;
constexpr unsigned int kAllChecks = 0xFFFFFFFF;
// Echoed: the selector and the record number.
constexpr int kEcho = 3;
} // namespace

KEPDeviceAddressConflictDlg::KEPDeviceAddressConflictDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("KEPDeviceAddressConflictDlg"));
    setWindowTitle(tr("Device Address Conflict"));

    m_subnet = new ThreadLineEdit(this);
    m_device = new ThreadLineEdit(this);
    m_offline = new ThreadLabel(tr("Device is offline and can not be modified."), this);
    m_offline->setPalette(redPalette);
    m_offline->setAlignment(Qt::AlignCenter);
    m_offline->setVisible(false);
    m_save = new QPushButton(tr("Save"), this);
    m_exit = new QPushButton(tr("Exit"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Subnet ID:"), this), 0, 0);
    grid->addWidget(m_subnet, 0, 1);
    grid->addWidget(new QLabel(tr("Device ID:"), this), 1, 0);
    grid->addWidget(m_device, 1, 1);
    grid->addWidget(m_offline, 2, 0, 1, 2, Qt::AlignCenter);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    setFixedSize(400, 130);

    for (ThreadLineEdit *edit : {m_subnet, m_device}) {
        connect(edit, &QLineEdit::textChanged, this, &KEPDeviceAddressConflictDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &KEPDeviceAddressConflictDlg::editingFinished);
    }
    connect(m_save, &QPushButton::clicked, this, &KEPDeviceAddressConflictDlg::pushButtonOk_clicked);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::close);
}

KEPDeviceAddressConflictDlg::~KEPDeviceAddressConflictDlg()
{
    stopWorker(true);
}

void KEPDeviceAddressConflictDlg::initDlgCtrl()
{
    m_subnet->setText(QString::number(record.subnetId));
    m_device->setText(QString::number(record.deviceId));
    const bool online = record.online != 0;
    m_offline->setVisible(!online);
    m_save->setEnabled(online);
}

void KEPDeviceAddressConflictDlg::textChanged(const QString &text)
{
    KEPAddressEdit::capTyped(sender(), text);
}

void KEPDeviceAddressConflictDlg::editingFinished()
{
    KEPAddressEdit::zeroWhenLeftEmpty(sender());
}

void KEPDeviceAddressConflictDlg::pushButtonOk_clicked()
{
    if (m_subnet->text().isEmpty() || m_device->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoAudioError);
        return;
    }
    startTask(TaskSaveAddress, TaskInput()
                                   .set(QStringLiteral("recordNo"), int(record.recordNo))
                                   .set(QStringLiteral("subnet"), int(record.subnetId))
                                   .set(QStringLiteral("device"), int(record.deviceId))
                                   .set(QStringLiteral("newSubnet"), qBound(0, m_subnet->text().toInt(), 255))
                                   .set(QStringLiteral("newDevice"), qBound(0, m_device->text().toInt(), 255)));
}

void KEPDeviceAddressConflictDlg::threadWork()
{
    if (taskCode != TaskSaveAddress)
        return;
    const TaskInput &in = taskInput();
    const int number = in.number(QStringLiteral("recordNo"), 0);
    const int newSubnet = in.number(QStringLiteral("newSubnet"), 0);
    const int newDevice = in.number(QStringLiteral("newDevice"), 0);
    quint8 data[7] = {kChangeAddress,
                      quint8(number >> 8),
                      quint8(number & 0xFF),
                      quint8(in.number(QStringLiteral("subnet"), 0)),
                      quint8(in.number(QStringLiteral("device"), 0)),
                      quint8(newSubnet),
                      quint8(newDevice)};
    if (!gl_socket.getCmdResult(18, kGatewayOp, quint8(subnetId), quint8(deviceId), data, sizeof data, kEcho,
                                BusTimeout::StandardTries, BusTimeout::Standard, kAllChecks)) {
        emit signalsMessage(tr("Save Address (Time Out)!"), InfoAudioError);
        return;
    }
    if (gl_socket.reply().byte(kEcho) != kOk) {
        emit signalsMessage(tr("Failed To Save Address!"), InfoAudioError);
        return;
    }
    // The record belongs to the GUI thread.
    QMetaObject::invokeMethod(this, [this, newSubnet, newDevice] {
        record.subnetId = quint8(newSubnet);
        record.deviceId = quint8(newDevice);
        addressChanged = true;
        emit signalsMessage(tr("Success!"), InfoAudioSuccess);
    }, Qt::QueuedConnection);
}
