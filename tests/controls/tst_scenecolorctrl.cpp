// The scene colour editors: level/hue/saturation fields clamped while typing,
// the swatch colour, the colour chooser, and the colour-temperature steps.
#include "controls/SceneHSLCtrl.h"
#include "controls/SceneTemperatureCtrl.h"
#include "core/tasks/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

class TestSceneColorCtrl : public QObject
{
    Q_OBJECT
private slots:
    void hslStartsBlack();
    void hslTyping_data();
    void hslTyping();
    void hslClearedFieldBecomesZero();
    void hslSwatch_data();
    void hslSwatch();
    void hslSetValueClamps();
    void hslChooserCancelled();
    void hslChooserWhite();
    void hslChooserPureColour();

    void temperatureStartsAt2700();
    void temperatureSetValue_data();
    void temperatureSetValue();
    void temperatureStepsEveryPosition();
    void temperatureSliderSignals();

private:
    static QList<QLineEdit *> hslFields(SceneHSLCtrl &ctrl)
    {
        // caption, level, caption, hue, caption, saturation
        QList<QLineEdit *> all = ctrl.findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        return {all.at(1), all.at(3), all.at(5)};
    }
    static QString swatch(SceneHSLCtrl &ctrl) { return ctrl.findChild<QLabel *>()->styleSheet(); }
    static QString rgbSheet(int r, int g, int b)
    {
        return QStringLiteral("QLabel{background-color: rgb(%1,%2,%3);}").arg(r).arg(g).arg(b);
    }
    // Presses the swatch while a timer answers the colour chooser.
    static void pressSwatchAndAnswer(SceneHSLCtrl &ctrl, const QColor &answer);
};

void TestSceneColorCtrl::hslStartsBlack()
{
    SceneHSLCtrl ctrl(24);
    QCOMPARE(swatch(ctrl), QStringLiteral("QLabel{background-color: black;}"));
    QCOMPARE(ctrl.getLevel(), 0);
    QCOMPARE(ctrl.getHue(), 0);
    QCOMPARE(ctrl.getSaturation(), 0);
    QCOMPARE(ctrl.findChild<QLabel *>()->minimumHeight(), 24);
    QVERIFY(!hslFields(ctrl).at(0)->isReadOnly());
}

void TestSceneColorCtrl::hslTyping_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("lastSignal");
    QTest::newRow("level 150") << 0 << "150" << "100" << QList<int>{100, 0, 0};
    QTest::newRow("hue 300") << 1 << "300" << "240" << QList<int>{0, 240, 0};
    QTest::newRow("saturation 300") << 2 << "300" << "240" << QList<int>{0, 0, 240};
    QTest::newRow("negative level stays") << 0 << "-5" << "-5" << QList<int>{-5, 0, 0};
    QTest::newRow("letters count as 0") << 1 << "ab" << "ab" << QList<int>{0, 0, 0};
    QTest::newRow("level 100 kept") << 0 << "100" << "100" << QList<int>{100, 0, 0};
}

void TestSceneColorCtrl::hslTyping()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QList<int>, lastSignal);
    SceneHSLCtrl ctrl(20);
    QLineEdit *edit = hslFields(ctrl).at(field);
    edit->clear();
    QSignalSpy spy(&ctrl, &SceneHSLCtrl::hslValueChanged);
    QTest::keyClicks(edit, typed);
    QTEST(edit->text(), "text");
    QVERIFY(spy.count() >= typed.size());
    const QList<QVariant> last = spy.last();
    QCOMPARE((QList<int>{last.at(0).toInt(), last.at(1).toInt(), last.at(2).toInt()}), lastSignal);
}

void TestSceneColorCtrl::hslClearedFieldBecomesZero()
{
    SceneHSLCtrl ctrl(20);
    ctrl.setValue(50, 120, 200);
    QLineEdit *hue = hslFields(ctrl).at(1);
    QSignalSpy spy(&ctrl, &SceneHSLCtrl::hslValueChanged);
    hue->clear();
    emit hue->editingFinished();
    QCOMPARE(hue->text(), QStringLiteral("0"));
    // the clearing, the "0" and the end of editing
    QCOMPARE(spy.count(), 3);
    for (const auto &args : spy) {
        QCOMPARE(args.at(0).toInt(), 50);
        QCOMPARE(args.at(1).toInt(), 0);
        QCOMPARE(args.at(2).toInt(), 200);
    }
}

