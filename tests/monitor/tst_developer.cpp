// The developer window: its data and address fields, its stored choices,
// Send against a simulated device (checked byte for byte with python's own
// CRC), the address list dialog, and the monitor's frame entry: formats,
// the address filter, raw frames joined across datagrams, numbered lines,
// Clear and the text export.

#include "BusSim.h"
#include "MonitorPrompts.h"
#include "TestApp.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "core/widgets/SortTableWidget.h"
#include "mainwindow/Developer.h"
#include "mainwindow/DeveloperDataField.h"
#include "mainwindow/FilterAddressDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// CRC-16/XMODEM written out bit by bit (polynomial 0x1021, start 0).
quint16 xmodem(const QByteArray &bytes)
{
    quint16 crc = 0;
    for (char ch : bytes) {
        crc ^= quint16(quint8(ch)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QByteArray withCrc(QByteArray bytes)
{
    const quint16 crc = xmodem(bytes);
    bytes.append(char(crc >> 8));
    bytes.append(char(crc & 0xFF));
    return bytes;
}

// A standard datagram written out field by field.
QByteArray standard(int srcSub, int srcDev, quint16 op, int dstSub, int dstDev, const QByteArray &data)
{
    QByteArray head = QByteArray::fromHex("c0a80114") + QByteArray("VEDERUREZU") + QByteArray::fromHex("aaaa");
    QByteArray frame;
    frame.append(char(11 + data.size()));
    frame.append(char(srcSub));
    frame.append(char(srcDev));
    frame.append(QByteArray::fromHex("0258"));
    frame.append(char(op >> 8));
    frame.append(char(op & 0xFF));
    frame.append(char(dstSub));
    frame.append(char(dstDev));
    frame.append(data);
    return head + withCrc(frame);
}

QByteArray longFrame(int srcSub, int srcDev, int dstSub, int dstDev, const QByteArray &data)
{
    QByteArray head = QByteArray::fromHex("c0a80114") + QByteArray("VEDERUREZU") + QByteArray::fromHex("bbbb");
    const int length = 12 + data.size();
    QByteArray frame;
    frame.append(char(length >> 8));
    frame.append(char(length & 0xFF));
    frame.append(char(srcSub));
    frame.append(char(srcDev));
    frame.append(QByteArray::fromHex("0258"));
    frame.append(QByteArray::fromHex("3333"));
    frame.append(char(dstSub));
    frame.append(char(dstDev));
    frame.append(data);
    return head + withCrc(frame);
}

QByteArray raw(const QByteArray &payload)
{
    const int total = 4 + payload.size() + 2;
    QByteArray frame = QByteArray::fromHex("cccc");
    frame.append(char(total >> 8));
    frame.append(char(total & 0xFF));
    frame.append(payload);
    return withCrc(frame);
}

QString spacedHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString stored(const char *key)
{
    QString value;
    getConfig(QStringLiteral("developer"), QLatin1String(key), value);
    return value;
}

} // namespace

class TestDeveloper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { m_sim.stop(); }

    void dataFieldPasses_data();
    void dataFieldPasses();
    void dataFieldTyped_data();
    void dataFieldTyped();
    void dataTypeSwitch();
    void addressFields_data();
    void addressFields();
    void defaultsWithoutSettings();
    void storedChoicesComeBack();

    void sendReachesDevice_data();
    void sendReachesDevice();
    void sendRefusals();
    void sentFrameShownThroughRelay();

    void addressFilter_data();
    void addressFilter();
    void formats();
    void rawFrameJoined();
    void lineNumbers_data();
    void lineNumbers();
    void clearAndExport();

    void addressListDialog();
    void multipleAddressFromWindow();
    void formFits_data();
    void formFits();

private:
    void feed(const QByteArray &datagram, quint16 port = 6000,
              const QHostAddress &from = QHostAddress(QStringLiteral("192.168.1.50")));
    QStringList messages() const { return m_messages; }

    voqtest::BusSim m_sim;
    std::unique_ptr<MonitorPrompts> m_prompts;
    std::unique_ptr<Developer> m_dev;
    QStringList m_messages;
};

void TestDeveloper::initTestCase()
{
    voqtest::startCore();
    QVERIFY2(m_sim.start(QJsonArray{QJsonObject{{"subnet", 1}, {"device", 20}, {"type", 600}}}),
             qPrintable(m_sim.error()));
    gl_host_ip = QStringLiteral("192.168.1.20");
    QVERIFY(m_sim.openLink(gl_socket));
    gl_subId = QStringLiteral("1");
    gl_devId = QStringLiteral("254");
}

void TestDeveloper::init()
{
    QSettings().remove(QStringLiteral("developer"));
    { QSettings s(settingsFilePath(), QSettings::IniFormat); s.remove(QStringLiteral("developer")); }
    m_prompts = std::make_unique<MonitorPrompts>();
    m_dev = std::make_unique<Developer>();
    m_dev->initConfig();
    m_messages.clear();
    connect(m_dev.get(), &MyMainWindow::signalsMessage, this, [this](QString t, InfoAudioType) { m_messages << t; });
}

void TestDeveloper::cleanup()
{
    m_dev.reset();
    m_prompts.reset();
}

void TestDeveloper::feed(const QByteArray &datagram, quint16 port, const QHostAddress &from)
{
    QByteArray copy = datagram;
    m_dev->dataIsComming(reinterpret_cast<quint8 *>(copy.data()), copy.size(), from, port);
}

// ---- data field -----------------------------------------------------------

void TestDeveloper::dataFieldPasses_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // -1: end of text
    QTest::newRow("hex pasted at once") << "7A5C3" << true << "7A,5,C,3" << -1;
    QTest::newRow("hex 255 stays") << "FF" << true << "FF" << -1;
    QTest::newRow("hex 256 splits before last") << "100" << true << "10,0" << -1;
    QTest::newRow("hex below 256 too wide") << "0FF" << true << "0F,F" << -1;
    QTest::newRow("hex items fit") << "0A,0B,0C" << true << "0A,0B,0C" << -1;
    QTest::newRow("hex typed inside an item") << "7A1,5C,3" << true << "7A,1,5C,3" << 4;
    QTest::newRow("hex widened second item") << "7A,5C3,1" << true << "7A,5C,3,1" << 7;
    QTest::newRow("decimal 255 stays") << "255" << false << "255" << -1;
    QTest::newRow("decimal 256 splits before last") << "256" << false << "25,6" << -1;
    QTest::newRow("decimal 257") << "257" << false << "25,7" << -1;
    QTest::newRow("decimal below 256 too wide") << "0255" << false << "025,5" << -1;
    QTest::newRow("decimal empty items kept") << "1,,2" << false << "1,,2" << -1;
}

