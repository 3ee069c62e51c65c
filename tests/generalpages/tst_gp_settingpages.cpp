// The General pages of the weather station, the 24-relay room control unit
// and the outdoor bell against simulated devices: what each read shows,
// the bytes each save sends and its messages, the clamping of the number
// edits, and the checks before a save.
#include "PagesHarness.h"

#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadRadioButton.h"
#include "pages/general/BellRelayGroup.h"
#include "pages/general/GeneralTemplate11.h"
#include "pages/general/GeneralTemplate3.h"
#include "pages/general/GeneralTemplate34.h"
#include "pages/general/KeyConfigurationGroup.h"
#include "pages/general/ManualProgrammingGroup.h"
#include "pages/general/WindSpeedUnitGroup.h"

#include <QPushButton>

using namespace gptest;

namespace {
QStringList texts(const QList<ThreadLineEdit *> &edits)
{
    QStringList out;
    for (ThreadLineEdit *e : edits)
        out << e->text();
    return out;
}

void type(ThreadLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    emit edit->editingFinished();
}
} // namespace

class TestSettingPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windRead_data();
    void windRead();
    void windSave_data();
    void windSave();
    void keysRead();
    void keysReadFailures_data();
    void keysReadFailures();
    void keysSave_data();
    void keysSave();
    void keysNeedAreas();
    void bellRead();
    void bellSave_data();
    void bellSave();
    void bellTakesReplyToAnotherAddress();
    void bellReadSkippedAfterMacFailure();
    void closingWhileTypingInAnEdit_data();
    void closingWhileTypingInAnEdit();

private:
    template<class Page>
    Page *open(int device, int type);
    void read();
    void click(QPushButton *button);

    Sim m_sim;
    std::unique_ptr<GeneralPageBase> m_page;
    Messages m_messages;
    std::unique_ptr<RecordingSound> m_sound;
};

void TestSettingPages::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, 30, 32855, "VOQ-WS V1.00", QJsonObject{{"wind", 3}}),
                                   device(1, 31, 32811, "VOQ-RCU V1.00", QJsonObject{{"manual", "01"}, {"keys", "01020304"}}),
                                   device(1, 32, 32914, "VOQ-BELL V1.00", QJsonObject{{"bell", "0128030a"}})}));
    QVERIFY(connectTool(m_sim));
}

void TestSettingPages::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, 30, QJsonObject{{"wind", 3}, {"result:wind", 0xF8}, {"write_result:wind", 0xF8}});
    m_sim.setMemory(1, 31, QJsonObject{{"manual", "01"}, {"keys", "01020304"}, {"result:keys", 0xF8},
                                      {"write_result:keys", 0xF8}});
    m_sim.setMemory(1, 32, QJsonObject{{"bell", "0128030a"}, {"write_result:bell", 0xF8}});
    m_sim.clearLog();
    m_messages.clear();
    m_sound = std::make_unique<RecordingSound>();
}

void TestSettingPages::cleanup()
{
    if (m_page)
        waitIdle(m_page.get());
    m_page.reset();
    m_sim.settle();
}

template<class Page>
Page *TestSettingPages::open(int dev, int deviceType)
{
    auto *page = new Page();
    m_page.reset(page);
    page->setDeviceInfo(1, dev, deviceType, QStringLiteral("1-%1-VOQ").arg(dev), QStringLiteral("VOQ"), QString());
    m_messages.watch(page);
    page->show();
    return page;
}

void TestSettingPages::read()
{
    m_page->refresh();
    waitIdle(m_page.get());
}

void TestSettingPages::click(QPushButton *button)
{
    m_sim.clearLog();
    m_messages.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    waitIdle(m_page.get());
}

// ------------------------------------------------------------ weather station

