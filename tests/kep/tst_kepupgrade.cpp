// The KEP upgrade dialog against a simulated KEP device: opened as the
// gateway tab's opener does (gateway identity, KEP address, initDlgCtrl),
// restore of .bin and objcopy-made Intel-HEX files, backup, the estimate,
// the restore-file check, the refusals of "Send", the type question, the
// messages of each failure, and closing or dropping while a transfer runs.
#include "BusSim.h"
#include "TestApp.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "core/bus/BroadcastSocket.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadProgressBar.h"
#include "pages/zigbee/upgrade/KEPImage.h"
#include "pages/zigbee/upgrade/KEPUpgradeDlg.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

constexpr int kSubnet = 1;
constexpr int kDevice = 20;
constexpr quint32 kType = 0x0E5A;

const char kInvalid[] = "Invalid restore file,please select again!";

// A firmware image of `length` bytes with its information block at `at`
// (none when at < 0): IAP text, software text, 8 unused bytes, the type
// little-endian; other bytes a pattern without the marker.
QByteArray firmware(int length, int at, quint32 type = kType)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i)
        out[i] = char((i * 13 + 1) & 0x7F);
    if (at >= 0) {
        QByteArray block = QByteArray("VOQIAP-b V1.2").leftJustified(16, '\0');
        block += QByteArray("KEP-SW V3.04").leftJustified(24, '\0');
        block += QByteArray(8, '\0');
        for (int k = 0; k < 4; ++k)
            block += char((type >> (8 * k)) & 0xFF);
        out.replace(at, qMin(52, length - at), block.left(length - at));
    }
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool objcopy(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("objcopy"), args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Binary to Intel-HEX at 0x08000000 + offset.
bool toHex(const QString &bin, const QString &hex, quint32 offset = 0)
{
    return objcopy({"-I", "binary", "-O", "ihex", "--change-addresses",
                    QStringLiteral("0x%1").arg(0x08000000u + offset, 8, 16, QLatin1Char('0')), bin, hex});
}

QByteArray padded(QByteArray bytes)
{
    while (bytes.size() % 32)
        bytes.append(char(0xFF));
    return bytes;
}

// The entries of a list without the repeats a retried packet leaves.
QJsonArray distinct(const QJsonArray &list)
{
    QJsonArray out;
    for (const QJsonValue &v : list)
        if (out.isEmpty() || out.last() != v)
            out.append(v);
    return out;
}

quint16 standardOp(const QByteArray &d)
{
    return d.size() > 22 && quint8(d[14]) == 0xAA ? quint16(quint8(d[21]) << 8 | quint8(d[22])) : 0;
}

class AnsweringPrompts : public PromptHandler
{
public:
    QMessageBox::StandardButton warningAnswer = QMessageBox::No;
    QMessageBox::StandardButton questionAnswer = QMessageBox::No;
    QStringList asked;   // "title|text"
    QString openPath;
    QString savePath;
    QString openDir;
    QString saveProposal;

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        asked << title + "|" + text;
        return warningAnswer;
    }
    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        asked << title + "|" + text;
        return questionAnswer;
    }
    QString getOpenFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        asked << caption + "|" + filter;
        openDir = dir;
        return openPath;
    }
    QString getSaveFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        asked << caption + "|" + filter;
        saveProposal = dir;
        return savePath;
    }
};

struct Message {
    QString text;
    int type;
};

} // namespace

class TestKepUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstOpenWritesDefaults();
    void operationTypeCaption();
    void estimatedMinutes_data();
    void estimatedMinutes();
    void restoreFileCheck_data();
    void restoreFileCheck();
    void largeImages_data();
    void largeImages();
    void deviceTypeText();
    void restoreBin();
    void restoreHex();
    void continueModeSkipsTypeReadAndBootEntry();
    void backupThreePackets();
    void backupAnswersOutsideTheImage_data();
    void backupAnswersOutsideTheImage();
    void failures_data();
    void failures();
    void typeQuestion_data();
    void typeQuestion();
    void sendRefusals_data();
    void sendRefusals();
    void idEdits();
    void fileChoosers();
    void drops();
    void closingAndDroppingDuringRun();
    void textsWhileWaiting_data();
    void textsWhileWaiting();
    void stopDuringTypeQuestion();
    void runKeepsValuesCopiedAtSend();
    void cleanupTestCase();

private:
    KEPUpgradeDlg *open();
    void waitIdle();
    void setMemory(const QJsonObject &memory);
    QJsonObject memory();
    QList<quint16> standardOps();
    QString settingsValue(const QString &key);
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList texts() const;
    void send(const QString &restorePath, int mode, int operation, const QString &backupPath = QString());

    voqtest::BusSim m_sim;
    QTemporaryDir m_dir;
    QWidget m_tab;
    std::unique_ptr<KEPUpgradeDlg> m_dlg;
    AnsweringPrompts m_prompts;
    QList<Message> m_messages;
};

