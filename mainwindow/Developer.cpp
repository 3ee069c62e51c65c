#include "Developer.h"

#include "DeveloperAddressField.h"
#include "DeveloperDataField.h"
#include "FilterAddressDlg.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScrollBar>
#include <QScroller>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString kGroup = QStringLiteral("developer");
const char kHexPattern[] = "^[A-Fa-f0-9,]*$";
const char kDecimalPattern[] = "^[0-9,]*$";

QString stored(const char *key)
{
    QString value;
    getConfig(kGroup, QLatin1String(key), value);
    return value;
}

void store(const char *key, const QString &value)
{
    setConfig(kGroup, QLatin1String(key), value);
}

QString hint(int value)
{
    return QString::asprintf("[0x%02x]", unsigned(value)).toUpper();
}

} // namespace

Developer::Developer(QWidget *parent)
    : MyMainWindow(parent)
{
    setObjectName(QStringLiteral("Developer"));
    setWindowTitle(tr("Command Test For Developer"));
    buildForm();
    setMinimumSize(1280, 728);
    setWindowState(windowState() | Qt::WindowMaximized);
    connect(&gl_socket, &BroadcastSocket::dataIsComming, this, &Developer::dataIsComming);
}

void Developer::buildForm()
{
    setMenuBar(new QMenuBar(this));
    setStatusBar(new QStatusBar(this));
    auto *central = new QWidget(this);
    const QPalette fieldPalette = changeTextColor(palette().color(QPalette::Base), 1);

    // Device address and the monitor's address filter.
    auto *addressBox = new QGroupBox(tr("Device Address(Decimalist)"), central);
    radioNoLimit = new QRadioButton(tr("No Address Limit"), addressBox);
    radioPcObject = new QRadioButton(tr("PC <-> The Object Device"), addressBox);
    radioAnyObject = new QRadioButton(tr("Any Device <-> The Object Device"), addressBox);
    radioPcObject->setChecked(true);
    auto *radios = new QVBoxLayout;
    for (QRadioButton *r : {radioNoLimit, radioPcObject, radioAnyObject}) {
        radios->addWidget(r);
        connect(r, &QRadioButton::clicked, this, &Developer::radioButtonFilterType_clicked);
    }
    subnetEdit = new QLineEdit(addressBox);
    deviceEdit = new QLineEdit(addressBox);
    subnetHint = new QLabel(addressBox);
    deviceHint = new QLabel(addressBox);
    subnetHint->setMinimumWidth(QFontMetrics(subnetHint->font()).horizontalAdvance(QStringLiteral("[0XFF]")) + 4);
    deviceHint->setMinimumWidth(subnetHint->minimumWidth());
    checkBoxBroadcast = new QCheckBox(tr("Broadcast Command"), addressBox);
    checkBoxBroadcast->setVisible(false);
    checkBoxMultipleAddress = new QCheckBox(QStringLiteral("Multiple Address"), addressBox);
    auto *addressGrid = new QGridLayout;
    addressGrid->addWidget(new QLabel(tr("Subnet ID:"), addressBox), 0, 0);
    addressGrid->addWidget(subnetEdit, 0, 1);
    addressGrid->addWidget(subnetHint, 0, 2);
    addressGrid->addWidget(new QLabel(tr("Device ID:"), addressBox), 1, 0);
    addressGrid->addWidget(deviceEdit, 1, 1);
    addressGrid->addWidget(deviceHint, 1, 2);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(checkBoxBroadcast);
    boxes->addWidget(checkBoxMultipleAddress);
    addressGrid->addLayout(boxes, 2, 0, 1, 3);
    auto *addressLayout = new QHBoxLayout(addressBox);
    addressLayout->addLayout(radios);
    addressLayout->addLayout(addressGrid);
    connect(checkBoxMultipleAddress, &QCheckBox::toggled, this, &Developer::checkBoxMultipleAddress_toggled);

    // Frame formats the monitor shows.
    auto *formatBox = new QGroupBox(tr("Protocol Format"), central);
    checkBoxStandard = new QCheckBox(tr("0xAA,0xAA"), formatBox);
    checkBoxLong = new QCheckBox(tr("0xBB,0xBB"), formatBox);
    checkBoxRaw = new QCheckBox(tr("0xCC,0xCC"), formatBox);
    auto *formatLayout = new QVBoxLayout(formatBox);
    for (QCheckBox *c : {checkBoxStandard, checkBoxLong, checkBoxRaw}) {
        formatLayout->addWidget(c);
        connect(c, &QCheckBox::toggled, this, &Developer::checkBoxProtocolFormat_toggled);
    }

    // The frame to send.
    auto *sendBox = new QGroupBox(tr("Every append data must be separated by comma"), central);
    operateEdit = new QLineEdit(sendBox);
    operateEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Fa-f0-9]{4}")), operateEdit));
    dataEdit = new QLineEdit(sendBox);
    radioHex = new QRadioButton(tr("Hexadecimal"), sendBox);
    radioDecimal = new QRadioButton(tr("Decimal"), sendBox);
    auto *dataType = new QButtonGroup(this);
    dataType->setExclusive(true);
    dataType->addButton(radioHex);
    dataType->addButton(radioDecimal);
    radioHex->setChecked(true);
    setDataPattern(true);
    pushButtonSend = new QPushButton(tr("Send"), sendBox);
    pushButtonClear = new QPushButton(tr("Clear"), sendBox);
    pushButtonExport = new QPushButton(tr("Export"), sendBox);
    auto *hexLabel = new QLabel(tr("[Hex]"), sendBox);
    hexLabel->setPalette(redPalette);
    auto *sendGrid = new QGridLayout(sendBox);
    sendGrid->addWidget(new QLabel(tr("Operate Code:"), sendBox), 0, 0);
    sendGrid->addWidget(operateEdit, 0, 1);
    sendGrid->addWidget(hexLabel, 0, 2);
    sendGrid->addWidget(pushButtonSend, 0, 3);
    sendGrid->addWidget(new QLabel(tr("Append Data:"), sendBox), 1, 0);
    sendGrid->addWidget(dataEdit, 1, 1, 1, 2);
    sendGrid->addWidget(pushButtonClear, 1, 3);
    auto *typeRow = new QHBoxLayout;
    typeRow->addStretch(1);
    typeRow->addWidget(radioHex);
    typeRow->addWidget(radioDecimal);
    typeRow->addStretch(1);
    sendGrid->addLayout(typeRow, 2, 0, 1, 3);
    sendGrid->addWidget(pushButtonExport, 2, 3);
    sendGrid->setColumnStretch(1, 1);
    for (QRadioButton *r : {radioHex, radioDecimal})
        connect(r, &QRadioButton::clicked, this, &Developer::radioButtonDataType_clicked);
    connect(pushButtonSend, &QPushButton::clicked, this, &Developer::pushButtonSend_clicked);
    connect(pushButtonClear, &QPushButton::clicked, this, &Developer::pushButtonClear_clicked);
    connect(pushButtonExport, &QPushButton::clicked, this, &Developer::pushButtonExport_clicked);

    for (QLineEdit *edit : {subnetEdit, deviceEdit, operateEdit, dataEdit})
        edit->setPalette(fieldPalette);
    subnetHint->setPalette(redPalette);
    deviceHint->setPalette(redPalette);

    DeveloperAddressField::attach(
        subnetEdit, [this](int v) { subnetHint->setText(hint(v)); }, [this] { store("subId", subnetEdit->text()); });
    DeveloperAddressField::attach(
        deviceEdit, [this](int v) { deviceHint->setText(hint(v)); }, [this] { store("devId", deviceEdit->text()); });
    connect(operateEdit, &QLineEdit::editingFinished, this, [this] { store("operate_code", operateEdit->text()); });
    connect(dataEdit, &QLineEdit::textChanged, this, &Developer::dataTextChanged);
    connect(dataEdit, &QLineEdit::editingFinished, this, [this] { store("append_data", dataEdit->text()); });

    // The log.
    log = new QTextEdit(central);
    log->setObjectName(QStringLiteral("log"));
    // Tighter words, but the space between two bytes must stay visible: a
    // full -5 px swallows it at the log's 18 px text.
    QFont logFont = log->font();
    logFont.setWordSpacing(-2);
    log->setFont(logFont);
    QPalette logPalette = fieldPalette;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        logPalette.setColor(g, QPalette::Base, Qt::white);
    log->setPalette(logPalette);
    log->document()->setMaximumBlockCount(1000);
    QScroller::grabGesture(log->viewport(), QScroller::LeftMouseButtonGesture);

    auto *top = new QHBoxLayout;
    top->addWidget(addressBox);
    top->addWidget(formatBox);
    top->addWidget(sendBox, 1);
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(top);
    layout->addWidget(log, 1);
    setCentralWidget(central);
}

