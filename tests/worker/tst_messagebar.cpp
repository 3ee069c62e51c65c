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
    QCOMPARE(bar.pendingCount(), 1);
    QVERIFY(bar.isVisible());

    QTRY_VERIFY(bar.currentMessage() && bar.currentMessage()->text == QStringLiteral("second"));
    QCOMPARE(bar.currentMessage()->background, QColor(Qt::yellow));
    QVERIFY(!bar.currentMessage()->centered);
    QCOMPARE(bar.currentMessage()->duration, 40);
    QTRY_VERIFY(!bar.currentMessage());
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
