// Flash backup and restore against simulated devices: the .sbd file read
// back with python configparser, failures part-way, the restore into a
// second device (also from CRLF and reordered variants of the file), the
// type check before any write, and a broken or oversized block refused
// before anything is written.
#include "BusDialogsTest.h"

#include "core/widgets/ThreadLineEdit.h"
#include "mainwindow/FlashBackupFile.h"
#include "mainwindow/MenuBackupDlg.h"
#include "mainwindow/MenuRestoreDlg.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace busdialogs;

namespace {

// Five blocks of the source device: flag, start address, data.
const QJsonArray kBlocks{
    QJsonArray{1, 0, "00010203"},
    QJsonArray{2, 256, "ff"},
    QJsonArray{3, 0x123456, QString(QByteArray(238, '\x5a').toHex())},
    QJsonArray{0, 16777215, "0a0b"},
    QJsonArray{255, 7, "10"},
};

QJsonObject flashDevice(int subnet, int dev, int type, const QJsonArray &blocks)
{
    return QJsonObject{{"subnet", subnet}, {"device", dev}, {"type", type},
                       {"memory", QJsonObject{{"flash", blocks}}},
                       {"ops", QJsonArray{0x000E, 0xDC10, 0xDC14, 0xDC16, 0xDC1A}}};
}

// configparser of the backup: "section|key=value" lines in file order.
const char kReadBack[] =
    "import configparser, sys\n"
    "c = configparser.ConfigParser()\n"
    "c.optionxform = str\n"
    "c.read(sys.argv[1])\n"
    "for s in c.sections():\n"
    "    for k, v in c[s].items():\n"
    "        print('%s|%s=%s' % (s, k, v))\n";

} // namespace

class TestFlashBackup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void backupReadsBack();
    void backupFailures_data();
    void backupFailures();
    void restoreIntoAnotherDevice_data();
    void restoreIntoAnotherDevice();
    void restoreRefusals_data();
    void restoreRefusals();
    void startChecks();
    void stopQuestion_data();
    void stopQuestion();

private:
    QString runBackup(int subnet, int dev, const QString &path);
    QStringList parsed(const QString &path);
    QJsonArray flashOf(int subnet, int dev);

    voqtest::BusSim m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<Messages> m_messages;
};

void TestFlashBackup::initTestCase()
{
    voqtest::startCore();
    QVERIFY(m_dir.isValid());
    const QJsonArray devices{flashDevice(1, 20, 428, kBlocks), flashDevice(1, 21, 428, {}),
                             flashDevice(2, 9, 428, {}), flashDevice(1, 30, 600, {})};
    QVERIFY2(openSimulatedBus(m_sim, devices), qPrintable(m_sim.error()));
}

void TestFlashBackup::init()
{
    m_messages = std::make_unique<Messages>();
    for (QJsonArray address : {QJsonArray{1, 21}, QJsonArray{2, 9}, QJsonArray{1, 30}})
        m_sim.command({{"cmd", "set"}, {"device", address}, {"values", QJsonObject{{"memory", QJsonObject{{"flash", QJsonArray()}}}}}});
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}},
                   {"values", QJsonObject{{"memory", QJsonObject{{"flash", kBlocks}, {"flash_silent_block", 0},
                                                                 {"flash_short_block", 0}}}}}});
    m_sim.clearLog();
}

QString TestFlashBackup::runBackup(int subnet, int dev, const QString &path)
{
    Answers answers;
    answers.path = path;
    MenuBackupDlg dlg;
    m_messages->watch(&dlg);
    dlg.show();
    dlg.subnetEdit->setText(QString::number(subnet));
    dlg.deviceEdit->setText(QString::number(dev));
    dlg.pushButtonFile->click();
    dlg.pushButtonStart->click();
    waitIdle(&dlg);
    return dlg.pathLabel->text();
}

QStringList TestFlashBackup::parsed(const QString &path)
{
    QString out, err;
    if (!voqtest::runPython(QString::fromLatin1(kReadBack), {path}, &out, &err))
        return {QStringLiteral("python failed: ") + err};
    return out.split('\n', Qt::SkipEmptyParts);
}

