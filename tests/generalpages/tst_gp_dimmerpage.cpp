// The TE dimmers' General page against simulated dimmers: the read chain's
// requests after the manual-programming read, the dimming table and the
// working status with their texts and colours, the firmware gates as a
// table (at, below and above 2.0 and 2.05), the mode editor and the save's
// bytes, and the dimming messages.
#include "BusWaits.h"
#include "PagesHarness.h"

#include "controls/MultiListCtrl.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"
#include "pages/general/DimmingModeTable.h"
#include "pages/general/GeneralTemplate2.h"
#include "pages/general/WorkingStatusGroup.h"

#include <QComboBox>
#include <QPushButton>

using namespace gptest;

namespace {
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";

QJsonObject dimmer(int device, int type, const char *firmware)
{
    return gptest::device(1, device, type, firmware,
                          QJsonObject{{"manual", "00"}, {"dimming", "000102"}, {"status", "03e82d0000010001"}});
}

QStringList column(QTableWidget *table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

bool isRed(QLabel *label)
{
    return label->palette().color(QPalette::WindowText) == redPalette.color(QPalette::WindowText);
}
} // namespace

class TestDimmerPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readShowsModesAndStatus();
    void gates_data();
    void gates();
    void statusColours_data();
    void statusColours();
    void overAnnouncedCountShowsWhatCame();
    void readFailures_data();
    void readFailures();
    void editorAndSave();
    void saveAnswers_data();
    void saveAnswers();
    void emptyTableIsNotSaved();

private:
    GeneralTemplate2 *open(int device, int type);
    void read();

    Sim m_sim;
    std::unique_ptr<GeneralTemplate2> m_page;
    Messages m_messages;
    // The tests compare the exact requests of a read or save: a device that
    // answers is waited for as on a real bus, so that a late answer on a
    // busy machine never makes the tool ask again.
    voqtest::TestBusWaits m_waits;
    std::unique_ptr<RecordingSound> m_sound;
};

void TestDimmerPage::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{dimmer(10, 7094, "VOQ-D4 V2.05"), dimmer(11, 7092, "VOQ-D2 V2.05"),
                                   dimmer(12, 33056, "VOQ-D8 V1.00")}));
    QVERIFY(connectTool(m_sim));
}

void TestDimmerPage::init()
{
    m_sim.clearFaults();
    m_sim.setFirmware(1, 10, "VOQ-D4 V2.05");
    m_sim.setMemory(1, 10, QJsonObject{{"manual", "00"}, {"dimming", "000102"}, {"status", "03e82d0000010001"},
                                      {"result:dimming", 0xF8}, {"write_result:dimming", 0xF8},
                                      {"result:status", 0xF8}});
    m_sim.clearLog();
    m_messages.clear();
    m_sound = std::make_unique<RecordingSound>();
    m_waits.answering();
}

void TestDimmerPage::cleanup()
{
    if (m_page)
        waitIdle(m_page.get());
    m_page.reset();
    m_sim.settle();
    m_waits.end();
}

GeneralTemplate2 *TestDimmerPage::open(int device, int type)
{
    m_page = std::make_unique<GeneralTemplate2>();
    m_page->setDeviceInfo(1, device, type, QStringLiteral("1-%1-VOQ-D").arg(device), QStringLiteral("VOQ-D"), QString());
    m_messages.watch(m_page.get());
    m_page->show();
    return m_page.get();
}

void TestDimmerPage::read()
{
    m_page->refresh();
    waitIdle(m_page.get());
}