void TestSceneColorCtrl::hslSwatch_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("level 0 black") << 0 << 80 << 240 << rgbSheet(0, 0, 0);
    QTest::newRow("full red") << 100 << 0 << 240 << rgbSheet(255, 0, 0);
    QTest::newRow("full green") << 100 << 80 << 240 << rgbSheet(0, 255, 0);
    QTest::newRow("full blue") << 100 << 160 << 240 << rgbSheet(0, 0, 255);
    QTest::newRow("grey at full level") << 100 << 0 << 0 << rgbSheet(127, 127, 127);
}

void TestSceneColorCtrl::hslSwatch()
{
    QFETCH(int, level);
    QFETCH(int, hue);
    QFETCH(int, saturation);
    SceneHSLCtrl ctrl(20);
    ctrl.setValue(level, hue, saturation);
    QTEST(swatch(ctrl), "sheet");
    // typing the same values paints the same colour
    SceneHSLCtrl typed(20);
    const QList<int> values{level, hue, saturation};
    for (int i = 0; i < 3; ++i) {
        hslFields(typed).at(i)->clear();
        QTest::keyClicks(hslFields(typed).at(i), QString::number(values.at(i)));
    }
    QTEST(swatch(typed), "sheet");
}

void TestSceneColorCtrl::hslSetValueClamps()
{
    SceneHSLCtrl ctrl(20);
    QSignalSpy spy(&ctrl, &SceneHSLCtrl::hslValueChanged);
    ctrl.setValue(120, 250, 10);
    QCOMPARE(hslFields(ctrl).at(0)->text(), QStringLiteral("100"));
    QCOMPARE(hslFields(ctrl).at(1)->text(), QStringLiteral("240"));
    QCOMPARE(hslFields(ctrl).at(2)->text(), QStringLiteral("10"));
    QVERIFY(spy.count() >= 3);
    QCOMPARE(spy.last().at(0).toInt(), 100);
    QCOMPARE(spy.last().at(1).toInt(), 240);
    QCOMPARE(spy.last().at(2).toInt(), 10);
    // The swatch shows the clamped values.
    SceneHSLCtrl reference(20);
    reference.setValue(100, 240, 10);
    QCOMPARE(swatch(ctrl), swatch(reference));
}

namespace {

// Answers the colour chooser in place of a user and remembers what it was
// asked.
class ColourAnswer : public PromptHandler
{
public:
    explicit ColourAnswer(const QColor &answer) : m_answer(answer) { Prompts::setHandler(this); }
    ~ColourAnswer() override { Prompts::setHandler(nullptr); }
    QColor getColor(const QColor &initial, QWidget *parent, const QString &) override
    {
        asked = initial;
        askedParent = parent;
        ++calls;
        return m_answer;
    }
    QColor asked;
    QWidget *askedParent = nullptr;
    int calls = 0;

private:
    QColor m_answer;
};

} // namespace

void TestSceneColorCtrl::pressSwatchAndAnswer(SceneHSLCtrl &ctrl, const QColor &answer)
{
    ColourAnswer chooser(answer);
    const QString shownBefore = swatch(ctrl);
    QTest::mouseClick(ctrl.findChild<QLabel *>(), Qt::LeftButton);
    QCOMPARE(chooser.calls, 1);
    QCOMPARE(chooser.askedParent, &ctrl);
    // the chooser starts from the colour the fields stand for
    QCOMPARE(rgbSheet(chooser.asked.red(), chooser.asked.green(), chooser.asked.blue()),
             shownBefore == QLatin1String("QLabel{background-color: black;}") ? rgbSheet(0, 0, 0) : shownBefore);
}

void TestSceneColorCtrl::hslChooserCancelled()
{
    SceneHSLCtrl ctrl(20);
    ctrl.setValue(50, 40, 200);
    const QString before = swatch(ctrl);
    QSignalSpy spy(&ctrl, &SceneHSLCtrl::hslValueChanged);
    pressSwatchAndAnswer(ctrl, QColor());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(swatch(ctrl), before);
    QCOMPARE(ctrl.getLevel(), 50);
    QCOMPARE(ctrl.getHue(), 40);
    QCOMPARE(ctrl.getSaturation(), 200);
}

void TestSceneColorCtrl::hslChooserWhite()
{
    SceneHSLCtrl ctrl(20);
    ctrl.setValue(50, 40, 200);
    QSignalSpy spy(&ctrl, &SceneHSLCtrl::hslValueChanged);
    pressSwatchAndAnswer(ctrl, QColor(255, 255, 255));
    QCOMPARE(ctrl.getLevel(), 100);
    QCOMPARE(ctrl.getSaturation(), 0);
    QCOMPARE(swatch(ctrl), rgbSheet(255, 255, 255));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last().at(0).toInt(), 100);
}

