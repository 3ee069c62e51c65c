// The workbook writer (every cell a text cell, sheets in order, merges and
// widths, a failed save leaves the old file as it was) and the device-list
// export against simulated devices, read back with openpyxl.

#include "BusSim.h"
#include "MonitorPrompts.h"
#include "TestApp.h"

#include "core/Globals.h"
#include "core/widgets/SortTableWidget.h"
#include "database/QueryHelpers.h"
#include "mainwindow/ExcelDlg.h"
#include "mainwindow/MenuCommands.h"
#include "platform/XlsxDocument.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Every cell of every sheet: {"sheets": [...], "<sheet>": {"A1": [value, data_type]}}
// plus merged ranges and column widths.
const char kDump[] =
    "import openpyxl,sys,json\n"
    "wb=openpyxl.load_workbook(sys.argv[1])\n"
    "out={'sheets':wb.sheetnames}\n"
    "for ws in wb.worksheets:\n"
    "  out[ws.title]={c.coordinate:[c.value,c.data_type] for r in ws.iter_rows() for c in r if c.value is not None}\n"
    "  out[ws.title+'#merged']=sorted(str(m) for m in ws.merged_cells.ranges)\n"
    "  out[ws.title+'#widths']={k:v.width for k,v in ws.column_dimensions.items() if v.customWidth}\n"
    "print(json.dumps(out))\n";

QJsonObject dump(const QString &path)
{
    QString out, err;
    if (!voqtest::runPython(QString::fromLatin1(kDump), {path}, &out, &err))
        return QJsonObject{{"error", err}};
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

QJsonArray cell(const QString &text)
{
    return QJsonArray{text, "s"};
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void addRow(SortTableWidget &table, const QStringList &cells)
{
    const int r = table.rowCount();
    table.insertRow(r);
    for (int c = 0; c < cells.size(); ++c)
        table.setItem(r, c, new QTableWidgetItem(cells.at(c)));
}

QString remarkHex(const QByteArray &utf8)
{
    return QString::fromLatin1(utf8.leftJustified(20, '\0', true).toHex());
}

constexpr int kEightChannels = 0x7E01;
constexpr int kTwoChannels = 0x7E02;
constexpr int kNoChannels = 0x7E03;
constexpr int kNotLight = 0x7E04;

} // namespace

class TestExcelExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_sim.stop(); }

    void writerCellsAreText();
    void writerSheetsMergesWidths();
    void writerRefusals();
    void writerReplacesOldFile();
    void writerFailureKeepsOldFile();

    void exportLayout();
    void exportWithoutLightDevices();
    void closeDuringExport();
    void failedSaveReported();

private:
    bool runExport(ExcelDlg &dlg, SortTableWidget &table, const QString &path);

    voqtest::BusSim m_sim;
};

void TestExcelExport::initTestCase()
{
    voqtest::startCore();
    QJsonObject hall{{"subnet", 1}, {"device", 20}, {"type", kEightChannels},
                     {"memory", QJsonObject{{"channel_remarks", QJsonArray{remarkHex("Lamp one"), remarkHex(QByteArray("Λάμπα"))}},
                                            {"silent_channel_remarks", QJsonArray{3, 4, 5, 6, 7, 8}}}}};
    QJsonObject porch{{"subnet", 1}, {"device", 21}, {"type", kTwoChannels},
                      {"memory", QJsonObject{{"channel_remarks", QJsonArray{remarkHex("=1+1"), QString(40, QLatin1Char('f'))}}}}};
    QJsonObject keypad{{"subnet", 1}, {"device", 30}, {"type", kNotLight}};
    QJsonObject bare{{"subnet", 1}, {"device", 40}, {"type", kNoChannels}};
    QVERIFY2(m_sim.start(QJsonArray{hall, porch, keypad, bare}), qPrintable(m_sim.error()));
    gl_host_ip = QStringLiteral("192.168.1.20");
    QVERIFY(m_sim.openLink(gl_socket));
    BroadcastSocket::setTimeoutScale(0.25);

    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_channel where type in (?,?,?,?)"),
                                 {kEightChannels, kTwoChannels, kNoChannels, kNotLight}));
    for (auto [type, n] : {std::pair{kEightChannels, 8}, std::pair{kTwoChannels, 2}, std::pair{kNoChannels, 0}})
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_channel(type,model,channel) values(?,'M',?)"), {type, n}));
    const QList<QVariantList> online{{1, 20, kEightChannels}, {1, 21, kTwoChannels}, {1, 30, kNotLight}, {1, 40, kNoChannels}};
    for (const QVariantList &row : online)
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc)"
                                                    " values(1,?,?,?,'','','','')"),
                                     row));
}

