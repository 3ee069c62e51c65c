// The Public Scene tab against a simulated relay module: the channel kinds
// with remarks and rooms, the slot data read and written in batches per
// kind, the action and state of every channel in the selected public scene,
// the cell editors and their sync rules, and what faulty replies, a scene
// beyond the 24 slots and a channel without slot data leave.
#include "BusWaits.h"
#include "SceneHarness.h"

#include "controls/MultiListCtrl.h"
#include "controls/SceneHSLCtrl.h"
#include "controls/SceneTemperatureCtrl.h"
#include "controls/ScrollBar.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadGroupBox.h"
#include "pages/scene/publicscene/PublicSceneTemplate0.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace sctest;

namespace {
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";

QString hexBytes(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (int b : bytes)
        out.append(char(b));
    return QString::fromLatin1(out.toHex());
}

// Slot data of a channel from its action bytes on.
QString levels(const QString &action, const QList<int> &values)
{
    QByteArray out = QByteArray::fromHex(action.toLatin1());
    for (int v : values)
        out.append(char(v));
    return QString::fromLatin1(out.toHex());
}

QJsonArray pairs(const QList<QPair<int, int>> &list)
{
    QJsonArray out;
    for (const auto &p : list)
        out.append(QJsonArray{p.first, p.second});
    return out;
}

// Channel 1 on/off, 2 dimmer (reported twice, first kind stands), 3 HSL,
// 4 cool-warm, 5 of kind 16 (listed only).
QJsonObject mixedModule()
{
    return QJsonObject{
        {"channel_remarks", QJsonArray{remark("Lamp"), remark("Dim"), remark("Strip"), remark("Tune"), remark("Plug")}},
        {"silent_channel_remarks", QJsonArray()},
        {"ps_channels", pairs({{0, 17}, {1, 18}, {2, 19}, {3, 20}, {4, 16}, {1, 17}})},
        {"ps_slots", QJsonObject{
             {"0", "010080" "010000"},
             {"1", levels("010000", {40, 100})},
             {"2", levels("030000", {50, 120, 240, 1, 2, 3})},
             {"3", levels("000000", {70, 100, 10, 50, 20, 0})}}}};
}

QJsonObject onOffModule(int channels)
{
    QList<QPair<int, int>> list;
    QJsonArray remarks;
    for (int i = 0; i < channels; ++i) {
        list << qMakePair(i, 17);
        remarks.append(remark(QByteArray("C") + QByteArray::number(i + 1)));
    }
    return QJsonObject{{"channel_remarks", remarks}, {"ps_channels", pairs(list)}};
}

// Every knob of the module at rest, then the given values (the simulator
// keeps memory keys that a later profile does not name).
QJsonObject atRest(const QJsonObject &module)
{
    QJsonObject out{{"silent_channel_remarks", QJsonArray()}, {"ps_silent", QJsonArray()},
                    {"ps_silent_after", QJsonObject()}, {"ps_result", QJsonObject()}, {"ps_missing", QJsonArray()},
                    {"ps_duplicate", false}, {"ps_overannounce", QJsonObject()}, {"ps_cut", QJsonObject()},
                    {"ps_writes", QJsonArray()}, {"ps_slots", QJsonObject()}, {"ps_entry_kind", QJsonObject()}};
    for (auto it = module.begin(); it != module.end(); ++it)
        out[it.key()] = it.value();
    return out;
}

QStringList writesOf(const QJsonObject &memory)
{
    QStringList out;
    for (const QJsonValue &v : memory.value("ps_writes").toArray())
        out << v.toString();
    return out;
}
} // namespace

class TestPublicScene : public QObject, public PageFixture<PublicSceneTemplate0>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsChannelsAndSlots();
    void slotsFollowTheSceneSelector_data();
    void slotsFollowTheSceneSelector();
    void editAndSave();
    void syncRules();
    void batchesOnTheBus_data();
    void batchesOnTheBus();
    void sceneBeyondTheSlotsAndMissingRecord();
    void faultyRepliesReadOnlyWhatTheyHold();
    void readFailures_data();
    void readFailures();
    void writeFailures_data();
    void writeFailures();
    void saveNeedsARead();
    void projectWithoutPublicScenes();

private:
    PublicSceneTemplate0 *openRead(const QJsonObject &module);
    QComboBox *comboAt(int row, int column);
    void setModule(const QJsonObject &module) { m_sim.setMemory(1, kRelay, atRest(module)); }
    void clickRow(int row);
};

