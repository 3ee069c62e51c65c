// The parameter editors in the three editors (starting values, limits,
// warnings, write-back texts, rows a visit leaves alone) and the motion-sensor
// and sensor editors' writes captured from the simulated bus.
#include "BusWaits.h"
#include "EditorBus.h"
#include "worker/WorkerTestSeams.h"

#include "controls/MultiListCtrl.h"
#include "controls/ScrollBar.h"
#include "controls/TimeCtrl.h"
#include "core/Globals.h"
#include "core/bus/BroadcastSocket.h"
#include "core/widgets/ThreadTableWidget.h"
#include "editors/EditFunctionDlg.h"
#include "editors/EditPIRCommandDlg.h"
#include "editors/EditSensorFunctionDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

const int kSubnet = 1;
const int kPir = 31;    // ceiling PIR sensor, type 133
const int kSensor = 32; // 10-function sensor, type 309

enum Editor { Key, Pir, Sensor };

} // namespace

Q_DECLARE_METATYPE(Editor)

class TestSensorEditors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void carriedNumberAcrossTypeChange_data();
    void carriedNumberAcrossTypeChange();
    void typedLimits_data();
    void typedLimits();
    void startingValues();
    void writeBackTexts();
    void synchronousIntensityFromSlider();
    void visitedRowsSurviveSave();
    void motionSensorWrites_data();
    void motionSensorWrites();
    void sensorWrites_data();
    void sensorWrites();
    void refusedSensorWrite();

private:
    CommandTableEditor *open(Editor editor, const QList<QStringList> &rows, int device = kSensor,
                             const std::function<void(CommandTableEditor &)> &set = {});
    void waitIdle();
    QList<QByteArray> written(quint16 op);
    QWidget *editorAt(int column) { return m_dlg->table()->cellWidgetData[column].widget; }
    QLineEdit *lineEdit(int column) { return qobject_cast<QLineEdit *>(editorAt(column)); }
    QComboBox *combo(int column) { return qobject_cast<QComboBox *>(editorAt(column)); }
    QString cell(int row, int column) { return m_dlg->rowTexts(row).cells[column]; }

    voqtest::BusSim m_sim;
    std::unique_ptr<ThreadTableWidget> m_opener;
    std::unique_ptr<CommandTableEditor> m_dlg;
    QStringList m_messages;
    std::unique_ptr<RecordingSound> m_sound;
};

void TestSensorEditors::initTestCase()
{
    QVERIFY2(editortest::startBus(m_sim, QJsonArray{QJsonObject{{"subnet", kSubnet}, {"device", kPir}, {"type", 133}},
                                    QJsonObject{{"subnet", kSubnet}, {"device", kSensor}, {"type", 309}},
                                    QJsonObject{{"subnet", kSubnet}, {"device", 30}, {"type", 428}}}), qPrintable(m_sim.error()));
}

void TestSensorEditors::init()
{
    m_sim.command({{"cmd", "faults"}, {"device", "all"}, {"faults", QJsonObject()}});
    m_sim.clearLog();
    m_messages.clear();
    m_sound = std::make_unique<RecordingSound>();
}

void TestSensorEditors::cleanup()
{
    if (m_dlg)
        waitIdle();
    m_dlg.reset();
    m_opener.reset();
    m_sound.reset();
}

CommandTableEditor *TestSensorEditors::open(Editor editor, const QList<QStringList> &rows, int device,
                                            const std::function<void(CommandTableEditor &)> &set)
{
    m_dlg.reset();
    m_opener = std::make_unique<ThreadTableWidget>(0, 8);
    for (const QStringList &row : rows)
        m_opener->appendRow(row);
    int type = device == kPir ? 133 : device == kSensor ? 309 : 428;
    if (editor == Key) {
        auto *dlg = new EditFunctionDlg;
        dlg->writeOpcode = 0xDC2D;
        dlg->recordLength = 9;
        dlg->currentKey = 1;
        dlg->allowUPB = true;
        m_dlg.reset(dlg);
    } else if (editor == Pir) {
        m_dlg.reset(new EditPIRCommandDlg);
    } else {
        auto *dlg = new EditSensorFunctionDlg;
        dlg->currentKey = 3;
        dlg->commandNoOffset = -1;
        dlg->writeOpcode = 0xD80A;
        dlg->recordLength = 10;
        dlg->zeroBeforeKey = true;
        m_dlg.reset(dlg);
    }
    m_dlg->setDeviceInfo(kSubnet, device, type, QString(), QString(), QString());
    m_dlg->firmwareVersion = 3.0f;
    m_dlg->commandTable = m_opener.get();
    if (set)
        set(*m_dlg);
    m_dlg->initDlgCtrl();
    connect(m_dlg.get(), &MyDialog::signalsMessage, this, [this](QString text, InfoAudioType) { m_messages << text; });
    m_dlg->show();
    return m_dlg.get();
}