// ---- writer ---------------------------------------------------------------------

void TestExcelExport::writerCellsAreText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.xlsx"));
    QXlsx::Document book;
    QVERIFY(book.addSheet(QStringLiteral("Texts")));
    const QList<QPair<QVariant, QString>> cells{
        {QStringLiteral("=1+1"), "=1+1"},
        {QStringLiteral("0012"), "0012"},
        {42, "42"},
        {QStringLiteral("1.50"), "1.50"},
        {QStringLiteral("TRUE"), "TRUE"},
        {QString::fromUtf8("Σαλόνι <&> \"x\""), QString::fromUtf8("Σαλόνι <&> \"x\"")},
        {QStringLiteral("  padded  "), "  padded  "},
        {QString::fromUtf8("bell\x07" "end"), QString::fromUtf8("bell\xEF\xBF\xBD" "end")},
    };
    for (int i = 0; i < cells.size(); ++i)
        QVERIFY(book.write(i + 1, 2, cells.at(i).first));
    // An empty text leaves the cell blank.
    QVERIFY(book.write(20, 1, QStringLiteral("gone")));
    QVERIFY(book.write(20, 1, QString()));
    QVERIFY(book.saveAs(path));
    const QJsonObject read = dump(path);
    QJsonObject expected;
    for (int i = 0; i < cells.size(); ++i)
        expected.insert(QStringLiteral("B%1").arg(i + 1), cell(cells.at(i).second));
    QCOMPARE(read.value("Texts").toObject(), expected);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cells.xlsx"});
}

void TestExcelExport::writerSheetsMergesWidths()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheets.xlsx"));
    QXlsx::Document book;
    QVERIFY(book.addSheet(QStringLiteral("Monthly Consumption")));
    QVERIFY(book.write(1, 1, QStringLiteral("Title")));
    QVERIFY(book.mergeCells(QXlsx::CellRange(1, 1, 1, 4), QXlsx::Format()));
    QVERIFY(book.setColumnWidth(1, 20));
    QVERIFY(book.addSheet(QStringLiteral("Annualy Consumption")));
    QVERIFY(book.write(3, 28, QStringLiteral("AB3")));
    QVERIFY(book.saveAs(path));
    const QJsonObject read = dump(path);
    QCOMPARE(read.value("sheets").toArray(), (QJsonArray{"Monthly Consumption", "Annualy Consumption"}));
    QCOMPARE(read.value("Monthly Consumption#merged").toArray(), QJsonArray{"A1:D1"});
    QCOMPARE(read.value("Monthly Consumption#widths").toObject().value("A").toDouble(), 20.0);
    QCOMPARE(read.value("Annualy Consumption").toObject(), (QJsonObject{{"AB3", cell("AB3")}}));
    // A workbook without a sheet of its own still opens.
    const QString empty = dir.filePath(QStringLiteral("empty.xlsx"));
    QVERIFY(QXlsx::Document().saveAs(empty));
    QCOMPARE(dump(empty).value("sheets").toArray().size(), 1);
}

void TestExcelExport::writerRefusals()
{
    QXlsx::Document book;
    QVERIFY(book.addSheet(QStringLiteral("Light devices")));
    QVERIFY(!book.addSheet(QStringLiteral("light DEVICES")));
    QVERIFY(!book.addSheet(QString()));
    QVERIFY(!book.addSheet(QStringLiteral("a/b")));
    QVERIFY(!book.addSheet(QString(32, QLatin1Char('x'))));
    QVERIFY(book.addSheet(QString(31, QLatin1Char('x'))));
    QVERIFY(!book.write(0, 1, QStringLiteral("x")));
    QVERIFY(!book.write(1, 0, QStringLiteral("x")));
    QVERIFY(!book.mergeCells(QXlsx::CellRange(2, 2, 1, 1)));
    QCOMPARE(book.sheetNames(), (QStringList{"Light devices", QString(31, QLatin1Char('x'))}));
    QTemporaryDir dir;
    QVERIFY(!book.saveAs(dir.filePath(QStringLiteral("missing/book.xlsx"))));
    QVERIFY(!book.saveAs(dir.path()));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

void TestExcelExport::writerReplacesOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.xlsx"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("not a workbook");
    old.close();
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QXlsx::Document book;
    book.write(1, 1, QStringLiteral("new"));
    QVERIFY(book.saveAs(path));
    QCOMPARE(dump(path).value("Sheet1").toObject(), (QJsonObject{{"A1", cell("new")}}));
    QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOther);
}

