// The command editor control on a small app project: field sets per type,
// the host's type list (also translated), clamping and defaults, the picker
// lists, building a command with "Config" (records and refusals), loading a
// command back into the same picks, and the colour swatch.
#include "TestApp.h"

#include "controls/EasyCommandCtrl.h"
#include "controls/EasyCommandTimeCtrl.h"
#include "controls/ScrollBar.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "database/CppSQLite3DB.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

class ColourAnswer : public PromptHandler
{
public:
    QColor answer;
    int asked = 0;
    QColor getColor(const QColor &, QWidget *, const QString &) override
    {
        ++asked;
        return answer;
    }
};

void exec(const QString &sql, const QVariantList &values = {})
{
    QVERIFY2(gl_backupSqlite3db.execDML(sql, values) >= 0, qPrintable(sql));
}

const QStringList kKeyTypes{"Invalid Switch", "Scene Switch", "Sequence Switch", "Universal Switch",
                            "Single Channel Lighting", "Curtain Switch", "SMS Control", "Panel Control",
                            "Broadcast Scene", "Broadcast Channel", "Security Module", "Audio Player",
                            "UPB Channel", "UPB Scene", "Modbus Coil", "Modbus Holding Register", "Dim Up",
                            "Dim Down", "HSB RGB"};

} // namespace

class TestEasyCommandCtrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fieldSetPerType_data();
    void fieldSetPerType();
    void hostTypeList_data();
    void hostTypeList();
    void translatedTypesKeepTheirBranches();
    void clampingWhileTyping_data();
    void clampingWhileTyping();
    void defaultsOnLeaving();
    void timeControlRange();
    void negativeIndexChangesNothing();

    void scenePicker();
    void universalSwitchFunctions();
    void flagsAndMessagesPerRoom();
    void lightingChannels();
    void roomsFollowTheProject();
    void panelPicker();
    void audioPicker();
    void colourChannels();

    void buildTypeValues_data();
    void buildTypeValues();
    void buildRecords();
    void colourEncoding_data();
    void colourEncoding();
    void cancelledColourKeepsSwatch();
    void loadRecords();
    void roundTrips_data();
    void roundTrips();
    void refusals();
    void shownLabelsAreWhole_data();
    void shownLabelsAreWhole();

private:
    QComboBox *list(const char *name) { return m_ctrl->findChild<QComboBox *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) { return m_ctrl->findChild<QLineEdit *>(QLatin1String(name)); }
    QLabel *label(const char *name) { return m_ctrl->findChild<QLabel *>(QLatin1String(name)); }
    QStringList texts(const char *name);
    QList<int> ids(const char *name, int role = Qt::UserRole);
    void pick(const char *name, const QString &text);
    void pickId(const char *name, int id, int kind = -1);
    void pickType(const QString &name);
    QStringList visibleLabels();
    // One "Config" press: the record, or the refusal text (exactly one of the two).
    bool press(EasyCommand *record, QString *message = nullptr);
    void setup(int policy, int deviceType, const QStringList &types = kKeyTypes);
    void setColour(const QColor &c);
    void clearListOf(const char *name)
    {
        QSignalBlocker block(list(name));
        list(name)->clear();
    }

    EasyCommandCtrl *m_ctrl = nullptr;
    ColourAnswer m_colours;
};

void TestEasyCommandCtrl::initTestCase()
{
    voqtest::startCore();
    Prompts::setHandler(&m_colours);
    // The project of this test alone (start-up seeds a default project).
    for (const char *table : {"tbl_project_room", "tbl_project_light", "tbl_project_curtain", "tbl_project_area",
                              "tbl_project_scene", "tbl_project_universal_switch", "tbl_project_air_conditioner",
                              "tbl_project_security_easy_command", "tbl_project_audio"})
        exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    exec("insert into tbl_project_room(room_id,room_name) values (1,'Living'),(2,'Kitchen'),(3,'Office'),(4,'Bedroom')");
    exec("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,us_id,room_id) values "
         "(1,0,'Hall',1,10,1,0,1),(2,8,'Desk',1,11,5,0,1),(3,8,'A',1,11,6,0,3),(4,8,'B',1,11,7,0,3),"
         "(5,6,'Strip',1,12,1,0,2),(6,6,'Cove',1,12,2,5,2),(7,2,'Rgb',1,13,1,0,4),(8,7,'Mood',1,13,2,0,4),"
         "(9,1,'Spot',1,10,2,0,3)");
    exec("insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,room_id) values "
         "(1,1,'Blind',1,20,3,1),(2,0,'Drape',1,21,1,2),(3,2,'Shade',1,22,4,4),(4,3,'Other',1,23,1,5)");
    exec("insert into tbl_project_area(area_id,subnet_id,device_id,area_no,area_remark,scene_type) values "
         "(1,1,30,1,'DALI G1',1),(2,1,30,2,'DALI G2',1),(3,1,31,1,'DMX A1',2),(4,1,31,2,'DMX A2',2)");
    exec("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type) values "
         "(1,1,40,0,2,'Evening',0),(2,1,41,0,1,'Morning',0),(3,1,30,0,1,'DALI S1',1),(4,1,30,0,2,'DALI S2',1),"
         "(5,1,31,1,1,'DMX A1 S1',2),(6,1,31,2,1,'DMX A2 S1',2),(7,1,31,2,2,'DMX A2 S2',2)");
    exec("insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,universal_switch_no,type,room_id) "
         "values (1,'TV',1,50,0,0,1),(2,'Hotel',1,51,0,5,2),(3,'Flag A',1,52,201,6,1),(4,'Flag B',1,52,202,6,2),"
         "(5,'Box',1,53,0,1,7),(6,'Note',1,54,230,7,3)");
    exec("insert into tbl_project_air_conditioner(air_conditioner_no,remark,subnet_id,device_id,channel,room_id) values "
         "(0,'AC Living',1,60,1,1),(1,'AC2 Living',1,60,2,1),(2,'FH Living',1,61,3,1),(2,'FH Kitchen',1,61,4,2),"
         "(0,'AC Ghost',1,60,5,9)");
    exec("insert into tbl_project_security_easy_command(security_id,remark,subnet_id,device_id) values "
         "(2,'Alarm B',1,71),(1,'Alarm A',1,70)");
    exec("insert into tbl_project_audio(room_id,subnet_id,device_id) values (2,1,80),(1,1,81)");
}

void TestEasyCommandCtrl::init()
{
    m_ctrl = new EasyCommandCtrl;
    m_colours.answer = QColor();
    m_colours.asked = 0;
}

void TestEasyCommandCtrl::cleanup()
{
    delete m_ctrl;
    m_ctrl = nullptr;
}

QStringList TestEasyCommandCtrl::texts(const char *name)
{
    QStringList out;
    QComboBox *l = list(name);
    for (int i = 0; i < l->count(); ++i)
        out << l->itemText(i);
    return out;
}

QList<int> TestEasyCommandCtrl::ids(const char *name, int role)
{
    QList<int> out;
    QComboBox *l = list(name);
    for (int i = 0; i < l->count(); ++i)
        out << l->itemData(i, role).toInt();
    return out;
}

