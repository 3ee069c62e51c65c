// The General-page framework's extension points, with a page made of probe
// groups over in-process devices: chain order and positions, gates (read
// skipped, box hidden, Save inert), the read guard, task numbering, the
// hooks and options; plus the pure parts (message patterns, gates at their
// thresholds, numeric field rules).
#include "FakeBusLink.h"
#include "TestApp.h"

#include "app/startup/Startup.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "database/CppSQLite3DB.h"
#include "pages/general/GeneralGroup.h"
#include "pages/general/GeneralPageBase.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";
constexpr quint8 kSubnet = 1;
constexpr quint8 kDevice = 30;

// A group with one value: read with `op`, written with `op + 2` (reply
// byte 0 0xF8 = saved), validated as "not empty".
class ProbeGroup : public GeneralGroup
{
public:
    ProbeGroup(GeneralPageBase *page, const char *item, quint16 op, int task = 0)
        : GeneralGroup(page, item, item)
        , value(new ThreadLineEdit(page))
        , save(new QPushButton(QStringLiteral("Save"), page))
        , m_op(op)
        , m_task(addTask(task))
    {
        grid()->addWidget(value, 0, 0);
        grid()->addWidget(save, 0, 1);
        connect(save, &QPushButton::clicked, this, [this] { start(m_task); });
    }

    void reset() override
    {
        value->setText(QString());
        firmwareAtReset = page()->firmwareValue()->text();
    }
    bool read(const GeneralTask &task) override
    {
        readFirmware = task.firmware.firmwareText;
        if (!gl_socket.getCmdResult(11, m_op, quint8(task.subnet), quint8(task.device), nullptr, 0, 0,
                                    BusTimeout::StandardTries, BusTimeout::Standard, 0xFFFFFFFF)) {
            show(StepMessage::ReadTimeOut);
            return false;
        }
        value->setText(QString::number(gl_socket.reply().byteOr(0, 0)));
        return true;
    }
    bool validate(int) override
    {
        if (value->text().isEmpty()) {
            page()->say("Please input value!", InfoAudioError);
            return false;
        }
        return true;
    }
    void snapshot(int, TaskInput &input) const override { input.text(key("value"), value); }
    void run(const GeneralTask &task) override
    {
        unsigned char byte = quint8(task.in().number(key("value")));
        if (!gl_socket.getCmdResult(12, quint16(m_op + 2), quint8(task.subnet), quint8(task.device), &byte, 1, 0,
                                    BusTimeout::StandardTries, BusTimeout::Standard, 0xFFFFFFFF))
            show(StepMessage::SaveTimeOut);
        else if (gl_socket.checkCmdResult(25) != 1)
            show(StepMessage::SaveFailed);
        else
            show(StepMessage::Success);
    }

    int task() const { return m_task; }

    ThreadLineEdit *value;
    QPushButton *save;
    QString firmwareAtReset;
    QString readFirmware;

private:
    quint16 m_op;
    int m_task;
};

} // namespace

class ProbePage : public GeneralPageBase
{
    Q_OBJECT
public:
    explicit ProbePage(QWidget *parent = nullptr)
        : GeneralPageBase(staticMetaObject, parent)
        , early(new ProbeGroup(this, "Lock", 0x3000))
        , late(new ProbeGroup(this, "Level", 0x3010))
        , gated(new ProbeGroup(this, "Colour", 0x3020, 7))
        , side(new ProbeGroup(this, "Side", 0x3030))
    {
        early->setChainAt(GeneralGroup::ChainAt::BeforeComment);
        late->setSavesNeedRead(true);
        gated->setGate(GeneralGate::from(2.10f));
        side->setPlace(GeneralGroup::Place::Right);
        side->setGate(GeneralGate::types({999}), GeneralGroup::GateEffect::Disable);
        for (GeneralGroup *g : {static_cast<GeneralGroup *>(early), static_cast<GeneralGroup *>(late),
                                static_cast<GeneralGroup *>(gated), static_cast<GeneralGroup *>(side)})
            addGroup(g);
    }