void TestExcelExport::writerFailureKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.xlsx"));
    QXlsx::Document small;
    small.write(1, 1, QStringLiteral("old"));
    QVERIFY(small.saveAs(path));
    const QByteArray before = fileBytes(path);

    // A workbook far larger than the file size the process may write.
    QXlsx::Document big;
    for (int r = 1; r <= 2000; ++r)
        big.write(r, 1, QString::number(QRandomGenerator::global()->generate64(), 36));
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = 8192;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool ok = big.saveAs(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QVERIFY(!ok);
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.xlsx"});
}

// ---- export ------------------------------------------------------------------------

bool TestExcelExport::runExport(ExcelDlg &dlg, SortTableWidget &table, const QString &path)
{
    dlg.deviceList = &table;
    dlg.filePath = path;
    dlg.show();
    dlg.start();
    // The dialog closes itself when the workbook is written.
    return QTest::qWaitFor([&] { return !dlg.isVisible() && !dlg.threadRunning(); }, 30000);
}

void TestExcelExport::exportLayout()
{
    SortTableWidget table;
    table.setColumnCount(6);
    addRow(table, {"", "1", "20", "DIM-8", "Hall", "Eight channels"});
    addRow(table, {"", "1", "30", "KEY-4", "Keypad", "No outputs"});
    addRow(table, {"", "1", "40", "BARE", "Bare", "Zero channels"});
    addRow(table, {"", "1", "21", "REL-2", "=1+1", "Two channels"});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("devices.xlsx"));
    m_sim.clearLog();
    ExcelDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Export Excel"));
    QVERIFY(runExport(dlg, table, path));
    QVERIFY(dlg.saved());
    QCOMPARE(dlg.findChild<QProgressBar *>()->value(), 100);

    const QJsonObject read = dump(path);
    QCOMPARE(read.value("sheets").toArray(), (QJsonArray{"Light devices", "All devices"}));
    // Blocks at rows 1, 1 + 8 + 5 = 14, 14 + 0 + 5 = 19.
    QJsonObject light{
        {"A1", cell("Comment:")}, {"B1", cell("Hall")},
        {"A2", cell("Subnet ID")}, {"B2", cell("Device ID")}, {"C2", cell("Model")}, {"D2", cell("Description")},
        {"A3", cell("1")}, {"B3", cell("20")}, {"C3", cell("DIM-8")}, {"D3", cell("Eight channels")},
        {"A5", cell("CH1")}, {"B5", cell("Lamp one")},
        {"A6", cell("CH2")}, {"B6", cell(QString::fromUtf8("Λάμπα"))},
        {"A14", cell("Comment:")}, {"B14", cell("Bare")},
        {"A15", cell("Subnet ID")}, {"B15", cell("Device ID")}, {"C15", cell("Model")}, {"D15", cell("Description")},
        {"A16", cell("1")}, {"B16", cell("40")}, {"C16", cell("BARE")}, {"D16", cell("Zero channels")},
        {"A19", cell("Comment:")}, {"B19", cell("=1+1")},
        {"A20", cell("Subnet ID")}, {"B20", cell("Device ID")}, {"C20", cell("Model")}, {"D20", cell("Description")},
        {"A21", cell("1")}, {"B21", cell("21")}, {"C21", cell("REL-2")}, {"D21", cell("Two channels")},
        {"A23", cell("CH1")}, {"B23", cell("=1+1")},
        {"A24", cell("CH2")}, // all 0xFF: an empty comment
    };
    for (int c = 3; c <= 8; ++c) {
        light.insert(QStringLiteral("A%1").arg(4 + c), cell(QStringLiteral("CH%1").arg(c)));
        light.insert(QStringLiteral("B%1").arg(4 + c), cell(QStringLiteral("Device is offline")));
    }
    const QJsonObject gotLight = read.value("Light devices").toObject();
    for (const QString &key : light.keys())
        QVERIFY2(gotLight.value(key) == light.value(key), qPrintable(key));
    QCOMPARE(gotLight.keys(), light.keys());

    const QJsonObject all{
        {"A1", cell("Subnet ID")}, {"B1", cell("Device ID")}, {"C1", cell("Model")}, {"D1", cell("Comment")}, {"E1", cell("Description")},
        {"A2", cell("1")}, {"B2", cell("20")}, {"C2", cell("DIM-8")}, {"D2", cell("Hall")}, {"E2", cell("Eight channels")},
        {"A3", cell("1")}, {"B3", cell("30")}, {"C3", cell("KEY-4")}, {"D3", cell("Keypad")}, {"E3", cell("No outputs")},
        {"A4", cell("1")}, {"B4", cell("40")}, {"C4", cell("BARE")}, {"D4", cell("Bare")}, {"E4", cell("Zero channels")},
        {"A5", cell("1")}, {"B5", cell("21")}, {"C5", cell("REL-2")}, {"D5", cell("=1+1")}, {"E5", cell("Two channels")},
    };
    QCOMPARE(read.value("All devices").toObject(), all);

    // The requests: channels 1 and 2 of 1/20 once, channel 3 for every
    // try, none after it; both channels of 1/21; nothing to 1/30 or 1/40.
    QStringList requests;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        if (f.size() >= 26 && quint8(f[21]) == 0xF0 && quint8(f[22]) == 0x0E)
            requests << QStringLiteral("%1/%2:%3").arg(quint8(f[23])).arg(quint8(f[24])).arg(quint8(f[25]));
    QCOMPARE(requests, (QStringList{"1/20:1", "1/20:2", "1/20:3", "1/20:3", "1/20:3", "1/21:1", "1/21:2"}));
}