void TestDeveloper::dataFieldPasses()
{
    QFETCH(QString, input);
    QFETCH(bool, hex);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    const DeveloperDataField::Formatted f = DeveloperDataField::format(input, hex);
    QCOMPARE(f.text, text);
    QCOMPARE(f.changed, text != input);
    if (f.changed)
        QCOMPARE(f.cursor, cursor);
}

void TestDeveloper::dataFieldTyped_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("hex 7A5C3") << true << "7A5C3" << "7A,5C,3";
    QTest::newRow("hex 1FF") << true << "1FF" << "1F,F";
    QTest::newRow("hex abc") << true << "abc" << "ab,c";
    QTest::newRow("hex commas stay") << true << "0A,0B,0C" << "0A,0B,0C";
    QTest::newRow("hex letters outside the pattern") << true << "0G1" << "01";
    QTest::newRow("decimal 900") << false << "900" << "90,0";
    QTest::newRow("decimal 2000") << false << "2000" << "200,0";
    QTest::newRow("decimal 255") << false << "255" << "255";
    QTest::newRow("decimal no hex digits") << false << "1A2" << "12";
}

void TestDeveloper::dataFieldTyped()
{
    QFETCH(bool, hex);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    if (!hex)
        m_dev->radioDecimal->click();
    m_dev->show();
    m_dev->dataEdit->setFocus();
    QTest::keyClicks(m_dev->dataEdit, typed);
    QCOMPARE(m_dev->dataEdit->text(), text);

    // A character typed inside an item: the cursor stays after it.
    if (hex && typed == QLatin1String("7A5C3")) {
        m_dev->dataEdit->setCursorPosition(2);
        QTest::keyClicks(m_dev->dataEdit, QStringLiteral("1"));
        QCOMPARE(m_dev->dataEdit->text(), QStringLiteral("7A,1,5C,3"));
        QCOMPARE(m_dev->dataEdit->cursorPosition(), 4);
    }
}

void TestDeveloper::dataTypeSwitch()
{
    m_dev->dataEdit->setText(QStringLiteral("0A,FF"));
    m_dev->radioDecimal->click();
    QCOMPARE(m_dev->dataEdit->text(), QStringLiteral("10,255"));
    QCOMPARE(stored("append_data"), QStringLiteral("10,255"));
    QCOMPARE(stored("data_type"), QStringLiteral("1"));
    m_dev->radioHex->click();
    QCOMPARE(m_dev->dataEdit->text(), QStringLiteral("0A,FF"));
    QCOMPARE(stored("data_type"), QStringLiteral("0"));
    // The checked button again: nothing converted.
    m_dev->dataEdit->setText(QStringLiteral("10"));
    m_dev->radioHex->click();
    QCOMPARE(m_dev->dataEdit->text(), QStringLiteral("10"));
    // Empty items disappear in a conversion.
    m_dev->dataEdit->setText(QStringLiteral("01,,02,"));
    m_dev->radioDecimal->click();
    QCOMPARE(m_dev->dataEdit->text(), QStringLiteral("1,2"));
}

