#pragma once

#include "ChannelSettingDlg.h"

// "Lowest Limit" / "Highest Limit": whole numbers 0-100 (0-255 on that
// scale); 0xF018 with selector 0 or 1, refused while a lowest limit would
// lie above the highest.
class ChannelLimitDlg : public ChannelSettingDlg
{
    Q_OBJECT
protected:
    ChannelLimitDlg(const char *className, QWidget *parent, const Texts &texts, const Write &write, bool lowest);
    int pageColumn() const override;
    void openEditor(int row) override;
    int deviceValue(const QString &text) const override;
    QString checkRows(const QList<QPair<int, QString>> &rows, const QStringList &other) const override;

private:
    bool m_lowest;
};

class ChannelLowerLimitDlg : public ChannelLimitDlg
{
    Q_OBJECT
public:
    explicit ChannelLowerLimitDlg(QWidget *parent = nullptr);
};

class ChannelHigherLimitDlg : public ChannelLimitDlg
{
    Q_OBJECT
public:
    explicit ChannelHigherLimitDlg(QWidget *parent = nullptr);
};
