// The auto release dialog against a simulated room control unit: the time
// codes as shown (seconds, the six minute steps, codes above them), the
// write of every listed channel with its bytes, the synchronous changes,
// and the failures, among them a save refused after a partial read.
#include "ChannelHarness.h"

#include "controls/MultiListCtrl.h"
#include "pages/channel/ChannelAutoReleaseDlg.h"
#include "pages/channel/ChannelTemplate0.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace chtest;

namespace {
constexpr int kModule = 80;
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";

QJsonObject moduleMemory()
{
    QJsonArray remarks;
    for (int c = 1; c <= 12; ++c)
        remarks.append(remark(QByteArray("Out") + QByteArray::number(c)));
    return QJsonObject{{"sysconfig", sysconfig(1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
                       {"area_remarks", QJsonArray{remark("Room")}},
                       {"channel_remarks", remarks},
                       {"silent_channel_remarks", QJsonArray()},
                       {"load_types", "000000000000000000000000"},
                       {"switch_on", "000000000000000000000000"},
                       {"protection", "000000000000000000000000"},
                       {"release_enable", "010001010101010101010100"},
                       {"release_codes", "0001b4b5b6b7b8b9babbff64"},
                       {"result:release", 0xF8},
                       {"write_result:release", 0xF8}};
}

template<typename W>
W *cellEditor(ChannelAutoReleaseDlg *dialog, int column)
{
    return qobject_cast<W *>(dialog->table()->cellWidgetData[column].widget);
}

void pick(ChannelAutoReleaseDlg *dialog, int row)
{
    dialog->autoReleaseTableWidgetItemClicked(dialog->table()->item(row, 0));
}

void save(ChannelAutoReleaseDlg *dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk")), Qt::LeftButton);
    QTRY_VERIFY(!dialog->threadRunning());
    QTest::qWait(20);
}
} // namespace

class TestAutoRelease : public QObject, public PageFixture<ChannelTemplate0>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsTheTimeCodes_data();
    void showsTheTimeCodes();
    void writesEveryChannel();
    void synchronousChanges();
    void partialReadRefusesSave();
    void failures_data();
    void failures();

private:
    void run(const std::function<void(ChannelAutoReleaseDlg *)> &inside);

};

void TestAutoRelease::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kModule, 7098, "VOQ V1.2", moduleMemory())}));
    QVERIFY(connectTool(m_sim));
}

void TestAutoRelease::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kModule, moduleMemory());
    resetSeams();
    openPage<ChannelTemplate0>(kModule, 7098, true);
    m_sim.clearLog();
}

void TestAutoRelease::cleanup()
{
    finish();
}

void TestAutoRelease::run(const std::function<void(ChannelAutoReleaseDlg *)> &inside)
{
    runDialog<ChannelAutoReleaseDlg>(m_page->button("pushButtonAutoRelease"), inside);
}

void TestAutoRelease::showsTheTimeCodes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    const QList<QPair<int, QStringList>> rows{
        {0, {"Enable", "Second", "0"}},   {1, {"Disable", "Second", "1"}},  {2, {"Enable", "Second", "180"}},
        {3, {"Enable", "Minute", "5mins"}}, {4, {"Enable", "Minute", "10mins"}}, {5, {"Enable", "Minute", "15mins"}},
        {6, {"Enable", "Minute", "30mins"}}, {7, {"Enable", "Minute", "45mins"}}, {8, {"Enable", "Minute", "60mins"}},
        {9, {"Enable", "Minute", "5mins"}}, {10, {"Enable", "Minute", "5mins"}}, {11, {"Disable", "Second", "100"}}};
    const QStringList codes{"0", "1", "180", "181", "182", "183", "184", "185", "186", "187", "255", "100"};
    for (const auto &r : rows)
        QTest::newRow(qPrintable("code " + codes.at(r.first))) << r.first << r.second;
}

void TestAutoRelease::showsTheTimeCodes()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    QStringList shown;
    int rows = 0;
    run([&](ChannelAutoReleaseDlg *dialog) {
        rows = dialog->table()->rowCount();
        shown = chtest::row(dialog->table(), row);
    });
    QCOMPARE(rows, 12);
    const QStringList expected = QStringList{QString::number(row + 1), QStringLiteral("Out%1").arg(row + 1)} + cells;
    QCOMPARE(shown, expected);
    QCOMPARE(m_messages.texts(), QStringList());
    QCOMPARE(requests(m_sim.sent()).first(), QStringLiteral("2024:0c"));
}

