// Factory format and device reset: the 0xA158 requests as the simulated
// device logs them, the three outcomes (0xF8, another result, silence) with
// their texts and kinds, the number of tries, replies that do not repeat the
// request, and the command's questions (selection, warning box, unlock
// prompt) answered through the prompt seam. Waits are shortened with the
// bus time-out scale.
#include "BusSim.h"
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/DNSUnlockPasswordDlg.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"
#include "mainwindow/DeviceMaintenance.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using DeviceMaintenance::Kind;
Q_DECLARE_METATYPE(DeviceMaintenance::Kind)

namespace {

constexpr int kOp = 0xA158;

// Answers the warning box with a set button; the unlock prompt is typed
// into (the right or a wrong password) or left with "Exit".
class Answers : public PromptHandler
{
public:
    Answers() { Prompts::setHandler(this); }
    ~Answers() override { Prompts::setHandler(nullptr); }

    QMessageBox::StandardButton answer = QMessageBox::Yes;
    enum Unlock { RightPassword, WrongPassword, Leave } unlock = RightPassword;
    QStringList warnings;
    QList<QMessageBox::StandardButtons> buttons;
    QList<QMessageBox::StandardButton> defaults;
    int unlockPrompts = 0;

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons b, QMessageBox::StandardButton d) override
    {
        warnings << title + QLatin1Char('|') + text;
        buttons << b;
        defaults << d;
        return answer;
    }
    int exec(QDialog *dialog) override
    {
        auto *dlg = qobject_cast<DNSUnlockPasswordDlg *>(dialog);
        if (!dlg)
            return QDialog::Rejected;
        ++unlockPrompts;
        dlg->show();
        if (unlock == Leave) {
            dlg->pushButtonExit->click();
        } else {
            dlg->passwordEdit->setText(unlock == RightPassword ? unlockPassword() : QStringLiteral("not-it"));
            dlg->pushButtonOk->click();
        }
        const int r = dlg->isVisible() ? QDialog::Rejected : dlg->result();
        dlg->hide();
        return r;
    }
};

} // namespace

class TestDeviceMaintenance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void requestData_data();
    void requestData();
    void outcomes_data();
    void outcomes();
    void replyNotRepeatingRequestIsNoAnswer_data();
    void replyNotRepeatingRequestIsNoAnswer();
    void commandQuestions_data();
    void commandQuestions();
    void cleanupTestCase();

private:
    DeviceMaintenance::Report runInWorker(Kind kind);
    QList<QByteArray> requestsSent();

    voqtest::BusSim m_sim;
};

void TestDeviceMaintenance::initTestCase()
{
    voqtest::startCore();
    const QJsonArray devices{QJsonObject{{"subnet", 1}, {"device", 20}, {"type", 0x0258},
                                         {"echo_ops", QJsonArray{kOp}},
                                         {"memory", QJsonObject{{QStringLiteral("op:%1").arg(kOp), "f8"}}}}};
    QVERIFY2(m_sim.start(devices), qPrintable(m_sim.error()));
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("192.168.1.20");
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_sim.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    gl_socket.setId(1, 254);
    QVERIFY(gl_socket.createSocket());
}

void TestDeviceMaintenance::init()
{
    QVERIFY(m_sim.settle());
    QVERIFY(m_sim.setFaults(1, 20, {}));
    m_sim.clearLog();
}

void TestDeviceMaintenance::cleanupTestCase()
{
    BroadcastSocket::setTimeoutScale(1.0);
    m_sim.stop();
}

DeviceMaintenance::Report TestDeviceMaintenance::runInWorker(Kind kind)
{
    DeviceMaintenance::Report r;
    voqtest::runInWorker([&] { r = DeviceMaintenance::run(kind, 1, 20); });
    return r;
}

QList<QByteArray> TestDeviceMaintenance::requestsSent()
{
    QList<QByteArray> out;
    for (const QByteArray &f : m_sim.frames(QStringLiteral("in")))
        if (f.size() > 22 && (quint8(f[21]) << 8 | quint8(f[22])) == kOp)
            out << f;
    return out;
}

