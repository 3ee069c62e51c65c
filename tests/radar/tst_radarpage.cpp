// The "Radar Config" page against a simulated radar sensor: the full read,
// the basic and advanced saves (bytes kept by the sensor), refusals before a
// read, the messages of wrong and missing answers, the factory reset, the
// slider coupling, the delay field, the charts, the live target report and
// the keep-alive.
#include "BusSim.h"
#include "TestApp.h"

#include "controls/EditListCtrl.h"
#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/LanguageFont.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadSlider.h"
#include "database/CppSQLite3DB.h"
#include "device/pages/RadarConfigTemplate0.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QString kNotRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

QJsonObject sensor(int device, const QJsonObject &memory)
{
    return QJsonObject{{"subnet", 1}, {"device", device}, {"type", 0x80B0}, {"firmware", "VOQ V1.01"},
                       {"memory", memory}};
}

// Sensor 1/60: firmware 1.0.7.2209; presence on, motion 2-7, stationary
// 3-9, delay 300 s; gate records with leading bytes 0x11, 0x22, 0x33.
const QJsonObject kMemory60{
    {"radar_firmware", "01000702020009"},
    {"radar_basic", "01020307092c01"},
    {"radar_motion", "11" "0a141e28323c46505a646e78"},
    {"radar_stationary", "22" "0b151f29333d47515b656f79"},
    {"radar_coefficient", "33" "0c16202a343e48525c667071"},
};
// Sensor 1/61: another module.
const QJsonObject kMemory61{
    {"radar_firmware", "02010000000001"},
    {"radar_basic", "00010104040a00"},
};

// Module requests of frames the tool sent (0x2024/C3), as "length:data"
// hex, and keep-alives as "keep-alive". A retry (the same request again right
// after it, when a busy machine answered late) counts once unless tries are
// asked for.
QStringList moduleRequests(const QList<QByteArray> &frames, bool tries = false)
{
    QStringList out;
    for (const QByteArray &f : frames) {
        const ReplyView v(reinterpret_cast<const quint8 *>(f.constData()), f.size());
        if (v.opCode() != 0x2024)
            continue;
        const QByteArray d = v.data();
        if (d == QByteArray(1, char(0xF3)) && v.length() == 12)
            out << QStringLiteral("keep-alive");
        else if (d.size() >= 8 && quint8(d[0]) == 0xC3) {
            const QString request = QStringLiteral("%1:%2").arg(v.length()).arg(QString::fromLatin1(d.toHex()));
            if (tries || out.isEmpty() || out.last() != request)
                out << request;
        }
    }
    return out;
}

class AnsweringPrompts : public PromptHandler
{
public:
    AnsweringPrompts() { Prompts::setHandler(this); }
    ~AnsweringPrompts() override { Prompts::setHandler(nullptr); }
    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        asked << title + "|" + text;
        askedButtons = buttons;
        askedDefault = defaultButton;
        return answer;
    }
    QStringList asked;
    QMessageBox::StandardButtons askedButtons;
    QMessageBox::StandardButton askedDefault = QMessageBox::Ok;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

} // namespace

class TestRadarPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsEverything();
    void basicReadShowsTheDevicesRange();
    void basicSaveNeedsARead();
    void basicSave_data();
    void basicSave();
    void sliderCoupling_data();
    void sliderCoupling();
    void delayField_data();
    void delayField();
    void advancedSave();
    void advancedSaveNeedsACompleteRead();
    void failures_data();
    void failures();
    void factoryReset_data();
    void factoryReset();
    void reports_data();
    void reports();
    void energyChartFollowsEachReport();
    void keepAlive();
    void anotherDevice();
    void chartLegendsInTheLanguage_data();
    void chartLegendsInTheLanguage();
    void gateLabelsWholeOnTheCharts();
    void screenshot();

private:
    void readAll();
    void waitIdle();
    QStringList messages() const;
    QJsonObject memory(int device);
    void setMemory(int device, const QJsonObject &values);
    bool pushReport(const QJsonObject &fields);
    QList<qreal> tableRow(int row) const;

    voqtest::BusSim m_sim;
    std::unique_ptr<RadarConfigTemplate0> m_page;
    QList<QPair<QString, int>> m_messages;
};

