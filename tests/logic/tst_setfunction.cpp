// The Set Function dialogs against simulated devices: the grid and its
// order, which entries a device type and firmware show, the status block
// read into the boxes (positions per family, lengths at and around 15
// bytes), and the save: only differing switches, in descending order, one
// request each, stopping at the first silent one.
#include "BusWaits.h"
#include "channel/ChannelHarness.h"

#include "pages/logic/setfunction/SetFunctionDialogs.h"

#include "core/Globals.h"
#include "core/LanguageFont.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadLabel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <map>

using namespace chtest;

namespace {
constexpr int kModule = 40;     // three-relay module: position = 254 - switch
constexpr int kRadar = 50;      // radar sensor: the radar positions

QJsonObject blockMemory(const QString &block)
{
    return QJsonObject{{"sensor_status", block}, {"switch_writes", QJsonArray()}, {"silent_switches", QJsonArray()}};
}

QStringList switchWrites(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : framesOf(frames, 0xE01C))
        out << QString::fromLatin1(dataOf(f).toHex());
    return out;
}

// The switches whose boxes are checked, descending.
QList<int> checkedSwitches(const SetFunctionBase *d)
{
    QList<int> out;
    for (int sw = 255; sw >= 241; --sw)
        if (d->box(sw) && d->box(sw)->QCheckBox::isChecked())
            out << sw;
    return out;
}

// Grid cells of the switch group: (row, column) -> the box's switch or the
// label's text.
std::map<std::pair<int, int>, QString> gridCells(const SetFunctionBase *d)
{
    std::map<std::pair<int, int>, QString> cells;
    auto *box = d->findChild<QGroupBox *>("groupBoxSwitches");
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    for (int i = 0; i < grid->count(); ++i) {
        QWidget *w = grid->itemAt(i)->widget();
        if (!w)
            continue;
        int r, c, rs, cs;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        if (auto *check = qobject_cast<QCheckBox *>(w))
            cells[{r, c}] = check->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            cells[{r, c}] = label->text();
    }
    return cells;
}

} // namespace

class TestSetFunction : public QObject, public PageFixture<SetFunctionBase>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gridOfTemplate0();
    void gridOrderOfTemplate7();
    void positionsByFamily_data();
    void positionsByFamily();
    void shownByTypeAndFirmware_data();
    void shownByTypeAndFirmware();
    void statusBlockLengths_data();
    void statusBlockLengths();
    void readTimeOut();
    void saveSendsOnlyTheDifferences();
    void silentSwitchStopsTheSave();
    void storedTwoShowsCheckedAndWritesOne();
    void currentInputCaptions();

private:
    SetFunctionBase *open(const char *cls, int device, int type, float version = 1.0f, bool current = false)
    {
        std::unique_ptr<SetFunctionBase> d = createSetFunctionDialog(cls, nullptr);
        if (!d)
            return nullptr;
        SetFunctionBase *dialog = d.get();
        m_page = std::move(d);
        dialog->setDeviceInfo(1, device, type, QStringLiteral("1-%1-VOQ").arg(device), QStringLiteral("VOQ"), QString());
        dialog->firmwareVersion = version;
        if (auto *six = qobject_cast<SetFunctionTemplate6 *>(dialog))
            six->currentInput = current;
        m_messages.watch(dialog);
        dialog->initDlgCtrl();
        dialog->show();
        waitIdle(dialog);
        return dialog;
    }
    void save(SetFunctionBase *d)
    {
        d->saveButton()->click();
        waitIdle(d);
    }
};

void TestSetFunction::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kModule, 0x803B, "VOQ V1.05", blockMemory("00")),
                                   device(1, kRadar, 0x80B0, "VOQ V1.15", blockMemory("00"))}));
    QVERIFY(connectTool(m_sim));
}

void TestSetFunction::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kModule, blockMemory(QString(30, '0')));
    m_sim.setMemory(1, kRadar, blockMemory(QString(30, '0')));
    m_sim.clearLog();
    resetSeams();
}

