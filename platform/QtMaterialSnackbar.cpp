#include "QtMaterialSnackbar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

QtMaterialSnackbar::QtMaterialSnackbar(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QtMaterialSnackbar::hideCurrent);
    QWidget::setVisible(false);
    followParent();
}

QtMaterialSnackbar::~QtMaterialSnackbar() = default;

void QtMaterialSnackbar::setAutoHideDuration(int duration)
{
    m_duration = qMax(0, duration);
}

void QtMaterialSnackbar::setBackgroundColor(const QColor &color)
{
    m_background = color;
}

void QtMaterialSnackbar::setTextColor(const QColor &color)
{
    m_textColor = color;
}

void QtMaterialSnackbar::setCentered(bool centered)
{
    m_centered = centered;
}




const QtMaterialSnackbar::Message *QtMaterialSnackbar::currentMessage() const
{
    return m_showing ? &m_current : nullptr;
}

QtMaterialSnackbar::Message QtMaterialSnackbar::makeMessage(const QString &text) const
{
    Message m;
    m.text = text;
    m.background = m_background;
    m.textColor = m_textColor;
    m.duration = m_duration;
    m.centered = m_centered;
    return m;
}

void QtMaterialSnackbar::addMessage(const QString &message)
{
    m_queue.append(makeMessage(message));
    if (!m_showing)
        showNext();
}


void QtMaterialSnackbar::showNext()
{
    if (m_queue.isEmpty()) {
        QWidget::setVisible(false);
        return;
    }
    m_current = m_queue.takeFirst();
    m_showing = true;
    followParent();
    raise();
    QWidget::setVisible(true);
    update();
    m_timer.start(m_current.duration);
    emit messageShown(m_current.text);
}

void QtMaterialSnackbar::hideCurrent()
{
    if (!m_showing)
        return;
    m_showing = false;
    const QString old = m_current.text;
    m_current = Message();
    emit messageHidden(old);
    showNext();
}

void QtMaterialSnackbar::followParent()
{
    QWidget *p = parentWidget();
    if (p != m_watched) {
        if (m_watched)
            m_watched->removeEventFilter(this);
        m_watched = p;
        if (m_watched)
            m_watched->installEventFilter(this);
    }
    if (p)
        setGeometry(p->rect());
}

bool QtMaterialSnackbar::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        followParent();
    return QWidget::event(event);
}

bool QtMaterialSnackbar::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == m_watched) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            followParent();
        } else if (event->type() == QEvent::ChildAdded && m_showing) {
            raise();
        }
    }
    return QWidget::eventFilter(obj, event);
}

QRect QtMaterialSnackbar::boxRect() const
{
    QFont f = font();
    f.setPointSizeF(m_fontSize);
    const QFontMetrics fm(f);
    const int textWidth = fm.horizontalAdvance(m_current.text);
    const int w = qMin(width() - 20, qMax(m_boxWidth, textWidth + 40));
    const int h = fm.height() + 24;
    const int x = (width() - w) / 2;
    const int y = m_current.centered ? (height() - h) / 2 : height() - h - 10;
    return QRect(x, y, qMax(1, w), h);
}

void QtMaterialSnackbar::paintEvent(QPaintEvent *)
{
    if (!m_showing)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect box = boxRect();
    p.setPen(Qt::NoPen);
    p.setBrush(m_current.background);
    p.drawRoundedRect(box, 3, 3);

    QFont f = font();
    f.setPointSizeF(m_fontSize);
    p.setFont(f);
    p.setPen(m_current.textColor);
    p.drawText(box.adjusted(12, 0, -12, 0), Qt::AlignCenter | Qt::TextWordWrap, m_current.text);
}

