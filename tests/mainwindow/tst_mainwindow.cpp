// The main window against a real tool database in the test's own folder:
// the frame (title, menus, tool bar, status bar, columns), the device list
// mirroring tbl_online, announcements from a simulated device on loopback
// (8-second rule on an injected clock), add-or-refresh, colour marks, the
// delete commands answered through the prompt seam, and one device window
// per device. tbl_online is read back with the sqlite3 program.
#include "TestApp.h"
#include "BusSim.h"

#include "core/bus/BusFrame.h"
#include "core/tasks/Clock.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/LanguageFont.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"
#include "core/widgets/ThreadLabel.h"
#include "database/DatabaseInit.h"
#include "device/MainPlatform.h"
#include "mainwindow/Developer.h"
#include "mainwindow/ProjectPlatform.h"
#include "mainwindow/VOQNodescout.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

qint64 g_nowMs = 0;
qint64 fakeNow()
{
    return g_nowMs;
}

// Answers every warning with a set button and remembers the texts.
class AnsweringPrompts : public PromptHandler
{
public:
    QMessageBox::StandardButton answer = QMessageBox::No;
    QStringList asked;
    QList<QMessageBox::StandardButtons> buttons;
    QList<QMessageBox::StandardButton> defaults;

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons b, QMessageBox::StandardButton d) override
    {
        return ask(title, text, b, d);
    }
    QMessageBox::StandardButton information(QWidget *, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons b, QMessageBox::StandardButton d) override
    {
        return ask(title, text, b, d);
    }
    QMessageBox::StandardButton ask(const QString &title, const QString &text, QMessageBox::StandardButtons b,
                                    QMessageBox::StandardButton d)
    {
        asked << title + QLatin1Char('|') + text;
        buttons << b;
        defaults << d;
        return answer;
    }

    // Modal dialogs: the class run and the result given.
    int dialogResult = QDialog::Rejected;
    QStringList dialogs;
    int exec(QDialog *dialog) override
    {
        dialogs << QString::fromLatin1(dialog->metaObject()->className());
        return dialogResult;
    }
};

// Runs a statement with the sqlite3 program on the tool database.
QString sqlite(const QString &sql)
{
    return voqtest::sqliteCli(toolDatabasePath(), sql).trimmed();
}

void putOnline(int subnet, int device, int type, const QString &model, const QString &remark, const QString &desc,
               int status = 1)
{
    QVERIFY(gl_sqlite3db.execDML(
        QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) values(?,?,?,?,?,?,?,?)"),
        {status, subnet, device, type, QStringLiteral("%1-%2-%3").arg(subnet).arg(device).arg(model), model, remark,
         desc}));
}

QByteArray announcement(quint8 subnet, quint8 device, quint16 type, quint16 op = 0x0284, quint8 toSubnet = 255,
                        quint8 toDevice = 255)
{
    const quint8 ip[4] = {127, 0, 0, 1};
    return BusFrame::buildStandard(ip, subnet, device, type, op, toSubnet, toDevice, QByteArray());
}

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage iconImage(const QString &path)
{
    return iconImage(QIcon(path));
}

QStringList rowTexts(QTableWidget *t, int row)
{
    QStringList texts;
    for (int c = 1; c < t->columnCount(); ++c)
        texts << (t->item(row, c) ? t->item(row, c)->text() : QStringLiteral("<none>"));
    return texts;
}

QStringList addresses(QTableWidget *t)
{
    QStringList list;
    for (int r = 0; r < t->rowCount(); ++r)
        list << t->item(r, 1)->text() + QLatin1Char('-') + t->item(r, 2)->text();
    return list;
}

int markOf(QTableWidget *t, int row)
{
    return t->item(row, 0)->data(VOQNodescout::MarkRole).toInt();
}

QColor backgroundOf(QTableWidget *t, int row, int column)
{
    return t->item(row, column)->data(Qt::BackgroundRole).value<QBrush>().color();
}

QColor foregroundOf(QTableWidget *t, int row, int column)
{
    return t->item(row, column)->data(Qt::ForegroundRole).value<QBrush>().color();
}

// Every cell of the row has these two brushes.
bool rowPainted(QTableWidget *t, int row, const QColor &background, const QColor &text)
{
    for (int c = 0; c < t->columnCount(); ++c) {
        if (backgroundOf(t, row, c) != background || foregroundOf(t, row, c) != text)
            return false;
    }
    return true;
}

int rowOf(QTableWidget *t, int subnet, int device)
{
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->item(r, 1)->text().toInt() == subnet && t->item(r, 2)->text().toInt() == device)
            return r;
    }
    return -1;
}

int liveWindows(QWidget *main)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return main->findChildren<MainPlatform *>().size();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noNetworkShownAsFailure();

    void listFromTableOrderedWithCount();
    void frameTitleColumnsAndBars();
    void descriptionsWholeAtSmallestSize();
    void menusFromTable();
    void title_data();
    void title();
    void checkMarks_data();
    void checkMarks();
    void translatedTexts();
    void startTimerOpensLinkOnce();
    void loginKeptWhileTaskRuns();
    void windowHasNoContextMenu();
    void listContextMenu();

    void announcementFromSimulatedDevice();
    void announcementFilter_data();
    void announcementFilter();
    void announcementBurst();
    void refreshKeepsTextsWhenTypeSame();
    void refreshWithNewTypeClearsComment();
    void refreshStoresOnlineStatus();
    void unknownTypeGetsHexModel();
    void statusAndCommentReports();
    void clearColours();
    void clearedColoursOnDarkPalette();
    void pictureOfClickedDevice();

    void deleteAll();
    void deleteAllEmptyList();
    void deleteSelected();
    void deleteSelectedNothingSelected();

    void doubleClickTwiceLeavesOneWindow();
    void userClosedWindowLeavesList();
    void hubOpenAndClose();
    void newProjectReloadsAndReopensLink();
    void addressChangeFollowsWindow();
    void languageAndFontEntries();
    void maintenanceNeedsSelection();
    void editorAndMonitorWindows();
    void dialogsAndWhatFollows();

private:
    std::unique_ptr<VOQNodescout> makeWindow();

    AnsweringPrompts m_prompts;
};

void TestMainWindow::initTestCase()
{
    voqtest::startCore();
    BusEndpoints e;
    e.bindPort = 0;
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    Prompts::setHandler(&m_prompts);
    Clock::setSource(&fakeNow);
}

void TestMainWindow::init()
{
    gl_net_style = 0;
    g_nowMs = 1700000000000LL;
    m_prompts = AnsweringPrompts();
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
    setConfig(QStringLiteral("project"), QStringLiteral("project_name"), QString());
}

