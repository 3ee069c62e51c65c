// The bypass-entry editor "Modify Bypass" against a simulated security
// module, opened as the module's Bypass tab opens it (a five-column table
// whose Status cells carry their code): what Save writes, the synchronous
// columns, a stop at a silent entry and the second Save, the status codes,
// the editors' limits and the close question.
#include "channel/ChannelHarness.h"
#include "security/HexText.h"

#include "controls/MultiListCtrl.h"
#include "pages/security/BypassCommandDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace chtest;

namespace {
constexpr int kModule = 70;
constexpr int kType = 3049;

struct Entry {
    int number;
    int status;
    int subnet, device, prm1;
};

// The Bypass tab's table: NO., Status (word and code), SubID, DevID, Prm1.
void fill(ThreadTableWidget &table, const QList<Entry> &entries, const QString &enabledWord = "Enable")
{
    table.setColumnCount(5);
    table.setRowCount(0);
    for (const Entry &e : entries) {
        const int r = table.rowCount();
        table.appendRow({QString::number(e.number), e.status ? enabledWord : QStringLiteral("Disable"),
                         QString::number(e.subnet), QString::number(e.device), QString::number(e.prm1)});
        table.item(r, 1)->setData(Qt::UserRole, e.status);
    }
}

// "<area><entry><status><subnet><device><prm1>" of every 0x0130 write.
QStringList bypassWrites(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : framesOf(frames, 0x0130))
        out << QString::fromLatin1(dataOf(f).toHex());
    return out;
}

QString rec(int area, int entry, int status, int subnet, int device, int prm1)
{
    return hexOf({area, entry, status, subnet, device, prm1});
}
} // namespace

class TestBypassEditor : public QObject, public PageFixture<MyDialog>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensWithTheOpenersRows();
    void saveWithoutChangesSendsNothing();
    void synchronousSubnet();
    void synchronousBoxTickedLateCopiesNothing();
    void stopAtSilentEntryThenSecondSave();
    void statusGoesOutAsItsCode();
    void failedResultAndArea_data();
    void failedResultAndArea();
    void editorLimits();
    void closeQuestion();

private:
    std::unique_ptr<BypassCommandDlg> openEditor(ThreadTableWidget &opener, const QString &area = "2")
    {
        auto dlg = std::make_unique<BypassCommandDlg>();
        dlg->setDeviceInfo(1, kModule, kType, QStringLiteral("1-70-SEC"), QStringLiteral("SEC"), QString());
        dlg->firmwareVersion = 1.0f;
        dlg->commandTable = &opener;
        dlg->currentArea = area;
        dlg->initDlgCtrl();
        m_messages.watch(dlg.get());
        dlg->show();
        return dlg;
    }
    void clickRow(BypassCommandDlg *dlg, int r) { dlg->commandTableWidgetItemClicked(dlg->table()->item(r, 0)); }
    QLineEdit *lineEditor(BypassCommandDlg *dlg, int column)
    {
        return qobject_cast<QLineEdit *>(dlg->table()->cellWidgetData[column].widget);
    }
    QComboBox *statusEditor(BypassCommandDlg *dlg)
    {
        return qobject_cast<QComboBox *>(dlg->table()->cellWidgetData[1].widget);
    }
    void save(BypassCommandDlg *dlg)
    {
        dlg->pushButtonOk_clicked();
        waitIdle(dlg);
    }
    // The simulator merges memory: every key this test uses starts afresh.
    void setMemory(const QJsonObject &extra)
    {
        QJsonObject memory{{"bypass", QJsonObject()}, {"auto_bypass", QJsonObject()},
                           {"silent_bypass_entries", QJsonArray()}, {"results", QJsonObject()},
                           {"writes", QJsonArray()}, {"silent_ops", QJsonArray()}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            memory.insert(it.key(), it.value());
        m_sim.setMemory(1, kModule, memory);
    }

    QList<Entry> five() const
    {
        return {{1, 1, 1, 11, 0}, {2, 0, 1, 12, 0}, {3, 1, 1, 13, 0}, {4, 1, 12, 14, 0}, {5, 0, 1, 15, 0}};
    }
};

void TestBypassEditor::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kModule, kType, "VOQ-SEC V1.02", QJsonObject())}));
    QVERIFY(connectTool(m_sim));
}

void TestBypassEditor::init()
{
    m_sim.clearFaults();
    setMemory(QJsonObject());
    m_sim.clearLog();
    resetSeams();
}

