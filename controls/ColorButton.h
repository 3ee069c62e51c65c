#pragma once

// A push button whose face shows a colour. setBackgroundColor may be called
// from any thread: it only emits a signal, and the button's own slot applies
// the style sheet in the thread that owns the button (queued from a worker,
// at once in the GUI thread).

#include <QColor>
#include <QPushButton>

class ColorButton : public QPushButton
{
    Q_OBJECT
public:
    ColorButton();

    void setBackgroundColor(QColor color);

signals:
    void signalStyleSheet(QString style);

public slots:
    void slotStyleSheet(QString style);
};