void TestSettingPages::windRead_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<bool>("mph");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("3 mph") << QJsonObject{{"wind", 3}} << QJsonObject() << true << QStringList();
    QTest::newRow("2 km/h") << QJsonObject{{"wind", 2}} << QJsonObject() << false << QStringList();
    QTest::newRow("0 km/h") << QJsonObject{{"wind", 0}} << QJsonObject() << false << QStringList();
    QTest::newRow("4 km/h") << QJsonObject{{"wind", 4}} << QJsonObject() << false << QStringList();
    // A failed read keeps the choice shown before (mph here).
    QTest::newRow("refused keeps") << QJsonObject{{"wind", 2}, {"result:wind", 0xF5}} << QJsonObject() << true
                                   << QStringList{"Failed To Get Wind Speed Unit!"};
    QTest::newRow("silent keeps") << QJsonObject{{"wind", 2}} << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x2020}}}
                                  << true << QStringList{"Get Wind Speed Unit (Time Out)!"};
}

void TestSettingPages::windRead()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(bool, mph);
    QFETCH(QStringList, messages);
    auto *page = open<GeneralTemplate11>(30, 32855);
    QVERIFY(page->windSpeedUnit()->kmhButton()->isChecked());
    page->windSpeedUnit()->mphButton()->setChecked(true);
    m_sim.setMemory(1, 30, memory);
    m_sim.setFaults(1, 30, faults);
    read();
    QCOMPARE(requests(m_sim.sent()).mid(0, 4), (QStringList{"effd:", "000e:", "f003:", "2020:10"}));
    QCOMPARE(page->windSpeedUnit()->mphButton()->isChecked(), mph);
    QCOMPARE(page->windSpeedUnit()->kmhButton()->isChecked(), !mph);
    QCOMPARE(m_messages.texts(), messages);
}

void TestSettingPages::windSave_data()
{
    QTest::addColumn<bool>("mph");
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("mph") << true << QJsonObject() << QJsonObject() << "Success!";
    QTest::newRow("km/h") << false << QJsonObject() << QJsonObject() << "Success!";
    QTest::newRow("refused") << false << QJsonObject{{"write_result:wind", 0xF5}} << QJsonObject()
                             << "Failed To Save Wind Speed Unit!";
    QTest::newRow("no reply") << true << QJsonObject() << QJsonObject{{"silent", true}} << "Save Wind Speed Unit (Time Out)!";
}

void TestSettingPages::windSave()
{
    QFETCH(bool, mph);
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QString, message);
    // No read needed: a fresh page sends what is selected.
    auto *page = open<GeneralTemplate11>(30, 32855);
    (mph ? page->windSpeedUnit()->mphButton() : page->windSpeedUnit()->kmhButton())->setChecked(true);
    m_sim.setMemory(1, 30, memory);
    m_sim.setFaults(1, 30, faults);
    click(page->windSpeedUnit()->saveButton());
    const QList<QByteArray> sent = m_sim.sent();
    QVERIFY(!sent.isEmpty());
    QCOMPARE(requests(sent).first(), mph ? QStringLiteral("2020:1103") : QStringLiteral("2020:1102"));
    QCOMPARE(lengthOf(sent.first()), 13);
    QCOMPARE(m_messages.texts(), QStringList{message});
}

// ------------------------------------------------- room control unit, 24 relays

void TestSettingPages::keysRead()
{
    auto *page = open<GeneralTemplate3>(31, 32811);
    read();
    QCOMPARE(requests(m_sim.sent()), (QStringList{"effd:", "000e:", "f003:", "0280:", "2024:42"}));
    QCOMPARE(lengthOf(m_sim.sent().last()), 12);
    QCOMPARE(texts(page->keyConfiguration()->edits()), (QStringList{"1", "2", "3", "4"}));
    QVERIFY(!page->manualProgramming()->enableBox()->isChecked());
    QVERIFY(m_messages.texts().isEmpty());
    // Manual programming saves as task 4 with its one byte.
    page->manualProgramming()->enableBox()->setChecked(true);
    click(page->manualProgramming()->saveButton());
    QCOMPARE(requests(m_sim.sent()), QStringList{"0282:00"});
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
}

