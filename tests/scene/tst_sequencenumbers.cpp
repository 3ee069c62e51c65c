// The sequence numbers of a DMX controller's area: the flags and the count
// the add dialog allows (pure), and the add and delete dialogs against a
// simulated controller (requests in order, refusals, failed reads and what
// each leaves).
#include "SceneHarness.h"

#include "core/widgets/ThreadLineEdit.h"
#include "pages/scene/SequenceAddDlg.h"
#include "pages/scene/SequenceDeleteDlg.h"
#include "pages/scene/records/SequenceNumbers.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace sctest;
using SequenceNumbers::DeleteCheck;

namespace {
const char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";
const char kNoCount[] = "Please input new added sequence no.";
const char kNotOutmost[] = "Delete start from the outmost in sequence without interval!";
const char kNoneChecked[] = "Please select item you want to delete!";

// Area 1 of a DMX controller holding `count` numbers with these flag bytes;
// remarks of sequences 1 and 8.
QJsonObject sequenceModule(int count, const QString &flags, int space)
{
    QJsonObject memory = sceneModule();
    memory.insert("sequence_numbers", QJsonObject{{"1", QJsonObject{{"count", count}, {"flags", flags}}}});
    memory.insert("sequence_space", space);
    memory.insert("sequence_remarks", QJsonObject{{"1:1", remark("Welcome")}, {"1:8", remark("Night")}});
    // The simulator keeps keys a later profile leaves out: every knob here.
    memory.insert("silent_sequence_ops", QJsonArray());
    for (const char *knob : {"write_result:f069", "write_result:f06b", "write_result:f072", "write_result:sequence"})
        memory.insert(QLatin1String(knob), 0xF8);
    return memory;
}

QJsonObject withKnob(QJsonObject memory, const char *knob, const QJsonValue &value)
{
    memory.insert(QLatin1String(knob), value);
    return memory;
}

// With VOQ_SCREENSHOT_DIR set, a picture of the dialog as it stands.
void shoot(QWidget *dialog, const char *name)
{
    const QString shots = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        dialog->grab().save(shots + QLatin1Char('/') + QLatin1String(name));
}

QList<int> numbersOf(const QString &replyHex)
{
    const auto area = SequenceNumbers::areaNumbersFromReply(QByteArray::fromHex(replyHex.toLatin1()));
    return area ? area->usedNumbers() : QList<int>{-1};
}
} // namespace

class TestSequenceNumbers : public QObject, public PageFixture<MyDialog>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void flagsOfTheReply_data();
    void flagsOfTheReply();
    void addableCount_data();
    void addableCount();
    void deleteSelection_data();
    void deleteSelection();
    void addAppendsAndResetsNewNumbers();
    void addCountField();
    void addStopsAtARefusal_data();
    void addStopsAtARefusal();
    void addReadFailures_data();
    void addReadFailures();
    void deleteFromTheOutmostInward();
    void deleteRefusesBadSelections();
    void deleteStopsAtARefusal();
    void deleteRemarkReadFails();

private:
    // Opens a dialog of the kind for area 1 of the DMX controller, waits for
    // its first read and runs `inside`; returns what openFor returned.
    template<typename Dialog>
    bool run(const std::function<void(Dialog *)> &inside);
    void check(SequenceDeleteDlg *dialog, const QList<int> &numbers);
    void save(SequenceNumbersDlg *dialog, QPushButton *button);
};

void TestSequenceNumbers::initTestCase()
{
    QVERIFY(m_sim.start(QJsonArray{device(1, kDmx, 32, "VOQ-DMX48 V1.00", sequenceModule(0, "", 0))}));
    QVERIFY(connectTool(m_sim));
}

void TestSequenceNumbers::init()
{
    m_sim.clearFaults();
    m_sim.setMemory(1, kDmx, sequenceModule(10, "7f02", 5));
    m_sim.clearLog();
    resetSeams();
    openPage<MyDialog>(kDmx, 32, false);
}