void TestPublicScene::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kRelay, kRelayType, "VOQ-R8 V4.13", mixedModule())}));
    QVERIFY(connectTool(m_sim));
    gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_project_scene"));
    // 25 public scenes entered out of order, and a module scene that is no
    // public scene.
    for (int no = 25; no >= 1; --no)
        gl_backupSqlite3db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,"
                                                  "scene_no,scene_remark,scene_type) values(?,0,0,0,?,?,0)"),
                                   {100 + no, no, QStringLiteral("PS%1").arg(no, 2, 10, QLatin1Char('0'))});
    gl_backupSqlite3db.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,"
                                              "scene_no,scene_remark,scene_type) values(1,1,41,1,0,'Area',2)"));
    gl_backupSqlite3db.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id,channel,"
                                              "room_id) values(1,1,41,3,7)"));
    gl_backupSqlite3db.execDML(QStringLiteral("insert into tbl_project_room(room_id,room_name) values(7,'Kitchen')"));
}

void TestPublicScene::init()
{
    m_sim.clearFaults();
    setModule(mixedModule());
    m_sim.clearLog();
    resetSeams();
}

void TestPublicScene::cleanup()
{
    finish();
}

PublicSceneTemplate0 *TestPublicScene::openRead(const QJsonObject &module)
{
    setModule(module);
    m_sim.clearLog();
    return openPage<PublicSceneTemplate0>(kRelay, kRelayType, true);
}

QComboBox *TestPublicScene::comboAt(int row, int column)
{
    return qobject_cast<QComboBox *>(m_page->sceneTable()->cellWidget(row, column));
}

void TestPublicScene::clickRow(int row)
{
    MultiListCtrl *table = m_page->sceneTable();
    emit table->itemClicked(table->item(row, 0));
}

void TestPublicScene::readsChannelsAndSlots()
{
    PublicSceneTemplate0 *page = openRead(mixedModule());
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(requests(m_sim.sent()),
             (QStringList{"effd:", "201c:16", "f00e:01", "f00e:02", "f00e:03", "f00e:04", "f00e:05", "201c:180100",
                          "201c:180101", "201c:180102", "201c:180103"}));
    for (const QByteArray &f : framesOf(m_sim.sent(), 0x201C))
        QCOMPARE(lengthOf(f), 11 + dataOf(f).size());
    QCOMPARE(row(page->channelTable(), 0), (QStringList{"1", "Lamp", "On Off", "N/A"}));
    QCOMPARE(row(page->channelTable(), 1), (QStringList{"2", "Dim", "Dimmer", "N/A"}));
    QCOMPARE(row(page->channelTable(), 2), (QStringList{"3", "Strip", "HSL", "Kitchen"}));
    QCOMPARE(row(page->channelTable(), 3), (QStringList{"4", "Tune", "Cool Warm", "N/A"}));
    QCOMPARE(row(page->channelTable(), 4), (QStringList{"5", "Plug", "On Off", "N/A"}));
    QCOMPARE(page->channelTable()->rowCount(), 5);

    QStringList names;
    for (int no = 1; no <= 25; ++no)
        names << QStringLiteral("PS%1").arg(no, 2, 10, QLatin1Char('0'));
    QCOMPARE(itemsOf(page->sceneComboBox()), names);
    QCOMPARE(page->sceneGroupBox()->title(), QStringLiteral("PS01"));
    QCOMPARE(page->sceneTable()->rowCount(), 4); // the kind-16 channel has no row
    QCOMPARE(row(page->sceneTable(), 0), (QStringList{"1", "Lamp", "Enable", "On"}));
    QCOMPARE(row(page->sceneTable(), 1), (QStringList{"2", "Dim", "Enable", "40(Intensity %)"}));
    QCOMPARE(row(page->sceneTable(), 2), (QStringList{"3", "Strip", "Enable", "Level:50%;Hue:120;Saturation:240;"}));
    QCOMPARE(row(page->sceneTable(), 3),
             (QStringList{"4", "Tune", "Disable", "Level:70%;Temperature:2700(Kelvin);"}));
    QCOMPARE(page->tipText(), QString());

    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        clickRow(2);
        page->grab().save(shots + QStringLiteral("/public-scene.png"));
        page->sceneComboBox()->setCurrentIndex(24);
        page->grab().save(shots + QStringLiteral("/public-scene-25th.png"));
    }
}