void TestDimmerPage::readShowsModesAndStatus()
{
    GeneralTemplate2 *page = open(10, 7094);
    read();
    QCOMPARE(requests(m_sim.sent()), (QStringList{"effd:", "000e:", "f003:", "0280:", "2024:0a", "2024:89"}));
    for (const QByteArray &f : m_sim.sent())
        if (opOf(f) == 0x2024)
            QCOMPARE(lengthOf(f), 12);
    MultiListCtrl *table = page->dimmingTable()->table();
    QCOMPARE(column(table, 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(column(table, 1), (QStringList{"TE Mode", "LE Mode", "LE Mode"}));
    QStringList texts;
    for (ThreadLabel *l : page->workingStatus()->labels())
        texts << l->text();
    QCOMPARE(texts, (QStringList{"Frequence:50.00(HZ)", QString::fromUtf8("Temperature:45(\u00B0C)"), "", "CH 1 Normal",
                                 "The Current Of CH 2 Too Large", "CH 3 Normal", "The Current Of CH 4 Too Large"}));
    const QList<ThreadLabel *> labels = page->workingStatus()->labels();
    QVERIFY(!isRed(labels[0]));
    QVERIFY(!isRed(labels[3]));
    QVERIFY(isRed(labels[4]));
    QVERIFY(m_messages.texts().isEmpty());
    QVERIFY(page->dimmingTable()->box()->isVisible());
    QVERIFY(page->workingStatus()->box()->isVisible());

    // The "Read" button reads the status alone.
    m_sim.clearLog();
    m_sim.setMemory(1, 10, QJsonObject{{"status", "0384650100000000"}});
    QTest::mouseClick(page->workingStatus()->readButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()), QStringList{"2024:89"});
    QCOMPARE(labels[0]->text(), QStringLiteral("Frequence:55.56(HZ)"));
    QVERIFY(isRed(labels[0]));
    QVERIFY(isRed(labels[1]));
    QCOMPARE(labels[2]->text(), page->text("The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It "
                                           "Can Be Restarted After Cooling Down"));
    QVERIFY(isRed(labels[2]));
}

void TestDimmerPage::gates_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("dimming");
    QTest::addColumn<bool>("status");
    QTest::newRow("7094 1.90") << 10 << 7094 << "VOQ-D4 V1.90" << false << false;
    QTest::newRow("7094 1.99") << 10 << 7094 << "VOQ-D4 V1.99" << false << false;
    QTest::newRow("7094 2.0") << 10 << 7094 << "VOQ-D4 V2.0" << true << false;
    QTest::newRow("7094 2.04") << 10 << 7094 << "VOQ-D4 V2.04" << true << false;
    QTest::newRow("7094 2.05") << 10 << 7094 << "VOQ-D4 V2.05" << true << true;
    QTest::newRow("7094 2.06") << 10 << 7094 << "VOQ-D4 V2.06" << true << true;
    QTest::newRow("7092 1.9") << 11 << 7092 << "VOQ-D2 V1.9" << false << false;
    QTest::newRow("7092 2.05") << 11 << 7092 << "VOQ-D2 V2.05" << true << true;
    QTest::newRow("33056 1.00") << 12 << 33056 << "VOQ-D8 V1.00" << true << true;
}

void TestDimmerPage::gates()
{
    QFETCH(int, device);
    QFETCH(int, type);
    QFETCH(QString, firmware);
    QFETCH(bool, dimming);
    QFETCH(bool, status);
    m_sim.setFirmware(1, device, firmware);
    GeneralTemplate2 *page = open(device, type);
    QVERIFY(page->dimmingTable()->box()->isVisible());     // until the first firmware read
    read();
    QCOMPARE(page->isDimmingSetting(), dimming);
    QCOMPARE(page->isWorkingStatus(), status);
    QCOMPARE(page->dimmingTable()->box()->isVisible(), dimming);
    QCOMPARE(page->workingStatus()->box()->isVisible(), status);
    const QStringList sent = requests(m_sim.sent());
    QCOMPARE(sent.contains("2024:0a"), dimming);
    QCOMPARE(sent.contains("2024:89"), status);
    QCOMPARE(page->dimmingTable()->table()->rowCount(), dimming ? 3 : 0);
    QVERIFY(m_messages.texts().isEmpty());
    // Channel labels only for the types that have them.
    const QList<ThreadLabel *> labels = page->workingStatus()->labels();
    if (status) {
        QCOMPARE(labels[3]->text().isEmpty(), type == 33056);
        QCOMPARE(labels[5]->text().isEmpty(), type != 7094);
    }
    // A closed gate makes its buttons inert.
    m_sim.clearLog();
    QTest::mouseClick(page->dimmingTable()->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QTest::mouseClick(page->workingStatus()->readButton(), Qt::LeftButton);
    waitIdle(page);
    QStringList expected;
    if (dimming)
        expected << "2024:0b03000101";
    if (status)
        expected << "2024:89";
    QCOMPARE(requests(m_sim.sent()), expected);
}

void TestDimmerPage::statusColours_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<bool>("frequencyRed");
    QTest::addColumn<bool>("temperatureRed");
    QTest::newRow("1000, 100 deg") << "03e8640000000000" << "Frequence:50.00(HZ)" << false << false;
    QTest::newRow("790, 101 deg") << "0316650000000000" << "Frequence:63.29(HZ)" << true << true;
    QTest::newRow("791") << "0317000000000000" << "Frequence:63.21(HZ)" << false << false;
    QTest::newRow("1050") << "041a000000000000" << "Frequence:47.62(HZ)" << false << false;
    QTest::newRow("1051, 200 deg") << "041bc80000000000" << "Frequence:47.57(HZ)" << true << true;
    QTest::newRow("0") << "0000000000000000" << "Frequence:0.00(HZ)" << true << false;
}

void TestDimmerPage::statusColours()
{
    QFETCH(QString, status);
    QFETCH(QString, frequency);
    QFETCH(bool, frequencyRed);
    QFETCH(bool, temperatureRed);
    m_sim.setMemory(1, 10, QJsonObject{{"status", status}});
    GeneralTemplate2 *page = open(10, 7094);
    read();
    const QList<ThreadLabel *> labels = page->workingStatus()->labels();
    QCOMPARE(labels[0]->text(), frequency);
    QCOMPARE(isRed(labels[0]), frequencyRed);
    QCOMPARE(isRed(labels[1]), temperatureRed);
    QCOMPARE(labels[2]->text(), QString());
}

