// Wiring diagrams: the label table of every page variant and mode, Roman
// numerals, where the painter puts the lines, and the hand-over of a list
// rebuilt on the worker thread.
#include "controls/DigitalOutputModeDiagramCtrl.h"

#include <QImage>
#include <QPainter>
#include <QThread>
#include <QTranslator>
#include <QtTest>

class TestDiagram : public QObject
{
    Q_OBJECT
private slots:
    void labelsByVariantAndMode_data();
    void labelsByVariantAndMode();
    void labelsPassThroughTranslation();
    void romanNumerals_data();
    void romanNumerals();
    void emptyWidgetShowsOnlyItsBackground();
    void linesWhereThePainterPutsThem_data();
    void linesWhereThePainterPutsThem();
    void longLabelIsCutWithEllipsis();
    void workerCallHandsTheListOverWhole();
};

void TestDiagram::labelsByVariantAndMode_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("labels");

    const QStringList e3{"", "", ""}, e2{"", ""}, e4{"", "", "", ""}, e5{"", "", "", "", ""};
    const QStringList ch3{"CH1", "CH2", "CH3"}, ch4{"CH1", "CH2", "CH3", "CH4"},
        ch5{"CH1", "CH2", "CH3", "CH4", "CH5"};
    const QStringList curtain3{"Curtain Close", "Curtain Open", "CH3"};
    const QStringList coolLowHigh{"Cool", "Low", "High"}, lowMedHigh{"Low", "Medium", "High"};
    const QStringList gyw{"G", "Y", "W"};
    const QStringList y1w1{"Y1", "W1", "O/B", "G", "*"}, g1y1{"G1", "G2", "G3", "Y1", "W1"};

    // What each variant draws for the modes it lists.
    struct Row
    {
        int variant;
        int mode;
        QStringList labels;
    };
    const QList<Row> listed = {
        {0, 5, coolLowHigh},
        {1, 1, ch3},
        {1, 2, lowMedHigh},
        {1, 3, {"Cool", "Heat", "FAN"}},
        {1, 4, curtain3},
        {2, 1, {"CH1", "CH2"}},
        {2, 4, {"Curtain Close", "Curtain Open"}},
        {3, 1, ch3},
        {3, 4, curtain3},
        {4, 1, ch4},
        {4, 13, {"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2"}},
        {4, 14, {"Curtain Close", "Curtain Open", "CH3", "CH4"}},
        {5, 1, ch3},
        {5, 2, {"G1", "G2", "G3"}},
        {5, 4, curtain3},
        {5, 5, {QString::fromUtf8("H\xE2\x82\x82O"), "G1", "G3"}},
        {5, 15, gyw},
        {6, 1, ch4},
        {6, 7, {"Y", "G1", "G2", "G3"}},
        {6, 8, {"W", "G1", "G2", "G3"}},
        {6, 16, {"G", "Y", "W", "O/B"}},
        {7, 1, ch5},
        {7, 17, y1w1},
        {7, 18, g1y1},
        {7, 19, {"*", "*", "*", "*", "*"}},
        {8, 1, ch5},
        {8, 17, y1w1},
        {8, 18, g1y1},
        {9, 1, ch3},
        {9, 2, lowMedHigh},
        {9, 4, curtain3},
        {9, 5, coolLowHigh},
        {9, 15, gyw},
    };
    const QStringList emptyOf[] = {e3, e3, e2, e3, e4, e3, e4, e5, e5, e3};
    // Every variant the pages pass (and two beyond) with every mode byte that
    // matters: listed modes give their labels, all others empty columns.
    for (int variant = 0; variant <= 11; ++variant) {
        for (int mode = 0; mode <= 20; ++mode) {
            const int v = variant <= 9 ? variant : 0;
            QStringList labels = emptyOf[v];
            for (const Row &r : listed) {
                if (r.variant == v && r.mode == mode)
                    labels = r.labels;
            }
            QTest::addRow("variant %d mode %d", variant, mode) << variant << mode << labels;
        }
        QTest::addRow("variant %d mode 255", variant) << variant << 255 << emptyOf[variant <= 9 ? variant : 0];
    }
}

