#pragma once

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

#include "core/widgets/ThreadForward.h"

// Label whose setters worker code may call (see ThreadForward.h). Its text
// format is Qt's usual automatic one, so pages may show coloured rich text;
// device and user texts put into such a text are escaped with
// toHtmlEscaped(), and a label that shows nothing but such a text is set to
// Qt::PlainText by its owner.
class ThreadLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ThreadLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit ThreadLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void setText(const QString &text);
    // Pixmaps belong to the GUI thread: worker code hands an image instead,
    // which becomes the pixmap in the GUI thread.
    void setPixmap(const QPixmap &pixmap);
    void setImage(const QImage &image);
    void setPalette(const QPalette &palette);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the text it set last, empty after a picture (see
    // ThreadForward.h).
    QString text() const;

public slots:
    void slotSetText(const QString &text);
    void slotSetPixmap(const QPixmap &pixmap);
    void slotSetImage(const QImage &image);
    void slotSetPalette(const QPalette &palette);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    mutable ThreadForward::Handoff<QString> m_handoff;
};
