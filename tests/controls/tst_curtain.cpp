// The curtain pad: which press emits which signal, the counted lift
// position, and that every event still reaches the pictures.
#include "controls/CurtainCtrl.h"
#include "core/widgets/ThreadLabel.h"

#include <QSignalSpy>
#include <QtTest>

class TestCurtain : public QObject
{
    Q_OBJECT
private slots:
    void pressSequences_data();
    void pressSequences();
    void liftStepsUpToHundredAndStops();
    void picturesAreStillThirtySixPixelButtons();
    void eventsAreHandedOn();
};

namespace {

struct Emitted
{
    QList<int> tilt, percent, lift;
};

void press(CurtainCtrl &pad, const QString &name, Qt::MouseButton button = Qt::LeftButton)
{
    auto *label = pad.findChild<ThreadLabel *>(name);
    QVERIFY2(label, qPrintable(name));
    QTest::mousePress(label, button, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(label, button, Qt::NoModifier, QPoint(5, 5));
}

QList<int> ints(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

void TestCurtain::pressSequences_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QList<int>>("tilt");
    QTest::addColumn<QList<int>>("percent");
    QTest::addColumn<QList<int>>("lift");
    QTest::addColumn<QString>("shown");

    QTest::newRow("tilt row") << QStringList{"tiltOpen", "tiltStop", "tiltClose"} << QList<int>{1, 0, 2}
                              << QList<int>{} << QList<int>{} << "0%";
    QTest::newRow("down at 0 does nothing") << QStringList{"liftDown"} << QList<int>{} << QList<int>{}
                                            << QList<int>{} << "0%";
    QTest::newRow("up, up, down") << QStringList{"liftUp", "liftUp", "liftDown"} << QList<int>{}
                                  << QList<int>{10, 20, 10} << QList<int>{} << "10%";
    QTest::newRow("open and close keep the count")
        << QStringList{"liftUp", "liftOpen", "liftClose", "liftOpen"} << QList<int>{} << QList<int>{10}
        << QList<int>{255, 0, 255} << "10%";
    QTest::newRow("symbols and text are not buttons") << QStringList{"tilt", "lift", "percent"} << QList<int>{}
                                                      << QList<int>{} << QList<int>{} << "0%";
}

void TestCurtain::pressSequences()
{
    QFETCH(QStringList, presses);
    QFETCH(QList<int>, tilt);
    QFETCH(QList<int>, percent);
    QFETCH(QList<int>, lift);
    QFETCH(QString, shown);
    CurtainCtrl pad;
    QSignalSpy tiltSpy(&pad, &CurtainCtrl::setTiltStatus);
    QSignalSpy percentSpy(&pad, &CurtainCtrl::setLiftPercent);
    QSignalSpy liftSpy(&pad, &CurtainCtrl::setLiftStatus);
    QCOMPARE(pad.percentText(), QStringLiteral("0%"));
    for (const QString &name : presses)
        press(pad, name);
    QCOMPARE(ints(tiltSpy), tilt);
    QCOMPARE(ints(percentSpy), percent);
    QCOMPARE(ints(liftSpy), lift);
    QCOMPARE(pad.percentText(), shown);
}

void TestCurtain::liftStepsUpToHundredAndStops()
{
    CurtainCtrl pad;
    QSignalSpy percentSpy(&pad, &CurtainCtrl::setLiftPercent);
    QSignalSpy tiltSpy(&pad, &CurtainCtrl::setTiltStatus);
    for (int i = 0; i < 11; ++i)
        press(pad, QStringLiteral("liftUp"));
    QCOMPARE(ints(percentSpy), (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    QCOMPARE(pad.percentText(), QStringLiteral("100%"));
    // Any button presses: a right press on stop acts like a left one.
    press(pad, QStringLiteral("tiltStop"), Qt::RightButton);
    press(pad, QStringLiteral("liftDown"), Qt::MiddleButton);
    QCOMPARE(ints(tiltSpy), QList<int>{0});
    QCOMPARE(percentSpy.last().at(0).toInt(), 90);
    QCOMPARE(pad.percentText(), QStringLiteral("90%"));
}

void TestCurtain::picturesAreStillThirtySixPixelButtons()
{
    CurtainCtrl pad;
    QVERIFY(pad.autoFillBackground());
    for (const char *name : {"tilt", "tiltOpen", "tiltStop", "tiltClose", "lift", "liftOpen", "liftClose", "liftUp",
                             "liftDown"}) {
        auto *label = pad.findChild<ThreadLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        QCOMPARE(label->size(), QSize(36, 36));
        QCOMPARE(label->minimumSize(), QSize(36, 36));
        QCOMPARE(label->maximumSize(), QSize(36, 36));
        QVERIFY(label->hasScaledContents());
        QVERIFY2(label->pixmap() && !label->pixmap()->isNull(), name);
        QCOMPARE(label->pixmap()->size(), QSize(64, 64));
    }
}

void TestCurtain::eventsAreHandedOn()
{
    // The pad watches but never swallows: the press reaches the label, which
    // ignores it, so it travels on to the pad itself where a filter counts it.
    class Counter : public QObject
    {
    public:
        int presses = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                ++presses;
            return false;
        }
    };
    CurtainCtrl pad;
    auto *label = pad.findChild<ThreadLabel *>(QStringLiteral("liftUp"));
    Counter before;
    label->installEventFilter(&before); // runs before the pad's filter
    Counter parentSide;
    pad.installEventFilter(&parentSide);
    QSignalSpy percentSpy(&pad, &CurtainCtrl::setLiftPercent);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(before.presses, 1);
    QCOMPARE(percentSpy.count(), 1);
    QCOMPARE(parentSide.presses, 1);
}

QTEST_MAIN(TestCurtain)
#include "tst_curtain.moc"