void TestSettingPages::keysReadFailures_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("keysAsked");
    QTest::newRow("refused") << QJsonObject{{"result:keys", 0xF5}} << QJsonObject()
                             << QStringList{"Failed To Get Key Configuration!"} << true;
    QTest::newRow("silent") << QJsonObject() << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x2024}}}
                            << QStringList{"Get Key Configuration (Time Out)!"} << true;
    QTest::newRow("manual programming silent") << QJsonObject() << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x0280}}}
                                               << QStringList{"Get Manual Programming (Time Out)!"} << false;
    QTest::newRow("MAC silent") << QJsonObject() << QJsonObject{{"silent", true}, {"ops", QJsonArray{0xF003}}}
                                << QStringList{"Get MAC (Time Out)!"} << false;
}

void TestSettingPages::keysReadFailures()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QStringList, messages);
    QFETCH(bool, keysAsked);
    m_sim.setMemory(1, 31, memory);
    m_sim.setFaults(1, 31, faults);
    auto *page = open<GeneralTemplate3>(31, 32811);
    read();
    QCOMPARE(m_messages.texts(), messages);
    QCOMPARE(requests(m_sim.sent()).contains("2024:42"), keysAsked);
    QCOMPARE(texts(page->keyConfiguration()->edits()), (QStringList{"", "", "", ""}));
    // Empty area edits: the save is refused.
    click(page->keyConfiguration()->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Please input area NO!"});
    QVERIFY(m_sim.sent().isEmpty());
}

void TestSettingPages::keysSave_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("data");
    QTest::newRow("as read back") << QStringList{"1", "2", "3", "4"} << QStringList{"1", "2", "3", "4"} << "4301020304";
    QTest::newRow("300 becomes 255") << QStringList{"300", "7", "255", "0"} << QStringList{"255", "7", "255", "0"}
                                     << "43ff07ff00";
    QTest::newRow("empty scenes become 0") << QStringList{"5", "", "6", ""} << QStringList{"5", "0", "6", "0"}
                                           << "4305000600";
}

void TestSettingPages::keysSave()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, data);
    auto *page = open<GeneralTemplate3>(31, 32811);
    read();
    const QList<ThreadLineEdit *> edits = page->keyConfiguration()->edits();
    for (int i = 0; i < 4; ++i)
        type(edits[i], typed[i]);
    QCOMPARE(texts(edits), shown);
    click(page->keyConfiguration()->saveButton());
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(requests(sent), QStringList{"2024:" + data});
    QCOMPARE(lengthOf(sent.first()), 16);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    m_sim.setMemory(1, 31, QJsonObject{{"write_result:keys", 0xF5}});
    click(page->keyConfiguration()->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Failed To Save Key Configuration!"});
    m_sim.setFaults(1, 31, QJsonObject{{"silent", true}});
    click(page->keyConfiguration()->saveButton());
    QCOMPARE(m_messages.texts(), QStringList{"Save Key Configuration (Time Out)!"});
}

void TestSettingPages::keysNeedAreas()
{
    auto *page = open<GeneralTemplate3>(31, 32811);
    read();
    const QList<ThreadLineEdit *> edits = page->keyConfiguration()->edits();
    for (int empty : {0, 2}) {
        edits[empty]->setText(QString());
        click(page->keyConfiguration()->saveButton());
        QCOMPARE(m_messages.texts(), QStringList{"Please input area NO!"});
        QVERIFY(m_sim.sent().isEmpty());
        edits[empty]->setText("9");
    }
}

// ---------------------------------------------------------------- outdoor bell

void TestSettingPages::bellRead()
{
    auto *page = open<GeneralTemplate34>(32, 32914);
    read();
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(requests(sent), (QStringList{"effd:", "000e:", "f003:", "2024:9a"}));
    QCOMPARE(lengthOf(sent.last()), 12);
    QCOMPARE(texts(page->bellRelay()->edits()), (QStringList{"1", "40", "3", "10"}));
    QVERIFY(m_messages.texts().isEmpty());
}