void TestBypassEditor::cleanup()
{
    finish();
}

void TestBypassEditor::opensWithTheOpenersRows()
{
    ThreadTableWidget opener;
    fill(opener, five());
    auto dlg = openEditor(opener, "6");
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Modify Bypass"));
    QCOMPARE(dlg->objectName(), QStringLiteral("BypassCommandDlg"));
    QCOMPARE(dlg->table()->columnCount(), 5);
    QCOMPARE(dlg->table()->rowCount(), 5);
    for (int r = 0; r < 5; ++r)
        QCOMPARE(row(dlg->table(), r), row(&opener, r));
    QStringList labels;
    for (QLabel *l : dlg->findChildren<QLabel *>())
        labels << l->text();
    QVERIFY(labels.contains("6"));
    QVERIFY(labels.contains("70"));
    for (QCheckBox *box : {dlg->checkBoxStatus(), dlg->checkBoxSubnetId(), dlg->checkBoxDeviceId(), dlg->checkBoxPrm1()})
        QVERIFY(!box->isChecked());
    QCOMPARE(dlg->checkBoxStatus()->text(), QStringLiteral("Synchronously Modify Status"));
    QCOMPARE(dlg->checkBoxPrm1()->text(), QStringLiteral("Synchronously Modify Prm1"));
    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        clickRow(dlg.get(), 1);
        QVERIFY(dlg->grab().save(shots + QStringLiteral("/bypass-editor.png")));
    }
}

void TestBypassEditor::saveWithoutChangesSendsNothing()
{
    ThreadTableWidget opener;
    fill(opener, five());
    auto dlg = openEditor(opener);
    // Entering and leaving rows changes nothing.
    clickRow(dlg.get(), 2);
    clickRow(dlg.get(), 0);
    save(dlg.get());
    QVERIFY(bypassWrites(m_sim.sent()).isEmpty());
    QVERIFY(m_messages.texts().isEmpty());
    QVERIFY(!dlg->isChanged);
    // Closing asks nothing.
    dlg->close();
    QVERIFY(m_prompts->warnings.isEmpty());
}

void TestBypassEditor::synchronousSubnet()
{
    ThreadTableWidget opener;
    fill(opener, five());
    auto dlg = openEditor(opener, "2");
    dlg->checkBoxSubnetId()->setChecked(true);
    clickRow(dlg.get(), 2);
    QLineEdit *edit = lineEditor(dlg.get(), 2);
    QVERIFY(edit);
    edit->setFocus();
    edit->clear();
    QTest::keyClick(edit, Qt::Key_1);
    QCOMPARE(column(dlg->table(), 2), (QStringList{"1", "1", "", "1", "1"}));
    QTest::keyClick(edit, Qt::Key_2);
    QCOMPARE(column(dlg->table(), 2), (QStringList{"12", "12", "", "12", "12"}));
    save(dlg.get());
    // Row 4 already had SubID 12: every other row differs now and is written.
    QCOMPARE(bypassWrites(m_sim.sent()),
             (QStringList{rec(2, 1, 1, 12, 11, 0), rec(2, 2, 0, 12, 12, 0), rec(2, 3, 1, 12, 13, 0),
                          rec(2, 5, 0, 12, 15, 0)}));
    for (const QByteArray &f : framesOf(m_sim.sent(), 0x0130))
        QCOMPARE(lengthOf(f), 17);
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(column(&opener, 2), (QStringList{"12", "12", "12", "12", "12"}));
    QVERIFY(!dlg->isChanged);
    const QJsonObject bypass = m_sim.memory(1, kModule).value("bypass").toObject();
    QCOMPARE(bypass.value("2/3").toString(), QStringLiteral("010c0d00"));
}

void TestBypassEditor::synchronousBoxTickedLateCopiesNothing()
{
    ThreadTableWidget opener;
    fill(opener, five());
    auto dlg = openEditor(opener);
    clickRow(dlg.get(), 0);
    lineEditor(dlg.get(), 3)->setText("99");
    dlg->checkBoxDeviceId()->setChecked(true);
    QCOMPARE(column(dlg->table(), 3).mid(1), (QStringList{"12", "13", "14", "15"}));
    save(dlg.get());
    QCOMPARE(bypassWrites(m_sim.sent()), QStringList{rec(2, 1, 1, 1, 99, 0)});
}

