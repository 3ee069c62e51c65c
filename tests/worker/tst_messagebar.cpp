// The message bar and the busy indicator of the dialogs and main windows.
#include "platform/QProgressIndicator.h"
#include "platform/QtMaterialSnackbar.h"

#include <QImage>
#include <QWidget>
#include <QtTest>

namespace {

// Number of pixels of the widget's own painting that are not transparent.
int paintedPixels(QWidget &w)
{
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) != 0;
    return n;
}

} // namespace

class TestMessageBar : public QObject
{
    Q_OBJECT
private slots:
    void messagesQueueWithTheirOwnLook();
    void followsParentAfterReparenting();
    void indicatorPaintsOnlyWhileTurning();
};

void TestMessageBar::messagesQueueWithTheirOwnLook()
{
    QWidget parent;
    parent.resize(400, 300);
    QtMaterialSnackbar bar;
    bar.setParent(&parent);
    parent.show();

    // Each message's look is taken when it comes up: the short durations
    // below may both run out between two looks of a busy test machine.
    QList<QtMaterialSnackbar::Message> shown;
    QList<bool> visibleWhenShown;
    connect(&bar, &QtMaterialSnackbar::messageShown, &bar, [&](const QString &text) {
        QVERIFY(bar.currentMessage());
        QCOMPARE(bar.currentMessage()->text, text);
        shown.append(*bar.currentMessage());
        visibleWhenShown.append(bar.isVisible());
    });
    QSignalSpy hidden(&bar, &QtMaterialSnackbar::messageHidden);

    bar.setAutoHideDuration(30);
    bar.setBackgroundColor(Qt::red);
    bar.setCentered(true);
    bar.addMessage(QStringLiteral("first"));
    bar.setAutoHideDuration(40);
    bar.setBackgroundColor(Qt::yellow);
    bar.setCentered(false);
    bar.addMessage(QStringLiteral("second"));

    QVERIFY(bar.currentMessage());
    QCOMPARE(bar.currentMessage()->text, QStringLiteral("first"));
    QCOMPARE(bar.currentMessage()->background, QColor(Qt::red));
    QVERIFY(bar.currentMessage()->centered);
    QCOMPARE(bar.currentMessage()->duration, 30);
    QCOMPARE(bar.pendingCount(), 1);
    QVERIFY(bar.isVisible());

    QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 2, 10000);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).text, QStringLiteral("second"));
    QCOMPARE(shown.at(1).background, QColor(Qt::yellow));
    QVERIFY(!shown.at(1).centered);
    QCOMPARE(shown.at(1).duration, 40);
    QVERIFY(visibleWhenShown.at(1));
    QCOMPARE(hidden.at(0).at(0).toString(), QStringLiteral("first"));
    QCOMPARE(hidden.at(1).at(0).toString(), QStringLiteral("second"));
    QVERIFY(!bar.currentMessage());
    QCOMPARE(bar.pendingCount(), 0);
    QVERIFY(!bar.isVisible());
}

void TestMessageBar::followsParentAfterReparenting()
{
    QWidget parent;
    parent.resize(320, 200);
    QtMaterialSnackbar bar;
    bar.setParent(&parent);
    QCOMPARE(bar.geometry(), parent.rect());
    parent.show();
    parent.resize(500, 260);
    QCOMPARE(bar.geometry(), QRect(0, 0, 500, 260));
    // It does not take the parent's mouse clicks.
    QVERIFY(bar.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestMessageBar::indicatorPaintsOnlyWhileTurning()
{
    QProgressIndicator spinner;
    spinner.setColor(Qt::green);
    spinner.resize(24, 24);
    QVERIFY(!spinner.isAnimated());
    QCOMPARE(paintedPixels(spinner), 0);
    spinner.startAnimation();
    QVERIFY(spinner.isAnimated());
    QVERIFY(paintedPixels(spinner) > 0);
    spinner.stopAnimation();
    QCOMPARE(paintedPixels(spinner), 0);
    QCOMPARE(spinner.color(), QColor(Qt::green));
}

QTEST_MAIN(TestMessageBar)
#include "tst_messagebar.moc"