void TestSequenceNumbers::cleanup()
{
    finish();
}

template<typename Dialog>
bool TestSequenceNumbers::run(const std::function<void(Dialog *)> &inside)
{
    m_prompts->onExec = [&](QDialog *d) {
        auto *dialog = qobject_cast<Dialog *>(d);
        QVERIFY(dialog);
        m_messages.watch(dialog);
        waitIdle(dialog);
        inside(dialog);
        dialog->close();
    };
    return SequenceNumbersDlg::openFor<Dialog>(m_page.get(), QStringLiteral("1-Hall"), 1);
}

void TestSequenceNumbers::save(SequenceNumbersDlg *dialog, QPushButton *button)
{
    m_sim.clearLog();
    m_messages.clear();
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    waitIdle(dialog);
}

void TestSequenceNumbers::check(SequenceDeleteDlg *dialog, const QList<int> &numbers)
{
    for (int number : numbers) {
        QTableWidgetItem *item = dialog->sequenceTable()->item(number - 1, 1);
        QVERIFY(item);
        emit dialog->sequenceTable()->itemClicked(item);
    }
}

// ------------------------------------------------------------------ pure

void TestSequenceNumbers::flagsOfTheReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("freeCount");
    QTest::newRow("n 10, 05 02") << "010a0502" << QList<int>{1, 3, 10} << 7;
    QTest::newRow("n 10, 05 04: bit 11 beyond n") << "010a0504" << QList<int>{1, 3} << 8;
    QTest::newRow("n 10, one flag byte short") << "010a05" << QList<int>{1, 3} << 8;
    QTest::newRow("n 10, no flag byte") << "010a" << QList<int>{} << 10;
    QTest::newRow("n 8, ff") << "0108ff" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << 0;
    QTest::newRow("n 9, ff 01 extra byte ignored") << "0109ff01ff" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 0;
    QTest::newRow("n 0") << "0100" << QList<int>{} << 0;
    QTest::newRow("no count byte") << "01" << QList<int>{-1} << -1;
}

void TestSequenceNumbers::flagsOfTheReply()
{
    QFETCH(QString, reply);
    QFETCH(QList<int>, used);
    QFETCH(int, freeCount);
    QCOMPARE(numbersOf(reply), used);
    const auto area = SequenceNumbers::areaNumbersFromReply(QByteArray::fromHex(reply.toLatin1()));
    if (area)
        QCOMPARE(area->freeCount(), freeCount);
}

void TestSequenceNumbers::addableCount_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("addable");
    QTest::addColumn<QList<int>>("numbers");   // what that many additions give
    QTest::newRow("8 used, 2 free, space 5") << "010a7f02" << 5 << 3 << QList<int>{11, 12, 13};
    QTest::newRow("space equals the free count") << "010a7f02" << 2 << 0 << QList<int>{};
    QTest::newRow("space below the free count") << "010a7f02" << 1 << -1 << QList<int>{};
    // Every number in use: 31 full flag bytes and the last one.
    const QString full = QStringLiteral("ff").repeated(31);
    QTest::newRow("253 numbers") << "01fd" + full + "1f" << 10 << 2 << QList<int>{254, 255};
    QTest::newRow("254 numbers") << "01fe" + full + "3f" << 10 << 1 << QList<int>{255};
    QTest::newRow("255 numbers") << "01ff" + full + "7f" << 10 << 0 << QList<int>{};
}

void TestSequenceNumbers::addableCount()
{
    QFETCH(QString, reply);
    QFETCH(int, space);
    QFETCH(int, addable);
    QFETCH(QList<int>, numbers);
    const auto area = SequenceNumbers::areaNumbersFromReply(QByteArray::fromHex(reply.toLatin1()));
    QVERIFY(area);
    QCOMPARE(SequenceNumbers::addableCount(space, *area), addable);
    QCOMPARE(SequenceNumbers::addedNumbers(area->count, qMax(0, addable)), numbers);
    // Asking for more never passes 255.
    for (int number : SequenceNumbers::addedNumbers(area->count, 300))
        QVERIFY(number <= 255);
}