void TestMainWindow::cleanup()
{
    gl_socket.closeSocket();
}

void TestMainWindow::noNetworkShownAsFailure()
{
    // The test's namespace has loopback only; without a destination of its
    // own the link has no network to reach.
    const BusEndpoints saved = gl_socket.endpoints();
    BusEndpoints e = saved;
    e.peerOverride = QHostAddress();
    gl_socket.setEndpoints(e);
    gl_host_ip = QStringLiteral("192.168.1.77"); // left from another network
    auto w = std::make_unique<VOQNodescout>();
    w->show();
    const bool shown = QTest::qWaitFor([&] { return !w->networkTimerActive(); }, 5000);
    QTest::qWait(100);
    gl_socket.setEndpoints(saved);
    QVERIFY(shown);
    QCOMPARE(w->networkStatusText(), QStringLiteral("No network found!"));
    QCOMPARE(w->currentIpText(), QStringLiteral("Current IP: No network found!"));
    QCOMPARE(w->networkIconLabel->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
             QPixmap(QStringLiteral(":/myImages/icons/red.ico")).toImage().convertToFormat(QImage::Format_ARGB32));
}

std::unique_ptr<VOQNodescout> TestMainWindow::makeWindow()
{
    auto w = std::make_unique<VOQNodescout>();
    w->show();
    // The start timer opens the link; the local network needs no login, so
    // the window is usable once the worker has reported.
    if (!QTest::qWaitFor([&] { return w->networkStatusText() == QLatin1String("Success") && w->isEnabled(); }, 5000))
        qWarning("main window did not finish opening the link");
    return w;
}

// ---------------------------------------------------------------------------
// Frame

void TestMainWindow::listFromTableOrderedWithCount()
{
    putOnline(2, 5, 600, QStringLiteral("VQ-D0602"), QStringLiteral("hall"), QStringLiteral("Dimmer"));
    putOnline(1, 9, 424, QStringLiteral("VQ-R0410"), QString(), QStringLiteral("Relay"), 0);
    putOnline(1, 3, 0x812A, QStringLiteral("KEP"), QStringLiteral("door"), QStringLiteral("Wireless"));
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    QCOMPARE(addresses(t), (QStringList{"1-3", "1-9", "2-5"}));
    QCOMPARE(w->totalDevicesText(), QStringLiteral("Total Devices: 3"));
    QCOMPARE(rowTexts(t, 0), (QStringList{"1", "3", "KEP", "door", "Wireless"}));
    QCOMPARE(rowTexts(t, 2), (QStringList{"2", "5", "VQ-D0602", "hall", "Dimmer"}));
    // Status data, icon by family and status, no marks and no brushes.
    QCOMPARE(t->item(1, 0)->data(VOQNodescout::StatusRole).toInt(), 0);
    QCOMPARE(t->item(0, 0)->data(VOQNodescout::StatusRole).toInt(), 1);
    QCOMPARE(iconImage(t->item(0, 0)->icon()), iconImage(QStringLiteral(":/myImages/png/zigbee/zigbee_online.png")));
    QCOMPARE(iconImage(t->item(1, 0)->icon()), iconImage(QStringLiteral(":/myImages/icons/cancel.ico")));
    QCOMPARE(iconImage(t->item(2, 0)->icon()), iconImage(QStringLiteral(":/myImages/icons/ok.ico")));
    QVERIFY(iconImage(QStringLiteral(":/myImages/icons/ok.ico")) != iconImage(QStringLiteral(":/myImages/icons/cancel.ico")));
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(markOf(t, r), 0);
        QVERIFY(t->item(r, 0)->text().isEmpty());
        for (int c = 0; c < 6; ++c) {
            QVERIFY(!t->item(r, c)->data(Qt::BackgroundRole).isValid());
            QVERIFY(!t->item(r, c)->data(Qt::ForegroundRole).isValid());
        }
    }
}

void TestMainWindow::frameTitleColumnsAndBars()
{
    auto w = makeWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("VOQ Configuration Software(New Project)"));
    QCOMPARE(w->objectName(), QStringLiteral("VOQNodescout"));
    QCOMPARE(w->centralWidget()->objectName(), QStringLiteral("centralwidget"));
    QCOMPARE(w->minimumSize(), QSize(1280, 728));
    QVERIFY(w->windowState() & Qt::WindowMaximized);

    QTableWidget *t = w->deviceList();
    QStringList headers;
    for (int c = 0; c < t->columnCount(); ++c)
        headers << t->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Status", "SubnetID", "DeviceID", "Model", "Comment", "Description"}));
    QCOMPARE(t->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(t->contextMenuPolicy(), Qt::CustomContextMenu);

    // Tool bar: search and delete selected, with their icons.
    QList<QAction *> tools = w->findChild<QToolBar *>()->actions();
    QCOMPARE(tools.size(), 2);
    QCOMPARE(tools[0]->text(), QStringLiteral("&Search Device"));
    QCOMPARE(tools[1]->text(), QStringLiteral("&Delete Selected Devices"));
    QCOMPARE(iconImage(tools[1]->icon()), iconImage(QStringLiteral(":/myImages/icons/cancel.ico")));

    // Status bar, left to right.
    QStringList texts;
    for (QLabel *label : w->statusBar()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("Best Viewed At 1920*1080 Resolution")));
    QCOMPARE(w->totalDevicesText(), QStringLiteral("Total Devices: 0"));
    QCOMPARE(w->currentIpText(), QStringLiteral("Current IP: ") + gl_host_ip);
    QCOMPARE(w->totalDevicesLabel->palette().color(QPalette::WindowText), redPalette.color(QPalette::WindowText));

    // Version label: the database version and the stored date.
    const QString date = sqlite(QStringLiteral("select date from tbl_version"));
    QVERIFY(w->versionText().startsWith(QStringLiteral("Version:10.93 ") + date + QStringLiteral(" \r\n")));
    QCOMPARE(w->picture()->size(), QSize(256, 256));
    QVERIFY(!w->picture()->pixmap(Qt::ReturnByValue).isNull());
}