    ProbeGroup *early;
    ProbeGroup *late;
    ProbeGroup *gated;
    ProbeGroup *side;

    bool refuseComment = false;
    QString room;
    QString savedRoom;
    QString savedComment;
    std::atomic<bool> savedInWorker{false};
    QStringList readExtra;
    int chainsCompleted = 0;

protected:
    void beforeRead(TaskInput &input) override { input.set(QStringLiteral("probe/extra"), QStringLiteral("from GUI")); }
    bool commentPreCheck() override { return !refuseComment; }
    void addToSnapshot(int task, TaskInput &input) override
    {
        if (task == TaskSaveComment)
            input.set(QStringLiteral("probe/room"), room);
    }
    void commentSaved(const GeneralTask &task, const QString &comment) override
    {
        savedRoom = task.in().string(QStringLiteral("probe/room"));
        savedComment = comment;
        savedInWorker = QThread::currentThread() != thread();
    }
    void afterReadChain(const GeneralTask &task) override
    {
        readExtra << task.in().string(QStringLiteral("probe/extra"));
        ++chainsCompleted;
    }
};

class TestGeneralFramework : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void messagePatterns_data();
    void messagePatterns();
    void gatesAtThresholds_data();
    void gatesAtThresholds();
    void numericFieldRule_data();
    void numericFieldRule();
    void chainOrderAndGates();
    void hardwareFlagReport_data();
    void hardwareFlagReport();
    void groupFailureEndsChain();
    void closedGateSaveIsInert();
    void guardedSaveNeedsRead();
    void validationComesFirst();
    void taskNumbers();
    void commentHooksAndOptions();
    void resetOrder();
    void refreshWhileRunningChangesNothing();
    void stopEndsTheChain();
    void cleanupTestCase();

private:
    void waitIdle();
    QList<quint16> sentOps() const;
    QStringList messages() const;

    std::unique_ptr<voqtest::FakeBusLink> m_bus;
    std::unique_ptr<ProbePage> m_page;
    QList<QPair<QString, int>> m_messages;
};

void TestGeneralFramework::initTestCase()
{
    voqtest::startCore();
    BroadcastSocket::setTimeoutScale(0.02);
    gl_host_ip = QStringLiteral("192.168.1.20");
    gl_socket.setId(1, 254);
}

void TestGeneralFramework::init()
{
    m_bus = std::make_unique<voqtest::FakeBusLink>();
    m_bus->addDevice(kSubnet, kDevice, 428);
    m_bus->reply(kSubnet, kDevice, 0xEFFD, QByteArray("VOQ V2.05"));
    m_bus->reply(kSubnet, kDevice, 0x000E, QByteArray("Desk"));
    m_bus->reply(kSubnet, kDevice, 0xF003, QByteArray::fromHex("0102030405060708"));
    m_bus->on(kSubnet, kDevice, 0x0010, [](const QByteArray &) { return std::optional<QByteArray>(QByteArray("\xF8", 1)); });
    for (quint16 op : {0x3000, 0x3010, 0x3020, 0x3030})
        m_bus->reply(kSubnet, kDevice, op, QByteArray(1, char(op >> 4 & 0x0F)));
    for (quint16 op : {0x3002, 0x3012, 0x3022, 0x3032})
        m_bus->reply(kSubnet, kDevice, op, QByteArray("\xF8", 1));
    m_page = std::make_unique<ProbePage>();
    m_page->setDeviceInfo(kSubnet, kDevice, 428, QStringLiteral("1-30-PROBE"), QStringLiteral("PROBE"), QString());
    connect(m_page.get(), &MyDialog::signalsMessage, this,
            [this](QString text, InfoAudioType type) { m_messages.append({text, int(type)}); });
    m_page->show();
    m_messages.clear();
}

