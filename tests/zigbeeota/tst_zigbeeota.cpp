// The OTA upgrade dialog of a gateway's sub-device against a simulated
// second-generation gateway (bussim/zigbee_ota.py): the prepare, block and
// enable frames byte for byte, the file reassembled by the simulator (cmp),
// the store reports and the progress, the time-outs, the refusals of
// "Upgrade", the background-mode pushes, the file choice and the drops.
#include "busdialogs/BusDialogsTest.h"

#include "core/Config.h"
#include "core/tasks/Clock.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadProgressBar.h"
#include "pages/zigbee/upgrade/OTAUpgradeDlg.h"
#include "pages/zigbee/upgrade/OtaFrames.h"

#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

using namespace busdialogs;

namespace {

constexpr int kSubnet = 1;
constexpr int kDevice = 100;
const char kAddress[] = "0123456789ABCDEF";

// Pauses of the block loop pass twenty times faster.
qint64 fastClock()
{
    return QDateTime::currentMSecsSinceEpoch() * 20;
}

QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// The raw requests (0x00B8) with this command that the simulator received.
QList<QByteArray> requests(voqtest::BusSim &sim, quint8 command)
{
    QList<QByteArray> out;
    for (const QByteArray &f : sim.frames(QStringLiteral("in")))
        if (f.size() >= 12 && f.startsWith("\xCC\xCC") && f.mid(4, 2) == hex("00 B8") && quint8(f[7]) == command)
            out << f;
    return out;
}

QByteArray answer(quint8 command, quint8 subnet, quint8 device, const QByteArray &payload = QByteArray())
{
    QByteArray p;
    p.append(char(0)).append(char(command)).append(char(subnet)).append(char(device)).append(payload);
    return BusFrame::buildRaw(OtaFrames::kAnswer, p);
}

} // namespace

class TestZigbeeOta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void prepareFrame_data();
    void prepareFrame();
    void enableFrame();
    void blocks_data();
    void blocks();
    void answers_data();
    void answers();
    void transfer_data();
    void transfer();
    void failures_data();
    void failures();
    void fileTooLarge();
    void closingStopsTransfer();
    void refusals_data();
    void refusals();
    void pushes();
    void pushFromOtherGateway();
    void pushesOnlyFromListenedSenders();
    void fileChoice();
    void drops_data();
    void drops();

private:
    OTAUpgradeDlg *open();
    QString file(const QString &name, const QByteArray &content);
    void push(int device, const QString &address, int state, quint32 total, quint32 done, bool badCrc = false);
    void setMemory(const QJsonObject &memory);

    voqtest::BusSim m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<OTAUpgradeDlg> m_dlg;
    std::unique_ptr<Messages> m_messages;
};

void TestZigbeeOta::initTestCase()
{
    voqtest::startCore();
    QVERIFY(m_dir.isValid());
    const QJsonObject gateway{{"subnet", kSubnet}, {"device", kDevice}, {"type", 0x80B5},
                              {"memory", QJsonObject{{"ota_save_dir", m_dir.path()}}}};
    const QJsonObject firstGeneration{{"subnet", kSubnet}, {"device", 101}, {"type", 0x80AF}};
    QVERIFY2(openSimulatedBus(m_sim, QJsonArray{gateway, firstGeneration}), qPrintable(m_sim.error()));
    // Store reports are awaited 5000 ms each: 1 s here, so that a busy
    // machine does not turn a late report into a time-out.
    BroadcastSocket::setTimeoutScale(0.2);
    BusEndpoints e = gl_socket.endpoints();
    e.broadcastOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    e.broadcastPorts = {{6000, m_sim.udpPort()}};
    gl_socket.setEndpoints(e);
    Clock::setSource(&fastClock);
}

void TestZigbeeOta::init()
{
    gl_net_style = 0;
    setMemory(QJsonObject{{"ota_silent", QJsonArray()}, {"ota_reports", QJsonValue()}, {"ota", QJsonObject()}});
    m_sim.clearLog();
    m_messages = std::make_unique<Messages>();
}

void TestZigbeeOta::cleanup()
{
    if (m_dlg)
        waitIdle(m_dlg.get());
    m_dlg.reset();
    Prompts::setHandler(nullptr);
}