// At the window's smallest size every header and a module's description
// are whole.
void TestMainWindow::descriptionsWholeAtSmallestSize()
{
    const QStringList descriptions{QStringLiteral("Relay module, 8 channels, 16 A"),
                                   QStringLiteral("Dimmer module, 6 channels, 2 A"),
                                   QStringLiteral("Zigbee Wi-Fi gateway")};
    for (int k = 0; k < descriptions.size(); ++k)
        putOnline(1, 3 + k, 428, QStringLiteral("VQ-R0816"), QStringLiteral("Hall lights"), descriptions.at(k));
    auto w = makeWindow();
    w->setWindowState(Qt::WindowNoState);
    w->resize(w->minimumSize());
    QTableWidget *t = w->deviceList();
    QTRY_COMPARE(w->size(), w->minimumSize());
    QTest::qWait(50);
    const QFontMetrics cells(t->font());
    for (const QString &d : descriptions)
        QVERIFY2(t->columnWidth(5) >= cells.horizontalAdvance(d) + 8, qPrintable(QString::number(t->columnWidth(5))));
    const QFontMetrics headers(t->horizontalHeader()->font());
    for (int c = 0; c < t->columnCount(); ++c) {
        const QString title = t->horizontalHeaderItem(c)->text();
        QVERIFY2(t->columnWidth(c) >= headers.horizontalAdvance(title) + 8, qPrintable(title));
    }
    QVERIFY(t->horizontalHeader()->stretchLastSection());
    QCOMPARE(t->horizontalScrollBar()->maximum(), 0);
}

void TestMainWindow::menusFromTable()
{
    auto w = makeWindow();
    // Every menu with its entries: text, shortcut, whether it has an icon.
    const QStringList expected{
        "&Project: &Project Config[] icon; &Search Device[] icon; &New Project[Ctrl+N] icon; &Open Project[Ctrl+O] icon; "
        "&Save Project[Ctrl+S] icon; &Save Project As[F12] icon; &Close Project[] icon",
        "&Configuration: &Software Subnet...[]",
        "&Address: &Manage Device Address[]",
        "&Network: &Configuration[]",
        "&Delete: &Delete All[Ctrl+Shift+D]; &Delete Selected Devices[Ctrl+D]",
        "&Backup&&Restore: &Device Backup[]; &Device Restore[]",
        "&Upgrade: &VOQ Mesh Hub (Zigbee Wi-Fi Gateway)[]",
        "&Export: &Export Excel[]",
        "&Font: &Default[] check; &Customize[] check",
        QString::fromUtf8("&Language: &English[] check; &Español[] check; &Ελληνικά[] check"),
        "&Developer: &Command Test For Developer[]",
        "&About: &About VOQ Configuration Software[] icon",
    };
    QStringList found;
    QCOMPARE(w->menuBar(), w->mainMenuBar);
    for (QAction *top : w->mainMenuBar->actions()) {
        QStringList entries;
        for (QAction *a : top->menu()->actions()) {
            QVERIFY(!a->isSeparator());
            QString e = a->text() + QLatin1Char('[') + a->shortcut().toString(QKeySequence::PortableText) + QLatin1Char(']');
            if (!a->icon().isNull())
                e += QStringLiteral(" icon");
            if (a->isCheckable())
                e += QStringLiteral(" check");
            entries << e;
        }
        found << top->text() + QStringLiteral(": ") + entries.join(QStringLiteral("; "));
    }
    QCOMPARE(found, expected);
    // The network entry stays in its menu on every platform.
    QAction *network = w->mainMenuBar->actions().at(3)->menu()->actions().at(0);
    QCOMPARE(network->menuRole(), QAction::NoRole);
    QCOMPARE(network->parent(), w.get());

    // An entry reaches its slot: Delete All on an empty list reports.
    QSignalSpy messages(w.get(), &MyMainWindow::signalsMessage);
    w->mainMenuBar->actions().at(4)->menu()->actions().at(0)->trigger();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(), QStringLiteral("No devices to be deleted!"));
}

void TestMainWindow::title_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("storedAfter");
    const QString path = voqtest::appDir() + QStringLiteral("/projects/home one.db3");
    QTest::newRow("none") << QString() << false << QStringLiteral("VOQ Configuration Software(New Project)") << QString();
    QTest::newRow("existing") << path << true << QStringLiteral("VOQ Configuration Software(%1)").arg(path) << path;
    QTest::newRow("deleted") << path << false << QStringLiteral("VOQ Configuration Software(New Project)") << QString();
}

