#include "ClimatePanelBase.h"

#include "core/bus/BusFrame.h"
#include "core/bus/FrameAcceptor.h"
#include "core/Globals.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadSlider.h"
#include "database/CppSQLite3DB.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QThread>


namespace {
const char kPictureProperty[] = "voqPicture";
const QString kButtonStyle = QStringLiteral("QLabel{border-image:url(:/myImages/png/ac/btn_bg.png);}");
const QString kIconStyle = QStringLiteral("QLabel{border-image:url(:/myImages/png/ac/airconditoner.png);}");
} // namespace

// ---------------------------------------------------------------------------
// ClimatePanelBase

ClimatePanelBase::ClimatePanelBase(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setPalette(blackBackgroundPalette);
}

QString ClimatePanelBase::pictureOf(const QLabel *label)
{
    return label ? label->property(kPictureProperty).toString() : QString();
}

QString ClimatePanelBase::unitText(quint8 unit)
{
    return unit ? QStringLiteral("\u00B0F") : QStringLiteral("\u00B0C");
}

QString ClimatePanelBase::roomText(quint8 room, quint8 unit)
{
    return QStringLiteral("Room Temperature(%1 %2)").arg(int(qint8(room))).arg(unitText(unit));
}

ThreadLabel *ClimatePanelBase::makePicture(const QString &path, bool clickable)
{
    auto *label = new ThreadLabel(this);
    label->setFixedSize(48, 48);
    label->setScaledContents(true);
    showPicture(label, path);
    if (clickable)
        label->installEventFilter(this);
    return label;
}

ThreadLabel *ClimatePanelBase::makeTextButton(const QString &text)
{
    auto *label = new ThreadLabel(text, this);
    label->setFixedSize(96, 48);
    label->setScaledContents(true);
    label->setStyleSheet(kButtonStyle);
    label->setAlignment(Qt::AlignCenter);
    label->QLabel::setPalette(whitePalette);
    label->installEventFilter(this);
    return label;
}

QLabel *ClimatePanelBase::makeIcon()
{
    auto *label = new QLabel(this);
    label->setFixedSize(48, 48);
    label->setStyleSheet(kIconStyle);
    return label;
}

void ClimatePanelBase::styleSetPointLabel(QLabel *label)
{
    label->setFixedHeight(48);
    QFont f = label->font();
    f.setPointSize(32);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setPalette(whitePalette);
}

void ClimatePanelBase::setupSlider(ThreadSlider *slider)
{
    slider->setOrientation(Qt::Horizontal);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(10);
    slider->setSingleStep(1);
    slider->QSlider::setRange(0, 255);
    slider->QSlider::setValue(0);
}

void ClimatePanelBase::showPicture(ThreadLabel *label, const QString &path)
{
    if (label->property(kPictureProperty).toString() == path)
        return;
    label->setProperty(kPictureProperty, path);
    label->QLabel::setPixmap(QPixmap(path));
}

QString ClimatePanelBase::panelText(const char *source) const
{
    return QCoreApplication::translate(metaObject()->className(), source);
}

bool ClimatePanelBase::isButtonPress(const QEvent *event)
{
    return event && event->type() == QEvent::MouseButtonPress;
}

std::optional<ClimatePanelBase::Frame> ClimatePanelBase::acceptFromDevice(const quint8 *buf, qint64 len,
                                                                          const QHostAddress &addr) const
{
    FrameFilter filter;
    filter.from(quint8(subnetId), quint8(deviceId));
    const auto frame = FrameAcceptor::acceptFiltered(filter, buf, len, addr);
    if (!frame || subnetId < 0 || subnetId > 255 || deviceId < 0 || deviceId > 255)
        return std::nullopt;
    return Frame{frame->opCode(), frame->length(), frame->data()};
}

