// Command texts in the three numberings on the seeded vocabulary: key-table
// rows, sensor-table rows, the seven texts of an edited command; the command
// record's layout, its NO. text and its trip through a queued signal; the bus
// monitor's frame descriptions, on frames whose CRC comes from python.
#include "TestApp.h"
#include "BusSim.h"

#include "controls/BusMonitorDecoder.h"
#include "controls/CommandText.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QtTest>

#include <sys/mman.h>
#include <unistd.h>

namespace {

QStringList rowTexts(QTableWidget &table, int row)
{
    QStringList out;
    for (int c = 0; c < table.columnCount(); ++c)
        out << (table.item(row, c) ? table.item(row, c)->text() : QStringLiteral("<none>"));
    return out;
}

QByteArray bytes(const QList<int> &values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A receiver of the record across threads.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<EasyCommand> got;
public slots:
    void take(EasyCommand command) { got << command; }
};

class Sender : public QObject
{
    Q_OBJECT
signals:
    void send(EasyCommand command);
};

// Copies bytes so that the last one sits right before an inaccessible page:
// a read past the end faults at once.
class GuardedBuffer
{
public:
    GuardedBuffer()
    {
        m_page = size_t(sysconf(_SC_PAGESIZE));
        m_base = static_cast<unsigned char *>(
            mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        mprotect(m_base + m_page, m_page, PROT_NONE);
    }
    ~GuardedBuffer() { munmap(m_base, 2 * m_page); }
    const unsigned char *place(const QByteArray &b)
    {
        unsigned char *at = m_base + m_page - b.size();
        memcpy(at, b.constData(), size_t(b.size()));
        return at;
    }

private:
    size_t m_page = 0;
    unsigned char *m_base = nullptr;
};

} // namespace

class TestCommandText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void keyRows_data();
    void keyRows();
    void keyNumberText_data();
    void keyNumberText();
    void sensorRows_data();
    void sensorRows();
    void commandTexts_data();
    void commandTexts();
    void unknownPolicyLeavesTexts_data();
    void unknownPolicyLeavesTexts();
    void compactPrm2KeepsPresetWhereNoText();
    void workerRowsArriveWholeInOrder();

    void recordLayoutAndCopy();
    void numberTextCutAndRead();
    void recordCrossesQueuedSignal();

    void monitorDescriptions_data();
    void monitorDescriptions();
    void monitorNeverReadsPastDatagram();

private:
    QByteArray frame(const QString &spec);
    QHash<QString, QByteArray> m_frames;
};

// Frames: "srcSub srcDev srcType op dstSub dstDev data..." (hex type and op,
// decimal bytes); the CRC is python's crc_hqx, independent of ours.
QByteArray TestCommandText::frame(const QString &spec)
{
    return m_frames.value(spec);
}

static const char *const kFrameScript = R"PY(
import binascii, sys
for spec in sys.argv[1:]:
    f = spec.split()
    sub, dev = int(f[0]), int(f[1])
    typ, op = int(f[2], 16), int(f[3], 16)
    dsub, ddev = int(f[4]), int(f[5])
    data = bytes(int(x) for x in f[6:])
    body = bytes([11 + len(data), sub, dev, typ >> 8, typ & 255, op >> 8, op & 255, dsub, ddev]) + data
    crc = binascii.crc_hqx(body, 0)
    whole = bytes([127, 0, 0, 1]) + b"VEDERUREZU" + bytes([0xAA, 0xAA]) + body + bytes([crc >> 8, crc & 255])
    print(spec + "=" + whole.hex())
)PY";

static const char *const kFrameSpecs[] = {
    "1 2 1ac 31 1 20 7 80",
    "1 2 2332 31 1 20 7 80 0 0 3",
    "1 2 2332 31 1 20 7 80 0",
    "1 2 1ac 32 1 20 7 80",
    "1 2 1ac 32 1 20 7 1 80",
    "1 2 ccb1 e01c 1 20 5 1",
    "1 2 ccb1 e01c 1 20 5 0 30",
    "1 2 ccb1 e01d 1 20 5 1",
    "1 2 1ac e01d 1 20 5 1",
    "1 2 fffe e3e0 1 20 2 0",
    "1 2 fffe e3e0 1 20 2 3",
    "1 2 fffe e3e0 1 20 2 1",
    "1 2 fffe e3e0 1 20 2 2",
    "1 2 fffe e3e1 1 20 2 1",
    "1 2 1ac e3e1 1 20 2 2",
    "1 2 1ac e3d8 1 20 37 1",
    "1 2 1ac e3d9 1 20 37 1",
    "1 2 1ac e3d8 1 20 45 2 4 24",
    "1 2 1ac e3d9 1 20 45 2 4 24",
    "1 2 1ac e3d8 1 20 46 3 9 2",
    "1 2 1ac e3d8 1 20 5 2",
    "1 2 1ac e3d9 1 20 5 2",
    "1 2 1ac e3d8 1 20 15 3",
    "1 2 1ac e3d8 1 20 15 3 1",
    "1 2 1ac e3d8 1 20 13 1 1",
    "1 2 1ac e3d8 1 20 25 5 2",
    "1 2 1ac e3d8 1 20 3 0",
    "1 2 1ac e3d8 1 20 4 24",
    "1 2 ccb0 218 1 20 5 2 2",
    "1 2 ccb0 218 1 20 5 2",
    "1 2 ccb2 218 1 20 5 1 13 79",
    "1 2 ccb3 218 1 20 6 2 1 44",
    "1 2 ccb3 218 1 20 3 3 7",
    "1 2 ccb3 218 1 20 3 2 7",
    "1 2 ccb3 218 1 20 1 4",
    "1 2 ccb1 219 1 20 1 4",
    "1 2 1ac 219 1 20 1 4",
    "1 2 1ac e3da 1 20 1 1",
};