void TestMainWindow::title()
{
    QFETCH(QString, stored);
    QFETCH(bool, fileExists);
    QFETCH(QString, title);
    QFETCH(QString, storedAfter);
    if (!stored.isEmpty()) {
        QDir().mkpath(QFileInfo(stored).path());
        QFile::remove(stored);
        if (fileExists) {
            QFile f(stored);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    setConfig(QStringLiteral("project"), QStringLiteral("project_name"), stored);
    auto w = makeWindow();
    QCOMPARE(w->windowTitle(), title);
    QString after;
    getConfig(QStringLiteral("project"), QStringLiteral("project_name"), after);
    QCOMPARE(after, storedAfter);
}

void TestMainWindow::checkMarks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fontSelect");
    QTest::addColumn<QString>("checked");   // language entry, then font entry
    QTest::newRow("english default") << "english" << "0" << "EN DEF";
    QTest::newRow("spanish custom") << "spanish" << "1" << "ES CUS";
    QTest::newRow("other language is greek") << "french" << "2" << "EL CUS";
    QTest::newRow("case matters") << "English" << "x" << "EL DEF";
    QTest::newRow("negative font is default") << "greek" << "-1" << "EL DEF";
}

void TestMainWindow::checkMarks()
{
    QFETCH(QString, language);
    QFETCH(QString, fontSelect);
    QFETCH(QString, checked);
    const QString oldLanguage = gl_language;
    const QString oldFont = gl_font_select;
    gl_language = language;
    gl_font_select = fontSelect;
    auto w = makeWindow();
    gl_language = oldLanguage;
    gl_font_select = oldFont;
    QStringList marks;
    if (w->englishAction->isChecked())
        marks << "EN";
    if (w->spanishAction->isChecked())
        marks << "ES";
    if (w->greekAction->isChecked())
        marks << "EL";
    if (w->fontDefaultAction->isChecked())
        marks << "DEF";
    if (w->fontCustomizeAction->isChecked())
        marks << "CUS";
    QCOMPARE(marks.join(' '), checked);
}

void TestMainWindow::translatedTexts()
{
    // Menus, columns and status texts go through the translation of the
    // window's context.
    const QString oldLanguage = gl_language;
    gl_language = QStringLiteral("spanish");
    changeLanguage();
    putOnline(1, 3, 424, QStringLiteral("VQ-R0410"), QString(), QString());
    auto w = makeWindow();
    gl_language = oldLanguage;
    changeLanguage();
    QCOMPARE(w->mainMenuBar->actions().at(0)->text(), QStringLiteral("&Proyecto"));
    QCOMPARE(w->mainMenuBar->actions().at(0)->menu()->actions().at(2)->text(), QStringLiteral("&Nuevo proyecto"));
    QCOMPARE(w->deviceList()->horizontalHeaderItem(4)->text(), QStringLiteral("Comentario"));
    QCOMPARE(w->totalDevicesText(), QString::fromUtf8("Total de dispositivos: 1"));
    QCOMPARE(w->windowTitle(), QStringLiteral("VOQ Configuration Software(Nuevo proyecto)"));
    QVERIFY(w->spanishAction->isChecked());
}

void TestMainWindow::startTimerOpensLinkOnce()
{
    QSignalSpy status(&gl_socket, &BroadcastSocket::networkChanged);
    auto w = std::make_unique<VOQNodescout>();
    QVERIFY(w->networkTimerActive());
    QCOMPARE(gl_socket.localUdpPort(), quint16(0));
    QTRY_VERIFY(gl_socket.localUdpPort() != 0);
    const quint16 port = gl_socket.localUdpPort();
    QVERIFY(!w->networkTimerActive());
    QTRY_COMPARE(w->networkStatusText(), QStringLiteral("Success"));
    QTRY_VERIFY(w->isEnabled());
    // The timer is not single-shot, yet the link is opened once: the same
    // socket stays bound.
    QTest::qWait(300);
    QCOMPARE(gl_socket.localUdpPort(), port);
    QCOMPARE(status.size(), 0);
}

void TestMainWindow::loginKeptWhileTaskRuns()
{
    auto w = makeWindow();
    // A task of the window is running (its end is still to be handled by
    // the event loop) when the link is opened again: the login waits for it.
    QVERIFY(w->startTask(99));
    w->slotOpenNetwork();
    QCOMPARE(w->networkStatusText(), QString());
    QVERIFY(w->threadRunning());
    QTRY_COMPARE(w->networkStatusText(), QStringLiteral("Success"));
    QTRY_VERIFY(!w->threadRunning());
    QVERIFY(w->isEnabled());
}

void TestMainWindow::windowHasNoContextMenu()
{
    auto w = makeWindow();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QTimer::singleShot(200, [] {
        // A blocking menu would still be open here; close it so the test ends.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    QApplication::sendEvent(w.get(), &event);
    QCOMPARE(w->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestMainWindow::listContextMenu()
{
    auto w = makeWindow();
    w->customContextMenuRequested(QPoint(3, 3));
    QMenu *menu = w->deviceList()->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    QStringList entries;
    for (QAction *a : menu->actions()) {
        QVERIFY(a->isEnabled());
        entries << a->text() + QLatin1Char('[') + a->shortcut().toString(QKeySequence::PortableText) + QLatin1Char(']');
    }
    QCOMPARE(entries, (QStringList{"&Delete All[Ctrl+Shift+D]", "&Delete Selected Devices[Ctrl+D]",
                                   "&Clear New Devices Color[]", "&Clear Changing Devices Color[]",
                                   "&Format To Factory Settings[]", "&Reset Device[]"}));
    // The menu does not block and goes away once closed.
    menu->close();
    QTRY_VERIFY(!w->deviceList()->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
}

// ---------------------------------------------------------------------------
// Announcements

void TestMainWindow::announcementFromSimulatedDevice()
{
    putOnline(1, 3, 424, QStringLiteral("VQ-R0410"), QString(), QStringLiteral("Relay"));
    voqtest::BusSim sim;
    QVERIFY2(sim.start(QJsonArray{QJsonObject{{"subnet", 1}, {"device", 20}, {"type", 600}},
                                  QJsonObject{{"subnet", 1}, {"device", 21}, {"type", 424}}}),
             qPrintable(sim.error()));
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    const quint16 port = gl_socket.localUdpPort();
    QVERIFY(port != 0);
    auto push = [&](int device) {
        return sim.command({{"cmd", "push"}, {"device", QJsonArray{1, device}}, {"op", 0x0284},
                            {"to", QJsonArray{"127.0.0.1", port}}})
            .value("ok").toBool();
    };

    QVERIFY(push(20));
    QTRY_COMPARE(t->rowCount(), 2);
    QCOMPARE(rowTexts(t, 1), (QStringList{"1", "20", "VQ-D0602", "", "Dimmer module, 6 channels, 2 A"}));
    QCOMPARE(markOf(t, 1), 1);
    QVERIFY(rowPainted(t, 1, Qt::green, Qt::black));
    QCOMPARE(iconImage(t->item(1, 0)->icon()), iconImage(QStringLiteral(":/myImages/icons/ok.ico")));
    QCOMPARE(w->totalDevicesText(), QStringLiteral("Total Devices: 2"));
    QCOMPARE(sqlite(QStringLiteral("select status,type,info,model,remark,desc from tbl_online where subnet_id=1 and dev_id=20")),
             QStringLiteral("1|600|1-20-VQ-D0602|VQ-D0602||Dimmer module, 6 channels, 2 A"));

    // Five seconds later: ignored. A second device's announcement sent
    // after it shows that the first one has been through the window.
    g_nowMs += 5000;
    QVERIFY(push(20));
    QVERIFY(push(21));
    QTRY_COMPARE(t->rowCount(), 3);
    QCOMPARE(markOf(t, 1), 1);
    QVERIFY(rowPainted(t, 1, Qt::green, Qt::black));
    QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_online where subnet_id=1 and dev_id=20")), QStringLiteral("1"));

    // Eight seconds after the first handled one: seen again, yellow, texts kept.
    g_nowMs += 3000;
    QVERIFY(push(20));
    QTRY_COMPARE(markOf(t, 1), 2);
    QVERIFY(rowPainted(t, 1, Qt::yellow, Qt::black));
    QCOMPARE(rowTexts(t, 1), (QStringList{"1", "20", "VQ-D0602", "", "Dimmer module, 6 channels, 2 A"}));
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_online")), QStringLiteral("3"));
}

void TestMainWindow::announcementFilter_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("handled");
    const QByteArray good = announcement(1, 20, 600);
    QByteArray badCrc = good;
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x01);
    QByteArray badStart = good;
    badStart[14] = char(0xAB);
    QByteArray cut = good.left(26);
    QByteArray lengthPastEnd = good;
    lengthPastEnd[16] = char(40);
    const quint8 ip[4] = {127, 0, 0, 1};
    QTest::newRow("to everyone") << good << true;
    QTest::newRow("to another device") << announcement(1, 20, 600, 0x0284, 3, 99) << true;
    QTest::newRow("with data") << BusFrame::buildStandard(ip, 1, 20, 600, 0x0284, 1, 254, "abc") << true;
    QTest::newRow("other operation") << announcement(1, 20, 600, 0x0285) << false;
    QTest::newRow("wrong crc") << badCrc << false;
    QTest::newRow("wrong start code") << badStart << false;
    QTest::newRow("26 bytes") << cut << false;
    QTest::newRow("length byte past the datagram") << lengthPastEnd << false;
}

void TestMainWindow::announcementFilter()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, handled);
    auto w = makeWindow();
    QByteArray copy = frame;
    w->dataIsComming(reinterpret_cast<unsigned char *>(copy.data()), copy.size(), QHostAddress(QStringLiteral("127.0.0.1")));
    w->flushAnnouncements();
    QCOMPARE(w->deviceList()->rowCount(), handled ? 1 : 0);
    QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_online")), handled ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(w->announcedTargets().size(), handled ? 1 : 0);
}

void TestMainWindow::announcementBurst()
{
    // Many devices at once (a whole installation powering up): each is
    // listed once, in the order heard, in the list and in tbl_online; one
    // already listed turns yellow; one heard twice within 8 s once.
    putOnline(3, 1, 600, QStringLiteral("VQ-D0602"), QString(), QString());
    auto w = makeWindow();
    const QHostAddress from(QStringLiteral("127.0.0.1"));
    auto hear = [&](quint8 subnet, quint8 device) {
        QByteArray frame = announcement(subnet, device, 600);
        w->dataIsComming(reinterpret_cast<unsigned char *>(frame.data()), frame.size(), from);
    };
    for (int i = 0; i < 600; ++i)
        hear(quint8(10 + i / 200), quint8(1 + i % 200));
    hear(3, 1);
    hear(10, 1);
    w->flushAnnouncements();
    QTableWidget *t = w->deviceList();
    QCOMPARE(t->rowCount(), 601);
    QCOMPARE(w->totalDevicesText(), QStringLiteral("Total Devices: 601"));
    QCOMPARE(rowTexts(t, 1).mid(0, 3), (QStringList{"10", "1", "VQ-D0602"}));
    QCOMPARE(rowTexts(t, 600).mid(0, 2), (QStringList{"12", "200"}));
    QCOMPARE(markOf(t, 0), 2);
    QVERIFY(rowPainted(t, 0, Qt::yellow, Qt::black));
    QCOMPARE(markOf(t, 1), 1);
    QCOMPARE(sqlite(QStringLiteral("select count(*),count(distinct subnet_id*256+dev_id),sum(status) from tbl_online")),
             QStringLiteral("601|601|601"));
    QCOMPARE(w->isExist(12, 200), 600);
    QCOMPARE(w->isExist(12, 201), -1);
}

void TestMainWindow::refreshKeepsTextsWhenTypeSame()
{
    putOnline(1, 20, 600, QStringLiteral("Custom model"), QStringLiteral("kitchen"), QStringLiteral("own text"));
    auto w = makeWindow();
    QByteArray f = announcement(1, 20, 600);
    w->dataIsComming(reinterpret_cast<unsigned char *>(f.data()), f.size(), QHostAddress(QStringLiteral("127.0.0.1")));
    w->flushAnnouncements();
    QTableWidget *t = w->deviceList();
    QCOMPARE(rowTexts(t, 0), (QStringList{"1", "20", "Custom model", "kitchen", "own text"}));
    QCOMPARE(markOf(t, 0), 2);
    QVERIFY(rowPainted(t, 0, Qt::yellow, Qt::black));
    QCOMPARE(sqlite(QStringLiteral("select type,model,remark,desc from tbl_online")),
             QStringLiteral("600|Custom model|kitchen|own text"));
}

void TestMainWindow::refreshWithNewTypeClearsComment()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QStringLiteral("kitchen"), QStringLiteral("Dimmer"));
    auto w = makeWindow();
    QByteArray f = announcement(1, 20, 424);
    w->dataIsComming(reinterpret_cast<unsigned char *>(f.data()), f.size(), QHostAddress(QStringLiteral("127.0.0.1")));
    w->flushAnnouncements();
    QTableWidget *t = w->deviceList();
    QCOMPARE(rowTexts(t, 0), (QStringList{"1", "20", "VQ-R0410", "", "Relay module, 4 channels, 10 A"}));
    QCOMPARE(markOf(t, 0), 2);
    QVERIFY(rowPainted(t, 0, Qt::yellow, Qt::black));
    QCOMPARE(sqlite(QStringLiteral("select type,info,model,remark,desc from tbl_online")),
             QStringLiteral("424|1-20-VQ-R0410|VQ-R0410||Relay module, 4 channels, 10 A"));
}

