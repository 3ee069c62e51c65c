// The channel comment dialog against a simulated relay module: remarks
// written with 0xF010 for changed rows only, the rooms that make channels
// lights of the app project (tbl_project_light rows read back with the
// sqlite3 program), the homepage limit at and above 12 lights, the refusal
// of a room without a remark, and the failures that leave the lights alone.
#include "ChannelHarness.h"

#include "controls/MultiListCtrl.h"
#include "pages/channel/ChannelCommentDlg.h"
#include "pages/channel/ChannelTemplate0.h"
#include "pages/channel/ChannelTemplate1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace chtest;

namespace {
constexpr int kModule = 70;

QJsonObject moduleMemory()
{
    return QJsonObject{{"sysconfig", sysconfig(2, {1, 1, 1, 2})},
                       {"area_remarks", QJsonArray{remark("Hall"), remark("Yard")}},
                       {"channel_remarks", QJsonArray{remark("A"), remark("B"), remark("C"), remark("D")}},
                       {"load_types", "01010101"},
                       {"switch_on", "0000000000000000"},
                       {"protection", "00000000"},
                       {"writes", QJsonArray()}};
}

void exec(const QString &sql)
{
    QVERIFY2(gl_sqlite3db.execDML(sql), qPrintable(sql));
}

void insertLight(int lightId, int subnet, int device, int channel, int room, int rgb = 0)
{
    exec(QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,"
                        "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,"
                        "room_id) values(%1,0,'old',%2,%3,%4,'x','y',0,0,0,%5,0,'',%6)")
             .arg(lightId).arg(subnet).arg(device).arg(channel).arg(rgb).arg(room));
}

// Opens the editors of a row and sets its remark (unless null) and room.
void edit(ChannelCommentDlg *dialog, int row, const QString &remark, const QString &room)
{
    dialog->channelCommentTableWidgetItemClicked(dialog->table()->item(row, 0));
    if (!remark.isNull())
        qobject_cast<QLineEdit *>(dialog->table()->cellWidgetData[1].widget)->setText(remark);
    if (!room.isNull()) {
        auto *box = qobject_cast<QComboBox *>(dialog->table()->cellWidgetData[2].widget);
        box->setCurrentIndex(box->findText(room));
    }
}

QStringList lights()
{
    return shell("select light_id,subnet_id,device_id,channel,room_id,rgb from tbl_project_light "
                 "order by light_id,rgb");
}
} // namespace

class TestChannelComment : public QObject, public PageFixture<ChannelPageBase>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savesRemarksAndLights();
    void roomChoicesByLightType();
    void homepageLimit_data();
    void homepageLimit();
    void roomNeedsARemark();
    void timeOutLeavesTheLights();
    void failedLightRowsAreReported();

private:
    template<typename Page>
    Page *open(int type);
    void save(ChannelCommentDlg *dialog);

};

void TestChannelComment::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kModule, 428, "VOQ V4.13", moduleMemory())}));
    QVERIFY(connectTool(m_sim));
}

void TestChannelComment::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kModule, moduleMemory());
    exec(QStringLiteral("delete from tbl_project_light"));
    exec(QStringLiteral("delete from tbl_project_room where room_id>0"));
    exec(QStringLiteral("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values(1,0,'r','Kitchen')"));
    exec(QStringLiteral("insert into tbl_project_room(room_id,display_type,icon_name,room_name) values(2,0,'r','Bed')"));
    m_sim.clearLog();
    resetSeams();
}

void TestChannelComment::cleanup()
{
    finish();
}

template<typename Page>
Page *TestChannelComment::open(int type)
{
    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, kModule}}, {"values", QJsonObject{{"type", type}}}});
    Page *page = openPage<Page>(kModule, type, true);
    m_sim.clearLog();
    return page;
}

void TestChannelComment::save(ChannelCommentDlg *dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk")), Qt::LeftButton);
    QTRY_VERIFY(!dialog->threadRunning());
    QTest::qWait(20);
}

void TestChannelComment::savesRemarksAndLights()
{
    insertLight(1, 1, 99, 1, 1);          // another device
    insertLight(3, 1, kModule, 2, 2);     // channel 2 in Bed, with a colour row
    insertLight(3, 1, kModule, 2, 2, 2);
    insertLight(4, 1, kModule, 4, 1);     // channel 4: another area
    auto *page = open<ChannelTemplate0>(428);
    QStringList rooms;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelCommentDlg *>(d);
        m_messages.watch(dialog);
        rooms = column(dialog->table(), 2);
        edit(dialog, 0, QStringLiteral("Lamp1"), QStringLiteral("Kitchen"));
        edit(dialog, 1, QString(), QStringLiteral("N/A"));
        edit(dialog, 2, QString(), QStringLiteral("homepage"));
        save(dialog);
        QVERIFY(!dialog->dataChanged());
        dialog->close();
        QVERIFY(!dialog->isVisible());
    };
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButtonComment")), Qt::LeftButton);
    QCOMPARE(rooms, (QStringList{"N/A", "Bed", "N/A"}));
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF010);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(lengthOf(writes.first()), 32);
    QCOMPARE(dataOf(writes.first()), QByteArray("\x01Lamp1") + QByteArray(15, '\0'));
    QCOMPARE(column(page->channelTable(), 1), (QStringList{"Lamp1", "B", "C"}));
    QCOMPARE(page->currentChannelText(), QStringLiteral("1-Lamp1"));
    // Channel 2's light and colour row gone; the freed ids taken in row order.
    QCOMPARE(lights(), (QStringList{"1|1|99|1|1|0", "2|1|70|1|1|0", "3|1|70|3|0|0", "4|1|70|4|1|0"}));
    QCOMPARE(shell("select light_type,light_remark,icon_name_of_light_on,icon_name_of_light_off,brightness,version "
                   "from tbl_project_light where device_id=70 and channel=1"),
             QStringList{"0|Lamp1|light_01_on|light_01_off|0|"});
}

