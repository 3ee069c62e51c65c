// The key numbering's command record made from row texts, byte for byte,
// against the seeded vocabulary; the device capability tables and the type
// list of the key editor at, just below and just above each threshold.
#include "TestApp.h"

#include "controls/CommandVocabularyDb.h"
#include "core/Globals.h"
#include "editors/CommandCapabilities.h"
#include "editors/EditFunctionDlg.h"
#include "editors/records/CellRead.h"
#include "editors/records/KeyCommandRecord.h"

#include <QtTest>

namespace {

CommandRowTexts row(const QString &no, const QString &type, const QString &sub, const QString &dev,
                    const QString &p1, const QString &p2, const QString &p3 = QStringLiteral("N/A"),
                    const QString &p4 = QStringLiteral("N/A"))
{
    return CommandRowTexts::fromList({no, type, sub, dev, p1, p2, p3, p4});
}

// The key numbering in its order.
const QStringList kKeyTypes{"Invalid Switch", "Scene Switch", "Sequence Switch", "Universal Switch",
                            "Single Channel Lighting", "Curtain Switch", "SMS Control", "Panel Control",
                            "Broadcast Scene", "Broadcast Channel", "Security Module", "Audio Player",
                            "UPB Channel", "UPB Scene", "Modbus Coil", "Modbus Holding Register",
                            "Dim Up", "Dim Down", "HSB RGB"};

QStringList without(QStringList list, const QStringList &drop)
{
    for (const QString &d : drop)
        list.removeAll(d);
    return list;
}

} // namespace

Q_DECLARE_METATYPE(CommandRowTexts)

class TestKeyCommandRecord : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { voqtest::startCore(); }
    void encodes_data();
    void encodes();
    void cellReads_data();
    void cellReads();
    void capabilities_data();
    void capabilities();
    void typeList_data();
    void typeList();
    void typeIndexAndSetCommand();
    void wordsInBothForms();
};

