// Every dialog and window of the tool first appears wide enough for its
// title and over the window it belongs to.
#include "TestApp.h"
#include "app/startup/Startup.h"

#include "core/tasks/MyDialog.h"
#include "core/tasks/MyMainWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A dialog whose contents are much narrower than its title.
class SmallDialog : public MyDialog
{
public:
    SmallDialog(const QString &title, QWidget *parent)
        : MyDialog(parent)
    {
        setWindowTitle(title);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("1"), this));
    }
};

class SmallWindow : public MyMainWindow
{
public:
    explicit SmallWindow(QWidget *parent)
        : MyMainWindow(parent)
    {
        setWindowFlag(Qt::Window);
        setWindowTitle(QStringLiteral("Network Configuration Of The Whole Site"));
        setCentralWidget(new QLabel(QStringLiteral("1"), this));
    }
};

// The title's text plus room for the window's icon and buttons.
int roomForTitle(const QWidget *w)
{
    return QFontMetrics(w->font()).horizontalAdvance(w->windowTitle()) + 90;
}

bool centredOver(const QWidget *w, const QWidget *owner)
{
    const QPoint a = w->frameGeometry().center();
    const QPoint b = owner->frameGeometry().center();
    return qAbs(a.x() - b.x()) <= 2 && qAbs(a.y() - b.y()) <= 2;
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wideEnoughForTitle_data();
    void wideEnoughForTitle();
    void fixedSizeGrowsOnlyInWidth();
    void centredOverParent();
    void withoutParentOverActiveWindow();
    void placedByItsCodeStays();
    void pageInsideAWindowUntouched();

private:
    QWidget *owner();
    QWidget *m_owner = nullptr;
};

void TestWindowPlacement::initTestCase()
{
    voqtest::startCore();
}

void TestWindowPlacement::cleanupTestCase()
{
    delete m_owner;
    shutDown();
}

QWidget *TestWindowPlacement::owner()
{
    if (!m_owner) {
        m_owner = new QWidget;
        m_owner->setWindowTitle(QStringLiteral("owner"));
        m_owner->setGeometry(150, 100, 900, 640);
        m_owner->show();
        QApplication::setActiveWindow(m_owner);
    }
    return m_owner;
}

void TestWindowPlacement::wideEnoughForTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("software subnet") << "Software Subnet";
    QTest::newRow("network configuration") << "Network Configuration";
    QTest::newRow("long") << "Manage Device Address And Everything Else That Belongs To It";
}

void TestWindowPlacement::wideEnoughForTitle()
{
    QFETCH(QString, title);
    SmallDialog dlg(title, owner());
    QVERIFY(dlg.sizeHint().width() < roomForTitle(&dlg)); // the fixture shows the fault
    dlg.show();
    QVERIFY(dlg.width() >= roomForTitle(&dlg));
}

void TestWindowPlacement::fixedSizeGrowsOnlyInWidth()
{
    SmallDialog dlg(QStringLiteral("Network Configuration"), owner());
    dlg.setFixedSize(120, 60);
    const int height = dlg.height();
    dlg.show();
    QVERIFY(dlg.width() >= roomForTitle(&dlg));
    QCOMPARE(dlg.minimumWidth(), dlg.maximumWidth());
    QCOMPARE(dlg.height(), height);

    // a fixed size wide enough already is kept as it is
    SmallDialog wide(QStringLiteral("Hi"), owner());
    wide.setFixedSize(400, 60);
    wide.show();
    QCOMPARE(wide.size(), QSize(400, height));
}

void TestWindowPlacement::centredOverParent()
{
    SmallDialog dlg(QStringLiteral("Software Subnet"), owner());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY2(centredOver(&dlg, owner()), qPrintable(QStringLiteral("%1,%2").arg(dlg.x()).arg(dlg.y())));

    SmallWindow window(owner());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.width() >= roomForTitle(&window));
    QVERIFY2(centredOver(&window, owner()), qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
}

void TestWindowPlacement::withoutParentOverActiveWindow()
{
    owner();
    QApplication::setActiveWindow(m_owner);
    QTRY_COMPARE(QApplication::activeWindow(), m_owner);
    SmallDialog dlg(QStringLiteral("About VOQ Configuration Software"), nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY2(centredOver(&dlg, m_owner), qPrintable(QStringLiteral("%1,%2").arg(dlg.x()).arg(dlg.y())));
}

void TestWindowPlacement::placedByItsCodeStays()
{
    SmallDialog dlg(QStringLiteral("Software Subnet"), owner());
    dlg.move(20, 30);
    dlg.show();
    QCOMPARE(dlg.pos(), QPoint(20, 30));
}

void TestWindowPlacement::pageInsideAWindowUntouched()
{
    // a page shown inside another window keeps the size its layout gives
    QWidget holder;
    auto *page = new SmallDialog(QStringLiteral("A Page Title That Is Not Shown Anywhere"), &holder);
    page->setWindowFlags(Qt::Widget);
    page->setGeometry(5, 6, 50, 40);
    holder.show();
    QCOMPARE(page->geometry(), QRect(5, 6, 50, 40));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