void TestGeneralFramework::cleanup()
{
    if (m_page)
        waitIdle();
    m_page.reset();
    m_bus.reset();
}

void TestGeneralFramework::waitIdle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->threadRunning(), 10000);
    QTest::qWait(20);
}

QList<quint16> TestGeneralFramework::sentOps() const
{
    QList<quint16> ops;
    for (const QByteArray &f : m_bus->sent())
        ops << ReplyView(reinterpret_cast<const quint8 *>(f.constData()), f.size()).opCode();
    return ops;
}

QStringList TestGeneralFramework::messages() const
{
    QStringList out;
    for (const auto &m : m_messages)
        out << m.first;
    return out;
}

void TestGeneralFramework::messagePatterns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("get") << int(StepMessage::ReadTimeOut) << QByteArray("Firmware Version") << QByteArray("Get Firmware Version (Time Out)!");
    QTest::newRow("failed get") << int(StepMessage::ReadFailed) << QByteArray("Dimming Mode") << QByteArray("Failed To Get Dimming Mode!");
    QTest::newRow("save") << int(StepMessage::SaveTimeOut) << QByteArray("Address") << QByteArray("Save Address (Time Out)!");
    QTest::newRow("failed save") << int(StepMessage::SaveFailed) << QByteArray("Key Configuration") << QByteArray("Failed To Save Key Configuration!");
    QTest::newRow("success") << int(StepMessage::Success) << QByteArray("Comment") << QByteArray("Success!");
}

void TestGeneralFramework::messagePatterns()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, text);
    MessageTable table(item.constData());
    QCOMPARE(table.source(StepMessage(kind)), text);
    // A page's own wording replaces one kind and leaves the others.
    table.setText(StepMessage::ReadTimeOut, "Get Wind Speed Unit(Time Out)!");
    QCOMPARE(table.source(StepMessage::ReadTimeOut), QByteArray("Get Wind Speed Unit(Time Out)!"));
    if (StepMessage(kind) != StepMessage::ReadTimeOut)
        QCOMPARE(table.source(StepMessage(kind)), text);
}

void TestGeneralFramework::gatesAtThresholds_data()
{
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("gate");
    QTest::addColumn<bool>("open");
    // Versions parsed as the firmware read parses them.
    QTest::newRow("2.05 at 2.05") << QByteArray("VOQ V2.05") << 1 << "from2.05" << true;
    QTest::newRow("2.04 below 2.05") << QByteArray("VOQ V2.04") << 1 << "from2.05" << false;
    QTest::newRow("2.06 above 2.05") << QByteArray("VOQ V2.06") << 1 << "from2.05" << true;
    QTest::newRow("1.01 at 1.01") << QByteArray("V1.01") << 1 << "from1.01" << true;
    QTest::newRow("3.02 at 3.02") << QByteArray("V3.02") << 1 << "from3.02" << true;
    QTest::newRow("4.02 at 4.02") << QByteArray("V4.02 H2") << 1 << "from4.02" << true;
    QTest::newRow("below: 1.27") << QByteArray("V1.27") << 1 << "below1.28" << true;
    QTest::newRow("below: 1.28") << QByteArray("V1.28") << 1 << "below1.28" << false;
    QTest::newRow("band low edge") << QByteArray("V1.28") << 1 << "band" << true;
    QTest::newRow("band inside") << QByteArray("V1.99") << 1 << "band" << true;
    QTest::newRow("band high edge") << QByteArray("V2.00") << 1 << "band" << false;
    QTest::newRow("band second part") << QByteArray("V2.02") << 1 << "band" << true;
    QTest::newRow("band gap") << QByteArray("V2.01") << 1 << "band" << false;
    QTest::newRow("2.00 or lower at 2.00") << QByteArray("V2.00") << 1 << "atMost2.00" << true;
    QTest::newRow("2.00 or lower at 2.01") << QByteArray("V2.01") << 1 << "atMost2.00" << false;
    QTest::newRow("no read yet") << QByteArray() << 1 << "from1.01" << false;
    QTest::newRow("type listed") << QByteArray("V1.00") << 0x01AC << "types" << true;
    QTest::newRow("type not listed") << QByteArray("V1.00") << 0x01A8 << "types" << false;
    QTest::newRow("H mark") << QByteArray("VOQ-H3 V1.00") << 1 << "hmark" << true;
    QTest::newRow("lower-case h") << QByteArray("voq-h3 V1.00") << 1 << "hmark" << false;
    QTest::newRow("type and version") << QByteArray("V2.05") << 0x01AC << "types&from2.05" << true;
    QTest::newRow("type and older version") << QByteArray("V2.04") << 0x01AC << "types&from2.05" << false;
    QTest::newRow("not") << QByteArray("V2.04") << 1 << "!from2.05" << true;
}