// ---- address fields ---------------------------------------------------------

void TestDeveloper::addressFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::newRow("10") << "10" << "10" << "[0X0A]";
    QTest::newRow("254") << "254" << "254" << "[0XFE]";
    QTest::newRow("255") << "255" << "255" << "[0XFF]";
    QTest::newRow("256") << "256" << "255" << "[0XFF]";
    QTest::newRow("300") << "300" << "255" << "[0XFF]";
    QTest::newRow("many digits") << "99999999999" << "255" << "[0XFF]";
    QTest::newRow("not a number") << "ab" << "ab" << "[0X00]";
}

void TestDeveloper::addressFields()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    for (auto [edit, label] : {std::pair{m_dev->subnetEdit, m_dev->subnetHint}, std::pair{m_dev->deviceEdit, m_dev->deviceHint}}) {
        edit->setText(typed);
        QCOMPARE(edit->text(), text);
        QCOMPARE(label->text(), hint);
    }
    // Finishing an empty device field puts "0" in it and stores that.
    m_dev->deviceEdit->clear();
    emit m_dev->deviceEdit->editingFinished();
    QCOMPARE(m_dev->deviceEdit->text(), QStringLiteral("0"));
    QCOMPARE(stored("devId"), QStringLiteral("0"));
}

void TestDeveloper::defaultsWithoutSettings()
{
    QVERIFY(m_dev->subnetEdit->text().isEmpty());
    QVERIFY(m_dev->deviceEdit->text().isEmpty());
    QVERIFY(m_dev->operateEdit->text().isEmpty());
    QVERIFY(m_dev->dataEdit->text().isEmpty());
    QVERIFY(m_dev->checkBoxStandard->isChecked());
    QVERIFY(!m_dev->checkBoxLong->isChecked());
    QVERIFY(!m_dev->checkBoxRaw->isChecked());
    QCOMPARE(stored("protocol_format"), QStringLiteral("1"));
    QVERIFY(m_dev->radioHex->isChecked());
    QVERIFY(m_dev->radioPcObject->isChecked());
    QVERIFY(m_dev->checkBoxBroadcast->isHidden());
    QCOMPARE(m_dev->windowTitle(), QStringLiteral("Command Test For Developer"));
    // "Broadcast Command" shows only with "Any Device <-> The Object Device".
    m_dev->radioAnyObject->click();
    QVERIFY(!m_dev->checkBoxBroadcast->isHidden());
    m_dev->checkBoxBroadcast->setChecked(true);
    m_dev->radioNoLimit->click();
    QVERIFY(m_dev->checkBoxBroadcast->isHidden());
    QVERIFY(m_dev->checkBoxBroadcast->isChecked());
}

void TestDeveloper::storedChoicesComeBack()
{
    m_dev->checkBoxRaw->setChecked(true);
    QCOMPARE(stored("protocol_format"), QStringLiteral("5"));
    m_dev->checkBoxStandard->setChecked(false);
    QCOMPARE(stored("protocol_format"), QStringLiteral("4"));
    m_dev->subnetEdit->setText(QStringLiteral("3"));
    emit m_dev->subnetEdit->editingFinished();
    m_dev->operateEdit->setText(QStringLiteral("0031"));
    emit m_dev->operateEdit->editingFinished();
    m_dev->radioDecimal->click();
    m_dev->dataEdit->setText(QStringLiteral("1,2000"));
    emit m_dev->dataEdit->editingFinished();

    Developer again;
    again.initConfig();
    QCOMPARE(again.subnetEdit->text(), QStringLiteral("3"));
    QCOMPARE(again.protocolFormat(), 4);
    QVERIFY(again.checkBoxRaw->isChecked());
    QVERIFY(!again.checkBoxStandard->isChecked());
    QCOMPARE(again.operateEdit->text(), QStringLiteral("0031"));
    QVERIFY(again.radioDecimal->isChecked());
    QCOMPARE(again.dataEdit->text(), QStringLiteral("1,200,0"));
}

// ---- Send -------------------------------------------------------------------

void TestDeveloper::sendReachesDevice_data()
{
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QByteArray>("sent"); // the data bytes on the wire
    QTest::newRow("hex") << false << "01,02,FF" << "0031" << QByteArray::fromHex("0102ff");
    QTest::newRow("decimal") << true << "10,255" << "E3D8" << QByteArray::fromHex("0aff");
    QTest::newRow("no data") << false << "" << "000E" << QByteArray();
    QTest::newRow("244 bytes") << false << QString(QStringLiteral("AB,").repeated(244)) << "0031"
                               << QByteArray(244, char(0xAB));
}

