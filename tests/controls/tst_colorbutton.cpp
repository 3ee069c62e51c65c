// The colour button: the style-sheet text, alpha ignored, and a colour set
// from a worker thread applied only when the GUI thread handles it.
#include "controls/ColorButton.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TestColorButton : public QObject
{
    Q_OBJECT
private slots:
    void styleSheetText_data();
    void styleSheetText();
    void fromWorkerArrivesQueuedInOrder();
};

void TestColorButton::styleSheetText_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("orange") << QColor(255, 128, 0) << "QPushButton{background-color: rgb(255,128,0);}";
    QTest::newRow("transparent blue") << QColor(0, 0, 200, 0) << "QPushButton{background-color: rgb(0,0,200);}";
    QTest::newRow("black") << QColor(Qt::black) << "QPushButton{background-color: rgb(0,0,0);}";
    QTest::newRow("from hsv") << QColor::fromHsv(0, 255, 255) << "QPushButton{background-color: rgb(255,0,0);}";
}

void TestColorButton::styleSheetText()
{
    QFETCH(QColor, colour);
    ColorButton button;
    QSignalSpy spy(&button, &ColorButton::signalStyleSheet);
    button.setBackgroundColor(colour);
    // In the GUI thread the change is applied at once.
    QTEST(button.styleSheet(), "sheet");
    QCOMPARE(spy.count(), 1);
    QTEST(spy.at(0).at(0).toString(), "sheet");
}

void TestColorButton::fromWorkerArrivesQueuedInOrder()
{
    ColorButton button;
    QThread *worker = QThread::create([&button] {
        button.setBackgroundColor(QColor(1, 2, 3));
        button.setBackgroundColor(QColor(4, 5, 6));
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    // Nothing has run in the GUI thread yet.
    QCOMPARE(button.styleSheet(), QString());
    QCoreApplication::sendPostedEvents(&button);
    QCOMPARE(button.styleSheet(), QStringLiteral("QPushButton{background-color: rgb(4,5,6);}"));
}

QTEST_MAIN(TestColorButton)
#include "tst_colorbutton.moc"