void TestZigbeeOta::setMemory(const QJsonObject &memory)
{
    QJsonObject all = memory;
    all.insert("ota_save_dir", m_dir.path());
    QVERIFY(m_sim.command({{"cmd", "set"}, {"device", QJsonArray{kSubnet, kDevice}},
                           {"values", QJsonObject{{"memory", all}}}})
                .value("ok")
                .toBool());
}

// As the gateway tab's opener does it.
OTAUpgradeDlg *TestZigbeeOta::open()
{
    m_dlg = std::make_unique<OTAUpgradeDlg>();
    m_dlg->setDeviceInfo(kSubnet, kDevice, 0x80B5, QStringLiteral("1-100-Gateway"), QStringLiteral("VOQ-ZB"),
                         QStringLiteral("Zigbee gateway"));
    m_dlg->firmwareVersion = 2.5f;
    m_dlg->commentText = QStringLiteral("Hall <b>");
    m_dlg->modelIdText = QStringLiteral("TL-1");
    m_dlg->addressText = QString::fromLatin1(kAddress);
    m_dlg->endpointIdText = QStringLiteral("1");
    m_dlg->initDlgCtrl();
    m_messages->watch(m_dlg.get());
    m_dlg->show();
    return m_dlg.get();
}

QString TestZigbeeOta::file(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(content);
    return path;
}

void TestZigbeeOta::push(int device, const QString &address, int state, quint32 total, quint32 done, bool badCrc)
{
    QVERIFY(m_sim.command({{"cmd", "ota_push"}, {"device", QJsonArray{kSubnet, device}}, {"address", address},
                           {"state", state}, {"total", double(total)}, {"done", double(done)}, {"bad_crc", badCrc},
                           {"to", QJsonArray{"127.0.0.1", gl_socket.localUdpPort()}}})
                .value("ok")
                .toBool());
}

// ------------------------------------------------------------ frames

void TestZigbeeOta::prepareFrame_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("numbered file")
        << kAddress << "1" << "/some/folder/12_3_456.ebl"
        << hex("CC CC 00 2A 00 B8 00 21 01 64 30 31 32 33 34 35 36 37 38 39 41 42 43 44 45 46 "
               "01 00 00 00 0C 00 00 00 03 00 00 01 C8 02 7F 47");
    const QByteArray head = hex("CC CC 00 2A 00 B8 00 21 01 64");
    const QByteArray address = QByteArray(kAddress);
    QTest::newRow("image.ebl: zeros in 27-38") << kAddress << "1" << "image.ebl"
                                               << head + address + hex("01") + QByteArray(12, '\0') + hex("02");
    QTest::newRow("one number") << kAddress << "2" << "7_beta.ebl"
                                << head + address + hex("02 00 00 00 07") + QByteArray(8, '\0') + hex("02");
    QTest::newRow("short address padded, endpoint no number")
        << "00158D" << "x1" << "1_2_3.ebl"
        << head + QByteArray("00158D") + QByteArray(10, '\0') + hex("00 00 00 00 01 00 00 00 02 00 00 00 03 02");
    QTest::newRow("long address cut at 16, endpoint 255 and 256")
        << "0123456789ABCDEFXYZ" << "255" << "image.ebl" << head + address + hex("FF") + QByteArray(12, '\0') + hex("02");
    QTest::newRow("endpoint 256 keeps its low 8 bits")
        << kAddress << "256" << "image.ebl" << head + address + hex("00") + QByteArray(12, '\0') + hex("02");
    QTest::newRow("endpoint 257") << kAddress << "257" << "image.ebl"
                                  << head + address + hex("01") + QByteArray(12, '\0') + hex("02");
}

void TestZigbeeOta::prepareFrame()
{
    QFETCH(QString, address);
    QFETCH(QString, endpoint);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, frame);
    const QByteArray built = OtaFrames::prepare(kSubnet, kDevice, address, endpoint, fileName);
    QCOMPARE(built.size(), 42);
    if (frame.size() == 42) {
        QCOMPARE(built.toHex(' ').toUpper(), frame.toHex(' ').toUpper());
    } else {
        QCOMPARE(built.left(40).toHex(' ').toUpper(), frame.toHex(' ').toUpper());
        QCOMPARE(quint16(quint8(built[40]) << 8 | quint8(built[41])), BusFrame::crc16(built.left(40)));
    }
}