void TestGeneralFramework::gatesAtThresholds()
{
    QFETCH(QByteArray, firmware);
    QFETCH(int, type);
    QFETCH(QString, gate);
    QFETCH(bool, open);
    GateContext context;
    context.deviceType = type;
    context.firmwareText = QString::fromLatin1(firmware);
    parseFirmwareVersion(firmware, context.version);
    const QHash<QString, GeneralGate> gates{
        {"from2.05", GeneralGate::from(2.05f)},
        {"from1.01", GeneralGate::from(1.01f)},
        {"from3.02", GeneralGate::from(3.02f)},
        {"from4.02", GeneralGate::from(4.02f)},
        {"below1.28", GeneralGate::below(1.28f)},
        {"band", GeneralGate::band(1.28f, 2.00f) || GeneralGate::from(2.02f)},
        {"atMost2.00", GeneralGate::atMost(2.00f)},
        {"types", GeneralGate::types({0x01AC, 0x01AA})},
        {"hmark", GeneralGate::textContains({"H1", "H2", "H3"})},
        {"types&from2.05", GeneralGate::types({0x01AC}) && GeneralGate::from(2.05f)},
        {"!from2.05", !GeneralGate::from(2.05f)},
    };
    QVERIFY(gates.contains(gate));
    QCOMPARE(gates.value(gate).open(context), open);
}

void TestGeneralFramework::numericFieldRule_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("emptyText");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("onFinish");
    QTest::newRow("address above") << 255 << "0" << INT_MIN << "300" << "255" << "300";
    QTest::newRow("address at") << 255 << "0" << INT_MIN << "255" << "255" << "255";
    QTest::newRow("address empty") << 255 << "0" << INT_MIN << "" << "" << "0";
    QTest::newRow("huge number") << 255 << "0" << INT_MIN << "99999999999999999999" << "99999999999999999999" << "99999999999999999999";
    QTest::newRow("minimum on finish") << 100 << "1" << 1 << "0" << "0" << "1";
    QTest::newRow("empty text of its own") << 60 << "5" << 1 << "" << "" << "5";
}

void TestGeneralFramework::numericFieldRule()
{
    QFETCH(int, maximum);
    QFETCH(QString, emptyText);
    QFETCH(int, minimum);
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(QString, onFinish);
    NumericFieldRule rule;
    rule.maximum = maximum;
    rule.emptyText = emptyText;
    rule.minimum = minimum;
    QCOMPARE(rule.whileTyping(typed), whileTyping);
    QCOMPARE(rule.onFinish(typed), onFinish);
}