void TestKepUpgrade::initTestCase()
{
    voqtest::startCore();
    QVERIFY(m_dir.isValid());
    const QJsonArray devices{QJsonObject{{"subnet", kSubnet}, {"device", kDevice}, {"type", int(kType)}}};
    QVERIFY2(m_sim.start(devices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.1);
    gl_host_ip = QStringLiteral("192.168.1.20");
    QVERIFY(m_sim.openLink(gl_socket));
    Prompts::setHandler(&m_prompts);
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_map_type where type=?"), {int(kType)}));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_map_type(type,model,desc,picture) values(?,?,'','')"),
                                 {int(kType), QStringLiteral("voq-kep")}));
}

void TestKepUpgrade::init()
{
    for (const char *key : {"transferMode", "operationType", "backupFilePath", "restoreFilePath"})
        setConfig(QStringLiteral("kepUpgrade"), QLatin1String(key), QString());
    gl_net_style = 0;
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    setMemory(QJsonObject{{"spoil", QJsonArray()}, {"image", ""}, {"read_len", 32}, {"store", ""},
                          {"drop_packets", QJsonArray()}, {"writes", QJsonArray()}, {"reads", QJsonArray()},
                          {"count_from", QJsonObject()}, {"len_from", QJsonObject()}, {"boot", ""}});
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{kSubnet, kDevice}}, {"values", QJsonObject{{"type", int(kType)}}}});
    m_sim.clearLog();
    m_messages.clear();
    m_prompts = AnsweringPrompts();
}

void TestKepUpgrade::cleanup()
{
    if (m_dlg)
        waitIdle();
    m_dlg.reset();
}

KEPUpgradeDlg *TestKepUpgrade::open()
{
    // As the gateway tab opens it: the tab as parent, the gateway's identity
    // and firmware, the KEP device's address, then initDlgCtrl.
    m_dlg = std::make_unique<KEPUpgradeDlg>(&m_tab);
    m_dlg->setDeviceInfo(1, 100, 0x80B5, QStringLiteral("1-100-VOQ-ZBGW"), QStringLiteral("VOQ-ZBGW"), QString());
    m_dlg->firmwareVersion = 1.12f;
    m_dlg->setKepAddress(kSubnet, kDevice);
    connect(m_dlg.get(), &MyDialog::signalsMessage, this,
            [this](QString text, InfoAudioType type) { m_messages.append({text, int(type)}); });
    m_dlg->initDlgCtrl();
    m_dlg->show();
    return m_dlg.get();
}

void TestKepUpgrade::waitIdle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->threadRunning(), 20000);
    QTest::qWait(30);
}

void TestKepUpgrade::setMemory(const QJsonObject &memory)
{
    QVERIFY(m_sim.command({{"cmd", "set"}, {"device", QJsonArray{kSubnet, kDevice}},
                           {"values", QJsonObject{{"memory", memory}}}})
                .value("ok")
                .toBool());
}

QJsonObject TestKepUpgrade::memory()
{
    return m_sim.state(kSubnet, kDevice).value("memory").toObject();
}

QList<quint16> TestKepUpgrade::standardOps()
{
    QList<quint16> ops;
    for (const QByteArray &d : m_sim.frames(QStringLiteral("in")))
        if (standardOp(d))
            ops << standardOp(d);
    return ops;
}

QString TestKepUpgrade::settingsValue(const QString &key)
{
    QString out;
    const QString script = QStringLiteral(
        "import configparser,sys\n"
        "c=configparser.RawConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
        "print(c.get('kepUpgrade', sys.argv[2], fallback='<absent>'), end='')\n");
    if (!voqtest::runPython(script, {settingsFilePath(), key}, &out))
        return QStringLiteral("<python failed>");
    return out;
}

QStringList TestKepUpgrade::texts() const
{
    QStringList out;
    for (const Message &m : m_messages)
        out << m.text;
    return out;
}

void TestKepUpgrade::send(const QString &restorePath, int mode, int operation, const QString &backupPath)
{
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("restoreFilePath"), restorePath);
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("backupFilePath"), backupPath);
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("transferMode"), QString::number(mode));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("operationType"), QString::number(operation));
    KEPUpgradeDlg *dlg = open();
    dlg->sendButton()->click();
    waitIdle();
}

void TestKepUpgrade::firstOpenWritesDefaults()
{
    KEPUpgradeDlg *dlg = open();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("KEP Upgrade"));
    QCOMPARE(dlg->objectName(), QStringLiteral("KEPUpgradeDlg"));
    QCOMPARE(dlg->transferModeBox()->currentText(), QStringLiteral("Normal"));
    QCOMPARE(dlg->operationTypeBox()->currentText(), QStringLiteral("Restore"));
    QCOMPARE(dlg->operationObjectBox()->currentText(), QStringLiteral("Firmware"));
    QCOMPARE(dlg->sendButton()->text(), QStringLiteral("Send"));
    QCOMPARE(dlg->subnetEdit()->text(), QStringLiteral("1"));
    QCOMPARE(dlg->deviceEdit()->text(), QStringLiteral("20"));
    QCOMPARE(settingsValue("transferMode"), QStringLiteral("0"));
    QCOMPARE(settingsValue("operationType"), QStringLiteral("1"));
    QCOMPARE(dlg->statusLabel()->text(), QString::fromLatin1(kInvalid));
    for (ThreadLabel *l : {dlg->iapVersionLabel(), dlg->softwareVersionLabel(), dlg->deviceTypeLabel(),
                           dlg->estimatedTimeLabel()})
        QCOMPARE(l->text(), QString());
    QVERIFY(!dlg->progressBar()->isVisible());
    QVERIFY(dlg->acceptDrops());
    QVERIFY(dlg->minimumWidth() >= 1280 && dlg->minimumHeight() >= 728);
}