void TestZigbeeOta::enableFrame()
{
    QCOMPARE(OtaFrames::enable(kSubnet, kDevice).toHex(' ').toUpper(), QByteArray("CC CC 00 0C 00 B8 00 23 01 64 9A D6"));
}

void TestZigbeeOta::blocks_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("fits");
    QTest::newRow("1 byte") << qint64(1) << qint64(1) << true;
    QTest::newRow("1023") << qint64(1023) << qint64(1) << true;
    QTest::newRow("1024") << qint64(1024) << qint64(1) << true;
    QTest::newRow("1025") << qint64(1025) << qint64(2) << true;
    QTest::newRow("2500") << qint64(2500) << qint64(3) << true;
    QTest::newRow("65535 blocks less a byte") << qint64(65535) * 1024 - 1 << qint64(65535) << true;
    QTest::newRow("65535 blocks") << qint64(65535) * 1024 << qint64(65535) << true;
    QTest::newRow("65535 blocks and a byte") << qint64(65535) * 1024 + 1 << qint64(65536) << false;
}

void TestZigbeeOta::blocks()
{
    QFETCH(qint64, size);
    QFETCH(qint64, count);
    QFETCH(bool, fits);
    QCOMPARE(OtaFrames::blockCount(size), count);
    QCOMPARE(OtaFrames::fitsBlockFields(size), fits);
}

void TestZigbeeOta::answers_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("accepted");
    const QByteArray good = answer(0x21, kSubnet, kDevice);
    QTest::newRow("answer") << good << true;
    QByteArray byte6 = good;
    byte6[6] = char(0x55);
    const quint16 c6 = BusFrame::crc16(byte6.left(10));
    byte6[10] = char(c6 >> 8);
    byte6[11] = char(c6 & 0xFF);
    QTest::newRow("byte 6 not checked") << byte6 << true;
    QTest::newRow("another gateway") << answer(0x21, kSubnet, 101) << false;
    QTest::newRow("another subnet") << answer(0x21, 2, kDevice) << false;
    QTest::newRow("another command") << answer(0x23, kSubnet, kDevice) << false;
    QByteArray bad = good;
    bad[11] = char(bad[11] ^ 1);
    QTest::newRow("bad CRC") << bad << false;
    QTest::newRow("request operation") << BusFrame::buildRaw(0x00B8, hex("00 21 01 64")) << false;
    QTest::newRow("11 bytes") << good.left(11) << false;
    // A length field that promises more than arrived: never checked beyond the datagram.
    const QByteArray longer = answer(0x21, kSubnet, kDevice, QByteArray(20, 'x'));
    QTest::newRow("cut short") << longer.left(20) << false;
    QTest::newRow("trailing bytes after a whole frame") << good + QByteArray(5, 'z') << true;
}

void TestZigbeeOta::answers()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, accepted);
    QByteArray copy = datagram;
    copy.append(QByteArray(64, char(0xAB)));   // bytes beyond the datagram
    QCOMPARE(OtaFrames::isAnswer(reinterpret_cast<const quint8 *>(copy.constData()), datagram.size(), 0x21, kSubnet,
                                 kDevice),
             accepted);
}

// ------------------------------------------------------------ the transfer

void TestZigbeeOta::transfer_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("frameSizes");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("2500 bytes") << 2500 << QList<int>{1042, 1042, 470} << QList<int>{0, 66, 100};   // (1 x 100 + 100) / 3
    QTest::newRow("4 blocks") << 4000 << QList<int>{1042, 1042, 1042, 946} << QList<int>{0, 50, 75, 100};
    QTest::newRow("1024 bytes: one block") << 1024 << QList<int>{1042} << QList<int>{0};
    QTest::newRow("1025 bytes") << 1025 << QList<int>{1042, 19} << QList<int>{0, 100};
}