void TestGeneralFramework::chainOrderAndGates()
{
    ProbePage *page = m_page.get();
    QSignalSpy reports(page, &MyDialog::tabWidgetChanged);
    page->refresh();
    waitIdle();
    // Firmware, the group placed before the comment, comment, MAC, the
    // groups after the MAC in their order; the closed gate reads nothing.
    QCOMPARE(sentOps(), (QList<quint16>{0xEFFD, 0x3000, 0x000E, 0xF003, 0x3010}));
    QCOMPARE(page->early->value->text(), QStringLiteral("0"));
    QCOMPARE(page->late->value->text(), QStringLiteral("1"));
    QVERIFY(page->gated->value->text().isEmpty());
    QVERIFY(page->early->readOk());
    QVERIFY(page->late->readOk());
    QVERIFY(!page->gated->readOk());
    QCOMPARE(page->late->readFirmware, QStringLiteral("VOQ V2.05"));
    QCOMPARE(reports.size(), 1);
    QVERIFY(messages().isEmpty());
    QCOMPARE(page->chainsCompleted, 1);
    QCOMPARE(page->readExtra, QStringList{"from GUI"});
    // setDlgChanged ran with this read's firmware: the gated box hides,
    // the right-column box (type gate, disable effect) is disabled.
    QCOMPARE(page->firmwareVersion, 2.05f);
    QCOMPARE(page->firmwareText(), QStringLiteral("VOQ V2.05"));
    QVERIFY(page->gated->box()->isHidden());
    QVERIFY(!page->late->box()->isHidden());
    QVERIFY(!page->side->box()->isEnabled());
    QVERIFY(page->rightColumn()->indexOf(page->side->box()) >= 0);

    // A newer firmware opens the gate on the next read.
    m_bus->reply(kSubnet, kDevice, 0xEFFD, QByteArray("VOQ V2.10"));
    page->refresh();
    waitIdle();
    QCOMPARE(sentOps().mid(5), (QList<quint16>{0xEFFD, 0x3000, 0x000E, 0xF003, 0x3010, 0x3020}));
    QVERIFY(!page->gated->box()->isHidden());
    QCOMPARE(page->gated->value->text(), QStringLiteral("2"));
}

void TestGeneralFramework::hardwareFlagReport_data()
{
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<uint>("flag");
    QTest::newRow("off") << QByteArray("VOQ-H2 V1.00") << false << QList<int>{0} << 0u;
    QTest::newRow("H2") << QByteArray("VOQ-H2 V1.00") << true << QList<int>{0, 1} << 1u;
    QTest::newRow("no mark") << QByteArray("VOQ V1.00") << true << QList<int>{0, 1} << 0u;
}

void TestGeneralFramework::hardwareFlagReport()
{
    QFETCH(QByteArray, firmware);
    QFETCH(bool, option);
    QFETCH(QList<int>, kinds);
    QFETCH(uint, flag);
    m_bus->reply(kSubnet, kDevice, 0xEFFD, firmware);
    m_page->setHardwareFlagReport(option);
    QSignalSpy reports(m_page.get(), &MyDialog::tabWidgetChanged);
    m_page->refresh();
    waitIdle();
    QCOMPARE(reports.size(), kinds.size());
    for (int i = 0; i < kinds.size(); ++i) {
        QCOMPARE(reports[i][0].toString(), QString::fromLatin1(firmware));
        QCOMPARE(reports[i][2].toInt(), kinds[i]);
    }
    QCOMPARE(reports.last()[3].toUInt(), kinds.size() > 1 ? flag : 0u);
}

void TestGeneralFramework::groupFailureEndsChain()
{
    m_bus->on(kSubnet, kDevice, 0x3000, [](const QByteArray &) { return std::optional<QByteArray>(); });
    m_page->refresh();
    waitIdle();
    QCOMPARE(messages(), QStringList{"Get Lock (Time Out)!"});
    QCOMPARE(sentOps(), (QList<quint16>{0xEFFD, 0x3000, 0x3000, 0x3000}));
    QVERIFY(m_page->commentEdit()->text().isEmpty());
    QVERIFY(!m_page->early->readOk());
    QCOMPARE(m_page->chainsCompleted, 0);
}