void TestKeyCommandRecord::encodes_data()
{
    QTest::addColumn<CommandRowTexts>("texts");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<float>("firmware");
    QTest::addColumn<QByteArray>("expected"); // bytes 0..9, hex

    const CommandRowTexts scene =
        row("2", "Scene Switch", "1", "12", "3(Area NO.)", "5(Scene NO.)");
    QTest::newRow("scene") << scene << 0 << 428 << 1.0f << QByteArray("04025501 0c03050000 00");
    QTest::newRow("scene offset 49") << scene << 49 << 428 << 1.0f << QByteArray("04335501 0c03050000 00");
    QTest::newRow("scene offset -1") << scene << -1 << 428 << 1.0f << QByteArray("04015501 0c03050000 00");
    QTest::newRow("lighting 01:30")
        << row("1", "Single Channel Lighting", "1", "20", "3(Channel NO.)", "100(Intensity %)",
               "01:30(Running Time(mm:ss))")
        << 0 << 428 << 1.0f << QByteArray("04015901 140364005a 00");
    QTest::newRow("lighting 59:59")
        << row("1", "Single Channel Lighting", "1", "20", "3", "40", "59:59(Running Time(mm:ss))") << 0 << 428
        << 1.0f << QByteArray("04015901 140328 0e0f 00");
    QTest::newRow("lighting minutes only")
        << row("1", "Single Channel Lighting", "1", "20", "3", "40", "2") << 0 << 428 << 1.0f
        << QByteArray("04015901 140328 0078 00");
    QTest::newRow("broadcast channel")
        << row("1", "Broadcast Channel", "1", "20", "7(Channel NO.)", "50", "0:10") << 0 << 428 << 1.0f
        << QByteArray("04015901 14ff32 000a 00");
    QTest::newRow("broadcast scene")
        << row("1", "Broadcast Scene", "1", "20", "All Areas", "6") << 0 << 428 << 1.0f
        << QByteArray("04015501 14ff06 0000 00");
    QTest::newRow("type of no numbering")
        << row("1", "Nonsense", "1", "20", "7", "9", "3", "4") << 0 << 428 << 1.0f
        << QByteArray("04010001 140709 0000 00");
    QTest::newRow("N/A and low 8 bits")
        << row("1", "Sequence Switch", "300", "-1", "N/A", "300") << 0 << 428 << 1.0f
        << QByteArray("0401562c ff002c 0000 00");
    QTest::newRow("universal on")
        << row("3", "Universal Switch", "1", "20", "200(Switch NO.)", "On", "5(Seconds)") << 0 << 428 << 1.0f
        << QByteArray("04035801 14c8ff 0500 00");
    QTest::newRow("curtain off")
        << row("3", "Curtain Switch", "1", "20", "2", "Off") << 0 << 428 << 1.0f
        << QByteArray("04035c01 140202 0000 00");
    QTest::newRow("sms remote")
        << row("3", "SMS Control", "1", "20", "Remote", "4") << 0 << 428 << 1.0f
        << QByteArray("04035e01 140204 0000 00");
    QTest::newRow("security panic")
        << row("3", "Security Module", "1", "20", "2(Area NO.)", "Panic") << 0 << 428 << 1.0f
        << QByteArray("04036601 140209 0000 00");
    QTest::newRow("modbus register")
        << row("1", "Modbus Holding Register", "3(IPPort DevID)", "9(Modbus DevID)", "1000", "65535") << 0 << 428
        << 1.0f << QByteArray("04017403 0903e8 ffff 00");
    QTest::newRow("modbus coil on")
        << row("1", "Modbus Coil", "3", "9", "70000", "On(Switch Status)") << 0 << 428 << 1.0f
        << QByteArray("04017303 091170 0100 00");
    QTest::newRow("panel cooling setpoint")
        << row("1", "Panel Control", "1", "20", "AC Cooling Setpoint", "24°C(Temperature)") << 0 << 428 << 1.0f
        << QByteArray("04015f01 140418 0000 00");
    QTest::newRow("panel lock button valid")
        << row("1", "Panel Control", "1", "20", "Lock Button", "3", "Valid") << 0 << 428 << 1.0f
        << QByteArray("04015f01 140f03 0100 00");
    QTest::newRow("panel fan speed")
        << row("1", "Panel Control", "1", "20", "AC FAN Speed", "Low") << 0 << 428 << 1.0f
        << QByteArray("04015f01 140503 0000 00");
    QTest::newRow("panel AC 1 ungated")
        << row("1", "Panel Control", "1", "20", "Panel AC 1", "Set Temperature", "22°C") << 0 << 428 << 1.0f
        << QByteArray("04015f01 141904 1600 00");
    QTest::newRow("panel AC 2 on 9010 at 2.13")
        << row("1", "Panel Control", "1", "20", "Panel AC 2", "AC Power", "On") << 0 << 9010 << 2.13f
        << QByteArray("04015f01 141a00 0000 00");
    QTest::newRow("panel AC 2 on 9010 at 2.14")
        << row("1", "Panel Control", "1", "20", "Panel AC 2", "AC Power", "On") << 0 << 9010 << 2.14f
        << QByteArray("04015f01 141a03 0100 00");
    QTest::newRow("panel AC x mode")
        << row("1", "Panel Control", "1", "20", "Panel AC x", "3", "AC Mode", "Dry") << 0 << 428 << 1.0f
        << QByteArray("04015f01 142d03 0604 00");
    QTest::newRow("panel FH x rise")
        << row("1", "Panel Control", "1", "20", "Panel FH x", "2", "Rise", "5") << 0 << 428 << 1.0f
        << QByteArray("04015f01 142e02 0905 00");
    QTest::newRow("panel heat set temperature")
        << row("1", "Panel Control", "1", "20", "Panel Heat 1", "Set Temperature", "30°C") << 0 << 428 << 1.0f
        << QByteArray("04015f01 142218 1e00 00");
    QTest::newRow("panel AC unknown function stops")
        << row("1", "Panel Control", "1", "20", "Panel AC 1", "Boost", "22°C") << 0 << 428 << 1.0f
        << QByteArray("04015f01 141900 0000 00");
    QTest::newRow("audio song 300")
        << row("1", "Audio Player", "1", "20", "Play Specify Song", "2", "300") << 0 << 428 << 1.0f
        << QByteArray("04016701 140602 012c 00");
    QTest::newRow("audio zone volume")
        << row("1", "Audio Player", "1", "20", "Volume Control", "VOL", "Zone2 VOL Value", "VOL:51%") << 0 << 428
        << 1.0f << QByteArray("04016701 140501 0d27 00");
    QTest::newRow("audio zone mute")
        << row("1", "Audio Player", "1", "20", "Volume Control", "VOL", "Zone4 Mute", "ON") << 0 << 428 << 1.0f
        << QByteArray("04016701 140501 2200 00");
    QTest::newRow("audio treble")
        << row("1", "Audio Player", "1", "20", "Volume Control", "TREBLE", "Raise VOL", "VOL:51%") << 0 << 428
        << 1.0f << QByteArray("04016701 140502 0200 00");
    QTest::newRow("audio radio channel")
        << row("1", "Audio Player", "1", "20", "Play List/Radio Channel", "Specify Radio Channel", "12") << 0 << 428
        << 1.0f << QByteArray("04016701 140306 0c00 00");
    QTest::newRow("audio source")
        << row("1", "Audio Player", "1", "20", "Source Control", "USB", "2") << 0 << 428 << 1.0f
        << QByteArray("04016701 140108 0200 00");
    QTest::newRow("upb scene activate")
        << row("1", "UPB Scene", "1", "20", "9", "Scene", "Activate", "3") << 0 << 428 << 1.0f
        << QByteArray("04017101 140900 0103 00");
    QTest::newRow("upb scene deactivate")
        << row("1", "UPB Scene", "1", "20", "9", "Scene", "Deactivate", "3") << 0 << 428 << 1.0f
        << QByteArray("04017101 140900 0003 00");
    QTest::newRow("upb scene level")
        << row("1", "UPB Scene", "1", "20", "9", "Go To Level", "40", "3") << 0 << 428 << 1.0f
        << QByteArray("04017101 140901 2803 00");
    QTest::newRow("upb channel")
        << row("1", "UPB Channel", "1", "20", "7", "2", "100", "15") << 0 << 428 << 1.0f
        << QByteArray("04017001 140702 640f 00");
    QTest::newRow("hsb rgb")
        << row("1", "HSB RGB", "1", "20", "1", "80", "200", "5") << 0 << 428 << 1.0f
        << QByteArray("04017901 140150 c805 00");
    QTest::newRow("dim down")
        << row("1", "Dim Down", "1", "20", "4", "10") << 0 << 428 << 1.0f
        << QByteArray("04017601 14040a 0000 00");
}