void TestRadarPage::initTestCase()
{
    voqtest::startCore();
    QJsonObject m60 = kMemory60;
    m60["radar_basic"] = QStringLiteral("01020307092c01");
    QVERIFY2(m_sim.start(QJsonArray{sensor(60, m60), sensor(61, kMemory61)}), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.2);
    gl_host_ip = QStringLiteral("192.168.1.20");
    QVERIFY(m_sim.openLink(gl_socket));
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
    for (int d : {60, 61}) {
        QVERIFY(gl_sqlite3db.execDML(
            QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc)"
                           " values(1,1,?,?,?,'RAD','Radar','')"),
            {d, 0x80B0, QStringLiteral("1-%1-Radar").arg(d)}));
    }
}

void TestRadarPage::init()
{
    QJsonObject m60 = kMemory60;
    m60["radar_basic"] = QStringLiteral("01020307092c01");
    setMemory(60, m60);
    setMemory(60, {{"radar_wrong", QJsonObject()}, {"radar_silent", QJsonArray()}, {"radar_commands", QJsonArray()},
                   {"radar_keepalive", QJsonArray()}});
    setMemory(61, kMemory61);
    m_sim.setFaults(1, 60, {});
    m_sim.clearLog();
    m_page.reset(new RadarConfigTemplate0);
    m_page->setDeviceInfo(1, 60, 0x80B0, QStringLiteral("1-60-Radar"), QStringLiteral("RAD"), QString());
    m_messages.clear();
    connect(m_page.get(), &MyDialog::signalsMessage, this,
            [this](QString text, InfoAudioType type) { m_messages.append({text, int(type)}); });
    m_page->resize(1280, 900);
    m_page->show();
}

void TestRadarPage::cleanup()
{
    m_page.reset();
}

void TestRadarPage::waitIdle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->threadRunning(), 20000);
    QCoreApplication::processEvents();
}

void TestRadarPage::readAll()
{
    m_page->updateDevlist();
    m_page->refresh();
    waitIdle();
}

QStringList TestRadarPage::messages() const
{
    QStringList out;
    for (const auto &m : m_messages)
        out << m.first;
    return out;
}

QJsonObject TestRadarPage::memory(int device)
{
    return m_sim.state(1, device).value(QStringLiteral("memory")).toObject();
}

void TestRadarPage::setMemory(int device, const QJsonObject &values)
{
    QVERIFY(m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, device}}, {"values", QJsonObject{{"memory", values}}}})
                .value(QStringLiteral("ok")).toBool());
}

bool TestRadarPage::pushReport(const QJsonObject &fields)
{
    QJsonObject cmd = fields;
    cmd["cmd"] = QStringLiteral("radar_report");
    if (!cmd.contains(QStringLiteral("device")))
        cmd["device"] = QJsonArray{1, 60};
    if (!m_sim.command(cmd).value(QStringLiteral("ok")).toBool())
        return false;
    m_sim.settle();
    // The report arrives as a datagram; let the link hand it to the page.
    QTest::qWait(50);
    for (int k = 0; k < 40 && gl_socket.pendingArrivals() == 0; ++k)
        QTest::qWait(5);
    QCoreApplication::processEvents();
    return true;
}

QList<qreal> TestRadarPage::tableRow(int row) const
{
    QList<qreal> out;
    for (int c = 1; c <= 12; ++c)
        out << m_page->advancedTable->QTableWidget::item(row, c)->text().toDouble();
    return out;
}