QJsonArray TestFlashBackup::flashOf(int subnet, int dev)
{
    return m_sim.state(subnet, dev).value("memory").toObject().value("flash").toArray();
}

void TestFlashBackup::backupReadsBack()
{
    const QString path = m_dir.filePath("five.sbd");
    QCOMPARE(runBackup(1, 20, path), path);
    QCOMPARE(m_messages->texts(), QStringList{"Backup Flash Successfully!"});
    QStringList expected{"Base|SubnetID=1", "Base|DeviceID=20", "Base|DeviceType=428", "Base|TotalQTY=5",
                         "1|LenOfFlashData=4", "1|FlagOfMemory=1", "1|StartAddress=0", "1|FlashData=0,1,2,3",
                         "2|LenOfFlashData=1", "2|FlagOfMemory=2", "2|StartAddress=256", "2|FlashData=255",
                         "3|LenOfFlashData=238", "3|FlagOfMemory=3", "3|StartAddress=1193046",
                         "3|FlashData=" + QString("90,").repeated(238).chopped(1),
                         "4|LenOfFlashData=2", "4|FlagOfMemory=0", "4|StartAddress=16777215", "4|FlashData=10,11",
                         "5|LenOfFlashData=1", "5|FlagOfMemory=255", "5|StartAddress=7", "5|FlashData=16"};
    QCOMPARE(parsed(path), expected);
    // Requests: type, count, blocks 1 to 5 by number.
    QStringList blocks;
    for (const QByteArray &f : sentFrames(m_sim, 0xDC14))
        blocks << dataOf(f).toHex();
    QCOMPARE(blocks, (QStringList{"0001", "0002", "0003", "0004", "0005"}));
}

void TestFlashBackup::backupFailures_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lines");
    QTest::newRow("no blocks") << QJsonObject{{"flash", QJsonArray()}} << "Backup Flash Successfully!" << 5;
    QTest::newRow("block 3 silent") << QJsonObject{{"flash_silent_block", 3}} << "Backup the [3] flash data error!" << 15;
    QTest::newRow("block 3 too short") << QJsonObject{{"flash_short_block", 3}} << "Backup the [3] flash data error!" << 15;
}

void TestFlashBackup::backupFailures()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QString, message);
    QFETCH(int, lines);
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}}, {"values", QJsonObject{{"memory", memory}}}});
    const QString path = m_dir.filePath(QStringLiteral("fail%1.sbd").arg(QTest::currentDataTag()));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));       // overwritten from its start
    old.close();
    runBackup(1, 20, path);
    QCOMPARE(m_messages->texts(), QStringList{message});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = file.readAll().split('\n');
    QCOMPARE(written.size() - 1, lines);
    QCOMPARE(written.last(), QByteArray());
    if (lines > 5)
        QCOMPARE(written.at(lines - 5), QByteArray("[2]"));
}

void TestFlashBackup::restoreIntoAnotherDevice_data()
{
    QTest::addColumn<QString>("variant");
    QTest::newRow("as written") << "plain";
    QTest::newRow("CRLF") << "crlf";
    QTest::newRow("sections reordered") << "reordered";
}

void TestFlashBackup::restoreIntoAnotherDevice()
{
    QFETCH(QString, variant);
    const QString source = m_dir.filePath("source.sbd");
    runBackup(1, 20, source);
    QFile in(source);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray content = in.readAll();
    in.close();
    if (variant == "crlf") {
        content.replace("\n", "\r\n");
    } else if (variant == "reordered") {
        // Blocks last to first, the base section at the end.
        const QList<QByteArray> lines = content.split('\n');
        QByteArray out;
        for (int n = 5; n >= 1; --n)
            out += lines.mid(5 + (n - 1) * 5, 5).join('\n') + '\n';
        out += lines.mid(0, 5).join('\n') + '\n';
        content = out;
    }
    const QString path = m_dir.filePath(variant + ".sbd");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();

    m_messages = std::make_unique<Messages>();
    m_sim.clearLog();
    Answers answers;
    answers.path = path;
    MenuRestoreDlg dlg;
    m_messages->watch(&dlg);
    dlg.show();
    dlg.subnetEdit->setText("2");
    dlg.deviceEdit->setText("9");
    dlg.pushButtonFile->click();
    QCOMPARE(answers.fileAsked.size(), 1);
    QVERIFY(answers.fileAsked.first().startsWith("Open|"));
    QVERIFY(answers.fileAsked.first().endsWith("|sbd(*.sbd)"));
    dlg.pushButtonStart->click();
    waitIdle(&dlg);
    QCOMPARE(m_messages->texts(), QStringList{"Restore Flash Successfully!"});
    QCOMPARE(flashOf(2, 9), kBlocks);
    QCOMPARE(dataOf(sentFrames(m_sim, 0xDC16).value(0)).toHex(), QByteArray("0005"));
    QCOMPARE(dataOf(sentFrames(m_sim, 0xDC1A).value(1)).toHex(), QByteArray("0002020001" "00" "ff"));
}