void TestKepUpgrade::operationTypeCaption()
{
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("operationType"), QStringLiteral("0"));
    KEPUpgradeDlg *dlg = open();
    QCOMPARE(dlg->operationTypeBox()->currentText(), QStringLiteral("Backup"));
    QCOMPARE(dlg->sendButton()->text(), QStringLiteral("Read"));
    dlg->operationTypeBox()->setCurrentIndex(1);
    QCOMPARE(dlg->sendButton()->text(), QStringLiteral("Send"));
    dlg->operationTypeBox()->setCurrentIndex(0);
    QCOMPARE(dlg->sendButton()->text(), QStringLiteral("Read"));
    // Closing stores the choices as positions.
    dlg->transferModeBox()->setCurrentIndex(1);
    dlg->close();
    QCOMPARE(settingsValue("transferMode"), QStringLiteral("1"));
    QCOMPARE(settingsValue("operationType"), QStringLiteral("0"));
}

void TestKepUpgrade::estimatedMinutes_data()
{
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("minutes");
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("3") << 3 << 0;
    QTest::newRow("4") << 4 << 1;
    QTest::newRow("221") << 221 << 1;
    QTest::newRow("222, 60 s") << 222 << 1;
    QTest::newRow("225, 60 s") << 225 << 1;
    QTest::newRow("226, 61 s") << 226 << 2;
    QTest::newRow("1000, 270 s") << 1000 << 5;
}

void TestKepUpgrade::estimatedMinutes()
{
    QFETCH(int, packets);
    QFETCH(int, minutes);
    QCOMPARE(KEPImage::estimatedMinutes(packets), minutes);
    // The dialog shows it for a file of that many packets (last one short)
    // where the information block fits.
    if (packets * 32 - 5 < KEPImage::InfoBlockSize)
        return;
    const QString file = path(QStringLiteral("estimate-%1.bin").arg(packets));
    QVERIFY(writeFile(file, firmware(packets * 32 - 5, 0)));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("restoreFilePath"), file);
    KEPUpgradeDlg *dlg = open();
    QCOMPARE(dlg->estimatedTimeLabel()->text(), QStringLiteral("%1(minutes)").arg(minutes));
}

void TestKepUpgrade::restoreFileCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("blockAt");
    QTest::addColumn<bool>("valid");
    QTest::newRow("no block") << "none.bin" << 200 << -1 << false;
    QTest::newRow("block ends 1 byte before the end") << "early.bin" << 200 << 147 << true;
    QTest::newRow("block ends at the end") << "end.bin" << 200 << 148 << true;
    QTest::newRow("block starts 51 bytes before the end") << "short.bin" << 200 << 149 << false;
    QTest::newRow(".bin name holding .hex is converted as hex") << "a.hex.bin" << 200 << 0 << false;
    QTest::newRow("empty file") << "empty.bin" << 0 << -1 << false;
}

void TestKepUpgrade::restoreFileCheck()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(int, blockAt);
    QFETCH(bool, valid);
    QVERIFY(writeFile(path(name), firmware(length, blockAt)));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("restoreFilePath"), path(name));
    KEPUpgradeDlg *dlg = open();
    QCOMPARE(dlg->restoreFileValid(), valid);
    QCOMPARE(dlg->statusLabel()->text(), valid ? QString() : QString::fromLatin1(kInvalid));
    QCOMPARE(dlg->iapVersionLabel()->text(), valid ? QStringLiteral("VOQIAP-b V1.2") : QString());
    QCOMPARE(dlg->softwareVersionLabel()->text(), valid ? QStringLiteral("KEP-SW V3.04") : QString());
    QCOMPARE(dlg->deviceTypeLabel()->text(), valid ? QStringLiteral("VOQ-KEP(0X0E5A)") : QString());
    QCOMPARE(dlg->estimatedTimeLabel()->text(), valid ? QStringLiteral("1(minutes)") : QString());
    if (name.contains(".hex")) {
        QVERIFY(!dlg->isValidRestoreFile());
        QCOMPARE(dlg->statusLabel()->text(), QStringLiteral("failed to convert hex file %1").arg(path(name)));
    }
}

void TestKepUpgrade::largeImages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("valid");
    QTest::newRow("bin of 65,534 packets") << "bin" << 65534 * 32 << true;
    QTest::newRow("bin of 65,535 packets") << "bin" << 65535 * 32 << true;
    QTest::newRow("bin one byte over 65,535 packets") << "bin" << 65535 * 32 + 1 << false;
    QTest::newRow("hex spanning 1 MiB - 1") << "hex" << 1048575 << true;
    QTest::newRow("hex spanning 1 MiB") << "hex" << 1048576 << true;
    QTest::newRow("hex spanning 1 MiB + 1") << "hex" << 1048577 << false;
}

