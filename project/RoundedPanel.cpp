#include "RoundedPanel.h"

#include "platform/QtMaterialCanvas.h"
#include "platform/QtMaterialGroupBox.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialSnackbar.h"
#include "platform/QtMaterialTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

void RoundedPanel::makeFrameless(QWidget *dialog)
{
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    // Only the panel is painted: no page background behind its corners.
    dialog->setAutoFillBackground(false);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
}

void RoundedPanel::paint(QWidget *widget, const QColor &color)
{
    QPainter p(widget);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(widget->rect()), kRadius, kRadius);
    p.setClipPath(shape);
    p.setPen(color);
    p.setBrush(color);
    p.drawRect(widget->rect());
}

QtMaterialIconButton *RoundedPanel::closeButton(QWidget *parent, const QColor &color)
{
    auto *button = new QtMaterialIconButton(QtMaterialTheme::icon(QStringLiteral("navigation"), QStringLiteral("close")),
                                            parent);
    button->setColor(color);
    return button;
}

void RoundedPanel::makeEditorSurface(QWidget *widget, QtMaterialSnackbar *&snackbar)
{
    delete snackbar;
    snackbar = new QtMaterialSnackbar;
    snackbar->setParent(widget);

    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setBrush(QPalette::All, QPalette::Window, pageBackground());
    widget->setPalette(pal);
}

QtMaterialCanvas *RoundedPanel::scrollingBox(QWidget *parent, QtMaterialGroupBox *&box)
{
    box = new QtMaterialGroupBox(QString());
    box->setStyleSheet(QStringLiteral("QGroupBox{border:none;}"));
    auto *canvas = new QtMaterialCanvas(parent);
    canvas->setWidget(box);
    canvas->setWidgetResizable(true);
    canvas->setFrameShape(QFrame::NoFrame);
    return canvas;
}
