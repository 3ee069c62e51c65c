// The mood picture grid: swaps by press and drop, what ends a drag
// unchanged, and lists of the wrong size or with bad picture numbers.
#include "controls/DragOrvelPictureCtrl.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadLabel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

class WarningRecorder : public PromptHandler
{
public:
    QStringList titles, texts;
    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        titles << title;
        texts << text;
        return QMessageBox::Ok;
    }
};

QStringList inOrder()
{
    QStringList list;
    for (int n = 13; n <= 30; ++n)
        list << QString::asprintf("%02d.jpg", n);
    return list;
}

QStringList captions(const QString &prefix)
{
    QStringList list;
    for (int i = 0; i < 18; ++i)
        list << prefix + QString::number(i);
    return list;
}


} // namespace

class TestMoodGrid : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freshGridShowsPicturesInOrder();
    void dragSwapsTwoPictures();
    void dropsThatChangeNothing_data();
    void dropsThatChangeNothing();
    void onlyALonePressOfTheLeftButtonPicks_data();
    void onlyALonePressOfTheLeftButtonPicks();
    void disabledGridIgnoresTheMouse();
    void refusedPairKeepsThePreviousLists_data();
    void refusedPairKeepsThePreviousLists();
    void swapChecksPictureNumbers();
    void neverInitialisedGridRefusesSwaps();

private:
    void show(DragOrvelPictureCtrl &grid);
    void press(DragOrvelPictureCtrl &grid, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons held);
    void release(DragOrvelPictureCtrl &grid, const QPoint &at);
    QPoint centreOf(DragOrvelPictureCtrl &grid, int k) { return grid.pictureRect(k).center(); }
    QColor textOf(DragOrvelPictureCtrl &grid, int k);
    WarningRecorder m_prompts;
};

void TestMoodGrid::init()
{
    m_prompts.titles.clear();
    m_prompts.texts.clear();
    Prompts::setHandler(&m_prompts);
}

void TestMoodGrid::cleanup()
{
    Prompts::setHandler(nullptr);
}