void ClimatePanelBase::inGuiThread(std::function<void()> fn)
{
    if (QThread::currentThread() == thread())
        fn();
    else
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// AcPanelBase

AcPanelBase::AcPanelBase(QWidget *parent)
    : ClimatePanelBase(parent)
{
}

void AcPanelBase::buildLook()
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
    fanSpeedPicture = makePicture(QStringLiteral(":/myImages/png/ac/speed/speed_auto.png"), false);
    modePicture = makePicture(QStringLiteral(":/myImages/png/ac/mode/mode_auto.png"), false);
    const char *fanTexts[4] = {QT_TR_NOOP("AUTO"), QT_TR_NOOP("HIGH"), QT_TR_NOOP("MED"), QT_TR_NOOP("LOW")};
    const char *modeTexts[4] = {QT_TR_NOOP("COOL"), QT_TR_NOOP("HEAT"), QT_TR_NOOP("FAN"), QT_TR_NOOP("AUTO")};
    for (int i = 0; i < 4; ++i) {
        fanSpeedLabels[size_t(i)] = makeTextButton(panelText(fanTexts[i]));
        modeLabels[size_t(i)] = makeTextButton(panelText(modeTexts[i]));
    }

    auto *grid = new QGridLayout(this);
    grid->setSpacing(40);
    grid->addWidget(roomTemperatureLabel, 0, 0, 1, 6);
    grid->addWidget(downLabel, 1, 1);
    grid->addWidget(setPointLabel, 1, 2, 1, 2);
    grid->addWidget(upLabel, 1, 4);
    grid->addWidget(powerLabel, 1, 5);
    grid->addWidget(makeIcon(), 2, 0);
    grid->addWidget(setPointSlider, 2, 1, 1, 4);
    grid->addWidget(fanSpeedPicture, 3, 0);
    const int fanOrder[4] = {0, 3, 2, 1};     // AUTO, LOW, MED, HIGH
    const int modeOrder[4] = {3, 0, 1, 2};    // AUTO, COOL, HEAT, FAN
    for (int c = 0; c < 4; ++c) {
        grid->addWidget(fanSpeedLabels[size_t(fanOrder[c])], 3, c + 1);
        grid->addWidget(modeLabels[size_t(modeOrder[c])], 4, c + 1);
    }
    grid->addWidget(modePicture, 4, 0);
    grid->setRowStretch(5, 1);

    connect(setPointSlider, &QSlider::valueChanged, this, &AcPanelBase::valueChanged);
    connect(&gl_socket, &BroadcastSocket::dataIsComming, this, &AcPanelBase::dataIsComming);
}

void AcPanelBase::resetDlgCtrl()
{
    bumpIdentity();                // a read still running belongs to the old state
    setStateKnown(false);
    inGuiThread([this] {
        clearStatus();
        redraw();
    });
}

void AcPanelBase::updateACStatus()
{
    inGuiThread([this] { redraw(); });
}

void AcPanelBase::applyRead(const AcStatus &status, int generation)
{
    inGuiThread([this, status, generation] {
        if (generation != identityGeneration())
            return;
        setStatusRecord(status);
        setStateKnown(true);
        redraw();
    });
}

void AcPanelBase::redraw()
{
    updating = true;
    const QString unit = unitText(temperatureUnit);
    roomTemperatureLabel->setText(roomText(roomTemperature, temperatureUnit));
    showPicture(powerLabel, power ? QStringLiteral(":/myImages/png/ac/on.png") : QStringLiteral(":/myImages/png/ac/off.png"));

    int low = 0, high = 0, value = 0;
    QString text;
    if (!power) {
        text = QStringLiteral("OFF");
    } else if (mode == 2) {
        text = QStringLiteral("FAN");
    } else if (isVrfDialect()) {
        high = AcRecords::kVrfMaxSetPoint;
        value = vrfSetPoint;
        text = QStringLiteral("%1 %2").arg(value).arg(unit);
    } else {
        const quint8 shown = (mode == 1 || mode == 3) ? mode : 0;
        quint8 l = 0, h = 0;
        AcRecords::modeLimits(*this, shown, l, h);
        low = l;
        high = h;
        value = *AcRecords::modeSetPoint(static_cast<const AcStatus &>(*this), shown);
        text = QStringLiteral("%1 %2").arg(value).arg(unit);
    }
    setPointSlider->setRange(low, high);
    setPointSlider->setValue(value);
    setPointLabel->setText(text);

    for (int i = 0; i < 4; ++i) {
        fanSpeedLabels[size_t(i)]->setPalette(i == fanSpeed ? yellowPalette : whitePalette);
        modeLabels[size_t(i)]->setPalette(i == mode ? yellowPalette : whitePalette);
    }
    switch (fanSpeed) {
    case 3: showPicture(fanSpeedPicture, QStringLiteral(":/myImages/png/ac/speed/speed_low.png")); break;
    case 2: showPicture(fanSpeedPicture, QStringLiteral(":/myImages/png/ac/speed/speed_medium.png")); break;
    case 1: showPicture(fanSpeedPicture, QStringLiteral(":/myImages/png/ac/speed/speed_high.png")); break;
    default: showPicture(fanSpeedPicture, QStringLiteral(":/myImages/png/ac/speed/speed_auto.png")); break;
    }
    switch (mode) {
    case 3: showPicture(modePicture, QStringLiteral(":/myImages/png/ac/mode/mode_auto.png")); break;
    case 2: showPicture(modePicture, QStringLiteral(":/myImages/png/ac/mode/mode_fan.png")); break;
    case 1: showPicture(modePicture, QStringLiteral(":/myImages/png/ac/mode/mode_heat.png")); break;
    default: showPicture(modePicture, QStringLiteral(":/myImages/png/ac/mode/mode_cool.png")); break;
    }
    updating = false;
}

void AcPanelBase::changed()
{
    redraw();
    sendChange();
}

void AcPanelBase::valueChanged(int value)
{
    if (updating || !power || !mayControl())
        return;
    if (isVrfDialect()) {
        if (mode == 2 || value == vrfSetPoint)
            return;
        vrfSetPoint = quint8(value);
        changed();
        return;
    }
    quint8 *setPoint = AcRecords::modeSetPoint(*this, mode);
    if (!setPoint || *setPoint == value)
        return;
    *setPoint = quint8(value);
    changed();
}