void TestPublicScene::slotsFollowTheSceneSelector_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("states");
    QTest::newRow("slot 1") << 1 << QStringList{"Disable", "Disable", "Enable", "Disable"}
                            << QStringList{"Off", "100(Intensity %)", "Level:1%;Hue:2;Saturation:3;",
                                           "Level:10%;Temperature:4600(Kelvin);"};
    QTest::newRow("slot 2") << 2 << QStringList{"Disable", "Disable", "Disable", "Disable"}
                            << QStringList{"Off", "0(Intensity %)", "Level:0%;Hue:0;Saturation:0;",
                                           "Level:20%;Temperature:6500(Kelvin);"};
    QTest::newRow("slot 8") << 8 << QStringList{"Disable", "Disable", "Disable", "Disable"}
                            << QStringList{"Off", "0(Intensity %)", "Level:0%;Hue:0;Saturation:0;",
                                           "Level:0%;Temperature:6500(Kelvin);"};
    QTest::newRow("slot 23") << 23 << QStringList{"Enable", "Disable", "Disable", "Disable"}
                             << QStringList{"Off", "0(Intensity %)", "Level:0%;Hue:0;Saturation:0;",
                                            "Level:0%;Temperature:6500(Kelvin);"};
}

void TestPublicScene::slotsFollowTheSceneSelector()
{
    QFETCH(int, slot);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, states);
    PublicSceneTemplate0 *page = openRead(mixedModule());
    clickRow(0); // editors open on the first row; a new slot closes them
    QVERIFY(comboAt(0, 2));
    page->sceneComboBox()->setCurrentIndex(slot);
    QCOMPARE(page->currentRow(), -1);
    QCOMPARE(page->sceneGroupBox()->title(), QStringLiteral("PS%1").arg(slot + 1, 2, 10, QLatin1Char('0')));
    QCOMPARE(column(page->sceneTable(), 0), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(column(page->sceneTable(), 2), actions);
    QCOMPARE(column(page->sceneTable(), 3), states);
}

void TestPublicScene::editAndSave()
{
    PublicSceneTemplate0 *page = openRead(mixedModule());
    MultiListCtrl *table = page->sceneTable();

    // On/off channel: Enable / On in the editors; Off, then Disable.
    clickRow(0);
    QCOMPARE(comboAt(0, 2)->currentText(), QStringLiteral("Enable"));
    QCOMPARE(comboAt(0, 3)->currentText(), QStringLiteral("On"));
    comboAt(0, 3)->setCurrentIndex(0);
    comboAt(0, 2)->setCurrentIndex(0);
    QVERIFY(!comboAt(0, 3)); // Disable removes the State editor

    // Dimmer: level 65.
    clickRow(1);
    QCOMPARE(row(table, 0), (QStringList{"1", "Lamp", "Disable", "Off"}));
    auto *bar = qobject_cast<ScrollBar *>(table->cellWidget(1, 3));
    QVERIFY(bar);
    QCOMPARE(bar->value(), 40);
    bar->setValue(65);

    // HSL: level 20, hue 40, saturation 60.
    clickRow(2);
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("65(Intensity %)"));
    auto *hsl = qobject_cast<SceneHSLCtrl *>(table->cellWidget(2, 3));
    QVERIFY(hsl);
    hsl->setValue(20, 40, 60);

    // Cool-warm: disabled, so no State editor until enabled; then 30 % at
    // 2700 K (code 100).
    clickRow(3);
    QVERIFY(!table->cellWidget(3, 3));
    comboAt(3, 2)->setCurrentIndex(1);
    auto *cct = qobject_cast<SceneTemperatureCtrl *>(table->cellWidget(3, 3));
    QVERIFY(cct);
    QCOMPARE(cct->getLevel(), 70);
    cct->setValue(30, 2700);
    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        page->grab().save(shots + QStringLiteral("/public-scene-cct.png"));

    m_sim.clearLog();
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(m_messages.kinds(), QList<int>{InfoAudioSuccess});
    QCOMPARE(row(table, 3), (QStringList{"4", "Tune", "Enable", "Level:30%;Temperature:2700(Kelvin);"}));
    QCOMPARE(page->currentRow(), -1);

    QByteArray dimmer = QByteArray::fromHex("190118" "0112" "010000");
    dimmer.append(char(65)).append(char(100)).append(QByteArray(22, '\0'));
    QByteArray strip = QByteArray::fromHex("190118" "0213" "030000" "14283c" "010203");
    strip.append(QByteArray(66, '\0'));
    QByteArray tune = QByteArray::fromHex("190118" "0314" "010000" "1e64" "0a32" "1400");
    tune.append(QByteArray(42, '\0'));
    const QStringList expected{"190118" "0011000080000000", QString::fromLatin1(dimmer.toHex()),
                               QString::fromLatin1(strip.toHex()), QString::fromLatin1(tune.toHex())};
    QCOMPARE(writesOf(m_sim.memory(1, kRelay)), expected);
    const QList<QByteArray> frames = framesOf(m_sim.sent(), 0x201C);
    QCOMPARE(frames.size(), 4);
    for (const QByteArray &f : frames)
        QCOMPARE(lengthOf(f), 11 + dataOf(f).size());

    // A new read shows what the module keeps now.
    m_messages.clear();
    page->refresh();
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(column(table, 2), (QStringList{"Disable", "Enable", "Enable", "Enable"}));
    QCOMPARE(column(table, 3), (QStringList{"Off", "65(Intensity %)", "Level:20%;Hue:40;Saturation:60;",
                                            "Level:30%;Temperature:2700(Kelvin);"}));
}