void TestChannelComment::roomChoicesByLightType()
{
    insertLight(5, 1, kModule, 1, 7);   // a room that no longer exists
    for (int type : {428, 7094}) {
        ChannelPageBase *page = type == 428 ? static_cast<ChannelPageBase *>(open<ChannelTemplate0>(type))
                                            : open<ChannelTemplate1>(type);
        QStringList choices;
        QString shown;
        m_prompts->onExec = [&](QDialog *d) {
            auto *dialog = qobject_cast<ChannelCommentDlg *>(d);
            shown = dialog->table()->item(0, 2)->text();
            edit(dialog, 0, QString(), QString());
            auto *box = qobject_cast<QComboBox *>(dialog->table()->cellWidgetData[2].widget);
            for (int i = 0; i < box->count(); ++i)
                choices << box->itemText(i);
            QVERIFY(!dialog->dataChanged());
            dialog->close();
        };
        page->pushButtonComment_clicked();
        QCOMPARE(shown, QStringLiteral("N/A"));
        QCOMPARE(choices, type == 428 ? (QStringList{"N/A", "homepage", "Kitchen", "Bed"})
                                      : (QStringList{"N/A", "Kitchen", "Bed"}));
    }
}

void TestChannelComment::homepageLimit_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("11 + 1") << 11 << true;
    QTest::newRow("12 + 1") << 12 << false;
}

void TestChannelComment::homepageLimit()
{
    QFETCH(int, existing);
    QFETCH(bool, accepted);
    for (int i = 0; i < existing; ++i)
        insertLight(10 + i, 1, 98, i + 1, 0);
    auto *page = open<ChannelTemplate0>(428);
    const QStringList before = lights();
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelCommentDlg *>(d);
        m_messages.watch(dialog);
        edit(dialog, 0, QString(), QStringLiteral("homepage"));
        save(dialog);
        m_prompts->answer = QMessageBox::No;
        dialog->close();
    };
    page->pushButtonComment_clicked();
    if (accepted) {
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
        QCOMPARE(lights().size(), existing + 1);
    } else {
        QCOMPARE(m_messages.texts(), QStringList{"The number of lights in the homepage exceeds the limit(12)!"});
        QCOMPARE(lights(), before);
        QVERIFY(m_sim.sent().isEmpty());
    }
}

void TestChannelComment::roomNeedsARemark()
{
    auto *page = open<ChannelTemplate0>(428);
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelCommentDlg *>(d);
        m_messages.watch(dialog);
        edit(dialog, 1, QStringLiteral(""), QStringLiteral("Kitchen"));
        save(dialog);
        // Without a room an empty remark is fine.
        edit(dialog, 1, QString(), QStringLiteral("N/A"));
        save(dialog);
        dialog->close();
    };
    page->pushButtonComment_clicked();
    QCOMPARE(m_messages.texts(), (QStringList{"The comment of channel no.2 can not be empty!", "Success!"}));
    QCOMPARE(requests(m_sim.sent()), QStringList{"f010:02" + QString(40, QLatin1Char('0'))});
    QVERIFY(lights().isEmpty());
}

void TestChannelComment::timeOutLeavesTheLights()
{
    insertLight(3, 1, kModule, 2, 2);
    auto *page = open<ChannelTemplate0>(428);
    m_sim.setFaults(1, kModule, QJsonObject{{"silent", true}, {"ops", QJsonArray{0xF010}}});
    bool changed = false;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelCommentDlg *>(d);
        m_messages.watch(dialog);
        edit(dialog, 0, QStringLiteral("Lamp1"), QStringLiteral("Kitchen"));
        save(dialog);
        changed = dialog->dataChanged();
        m_prompts->answer = QMessageBox::No;
        dialog->close();
    };
    page->pushButtonComment_clicked();
    QVERIFY(changed);
    QCOMPARE(m_messages.texts(), QStringList{"Save the 1th Comment (Time Out)!"});
    QCOMPARE(lights(), QStringList{"3|1|70|2|2|0"});
    QCOMPARE(page->channelTable()->item(0, 1)->text(), QStringLiteral("A"));
}

void TestChannelComment::failedLightRowsAreReported()
{
    insertLight(3, 1, kModule, 2, 2);
    auto *page = open<ChannelTemplate0>(428);
    exec(QStringLiteral("create trigger refuse_light before insert on tbl_project_light "
                        "begin select raise(abort, 'refused'); end"));
    bool changed = false;
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<ChannelCommentDlg *>(d);
        m_messages.watch(dialog);
        edit(dialog, 0, QStringLiteral("Lamp1"), QStringLiteral("Kitchen"));
        save(dialog);
        changed = dialog->dataChanged();
        m_prompts->answer = QMessageBox::No;
        dialog->close();
    };
    page->pushButtonComment_clicked();
    exec(QStringLiteral("drop trigger refuse_light"));
    QVERIFY(changed);
    QCOMPARE(m_messages.texts(), QStringList{"The comments were saved, but the app project lights could not be updated!"});
    // The deletion was rolled back with the refused insert.
    QCOMPARE(lights(), QStringList{"3|1|70|2|2|0"});
    QCOMPARE(page->channelTable()->item(0, 1)->text(), QStringLiteral("Lamp1"));
}

QTEST_MAIN(TestChannelComment)
#include "tst_channelcomment.moc"