void TestZigbeeOta::transfer()
{
    QFETCH(int, size);
    QFETCH(QList<int>, frameSizes);
    QFETCH(QList<int>, progress);
    QByteArray content;
    for (int i = 0; i < size; ++i)
        content.append(char(i * 31 + 7));
    const QString path = file(QStringLiteral("12_3_456.ebl"), content);
    QFile::remove(m_dir.filePath("ota.ebl"));
    OTAUpgradeDlg *dlg = open();
    dlg->labelFilePath->setText(path);
    dlg->progressBar->setValue(33);   // the first store report must show 0
    QSignalSpy values(dlg->progressBar, &QProgressBar::valueChanged);
    dlg->pushButtonUpgrade->click();
    QVERIFY(dlg->threadRunning());
    QVERIFY(!dlg->pushButtonUpgrade->isEnabled());
    waitIdle(dlg);

    QCOMPARE(m_messages->texts(), QStringList{"Success!"});
    QCOMPARE(m_messages->shown.first().type, int(InfoAudioSuccess));
    QCOMPARE(dlg->labelStatus->text(), QStringLiteral("The gateway will enter background mode to upgrade 0123456789ABCDEF."));
    QVERIFY(dlg->labelTime->text().endsWith(" s."));
    QVERIFY(dlg->pushButtonUpgrade->isEnabled());

    const QList<QByteArray> prepares = requests(m_sim, 0x21);
    QCOMPARE(prepares.size(), 1);
    QCOMPARE(prepares[0].toHex(' ').toUpper(),
             QByteArray("CC CC 00 2A 00 B8 00 21 01 64 30 31 32 33 34 35 36 37 38 39 41 42 43 44 45 46 "
                        "01 00 00 00 0C 00 00 00 03 00 00 01 C8 02 7F 47"));
    const QList<QByteArray> blocks = requests(m_sim, 0x22);
    QCOMPARE(blocks.size(), frameSizes.size());
    for (int n = 0; n < blocks.size(); ++n) {
        const QByteArray &b = blocks[n];
        QCOMPARE(b.size(), frameSizes[n]);
        QCOMPARE(b.mid(2, 2).toHex(), QByteArray::number(frameSizes[n], 16).rightJustified(4, '0'));
        QCOMPARE(b.mid(8, 2), hex("01 64"));
        QCOMPARE(int(quint8(b[10]) << 8 | quint8(b[11])), frameSizes[n] - 18);
        QCOMPARE(int(quint8(b[12]) << 8 | quint8(b[13])), n);
        QCOMPARE(int(quint8(b[14]) << 8 | quint8(b[15])), frameSizes.size());
        QCOMPARE(quint16(quint8(b[b.size() - 2]) << 8 | quint8(b[b.size() - 1])), BusFrame::crc16(b.left(b.size() - 2)));
    }
    const QList<QByteArray> enables = requests(m_sim, 0x23);
    QCOMPARE(enables.size(), 1);
    QCOMPARE(enables[0].toHex(' ').toUpper(), QByteArray("CC CC 00 0C 00 B8 00 23 01 64 9A D6"));

    QProcess cmp;
    cmp.start("cmp", {path, m_dir.filePath("ota.ebl")});
    QVERIFY(cmp.waitForFinished());
    QCOMPARE(cmp.exitCode(), 0);

    QList<int> seen;
    for (const QList<QVariant> &args : values)
        seen << args[0].toInt();
    QCOMPARE(seen, progress);
    QVERIFY(dlg->progressBar->isVisible());

    const QString shot = qEnvironmentVariable("VOQ_OTA_SCREENSHOT");
    if (!shot.isEmpty() && size == 2500)
        QVERIFY(dlg->grab().save(shot));
}