void TestMoodGrid::show(DragOrvelPictureCtrl &grid)
{
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

// Presses and releases go to the widget under the point, as the window
// system would deliver them; a picture label passes them on to the grid.
void TestMoodGrid::press(DragOrvelPictureCtrl &grid, const QPoint &at, Qt::MouseButton button,
                         Qt::MouseButtons held)
{
    QWidget *target = grid.childAt(at);
    if (!target)
        target = &grid;
    const QPoint local = target->mapFrom(&grid, at);
    QMouseEvent e(QEvent::MouseButtonPress, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void TestMoodGrid::release(DragOrvelPictureCtrl &grid, const QPoint &at)
{
    QWidget *target = grid.childAt(at);
    if (!target)
        target = &grid;
    const QPoint local = target->mapFrom(&grid, at);
    QMouseEvent e(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

QColor TestMoodGrid::textOf(DragOrvelPictureCtrl &grid, int k)
{
    for (ThreadLabel *label : grid.findChildren<ThreadLabel *>()) {
        if (label->text() == grid.captionAt(k) && label->pixmap() == nullptr)
            return label->palette().color(QPalette::WindowText);
    }
    return QColor();
}

void TestMoodGrid::freshGridShowsPicturesInOrder()
{
    DragOrvelPictureCtrl grid;
    QVERIFY(grid.getPictureStringList().isEmpty());
    for (int k = 0; k < 18; ++k) {
        QCOMPARE(grid.captionAt(k), QString::number(k + 1));
        QCOMPARE(grid.pictureRect(k).size(), QSize(80, 107));
    }
    show(grid);
    // Left block 3 x 3, then the right block beside it.
    QVERIFY(grid.pictureRect(1).left() > grid.pictureRect(0).right());
    QVERIFY(grid.pictureRect(3).top() > grid.pictureRect(0).bottom());
    QVERIFY(grid.pictureRect(9).left() > grid.pictureRect(2).right());
    QCOMPARE(grid.pictureRect(9).top(), grid.pictureRect(0).top());
}

void TestMoodGrid::dragSwapsTwoPictures()
{
    DragOrvelPictureCtrl grid;
    grid.initPictureCtrl(inOrder(), captions("c"));
    QVERIFY(m_prompts.texts.isEmpty());
    QCOMPARE(grid.captionAt(0), QStringLiteral("c0"));
    show(grid);
    QSignalSpy changed(&grid, &DragOrvelPictureCtrl::dataChanged);

    press(grid, centreOf(grid, 0), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(grid.sourcePosition(), 0);
    release(grid, centreOf(grid, 1));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(grid.getPictureStringList().mid(0, 3), QStringList({"14.jpg", "13.jpg", "15.jpg"}));
    QCOMPARE(grid.captionAt(0), QStringLiteral("c1"));
    QCOMPARE(grid.captionAt(1), QStringLiteral("c0"));
    const QColor base = grid.palette().color(QPalette::Base);
    QCOMPARE(textOf(grid, 0), changeTextColor(base, 2).color(QPalette::WindowText));
    QCOMPARE(textOf(grid, 1), changeTextColor(base, 0).color(QPalette::WindowText));
    QVERIFY(textOf(grid, 0) != textOf(grid, 1));
    QCOMPARE(grid.sourcePosition(), -1);

    // Each moved picture carries the caption of its number: move 13 on to 18.
    press(grid, centreOf(grid, 1), Qt::LeftButton, Qt::LeftButton);
    release(grid, centreOf(grid, 17));
    QCOMPARE(grid.getPictureStringList().at(17), QStringLiteral("13.jpg"));
    QCOMPARE(grid.getPictureStringList().at(1), QStringLiteral("30.jpg"));
    QCOMPARE(grid.captionAt(17), QStringLiteral("c0"));
    QCOMPARE(grid.captionAt(1), QStringLiteral("c17"));
    QCOMPARE(changed.count(), 2);

    // Edges count as inside.
    press(grid, grid.pictureRect(4).topLeft(), Qt::LeftButton, Qt::LeftButton);
    release(grid, grid.pictureRect(5).bottomRight());
    QCOMPARE(grid.getPictureStringList().at(4), QStringLiteral("18.jpg"));
    QCOMPARE(grid.getPictureStringList().at(5), QStringLiteral("17.jpg"));
}

void TestMoodGrid::dropsThatChangeNothing_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("onto itself") << "self";
    QTest::newRow("onto a caption") << "caption";
    QTest::newRow("onto the dividing line") << "line";
    QTest::newRow("outside the grid") << "outside";
}

void TestMoodGrid::dropsThatChangeNothing()
{
    QFETCH(QString, where);
    DragOrvelPictureCtrl grid;
    grid.initPictureCtrl(inOrder(), captions("c"));
    show(grid);
    QSignalSpy changed(&grid, &DragOrvelPictureCtrl::dataChanged);
    QPoint drop;
    if (where == "self")
        drop = centreOf(grid, 2);
    else if (where == "caption")
        drop = QPoint(centreOf(grid, 4).x(), grid.pictureRect(4).bottom() + 8);
    else if (where == "line")
        drop = QPoint((grid.pictureRect(2).right() + grid.pictureRect(9).left()) / 2, centreOf(grid, 2).y());
    else
        drop = QPoint(-40, -40);
    press(grid, centreOf(grid, 2), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(grid.sourcePosition(), 2);
    release(grid, drop);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid.getPictureStringList(), inOrder());
    QCOMPARE(grid.sourcePosition(), -1);
    // The drag has ended: a later release on another picture swaps nothing.
    release(grid, centreOf(grid, 3));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid.getPictureStringList(), inOrder());
}

void TestMoodGrid::onlyALonePressOfTheLeftButtonPicks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("held");
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::RightButton);
    QTest::newRow("left with right held") << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::MiddleButton);
}

void TestMoodGrid::onlyALonePressOfTheLeftButtonPicks()
{
    QFETCH(int, button);
    QFETCH(int, held);
    DragOrvelPictureCtrl grid;
    grid.initPictureCtrl(inOrder(), captions("c"));
    show(grid);
    QSignalSpy changed(&grid, &DragOrvelPictureCtrl::dataChanged);
    press(grid, centreOf(grid, 0), Qt::MouseButton(button), Qt::MouseButtons(held));
    QCOMPARE(grid.sourcePosition(), -1);
    release(grid, centreOf(grid, 1));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid.getPictureStringList(), inOrder());
}