void TestEasyCommandCtrl::pick(const char *name, const QString &text)
{
    const int i = list(name)->findText(text);
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("%1 has no %2").arg(QLatin1String(name), text)));
    list(name)->setCurrentIndex(i);
}

void TestEasyCommandCtrl::pickId(const char *name, int id, int kind)
{
    QComboBox *l = list(name);
    for (int i = 0; i < l->count(); ++i) {
        if (l->itemData(i, Qt::UserRole).toInt() == id
            && (kind < 0 || l->itemData(i, Qt::UserRole + 1).toInt() == kind)) {
            l->setCurrentIndex(i);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("%1 has no id %2").arg(QLatin1String(name)).arg(id)));
}

void TestEasyCommandCtrl::pickType(const QString &name)
{
    QComboBox *types = list("commandType");
    const int i = types->findData(name);
    QVERIFY2(i >= 0, qPrintable(name));
    types->setCurrentIndex(i);
}

QStringList TestEasyCommandCtrl::visibleLabels()
{
    QStringList out;
    for (QLabel *l : m_ctrl->findChildren<QLabel *>()) {
        if (l->objectName().endsWith(QLatin1String("Label")) && !l->objectName().startsWith(QLatin1String("command"))
            && !l->isHidden())
            out << l->text();
    }
    return out;
}

bool TestEasyCommandCtrl::press(EasyCommand *record, QString *message)
{
    QSignalSpy built(m_ctrl, &EasyCommandCtrl::valueChanged);
    QSignalSpy refused(m_ctrl, &EasyCommandCtrl::signalsMessage);
    m_ctrl->findChild<QPushButton *>(QStringLiteral("config"))->click();
    if (built.size() + refused.size() != 1) {
        qWarning("a press gave %d records and %d messages", int(built.size()), int(refused.size()));
        return false;
    }
    if (record && !built.isEmpty())
        *record = built.first().first().value<EasyCommand>();
    if (message && !refused.isEmpty())
        *message = refused.first().first().toString();
    return !built.isEmpty();
}

void TestEasyCommandCtrl::setup(int policy, int deviceType, const QStringList &types)
{
    m_ctrl->initCommandNO({"1", "2", "3"});
    m_ctrl->initType(policy, deviceType, types, true);
}

void TestEasyCommandCtrl::setColour(const QColor &c)
{
    m_colours.answer = c;
    QLabel *swatch = label("swatch");
    QTest::mouseClick(swatch, Qt::LeftButton);
}

void TestEasyCommandCtrl::fieldSetPerType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("scene") << "Scene Switch" << QStringList{"Scene Switch Type:", "Scene NO:"};
    QTest::newRow("universal") << "Universal Switch"
                               << QStringList{"Universal Switch Type:", "Room:", "Function:", "Switch Status:", "Second:"};
    QTest::newRow("lighting") << "Single Channel Lighting"
                              << QStringList{"Room:", "Channel:", "Intensity(%):", "Running Time:"};
    QTest::newRow("curtain") << "Curtain Switch" << QStringList{"Room:", "Curtain:", "Switch Status:"};
    QTest::newRow("panel") << "Panel Control"
                           << QStringList{"Panel Control Type:", "Room:", "AC NO:", "Function:", "Switch Status:"};
    QTest::newRow("security") << "Security Module" << QStringList{"Name:", "Area NO:", "Mode:"};
    QTest::newRow("audio") << "Audio Player" << QStringList{"Room:", "Function:", "Type:", "Zone NO:"};
    QTest::newRow("hsb") << "HSB RGB" << QStringList{"Room:", "Channel NO:", "HSL:", "Time:"};
}

void TestEasyCommandCtrl::fieldSetPerType()
{
    QFETCH(QString, type);
    QFETCH(QStringList, labels);
    setup(1, 0);
    // Come from another type so the change always runs.
    pickType(type == QLatin1String("Curtain Switch") ? QStringLiteral("Scene Switch") : QStringLiteral("Curtain Switch"));
    pickType(type);
    QCOMPARE(visibleLabels(), labels);

    if (type == QLatin1String("Scene Switch")) {
        QCOMPARE(list("sceneType")->currentText(), QStringLiteral("Public Scene"));
        QVERIFY(list("sceneArea")->isHidden());
    } else if (type == QLatin1String("Universal Switch")) {
        QCOMPARE(texts("usStatus"), (QStringList{"Off", "On"}));
        QCOMPARE(ids("usStatus"), (QList<int>{0, 255}));
        QCOMPARE(edit("usSecond")->text(), QStringLiteral("0"));
        QCOMPARE(list("usType")->currentText(), QStringLiteral("TV"));
    } else if (type == QLatin1String("Single Channel Lighting")) {
        QCOMPARE(m_ctrl->findChild<ScrollBar *>(QStringLiteral("intensity"))->value(), 100);
        int m = -1, s = -1;
        m_ctrl->findChild<EasyCommandTimeCtrl *>(QStringLiteral("runTime"))->getValue(m, s);
        QCOMPARE(m, 0);
        QCOMPARE(s, 0);
    } else if (type == QLatin1String("Curtain Switch")) {
        QCOMPARE(texts("curtainStatus"), (QStringList{"Stop", "On", "Off"}));
        QCOMPARE(ids("curtainStatus"), (QList<int>{0, 1, 2}));
    } else if (type == QLatin1String("Panel Control")) {
        QCOMPARE(list("panelType")->currentText(), QStringLiteral("AirConditioner"));
        QCOMPARE(texts("panelPrm4"), (QStringList{"Off", "On"}));
        QCOMPARE(ids("panelPrm4"), (QList<int>{0, 1}));
        QVERIFY(edit("panelValue")->isHidden());
    } else if (type == QLatin1String("Security Module")) {
        QCOMPARE(edit("securityArea")->text(), QStringLiteral("1"));
        QCOMPARE(texts("securityName"), (QStringList{"Alarm A", "Alarm B"}));
        QCOMPARE(ids("securityName"), (QList<int>{1, 2}));
        QCOMPARE(list("securityMode")->count(), 10);
    } else if (type == QLatin1String("Audio Player")) {
        QCOMPARE(list("audioFunction")->currentText(), QStringLiteral("Source Control"));
        QCOMPARE(texts("audioType").first(), QStringLiteral("SD CARD"));
        QCOMPARE(edit("audioPrm3Edit")->text(), QStringLiteral("0"));
        QVERIFY(!edit("audioPrm3Edit")->isHidden());
        QVERIFY(list("audioPrm4")->isHidden());
    } else if (type == QLatin1String("HSB RGB")) {
        QCOMPARE(edit("hsbTime")->text(), QStringLiteral("0"));
        QCOMPARE(label("swatch")->palette().color(QPalette::Window), QColor(Qt::black));
    }
}

void TestEasyCommandCtrl::hostTypeList_data()
{
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("without panel control") << false << QStringList{"Scene Switch", "Audio Player"};
    QTest::newRow("with panel control") << true << QStringList{"Panel Control", "Scene Switch", "Audio Player"};
}

