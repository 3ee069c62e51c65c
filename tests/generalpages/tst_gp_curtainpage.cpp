// The curtain motors' General page against simulated motors: the test
// buttons' frames, the room list and the stored room and type a refresh
// shows, the curtain row a comment save leaves (read with the sqlite3
// shell), the empty-comment check, and rows left as they were when the
// device or the database refuses.
#include "PagesHarness.h"

#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLineEdit.h"
#include "pages/general/CurtainRoomOption.h"
#include "pages/general/CurtainTestGroup.h"
#include "pages/general/GeneralTemplate10.h"

#include <QLabel>
#include <QPushButton>

using namespace gptest;

namespace {
const char kColumns[] = "curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,switch_no_2,switch_no_3,"
                        "icon_name,reverse_control,percentage,original_type,version,tuya_id,connect_stop,room_id";
const char kRowsNotSaved[] = "The comment was saved, but the app project could not be updated!";
} // namespace

class TestCurtainPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void testButtons();
    void roomsAndStoredRow_data();
    void roomsAndStoredRow();
    void commentSaveRows_data();
    void commentSaveRows();
    void roomNeedsComment();
    void rowsKeptOnFailure_data();
    void rowsKeptOnFailure();

private:
    GeneralTemplate10 *open(int device, int type);
    void click(QPushButton *button);
    QStringList motorRows(int device);

    Sim m_sim;
    std::unique_ptr<GeneralTemplate10> m_page;
    Messages m_messages;
    std::unique_ptr<RecordingSound> m_sound;
};

void TestCurtainPage::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, 50, 32892, "VOQ-CM V1.00", QJsonObject(), "Blinds"),
                                   device(1, 51, 33040, "VOQ-RB V1.00", QJsonObject(), "Roller")}));
    QVERIFY(connectTool(m_sim));
    // The room list is read when a page is built: rooms first.
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_project_room"));
    for (const char *row : {"(0,0,'','Home')", "(6,0,'','Kitchen')", "(3,0,'','Lounge')"})
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values%1")
                                         .arg(QLatin1String(row))));
}

void TestCurtainPage::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, 50, QJsonObject{{"refuse_remark", false}, {"curtain_tests", QJsonArray()}});
    m_sim.clearLog();
    m_messages.clear();
    m_sound = std::make_unique<RecordingSound>();
    QVERIFY(gl_sqlite3db.execDML("drop trigger if exists refuse"));
    QVERIFY(gl_sqlite3db.execDML("delete from tbl_project_curtain"));
    const QString insert = QStringLiteral("insert into tbl_project_curtain(%1) values(%2)").arg(QLatin1String(kColumns));
    QVERIFY(gl_sqlite3db.execDML(insert.arg("1,2,'old',1,50,1,0,0,'curtain_01',0,0,0,'','',0,6")));
    QVERIFY(gl_sqlite3db.execDML(insert.arg("2,0,'second',1,50,2,0,0,'curtain_01',0,0,0,'','',0,3")));
    QVERIFY(gl_sqlite3db.execDML(insert.arg("3,0,'other',1,60,1,0,0,'curtain_01',0,0,0,'','',0,3")));
}

void TestCurtainPage::cleanup()
{
    if (m_page)
        waitIdle(m_page.get());
    m_page.reset();
    m_sim.settle();
}

GeneralTemplate10 *TestCurtainPage::open(int dev, int type)
{
    m_page = std::make_unique<GeneralTemplate10>();
    m_page->setDeviceInfo(1, dev, type, QStringLiteral("1-%1-VOQ-CM").arg(dev), QStringLiteral("VOQ-CM"), QString());
    m_messages.watch(m_page.get());
    m_page->show();
    return m_page.get();
}

void TestCurtainPage::click(QPushButton *button)
{
    m_sim.clearLog();
    m_messages.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    waitIdle(m_page.get());
}

QStringList TestCurtainPage::motorRows(int dev)
{
    return shell(QStringLiteral("select %1 from tbl_project_curtain where subnet_id=1 and device_id=%2 order by switch_no")
                     .arg(QLatin1String(kColumns))
                     .arg(dev));
}

