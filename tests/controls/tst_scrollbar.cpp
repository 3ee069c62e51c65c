// The slider value control: typing corrected to the range, the box and the
// slider kept in step, the minimum written when an emptied box is left.
#include "controls/ScrollBar.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

class TestScrollBar : public QObject
{
    Q_OBJECT
private slots:
    void startsAtZero();
    void typing_data();
    void typing();
    void letterAfterCorrectionStays();
    void emptiedBoxGetsMinimumOnLeave();
    void belowMinimumShowsMinimumOnLeave();
    void setValueSameEmitsNothing();
    void setValueClampsAndShowsClamped_data();
    void setValueClampsAndShowsClamped();
    void forwardsSliderSettings();

private:
    static QLineEdit *box(ScrollBar &bar) { return bar.findChild<QLineEdit *>(); }
    static QList<int> values(const QSignalSpy &spy)
    {
        QList<int> out;
        for (const auto &args : spy)
            out << args.at(0).toInt();
        return out;
    }
};

void TestScrollBar::startsAtZero()
{
    ScrollBar bar(20);
    QCOMPARE(box(bar)->text(), QStringLiteral("0"));
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), 100);
    QCOMPARE(bar.value(), 0);
    QCOMPARE(box(bar)->minimumHeight(), 20);
    QCOMPARE(bar.findChild<QScrollBar *>()->minimumHeight(), 20);
    QCOMPARE(bar.orientation(), Qt::Horizontal);
}

void TestScrollBar::typing_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("emitted");

    QTest::newRow("150 in 0..100") << 0 << 100 << 0 << "150" << "100" << 100 << QList<int>{1, 15, 100};
    QTest::newRow("42 in 0..100") << 0 << 100 << 0 << "42" << "42" << 42 << QList<int>{4, 42};
    QTest::newRow("letter in 10..50 from 30") << 10 << 50 << 30 << "x" << "10" << 10 << QList<int>{10};
    QTest::newRow("5 below 10..50 from 10 stays while typing") << 10 << 50 << 10 << "5" << "5" << 10 << QList<int>{};
    QTest::newRow("over-long digits read as maximum") << 0 << 255 << 0 << "99999999999" << "255" << 255
                                                      << QList<int>{9, 99, 255};
}

void TestScrollBar::typing()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(QString, typed);
    ScrollBar bar(20);
    bar.setRange(min, max);
    bar.setValue(start);
    box(bar)->clear();
    QSignalSpy spy(&bar, &ScrollBar::scrollBarValueChanged);
    QTest::keyClicks(box(bar), typed);
    QTEST(box(bar)->text(), "box");
    QTEST(bar.value(), "value");
    QTEST(values(spy), "emitted");
}

void TestScrollBar::letterAfterCorrectionStays()
{
    ScrollBar bar(20);
    bar.setRange(10, 50);
    bar.setValue(30);
    QSignalSpy spy(&bar, &ScrollBar::scrollBarValueChanged);
    box(bar)->selectAll();
    QTest::keyClicks(box(bar), "a");
    QCOMPARE(box(bar)->text(), QStringLiteral("10"));
    QTest::keyClicks(box(bar), "b");
    QCOMPARE(box(bar)->text(), QStringLiteral("10b"));
    QCOMPARE(bar.value(), 10);
    QCOMPARE(values(spy), QList<int>{10});
}

void TestScrollBar::emptiedBoxGetsMinimumOnLeave()
{
    ScrollBar bar(20);
    bar.setRange(7, 50);
    bar.setValue(30);
    box(bar)->clear();
    QCOMPARE(bar.value(), 30);
    QSignalSpy spy(&bar, &ScrollBar::scrollBarValueChanged);
    emit box(bar)->editingFinished();
    QCOMPARE(box(bar)->text(), QStringLiteral("7"));
    QCOMPARE(bar.value(), 7);
    QCOMPARE(values(spy), QList<int>{7});
}

void TestScrollBar::belowMinimumShowsMinimumOnLeave()
{
    ScrollBar bar(20);
    bar.setRange(10, 50);
    bar.setValue(10);
    box(bar)->clear();
    QTest::keyClicks(box(bar), "5");
    QCOMPARE(box(bar)->text(), QStringLiteral("5"));
    emit box(bar)->editingFinished();
    QCOMPARE(box(bar)->text(), QStringLiteral("10"));
    QCOMPARE(bar.value(), 10);
}

void TestScrollBar::setValueSameEmitsNothing()
{
    ScrollBar bar(20);
    bar.setValue(40);
    QSignalSpy spy(&bar, &ScrollBar::scrollBarValueChanged);
    bar.setValue(40);
    QCOMPARE(spy.count(), 0);
    bar.setValue(41);
    QCOMPARE(values(spy), QList<int>{41});
}

void TestScrollBar::setValueClampsAndShowsClamped_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("signals");
    QTest::newRow("above from middle") << 30 << 80 << 50 << 1;
    QTest::newRow("above at maximum") << 50 << 80 << 50 << 0;
    QTest::newRow("below from middle") << 30 << 0 << 10 << 1;
    QTest::newRow("below at minimum") << 10 << 0 << 10 << 0;
}

void TestScrollBar::setValueClampsAndShowsClamped()
{
    QFETCH(int, start);
    QFETCH(int, requested);
    QFETCH(int, value);
    ScrollBar bar(20);
    bar.setRange(10, 50);
    bar.setValue(start);
    QSignalSpy spy(&bar, &ScrollBar::scrollBarValueChanged);
    bar.setValue(requested);
    QCOMPARE(bar.value(), value);
    QCOMPARE(box(bar)->text(), QString::number(value));
    QTEST(spy.count(), "signals");
}

void TestScrollBar::forwardsSliderSettings()
{
    ScrollBar bar(20);
    bar.setMinimum(-5);
    bar.setMaximum(5);
    bar.setSingleStep(2);
    bar.setPageStep(3);
    bar.setTracking(false);
    bar.setInvertedAppearance(true);
    bar.setInvertedControls(true);
    bar.setOrientation(Qt::Vertical);
    QScrollBar *slider = bar.findChild<QScrollBar *>();
    QCOMPARE(slider->minimum(), -5);
    QCOMPARE(slider->maximum(), 5);
    QCOMPARE(bar.singleStep(), 2);
    QCOMPARE(bar.pageStep(), 3);
    QVERIFY(!bar.hasTracking());
    QVERIFY(bar.invertedAppearance());
    QVERIFY(bar.invertedControls());
    QCOMPARE(bar.orientation(), Qt::Vertical);
    QSignalSpy spy(&bar, &ScrollBar::scrollBarValueChanged);
    slider->setValue(4);
    QCOMPARE(box(bar)->text(), QStringLiteral("4"));
    QCOMPARE(values(spy), QList<int>{4});
}

QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