void TestPublicScene::syncRules()
{
    // Channels 1, 2 on/off; 3, 4 dimmers; 5 cool-warm; all enabled in slot 0.
    QJsonObject module{
        {"channel_remarks", QJsonArray{remark("A"), remark("B"), remark("C"), remark("D"), remark("E")}},
        {"ps_channels", pairs({{0, 17}, {1, 17}, {2, 18}, {3, 18}, {4, 20}})},
        {"ps_slots", QJsonObject{{"0", "010000" "000000"}, {"1", "010000" "010000"},
                                 {"2", levels("010000", {10})}, {"3", levels("010000", {20})},
                                 {"4", levels("010000", {30, 50})}}}};
    PublicSceneTemplate0 *page = openRead(module);
    MultiListCtrl *table = page->sceneTable();
    QCOMPARE(column(table, 3), (QStringList{"Off", "On", "10(Intensity %)", "20(Intensity %)",
                                            "Level:30%;Temperature:4600(Kelvin);"}));

    // State sync: a dimmer's level goes to every dimmer and nowhere else.
    page->syncStateCheckBox()->setChecked(true);
    clickRow(2);
    qobject_cast<ScrollBar *>(table->cellWidget(2, 3))->setValue(55);
    QCOMPARE(table->item(3, 3)->text(), QStringLiteral("55(Intensity %)"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("Off"));
    QCOMPARE(int(page->publicSceneList()[2].level[0]), 55);
    QCOMPARE(int(page->publicSceneList()[3].level[0]), 55);
    QCOMPARE(int(page->publicSceneList()[4].cct[0]), 30);

    // An on/off state goes to every on/off channel.
    clickRow(1);
    comboAt(1, 3)->setCurrentIndex(0);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("Off"));
    clickRow(0);
    comboAt(0, 3)->setCurrentIndex(1);
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("On"));
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("55(Intensity %)"));
    QCOMPARE(int(page->publicSceneList()[0].state[0]), 1);
    QCOMPARE(int(page->publicSceneList()[1].state[0]), 1);

    // Without state sync only the edited channel changes.
    page->syncStateCheckBox()->setChecked(false);
    clickRow(3);
    qobject_cast<ScrollBar *>(table->cellWidget(3, 3))->setValue(77);
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("55(Intensity %)"));
    QCOMPARE(int(page->publicSceneList()[2].level[0]), 55);
    QCOMPARE(int(page->publicSceneList()[3].level[0]), 77);

    // Action sync: every channel of every kind in the selected slot only.
    page->syncActionCheckBox()->setChecked(true);
    clickRow(4);
    comboAt(4, 2)->setCurrentIndex(0);
    QCOMPARE(column(table, 2).mid(0, 4), (QStringList{"Disable", "Disable", "Disable", "Disable"}));
    QCOMPARE(comboAt(4, 2)->currentText(), QStringLiteral("Disable"));
    for (const PublicScene::Record &record : page->publicSceneList())
        QCOMPARE(int(record.action[0]), 0);
    // The state data stays and is written.
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QByteArray dimmers = QByteArray::fromHex("190218" "0212000000");
    dimmers.append(char(55)).append(QByteArray(23, '\0')).append(QByteArray::fromHex("0312000000"));
    dimmers.append(char(77)).append(QByteArray(23, '\0'));
    QCOMPARE(writesOf(m_sim.memory(1, kRelay)).mid(0, 2),
             (QStringList{"190218" "0011000000010000" "0111000000010000", QString::fromLatin1(dimmers.toHex())}));
}