void TestRadarPage::readsEverything()
{
    readAll();
    QCOMPARE(messages(), QStringList());
    QCOMPARE(m_page->labelFirmware->text(), QStringLiteral("V1.0.7.2209"));
    QVERIFY(m_page->checkBoxPresence->isChecked());
    QVERIFY(m_page->checkBoxPresence->isHidden());
    QCOMPARE(m_page->sliderMotionMin->value(), 2);
    QCOMPARE(m_page->sliderMotionMax->value(), 7);
    QCOMPARE(m_page->sliderStationaryMin->value(), 3);
    QCOMPARE(m_page->sliderStationaryMax->value(), 9);
    QCOMPARE(m_page->valueLabel(m_page->sliderMotionMin)->text(), QStringLiteral("1.50(m)"));
    QCOMPARE(m_page->valueLabel(m_page->sliderMotionMax)->text(), QStringLiteral("5.25(m)"));
    QCOMPARE(m_page->valueLabel(m_page->sliderStationaryMin)->text(), QStringLiteral("2.25(m)"));
    QCOMPARE(m_page->valueLabel(m_page->sliderStationaryMax)->text(), QStringLiteral("6.75(m)"));
    QCOMPARE(m_page->lineEditDelay->text(), QStringLiteral("300"));
    QCOMPARE(m_page->firmwareVersion, 1.01f);

    const struct {
        const char *title;
        QList<qreal> values;
        int lead;
    } rows[] = {
        {"Motion Sensitivity", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}, 0x11},
        {"Stationary Sensitivity", {11, 21, 31, 41, 51, 61, 71, 81, 91, 101, 111, 121}, 0x22},
        {"Stationary Energy Coefficient", {12, 22, 32, 42, 52, 62, 72, 82, 92, 102, 112, 113}, 0x33},
    };
    QCOMPARE(m_page->advancedTable->QTableWidget::rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(m_page->advancedTable->QTableWidget::item(r, 0)->text(), QString::fromLatin1(rows[r].title));
        QCOMPARE(tableRow(r), rows[r].values);
        QCOMPARE(int(m_page->leadByte(r)), rows[r].lead);
    }
    // The first bar set of each chart is its sensitivity row.
    QCOMPARE(m_page->barValues(0, 0), rows[0].values);
    QCOMPARE(m_page->barValues(1, 0), rows[1].values);

    // Keep-alive first, then the module requests in their order (frame 19).
    QCOMPARE(moduleRequests(m_sim.frames(QStringLiteral("in"))),
             QStringList({"keep-alive", "19:c306bbbb01f05555", "19:c306bbbb01f45555", "19:c306bbbb01f15555",
                          "19:c306bbbb01f25555", "19:c306bbbb01f35555"}));
}

void TestRadarPage::basicReadShowsTheDevicesRange()
{
    readAll();
    // The user moved the motion range to 9-12 and the stationary range to
    // 10-11; the device keeps 2-7 and 3-9.
    m_page->sliderMotionMax->setValue(12);
    m_page->sliderMotionMin->setValue(9);
    m_page->sliderStationaryMax->setValue(11);
    m_page->sliderStationaryMin->setValue(10);
    QCOMPARE(m_page->sliderMotionMin->value(), 9);
    m_page->basicReadButton->click();
    waitIdle();
    QCOMPARE(m_page->sliderMotionMin->value(), 2);
    QCOMPARE(m_page->sliderMotionMax->value(), 7);
    QCOMPARE(m_page->sliderStationaryMin->value(), 3);
    QCOMPARE(m_page->sliderStationaryMax->value(), 9);
    QCOMPARE(m_page->valueLabel(m_page->sliderMotionMax)->text(), QStringLiteral("5.25(m)"));
    // Saved unchanged, the device keeps what it had.
    m_page->basicSaveButton->click();
    waitIdle();
    QCOMPARE(messages(), QStringList({"Success!"}));
    QCOMPARE(memory(60).value("radar_basic").toString(), QStringLiteral("01020307092c01"));
}

void TestRadarPage::basicSaveNeedsARead()
{
    // Never read.
    m_page->basicSaveButton->click();
    waitIdle();
    QCOMPARE(messages(), QStringList({kNotRead}));
    QCOMPARE(m_messages.first().second, int(InfoAudioError));
    // A refresh whose basic read fails.
    setMemory(60, {{"radar_silent", QJsonArray{"f4"}}});
    readAll();
    QCOMPARE(messages().last(), QStringLiteral("Get Basic Setting (Time Out)!"));
    m_sim.clearLog();
    m_page->basicSaveButton->click();
    waitIdle();
    QCOMPARE(messages().last(), kNotRead);
    QCOMPARE(moduleRequests(m_sim.frames(QStringLiteral("in"))), QStringList());
    QCOMPARE(memory(60).value("radar_basic").toString(), QStringLiteral("01020307092c01"));
    // Read, then the save goes out.
    setMemory(60, {{"radar_silent", QJsonArray()}});
    m_page->basicReadButton->click();
    waitIdle();
    m_page->basicSaveButton->click();
    waitIdle();
    QCOMPARE(messages().last(), QStringLiteral("Success!"));
}

void TestRadarPage::basicSave_data()
{
    QTest::addColumn<bool>("presence");
    QTest::addColumn<int>("motionMin");
    QTest::addColumn<int>("motionMax");
    QTest::addColumn<int>("stationaryMin");
    QTest::addColumn<int>("stationaryMax");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("record");
    QTest::newRow("300 s") << true << 4 << 6 << 5 << 12 << "300" << "010405060c2c01";
    QTest::newRow("65535 s") << false << 1 << 12 << 1 << 12 << "65535" << "0001010c0cffff";
    QTest::newRow("10 s") << false << 3 << 3 << 2 << 8 << "10" << "00030203080a00";
    QTest::newRow("empty delay") << true << 1 << 1 << 1 << 1 << "" << "01010101010000";
}

