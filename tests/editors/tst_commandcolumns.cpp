// The compact and sensor row records byte for byte, and the parameter
// columns' set-up per numbering, against the seeded vocabulary.
#include "TestApp.h"

#include "controls/CommandVocabularyDb.h"
#include "core/Globals.h"
#include "editors/EditSensorFunctionDlg.h"
#include "editors/ParameterColumns.h"
#include "editors/records/RowRecord.h"

#include <QtTest>

#include <cstring>

namespace {

QStringList row(const QString &no, const QString &type, const QString &sub, const QString &dev, const QString &p1,
                const QString &p2, const QString &p3 = "N/A", const QString &p4 = "N/A")
{
    return {no, type, sub, dev, p1, p2, p3, p4};
}

// What a column set-up says, as one text: kind min-max suffix [warn] {items} =fixed
QString describe(const CellSetup &s)
{
    const char *kinds[] = {"none", "edit", "list", "slider", "time"};
    QString out = QString::fromLatin1(s.kind >= 0 && s.kind <= 4 ? kinds[s.kind] : "other");
    if (s.fixed)
        return "=" + s.fixedText;
    if (s.kind == MultiListCtrl::WidgetNone)
        return out;
    if (s.kind != MultiListCtrl::WidgetComboBox)
        out += QStringLiteral(" %1-%2").arg(s.minimum).arg(s.maximum);
    if (s.kind == MultiListCtrl::WidgetComboBox)
        out += QStringLiteral(" %1:%2..%3").arg(s.items.size()).arg(s.items.value(0), s.items.value(s.items.size() - 1));
    if (!s.suffix.isEmpty())
        out += " " + s.suffix;
    if (s.warning)
        out += " warn";
    if (s.kind == MultiListCtrl::WidgetTimeCtrl)
        out += QStringLiteral(" m%1").arg(s.minutesMax);
    return out;
}

} // namespace

class TestCommandColumns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { voqtest::startCore(); }
    void rowRecords_data();
    void rowRecords();
    void commandRecords();
    void columns_data();
    void columns();
    void sensorTypeList_data();
    void sensorTypeList();
};

