// Setting records of the General pages as tables of bytes: multiplexed
// reply results, dimming modes (a count larger than the bytes carried is
// read only as far as the reply goes; a write that would not fit one
// standard frame is refused), working status with its colour bounds, wind
// unit, key configuration, bell relay, curtain test frames and type codes.
#include "pages/general/records/CurtainRecords.h"
#include "pages/general/records/DimmingRecords.h"
#include "core/records/MuxReply.h"
#include "pages/general/records/SettingRecords.h"

#include <QtTest>

Q_DECLARE_METATYPE(MuxReply::Result)

namespace {
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}
QList<bool> bools(const QList<int> &v)
{
    QList<bool> out;
    for (int x : v)
        out.append(x != 0);
    return out;
}
} // namespace

class TestGeneralRecords : public QObject
{
    Q_OBJECT
private slots:
    void muxResult_data();
    void muxResult();
    void dimmingModes_data();
    void dimmingModes();
    void dimmingWrite_data();
    void dimmingWrite();
    void workingStatus_data();
    void workingStatus();
    void frequency_data();
    void frequency();
    void temperature_data();
    void temperature();
    void windUnit_data();
    void windUnit();
    void keyConfiguration_data();
    void keyConfiguration();
    void bellRelay_data();
    void bellRelay();
    void textBytes_data();
    void textBytes();
    void curtainTest_data();
    void curtainTest();
    void curtainType_data();
    void curtainType();
};

void TestGeneralRecords::muxResult_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("selector");
    QTest::addColumn<MuxReply::Result>("result");
    QTest::newRow("ok") << hex("0a f8 02 00 01") << 0x0A << MuxReply::Result::Ok;
    QTest::newRow("failed f5") << hex("0a f5") << 0x0A << MuxReply::Result::Failed;
    QTest::newRow("failed 00") << hex("43 00") << 0x43 << MuxReply::Result::Failed;
    QTest::newRow("no result byte") << hex("43") << 0x43 << MuxReply::Result::Failed;
    QTest::newRow("other selector") << hex("0b f8") << 0x0A << MuxReply::Result::Foreign;
    QTest::newRow("empty") << QByteArray() << 0x0A << MuxReply::Result::Foreign;
}

void TestGeneralRecords::muxResult()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, selector);
    QFETCH(MuxReply::Result, result);
    QCOMPARE(MuxReply::result(reply, quint8(selector)), result);
}

void TestGeneralRecords::dimmingModes_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<int>("announced");
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("0 1 2") << hex("0a f8 03 00 01 02") << true << 3 << QList<int>{0, 1, 1};
    QTest::newRow("no channel") << hex("0a f8 00") << true << 0 << QList<int>{};
    QTest::newRow("extra bytes ignored") << hex("0a f8 02 00 ff 01 01") << true << 2 << QList<int>{0, 1};
    QTest::newRow("count beyond bytes") << hex("0a f8 06 01 00") << true << 6 << QList<int>{1, 0};
    QTest::newRow("count 255, none carried") << hex("0a f8 ff") << true << 255 << QList<int>{};
    QTest::newRow("no count byte") << hex("0a f8") << false << 0 << QList<int>{};
}

void TestGeneralRecords::dimmingModes()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, decoded);
    QFETCH(int, announced);
    QFETCH(QList<int>, modes);
    const auto m = DimmingRecords::decodeModes(reply);
    QCOMPARE(m.has_value(), decoded);
    if (!m)
        return;
    QCOMPARE(m->announced, announced);
    QCOMPARE(m->leadingEdge, bools(modes));
    QCOMPARE(m->truncated(), modes.size() < announced);
}

void TestGeneralRecords::dimmingWrite_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("three") << 3 << QList<int>{0, 1, 1} << hex("0b 03 00 01 01");
    QTest::newRow("one LE") << 1 << QList<int>{1} << hex("0b 01 01");
    QTest::newRow("none") << 0 << QList<int>{} << hex("0b 00");
    QTest::newRow("242 fit") << 242 << QList<int>{} << QByteArray();
    QTest::newRow("243 refused") << 243 << QList<int>{} << QByteArray();
}

void TestGeneralRecords::dimmingWrite()
{
    QFETCH(int, channels);
    QFETCH(QList<int>, modes);
    QFETCH(QByteArray, data);
    QList<bool> le = bools(modes);
    while (le.size() < channels)
        le.append(le.size() % 2 == 1);
    const auto out = DimmingRecords::encodeModes(le);
    if (channels > DimmingRecords::kMaxChannels) {
        QVERIFY(!out.has_value());
        return;
    }
    QVERIFY(out.has_value());
    QCOMPARE(out->size(), 2 + channels);
    QVERIFY(out->size() <= MuxReply::kMaxStandardData);
    QVERIFY(11 + out->size() <= 255);   // the frame length byte
    QCOMPARE(quint8(out->at(1)), quint8(channels));
    if (!data.isEmpty())
        QCOMPARE(out->toHex(' '), data.toHex(' '));
    else
        for (int i = 0; i < channels; ++i)
            QCOMPARE(out->at(2 + i), char(i % 2));
}