void TestKepUpgrade::largeImages()
{
    QFETCH(QString, kind);
    QFETCH(int, length);
    QFETCH(bool, valid);
    const QString bin = path(QStringLiteral("large-%1.bin").arg(length));
    QVERIFY(writeFile(bin, firmware(length, 64)));
    QString file = bin;
    if (kind == "hex") {
        file = path(QStringLiteral("large-%1.hex").arg(length));
        QVERIFY(toHex(bin, file));
    }
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("restoreFilePath"), file);
    KEPUpgradeDlg *dlg = open();
    QCOMPARE(dlg->restoreFileValid(), valid);
    if (!valid && kind == "hex") {
        dlg->isValidRestoreFile();
        QCOMPARE(dlg->statusLabel()->text(), QStringLiteral("failed to convert hex file %1").arg(file));
    }
}

void TestKepUpgrade::deviceTypeText()
{
    KEPUpgradeDlg *dlg = open();
    QCOMPARE(dlg->getModel(kType), QStringLiteral("VOQ-KEP(0X0E5A)"));
    QCOMPARE(dlg->getModel(0x0abc), QStringLiteral("0X0ABC"));
    QCOMPARE(dlg->getModel(0x12345), QStringLiteral("0X12345"));
}

void TestKepUpgrade::restoreBin()
{
    const QByteArray image = firmware(101, 40);   // 4 packets, the last padded
    QVERIFY(writeFile(path("kep.bin"), image));
    send(path("kep.bin"), KEPUpgradeDlg::TransferNormal, KEPUpgradeDlg::OperationRestore);

    QCOMPARE(texts(), QStringList{"Success!"});
    QCOMPARE(m_messages[0].type, int(InfoAudioSuccess));
    QCOMPARE(m_dlg->statusLabel()->text(), QStringLiteral("Restore successfully."));
    QVERIFY(m_dlg->elapsedLabel()->text().endsWith(" s."));
    QVERIFY(!m_dlg->progressBar()->isVisible());
    QCOMPARE(m_dlg->progressBar()->value(), 100);
    QCOMPARE(standardOps(), (QList<quint16>{0x000E, 0xA154}));
    const QJsonObject mem = memory();
    QCOMPARE(mem.value("boot").toString(), QStringLiteral("0e5a0114"));
    QCOMPARE(distinct(mem.value("writes").toArray()), (QJsonArray{1, 2, 3, 4}));
    QCOMPARE(mem.value("write_count").toInt(), 4);
    QCOMPARE(QByteArray::fromHex(mem.value("store").toString().toLatin1()), padded(image));
    // Every packet a 68-byte datagram.
    for (const QByteArray &d : m_sim.frames(QStringLiteral("in")))
        if (!standardOp(d))
            QCOMPARE(d.size(), 68);
    QVERIFY(m_dlg->sendButton()->isEnabled());
    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(m_dlg->grab().save(shots + QStringLiteral("/kep-upgrade.png")));
}

void TestKepUpgrade::restoreHex()
{
    // Two pieces 0x100 apart: the gap between them is filled with 0xFF.
    QVERIFY(writeFile(path("lo.bin"), firmware(150, 30)));
    QVERIFY(writeFile(path("hi.bin"), firmware(77, -1).replace(0, 5, "TAIL!")));
    QVERIFY(toHex(path("lo.bin"), path("lo.hex")));
    QVERIFY(toHex(path("hi.bin"), path("hi.hex"), 0x100));
    QByteArray joined;
    for (const QByteArray &line : readFile(path("lo.hex")).split('\n'))
        if (!line.startsWith(":00000001FF") && !line.trimmed().isEmpty())
            joined += line + '\n';
    joined += readFile(path("hi.hex"));
    QVERIFY(writeFile(path("kep.hex"), joined));
    QVERIFY(objcopy({"-I", "ihex", "-O", "binary", "--gap-fill", "0xff", path("kep.hex"), path("expected.bin")}));
    const QByteArray expected = readFile(path("expected.bin"));
    QCOMPARE(expected.size(), 0x100 + 77);

    send(path("kep.hex"), KEPUpgradeDlg::TransferNormal, KEPUpgradeDlg::OperationRestore);
    QCOMPARE(texts(), QStringList{"Success!"});
    QCOMPARE(QByteArray::fromHex(memory().value("store").toString().toLatin1()), padded(expected));
    QCOMPARE(memory().value("write_count").toInt(), (0x100 + 77 + 31) / 32);
}

void TestKepUpgrade::continueModeSkipsTypeReadAndBootEntry()
{
    QVERIFY(writeFile(path("c.bin"), firmware(64, 0)));
    send(path("c.bin"), KEPUpgradeDlg::TransferContinue, KEPUpgradeDlg::OperationRestore);
    QCOMPARE(texts(), QStringList{"Success!"});
    QCOMPARE(standardOps(), QList<quint16>());
    QCOMPARE(distinct(memory().value("writes").toArray()), (QJsonArray{1, 2}));
    m_dlg.reset();

    m_sim.clearLog();
    m_messages.clear();
    setMemory(QJsonObject{{"image", QString::fromLatin1(firmware(64, -1).toHex())}});
    send(path("c.bin"), KEPUpgradeDlg::TransferContinue, KEPUpgradeDlg::OperationBackup, path("c-backup.bin"));
    QCOMPARE(texts(), QStringList{"Success!"});
    QCOMPARE(standardOps(), QList<quint16>());
    QCOMPARE(readFile(path("c-backup.bin")), firmware(64, -1));
}

