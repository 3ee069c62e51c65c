// The Zigbee Wi-Fi gateway list and the daemon/firmware upload against a
// simulated first-generation gateway: rows from status frames, the N/A and
// base-text rules, the frames of an upload (the file reassembled by the
// simulator and compared with cmp), the progress, the restart, and the
// refusals of "Upgrade".
#include "BusDialogsTest.h"
#include "BusWaits.h"

#include "core/tasks/Clock.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadProgressBar.h"
#include "core/widgets/ThreadTableWidget.h"
#include "mainwindow/GatewayFrames.h"
#include "mainwindow/ZigbeeGatewayDlg.h"

#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace busdialogs;

namespace {

const char kMac[] = "112233445566";
const char kMacText[] = "11:22:33:44:55:66";

// Pauses of the upload pass twenty times faster.
qint64 fastClock()
{
    return QDateTime::currentMSecsSinceEpoch() * 20;
}

QByteArray elf(int size)
{
    QByteArray bytes = QByteArray("\x7F" "ELF", 4);
    for (int i = 4; i < size; ++i)
        bytes.append(char(i * 7));
    return bytes;
}

} // namespace

class TestGatewayDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void statusRows();
    void statusFramesRefused();
    void baseText_data();
    void baseText();
    void prepareFrame();
    void firmwareUpload_data();
    void firmwareUpload();
    void daemonUpload();
    void refusals_data();
    void refusals();
    void restartFailures_data();
    void restartFailures();
    void oldDaemonNotRenewedFromNothing();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void dropRules_data();
    void dropRules();

private:
    void status(const QJsonObject &fields);
    ZigbeeGatewayDlg *open();
    QString file(const QString &name, const QByteArray &content);
    QStringList row(int r) const;

    voqtest::BusSim m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<ZigbeeGatewayDlg> m_dlg;
    std::unique_ptr<Messages> m_messages;
    // The tests count the frames of an upload and its restart: the gateway
    // is waited for as on a real bus, so that a late answer on a busy
    // machine never makes the tool send a frame again.
    voqtest::TestBusWaits m_waits;
};

void TestGatewayDialog::initTestCase()
{
    voqtest::startCore();
    QVERIFY(m_dir.isValid());
    const QJsonObject gateway{{"subnet", 1}, {"device", 50}, {"type", 0x80AF},
                              {"memory", QJsonObject{{"gw_mac", kMac}, {"steps", 4}, {"save_dir", m_dir.path()},
                                                     {"op:41304", "f8"}}},
                              {"echo_ops", QJsonArray{0xA158}}, {"ops", QJsonArray{0xA158}}};
    QVERIFY2(openSimulatedBus(m_sim, QJsonArray{gateway}), qPrintable(m_sim.error()));
    BusEndpoints e = gl_socket.endpoints();
    e.broadcastOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    e.broadcastPorts = {{6000, m_sim.udpPort()}, {6020, m_sim.udp2Port()}};
    gl_socket.setEndpoints(e);
    Clock::setSource(&fastClock);
}

void TestGatewayDialog::cleanupTestCase()
{
    Clock::setSource(nullptr);
}

void TestGatewayDialog::init()
{
    gl_net_style = 0;
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 50}},
                   {"values", QJsonObject{{"memory", QJsonObject{{"op:41304", "f8"}, {"drop_confirm", 0},
                                                                 {"block_sizes_aux", QJsonArray()},
                                                                 {"block_sizes_main", QJsonArray()}}}}}});
    m_sim.clearLog();
    m_messages = std::make_unique<Messages>();
    m_waits.answering();
}

void TestGatewayDialog::cleanup()
{
    if (m_dlg)
        waitIdle(m_dlg.get());
    m_dlg.reset();
    m_waits.end();
}

ZigbeeGatewayDlg *TestGatewayDialog::open()
{
    m_dlg = std::make_unique<ZigbeeGatewayDlg>();
    m_messages->watch(m_dlg.get());
    m_dlg->show();
    return m_dlg.get();
}