void TestCurtainPage::testButtons()
{
    GeneralTemplate10 *page = open(50, 32892);
    // Before any read, and each press one frame.
    QTest::mouseClick(page->deviceTest()->openButton(), Qt::LeftButton);
    QTest::mouseClick(page->deviceTest()->stopButton(), Qt::LeftButton);
    QTest::mouseClick(page->deviceTest()->closeButton(), Qt::LeftButton);
    QTRY_COMPARE(m_sim.memory(1, 50).value("curtain_tests").toArray().size(), 3);
    const QJsonArray tests = m_sim.memory(1, 50).value("curtain_tests").toArray();
    QCOMPARE(tests, (QJsonArray{"0101000001", "0100000002", "0102000003"}));
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(sent.size(), 3);
    for (const QByteArray &f : sent) {
        QCOMPARE(opOf(f), quint16(0xE3E0));
        QCOMPARE(lengthOf(f), 16);
        QCOMPARE(QByteArray(f.mid(23, 2)).toHex(), QByteArray("0132"));
    }
    QVERIFY(!page->threadRunning());
    QVERIFY(m_messages.texts().isEmpty());
}

void TestCurtainPage::roomsAndStoredRow_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<bool>("typeShown");
    QTest::newRow("stored room 6, feedback") << 50 << 32892 << "" << "Kitchen" << 1 << true;
    QTest::newRow("stored type 1 shows index 0") << 50 << 32892 << "update tbl_project_curtain set curtain_type=1 where device_id=50"
                                                 << "Kitchen" << 0 << true;
    QTest::newRow("room gone") << 50 << 32892 << "update tbl_project_curtain set room_id=9 where device_id=50 and switch_no=1"
                               << "N/A" << 1 << true;
    QTest::newRow("room 0") << 50 << 32892 << "update tbl_project_curtain set room_id=0 where device_id=50 and switch_no=1"
                            << "N/A" << 1 << true;
    QTest::newRow("no row, roller blind") << 51 << 33040 << "" << "N/A" << 0 << false;
}

void TestCurtainPage::roomsAndStoredRow()
{
    QFETCH(int, device);
    QFETCH(int, type);
    QFETCH(QString, update);
    QFETCH(QString, room);
    QFETCH(int, typeIndex);
    QFETCH(bool, typeShown);
    if (!update.isEmpty())
        QVERIFY(gl_sqlite3db.execDML(update));
    GeneralTemplate10 *page = open(device, type);
    ThreadComboBox *rooms = page->curtainRoom()->roomBox();
    QCOMPARE(rooms->count(), 3);
    QCOMPARE(rooms->itemText(0), QStringLiteral("N/A"));
    QCOMPARE(rooms->itemData(0).toInt(), -1);
    QCOMPARE(rooms->itemText(1), QStringLiteral("Lounge"));
    QCOMPARE(rooms->itemData(1).toInt(), 3);
    QCOMPARE(rooms->itemText(2), QStringLiteral("Kitchen"));
    page->refresh();
    QCOMPARE(rooms->currentText(), room);
    QCOMPARE(page->curtainRoom()->typeBox()->currentIndex(), typeIndex);
    QCOMPARE(page->curtainRoom()->typeBox()->isVisible(), typeShown);
    QCOMPARE(page->curtainRoom()->typeLabel()->isVisible(), typeShown);
    waitIdle(page);
    QCOMPARE(requests(m_sim.sent()), (QStringList{"effd:", "000e:", "f003:"}));
    QVERIFY(m_messages.texts().isEmpty());
}

