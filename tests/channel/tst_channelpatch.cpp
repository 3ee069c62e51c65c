// The DMX patch dialog against a simulated DMX controller: the read in
// eight blocks, the range listing, the blocks a save writes and their bytes,
// Initialize, the range fields' bounds, and the failures.
#include "ChannelHarness.h"

#include "controls/MultiListCtrl.h"
#include "core/widgets/ThreadLineEdit.h"
#include "pages/channel/ChannelPatchDlg.h"
#include "pages/channel/ChannelTemplate1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace chtest;

namespace {
constexpr int kModule = 90;
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";

QString patchHex()
{
    QByteArray patch(512, '\0');
    for (int d = 0; d < 512; ++d)
        patch[d] = char(d % 49);   // dimmer d + 1 on channel (d % 49)
    return QString::fromLatin1(patch.toHex());
}

QJsonObject moduleMemory()
{
    return QJsonObject{{"sysconfig", sysconfig(1, {1, 1})},
                       {"area_remarks", QJsonArray{remark("Stage")}},
                       {"channel_remarks", QJsonArray{remark("L"), remark("R")}},
                       {"load_types", "0101"},
                       {"lowest_limits", "0000"},
                       {"highest_limits", "6464"},
                       {"patch", patchHex()},
                       {"silent_patch_blocks", QJsonArray()},
                       {"fail_patch_blocks", QJsonArray()}};
}

void setRange(ChannelPatchDlg *dialog, const char *first, const char *last)
{
    dialog->firstEdit()->setText(QLatin1String(first));
    dialog->lastEdit()->setText(QLatin1String(last));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonConfirm")), Qt::LeftButton);
}

void editRow(ChannelPatchDlg *dialog, int row, const QString &channel)
{
    dialog->patchTableWidgetItemClicked(dialog->table()->item(row, 0));
    qobject_cast<QLineEdit *>(dialog->table()->cellWidgetData[1].widget)->setText(channel);
}

void clickAndWait(ChannelPatchDlg *dialog, const char *button)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    QTRY_VERIFY(!dialog->threadRunning());
    QTest::qWait(30);
}
} // namespace

class TestChannelPatch : public QObject, public PageFixture<ChannelTemplate1>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsAndListsARange();
    void saveWritesTheTouchedBlocks_data();
    void saveWritesTheTouchedBlocks();
    void synchronousChannel();
    void initialize();
    void failedReadRefusesChanges();
    void failedBlockStopsTheSave();
    void rangeFields();

private:
    void run(const std::function<void(ChannelPatchDlg *)> &inside);

};

void TestChannelPatch::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kModule, 32, "VOQ V1.00", moduleMemory())}));
    QVERIFY(connectTool(m_sim));
}

void TestChannelPatch::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kModule, moduleMemory());
    resetSeams();
    openPage<ChannelTemplate1>(kModule, 32, true);
    m_sim.clearLog();
}

void TestChannelPatch::cleanup()
{
    finish();
}

void TestChannelPatch::run(const std::function<void(ChannelPatchDlg *)> &inside)
{
    runDialog<ChannelPatchDlg>(m_page->button("pushButtonPatch"), inside);
}

void TestChannelPatch::readsAndListsARange()
{
    int rows = 0;
    QStringList listed;
    run([&](ChannelPatchDlg *dialog) {
        rows = dialog->table()->rowCount();
        setRange(dialog, "65", "65");
        listed = row(dialog->table(), 0) << QString::number(dialog->table()->rowCount());
    });
    QCOMPARE(rows, 512);
    // Dimmer 65 drives channel 64 % 49 = 15.
    QCOMPARE(listed, (QStringList{"65", "15", "1"}));
    QStringList expected;
    for (int b = 0; b < 8; ++b)
        expected << QStringLiteral("f059:01%1").arg(b, 2, 16, QLatin1Char('0'));
    QCOMPARE(requests(m_sim.sent()), expected);
    for (const QByteArray &f : m_sim.sent())
        QCOMPARE(lengthOf(f), 13);
    QCOMPARE(m_messages.texts(), QStringList());
}

void TestChannelPatch::saveWritesTheTouchedBlocks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QList<int>>("blocks");
    QTest::newRow("65-65") << "65" << "65" << QList<int>{1};
    QTest::newRow("64-129") << "64" << "129" << QList<int>{0, 1, 2};
    QTest::newRow("64-128") << "64" << "128" << QList<int>{0, 1};
    QTest::newRow("65-128") << "65" << "128" << QList<int>{1};
}

