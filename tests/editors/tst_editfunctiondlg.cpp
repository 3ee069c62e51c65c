// The key editor against a simulated device: which rows Save writes and how
// (operation, record length, prefix and echo), the messages of a silent or
// refusing device, the copy back into the opener's table, the paste to
// another key, the close question, the synchronous-modify boxes, the
// command editor's exchange, and rows that a visit must leave unchanged.
#include "BusWaits.h"
#include "EditorBus.h"
#include "worker/WorkerTestSeams.h"

#include "controls/EasyCommandCtrl.h"
#include "controls/MultiListCtrl.h"
#include "core/Globals.h"
#include "core/bus/BroadcastSocket.h"
#include "core/widgets/ThreadTableWidget.h"
#include "editors/EditFunctionDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const int kSubnet = 1;
const int kDevice = 30;

const QList<QStringList> kRows{
    {"1", "Scene Switch", "1", "12", "3(Area NO.)", "5(Scene NO.)", "N/A", "N/A"},
    {"2", "Single Channel Lighting", "1", "20", "3(Channel NO.)", "100(Intensity %)", "01:30(Running Time(mm:ss))",
     "N/A"},
    {"3", "Curtain Switch", "1", "21", "2(Curtain NO.)", "On", "N/A", "N/A"},
};

class AnsweringPrompts : public PromptHandler
{
public:
    AnsweringPrompts() { Prompts::setHandler(this); }
    ~AnsweringPrompts() override { Prompts::setHandler(nullptr); }
    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override
    {
        asked << (title + "|" + text);
        return buttons.testFlag(answer) ? answer : QMessageBox::Ok;
    }
    QMessageBox::StandardButton answer = QMessageBox::No;
    QStringList asked;
};

} // namespace

class TestEditFunctionDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveWritesChangedRowsAndCopiesBack();
    void silentRowStopsSaveAndSecondSaveResumes();
    void refusedWrite_data();
    void refusedWrite();
    void writeForms_data();
    void writeForms();
    void pasteWritesEveryRowUnderNewKey();
    void closeQuestion();
    void closingWhileSavingWaits();
    void visitLeavesRowUnchanged();
    void typeChangeSetsModbusSuffixes();
    void synchronousModify();
    void synchronousIntensityAndRunningTime();
    void easyCommandExchange();
    void missingOpenerCellsAndEmptyTable();

private:
    EditFunctionDlg *open(const QList<QStringList> &rows, const std::function<void(EditFunctionDlg &)> &set = {});
    void waitIdle();
    QList<QByteArray> written(quint16 op);
    QLineEdit *lineEdit(int column);
    QComboBox *combo(int column);
    QStringList openerRow(int row);
    QStringList dialogRow(int row);
    void setMemory(const QJsonObject &memory);

    voqtest::BusSim m_sim;
    std::unique_ptr<ThreadTableWidget> m_opener;
    std::unique_ptr<EditFunctionDlg> m_dlg;
    QStringList m_messages;
    QList<int> m_kinds;
    std::unique_ptr<RecordingSound> m_sound;
    // The tests count the frames each save sends: a device that answers is
    // waited for as on a real bus, so that a late answer on a busy machine
    // never makes the tool send a row again. Parts where the device stays
    // silent shorten the waits.
    voqtest::TestBusWaits m_waits;
};

void TestEditFunctionDlg::initTestCase()
{
    QVERIFY2(editortest::startBus(m_sim, QJsonArray{QJsonObject{{"subnet", kSubnet}, {"device", kDevice}, {"type", 428}}}), qPrintable(m_sim.error()));
    gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online"));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc)"
                                                " values(0,?,?,428,'1-30-VOQ-R8','VOQ-R8','Hall <b>keys</b>','')"),
                                 {kSubnet, kDevice}));
}

void TestEditFunctionDlg::init()
{
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    setMemory({{"silent_numbers", QJsonArray()}, {"wrong_prefix_echo", false}});
    m_sim.clearLog();
    m_messages.clear();
    m_kinds.clear();
    m_sound = std::make_unique<RecordingSound>();
    m_waits.answering();
}

