// The boot loader's packet exchange against the simulated KEP device: the
// bytes of the requests, the sizes of write datagrams, and which answers are
// taken or skipped (each spoiled answer is followed by the right one, or
// comes alone; a spoiled read answer carries other data than the image).
#include "BusSim.h"
#include "TestApp.h"

#include "core/Globals.h"
#include "core/bus/BootLoaderLink.h"
#include "core/bus/BroadcastSocket.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <vector>

namespace {

constexpr int kSubnet = 1;
constexpr int kDevice = 20;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray pattern(int n, int seed)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out.append(char((i * 7 + seed) & 0xFF));
    return out;
}

} // namespace

class TestKepBootLoader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void readRequestBytes();
    void writeDatagramSizes_data();
    void writeDatagramSizes();
    void readAnswers_data();
    void readAnswers();
    void writeAcknowledgements_data();
    void writeAcknowledgements();
    void readDataLengthBounds_data();
    void readDataLengthBounds();
    void silentDeviceUsesEveryTry();
    void cleanupTestCase();

private:
    void setMemory(const QJsonObject &memory);
    QJsonObject memory();
    QList<QByteArray> sentDatagrams();

    voqtest::BusSim m_sim;
};

void TestKepBootLoader::initTestCase()
{
    voqtest::startCore();
    const QJsonArray devices{QJsonObject{{"subnet", kSubnet}, {"device", kDevice}, {"type", 0x0E5A}},
                             QJsonObject{{"subnet", kSubnet}, {"device", kDevice + 1}, {"type", 0x0E5A}}};
    QVERIFY2(m_sim.start(devices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);
    gl_host_ip = QStringLiteral("192.168.1.20");
    QVERIFY(m_sim.openLink(gl_socket));
}

void TestKepBootLoader::init()
{
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    setMemory(QJsonObject{{"spoil", QJsonArray()}, {"image", ""}, {"read_len", 32}, {"store", ""},
                          {"drop_packets", QJsonArray()}, {"writes", QJsonArray()}, {"reads", QJsonArray()}});
    m_sim.clearLog();
}

void TestKepBootLoader::setMemory(const QJsonObject &memory)
{
    QVERIFY(m_sim.command({{"cmd", "set"}, {"device", QJsonArray{kSubnet, kDevice}},
                           {"values", QJsonObject{{"memory", memory}}}})
                .value("ok")
                .toBool());
}

QJsonObject TestKepBootLoader::memory()
{
    return m_sim.state(kSubnet, kDevice).value("memory").toObject();
}

QList<QByteArray> TestKepBootLoader::sentDatagrams()
{
    return m_sim.frames(QStringLiteral("in"));
}

void TestKepBootLoader::readRequestBytes()
{
    // Tool 1/254 asks KEP 1/20 for packet 1 of 1.
    setMemory(QJsonObject{{"image", QString::fromLatin1(pattern(32, 3).toHex())}});
    BootLoaderLink link(gl_socket, kSubnet, kDevice);
    quint16 length = 32;
    quint16 count = 1;
    std::vector<quint8> buffer(BootLoader::MaxReadData, 0);
    bool ok = false;
    voqtest::runInWorker([&] { ok = link.readPacket(1, length, count, buffer.data(), 1, 1000); });
    QVERIFY(ok);
    const QList<QByteArray> sent = sentDatagrams();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].size(), 35);
    QCOMPARE(sent[0].left(14), QByteArray(hex("C0 A8 01 14")) + QByteArray("VEDERUREZU"));
    QCOMPARE(sent[0].mid(14).toHex(' ').toUpper(),
             QByteArray("BB BB 00 13 01 FE FF FE A1 56 01 14 01 01 00 01 00 01 FF 98 D3"));
    QCOMPARE(int(length), 32);
    QCOMPARE(int(count), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), 32), pattern(32, 3));
}

