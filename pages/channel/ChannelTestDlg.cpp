#include "ChannelTestDlg.h"

#include "ModuleAreaReader.h"

#include "core/Config.h"
#include "core/bus/DeviceInfo.h"
#include "core/bus/FrameAcceptor.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadListWidget.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr quint16 kChannelControl = 0x0031;
constexpr quint16 kChannelAnswer = 0x0032;
constexpr quint16 kLampList = 0x0033;
constexpr quint16 kTestStart = 0xF065;
constexpr quint16 kChannelRemarkWrite = 0xF010;
constexpr quint16 kChannelStatus = 0xEFFA;
constexpr quint8 kSuccess = 0xF8;
constexpr int kTaskLamps = 1;
constexpr int kTaskStart = 2;
constexpr int kTaskReadComment = 3;
constexpr int kTaskWriteComment = 4;

const QString kGroup = QStringLiteral("relay_test");
const QString kIntervalKey = QStringLiteral("interval");
const QString kChannelKey = QStringLiteral("channel_no");
const QString kSubnet = QStringLiteral("test/subnet");
const QString kDevice = QStringLiteral("test/device");
const QString kReread = QStringLiteral("test/reread");
const QString kChannel = QStringLiteral("test/channel");
const QString kComment = QStringLiteral("test/comment");

QIcon lampIcon(int state)
{
    return QIcon(state ? QStringLiteral(":/myImages/bmp/lamp_on.bmp") : QStringLiteral(":/myImages/bmp/lamp_off.bmp"));
}

QString setting(const QString &key, const QString &fallback)
{
    QString value;
    getConfig(kGroup, key, value);
    if (value.isEmpty()) {
        value = fallback;
        setConfig(kGroup, key, value);
    }
    return value;
}
} // namespace