void TestSettingPages::bellSave_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("1 40 3 10") << QStringList{"1", "40", "3", "10"} << "9b0128030a" << QJsonObject() << QJsonObject()
                               << "Success!";
    QTest::newRow("refused") << QStringList{"1", "40", "3", "10"} << "9b0128030a" << QJsonObject{{"write_result:bell", 0xF5}}
                             << QJsonObject() << "Failed To Save Bell Relay Parameters !";
    QTest::newRow("300 and empty") << QStringList{"300", "", "0", "255"} << "9bff0000ff" << QJsonObject() << QJsonObject()
                                   << "Success!";
    QTest::newRow("no reply") << QStringList{"1", "2", "3", "4"} << "9b01020304" << QJsonObject()
                              << QJsonObject{{"silent", true}} << "Save Bell Relay Parameters (Time Out)!";
}

void TestSettingPages::bellSave()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, data);
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QString, message);
    auto *page = open<GeneralTemplate34>(32, 32914);
    read();
    const QList<ThreadLineEdit *> edits = page->bellRelay()->edits();
    for (int i = 0; i < 4; ++i)
        type(edits[i], typed[i]);
    m_sim.setMemory(1, 32, memory);
    m_sim.setFaults(1, 32, faults);
    click(page->bellRelay()->saveButton());
    const QList<QByteArray> sent = m_sim.sent();
    QVERIFY(!sent.isEmpty());
    QCOMPARE(requests(sent).first(), "2024:" + data);
    QCOMPARE(lengthOf(sent.first()), 16);
    // Three tries when nothing answers.
    QCOMPARE(sent.size(), faults.isEmpty() ? 1 : 3);
    QCOMPARE(m_messages.texts(), QStringList{message});
}

void TestSettingPages::bellTakesReplyToAnotherAddress()
{
    auto *page = open<GeneralTemplate34>(32, 32914);
    m_sim.setFaults(1, 32, QJsonObject{{"not_to_tool", 99}, {"ops", QJsonArray{0x2024}}});
    read();
    QCOMPARE(texts(page->bellRelay()->edits()), (QStringList{"1", "40", "3", "10"}));
    QVERIFY(m_messages.texts().isEmpty());
    // A reply with another selector is not taken.
    m_sim.setFaults(1, 32, QJsonObject{{"wrong_echo", 99}, {"follow_ms", -1}, {"ops", QJsonArray{0x2024}}});
    m_messages.clear();
    m_sim.clearLog();
    read();
    QCOMPARE(m_messages.texts(), QStringList{"Get Bell Relay Parameters (Time Out)!"});
    QCOMPARE(texts(page->bellRelay()->edits()), (QStringList{"", "", "", ""}));
    // Saving the untouched empty fields sends zeros.
    m_sim.clearFaults();
    click(page->bellRelay()->saveButton());
    QCOMPARE(requests(m_sim.sent()), QStringList{"2024:9b00000000"});
}

void TestSettingPages::bellReadSkippedAfterMacFailure()
{
    open<GeneralTemplate34>(32, 32914);
    m_sim.setFaults(1, 32, QJsonObject{{"silent", true}, {"ops", QJsonArray{0xF003}}});
    read();
    QVERIFY(!requests(m_sim.sent()).contains("2024:9a"));
    QCOMPARE(m_messages.texts(), QStringList{"Get MAC (Time Out)!"});
}

void TestSettingPages::closingWhileTypingInAnEdit_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("key configuration edit") << 3;
    QTest::newRow("bell relay edit") << 34;
}

void TestSettingPages::closingWhileTypingInAnEdit()
{
    QFETCH(int, page);
    ThreadLineEdit *edit = nullptr;
    if (page == 3)
        edit = open<GeneralTemplate3>(31, 32811)->keyConfiguration()->edits().first();
    else
        edit = open<GeneralTemplate34>(32, 32914)->bellRelay()->edits().first();
    QApplication::setActiveWindow(m_page.get());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "12");
    // The focused edit loses its focus while the page goes away.
    m_page.reset();
    QVERIFY(true);
}

QTEST_MAIN(TestSettingPages)
#include "tst_gp_settingpages.moc"