void TestCommandText::initTestCase()
{
    voqtest::startCore();
    QStringList specs;
    for (const char *s : kFrameSpecs)
        specs << QString::fromLatin1(s);
    QString out, err;
    QVERIFY2(voqtest::runPython(QString::fromLatin1(kFrameScript), specs, &out, &err), qPrintable(err));
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        m_frames.insert(line.left(eq), QByteArray::fromHex(line.mid(eq + 1).toLatin1()));
    }
    QCOMPARE(m_frames.size(), specs.size());
}

// Key-numbering records: number, type, subnet, device, prm1..prm4.
void TestCommandText::keyRows_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("row");
    const QString na = QStringLiteral("N/A");
    QTest::newRow("broadcast scene") << bytes({3, 85, 1, 20, 255, 4, 0, 0})
        << QStringList{"3", "Broadcast Scene", "1", "20", "All Areas", "4(Scene NO.)", na, na};
    QTest::newRow("scene, area 254 is no broadcast") << bytes({3, 85, 1, 20, 254, 4, 0, 0})
        << QStringList{"3", "Scene Switch", "1", "20", "254(Area NO.)", "4(Scene NO.)", na, na};
    QTest::newRow("scene") << bytes({3, 85, 1, 20, 2, 4, 0, 0})
        << QStringList{"3", "Scene Switch", "1", "20", "2(Area NO.)", "4(Scene NO.)", na, na};
    QTest::newRow("sequence") << bytes({1, 86, 1, 20, 2, 3, 0, 0})
        << QStringList{"1", "Sequence Switch", "1", "20", "2(Area NO.)", "3(Sequence NO.)", na, na};
    QTest::newRow("single channel") << bytes({1, 89, 1, 20, 7, 80, 2, 5})
        << QStringList{"1", "Single Channel Lighting", "1", "20", "7(Channel NO.)", "80(Intensity %)",
                       "8:37(Running Time(mm:ss))", na};
    QTest::newRow("broadcast channel") << bytes({1, 89, 1, 20, 255, 50, 14, 16})
        << QStringList{"1", "Broadcast Channel", "1", "20", "All Channels", "50(Intensity %)",
                       "60:0(Running Time(mm:ss))", na};
    QTest::newRow("universal off, seconds") << bytes({1, 88, 1, 20, 5, 0, 30, 0})
        << QStringList{"1", "Universal Switch", "1", "20", "5(Switch NO.)", "Off(Switch Status)", "30(Second)", na};
    QTest::newRow("universal 255 is no broadcast") << bytes({1, 88, 1, 20, 255, 7, 0, 0})
        << QStringList{"1", "Universal Switch", "1", "20", "255(Switch NO.)", "On(Switch Status)", "0(Second)", na};
    QTest::newRow("curtain") << bytes({1, 92, 1, 20, 2, 1, 0, 0})
        << QStringList{"1", "Curtain Switch", "1", "20", "2(Switch NO.)", "On(Switch Status)", na, na};
    QTest::newRow("curtain status without row") << bytes({1, 92, 1, 20, 2, 9, 0, 0})
        << QStringList{"1", "Curtain Switch", "1", "20", "2(Switch NO.)", na, na, na};
    QTest::newRow("sms") << bytes({1, 94, 1, 20, 2, 6, 0, 0})
        << QStringList{"1", "SMS Control", "1", "20", "Remote", "6(NO.)", na, na};
    QTest::newRow("panel AC x temperature") << bytes({1, 95, 1, 20, 45, 2, 4, 24})
        << QStringList{"1", "Panel Control", "1", "20", "Panel AC x", "2(AC NO.)", "Set Temperature",
                       QString::fromUtf8("24°C(Temperature)")};
    QTest::newRow("panel value 37 has no row") << bytes({1, 95, 1, 20, 37, 2, 4, 24})
        << QStringList{"1", "Panel Control", "1", "20", na, na, na, na};
    QTest::newRow("panel FH x rise") << bytes({1, 95, 1, 20, 46, 3, 9, 2})
        << QStringList{"1", "Panel Control", "1", "20", "Panel FH x", "3(FH NO.)", "Rise", "2"};
    QTest::newRow("panel fan speed") << bytes({1, 95, 1, 20, 5, 2, 0, 0})
        << QStringList{"1", "Panel Control", "1", "20", "AC FAN Speed", "Medium(FAN Speed)", na, na};
    QTest::newRow("panel lock button") << bytes({1, 95, 1, 20, 15, 3, 0, 0})
        << QStringList{"1", "Panel Control", "1", "20", "Lock Button", "3", "Invalid", na};
    QTest::newRow("panel AC 1 mode") << bytes({1, 95, 1, 20, 25, 6, 4, 0})
        << QStringList{"1", "Panel Control", "1", "20", "Panel AC 1", "AC Mode", "Dry(Mode)", na};
    QTest::newRow("panel heat 2 power") << bytes({1, 95, 1, 20, 35, 20, 1, 0})
        << QStringList{"1", "Panel Control", "1", "20", "Panel Heat 2", "Floor Heater Power", "On(Switch Status)", na};
    QTest::newRow("security") << bytes({1, 102, 1, 20, 3, 10, 0, 0})
        << QStringList{"1", "Security Module", "1", "20", "3(Area NO.)", "Slient Panic", na, na};
    QTest::newRow("audio volume value") << bytes({1, 103, 1, 20, 5, 1, 13, 79})
        << QStringList{"1", "Audio Player", "1", "20", "Volume Control", "VOL", "Zone2 VOL Value", "VOL:0%"};
    QTest::newRow("audio treble raise") << bytes({1, 103, 1, 20, 5, 2, 2, 0})
        << QStringList{"1", "Audio Player", "1", "20", "Volume Control", "TREBLE", "Raise VOL", na};
    QTest::newRow("audio list number is prm3") << bytes({1, 103, 1, 20, 3, 6, 5, 0})
        << QStringList{"1", "Audio Player", "1", "20", "Play List/Radio Channel", "Specify Radio Channel", "5", na};
    QTest::newRow("audio source zone") << bytes({1, 103, 1, 20, 1, 8, 2, 0})
        << QStringList{"1", "Audio Player", "1", "20", "Source Control", "USB", "2(ZONE NO.)", na};
    QTest::newRow("audio song") << bytes({1, 103, 1, 20, 6, 2, 1, 44})
        << QStringList{"1", "Audio Player", "1", "20", "Play Specify Song", "2", "300", na};
    QTest::newRow("upb channel") << bytes({1, 112, 1, 20, 9, 2, 50, 3})
        << QStringList{"1", "UPB Channel", "1", "20", "9(UID)", "2(Channel NO.)", "50(Level)", "3(Fade)"};
    QTest::newRow("upb scene, prm3 neither") << bytes({1, 113, 1, 20, 7, 0, 2, 3})
        << QStringList{"1", "UPB Scene", "1", "20", "7(Scene ID)", "Scene", na, "3(Fade)"};
    QTest::newRow("upb go to level") << bytes({1, 113, 1, 20, 7, 1, 40, 3})
        << QStringList{"1", "UPB Scene", "1", "20", "7(Scene ID)", "Go To Level", "40(Level)", "3(Fade)"};
    QTest::newRow("modbus coil") << bytes({1, 115, 2, 9, 0x01, 0x2C, 1, 0})
        << QStringList{"1", "Modbus Coil", "2(IPPort DevID)", "9(Modbus DevID)", "300(Address NO.)", "On(Switch Status)", na, na};
    QTest::newRow("modbus register") << bytes({1, 116, 2, 9, 0x01, 0x2C, 0x02, 0x01})
        << QStringList{"1", "Modbus Holding Register", "2(IPPort DevID)", "9(Modbus DevID)", "300(Address NO.)", "513", na, na};
    QTest::newRow("dim down") << bytes({1, 118, 1, 20, 4, 30, 0, 0})
        << QStringList{"1", "Dim Down", "1", "20", "4(Channel NO.)", "30(Percent %)", na, na};
    QTest::newRow("hsb rgb") << bytes({1, 121, 1, 20, 4, 30, 80, 2})
        << QStringList{"1", "HSB RGB", "1", "20", "4(Channel NO.)", "30(Level)", "80(Hue)", "2(Time)"};
    QTest::newRow("type without row") << bytes({1, 90, 1, 20, 7, 8, 9, 10})
        << QStringList{"1", "Invalid Switch", "1", "20", "7", "8", na, na};
}