void TestKepUpgrade::backupThreePackets()
{
    QVERIFY(writeFile(path("r.bin"), firmware(64, 0)));
    const QByteArray served = firmware(96, -1);
    setMemory(QJsonObject{{"image", QString::fromLatin1(served.toHex())}});
    send(path("r.bin"), KEPUpgradeDlg::TransferNormal, KEPUpgradeDlg::OperationBackup, path("backup.bin"));
    QCOMPARE(texts(), QStringList{"Success!"});
    QCOMPARE(m_dlg->statusLabel()->text(), QStringLiteral("Backup successfully."));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+ s\\.$")).match(m_dlg->elapsedLabel()->text()).hasMatch());
    QCOMPARE(readFile(path("backup.bin")), served);
    // The boot loader is entered, the type is not read; the first request
    // carries count 1, later ones the count of the last answer.
    QCOMPARE(standardOps(), QList<quint16>{0xA154});
    QCOMPARE(distinct(memory().value("reads").toArray()), (QJsonArray{QJsonArray{1, 1}, QJsonArray{2, 3}, QJsonArray{3, 3}}));
}

void TestKepUpgrade::backupAnswersOutsideTheImage_data()
{
    QTest::addColumn<QJsonObject>("knobs");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("fileSize");   // -1: no file
    QTest::newRow("third answer 31 bytes") << QJsonObject{{"len_from", QJsonObject{{"3", 31}}}}
                                           << "Backup successfully." << 95;
    QTest::newRow("third answer 32 bytes") << QJsonObject{{"len_from", QJsonObject{{"3", 32}}}}
                                           << "Backup successfully." << 96;
    QTest::newRow("third answer 33 bytes") << QJsonObject{{"len_from", QJsonObject{{"3", 33}}}}
                                           << "Initialization error,failed to backup data,current packet no.3." << -1;
    QTest::newRow("count drops to 2") << QJsonObject{{"count_from", QJsonObject{{"2", 2}}}}
                                      << "Backup successfully." << 64;
    QTest::newRow("count grows to 4") << QJsonObject{{"count_from", QJsonObject{{"2", 4}}}}
                                      << "Initialization error,failed to backup data,current packet no.4." << -1;
}

void TestKepUpgrade::backupAnswersOutsideTheImage()
{
    QFETCH(QJsonObject, knobs);
    QFETCH(QString, status);
    QFETCH(int, fileSize);
    QVERIFY(writeFile(path("r.bin"), firmware(64, 0)));
    const QString target = path(QStringLiteral("out-%1.bin").arg(QTest::currentDataTag()));
    QJsonObject mem = knobs;
    mem.insert("image", QString::fromLatin1(firmware(96, -1).toHex()));
    setMemory(mem);
    send(path("r.bin"), KEPUpgradeDlg::TransferContinue, KEPUpgradeDlg::OperationBackup, target);
    QCOMPARE(m_dlg->statusLabel()->text(), status);
    QCOMPARE(QFile::exists(target), fileSize >= 0);
    if (fileSize >= 0) {
        QCOMPARE(readFile(target), firmware(96, -1).left(fileSize));
        QCOMPARE(texts(), QStringList{"Success!"});
    } else {
        QCOMPARE(texts(), QStringList());
    }
}

void TestKepUpgrade::failures_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QJsonObject>("memoryKnobs");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");
    const int restore = KEPUpgradeDlg::OperationRestore;
    const int backup = KEPUpgradeDlg::OperationBackup;
    QTest::newRow("device offline") << restore << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x000E}}}
                                    << QJsonObject() << "Initialization error,the device(1-20) is offline." << "";
    QTest::newRow("boot loader not entered") << restore << QJsonObject{{"silent", true}, {"ops", QJsonArray{0xA154}}}
                                             << QJsonObject() << "Initialization error,failed to enter boot loader."
                                             << "";
    QTest::newRow("backup, boot loader not entered")
        << backup << QJsonObject{{"silent", true}, {"ops", QJsonArray{0xA154}}} << QJsonObject()
        << "Initialization error,failed to enter boot loader." << "";
    QTest::newRow("restore packet 2 unanswered")
        << restore << QJsonObject() << QJsonObject{{"drop_packets", QJsonArray{2}}}
        << "Sending restore file in progress(1/2)."
        << "Initialization error,failed to write data of verification area,current packet no.2.";
    QTest::newRow("backup packet 1 unanswered")
        << backup << QJsonObject() << QJsonObject{{"drop_packets", QJsonArray{1}}}
        << "Initialization error,failed to backup data,current packet no.1." << "";
    QTest::newRow("backup path empty") << backup << QJsonObject() << QJsonObject{{"no_path", true}}
                                       << "The backup file path is empty!" << "";
    QTest::newRow("backup into a missing folder")
        << backup << QJsonObject() << QJsonObject{{"bad_path", true}}
        << QStringLiteral("failed to open file %1.").arg(path("missing/b.bin")) << "";
}