void TestFlashBackup::restoreRefusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("subnet");
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("typeAsked");
    const QByteArray base = "[Base]\nSubnetID=1\nDeviceID=20\nDeviceType=428\nTotalQTY=4\n";
    const QByteArray b1 = "[1]\nLenOfFlashData=2\nFlagOfMemory=1\nStartAddress=3\nFlashData=4,5\n";
    const QByteArray b2 = "[2]\nLenOfFlashData=1\nFlagOfMemory=1\nStartAddress=3\nFlashData=4\n";
    const QByteArray b3 = "[3]\nLenOfFlashData=0\nFlagOfMemory=1\nStartAddress=3\nFlashData=9\n";
    QTest::newRow("type mismatch") << base + b1 + b2 + b3 + "[4]\nLenOfFlashData=1\nFlagOfMemory=1\nStartAddress=3\nFlashData=1\n"
                                   << 1 << 30 << "The Device Type Doesn't Match!" << true;
    QTest::newRow("block 4 missing") << base + b1 + b2 + b3 << 1 << 21 << "Get the [4] LenOfFlashData Error!" << false;
    QTest::newRow("block 4 without flag") << base + b1 + b2 + b3 + "[4]\nLenOfFlashData=1\nStartAddress=3\nFlashData=1\n"
                                          << 1 << 21 << "Get the [4] FlagOfMemory Error!" << false;
    QTest::newRow("block 4 without address") << base + b1 + b2 + b3 + "[4]\nLenOfFlashData=1\nFlagOfMemory=1\nFlashData=1\n"
                                             << 1 << 21 << "Get the [4] StartAddress Error!" << false;
    QTest::newRow("block 4 without data") << base + b1 + b2 + b3 + "[4]\nLenOfFlashData=1\nFlagOfMemory=1\nStartAddress=3\nFlashData=\n"
                                          << 1 << 21 << "Get the [4] FlashData Error!" << false;
    QTest::newRow("block 4 of 239 bytes") << base + b1 + b2 + b3 + "[4]\nLenOfFlashData=239\nFlagOfMemory=1\nStartAddress=3\nFlashData=1\n"
                                          << 1 << 21 << "The [4] LenOfFlashData is larger than 238!" << false;
    QTest::newRow("no device type") << QByteArray("[Base]\nTotalQTY=0\n") << 1 << 21 << "Failed To Get Device Type!" << false;
    QTest::newRow("no count") << QByteArray("[Base]\nDeviceType=428\n") << 1 << 21 << "Failed To Get TotalQTY!" << false;
    QTest::newRow("no blocks") << QByteArray("[Base]\nDeviceType=428\nTotalQTY=0\n") << 1 << 21 << "Restore Flash Successfully!" << true;
    QTest::newRow("block 4 of 238 bytes, short data, length 0 block")
        << base + b1 + b2 + b3 + "[4]\nLenOfFlashData=238\nFlagOfMemory=1\nStartAddress=3\nFlashData=1,2\n"
        << 1 << 21 << "Restore Flash Successfully!" << true;
}

