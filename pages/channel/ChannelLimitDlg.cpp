#include "ChannelLimitDlg.h"

#include "core/widgets/ThreadTableWidget.h"
#include "core/records/ModuleRecords.h"

#include <QCoreApplication>

ChannelLimitDlg::ChannelLimitDlg(const char *className, QWidget *parent, const Texts &texts, const Write &write,
                                 bool lowest)
    : ChannelSettingDlg(className, parent, texts, write)
    , m_lowest(lowest)
{
}

int ChannelLimitDlg::pageColumn() const
{
    // The 0-10 V relay module's table has no limit columns.
    if (deviceType == 7099)
        return -1;
    return m_lowest ? 3 : 4;
}

void ChannelLimitDlg::openEditor(int row)
{
    const int maximum = intensity255 ? 255 : 100;
    table()->setCellWidgetData(ValueColumn, false, 0, maximum, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, false);
    table()->createCellWidget(row, ValueColumn, MultiListCtrl::WidgetLineEdit);
}

int ChannelLimitDlg::deviceValue(const QString &text) const
{
    // The device keeps 0-100 %.
    return qBound(0, IntensityScale::deviceFromShown(text, intensity255), 100);
}

QString ChannelLimitDlg::checkRows(const QList<QPair<int, QString>> &rows, const QStringList &other) const
{
    for (const auto &row : rows) {
        const int channel = row.first;
        if (channel < 1 || channel > other.size())
            continue;
        const int value = row.second.trimmed().toInt();
        const int bound = other.at(channel - 1).trimmed().toInt();
        if (m_lowest ? value > bound : value < bound)
            return tr("channel no %1 #minimum value cannot be greater than maximum value").arg(channel);
    }
    return QString();
}

ChannelLowerLimitDlg::ChannelLowerLimitDlg(QWidget *parent)
    : ChannelLimitDlg("ChannelLowerLimitDlg", parent,
                      {tr("Lowest Limit"), tr("Synchronously Modify Lowest Limit"),
                       tr("Modify Lowest Limit In Current Area"), tr("Lowest Limit")},
                      {0xF018, 0, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Lowest Limit (Time Out)!"),
                       QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Lowest Limit!")}, true)
{
}

ChannelHigherLimitDlg::ChannelHigherLimitDlg(QWidget *parent)
    : ChannelLimitDlg("ChannelHigherLimitDlg", parent,
                      {tr("Highest Limit"), tr("Synchronously Modify Highest Limit"),
                       tr("Modify Highest Limit In Current Area"), tr("Highest Limit")},
                      {0xF018, 1, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Highest Limit (Time Out)!"),
                       QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Highest Limit!")}, false)
{
}