void TestSensorEditors::waitIdle()
{
    QVERIFY(editortest::waitIdle(m_dlg.get()));
}

QList<QByteArray> TestSensorEditors::written(quint16 op)
{
    return editortest::written(m_sim, op);
}

void TestSensorEditors::carriedNumberAcrossTypeChange_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<QString>("expected");
    QTest::newRow("key editor lowers to 99") << Key << "99";
    QTest::newRow("motion sensor keeps 200") << Pir << "200";
    QTest::newRow("sensor keeps 200") << Sensor << "200";
}

void TestSensorEditors::carriedNumberAcrossTypeChange()
{
    QFETCH(Editor, editor);
    QFETCH(QString, expected);
    open(editor, {{"1", "Universal Switch", "1", "2", "200(Switch NO.)", "On(Switch Status)", "N/A", "N/A"}});
    m_dlg->enterRow(0);
    QCOMPARE(lineEdit(4)->text(), QStringLiteral("200"));
    combo(1)->setCurrentText("Curtain Switch");
    QVERIFY(lineEdit(4));
    QCOMPARE(lineEdit(4)->text(), expected);
    // "On" is the curtain list's second item and stays chosen.
    QCOMPARE(combo(5)->currentText(), QStringLiteral("On"));
    m_dlg->pushButtonOk_clicked();
    QCOMPARE(cell(0, 4), expected + "(Switch NO.)");
    QCOMPARE(cell(0, 5), QStringLiteral("On(Switch Status)"));
}

void TestSensorEditors::typedLimits_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("warnings");
    const QStringList upb{"1", "UPB Channel", "1", "2", "7(UID)", "3(Channel NO.)", "50(Level)", "2(Fade)"};
    const QString range("warning|valid number range 0-100");
    QTest::newRow("key upb level 150 warns") << Key << upb << 6 << "150" << "100" << QStringList{range};
    QTest::newRow("key upb level 100") << Key << upb << 6 << "100" << "100" << QStringList();
    QTest::newRow("key upb level 101 warns") << Key << upb << 6 << "101" << "100" << QStringList{range};
    QTest::newRow("sensor upb level 150 silent") << Sensor << upb << 6 << "150" << "100" << QStringList();
    QTest::newRow("key fade 16") << Key << upb << 7 << "16" << "15" << QStringList();
    QTest::newRow("register 70000")
        << Key << QStringList{"1", "Modbus Holding Register", "1", "2", "10(Address NO.)", "5", "N/A", "N/A"} << 5
        << "70000" << "65535" << QStringList();
    QTest::newRow("register 65535")
        << Key << QStringList{"1", "Modbus Holding Register", "1", "2", "10(Address NO.)", "5", "N/A", "N/A"} << 5
        << "65535" << "65535" << QStringList();
}

void TestSensorEditors::typedLimits()
{
    QFETCH(Editor, editor);
    QFETCH(QStringList, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, warnings);
    RecordingPrompts prompts;
    open(editor, {row});
    m_dlg->enterRow(0);
    QVERIFY(lineEdit(column));
    lineEdit(column)->setText(typed);
    QCOMPARE(lineEdit(column)->text(), shown);
    QCOMPARE(prompts.warnings, warnings);
}

