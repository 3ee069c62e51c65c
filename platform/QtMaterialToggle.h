#pragma once

#include <QAbstractButton>
#include <QColor>

// The layer's switch: a checkable button drawn as a track with a round
// thumb (right and in the primary colour when on), followed by its text.
class QtMaterialToggle : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QtMaterialToggle(QWidget *parent = nullptr);
    explicit QtMaterialToggle(const QString &text, QWidget *parent = nullptr);

    void setTextColor(const QColor &color);
    QColor textColor() const { return m_textColor; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_textColor = Qt::white;
};