void TestSetFunction::cleanup()
{
    finish();
}

void TestSetFunction::gridOfTemplate0()
{
    SetFunctionBase *d = open("SetFunctionTemplate0", kModule, 0x803B);
    QVERIFY(d);
    QCOMPARE(d->objectName(), QStringLiteral("SetFunctionTemplate0"));
    QCOMPARE(d->windowTitle(), QStringLiteral("Set Function"));
    QCOMPARE(d->findChild<QGroupBox *>("groupBoxSwitches")->title(), QStringLiteral("13 In 1 Sensors"));
    const std::map<std::pair<int, int>, QString> expected = {
        {{0, 0}, "Digital Input 4"}, {{0, 1}, "Digital Input 3"}, {{0, 2}, "Digital Input 2"},
        {{1, 0}, "Enable/Disable Switch(254)"}, {{1, 1}, "Enable/Disable Switch(253)"},
        {{1, 2}, "Enable/Disable Switch(252)"},
        {{2, 0}, "Digital Input 1"}, {{2, 1}, "Relay Status 3"}, {{2, 2}, "Relay Status 2"},
        {{3, 0}, "Enable/Disable Switch(251)"}, {{3, 1}, "Enable/Disable Switch(250)"},
        {{3, 2}, "Enable/Disable Switch(249)"},
        {{4, 0}, "Relay Status 1"}, {{4, 1}, "Flag B"}, {{4, 2}, "Flag A"},
        {{5, 0}, "Enable/Disable Switch(248)"}, {{5, 1}, "Enable/Disable Switch(247)"},
        {{5, 2}, "Enable/Disable Switch(246)"},
        {{6, 0}, "Time"}, {{6, 1}, "Week"},
        {{7, 0}, "Enable/Disable Switch(245)"}, {{7, 1}, "Enable/Disable Switch(244)"},
    };
    QCOMPARE(gridCells(d), expected);
    // The header: subnet, device, model.
    QStringList header;
    for (QLabel *l : d->headerValues())
        header << l->text();
    QCOMPARE(header.mid(0, 3), (QStringList{"1", "40", "VOQ"}));
    // The block is read without data.
    const QList<QByteArray> reads = framesOf(m_sim.sent(), 0xD994);
    QVERIFY(!reads.isEmpty());
    for (const QByteArray &f : reads)
        QCOMPARE(lengthOf(f), 11);
    if (qEnvironmentVariableIsSet("VOQ_SCREENSHOT_DIR"))
        QVERIFY(d->grab().save(qEnvironmentVariable("VOQ_SCREENSHOT_DIR") + "/set-function.png"));
}

void TestSetFunction::gridOrderOfTemplate7()
{
    SetFunctionBase *d = open("SetFunctionTemplate7", kRadar, 0x80B0, 1.15f);
    QVERIFY(d);
    QCOMPARE(d->findChild<QGroupBox *>("groupBoxSwitches")->title(), QStringLiteral("10 In 1 Sensors"));
    QList<int> order;
    for (const auto &cell : gridCells(d)) {
        const QString text = cell.second;
        if (cell.first.first % 2 == 1)
            order << text.mid(text.indexOf('(') + 1, 3).toInt();
    }
    QCOMPARE(order, (QList<int>{255, 254, 253, 250, 248, 246, 245, 243, 251, 252, 249, 247, 244, 242, 241}));

    // A save still visits the switches in descending order.
    for (int sw : {241, 251, 255, 246})
        d->box(sw)->setChecked(true);
    save(d);
    QCOMPARE(switchWrites(m_sim.sent()), (QStringList{"ff01", "fb01", "f601", "f101"}));
}