void TestZigbeeOta::failures_data()
{
    QTest::addColumn<QByteArray>("content");      // "-" : no file at all
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("sent");         // prepare, block and enable frames sent
    const QByteArray file(3000, 'e');
    QTest::newRow("prepare unanswered") << file << QJsonObject{{"ota_silent", QJsonArray{0x21}}}
                                        << "Prepare for sending ota upgrading file (Time Out)!" << QList<int>{3, 0, 0};
    QTest::newRow("empty file, after the prepare frame")
        << QByteArray() << QJsonObject() << "The ota upgrading file can not be empty!" << QList<int>{1, 0, 0};
    QTest::newRow("file gone") << QByteArray("-") << QJsonObject() << "Failed to open ota upgrading file!"
                               << QList<int>{1, 0, 0};
    QTest::newRow("no store report")
        << file << QJsonObject{{"ota_silent", QJsonArray{0x22}}}
        << "Waiting for the gateway to save the ota upgrading file (Time Out)!" << QList<int>{1, 3, 0};
    QTest::newRow("store reports stop at 1 of 3")
        << file << QJsonObject{{"ota_reports", QJsonArray{0, 1}}}
        << "Waiting for the gateway to save the ota upgrading file (Time Out)!" << QList<int>{1, 3, 0};
    QTest::newRow("a report without its fields is none")
        << file << QJsonObject{{"ota_reports", QJsonArray{-1}}}
        << "Waiting for the gateway to save the ota upgrading file (Time Out)!" << QList<int>{1, 3, 0};
    QTest::newRow("last report alone goes on") << file << QJsonObject{{"ota_reports", QJsonArray{2}}} << "Success!"
                                               << QList<int>{1, 3, 1};
    QTest::newRow("enable unanswered") << file << QJsonObject{{"ota_silent", QJsonArray{0x23}}}
                                       << "Enable ota upgrading (Time Out)!" << QList<int>{1, 3, 3};
}

void TestZigbeeOta::failures()
{
    QFETCH(QByteArray, content);
    QFETCH(QJsonObject, memory);
    QFETCH(QString, message);
    QFETCH(QList<int>, sent);
    setMemory(memory);
    const QString path = content == "-" ? m_dir.filePath("gone.ebl") : file(QStringLiteral("fw.ebl"), content);
    OTAUpgradeDlg *dlg = open();
    dlg->labelFilePath->setText(path);
    dlg->pushButtonUpgrade->click();
    waitIdle(dlg);
    QCOMPARE(m_messages->texts(), QStringList{message});
    QCOMPARE((QList<int>{int(requests(m_sim, 0x21).size()), int(requests(m_sim, 0x22).size()),
                         int(requests(m_sim, 0x23).size())}),
             sent);
    QVERIFY(dlg->pushButtonUpgrade->isEnabled());
}

void TestZigbeeOta::fileTooLarge()
{
    // 65536 blocks (a sparse file): refused before anything is sent.
    const QString path = m_dir.filePath("huge.ebl");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(qint64(65535) * 1024 + 1));
    f.close();
    OTAUpgradeDlg *dlg = open();
    dlg->labelFilePath->setText(path);
    dlg->pushButtonUpgrade->click();
    waitIdle(dlg);
    QCOMPARE(m_messages->texts(),
             QStringList{"The ota upgrading file is too large (at most 65535 blocks of 1024 bytes)!"});
    QVERIFY(requests(m_sim, 0x21).isEmpty());
    QVERIFY(requests(m_sim, 0x22).isEmpty());
    QFile::remove(path);
}

void TestZigbeeOta::closingStopsTransfer()
{
    // Real pauses between the blocks: the dialog is destroyed mid-file.
    Clock::setSource(nullptr);
    const auto fast = qScopeGuard([] { Clock::setSource(&fastClock); });
    const int count = 400;
    const QString path = file(QStringLiteral("big.ebl"), QByteArray(count * 1024, 'b'));
    OTAUpgradeDlg *dlg = open();
    dlg->labelFilePath->setText(path);
    dlg->pushButtonUpgrade->click();
    QTRY_VERIFY_WITH_TIMEOUT(!requests(m_sim, 0x22).isEmpty(), 10000);
    m_dlg.reset();
    QVERIFY(!gl_thread.isRunning());
    m_sim.settle();
    const int sent = requests(m_sim, 0x22).size();
    QVERIFY2(sent < count, qPrintable(QString::number(sent)));
    QVERIFY(requests(m_sim, 0x23).isEmpty());
    QVERIFY(!m_messages->texts().contains("Success!"));
}

// ------------------------------------------------------------ "Upgrade" refusals

void TestZigbeeOta::refusals_data()
{
    QTest::addColumn<int>("netStyle");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("message");
    QTest::newRow("relay server, file chosen") << 1 << true << "Please select local network!";
    QTest::newRow("domain mode") << 2 << true << "Please select local network!";
    QTest::newRow("no file") << 0 << false << "Please select upgrade file!";
}

