// The load test dialog against a simulated relay module: the settings it
// keeps (read back with python's configparser), the field bounds, the lamp
// list, the on/off sequence as the simulator logs it (the timer's ticks
// called directly, its period checked), lamps following pushed status
// frames and answers, an address change, and the failures.
#include "ChannelHarness.h"

#include "core/Config.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadListWidget.h"
#include "pages/channel/ChannelTemplate0.h"
#include "pages/channel/ChannelTestDlg.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

using namespace chtest;

namespace {
constexpr int kModule = 95;

QJsonObject moduleMemory()
{
    return QJsonObject{{"sysconfig", sysconfig(1, {1, 1, 1, 1})},
                       {"area_remarks", QJsonArray{remark("Room")}},
                       {"channel_remarks", QJsonArray{remark("Hall"), remark("Stairs"), remark("Porch"), remark("Yard")}},
                       {"load_types", "00000000"},
                       {"switch_on", "00000000"},
                       {"protection", "00000000"},
                       {"lamps", "00640000"},
                       {"levels", QJsonArray()}};
}

QStringList settings()
{
    QString out;
    QString err;
    if (!voqtest::runPython(QStringLiteral("import configparser,sys\n"
                                           "c=configparser.ConfigParser(interpolation=None)\n"
                                           "c.optionxform=str\n"
                                           "c.read(sys.argv[1])\n"
                                           "print(c['relay_test']['interval'], c['relay_test']['channel_no'])\n"),
                            {settingsFilePath()}, &out, &err))
        return {QStringLiteral("<python failed: %1>").arg(err)};
    return out.trimmed().split(QLatin1Char(' '));
}

QStringList lampTexts(ChannelTestDlg *dialog)
{
    QStringList out;
    for (int i = 0; i < dialog->lampList()->count(); ++i)
        out << dialog->lampList()->item(i)->text();
    return out;
}

void click(ChannelTestDlg *dialog, const char *name)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
}

void idle(ChannelTestDlg *dialog)
{
    QTRY_VERIFY(!dialog->threadRunning());
    QTest::qWait(30);
}
} // namespace

class TestChannelTest : public QObject, public PageFixture<ChannelTemplate0>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsAndFields();
    void loadTestSequence();
    void lampsFollowTheModule();
    void startWithoutAnswer();
    void addressChange();
    void commentReadAndWrite();

private:
    void run(const std::function<void(ChannelTestDlg *)> &inside);
    QStringList levels();

};

void TestChannelTest::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kModule, 428, "VOQ V4.13", moduleMemory()),
                                   device(1, kModule + 1, 428, "VOQ V4.13",
                                          QJsonObject{{"lamps", "0000"},
                                                      {"channel_remarks", QJsonArray{remark("X"), remark("Y")}}})}));
    QVERIFY(connectTool(m_sim));
}

void TestChannelTest::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kModule, moduleMemory());
    resetSeams();
    openPage<ChannelTemplate0>(kModule, 428, true);
    m_sim.clearLog();
}

void TestChannelTest::cleanup()
{
    finish();
}

QStringList TestChannelTest::levels()
{
    m_sim.settle();
    QStringList out;
    for (const QJsonValue &v : m_sim.memory(1, kModule).value(QStringLiteral("levels")).toArray())
        out << v.toString();
    return out;
}

void TestChannelTest::run(const std::function<void(ChannelTestDlg *)> &inside)
{
    runDialog<ChannelTestDlg>(m_page->button("pushButtonTest"), inside);
}