void TestMoodGrid::disabledGridIgnoresTheMouse()
{
    DragOrvelPictureCtrl grid;
    grid.initPictureCtrl(inOrder(), captions("c"));
    show(grid);
    QSignalSpy changed(&grid, &DragOrvelPictureCtrl::dataChanged);
    grid.setEnabled(false);
    press(grid, centreOf(grid, 0), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(grid.sourcePosition(), -1);
    release(grid, centreOf(grid, 1));
    // A drag started while enabled does not finish while disabled.
    grid.setEnabled(true);
    press(grid, centreOf(grid, 0), Qt::LeftButton, Qt::LeftButton);
    grid.setEnabled(false);
    release(grid, centreOf(grid, 1));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid.getPictureStringList(), inOrder());
}

void TestMoodGrid::refusedPairKeepsThePreviousLists_data()
{
    QTest::addColumn<int>("pictureCount");
    QTest::addColumn<int>("captionCount");
    QTest::newRow("17 pictures") << 17 << 18;
    QTest::newRow("18 pictures, 19 captions") << 18 << 19;
    QTest::newRow("both empty") << 0 << 0;
    QTest::newRow("19 and 17") << 19 << 17;
}

void TestMoodGrid::refusedPairKeepsThePreviousLists()
{
    QFETCH(int, pictureCount);
    QFETCH(int, captionCount);
    DragOrvelPictureCtrl grid;
    QStringList shuffled = inOrder();
    shuffled.swapItemsAt(0, 5);
    grid.initPictureCtrl(shuffled, captions("old"));
    show(grid);

    QStringList pictures = inOrder();
    while (pictures.size() < pictureCount)
        pictures << QStringLiteral("13.jpg");
    pictures = pictures.mid(0, pictureCount);
    QStringList names = captions("new");
    while (names.size() < captionCount)
        names << QStringLiteral("extra");
    names = names.mid(0, captionCount);
    grid.initPictureCtrl(pictures, names);

    QCOMPARE(m_prompts.titles, QStringList{"warning"});
    QCOMPARE(m_prompts.texts,
             QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
    QCOMPARE(grid.getPictureStringList(), shuffled);
    for (int k = 0; k < 18; ++k)
        QCOMPARE(grid.captionAt(k), QStringLiteral("old%1").arg(k));

    // The kept lists still swap correctly.
    QSignalSpy changed(&grid, &DragOrvelPictureCtrl::dataChanged);
    press(grid, centreOf(grid, 0), Qt::LeftButton, Qt::LeftButton);
    release(grid, centreOf(grid, 1));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(grid.getPictureStringList().mid(0, 2), QStringList({"14.jpg", "18.jpg"}));
    QCOMPARE(grid.captionAt(0), QStringLiteral("old1"));
    QCOMPARE(grid.captionAt(1), QStringLiteral("old5"));
}

void TestMoodGrid::swapChecksPictureNumbers()
{
    DragOrvelPictureCtrl grid;
    QStringList pictures = inOrder();
    pictures[3] = QStringLiteral("31.jpg");
    pictures[4] = QStringLiteral("xx.jpg");
    pictures[5] = QStringLiteral("12.jpg");
    grid.initPictureCtrl(pictures, captions("c"));
    show(grid);
    QSignalSpy changed(&grid, &DragOrvelPictureCtrl::dataChanged);
    for (int bad : {3, 4, 5}) {
        press(grid, centreOf(grid, bad), Qt::LeftButton, Qt::LeftButton);
        release(grid, centreOf(grid, 0));
        press(grid, centreOf(grid, 0), Qt::LeftButton, Qt::LeftButton);
        release(grid, centreOf(grid, bad));
        QCOMPARE(grid.sourcePosition(), -1);
    }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid.getPictureStringList(), pictures);
    QCOMPARE(grid.captionAt(0), QStringLiteral("c0"));
    // Good numbers still swap.
    press(grid, centreOf(grid, 0), Qt::LeftButton, Qt::LeftButton);
    release(grid, centreOf(grid, 17));
    QCOMPARE(changed.count(), 1);
}

void TestMoodGrid::neverInitialisedGridRefusesSwaps()
{
    DragOrvelPictureCtrl grid;
    show(grid);
    QSignalSpy changed(&grid, &DragOrvelPictureCtrl::dataChanged);
    press(grid, centreOf(grid, 0), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(grid.sourcePosition(), 0);
    release(grid, centreOf(grid, 1));
    QCOMPARE(changed.count(), 0);
    QVERIFY(grid.getPictureStringList().isEmpty());
    QCOMPARE(grid.captionAt(0), QStringLiteral("1"));
    QCOMPARE(grid.captionAt(1), QStringLiteral("2"));
}

QTEST_MAIN(TestMoodGrid)
#include "tst_moodgrid.moc"