void TestChannelPatch::saveWritesTheTouchedBlocks()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QList<int>, blocks);
    bool changed = true;
    run([&](ChannelPatchDlg *dialog) {
        m_sim.clearLog();
        setRange(dialog, first.toLatin1().constData(), last.toLatin1().constData());
        editRow(dialog, 0, QStringLiteral("60"));   // held at 48
        QCOMPARE(qobject_cast<QLineEdit *>(dialog->table()->cellWidgetData[1].widget)->text(), QStringLiteral("48"));
        clickAndWait(dialog, "pushButtonOk");
        changed = dialog->dataChanged();
    });
    QVERIFY(!changed);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF05B);
    QCOMPARE(writes.size(), blocks.size());
    const QByteArray stored = QByteArray::fromHex(patchHex().toLatin1());
    for (int i = 0; i < blocks.size(); ++i) {
        const int b = blocks.at(i);
        QCOMPARE(lengthOf(writes.at(i)), 76);
        QByteArray expected = QByteArray(1, char(b)) + stored.mid(b * 64, 64);
        const int edited = first.toInt() - 1;
        if (edited / 64 == b)
            expected[1 + edited % 64] = char(48);
        QCOMPARE(dataOf(writes.at(i)).toHex(), expected.toHex());
    }
}

void TestChannelPatch::synchronousChannel()
{
    run([&](ChannelPatchDlg *dialog) {
        setRange(dialog, "1", "10");
        dialog->syncBox()->setChecked(true);
        m_sim.clearLog();
        editRow(dialog, 3, QStringLiteral("7"));
        clickAndWait(dialog, "pushButtonOk");
        QCOMPARE(column(dialog->table(), 1), QStringList(QVector<QString>(10, QStringLiteral("7")).toList()));
    });
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF05B);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(dataOf(writes.first()).mid(1, 11).toHex(), QByteArray("070707070707070707070a"));
}

void TestChannelPatch::initialize()
{
    int rows = 0;
    run([&](ChannelPatchDlg *dialog) {
        m_sim.clearLog();
        m_prompts->answer = QMessageBox::Yes;
        clickAndWait(dialog, "pushButtonInitialize");
        rows = dialog->table()->rowCount();
    });
    QCOMPARE(m_prompts->warnings.first(),
             QStringLiteral("warning|Initialization will change patch setup, do you really want to initialize?"));
    const QList<QByteArray> writes = framesOf(m_sim.sent(), 0xF05B);
    QCOMPARE(writes.size(), 8);
    QByteArray block0(1, '\0');
    for (int c = 1; c <= 48; ++c)
        block0.append(char(c));
    block0.append(QByteArray(16, '\0'));
    QCOMPARE(dataOf(writes.first()).toHex(), block0.toHex());
    for (int b = 1; b < 8; ++b)
        QCOMPARE(dataOf(writes.at(b)).toHex(), (QByteArray(1, char(b)) + QByteArray(64, '\0')).toHex());
    QCOMPARE(framesOf(m_sim.sent(), 0xF059).size(), 8);
    QCOMPARE(rows, 512);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
}

void TestChannelPatch::failedReadRefusesChanges()
{
    m_sim.setMemory(1, kModule, QJsonObject{{"silent_patch_blocks", QJsonArray{3}}});
    int rows = 0;
    run([&](ChannelPatchDlg *dialog) {
        rows = dialog->table()->rowCount();
        m_sim.clearLog();
        setRange(dialog, "1", "2");
        clickAndWait(dialog, "pushButtonOk");
        m_prompts->answer = QMessageBox::Yes;
        clickAndWait(dialog, "pushButtonInitialize");
        QCOMPARE(dialog->table()->rowCount(), 192);
    });
    QCOMPARE(rows, 192);
    QCOMPARE(m_messages.texts(), (QStringList{"Get Patch Information (Time Out)!", kNotRead, kNotRead, kNotRead}));
    QVERIFY(m_sim.sent().isEmpty());
}

void TestChannelPatch::failedBlockStopsTheSave()
{
    m_sim.setMemory(1, kModule, QJsonObject{{"fail_patch_blocks", QJsonArray{1}}});
    bool changed = false;
    run([&](ChannelPatchDlg *dialog) {
        setRange(dialog, "64", "129");
        editRow(dialog, 0, QStringLiteral("9"));
        m_sim.clearLog();
        clickAndWait(dialog, "pushButtonOk");
        changed = dialog->dataChanged();
    });
    QVERIFY(changed);
    QCOMPARE(m_messages.texts(), QStringList{"Failed To Save Patch Information!"});
    QCOMPARE(framesOf(m_sim.sent(), 0xF05B).size(), 2);
    // The first block was written.
    QCOMPARE(m_sim.memory(1, kModule).value("patch").toString().mid(63 * 2, 2), QStringLiteral("09"));
}

void TestChannelPatch::rangeFields()
{
    QStringList seen;
    run([&](ChannelPatchDlg *dialog) {
        dialog->lastEdit()->setText(QStringLiteral("700"));
        seen << dialog->lastEdit()->text();
        dialog->firstEdit()->setText(QString());
        emit dialog->firstEdit()->editingFinished();
        seen << dialog->firstEdit()->text();
        setRange(dialog, "20", "10");
    });
    QCOMPARE(seen, (QStringList{"512", "1"}));
    QCOMPARE(m_messages.texts(), QStringList{"The First Dimmer NO Should Be Less Than The Ending Dimmer NO."});
}

QTEST_MAIN(TestChannelPatch)
#include "tst_channelpatch.moc"