void TestAutoRelease::writesEveryChannel()
{
    bool changedAfter = true;
    run([&](ChannelAutoReleaseDlg *dialog) {
        // Opening an enabled second row: its time opens clamped to 1.
        pick(dialog, 0);
        QCOMPARE(cellEditor<QLineEdit>(dialog, ChannelAutoReleaseDlg::TimeColumn)->text(), QStringLiteral("1"));
        QVERIFY(!dialog->dataChanged());
        cellEditor<QLineEdit>(dialog, ChannelAutoReleaseDlg::TimeColumn)->setText(QStringLiteral("500"));
        QCOMPARE(cellEditor<QLineEdit>(dialog, ChannelAutoReleaseDlg::TimeColumn)->text(), QStringLiteral("180"));
        cellEditor<QLineEdit>(dialog, ChannelAutoReleaseDlg::TimeColumn)->setText(QStringLiteral("90"));
        // A disabled row gets no type or time editor.
        pick(dialog, 1);
        QVERIFY(!cellEditor<QWidget>(dialog, ChannelAutoReleaseDlg::TypeColumn));
        QVERIFY(!cellEditor<QWidget>(dialog, ChannelAutoReleaseDlg::TimeColumn));
        save(dialog);
        changedAfter = dialog->dataChanged();
    });
    QVERIFY(!changedAfter);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0x2024);
    QCOMPARE(writes.size(), 2);
    QCOMPARE(lengthOf(writes.at(1)), 37);
    // Codes 187 and 255 (shown as 5 minutes) go back as 181.
    QCOMPARE(dataOf(writes.at(1)).toHex(),
             QByteArray("0d0c") + "010001010101010101010100" + "5a01b4b5b6b7b8b9bab5b564");
}

void TestAutoRelease::synchronousChanges()
{
    QStringList times;
    QStringList types;
    run([&](ChannelAutoReleaseDlg *dialog) {
        dialog->syncBox(ChannelAutoReleaseDlg::TimeColumn)->setChecked(true);
        pick(dialog, 3);
        auto *minutes = cellEditor<QComboBox>(dialog, ChannelAutoReleaseDlg::TimeColumn);
        minutes->setCurrentIndex(minutes->findText(QStringLiteral("30mins")));
        times = column(dialog->table(), ChannelAutoReleaseDlg::TimeColumn);
        // The type box changes other rows' types, not their times.
        dialog->syncBox(ChannelAutoReleaseDlg::TypeColumn)->setChecked(true);
        pick(dialog, 2);
        auto *type = cellEditor<QComboBox>(dialog, ChannelAutoReleaseDlg::TypeColumn);
        type->setCurrentIndex(type->findText(QStringLiteral("Minute")));
        QVERIFY(cellEditor<QComboBox>(dialog, ChannelAutoReleaseDlg::TimeColumn));
        types = column(dialog->table(), ChannelAutoReleaseDlg::TypeColumn);
        QCOMPARE(dialog->table()->item(0, ChannelAutoReleaseDlg::TimeColumn)->text(), QStringLiteral("0"));
    });
    QCOMPARE(times, (QStringList{"0", "1", "180", "", "30mins", "30mins", "30mins", "30mins", "30mins", "30mins",
                                 "30mins", "100"}));
    QCOMPARE(types.count(QStringLiteral("Minute")), 11);
}

void TestAutoRelease::partialReadRefusesSave()
{
    m_sim.setMemory(1, kModule, QJsonObject{{"silent_channel_remarks", QJsonArray{3}}});
    int rows = 0;
    run([&](ChannelAutoReleaseDlg *dialog) {
        rows = dialog->table()->rowCount();
        m_sim.clearLog();
        pick(dialog, 0);
        cellEditor<QLineEdit>(dialog, ChannelAutoReleaseDlg::TimeColumn)->setText(QStringLiteral("90"));
        save(dialog);
    });
    QCOMPARE(rows, 2);
    QCOMPARE(m_messages.texts(), (QStringList{"Get 3th Channel Comment (Time Out)!", kNotRead}));
    QVERIFY(m_sim.sent().isEmpty());
}

void TestAutoRelease::failures_data()
{
    QTest::addColumn<QJsonObject>("memory");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("read answered 0xF5") << QJsonObject{{"result:release", 0xF5}} << QJsonObject()
                                        << QStringList{"Failed To Get Auto Release Information!", kNotRead};
    QTest::newRow("read silent") << QJsonObject() << QJsonObject{{"silent", true}, {"ops", QJsonArray{0x2024}}}
                                 << QStringList{"Get Auto Release Information (Time Out)!", kNotRead};
    QTest::newRow("write answered 0xF5") << QJsonObject{{"write_result:release", 0xF5}} << QJsonObject()
                                         << QStringList{"Failed To Save Auto Release Information!"};
}

void TestAutoRelease::failures()
{
    QFETCH(QJsonObject, memory);
    QFETCH(QJsonObject, faults);
    QFETCH(QStringList, messages);
    m_sim.setMemory(1, kModule, memory);
    m_sim.setFaults(1, kModule, faults);
    bool changed = false;
    run([&](ChannelAutoReleaseDlg *dialog) {
        if (dialog->table()->rowCount() > 0) {
            pick(dialog, 0);
            cellEditor<QLineEdit>(dialog, ChannelAutoReleaseDlg::TimeColumn)->setText(QStringLiteral("90"));
        }
        save(dialog);
        changed = dialog->dataChanged();
    });
    QCOMPARE(m_messages.texts(), messages);
    if (messages.size() == 1)
        QVERIFY(changed);
}

QTEST_MAIN(TestAutoRelease)
#include "tst_autorelease.moc"