void TestSequenceNumbers::deleteSelection_data()
{
    QTest::addColumn<QString>("checked");   // one letter a row: x checked
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("result");
    QTest::newRow("last three") << "-------xxx" << 10 << int(DeleteCheck::Allowed);
    QTest::newRow("all") << "xxxxxxxxxx" << 10 << int(DeleteCheck::Allowed);
    QTest::newRow("last only") << "---------x" << 10 << int(DeleteCheck::Allowed);
    QTest::newRow("10 and 8") << "-------x-x" << 10 << int(DeleteCheck::NotOutmost);
    QTest::newRow("9 only") << "--------x-" << 10 << int(DeleteCheck::NotOutmost);
    QTest::newRow("none") << "----------" << 10 << int(DeleteCheck::NothingChecked);
    QTest::newRow("rows short of the count") << "-------xx" << 10 << int(DeleteCheck::NotRead);
    QTest::newRow("no rows") << "" << 0 << int(DeleteCheck::NotRead);
}

void TestSequenceNumbers::deleteSelection()
{
    QFETCH(QString, checked);
    QFETCH(int, announced);
    QFETCH(int, result);
    QVector<bool> rows;
    for (QChar c : checked)
        rows << (c == QLatin1Char('x'));
    QCOMPARE(int(SequenceNumbers::checkDeletion(rows, announced)), result);
}

// ------------------------------------------------------------------ add

void TestSequenceNumbers::addAppendsAndResetsNewNumbers()
{
    bool signalled = false;
    const bool changed = run<SequenceAddDlg>([&](SequenceAddDlg *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Sequence In Current Area"));
        QCOMPARE(requests(m_sim.sent()), (QStringList{"f067:01", "f070:"}));
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xF067).value(0)), 12);
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xF070).value(0)), 11);
        QCOMPARE(dialog->usedText(), QStringLiteral("8"));
        QCOMPARE(dialog->freeText(), QStringLiteral("2"));
        QCOMPARE(dialog->totalityText(), QStringLiteral("3"));
        QCOMPARE(dialog->spaceText(), QStringLiteral("5"));
        QVERIFY(dialog->countField()->isEnabled());
        connect(dialog, &SequenceNumbersDlg::sequencesChanged, this, [&](int area) { signalled = area == 1; });

        dialog->countField()->setText(QStringLiteral("3"));
        shoot(dialog, "sequence-add.png");
        save(dialog, dialog->saveButton());
        QCOMPARE(requests(m_sim.sent()),
                 (QStringList{"f069:010b", "0018:010b000000", "f069:010c", "0018:010c000000", "f069:010d",
                              "0018:010d000000", "f067:01", "f070:"}));
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xF069).value(0)), 13);
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0x0018).value(0)), 16);
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
        QCOMPARE(m_messages.kinds(), QList<int>{int(InfoAudioSuccess)});
        // Read again: 13 numbers, 11 used, the space spent.
        QCOMPARE(dialog->usedText(), QStringLiteral("11"));
        QCOMPARE(dialog->freeText(), QStringLiteral("2"));
        QCOMPARE(dialog->spaceText(), QStringLiteral("2"));
        QCOMPARE(dialog->totalityText(), QStringLiteral("0"));
        QVERIFY(!dialog->countField()->isEnabled());
    });
    QVERIFY(changed);
    QVERIFY(signalled);
    const QJsonObject area = m_sim.memory(1, kDmx).value("sequence_numbers").toObject().value("1").toObject();
    QCOMPARE(area.value("count").toInt(), 13);
    QCOMPARE(area.value("flags").toString(), QStringLiteral("7f1e"));
}

