// The Material layer: type scale and theme colours, the label's click
// rules and ripple overlay, colour and font re-application on a style
// change, the canvas's colour rule and orientation, the input fields.
#include "platform/QtMaterialCanvas.h"
#include "platform/QtMaterialComboBox.h"
#include "platform/QtMaterialGroupBox.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"
#include "platform/QtMaterialRippleOverlay.h"
#include "platform/QtMaterialScrollBar.h"
#include "platform/QtMaterialStyle.h"

#include <QFontInfo>
#include <QListView>
#include <QScroller>
#include <QStyleFactory>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(QList<int>)

namespace {

QColor textColour(const QWidget &w)
{
    return w.palette().color(QPalette::Active, QPalette::WindowText);
}

// Event steps of a mouse gesture on a label: press, move or release with a
// button at a point given relative to the label's size (0..1 inside).
enum Step { Press, Move, Release };
struct Gesture
{
    Step step;
    Qt::MouseButton button;
    QPointF where; // fraction of width and height; outside when > 1 or < 0
};

} // namespace

Q_DECLARE_METATYPE(QVector<Gesture>)

class TestMaterialWidgets : public QObject
{
    Q_OBJECT
private slots:
    void themeAnnouncedOnCreation(); // first: the style does not exist yet
    void typeScale_data();
    void typeScale();
    void bodyFontIsCompiledInRoboto();
    void themeColourTenIsWhite();
    void labelClickRules_data();
    void labelClickRules();
    void everyPressShowsARipple();
    void overlayFollowsParentAndGeometry();
    void colourSwitchesAndThemeReturn();
    void styleChangeReappliesColoursAndFont();
    void backgroundPaletteSetsOnlyTheWindow();
    void themeAnnouncementReachesLabelsAndGroupBoxes();
    void canvasColourRule();
    void canvasOrientation_data();
    void canvasOrientation();
    void lineEditLook();
    void comboBoxStartsEditableWithThirtyPixelRows();
};

void TestMaterialWidgets::themeAnnouncedOnCreation()
{
    class Watcher : public QWidget
    {
    public:
        int styleChanges = 0;
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::StyleChange)
                ++styleChanges;
            return QWidget::event(e);
        }
    };
    Watcher plain;
    Watcher own;
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    own.setStyle(fusion.get());
    const int ownBefore = own.styleChanges;
    QCOMPARE(plain.styleChanges, 0);
    QSignalSpy announced(&QtMaterialStyle::instance(), &QtMaterialStyle::themeChanged);
    QCOMPARE(plain.styleChanges, 1);
    QCOMPARE(own.styleChanges, ownBefore);
    // Asking again announces nothing more.
    QtMaterialStyle::instance();
    QCOMPARE(plain.styleChanges, 1);
    QCOMPARE(announced.count(), 0);
}

void TestMaterialWidgets::typeScale_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("weight");
    const int sizes[13] = {96, 60, 48, 34, 24, 20, 16, 14, 16, 14, 14, 12, 10};
    for (int t = 0; t < 13; ++t) {
        int weight = QFont::Normal;
        if (t == 0 || t == 1)
            weight = QFont::Light;
        else if (t == 5 || t == 7 || t == 10)
            weight = QFont::Medium;
        QTest::addRow("type %d", t) << t << sizes[t] << weight;
    }
}

void TestMaterialWidgets::typeScale()
{
    QFETCH(int, type);
    QFETCH(int, points);
    QFETCH(int, weight);
    const QFont f = QtMaterialStyle::instance().themeFont(Material::FontType(type));
    QCOMPARE(f.family(), QStringLiteral("Roboto"));
    QCOMPARE(f.pointSize(), points);
    QCOMPARE(f.weight(), weight);
}

