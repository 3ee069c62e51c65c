#pragma once

#include <QCheckBox>

// The layer's check box: a square box in the theme's primary colour when
// ticked, white frame otherwise, with the text in the body font.
class QtMaterialCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit QtMaterialCheckBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