void TestEasyCommandCtrl::hostTypeList()
{
    QFETCH(bool, panel);
    QFETCH(QStringList, offered);
    m_ctrl->initType(1, 0, {"Audio Player", "Scene Switch", "Panel Control", "Broadcast Scene"}, panel);
    QCOMPARE(texts("commandType"), offered);
    QStringList data;
    for (int i = 0; i < list("commandType")->count(); ++i)
        data << list("commandType")->itemData(i).toString();
    QCOMPARE(data, offered);
    // The first type's group is shown.
    QCOMPARE(visibleLabels().first(), panel ? QStringLiteral("Panel Control Type:") : QStringLiteral("Scene Switch Type:"));
    // A second call replaces the list.
    m_ctrl->initType(1, 0, {"HSB RGB"}, panel);
    QCOMPARE(texts("commandType"), QStringList{"HSB RGB"});
    m_ctrl->initType(1, 0, {"Broadcast Scene"}, panel);
    QCOMPARE(list("commandType")->count(), 0);
    QCOMPARE(visibleLabels(), QStringList());
}

// Under a Spanish translation the same types are offered (shown in Spanish)
// and their branches run.
void TestEasyCommandCtrl::translatedTypesKeepTheirBranches()
{
    QTranslator spanish;
    QVERIFY(spanish.load(QStringLiteral(":/myImages/language/spanish.qm")));
    QCoreApplication::installTranslator(&spanish);
    delete m_ctrl;
    m_ctrl = new EasyCommandCtrl;
    m_ctrl->initType(1, 0, {"Audio Player", "Scene Switch", "Panel Control", "Broadcast Scene"}, true);
    const QStringList spanishNames{"Control de panel", "Interruptor de escena", "Reproductor de audio"};
    QCOMPARE(texts("commandType"), spanishNames);
    QCOMPARE(list("panelType")->currentText(), QStringLiteral("Aire acondicionado"));
    QCOMPARE(texts("acNo"), (QStringList{"AC Living", "AC2 Living"}));
    QCOMPARE(list("panelFunction")->count(), 6);
    list("commandType")->setCurrentIndex(1);
    QCOMPARE(list("sceneType")->currentText(), QStringLiteral("Escena pública"));
    QCOMPARE(texts("sceneNo"), (QStringList{"Morning", "Evening"}));
    list("commandType")->setCurrentIndex(2);
    QCOMPARE(list("audioFunction")->count(), 6);
    QCoreApplication::removeTranslator(&spanish);
    // Building still finds the type's value.
    list("commandType")->setCurrentIndex(1);
    m_ctrl->initCommandNO({"4"});
    EasyCommand c;
    QVERIFY(press(&c));
    QCOMPARE(int(c.type), 85);
}

void TestEasyCommandCtrl::clampingWhileTyping_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("second 59") << "Universal Switch" << "usSecond" << "59" << "59";
    QTest::newRow("second 60") << "Universal Switch" << "usSecond" << "60" << "60";
    QTest::newRow("second 61") << "Universal Switch" << "usSecond" << "61" << "60";
    QTest::newRow("second 75") << "Universal Switch" << "usSecond" << "75" << "60";
    QTest::newRow("second -5") << "Universal Switch" << "usSecond" << "-5" << "0";
    QTest::newRow("second letters") << "Universal Switch" << "usSecond" << "ab" << "ab";
    QTest::newRow("area 254") << "Security Module" << "securityArea" << "254" << "254";
    QTest::newRow("area 255") << "Security Module" << "securityArea" << "255" << "255";
    QTest::newRow("area 256") << "Security Module" << "securityArea" << "256" << "255";
    QTest::newRow("area 300") << "Security Module" << "securityArea" << "300" << "255";
    QTest::newRow("area -5") << "Security Module" << "securityArea" << "-5" << "0";
    QTest::newRow("hsb time 256") << "HSB RGB" << "hsbTime" << "256" << "255";
    QTest::newRow("zone 300") << "Audio Player" << "audioPrm3Edit" << "300" << "255";
}

void TestEasyCommandCtrl::clampingWhileTyping()
{
    QFETCH(QString, type);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    setup(1, 0);
    pickType(type);
    QLineEdit *e = edit(field.toLatin1().constData());
    e->clear();
    e->setText(typed);
    QCOMPARE(e->text(), shown);
}

void TestEasyCommandCtrl::defaultsOnLeaving()
{
    setup(1, 0);
    pickType("Security Module");
    edit("securityArea")->clear();
    emit edit("securityArea")->editingFinished();
    QCOMPARE(edit("securityArea")->text(), QStringLiteral("1"));

    pickType("HSB RGB");
    edit("hsbTime")->clear();
    emit edit("hsbTime")->editingFinished();
    QCOMPARE(edit("hsbTime")->text(), QStringLiteral("0"));

    pickType("Audio Player");
    pickId("audioFunction", 6); // play a song: up to 999, empty gives 1
    QLineEdit *track = edit("audioPrm3Edit");
    track->clear();
    track->setText(QStringLiteral("1500"));
    QCOMPARE(track->text(), QStringLiteral("999"));
    track->clear();
    emit track->editingFinished();
    QCOMPARE(track->text(), QStringLiteral("1"));
    pickId("audioFunction", 5);
    track->clear();
    track->setText(QStringLiteral("300"));
    QCOMPARE(track->text(), QStringLiteral("255"));
    track->clear();
    emit track->editingFinished(); // volume control: no default
    QCOMPARE(track->text(), QString());
}

void TestEasyCommandCtrl::timeControlRange()
{
    EasyCommandTimeCtrl t;
    const struct {
        int m, s, shownM, shownS;
    } rows[] = {{75, -3, 75, 0}, {0, 59, 0, 59}, {0, 60, 0, 59}, {1091, 59, 1091, 59},
                {1092, 15, 1092, 15}, {1092, 16, 1092, 15}, {1093, 0, 1092, 0}, {-1, -1, 0, 0}};
    for (const auto &r : rows) {
        t.setValue(r.m, r.s);
        int m = -1, s = -1;
        t.getValue(m, s);
        QCOMPARE(m, r.shownM);
        QCOMPARE(s, r.shownS);
    }
}

void TestEasyCommandCtrl::negativeIndexChangesNothing()
{
    setup(1, 0);
    pickType("Single Channel Lighting");
    const QStringList channels = texts("lightChannel");
    QVERIFY(!channels.isEmpty());
    list("lightRoom")->setCurrentIndex(-1);
    QCOMPARE(texts("lightChannel"), channels);
    list("commandType")->setCurrentIndex(-1);
    QVERIFY(!list("lightRoom")->isHidden());
    QCOMPARE(texts("lightChannel"), channels);
}