void TestDeviceMaintenance::requestData_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("lengthByte");
    QTest::addColumn<QByteArray>("data");
    const QByteArray guard(reinterpret_cast<const char *>(DeviceMaintenance::kGuard), 3);
    QTest::newRow("format") << Kind::Format << 16 << guard + QByteArray::fromHex("0103");
    QTest::newRow("reset") << Kind::Reset << 15 << guard + QByteArray::fromHex("02");
}

void TestDeviceMaintenance::requestData()
{
    QFETCH(Kind, kind);
    QFETCH(int, lengthByte);
    QFETCH(QByteArray, data);
    QCOMPARE(DeviceMaintenance::requestData(kind).toHex(), data.toHex());
    QCOMPARE(int(DeviceMaintenance::plan(kind).lengthByte), lengthByte);

    // As it travels: addressed to the device, from the tool, with that data.
    BroadcastSocket::setTimeoutScale(0.05);
    QCOMPARE(runInWorker(kind).type, InfoAudioSuccess);
    const QList<QByteArray> sent = requestsSent();
    QCOMPARE(sent.size(), 1);
    const QByteArray f = sent.first();
    QCOMPARE(int(quint8(f[16])), lengthByte);
    QCOMPARE(f.size(), 16 + lengthByte);
    QCOMPARE(int(quint8(f[17])), 1);     // tool subnet
    QCOMPARE(int(quint8(f[18])), 254);   // tool device
    QCOMPARE(int(quint8(f[23])), 1);
    QCOMPARE(int(quint8(f[24])), 20);
    QCOMPARE(f.mid(25, data.size()).toHex(), data.toHex());
}

void TestDeviceMaintenance::outcomes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("result");   // hex after the echoed data; "silent": no answer
    QTest::addColumn<int>("sends");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");

    QTest::newRow("format ok") << Kind::Format << "f8" << 1 << "Success!" << int(InfoAudioSuccess);
    QTest::newRow("format refused") << Kind::Format << "f5" << 1 << "Failed To Format To Factory Settings!"
                                    << int(InfoAudioError);
    QTest::newRow("format no result byte") << Kind::Format << "" << 1 << "Failed To Format To Factory Settings!"
                                           << int(InfoAudioError);
    QTest::newRow("format silent") << Kind::Format << "silent" << 1 << "Format To Factory Settings (Time Out)!"
                                   << int(InfoAudioError);
    QTest::newRow("reset ok") << Kind::Reset << "f8" << 1 << "Success!" << int(InfoAudioSuccess);
    QTest::newRow("reset refused") << Kind::Reset << "00" << 1 << "Failed To Reset Device!" << int(InfoAudioError);
    QTest::newRow("reset silent") << Kind::Reset << "silent" << 3 << "Reset Device (Time Out)!" << int(InfoAudioError);
}

void TestDeviceMaintenance::outcomes()
{
    QFETCH(Kind, kind);
    QFETCH(QString, result);
    QFETCH(int, sends);
    QFETCH(QString, text);
    QFETCH(int, type);

    const bool silent = result == QLatin1String("silent");
    // Silence waits the whole plan: 70 s and 3 x 2 s become 350 ms and 3 x 10 ms.
    BroadcastSocket::setTimeoutScale(silent ? 0.005 : 0.05);
    if (silent)
        QVERIFY(m_sim.setFaults(1, 20, {{"silent", true}}));
    else
        QVERIFY(m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}},
                               {"values", QJsonObject{{"memory", QJsonObject{{QStringLiteral("op:%1").arg(kOp), result}}}}}})
                    .value("ok").toBool());

    const DeviceMaintenance::Report r = runInWorker(kind);
    QCOMPARE(r.text, text);
    QCOMPARE(int(r.type), type);
    QVERIFY(m_sim.settle());
    QCOMPARE(requestsSent().size(), sends);

    m_sim.command({{"cmd", "set"}, {"device", QJsonArray{1, 20}},
                   {"values", QJsonObject{{"memory", QJsonObject{{QStringLiteral("op:%1").arg(kOp), "f8"}}}}}});
}

void TestDeviceMaintenance::replyNotRepeatingRequestIsNoAnswer_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("format") << Kind::Format << "Format To Factory Settings (Time Out)!";
    QTest::newRow("reset") << Kind::Reset << "Reset Device (Time Out)!";
}