void TestEditFunctionDlg::cleanup()
{
    if (m_dlg)
        waitIdle();
    m_dlg.reset();
    m_opener.reset();
    m_sound.reset();
    m_waits.end();
}

void TestEditFunctionDlg::setMemory(const QJsonObject &memory)
{
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{kSubnet, kDevice}}, {"values", QJsonObject{{"memory", memory}}}});
}

EditFunctionDlg *TestEditFunctionDlg::open(const QList<QStringList> &rows,
                                           const std::function<void(EditFunctionDlg &)> &set)
{
    m_dlg.reset();
    m_opener = std::make_unique<ThreadTableWidget>(0, 8);
    for (int r = 0; r < rows.size(); ++r) {
        m_opener->insertRow(r);
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isNull())
                m_opener->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    }
    m_dlg = std::make_unique<EditFunctionDlg>();
    m_dlg->setDeviceInfo(kSubnet, kDevice, 428, QStringLiteral("1-30-VOQ-R8"), QStringLiteral("VOQ-R8"), QString());
    m_dlg->firmwareVersion = 2.0f;
    m_dlg->commandTable = m_opener.get();
    m_dlg->writeOpcode = 0xDC2D;
    m_dlg->recordLength = 9;
    m_dlg->currentKey = 5;
    if (set)
        set(*m_dlg);
    m_dlg->initDlgCtrl();
    connect(m_dlg.get(), &MyDialog::signalsMessage, this, [this](QString text, InfoAudioType type) {
        m_messages << text;
        m_kinds << int(type);
    });
    m_dlg->show();
    return m_dlg.get();
}

void TestEditFunctionDlg::waitIdle()
{
    QVERIFY(editortest::waitIdle(m_dlg.get()));
}

QList<QByteArray> TestEditFunctionDlg::written(quint16 op)
{
    return editortest::written(m_sim, op);
}

QLineEdit *TestEditFunctionDlg::lineEdit(int column)
{
    return qobject_cast<QLineEdit *>(m_dlg->table()->cellWidgetData[column].widget);
}

QComboBox *TestEditFunctionDlg::combo(int column)
{
    return qobject_cast<QComboBox *>(m_dlg->table()->cellWidgetData[column].widget);
}

QStringList TestEditFunctionDlg::openerRow(int row)
{
    QStringList texts;
    for (int c = 0; c < 8; ++c)
        texts << (m_opener->item(row, c) ? m_opener->item(row, c)->text() : QStringLiteral("<none>"));
    return texts;
}

QStringList TestEditFunctionDlg::dialogRow(int row)
{
    const CommandRowTexts texts = m_dlg->rowTexts(row);
    QStringList out;
    for (const QString &cell : texts.cells)
        out << cell;
    return out;
}

void TestEditFunctionDlg::saveWritesChangedRowsAndCopiesBack()
{
    EditFunctionDlg *dlg = open(kRows);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Edit Key Function"));
    QCOMPARE(dlg->currentKeyLabel()->text(), QStringLiteral("5"));
    QCOMPARE(dlg->commentLabel()->text(), QStringLiteral("Hall <b>keys</b>"));
    QCOMPARE(dlg->commentLabel()->textFormat(), Qt::PlainText);
    QVERIFY(!dlg->modified);

    dlg->enterRow(0);
    QVERIFY(!dlg->modified);
    QVERIFY(lineEdit(2));
    lineEdit(2)->setText("7");
    QVERIFY(dlg->modified);
    if (qEnvironmentVariableIsSet("VOQ_SCREENSHOT_DIR"))
        QVERIFY(dlg->grab().save(qEnvironmentVariable("VOQ_SCREENSHOT_DIR") + "/editfunctiondlg.png"));
    dlg->enterRow(2);
    QCOMPARE(dialogRow(0).at(2), QStringLiteral("7"));
    lineEdit(3)->setText("44");
    QTest::mouseClick(dlg->saveButton(), Qt::LeftButton);
    waitIdle();

    QCOMPARE(written(0xDC2D), (QList<QByteArray>{"050155070c03050000", "05035c012c02010000"}));
    QCOMPARE(m_messages, QStringList{"Success!"});
    QCOMPARE(m_kinds, QList<int>{InfoAudioSuccess});
    QVERIFY(!dlg->modified);
    QCOMPARE(openerRow(0), (QStringList{"1", "Scene Switch", "7", "12", "3(Area NO.)", "5(Scene NO.)", "N/A", "N/A"}));
    QCOMPARE(openerRow(1), kRows[1]);
    QCOMPARE(openerRow(2), (QStringList{"3", "Curtain Switch", "1", "44", "2(Curtain NO.)", "On", "N/A", "N/A"}));

    // The device keeps what was written: a read of the list answers it.
    QByteArray reply;
    voqtest::runInWorker([&reply] {
        unsigned char ask[] = {5, 1};
        if (gl_socket.getCmdResult(13, 0xDC2B, kSubnet, kDevice, ask, 2, 0, 3, 2000, unsigned(-1)))
            reply = gl_socket.reply().data();
    });
    QCOMPARE(reply.toHex(), QByteArray("050155070c03050000"));

    // Nothing left to save: no request, no message.
    m_sim.clearLog();
    m_messages.clear();
    dlg->pushButtonOk_clicked();
    waitIdle();
    QVERIFY(written(0xDC2D).isEmpty());
    QVERIFY(m_messages.isEmpty());
}