void TestGatewayDialog::status(const QJsonObject &fields)
{
    QJsonObject cmd = fields;
    cmd.insert("cmd", "gw_status");
    cmd.insert("to", QJsonArray{"127.0.0.1", gl_socket.localUdpPort()});
    if (!cmd.contains("mac"))
        cmd.insert("mac", kMac);
    QVERIFY(m_sim.command(cmd).value("ok").toBool());
}

QString TestGatewayDialog::file(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(content);
    return path;
}

QStringList TestGatewayDialog::row(int r) const
{
    QStringList out;
    for (int c = 0; c < ZigbeeGatewayDlg::ColumnCount; ++c)
        out << m_dlg->deviceTableWidget->item(r, c)->text();
    return out;
}

void TestGatewayDialog::statusRows()
{
    ZigbeeGatewayDlg *dlg = open();
    const QJsonObject v102{{"sdk", 1}, {"subnet", 3}, {"device", 9}, {"proto", 2}, {"ip", "192.168.1.77"},
                           {"firmware", "VOQ ZB Gateway V1.02_CH15"}, {"interface", 1}, {"stamp", 0}, {"daemon", "V1.05"}};
    status(v102);
    QTRY_COMPARE(dlg->deviceTableWidget->rowCount(), 1);
    const QString epoch = QDateTime::fromSecsSinceEpoch(0).toString("yyyy-MM-dd HH:mm:ss");
    QCOMPARE(row(0), (QStringList{kMacText, "Loaded", "3", "9", "N/A", "dhcp", "N/A", "VOQ ZB Gateway V1.02_CH15", "V1.05", epoch}));

    // The same gateway again, now with a static address: one row, new values.
    QJsonObject fixed = v102;
    fixed["proto"] = 1;
    fixed["stamp"] = 1700000000;
    status(fixed);
    QTRY_COMPARE(dlg->deviceTableWidget->item(0, ZigbeeGatewayDlg::ColProto)->text(), QStringLiteral("static ip"));
    QCOMPARE(dlg->deviceTableWidget->rowCount(), 1);
    QCOMPARE(row(0).mid(4, 3), (QStringList{"N/A", "static ip", "192.168.1.77"}));
    QCOMPARE(row(0).last(), QDateTime::fromSecsSinceEpoch(1700000000).toString("yyyy-MM-dd HH:mm:ss"));

    // Other gateways: rows in the order first heard.
    status({{"mac", "aabbccddeeff"}, {"sdk", 1}, {"proto", 2}, {"ip", "10.0.0.2"}, {"firmware", "VOQ ZB Gateway V1.02 H5"},
            {"interface", 0}, {"daemon", "V1.00"}});
    status({{"mac", "a0a1a2a3a4a5"}, {"sdk", 0}, {"subnet", 4}, {"firmware", "VOQ ZB Gateway V1.20"}});
    status({{"mac", "b0b1b2b3b4b5"}, {"sdk", 1}, {"proto", 2}, {"ip", "10.0.0.3"}, {"firmware", "VOQ ZB Gateway V1.03"},
            {"interface", 1}});
    QTRY_COMPARE(dlg->deviceTableWidget->rowCount(), 4);
    QCOMPARE(row(1).mid(0, 7), (QStringList{"aa:bb:cc:dd:ee:ff", "Loaded", "0", "0", "WAN", "dhcp", "10.0.0.2"}));
    QCOMPARE(row(2).mid(0, 9), (QStringList{"a0:a1:a2:a3:a4:a5", "Not Loaded", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}));
    QCOMPARE(row(3).mid(4, 3), (QStringList{"LAN", "dhcp", "10.0.0.3"}));

    dlg->pushButtonDeleteAll->click();
    QCOMPARE(dlg->deviceTableWidget->rowCount(), 0);
    status(v102);
    QTRY_COMPARE(dlg->deviceTableWidget->rowCount(), 1);
}