void TestMainWindow::refreshStoresOnlineStatus()
{
    // A listed device stored offline announces itself: the list shows it
    // online, and so does tbl_online, so a rebuild keeps it online.
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QString(), QStringLiteral("Dimmer"), 0);
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    QCOMPARE(t->item(0, 0)->data(VOQNodescout::StatusRole).toInt(), 0);
    QByteArray f = announcement(1, 20, 600);
    w->dataIsComming(reinterpret_cast<unsigned char *>(f.data()), f.size(), QHostAddress(QStringLiteral("127.0.0.1")));
    w->flushAnnouncements();
    QCOMPARE(t->item(0, 0)->data(VOQNodescout::StatusRole).toInt(), 1);
    QCOMPARE(iconImage(t->item(0, 0)->icon()), iconImage(QStringLiteral(":/myImages/icons/ok.ico")));
    QCOMPARE(sqlite(QStringLiteral("select status from tbl_online where subnet_id=1 and dev_id=20")), QStringLiteral("1"));
    w->updateList();
    QCOMPARE(t->item(0, 0)->data(VOQNodescout::StatusRole).toInt(), 1);
}

void TestMainWindow::unknownTypeGetsHexModel()
{
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_map_type where type=?"), {0x80AF}));
    auto w = makeWindow();
    w->addOrRefreshDevice(4, 7, 0x80AF);
    QCOMPARE(rowTexts(w->deviceList(), 0), (QStringList{"4", "7", "0X80AF", "", ""}));
    QCOMPARE(sqlite(QStringLiteral("select info,model,desc from tbl_online")), QStringLiteral("4-7-0X80AF|0X80AF|"));
}