void TestSequenceNumbers::addCountField()
{
    // 254 numbers in use: one more at most, whatever the space.
    // Number 241 free, the others in use.
    const QString flags = QStringLiteral("ff").repeated(30) + QStringLiteral("fe3f");
    m_sim.setMemory(1, kDmx, sequenceModule(254, flags, 10));
    const bool changed = run<SequenceAddDlg>([&](SequenceAddDlg *dialog) {
        QCOMPARE(dialog->usedText(), QStringLiteral("253"));
        QCOMPARE(dialog->freeText(), QStringLiteral("1"));
        QCOMPARE(dialog->totalityText(), QStringLiteral("1"));
        ThreadLineEdit *field = dialog->countField();
        field->setText(QStringLiteral("50"));
        QCOMPARE(field->text(), QStringLiteral("1"));
        // Left empty: "1" only above a totality of 1.
        field->setText(QString());
        emit field->editingFinished();
        QCOMPARE(field->text(), QString());
        // More than allowed never goes out.
        {
            const QSignalBlocker quiet(field);
            field->setText(QStringLiteral("2"));
        }
        save(dialog, dialog->saveButton());
        QCOMPARE(m_messages.texts(), QStringList{kNoCount});
        QVERIFY(m_sim.sent().isEmpty());
        field->setText(QStringLiteral("1"));
        save(dialog, dialog->saveButton());
        QCOMPARE(requests(m_sim.sent()).mid(0, 2), (QStringList{"f069:01ff", "0018:01ff000000"}));
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
    });
    QVERIFY(changed);

    // A totality of 3: an empty field becomes "1"; typing 50 gives 3.
    m_sim.setMemory(1, kDmx, sequenceModule(10, "7f02", 5));
    run<SequenceAddDlg>([&](SequenceAddDlg *dialog) {
        ThreadLineEdit *field = dialog->countField();
        field->setText(QStringLiteral("50"));
        QCOMPARE(field->text(), QStringLiteral("3"));
        field->setText(QString());
        emit field->editingFinished();
        QCOMPARE(field->text(), QStringLiteral("1"));
    });

    // Space equal to the free count: nothing may be added.
    m_sim.setMemory(1, kDmx, sequenceModule(10, "7f02", 2));
    const bool unchanged = run<SequenceAddDlg>([&](SequenceAddDlg *dialog) {
        QCOMPARE(dialog->totalityText(), QStringLiteral("0"));
        QVERIFY(!dialog->countField()->isEnabled());
        save(dialog, dialog->saveButton());
        QCOMPARE(m_messages.texts(), QStringList{kNoCount});
        QVERIFY(m_sim.sent().isEmpty());
    });
    QVERIFY(!unchanged);
}

void TestSequenceNumbers::addStopsAtARefusal_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("changed");
    QTest::newRow("add refused") << "write_result:f069" << QJsonValue(0xF5) << QStringList{"f069:010b"}
                                 << "Failed to add sequence no.11!" << false;
    QTest::newRow("reset refused") << "write_result:sequence" << QJsonValue(0xF5)
                                   << QStringList{"f069:010b", "0018:010b000000"} << "Failed to add sequence no.11!"
                                   << true;
    QTest::newRow("second add unanswered")
        << "silent_sequence_ops" << QJsonValue(QJsonArray{"f069:12"})
        << QStringList{"f069:010b", "0018:010b000000", "f069:010c", "f069:010c", "f069:010c"}
        << "Add sequence no.12 (Time Out)!" << true;
}

void TestSequenceNumbers::addStopsAtARefusal()
{
    QFETCH(QString, knob);
    QFETCH(QJsonValue, value);
    QFETCH(QStringList, sent);
    QFETCH(QString, message);
    QFETCH(bool, changed);
    m_sim.setMemory(1, kDmx, withKnob(sequenceModule(10, "7f02", 5), knob.toLatin1().constData(), value));
    const bool result = run<SequenceAddDlg>([&](SequenceAddDlg *dialog) {
        dialog->countField()->setText(QStringLiteral("3"));
        save(dialog, dialog->saveButton());
        // No read again after a stop.
        QCOMPARE(requests(m_sim.sent()), sent);
        QCOMPARE(m_messages.texts(), QStringList{message});
    });
    QCOMPARE(result, changed);
}