void TestKepUpgrade::failures()
{
    QFETCH(int, operation);
    QFETCH(QJsonObject, faults);
    QFETCH(QJsonObject, memoryKnobs);
    QFETCH(QString, status);
    QFETCH(QString, message);
    QVERIFY(writeFile(path("f.bin"), firmware(64, 0)));
    QVERIFY(m_sim.setFaults(kSubnet, kDevice, faults));
    QJsonObject mem = memoryKnobs;
    mem.insert("image", QString::fromLatin1(firmware(64, -1).toHex()));
    setMemory(mem);
    QString target = path("f-backup.bin");
    if (memoryKnobs.contains("no_path"))
        target.clear();
    if (memoryKnobs.contains("bad_path"))
        target = path("missing/b.bin");
    QFile::remove(path("f-backup.bin"));
    send(path("f.bin"), KEPUpgradeDlg::TransferNormal, operation, target);
    QCOMPARE(m_dlg->statusLabel()->text(), status);
    QCOMPARE(texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(m_messages[0].type, int(InfoAudioError));
    QVERIFY(!QFile::exists(path("f-backup.bin")));
    QVERIFY(!QFile::exists(path("missing/b.bin")));
    QVERIFY(m_dlg->sendButton()->isEnabled());
}

void TestKepUpgrade::typeQuestion_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<quint32>("fileType");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("restored");
    QTest::newRow("same type") << int(kType) << kType << int(QMessageBox::Yes) << false << true;
    QTest::newRow("other type, Yes stops") << 0x0E5B << kType << int(QMessageBox::Yes) << true << false;
    QTest::newRow("other type, No goes on") << 0x0E5B << kType << int(QMessageBox::No) << true << true;
    QTest::newRow("other type, box closed stops") << 0x0E5B << kType << int(QMessageBox::NoButton) << true << false;
    QTest::newRow("upper type bytes set") << int(kType) << (0x00010000u | kType) << int(QMessageBox::Yes) << true
                                          << false;
}

void TestKepUpgrade::typeQuestion()
{
    QFETCH(int, deviceType);
    QFETCH(quint32, fileType);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, restored);
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{kSubnet, kDevice}}, {"values", QJsonObject{{"type", deviceType}}}});
    QVERIFY(writeFile(path("t.bin"), firmware(64, 0, fileType)));
    m_prompts.warningAnswer = QMessageBox::StandardButton(answer);
    send(path("t.bin"), KEPUpgradeDlg::TransferNormal, KEPUpgradeDlg::OperationRestore);
    QCOMPARE(m_prompts.asked, asked ? QStringList{"warning|Initialization error,failed to verify device type,do you want to stop?"}
                                    : QStringList());
    QCOMPARE(texts(), restored ? QStringList{"Success!"} : QStringList());
    QCOMPARE(distinct(memory().value("writes").toArray()).size(), restored ? 2 : 0);
    QCOMPARE(standardOps().contains(0xA154), restored);
    if (restored)
        QCOMPARE(memory().value("boot").toString(), QStringLiteral("0e5a0114"));
}

void TestKepUpgrade::sendRefusals_data()
{
    QTest::addColumn<int>("netStyle");
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("validFile");
    QTest::addColumn<QString>("message");
    QTest::newRow("relay server") << 1 << "1" << "20" << true << "Please select local network!";
    QTest::newRow("router by domain") << 2 << "1" << "20" << true << "Please select local network!";
    QTest::newRow("subnet 0") << 0 << "0" << "20" << true << "Please input subnet id and device id!";
    QTest::newRow("device 0") << 0 << "1" << "0" << true << "Please input subnet id and device id!";
    QTest::newRow("backup without a valid restore file") << 0 << "1" << "20" << false << kInvalid;
}

void TestKepUpgrade::sendRefusals()
{
    QFETCH(int, netStyle);
    QFETCH(QString, subnet);
    QFETCH(QString, device);
    QFETCH(bool, validFile);
    QFETCH(QString, message);
    QVERIFY(writeFile(path("s.bin"), firmware(64, validFile ? 0 : -1)));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("restoreFilePath"), path("s.bin"));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("operationType"), QStringLiteral("0"));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("backupFilePath"), path("s-backup.bin"));
    KEPUpgradeDlg *dlg = open();
    dlg->subnetEdit()->setText(subnet);
    dlg->deviceEdit()->setText(device);
    gl_net_style = netStyle;
    dlg->sendButton()->click();
    gl_net_style = 0;
    QVERIFY(!dlg->threadRunning());
    QCOMPARE(texts(), QStringList{message});
    QCOMPARE(m_messages[0].type, int(InfoAudioError));
    QVERIFY(m_sim.frames(QStringLiteral("in")).isEmpty());
}