void TestGatewayDialog::statusFramesRefused()
{
    ZigbeeGatewayDlg *dlg = open();
    status({{"sdk", 1}, {"op", 0x00B8}});
    status({{"sdk", 1}, {"bad_crc", true}});
    // Command 7 in place of 6.
    QByteArray frame = QByteArray::fromHex("cccc00a500b9000711223344556601");
    frame.append(QByteArray(165 - 2 - frame.size(), '\0'));
    const quint16 crc = BusFrame::crc16(frame);
    frame.append(char(crc >> 8)).append(char(crc & 0xFF));
    m_sim.command({{"cmd", "push"}, {"hex", QString(frame.toHex())}, {"to", QJsonArray{"127.0.0.1", gl_socket.localUdpPort()}}});
    QTest::qWait(200);
    QCOMPARE(dlg->deviceTableWidget->rowCount(), 0);
    // A valid status frame from a sender the link does not listen to (on a
    // relay-server link, anyone but the PC and the server) is not taken.
    frame[7] = 6;
    const quint16 crc6 = BusFrame::crc16(frame.left(163));
    frame[163] = char(crc6 >> 8);
    frame[164] = char(crc6 & 0xFF);
    QVERIFY(GatewayFrames::parseStatus(reinterpret_cast<const quint8 *>(frame.constData()), frame.size()).has_value());
    gl_net_style = 1;
    dlg->dataIsComming(reinterpret_cast<quint8 *>(frame.data()), frame.size(), QHostAddress("10.9.9.9"), 6000);
    QCOMPARE(dlg->deviceTableWidget->rowCount(), 0);
    dlg->dataIsComming(reinterpret_cast<quint8 *>(frame.data()), frame.size(), QHostAddress(gl_host_ip), 6000);
    gl_net_style = 0;
    QCOMPARE(dlg->deviceTableWidget->rowCount(), 1);
}

void TestGatewayDialog::baseText_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("belowV103");
    QTest::newRow("suffix") << "VOQ ZB Gateway V1.02_CH15" << "VOQ ZB Gateway V1.02" << true;
    QTest::newRow("no suffix") << "VOQ ZB Gateway V1.03" << "VOQ ZB Gateway V1.03" << false;
    QTest::newRow("starts with CH") << "CH15" << "CH15" << true;
    QTest::newRow("lower-case ch stays") << "VOQ ZB Gateway V1.02_ch15" << "VOQ ZB Gateway V1.02_ch15" << true;
    QTest::newRow("V1.9 is above V1.13 as text") << "VOQ ZB Gateway V1.9" << "VOQ ZB Gateway V1.9" << false;
    QTest::newRow("V1.13 is below V1.3 as text") << "VOQ ZB Gateway V1.13" << "VOQ ZB Gateway V1.13" << false;
}

void TestGatewayDialog::baseText()
{
    QFETCH(QString, firmware);
    QFETCH(QString, base);
    QFETCH(bool, belowV103);
    QCOMPARE(GatewayFrames::baseText(firmware), base);
    QCOMPARE(GatewayFrames::textLess(base, "VOQ ZB Gateway V1.03"), belowV103);
    QVERIFY(GatewayFrames::textLess("VOQ ZB Gateway V1.13", "VOQ ZB Gateway V1.9"));
}

void TestGatewayDialog::prepareFrame()
{
    QCOMPARE(GatewayFrames::request(GatewayFrames::Prepare, QByteArray::fromHex(kMac)).toHex(' ').toUpper(),
             QByteArray("CC CC 00 10 00 B8 00 01 11 22 33 44 55 66 9C FA"));
    const QByteArray file(1025, 'a');
    QCOMPARE(GatewayFrames::blockCount(1024), 1);
    QCOMPARE(GatewayFrames::blockCount(1025), 2);
    const QByteArray last = GatewayFrames::dataBlock(QByteArray::fromHex(kMac), file, 1);
    QCOMPARE(last.size(), 23);
    QCOMPARE(last.mid(14, 6).toHex(), QByteArray("000100010002"));
    QCOMPARE(GatewayFrames::fileVersion("gw_v1.13.so"), 1.13);
    QCOMPARE(GatewayFrames::fileVersion("gw_v1.12.so"), 1.12);
    QCOMPARE(GatewayFrames::fileVersion("ovation_v1.13.so"), 0.0);
}

void TestGatewayDialog::firmwareUpload_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("restart");
    QTest::newRow("gw_v1.13.so restarts") << "gw_v1.13.so" << true;
    QTest::newRow("gw_v1.12.so does not") << "gw_v1.12.so" << false;
}