void TestKepBootLoader::writeDatagramSizes_data()
{
    QTest::addColumn<int>("dataLength");
    QTest::addColumn<int>("datagramSize");   // 0: refused, nothing sent
    QTest::newRow("1 byte") << 1 << 37;
    QTest::newRow("a restore block") << 32 << 68;
    QTest::newRow("219 bytes") << 219 << 255;
    QTest::newRow("220 bytes, the buffer's most") << 220 << 256;
    QTest::newRow("221 bytes") << 221 << 0;
}

void TestKepBootLoader::writeDatagramSizes()
{
    QFETCH(int, dataLength);
    QFETCH(int, datagramSize);
    const QByteArray data = pattern(dataLength, 11);
    BootLoaderLink link(gl_socket, kSubnet, kDevice);
    bool ok = false;
    voqtest::runInWorker([&] {
        ok = link.sendPacket(3, quint16(dataLength), 7, reinterpret_cast<const quint8 *>(data.constData()), 1, 1000);
    });
    const QList<QByteArray> sent = sentDatagrams();
    if (datagramSize == 0) {
        QVERIFY(!ok);
        QVERIFY(sent.isEmpty());
        return;
    }
    QVERIFY(ok);
    QCOMPARE(sent.size(), 1);
    const QByteArray d = sent[0];
    QCOMPARE(d.size(), datagramSize);
    // Length n + 20, tool 1/254, type FFFE, A156, target 1/20, firmware, write,
    // packet 3 of 7, n.
    QByteArray head = hex("BB BB");
    head.append(char((dataLength + 20) >> 8)).append(char((dataLength + 20) & 0xFF));
    head.append(hex("01 FE FF FE A1 56 01 14 01 02 00 03 00 07"));
    head.append(char(dataLength >> 8)).append(char(dataLength & 0xFF));
    QCOMPARE(d.mid(14, 20).toHex(' '), head.toHex(' '));
    QCOMPARE(d.mid(34, dataLength), data);
    // The device stored the packet at (3 - 1) x n.
    QCOMPARE(QByteArray::fromHex(memory().value("store").toString().toLatin1()).mid(2 * dataLength), data);
}

void TestKepBootLoader::readAnswers_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<bool>("taken");   // the spoiled answer alone is taken
    QTest::newRow("right answer") << "" << true;
    QTest::newRow("bad CRC") << "crc" << false;
    QTest::newRow("from another device") << "other_device" << false;
    QTest::newRow("to another tool") << "not_to_tool" << false;
    QTest::newRow("data length 0") << "zero_length" << false;
    QTest::newRow("count below the number") << "small_count" << false;
    QTest::newRow("another packet number") << "wrong_number" << false;
    QTest::newRow("write mode") << "wrong_mode" << false;
    QTest::newRow("another object") << "wrong_object" << false;
    QTest::newRow("length past the datagram") << "long_length" << false;
    QTest::newRow("data past the frame") << "data_past_frame" << false;
    QTest::newRow("1025 data bytes") << "big_data" << false;
}

void TestKepBootLoader::readAnswers()
{
    QFETCH(QString, spoil);
    QFETCH(bool, taken);
    const QByteArray image = pattern(96, 5);
    BootLoaderLink link(gl_socket, kSubnet, kDevice);
    std::vector<quint8> buffer(BootLoader::MaxReadData, 0);

    // Spoiled answer first, then the right one: the right one is taken.
    setMemory(QJsonObject{{"image", QString::fromLatin1(image.toHex())},
                          {"spoil", spoil.isEmpty() ? QJsonArray() : QJsonArray{spoil}}});
    quint16 length = 32;
    quint16 count = 3;
    bool ok = false;
    voqtest::runInWorker([&] { ok = link.readPacket(2, length, count, buffer.data(), 1, 1000); });
    QVERIFY(ok);
    QCOMPARE(int(length), 32);
    QCOMPARE(int(count), 3);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), 32), image.mid(32, 32));

    // The spoiled answer alone, one try: only the right answer is taken.
    if (spoil.isEmpty())
        return;
    setMemory(QJsonObject{{"spoil", QJsonArray{spoil + "_only"}}});
    std::fill(buffer.begin(), buffer.end(), quint8(0));
    voqtest::runInWorker([&] { ok = link.readPacket(2, length, count, buffer.data(), 1, 1000); });
    QCOMPARE(ok, taken);
    QCOMPARE(int(buffer[0]), 0);
}