void TestMaterialWidgets::bodyFontIsCompiledInRoboto()
{
    QtMaterialStyle &style = QtMaterialStyle::instance();
    QVERIFY2(style.loadedFontFamilies().contains(QStringLiteral("Roboto")),
             qPrintable(style.loadedFontFamilies().join(',')));
    const QFont body = style.themeFont(Material::Body1);
    QCOMPARE(body.pointSize(), 16);
    QCOMPARE(body.weight(), int(QFont::Normal));
    const QFontInfo info(body);
    QCOMPARE(info.family(), QStringLiteral("Roboto"));
    QCOMPARE(info.weight(), int(QFont::Normal));
}

void TestMaterialWidgets::themeColourTenIsWhite()
{
    QCOMPARE(QtMaterialStyle::instance().themeColor(Material::ThemeColor(10)), QColor(Qt::white));
    QVERIFY(!QtMaterialStyle::instance().themeColor(Material::ThemeColor(99)).isValid());
}

void TestMaterialWidgets::labelClickRules_data()
{
    QTest::addColumn<QVector<Gesture>>("gesture");
    QTest::addColumn<int>("clicks");
    const QPointF in(0.5, 0.5), out(3.0, 0.5);
    QTest::newRow("left press and release inside")
        << QVector<Gesture>{{Press, Qt::LeftButton, in}, {Release, Qt::LeftButton, in}} << 1;
    QTest::newRow("release outside")
        << QVector<Gesture>{{Press, Qt::LeftButton, in}, {Release, Qt::LeftButton, out}} << 0;
    QTest::newRow("leave and come back")
        << QVector<Gesture>{{Press, Qt::LeftButton, in}, {Move, Qt::LeftButton, out}, {Move, Qt::LeftButton, in},
                            {Release, Qt::LeftButton, in}} << 0;
    QTest::newRow("moving inside keeps the click")
        << QVector<Gesture>{{Press, Qt::LeftButton, in}, {Move, Qt::LeftButton, QPointF(0.9, 0.9)},
                            {Release, Qt::LeftButton, in}} << 1;
    QTest::newRow("right button")
        << QVector<Gesture>{{Press, Qt::RightButton, in}, {Release, Qt::RightButton, in}} << 0;
    QTest::newRow("middle button")
        << QVector<Gesture>{{Press, Qt::MiddleButton, in}, {Release, Qt::MiddleButton, in}} << 0;
    QTest::newRow("release without press") << QVector<Gesture>{{Release, Qt::LeftButton, in}} << 0;
    QTest::newRow("two clicks")
        << QVector<Gesture>{{Press, Qt::LeftButton, in}, {Release, Qt::LeftButton, in},
                            {Press, Qt::LeftButton, in}, {Release, Qt::LeftButton, in}} << 2;
}