void TestPublicScene::batchesOnTheBus_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("reads");  // data of the 0x18 requests
    QTest::addColumn<QStringList>("writeHeads"); // first 3 bytes of the 0x19 requests
    QTest::addColumn<QList<int>>("writeLengths"); // frame lengths
    QStringList nine;
    QString eight = "1808";
    for (int i = 0; i < 8; ++i)
        eight += hexBytes({i});
    QString twentyFour = "1818";
    for (int i = 0; i < 24; ++i)
        twentyFour += hexBytes({i});
    QTest::newRow("9 dimmers") << 18 << 9 << QStringList{eight, "180108"} << QStringList{"190818", "190118"}
                               << QList<int>{11 + 3 + 8 * 29, 11 + 3 + 29};
    QTest::newRow("25 on/off channels") << 17 << 25 << QStringList{twentyFour, "180118"}
                                        << QStringList{"191818", "190118"} << QList<int>{11 + 3 + 24 * 8, 11 + 3 + 8};
}

void TestPublicScene::batchesOnTheBus()
{
    QFETCH(int, kind);
    QFETCH(int, channels);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, writeHeads);
    QFETCH(QList<int>, writeLengths);
    QList<QPair<int, int>> list;
    for (int i = 0; i < channels; ++i)
        list << qMakePair(i, kind);
    QJsonObject module = onOffModule(channels);
    module["ps_channels"] = pairs(list);
    PublicSceneTemplate0 *page = openRead(module);
    QCOMPARE(m_messages.texts(), QStringList());
    QStringList got;
    for (const QByteArray &f : framesOf(m_sim.sent(), 0x201C))
        if (dataOf(f).startsWith('\x18'))
            got << QString::fromLatin1(dataOf(f).toHex());
    QCOMPARE(got, reads);
    QCOMPARE(page->publicSceneList().size(), channels);
    m_sim.clearLog();
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QStringList heads;
    QList<int> lengths;
    for (const QByteArray &f : framesOf(m_sim.sent(), 0x201C)) {
        heads << QString::fromLatin1(dataOf(f).left(3).toHex());
        lengths << lengthOf(f);
    }
    QCOMPARE(heads, writeHeads);
    QCOMPARE(lengths, writeLengths);
}

void TestPublicScene::sceneBeyondTheSlotsAndMissingRecord()
{
    // 25 on/off channels; the module returns no entry for channel 8.
    QJsonObject module = onOffModule(25);
    module["ps_missing"] = QJsonArray{7};
    module["ps_slots"] = QJsonObject{{"0", "ffffff" "000000"}, {"24", "000080" "000000"}};
    PublicSceneTemplate0 *page = openRead(module);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(page->publicSceneList().size(), 24);
    QCOMPARE(page->sceneTable()->rowCount(), 24);
    QVERIFY(!column(page->sceneTable(), 0).contains("8"));

    // The 25th public scene addresses no slot: an empty table and a tip.
    page->sceneComboBox()->setCurrentIndex(24);
    QCOMPARE(page->sceneGroupBox()->title(), QStringLiteral("PS25"));
    QCOMPARE(page->sceneTable()->rowCount(), 0);
    QCOMPARE(page->tipText(),
             QStringLiteral("The device keeps 24 public scenes: the scenes after the 24th have no slot in it."));
    // Editor signals that arrive now change nothing.
    emit page->sceneTable()->cellWidgetComboBoxCurrentIndexChanged(2, 0);
    emit page->sceneTable()->cellWidgetScrollBarValueChanged(3, 9);
    page->sceneComboBox()->setCurrentIndex(23);
    QCOMPARE(page->tipText(), QString());
    QCOMPARE(page->sceneTable()->rowCount(), 24);
    QCOMPARE(row(page->sceneTable(), 0), (QStringList{"1", "C1", "Enable", "Off"}));
    QCOMPARE(row(page->sceneTable(), 23), (QStringList{"25", "C25", "Enable", "Off"}));

    // The channel without a record is left out of its batch and its count.
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QStringList writes = writesOf(m_sim.memory(1, kRelay));
    QCOMPARE(writes.size(), 1);
    const QByteArray data = QByteArray::fromHex(writes.first().toLatin1());
    QCOMPARE(data.size(), 3 + 24 * 8);
    QCOMPARE(data.left(3), QByteArray::fromHex("191818"));
    QList<int> indexes;
    for (int at = 3; at < data.size(); at += 8)
        indexes << quint8(data.at(at));
    QVERIFY(!indexes.contains(7));
    QCOMPARE(indexes.size(), 24);
    QCOMPARE(data.mid(3, 8), QByteArray::fromHex("0011ffffff000000"));
    QCOMPARE(data.mid(3 + 23 * 8, 8), QByteArray::fromHex("1811000080000000"));
}