ChannelTestDlg::ChannelTestDlg(QWidget *parent)
    : MyDialog(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("ChannelTestDlg"));
    setWindowTitle(tr("Test"));
    setMinimumSize(1280, 728);
    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    auto button = [this](const QString &text, const char *name, void (ChannelTestDlg::*slot)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };

    auto *intervalBox = new QGroupBox(tr("Interval Of Load Test"), this);
    auto *intervalRow = new QHBoxLayout(intervalBox);
    m_interval = new ThreadLineEdit(this);
    m_interval->setObjectName(QStringLiteral("lineEditInterval"));
    intervalRow->addWidget(new QLabel(tr("Interval(2~60s):"), this));
    intervalRow->addWidget(m_interval, 1);

    auto *addressBox = new QGroupBox(tr("Please Input Device Address And Channel NO"), this);
    auto *grid = new QGridLayout(addressBox);
    m_subnet = new ThreadLineEdit(this);
    m_subnet->setObjectName(QStringLiteral("lineEditSubnetID"));
    m_device = new ThreadLineEdit(this);
    m_device->setObjectName(QStringLiteral("lineEditDeviceID"));
    m_channel = new QSpinBox(this);
    m_channel->setObjectName(QStringLiteral("spinBoxChannel"));
    m_channel->setRange(1, 255);
    grid->addWidget(new QLabel(tr("Subnet ID:"), this), 0, 0);
    grid->addWidget(m_subnet, 0, 1);
    grid->addWidget(new QLabel(tr("Device ID:"), this), 0, 2);
    grid->addWidget(m_device, 0, 3);
    grid->addWidget(new QLabel(tr("Channel NO:"), this), 0, 4);
    grid->addWidget(m_channel, 0, 5);
    auto *hint = new QLabel(tr("(If channel NO is 255,the meaning is broadcast channel)"), this);
    hint->setPalette(redPalette);
    grid->addWidget(hint, 1, 0, 1, 6);
    m_comment = new ThreadLineEdit(this);
    m_comment->setObjectName(QStringLiteral("lineEditComment"));
    m_comment->setMaxLength(kRemarkBytes);
    grid->addWidget(new QLabel(tr("Channel Comment:"), this), 2, 0);
    grid->addWidget(m_comment, 2, 1, 1, 3);
    grid->addWidget(button(tr("Read Channel Comment"), "pushButtonReadChannelComment",
                           &ChannelTestDlg::pushButtonReadChannelComment_clicked),
                    2, 4);
    grid->addWidget(button(tr("Modify Channel Comment"), "pushButtonModifyChannelComment",
                           &ChannelTestDlg::pushButtonModifyChannelComment_clicked),
                    2, 5);
    m_status = new ThreadLabel(tr("Ready"), this);
    m_status->setObjectName(QStringLiteral("labelStatus"));
    m_status->QLabel::setPalette(valuePalette);
    grid->addWidget(new QLabel(tr("Current Status:"), this), 3, 0);
    grid->addWidget(m_status, 3, 1, 1, 5);
    m_picture = new ThreadLabel(this);
    m_picture->setObjectName(QStringLiteral("labelPicture"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_onOff = new ThreadLabel(this);
    m_onOff->setObjectName(QStringLiteral("labelOnOff"));
    m_onOff->setAlignment(Qt::AlignCenter);
    m_onOff->QLabel::setPalette(redPalette);
    auto *exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("pushButtonExit"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto *test = new QGridLayout;
    test->addWidget(m_picture, 0, 0);
    test->addWidget(button(tr("Start Test"), "pushButtonStartTest", &ChannelTestDlg::pushButtonStartTest_clicked), 0, 1);
    test->addWidget(button(tr("Stop Test"), "pushButtonStopTest", &ChannelTestDlg::pushButtonStopTest_clicked), 0, 2);
    test->addWidget(m_onOff, 1, 0);
    test->addWidget(button(tr("Turn Off"), "pushButtonTurnOff", &ChannelTestDlg::pushButtonTurnOff_clicked), 1, 1);
    test->addWidget(exit, 1, 2);
    grid->addLayout(test, 4, 0, 1, 6);

    auto *lampBox = new QGroupBox(tr("Lamp List"), this);
    m_lamps = new ThreadListWidget(lampBox);
    m_lamps->setObjectName(QStringLiteral("listWidgetLamps"));
    m_lamps->setViewMode(QListView::IconMode);
    m_lamps->setIconSize(QSize(100, 100));
    m_lamps->setResizeMode(QListView::Adjust);
    m_lamps->setMovement(QListView::Static);
    m_lamps->setSpacing(10);
    (new QVBoxLayout(lampBox))->addWidget(m_lamps);

    auto *page = new QVBoxLayout(this);
    page->addWidget(intervalBox);
    page->addWidget(addressBox);
    page->addWidget(lampBox, 1);

    for (ThreadLineEdit *edit : {m_interval, m_subnet, m_device}) {
        connect(edit, &QLineEdit::textChanged, this, &ChannelTestDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &ChannelTestDlg::editingFinished);
    }
    connect(m_lamps, &QListWidget::itemClicked, this, &ChannelTestDlg::lampItemClicked);
    connect(m_timer, &QTimer::timeout, this, &ChannelTestDlg::loadTest);
    connect(this, &ChannelTestDlg::signalsStartTest, this, &ChannelTestDlg::slotsStartTest, Qt::QueuedConnection);
    FrameAcceptor::listen(this, FrameFilter().ops({kChannelStatus, kChannelAnswer}),
                          [this](const AcceptedFrame &frame) { frameArrived(frame); });
}

ChannelTestDlg::~ChannelTestDlg()
{
    threadStop();
}

QString ChannelTestDlg::statusText(const char *pattern) const
{
    return tr(pattern).arg(subnetId).arg(deviceId).arg(m_channel->value());
}

void ChannelTestDlg::initDlgCtrl()
{
    m_interval->setText(setting(kIntervalKey, QStringLiteral("2")));
    const QString channel = setting(kChannelKey, QStringLiteral("1"));
    m_subnet->setText(QString::number(subnetId));
    m_device->setText(QString::number(deviceId));
    m_channel->setValue(channel.toInt());
    refresh();
}

void ChannelTestDlg::clearLamps()
{
    m_lamps->clear();
    m_states.clear();
}

void ChannelTestDlg::refresh()
{
    if (threadRunning())
        return;
    m_timer->stop();
    clearLamps();
    startTask(kTaskLamps, TaskInput().set(kSubnet, subnetId).set(kDevice, deviceId));
}

void ChannelTestDlg::textChanged(const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    const int maximum = edit == m_interval ? 60 : 255;
    if (text.trimmed().toInt() > maximum)
        edit->setText(QString::number(maximum));
}

void ChannelTestDlg::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    if (edit == m_interval) {
        if (edit->text().trimmed().toInt() <= 1)
            edit->setText(QStringLiteral("2"));
        return;
    }
    if (edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
    const int subnet = m_subnet->text().toInt();
    const int device = m_device->text().toInt();
    if (subnet != subnetId || device != deviceId) {
        subnetId = subnet;
        deviceId = device;
        m_addressChanged = true;
    }
}

bool ChannelTestDlg::dropLampsAfterAddressChange()
{
    if (!m_addressChanged)
        return false;
    emit signalsMessage(tr("The address has been changed,need to refresh!"), InfoAudioNone);
    clearLamps();
    return true;
}

void ChannelTestDlg::sendLevel(int channel, int level)
{
    unsigned char data[4] = {quint8(channel), quint8(level), 0, 0};
    gl_socket.sendCommand(15, kChannelControl, quint8(subnetId), quint8(deviceId), data, 4);
}

bool ChannelTestDlg::startAddressedTask(int task)
{
    return startTask(task, TaskInput()
                               .set(kSubnet, subnetId)
                               .set(kDevice, deviceId)
                               .set(kReread, m_addressChanged)
                               .set(kChannel, m_channel->value())
                               .text(kComment, m_comment));
}

void ChannelTestDlg::pushButtonReadChannelComment_clicked()
{
    startAddressedTask(kTaskReadComment);
}

void ChannelTestDlg::pushButtonModifyChannelComment_clicked()
{
    startAddressedTask(kTaskWriteComment);
}

void ChannelTestDlg::pushButtonStartTest_clicked()
{
    m_timer->stop();
    m_status->setText(statusText(QT_TR_NOOP("The load test has been started(subnet id:%1,device id:%2,channel no:%3).")));
    startAddressedTask(kTaskStart);
}

void ChannelTestDlg::pushButtonStopTest_clicked()
{
    dropLampsAfterAddressChange();
    m_timer->stop();
    m_status->setText(statusText(QT_TR_NOOP("The load test has been stopped(subnet id:%1,device id:%2,channel no:%3).")));
}

void ChannelTestDlg::pushButtonTurnOff_clicked()
{
    dropLampsAfterAddressChange();
    m_timer->stop();
    sendLevel(m_channel->value(), 0);
    m_nextLevel = 100;
    m_status->setText(statusText(QT_TR_NOOP("The load test has been turned off(subnet id:%1,device id:%2,channel no:%3).")));
}

void ChannelTestDlg::lampItemClicked(QListWidgetItem *item)
{
    if (!item || dropLampsAfterAddressChange())
        return;
    m_comment->setText(item->text());
    const int position = m_lamps->row(item);
    if (position < 0 || position >= m_states.size())
        return;
    m_channel->setValue(position + 1);
    sendLevel(position + 1, m_states.at(position) ? 0 : 100);
}

void ChannelTestDlg::slotsStartTest()
{
    m_nextLevel = 100;
    sendLevel(m_channel->value(), m_nextLevel);
    m_nextLevel = 0;
    m_timer->stop();
    m_timer->start(m_interval->text().toInt() * 1000);
}

void ChannelTestDlg::loadTest()
{
    sendLevel(m_channel->value(), m_nextLevel);
    m_nextLevel = m_nextLevel == 100 ? 0 : 100;
}

void ChannelTestDlg::closeEvent(QCloseEvent *event)
{
    m_timer->stop();
    setConfig(kGroup, kIntervalKey, m_interval->text());
    setConfig(kGroup, kChannelKey, QString::number(m_channel->value()));
    MyDialog::closeEvent(event);
}

// ------------------------------------------------------------ lamp frames

void ChannelTestDlg::showChannelLevel(int level)
{
    m_picture->setPixmap(lampIcon(level).pixmap(100, 100));
    m_onOff->setText(level ? tr("(ON)") : tr("(OFF)"));
}

void ChannelTestDlg::frameArrived(const AcceptedFrame &frame)
{
    if (frame.sourceSubnet() != subnetId || frame.sourceDevice() != deviceId)
        return;
    const QByteArray data = frame.data();
    if (frame.opCode() == kChannelStatus) {
        if (data.isEmpty())
            return;
        const int n = qMin(int(quint8(data.at(0))), data.size() - 1);
        for (int i = 0; i < n; ++i) {
            const quint8 state = quint8(data.at(i + 1));
            if (i < m_states.size() && m_lamps->count() >= n) {
                m_lamps->item(i)->setIcon(lampIcon(state));
                m_states[i] = char(state);
            }
            if (m_channel->value() == i + 1)
                showChannelLevel(state);
        }
        return;
    }
    if (data.size() < 3)
        return;
    const int channel = quint8(data.at(0));
    const bool ok = quint8(data.at(1)) == kSuccess;
    const quint8 level = quint8(data.at(2));
    if (ok && channel > 0 && m_lamps->count() >= channel && m_states.size() >= channel) {
        m_lamps->item(channel - 1)->setIcon(lampIcon(level));
        m_states[channel - 1] = char(level);
    }
    if (ok && m_channel->value() == channel)
        showChannelLevel(level);
}

void ChannelTestDlg::showLamps(const Lamps &lamps)
{
    clearLamps();
    for (int i = 0; i < lamps.states.size() && i < lamps.comments.size(); ++i)
        m_lamps->insertItem(i, new QListWidgetItem(lampIcon(quint8(lamps.states.at(i))), lamps.comments.at(i)));
    m_states = lamps.states.left(m_lamps->count());
}

void ChannelTestDlg::renameLamp(int channel, const QString &comment)
{
    if (channel >= 1 && channel <= m_lamps->count() && channel <= m_states.size())
        m_lamps->item(channel - 1)->setText(comment);
}

// ---------------------------------------------------------------- worker

bool ChannelTestDlg::getLampList(int subnet, int device)
{
    QMetaObject::invokeMethod(this, [this] { clearLamps(); }, Qt::QueuedConnection);
    const auto reply = ModuleRequest::send(subnet, device, kLampList, QByteArray(), 0);
    if (!reply) {
        emit signalsMessage(tr("Get Lamp List Information (Time Out)!"), InfoAudioError);
        return false;
    }
    Lamps lamps;
    const int n = reply->isEmpty() ? 0 : qMin(int(quint8(reply->at(0))), reply->size() - 1);
    lamps.states = reply->mid(1, n);
    const ModuleAreaReader reader(subnet, device);
    for (int c = 1; c <= n; ++c) {
        QString comment;
        if (!reader.readChannelRemark(c, comment)) {
            emit signalsMessage(tr("Get Channel NO.%1 Comment (Time Out)!").arg(c), InfoAudioError);
            // The lamps read so far stay.
            lamps.states.truncate(lamps.comments.size());
            QMetaObject::invokeMethod(this, [this, lamps] { showLamps(lamps); }, Qt::QueuedConnection);
            return false;
        }
        lamps.comments << comment;
    }
    QMetaObject::invokeMethod(this, [this, lamps] {
        showLamps(lamps);
        m_addressChanged = false;
    }, Qt::QueuedConnection);
    return true;
}

void ChannelTestDlg::readComment()
{
    const TaskInput &in = taskInput();
    const int channel = in.number(kChannel);
    QString comment;
    if (!ModuleAreaReader(in.number(kSubnet), in.number(kDevice)).readChannelRemark(channel, comment)) {
        emit signalsMessage(tr("Get Channel NO.%1 Comment (Time Out)!").arg(channel), InfoAudioError);
        return;
    }
    m_comment->setText(comment);
    QMetaObject::invokeMethod(this, [this, channel, comment] { renameLamp(channel, comment); }, Qt::QueuedConnection);
}

void ChannelTestDlg::writeComment()
{
    const TaskInput &in = taskInput();
    const int channel = in.number(kChannel);
    const QString comment = in.string(kComment);
    const QByteArray data = QByteArray(1, char(quint8(channel))) + utf8Field(comment, kRemarkBytes);
    if (!ModuleRequest::send(in.number(kSubnet), in.number(kDevice), kChannelRemarkWrite, data, 1)) {
        emit signalsMessage(tr("Modify Channel NO.%1 Comment (Time Out)!").arg(channel), InfoAudioError);
        return;
    }
    QMetaObject::invokeMethod(this, [this, channel, comment] { renameLamp(channel, comment); }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

void ChannelTestDlg::threadWork()
{
    const TaskInput &in = taskInput();
    const int subnet = in.number(kSubnet);
    const int device = in.number(kDevice);
    if (taskCode == kTaskLamps) {
        getLampList(subnet, device);
        return;
    }
    if (taskCode < kTaskStart || taskCode > kTaskWriteComment)
        return;
    if (in.flag(kReread) && !getLampList(subnet, device))
        return;
    switch (taskCode) {
    case kTaskStart:
        if (!ModuleRequest::send(subnet, device, kTestStart, QByteArray(), 0)) {
            emit signalsMessage(tr("Start Test (Time Out)!"), InfoAudioError);
            return;
        }
        emit signalsStartTest();
        break;
    case kTaskReadComment:
        readComment();
        break;
    default:
        writeComment();
        break;
    }
}