void TestDiagram::labelsByVariantAndMode()
{
    QFETCH(int, variant);
    QFETCH(int, mode);
    QFETCH(QStringList, labels);
    QCOMPARE(DigitalOutputModeDiagramCtrl::diagramLabels(quint8(variant), quint8(mode)), labels);
    DigitalOutputModeDiagramCtrl ctrl;
    ctrl.drawWiringDiagram(quint8(variant), quint8(mode));
    QCOMPARE(ctrl.labels(), labels);
}

void TestDiagram::labelsPassThroughTranslation()
{
    class Translator : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (QByteArray(context) == "DigitalOutputModeDiagramCtrl" && QByteArray(source) == "Cool")
                return QStringLiteral("Kalt");
            if (QByteArray(context) == "DigitalOutputModeDiagramCtrl" && QByteArray(source) == "H\xE2\x82\x82O")
                return QStringLiteral("Wasser");
            return QString();
        }
    } translator;
    QCoreApplication::installTranslator(&translator);
    DigitalOutputModeDiagramCtrl ctrl;
    ctrl.drawWiringDiagram(1, 3);
    const QStringList cooling = ctrl.labels();
    ctrl.drawWiringDiagram(5, 5);
    const QStringList cooler = ctrl.labels();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(cooling, QStringList({"Kalt", "Heat", "FAN"}));
    QCOMPARE(cooler, QStringList({"Wasser", "G1", "G3"}));
    // The table itself keeps the source texts.
    QCOMPARE(DigitalOutputModeDiagramCtrl::diagramLabels(1, 3).first(), QStringLiteral("Cool"));
}

void TestDiagram::romanNumerals_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("roman");
    QTest::newRow("1") << 1 << "I";
    QTest::newRow("3") << 3 << "III";
    QTest::newRow("4") << 4 << "IV";
    QTest::newRow("5") << 5 << "V";
    QTest::newRow("9") << 9 << "IX";
    QTest::newRow("14") << 14 << "XIV";
    QTest::newRow("40") << 40 << "XL";
    QTest::newRow("90") << 90 << "XC";
    QTest::newRow("400") << 400 << "CD";
    QTest::newRow("1994") << 1994 << "MCMXCIV";
    QTest::newRow("2024") << 2024 << "MMXXIV";
    QTest::newRow("3999") << 3999 << "MMMCMXCIX";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("-5") << -5 << "";
    QTest::newRow("4000") << 4000 << "";
}

void TestDiagram::romanNumerals()
{
    QFETCH(int, n);
    QFETCH(QString, roman);
    QCOMPARE(DigitalOutputModeDiagramCtrl::arabicToRoman(n), roman);
}

namespace {

const QColor kBackground(31, 41, 51);

QImage render(DigitalOutputModeDiagramCtrl &ctrl)
{
    return ctrl.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A 1-pixel white line drawn with antialiasing on a whole coordinate lies
// on the pixel row (or column) before it and the one at it.
bool lineNear(const QImage &img, int x, int y, bool horizontal)
{
    const QColor a(img.pixel(x, y));
    const QColor b(horizontal ? img.pixel(x, y - 1) : img.pixel(x - 1, y));
    const int brightest = qMax(a.lightness(), b.lightness());
    return brightest > kBackground.lightness() + 60;
}

} // namespace

void TestDiagram::emptyWidgetShowsOnlyItsBackground()
{
    DigitalOutputModeDiagramCtrl ctrl;
    QCOMPARE(ctrl.minimumHeight(), 100);
    ctrl.resize(200, 100);
    const QImage img = render(ctrl);
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            QCOMPARE(QColor(img.pixel(x, y)), kBackground);
}

void TestDiagram::linesWhereThePainterPutsThem_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    QTest::newRow("3 columns 300x100") << 1 << 3 << QSize(300, 100);
    QTest::newRow("5 columns 421x151") << 7 << 18 << QSize(421, 151);
    QTest::newRow("empty lower row") << 7 << 2 << QSize(350, 120);
}