void TestGeneralFramework::closedGateSaveIsInert()
{
    m_page->refresh();
    waitIdle();
    const int before = m_bus->sent().size();
    m_page->gated->value->setText(QStringLiteral("9"));
    QVERIFY(!m_page->startGroupTask(m_page->gated, m_page->gated->task()));
    QVERIFY(!m_page->threadRunning());
    QCOMPARE(m_bus->sent().size(), before);
    QVERIFY(messages().isEmpty());
    // A group cannot start another group's task.
    QVERIFY(!m_page->startGroupTask(m_page->early, m_page->late->task()));
}

void TestGeneralFramework::guardedSaveNeedsRead()
{
    m_page->late->value->setText(QStringLiteral("5"));
    QTest::mouseClick(m_page->late->save, Qt::LeftButton);
    QVERIFY(!m_page->threadRunning());
    QCOMPARE(messages(), QStringList{kNotRead});
    QVERIFY(m_bus->sent().isEmpty());

    m_page->refresh();
    waitIdle();
    m_messages.clear();
    m_page->late->value->setText(QStringLiteral("5"));
    QTest::mouseClick(m_page->late->save, Qt::LeftButton);
    waitIdle();
    QCOMPARE(messages(), QStringList{"Success!"});
    const QByteArray last = m_bus->sent().last();
    const ReplyView write(reinterpret_cast<const quint8 *>(last.constData()), last.size());
    QCOMPARE(write.opCode(), quint16(0x3012));
    QCOMPARE(write.data().toHex(), QByteArray("05"));

    // A refresh forgets the read; a read that fails keeps the save refused.
    m_bus->on(kSubnet, kDevice, 0x3010, [](const QByteArray &) { return std::optional<QByteArray>(); });
    m_page->refresh();
    waitIdle();
    m_messages.clear();
    m_page->late->value->setText(QStringLiteral("5"));
    QTest::mouseClick(m_page->late->save, Qt::LeftButton);
    QCOMPARE(messages(), QStringList{kNotRead});
    // An unguarded group saves without a read.
    m_messages.clear();
    m_page->early->value->setText(QStringLiteral("3"));
    QTest::mouseClick(m_page->early->save, Qt::LeftButton);
    waitIdle();
    QCOMPARE(messages(), QStringList{"Success!"});

    // The device refuses: "Failed To Save".
    m_bus->reply(kSubnet, kDevice, 0x3002, QByteArray("\xF5", 1));
    m_messages.clear();
    QTest::mouseClick(m_page->early->save, Qt::LeftButton);
    waitIdle();
    QCOMPARE(messages(), QStringList{"Failed To Save Lock!"});
}

void TestGeneralFramework::validationComesFirst()
{
    m_bus->on(kSubnet, kDevice, 0xEFFD, [](const QByteArray &) { return std::optional<QByteArray>(); });
    m_page->refresh();
    QVERIFY(m_page->threadRunning());
    m_page->early->value->setText(QString());
    QVERIFY(!m_page->startGroupTask(m_page->early, m_page->early->task()));
    QCOMPARE(messages(), QStringList{"Please input value!"});
    // Valid input while the read runs: dropped silently.
    m_page->early->value->setText(QStringLiteral("4"));
    QVERIFY(!m_page->startGroupTask(m_page->early, m_page->early->task()));
    QCOMPARE(messages().size(), 1);
    waitIdle();
    QVERIFY(!sentOps().contains(0x3002));
    QCOMPARE(messages(), (QStringList{"Please input value!", "Get Firmware Version (Time Out)!"}));
}

void TestGeneralFramework::taskNumbers()
{
    QCOMPARE(m_page->early->task(), 4);
    QCOMPARE(m_page->late->task(), 5);
    QCOMPARE(m_page->gated->task(), 7);
    QCOMPARE(m_page->side->task(), 6);
    QCOMPARE(m_page->objectName(), QStringLiteral("ProbePage"));
    m_page->refresh();
    waitIdle();
    m_page->early->value->setText(QStringLiteral("1"));
    QVERIFY(m_page->startGroupTask(m_page->early, 4));
    QCOMPARE(m_page->taskCode.load(), 4);
    waitIdle();
    QCOMPARE(m_page->taskCode.load(), 0);
}