void TestDeviceMaintenance::replyNotRepeatingRequestIsNoAnswer()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    // The device answers only with its guard byte changed, and 0xF8 behind it.
    BroadcastSocket::setTimeoutScale(0.005);
    QVERIFY(m_sim.setFaults(1, 20, {{"wrong_echo", 10}, {"follow_ms", -1}}));
    const DeviceMaintenance::Report r = runInWorker(kind);
    QCOMPARE(r.text, text);
    QCOMPARE(int(r.type), int(InfoAudioError));
}

void TestDeviceMaintenance::commandQuestions_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("unlock");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("unlockPrompts");
    QTest::addColumn<bool>("goes");

    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("format none selected") << Kind::Format << QList<int>{} << yes << int(Answers::RightPassword)
                                          << "Please select devices firstly!" << 0 << 0 << false;
    QTest::newRow("reset two selected") << Kind::Reset << QList<int>{0, 2} << yes << int(Answers::RightPassword)
                                        << "Please operate the device one by one!" << 0 << 0 << false;
    QTest::newRow("format answered no") << Kind::Format << QList<int>{1} << no << int(Answers::RightPassword)
                                        << "" << 1 << 0 << false;
    QTest::newRow("format wrong password") << Kind::Format << QList<int>{1} << yes << int(Answers::WrongPassword)
                                           << "" << 1 << 1 << false;
    QTest::newRow("format prompt left") << Kind::Format << QList<int>{1} << yes << int(Answers::Leave)
                                        << "" << 1 << 1 << false;
    QTest::newRow("format confirmed") << Kind::Format << QList<int>{1} << yes << int(Answers::RightPassword)
                                      << "" << 1 << 1 << true;
    QTest::newRow("reset confirmed") << Kind::Reset << QList<int>{1} << yes << int(Answers::Leave)
                                     << "" << 1 << 0 << true;
    QTest::newRow("reset answered no") << Kind::Reset << QList<int>{1} << no << int(Answers::RightPassword)
                                       << "" << 1 << 0 << false;
}

void TestDeviceMaintenance::commandQuestions()
{
    QFETCH(Kind, kind);
    QFETCH(QList<int>, selected);
    QFETCH(int, answer);
    QFETCH(int, unlock);
    QFETCH(QString, message);
    QFETCH(int, warnings);
    QFETCH(int, unlockPrompts);
    QFETCH(bool, goes);

    SortTableWidget table;
    table.setColumnCount(4);
    table.setRowCount(3);
    const int rows[3][2] = {{1, 10}, {3, 77}, {1, 12}};
    for (int r = 0; r < 3; ++r) {
        table.setItem(r, 0, new QTableWidgetItem);
        table.setItem(r, 1, new QTableWidgetItem(QString::number(rows[r][0])));
        table.setItem(r, 2, new QTableWidgetItem(QString::number(rows[r][1])));
        table.setItem(r, 3, new QTableWidgetItem(QStringLiteral("model")));
    }
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    for (int r : selected)
        table.selectRow(r);

    Answers answers;
    answers.answer = QMessageBox::StandardButton(answer);
    answers.unlock = Answers::Unlock(unlock);
    QStringList messages;
    const auto target = DeviceMaintenance::confirm(kind, nullptr, &table, [&](const QString &t, InfoAudioType type) {
        QCOMPARE(int(type), int(InfoAudioError));
        messages << t;
    });

    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(answers.warnings.size(), warnings);
    if (warnings) {
        const QString text = kind == Kind::Format
            ? QStringLiteral("You are trying to format the device to factory settings,it will take tens of seconds,are you sure?")
            : QStringLiteral("You are trying to reset the device,are you sure?");
        QCOMPARE(answers.warnings.first(), QStringLiteral("warning|") + text);
        QCOMPARE(answers.buttons.first(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(answers.defaults.first(), QMessageBox::NoButton);
    }
    QCOMPARE(answers.unlockPrompts, unlockPrompts);
    QCOMPARE(target.has_value(), goes);
    if (goes) {
        QCOMPARE(target->subnet, 3);
        QCOMPARE(target->device, 77);
    }
}

QTEST_MAIN(TestDeviceMaintenance)
#include "tst_devicemaintenance.moc"