void TestFlashBackup::restoreRefusals()
{
    QFETCH(QByteArray, file);
    QFETCH(int, subnet);
    QFETCH(int, device);
    QFETCH(QString, message);
    QFETCH(bool, typeAsked);
    const QString path = m_dir.filePath(QStringLiteral("refuse.sbd"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(file);
    out.close();
    Answers answers;
    answers.path = path;
    MenuRestoreDlg dlg;
    m_messages->watch(&dlg);
    dlg.show();
    dlg.subnetEdit->setText(QString::number(subnet));
    dlg.deviceEdit->setText(QString::number(device));
    dlg.pushButtonFile->click();
    dlg.pushButtonStart->click();
    waitIdle(&dlg);
    QCOMPARE(m_messages->texts(), QStringList{message});
    QCOMPARE(sentFrames(m_sim, 0x000E).isEmpty(), !typeAsked);
    const bool success = message == "Restore Flash Successfully!";
    QCOMPARE(sentFrames(m_sim, 0xDC16).isEmpty(), !success);
    if (message.startsWith("Restore") && file.contains("LenOfFlashData=238")) {
        const QList<QByteArray> blocks = sentFrames(m_sim, 0xDC1A);
        QCOMPARE(blocks.size(), 4);
        QCOMPARE(quint8(blocks[2][16]), quint8(17));                           // length 0: the 6 leading bytes
        QCOMPARE(quint8(blocks[3][16]), quint8(255));                          // 238 data bytes
        QCOMPARE(dataOf(blocks[3]).mid(6, 3).toHex(), QByteArray("010200"));   // missing values sent as 0
    }
}

void TestFlashBackup::startChecks()
{
    Answers answers;
    MenuBackupDlg dlg;
    m_messages->watch(&dlg);
    dlg.pushButtonStart->click();
    dlg.subnetEdit->setText("300");
    QCOMPARE(dlg.subnetEdit->text(), QStringLiteral("255"));
    dlg.deviceEdit->setText("4");
    dlg.pushButtonStart->click();
    QCOMPARE(m_messages->texts(), (QStringList{"Please input subnet id and device id!", "Please select file to to backup!"}));
    dlg.deviceEdit->clear();
    emit dlg.deviceEdit->editingFinished();
    QCOMPARE(dlg.deviceEdit->text(), QStringLiteral("0"));
}

void TestFlashBackup::stopQuestion_data()
{
    QTest::addColumn<bool>("viaClose");
    QTest::addColumn<int>("reply");
    QTest::newRow("Stop, No goes on") << false << int(QMessageBox::No);
    QTest::newRow("Stop, Yes ends it") << false << int(QMessageBox::Yes);
    QTest::newRow("close, No stays open") << true << int(QMessageBox::No);
    QTest::newRow("close, Yes closes") << true << int(QMessageBox::Yes);
}

void TestFlashBackup::stopQuestion()
{
    QFETCH(bool, viaClose);
    QFETCH(int, reply);
    // Every block answered late: the backup is still running when asked.
    QVERIFY(m_sim.setFaults(1, 20, QJsonObject{{"delay_ms", 150}, {"ops", QJsonArray{0xDC14}}}));
    auto clear = qScopeGuard([this] { m_sim.setFaults(1, 20, QJsonObject()); });
    Answers answers;
    answers.reply = QMessageBox::StandardButton(reply);
    answers.path = m_dir.filePath("stopped.sbd");
    MenuBackupDlg dlg;
    m_messages->watch(&dlg);
    dlg.show();
    dlg.subnetEdit->setText("1");
    dlg.deviceEdit->setText("20");
    dlg.pushButtonFile->click();
    dlg.pushButtonStart->click();
    QVERIFY(dlg.threadRunning());
    QVERIFY(dlg.pushButtonStop->isEnabled());
    QVERIFY(!dlg.pushButtonStart->isEnabled());
    if (viaClose)
        dlg.close();
    else
        dlg.pushButtonStop->click();
    const QString question = QStringLiteral("warning|Backuping..., are you sure to end backup flash?");
    QCOMPARE(answers.asked, QStringList{question});
    const bool yes = reply == QMessageBox::Yes;
    QCOMPARE(dlg.threadRunning(), !yes);
    QCOMPARE(dlg.isVisible(), !(viaClose && yes));
    waitIdle(&dlg);
    QCOMPARE(m_messages->texts().contains("Backup Flash Successfully!"), !yes);
}

QTEST_MAIN(TestFlashBackup)
#include "tst_flashbackup.moc"