void TestMainWindow::statusAndCommentReports()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QStringLiteral("old"), QStringLiteral("Dimmer"));
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    const QImage ok = iconImage(QStringLiteral(":/myImages/icons/ok.ico"));
    // Same status with another type: the icon stays.
    emit gl_socket.signalsUpdateStatus(1, 20, 0x812A, true);
    QCOMPARE(iconImage(t->item(0, 0)->icon()), ok);
    // Offline, then online as a KEP device.
    emit gl_socket.signalsUpdateStatus(1, 20, 600, false);
    QCOMPARE(t->item(0, 0)->data(VOQNodescout::StatusRole).toInt(), 0);
    QCOMPARE(iconImage(t->item(0, 0)->icon()), iconImage(QStringLiteral(":/myImages/icons/cancel.ico")));
    emit gl_socket.signalsUpdateStatus(1, 20, 0x812A, true);
    QCOMPARE(iconImage(t->item(0, 0)->icon()), iconImage(QStringLiteral(":/myImages/png/zigbee/zigbee_online.png")));
    // Reports from a worker thread arrive queued.
    QThread *worker = QThread::create([] { emit gl_socket.signalsUpdateComment(1, 20, QStringLiteral("Living Room")); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(t->item(0, 4)->text(), QStringLiteral("Living Room"));
    // Unlisted devices are ignored; nothing else changes.
    emit gl_socket.signalsUpdateComment(9, 9, QStringLiteral("x"));
    emit gl_socket.signalsUpdateStatus(9, 9, 600, false);
    QCOMPARE(t->rowCount(), 1);
    QCOMPARE(markOf(t, 0), 0);
    // The status report does not write the table (the bus code does).
    QCOMPARE(sqlite(QStringLiteral("select status,remark from tbl_online")), QStringLiteral("1|old"));
}

void TestMainWindow::clearColours()
{
    putOnline(1, 1, 600, QStringLiteral("A"), QString(), QString());
    auto w = makeWindow();
    w->addOrRefreshDevice(1, 2, 600);   // new
    w->addOrRefreshDevice(1, 1, 600);   // changed
    w->addOrRefreshDevice(1, 3, 424);   // new
    QTableWidget *t = w->deviceList();
    QCOMPARE(QList<int>({markOf(t, 0), markOf(t, 1), markOf(t, 2)}), QList<int>({2, 1, 1}));
    w->onContextMenuClearNewDevicesColor();
    const QColor base = w->palette().color(QPalette::Base);
    QCOMPARE(QList<int>({markOf(t, 0), markOf(t, 1), markOf(t, 2)}), QList<int>({2, 0, 0}));
    QVERIFY(rowPainted(t, 0, Qt::yellow, Qt::black));
    QVERIFY(rowPainted(t, 1, base, Qt::black));
    QVERIFY(rowPainted(t, 2, base, Qt::black));
    w->onContextMenuClearChangingDevicesColor();
    QCOMPARE(markOf(t, 0), 0);
    QVERIFY(rowPainted(t, 0, base, Qt::black));
}

void TestMainWindow::clearedColoursOnDarkPalette()
{
    auto w = makeWindow();
    QPalette dark = w->palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    w->setPalette(dark);
    w->addOrRefreshDevice(1, 2, 600);
    w->onContextMenuClearNewDevicesColor();
    QVERIFY(rowPainted(w->deviceList(), 0, QColor(30, 30, 30), Qt::white));
}

void TestMainWindow::pictureOfClickedDevice()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QString(), QString());
    auto w = makeWindow();
    // A catalogue picture that is not among the resources, and a name that
    // tries to leave the model folder: both show the unknown picture.
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("update tbl_map_type set picture='../png/logo.png' where type=600")));
    w->picture()->setPixmap(QPixmap());
    w->itemClicked(w->deviceList()->item(0, 3));
    const QImage unknown = QPixmap(QStringLiteral(":/myImages/jpg/model/unknown.jpg")).toImage();
    QVERIFY(!unknown.isNull());
    QCOMPARE(w->picture()->pixmap(Qt::ReturnByValue).toImage(), unknown);
}

// ---------------------------------------------------------------------------
// Deleting

void TestMainWindow::deleteAll()
{
    putOnline(1, 3, 600, QStringLiteral("A"), QString(), QString());
    putOnline(1, 9, 600, QStringLiteral("B"), QString(), QString());
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    w->itemDoubleClicked(t->item(0, 1));
    QCOMPARE(w->openDeviceWindows().size(), 1);

    m_prompts.answer = QMessageBox::No;
    w->onDeleteAll();
    QCOMPARE(m_prompts.asked, QStringList{"Warning|You try to delete all devices,are you sure?"});
    QCOMPARE(m_prompts.buttons[0], QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(m_prompts.defaults[0], QMessageBox::NoButton);
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_online")), QStringLiteral("2"));
    QCOMPARE(w->openDeviceWindows().size(), 1);

    QByteArray f = announcement(1, 20, 600);
    w->dataIsComming(reinterpret_cast<unsigned char *>(f.data()), f.size(), QHostAddress(QStringLiteral("127.0.0.1")));
    w->flushAnnouncements();
    QCOMPARE(t->rowCount(), 3);

    m_prompts.answer = QMessageBox::Yes;
    w->onDeleteAll();
    QCOMPARE(t->rowCount(), 0);
    QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_online")), QStringLiteral("0"));
    QCOMPARE(w->openDeviceWindows().size(), 0);
    QCOMPARE(liveWindows(w.get()), 0);
    QCOMPARE(w->totalDevicesText(), QStringLiteral("Total Devices: 0"));
    QVERIFY(w->announcedTargets().isEmpty());

    // The next announcement is handled at once: a new green row.
    w->dataIsComming(reinterpret_cast<unsigned char *>(f.data()), f.size(), QHostAddress(QStringLiteral("127.0.0.1")));
    w->flushAnnouncements();
    QCOMPARE(t->rowCount(), 1);
    QCOMPARE(markOf(t, 0), 1);
    QVERIFY(rowPainted(t, 0, Qt::green, Qt::black));
}

void TestMainWindow::deleteAllEmptyList()
{
    auto w = makeWindow();
    QSignalSpy messages(w.get(), &MyMainWindow::signalsMessage);
    w->onDeleteAll();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(), QStringLiteral("No devices to be deleted!"));
    QCOMPARE(messages[0][1].value<InfoAudioType>(), InfoAudioError);
    QVERIFY(m_prompts.asked.isEmpty());
}