void TestCommandColumns::rowRecords_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("expected");
    const int other = 309;
    // Sensor numbering: [NO., sub, dev, prm1..prm4, type].
    QTest::newRow("s scene") << false << other << row("3", "Scene Switch", "1", "20", "5(Area NO.)", "7(Scene NO.)")
                             << QByteArray("0301140507000000");
    QTest::newRow("s lighting 1:30")
        << false << other << row("1", "Single Channel Lighting", "1", "20", "3", "50", "1:30(Running Time(mm:ss))")
        << QByteArray("01011403 32005a04");
    QTest::newRow("s unknown type is a scene") << false << other << row("1", "Nope", "1", "20", "5", "7")
                                               << QByteArray("0101140507000000");
    QTest::newRow("s broadcast scene") << false << other << row("1", "Broadcast Scene", "1", "20", "All Areas", "6")
                                       << QByteArray("010114ff06000005");
    QTest::newRow("s reverse") << false << other << row("1", "Reverse Control", "1", "20", "4", "9", "2:00")
                               << QByteArray("0101140400007813");
    QTest::newRow("s panel cooling") << false << other
                                     << row("1", "Panel Control", "1", "20", "AC Cooling Setpoint", "25°C(Temperature)")
                                     << QByteArray("010114041900000e");
    QTest::newRow("s panel AC 2") << false << other
                                  << row("1", "Panel Control", "1", "20", "Panel AC 2", "Set Temperature", "24°C")
                                  << QByteArray("0101141a0418000e");
    QTest::newRow("s panel AC 2 no item") << false << other
                                          << row("1", "Panel Control", "1", "20", "Panel AC 2", "Boost", "24°C")
                                          << QByteArray("0101141a0000000e");
    QTest::newRow("s panel FH x rise") << false << other
                                       << row("1", "Panel Control", "1", "20", "Panel FH x", "2(FH NO.)", "Rise", "3")
                                       << QByteArray("0101142e0209030e");
    QTest::newRow("s radio channel x60")
        << false << other << row("1", "Audio Player", "1", "20", "Play List/Radio Channel", "Specify Radio Channel", "5")
        << QByteArray("01011403 06012c12");
    QTest::newRow("s next radio") << false << other
                                  << row("1", "Audio Player", "1", "20", "Play List/Radio Channel", "Next Radio Channel", "5")
                                  << QByteArray("0101140305000012");
    QTest::newRow("s zone volume") << false << other
                                   << row("1", "Audio Player", "1", "20", "Volume Control", "VOL", "Zone2 VOL Value", "VOL:100%")
                                   << QByteArray("01011405010d0012");
    QTest::newRow("s bass") << false << other
                            << row("1", "Audio Player", "1", "20", "Volume Control", "BASS", "Raise VOL", "VOL:100%")
                            << QByteArray("0101140503020012");
    QTest::newRow("s song 300") << false << other << row("1", "Audio Player", "1", "20", "Play Specify Song", "2", "300")
                                << QByteArray("01011406 02012c12");
    QTest::newRow("s upb activate") << false << other << row("1", "UPB Scene", "1", "20", "9", "Scene", "Activate", "3")
                                    << QByteArray("0101140900010371");
    QTest::newRow("s upb deactivate") << false << other
                                      << row("1", "UPB Scene", "1", "20", "9", "Scene", "Deactivate", "3")
                                      << QByteArray("0101140900000371");
    QTest::newRow("s upb level") << false << other
                                 << row("1", "UPB Scene", "1", "20", "9", "Go To Level", "40(Level)", "3")
                                 << QByteArray("0101140901280371");
    QTest::newRow("s subnet 300") << false << other << row("1", "Sequence Switch", "300", "20", "1", "2")
                                  << QByteArray("012c140102000001");
    QTest::newRow("s security") << false << other << row("1", "Security Module", "1", "20", "2(Area NO.)", "Panic")
                                << QByteArray("0101140209000011");
    // Compact numbering: [NO. - 1, sub, dev, prm1..prm4, type (0/3 exchanged on device 133)].
    QTest::newRow("c NO. 0") << true << 428 << row("0", "Invalid Switch", "1", "20", "5", "7")
                             << QByteArray("ff01140507000000");
    QTest::newRow("c NO. text") << true << 428 << row("x", "Invalid Switch", "1", "20", "5", "7")
                                << QByteArray("ff01140507000000");
    QTest::newRow("c scene on 133") << true << 133 << row("1", "Scene Switch", "1", "20", "5", "7")
                                    << QByteArray("0001140507000000");
    QTest::newRow("c invalid on 133") << true << 133 << row("1", "Invalid Switch", "1", "20", "5", "7")
                                      << QByteArray("0001140507000003");
    QTest::newRow("c scene elsewhere") << true << 428 << row("1", "Scene Switch", "1", "20", "5", "7")
                                       << QByteArray("0001140507000003");
    QTest::newRow("c lighting 90:00") << true << 428 << row("1", "Single Channel Lighting", "1", "20", "3", "50", "90:00")
                                      << QByteArray("0001140332151804");
    QTest::newRow("c lighting bare 5") << true << 428 << row("1", "Single Channel Lighting", "1", "20", "3", "50", "5")
                                       << QByteArray("00011403 32012c04");
    QTest::newRow("c lighting empty") << true << 428 << row("1", "Single Channel Lighting", "1", "20", "3", "50", "")
                                      << QByteArray("0001140332000004");
    QTest::newRow("c infrared open") << true << 428
                                     << row("1", "Infrared Control", "1", "20", "2", "3", "Open(Resend Times)")
                                     << QByteArray("00011402032bd40c");
    QTest::newRow("c infrared close") << true << 428 << row("1", "Infrared Control", "1", "20", "2", "3", "Close")
                                      << QByteArray("000114020300000c");
    QTest::newRow("c panel AC x mode") << true << 428
                                       << row("1", "Panel Control", "1", "20", "Panel AC x", "2", "AC Mode", "Heat")
                                       << QByteArray("0001142d0206010e");
    QTest::newRow("c zone mute") << true << 428
                                 << row("1", "Audio Player", "1", "20", "Volume Control", "VOL", "Zone3 Mute", "OFF")
                                 << QByteArray("0001140501180112");
    QTest::newRow("c unknown volume target") << true << 428
                                             << row("1", "Audio Player", "1", "20", "Volume Control", "XYZ", "Zone3 Mute", "OFF")
                                             << QByteArray("0001140500000012");
    QTest::newRow("c universal has no seconds") << true << 428
                                                << row("1", "Universal Switch", "1", "20", "200", "On", "5(Second)")
                                                << QByteArray("000114c8ff000002");
    QTest::newRow("c security keeps parameters") << true << 428
                                                 << row("1", "Security Module", "1", "20", "2(Area NO.)", "Panic")
                                                 << QByteArray("0001140209000014");
    QTest::newRow("c upb keeps parameters") << true << 428 << row("1", "UPB Channel", "1", "20", "7", "2", "100", "15")
                                            << QByteArray("00011407 02640f70");
}