void TestGeneralRecords::workingStatus_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<bool>("hot");
    QTest::addColumn<QList<int>>("current");
    QTest::newRow("all") << hex("89 f8 03 e8 2d 00 00 01 00 05") << true << 1000 << 45 << false << QList<int>{0, 1, 0, 1};
    QTest::newRow("hot, big-endian raw") << hex("89 f8 03 41 c8 07 00 00 00 00") << true << 833 << 200 << true
                                         << QList<int>{0, 0, 0, 0};
    QTest::newRow("two channel bytes") << hex("89 f8 00 00 64 00 01 00") << true << 0 << 100 << false << QList<int>{1, 0};
    QTest::newRow("no channel bytes") << hex("89 f8 03 e8 20 00") << true << 1000 << 32 << false << QList<int>{};
    QTest::newRow("no over-temperature byte") << hex("89 f8 03 e8 20") << false << 0 << 0 << false << QList<int>{};
}

void TestGeneralRecords::workingStatus()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, decoded);
    QFETCH(int, raw);
    QFETCH(int, temperature);
    QFETCH(bool, hot);
    QFETCH(QList<int>, current);
    const auto s = DimmingRecords::decodeStatus(reply);
    QCOMPARE(s.has_value(), decoded);
    if (!s)
        return;
    QCOMPARE(int(s->frequencyRaw), raw);
    QCOMPARE(int(s->temperature), temperature);
    QCOMPARE(s->overTemperature, hot);
    QCOMPARE(s->overCurrent, bools(current));
}

void TestGeneralRecords::frequency_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("normal");
    QTest::newRow("1000") << 1000 << "Frequence:50.00(HZ)" << true;
    QTest::newRow("833") << 833 << "Frequence:60.02(HZ)" << true;
    QTest::newRow("900") << 900 << "Frequence:55.56(HZ)" << false;
    QTest::newRow("790") << 790 << "Frequence:63.29(HZ)" << false;
    QTest::newRow("791") << 791 << "Frequence:63.21(HZ)" << true;
    QTest::newRow("875") << 875 << "Frequence:57.14(HZ)" << true;
    QTest::newRow("876") << 876 << "Frequence:57.08(HZ)" << false;
    QTest::newRow("949") << 949 << "Frequence:52.69(HZ)" << false;
    QTest::newRow("950") << 950 << "Frequence:52.63(HZ)" << true;
    QTest::newRow("1050") << 1050 << "Frequence:47.62(HZ)" << true;
    QTest::newRow("1051") << 1051 << "Frequence:47.57(HZ)" << false;
    QTest::newRow("0") << 0 << "Frequence:0.00(HZ)" << false;
    QTest::newRow("65535") << 65535 << "Frequence:0.76(HZ)" << false;
}

void TestGeneralRecords::frequency()
{
    QFETCH(int, raw);
    QFETCH(QString, text);
    QFETCH(bool, normal);
    QCOMPARE(DimmingRecords::frequencyText(quint16(raw)), text);
    QCOMPARE(DimmingRecords::frequencyNormal(quint16(raw)), normal);
}

void TestGeneralRecords::temperature_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("normal");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("100") << 100 << true;
    QTest::newRow("101") << 101 << false;
    QTest::newRow("200") << 200 << false;
    QTest::newRow("255") << 255 << false;
}

void TestGeneralRecords::temperature()
{
    QFETCH(int, value);
    QFETCH(bool, normal);
    QCOMPARE(DimmingRecords::temperatureText(quint8(value)), QString::fromUtf8("Temperature:%1(\u00B0C)").arg(value));
    QCOMPARE(DimmingRecords::temperatureNormal(quint8(value)), normal);
    QCOMPARE(DimmingRecords::statusChannels(7092), 2);
    QCOMPARE(DimmingRecords::statusChannels(7094), 4);
    QCOMPARE(DimmingRecords::statusChannels(33056), 0);
}

void TestGeneralRecords::windUnit_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("mph");   // -1: not decoded
    QTest::newRow("3 mph") << hex("10 f8 03") << 1;
    QTest::newRow("2 km/h") << hex("10 f8 02") << 0;
    QTest::newRow("0 km/h") << hex("10 f8 00") << 0;
    QTest::newRow("4 km/h") << hex("10 f8 04") << 0;
    QTest::newRow("no unit byte") << hex("10 f8") << -1;
}