void TestBypassEditor::stopAtSilentEntryThenSecondSave()
{
    ThreadTableWidget opener;
    fill(opener, five());
    auto dlg = openEditor(opener, "4");
    setMemory({{"silent_bypass_entries", QJsonArray{3}}});
    dlg->checkBoxPrm1()->setChecked(true);
    clickRow(dlg.get(), 0);
    lineEditor(dlg.get(), 4)->setText("9"); // Prm1 of all five rows
    save(dlg.get());
    QCOMPARE(m_messages.texts(), QStringList{"Save 3th Command (Time Out)!"});
    QVERIFY(dlg->isChanged);
    QCOMPARE(column(&opener, 4), (QStringList{"9", "9", "0", "0", "0"}));
    QStringList log;
    for (const QJsonValue &v : m_sim.memory(1, kModule).value("writes").toArray())
        log << v.toString();
    QCOMPARE(log, (QStringList{"0130:" + rec(4, 1, 1, 1, 11, 9), "0130:" + rec(4, 2, 0, 1, 12, 9)}));

    // The module takes entry 3 again: the second Save writes rows 3 to 5 only.
    setMemory(QJsonObject());
    m_messages.clear();
    save(dlg.get());
    log.clear();
    for (const QJsonValue &v : m_sim.memory(1, kModule).value("writes").toArray())
        log << v.toString();
    QCOMPARE(log, (QStringList{"0130:" + rec(4, 3, 1, 1, 13, 9), "0130:" + rec(4, 4, 1, 12, 14, 9),
                               "0130:" + rec(4, 5, 0, 1, 15, 9)}));
    QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    QCOMPARE(column(&opener, 4), (QStringList{"9", "9", "9", "9", "9"}));
    QVERIFY(!dlg->isChanged);
}

void TestBypassEditor::statusGoesOutAsItsCode()
{
    // Row 1 enabled, its word not the dialog's own (another translation);
    // row 2 enabled and switched to "Disable"; row 3 disabled, enabled with
    // the synchronous box.
    ThreadTableWidget opener;
    fill(opener, {{1, 1, 1, 11, 0}, {2, 1, 1, 12, 0}, {3, 0, 1, 13, 0}}, QStringLiteral("Habilitado"));
    auto dlg = openEditor(opener, "1");
    // The code decides: the foreign word is not a change.
    QCOMPARE(dlg->table()->item(0, 1)->text(), QStringLiteral("Enable"));
    QVERIFY(!dlg->compareRow(0));

    clickRow(dlg.get(), 0);
    lineEditor(dlg.get(), 2)->setText("5");
    clickRow(dlg.get(), 1);
    QComboBox *status = statusEditor(dlg.get());
    QVERIFY(status);
    QCOMPARE(status->currentText(), QStringLiteral("Enable"));
    status->setCurrentIndex(status->findText("Disable"));
    QCOMPARE(dlg->table()->item(2, 1)->text(), QStringLiteral("Disable")); // no box: row 3 unchanged
    save(dlg.get());
    QCOMPARE(bypassWrites(m_sim.sent()), (QStringList{rec(1, 1, 1, 5, 11, 0), rec(1, 2, 0, 1, 12, 0)}));
    QCOMPARE(opener.item(1, 1)->text(), QStringLiteral("Disable"));
    QCOMPARE(opener.item(1, 1)->data(Qt::UserRole).toInt(), 0);

    // "Synchronously Modify Status": every other row takes the entry.
    m_sim.clearLog();
    dlg->checkBoxStatus()->setChecked(true);
    clickRow(dlg.get(), 0);
    status = statusEditor(dlg.get());
    status->setCurrentIndex(status->findText("Disable"));
    status->setCurrentIndex(status->findText("Enable"));
    QCOMPARE(dlg->table()->item(1, 1)->text(), QStringLiteral("Enable"));
    QCOMPARE(dlg->table()->item(2, 1)->data(Qt::UserRole).toInt(), 1);
    save(dlg.get());
    QCOMPARE(bypassWrites(m_sim.sent()), (QStringList{rec(1, 2, 1, 1, 12, 0), rec(1, 3, 1, 1, 13, 0)}));
    QCOMPARE(opener.item(2, 1)->data(Qt::UserRole).toInt(), 1);
}