void TestRadarPage::basicSave()
{
    QFETCH(bool, presence);
    QFETCH(int, motionMin);
    QFETCH(int, motionMax);
    QFETCH(int, stationaryMin);
    QFETCH(int, stationaryMax);
    QFETCH(QString, delay);
    QFETCH(QString, record);
    readAll();
    m_page->checkBoxPresence->QCheckBox::setChecked(presence);
    m_page->sliderMotionMax->setValue(12);
    m_page->sliderStationaryMax->setValue(12);
    m_page->sliderMotionMin->setValue(motionMin);
    m_page->sliderMotionMax->setValue(motionMax);
    m_page->sliderStationaryMin->setValue(stationaryMin);
    m_page->sliderStationaryMax->setValue(stationaryMax);
    m_page->lineEditDelay->QLineEdit::setText(delay);
    m_sim.clearLog();
    m_page->basicSaveButton->click();
    waitIdle();
    QCOMPARE(messages(), QStringList({"Success!"}));
    QCOMPARE(m_messages.last().second, int(InfoAudioSuccess));
    QCOMPARE(moduleRequests(m_sim.frames(QStringLiteral("in"))),
             QStringList({"26:c30dbbbb0804" + record + "5555"}));
    QCOMPARE(memory(60).value("radar_basic").toString(), record);
}

void TestRadarPage::sliderCoupling_data()
{
    QTest::addColumn<QString>("moved");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("expectedMin");
    QTest::addColumn<int>("expectedMax");
    QTest::addColumn<QString>("label");
    QTest::newRow("motion min above max") << "motionMin" << 2 << 6 << 9 << 6 << 6 << "4.50(m)";
    QTest::newRow("motion min just above max") << "motionMin" << 2 << 6 << 7 << 6 << 6 << "4.50(m)";
    QTest::newRow("motion min at max") << "motionMin" << 2 << 6 << 6 << 6 << 6 << "4.50(m)";
    QTest::newRow("motion min just below max") << "motionMin" << 2 << 6 << 5 << 5 << 6 << "3.75(m)";
    QTest::newRow("motion max below min") << "motionMax" << 5 << 9 << 2 << 5 << 5 << "3.75(m)";
    QTest::newRow("motion max at min") << "motionMax" << 5 << 9 << 5 << 5 << 5 << "3.75(m)";
    QTest::newRow("motion max just above min") << "motionMax" << 5 << 9 << 6 << 5 << 6 << "4.50(m)";
    QTest::newRow("stationary min above max") << "stationaryMin" << 1 << 4 << 12 << 4 << 4 << "3.00(m)";
    QTest::newRow("stationary min just below max") << "stationaryMin" << 1 << 4 << 3 << 3 << 4 << "2.25(m)";
    QTest::newRow("stationary max below min") << "stationaryMax" << 8 << 12 << 3 << 8 << 8 << "6.00(m)";
    QTest::newRow("stationary max just above min") << "stationaryMax" << 8 << 12 << 9 << 8 << 9 << "6.75(m)";
}

void TestRadarPage::sliderCoupling()
{
    QFETCH(QString, moved);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, to);
    QFETCH(int, expectedMin);
    QFETCH(int, expectedMax);
    QFETCH(QString, label);
    const bool motion = moved.startsWith(QLatin1String("motion"));
    ThreadSlider *minSlider = motion ? m_page->sliderMotionMin : m_page->sliderStationaryMin;
    ThreadSlider *maxSlider = motion ? m_page->sliderMotionMax : m_page->sliderStationaryMax;
    maxSlider->setValue(12);
    minSlider->setValue(minimum);
    maxSlider->setValue(maximum);
    ThreadSlider *sender = moved.endsWith(QLatin1String("Min")) ? minSlider : maxSlider;
    // A drag: the handle pulled along the groove.
    sender->setSliderDown(true);
    sender->setSliderPosition(to);
    sender->setSliderDown(false);
    QCOMPARE(minSlider->value(), expectedMin);
    QCOMPARE(maxSlider->value(), expectedMax);
    QCOMPARE(m_page->valueLabel(sender)->text(), label);
}

void TestRadarPage::delayField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("shown");
    QTest::newRow("70000") << "70000" << false << "65535";
    QTest::newRow("65536") << "65536" << false << "65535";
    QTest::newRow("65535") << "65535" << false << "65535";
    QTest::newRow("65534") << "65534" << false << "65534";
    QTest::newRow("letters refused") << "1a2" << false << "12";
    QTest::newRow("empty on leaving") << "" << true << "5";
    QTest::newRow("kept on leaving") << "0" << true << "0";
}