void TestGatewayDialog::firmwareUpload()
{
    QFETCH(QString, name);
    QFETCH(bool, restart);
    QByteArray content;
    for (int i = 0; i < 1025; ++i)
        content.append(char(i * 13 + 1));
    const QString path = file(name, content);
    QFile::remove(m_dir.filePath("aux.bin"));
    ZigbeeGatewayDlg *dlg = open();
    status({{"sdk", 1}, {"firmware", "VOQ ZB Gateway V1.13"}, {"daemon", "V1.07"}, {"proto", 1}, {"ip", "10.0.0.9"}});
    QTRY_COMPARE(dlg->deviceTableWidget->rowCount(), 1);
    QVERIFY(dlg->chooseFile(path));
    QVERIFY(!dlg->isDaemonFile);
    dlg->deviceTableWidget->selectRow(0);
    QSignalSpy progress(dlg->progressBar, &QProgressBar::valueChanged);
    m_sim.clearLog();
    dlg->pushButtonUpgrade->click();
    QVERIFY(dlg->threadRunning());
    QVERIFY(dlg->pushButtonStop->isEnabled());
    QVERIFY(!dlg->pushButtonUpgrade->isEnabled());
    waitIdle(dlg);

    QCOMPARE(m_messages->texts(), QStringList{"Success!"});
    const QJsonArray sizes = m_sim.state(1, 50).value("memory").toObject().value("block_sizes_aux").toArray();
    QCOMPARE(sizes, (QJsonArray{1024, 1}));
    QProcess cmp;
    cmp.start("cmp", {path, m_dir.filePath("aux.bin")});
    QVERIFY(cmp.waitForFinished());
    QCOMPARE(cmp.exitCode(), 0);
    // Frames on the firmware port: prepare, two blocks (22 + n bytes), status.
    QStringList lengths;
    const QJsonArray log = m_sim.command({{"cmd", "log"}}).value("log").toArray();
    for (const QJsonValue &v : log) {
        const QJsonObject e = v.toObject();
        if (e.value("dir") == "in" && e.value("via") == "udp2")
            lengths << QString::number(e.value("hex").toString().size() / 2);
    }
    QCOMPARE(lengths, (QStringList{"16", "1046", "23", "16"}));
    QList<int> values;
    for (const QList<QVariant> &args : progress)
        if (args[0].toInt() > 0)
            values << args[0].toInt();
    QCOMPARE(values, (QList<int>{50, 75, 100}));
    const QList<QByteArray> restarts = sentFrames(m_sim, 0xA158);
    QCOMPARE(restarts.size(), restart ? 1 : 0);
    if (restart) {
        QCOMPARE(quint8(restarts[0][16]), quint8(17));
        QCOMPARE(restarts[0].mid(23, 2).toHex(), QByteArray("ffff"));
        QCOMPARE(dataOf(restarts[0]).toHex(), QByteArray(kMac));
        QVERIFY(dlg->labelStatus->text().contains("The firmware has been successfully upgraded."));
    } else {
        QVERIFY(dlg->labelStatus->text().contains("needs to be powered off and on again"));
    }
}

void TestGatewayDialog::daemonUpload()
{
    Answers answers;
    answers.onExec = [](QDialog *d) {
        // The unlock prompt: the shipped password.
        if (auto *edit = d->findChild<QLineEdit *>())
            edit->setText(QStringLiteral("voq"));
        d->accept();
    };
    const QByteArray content = elf(2048);
    const QString path = file("VOQGatewayApp", content);
    QFile::remove(m_dir.filePath("main.bin"));
    ZigbeeGatewayDlg *dlg = open();
    status({{"sdk", 1}, {"firmware", "VOQ ZB Gateway V1.13"}, {"daemon", "V1.07"}});
    QTRY_COMPARE(dlg->deviceTableWidget->rowCount(), 1);
    QVERIFY(dlg->chooseFile(path));
    QVERIFY(dlg->isDaemonFile);
    dlg->deviceTableWidget->selectRow(0);
    dlg->pushButtonUpgrade->click();
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY(answers.asked.first().startsWith("warning|Please double-check"));
    QCOMPARE(answers.dialogs, QStringList{"DNSUnlockPasswordDlg"});
    waitIdle(dlg);
    QCOMPARE(m_messages->texts(), QStringList{"Success!"});
    QFile received(m_dir.filePath("main.bin"));
    QVERIFY(received.open(QIODevice::ReadOnly));
    QCOMPARE(received.readAll(), content);
    QCOMPARE(sentFrames(m_sim, 0xA158).size(), 1);      // V1.13: restarted
}

