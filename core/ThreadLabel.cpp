#include "ThreadLabel.h"

#include "ThreadForward.h"

using namespace ThreadForward;

ThreadLabel::ThreadLabel(QWidget *parent, Qt::WindowFlags f)
    : QLabel(parent, f)
{
}

ThreadLabel::ThreadLabel(const QString &text, QWidget *parent, Qt::WindowFlags f)
    : QLabel(parent, f)
{
    QLabel::setText(text);
}

void ThreadLabel::setText(const QString &text)
{
    forward(this, NoPause, [this, text] { slotSetText(text); });
}

void ThreadLabel::setPixmap(const QPixmap &pixmap)
{
    forward(this, NoPause, [this, pixmap] { slotSetPixmap(pixmap); });
}

void ThreadLabel::setImage(const QImage &image)
{
    forward(this, NoPause, [this, image] { slotSetImage(image); });
}

void ThreadLabel::setPalette(const QPalette &palette)
{
    forward(this, NoPause, [this, palette] { slotSetPalette(palette); });
}

void ThreadLabel::slotSetText(const QString &text)
{
    QLabel::setText(text);
}

void ThreadLabel::slotSetPixmap(const QPixmap &pixmap)
{
    QLabel::setPixmap(pixmap);
}

void ThreadLabel::slotSetImage(const QImage &image)
{
    QLabel::setPixmap(QPixmap::fromImage(image));
}

void ThreadLabel::slotSetPalette(const QPalette &palette)
{
    QLabel::setPalette(palette);
}

VOQ_THREAD_WIDGET_VISIBILITY(ThreadLabel, QLabel)