void TestSetFunction::positionsByFamily_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("write");
    // Position 3 of the block set; then "Digital Input 1" toggled and saved.
    QTest::newRow("1") << "SetFunctionTemplate1" << 0x8038 << "Digital Input 1" << "fb00";
    QTest::newRow("7") << "SetFunctionTemplate7" << 0x80B0 << "Digital Input 1" << "fb00";
    QTest::newRow("3") << "SetFunctionTemplate3" << 0x8022 << "Digital Input 2" << "fb01";
    QTest::newRow("4") << "SetFunctionTemplate4" << 0x0135 << "Digital Input 2" << "fb01";
    QTest::newRow("10") << "SetFunctionTemplate10" << 0x8149 << "Digital Input 2" << "fb01";
    QTest::newRow("0") << "SetFunctionTemplate0" << 0x803C << "Digital Input 1" << "fb00";
    QTest::newRow("5") << "SetFunctionTemplate5" << 0x802F << "Temperature4" << "";
    QTest::newRow("9") << "SetFunctionTemplate9" << 0x8139 << "Digital Input 1" << "fb00";
}

void TestSetFunction::positionsByFamily()
{
    QFETCH(QString, cls);
    QFETCH(int, type);
    QFETCH(QString, checked);
    QFETCH(QString, write);
    m_sim.setMemory(1, kRadar, blockMemory("000000010000000000000000000000"));
    SetFunctionBase *d = open(qPrintable(cls), kRadar, type, 2.0f);
    QVERIFY(d);
    QStringList shown;
    for (int sw : checkedSwitches(d))
        shown << d->box(sw)->text();
    QCOMPARE(shown, QStringList{checked});
    if (write.isEmpty())
        return;
    ThreadCheckBox *in1 = d->box(251);
    in1->setChecked(!in1->QCheckBox::isChecked());
    save(d);
    QCOMPARE(switchWrites(m_sim.sent()), QStringList{write});
    QCOMPARE(m_messages.texts().last(), QStringLiteral("Success!"));
}

void TestSetFunction::shownByTypeAndFirmware_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("version");
    QTest::addColumn<QList<int>>("hidden");
    QTest::newRow("7: 0x80B0 1.14") << "SetFunctionTemplate7" << 0x80B0 << 1.14f << QList<int>{252, 251};
    QTest::newRow("7: 0x80B0 1.15") << "SetFunctionTemplate7" << 0x80B0 << 1.15f << QList<int>{};
    QTest::newRow("7: 0x812F 1.15") << "SetFunctionTemplate7" << 0x812F << 1.15f << QList<int>{252, 251};
    QTest::newRow("7: 0x812F 1.16") << "SetFunctionTemplate7" << 0x812F << 1.16f << QList<int>{};
    QTest::newRow("7: 0x80BA 1.16") << "SetFunctionTemplate7" << 0x80BA << 1.16f << QList<int>{252, 251};
    QTest::newRow("7: 0x80BA 1.17") << "SetFunctionTemplate7" << 0x80BA << 1.17f << QList<int>{};
    QTest::newRow("7: other type") << "SetFunctionTemplate7" << 0x803B << 9.0f << QList<int>{252, 251};
    QTest::newRow("0: three-relay") << "SetFunctionTemplate0" << 0x803B << 1.0f << QList<int>{254, 253, 252, 251};
    QTest::newRow("0: 0x804F") << "SetFunctionTemplate0" << 0x804F << 1.0f << QList<int>{254};
    QTest::newRow("0: 0x803C") << "SetFunctionTemplate0" << 0x803C << 1.0f << QList<int>{254, 250, 249, 248};
    QTest::newRow("0: 0x8041") << "SetFunctionTemplate0" << 0x8041 << 1.0f << QList<int>{254, 253, 250};
    QTest::newRow("1: 0x803F") << "SetFunctionTemplate1" << 0x803F << 1.0f << QList<int>{252, 251};
    QTest::newRow("2: 0x8037") << "SetFunctionTemplate2" << 0x8037 << 1.0f << QList<int>{249, 247};
    QTest::newRow("2: 0x8042") << "SetFunctionTemplate2" << 0x8042 << 1.0f << QList<int>{};
    QTest::newRow("3: 0x8134") << "SetFunctionTemplate3" << 0x8134 << 1.0f << QList<int>{252, 251, 241};
    QTest::newRow("3: 0x8022") << "SetFunctionTemplate3" << 0x8022 << 1.0f << QList<int>{};
}