void Developer::setDataPattern(bool hexadecimal)
{
    const QString pattern = QLatin1String(hexadecimal ? kHexPattern : kDecimalPattern);
    dataEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), dataEdit));
}

void Developer::initConfig()
{
    subnetEdit->setText(stored("subId"));
    deviceEdit->setText(stored("devId"));
    QString format = stored("protocol_format");
    if (format.isEmpty()) {
        format = QStringLiteral("1");
        store("protocol_format", format);
    }
    const int bits = format.toInt();
    checkBoxStandard->setChecked(bits & BusMonitor::Standard);
    checkBoxLong->setChecked(bits & BusMonitor::Long);
    checkBoxRaw->setChecked(bits & BusMonitor::Raw);
    operateEdit->setText(stored("operate_code"));
    const int type = stored("data_type").toInt();
    if (type == 1)
        radioDecimal->setChecked(true);
    else if (type == 0)
        radioHex->setChecked(true);
    setDataPattern(!radioDecimal->isChecked());
    dataEdit->setText(stored("append_data"));
}

MonitorFilter Developer::currentFilter() const
{
    MonitorFilter filter;
    filter.mode = radioNoLimit->isChecked()     ? MonitorFilter::NoAddressLimit
                  : radioAnyObject->isChecked() ? MonitorFilter::AnyAndObject
                                                : MonitorFilter::PcAndObject;
    if (checkBoxMultipleAddress->isChecked())
        filter.objects = addressList;
    else
        filter.objects = {FilterAddress{quint8(DeveloperAddressField::value(subnetEdit->text())),
                                        quint8(DeveloperAddressField::value(deviceEdit->text()))}};
    filter.broadcast = checkBoxBroadcast->isChecked();
    filter.tool = {quint8(gl_subId.toInt()), quint8(gl_devId.toInt())};
    return filter;
}