void TestRadarPage::delayField()
{
    QFETCH(QString, typed);
    QFETCH(bool, leave);
    QFETCH(QString, shown);
    m_page->activateWindow();
    m_page->lineEditDelay->setFocus();
    m_page->lineEditDelay->clear();
    QTest::keyClicks(m_page->lineEditDelay, typed);
    if (leave)
        emit m_page->lineEditDelay->editingFinished();
    QCOMPARE(m_page->lineEditDelay->text(), shown);
}

void TestRadarPage::advancedSave()
{
    readAll();
    const QList<qreal> motionBefore = m_page->barValues(0, 0);
    // Editing a cell leaves the bars alone until the save.
    m_page->advancedTable->QTableWidget::item(0, 3)->setText(QStringLiteral("200"));
    m_page->advancedTable->QTableWidget::item(1, 12)->setText(QStringLiteral("1"));
    m_page->advancedTable->QTableWidget::item(2, 1)->setText(QStringLiteral("255"));
    QCOMPARE(m_page->barValues(0, 0), motionBefore);
    m_sim.clearLog();
    m_page->advancedSaveButton->click();
    waitIdle();
    QCOMPARE(messages(), QStringList({"Success!"}));
    // The leading bytes go back as read.
    const QString motion = QStringLiteral("11" "0a14c8 28323c46505a646e78").remove(QLatin1Char(' '));
    const QString stationary = QStringLiteral("22" "0b151f29333d47515b656f01");
    const QString coefficient = QStringLiteral("33" "ff16202a343e48525c667071");
    QCOMPARE(moduleRequests(m_sim.frames(QStringLiteral("in"))),
             QStringList({"32:c313bbbb0e01" + motion + "5555", "32:c313bbbb0e02" + stationary + "5555",
                          "32:c313bbbb0e03" + coefficient + "5555"}));
    const QJsonObject kept = memory(60);
    QCOMPARE(kept.value("radar_motion").toString(), motion);
    QCOMPARE(kept.value("radar_stationary").toString(), stationary);
    QCOMPARE(kept.value("radar_coefficient").toString(), coefficient);
    QCOMPARE(m_page->barValues(0, 0), tableRow(0));
    QCOMPARE(m_page->barValues(1, 0), tableRow(1));
    QCOMPARE(m_page->barValues(0, 0).at(2), 200.0);
}

void TestRadarPage::advancedSaveNeedsACompleteRead()
{
    // Empty table.
    m_page->advancedSaveButton->click();
    QCOMPARE(messages(), QStringList({kNotRead}));
    // A read that stops at the stationary sensitivity keeps one row.
    readAll();
    setMemory(60, {{"radar_wrong", QJsonObject{{"f2", "command"}}}});
    m_messages.clear();
    m_page->advancedReadButton->click();
    waitIdle();
    QCOMPARE(messages(), QStringList({"Failed To Get Stationary Sensitivity!"}));
    QCOMPARE(m_page->advancedTable->QTableWidget::rowCount(), 1);
    QCOMPARE(m_page->barValues(0, 0), QList<qreal>());
    m_sim.clearLog();
    m_page->advancedSaveButton->click();
    waitIdle();
    QCOMPARE(messages().last(), kNotRead);
    QCOMPARE(moduleRequests(m_sim.frames(QStringLiteral("in"))), QStringList());
}

void TestRadarPage::failures_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");
    QTest::newRow("sensor silent") << "" << "sensor silent" << "Get Firmware Version (Time Out)!" << 0;
    QTest::newRow("firmware time-out") << "f0" << "silent" << "Get Firmware Version NO (Time Out)!" << 0;
    QTest::newRow("firmware wrong") << "f0" << "start" << "Failed To Get Firmware Version NO!" << 0;
    QTest::newRow("basic time-out") << "f4" << "silent" << "Get Basic Setting (Time Out)!" << 0;
    QTest::newRow("basic length 12") << "f4" << "length" << "Failed To Get Basic Setting!" << 0;
    QTest::newRow("basic cut short") << "f4" << "short" << "Failed To Get Basic Setting!" << 0;
    QTest::newRow("motion time-out") << "f1" << "silent" << "Get Motion Sensitivity (Time Out)!" << 0;
    QTest::newRow("motion wrong") << "f1" << "n" << "Failed To Get Motion Sensitivity!" << 0;
    QTest::newRow("stationary time-out") << "f2" << "silent" << "Get Stationary Sensitivity (Time Out)!" << 1;
    QTest::newRow("coefficient time-out") << "f3" << "silent" << "Get Stationary Energy Coefficient (Time Out)!" << 2;
    QTest::newRow("coefficient wrong") << "f3" << "length" << "Failed To Get Stationary Energy Coefficient!" << 2;
}

