#include "ChannelProtectionDelayDlg.h"

#include "core/widgets/ThreadTableWidget.h"

ChannelProtectionDelayDlg::ChannelProtectionDelayDlg(QWidget *parent)
    : ChannelSettingDlg("ChannelProtectionDelayDlg", parent,
                        {tr("Protection Delay"), tr("Synchronously Modify Protection Delay"),
                         tr("Modify Protection Delay In Current Area"), tr("Protection Delay(min)")},
                        {0xF041, -1, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Protection Delay (Time Out)!"),
                         QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Protection Delay!")})
{
}

QString ChannelProtectionDelayDlg::initialValue(int row, int) const
{
    QTableWidgetItem *item = pageChannelTable ? pageChannelTable->item(row, 4) : nullptr;
    return item ? item->text() : QString();
}

void ChannelProtectionDelayDlg::openEditor(int row)
{
    table()->setCellWidgetData(ValueColumn, false, 0, 60, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, false);
    table()->createCellWidget(row, ValueColumn, MultiListCtrl::WidgetScrollBar);
}