void TestKeyCommandRecord::encodes()
{
    QFETCH(CommandRowTexts, texts);
    QFETCH(int, offset);
    QFETCH(int, deviceType);
    QFETCH(float, firmware);
    QFETCH(QByteArray, expected);
    KeyRecordContext context;
    context.currentKey = 4;
    context.commandNoOffset = offset;
    context.deviceType = deviceType;
    context.firmware = firmware;
    const QByteArray bytes = encodeKeyCommand(vocabularyDb(), texts, context);
    QCOMPARE(bytes.toHex(), QByteArray(expected).replace(' ', ""));
}

void TestKeyCommandRecord::cellReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("celsius");
    QTest::addColumn<int>("time");
    QTest::newRow("suffix") << "12(Channel NO.)" << 12 << 12 << 720;
    QTest::newRow("no closing bracket keeps all") << "12(Channel" << 0 << 0 << 720;
    QTest::newRow("temperature") << "24°C(Temperature)" << 0 << 24 << 1440;
    QTest::newRow("time") << "1:30(Running Time(mm:ss))" << 0 << 0 << 90;
    QTest::newRow("time colon only") << "2:" << 0 << 0 << 120;
    QTest::newRow("time above 16 bits") << "1092:16" << 0 << 0 << 0;
    QTest::newRow("N/A") << "N/A" << 0 << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void TestKeyCommandRecord::cellReads()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(int, celsius);
    QFETCH(int, time);
    QCOMPARE(CellRead::number(text), number);
    QCOMPARE(CellRead::celsius(text), celsius);
    QCOMPARE(int(CellRead::runningTime(text)), time);
}