void TestChannelTest::settingsAndFields()
{
    setConfig(QStringLiteral("relay_test"), QStringLiteral("interval"), QString());
    setConfig(QStringLiteral("relay_test"), QStringLiteral("channel_no"), QString());
    QStringList seen;
    QStringList stored;
    run([&](ChannelTestDlg *dialog) {
        stored = settings();
        seen << dialog->intervalEdit()->text() << QString::number(dialog->channelBox()->value());
        dialog->intervalEdit()->setText(QStringLiteral("75"));
        seen << dialog->intervalEdit()->text();
        dialog->intervalEdit()->setText(QStringLiteral("1"));
        emit dialog->intervalEdit()->editingFinished();
        seen << dialog->intervalEdit()->text();
        dialog->subnetEdit()->setText(QStringLiteral("300"));
        seen << dialog->subnetEdit()->text();
        dialog->subnetEdit()->setText(QStringLiteral("1"));
        dialog->intervalEdit()->setText(QStringLiteral("7"));
        dialog->channelBox()->setValue(4);
    });
    QCOMPARE(stored, (QStringList{"2", "1"}));
    QCOMPARE(seen, (QStringList{"2", "1", "60", "2", "255"}));
    // Closing keeps the interval and the channel.
    QCOMPARE(settings(), (QStringList{"7", "4"}));
}

void TestChannelTest::loadTestSequence()
{
    setConfig(QStringLiteral("relay_test"), QStringLiteral("interval"), QStringLiteral("5"));
    setConfig(QStringLiteral("relay_test"), QStringLiteral("channel_no"), QStringLiteral("3"));
    QString status;
    int period = 0;
    bool stoppedAfter = false;
    QStringList duringTest;
    run([&](ChannelTestDlg *dialog) {
        QCOMPARE(lampTexts(dialog), (QStringList{"Hall", "Stairs", "Porch", "Yard"}));
        QCOMPARE(dialog->lampStates().toHex(), QByteArray("00640000"));
        m_sim.clearLog();
        click(dialog, "pushButtonStartTest");
        status = dialog->statusLabel()->text();
        idle(dialog);
        QTRY_VERIFY(dialog->testTimer()->isActive());
        period = dialog->testTimer()->interval();
        dialog->loadTest();   // the timer's ticks
        dialog->loadTest();
        dialog->loadTest();
        // The commands go out without waiting for an answer: wait until the
        // simulator has taken them.
        QTRY_COMPARE(levels().size(), 4);
        duringTest = levels();
        click(dialog, "pushButtonTurnOff");
        stoppedAfter = !dialog->testTimer()->isActive();
        QTRY_COMPARE(dialog->onOffLabel()->text(), QStringLiteral("(OFF)"));
    });
    QCOMPARE(status, QStringLiteral("The load test has been started(subnet id:1,device id:95,channel no:3)."));
    QCOMPARE(period, 5000);
    QCOMPARE(duringTest, (QStringList{"3:100", "3:0", "3:100", "3:0"}));
    QVERIFY(stoppedAfter);
    QTRY_COMPARE(levels(), (QStringList{"3:100", "3:0", "3:100", "3:0", "3:0"}));
    QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0x0031).value(0)), 15);
    QCOMPARE(dataOf(framesOf(m_sim.sent(), 0x0031).value(0)).toHex(), QByteArray("03640000"));
    QCOMPARE(requests(m_sim.sent()).first(), QStringLiteral("f065:"));
}

void TestChannelTest::lampsFollowTheModule()
{
    QByteArray afterClick;
    QByteArray afterPush;
    QByteArray afterForeign;
    QString onOff;
    run([&](ChannelTestDlg *dialog) {
        dialog->channelBox()->setValue(1);
        // A lamp click sends the opposite level; the picture follows the answer.
        dialog->lampItemClicked(dialog->lampList()->item(0));
        QCOMPARE(dialog->channelBox()->value(), 1);
        QCOMPARE(dialog->commentEdit()->text(), QStringLiteral("Hall"));
        QTRY_COMPARE(dialog->lampStates().toHex(), QByteArray("64640000"));
        afterClick = dialog->lampStates();
        m_sim.command({{"cmd", "push"}, {"device", QJsonArray{1, kModule}}, {"op", 0xEFFA}, {"data", "040000ff01"},
                       {"target", QJsonArray{1, 254}}});
        QTRY_COMPARE(dialog->lampStates().toHex(), QByteArray("0000ff01"));
        afterPush = dialog->lampStates();
        onOff = dialog->onOffLabel()->text();
        // Frames of another device change nothing.
        m_sim.command({{"cmd", "push"}, {"device", QJsonArray{1, kModule + 1}}, {"op", 0xEFFA}, {"data", "0401010101"},
                       {"target", QJsonArray{1, 254}}});
        m_sim.command({{"cmd", "push"}, {"device", QJsonArray{1, kModule}}, {"op", 0x0032}, {"data", "02f864"},
                       {"target", QJsonArray{1, 254}}});
        QTRY_COMPARE(dialog->lampStates().toHex(), QByteArray("0064ff01"));
        afterForeign = dialog->lampStates();
    });
    QTRY_COMPARE(levels(), QStringList{"1:100"});
    QCOMPARE(onOff, QStringLiteral("(OFF)"));
    QCOMPARE(afterForeign.toHex(), QByteArray("0064ff01"));
}