void TestGatewayDialog::refusals_data()
{
    QTest::addColumn<int>("netStyle");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("sdk");
    QTest::addColumn<int>("select");       // rows selected: -1 none, 0 the first, 2 two rows
    QTest::addColumn<QString>("message");
    QTest::newRow("relay server") << 1 << "fw.so" << "VOQ ZB Gateway V1.13" << 1 << 0 << "Please select local network!";
    QTest::newRow("router") << 2 << "fw.so" << "VOQ ZB Gateway V1.13" << 1 << 0 << "Please select local network!";
    QTest::newRow("no file") << 0 << "" << "VOQ ZB Gateway V1.13" << 1 << 0 << "Please select upgrade file!";
    QTest::newRow("no gateway") << 0 << "fw.so" << "" << 1 << 0 << "No devices!";
    QTest::newRow("none selected") << 0 << "fw.so" << "VOQ ZB Gateway V1.13" << 1 << -1 << "Please select one device!";
    QTest::newRow("two selected") << 0 << "fw.so" << "VOQ ZB Gateway V1.13" << 1 << 2 << "Don't select many devices!";
    QTest::newRow("daemon, SDK not loaded") << 0 << "daemon" << "VOQ ZB Gateway V1.13" << 0 << 0 << "The SDK is not loaded yet!";
    QTest::newRow("daemon below V1.04") << 0 << "daemon" << "VOQ ZB Gateway V1.03" << 1 << 0
                                         << "The firmware version can not be lower than 1.04, please upgrade the firmware first!";
    QTest::newRow("daemon for an H5 gateway") << 0 << "daemon" << "VOQ ZB Gateway V1.20 H5" << 1 << 0
                                               << "The upgrade file does not match the target device, please check again.";
    QTest::newRow("daemon that is no program") << 0 << "notelf" << "VOQ ZB Gateway V1.04" << 1 << 0
                                                << "The daemon upgrading file is not a program for the gateway!";
    QTest::newRow("H5 firmware for another gateway") << 0 << "gw_H5_v1.13.so" << "VOQ ZB Gateway V1.13" << 1 << 0
                                                      << "The upgrade file does not match the target device, please check again.";
    QTest::newRow("firmware for an H5 gateway") << 0 << "gw_v1.13.so" << "VOQ ZB Gateway V1.20 H5" << 1 << 0
                                                 << "The upgrade file does not match the target device, please check again.";
}

void TestGatewayDialog::refusals()
{
    QFETCH(int, netStyle);
    QFETCH(QString, fileName);
    QFETCH(QString, firmware);
    QFETCH(int, sdk);
    QFETCH(int, select);
    QFETCH(QString, message);
    Answers answers;
    ZigbeeGatewayDlg *dlg = open();
    if (!firmware.isEmpty()) {
        status({{"sdk", sdk}, {"firmware", firmware}, {"daemon", "V1.07"}});
        status({{"mac", "0a0b0c0d0e0f"}, {"sdk", sdk}, {"firmware", firmware}});
        QTRY_COMPARE(dlg->deviceTableWidget->rowCount(), 2);
    }
    if (!fileName.isEmpty()) {
        const QByteArray content = fileName == "daemon" ? elf(10) : QByteArray("plain text");
        QVERIFY(dlg->chooseFile(file(fileName, content)));
    }
    if (select == 0)
        dlg->deviceTableWidget->selectRow(0);
    if (select == 2)
        dlg->deviceTableWidget->selectAll();
    gl_net_style = netStyle;
    dlg->pushButtonUpgrade->click();
    gl_net_style = 0;
    QCOMPARE(m_messages->texts(), QStringList{message});
    QVERIFY(!dlg->threadRunning());
    QVERIFY(answers.asked.isEmpty());
}

void TestGatewayDialog::restartFailures_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("silent") << "" << "Reset Device (Time Out)!";
    QTest::newRow("refused") << "f5" << "Failed To Reset Device!";
}

