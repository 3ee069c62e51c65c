#include "core/tasks/WindowPlacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {

int titleWidth(const QWidget *window)
{
    const QString title = window->windowTitle();
    if (title.isEmpty())
        return 0;
    return QFontMetrics(window->font()).horizontalAdvance(title) + kTitleMargin;
}

void prepareFirstShow(QWidget *window)
{
    if (!window || !window->isWindow() || window->isVisible())
        return;
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();

    const int needed = titleWidth(window);
    if (window->width() < needed) {
        const bool fixedWidth = window->minimumWidth() == window->maximumWidth();
        if (window->maximumWidth() < needed)
            window->setMaximumWidth(needed);
        if (fixedWidth)
            window->setMinimumWidth(needed);
        window->resize(needed, window->height());
    }

    if (window->testAttribute(Qt::WA_Moved))
        return; // placed by its own code
    const QWidget *anchor = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    if (anchor == window)
        anchor = nullptr;
    QRect area;
    if (anchor && anchor->isVisible())
        area = anchor->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isValid())
        return;
    QPoint topLeft(area.center().x() - window->width() / 2, area.center().y() - window->height() / 2);
    // Keep the title bar on the screen.
    if (const QScreen *screen = QGuiApplication::screenAt(area.center())) {
        const QRect avail = screen->availableGeometry();
        topLeft.setX(qBound(avail.left(), topLeft.x(), qMax(avail.left(), avail.right() - window->width())));
        topLeft.setY(qBound(avail.top(), topLeft.y(), qMax(avail.top(), avail.bottom() - window->height())));
    }
    window->move(topLeft);
}

} // namespace WindowPlacement