void TestCommandText::keyRows()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, row);
    ThreadTableWidget table(0, 8);
    initCommandList(&table, reinterpret_cast<const unsigned char *>(record.constData()), 0);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(rowTexts(table, 0), row);
}

void TestCommandText::keyNumberText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("useText");
    QTest::addColumn<QString>("shown");
    QTest::newRow("50 - 49") << 50 << -49 << false << "1";
    QTest::newRow("0 - 49") << 0 << -49 << false << "-49";
    QTest::newRow("200 + 100") << 200 << 100 << false << "300";
    QTest::newRow("3 + 1") << 3 << 1 << false << "4";
    QTest::newRow("label") << 7 << 1 << true << "Cooling Mode";
}

void TestCommandText::keyNumberText()
{
    QFETCH(int, number);
    QFETCH(int, offset);
    QFETCH(bool, useText);
    QFETCH(QString, shown);
    ThreadTableWidget table(0, 8);
    const QByteArray record = bytes({number, 85, 1, 20, 2, 4, 0, 0});
    initCommandList(&table, reinterpret_cast<const unsigned char *>(record.constData()), offset, useText,
                    QStringLiteral("Cooling Mode"));
    QCOMPARE(table.item(0, 0)->text(), shown);
}

// Sensor records: number, subnet, device, prm1..prm4, type.
void TestCommandText::sensorRows_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("row");
    const QString na = QStringLiteral("N/A");
    QTest::newRow("0 is scene") << bytes({9, 1, 20, 2, 5, 0, 0, 0}) << 1
        << QStringList{"10", "Scene Switch", "1", "20", "2(Area NO.)", "5(Scene NO.)", na, na};
    QTest::newRow("3 is invalid even with 255") << bytes({255, 1, 20, 255, 5, 1, 2, 3}) << 1
        << QStringList{"256", "Invalid Switch", "1", "20", "255", "5", na, na};
    QTest::newRow("panel AC x") << bytes({1, 1, 20, 45, 2, 5, 2, 14}) << 0
        << QStringList{"1", "Panel Control", "1", "20", "Panel AC x", "2(AC NO.)", "AC Speed", "Medium(FAN Speed)"};
    QTest::newRow("panel 37 has no row") << bytes({1, 1, 20, 37, 2, 5, 2, 14}) << 0
        << QStringList{"1", "Panel Control", "1", "20", na, na, na, na};
    QTest::newRow("audio zone volume") << bytes({1, 1, 20, 5, 1, 13, 0x4F, 18}) << 0
        << QStringList{"1", "Audio Player", "1", "20", "Volume Control", "VOL", "Zone2 VOL Value", "VOL:0%"};
    QTest::newRow("audio task 5 has no row") << bytes({1, 1, 20, 5, 1, 5, 0x4F, 18}) << 0
        << QStringList{"1", "Audio Player", "1", "20", "Volume Control", "VOL", na, na};
    QTest::newRow("running time") << bytes({1, 1, 20, 3, 60, 2, 5, 4}) << 0
        << QStringList{"1", "Single Channel Lighting", "1", "20", "3(Channel NO.)", "60(Intensity %)",
                       "8:37(Running Time(mm:ss))", na};
    QTest::newRow("upb scene prm3 2") << bytes({1, 1, 20, 7, 0, 2, 3, 113}) << 0
        << QStringList{"1", "UPB Scene", "1", "20", "7(Scene ID)", "Scene", na, "3(Fade)"};
    QTest::newRow("upb scene prm2 2") << bytes({1, 1, 20, 7, 2, 1, 3, 113}) << 0
        << QStringList{"1", "UPB Scene", "1", "20", "7(Scene ID)", na, na, na};
    QTest::newRow("infrared is not sensor") << bytes({1, 1, 20, 7, 2, 1, 3, 12}) << 0
        << QStringList{"1", "Invalid Switch", "1", "20", na, na, na, na};
    QTest::newRow("broadcast curtain") << bytes({1, 1, 20, 7, 2, 1, 3, 11}) << 0
        << QStringList{"1", "Broadcast Curtain", "1", "20", "7", "2", na, na};
    QTest::newRow("sequence spelling") << bytes({1, 1, 20, 7, 2, 0, 0, 1}) << 0
        << QStringList{"1", "Sequence Switch", "1", "20", "7(Area NO.)", "2(Sequene NO.)", na, na};
    QTest::newRow("security 17") << bytes({1, 1, 20, 2, 6, 0, 0, 17}) << 0
        << QStringList{"1", "Security Module", "1", "20", "2(Area NO.)", "Off/Disarm", na, na};
}