void TestSensorEditors::startingValues()
{
    open(Key, {{"1", "UPB Scene", "1", "2", "7(Scene ID)", "Scene", "Activate", "20(Fade)"},
               {"2", "Single Channel Lighting", "1", "2", "3(Channel NO.)", "100(Intensity %)",
                "75:00(Running Time(mm:ss))", "N/A"},
               {"3", "Panel Control", "1", "2", "Invalid", "N/A", "N/A", "N/A"},
               {"4", "Sequence Switch", "1", "2", "3(Area NO.)", "2(Sequence NO.)", "N/A", "N/A"}},
         30, [](CommandTableEditor &d) { static_cast<EditFunctionDlg &>(d).keyMode = 3; });
    m_dlg->enterRow(0);
    QCOMPARE(lineEdit(7)->text(), QStringLiteral("15"));          // a fade of 20 starts at 15
    QCOMPARE(combo(6)->currentText(), QStringLiteral("Activate"));
    m_dlg->enterRow(1);
    QCOMPARE(cell(1, 5), QStringLiteral("0"));                     // key mode "Single Off"
    QVERIFY(!editorAt(5));
    auto *time = qobject_cast<TimeCtrl *>(editorAt(6));
    QVERIFY(time);
    QCOMPARE(time->getText(), QStringLiteral("75:0"));             // an hour and more, unchanged
    m_dlg->enterRow(2);
    QCOMPARE(cell(2, 5), QStringLiteral("N/A"));
    combo(4)->setCurrentText("Lock Button");
    QCOMPARE(lineEdit(5)->text(), QStringLiteral("1"));            // "N/A" is no number
    QCOMPARE(combo(6)->currentText(), QStringLiteral("Invalid"));
    m_dlg->enterRow(3);
    QCOMPARE(lineEdit(5)->text(), QStringLiteral("2"));            // its own suffix read back
}

void TestSensorEditors::writeBackTexts()
{
    open(Sensor, {{"1", "Panel Control", "1", "2", "AC Cooling Setpoint", "20°C(Temperature)", "N/A", "N/A"},
                  {"2", "Single Channel Lighting", "1", "2", "3(Channel NO.)", "50(Intensity %)",
                   "0:10(Running Time(mm:ss))", "N/A"}});
    m_dlg->enterRow(0);
    QCOMPARE(lineEdit(5)->text(), QStringLiteral("20"));
    lineEdit(5)->setText("24");
    m_dlg->enterRow(1);
    QCOMPARE(cell(0, 5), QString::fromUtf8("24°C(Temperature)"));
    qobject_cast<TimeCtrl *>(editorAt(6))->setText("2:5");
    m_dlg->enterRow(0);
    QCOMPARE(cell(1, 6), QStringLiteral("2:5(Running Time(mm:ss))"));
    QCOMPARE(cell(1, 5), QStringLiteral("50(Intensity %)"));
}

void TestSensorEditors::synchronousIntensityFromSlider()
{
    open(Pir, {{"1", "Single Channel Lighting", "1", "2", "3(Channel NO.)", "50(Intensity %)", "0:10", "N/A"},
               {"2", "Scene Switch", "1", "2", "3(Area NO.)", "5(Scene NO.)", "N/A", "N/A"},
               {"3", "Single Channel Lighting", "1", "3", "4(Channel NO.)", "70(Intensity %)", "0:20", "N/A"}},
         kPir);
    m_dlg->checkBoxIntensity()->setChecked(true);
    m_dlg->enterRow(0);
    auto *slider = qobject_cast<ScrollBar *>(editorAt(5));
    QVERIFY(slider);
    slider->setValue(40);
    if (qEnvironmentVariableIsSet("VOQ_SCREENSHOT_DIR"))
        QVERIFY(m_dlg->grab().save(qEnvironmentVariable("VOQ_SCREENSHOT_DIR") + "/editpircommanddlg.png"));
    QCOMPARE(cell(2, 5), QStringLiteral("40(Intensity %)"));
    QCOMPARE(cell(1, 5), QStringLiteral("5(Scene NO.)"));
    QVERIFY(m_dlg->modified);
}

void TestSensorEditors::visitedRowsSurviveSave()
{
    const QList<QStringList> rows{
        {"1", "Sequence Switch", "1", "2", "3(Area NO.)", "2(Sequence NO.)", "N/A", "N/A"},
        {"2", "Single Channel Lighting", "1", "2", "3(Channel NO.)", "100(Intensity %)", "75:00(Running Time(mm:ss))",
         "N/A"},
        {"3", "Scene Switch", "1", "2", "3(Area NO.)", "5(Scene NO.)", "N/A", "N/A"}};
    open(Key, rows, 30);
    m_dlg->enterRow(0);
    m_dlg->enterRow(1);
    m_dlg->enterRow(2);
    lineEdit(3)->setText("9");
    m_dlg->pushButtonOk_clicked();
    waitIdle();
    QCOMPARE(written(0xDC2D), QList<QByteArray>{"010355010903050000"});
    QCOMPARE(cell(0, 5), rows[0][5]);
    QCOMPARE(cell(1, 6), rows[1][6]);
    QCOMPARE(m_opener->item(0, 5)->text(), rows[0][5]);
    QCOMPARE(m_messages, QStringList{"Success!"});
}

