#pragma once

#include <QColor>
#include <QPushButton>

// The layer's text button. A preset number 0 to 11 chooses the look: groups
// of three (flat, outlined, raised, filled), and within a group the number
// modulo 3 chooses the role colour (default, primary, secondary). An icon
// (a mask) is painted in the text colour left of the text.
class QtMaterialFlatButton : public QPushButton
{
    Q_OBJECT

public:
    enum Style { Flat = 0, Outlined = 1, Raised = 2, Filled = 3 };
    enum Role { Default = 0, Primary = 1, Secondary = 2 };

    explicit QtMaterialFlatButton(QWidget *parent = nullptr);
    QtMaterialFlatButton(const QString &text, int preset, QWidget *parent = nullptr);

    // 0-11; other values count as 0.
    void applyPreset(int preset);
    int preset() const { return m_preset; }
    Style buttonStyle() const { return Style(m_preset / 3); }
    Role role() const { return Role(m_preset % 3); }

    // Replaces the role colour as the fill (raised, filled) or the frame and
    // text colour (flat, outlined).
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;
    QColor foregroundColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor roleColor() const;

    int m_preset = 0;
    QColor m_background;    // invalid: the role colour
};