void TestPublicScene::faultyRepliesReadOnlyWhatTheyHold()
{
    // The frames sent are counted: the answering device is waited for as on
    // a real bus, so that a late answer never makes the tool send again.
    voqtest::RealBusWaits waits;
    // The kind reply announces 4 more pairs than it holds and loses half a
    // pair; the slot reply (entries 0, 1, 2 and a repeat of 0) announces 2
    // more entries and loses its last 11 bytes.
    QJsonObject module = onOffModule(3);
    module["ps_channels"] = pairs({{0, 17}, {1, 17}, {2, 17}, {3, 17}});
    module["ps_overannounce"] = QJsonObject{{"16", 4}, {"18", 2}};
    module["ps_cut"] = QJsonObject{{"16", 1}, {"18", 11}};
    module["ps_duplicate"] = true;
    module["ps_slots"] = QJsonObject{{"0", "010000" "010000"}, {"1", "000000" "000000"}};
    PublicSceneTemplate0 *page = openRead(module);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(page->channelList().size(), 3);
    QCOMPARE(requests(framesOf(m_sim.sent(), 0x201C)), (QStringList{"201c:16", "201c:1803000102"}));
    // Entries 0, 1 and 5 bytes of 2 are inside.
    QCOMPARE(page->publicSceneList().size(), 2);
    QCOMPARE(row(page->sceneTable(), 0), (QStringList{"1", "C1", "Enable", "On"}));
    QCOMPARE(page->sceneTable()->rowCount(), 2);

    // Without the cut the duplicate arrives whole and is ignored.
    module["ps_cut"] = QJsonObject{{"16", 1}};
    setModule(module);
    page->refresh();
    waitIdle(page);
    QCOMPARE(page->publicSceneList().size(), 3);
    QCOMPARE(int(page->publicSceneList()[0].action[0]), 1);
    QCOMPARE(int(page->publicSceneList()[0].state[1]), 0);

    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(writesOf(m_sim.memory(1, kRelay)),
             QStringList{"190318" "0011010000010000" "0111000000000000" "0211000000000000"});
}

void TestPublicScene::readFailures_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("channelRows");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("slotReads");
    QTest::newRow("kinds not answered") << "ps_silent" << QJsonValue(QJsonArray{"16"})
                                        << "Get Channel Information (Time Out)!" << 0 << 0 << 0;
    QTest::newRow("kinds refused") << "ps_result" << QJsonValue(QJsonObject{{"16", 0xF5}})
                                   << "Failed To Get Channel Information!" << 0 << 0 << 0;
    QTest::newRow("remark of channel 3 not read") << "silent_channel_remarks" << QJsonValue(QJsonArray{3})
                                                  << "Get 3th Channel Comment (Time Out)!" << 2 << 0 << 0;
    QTest::newRow("second slot read not answered") << "ps_silent_after" << QJsonValue(QJsonObject{{"18", 1}})
                                                   << "Get Scene Information (Time Out)!" << 5 << 1 << 2;
    QTest::newRow("slot read refused") << "ps_result" << QJsonValue(QJsonObject{{"18", 0xF5}})
                                       << "Failed To Get Scene Information!" << 5 << 0 << 1;
}

