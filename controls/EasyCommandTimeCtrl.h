#pragma once

#include <QWidget>

class QSpinBox;

// Minutes and seconds of a running time, side by side. Minutes go up to
// 1092 and seconds to 59, but never past 65535 seconds in all (1092:15), the
// most two command bytes hold; a value outside shows as the nearer bound.
class EasyCommandTimeCtrl : public QWidget
{
public:
    explicit EasyCommandTimeCtrl(QWidget *parent = nullptr);

    void getValue(int &minutes, int &seconds) const;
    void setValue(int minutes, int seconds);

    static constexpr int kMaxMinutes = 1092;
    static constexpr int kMaxSeconds = 65535;

private:
    void limitSeconds();

    QSpinBox *m_minutes;
    QSpinBox *m_seconds;
};