void TestDiagram::linesWhereThePainterPutsThem()
{
    QFETCH(int, variant);
    QFETCH(int, mode);
    QFETCH(QSize, size);
    DigitalOutputModeDiagramCtrl ctrl;
    ctrl.resize(size);
    ctrl.drawWiringDiagram(quint8(variant), quint8(mode));
    const QImage img = render(ctrl);
    const int right = size.width() - 1, bottom = size.height() - 1;
    const int n = ctrl.labels().size();
    const int step = (right - 39) / n;
    const int middle = (bottom + 1) / 2;

    // Three horizontal lines from x = 20 to right - 20, sampled between the
    // column borders where no text is drawn.
    for (int y : {10, middle, bottom - 10}) {
        for (int x : {22, 20 + step / 2, right - 22})
            QVERIFY2(lineNear(img, x, y, true), qPrintable(QString("no line at %1,%2").arg(x).arg(y)));
        QVERIFY2(!lineNear(img, y == middle ? 10 : 15, y, true), "line reaches into the margin");
    }
    // n + 1 vertical lines from y = 10 to bottom - 10.
    for (int j = 0; j <= n; ++j) {
        const int x = 20 + j * step;
        for (int y : {12, middle - 3, middle + 3, bottom - 12})
            QVERIFY2(lineNear(img, x, y, false), qPrintable(QString("no column line at %1,%2").arg(x).arg(y)));
        QVERIFY2(!lineNear(img, x, 5, false), "column line above the table");
        QVERIFY2(!lineNear(img, x, bottom - 4, false), "column line below the table");
    }
    // Nothing between the column lines in the margins.
    QCOMPARE(QColor(img.pixel(20 + step / 2, 4)), kBackground);
    QCOMPARE(QColor(img.pixel(5, middle + 5)), kBackground);
    QCOMPARE(QColor(img.pixel(right - 5, middle + 5)), kBackground);
}

void TestDiagram::longLabelIsCutWithEllipsis()
{
    // 100 px high: middle line at 50 and cells 40 px high; the column is too
    // narrow for "Curtain Close 1", so the painter shortens it.
    DigitalOutputModeDiagramCtrl ctrl;
    ctrl.resize(160, 100);
    ctrl.drawWiringDiagram(4, 13);
    const QImage img = render(ctrl);
    QVERIFY(lineNear(img, 22, 50, true));
    const int step = (159 - 39) / 4;
    QVERIFY(QFontMetrics(ctrl.font()).horizontalAdvance(ctrl.labels().at(0)) > step);
    // Each lower cell shows the label cut with an ellipsis at its right end
    // (merely clipped, the cell would show the middle of the text, ending in
    // a full-height letter): the right end of the text is the low row of dots.
    const int middle = 50, h = (99 - 19) / 2;
    QCOMPARE(h, 40);
    for (int i = 0; i < 4; ++i) {
        const int cellLeft = 20 + i * step;
        auto lit = [&](int x, int y) { return QColor(img.pixel(x, y)).lightness() > kBackground.lightness() + 60; };
        int last = -1;
        for (int x = cellLeft + 2; x < cellLeft + step - 1; ++x)
            for (int y = middle + 2; y < middle + h - 2; ++y)
                if (lit(x, y))
                    last = x;
        QVERIFY2(last >= 0, "no text drawn");
        int top = 1000, low = -1;
        for (int x = last - 5; x <= last; ++x)
            for (int y = middle + 2; y < middle + h - 2; ++y)
                if (lit(x, y)) {
                    top = qMin(top, y);
                    low = qMax(low, y);
                }
        QVERIFY2(low - top <= 3, qPrintable(QString("column %1 ends in a letter %2 px high").arg(i).arg(low - top + 1)));
        QVERIFY(top > middle + 10); // the dots sit low, on the base line
    }
}

void TestDiagram::workerCallHandsTheListOverWhole()
{
    DigitalOutputModeDiagramCtrl ctrl;
    ctrl.resize(300, 100);
    ctrl.drawWiringDiagram(1, 1);
    QCOMPARE(ctrl.labels(), QStringList({"CH1", "CH2", "CH3"}));

    QThread *worker = QThread::create([&ctrl] { ctrl.drawWiringDiagram(4, 13); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    // Nothing changes until the GUI thread runs the queued hand-over.
    QCOMPARE(ctrl.labels(), QStringList({"CH1", "CH2", "CH3"}));
    QTRY_COMPARE(ctrl.labels(),
                 QStringList({"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2"}));
}

QTEST_MAIN(TestDiagram)
#include "tst_diagram.moc"