void TestZigbeeOta::refusals()
{
    QFETCH(int, netStyle);
    QFETCH(bool, withFile);
    QFETCH(QString, message);
    OTAUpgradeDlg *dlg = open();
    if (withFile)
        dlg->labelFilePath->setText(file(QStringLiteral("a.ebl"), "abc"));
    gl_net_style = netStyle;
    dlg->pushButtonUpgrade->click();
    gl_net_style = 0;
    QVERIFY(!dlg->threadRunning());
    QCOMPARE(m_messages->texts(), QStringList{message});
    QCOMPARE(m_messages->shown.first().type, int(InfoAudioError));
    QVERIFY(m_sim.frames("in").isEmpty());
}

// ------------------------------------------------------------ pushes

void TestZigbeeOta::pushes()
{
    OTAUpgradeDlg *dlg = open();
    QVERIFY(!dlg->progressBar->isVisible());

    // Another sub-device of this gateway: the refusal, nothing shown.
    push(kDevice, QStringLiteral("FEDCBA9876543210"), 1, 300, 10);
    QTRY_VERIFY(dlg->backgroundMode);
    QCOMPARE(dlg->backgroundAddress, QStringLiteral("FEDCBA9876543210"));
    QVERIFY(!dlg->progressBar->isVisible());
    dlg->labelFilePath->setText(file(QStringLiteral("b.ebl"), "abc"));
    dlg->pushButtonUpgrade->click();
    QCOMPARE(m_messages->texts(), QStringList{"The FEDCBA9876543210 is being upgraded in the background mode!"});
    QVERIFY(!dlg->threadRunning());

    // Its own: 150 of 300.
    push(kDevice, kAddress, 1, 300, 150);
    QTRY_COMPARE(dlg->labelStatus->text(), QStringLiteral("150/300(background mode)."));
    QCOMPARE(dlg->progressBar->value(), 50);
    QVERIFY(dlg->progressBar->isVisible());
    QCOMPARE(dlg->labelTime->text(), QString());   // no transfer of this dialog to count from

    // Total 0 or done above total: the bar only.
    push(kDevice, kAddress, 1, 0, 0);
    push(kDevice, kAddress, 1, 300, 301);
    push(kDevice, kAddress, 1, 300, 300, true);   // bad CRC
    push(kDevice, kAddress, 1, 300, 299);
    QTRY_COMPARE(dlg->progressBar->value(), 99);
    QCOMPARE(dlg->labelStatus->text(), QStringLiteral("299/300(background mode)."));

    // Finished: the refusal ends.
    push(kDevice, kAddress, 8, 300, 300);
    QTRY_VERIFY(!dlg->backgroundMode);
    QCOMPARE(dlg->labelStatus->text(), QStringLiteral("0123456789ABCDEF has been upgraded successfully."));

    // Any other state: failed, also ending the refusal.
    push(kDevice, QStringLiteral("FEDCBA9876543210"), 1, 300, 20);
    QTRY_VERIFY(dlg->backgroundMode);
    push(kDevice, kAddress, 2, 300, 20);
    QTRY_VERIFY(!dlg->backgroundMode);
    QCOMPARE(dlg->labelStatus->text(), QStringLiteral("Failed to upgrade 0123456789ABCDEF."));
}

void TestZigbeeOta::pushFromOtherGateway()
{
    OTAUpgradeDlg *dlg = open();
    push(101, kAddress, 1, 300, 150);
    // A push of this gateway for another sub-device marks the end of what came before.
    push(kDevice, QStringLiteral("MARKER0000000000"), 1, 300, 1);
    QTRY_COMPARE(dlg->backgroundAddress, QStringLiteral("MARKER0000000000"));
    QCOMPARE(dlg->labelStatus->text(), QString());
    QCOMPARE(dlg->progressBar->value(), 0);
    QVERIFY(!dlg->progressBar->isVisible());
}