void TestCurtainPage::commentSaveRows_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("room");      // combo index
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("N/A removes switch 1") << 50 << 32892 << 0 << 0 << "Hall"
                                          << QStringList{"2|0|second|1|50|2|0|0|curtain_01|0|0|0|||0|3"};
    QTest::newRow("N/A, empty comment") << 50 << 32892 << 0 << 0 << ""
                                        << QStringList{"2|0|second|1|50|2|0|0|curtain_01|0|0|0|||0|3"};
    QTest::newRow("Lounge, switch type") << 50 << 32892 << 1 << 0 << "Hall"
                                         << QStringList{"1|0|Hall|1|50|1|0|0|curtain_01|0|0|0|||0|3",
                                                        "2|0|second|1|50|2|0|0|curtain_01|0|0|0|||0|3"};
    QTest::newRow("Kitchen, feedback, quotes") << 50 << 32892 << 2 << 1 << "It's \"x\"; --"
                                               << QStringList{"1|2|It's \"x\"; --|1|50|1|0|0|curtain_01|0|0|0|||0|6",
                                                              "2|0|second|1|50|2|0|0|curtain_01|0|0|0|||0|3"};
    QTest::newRow("roller blind is type 1") << 51 << 33040 << 2 << 0 << "Roller"
                                            << QStringList{"4|1|Roller|1|51|1|0|0|curtain_01|0|0|0|||0|6"};
}

void TestCurtainPage::commentSaveRows()
{
    QFETCH(int, device);
    QFETCH(int, type);
    QFETCH(int, room);
    QFETCH(int, typeIndex);
    QFETCH(QString, comment);
    QFETCH(QStringList, rows);
    GeneralTemplate10 *page = open(device, type);
    page->refresh();
    waitIdle(page);
    page->curtainRoom()->roomBox()->setCurrentIndex(room);
    page->curtainRoom()->typeBox()->setCurrentIndex(typeIndex);
    page->commentEdit()->setText(comment);
    click(page->commentSave());
    QCOMPARE(requests(m_sim.sent()).value(0).left(5), QStringLiteral("0010:"));
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(motorRows(device), rows);
    QCOMPARE(shell("select curtain_id,curtain_remark from tbl_project_curtain where device_id=60"), QStringList{"3|other"});
}

void TestCurtainPage::roomNeedsComment()
{
    GeneralTemplate10 *page = open(50, 32892);
    page->refresh();
    waitIdle(page);
    const QStringList before = motorRows(50);
    page->curtainRoom()->roomBox()->setCurrentIndex(1);
    page->commentEdit()->setText(QString());
    click(page->commentSave());
    QCOMPARE(m_messages.texts(), QStringList{"The comment can not be empty!"});
    QVERIFY(m_sim.sent().isEmpty());
    QCOMPARE(motorRows(50), before);
}

void TestCurtainPage::rowsKeptOnFailure_data()
{
    QTest::addColumn<bool>("deviceRefuses");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("message");
    QTest::newRow("device refuses") << true << "" << "Save Comment (Time Out)!";
    QTest::newRow("insert fails") << false << "before insert on tbl_project_curtain" << kRowsNotSaved;
    QTest::newRow("delete fails") << false << "before delete on tbl_project_curtain" << kRowsNotSaved;
}

void TestCurtainPage::rowsKeptOnFailure()
{
    QFETCH(bool, deviceRefuses);
    QFETCH(QString, trigger);
    QFETCH(QString, message);
    m_sim.setMemory(1, 50, QJsonObject{{"refuse_remark", deviceRefuses}});
    const QString all = QStringLiteral("select %1 from tbl_project_curtain order by rowid").arg(QLatin1String(kColumns));
    GeneralTemplate10 *page = open(50, 32892);
    page->refresh();
    waitIdle(page);
    if (!trigger.isEmpty())
        QVERIFY(gl_sqlite3db.execDML(QStringLiteral("create trigger refuse %1 begin select raise(abort, 'refused'); end").arg(trigger)));
    const QStringList before = shell(all);
    QCOMPARE(before.size(), 3);
    page->curtainRoom()->roomBox()->setCurrentIndex(1);
    page->commentEdit()->setText("Hall");
    click(page->commentSave());
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioError)});
    QCOMPARE(shell(all), before);
}

QTEST_MAIN(TestCurtainPage)
#include "tst_gp_curtainpage.moc"