void TestGatewayDialog::restartFailures()
{
    QFETCH(QString, result);
    QFETCH(QString, message);
    if (result.isEmpty())
        // Silent only to the restart: the upload's raw frames still get answers.
        QVERIFY(m_sim.setFaults(1, 50, QJsonObject{{"silent", true}, {"ops", QJsonArray{0xA158}}}));
    else
        m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 50}}, {"values", QJsonObject{{"memory", QJsonObject{{"op:41304", result}}}}}});
    auto clear = qScopeGuard([this] { m_sim.setFaults(1, 50, QJsonObject()); });
    ZigbeeGatewayDlg *dlg = open();
    status({{"sdk", 1}, {"firmware", "VOQ ZB Gateway V1.13"}, {"daemon", "V1.07"}});
    QTRY_COMPARE(dlg->deviceTableWidget->rowCount(), 1);
    QVERIFY(dlg->chooseFile(file("gw_v1.14.so", QByteArray(10, 'x'))));
    dlg->deviceTableWidget->selectRow(0);
    dlg->pushButtonUpgrade->click();
    waitIdle(dlg);
    QCOMPARE(m_messages->texts(), QStringList{message});
}

void TestGatewayDialog::oldDaemonNotRenewedFromNothing()
{
    // A firmware for a gateway whose daemon is older than V1.07 needs the
    // maker's daemon first, which this tool does not carry.
    ZigbeeGatewayDlg *dlg = open();
    status({{"sdk", 1}, {"firmware", "VOQ ZB Gateway V1.04"}, {"daemon", "V1.06"}});
    QTRY_COMPARE(dlg->deviceTableWidget->rowCount(), 1);
    QVERIFY(dlg->chooseFile(file("gw_v1.10.so", QByteArray(10, 'x'))));
    dlg->deviceTableWidget->selectRow(0);
    m_sim.clearLog();
    dlg->pushButtonUpgrade->click();
    waitIdle(dlg);
    QCOMPARE(m_messages->texts(), QStringList{"The daemon of the gateway is too old for this firmware, please upgrade the daemon first!"});
    QTest::qWait(50);
    QCOMPARE(m_sim.frames("in").size(), 0);
}

void TestGatewayDialog::dropRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("daemon");
    QTest::newRow("gateway.SO") << "gateway.SO" << true << false;
    QTest::newRow("gatewayapp") << "gatewayapp" << true << true;
    QTest::newRow("notes.txt") << "notes.txt" << false << false;
}

void TestGatewayDialog::dropRules()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QFETCH(bool, daemon);
    ZigbeeGatewayDlg *dlg = open();
    const QString path = file(name, "x");
    QCOMPARE(dlg->chooseFile(path), taken);
    QCOMPARE(dlg->labelFilePath->text(), taken ? path : QString());
    QCOMPARE(dlg->isDaemonFile, daemon);
}

void TestGatewayDialog::fileSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    // The block fields are 16 bits: 65,535 blocks of 1024 bytes at most.
    // A file that passes the size check meets the next check (an H5 file
    // for a gateway without H5).
    QTest::newRow("65,535 blocks") << qint64(65535) * 1024 << "The upgrade file does not match the target device, please check again.";
    QTest::newRow("65,536 blocks") << qint64(65535) * 1024 + 1 << "The upgrading file is too large!";
}

void TestGatewayDialog::fileSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(QString, message);
    const QString path = m_dir.filePath("big_H5.so");
    QFile big(path);
    QVERIFY(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(big.resize(size));      // sparse
    big.close();
    ZigbeeGatewayDlg *dlg = open();
    status({{"sdk", 1}, {"firmware", "VOQ ZB Gateway V1.13"}, {"daemon", "V1.07"}});
    QTRY_COMPARE(dlg->deviceTableWidget->rowCount(), 1);
    QVERIFY(dlg->chooseFile(path));
    dlg->deviceTableWidget->selectRow(0);
    dlg->pushButtonUpgrade->click();
    QCOMPARE(m_messages->texts(), QStringList{message});
    QVERIFY(!dlg->threadRunning());
    QFile::remove(path);
}

QTEST_MAIN(TestGatewayDialog)
#include "tst_gatewaydialog.moc"