bool AcPanelBase::eventFilter(QObject *watched, QEvent *event)
{
    if (isButtonPress(event) && mayControl()) {
        bool accepted = false;
        if (watched == powerLabel) {
            power = power ? 0 : 1;
            accepted = true;
        } else if (power && (watched == upLabel || watched == downLabel)) {
            const bool up = watched == upLabel;
            if (isVrfDialect()) {
                if (mode != 2 && (up ? vrfSetPoint < AcRecords::kVrfMaxSetPoint : vrfSetPoint > 0)) {
                    vrfSetPoint = quint8(up ? vrfSetPoint + 1 : vrfSetPoint - 1);
                    accepted = true;
                }
            } else {
                quint8 low = 0, high = 0;
                quint8 *setPoint = AcRecords::modeSetPoint(*this, mode);
                if (setPoint && AcRecords::modeLimits(*this, mode, low, high)
                    && (up ? *setPoint < high : *setPoint > low)) {
                    *setPoint = quint8(up ? *setPoint + 1 : *setPoint - 1);
                    accepted = true;
                }
            }
        } else if (power) {
            for (int i = 0; i < 4 && !accepted; ++i) {
                if (watched == fanSpeedLabels[size_t(i)] && (isVrfDialect() || fanSpeedEnabled[i])) {
                    fanSpeed = quint8(i);
                    accepted = true;
                } else if (watched == modeLabels[size_t(i)] && (isVrfDialect() || modeEnabled[i])) {
                    mode = quint8(i);
                    accepted = true;
                }
            }
        }
        if (accepted)
            changed();
    }
    return ClimatePanelBase::eventFilter(watched, event);
}

void AcPanelBase::dataIsComming(quint8 *recvBuff, qint64 recvLength, QHostAddress addr)
{
    if (const auto frame = acceptFromDevice(recvBuff, recvLength, addr))
        takeFrame(*frame);
}

// ---------------------------------------------------------------------------
// ClimateMirror

namespace ClimateMirror {

namespace {
const QString kAcRows = QStringLiteral(" where subnet_id=? and device_id=? and channel=? and air_conditioner_no<=1");
const QString kFhRows = QStringLiteral(" where subnet_id=? and device_id=? and channel=? and air_conditioner_no>1");
} // namespace

bool writeAcCapabilities(CppSQLite3DB &db, int subnet, int device, int channel, const AcStatus &s, int deviceType)
{
    return db.execDML(QStringLiteral("update tbl_project_air_conditioner set temperature_unit=?, function=?,"
                                     " high_limit=?, low_limit=?, original_type=?")
                          + kAcRows,
                      {int(s.temperatureUnit), AcRecords::functionText(s), AcRecords::highLimitText(s),
                       AcRecords::lowLimitText(s), deviceType, subnet, device, channel});
}

bool writeAcState(CppSQLite3DB &db, int subnet, int device, int channel, const AcStatus &s)
{
    return db.execDML(QStringLiteral("update tbl_project_air_conditioner set status=?, mode=?, speed=?,"
                                     " current_cool_temperature=?, current_heat_temperature=?,"
                                     " current_auto_temperature=?, current_dry_temperature=?, room_temperature=?")
                          + kAcRows,
                      {int(s.power), int(s.mode), int(s.fanSpeed), int(s.coolSetPoint), int(s.heatSetPoint),
                       int(s.autoSetPoint), int(s.drySetPoint), int(s.roomTemperature), subnet, device, channel});
}

bool writeFhRange(CppSQLite3DB &db, int subnet, int device, int channel, const FhStatus &s, int deviceType)
{
    return db.execDML(QStringLiteral("update tbl_project_air_conditioner set function=?, high_limit=?,"
                                     " low_limit=?, original_type=?")
                          + kFhRows,
                      {QStringLiteral("0"), QString::number(s.highLimit), QString::number(s.lowLimit), deviceType,
                       subnet, device, channel});
}

bool writeFhPower(CppSQLite3DB &db, int subnet, int device, int channel, quint8 power)
{
    return db.execDML(QStringLiteral("update tbl_project_air_conditioner set status=?") + kFhRows,
                      {int(power), subnet, device, channel});
}

bool writeFhSetPoint(CppSQLite3DB &db, int subnet, int device, int channel, quint8 setPoint)
{
    return db.execDML(QStringLiteral("update tbl_project_air_conditioner set current_temperature=?") + kFhRows,
                      {int(setPoint), subnet, device, channel});
}

bool writeFhState(CppSQLite3DB &db, int subnet, int device, int channel, const FhStatus &s)
{
    return db.execDML(QStringLiteral("update tbl_project_air_conditioner set status=?, current_temperature=?,"
                                     " temperature_unit=?, room_temperature=?")
                          + kFhRows,
                      {int(s.power), int(s.setPoint), int(s.temperatureUnit), int(s.roomTemperature), subnet,
                       device, channel});
}

} // namespace ClimateMirror