void TestGeneralFramework::commentHooksAndOptions()
{
    m_page->commentEdit()->setText(QStringLiteral("Reading room"));
    m_page->refuseComment = true;
    QTest::mouseClick(m_page->commentSave(), Qt::LeftButton);
    QVERIFY(!m_page->threadRunning());
    QVERIFY(m_bus->sent().isEmpty());

    m_page->refuseComment = false;
    m_page->room = QStringLiteral("Study");
    QTest::mouseClick(m_page->commentSave(), Qt::LeftButton);
    m_page->room = QStringLiteral("changed after the click");
    waitIdle();
    QCOMPARE(m_page->savedComment, QStringLiteral("Reading room"));
    QCOMPARE(m_page->savedRoom, QStringLiteral("Study"));
    QVERIFY(m_page->savedInWorker);
    QCOMPARE(messages(), QStringList{"Success!"});

    m_messages.clear();
    m_page->setCommentSuccessShown(false);
    QTest::mouseClick(m_page->commentSave(), Qt::LeftButton);
    waitIdle();
    QVERIFY(messages().isEmpty());
    QCOMPARE(sentOps(), (QList<quint16>{0x0010, 0x0010}));
}

void TestGeneralFramework::resetOrder()
{
    m_page->refresh();
    waitIdle();
    QCOMPARE(m_page->firmwareValue()->text(), QStringLiteral("VOQ V2.05"));
    m_page->resetDlgCtrl();
    // The groups were reset while the firmware value still showed.
    QCOMPARE(m_page->late->firmwareAtReset, QStringLiteral("VOQ V2.05"));
    QVERIFY(m_page->firmwareValue()->text().isEmpty());
    QVERIFY(m_page->late->value->text().isEmpty());
    QCOMPARE(m_page->macBytes(), QByteArray(8, '\0'));
    QVERIFY(!m_page->late->readOk());
}

void TestGeneralFramework::refreshWhileRunningChangesNothing()
{
    // A silent device keeps the read busy for its three tries.
    m_bus->on(kSubnet, kDevice, 0xEFFD, [](const QByteArray &) { return std::optional<QByteArray>(); });
    m_page->refresh();
    QVERIFY(m_page->threadRunning());
    m_page->newSubnetEdit()->setText(QStringLiteral("9"));
    m_page->late->value->setText(QStringLiteral("typed"));
    m_page->refresh();
    QCOMPARE(m_page->newSubnetEdit()->text(), QStringLiteral("9"));
    QCOMPARE(m_page->late->value->text(), QStringLiteral("typed"));
    waitIdle();
    QCOMPARE(sentOps(), (QList<quint16>{0xEFFD, 0xEFFD, 0xEFFD}));
    QCOMPARE(messages(), QStringList{"Get Firmware Version (Time Out)!"});
}

void TestGeneralFramework::stopEndsTheChain()
{
    // A device that answers late: the stop (another window's task, a tab
    // switch) ends the waiting request at once and the chain with it.
    m_bus->on(kSubnet, kDevice, 0x000E, [](const QByteArray &) { return std::optional<QByteArray>(); });
    m_page->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(sentOps().contains(0x000E), 5000);
    QElapsedTimer clock;
    clock.start();
    emit gl_socket.threadStop();
    QVERIFY(!m_page->threadRunning());
    QVERIFY(clock.elapsed() < 1000);
    QTest::qWait(30);
    QCOMPARE(messages(), QStringList{"Get Comment (Time Out)!"});
    QVERIFY(!sentOps().contains(0xF003));
    QVERIFY(m_page->commentSave()->isEnabled());
    QCOMPARE(m_page->taskCode.load(), 0);
}

void TestGeneralFramework::cleanupTestCase()
{
    shutDown();
}

QTEST_MAIN(TestGeneralFramework)
#include "tst_generalframework.moc"
