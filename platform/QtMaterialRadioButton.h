#pragma once

#include <QRadioButton>

// The layer's radio button: a ring in the theme's primary colour with a
// filled dot when checked, a white ring otherwise, the text in the body
// font.
class QtMaterialRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit QtMaterialRadioButton(QWidget *parent = nullptr);
    explicit QtMaterialRadioButton(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