void TestPublicScene::readFailures()
{
    QFETCH(QString, knob);
    QFETCH(QJsonValue, value);
    QFETCH(QString, message);
    QFETCH(int, channelRows);
    QFETCH(int, records);
    QFETCH(int, slotReads);
    QJsonObject module = mixedModule();
    module[knob] = value;
    PublicSceneTemplate0 *page = openRead(module);
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(page->channelTable()->rowCount(), channelRows);
    QCOMPARE(page->publicSceneList().size(), records);
    QCOMPARE(page->sceneTable()->rowCount(), 0); // no rebuild after a failed read
    int reads = 0;
    for (const QByteArray &f : framesOf(m_sim.sent(), 0x201C))
        reads += dataOf(f).startsWith('\x18') ? 1 : 0;
    QCOMPARE(reads > 0, slotReads > 0);
    if (records == 0) {
        m_messages.clear();
        m_sim.clearLog();
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QCOMPARE(m_messages.texts(), QStringList{kNotRead});
        QVERIFY(!page->threadRunning());
        QVERIFY(framesOf(m_sim.sent(), 0x201C).isEmpty());
    }
}

void TestPublicScene::writeFailures_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("written");
    QTest::newRow("not answered") << "ps_silent" << QJsonValue(QJsonArray{"19"})
                                  << "Save Scene Information (Time Out)!" << 0;
    QTest::newRow("refused") << "ps_result" << QJsonValue(QJsonObject{{"19", 0xF5}})
                             << "Failed To Save Scene Information!" << 1;
    QTest::newRow("second batch not answered") << "ps_silent_after" << QJsonValue(QJsonObject{{"19", 1}})
                                               << "Save Scene Information (Time Out)!" << 1;
}

void TestPublicScene::writeFailures()
{
    QFETCH(QString, knob);
    QFETCH(QJsonValue, value);
    QFETCH(QString, message);
    QFETCH(int, written);
    PublicSceneTemplate0 *page = openRead(mixedModule());
    QJsonObject module = m_sim.memory(1, kRelay);
    module[knob] = value;
    setModule(module);
    m_sim.clearLog();
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(m_messages.kinds(), QList<int>{InfoAudioError});
    QCOMPARE(writesOf(m_sim.memory(1, kRelay)).size(), written);
    // No batch after the one that failed.
    QStringList batches;
    for (const QByteArray &f : framesOf(m_sim.sent(), 0x201C))
        batches << QString::fromLatin1(dataOf(f).toHex());
    batches.removeDuplicates();
    QCOMPARE(batches.size(), knob == "ps_silent_after" ? 2 : 1);
}

void TestPublicScene::saveNeedsARead()
{
    // Before any read.
    PublicSceneTemplate0 *page = openPage<PublicSceneTemplate0>(kRelay, kRelayType, false);
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), QStringList{kNotRead});
    QVERIFY(!page->threadRunning());

    // A module without channels: nothing to read, an empty table, no save.
    QJsonObject module = mixedModule();
    module["ps_channels"] = QJsonArray();
    setModule(module);
    m_sim.clearLog();
    m_messages.clear();
    page->refresh();
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(requests(framesOf(m_sim.sent(), 0x201C)), QStringList{"201c:16"});
    QCOMPARE(page->channelTable()->rowCount(), 0);
    QCOMPARE(page->sceneTable()->rowCount(), 0);
    QCOMPARE(page->sceneGroupBox()->title(), QStringLiteral("PS01"));
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    QCOMPARE(m_messages.texts(), QStringList{kNotRead});
}

void TestPublicScene::projectWithoutPublicScenes()
{
    const QStringList kept = voqtest::sqliteRows(gl_sqlite3db.dbName(),
                                                 "select scene_id from tbl_project_scene where scene_type=0");
    gl_backupSqlite3db.execDML(QStringLiteral("update tbl_project_scene set scene_type=3 where scene_type=0"));
    PublicSceneTemplate0 *page = openRead(mixedModule());
    gl_backupSqlite3db.execDML(QStringLiteral("update tbl_project_scene set scene_type=0 where scene_type=3"));
    QCOMPARE(kept.size(), 25);
    QCOMPARE(page->sceneComboBox()->count(), 0);
    QCOMPARE(page->publicSceneList().size(), 4);
    QCOMPARE(page->sceneTable()->rowCount(), 0);
    QCOMPARE(page->tipText(),
             QStringLiteral("The app project has no public scene: add public scenes in the project editor."));
    // The read records are still written whole.
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    waitIdle(page);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(writesOf(m_sim.memory(1, kRelay)).size(), 4);
}

QTEST_MAIN(TestPublicScene)
#include "tst_publicscene.moc"