void TestCommandText::sensorRows()
{
    QFETCH(QByteArray, record);
    QFETCH(int, offset);
    QFETCH(QStringList, row);
    ThreadTableWidget table(0, 8);
    initSensorCommandList(&table, reinterpret_cast<const unsigned char *>(record.constData()), offset);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(rowTexts(table, 0), row);
}

// Seven texts of an edited command: type, sub, dev, prm1..prm4.
void TestCommandText::commandTexts_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QByteArray>("fields"); // subId, devId, type, prm1..prm4
    QTest::addColumn<QStringList>("texts");
    const QString na = QStringLiteral("N/A");
    QTest::newRow("1108 stored 0 with 255") << 2 << 1108 << bytes({1, 20, 0, 255, 3, 0, 0})
        << QStringList{"Broadcast Scene", "1", "20", "All Areas", "3(Scene NO.)", na, na};
    QTest::newRow("1108 stored 3 with 255") << 2 << 1108 << bytes({1, 20, 3, 255, 8, 0, 0})
        << QStringList{"Invalid Switch", "1", "20", "255", "8", na, na};
    QTest::newRow("1108 stored 0") << 2 << 1108 << bytes({1, 20, 0, 2, 5, 0, 0})
        << QStringList{"Scene Switch", "1", "20", "2(Area NO.)", "5(Scene NO.)", na, na};
    QTest::newRow("118 stored 3") << 2 << 118 << bytes({1, 20, 3, 7, 8, 0, 0})
        << QStringList{"Invalid Switch", "1", "20", "7", "8", na, na};
    QTest::newRow("133 stored 0") << 2 << 133 << bytes({1, 20, 0, 7, 8, 0, 0})
        << QStringList{"Scene Switch", "1", "20", "7(Area NO.)", "8(Scene NO.)", na, na};
    QTest::newRow("3049 stored 0") << 2 << 3049 << bytes({1, 20, 0, 7, 8, 0, 0})
        << QStringList{"Scene Switch", "1", "20", "7(Area NO.)", "8(Scene NO.)", na, na};
    QTest::newRow("134 stored 0") << 2 << 134 << bytes({1, 20, 0, 7, 8, 0, 0})
        << QStringList{"Invalid Switch", "1", "20", "7", "8", na, na};
    QTest::newRow("134 stored 3") << 2 << 134 << bytes({1, 20, 3, 2, 5, 0, 0})
        << QStringList{"Scene Switch", "1", "20", "2(Area NO.)", "5(Scene NO.)", na, na};
    QTest::newRow("134 stored 3 with 255") << 2 << 134 << bytes({1, 20, 3, 255, 5, 0, 0})
        << QStringList{"Broadcast Scene", "1", "20", "All Areas", "5(Scene NO.)", na, na};
    QTest::newRow("compact channel 255") << 2 << 134 << bytes({1, 20, 4, 255, 50, 0, 90})
        << QStringList{"Broadcast Channel", "1", "20", "All Channels", "50(Intensity %)", "1:30(Running Time(mm:ss))", na};
    QTest::newRow("infrared 180") << 2 << 134 << bytes({1, 20, 12, 2, 3, 0, 180})
        << QStringList{"Infrared Control", "1", "20", "2(Group NO.)", "3(Group Value)", "3(Resend Times)", na};
    QTest::newRow("infrared 59") << 2 << 134 << bytes({1, 20, 12, 2, 3, 0, 59})
        << QStringList{"Infrared Control", "1", "20", "2(Group NO.)", "3(Group Value)", "Close(Resend Times)", na};
    QTest::newRow("infrared 60") << 2 << 134 << bytes({1, 20, 12, 2, 3, 0, 60})
        << QStringList{"Infrared Control", "1", "20", "2(Group NO.)", "3(Group Value)", "1(Resend Times)", na};
    QTest::newRow("compact radio channel 300") << 2 << 134 << bytes({1, 20, 18, 3, 6, 1, 44})
        << QStringList{"Audio Player", "1", "20", "Play List/Radio Channel", "Specify Radio Channel", "5", na};
    QTest::newRow("compact list step other") << 2 << 134 << bytes({1, 20, 18, 3, 5, 1, 44})
        << QStringList{"Audio Player", "1", "20", "Play List/Radio Channel", "Next Radio Channel", na, na};
    QTest::newRow("compact treble tone step") << 2 << 134 << bytes({1, 20, 18, 5, 2, 2, 0})
        << QStringList{"Audio Player", "1", "20", "Volume Control", "TREBLE", "Raise VOL", na};
    QTest::newRow("compact play mode") << 2 << 134 << bytes({1, 20, 18, 2, 3, 2, 0})
        << QStringList{"Audio Player", "1", "20", "Play Mode", "Continued", na, na};
    QTest::newRow("compact panel AC x") << 2 << 134 << bytes({1, 20, 14, 45, 1, 5, 2})
        << QStringList{"Panel Control", "1", "20", "Panel AC x", "1(AC NO.)", "AC Speed", "Medium(FAN Speed)"};
    QTest::newRow("compact universal no seconds") << 2 << 134 << bytes({1, 20, 2, 5, 1, 30, 0})
        << QStringList{"Universal Switch", "1", "20", "5(Switch NO.)", "On(Switch Status)", na, na};
    QTest::newRow("compact sequence spelling") << 2 << 134 << bytes({1, 20, 1, 2, 3, 0, 0})
        << QStringList{"Sequence Switch", "1", "20", "2(Area NO.)", "3(Sequene NO.)", na, na};
    QTest::newRow("compact security 20") << 2 << 134 << bytes({1, 20, 20, 2, 1, 0, 0})
        << QStringList{"Security Module", "1", "20", "2(Area NO.)", "Vacation", na, na};
    QTest::newRow("compact reverse") << 2 << 134 << bytes({1, 20, 19, 4, 9, 0, 61})
        << QStringList{"Reverse Control", "1", "20", "4", na, "1:1(Running Time(mm:ss))", na};
    QTest::newRow("compact HSB has no row") << 2 << 134 << bytes({1, 20, 121, 4, 9, 0, 61})
        << QStringList{"Invalid Switch", "1", "20", na, na, na, na};
    QTest::newRow("key universal seconds") << 1 << 134 << bytes({1, 20, 88, 5, 1, 30, 0})
        << QStringList{"Universal Switch", "1", "20", "5(Switch NO.)", "On(Switch Status)", "30(Second)", na};
    QTest::newRow("key modbus address texts") << 1 << 0 << bytes({2, 9, 115, 1, 44, 0, 0})
        << QStringList{"Modbus Coil", "2(IPPort DevID)", "9(Modbus DevID)", "300(Address NO.)", "Off(Switch Status)", na, na};
    QTest::newRow("key plain address texts") << 1 << 0 << bytes({2, 9, 117, 1, 44, 0, 0})
        << QStringList{"Dim Up", "2", "9", "1(Channel NO.)", "44(Percent %)", na, na};
    QTest::newRow("sensor 1108 stored 0, no exchange") << 3 << 1108 << bytes({1, 20, 0, 2, 5, 0, 0})
        << QStringList{"Scene Switch", "1", "20", "2(Area NO.)", "5(Scene NO.)", na, na};
    QTest::newRow("sensor 5 broadcast") << 3 << 0 << bytes({1, 20, 5, 255, 5, 0, 0})
        << QStringList{"Broadcast Scene", "1", "20", "All Areas", "5(Scene NO.)", na, na};
}

