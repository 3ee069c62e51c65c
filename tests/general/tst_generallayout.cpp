// The General page's form: captions, group order, the right column for the
// variants, the value colours and the enabled state of its controls, with
// the values of a read from a simulated relay module.
//
// With VOQ_SHOWCASE_MS set the page stays on screen that long after the
// read (for a screenshot under a real X server).
#include "BusSim.h"
#include "TestApp.h"

#include "app/startup/Startup.h"
#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "pages/general/GeneralTemplate0.h"
#include "pages/general/GeneralTemplate1.h"
#include "pages/general/ManualProgrammingGroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Group boxes in the order they stand on the page, top to bottom.
QStringList boxTitles(QWidget *page)
{
    QList<QGroupBox *> boxes = page->findChildren<QGroupBox *>();
    std::sort(boxes.begin(), boxes.end(), [page](QGroupBox *a, QGroupBox *b) {
        return a->mapTo(page, QPoint()).y() < b->mapTo(page, QPoint()).y();
    });
    QStringList titles;
    for (QGroupBox *box : boxes)
        if (box->isVisibleTo(page))
            titles << box->title();
    return titles;
}

} // namespace

class TestGeneralLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void framework_data();
    void framework();
    void relayPageAfterRead();
    void translatedInItsOwnClass();
    void cleanupTestCase();

private:
    voqtest::BusSim m_sim;
};

void TestGeneralLayout::initTestCase()
{
    voqtest::startCore();
    const QJsonArray devices{QJsonObject{{"subnet", 1}, {"device", 12}, {"type", 428}, {"firmware", "VOQ-R8 V2.05"},
                                         {"remark", "Living room"}, {"mac", "5343A1B2C3D4E5F6"},
                                         {"memory", QJsonObject{{"manual", "00"}}}}};
    QVERIFY2(m_sim.start(devices), qPrintable(m_sim.error()));
    BroadcastSocket::setTimeoutScale(0.05);
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("192.168.1.20");
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = m_sim.udpPort();
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    gl_socket.setId(1, 254);
    QVERIFY(gl_socket.createSocket());
    gl_sqlite3db.execDML(QStringLiteral("delete from tbl_online"));
    for (int dev : {3, 12, 40})
        gl_sqlite3db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc)"
                                            " values(1,1,?,428,?,'VOQ-R8','','')"),
                             {dev, QStringLiteral("1-%1-VOQ-R8").arg(dev)});
}

void TestGeneralLayout::framework_data()
{
    QTest::addColumn<bool>("relay");
    QTest::addColumn<QStringList>("boxes");
    const QStringList common{"Select Devices", "Address", "Device Comment", "MAC Address", "Modify Address"};
    QTest::newRow("GeneralTemplate0") << false << common;
    QTest::newRow("GeneralTemplate1") << true << (QStringList(common) << "Manual Programming");
}

void TestGeneralLayout::framework()
{
    QFETCH(bool, relay);
    QFETCH(QStringList, boxes);
    std::unique_ptr<GeneralPageBase> page;
    if (relay)
        page = std::make_unique<GeneralTemplate1>();
    else
        page = std::make_unique<GeneralTemplate0>();
    page->resize(900, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(page->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(page->windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(boxTitles(page.get()), boxes);
    QVERIFY(page->devicePicker()->minimumWidth() >= 200);
    QVERIFY(!page->devicePicker()->isEditable());
    QVERIFY(page->macEdit()->isReadOnly());
    QCOMPARE(page->commentEdit()->maxLength(), 20);
    // The right column holds nothing yet but its stretch.
    QCOMPARE(page->rightColumn()->count(), 1);
    // Values stand out from the captions.
    const QPalette expected = changeTextColor(page->palette().color(QPalette::Base), 0);
    for (ThreadLabel *value : {page->firmwareValue(), page->modelValue(), page->subnetValue(), page->deviceValue()})
        QCOMPARE(value->palette().color(QPalette::WindowText), expected.color(QPalette::WindowText));
    // The Save buttons stand at the right end of their rows.
    for (QPushButton *save : {page->commentSave(), page->addressSave()})
        QVERIFY(save->geometry().right() > page->width() / 4);
}

void TestGeneralLayout::relayPageAfterRead()
{
    QScrollArea area;          // as the device window shows a page
    area.setWidgetResizable(true);
    auto *page = new GeneralTemplate1;
    area.setWidget(page);
    area.setWindowTitle(QStringLiteral("1-12-VOQ-R8"));
    area.resize(960, 620);
    page->setDeviceInfo(1, 12, 428, QStringLiteral("1-12-VOQ-R8"), QStringLiteral("VOQ-R8"), QString());
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    page->updateDevlist();
    page->refresh();
    // While the read runs the buttons are disabled, the edits are not.
    QVERIFY(!page->addressSave()->isEnabled());
    QVERIFY(!page->manualProgramming()->saveButton()->isEnabled());
    QVERIFY(page->newSubnetEdit()->isEnabled());
    QVERIFY(page->manualProgramming()->enableBox()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!page->threadRunning(), 15000);
    QTest::qWait(50);
    QVERIFY(page->addressSave()->isEnabled());
    QCOMPARE(page->devicePicker()->currentText(), QStringLiteral("1-12-VOQ-R8"));
    QCOMPARE(page->firmwareValue()->text(), QStringLiteral("VOQ-R8 V2.05"));
    QCOMPARE(page->commentEdit()->text(), QStringLiteral("Living room"));
    QCOMPARE(page->macEdit()->text(), QStringLiteral("53-43-A1-B2-C3-D4-E5-F6"));
    QVERIFY(page->manualProgramming()->enableBox()->isChecked());
    // Manual Programming sits right below Modify Address.
    const QStringList titles = boxTitles(page);
    QCOMPARE(titles.indexOf("Manual Programming"), titles.indexOf("Modify Address") + 1);

    const int hold = qEnvironmentVariableIntValue("VOQ_SHOWCASE_MS");
    if (hold > 0) {
        page->newSubnetEdit()->setText(QStringLiteral("1"));
        page->newDeviceEdit()->setText(QStringLiteral("12"));
        QTest::qWait(hold);
    }
}

void TestGeneralLayout::translatedInItsOwnClass()
{
    QTranslator greek;
    QVERIFY(greek.load(QStringLiteral(":/myImages/language/greek.qm")));
    QCoreApplication::installTranslator(&greek);
    auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&greek); });
    GeneralTemplate1 page;
    QCOMPARE(page.manualProgramming()->box()->title(), QString::fromUtf8("Χειροκίνητος προγραμματισμός"));
    QCOMPARE(page.commentSave()->text(), QString::fromUtf8("Αποθήκευση"));
    QSignalSpy messages(&page, &MyDialog::signalsMessage);
    page.newSubnetEdit()->clear();
    page.pushButtonAddress_clicked();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(), QString::fromUtf8("Εισαγάγετε ID υποδικτύου και ID συσκευής!"));
    // Each page has its own context: a text of one page class is not
    // looked up under another.
    QCOMPARE(QCoreApplication::translate("GeneralTemplate0", "Manual Programming"), QStringLiteral("Manual Programming"));
}

void TestGeneralLayout::cleanupTestCase()
{
    m_sim.stop();
    shutDown();
}

QTEST_MAIN(TestGeneralLayout)
#include "tst_generallayout.moc"