void TestMainWindow::deleteSelected()
{
    putOnline(1, 3, 600, QStringLiteral("A"), QString(), QString());
    putOnline(1, 9, 600, QStringLiteral("B"), QString(), QString());
    putOnline(2, 5, 600, QStringLiteral("C"), QString(), QString());
    putOnline(2, 6, 600, QStringLiteral("D"), QString(), QString());
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    w->itemDoubleClicked(t->item(1, 1));   // 1-9
    w->itemDoubleClicked(t->item(2, 1));   // 2-5
    QCOMPARE(w->openDeviceWindows().size(), 2);
    // Mark a row so that the rebuild shows it loses its mark.
    w->addOrRefreshDevice(2, 6, 600);

    t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 5), true);
    t->setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 5), true);
    m_prompts.answer = QMessageBox::No;
    w->onDeleteSelected();
    QCOMPARE(m_prompts.asked, QStringList{"Warning|You try to delete the selected devices,are you sure?"});
    QCOMPARE(t->rowCount(), 4);
    QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_online")), QStringLiteral("4"));

    m_prompts.answer = QMessageBox::Yes;
    w->onDeleteSelected();
    QCOMPARE(addresses(t), (QStringList{"1-9", "2-6"}));
    QCOMPARE(markOf(t, 1), 0);
    QCOMPARE(sqlite(QStringLiteral("select subnet_id||'-'||dev_id from tbl_online order by subnet_id,dev_id")),
             QStringLiteral("1-9\n2-6"));
    QCOMPARE(w->openDeviceWindows().size(), 1);
    QCOMPARE(w->openDeviceWindows().at(0)->deviceId, 9);
    QCOMPARE(liveWindows(w.get()), 1);
    QCOMPARE(w->totalDevicesText(), QStringLiteral("Total Devices: 2"));
}

void TestMainWindow::deleteSelectedNothingSelected()
{
    putOnline(1, 3, 600, QStringLiteral("A"), QString(), QString());
    auto w = makeWindow();
    w->deviceList()->clearSelection();
    QSignalSpy messages(w.get(), &MyMainWindow::signalsMessage);
    w->onDeleteSelected();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(), QStringLiteral("Please select devices firstly!"));
    QVERIFY(m_prompts.asked.isEmpty());
    QCOMPARE(w->deviceList()->rowCount(), 1);
}

// ---------------------------------------------------------------------------
// Device windows

void TestMainWindow::doubleClickTwiceLeavesOneWindow()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QStringLiteral("hall"), QStringLiteral("Dimmer"));
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    const QRect cell = t->visualItemRect(t->item(0, 3));
    auto doubleClick = [&] {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::qWait(50);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };
    doubleClick();
    QTRY_COMPARE(w->openDeviceWindows().size(), 1);
    MainPlatform *first = w->openDeviceWindows().at(0);
    QCOMPARE(first->subnetId, 1);
    QCOMPARE(first->deviceId, 20);
    QCOMPARE(first->deviceType, 600);
    QCOMPARE(first->info, QStringLiteral("1-20-VQ-D0602"));
    QCOMPARE(first->model, QStringLiteral("VQ-D0602"));
    QCOMPARE(first->desc, QStringLiteral("Dimmer"));
    QVERIFY(first->isVisible());
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    QPointer<MainPlatform> firstGuard(first);

    doubleClick();
    QTRY_VERIFY(firstGuard.isNull());
    QCOMPARE(w->openDeviceWindows().size(), 1);
    QCOMPARE(liveWindows(w.get()), 1);
    QVERIFY(w->openDeviceWindows().at(0)->isVisible());
}

void TestMainWindow::userClosedWindowLeavesList()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QString(), QString());
    auto w = makeWindow();
    w->itemDoubleClicked(w->deviceList()->item(0, 2));
    QCOMPARE(w->openDeviceWindows().size(), 1);
    w->openDeviceWindows().at(0)->close();
    QTRY_COMPARE(w->openDeviceWindows().size(), 0);
    w->itemDoubleClicked(w->deviceList()->item(0, 2));
    QCOMPARE(w->openDeviceWindows().size(), 1);
    // A row whose table row went meanwhile opens nothing.
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online")));
    w->itemDoubleClicked(w->deviceList()->item(0, 2));
    QCOMPARE(w->openDeviceWindows().size(), 0);
    QCOMPARE(liveWindows(w.get()), 0);
}

void TestMainWindow::hubOpenAndClose()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QString(), QString());
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    // Unlisted device: a green row, a table row, then its window.
    emit gl_socket.signalsOpen(3, 7, 424);
    QCOMPARE(addresses(t), (QStringList{"1-20", "3-7"}));
    QCOMPARE(markOf(t, 1), 1);
    QCOMPARE(sqlite(QStringLiteral("select model from tbl_online where subnet_id=3 and dev_id=7")), QStringLiteral("VQ-R0410"));
    QCOMPARE(w->openDeviceWindows().size(), 1);
    QCOMPARE(w->openDeviceWindows().at(0)->model, QStringLiteral("VQ-R0410"));
    // Again: the window is replaced and the row turns yellow.
    emit gl_socket.signalsOpen(3, 7, 424);
    QCOMPARE(markOf(t, 1), 2);
    QCOMPARE(w->openDeviceWindows().size(), 1);
    QCOMPARE(liveWindows(w.get()), 1);
    // Close request from a worker: row, table row and window go.
    QThread *worker = QThread::create([] { emit gl_socket.signalsClose(3, 7); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(t->rowCount(), 1);
    QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_online where subnet_id=3")), QStringLiteral("0"));
    QCOMPARE(w->openDeviceWindows().size(), 0);
    QCOMPARE(liveWindows(w.get()), 0);
    QCOMPARE(markOf(t, 0), 0);
}

void TestMainWindow::newProjectReloadsAndReopensLink()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QString(), QString());
    auto w = makeWindow();
    w->itemDoubleClicked(w->deviceList()->item(0, 1));
    QCOMPARE(w->openDeviceWindows().size(), 1);
    QSignalSpy messages(w.get(), &MyMainWindow::signalsMessage);
    QSignalSpy projectDone(w.get(), &VOQNodescout::signalsOpenProject);
    w->onVOQNodescoutProjectNew();
    // The task empties the tool database on the worker; afterwards the
    // window reloads the list and opens the link again.
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(projectDone.size(), 1);
    QCOMPARE(messages[0][0].toString(), QStringLiteral("Success!"));
    QCOMPARE(messages[0][1].value<InfoAudioType>(), InfoAudioSuccess);
    QCOMPARE(w->deviceList()->rowCount(), 0);
    QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_online")), QStringLiteral("0"));
    QCOMPARE(w->openDeviceWindows().size(), 0);
    QCOMPARE(liveWindows(w.get()), 0);
    QCOMPARE(w->windowTitle(), QStringLiteral("VOQ Configuration Software(New Project)"));
    QVERIFY(w->networkTimerActive());
    QTRY_VERIFY(!w->networkTimerActive());
    QTRY_COMPARE(w->networkStatusText(), QStringLiteral("Success"));
    QTRY_VERIFY(w->isEnabled());
}