void TestCommandText::commandTexts()
{
    QFETCH(int, policy);
    QFETCH(int, deviceType);
    QFETCH(QByteArray, fields);
    QFETCH(QStringList, texts);
    EasyCommand c;
    c.subId = quint8(fields[0]);
    c.devId = quint8(fields[1]);
    c.type = quint8(fields[2]);
    c.prm1 = quint8(fields[3]);
    c.prm2 = quint8(fields[4]);
    c.prm3 = quint8(fields[5]);
    c.prm4 = quint8(fields[6]);
    QStringList out;
    for (int i = 0; i < 7; ++i)
        out << QStringLiteral("?");
    getCommandText(policy, deviceType, c, out[0], out[1], out[2], out[3], out[4], out[5], out[6]);
    QCOMPARE(out, texts);
}

void TestCommandText::unknownPolicyLeavesTexts_data()
{
    QTest::addColumn<int>("policy");
    QTest::newRow("0") << 0;
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void TestCommandText::unknownPolicyLeavesTexts()
{
    QFETCH(int, policy);
    EasyCommand c;
    c.type = 85;
    c.prm1 = 2;
    QStringList out{"a", "b", "c", "d", "e", "f", "g"};
    getCommandText(policy, 1108, c, out[0], out[1], out[2], out[3], out[4], out[5], out[6]);
    QCOMPARE(out, (QStringList{"a", "b", "c", "d", "e", "f", "g"}));
}

// The compact text functions write only where their type gives a text.
void TestCommandText::compactPrm2KeepsPresetWhereNoText()
{
    EasyCommand c;
    c.type = 113;
    c.prm2 = 2;
    QString prm2 = QStringLiteral("kept"), prm3 = QStringLiteral("kept3"), prm4 = QStringLiteral("kept4");
    getPrm2Text(c, prm2);
    getPrm3Text(c, prm3, prm4);
    QCOMPARE(prm2, QStringLiteral("kept"));
    QCOMPARE(prm3, QStringLiteral("kept3"));
    QCOMPARE(prm4, QStringLiteral("kept4"));

    c.type = 19; // reverse: no Prm2 at all
    getPrm2Text(c, prm2);
    QCOMPARE(prm2, QStringLiteral("N/A"));
    c.type = 18; // audio, function 7 has no Prm2 branch
    c.prm1 = 7;
    prm2 = QStringLiteral("kept");
    getPrm2Text(c, prm2);
    QCOMPARE(prm2, QStringLiteral("kept"));
    getPrm3Text(c, prm3, prm4);
    QCOMPARE(prm3, QStringLiteral("N/A"));
    QCOMPARE(prm4, QStringLiteral("N/A"));
    QString prm1 = QStringLiteral("kept1");
    getPrm1Text(c, prm1); // no audio function 7: the unguarded item keeps it
    QCOMPARE(prm1, QStringLiteral("kept1"));
}

void TestCommandText::workerRowsArriveWholeInOrder()
{
    ThreadTableWidget table(0, 8);
    const int rows = 40;
    voqtest::runInWorker([&table] {
        for (int i = 0; i < rows; ++i) {
            const unsigned char record[8] = {quint8(i), 89, 1, quint8(i), quint8(i + 1), 50, 0, quint8(i)};
            initCommandList(&table, record, 1);
            const unsigned char sensor[8] = {quint8(i), 1, quint8(i), 2, 5, 0, 0, 0};
            initSensorCommandList(&table, sensor, 1);
        }
    });
    QTRY_COMPARE(table.rowCount(), 2 * rows);
    for (int i = 0; i < rows; ++i) {
        QCOMPARE(rowTexts(table, 2 * i),
                 (QStringList{QString::number(i + 1), "Single Channel Lighting", "1", QString::number(i),
                              QStringLiteral("%1(Channel NO.)").arg(i + 1), "50(Intensity %)",
                              QStringLiteral("0:%1(Running Time(mm:ss))").arg(i), "N/A"}));
        QCOMPARE(rowTexts(table, 2 * i + 1),
                 (QStringList{QString::number(i + 1), "Scene Switch", "1", QString::number(i), "2(Area NO.)",
                              "5(Scene NO.)", "N/A", "N/A"}));
    }
}

void TestCommandText::recordLayoutAndCopy()
{
    QCOMPARE(int(sizeof(EasyCommand)), 263);
    EasyCommand zero;
    const QByteArray zeros(263, '\0');
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&zero), 263), zeros);

    EasyCommand c;
    c.subId = 1; c.devId = 2; c.type = 3; c.prm1 = 4; c.prm2 = 5; c.prm3 = 6; c.prm4 = 7;
    c.setCommandNo(QStringLiteral("12"));
    const QByteArray raw(reinterpret_cast<const char *>(&c), 263);
    QCOMPARE(raw.left(9), bytes({1, 2, 3, 4, 5, 6, 7, '1', '2'}));
    QCOMPARE(raw.mid(9), QByteArray(254, '\0'));
    EasyCommand copy = c;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&copy), 263), raw);
}