void TestKeyCommandRecord::capabilities_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<float>("firmware");
    QTest::addColumn<bool>("panelAc");
    QTest::addColumn<bool>("modbus");
    QTest::addColumn<bool>("dim");
    QTest::addColumn<bool>("hsb");
    QTest::newRow("9010 2.13") << 9010 << 2.13f << false << false << false << false;
    QTest::newRow("9010 2.14") << 9010 << 2.14f << true << false << false << false;
    QTest::newRow("9010 2.30") << 9010 << 2.30f << true << false << false << false;
    QTest::newRow("9010 2.31") << 9010 << 2.31f << true << true << false << false;
    QTest::newRow("9010 3.01") << 9010 << 3.01f << true << true << false << false;
    QTest::newRow("9010 3.02") << 9010 << 3.02f << true << true << false << true;
    QTest::newRow("9010 3.03") << 9010 << 3.03f << true << true << false << true;
    QTest::newRow("32812 1.02") << 32812 << 1.02f << true << false << false << false;
    QTest::newRow("32812 1.03") << 32812 << 1.03f << true << true << false << false;
    QTest::newRow("32812 1.07") << 32812 << 1.07f << true << true << false << false;
    QTest::newRow("32812 1.08") << 32812 << 1.08f << true << true << false << true;
    QTest::newRow("6000 1.07") << 6000 << 1.07f << false << true << false << false;
    QTest::newRow("6000 1.06") << 6000 << 1.06f << false << false << false << false;
    QTest::newRow("6000 1.08") << 6000 << 1.08f << true << true << false << false;
    QTest::newRow("32808 in range 1.01") << 32808 << 1.01f << true << false << false << false;
    QTest::newRow("32810 outside range") << 32810 << 0.5f << true << true << false << false;
    QTest::newRow("32789 dims") << 32789 << 0.0f << true << true << true << false;
    QTest::newRow("32790 does not") << 32790 << 9.0f << true << true << false << false;
    QTest::newRow("32796 dims and colours") << 32796 << 1.00f << true << true << true << true;
    QTest::newRow("32796 below colours") << 32796 << 0.99f << true << true << true << false;
    QTest::newRow("32797 none") << 32797 << 9.0f << true << true << false << false;
    QTest::newRow("33096 dims") << 33096 << 1.0f << true << true << true << false;
    QTest::newRow("unknown type") << 428 << 0.0f << true << true << false << false;
}

void TestKeyCommandRecord::capabilities()
{
    QFETCH(int, deviceType);
    QFETCH(float, firmware);
    QFETCH(bool, panelAc);
    QFETCH(bool, modbus);
    QFETCH(bool, dim);
    QFETCH(bool, hsb);
    QCOMPARE(CommandCapabilities::isPanelAC(deviceType, firmware), panelAc);
    QCOMPARE(CommandCapabilities::isModbus(deviceType, firmware), modbus);
    QCOMPARE(CommandCapabilities::isDim(deviceType), dim);
    QCOMPARE(CommandCapabilities::isHSBRGB(deviceType, firmware), hsb);
}

void TestKeyCommandRecord::typeList_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<float>("firmware");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<bool>("upb");
    QTest::addColumn<QStringList>("expected");
    const QStringList modbus{"Modbus Coil", "Modbus Holding Register"};
    const QStringList dim{"Dim Up", "Dim Down"};
    const QStringList upb{"UPB Channel", "UPB Scene"};
    QTest::newRow("nothing extra")
        << 9010 << 2.30f << false << false
        << QStringList{"Invalid Switch", "Scene Switch", "Sequence Switch", "Universal Switch",
                       "Single Channel Lighting", "Curtain Switch", "SMS Control", "Panel Control",
                       "Security Module", "Audio Player"};
    QTest::newRow("9010 2.31 modbus")
        << 9010 << 2.31f << true << true << without(kKeyTypes, dim + QStringList{"HSB RGB"});
    QTest::newRow("9010 3.02 colour") << 9010 << 3.02f << true << false << without(kKeyTypes, dim + upb);
    QTest::newRow("32812 1.02") << 32812 << 1.02f << true << false
                                << without(kKeyTypes, dim + upb + modbus + QStringList{"HSB RGB"});
    QTest::newRow("32812 1.08") << 32812 << 1.08f << true << false << without(kKeyTypes, dim + upb);
    QTest::newRow("unknown type") << 428 << 0.0f << true << true << without(kKeyTypes, dim + QStringList{"HSB RGB"});
    QTest::newRow("dimmer") << 32791 << 0.0f << true << true << without(kKeyTypes, QStringList{"HSB RGB"});
}