void Developer::radioButtonFilterType_clicked()
{
    checkBoxBroadcast->setVisible(radioAnyObject->isChecked());
}

void Developer::checkBoxProtocolFormat_toggled(bool checked)
{
    const QObject *box = sender();
    const int bit = box == checkBoxStandard ? BusMonitor::Standard
                    : box == checkBoxLong   ? BusMonitor::Long
                    : box == checkBoxRaw    ? BusMonitor::Raw
                                            : 0;
    if (checked)
        m_protocolFormat |= bit;
    else
        m_protocolFormat &= ~bit;
    store("protocol_format", QString::number(m_protocolFormat));
}

void Developer::dataTextChanged(const QString &text)
{
    const DeveloperDataField::Formatted f = DeveloperDataField::format(text, !radioDecimal->isChecked());
    if (!f.changed)
        return;
    dataEdit->setText(f.text);
    dataEdit->setCursorPosition(f.cursor < 0 ? f.text.size() : f.cursor);
}

void Developer::radioButtonDataType_clicked()
{
    const int storedType = stored("data_type").toInt();
    const bool hexadecimal = radioHex->isChecked();
    setDataPattern(hexadecimal);
    const QString text = dataEdit->text();
    if (!text.isEmpty()) {
        QByteArray bytes(kDataBuffer, 0);
        auto *out = reinterpret_cast<unsigned char *>(bytes.data());
        if (hexadecimal && storedType != 0) {
            const int n = decimalToByte(text, out, QLatin1Char(','), kDataBuffer);
            dataEdit->setText(byteToHex(out, unsigned(n), QStringLiteral(",")));
        } else if (!hexadecimal && storedType != 1) {
            const int n = hexToByte(text, out, QLatin1Char(','), kDataBuffer);
            dataEdit->setText(byteToDecimal(out, unsigned(n), QStringLiteral(",")));
        }
        store("append_data", dataEdit->text());
    }
    store("data_type", hexadecimal ? QStringLiteral("0") : QStringLiteral("1"));
}

void Developer::checkBoxMultipleAddress_toggled(bool checked)
{
    if (!checked)
        return;
    const FilterAddress typed{quint8(DeveloperAddressField::value(subnetEdit->text())),
                              quint8(DeveloperAddressField::value(deviceEdit->text()))};
    if (!addressList.contains(typed))
        addressList.append(typed);
    FilterAddressDlg dialog(this);
    dialog.addressList = addressList;
    dialog.updateList();
    Prompts::exec(&dialog);
    addressList = dialog.addressList;
    if (addressList.isEmpty())
        checkBoxMultipleAddress->setChecked(false);
}