void TestChannelTest::startWithoutAnswer()
{
    bool active = true;
    run([&](ChannelTestDlg *dialog) {
        m_sim.setFaults(1, kModule, QJsonObject{{"silent", true}, {"ops", QJsonArray{0xF065}}});
        click(dialog, "pushButtonStartTest");
        idle(dialog);
        active = dialog->testTimer()->isActive();
    });
    QVERIFY(!active);
    QCOMPARE(m_messages.texts(), QStringList{"Start Test (Time Out)!"});
    QVERIFY(levels().isEmpty());
}

void TestChannelTest::addressChange()
{
    QStringList lampsAfterStop;
    QStringList lampsAfterStart;
    run([&](ChannelTestDlg *dialog) {
        dialog->deviceEdit()->setText(QString());
        emit dialog->deviceEdit()->editingFinished();
        QCOMPARE(dialog->deviceEdit()->text(), QStringLiteral("0"));
        dialog->deviceEdit()->setText(QString::number(kModule + 1));
        emit dialog->deviceEdit()->editingFinished();
        QVERIFY(dialog->addressChanged());
        click(dialog, "pushButtonStopTest");
        lampsAfterStop = lampTexts(dialog);
        m_sim.clearLog();
        click(dialog, "pushButtonStartTest");
        idle(dialog);
        lampsAfterStart = lampTexts(dialog);
        QVERIFY(!dialog->addressChanged());
        click(dialog, "pushButtonStopTest");
    });
    QCOMPARE(m_messages.texts().first(), QStringLiteral("The address has been changed,need to refresh!"));
    QCOMPARE(m_messages.kinds().first(), int(InfoAudioNone));
    QVERIFY(lampsAfterStop.isEmpty());
    QCOMPARE(lampsAfterStart, (QStringList{"X", "Y"}));
    // The new device's lamps are read before its test starts.
    const QList<QByteArray> sent = m_sim.sent();
    QCOMPARE(requests(sent).mid(0, 4), (QStringList{"0033:", "f00e:01", "f00e:02", "f065:"}));
    QCOMPARE(int(quint8(sent.first().at(24))), kModule + 1);
}

void TestChannelTest::commentReadAndWrite()
{
    QStringList lamps;
    run([&](ChannelTestDlg *dialog) {
        dialog->channelBox()->setValue(2);
        dialog->commentEdit()->setText(QStringLiteral("Landing"));
        m_sim.clearLog();
        click(dialog, "pushButtonModifyChannelComment");
        idle(dialog);
        dialog->commentEdit()->setText(QString());
        click(dialog, "pushButtonReadChannelComment");
        idle(dialog);
        QCOMPARE(dialog->commentEdit()->text(), QStringLiteral("Landing"));
        lamps = lampTexts(dialog);
    });
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(requests(m_sim.sent()), (QStringList{"f010:024c616e64696e67" + QString(26, QLatin1Char('0')), "f00e:02"}));
    QCOMPARE(lamps, (QStringList{"Hall", "Landing", "Porch", "Yard"}));
}

QTEST_MAIN(TestChannelTest)
#include "tst_channeltest.moc"