void TestSequenceNumbers::addReadFailures_data()
{
    QTest::addColumn<QString>("silent");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("space");
    QTest::newRow("numbers") << "f067" << "Get sequence in current area (Time Out)!" << "" << "";
    QTest::newRow("space") << "f070" << "Get surplus sequence space (Time Out)!" << "8" << "";
}

void TestSequenceNumbers::addReadFailures()
{
    QFETCH(QString, silent);
    QFETCH(QString, message);
    QFETCH(QString, used);
    QFETCH(QString, space);
    m_sim.setMemory(1, kDmx, withKnob(sequenceModule(10, "7f02", 5), "silent_sequence_ops", QJsonArray{silent}));
    run<SequenceAddDlg>([&](SequenceAddDlg *dialog) {
        QCOMPARE(m_messages.texts(), QStringList{message});
        QCOMPARE(dialog->usedText(), used);
        QCOMPARE(dialog->spaceText(), space);
        QCOMPARE(dialog->totalityText(), QString());
        QVERIFY(!dialog->countField()->isEnabled());
        save(dialog, dialog->saveButton());
        QCOMPARE(m_messages.texts(), QStringList{kNotRead});
        QVERIFY(m_sim.sent().isEmpty());
    });
}

// --------------------------------------------------------------- delete

void TestSequenceNumbers::deleteFromTheOutmostInward()
{
    // Sequences 1-8 and 10 in use, 9 free.
    m_sim.setMemory(1, kDmx, sequenceModule(10, "ff02", 0));
    const bool changed = run<SequenceDeleteDlg>([&](SequenceDeleteDlg *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Delete Sequence"));
        QCOMPARE(requests(m_sim.sent()),
                 (QStringList{"f067:01", "f028:0101", "f028:0102", "f028:0103", "f028:0104", "f028:0105",
                              "f028:0106", "f028:0107", "f028:0108", "f028:010a"}));
        QCOMPARE(dialog->countText(), QStringLiteral("10"));
        QCOMPARE(column(dialog->sequenceTable(), 0),
                 (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(row(dialog->sequenceTable(), 0), (QStringList{"1", "Welcome", "Useable"}));
        QCOMPARE(row(dialog->sequenceTable(), 7), (QStringList{"8", "Night", "Useable"}));
        QCOMPARE(row(dialog->sequenceTable(), 8), (QStringList{"9", "", "Free"}));
        QCOMPARE(dialog->sequenceTable()->item(9, 0)->checkState(), Qt::Unchecked);

        // Select All, Select None, then a click toggles one row.
        QTest::mouseClick(dialog->button("pushButtonSelectAll"), Qt::LeftButton);
        QCOMPARE(dialog->sequenceTable()->item(0, 0)->checkState(), Qt::Checked);
        QTest::mouseClick(dialog->button("pushButtonSelectNone"), Qt::LeftButton);
        QCOMPARE(dialog->sequenceTable()->item(9, 0)->checkState(), Qt::Unchecked);
        check(dialog, {8, 9, 10, 7});
        check(dialog, {7});
        QCOMPARE(dialog->sequenceTable()->item(6, 0)->checkState(), Qt::Unchecked);
        shoot(dialog, "sequence-delete.png");

        save(dialog, dialog->button("pushButtonOk"));
        QCOMPARE(requests(m_sim.sent()).mid(0, 6),
                 (QStringList{"f06b:010a", "f072:010a", "f072:0109", "f06b:0108", "f072:0108", "f067:01"}));
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xF06B).value(0)), 13);
        QCOMPARE(lengthOf(framesOf(m_sim.sent(), 0xF072).value(0)), 13);
        QCOMPARE(m_messages.texts(), QStringList{"Success!"});
        QCOMPARE(dialog->countText(), QStringLiteral("7"));
        QCOMPARE(dialog->sequenceTable()->rowCount(), 7);
    });
    QVERIFY(changed);
    const QJsonObject memory = m_sim.memory(1, kDmx);
    QCOMPARE(memory.value("sequence_numbers").toObject().value("1").toObject().value("count").toInt(), 7);
    QCOMPARE(memory.value("sequence_space").toInt(), 3);
}