void TestEditFunctionDlg::silentRowStopsSaveAndSecondSaveResumes()
{
    setMemory({{"silent_numbers", QJsonArray{2}}});
    EditFunctionDlg *dlg = open(kRows);
    const char *subnets[] = {"7", "8", "9"};
    for (int r = 0; r < 3; ++r) {
        dlg->enterRow(r);
        lineEdit(2)->setText(subnets[r]);
    }
    dlg->pushButtonOk_clicked();
    waitIdle();
    const QByteArray second("05025908140364005a");
    QCOMPARE(written(0xDC2D), (QList<QByteArray>{"050155070c03050000", second, second, second}));
    QCOMPARE(m_messages, QStringList{"Save 2th Command (Time Out)!"});
    QCOMPARE(m_kinds, QList<int>{InfoAudioError});
    QVERIFY(dlg->modified);
    QCOMPARE(openerRow(0).at(2), QStringLiteral("7"));
    QCOMPARE(openerRow(1).at(2), QStringLiteral("1"));
    QCOMPARE(openerRow(2).at(2), QStringLiteral("1"));
    QVERIFY(dlg->saveButton()->isEnabled());

    setMemory({{"silent_numbers", QJsonArray()}});
    m_sim.clearLog();
    m_messages.clear();
    dlg->pushButtonOk_clicked();
    waitIdle();
    QCOMPARE(written(0xDC2D), (QList<QByteArray>{second, "05035c091502010000"}));
    QCOMPARE(m_messages, QStringList{"Success!"});
    QCOMPARE(openerRow(1).at(2), QStringLiteral("8"));
    QCOMPARE(openerRow(2).at(2), QStringLiteral("9"));
}

void TestEditFunctionDlg::refusedWrite_data()
{
    QTest::addColumn<bool>("checkResult");
    QTest::newRow("result checked") << true;
    QTest::newRow("result not checked") << false;
}

void TestEditFunctionDlg::refusedWrite()
{
    QFETCH(bool, checkResult);
    m_sim.setFaults(kSubnet, kDevice, QJsonObject{{"fail_result", 1}});
    EditFunctionDlg *dlg = open(kRows, [checkResult](EditFunctionDlg &d) { d.checkResult = checkResult; });
    dlg->enterRow(0);
    lineEdit(2)->setText("7");
    dlg->enterRow(1);
    lineEdit(2)->setText("8");
    dlg->pushButtonOk_clicked();
    waitIdle();
    QCOMPARE(written(0xDC2D).size(), 1);
    QCOMPARE(m_messages, QStringList{"Failed To Save 1th Command!"});
    QCOMPARE(m_kinds, QList<int>{InfoAudioError});
    QVERIFY(dlg->modified);
    QCOMPARE(openerRow(0), kRows[0]);
}