void TestRadarPage::failures()
{
    QFETCH(QString, command);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(int, rows);
    if (fault == QLatin1String("sensor silent"))
        m_sim.setFaults(1, 60, {{"silent", true}});
    else if (fault == QLatin1String("silent"))
        setMemory(60, {{"radar_silent", QJsonArray{command}}});
    else
        setMemory(60, {{"radar_wrong", QJsonObject{{command, fault}}}});
    readAll();
    QCOMPARE(messages(), QStringList({message}));
    QCOMPARE(m_messages.first().second, int(InfoAudioError));
    QCOMPARE(m_page->advancedTable->QTableWidget::rowCount(), rows);
    // A failed step ends the read: nothing after it was asked.
    const QStringList sent = moduleRequests(m_sim.frames(QStringLiteral("in")));
    if (command.isEmpty())
        QCOMPARE(sent, QStringList({"keep-alive"}));
    else
        QVERIFY(sent.last().contains(QStringLiteral("01") + command));
}

void TestRadarPage::factoryReset_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("basicAfter");
    QTest::addColumn<bool>("tries");
    // The simulated module's factory basic setting is 01 01 01 06 06 05 00.
    QTest::newRow("yes") << int(QMessageBox::Yes) << "" << QStringList({"19:c306bbbb01005555"})
                         << QStringList({"Success!"}) << "01010106060500" << false;
    QTest::newRow("no") << int(QMessageBox::No) << "" << QStringList() << QStringList() << "01050507072c01" << false;
    QTest::newRow("wrong answer") << int(QMessageBox::Yes) << "length" << QStringList({"19:c306bbbb01005555"})
                                  << QStringList({"Failed To Factory Reset!"}) << "01010106060500" << false;
    QTest::newRow("time-out") << int(QMessageBox::Yes) << "silent"
                              << QStringList({"19:c306bbbb01005555", "19:c306bbbb01005555", "19:c306bbbb01005555", "19:c306bbbb01005555"})
                              << QStringList({"Factory Reset (Time Out)!"}) << "01050507072c01" << true;
}

void TestRadarPage::factoryReset()
{
    QFETCH(int, answer);
    QFETCH(QString, fault);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, shown);
    QFETCH(QString, basicAfter);
    QFETCH(bool, tries);
    if (fault == QLatin1String("silent"))
        setMemory(60, {{"radar_silent", QJsonArray{"00"}}});
    else if (!fault.isEmpty())
        setMemory(60, {{"radar_wrong", QJsonObject{{"00", fault}}}});
    setMemory(60, {{"radar_basic", "01050507072c01"}});
    AnsweringPrompts prompts;
    prompts.answer = QMessageBox::StandardButton(answer);
    m_page->factoryResetButton->click();
    waitIdle();
    QCOMPARE(prompts.asked, QStringList({"warning|All parameters of this page will be restored to factory "
                                         "settings,are you sure?"}));
    QCOMPARE(prompts.askedButtons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(prompts.askedDefault, QMessageBox::NoButton);
    QCOMPARE(moduleRequests(m_sim.frames(QStringLiteral("in")), tries), sent);
    QCOMPARE(messages(), shown);
    QCOMPARE(memory(60).value("radar_basic").toString(), basicAfter);
    // The page is not read again afterwards.
    QCOMPARE(m_page->labelFirmware->text(), QString());
}