void TestKepUpgrade::idEdits()
{
    KEPUpgradeDlg *dlg = open();
    const QList<QPair<QString, QString>> typed{{"254", "254"}, {"255", "255"}, {"256", "255"}, {"300", "255"}};
    for (ThreadLineEdit *edit : {dlg->subnetEdit(), dlg->deviceEdit()}) {
        for (const auto &row : typed) {
            edit->clear();
            QTest::keyClicks(edit, row.first);
            QCOMPARE(edit->text(), row.second);
        }
        edit->setFocus();
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }
}

void TestKepUpgrade::fileChoosers()
{
    QVERIFY(writeFile(path("chosen.bin"), firmware(64, 0)));
    KEPUpgradeDlg *dlg = open();
    m_prompts.openPath = path("chosen.bin");
    dlg->restoreSelectButton()->click();
    QCOMPARE(m_prompts.asked.last(), QStringLiteral("Open|Restore Files(*.bin *.hex)"));
    QCOMPARE(dlg->restorePathEdit()->text(), path("chosen.bin"));
    QVERIFY(dlg->restoreFileValid());
    QCOMPARE(dlg->statusLabel()->text(), QString());
    QString folder;
    getConfig(QStringLiteral("getOpenFileName"), QStringLiteral("kepRestore"), folder);
    QCOMPARE(folder, m_dir.path());
    // The next open dialog starts there.
    m_prompts.openPath.clear();
    dlg->restoreSelectButton()->click();
    QCOMPARE(m_prompts.openDir, m_dir.path());
    QCOMPARE(dlg->restorePathEdit()->text(), path("chosen.bin"));

    m_prompts.savePath = path("saved.bin");
    dlg->backupSelectButton()->click();
    QCOMPARE(m_prompts.asked.last(), QStringLiteral("Save As|Backup Files(*.bin)"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.bin$")).match(m_prompts.saveProposal).hasMatch());
    QCOMPARE(dlg->backupPathEdit()->text(), path("saved.bin"));
}

void TestKepUpgrade::drops()
{
    QVERIFY(writeFile(path("dropped.hex.txt"), QByteArray("x")));
    QVERIFY(writeFile(path("dropped.bin"), firmware(64, 0)));
    QVERIFY(writeFile(path("notes.txt"), QByteArray("x")));
    KEPUpgradeDlg *dlg = open();
    struct Row {
        QString file;
        bool accepted;
    };
    const QList<Row> rows{{path("notes.txt"), false}, {path("dropped.hex.txt"), true}, {path("dropped.bin"), true}};
    for (const Row &row : rows) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(row.file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg, &enter);
        QCOMPARE(enter.isAccepted(), row.accepted);
    }
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path("dropped.bin"))});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dlg, &drop);
    QCOMPARE(dlg->restorePathEdit()->text(), path("dropped.bin"));
    QVERIFY(dlg->restoreFileValid());
    QCOMPARE(dlg->iapVersionLabel()->text(), QStringLiteral("VOQIAP-b V1.2"));
}

void TestKepUpgrade::closingAndDroppingDuringRun()
{
    QVERIFY(writeFile(path("run.bin"), firmware(64, 0)));
    QVERIFY(writeFile(path("other.bin"), firmware(96, 0, 0x1111)));
    // The device never answers packet 1: the run waits until it is stopped.
    setMemory(QJsonObject{{"drop_packets", QJsonArray{1}}});
    BroadcastSocket::setTimeoutScale(1.0);
    auto restoreScale = qScopeGuard([] { BroadcastSocket::setTimeoutScale(0.1); });
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("restoreFilePath"), path("run.bin"));
    KEPUpgradeDlg *dlg = open();
    dlg->sendButton()->click();
    QVERIFY(dlg->threadRunning());
    QVERIFY(!dlg->sendButton()->isEnabled());
    QVERIFY(!dlg->restoreSelectButton()->isEnabled());
    QVERIFY(!dlg->subnetEdit()->isEnabled());
    QVERIFY(!dlg->transferModeBox()->isEnabled());
    QVERIFY(dlg->stopButton()->isEnabled());

    // A drop is refused while the run goes on.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path("other.bin"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dlg, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dlg, &drop);
    QCOMPARE(dlg->restorePathEdit()->text(), path("run.bin"));
    QCOMPARE(dlg->restoreDeviceType(), kType);

    // Closing asks; No keeps the run and the window, Escape too.
    m_prompts.questionAnswer = QMessageBox::No;
    dlg->close();
    QTest::keyClick(dlg, Qt::Key_Escape);
    QCOMPARE(m_prompts.asked.size(), 2);
    QVERIFY(m_prompts.asked[0].endsWith("The transfer is still running,do you want to stop it?"));
    QVERIFY(dlg->isVisible());
    QVERIFY(dlg->threadRunning());

    m_prompts.questionAnswer = QMessageBox::Yes;
    dlg->close();
    QVERIFY(!dlg->threadRunning());
    QVERIFY(!dlg->isVisible());
    QCOMPARE(texts(), QStringList());
    QCOMPARE(settingsValue("restoreFilePath"), path("run.bin"));
}

