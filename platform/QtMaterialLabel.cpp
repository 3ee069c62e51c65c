#include "QtMaterialLabel.h"

#include "QtMaterialLabel_p.h"
#include "QtMaterialRippleOverlay.h"
#include "QtMaterialStyle.h"

#include <QEvent>
#include <QMouseEvent>

QtMaterialLabel::QtMaterialLabel(QWidget *parent, Qt::WindowFlags f)
    : QLabel(parent, f), d(new QtMaterialLabelPrivate(this))
{
    setUp();
}

QtMaterialLabel::QtMaterialLabel(const QString &text, QWidget *parent, Qt::WindowFlags f)
    : QLabel(text, parent, f), d(new QtMaterialLabelPrivate(this))
{
    setUp();
}

QtMaterialLabel::QtMaterialLabel(const QString &text, Material::FontType type, QWidget *parent)
    : QLabel(text, parent), d(new QtMaterialLabelPrivate(this))
{
    setUp();
    setFontType(type);
}

QtMaterialLabel::~QtMaterialLabel()
{
    // The overlay lives beside the label in the label's parent; it has no
    // use once the label is gone, so it goes with it.
    QtMaterialRippleOverlay *overlay = d->rippleOverlay.data();
    delete d;
    d = nullptr;
    delete overlay;
}

void QtMaterialLabel::setUp()
{
    d->fontType = Material::Body1;
    d->useThemeColors = true;
    d->rippleOverlay = new QtMaterialRippleOverlay(parentWidget());
    d->rippleOverlay->installEventFilter(this);
    setStyle(&QtMaterialStyle::instance());
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setWidthForHeight(true);
    setSizePolicy(policy);
    if (parentWidget())
        d->rippleOverlay->show();
    applyColors();
    applyFont();
}

QtMaterialRippleOverlay *QtMaterialLabel::rippleOverlay() const
{
    return d->rippleOverlay.data();
}

void QtMaterialLabel::applyColors()
{
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::WindowText, QBrush(color(), Qt::SolidPattern));
    setPalette(p);
}

void QtMaterialLabel::applyFont()
{
    setFont(QtMaterialStyle::instance().themeFont(d->fontType));
}

void QtMaterialLabel::setFontType(Material::FontType type)
{
    d->fontType = type;
    applyFont();
}

Material::FontType QtMaterialLabel::fontType() const
{
    return d->fontType;
}

void QtMaterialLabel::setUseThemeColors(bool value)
{
    if (d->useThemeColors == value)
        return;
    d->useThemeColors = value;
    applyColors();
    applyFont();
}

bool QtMaterialLabel::useThemeColors() const
{
    return d->useThemeColors;
}

void QtMaterialLabel::setColor(const QColor &color)
{
    d->color = color;
    d->useThemeColors = false;
    applyColors();
}

QColor QtMaterialLabel::color() const
{
    if (d->useThemeColors || !d->color.isValid())
        return QtMaterialStyle::instance().themeColor(Material::CanvasColor);
    return d->color;
}

void QtMaterialLabel::setBackgroud(const QColor &color)
{
    QPalette p;
    p.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
    setPalette(p);
}

void QtMaterialLabel::placeOverlay()
{
    if (!d || !d->rippleOverlay)
        return;
    // Twice the label's size around the same centre, centres taken as the
    // integer halves of the corner coordinates.
    const QRect g = geometry();
    const int w = 2 * g.width();
    const int h = 2 * g.height();
    const QPoint centre((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2);
    const int left = centre.x() - (w - 1) / 2;
    const int top = centre.y() - (h - 1) / 2;
    d->rippleOverlay->setGeometry(left, top, w, h);
}

bool QtMaterialLabel::event(QEvent *event)
{
    if (d) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            placeOverlay();
            break;
        case QEvent::ParentChange:
            if (QWidget *parent = parentWidget()) {
                if (d->rippleOverlay) {
                    d->rippleOverlay->setParent(parent);
                    placeOverlay();
                    d->rippleOverlay->show();
                }
            }
            break;
        case QEvent::StyleChange:
            applyColors();
            applyFont();
            break;
        default:
            break;
        }
    }
    return QLabel::event(event);
}

bool QtMaterialLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (d && watched == d->rippleOverlay.data() && event->type() == QEvent::Resize)
        placeOverlay();
    return QLabel::eventFilter(watched, event);
}

void QtMaterialLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (d->rippleOverlay) {
        const QtMaterialRippleOverlay *o = d->rippleOverlay.data();
        d->rippleOverlay->addRipple(QPoint(qRound(o->width() / 2.0), qRound(o->height() / 2.0)), width());
    }
    if (event->button() == Qt::LeftButton && rect().contains(event->localPos().toPoint()))
        pressed = true;
}

void QtMaterialLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    if (pressed && !rect().contains(event->localPos().toPoint()))
        pressed = false;
}

void QtMaterialLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (pressed) {
        pressed = false;
        if (rect().contains(event->localPos().toPoint()))
            emit signalsPressed();
    }
}