void TestRadarPage::reports_data()
{
    QTest::addColumn<QJsonObject>("report");
    QTest::addColumn<QStringList>("shown");
    const QStringList empty{"", "", "", "", "", "", ""};
    const QJsonObject base{{"state", 2},       {"motion_cm", 0},         {"motion_energy", 17},
                           {"stationary_cm", 300}, {"stationary_energy", 44}, {"max_motion", 8},
                           {"max_stationary", 6}};
    const QStringList occ{"Occ", "None", "17", "300(cm)", "44", "6.00(m)", "4.50(m)"};
    auto with = [&base](const QJsonObject &changes) {
        QJsonObject o = base;
        for (auto it = changes.begin(); it != changes.end(); ++it)
            o[it.key()] = it.value();
        return o;
    };
    QTest::newRow("occupant") << base << occ;
    QTest::newRow("state 3") << with({{"state", 3}}) << occ;
    QTest::newRow("state 1") << with({{"state", 1}, {"motion_cm", 125}})
                             << QStringList({"Motion", "125(cm)", "17", "300(cm)", "44", "6.00(m)", "4.50(m)"});
    QTest::newRow("state 0") << with({{"state", 0}, {"stationary_cm", 0}, {"max_motion", 12}, {"max_stationary", 1}})
                             << QStringList({"None", "None", "17", "None", "44", "9.00(m)", "0.75(m)"});
    QTest::newRow("state 4") << with({{"state", 4}}) << QStringList({"None", "None", "17", "300(cm)", "44", "6.00(m)",
                                                                      "4.50(m)"});
    QTest::newRow("to the tool") << with({{"target", QJsonArray{1, 254}}}) << occ;
    QTest::newRow("another device") << with({{"from", QJsonArray{1, 61}}}) << empty;
    QTest::newRow("bad marker") << with({{"marker", "f4f3f2f0"}}) << empty;
    QTest::newRow("length 48") << with({{"length", 48}}) << empty;
    QTest::newRow("length 49") << with({{"length", 49}}) << occ;
    QTest::newRow("length field 38") << with({{"data_length", 38}}) << empty;
    QTest::newRow("length field 39") << with({{"data_length", 39}}) << occ;
    QTest::newRow("cut before the stationary energies") << with({{"cut", 40}}) << empty;
}

void TestRadarPage::reports()
{
    QFETCH(QJsonObject, report);
    QFETCH(QStringList, shown);
    readAll();   // the simulator hears the tool
    QList<int> motion;
    QList<int> stationary;
    QJsonArray m;
    QJsonArray s;
    for (int k = 0; k < 12; ++k) {
        m.append(3 * k + 1);
        s.append(200 + k);
    }
    report["motion_energies"] = m;
    report["stationary_energies"] = s;
    QVERIFY(pushReport(report));
    QStringList got{m_page->labelTargetState->text()};
    for (int k = 0; k < 6; ++k)
        got << m_page->reportLabel(k)->text();
    QCOMPARE(got, shown);
    if (!shown.first().isEmpty()) {
        QList<qreal> motionBars;
        QList<qreal> stationaryBars;
        for (int k = 0; k < 12; ++k) {
            motionBars << 3 * k + 1;
            stationaryBars << 200 + k;
        }
        QCOMPARE(m_page->barValues(0, 1), motionBars);
        QCOMPARE(m_page->barValues(1, 1), stationaryBars);
    } else {
        QCOMPARE(m_page->barValues(0, 1), QList<qreal>());
    }
    QCOMPARE(messages(), QStringList());
}

void TestRadarPage::energyChartFollowsEachReport()
{
    readAll();
    QJsonArray first;
    QJsonArray second;
    QList<qreal> expected;
    for (int k = 0; k < 12; ++k) {
        first.append(10);
        second.append(k);
        expected << k;
    }
    QVERIFY(pushReport({{"state", 1}, {"motion_energies", first}, {"stationary_energies", first}}));
    // Leaving the tab stops the keep-alive; reports are still shown.
    m_page->slotsLeaveRadarConfig();
    QVERIFY(pushReport({{"state", 1}, {"motion_energies", second}, {"stationary_energies", second}}));
    QCOMPARE(m_page->barValues(0, 1), expected);
    QCOMPARE(m_page->barValues(1, 1), expected);
    QCOMPARE(m_page->labelTargetState->text(), QStringLiteral("Motion"));
    // The sensitivity bars stay the table's.
    QCOMPARE(m_page->barValues(0, 0), tableRow(0));
}

void TestRadarPage::keepAlive()
{
    QVERIFY(!m_page->keepAliveActive());
    readAll();
    QVERIFY(m_page->keepAliveActive());
    QCOMPARE(m_page->keepAliveInterval(), 10000);
    QCOMPARE(memory(60).value("radar_keepalive").toArray().size(), 1);
    // Each period sends one more.
    QMetaObject::invokeMethod(m_page.get(), "slotsAlive");
    QTRY_COMPARE(memory(60).value("radar_keepalive").toArray().size(), 2);
    m_page->slotsLeaveRadarConfig();
    QVERIFY(!m_page->keepAliveActive());
    // Another refresh starts the cycle anew.
    m_page->refresh();
    QVERIFY(m_page->keepAliveActive());
    waitIdle();
    QTRY_COMPARE(memory(60).value("radar_keepalive").toArray().size(), 3);
}