void TestEasyCommandCtrl::scenePicker()
{
    setup(1, 0);
    pickType("Scene Switch");
    QCOMPARE(texts("sceneNo"), (QStringList{"Morning", "Evening"}));
    QCOMPARE(ids("sceneNo"), (QList<int>{2, 1}));
    pickId("sceneType", 1);
    QVERIFY(!list("sceneArea")->isHidden());
    QCOMPARE(texts("sceneArea"), (QStringList{"DALI G1", "DALI G2"}));
    QCOMPARE(texts("sceneNo"), (QStringList{"DALI S1", "DALI S2"}));
    pickId("sceneArea", 2); // every group of the controller offers its scenes
    QCOMPARE(texts("sceneNo"), (QStringList{"DALI S1", "DALI S2"}));
    pickId("sceneType", 2);
    QCOMPARE(texts("sceneArea"), (QStringList{"DMX A1", "DMX A2"}));
    QCOMPARE(texts("sceneNo"), QStringList{"DMX A1 S1"});
    pickId("sceneArea", 4);
    QCOMPARE(texts("sceneNo"), (QStringList{"DMX A2 S1", "DMX A2 S2"}));
    QCOMPARE(ids("sceneNo"), (QList<int>{6, 7}));
    pickId("sceneType", 0);
    QVERIFY(list("sceneArea")->isHidden());
    QCOMPARE(list("sceneArea")->count(), 0);
}

void TestEasyCommandCtrl::universalSwitchFunctions()
{
    setup(1, 0);
    pickType("Universal Switch");
    QCOMPARE(texts("usType"), (QStringList{"TV", "TVBOX", "IPTV", "DVD", "PJT", "Hotel Services", "Flags", "Message"}));
    QCOMPARE(texts("usRoom"), QStringList{"Living"});
    QCOMPARE(list("usFunction")->count(), 25);
    const struct {
        const char *text;
        int id;
    } tv[] = {{"Volume Reduce", 101}, {"0", 118}, {"AV/TV", 119}, {"Down", 125}};
    for (const auto &f : tv)
        QCOMPARE(list("usFunction")->itemData(list("usFunction")->findText(QLatin1String(f.text))).toInt(), f.id);

    list("usStatus")->setCurrentIndex(1);
    edit("usSecond")->setText(QStringLiteral("7"));
    pickId("usType", 1); // the box: a room without a room row is listed unnamed
    QCOMPARE(texts("usRoom"), QStringList{QString()});
    QCOMPARE(ids("usRoom"), QList<int>{7});
    QCOMPARE(list("usFunction")->count(), 23);
    QCOMPARE(ids("usFunction").first(), 126);
    QCOMPARE(ids("usFunction").last(), 148);
    // The status and the seconds stay as they were.
    QCOMPARE(list("usStatus")->currentIndex(), 1);
    QCOMPARE(edit("usSecond")->text(), QStringLiteral("7"));

    pickId("usType", 2); // no IPTV in the project: nothing, not even the fixed list
    QCOMPARE(list("usRoom")->count(), 0);
    QCOMPARE(list("usFunction")->count(), 0);

    pickId("usType", 5);
    QCOMPARE(texts("usFunction"), (QStringList{"Lunary", "Clean", "DND"}));
    QCOMPARE(ids("usFunction"), (QList<int>{1, 2, 3}));
}

void TestEasyCommandCtrl::flagsAndMessagesPerRoom()
{
    setup(1, 0);
    pickType("Universal Switch");
    pickId("usType", 6);
    QCOMPARE(texts("usRoom"), (QStringList{"Living", "Kitchen"}));
    QCOMPARE(texts("usFunction"), QStringList{"Flag A"});
    QCOMPARE(ids("usFunction"), QList<int>{3});
    pickId("usRoom", 2);
    QCOMPARE(texts("usFunction"), QStringList{"Flag B"});
    pickId("usType", 7);
    QCOMPARE(texts("usRoom"), QStringList{"Office"});
    QCOMPARE(texts("usFunction"), QStringList{"Note"});
}

void TestEasyCommandCtrl::lightingChannels()
{
    setup(1, 0);
    pickType("Single Channel Lighting");
    // Rooms with lights of types 0, 1 and 8, then rooms with blinds only.
    QCOMPARE(texts("lightRoom"), (QStringList{"Living", "Office", "Bedroom"}));
    QCOMPARE(texts("lightChannel"), (QStringList{"Hall", "Blind", "Desk (%)", "Desk (K)"}));
    QCOMPARE(ids("lightChannel"), (QList<int>{1, 1, 2, 2}));
    QCOMPARE(ids("lightChannel", Qt::UserRole + 1), (QList<int>{0, 1, 2, 3}));
    m_ctrl->findChild<ScrollBar *>(QStringLiteral("intensity"))->setValue(40);
    pickId("lightRoom", 3);
    QCOMPARE(texts("lightChannel"), (QStringList{"Spot", "A (%)", "B (%)", "A (K)", "B (K)"}));
    QCOMPARE(ids("lightChannel", Qt::UserRole + 1), (QList<int>{0, 2, 2, 3, 3}));
    QCOMPARE(m_ctrl->findChild<ScrollBar *>(QStringLiteral("intensity"))->value(), 40);
    pickId("lightRoom", 4);
    QCOMPARE(texts("lightChannel"), QStringList{"Shade"});

    pickType("Curtain Switch");
    QCOMPARE(texts("curtainRoom"), QStringList{"Kitchen"});
    QCOMPARE(texts("curtain"), QStringList{"Drape"});
    QCOMPARE(ids("curtain"), QList<int>{2});
}

void TestEasyCommandCtrl::roomsFollowTheProject()
{
    setup(1, 0);
    pickType("Single Channel Lighting");
    QVERIFY(!texts("lightRoom").contains("Garage"));
    exec("insert into tbl_project_room(room_id,room_name) values (6,'Garage')");
    exec("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,us_id,room_id) "
         "values (20,1,'Door',1,14,1,0,6)");
    pickType("Curtain Switch");
    pickType("Single Channel Lighting");
    QCOMPARE(texts("lightRoom"), (QStringList{"Living", "Office", "Garage", "Bedroom"}));
    exec("delete from tbl_project_light where light_id=20");
    exec("delete from tbl_project_room where room_id=6");
}

void TestEasyCommandCtrl::panelPicker()
{
    setup(1, 0);
    pickType("Panel Control");
    QCOMPARE(texts("panelRoom"), (QStringList{"Living", QString()}));
    QCOMPARE(ids("panelRoom"), (QList<int>{1, 9}));
    QCOMPARE(texts("acNo"), (QStringList{"AC Living", "AC2 Living"}));
    QCOMPARE(ids("acNo"), (QList<int>{0, 1}));
    QCOMPARE(ids("panelFunction"), (QList<int>{3, 4, 5, 6, 9, 10}));

    pickId("panelFunction", 9);
    QCOMPARE(label("panelPrm4Label")->text(), QStringLiteral("Prm4:"));
    QVERIFY(list("panelPrm4")->isHidden());
    QVERIFY(!edit("panelValue")->isHidden());
    QCOMPARE(edit("panelValue")->text(), QStringLiteral("0"));
    pickId("panelFunction", 4);
    QCOMPARE(label("panelPrm4Label")->text(), QStringLiteral("Temperature:"));
    QVERIFY(edit("panelValue")->isHidden());
    QCOMPARE(list("panelPrm4")->count(), 61);
    QCOMPARE(texts("panelPrm4").last(), QString::fromUtf8("60°C"));
    pickId("panelFunction", 5);
    QCOMPARE(texts("panelPrm4"), (QStringList{"Auto", "High", "Medium", "Low"}));
    pickId("panelFunction", 6);
    QCOMPARE(label("panelPrm4Label")->text(), QStringLiteral("Mode:"));
    QCOMPARE(ids("panelPrm4"), (QList<int>{0, 1, 2, 3, 4}));

    pickId("panelRoom", 9);
    QCOMPARE(texts("acNo"), QStringList{"AC Ghost"});
    QCOMPARE(list("panelFunction")->currentData().toInt(), 6); // the function stays

    pick("panelType", "Floor Heat");
    QCOMPARE(label("acNoLabel")->text(), QStringLiteral("FH NO:"));
    QCOMPARE(texts("panelRoom"), (QStringList{"Living", "Kitchen"}));
    QCOMPARE(texts("acNo"), QStringList{"FH Living"});
    QCOMPARE(texts("panelFunction"), (QStringList{"Floor Heater Power", "Set Temperature", "Rise", "Reduce"}));
    QCOMPARE(label("panelPrm4Label")->text(), QStringLiteral("Switch Status:"));
}