void TestGeneralRecords::windUnit()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, mph);
    const auto v = WindUnitRecord::decodeMph(reply);
    QCOMPARE(v.has_value(), mph >= 0);
    if (v)
        QCOMPARE(*v, mph == 1);
    QCOMPARE(WindUnitRecord::encode(true), hex("11 03"));
    QCOMPARE(WindUnitRecord::encode(false), hex("11 02"));
}

void TestGeneralRecords::keyConfiguration_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("values");   // empty: not decoded
    QTest::newRow("four") << hex("42 f8 01 02 03 04") << hex("01 02 03 04");
    QTest::newRow("max") << hex("42 f8 ff 00 ff 00 aa") << hex("ff 00 ff 00");
    QTest::newRow("missing scene 2") << hex("42 f8 01 02 03") << QByteArray();
}

void TestGeneralRecords::keyConfiguration()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, values);
    const auto v = KeyConfigurationRecord::decode(reply);
    QCOMPARE(v.has_value(), !values.isEmpty());
    if (!v)
        return;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(v->data()), 4), values);
    QCOMPARE(KeyConfigurationRecord::encode(*v), QByteArray(1, char(0x43)) + values);
}

void TestGeneralRecords::bellRelay_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("values");
    QTest::newRow("1 40 3 10") << hex("9a 01 28 03 0a") << hex("01 28 03 0a");
    QTest::newRow("no result byte: 0xf8 is a subnet") << hex("9a f8 28 03 0a") << hex("f8 28 03 0a");
    QTest::newRow("other selector") << hex("9b 01 28 03 0a") << QByteArray();
    QTest::newRow("short") << hex("9a 01 28 03") << QByteArray();
}

void TestGeneralRecords::bellRelay()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, values);
    const auto v = BellRelayRecord::decode(reply);
    QCOMPARE(v.has_value(), !values.isEmpty());
    if (v)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(v->data()), 4), values);
    QCOMPARE(BellRelayRecord::encode({1, 40, 3, 10}), hex("9b 01 28 03 0a"));
    QCOMPARE(BellRelayRecord::encode({0, 0, 0, 0}), hex("9b 00 00 00 00"));
}

void TestGeneralRecords::textBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");
    QTest::newRow("40") << "40" << 40;
    QTest::newRow("255") << "255" << 255;
    QTest::newRow("300 low bits") << "300" << 44;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "ab" << 0;
    QTest::newRow("huge") << "99999999999999999999" << 0;
}

void TestGeneralRecords::textBytes()
{
    QFETCH(QString, text);
    QFETCH(int, byte);
    QCOMPARE(int(lowByteOfText(text)), byte);
}

void TestGeneralRecords::curtainTest_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("Open") << int(CurtainRecords::TestAction::Open) << hex("01 01 00 00 01");
    QTest::newRow("Stop") << int(CurtainRecords::TestAction::Stop) << hex("01 00 00 00 02");
    QTest::newRow("Close") << int(CurtainRecords::TestAction::Close) << hex("01 02 00 00 03");
}

void TestGeneralRecords::curtainTest()
{
    QFETCH(int, action);
    QFETCH(QByteArray, data);
    QCOMPARE(CurtainRecords::testData(CurtainRecords::TestAction(action)).toHex(' '), data.toHex(' '));
}

void TestGeneralRecords::curtainType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("visible");
    QTest::newRow("32892 index 0") << 32892 << 0 << 0 << true;
    QTest::newRow("32892 index 1") << 32892 << 1 << 2 << true;
    QTest::newRow("32784 index 1") << 32784 << 1 << 2 << true;
    QTest::newRow("32853 index 0") << 32853 << 0 << 0 << true;
    QTest::newRow("33040 index 0") << 33040 << 0 << 1 << false;
    QTest::newRow("33040 index 1") << 33040 << 1 << 1 << false;
}

void TestGeneralRecords::curtainType()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(bool, visible);
    QCOMPARE(CurtainRecords::typeCode(type, index), code);
    QCOMPARE(CurtainRecords::typeRowVisible(type), visible);
    QCOMPARE(CurtainRecords::comboIndexOf(0), 0);
    QCOMPARE(CurtainRecords::comboIndexOf(1), 0);   // a roller-blind code on another motor shows index 0
    QCOMPARE(CurtainRecords::comboIndexOf(2), 1);
}

QTEST_GUILESS_MAIN(TestGeneralRecords)
#include "tst_gp_records.moc"