void TestRadarPage::anotherDevice()
{
    readAll();
    QCOMPARE(m_page->devicePicker()->count(), 2);
    m_page->devicePicker()->QComboBox::setCurrentIndex(1);   // 1-61-Radar
    waitIdle();
    QCOMPARE(m_page->subnetId, 1);
    QCOMPARE(m_page->deviceId, 61);
    QCOMPARE(m_page->labelFirmware->text(), QStringLiteral("V2.1.0.0001"));
    QCOMPARE(m_page->sliderMotionMax->value(), 4);
    QCOMPARE(m_page->lineEditDelay->text(), QStringLiteral("10"));
    // Reports of the former sensor are ignored, the new one's are shown.
    QVERIFY(pushReport({{"state", 2}}));
    QCOMPARE(m_page->labelTargetState->text(), QString());
    QVERIFY(pushReport({{"device", QJsonArray{1, 61}}, {"state", 1}}));
    QCOMPARE(m_page->labelTargetState->text(), QStringLiteral("Motion"));
}

// The page after a read and a report, for the docs.
void TestRadarPage::chartLegendsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("motion");
    QTest::addColumn<QStringList>("stationary");
    QTest::newRow("english") << "english" << QStringList{"Motion Sensitivity", "Motion Energy"}
                             << QStringList{"Stationary Sensitivity", "Stationary Energy"};
    QTest::newRow("spanish") << "spanish"
                             << QStringList{"Sensibilidad de movimiento", "Energía de movimiento"}
                             << QStringList{"Sensibilidad estacionaria", "Energía estacionaria"};
}

// Both charts' legends follow the chosen language.
void TestRadarPage::chartLegendsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, motion);
    QFETCH(QStringList, stationary);
    const QString before = gl_language;
    gl_language = language;
    changeLanguage();
    RadarConfigTemplate0 page;
    gl_language = before;
    changeLanguage();
    auto legend = [&page](int chart) {
        QStringList out;
        auto *series = qobject_cast<QtCharts::QBarSeries *>(page.chartView(chart)->chart()->series().value(0));
        if (series) {
            for (QtCharts::QBarSet *set : series->barSets())
                out << set->label();
        }
        return out;
    };
    QCOMPARE(legend(0), motion);
    QCOMPARE(legend(1), stationary);
}

// Each chart shows all twelve gate distances whole (no label cut to "...")
// on a page as wide as a device window on a 1366 px screen; the unit stands
// in the axis title.
void TestRadarPage::gateLabelsWholeOnTheCharts()
{
    m_page->resize(1310, 720);
    QTest::qWait(100);
    const QStringList gates{"0.75", "1.5", "2.25", "3.0", "3.75", "4.5", "5.25", "6.0", "6.75", "7.5", "8.25", "9.0"};
    for (int chart = 0; chart < 2; ++chart) {
        QtCharts::QChartView *view = m_page->chartView(chart);
        QVERIFY(view->width() < 700);
        QStringList texts;
        for (QGraphicsItem *item : view->scene()->items()) {
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
                texts << text->toPlainText();
        }
        for (const QString &gate : gates)
            QVERIFY2(texts.contains(gate), qPrintable(gate + QStringLiteral(" in ") + texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("Distance(m)")), qPrintable(texts.join(QLatin1Char('|'))));
        for (const QString &t : texts)
            QVERIFY2(!t.contains(QChar(0x2026)) && !t.endsWith(QLatin1String("...")), qPrintable(t));
    }
}

void TestRadarPage::screenshot()
{
    const QString out = qEnvironmentVariable("VOQ_RADAR_SCREENSHOT");
    if (out.isEmpty())
        QSKIP("VOQ_RADAR_SCREENSHOT not set");
    readAll();
    QJsonArray m;
    QJsonArray s;
    for (int k = 0; k < 12; ++k) {
        m.append(60 - 4 * k);
        s.append(20 + 7 * k);
    }
    QVERIFY(pushReport({{"state", 2}, {"motion_cm", 135}, {"motion_energy", 48}, {"stationary_cm", 210},
                        {"stationary_energy", 77}, {"max_motion", 8}, {"max_stationary", 6}, {"motion_energies", m},
                        {"stationary_energies", s}}));
    m_page->resize(1800, 1000);
    QTest::qWait(1500);   // the bar animation
    QVERIFY(m_page->grab().save(out));
}

QTEST_MAIN(TestRadarPage)
#include "tst_radarpage.moc"