void TestCommandText::numberTextCutAndRead()
{
    EasyCommand c;
    c.setCommandNo(QString(300, QLatin1Char('7')));
    QCOMPARE(c.commandNoText(), QString(255, QLatin1Char('7')));
    QCOMPARE(c.commandNo[255], '\0');

    // 254 bytes, then a two-byte character that would end at byte 256: cut before it.
    c.setCommandNo(QString(254, QLatin1Char('a')) + QString::fromUtf8("é"));
    QCOMPARE(c.commandNoText(), QString(254, QLatin1Char('a')));
    QCOMPARE(c.commandNo[254], '\0');
    // 253 + the two-byte character fits in 255.
    c.setCommandNo(QString(253, QLatin1Char('a')) + QString::fromUtf8("é"));
    QCOMPARE(c.commandNoText(), QString(253, QLatin1Char('a')) + QString::fromUtf8("é"));

    // A shorter text after a longer one leaves no tail behind.
    c.setCommandNo(QStringLiteral("3"));
    QCOMPARE(c.commandNoText(), QStringLiteral("3"));
    QCOMPARE(c.commandNo[1], '\0');
    QCOMPARE(c.commandNo[200], '\0');

    // A field without NUL (filled by someone else) is read within its 256 bytes.
    memset(c.commandNo, 'x', sizeof(c.commandNo));
    QCOMPARE(c.commandNoText(), QString(256, QLatin1Char('x')));

    // Exact comparison: "12" is neither "12 " nor "012".
    c.setCommandNo(QStringLiteral("12"));
    QVERIFY(c.commandNoText() == QStringLiteral("12"));
    QVERIFY(c.commandNoText() != QStringLiteral("12 "));
    QVERIFY(c.commandNoText() != QStringLiteral("012"));
}

