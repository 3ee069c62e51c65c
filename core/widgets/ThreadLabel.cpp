#include "core/widgets/ThreadLabel.h"

#include "core/widgets/ThreadForward.h"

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
    handOff(
        this, m_handoff, [this] { return QLabel::text(); }, [text](QString &state) { state = text; },
        [this, text] { slotSetText(text); });
}

void ThreadLabel::setPixmap(const QPixmap &pixmap)
{
    // A picture takes the place of the text.
    handOff(
        this, m_handoff, [this] { return QLabel::text(); }, [](QString &state) { state.clear(); },
        [this, pixmap] { slotSetPixmap(pixmap); });
}

void ThreadLabel::setImage(const QImage &image)
{
    handOff(
        this, m_handoff, [this] { return QLabel::text(); }, [](QString &state) { state.clear(); },
        [this, image] { slotSetImage(image); });
}

QString ThreadLabel::text() const
{
    return readBack(this, m_handoff, [this] { return QLabel::text(); }, [](const QString &state) { return state; });
}

void ThreadLabel::setPalette(const QPalette &palette)
{
    forward(this, [this, palette] { slotSetPalette(palette); });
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