void TestSequenceNumbers::deleteRefusesBadSelections()
{
    m_sim.setMemory(1, kDmx, sequenceModule(10, "ff02", 0));
    run<SequenceDeleteDlg>([&](SequenceDeleteDlg *dialog) {
        const QList<QPair<QList<int>, QString>> cases = {
            {{}, kNoneChecked}, {{10, 8}, kNotOutmost}, {{9}, kNotOutmost}, {{1}, kNotOutmost}};
        for (const auto &c : cases) {
            dialog->pushButtonSelectNone_clicked();
            check(dialog, c.first);
            save(dialog, dialog->button("pushButtonOk"));
            QCOMPARE(m_messages.texts(), QStringList{c.second});
            QVERIFY(m_sim.sent().isEmpty());
        }
    });
    // An area holding no numbers: nothing to delete.
    m_sim.setMemory(1, kDmx, sequenceModule(0, "", 0));
    const bool changed = run<SequenceDeleteDlg>([&](SequenceDeleteDlg *dialog) {
        QCOMPARE(dialog->countText(), QStringLiteral("0"));
        QCOMPARE(dialog->sequenceTable()->rowCount(), 0);
        save(dialog, dialog->button("pushButtonOk"));
        QCOMPARE(m_messages.texts(), QStringList{kNotRead});
        QVERIFY(m_sim.sent().isEmpty());
    });
    QVERIFY(!changed);
}

void TestSequenceNumbers::deleteStopsAtARefusal()
{
    m_sim.setMemory(1, kDmx, withKnob(sequenceModule(10, "ff02", 0), "silent_sequence_ops", QJsonArray{"f072:9"}));
    const bool changed = run<SequenceDeleteDlg>([&](SequenceDeleteDlg *dialog) {
        check(dialog, {8, 9, 10});
        save(dialog, dialog->button("pushButtonOk"));
        QCOMPARE(requests(m_sim.sent()),
                 (QStringList{"f06b:010a", "f072:010a", "f072:0109", "f072:0109", "f072:0109"}));
        QCOMPARE(m_messages.texts(), QStringList{"Delete sequence no.9 (Time Out)!"});
        // No read again: the rows stay as they were.
        QCOMPARE(dialog->sequenceTable()->rowCount(), 10);
    });
    QVERIFY(changed);

    m_sim.setMemory(1, kDmx, withKnob(sequenceModule(10, "ff02", 0), "write_result:f06b", 0xF5));
    const bool refused = run<SequenceDeleteDlg>([&](SequenceDeleteDlg *dialog) {
        check(dialog, {10});
        save(dialog, dialog->button("pushButtonOk"));
        QCOMPARE(requests(m_sim.sent()), QStringList{"f06b:010a"});
        QCOMPARE(m_messages.texts(), QStringList{"Failed to delete sequence no.10!"});
    });
    QVERIFY(!refused);
}

void TestSequenceNumbers::deleteRemarkReadFails()
{
    m_sim.setMemory(1, kDmx, withKnob(sequenceModule(10, "ff02", 0), "silent_sequence_ops", QJsonArray{"f028:3"}));
    run<SequenceDeleteDlg>([&](SequenceDeleteDlg *dialog) {
        QCOMPARE(m_messages.texts(), QStringList{"Get 3th Sequence (Time Out)!"});
        QCOMPARE(dialog->countText(), QStringLiteral("10"));
        QCOMPARE(dialog->sequenceTable()->rowCount(), 2);
        dialog->pushButtonSelectAll_clicked();
        save(dialog, dialog->button("pushButtonOk"));
        QCOMPARE(m_messages.texts(), QStringList{kNotRead});
        QVERIFY(m_sim.sent().isEmpty());
    });
}

QTEST_MAIN(TestSequenceNumbers)
#include "tst_sequencenumbers.moc"