void TestSensorEditors::motionSensorWrites_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("motion") << 0 << "Motion" << QByteArray("00000007140507000000");
    QTest::newRow("motionless") << 1 << "Motionless" << QByteArray("00010007140507000000");
}

void TestSensorEditors::motionSensorWrites()
{
    QFETCH(int, action);
    QFETCH(QString, label);
    QFETCH(QByteArray, frame);
    open(Pir, {{"1", "Scene Switch", "1", "20", "5(Area NO.)", "7(Scene NO.)", "N/A", "N/A"},
               {"2", "Invalid Switch", "1", "20", "0", "0", "N/A", "N/A"}},
         kPir, [action](CommandTableEditor &d) { static_cast<EditPIRCommandDlg &>(d).actionType = action; });
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Command"));
    QCOMPARE(m_dlg->currentKeyLabel()->text(), label);
    m_dlg->enterRow(0);
    lineEdit(2)->setText("7");
    m_dlg->enterRow(1);
    lineEdit(2)->setText("7");
    m_dlg->pushButtonOk_clicked();
    waitIdle();
    // On the PIR sensor a scene command is stored as 0 and an invalid one as 3.
    QByteArray second = frame;
    second.replace(4, 2, "01").replace(18, 2, "03").replace(10, 4, "0000");
    QCOMPARE(written(0xD80A), (QList<QByteArray>{frame, second}));
    QCOMPARE(m_messages, QStringList{"Success!"});
}

void TestSensorEditors::sensorWrites_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("logic");
    QTest::addColumn<int>("op");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("key 3") << 3 << false << 0xD80A << QByteArray("00020009140507000000");
    QTest::newRow("logic 3") << 3 << true << 0xD98C << QByteArray("020109140507000000");
    QTest::newRow("key 0") << 0 << false << 0xD80A << QByteArray("00ff0009140507000000");
}

void TestSensorEditors::sensorWrites()
{
    // The frames sent are counted: the answering device is waited for as on
    // a real bus, so that a late answer never makes the tool send again.
    voqtest::RealBusWaits waits;
    QFETCH(int, key);
    QFETCH(bool, logic);
    QFETCH(int, op);
    QFETCH(QByteArray, frame);
    open(Sensor, {{"1", "Scene Switch", "1", "20", "5(Area NO.)", "7(Scene NO.)", "N/A", "N/A"}}, kSensor,
         [&](CommandTableEditor &d) {
             auto &s = static_cast<EditSensorFunctionDlg &>(d);
             s.currentKey = key;
             if (logic) {
                 s.commandNoOffset = 0;
                 s.writeOpcode = 0xD98C;
                 s.recordLength = 9;
                 s.zeroBeforeKey = false;
             }
         });
    QCOMPARE(m_dlg->currentKeyLabel()->text(), QString::number(key));
    m_dlg->enterRow(0);
    lineEdit(2)->setText("9");
    m_dlg->pushButtonOk_clicked();
    waitIdle();
    QCOMPARE(written(quint16(op)), QList<QByteArray>{frame});
    QCOMPARE(m_messages, QStringList{"Success!"});
    QCOMPARE(m_opener->item(0, 2)->text(), QStringLiteral("9"));
}

void TestSensorEditors::refusedSensorWrite()
{
    m_sim.setFaults(kSubnet, kPir, QJsonObject{{"fail_result", 1}});
    open(Pir, {{"1", "Scene Switch", "1", "20", "5(Area NO.)", "7(Scene NO.)", "N/A", "N/A"}}, kPir);
    m_dlg->enterRow(0);
    lineEdit(2)->setText("7");
    m_dlg->pushButtonOk_clicked();
    waitIdle();
    QCOMPARE(m_messages, QStringList{"Failed To Save 1th Command!"});
    QVERIFY(m_dlg->modified);
    QCOMPARE(m_opener->item(0, 2)->text(), QStringLiteral("1"));
}

QTEST_MAIN(TestSensorEditors)
#include "tst_sensoreditors.moc"