void TestEasyCommandCtrl::audioPicker()
{
    setup(1, 0);
    pickType("Audio Player");
    QCOMPARE(texts("audioRoom"), (QStringList{"Living", "Kitchen"}));
    pickId("audioFunction", 6);
    QCOMPARE(visibleLabels(), (QStringList{"Room:", "Function:", "N/A:", "Track:"}));
    QCOMPARE(edit("audioTypeEdit")->text(), QStringLiteral("0"));
    QCOMPARE(edit("audioPrm3Edit")->text(), QStringLiteral("1"));
    QVERIFY(list("audioType")->isHidden());

    pickId("audioFunction", 3);
    QVERIFY(label("audioPrm3Label")->isHidden());
    pickId("audioType", 6);
    QCOMPARE(label("audioPrm3Label")->text(), QStringLiteral("Track:"));
    QCOMPARE(edit("audioPrm3Edit")->text(), QStringLiteral("1"));
    pickId("audioType", 5);
    QVERIFY(label("audioPrm3Label")->isHidden());

    pickId("audioFunction", 5);
    QCOMPARE(label("audioPrm3Label")->text(), QStringLiteral("Task:"));
    QCOMPARE(list("audioPrm3")->count(), 16);
    QVERIFY(list("audioPrm4")->isHidden());
    pickId("audioPrm3", 13);
    QCOMPARE(label("audioPrm4Label")->text(), QStringLiteral("Volume:"));
    QCOMPARE(list("audioPrm4")->count(), 80);
    QCOMPARE(list("audioPrm4")->itemText(0), QStringLiteral("VOL:0%"));
    QCOMPARE(ids("audioPrm4").first(), 79);
    pickId("audioPrm3", 24);
    QCOMPARE(label("audioPrm4Label")->text(), QStringLiteral("Switch Status:"));
    QCOMPARE(texts("audioPrm4"), (QStringList{"OFF", "ON"}));
    QCOMPARE(ids("audioPrm4"), (QList<int>{1, 0}));
    pickId("audioPrm3", 32);
    QVERIFY(list("audioPrm4")->isHidden());
    pickId("audioType", 3);
    QCOMPARE(texts("audioPrm3"), (QStringList{"Reduce VOL", "Raise VOL"}));
    QVERIFY(list("audioPrm4")->isHidden());
}

void TestEasyCommandCtrl::colourChannels()
{
    setup(1, 0);
    pickType("HSB RGB");
    QCOMPARE(texts("hsbRoom"), QStringList{"Kitchen"});
    QCOMPARE(texts("hsbChannel"), (QStringList{"Strip", "Cove (RGB)", "Cove (Brightness)"}));
    QCOMPARE(ids("hsbChannel"), (QList<int>{5, 6, 6}));
    QCOMPARE(ids("hsbChannel", Qt::UserRole + 1), (QList<int>{0, 0, 1}));
    list("hsbChannel")->setCurrentIndex(2);
    QVERIFY(label("swatch")->isHidden());
    QVERIFY(!label("intensityLabel")->isHidden());
    list("hsbChannel")->setCurrentIndex(1);
    QVERIFY(!label("swatch")->isHidden());
    QVERIFY(label("intensityLabel")->isHidden());
}

void TestEasyCommandCtrl::buildTypeValues_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("value");
    QTest::newRow("key lighting") << 1 << 0 << "Single Channel Lighting" << 89;
    QTest::newRow("key scene") << 1 << 0 << "Scene Switch" << 85;
    QTest::newRow("compact 133 scene") << 2 << 133 << "Scene Switch" << 0;
    QTest::newRow("compact 134 scene") << 2 << 134 << "Scene Switch" << 3;
    QTest::newRow("compact 118 scene") << 2 << 118 << "Scene Switch" << 0;
    QTest::newRow("compact 1108 lighting") << 2 << 1108 << "Single Channel Lighting" << 4;
    QTest::newRow("compact security") << 2 << 134 << "Security Module" << 20;
    QTest::newRow("sensor 1108 scene") << 3 << 1108 << "Scene Switch" << 0;
    QTest::newRow("sensor security") << 3 << 0 << "Security Module" << 17;
    QTest::newRow("compact HSB has no row") << 2 << 134 << "HSB RGB" << 0;
}

void TestEasyCommandCtrl::buildTypeValues()
{
    QFETCH(int, policy);
    QFETCH(int, deviceType);
    QFETCH(QString, type);
    QFETCH(int, value);
    setup(policy, deviceType);
    pickType(type);
    list("commandNo")->setCurrentIndex(1);
    if (type == QLatin1String("Scene Switch"))
        pickId("sceneNo", 1);
    EasyCommand c;
    QVERIFY(press(&c));
    QCOMPARE(int(c.type), value);
    QCOMPARE(c.commandNoText(), QStringLiteral("2"));
}