void TestKeyCommandRecord::typeList()
{
    QFETCH(int, deviceType);
    QFETCH(float, firmware);
    QFETCH(bool, broadcast);
    QFETCH(bool, upb);
    QFETCH(QStringList, expected);
    if (!broadcast)
        expected = without(expected, {"Broadcast Scene", "Broadcast Channel"});
    EditFunctionDlg dlg;
    dlg.setDeviceInfo(1, 20, deviceType, QString(), QString(), QString());
    dlg.firmwareVersion = firmware;
    dlg.allowBroadcast = broadcast;
    dlg.allowUPB = upb;
    QCOMPARE(dlg.initType(), expected);
    dlg.allowAudioPlayer = false;
    QCOMPARE(dlg.initType(), without(expected, {"Audio Player"}));
}

void TestKeyCommandRecord::typeIndexAndSetCommand()
{
    EditFunctionDlg dlg;
    QCOMPARE(dlg.getTypeIndex("Modbus Holding Register"), 15);
    QCOMPARE(dlg.getTypeIndex("Broadcast Channel"), 9);
    QCOMPARE(dlg.getTypeIndex("scene switch"), 0);
    QCOMPARE(dlg.getTypeIndex("x' or 1=1 --"), 0);
    // setCommand fills commandBuffer from a row and clears what it held.
    dlg.commandBuffer.fill('\x77', 256);
    dlg.table()->setRowCount(1);
    dlg.table()->setColumnCount(8);
    const QStringList texts{"7", "Curtain Switch", "2", "3", "4(Curtain NO.)", "On", "N/A", "N/A"};
    for (int c = 0; c < 8; ++c)
        dlg.table()->setItem(0, c, new QTableWidgetItem(texts.at(c)));
    dlg.currentKey = 0x1FF;
    dlg.setCommand(0);
    QCOMPARE(dlg.commandBuffer.size(), 256);
    QCOMPARE(dlg.commandBuffer.left(10).toHex(), QByteArray("ff075c02030401000000"));
    QCOMPARE(dlg.commandBuffer.count(QByteArray(1, 0)), 256 - 7);
}

void TestKeyCommandRecord::wordsInBothForms()
{
    // A Spanish screen shows "Encendido"; a row read from the device says "On".
    KeyRecordWords spanish;
    spanish.on = QStringList{"On", "Encendido"};
    spanish.scene = QStringList{"Scene", "Escena"};
    spanish.deactivate = QStringList{"Deactivate", "Desactivar"};
    KeyRecordContext context;
    const struct {
        CommandRowTexts texts;
        const char *expected;
    } cases[] = {
        {row("1", "Modbus Coil", "1", "2", "5", "On(Switch Status)"), "00017301020005010000"},
        {row("1", "Modbus Coil", "1", "2", "5", "Encendido(Switch Status)"), "00017301020005010000"},
        {row("1", "Modbus Coil", "1", "2", "5", "Off"), "00017301020005000000"},
        {row("1", "UPB Scene", "1", "2", "5", "Escena", "Desactivar"), "00017101020500000000"},
        {row("1", "UPB Scene", "1", "2", "5", "Scene", "Deactivate"), "00017101020500000000"},
    };
    for (const auto &c : cases)
        QCOMPARE(encodeKeyCommand(vocabularyDb(), c.texts, context, spanish).toHex(), QByteArray(c.expected));
}

QTEST_MAIN(TestKeyCommandRecord)
#include "tst_keycommandrecord.moc"