void TestEditFunctionDlg::writeForms_data()
{
    QTest::addColumn<int>("opcode");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("wrongEcho");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("tries");
    QTest::addColumn<QString>("message");
    QTest::newRow("panel key, 10 bytes") << 0xE002 << 10 << false << 0 << false << QByteArray("050155070c0305000000")
                                         << 1 << "Success!";
    QTest::newRow("double click offset 49") << 0xE002 << 10 << false << 49 << false
                                            << QByteArray("053255070c0305000000") << 1 << "Success!";
    QTest::newRow("RS-232 table") << 0xE416 << 9 << false << 0 << false << QByteArray("050155070c03050000") << 1
                                  << "Success!";
    QTest::newRow("RS-485 table") << 0xDA57 << 9 << false << -1 << false << QByteArray("050055070c03050000") << 1
                                  << "Success!";
    QTest::newRow("meter prefix") << 0xDC2D << 9 << true << -1 << false << QByteArray("01050055070c03050000") << 1
                                  << "Success!";
    QTest::newRow("meter prefix not echoed") << 0xDC2D << 9 << true << -1 << true
                                             << QByteArray("01050055070c03050000") << 3
                                             << "Save 1th Command (Time Out)!";
}

void TestEditFunctionDlg::writeForms()
{
    QFETCH(int, opcode);
    QFETCH(int, length);
    QFETCH(bool, prefix);
    QFETCH(int, offset);
    QFETCH(bool, wrongEcho);
    QFETCH(QByteArray, frame);
    QFETCH(int, tries);
    QFETCH(QString, message);
    setMemory({{"wrong_prefix_echo", wrongEcho}});
    EditFunctionDlg *dlg = open(kRows, [&](EditFunctionDlg &d) {
        d.writeOpcode = quint16(opcode);
        d.recordLength = quint8(length);
        d.usePrefix = prefix;
        d.prefixValue = 0x101; // its low byte is sent
        d.commandNoOffset = offset;
        d.checkResult = true;
    });
    dlg->enterRow(0);
    lineEdit(2)->setText("7");
    dlg->pushButtonOk_clicked();
    waitIdle();
    QList<QByteArray> expected;
    for (int i = 0; i < tries; ++i)
        expected << frame;
    QCOMPARE(written(quint16(opcode)), expected);
    QCOMPARE(m_messages, QStringList{message});
}

void TestEditFunctionDlg::pasteWritesEveryRowUnderNewKey()
{
    m_opener = std::make_unique<ThreadTableWidget>(0, 8);
    for (const QStringList &row : kRows)
        m_opener->appendRow(row);
    EditFunctionDlg copy; // the key page's copy: never shown
    copy.setDeviceInfo(kSubnet, kDevice, 428, QString(), QString(), QString());
    copy.commandTable = m_opener.get();
    copy.writeOpcode = 0xE002;
    copy.recordLength = 10;
    copy.currentKey = 2;
    copy.initDlgCtrl();
    m_opener->setItemText(0, 2, "99"); // the source changes after the copy
    copy.currentKey = 9;
    bool ok = false;
    voqtest::runInWorker([&] { ok = copy.sendCommand(); });
    QVERIFY(ok);
    QCOMPARE(written(0xE002), (QList<QByteArray>{"090155010c0305000000", "09025901140364005a00",
                                                 "09035c01150201000000"}));
    QCOMPARE(m_opener->item(0, 2)->text(), QStringLiteral("99"));
    QVERIFY(!copy.modified);

    m_sim.clearLog();
    m_sim.setFaults(kSubnet, kDevice, QJsonObject{{"silent", true}});
    m_waits.silent();
    voqtest::runInWorker([&] { ok = copy.sendCommand(); });
    QVERIFY(!ok);
    QCOMPARE(written(0xE002).size(), 3); // three tries of the first row, then it gave up
    QCOMPARE(written(0xE002).first(), QByteArray("090155010c0305000000"));
}