void TestCommandText::recordCrossesQueuedSignal()
{
    Sender sender;
    Receiver receiver;
    QThread other;
    receiver.moveToThread(&other);
    QVERIFY(connect(&sender, &Sender::send, &receiver, &Receiver::take, Qt::QueuedConnection));
    other.start();
    EasyCommand c;
    c.subId = 9; c.devId = 8; c.type = 0x59; c.prm1 = 255; c.prm2 = 100; c.prm3 = 14; c.prm4 = 16;
    c.setCommandNo(QString::fromUtf8("Ψ-12"));
    emit sender.send(c);
    memset(&c, 0xEE, sizeof(c)); // the sender's copy changes after the emit
    QTRY_COMPARE(receiver.got.size(), 1);
    other.quit();
    other.wait();
    const EasyCommand &got = receiver.got.first();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&got), 7), bytes({9, 8, 0x59, 255, 100, 14, 16}));
    QCOMPARE(got.commandNoText(), QString::fromUtf8("Ψ-12"));
}

void TestCommandText::monitorDescriptions_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("expected");
    const QString p = QStringLiteral("P");
    QTest::newRow("light") << "1 2 1ac 31 1 20 7 80" << "P (VQ-R0816 1-2 Single Channel Light 1-20 CH7 80%)";
    QTest::newRow("touch panel key") << "1 2 2332 31 1 20 7 80 0 0 3"
                                     << "P (SEVO-TS43 1-2 Key3 Single Channel Light 1-20 CH7 80%)";
    QTest::newRow("touch panel, L 14") << "1 2 2332 31 1 20 7 80 0" << "P (SEVO-TS43 1-2 Single Channel Light 1-20 CH7 80%)";
    QTest::newRow("light feedback L 13") << "1 2 1ac 32 1 20 7 80" << p;
    QTest::newRow("light feedback L 14") << "1 2 1ac 32 1 20 7 1 80" << "P (VQ-R0816 1-2 Single Channel Light Feedback CH7 80%)";
    QTest::newRow("iPhone switch, L 13") << "1 2 ccb1 e01c 1 20 5 1" << "P (iPhone 1-2 Universal Switch 1-20 CH5 On)";
    QTest::newRow("iPhone switch, delay") << "1 2 ccb1 e01c 1 20 5 0 30"
                                          << "P (iPhone 1-2 Universal Switch 1-20 CH5 Off Delay 30 Seconds)";
    QTest::newRow("iPhone feedback") << "1 2 ccb1 e01d 1 20 5 1" << p;
    QTest::newRow("switch feedback") << "1 2 1ac e01d 1 20 5 1" << "P (VQ-R0816 1-2 Universal Switch Feedback CH5 On)";
    QTest::newRow("PC curtain 0") << "1 2 fffe e3e0 1 20 2 0" << "P (PC 1-2 Curtain Switch 1-20 CH2 Stop)";
    QTest::newRow("PC curtain 3") << "1 2 fffe e3e0 1 20 2 3" << "P (PC 1-2 Curtain Switch 1-20 CH2 Stop)";
    QTest::newRow("PC curtain 1") << "1 2 fffe e3e0 1 20 2 1" << "P (PC 1-2 Curtain Switch 1-20 CH2 On)";
    QTest::newRow("PC curtain 2") << "1 2 fffe e3e0 1 20 2 2" << "P (PC 1-2 Curtain Switch 1-20 CH2 Off)";
    QTest::newRow("PC feedback") << "1 2 fffe e3e1 1 20 2 1" << p;
    QTest::newRow("curtain feedback") << "1 2 1ac e3e1 1 20 2 2" << "P (VQ-R0816 1-2 Curtain Switch Feedback CH2 Off)";
    QTest::newRow("panel unknown function") << "1 2 1ac e3d8 1 20 37 1" << "P (VQ-R0816 1-2 Panel Control 1-20 )";
    QTest::newRow("panel unknown feedback") << "1 2 1ac e3d9 1 20 37 1" << "P (VQ-R0816 1-2 Panel Control Feedback )";
    QTest::newRow("panel AC x") << "1 2 1ac e3d8 1 20 45 2 4 24"
        << QString::fromUtf8("P (VQ-R0816 1-2 Panel Control 1-20 (Panel AC x)-(2(AC NO))-(Set Temperature)-(24°C(Temperature)))");
    QTest::newRow("panel AC x feedback") << "1 2 1ac e3d9 1 20 45 2 4 24"
        << QString::fromUtf8("P (VQ-R0816 1-2 Panel Control Feedback (Panel AC x)-(2(AC NO.))-(Set Temperature)-(24°C(Temperature)))");
    QTest::newRow("panel FH x rise") << "1 2 1ac e3d8 1 20 46 3 9 2"
        << "P (VQ-R0816 1-2 Panel Control 1-20 (Panel FH x)-(3(FH NO))-(Rise)-(2))";
    QTest::newRow("panel fan request") << "1 2 1ac e3d8 1 20 5 2" << "P (VQ-R0816 1-2 Panel Control 1-20 (AC FAN Speed)-(Medium))";
    QTest::newRow("panel fan feedback") << "1 2 1ac e3d9 1 20 5 2"
        << "P (VQ-R0816 1-2 Panel Control Feedback (AC FAN Speed)-(Medium(FAN Speed)))";
    QTest::newRow("panel lock button L 13") << "1 2 1ac e3d8 1 20 15 3" << "P (VQ-R0816 1-2 Panel Control 1-20 (Lock Button))";
    QTest::newRow("panel lock button L 14") << "1 2 1ac e3d8 1 20 15 3 1"
        << "P (VQ-R0816 1-2 Panel Control 1-20 (Lock Button)-(3)-(Valid))";
    QTest::newRow("panel LCD backlight new") << "1 2 1ac e3d8 1 20 13 1 1"
        << "P (VQ-R0816 1-2 Panel Control 1-20 (LCD Backlight New))";
    QTest::newRow("panel AC 1 speed") << "1 2 1ac e3d8 1 20 25 5 2"
        << "P (VQ-R0816 1-2 Panel Control 1-20 (Panel AC 1)-(AC Speed)-(Medium(FAN Speed)))";
    QTest::newRow("panel AC power") << "1 2 1ac e3d8 1 20 3 0" << "P (VQ-R0816 1-2 Panel Control 1-20 (AC Power)-(Off(Switch Status)))";
    QTest::newRow("panel cooling setpoint") << "1 2 1ac e3d8 1 20 4 24"
        << QString::fromUtf8("P (VQ-R0816 1-2 Panel Control 1-20 (AC Cooling Setpoint)-(24°C(Temperature)))");
    QTest::newRow("audio treble raise") << "1 2 ccb0 218 1 20 5 2 2"
        << "P (iPad 1-2 Audio Player 1-20 (Volume Control)-(TREBLE)-(Raise VOL))";
    QTest::newRow("audio volume L 13") << "1 2 ccb0 218 1 20 5 2" << "P (iPad 1-2 Audio Player 1-20 (Volume Control))";
    QTest::newRow("audio zone volume") << "1 2 ccb2 218 1 20 5 1 13 79"
        << "P (aPhone 1-2 Audio Player 1-20 (Volume Control)-(VOL)-(Zone2 VOL Value)-(VOL:0%))";
    // 0xCCB3 is catalogued: the catalogue names it, not the app name.
    QTest::newRow("audio song") << "1 2 ccb3 218 1 20 6 2 1 44" << "P (DRAVON-L 1-2 Audio Player 1-20 (Play Specify Song)-(2)-(300))";
    QTest::newRow("audio list number") << "1 2 ccb3 218 1 20 3 3 7"
        << "P (DRAVON-L 1-2 Audio Player 1-20 (Play List/Radio Channel)-(Specify Play List No)-(7))";
    QTest::newRow("audio list step") << "1 2 ccb3 218 1 20 3 2 7"
        << "P (DRAVON-L 1-2 Audio Player 1-20 (Play List/Radio Channel)-(Next Play List))";
    QTest::newRow("audio source") << "1 2 ccb3 218 1 20 1 4" << "P (DRAVON-L 1-2 Audio Player 1-20 (Source Control)-(FM RADIO))";
    QTest::newRow("iPhone audio feedback") << "1 2 ccb1 219 1 20 1 4" << p;
    QTest::newRow("audio feedback") << "1 2 1ac 219 1 20 1 4" << "P (VQ-R0816 1-2 Audio Player Feedback (Source Control)-(FM RADIO))";
    QTest::newRow("other operation") << "1 2 1ac e3da 1 20 1 1" << p;
}

