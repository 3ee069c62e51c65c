#include "QtMaterialCanvas.h"

#include "QtMaterialCanvas_p.h"
#include "QtMaterialScrollBar.h"

#include <QPainter>
#include <QScroller>
#include <QScrollerProperties>
#include <QTouchDevice>

namespace {
const char *const kCanvasColor = "#263440";
}

QtMaterialCanvas::QtMaterialCanvas(QWidget *parent)
    : QScrollArea(parent), d(new QtMaterialCanvasPrivate(this))
{
    setUp();
    applyOrientation();
}

QtMaterialCanvas::QtMaterialCanvas(Qt::Orientation orientation, QWidget *parent)
    : QScrollArea(parent), d(new QtMaterialCanvasPrivate(this))
{
    setUp();
    d->orientation = orientation;
    applyOrientation();
}

QtMaterialCanvas::~QtMaterialCanvas()
{
    delete d;
}

void QtMaterialCanvas::setUp()
{
    d->orientation = Qt::Vertical;
    d->useThemeColors = true;
    setFrameShape(QFrame::NoFrame);
    const QScroller::ScrollerGestureType gesture =
        QTouchDevice::devices().isEmpty() ? QScroller::LeftMouseButtonGesture : QScroller::TouchGesture;
    QScroller::grabGesture(viewport(), gesture);
}

void QtMaterialCanvas::applyOrientation()
{
    QScroller *scroller = QScroller::scroller(viewport());
    QScrollerProperties props = scroller->scrollerProperties();
    const QVariant on = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn);
    const QVariant off = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    if (d->orientation == Qt::Vertical) {
        setVerticalScrollBar(new QtMaterialScrollBar(Qt::Vertical, this));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, on);
        props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, off);
    } else {
        setHorizontalScrollBar(new QtMaterialScrollBar(Qt::Horizontal, this));
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, on);
        props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, off);
    }
    props.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.1);
    props.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0.1);
    props.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.1);
    scroller->setScrollerProperties(props);
}

void QtMaterialCanvas::setOrientation(Qt::Orientation orientation)
{
    d->orientation = orientation;
    applyOrientation();
}

Qt::Orientation QtMaterialCanvas::orientation() const
{
    return d->orientation;
}

void QtMaterialCanvas::setUseThemeColors(bool value)
{
    if (d->useThemeColors == value)
        return;
    d->useThemeColors = value;
    viewport()->update();
}

bool QtMaterialCanvas::useThemeColors() const
{
    return d->useThemeColors;
}

void QtMaterialCanvas::setBackgroundColor(const QColor &color)
{
    d->backgroundColor = color;
    d->useThemeColors = false;
    viewport()->update();
}

QColor QtMaterialCanvas::backgroundColor() const
{
    if (d->useThemeColors || !d->backgroundColor.isValid())
        return QColor(QLatin1String(kCanvasColor));
    return d->backgroundColor;
}

void QtMaterialCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(QRect(0, 0, width(), height()), backgroundColor());
}