void TestEditFunctionDlg::closeQuestion()
{
    AnsweringPrompts prompts;
    const QString question("warning|The data has been changed,do you want to save it?");
    EditFunctionDlg *dlg = open(kRows);
    dlg->close(); // nothing changed: no question
    QVERIFY(!dlg->isVisible());
    QVERIFY(prompts.asked.isEmpty());

    dlg->show();
    dlg->enterRow(0);
    lineEdit(2)->setText("7");
    prompts.answer = QMessageBox::No;
    QTest::keyClick(dlg, Qt::Key_Escape);
    QCOMPARE(prompts.asked, QStringList{question});
    QVERIFY(!dlg->isVisible());
    QVERIFY(written(0xDC2D).isEmpty());

    dlg->show();
    prompts.asked.clear();
    prompts.answer = QMessageBox::Yes;
    QVERIFY(!dlg->close());
    QCOMPARE(prompts.asked, QStringList{question});
    QVERIFY(dlg->isVisible());
    waitIdle();
    QCOMPARE(written(0xDC2D), QList<QByteArray>{"050155070c03050000"});
    QCOMPARE(m_messages, QStringList{"Success!"});
    QVERIFY(dlg->close());
    QCOMPARE(prompts.asked.size(), 1);
}

void TestEditFunctionDlg::closingWhileSavingWaits()
{
    AnsweringPrompts prompts;
    m_sim.setFaults(kSubnet, kDevice, QJsonObject{{"silent", true}});
    m_waits.silent();
    EditFunctionDlg *dlg = open(kRows);
    dlg->enterRow(0);
    lineEdit(2)->setText("7");
    dlg->pushButtonOk_clicked();
    QVERIFY(dlg->threadRunning());
    QTest::keyClick(dlg, Qt::Key_Escape);
    QVERIFY(!dlg->close());
    dlg->reject();
    QVERIFY(dlg->isVisible());
    QVERIFY(prompts.asked.isEmpty());
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Save 1th Command (Time Out)!"});
    QVERIFY(dlg->isVisible());
}

void TestEditFunctionDlg::visitLeavesRowUnchanged()
{
    // A SubID the editor cannot show (255), a DevID above the range and a
    // type this device does not offer.
    const QStringList odd{"4", "Dim Up", "255", "300", "1(Channel NO.)", "2", "N/A", "N/A"};
    EditFunctionDlg *dlg = open(kRows + QList<QStringList>{odd});
    dlg->enterRow(3);
    QCOMPARE(lineEdit(2)->text(), QStringLiteral("254"));
    QCOMPARE(combo(1)->currentText(), QStringLiteral("Invalid Switch"));
    dlg->enterRow(3); // the edited row again: nothing happens
    QCOMPARE(lineEdit(2)->text(), QStringLiteral("254"));
    dlg->enterRow(0);
    QCOMPARE(dialogRow(3), odd);
    QVERIFY(!dlg->modified);
    dlg->pushButtonOk_clicked();
    QCOMPARE(dialogRow(0), kRows[0]);
    waitIdle();
    QVERIFY(written(0xDC2D).isEmpty());
    QVERIFY(m_messages.isEmpty());
}

void TestEditFunctionDlg::typeChangeSetsModbusSuffixes()
{
    EditFunctionDlg *dlg = open(kRows);
    dlg->enterRow(0);
    QCOMPARE(combo(1)->currentText(), QStringLiteral("Scene Switch"));
    combo(1)->setCurrentText("Modbus Coil");
    QVERIFY(dlg->modified);
    dlg->enterRow(1);
    QCOMPARE(dialogRow(0).mid(1, 3), (QStringList{"Modbus Coil", "1(IPPort DevID)", "12(Modbus DevID)"}));
    QCOMPARE(dialogRow(1).at(2), QString()); // its editors show the row meanwhile
    dlg->enterRow(2);
    QCOMPARE(dialogRow(1), kRows[1]);
}

void TestEditFunctionDlg::synchronousModify()
{
    EditFunctionDlg *dlg = open(kRows);
    dlg->checkBoxType()->setChecked(true);
    dlg->checkBoxSubnetId()->setChecked(true);
    dlg->enterRow(1);
    combo(1)->setCurrentText("Curtain Switch");
    QCOMPARE(dialogRow(0), (QStringList{"1", "Curtain Switch", "1", "12", "3(Area NO.)", "5(Scene NO.)", "N/A", "N/A"}));
    QCOMPARE(dialogRow(2), kRows[2]);
    lineEdit(2)->setText("9");
    QCOMPARE(dialogRow(0).at(2), QStringLiteral("9"));
    QCOMPARE(dialogRow(2).at(2), QStringLiteral("9"));
    dlg->checkBoxDeviceId()->setChecked(false);
    lineEdit(3)->setText("77");
    QCOMPARE(dialogRow(0).at(3), QStringLiteral("12"));
    dlg->pushButtonOk_clicked();
    waitIdle();
    // Every row is now a curtain command on subnet 9; the edited row's
    // channel text is no curtain number, so its editor started at 1.
    QCOMPARE(written(0xDC2D), (QList<QByteArray>{"05015c090c03000000", "05025c094d01000000", "05035c091502010000"}));
}