void TestDimmerPage::overAnnouncedCountShowsWhatCame()
{
    m_sim.setMemory(1, 10, QJsonObject{{"dimming", "0100"}, {"dimming_count", 9}});
    GeneralTemplate2 *page = open(10, 7094);
    read();
    QCOMPARE(column(page->dimmingTable()->table(), 1), (QStringList{"LE Mode", "TE Mode"}));
    QVERIFY(m_messages.texts().isEmpty());
    QVERIFY(requests(m_sim.sent()).contains("2024:89"));
}

void TestDimmerPage::readFailures_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("statusAsked");
    QTest::newRow("dimming refused") << QJsonObject{{"result:dimming", 0xF5}} << QJsonObject()
                                     << QStringList{"Failed To Get Dimming Setting!"} << false;
    QTest::newRow("dimming silent") << QJsonObject() << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x2024}}}
                                    << QStringList{"Get Dimming Setting (Time Out)!"} << false;
    QTest::newRow("status refused") << QJsonObject{{"result:status", 0x00}} << QJsonObject()
                                    << QStringList{"Failed To Get Working Status!"} << true;
    QTest::newRow("manual programming silent") << QJsonObject() << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x0280}}}
                                               << QStringList{"Get Manual Programming (Time Out)!"} << false;
}

void TestDimmerPage::readFailures()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QStringList, messages);
    QFETCH(bool, statusAsked);
    m_sim.setMemory(1, 10, memory);
    m_sim.setFaults(1, 10, faults);
    m_waits.silentIf(faults);
    GeneralTemplate2 *page = open(10, 7094);
    read();
    QCOMPARE(m_messages.texts(), messages);
    QCOMPARE(requests(m_sim.sent()).contains("2024:89"), statusAsked);
    if (!statusAsked)
        QCOMPARE(page->dimmingTable()->table()->rowCount(), 0);
    for (ThreadLabel *l : page->workingStatus()->labels())
        QVERIFY(l->text().isEmpty());
}

void TestDimmerPage::editorAndSave()
{
    GeneralTemplate2 *page = open(10, 7094);
    read();
    DimmingModeTable *group = page->dimmingTable();
    MultiListCtrl *table = group->table();
    // A click on row 2 (channel 2) opens its editor; choose "TE Mode".
    emit table->itemClicked(table->item(1, 0));
    QCOMPARE(group->editedRow(), 1);
    auto *combo = qobject_cast<QComboBox *>(table->cellWidget(1, 1));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("LE Mode"));
    combo->setCurrentIndex(0);
    // A second click on the same row changes nothing.
    emit table->itemClicked(table->item(1, 1));
    QCOMPARE(group->editedRow(), 1);
    // Another row: the first row's choice goes into its cell.
    emit table->itemClicked(table->item(0, 0));
    QCOMPARE(group->editedRow(), 0);
    QTRY_COMPARE(table->item(1, 1)->text(), QStringLiteral("TE Mode"));
    auto *combo0 = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
    QVERIFY(combo0);
    combo0->setCurrentIndex(1);
    // Save while the editor is still open sends its choice.
    m_sim.clearLog();
    QTest::mouseClick(group->saveButton(), Qt::LeftButton);
    QCOMPARE(group->editedRow(), -1);
    waitIdle(page);
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(requests(sent), QStringList{"2024:0b03010001"});
    QCOMPARE(lengthOf(sent[0]), 13 + 3);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(m_sim.memory(1, 10).value("dimming").toString(), QStringLiteral("010001"));
}

void TestDimmerPage::saveAnswers_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("accepted") << QJsonObject() << QJsonObject() << "Success!";
    QTest::newRow("refused") << QJsonObject{{"write_result:dimming", 0xF5}} << QJsonObject()
                             << "Failed To Save Dimming Setting!";
    QTest::newRow("no reply") << QJsonObject() << QJsonObject{{"silent", true}} << "Save Dimming Setting (Time Out)!";
    QTest::newRow("wrong echo only") << QJsonObject() << QJsonObject{{"wrong_echo", 9}, {"follow_ms", -1}}
                                     << "Save Dimming Setting (Time Out)!";
}

void TestDimmerPage::saveAnswers()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QString, message);
    GeneralTemplate2 *page = open(10, 7094);
    read();
    m_sim.setMemory(1, 10, memory);
    m_sim.setFaults(1, 10, faults);
    m_waits.silentIf(faults);
    m_messages.clear();
    QTest::mouseClick(page->dimmingTable()->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{message});
}

void TestDimmerPage::emptyTableIsNotSaved()
{
    m_sim.setMemory(1, 10, QJsonObject{{"dimming", ""}});
    GeneralTemplate2 *page = open(10, 7094);
    read();
    QCOMPARE(page->dimmingTable()->table()->rowCount(), 0);
    QVERIFY(requests(m_sim.sent()).contains("2024:89"));   // n = 0 is a complete read
    m_sim.clearLog();
    QTest::mouseClick(page->dimmingTable()->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    QVERIFY(m_sim.sent().isEmpty());
}

QTEST_MAIN(TestDimmerPage)
#include "tst_gp_dimmerpage.moc"