void TestEasyCommandCtrl::buildRecords()
{
    setup(1, 0);
    const auto built = [this](QList<int> expected) {
        EasyCommand c;
        QString message;
        if (!press(&c, &message)) {
            qWarning("refused: %s", qPrintable(message));
            return false;
        }
        const QList<int> got{c.subId, c.devId, c.type, c.prm1, c.prm2, c.prm3, c.prm4};
        if (got != expected) {
            qWarning() << "got" << got << "expected" << expected;
            return false;
        }
        return true;
    };
    pickType("Single Channel Lighting");
    pickId("lightChannel", 1, 0); // Hall, channel 1
    m_ctrl->findChild<ScrollBar *>(QStringLiteral("intensity"))->setValue(80);
    auto *time = m_ctrl->findChild<EasyCommandTimeCtrl *>(QStringLiteral("runTime"));
    time->setValue(1, 30);
    QVERIFY(built({1, 10, 89, 1, 80, 0, 90}));
    time->setValue(59, 59);
    QVERIFY(built({1, 10, 89, 1, 80, 14, 15}));
    time->setValue(60, 0);
    QVERIFY(built({1, 10, 89, 1, 80, 14, 16}));
    time->setValue(1092, 15);
    QVERIFY(built({1, 10, 89, 1, 80, 255, 255}));
    time->setValue(0, 0);
    pickId("lightChannel", 2, 3); // Desk (K), channel 5
    QVERIFY(built({1, 11, 89, 105, 80, 0, 0}));
    pickId("lightChannel", 2, 2); // Desk (%)
    QVERIFY(built({1, 11, 89, 5, 80, 0, 0}));
    pickId("lightChannel", 1, 1); // the blind, switch 3
    QVERIFY(built({1, 20, 89, 3, 80, 0, 0}));

    pickType("Panel Control");
    pickId("panelFunction", 6);
    pickId("panelPrm4", 4);
    QVERIFY(built({1, 60, 95, 45, 1, 6, 4}));
    pickId("panelFunction", 10);
    edit("panelValue")->setText(QStringLiteral("3"));
    QVERIFY(built({1, 60, 95, 45, 1, 10, 3}));
    pick("panelType", "Floor Heat");
    pickId("panelFunction", 4);
    pickId("panelPrm4", 22);
    QVERIFY(built({1, 61, 95, 46, 3, 4, 22}));
    pickId("panelFunction", 9);
    edit("panelValue")->setText(QStringLiteral("2"));
    QVERIFY(built({1, 61, 95, 46, 3, 9, 2}));

    pickType("Audio Player");
    pickId("audioRoom", 2);
    pickId("audioFunction", 6);
    edit("audioTypeEdit")->setText(QStringLiteral("4"));
    edit("audioPrm3Edit")->setText(QStringLiteral("999"));
    QVERIFY(built({1, 80, 103, 6, 4, 3, 231}));
    pickId("audioFunction", 3);
    pickId("audioType", 6);
    edit("audioPrm3Edit")->setText(QStringLiteral("5"));
    QVERIFY(built({1, 80, 103, 3, 6, 5, 0})); // key numbering: the number alone
    pickId("audioFunction", 5);
    pickId("audioType", 1);
    pickId("audioPrm3", 23);
    pickId("audioPrm4", 40);
    QVERIFY(built({1, 80, 103, 5, 1, 23, 40}));
    pickId("audioPrm3", 21);
    QVERIFY(built({1, 80, 103, 5, 1, 21, 0}));

    pickType("Universal Switch");
    pickId("usFunction", 118);
    pickId("usStatus", 255);
    edit("usSecond")->setText(QStringLiteral("20"));
    QVERIFY(built({1, 50, 88, 118, 255, 20, 0}));
    pickId("usType", 6);
    pickId("usRoom", 2);
    QVERIFY(built({1, 52, 88, 202, 255, 20, 0}));

    pickType("Security Module");
    pickId("securityName", 2);
    edit("securityArea")->setText(QStringLiteral("4"));
    pickId("securityMode", 9);
    QVERIFY(built({1, 71, 102, 4, 9, 0, 0}));

    pickType("Scene Switch");
    pickId("sceneNo", 1);
    QVERIFY(built({1, 40, 85, 0, 2, 0, 0}));
    pickId("sceneType", 1);
    pickId("sceneArea", 2);
    pickId("sceneNo", 4);
    QVERIFY(built({1, 30, 85, 2, 2, 0, 0}));
    pickId("sceneType", 2);
    pickId("sceneArea", 4);
    pickId("sceneNo", 7);
    QVERIFY(built({1, 31, 85, 2, 2, 0, 0}));

    pickType("Curtain Switch");
    pickId("curtainStatus", 2);
    QVERIFY(built({1, 21, 92, 1, 2, 0, 0}));

    // The compact numbering stores a chosen list number times 60.
    m_ctrl->initType(2, 134, {"Audio Player"}, true);
    pickId("audioFunction", 3);
    pickId("audioType", 6);
    edit("audioPrm3Edit")->setText(QStringLiteral("5"));
    QVERIFY(built({1, 81, 18, 3, 6, 1, 44}));
}

void TestEasyCommandCtrl::colourEncoding_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("prm2");
    QTest::addColumn<int>("prm3");
    QTest::newRow("red") << QColor(255, 0, 0) << 100 << 0;
    QTest::newRow("green") << QColor(0, 255, 0) << 100 << 80;
    QTest::newRow("blue") << QColor(0, 0, 255) << 100 << 160;
    QTest::newRow("0,128,255") << QColor(0, 128, 255) << 100 << 139;
    QTest::newRow("64,0,0") << QColor(64, 0, 0) << 25 << 0;
    QTest::newRow("black") << QColor(0, 0, 0) << 0 << 160;
    QTest::newRow("white") << QColor(255, 255, 255) << 100 << 160;
}

void TestEasyCommandCtrl::colourEncoding()
{
    QFETCH(QColor, colour);
    QFETCH(int, prm2);
    QFETCH(int, prm3);
    setup(1, 0);
    pickType("HSB RGB");
    pickId("hsbChannel", 5, 0); // Strip, channel 1
    edit("hsbTime")->setText(QStringLiteral("3"));
    setColour(colour);
    QCOMPARE(m_colours.asked, 1);
    EasyCommand c;
    QVERIFY(press(&c));
    QCOMPARE((QList<int>{c.subId, c.devId, c.type, c.prm1, c.prm2, c.prm3, c.prm4}),
             (QList<int>{1, 12, 121, 1, prm2, prm3, 3}));
}

void TestEasyCommandCtrl::cancelledColourKeepsSwatch()
{
    setup(1, 0);
    pickType("HSB RGB");
    setColour(QColor(0, 255, 0));
    setColour(QColor()); // cancelled
    QCOMPARE(m_colours.asked, 2);
    QCOMPARE(label("swatch")->palette().color(QPalette::Window), QColor(0, 255, 0));
    pickType("Scene Switch");
    pickType("HSB RGB"); // back to the black start
    QCOMPARE(label("swatch")->palette().color(QPalette::Window), QColor(Qt::black));
    // A brightness entry: us_id and the scroll bar.
    pickId("hsbChannel", 6, 1);
    m_ctrl->findChild<ScrollBar *>(QStringLiteral("intensity"))->setValue(70);
    EasyCommand c;
    QVERIFY(press(&c));
    QCOMPARE((QList<int>{c.subId, c.devId, c.prm1, c.prm2, c.prm3}), (QList<int>{1, 12, 5, 70, 0}));
}

static EasyCommand record(const char *no, int sub, int dev, int type, int p1, int p2, int p3, int p4)
{
    EasyCommand c;
    c.setCommandNo(QString::fromLatin1(no));
    c.subId = quint8(sub);
    c.devId = quint8(dev);
    c.type = quint8(type);
    c.prm1 = quint8(p1);
    c.prm2 = quint8(p2);
    c.prm3 = quint8(p3);
    c.prm4 = quint8(p4);
    return c;
}

