// The thread-safe label keeps Qt's usual text format: rich text shows as
// rich text, while device texts put into it are escaped and labels that
// show only a device text never read it as markup.
#include "TestApp.h"
#include "app/startup/Startup.h"

#include "core/widgets/ThreadLabel.h"
#include "pages/general/GeneralTemplate0.h"

#include <QImage>
#include <QTextDocument>
#include <QtTest>

namespace {

// Pixels of a pure red as a label paints it.
int redPixels(QWidget *w)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return n;
}

const char kMarkup[] = "<font color=#ff0000>WWWWWWWW</font>";

} // namespace

class TestThreadLabel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { voqtest::startCore(); }
    void cleanupTestCase() { shutDown(); }
    void richTextShown();
    void escapedDeviceTextShownAsTyped();
    void deviceValueLabelsNeverMarkup();
};

void TestThreadLabel::richTextShown()
{
    ThreadLabel label;
    label.resize(300, 40);
    label.setText(QString::fromLatin1(kMarkup));
    QCOMPARE(label.textFormat(), Qt::AutoText);
    QVERIFY(redPixels(&label) > 20);

    ThreadLabel constructed(QString::fromLatin1(kMarkup));
    constructed.resize(300, 40);
    QVERIFY(redPixels(&constructed) > 20);
}

void TestThreadLabel::escapedDeviceTextShownAsTyped()
{
    // a remark a device (or a user) chose, written into a coloured line
    const QString remark = QString::fromLatin1(kMarkup) + QStringLiteral(" & <b>");
    ThreadLabel label;
    label.resize(600, 40);
    label.setText(QStringLiteral("<font color=#0000ff>Offline:</font> ") + remark.toHtmlEscaped());
    QVERIFY(Qt::mightBeRichText(label.text()));
    QTextDocument shown;
    shown.setHtml(label.text());
    QCOMPARE(shown.toPlainText(), QStringLiteral("Offline: ") + remark);
    QCOMPARE(redPixels(&label), 0);
}

void TestThreadLabel::deviceValueLabelsNeverMarkup()
{
    GeneralTemplate0 page(nullptr);
    for (const char *name : {"labelFirmwareVersion", "labelModel"}) {
        auto *label = page.findChild<ThreadLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        label->resize(300, 40);
        label->setText(QString::fromLatin1(kMarkup));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(redPixels(label), 0);
    }
}

QTEST_MAIN(TestThreadLabel)
#include "tst_threadlabel.moc"