void TestCommandColumns::rowRecords()
{
    QFETCH(bool, compact);
    QFETCH(int, deviceType);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, expected);
    RowRecordContext context;
    context.numbering = compact ? RowNumbering::Compact : RowNumbering::Sensor;
    context.commandNoOffset = compact ? -1 : 0;
    context.deviceType = deviceType;
    QCOMPARE(encodeRowRecord(vocabularyDb(), CommandRowTexts::fromList(texts), context).toHex(),
             QByteArray(expected).replace(' ', ""));
}

void TestCommandColumns::commandRecords()
{
    // The sensor editor's leading bytes: the key page [0, key - 1, NO. - 1 ...],
    // the logic page [logic - 1, NO. ...]; key 0 gives the key byte 255.
    struct Case {
        int key, offset, length;
        bool zero;
        const char *expected;
    } cases[] = {
        {2, -1, 10, true, "00010201140507000000"},
        {2, 0, 9, false, "010301140507000000"},
        {3, -1, 10, true, "00020201140507000000"},
        {0, 0, 9, false, "ff0301140507000000"},
    };
    for (const Case &c : cases) {
        EditSensorFunctionDlg dlg;
        dlg.currentKey = c.key;
        dlg.commandNoOffset = c.offset;
        dlg.recordLength = quint8(c.length);
        dlg.zeroBeforeKey = c.zero;
        const QByteArray record = dlg.encodeRow(
            vocabularyDb(), CommandRowTexts::fromList(row("3", "Scene Switch", "1", "20", "5(Area NO.)", "7(Scene NO.)")));
        QCOMPARE(record.toHex(), QByteArray(c.expected));
        const EasyCommand e = dlg.easyCommandOf(record, "3");
        QCOMPARE(QList<int>({e.subId, e.devId, e.type, e.prm1, e.prm2, e.prm3, e.prm4}),
                 QList<int>({1, 20, 0, 5, 7, 0, 0}));
        QCOMPARE(e.commandNoText(), QStringLiteral("3"));
    }
    // setCommand puts the row record of a table row at the pointer.
    EditSensorFunctionDlg dlg;
    dlg.currentKey = 2;
    dlg.recordLength = 9;
    dlg.table()->setRowCount(1);
    const QStringList texts = row("3", "Scene Switch", "1", "20", "5(Area NO.)", "7(Scene NO.)");
    for (int c = 0; c < 8; ++c)
        dlg.table()->setItem(0, c, new QTableWidgetItem(texts[c]));
    unsigned char buffer[10];
    std::memset(buffer, 0xAA, sizeof buffer);
    dlg.setCommand(0, buffer + 1);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 10).toHex(), QByteArray("aa0301140507000000aa"));
}