void TestDeveloper::sendReachesDevice()
{
    QFETCH(bool, decimal);
    QFETCH(QString, data);
    QFETCH(QString, op);
    QFETCH(QByteArray, sent);
    if (decimal)
        m_dev->radioDecimal->click();
    m_dev->subnetEdit->setText(QStringLiteral("1"));
    m_dev->deviceEdit->setText(QStringLiteral("20"));
    m_dev->operateEdit->setText(op);
    m_dev->dataEdit->setText(data);
    m_sim.clearLog();
    m_dev->pushButtonSend->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.frames(QStringLiteral("in")).size(), 1, 5000);
    const QByteArray frame = m_sim.frames(QStringLiteral("in")).first();
    QVERIFY(m_messages.isEmpty());

    QByteArray expected;
    expected.append(char(11 + sent.size()));
    expected.append(QByteArray::fromHex("01fefffe"));
    expected.append(QByteArray::fromHex(op.toLatin1()));
    expected.append(QByteArray::fromHex("0114"));
    expected.append(sent);
    QCOMPARE(frame.mid(14, 2), QByteArray::fromHex("aaaa"));
    QCOMPARE(frame.size(), 16 + expected.size() + 2);
    QCOMPARE(frame.mid(16, expected.size()), expected);
    // python's own CRC over the frame from its length byte.
    QString out;
    QVERIFY(voqtest::runPython(QStringLiteral("import binascii,sys\n"
                                              "f=bytes.fromhex(sys.argv[1]); L=f[16]\n"
                                              "print(binascii.crc_hqx(f[16:16+L-2],0)==int.from_bytes(f[16+L-2:16+L],'big'), len(f)==16+L)"),
                               {QString::fromLatin1(frame.toHex())}, &out));
    QCOMPARE(out.trimmed(), QStringLiteral("True True"));
}

void TestDeveloper::sendRefusals()
{
    struct Case {
        const char *subnet, *device, *op;
        QString data;
        const char *message;
    };
    const QList<Case> cases{
        {"", "20", "0031", "01", "Please input subnet id and device id!"},
        {"1", "", "0031", "01", "Please input subnet id and device id!"},
        {"1", "20", "", "01", "Please input operate code!"},
        {"1", "20", "0031", QStringLiteral("AB,").repeated(245), "Too much append data: a frame carries at most 244 bytes!"},
        {"1", "20", "0031", QStringLiteral("AB,").repeated(5000), "Too much append data: a frame carries at most 244 bytes!"},
    };
    for (const Case &c : cases) {
        m_dev->subnetEdit->setText(QLatin1String(c.subnet));
        m_dev->deviceEdit->setText(QLatin1String(c.device));
        m_dev->operateEdit->setText(QLatin1String(c.op));
        m_dev->dataEdit->setText(c.data);
        m_messages.clear();
        m_sim.clearLog();
        m_dev->pushButtonSend->click();
        QCOMPARE(m_messages, QStringList{QLatin1String(c.message)});
        QTest::qWait(100);
        m_sim.settle();
        QCOMPARE(m_sim.frames(QStringLiteral("in")).size(), 0);
    }
}

// Through a relay server the link does not hear its own frame: the window
// shows it in the log at once. In local mode it does not.
void TestDeveloper::sentFrameShownThroughRelay()
{
    m_dev->subnetEdit->setText(QStringLiteral("1"));
    m_dev->deviceEdit->setText(QStringLiteral("20"));
    m_dev->operateEdit->setText(QStringLiteral("3333"));
    m_dev->dataEdit->setText(QStringLiteral("01,02"));
    const QString ownHex = QStringLiteral("0D 01 FE FF FE 33 33 01 14 01 02");

    m_sim.clearLog();
    m_dev->pushButtonSend->click();
    QCOMPARE(m_dev->lineCounter(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.frames(QStringLiteral("in")).size(), 1, 5000);

    // Local mode again afterwards (also when a check fails), with no relay
    // server whose frames the link would refuse.
    struct Restore {
        voqtest::BusSim &sim;
        ~Restore()
        {
            gl_socket.closeSocket();
            gl_socket.parseHostName(QString());
            gl_server_ip.clear();
            sim.openLink(gl_socket);
        }
    } restore{m_sim};
    gl_net_style = 1;
    gl_server_ip = QStringLiteral("127.0.0.1");
    gl_ip_port_mac = QStringLiteral("01-02-03-04-05-06-07-08");
    BusEndpoints e = gl_socket.endpoints();
    e.tcpPort = m_sim.tcpPort();
    gl_socket.setEndpoints(e);
    QVERIFY(gl_socket.createSocket());
    m_sim.clearLog();
    m_dev->pushButtonSend->click();
    QCOMPARE(m_dev->lineCounter(), 1);
    QVERIFY2(m_dev->log->toPlainText().contains(ownHex), qPrintable(m_dev->log->toPlainText()));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.frames(QStringLiteral("in")).size(), 1, 5000);
    QVERIFY(spacedHex(m_sim.frames(QStringLiteral("in")).first()).contains(ownHex));
    // The address filter applies to it: the tool to another device.
    m_dev->deviceEdit->setText(QStringLiteral("21"));
    m_dev->radioPcObject->click();
    m_dev->operateEdit->setText(QStringLiteral("3333"));
    m_dev->deviceEdit->setText(QStringLiteral("21"));
    m_dev->pushButtonSend->click();
    QCOMPARE(m_dev->lineCounter(), 2);
    m_dev->checkBoxStandard->setChecked(false);
    m_dev->pushButtonSend->click();
    QCOMPARE(m_dev->lineCounter(), 2);

}