void TestKepUpgrade::textsWhileWaiting_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("time");
    QTest::newRow("restore") << int(KEPUpgradeDlg::OperationRestore) << "Sending restore file in progress."
                             << "^\\d+ s$";
    QTest::newRow("backup") << int(KEPUpgradeDlg::OperationBackup) << "Backuping data in progress."
                            << "^\\d+ s\\.$";
}

void TestKepUpgrade::textsWhileWaiting()
{
    QFETCH(int, operation);
    QFETCH(QString, status);
    QFETCH(QString, time);
    // In "Continue" the packets start at once; packet 1 is never answered.
    QVERIFY(writeFile(path("w.bin"), firmware(64, 0)));
    setMemory(QJsonObject{{"drop_packets", QJsonArray{1}}, {"image", QString::fromLatin1(firmware(64, -1).toHex())}});
    BroadcastSocket::setTimeoutScale(1.0);
    auto restoreScale = qScopeGuard([] { BroadcastSocket::setTimeoutScale(0.1); });
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("restoreFilePath"), path("w.bin"));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("backupFilePath"), path("w-backup.bin"));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("transferMode"), QStringLiteral("1"));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("operationType"), QString::number(operation));
    KEPUpgradeDlg *dlg = open();
    dlg->sendButton()->click();
    QTRY_COMPARE(dlg->statusLabel()->text(), status);
    // The worker hands the two labels their texts one after the other: the
    // time may come a moment after the status.
    QTRY_VERIFY2(QRegularExpression(time).match(dlg->elapsedLabel()->text()).hasMatch(),
                 qPrintable(dlg->elapsedLabel()->text()));
    QTRY_VERIFY(dlg->progressBar()->isVisible());
    QCOMPARE(dlg->progressBar()->value(), 0);
    QVERIFY(dlg->threadRunning());
    dlg->stopButton()->click();
    QVERIFY(!dlg->threadRunning());
    QVERIFY(dlg->sendButton()->isEnabled());
    QCOMPARE(standardOps(), QList<quint16>());
    QCOMPARE(texts(), QStringList());
    QVERIFY(!QFile::exists(path("w-backup.bin")));
}

namespace {

// Stops the run while its type question is on the screen, then answers
// "No" (go on): the stop wins.
class StoppingPrompts : public AnsweringPrompts
{
public:
    KEPUpgradeDlg *dlg = nullptr;
    QMessageBox::StandardButton warning(QWidget *p, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons b, QMessageBox::StandardButton d) override
    {
        AnsweringPrompts::warning(p, title, text, b, d);
        dlg->pushButtonStop_clicked();
        return QMessageBox::No;
    }
};

} // namespace

void TestKepUpgrade::stopDuringTypeQuestion()
{
    StoppingPrompts prompts;
    Prompts::setHandler(&prompts);
    auto back = qScopeGuard([this] { Prompts::setHandler(&m_prompts); });
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{kSubnet, kDevice}}, {"values", QJsonObject{{"type", 0x0E5B}}}});
    QVERIFY(writeFile(path("q.bin"), firmware(64, 0)));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("restoreFilePath"), path("q.bin"));
    KEPUpgradeDlg *dlg = open();
    prompts.dlg = dlg;
    dlg->sendButton()->click();
    QTRY_COMPARE(prompts.asked.size(), 1);
    QVERIFY(!dlg->threadRunning());
    QTest::qWait(50);
    QCOMPARE(standardOps(), QList<quint16>{0x000E});
    QCOMPARE(distinct(memory().value("writes").toArray()).size(), 0);
    QCOMPARE(texts(), QStringList());
}

void TestKepUpgrade::runKeepsValuesCopiedAtSend()
{
    const QByteArray image = firmware(128, 0);
    QVERIFY(writeFile(path("first.bin"), image));
    QVERIFY(writeFile(path("second.bin"), firmware(96, 10, 0x2222)));
    QVERIFY(m_sim.setFaults(kSubnet, kDevice, QJsonObject{{"delay_ms", 30}}));
    setConfig(QStringLiteral("kepUpgrade"), QStringLiteral("restoreFilePath"), path("first.bin"));
    KEPUpgradeDlg *dlg = open();
    dlg->sendButton()->click();
    QVERIFY(dlg->threadRunning());
    // What code may still change while the run goes on.
    dlg->subnetEdit()->setText(QStringLiteral("7"));
    dlg->deviceEdit()->setText(QStringLiteral("8"));
    dlg->restorePathEdit()->setText(path("second.bin"));
    QVERIFY(dlg->isValidRestoreFile());
    QCOMPARE(dlg->restoreDeviceType(), 0x2222u);
    waitIdle();
    QCOMPARE(texts(), QStringList{"Success!"});
    QCOMPARE(memory().value("boot").toString(), QStringLiteral("0e5a0114"));
    QCOMPARE(QByteArray::fromHex(memory().value("store").toString().toLatin1()), image);
}

void TestKepUpgrade::cleanupTestCase()
{
    m_dlg.reset();
    Prompts::setHandler(nullptr);
    gl_socket.closeSocket();
    m_sim.stop();
}

QTEST_MAIN(TestKepUpgrade)
#include "tst_kepupgrade.moc"