void TestEasyCommandCtrl::loadRecords()
{
    setup(1, 0);
    auto *time = m_ctrl->findChild<EasyCommandTimeCtrl *>(QStringLiteral("runTime"));
    int m = -1, s = -1;

    emit m_ctrl->initEasyCommand(record("2", 1, 10, 89, 1, 80, 0x00, 0x5A));
    QCOMPARE(list("commandNo")->currentText(), QStringLiteral("2"));
    QCOMPARE(list("commandType")->currentData().toString(), QStringLiteral("Single Channel Lighting"));
    QCOMPARE(list("lightChannel")->currentText(), QStringLiteral("Hall"));
    time->getValue(m, s);
    QCOMPARE(qMakePair(m, s), qMakePair(1, 30));
    QCOMPARE(m_ctrl->findChild<ScrollBar *>(QStringLiteral("intensity"))->value(), 80);

    emit m_ctrl->initEasyCommand(record("3", 1, 10, 89, 1, 80, 0x0E, 0x10));
    time->getValue(m, s);
    QCOMPARE(qMakePair(m, s), qMakePair(60, 0));
    EasyCommand back;
    QVERIFY(press(&back));
    QCOMPARE(int(back.prm3), 0x0E);
    QCOMPARE(int(back.prm4), 0x10);
    QCOMPARE(back.commandNoText(), QStringLiteral("3"));

    emit m_ctrl->initEasyCommand(record("1", 1, 11, 89, 105, 50, 0, 0));
    QCOMPARE(list("lightChannel")->currentText(), QStringLiteral("Desk (K)"));
    emit m_ctrl->initEasyCommand(record("1", 1, 11, 89, 5, 50, 0, 0));
    QCOMPARE(list("lightChannel")->currentText(), QStringLiteral("Desk (%)"));

    emit m_ctrl->initEasyCommand(record("1", 1, 80, 103, 6, 2, 1500 >> 8, 1500 & 255));
    QCOMPARE(edit("audioPrm3Edit")->text(), QStringLiteral("999"));
    QCOMPARE(edit("audioTypeEdit")->text(), QStringLiteral("2"));

    emit m_ctrl->initEasyCommand(record("1", 1, 12, 121, 1, 50, 80, 4));
    unsigned char r = 0, g = 0, b = 0;
    HSL2RGB(80, 240, 60, &r, &g, &b);
    QCOMPARE(label("swatch")->palette().color(QPalette::Window), QColor(r, g, b));
    QCOMPARE(edit("hsbTime")->text(), QStringLiteral("4"));

    emit m_ctrl->initEasyCommand(record("1", 1, 50, 88, 118, 255, 90, 0));
    QCOMPARE(list("usFunction")->currentText(), QStringLiteral("0"));
    QCOMPARE(edit("usSecond")->text(), QStringLiteral("60"));
    emit m_ctrl->initEasyCommand(record("1", 1, 50, 88, 195, 255, 9, 0)); // outside every range
    QVERIFY(!list("usType")->isHidden());
    QCOMPARE(list("usType")->currentIndex(), -1);
    QCOMPARE(list("usFunction")->currentIndex(), -1);

    // A number not in the list: nothing selected, every group hidden.
    emit m_ctrl->initEasyCommand(record("9", 1, 10, 89, 1, 80, 0, 0));
    QCOMPARE(list("commandNo")->currentIndex(), -1);
    QCOMPARE(list("commandType")->currentIndex(), -1);
    QCOMPARE(visibleLabels(), QStringList());
    // A type the host does not offer: the number only.
    m_ctrl->initType(1, 0, {"Scene Switch"}, true);
    emit m_ctrl->initEasyCommand(record("2", 1, 10, 89, 1, 80, 0, 0));
    QCOMPARE(list("commandNo")->currentText(), QStringLiteral("2"));
    QCOMPARE(list("commandType")->currentIndex(), -1);

    // Compact numbering on a sensor-order device: stored 0 is the scene.
    m_ctrl->initType(2, 118, {"Scene Switch", "Single Channel Lighting"}, true);
    emit m_ctrl->initEasyCommand(record("1", 1, 40, 0, 0, 2, 0, 0));
    QCOMPARE(list("commandType")->currentData().toString(), QStringLiteral("Scene Switch"));
    QCOMPARE(list("sceneNo")->currentText(), QStringLiteral("Evening"));
    emit m_ctrl->initEasyCommand(record("1", 1, 40, 3, 0, 2, 0, 0));
    QCOMPARE(list("commandType")->currentIndex(), -1);
}

// Picks, "Config", record, load, the same picks again.
void TestEasyCommandCtrl::roundTrips_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("picks"); // list=id[:kind] or edit=text
    QTest::newRow("public scene") << "Scene Switch" << QStringList{"sceneType=0", "sceneNo=2"};
    QTest::newRow("dmx scene") << "Scene Switch" << QStringList{"sceneType=2", "sceneArea=4", "sceneNo=7"};
    QTest::newRow("dali scene") << "Scene Switch" << QStringList{"sceneType=1", "sceneArea=2", "sceneNo=4"};
    QTest::newRow("tv") << "Universal Switch" << QStringList{"usType=0", "usRoom=1", "usFunction=119", "usStatus=255", "usSecond=12"};
    QTest::newRow("hotel") << "Universal Switch" << QStringList{"usType=5", "usRoom=2", "usFunction=3", "usStatus=0"};
    QTest::newRow("flag") << "Universal Switch" << QStringList{"usType=6", "usRoom=2", "usFunction=4", "usStatus=255"};
    QTest::newRow("light") << "Single Channel Lighting" << QStringList{"lightRoom=3", "lightChannel=9:0"};
    QTest::newRow("dt8 kelvin") << "Single Channel Lighting" << QStringList{"lightRoom=3", "lightChannel=4:3"};
    QTest::newRow("blind") << "Single Channel Lighting" << QStringList{"lightRoom=4", "lightChannel=3:1"};
    QTest::newRow("curtain") << "Curtain Switch" << QStringList{"curtainRoom=2", "curtain=2", "curtainStatus=1"};
    QTest::newRow("ac mode") << "Panel Control" << QStringList{"panelRoom=1", "acNo=1", "panelFunction=6", "panelPrm4=2"};
    QTest::newRow("fh rise") << "Panel Control" << QStringList{"panelType=1", "panelRoom=2", "acNo=2", "panelFunction=9", "panelValue=5"};
    QTest::newRow("security") << "Security Module" << QStringList{"securityName=1", "securityArea=7", "securityMode=4"};
    QTest::newRow("audio source") << "Audio Player" << QStringList{"audioRoom=1", "audioFunction=1", "audioType=8", "audioPrm3Edit=3"};
    QTest::newRow("audio mute") << "Audio Player" << QStringList{"audioRoom=2", "audioFunction=5", "audioType=1", "audioPrm3=34", "audioPrm4=0"};
    QTest::newRow("audio song") << "Audio Player" << QStringList{"audioRoom=2", "audioFunction=6", "audioTypeEdit=9", "audioPrm3Edit=640"};
    QTest::newRow("hsb level") << "HSB RGB" << QStringList{"hsbRoom=2", "hsbChannel=6:1"};
}