void TestBypassEditor::failedResultAndArea_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("message");
    QTest::newRow("area 3") << "3" << 0xF8 << "0302" << "Success!";
    QTest::newRow("area empty") << "" << 0xF8 << "0002" << "Success!";
    QTest::newRow("area 8 refused") << "8" << 0xF5 << "0802" << "Failed To Save 2th Command!";
    QTest::newRow("other result") << "1" << 0x00 << "0102" << "Failed To Save 2th Command!";
}

void TestBypassEditor::failedResultAndArea()
{
    QFETCH(QString, area);
    QFETCH(int, result);
    QFETCH(QString, head);
    QFETCH(QString, message);
    setMemory({{"results", QJsonObject{{QString::number(0x0130), result}}}});
    ThreadTableWidget opener;
    fill(opener, {{2, 0, 1, 12, 0}, {3, 0, 1, 13, 0}});
    auto dlg = openEditor(opener, area);
    dlg->checkBoxDeviceId()->setChecked(true);
    clickRow(dlg.get(), 0);
    lineEditor(dlg.get(), 3)->setText("40");
    save(dlg.get());
    const QStringList writes = bypassWrites(m_sim.sent());
    // Both rows changed (DevID follows); a refusal ends the save at the first.
    QCOMPARE(writes.size(), result == 0xF8 ? 2 : 1);
    QVERIFY2(writes.first().startsWith(head), qPrintable(writes.first()));
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(column(&opener, 3), result == 0xF8 ? (QStringList{"40", "40"}) : (QStringList{"12", "13"}));
    if (result != 0xF8) {
        QVERIFY(dlg->isChanged);
        dlg->isChanged = false;
    }
}

void TestBypassEditor::editorLimits()
{
    ThreadTableWidget opener;
    fill(opener, {{1, 0, 1, 11, 0}});
    auto dlg = openEditor(opener);
    clickRow(dlg.get(), 0);
    QVERIFY(!dlg->table()->cellWidgetData[0].widget); // NO. has no editor
    struct Case {
        QString typed;
        QString shown;
        QString left;
    };
    const Case cases[] = {{"254", "254", "254"}, {"255", "255", "255"}, {"256", "255", "255"},
                          {"300", "255", "255"}, {"", "", "0"}, {"0", "0", "0"}};
    for (int column : {2, 3, 4}) {
        for (const Case &c : cases) {
            QLineEdit *edit = lineEditor(dlg.get(), column);
            QVERIFY(edit);
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, c.typed);
            QCOMPARE(edit->text(), c.shown);
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(edit->text(), c.left);
        }
    }
    QVERIFY(dlg->isChanged);
    dlg->isChanged = false;
}

void TestBypassEditor::closeQuestion()
{
    const QString question = QStringLiteral("warning|The data has been changed,do you want to save it?");
    // No: the dialog closes and the opener keeps its rows.
    {
        ThreadTableWidget opener;
        fill(opener, five());
        auto dlg = openEditor(opener);
        clickRow(dlg.get(), 1);
        lineEditor(dlg.get(), 2)->setText("77");
        m_prompts->answer = QMessageBox::No;
        // Escape asks too.
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        QCOMPARE(m_prompts->warnings, QStringList{question});
        QVERIFY(!dlg->isVisible());
        dlg->show();
        m_prompts->warnings.clear();
        QVERIFY(dlg->close());
        QCOMPARE(m_prompts->warnings, QStringList{question});
        QVERIFY(!dlg->isVisible());
        QCOMPARE(column(&opener, 2), (QStringList{"1", "1", "1", "12", "1"}));
        QVERIFY(bypassWrites(m_sim.sent()).isEmpty());
    }
    // Yes: the row is saved and the dialog stays open until closed again.
    m_prompts->warnings.clear();
    ThreadTableWidget opener;
    fill(opener, five());
    auto dlg = openEditor(opener);
    clickRow(dlg.get(), 1);
    lineEditor(dlg.get(), 2)->setText("77");
    m_prompts->answer = QMessageBox::Yes;
    QVERIFY(!dlg->close());
    QVERIFY(dlg->isVisible());
    waitIdle(dlg.get());
    QCOMPARE(bypassWrites(m_sim.sent()), QStringList{rec(2, 2, 0, 77, 12, 0)});
    QCOMPARE(opener.item(1, 2)->text(), QStringLiteral("77"));
    QVERIFY(!dlg->isChanged);
    QVERIFY(dlg->close());
    QCOMPARE(m_prompts->warnings, QStringList{question});
}

QTEST_MAIN(TestBypassEditor)
#include "tst_bypasseditor.moc"
