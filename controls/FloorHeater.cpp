#include "FloorHeater.h"

#include "core/bus/BusTimeouts.h"
#include "core/Globals.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadSlider.h"

#include <QGridLayout>

namespace {
constexpr unsigned int kAllChecks = 0xFFFFFFFFu;   // -1
} // namespace

FloorHeater::FloorHeater(QWidget *parent)
    : ClimatePanelBase(parent)
{
    roomTemperatureLabel = new ThreadLabel(panelText("Room Temperature"), this);
    roomTemperatureLabel->setAlignment(Qt::AlignCenter);
    roomTemperatureLabel->QLabel::setPalette(whitePalette);
    downLabel = makePicture(QStringLiteral(":/myImages/png/ac/hou.png"), true);
    upLabel = makePicture(QStringLiteral(":/myImages/png/ac/qian.png"), true);
    powerLabel = makePicture(QStringLiteral(":/myImages/png/ac/off.png"), true);
    setPointLabel = new ThreadLabel(this);
    styleSetPointLabel(setPointLabel);
    setPointSlider = new ThreadSlider(Qt::Horizontal, this);
    setupSlider(setPointSlider);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(40);
    grid->addWidget(roomTemperatureLabel, 0, 0, 1, 5, Qt::AlignCenter);
    grid->addWidget(downLabel, 1, 1);
    grid->addWidget(setPointLabel, 1, 2);
    grid->addWidget(upLabel, 1, 3);
    grid->addWidget(powerLabel, 1, 4);
    grid->addWidget(makeIcon(), 2, 0);
    grid->addWidget(setPointSlider, 2, 1, 1, 3);
    grid->setRowStretch(3, 1);

    connect(setPointSlider, &QSlider::valueChanged, this, &FloorHeater::valueChanged);
    connect(&gl_socket, &BroadcastSocket::dataIsComming, this, &FloorHeater::dataIsComming);
}

void FloorHeater::setDeviceInfo(int subnet, int device, unsigned int fh, int type)
{
    if (subnet != subnetId || device != deviceId || fh != fhNo || type != deviceType) {
        bumpIdentity();
        setStateKnown(false);
    }
    subnetId = subnet;
    deviceId = device;
    fhNo = fh;
    deviceType = type;
}

void FloorHeater::resetDlgCtrl()
{
    bumpIdentity();
    setStateKnown(false);
    inGuiThread([this] {
        clearStatus();
        redraw();
    });
}

void FloorHeater::updateFHStatus()
{
    inGuiThread([this] { redraw(); });
}

void FloorHeater::redraw()
{
    updating = true;
    roomTemperatureLabel->setText(roomText(roomTemperature, temperatureUnit));
    showPicture(powerLabel, power ? QStringLiteral(":/myImages/png/ac/on.png") : QStringLiteral(":/myImages/png/ac/off.png"));
    if (power) {
        setPointSlider->setRange(lowLimit, highLimit);
        setPointSlider->setValue(setPoint);
        setPointLabel->setText(QStringLiteral("%1 %2").arg(setPoint).arg(unitText(temperatureUnit)));
    } else {
        setPointSlider->setRange(0, 0);
        setPointSlider->setValue(0);
        setPointLabel->setText(QStringLiteral("OFF"));
    }
    updating = false;
}

bool FloorHeater::request(quint16 op, QByteArray &reply)
{
    QByteArray data = FloorHeatRecords::numberedRequest(fhNo);
    if (!gl_socket.getCmdResult(quint8(11 + data.size()), op, quint8(subnetId), quint8(deviceId),
                                reinterpret_cast<unsigned char *>(data.data()), uint(data.size()),
                                data.isEmpty() ? 0 : 1, BusTimeout::StandardTries, BusTimeout::Standard, kAllChecks))
        return false;
    reply = gl_socket.reply().data();
    return true;
}

bool FloorHeater::getFHStatus()
{
    const int generation = identityGeneration();
    FhStatus read;      // filled here; the panel's record changes only at the end
    QByteArray reply;
    if (!request(FloorHeatOp::Range, reply) || !FloorHeatRecords::decodeRange(reply, fhNo, read))
        return false;
    ClimateMirror::writeFhRange(gl_sqlite3db, subnetId, deviceId, int(fhNo) + 1, read, deviceType);
    if (!request(FloorHeatOp::Status, reply) || !FloorHeatRecords::decodeStatusReply(reply, fhNo, read))
        return false;
    inGuiThread([this, read, generation] {
        if (generation != identityGeneration())
            return;
        setStatusRecord(read);
        setStateKnown(true);
        redraw();
    });
    return true;
}

void FloorHeater::sendPanelControl(quint8 type, quint8 value)
{
    QByteArray data = FloorHeatRecords::encodePanelControl(fhNo, type, value);
    gl_socket.sendCommand(quint8(11 + data.size()), FloorHeatOp::PanelControl, quint8(subnetId), quint8(deviceId),
                          reinterpret_cast<unsigned char *>(data.data()), uint(data.size()));
}

void FloorHeater::setFHStatus()
{
    sendPanelControl(FloorHeatRecords::TypePower, power);
}

void FloorHeater::setFHTemperature()
{
    sendPanelControl(FloorHeatRecords::TypeSetPoint, setPoint);
}

void FloorHeater::valueChanged(int value)
{
    if (updating || !power || !hasKnownState() || value == setPoint)
        return;
    setPoint = quint8(value);
    redraw();
    setFHTemperature();
}

bool FloorHeater::eventFilter(QObject *watched, QEvent *event)
{
    if (isButtonPress(event) && hasKnownState()) {
        if (watched == powerLabel) {
            power = power ? 0 : 1;
            redraw();
            setFHStatus();
        } else if (power && watched == upLabel && setPoint < highLimit) {
            ++setPoint;
            redraw();
            setFHTemperature();
        } else if (power && watched == downLabel && setPoint > lowLimit) {
            --setPoint;
            redraw();
            setFHTemperature();
        }
    }
    return ClimatePanelBase::eventFilter(watched, event);
}

void FloorHeater::dataIsComming(quint8 *recvBuff, qint64 recvLength, QHostAddress addr)
{
    const auto frame = acceptFromDevice(recvBuff, recvLength, addr);
    if (!frame)
        return;
    const auto match = FloorHeatRecords::matchFrame(frame->op, frame->length, frame->data, fhNo);
    if (!match)
        return;
    const quint8 value = quint8(frame->data.at(match->offset < frame->data.size() ? match->offset : 0));
    switch (match->kind) {
    case FloorHeatRecords::FrameMatch::Power:
        power = value;
        ClimateMirror::writeFhPower(gl_backupSqlite3db, subnetId, deviceId, match->channel, power);
        break;
    case FloorHeatRecords::FrameMatch::SetPoint:
        setPoint = value;
        ClimateMirror::writeFhSetPoint(gl_backupSqlite3db, subnetId, deviceId, match->channel, setPoint);
        break;
    case FloorHeatRecords::FrameMatch::Status:
        if (!FloorHeatRecords::decodeStatus(frame->data, match->offset, *this))
            return;
        ClimateMirror::writeFhState(gl_backupSqlite3db, subnetId, deviceId, match->channel, *this);
        setStateKnown(true);
        break;
    }
    redraw();
}