// ---- monitor ------------------------------------------------------------------

void TestDeveloper::addressFilter_data()
{
    QTest::addColumn<QString>("mode");        // none, pc, any
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QString>("list");        // "" typed address 1/20; "multi:a/b;c/d" address list
    QTest::addColumn<QPoint>("source");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<bool>("shown");
    const QPoint obj(1, 20), tool(1, 254), other(1, 30);
    QTest::newRow("pc: object to tool") << "pc" << false << "" << obj << tool << true;
    QTest::newRow("pc: tool to object") << "pc" << false << "" << tool << obj << true;
    QTest::newRow("pc: object to other") << "pc" << false << "" << obj << other << false;
    QTest::newRow("pc: other to tool") << "pc" << false << "" << other << tool << false;
    QTest::newRow("pc: broadcast unchecked anyway") << "pc" << true << "" << other << QPoint(255, 255) << false;
    QTest::newRow("any: other to object") << "any" << false << "" << other << obj << true;
    QTest::newRow("any: object to other") << "any" << false << "" << obj << other << true;
    QTest::newRow("any: other to other") << "any" << false << "" << other << QPoint(1, 31) << false;
    QTest::newRow("any: 255/255 without broadcast") << "any" << false << "" << other << QPoint(255, 255) << false;
    QTest::newRow("any: 255/255 with broadcast") << "any" << true << "" << other << QPoint(255, 255) << true;
    QTest::newRow("any: own subnet 255 without") << "any" << false << "" << other << QPoint(1, 255) << false;
    QTest::newRow("any: own subnet 255 with") << "any" << true << "" << other << QPoint(1, 255) << true;
    QTest::newRow("any: other subnet 255 with") << "any" << true << "" << other << QPoint(2, 255) << false;
    QTest::newRow("any: own subnet 254 with") << "any" << true << "" << other << QPoint(1, 254) << false;
    QTest::newRow("none: any frame") << "none" << false << "" << other << QPoint(1, 31) << true;
    QTest::newRow("none: with empty list") << "none" << false << "multi:" << other << QPoint(1, 31) << true;
    QTest::newRow("pc: list second entry") << "pc" << false << "multi:1/20;2/5" << QPoint(2, 5) << tool << true;
    QTest::newRow("pc: list, not listed") << "pc" << false << "multi:1/20;2/5" << QPoint(3, 5) << tool << false;
    QTest::newRow("pc: list ignores the fields") << "pc" << false << "multi:2/5" << obj << tool << false;
    QTest::newRow("pc: empty list") << "pc" << false << "multi:" << obj << tool << false;
    QTest::newRow("any: empty list") << "any" << true << "multi:" << other << QPoint(255, 255) << false;
}

void TestDeveloper::addressFilter()
{
    QFETCH(QString, mode);
    QFETCH(bool, broadcast);
    QFETCH(QString, list);
    QFETCH(QPoint, source);
    QFETCH(QPoint, target);
    QFETCH(bool, shown);
    m_dev->subnetEdit->setText(QStringLiteral("1"));
    m_dev->deviceEdit->setText(QStringLiteral("20"));
    (mode == QLatin1String("none") ? m_dev->radioNoLimit
     : mode == QLatin1String("any") ? m_dev->radioAnyObject
                                     : m_dev->radioPcObject)->click();
    m_dev->checkBoxBroadcast->setChecked(broadcast);
    if (list.startsWith(QLatin1String("multi:"))) {
        for (const QString &pair : list.mid(6).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList p = pair.split(QLatin1Char('/'));
            m_dev->addressList.append({quint8(p.at(0).toInt()), quint8(p.at(1).toInt())});
        }
        QSignalBlocker block(m_dev->checkBoxMultipleAddress);
        m_dev->checkBoxMultipleAddress->setChecked(true);
    }
    feed(standard(source.x(), source.y(), 0x3333, target.x(), target.y(), QByteArray::fromHex("01")));
    QCOMPARE(m_dev->lineCounter(), shown ? 1 : 0);
}