void TestEditFunctionDlg::synchronousIntensityAndRunningTime()
{
    QList<QStringList> rows = kRows;
    rows << QStringList{"4", "Single Channel Lighting", "1", "22", "4(Channel NO.)", "10(Intensity %)",
                        "0:5(Running Time(mm:ss))", "N/A"};
    EditFunctionDlg *dlg = open(rows);
    dlg->enterRow(1);
    emit dlg->table()->cellWidgetScrollBarValueChanged(5, 40); // not ticked: this row only
    QCOMPARE(dialogRow(3).at(5), QStringLiteral("10(Intensity %)"));
    dlg->checkBoxIntensity()->setChecked(true);
    dlg->checkBoxPrm3()->setChecked(true);
    emit dlg->table()->cellWidgetScrollBarValueChanged(5, 40);
    emit dlg->table()->cellWidgetTimeCtrlValueChanged(6, "1:30");
    QCOMPARE(dialogRow(3).at(5), QStringLiteral("40(Intensity %)"));
    QCOMPARE(dialogRow(3).at(6), QStringLiteral("1:30(Running Time(mm:ss))"));
    QCOMPARE(dialogRow(0), kRows[0]);
    QCOMPARE(dialogRow(2), kRows[2]);
    QVERIFY(dlg->modified);
}

void TestEditFunctionDlg::easyCommandExchange()
{
    QList<QStringList> rows = kRows;
    rows << QStringList{"2", "Curtain Switch", "1", "23", "1", "Off", "N/A", "N/A"};
    EditFunctionDlg *dlg = open(rows);
    EasyCommand command;
    command.subId = 1;
    command.devId = 9;
    command.type = 0x55;
    command.prm1 = 4;
    command.prm2 = 6;
    command.setCommandNo("9");
    emit dlg->easyCommandCtrl()->valueChanged(command); // no such row
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!dlg->modified);

    dlg->enterRow(0);
    command.setCommandNo("2");
    emit dlg->easyCommandCtrl()->valueChanged(command);
    QCOMPARE(dlg->currentRow, -1);
    QCOMPARE(dialogRow(1).mid(0, 4), (QStringList{"2", "Scene Switch", "1", "9"}));
    QVERIFY(dialogRow(1).at(4).startsWith("4"));
    QVERIFY(dialogRow(1).at(5).startsWith("6"));
    QCOMPARE(dialogRow(3), rows[3]);
    QCOMPARE(m_messages, QStringList{"Success!"});
    QVERIFY(dlg->modified);

    emit dlg->easyCommandCtrl()->signalsMessage("No such scene");
    QCOMPARE(m_messages.last(), QStringLiteral("No such scene"));
    QCOMPARE(m_kinds.last(), int(InfoAudioError));
}

void TestEditFunctionDlg::missingOpenerCellsAndEmptyTable()
{
    QStringList gap = kRows[0];
    gap[7] = QString(); // no item in the opener's cell
    EditFunctionDlg *dlg = open({gap});
    QCOMPARE(dialogRow(0).at(7), QString(""));
    dlg->modified = true;
    dlg->pushButtonOk_clicked();
    waitIdle();
    QVERIFY(written(0xDC2D).isEmpty()); // "" equals the missing cell
    QCOMPARE(m_messages, QStringList{"Success!"});

    m_messages.clear();
    dlg = open({});
    QCOMPARE(dlg->table()->rowCount(), 0);
    dlg->pushButtonOk_clicked();
    waitIdle();
    QVERIFY(written(0xDC2D).isEmpty());
    QVERIFY(m_messages.isEmpty());
}

QTEST_MAIN(TestEditFunctionDlg)
#include "tst_editfunctiondlg.moc"