void TestMainWindow::addressChangeFollowsWindow()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QStringLiteral("hall"), QString());
    auto w = makeWindow();
    w->itemDoubleClicked(w->deviceList()->item(0, 1));
    MainPlatform *window = w->openDeviceWindows().at(0);
    // Reported by the bus code on the worker.
    QThread *worker = QThread::create([] { emit gl_socket.signalsUpdateAddress(1, 30, 600, 1, 20); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(addresses(w->deviceList()), QStringList{"1-30"});
    QCOMPARE(sqlite(QStringLiteral("select subnet_id,dev_id from tbl_online")), QStringLiteral("1|30"));
    QCOMPARE(w->openDeviceWindows().size(), 1);
    QCOMPARE(w->openDeviceWindows().at(0), window);
    QCOMPARE(window->deviceId, 30);
}

void TestMainWindow::languageAndFontEntries()
{
    const QString oldLanguage = gl_language;
    auto w = makeWindow();
    // Spanish, restart declined: stored and marked, this instance goes on.
    m_prompts.answer = QMessageBox::No;
    w->spanishAction->trigger();
    QCOMPARE(gl_language, QStringLiteral("spanish"));
    QString stored;
    getConfig(QStringLiteral("project"), QStringLiteral("language"), stored);
    QCOMPARE(stored, QStringLiteral("spanish"));
    QVERIFY(w->spanishAction->isChecked());
    QVERIFY(!w->englishAction->isChecked());
    QCOMPARE(m_prompts.asked.size(), 1);
    w->englishAction->trigger();
    QCOMPARE(gl_language, QStringLiteral("english"));
    QVERIFY(w->englishAction->isChecked());
    gl_language = oldLanguage;
    changeLanguage();
    // Default font: stored as chosen and marked.
    w->fontDefaultAction->trigger();
    getConfig(QStringLiteral("project"), QStringLiteral("font_select"), stored);
    QCOMPARE(stored, QStringLiteral("0"));
    QVERIFY(w->fontDefaultAction->isChecked());
    QVERIFY(!w->fontCustomizeAction->isChecked());
}

void TestMainWindow::maintenanceNeedsSelection()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QString(), QString());
    auto w = makeWindow();
    w->deviceList()->clearSelection();
    QSignalSpy messages(w.get(), &MyMainWindow::signalsMessage);
    w->onContextMenuResetDevice();
    w->onContextMenuFormatToFactorySettings();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0][0].toString(), QStringLiteral("Please select devices firstly!"));
    QVERIFY(!w->threadRunning());
}

void TestMainWindow::editorAndMonitorWindows()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QString(), QString());
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    // The monitor leaves device windows open; a second request brings the
    // same window.
    w->itemDoubleClicked(t->item(0, 1));
    w->onDeveloperCommand();
    w->onDeveloperCommand();
    QCOMPARE(w->findChildren<Developer *>().size(), 1);
    QCOMPARE(w->openDeviceWindows().size(), 1);
    // The editor closes device windows every time, also when it exists.
    w->onVOQNodescoutProjectConfig();
    QCOMPARE(w->openDeviceWindows().size(), 0);
    w->itemDoubleClicked(t->item(0, 1));
    w->onVOQNodescoutProjectConfig();
    QCOMPARE(w->openDeviceWindows().size(), 0);
    QCOMPARE(w->findChildren<ProjectPlatform *>().size(), 1);
    // Closed, it is made anew on the next request.
    ProjectPlatform *editor = w->findChild<ProjectPlatform *>();
    editor->close();
    QTRY_COMPARE(w->findChildren<ProjectPlatform *>().size(), 0);
    w->onVOQNodescoutProjectConfig();
    QCOMPARE(w->findChildren<ProjectPlatform *>().size(), 1);
}

void TestMainWindow::dialogsAndWhatFollows()
{
    putOnline(1, 20, 600, QStringLiteral("VQ-D0602"), QString(), QString());
    auto w = makeWindow();
    QTableWidget *t = w->deviceList();
    w->itemDoubleClicked(t->item(0, 1));
    // A search closed without adding: windows and list untouched.
    m_prompts.dialogResult = QDialog::Rejected;
    w->onVOQNodescoutProjectSearchDevice();
    QCOMPARE(w->openDeviceWindows().size(), 1);
    w->addOrRefreshDevice(1, 21, 600);
    QCOMPARE(t->rowCount(), 2);
    // Accepted (tbl_online rewritten): windows closed, list reloaded.
    m_prompts.dialogResult = QDialog::Accepted;
    QVERIFY(gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online where dev_id=20")));
    w->onVOQNodescoutProjectSearchDevice();
    QCOMPARE(w->openDeviceWindows().size(), 0);
    QCOMPARE(addresses(t), QStringList{"1-21"});
    QCOMPARE(markOf(t, 0), 0);
    // Network configuration confirmed: the link is opened again.
    w->slotUpdateNetworkStatus(false, QStringLiteral("marker"));
    w->onNetworkConfig();
    QTRY_COMPARE(w->networkStatusText(), QStringLiteral("Success"));
    m_prompts.dialogResult = QDialog::Rejected;
    w->slotUpdateNetworkStatus(false, QStringLiteral("marker"));
    w->onNetworkConfig();
    QTest::qWait(50);
    QCOMPARE(w->networkStatusText(), QStringLiteral("marker"));
    // The dialogs whose result is not used.
    w->onConfigurationSubnet();
    w->onDeviceBackup();
    w->onDeviceRestore();
    w->onUpgradeVoqMeshHub();
    w->onAbout();
    QCOMPARE(m_prompts.dialogs, (QStringList{"SearchDlg", "SearchDlg", "NetworkConfigDlg", "NetworkConfigDlg", "ConfigIdDlg",
                                             "MenuBackupDlg", "MenuRestoreDlg", "ZigbeeGatewayDlg", "AboutDlg"}));
    // Export of an empty list.
    QSignalSpy messages(w.get(), &MyMainWindow::signalsMessage);
    m_prompts.answer = QMessageBox::Yes;
    w->onDeleteAll();
    w->onExportExcel();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(), QStringLiteral("No Devices!"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