void TestSetFunction::shownByTypeAndFirmware()
{
    QFETCH(QString, cls);
    QFETCH(int, type);
    QFETCH(float, version);
    QFETCH(QList<int>, hidden);
    // Every entry read: a hidden one shows the device's state too.
    m_sim.setMemory(1, kRadar, blockMemory(QString("01").repeated(15)));
    SetFunctionBase *d = open(qPrintable(cls), kRadar, type, version);
    QVERIFY(d);
    QList<int> seenHidden;
    for (int sw = 255; sw >= 241; --sw) {
        if (!d->box(sw))
            continue;
        QCOMPARE(d->box(sw)->isHidden(), d->switchLabel(sw)->isHidden());
        if (d->box(sw)->isHidden())
            seenHidden << sw;
        QVERIFY(d->box(sw)->QCheckBox::isChecked());
    }
    QCOMPARE(seenHidden, hidden);
}

void TestSetFunction::statusBlockLengths_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QList<int>>("checked");
    const QList<int> all = {255, 254, 253, 252, 251, 250, 249, 248, 247, 246, 245, 244, 243, 242, 241};
    QTest::newRow("length 26: 15 bytes") << QString("05").repeated(15) << all;
    QTest::newRow("length 27: 16 bytes") << QString("05").repeated(16) << QList<int>{};
    QTest::newRow("length 11: no data") << QString() << QList<int>{};
    // Positions 0-3: flag A, motion, lux, digital input 1.
    QTest::newRow("length 15: 4 bytes") << "01010101" << QList<int>{255, 254, 253, 251};
    QTest::newRow("length 25: 14 bytes") << QString("01").repeated(14) << all.mid(0, 14);
}

void TestSetFunction::statusBlockLengths()
{
    QFETCH(QString, block);
    QFETCH(QList<int>, checked);
    m_sim.setMemory(1, kRadar, blockMemory(block));
    SetFunctionBase *d = open("SetFunctionTemplate7", kRadar, 0x80B0, 1.15f);
    QVERIFY(d);
    QCOMPARE(checkedSwitches(d), checked);
    QVERIFY(m_messages.texts().isEmpty());
    if (block.size() > 30)
        QCOMPARE(d->statusBlock().toHex(), QByteArray(30, '0'));
}

void TestSetFunction::readTimeOut()
{
    m_sim.setFaults(1, kModule, QJsonObject{{"silent", true}, {"ops", QJsonArray{0xD994}}});
    SetFunctionBase *d = open("SetFunctionTemplate0", kModule, 0x803B);
    QVERIFY(d);
    QCOMPARE(m_messages.texts(), QStringList{"Get Sensor Status (Time Out)!"});
    QCOMPARE(framesOf(m_sim.sent(), 0xD994).size(), 3);
    QVERIFY(checkedSwitches(d).isEmpty());
}