void TestMaterialWidgets::labelClickRules()
{
    QFETCH(QVector<Gesture>, gesture);
    QFETCH(int, clicks);
    QWidget host;
    host.resize(300, 200);
    auto *label = new QtMaterialLabel(QStringLiteral("Save"), &host);
    label->setGeometry(50, 50, 80, 30);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy spy(label, &QtMaterialLabel::signalsPressed);
    for (const Gesture &g : gesture) {
        const QPoint p(int(g.where.x() * label->width()), int(g.where.y() * label->height()));
        if (g.step == Press) {
            QTest::mousePress(label, g.button, Qt::NoModifier, p);
        } else if (g.step == Release) {
            QTest::mouseRelease(label, g.button, Qt::NoModifier, p);
        } else {
            QMouseEvent move(QEvent::MouseMove, p, label->mapToGlobal(p), Qt::NoButton, g.button, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
        }
    }
    QCOMPARE(spy.count(), clicks);
}

void TestMaterialWidgets::everyPressShowsARipple()
{
    QWidget host;
    auto *label = new QtMaterialLabel(QStringLiteral("Open"), &host);
    label->setGeometry(10, 10, 60, 20);
    QtMaterialRippleOverlay *overlay = label->rippleOverlay();
    QVERIFY(overlay);
    QCOMPARE(overlay->rippleCount(), 0);
    QTest::mousePress(label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(label, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(overlay->rippleCount(), 3);
    // Ripples end by themselves.
    overlay->setDuration(10);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(overlay->rippleCount() == 0, 5000);
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestMaterialWidgets::overlayFollowsParentAndGeometry()
{
    auto *label = new QtMaterialLabel(QStringLiteral("Rooms"));
    QtMaterialRippleOverlay *overlay = label->rippleOverlay();
    QVERIFY(!overlay->parentWidget());
    QVERIFY(overlay->isHidden());

    QWidget host;
    label->setParent(&host);
    QCOMPARE(overlay->parentWidget(), &host);
    QVERIFY(!overlay->isHidden());
    host.resize(200, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Twice the label's size around its centre, centres as integer halves.
    label->setGeometry(10, 20, 30, 10);
    QCOMPARE(overlay->geometry(), QRect(-5, 15, 60, 20));
    label->move(11, 21);
    QCOMPARE(overlay->geometry(), QRect(-4, 16, 60, 20));
    label->resize(31, 11);
    // centre (11+41)/2 = 26, (21+31)/2 = 26; left 26 - 61/2 = -4, top 26 - 21/2 = 16
    QCOMPARE(overlay->geometry(), QRect(-4, 16, 62, 22));
    // The overlay is put back when someone else resizes it.
    overlay->resize(5, 5);
    QCOMPARE(overlay->geometry(), QRect(-4, 16, 62, 22));

    QPointer<QtMaterialRippleOverlay> watch(overlay);
    delete label;
    QVERIFY(watch.isNull());
}

void TestMaterialWidgets::colourSwitchesAndThemeReturn()
{
    QtMaterialLabel label(QStringLiteral("x"));
    QtMaterialGroupBox box(QStringLiteral("Group"));
    QCOMPARE(textColour(label), QColor(Qt::white));
    QCOMPARE(textColour(box), QColor(Qt::white));
    QVERIFY(label.useThemeColors());

    label.setColor(QColor("#ff8800"));
    box.setColor(QColor("#ff8800"));
    QVERIFY(!label.useThemeColors());
    QVERIFY(!box.useThemeColors());
    QCOMPARE(label.color(), QColor("#ff8800"));
    QCOMPARE(textColour(label), QColor("#ff8800"));
    QCOMPARE(textColour(box), QColor("#ff8800"));

    label.setFontType(Material::Caption);
    label.setFont(QFont(QStringLiteral("Arial"), 30));
    label.setUseThemeColors(true);
    QCOMPARE(label.color(), QColor(Qt::white));
    QCOMPARE(textColour(label), QColor(Qt::white));
    QCOMPARE(label.font().pointSize(), 12); // the font is re-applied too
    box.setUseThemeColors(true);
    QCOMPARE(textColour(box), QColor(Qt::white));

    // The same value again changes nothing.
    label.setFont(QFont(QStringLiteral("Arial"), 30));
    label.setUseThemeColors(true);
    QCOMPARE(label.font().pointSize(), 30);

    // An invalid stored colour falls back to the theme's white.
    label.setColor(QColor());
    QCOMPARE(label.color(), QColor(Qt::white));
}

void TestMaterialWidgets::styleChangeReappliesColoursAndFont()
{
    QWidget host;
    auto *label = new QtMaterialLabel(QStringLiteral("Title"), Material::H6, &host);
    auto *box = new QtMaterialGroupBox(QStringLiteral("Group"), Material::Subtitle2, &host);
    auto *child = new QLabel(QStringLiteral("inside"), box);
    QCOMPARE(label->fontType(), Material::H6);
    QCOMPARE(label->font().pointSize(), 20);
    QCOMPARE(box->font().pointSize(), 14);
    QCOMPARE(textColour(*child), QColor(Qt::white)); // inherited from the box

    for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(box)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        w->setPalette(p);
        w->setFont(QFont(QStringLiteral("Arial"), 9));
        QEvent change(QEvent::StyleChange);
        QApplication::sendEvent(w, &change);
        QCOMPARE(textColour(*w), QColor(Qt::white));
    }
    QCOMPARE(label->font().pointSize(), 20);
    QCOMPARE(box->font().pointSize(), 14);
    QCOMPARE(label->style(), static_cast<QStyle *>(&QtMaterialStyle::instance()));
}

void TestMaterialWidgets::backgroundPaletteSetsOnlyTheWindow()
{
    QWidget host;
    QPalette hostPalette = host.palette();
    hostPalette.setColor(QPalette::WindowText, QColor("#123456"));
    host.setPalette(hostPalette);
    auto *label = new QtMaterialLabel(QStringLiteral("Tile"), &host);
    QCOMPARE(textColour(*label), QColor(Qt::white));
    label->setBackgroud(QColor("#1F2933"));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(label->palette().color(g, QPalette::Window), QColor("#1F2933"));
    // A new palette: every other role comes from the parent again until the
    // next style change puts the theme's text colour back.
    QCOMPARE(textColour(*label), QColor("#123456"));
    QEvent change(QEvent::StyleChange);
    QApplication::sendEvent(label, &change);
    QCOMPARE(textColour(*label), QColor(Qt::white));
    QCOMPARE(label->palette().color(QPalette::Window), QColor("#1F2933"));
}

void TestMaterialWidgets::themeAnnouncementReachesLabelsAndGroupBoxes()
{
    QWidget host;
    auto *label = new QtMaterialLabel(QStringLiteral("Title"), &host);
    auto *box = new QtMaterialGroupBox(QStringLiteral("Group"), &host);
    auto *own = new QtMaterialLabel(QStringLiteral("Own"), &host);
    own->setColor(Qt::green);

    QtMaterialStyle &style = QtMaterialStyle::instance();
    const QColor white = style.themeColor(Material::CanvasColor);
    style.setThemeColor(Material::CanvasColor, QColor("#ffeb3b"));
    QCOMPARE(textColour(*label), QColor("#ffeb3b"));
    QCOMPARE(textColour(*box), QColor("#ffeb3b"));
    QCOMPARE(textColour(*own), QColor(Qt::green));
    style.setThemeColor(Material::CanvasColor, white);
    QCOMPARE(textColour(*label), QColor(Qt::white));
    QCOMPARE(textColour(*box), QColor(Qt::white));
}

void TestMaterialWidgets::canvasColourRule()
{
    QtMaterialCanvas canvas;
    canvas.resize(120, 80);
    auto pixel = [&canvas] { return QColor(canvas.viewport()->grab().toImage().pixel(10, 10)); };
    QCOMPARE(canvas.backgroundColor(), QColor("#263440"));
    QCOMPARE(pixel(), QColor("#263440"));

    canvas.setBackgroundColor(QColor("#1F2933"));
    QVERIFY(!canvas.useThemeColors());
    QCOMPARE(canvas.backgroundColor(), QColor("#1F2933"));
    QCOMPARE(pixel(), QColor("#1F2933"));

    // Theme colours on: the stored colour is kept but not painted.
    canvas.setUseThemeColors(true);
    QCOMPARE(canvas.backgroundColor(), QColor("#263440"));
    QCOMPARE(pixel(), QColor("#263440"));
    canvas.setUseThemeColors(false);
    QCOMPARE(pixel(), QColor("#1F2933"));

    // No valid colour stored: the canvas colour.
    canvas.setBackgroundColor(QColor());
    QCOMPARE(canvas.backgroundColor(), QColor("#263440"));
    QCOMPARE(canvas.frameShape(), QFrame::NoFrame);
}

void TestMaterialWidgets::canvasOrientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("viaSetter");
    QTest::newRow("vertical by default") << int(Qt::Vertical) << false;
    QTest::newRow("built horizontal") << int(Qt::Horizontal) << false;
    QTest::newRow("set horizontal") << int(Qt::Horizontal) << true;
}

void TestMaterialWidgets::canvasOrientation()
{
    QFETCH(int, orientation);
    QFETCH(bool, viaSetter);
    const auto o = Qt::Orientation(orientation);
    std::unique_ptr<QtMaterialCanvas> canvas;
    if (viaSetter) {
        canvas.reset(new QtMaterialCanvas);
        canvas->setOrientation(o);
    } else if (o == Qt::Vertical) {
        canvas.reset(new QtMaterialCanvas);
    } else {
        canvas.reset(new QtMaterialCanvas(o));
    }
    QCOMPARE(canvas->orientation(), o);
    QCOMPARE(canvas->property("orientation").value<Qt::Orientation>(), o);
    const QScrollerProperties props = QScroller::scroller(canvas->viewport())->scrollerProperties();
    const auto policy = [&props](QScrollerProperties::ScrollMetric m) {
        return props.scrollMetric(m).value<QScrollerProperties::OvershootPolicy>();
    };
    if (o == Qt::Vertical) {
        QVERIFY(qobject_cast<QtMaterialScrollBar *>(canvas->verticalScrollBar()));
        QCOMPARE(canvas->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(policy(QScrollerProperties::VerticalOvershootPolicy), QScrollerProperties::OvershootAlwaysOn);
        QCOMPARE(policy(QScrollerProperties::HorizontalOvershootPolicy), QScrollerProperties::OvershootAlwaysOff);
    } else {
        QVERIFY(qobject_cast<QtMaterialScrollBar *>(canvas->horizontalScrollBar()));
        QCOMPARE(canvas->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(policy(QScrollerProperties::HorizontalOvershootPolicy), QScrollerProperties::OvershootAlwaysOn);
        QCOMPARE(policy(QScrollerProperties::VerticalOvershootPolicy), QScrollerProperties::OvershootAlwaysOff);
    }
    QCOMPARE(props.scrollMetric(QScrollerProperties::OvershootDragResistanceFactor).toReal(), 0.1);
    QCOMPARE(props.scrollMetric(QScrollerProperties::OvershootDragDistanceFactor).toReal(), 0.1);
    QCOMPARE(props.scrollMetric(QScrollerProperties::OvershootScrollDistanceFactor).toReal(), 0.1);
    QVERIFY(QScroller::hasScroller(canvas->viewport()));
}

void TestMaterialWidgets::lineEditLook()
{
    QtMaterialLineEdit edit(QStringLiteral("Room 1"));
    QCOMPARE(edit.text(), QStringLiteral("Room 1"));
    QCOMPARE(edit.fontType(), Material::Body1);
    QCOMPARE(edit.font().pointSize(), 16);
    QVERIFY(edit.styleSheet().startsWith(QStringLiteral("QLineEdit{background-color: #263440;")));
    edit.setFontType(Material::Caption);
    QCOMPARE(edit.fontType(), Material::Caption);
    QCOMPARE(edit.font().pointSize(), 12);
}

void TestMaterialWidgets::comboBoxStartsEditableWithThirtyPixelRows()
{
    QtMaterialComboBox box;
    QVERIFY(box.isEditable());
    QVERIFY(box.lineEdit());
    QCOMPARE(box.lineEdit()->font().pointSize(), 16);
    QVERIFY(qobject_cast<QListView *>(box.view()));
    QCOMPARE(box.view()->font().pointSize(), 16);
    QCOMPARE(box.fontType(), Material::Body1);
    box.addItems({QStringLiteral("Living room"), QStringLiteral("Kitchen")});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    QTRY_VERIFY(box.view()->isVisible());
    QCOMPARE(box.view()->visualRect(box.model()->index(0, 0)).height(), 30);
    box.hidePopup();
}

QTEST_MAIN(TestMaterialWidgets)
#include "tst_materialwidgets.moc"