void TestEasyCommandCtrl::roundTrips()
{
    QFETCH(QString, type);
    QFETCH(QStringList, picks);
    for (int policy : {1, 2}) {
        delete m_ctrl;
        m_ctrl = new EasyCommandCtrl;
        setup(policy, policy == 2 ? 133 : 0, policy == 2 ? QStringList{"Scene Switch", "Universal Switch",
            "Single Channel Lighting", "Curtain Switch", "Panel Control", "Security Module", "Audio Player"} : kKeyTypes);
        if (policy == 2 && type == QLatin1String("HSB RGB"))
            continue;
        pickType(type);
        list("commandNo")->setCurrentIndex(2);
        for (const QString &p : picks) {
            const QString name = p.section('=', 0, 0);
            const QString value = p.section('=', 1);
            if (edit(name.toLatin1().constData())) {
                edit(name.toLatin1().constData())->setText(value);
            } else if (name == QLatin1String("panelType")) {
                list("panelType")->setCurrentIndex(value.toInt());
            } else {
                pickId(name.toLatin1().constData(), value.section(':', 0, 0).toInt(),
                       value.contains(':') ? value.section(':', 1).toInt() : -1);
            }
        }
        EasyCommand c;
        QVERIFY(press(&c));
        // Another type and number in between, then load.
        pickType(type == QLatin1String("Curtain Switch") ? QStringLiteral("Scene Switch") : QStringLiteral("Curtain Switch"));
        list("commandNo")->setCurrentIndex(0);
        emit m_ctrl->initEasyCommand(c);
        QCOMPARE(list("commandNo")->currentText(), QStringLiteral("3"));
        QCOMPARE(list("commandType")->currentData().toString(), type);
        for (const QString &p : picks) {
            const QString name = p.section('=', 0, 0);
            const QString value = p.section('=', 1);
            if (QLineEdit *e = edit(name.toLatin1().constData())) {
                QCOMPARE(e->text(), value);
            } else if (name == QLatin1String("panelType")) {
                QCOMPARE(list("panelType")->currentIndex(), value.toInt());
            } else {
                QComboBox *l = list(name.toLatin1().constData());
                QCOMPARE(l->currentData(Qt::UserRole).toInt(), value.section(':', 0, 0).toInt());
                if (value.contains(':'))
                    QCOMPARE(l->currentData(Qt::UserRole + 1).toInt(), value.section(':', 1).toInt());
            }
        }
        EasyCommand again;
        QVERIFY(press(&again));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&again), sizeof(again)),
                 QByteArray(reinterpret_cast<const char *>(&c), sizeof(c)));
    }
}

void TestEasyCommandCtrl::refusals()
{
    QString message;
    EasyCommand c;
    m_ctrl->initType(1, 0, kKeyTypes, true);
    QVERIFY(!press(&c, &message));
    QCOMPARE(message, QStringLiteral("please add command no!"));
    m_ctrl->initCommandNO({"1"});
    m_ctrl->initType(1, 0, {"Broadcast Scene"}, true);
    QVERIFY(!press(&c, &message));
    QCOMPARE(message, QStringLiteral("please add command type!"));
    m_ctrl->initType(1, 0, kKeyTypes, true);

    struct Case {
        const char *type;
        std::function<void()> prepare;
        std::function<void()> undo;
        const char *message;
    };
    const QList<Case> cases{
        {"Scene Switch", [this] { pickId("sceneType", 1); clearListOf("sceneArea"); }, [] {}, "please add area no!"},
        {"Scene Switch", [this] { pickId("sceneType", 2); clearListOf("sceneNo"); }, [] {}, "please add scene no!"},
        {"Scene Switch", [this] { clearListOf("sceneNo"); }, [] {}, "please add scene no!"},
        {"Scene Switch", [] { exec("delete from tbl_project_scene where scene_id=2"); },
         [] { exec("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type) "
                 "values (2,1,41,0,1,'Morning',0)"); }, "please add scene no!"},
        {"Universal Switch", [this] { pickId("usType", 2); }, [] {}, "please add IPTV to room!"},
        {"Universal Switch", [] { exec("update tbl_project_universal_switch set type=9 where universal_switch_id=1"); },
         [] { exec("update tbl_project_universal_switch set type=0 where universal_switch_id=1"); }, "please add TV to room!"},
        {"Single Channel Lighting", [this] { pickId("lightRoom", 4); clearListOf("lightChannel"); }, [] {},
         "please add light or curtain to room!"},
        {"Single Channel Lighting", [] { exec("update tbl_project_light set light_id=99 where light_id=1"); },
         [] { exec("update tbl_project_light set light_id=1 where light_id=99"); }, "please add light or curtain to room!"},
        {"Curtain Switch", [] { exec("update tbl_project_curtain set curtain_id=99 where curtain_id=2"); },
         [] { exec("update tbl_project_curtain set curtain_id=2 where curtain_id=99"); }, "please add curtain to room!"},
        {"Panel Control", [] { exec("update tbl_project_air_conditioner set room_id=8 where remark='AC Living'"); },
         [] { exec("update tbl_project_air_conditioner set room_id=1 where remark='AC Living'"); }, "please add ac to room!"},
        {"Panel Control", [this] { pick("panelType", "Floor Heat"); clearListOf("acNo"); }, [] {}, "please add fh to room!"},
        {"Security Module", [] { exec("update tbl_project_security_easy_command set security_id=9 where security_id=1"); },
         [] { exec("update tbl_project_security_easy_command set security_id=1 where security_id=9"); },
         "please add security device!"},
        {"Audio Player", [] { exec("update tbl_project_audio set room_id=8 where room_id=1"); },
         [] { exec("update tbl_project_audio set room_id=1 where room_id=8"); }, "please add audio player to room!"},
        {"HSB RGB", [this] { clearListOf("hsbChannel"); }, [] {}, "please add hsl light to room!"},
        {"HSB RGB", [] { exec("update tbl_project_light set light_id=98 where light_id=5"); },
         [] { exec("update tbl_project_light set light_id=5 where light_id=98"); }, "please add hsl light to room!"},
    };
    for (const Case &k : cases) {
        pickType(k.type == QLatin1String("Curtain Switch") ? QStringLiteral("Scene Switch") : QStringLiteral("Curtain Switch"));
        pickType(QString::fromLatin1(k.type));
        QVERIFY2(press(&c), k.message); // complete picks build
        k.prepare();
        message.clear();
        const bool builtAnyway = press(&c, &message);
        k.undo();
        QVERIFY2(!builtAnyway, k.message);
        QCOMPARE(message, QString::fromLatin1(k.message));
    }
}

void TestEasyCommandCtrl::shownLabelsAreWhole_data()
{
    QTest::addColumn<QString>("type");
    for (const char *t : {"Scene Switch", "Universal Switch", "Single Channel Lighting", "Curtain Switch", "Panel Control",
                          "Security Module", "Audio Player", "HSB RGB"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

// Shown as a host shows it: every visible label and list gets its whole
// text. With VOQ_SCREENSHOT_DIR set, each field set is also saved as a picture.
void TestEasyCommandCtrl::shownLabelsAreWhole()
{
    QFETCH(QString, type);
    setup(1, 0);
    pickType(type);
    if (type == QLatin1String("Audio Player"))
        pickId("audioFunction", 5);
    m_ctrl->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ctrl));
    for (QLabel *l : m_ctrl->findChildren<QLabel *>()) {
        if (l->isVisible() && !l->text().isEmpty())
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
    }
    for (QComboBox *c : m_ctrl->findChildren<QComboBox *>()) {
        if (c->isVisible())
            QVERIFY2(c->width() >= c->minimumWidth(), qPrintable(c->objectName()));
    }
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(m_ctrl->grab().save(QStringLiteral("%1/easycommand-%2.png").arg(dir, QString(type).remove(' '))));
}

QTEST_MAIN(TestEasyCommandCtrl)
#include "tst_easycommandctrl.moc"