void TestCommandText::monitorDescriptions()
{
    QFETCH(QString, spec);
    QFETCH(QString, expected);
    const QByteArray f = frame(spec);
    QVERIFY(!f.isEmpty());
    QCOMPARE(analyse(reinterpret_cast<const unsigned char *>(f.constData()), f.size(), QStringLiteral("P")), expected);
}

void TestCommandText::monitorNeverReadsPastDatagram()
{
    GuardedBuffer guard;
    // Every frame, cut to every length: what is left ends at an inaccessible
    // page, so a read past it would fault.
    for (const char *spec : kFrameSpecs) {
        const QByteArray whole = frame(QString::fromLatin1(spec));
        for (int n = 0; n <= whole.size(); ++n) {
            const QByteArray cut = whole.left(n);
            const QString out = analyse(guard.place(cut), n, QStringLiteral("P"));
            if (n < 28)
                QCOMPARE(out, QStringLiteral("P"));
        }
    }
    // Length bytes far beyond the datagram: only the bytes present count.
    QByteArray touch = frame(QStringLiteral("1 2 2332 31 1 20 7 80 0 0 3"));
    touch[16] = char(255);
    QCOMPARE(analyse(guard.place(touch.left(30)), 30, QStringLiteral("P")),
             QStringLiteral("P (SEVO-TS43 1-2 Key3 Single Channel Light 1-20 CH7 80%)"));
    QCOMPARE(analyse(guard.place(touch.left(29)), 29, QStringLiteral("P")),
             QStringLiteral("P (SEVO-TS43 1-2 Single Channel Light 1-20 CH7 80%)"));
    QByteArray feedback = frame(QStringLiteral("1 2 1ac 32 1 20 7 1 80"));
    feedback[16] = char(255);
    QCOMPARE(analyse(guard.place(feedback.left(27)), 27, QStringLiteral("P")), QStringLiteral("P"));
    QCOMPARE(analyse(guard.place(feedback.left(28)), 28, QStringLiteral("P")),
             QStringLiteral("P (VQ-R0816 1-2 Single Channel Light Feedback CH7 80%)"));
    QByteArray song = frame(QStringLiteral("1 2 ccb3 218 1 20 6 2 1 44"));
    song[16] = char(200);
    QCOMPARE(analyse(guard.place(song.left(28)), 28, QStringLiteral("P")),
             QStringLiteral("P (DRAVON-L 1-2 Audio Player 1-20 (Play Specify Song))"));
}

QTEST_MAIN(TestCommandText)
#include "tst_commandtext.moc"