void TestDeveloper::formats()
{
    m_dev->radioNoLimit->click();
    const QByteArray aa = standard(1, 20, 0x3333, 1, 254, QByteArray::fromHex("0102"));
    const QByteArray bb = longFrame(1, 20, 1, 254, QByteArray(300, '\x5A'));
    const QByteArray cc = raw(QByteArray::fromHex("00b9123456"));
    struct Case {
        int bits;
        QList<bool> shown; // aa, bb, cc
    };
    const QList<Case> cases{{1, {true, false, false}}, {2, {false, true, false}}, {4, {false, false, true}}, {7, {true, true, true}}};
    for (const Case &c : cases) {
        m_dev->checkBoxStandard->setChecked(c.bits & 1);
        m_dev->checkBoxLong->setChecked(c.bits & 2);
        m_dev->checkBoxRaw->setChecked(c.bits & 4);
        QCOMPARE(m_dev->protocolFormat(), c.bits);
        const QByteArray frames[3] = {aa, bb, cc};
        for (int i = 0; i < 3; ++i) {
            m_dev->pushButtonClear_clicked();
            feed(frames[i]);
            QCOMPARE(m_dev->lineCounter(), c.shown.at(i) ? 1 : 0);
        }
    }
    // The texts: a standard frame from its length byte to its CRC, a long
    // frame from its start code, a raw frame whole; each in its colour.
    m_dev->pushButtonClear_clicked();
    feed(aa);
    feed(bb);
    feed(cc);
    const QString text = m_dev->log->toPlainText();
    QVERIFY2(text.contains(spacedHex(aa.mid(16))), qPrintable(text));
    QVERIFY(!text.contains(spacedHex(aa.mid(14))));
    QVERIFY(text.contains(spacedHex(bb.mid(14))));
    QVERIFY(text.contains(spacedHex(cc)));
    const QString html = m_dev->log->toHtml();
    QVERIFY(html.contains(QStringLiteral("#0000ff")));
    QVERIFY(html.contains(QStringLiteral("#ff8000")));
    QVERIFY(html.contains(QStringLiteral("#ff0000")));
    // A standard frame with a bad CRC is not shown as one.
    m_dev->pushButtonClear_clicked();
    QByteArray broken = aa;
    broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 1);
    feed(broken);
    QCOMPARE(m_dev->lineCounter(), 0);
    // A length byte reaching past the datagram is not a frame either.
    QByteArray cut = aa.left(aa.size() - 3);
    feed(cut);
    QCOMPARE(m_dev->lineCounter(), 0);
    // Raw frames pass every filter mode.
    m_dev->radioPcObject->click();
    feed(cc);
    QCOMPARE(m_dev->lineCounter(), 1);
}

void TestDeveloper::rawFrameJoined()
{
    m_dev->checkBoxRaw->setChecked(true);
    const QByteArray whole = raw(QByteArray(40, '\x11') + QByteArray::fromHex("c0ffee"));
    const QByteArray first = whole.left(20), second = whole.mid(20);

    // Two pieces from one sender and port, a stranger's datagram between.
    feed(first, 7000);
    QCOMPARE(m_dev->lineCounter(), 0);
    feed(second, 7001);
    QCOMPARE(m_dev->lineCounter(), 0);
    feed(second, 7000);
    QCOMPARE(m_dev->lineCounter(), 1);
    QVERIFY(m_dev->log->toPlainText().contains(spacedHex(whole)));

    // A piece going past the announced length ends the joining.
    feed(first, 7000);
    feed(second + QByteArray::fromHex("00"), 7000);
    feed(second, 7000);
    QCOMPARE(m_dev->lineCounter(), 1);

    // While "0xCC,0xCC" is unchecked a pending frame does not grow.
    feed(first, 7000);
    m_dev->checkBoxRaw->setChecked(false);
    feed(second.left(5), 7000);
    m_dev->checkBoxRaw->setChecked(true);
    feed(second, 7000);
    QCOMPARE(m_dev->lineCounter(), 2);

    // An announced length above the datagram size limit is refused.
    QByteArray huge = first;
    huge[2] = char(0x30);
    huge[3] = char(0x00);
    feed(huge, 7000);
    feed(second, 7000);
    QCOMPARE(m_dev->lineCounter(), 2);
}

void TestDeveloper::lineNumbers_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("next");
    QTest::newRow("first") << 0 << 1;
    QTest::newRow("99997") << 99997 << 99998;
    QTest::newRow("99998") << 99998 << 99999;
    QTest::newRow("99999") << 99999 << 1;
}

void TestDeveloper::lineNumbers()
{
    QFETCH(int, counter);
    QFETCH(int, next);
    QCOMPARE(BusMonitor::nextLine(counter), next);
}