void TestZigbeeOta::pushesOnlyFromListenedSenders()
{
    OTAUpgradeDlg *dlg = open();
    QByteArray body;
    body.append(char(0)).append(char(0x24)).append(char(kSubnet)).append(char(kDevice));
    body.append(QByteArray(kAddress)).append(char(1)).append(hex("00 00 01 2C 00 00 00 96"));
    QByteArray frame = BusFrame::buildRaw(OtaFrames::kAnswer, body);
    QCOMPARE(frame.size(), 37);
    gl_net_style = 1;   // a relay-server link listens to the server and the PC only
    dlg->dataIsComming(reinterpret_cast<quint8 *>(frame.data()), frame.size(), QHostAddress("10.9.9.9"), 6000);
    QVERIFY(!dlg->backgroundMode);
    dlg->dataIsComming(reinterpret_cast<quint8 *>(frame.data()), frame.size(), QHostAddress(gl_host_ip), 6000);
    gl_net_style = 0;
    QVERIFY(dlg->backgroundMode);
    QCOMPARE(dlg->labelStatus->text(), QStringLiteral("150/300(background mode)."));
    // 36 bytes are not a push.
    OTAUpgradeDlg second;
    second.setDeviceInfo(kSubnet, kDevice, 0x80B5, QString(), QString(), QString());
    second.addressText = kAddress;
    second.dataIsComming(reinterpret_cast<quint8 *>(frame.data()), 36, QHostAddress(gl_host_ip), 6000);
    QVERIFY(!second.backgroundMode);
}

// ------------------------------------------------------------ file choice

void TestZigbeeOta::fileChoice()
{
    Answers answers;
    const QString path = file(QStringLiteral("12_3_456.ebl"), "x");
    OTAUpgradeDlg *dlg = open();
    QCOMPARE(dlg->labelComment->text(), QStringLiteral("Hall <b>"));
    QCOMPARE(dlg->labelComment->textFormat(), Qt::PlainText);
    QCOMPARE((QStringList{dlg->labelModelId->text(), dlg->labelAddress->text(), dlg->labelEndpointId->text()}),
             (QStringList{"TL-1", kAddress, "1"}));
    QCOMPARE(dlg->windowTitle(), QStringLiteral("OTA Upgrade"));

    setConfig("getOpenFileName", "otaUpgrade", QString());
    answers.path = path;
    dlg->pushButtonSelect->click();
    QCOMPARE(answers.fileAsked, QStringList{"Open||ebl(*.ebl)"});
    QCOMPARE(dlg->labelFilePath->text(), path);

    // Reopened: the file dialog starts in that folder; cancelling keeps the path.
    open();
    answers.path.clear();
    m_dlg->labelFilePath->setText(QStringLiteral("/kept.ebl"));
    m_dlg->pushButtonSelect->click();
    QCOMPARE(answers.fileAsked.last(), QStringLiteral("Open|%1|ebl(*.ebl)").arg(m_dir.path()));
    QCOMPARE(m_dlg->labelFilePath->text(), QStringLiteral("/kept.ebl"));
    // The settings file as another reader sees it.
    const QString ini = QSettings(QSettings::IniFormat, QSettings::UserScope, "VOQ", "VOQNodescout").fileName();
    QString out;
    QVERIFY(voqtest::runPython("import configparser, sys\n"
                               "c = configparser.ConfigParser(interpolation=None)\n"
                               "c.read(sys.argv[1])\n"
                               "print(c['getOpenFileName']['otaUpgrade'])\n",
                               {ini}, &out));
    QCOMPARE(out.trimmed(), m_dir.path());
}

void TestZigbeeOta::drops_data()
{
    QTest::addColumn<QString>("name");      // empty: a drag without URLs
    QTest::addColumn<bool>("accepted");
    QTest::newRow("upper case, more behind") << "FIRMWARE.EBL.bak" << true;
    QTest::newRow("plain") << "12_3_456.ebl" << true;
    QTest::newRow("other extension") << "firmware.bin" << false;
    QTest::newRow("ebl without dot") << "firmwareebl" << false;
    QTest::newRow("no URL") << "" << false;
}

void TestZigbeeOta::drops()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    setConfig("getOpenFileName", "otaUpgrade", QStringLiteral("/before"));
    OTAUpgradeDlg *dlg = open();
    QMimeData mime;
    const QString path = name.isEmpty() ? QString() : file(name, "x");
    if (name.isEmpty())
        mime.setText(QStringLiteral("just text"));
    else
        mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(dlg, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (!accepted)
        return;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dlg, &drop);
    QCOMPARE(dlg->labelFilePath->text(), path);
    QString stored;
    getConfig("getOpenFileName", "otaUpgrade", stored);
    QCOMPARE(stored, QStringLiteral("/before"));
}

QTEST_MAIN(TestZigbeeOta)
#include "tst_zigbeeota.moc"