void TestCommandColumns::columns_data()
{
    QTest::addColumn<int>("numbering"); // 1 key, 2 compact, 3 sensor
    QTest::addColumn<QStringList>("texts"); // type, prm1, prm2, prm3
    QTest::addColumn<int>("prm2Index");
    QTest::addColumn<int>("keyMode");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");
    auto add = [](const char *name, int numbering, QStringList texts, int column, const char *expected,
                  int prm2Index = -1, int keyMode = 0, bool restricted = false) {
        while (texts.size() < 4)
            texts << QString();
        QTest::newRow(name) << numbering << texts << prm2Index << keyMode << restricted << column
                            << QString::fromUtf8(expected);
    };
    add("key curtain switch", 1, {"Curtain Switch"}, 4, "edit 1-99 (Switch NO.)");
    add("compact curtain switch", 2, {"Curtain Switch"}, 4, "edit 1-255 (Switch NO.)");
    add("sensor curtain switch", 3, {"Curtain Switch"}, 4, "edit 1-255 (Switch NO.)");
    add("key scene area", 1, {"Scene Switch"}, 4, "edit 1-48 (Area NO.)");
    add("key broadcast channel", 1, {"Broadcast Channel"}, 4, "=All Channels");
    add("key sms", 1, {"SMS Control"}, 4, "list 3:Invalid..Remote");
    add("key panel full", 1, {"Panel Control"}, 4, "list 39:Invalid..Panel FH x");
    add("key panel restricted", 1, {"Panel Control"}, 4, "list 25:Invalid..Floor Heating Setpoint", -1, 0, true);
    add("sensor panel never restricted", 3, {"Panel Control"}, 4, "list 39:Invalid..Panel FH x", -1, 0, true);
    add("key modbus address", 1, {"Modbus Coil"}, 4, "edit 0-9999 (Address NO.)");
    add("key empty type is invalid", 1, {""}, 4, "edit 0-255");
    add("sensor empty type is scene", 3, {""}, 4, "edit 1-48 (Area NO.)");
    add("compact infrared", 2, {"Infrared Control"}, 4, "edit 1-255 (Group NO.)");
    add("key sequence suffix", 1, {"Sequence Switch"}, 5, "edit 0-99 (Sequence NO.)");
    add("sensor sequence suffix", 3, {"Sequence Switch"}, 5, "edit 0-99 (Sequene NO.)");
    add("compact sequence suffix", 2, {"Sequence Switch"}, 5, "edit 0-99 (Sequene NO.)");
    add("key holding register", 1, {"Modbus Holding Register"}, 5, "edit 0-65535");
    add("key lighting", 1, {"Single Channel Lighting"}, 5, "slider 0-100 (Intensity %)");
    add("key lighting mode 2", 1, {"Single Channel Lighting"}, 5, "slider 0-100 (Intensity %)", -1, 2);
    add("key lighting mode 3", 1, {"Single Channel Lighting"}, 5, "=0", -1, 3);
    add("key lighting mode 4", 1, {"Single Channel Lighting"}, 5, "slider 0-100 (Intensity %)", -1, 4);
    add("key lighting mode 5", 1, {"Single Channel Lighting"}, 5, "=0", -1, 5);
    add("sensor lighting mode 3", 3, {"Single Channel Lighting"}, 5, "slider 0-100 (Intensity %)", -1, 3);
    add("key universal status", 1, {"Universal Switch"}, 5, "list 2:Off..On (Switch Status)");
    add("key curtain status", 1, {"Curtain Switch"}, 5, "list 3:Stop..Off (Switch Status)");
    add("key upb scene choice", 1, {"UPB Scene"}, 5, "list 2:Scene..Go To Level");
    add("compact reverse", 2, {"Reverse Control"}, 5, "=N/A");
    add("key panel invalid", 1, {"Panel Control", "Invalid"}, 5, "=N/A");
    add("key panel unknown function", 1, {"Panel Control", "Nope"}, 5, "=N/A");
    add("key panel mode", 1, {"Panel Control", "AC Mode"}, 5, "list 5:Cool..Dry (Mode)");
    add("key panel cooling", 1, {"Panel Control", "AC Cooling Setpoint"}, 5, "edit 0-255 °C(Temperature)");
    add("key panel lock button", 1, {"Panel Control", "Lock Button"}, 5, "edit 1-255");
    add("key panel goto page", 1, {"Panel Control", "Goto Page"}, 5, "edit 1-30");
    add("key panel AC x", 1, {"Panel Control", "Panel AC x"}, 5, "edit 0-255 (AC NO.)");
    add("key audio unknown", 1, {"Audio Player", ""}, 5, "list 8:SD CARD..CO-AXIAL");
    add("key audio song", 1, {"Audio Player", "Play Specify Song"}, 5, "edit 0-255");
    add("key universal seconds", 1, {"Universal Switch"}, 6, "edit 0-60 (Second)");
    add("sensor universal", 3, {"Universal Switch"}, 6, "=N/A");
    add("key running time", 1, {"Single Channel Lighting"}, 6, "time 0-255 (Running Time(mm:ss)) m1092");
    add("compact reverse time", 2, {"Reverse Control"}, 6, "time 0-255 (Running Time(mm:ss)) m1092");
    add("key upb level warns", 1, {"UPB Channel"}, 6, "edit 0-100 (Level) warn");
    add("sensor upb level silent", 3, {"UPB Channel"}, 6, "edit 0-100 (Level)");
    add("key upb scene activate", 1, {"UPB Scene", "9", "Scene"}, 6, "list 2:Deactivate..Activate", 0);
    add("key upb scene level", 1, {"UPB Scene", "9", "Go To Level"}, 6, "edit 0-100 (Level)", 1);
    add("key upb scene no choice", 1, {"UPB Scene"}, 6, "none", -1);
    add("compact infrared resend", 2, {"Infrared Control"}, 6, "list 22:Close..Open (Resend Times)");
    add("key panel lock valid", 1, {"Panel Control", "Lock Page"}, 6, "list 2:Invalid..Valid");
    add("key panel AC 1 power", 1, {"Panel Control", "Panel AC 1", "AC Power"}, 6, "list 2:Off..On (Switch Status)");
    add("key panel AC 1 temperature", 1, {"Panel Control", "Panel AC 1", "Set Temperature"}, 6,
        "list 61:0°C..60°C (Temperature)");
    add("key panel AC 1 unknown is power", 1, {"Panel Control", "Panel AC 1", "Boost"}, 6,
        "list 2:Off..On (Switch Status)");
    add("key panel heat temperature", 1, {"Panel Control", "Panel Heat 2", "Set Temperature"}, 6,
        "list 61:0°C..60°C (Temperature)");
    add("key panel FH x", 1, {"Panel Control", "Panel FH x"}, 6, "list 4:Floor Heater Power..Reduce");
    add("key audio zone warns", 1, {"Audio Player", "Source Control"}, 6, "edit 0-255 (ZONE NO.) warn");
    add("sensor audio zone silent", 3, {"Audio Player", "Play Control"}, 6, "edit 0-255 (ZONE NO.)");
    add("key radio channel", 1, {"Audio Player", "Play List/Radio Channel", "Specify Radio Channel"}, 6, "edit 1-255");
    add("sensor radio channel", 3, {"Audio Player", "Play List/Radio Channel", "Specify Radio Channel"}, 6,
        "edit 0-255");
    add("key next radio", 1, {"Audio Player", "Play List/Radio Channel", "Next Radio Channel"}, 6, "=N/A");
    add("key volume", 1, {"Audio Player", "Volume Control", "VOL"}, 6, "list 16:Zone1 Reduce VOL..Zone4 Mute");
    add("key treble", 1, {"Audio Player", "Volume Control", "TREBLE"}, 6, "list 2:Reduce VOL..Raise VOL");
    add("key unknown target is volume", 1, {"Audio Player", "Volume Control", "XYZ"}, 6,
        "list 16:Zone1 Reduce VOL..Zone4 Mute");
    add("sensor unknown target", 3, {"Audio Player", "Volume Control", "XYZ"}, 6, "none");
    add("key song", 1, {"Audio Player", "Play Specify Song"}, 6, "edit 1-999");
    add("key hue", 1, {"HSB RGB"}, 6, "edit 0-255 (Hue)");
    add("key scene prm4", 1, {"Scene Switch"}, 7, "=N/A");
    add("key fade", 1, {"UPB Channel"}, 7, "edit 0-15 (Fade)");
    add("sensor fade", 3, {"UPB Scene"}, 7, "edit 0-15 (Fade)");
    add("key hsb time", 1, {"HSB RGB"}, 7, "edit 0-255 (Time)");
    add("key AC x mode", 1, {"Panel Control", "Panel AC x", "2", "AC Mode"}, 7, "list 5:Cool..Dry (Mode)");
    add("key AC x rise", 1, {"Panel Control", "Panel AC x", "2", "Rise"}, 7, "edit 0-255");
    add("key FH x temperature", 1, {"Panel Control", "Panel FH x", "2", "Set Temperature"}, 7,
        "list 61:0°C..60°C (Temperature)");
    add("key FH x unknown is power", 1, {"Panel Control", "Panel FH x", "2", "Boost"}, 7,
        "list 2:Off..On (Switch Status)");
    add("key zone value", 1, {"Audio Player", "Volume Control", "VOL", "Zone1 VOL Value"}, 7,
        "list 80:VOL:0%..VOL:100%");
    add("key zone mute", 1, {"Audio Player", "Volume Control", "VOL", "Zone3 Mute"}, 7, "list 2:OFF..ON");
    add("key zone raise", 1, {"Audio Player", "Volume Control", "VOL", "Zone3 Raise VOL"}, 7, "=N/A");
    add("key bass", 1, {"Audio Player", "Volume Control", "BASS", "Raise VOL"}, 7, "=N/A");
    add("key unknown zone", 1, {"Audio Player", "Volume Control", "VOL", "Zone9"}, 7, "=N/A");
    add("compact unknown target", 2, {"Audio Player", "Volume Control", "XYZ", "Zone3 Mute"}, 7, "none");
}