void TestDeveloper::clearAndExport()
{
    m_dev->radioNoLimit->click();
    const QByteArray aa = standard(1, 20, 0x3333, 1, 254, QByteArray::fromHex("01"));
    feed(aa);
    feed(aa);
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QString text = m_dev->log->toPlainText();
    QVERIFY(text.startsWith(date + QStringLiteral(" : ")));
    QVERIFY(text.contains(QStringLiteral("CRC00001 ")));
    QVERIFY(text.contains(QStringLiteral("CRC00002 ")));
    QCOMPARE(text.count(date), 1);

    m_dev->pushButtonClear->click();
    QVERIFY(m_dev->log->toPlainText().isEmpty());
    feed(aa);
    text = m_dev->log->toPlainText();
    QVERIFY(text.startsWith(date));
    QVERIFY(text.contains(QStringLiteral("CRC00001 ")));
    QVERIFY(!text.contains(QStringLiteral("CRC00002")));
    m_dev->log->append(QString::fromUtf8("σημείωση ✓"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(10000, 'x'));
    old.close();
    m_prompts->savePath = path;
    m_dev->pushButtonExport->click();
    QCOMPARE(m_prompts->saveAsked.size(), 1);
    const QStringList asked = m_prompts->saveAsked.first().split(QLatin1Char('|'));
    QCOMPARE(asked.at(0), QStringLiteral("Save As"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.txt$")).match(asked.at(1)).hasMatch());
    QCOMPARE(asked.at(2), QStringLiteral("Text Files (*.txt)"));
    QVERIFY(m_messages.isEmpty());
    QString out;
    QVERIFY(voqtest::runPython(QStringLiteral("import sys\n"
                                              "t=open(sys.argv[1],'rb').read().decode('utf-8')\n"
                                              "print('CRC00001' in t, '\\u03c3\\u03b7\\u03bc\\u03b5\\u03af\\u03c9\\u03c3\\u03b7 \\u2713' in t, 'xxx' in t)"),
                               {path}, &out));
    QCOMPARE(out.trimmed(), QStringLiteral("True True False"));

    // A folder that does not exist: the message, no file.
    m_prompts->savePath = dir.filePath(QStringLiteral("missing/log.txt"));
    m_dev->pushButtonExport->click();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().startsWith(QStringLiteral("Cannot save file: ")));
    QVERIFY(m_messages.first().size() > QStringLiteral("Cannot save file: ").size());

    // Cancelled: nothing happens.
    m_prompts->savePath.clear();
    m_dev->pushButtonExport->click();
    QCOMPARE(m_messages.size(), 1);
}

// ---- address list --------------------------------------------------------------

void TestDeveloper::addressListDialog()
{
    FilterAddressDlg dlg;
    QStringList messages;
    connect(&dlg, &MyDialog::signalsMessage, this, [&](QString t, InfoAudioType) { messages << t; });
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Address Filtered List"));
    dlg.show();

    dlg.subnetEdit->setText(QStringLiteral("999"));
    QCOMPARE(dlg.subnetEdit->text(), QStringLiteral("255"));
    dlg.deviceEdit->setText(QStringLiteral("256"));
    QCOMPARE(dlg.deviceEdit->text(), QStringLiteral("255"));
    dlg.deviceEdit->clear();
    emit dlg.deviceEdit->editingFinished();
    QCOMPARE(dlg.deviceEdit->text(), QStringLiteral("0"));

    // Empty table.
    dlg.pushButtonDelete->click();
    dlg.pushButtonClear->click();
    dlg.deviceEdit->clear();
    dlg.pushButtonAdd->click();
    QCOMPARE(messages, (QStringList{"There are no addresses!", "There are no addresses!",
                                    "Please input subnet id and device id!"}));
    messages.clear();

    // Add, then the same address again, also written with leading zeros.
    const QList<QPair<QString, QString>> adds{{"1", "20"}, {"1", "20"}, {"01", "020"}, {"2", "5"}};
    for (const auto &a : adds) {
        dlg.subnetEdit->setText(a.first);
        dlg.deviceEdit->setText(a.second);
        dlg.pushButtonAdd->click();
    }
    QCOMPARE(messages, (QStringList{"The address has been existed!", "The address has been existed!"}));
    QCOMPARE(dlg.table->rowCount(), 2);
    QCOMPARE(dlg.table->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(dlg.table->item(0, 1)->text(), QStringLiteral("20"));
    QCOMPARE(dlg.addressList, (QVector<FilterAddress>{{1, 20}, {2, 5}}));
    QVERIFY(dlg.subnetEdit->text().isEmpty());
    messages.clear();

    // Delete needs a selected row.
    dlg.table->clearSelection();
    dlg.pushButtonDelete->click();
    QCOMPARE(messages, QStringList{"Please select the address you want to delete"});
    dlg.table->selectRow(0);
    dlg.pushButtonDelete->click();
    QCOMPARE(dlg.addressList, (QVector<FilterAddress>{{2, 5}}));
    QCOMPARE(dlg.table->rowCount(), 1);

    // Closing with rows: no question.
    QVERIFY(dlg.close());
    QVERIFY(m_prompts->warnings.isEmpty());
    dlg.show();
    // The only row deleted: closing asks; No keeps the dialog open.
    dlg.table->selectRow(0);
    dlg.pushButtonDelete->click();
    m_prompts->answer = QMessageBox::No;
    QVERIFY(!dlg.close());
    QVERIFY(dlg.isVisible());
    QCOMPARE(m_prompts->warnings, QStringList{"warning|There are no addresses,are you sure?"});
    // Escape asks the same question.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(dlg.isVisible());
    QCOMPARE(m_prompts->warnings.size(), 2);
    m_prompts->answer = QMessageBox::Yes;
    QVERIFY(dlg.close());
    QVERIFY(!dlg.isVisible());
    QCOMPARE(m_prompts->warnings.size(), 3);
}

void TestDeveloper::multipleAddressFromWindow()
{
    m_dev->subnetEdit->setText(QStringLiteral("1"));
    m_dev->deviceEdit->setText(QStringLiteral("20"));
    QList<QVector<FilterAddress>> seen;
    // The dialog opens with the typed address; the user adds 2/5.
    m_prompts->onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<FilterAddressDlg *>(d);
        QVERIFY(dlg);
        QCOMPARE(dlg->table->rowCount(), dlg->addressList.size());
        seen << dlg->addressList;
        dlg->subnetEdit->setText(QStringLiteral("2"));
        dlg->deviceEdit->setText(QStringLiteral("5"));
        dlg->pushButtonAdd->click();
        dlg->close();
    };
    m_dev->checkBoxMultipleAddress->setChecked(true);
    QCOMPARE(seen, (QList<QVector<FilterAddress>>{{{1, 20}}}));
    QCOMPARE(m_dev->addressList, (QVector<FilterAddress>{{1, 20}, {2, 5}}));
    QVERIFY(m_dev->checkBoxMultipleAddress->isChecked());
    // Unchecking keeps the list; checking again does not repeat 1/20.
    m_dev->checkBoxMultipleAddress->setChecked(false);
    QCOMPARE(m_dev->addressList.size(), 2);
    m_prompts->onExec = [&](QDialog *d) {
        auto *dlg = qobject_cast<FilterAddressDlg *>(d);
        seen << dlg->addressList;
        dlg->pushButtonClear->click();
        dlg->close(); // answered Yes
    };
    m_dev->checkBoxMultipleAddress->setChecked(true);
    QCOMPARE(seen.last(), (QVector<FilterAddress>{{1, 20}, {2, 5}}));
    QVERIFY(m_dev->addressList.isEmpty());
    QVERIFY(!m_dev->checkBoxMultipleAddress->isChecked());
    QCOMPARE(m_prompts->warnings, QStringList{"warning|There are no addresses,are you sure?"});
}

// The window at its minimum size: no label or hint is cut. With
// VOQ_SCREENSHOT_DIR set, pictures of the window and the address list go
// there.
void TestDeveloper::formFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("english") << "english";
    QTest::newRow("spanish") << "spanish";
    QTest::newRow("greek") << "greek";
}

void TestDeveloper::formFits()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language != QLatin1String("english")) {
        QVERIFY(translator.load(QStringLiteral(":/myImages/language/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        m_dev = std::make_unique<Developer>();
        m_dev->initConfig();
        QVERIFY(m_dev->windowTitle() != QLatin1String("Command Test For Developer"));
    }
    m_dev->resize(m_dev->minimumSize());
    m_dev->showNormal();
    m_dev->radioAnyObject->click();
    m_dev->subnetEdit->setText(QStringLiteral("255"));
    m_dev->deviceEdit->setText(QStringLiteral("200"));
    m_dev->operateEdit->setText(QStringLiteral("0031"));
    m_dev->dataEdit->setText(QStringLiteral("01,64,00,03"));
    m_dev->checkBoxRaw->setChecked(true);
    m_dev->radioNoLimit->click();
    feed(standard(1, 20, 0x0031, 1, 254, QByteArray::fromHex("0164f80003")));
    feed(standard(1, 254, 0x0032, 1, 20, QByteArray::fromHex("01f864")));
    feed(raw(QByteArray::fromHex("00b9a1b2c3d4e5f60708")));
    QVERIFY(QTest::qWaitForWindowExposed(m_dev.get()));
    for (QLabel *label : m_dev->findChildren<QLabel *>())
        if (label->isVisible())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    for (QAbstractButton *b : m_dev->findChildren<QAbstractButton *>())
        if (b->isVisible())
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
    FilterAddressDlg dlg;
    dlg.addressList = {{1, 20}, {2, 5}};
    dlg.updateList();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (QPushButton *b : dlg.findChildren<QPushButton *>())
        QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 8, qPrintable(b->text()));
    // Both header texts of the list are whole.
    for (int c = 0; c < 2; ++c) {
        const QString title = dlg.table->horizontalHeaderItem(c)->text();
        QVERIFY2(dlg.table->columnWidth(c) >= dlg.table->fontMetrics().horizontalAdvance(title) + 8, qPrintable(title));
    }
    QVERIFY(!dlg.table->horizontalScrollBar()->isVisible());
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        m_dev->grab().save(dir + QStringLiteral("/developer-%1.png").arg(language));
        dlg.grab().save(dir + QStringLiteral("/filteraddress-%1.png").arg(language));
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestDeveloper)
#include "tst_developer.moc"