void TestKepBootLoader::writeAcknowledgements_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<bool>("taken");
    QTest::newRow("right acknowledgement") << "" << true;
    QTest::newRow("anything after the packet number") << "odd_tail_only" << true;
    QTest::newRow("fields through the number, 35-byte datagram") << "bare_ack35_only" << true;
    QTest::newRow("fields through the number, 34-byte datagram") << "bare_ack34_only" << false;
    QTest::newRow("bad CRC") << "crc_only" << false;
    QTest::newRow("from another device") << "other_device_only" << false;
    QTest::newRow("another packet number") << "wrong_number_only" << false;
    QTest::newRow("read mode") << "wrong_mode_only" << false;
    QTest::newRow("another object") << "wrong_object_only" << false;
    QTest::newRow("to another tool") << "not_to_tool_only" << false;
    QTest::newRow("length past the datagram") << "long_length_only" << false;
}

void TestKepBootLoader::writeAcknowledgements()
{
    QFETCH(QString, spoil);
    QFETCH(bool, taken);
    setMemory(QJsonObject{{"spoil", spoil.isEmpty() ? QJsonArray() : QJsonArray{spoil}}});
    const QByteArray data = pattern(32, 1);
    BootLoaderLink link(gl_socket, kSubnet, kDevice);
    bool ok = false;
    voqtest::runInWorker([&] {
        ok = link.sendPacket(1, 32, 1, reinterpret_cast<const quint8 *>(data.constData()), 1, 1000);
    });
    QCOMPARE(ok, taken);
}

void TestKepBootLoader::readDataLengthBounds_data()
{
    QTest::addColumn<int>("perAnswer");
    QTest::addColumn<bool>("taken");
    QTest::newRow("1023 bytes") << 1023 << true;
    QTest::newRow("1024 bytes, the buffer") << 1024 << true;
    QTest::newRow("1025 bytes") << 1025 << false;
}

void TestKepBootLoader::readDataLengthBounds()
{
    QFETCH(int, perAnswer);
    QFETCH(bool, taken);
    const QByteArray image = pattern(perAnswer, 9);
    setMemory(QJsonObject{{"image", QString::fromLatin1(image.toHex())}, {"read_len", perAnswer}});
    BootLoaderLink link(gl_socket, kSubnet, kDevice);
    // A guard after the caller's 1024 bytes shows any write past them.
    std::vector<quint8> buffer(BootLoader::MaxReadData + 64, 0x5A);
    quint16 length = 32;
    quint16 count = 1;
    bool ok = false;
    voqtest::runInWorker([&] { ok = link.readPacket(1, length, count, buffer.data(), 1, 1000); });
    QCOMPARE(ok, taken);
    for (int i = BootLoader::MaxReadData; i < int(buffer.size()); ++i)
        QCOMPARE(int(buffer[size_t(i)]), 0x5A);
    if (taken) {
        QCOMPARE(int(length), perAnswer);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), perAnswer), image);
    }
}

void TestKepBootLoader::silentDeviceUsesEveryTry()
{
    QVERIFY(m_sim.setFaults(kSubnet, kDevice, QJsonObject{{"silent", true}}));
    BootLoaderLink link(gl_socket, kSubnet, kDevice);
    const QByteArray data = pattern(32, 2);
    bool ok = true;
    voqtest::runInWorker([&] {
        ok = link.sendPacket(5, 32, 9, reinterpret_cast<const quint8 *>(data.constData()), 4, 1000);
    });
    QVERIFY(!ok);
    // Every try sends the same datagram again, to the same address.
    const QList<QByteArray> sent = sentDatagrams();
    QCOMPARE(sent.size(), 4);
    for (const QByteArray &d : sent)
        QCOMPARE(d, sent[0]);
}

void TestKepBootLoader::cleanupTestCase()
{
    gl_socket.closeSocket();
    m_sim.stop();
}

QTEST_MAIN(TestKepBootLoader)
#include "tst_kepbootloader.moc"