void TestExcelExport::exportWithoutLightDevices()
{
    SortTableWidget table;
    table.setColumnCount(6);
    addRow(table, {"", "1", "30", "KEY-4", "Keypad", ""});
    addRow(table, {"", "9", "9", "GONE", "Not online", ""}); // no tbl_online row: type 0
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.xlsx"));
    ExcelDlg dlg;
    QVERIFY(runExport(dlg, table, path));
    const QJsonObject read = dump(path);
    QCOMPARE(read.value("sheets").toArray(), (QJsonArray{"Light devices", "All devices"}));
    QVERIFY(read.value("Light devices").toObject().isEmpty());
    // Header, then four texts per device: an empty description is a blank cell.
    QCOMPARE(read.value("All devices").toObject().size(), 13);
    QCOMPARE(read.value("All devices").toObject().value("D3").toArray(), cell("Not online"));
}

void TestExcelExport::closeDuringExport()
{
    MonitorPrompts prompts;
    SortTableWidget table;
    table.setColumnCount(6);
    addRow(table, {"", "1", "20", "DIM-8", "Hall", ""});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stopped.xlsx"));
    // Every channel request of the device waits its whole time-out now.
    QVERIFY(m_sim.setFaults(1, 20, QJsonObject{{"silent", true}}));
    BroadcastSocket::setTimeoutScale(1);
    ExcelDlg dlg;
    dlg.deviceList = &table;
    dlg.filePath = path;
    dlg.show();
    m_sim.clearLog();
    dlg.start();
    QVERIFY(dlg.threadRunning());
    // Closing while the first channel request waits for its answer.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim.frames(QStringLiteral("in")).isEmpty(), 5000);
    if (!qEnvironmentVariableIsEmpty("VOQ_SCREENSHOT_DIR"))
        dlg.grab().save(qEnvironmentVariable("VOQ_SCREENSHOT_DIR") + QStringLiteral("/excel.png"));
    prompts.answer = QMessageBox::No;
    QVERIFY(!dlg.close());
    QVERIFY(dlg.threadRunning());
    QVERIFY(dlg.isVisible());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(dlg.isVisible());
    QCOMPARE(prompts.warnings, (QStringList{"warning|Exporting..., are you sure to end export excel?", "warning|Exporting..., are you sure to end export excel?"}));
    prompts.answer = QMessageBox::Yes;
    QVERIFY(dlg.close());
    QVERIFY(!dlg.threadRunning());
    BroadcastSocket::setTimeoutScale(0.25);
    QVERIFY(m_sim.setFaults(1, 20, QJsonObject()));
    // The workbook is still written, every channel offline.
    QVERIFY(dlg.saved());
    const QJsonObject light = dump(path).value("Light devices").toObject();
    for (int c = 1; c <= 8; ++c)
        QCOMPARE(light.value(QStringLiteral("B%1").arg(4 + c)).toArray(), cell("Device is offline"));
    QCOMPARE(prompts.warnings.size(), 3);
}

void TestExcelExport::failedSaveReported()
{
    MonitorPrompts prompts;
    QTemporaryDir dir;
    prompts.savePath = dir.filePath(QStringLiteral("missing/devices.xlsx"));
    prompts.onExec = [](QDialog *d) {
        QVERIFY(QTest::qWaitFor([d] { return !d->isVisible(); }, 30000));
    };
    SortTableWidget table;
    table.setColumnCount(6);
    addRow(table, {"", "1", "30", "KEY-4", "Keypad", ""});
    QStringList messages;
    MenuCommands::exportExcel(nullptr, &table, [&](const QString &t, InfoAudioType k) {
        messages << t;
        QCOMPARE(k, InfoAudioError);
    });
    QCOMPARE(messages, QStringList{"Failed To Export Excel!"});
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