void TestSceneColorCtrl::hslChooserPureColour()
{
    SceneHSLCtrl ctrl(20);
    pressSwatchAndAnswer(ctrl, QColor(0, 0, 255));
    QCOMPARE(ctrl.getHue(), 160);
    QCOMPARE(ctrl.getSaturation(), 240);
    QCOMPARE(ctrl.getLevel(), 100);
    QCOMPARE(swatch(ctrl), rgbSheet(0, 0, 255));
}

void TestSceneColorCtrl::temperatureStartsAt2700()
{
    SceneTemperatureCtrl ctrl(20);
    QCOMPARE(ctrl.getLevel(), 0);
    QCOMPARE(ctrl.getTemperature(), 2700);
    const QList<QLineEdit *> edits = ctrl.findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(edits.at(1)->text(), QStringLiteral("0"));
    QCOMPARE(edits.at(3)->text(), QStringLiteral("2700"));
    QCOMPARE(edits.at(3)->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::blue));
}

void TestSceneColorCtrl::temperatureSetValue_data()
{
    QTest::addColumn<int>("startPosition");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QString>("levelText");
    QTest::addColumn<QString>("kelvinText");
    QTest::newRow("above range") << 0 << 50 << 9000 << 100 << 6500 << "50%" << "6500(Kelvin)";
    QTest::newRow("below range") << 50 << 50 << 1000 << 0 << 2700 << "50%" << "2700(Kelvin)";
    QTest::newRow("4000 steps to 3992") << 0 << 30 << 4000 << 34 << 3992 << "30%" << "3992(Kelvin)";
    QTest::newRow("4000 when already at 34") << 34 << 30 << 4000 << 34 << 3992 << "30%" << "3992(Kelvin)";
    QTest::newRow("exact step") << 0 << 0 << 2738 << 1 << 2738 << "0%" << "2738(Kelvin)";
    QTest::newRow("level clamped") << 0 << 150 << 6500 << 100 << 6500 << "100%" << "6500(Kelvin)";
    QTest::newRow("top edge 6499") << 0 << 1 << 6499 << 99 << 6462 << "1%" << "6462(Kelvin)";
}

void TestSceneColorCtrl::temperatureSetValue()
{
    QFETCH(int, startPosition);
    QFETCH(int, level);
    QFETCH(int, kelvin);
    SceneTemperatureCtrl ctrl(20);
    const QList<QScrollBar *> bars = ctrl.findChildren<QScrollBar *>();
    bars.at(1)->setValue(startPosition);
    bars.at(0)->setValue(level > 100 ? 100 : level);
    ctrl.setValue(level, kelvin);
    QTEST(bars.at(1)->value(), "position");
    QTEST(ctrl.getTemperature(), "reads");
    const QList<QLineEdit *> edits = ctrl.findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    QTEST(edits.at(1)->text(), "levelText");
    QTEST(edits.at(3)->text(), "kelvinText");
}

void TestSceneColorCtrl::temperatureStepsEveryPosition()
{
    SceneTemperatureCtrl ctrl(20);
    QScrollBar *bar = ctrl.findChildren<QScrollBar *>().at(1);
    for (int p = 0; p <= 100; ++p) {
        bar->setValue(p);
        QCOMPARE(ctrl.getTemperature(), 2700 + 38 * p);
        // and each step's own temperature maps back to its position
        ctrl.setValue(0, 2700 + 38 * p);
        QCOMPARE(bar->value(), p);
    }
}

void TestSceneColorCtrl::temperatureSliderSignals()
{
    SceneTemperatureCtrl ctrl(20);
    const QList<QScrollBar *> bars = ctrl.findChildren<QScrollBar *>();
    QSignalSpy spy(&ctrl, &SceneTemperatureCtrl::temperatureValueChanged);
    bars.at(1)->setValue(10);
    bars.at(0)->setValue(70);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).toInt(), 3080);
    QCOMPARE(spy.at(1).at(0).toInt(), 70);
    QCOMPARE(spy.at(1).at(1).toInt(), 3080);
    ctrl.setValue(70, 3080);
    QCOMPARE(spy.count(), 2);
    ctrl.valueChanged(5); // not from a slider
    QCOMPARE(spy.count(), 2);
}

QTEST_MAIN(TestSceneColorCtrl)
#include "tst_scenecolorctrl.moc"