void TestCommandColumns::columns()
{
    QFETCH(int, numbering);
    QFETCH(QStringList, texts);
    QFETCH(int, prm2Index);
    QFETCH(int, keyMode);
    QFETCH(bool, restricted);
    QFETCH(int, column);
    QFETCH(QString, expected);
    ColumnContext c;
    c.numbering = numbering == 1 ? ColumnNumbering::Key : numbering == 2 ? ColumnNumbering::Compact
                                                                          : ColumnNumbering::Sensor;
    c.type = texts[0];
    c.prm1 = texts[1];
    c.prm2 = texts[2];
    c.prm3 = texts[3];
    c.prm2Index = prm2Index;
    c.keyMode = keyMode;
    c.panelRestricted = restricted;
    QCOMPARE(describe(resolveParameterColumn(vocabularyDb(), column, c)), expected);
}

void TestCommandColumns::sensorTypeList_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<float>("firmware");
    QTest::addColumn<bool>("upb");
    QTest::newRow("309 at 2.11") << 309 << 2.11f << false;
    QTest::newRow("309 at 2.12") << 309 << 2.12f << true;
    QTest::newRow("309 at 2.13") << 309 << 2.13f << true;
    QTest::newRow("310 at 1.00") << 310 << 1.00f << true;
}

void TestCommandColumns::sensorTypeList()
{
    QFETCH(int, deviceType);
    QFETCH(float, firmware);
    QFETCH(bool, upb);
    QStringList expected{"Scene Switch", "Sequence Switch", "Universal Switch", "Invalid Switch",
                         "Single Channel Lighting", "Broadcast Scene", "Broadcast Channel", "Curtain Switch",
                         "Broadcast Curtain", "SMS Control", "Panel Control", "Security Module", "Audio Player",
                         "Reverse Control"};
    if (upb)
        expected << "UPB Channel" << "UPB Scene";
    EditSensorFunctionDlg dlg;
    dlg.setDeviceInfo(1, 2, deviceType, QString(), QString(), QString());
    dlg.firmwareVersion = firmware;
    QCOMPARE(dlg.initType(), expected);
}

QTEST_MAIN(TestCommandColumns)
#include "tst_commandcolumns.moc"