void Developer::pushButtonSend_clicked()
{
    if (subnetEdit->text().isEmpty() || deviceEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoAudioError);
        return;
    }
    if (operateEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input operate code!"), InfoAudioError);
        return;
    }
    const QString text = dataEdit->text();
    // The length byte holds 11 plus the data length: more cannot be sent.
    if (DeveloperDataField::byteCount(text) > kMaxDataBytes) {
        emit signalsMessage(tr("Too much append data: a frame carries at most %1 bytes!").arg(kMaxDataBytes),
                            InfoAudioError);
        return;
    }
    const unsigned short op = static_cast<unsigned short>(operateEdit->text().toUInt(nullptr, 16));
    const unsigned char subnet = static_cast<unsigned char>(DeveloperAddressField::value(subnetEdit->text()));
    const unsigned char device = static_cast<unsigned char>(DeveloperAddressField::value(deviceEdit->text()));
    QByteArray data(kDataBuffer, 0);
    auto *bytes = reinterpret_cast<unsigned char *>(data.data());
    const int n = radioDecimal->isChecked() ? decimalToByte(text, bytes, QLatin1Char(','), kDataBuffer)
                                            : hexToByte(text, bytes, QLatin1Char(','), kDataBuffer);
    gl_socket.setSendBuff(static_cast<unsigned char>(11 + n), op, subnet, device, bytes, unsigned(n));
    gl_socket.send();
    if (gl_net_style == 1 || gl_net_style == 2) {
        // The link does not hear its own frame through a relay server or a
        // router: the monitor is shown the datagram just sent.
        QByteArray frame = BusFrame::buildStandard(gl_socket.sendBuff, gl_socket.subId(), gl_socket.devId(),
                                                   BusFrame::kToolDeviceType, op, subnet, device,
                                                   data.left(n));
        dataIsComming(reinterpret_cast<quint8 *>(frame.data()), frame.size(), gl_socket.peerAddress,
                      gl_net_style == 1 ? 6010 : 6000);
    }
}

void Developer::dataIsComming(quint8 *buf, qint64 length, QHostAddress sender, quint16 port)
{
    const std::optional<BusMonitor::Shown> shown =
        m_monitor.take(gl_socket, buf, length, sender, port, m_protocolFormat, currentFilter());
    if (!shown)
        return;
    m_lineCounter = BusMonitor::nextLine(m_lineCounter);
    const QString time = QTime::currentTime().toString(tr("hh:mm:ss.zzz"));
    const QString line = QStringLiteral("<pre>")
        + QString::asprintf("<font style='font-size:18px;color:magenta;'>CRC%05d </font>", m_lineCounter)
        + QStringLiteral("<font style='font-size:18px;color:green;'>%1 : </font>").arg(time.toHtmlEscaped())
        + QStringLiteral("<font style='font-size:18px;color:%1;'>%2</font>")
              .arg(QLatin1String(BusMonitor::colour(shown->format)), shown->text.toHtmlEscaped())
        + QStringLiteral("</pre>");
    commitMsg(line);
}

void Developer::commitMsg(const QString &line)
{
    QString html = line;
    if (log->toPlainText().isEmpty())
        html.prepend(QStringLiteral("<font style='font-size:18px;color:green;'>%1 : </font>\r\n")
                         .arg(QDate::currentDate().toString(tr("yyyy-MM-dd")).toHtmlEscaped()));
    QScrollBar *bar = log->verticalScrollBar();
    const int position = bar->value();
    log->append(html);
    bar->setValue(position);
    QTextCursor cursor(log->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat spacing;
    spacing.setLineHeight(2, QTextBlockFormat::LineDistanceHeight);
    cursor.mergeBlockFormat(spacing);
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    log->setTextCursor(cursor);
}

void Developer::pushButtonClear_clicked()
{
    m_lineCounter = 0;
    log->clear();
}

void Developer::pushButtonExport_clicked()
{
    const QString name =
        QStringLiteral("%1.txt").arg(QDateTime::currentDateTime().toString(tr("yyyyMMddhhmmss")));
    const QString path = Prompts::getSaveFileName(this, tr("Save As"), name, tr("Text Files (*.txt)"));
    if (path.isEmpty())
        return;
    // Written whole under a temporary name, then put in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        emit signalsMessage(tr("Cannot save file: %1").arg(file.errorString()), InfoAudioError);
        return;
    }
    file.write(log->toPlainText().toUtf8());
    if (!file.commit())
        emit signalsMessage(tr("Cannot save file: %1").arg(file.errorString()), InfoAudioError);
}