void TestSetFunction::saveSendsOnlyTheDifferences()
{
    // The frames sent are counted: the answering device is waited for as on
    // a real bus, so that a late answer never makes the tool send again.
    voqtest::RealBusWaits waits;
    // Digital input 4 (hidden, position 0) and Flag A (position 8) on.
    m_sim.setMemory(1, kModule, blockMemory("010000000000000001000000000000"));
    SetFunctionBase *d = open("SetFunctionTemplate0", kModule, 0x803B);
    QVERIFY(d);
    QVERIFY(d->box(254)->isHidden());
    QCOMPARE(checkedSwitches(d), (QList<int>{254, 246}));
    m_sim.clearLog();
    save(d);
    QVERIFY(switchWrites(m_sim.sent()).isEmpty());
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioSuccess)});

    d->box(244)->setChecked(true);
    d->box(254)->setChecked(false);
    d->box(250)->setChecked(true);
    m_sim.clearLog();
    save(d);
    // Descending, each [switch, state], 13 bytes long.
    QCOMPARE(switchWrites(m_sim.sent()), (QStringList{"fe00", "fa01", "f401"}));
    QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xE01C).first()), 13);
    QCOMPARE(d->statusBlock().toHex(), QByteArray("000000000100000001000100000000"));
    QCOMPARE(m_sim.memory(1, kModule).value("sensor_status").toString(),
             QStringLiteral("000000000100000001000100000000"));
    // No re-read after a save.
    QVERIFY(framesOf(m_sim.sent(), 0xD994).isEmpty());
}

void TestSetFunction::silentSwitchStopsTheSave()
{
    // In Spanish: the time-out of a switch write is shown untranslated.
    const QString before = gl_language;
    gl_language = QStringLiteral("spanish");
    changeLanguage();
    SetFunctionBase *d = open("SetFunctionTemplate0", kModule, 0x803B);
    QVERIFY(d);
    QCOMPARE(d->box(250)->text(), QStringLiteral("Estado del relé 3"));
    for (int sw : {250, 247, 245})
        d->box(sw)->setChecked(true);
    QJsonObject memory = blockMemory(QString(30, '0'));
    memory.insert("silent_switches", QJsonArray{247});
    m_sim.setMemory(1, kModule, memory);
    m_sim.clearLog();
    save(d);
    gl_language = before;
    changeLanguage();
    // The first written and kept; the silent one tried three times; no more.
    QCOMPARE(switchWrites(m_sim.sent()), (QStringList{"fa01", "f701", "f701", "f701"}));
    QCOMPARE(m_messages.texts(), QStringList{"Save Sensor Status (Time Out)!"});
    QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioError)});
    QCOMPARE(d->statusBlock().toHex(), QByteArray("000000000100000000000000000000"));

    m_sim.setMemory(1, kModule, QJsonObject{{"silent_switches", QJsonArray()}});
    m_sim.clearLog();
    m_messages.clear();
    save(d);
    QCOMPARE(switchWrites(m_sim.sent()), (QStringList{"f701", "f501"}));
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
}

void TestSetFunction::storedTwoShowsCheckedAndWritesOne()
{
    // Position 1 of the radar block: the motion sensor, stored as 2.
    m_sim.setMemory(1, kRadar, blockMemory("000200000000000000000000000000"));
    SetFunctionBase *d = open("SetFunctionTemplate7", kRadar, 0x80B0, 1.15f);
    QVERIFY(d);
    QCOMPARE(checkedSwitches(d), QList<int>{255});
    m_sim.clearLog();
    save(d);
    QCOMPARE(switchWrites(m_sim.sent()), QStringList{"ff01"});
    QCOMPARE(d->statusBlock().toHex().left(4), QByteArray("0001"));
}

void TestSetFunction::currentInputCaptions()
{
    for (bool current : {false, true}) {
        SetFunctionBase *d = open("SetFunctionTemplate6", kRadar, 0x80AC, 1.0f, current);
        QVERIFY(d);
        QStringList captions;
        for (int sw = 255; sw >= 252; --sw)
            captions << d->box(sw)->text();
        QCOMPARE(captions, current ? (QStringList{"Current1", "Current2", "Current3", "Current4"})
                                   : (QStringList{"Voltage1", "Voltage2", "Voltage3", "Voltage4"}));
        QCOMPARE(d->box(251)->text(), QStringLiteral("Flag A"));
        if (!current)
            continue;
        m_sim.clearLog();
        d->box(255)->setChecked(true);
        save(d);
        QCOMPARE(switchWrites(m_sim.sent()), QStringList{"ff01"});
    }
}

QTEST_MAIN(TestSetFunction)
#include "tst_setfunction.moc"
