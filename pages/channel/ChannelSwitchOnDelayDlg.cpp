#include "ChannelSwitchOnDelayDlg.h"

#include "records/ChannelSettingRecords.h"

#include "controls/TimeCtrl.h"
#include "core/widgets/ThreadTableWidget.h"

ChannelSwitchOnDelayDlg::ChannelSwitchOnDelayDlg(QWidget *parent)
    : ChannelSettingDlg("ChannelSwitchOnDelayDlg", parent,
                        {tr("Switch On Delay"), tr("Synchronously Modify Switch On Delay"),
                         tr("Modify Switch On Delay In Current Area"), tr("Switch On Delay(s)")},
                        {0xF04F, -1, QT_TRANSLATE_NOOP("ChannelSettingDlg", "Save Switch On Delay (Time Out)!"),
                         QT_TRANSLATE_NOOP("ChannelSettingDlg", "Failed To Save Switch On Delay!")})
{
}

bool ChannelSwitchOnDelayDlg::isNewProtocolSwitchOndelay() const
{
    return ChannelGates::open(ChannelGates::Gate::NewProtocolSwitchOnDelay, deviceType, firmwareVersion);
}

int ChannelSwitchOnDelayDlg::getSwitchDelayValue(const QString &text)
{
    return ChannelSettingRecords::delayValue(text);
}

QString ChannelSwitchOnDelayDlg::initialValue(int row, int) const
{
    QTableWidgetItem *item = pageChannelTable ? pageChannelTable->item(row, 3) : nullptr;
    return item ? item->text() : QString();
}

void ChannelSwitchOnDelayDlg::openEditor(int row)
{
    const int seconds = isNewProtocolSwitchOndelay() ? 6553 : 25;
    table()->setCellWidgetData(ValueColumn, false, 0, 255, QString(), 0, QStringLiteral("."), 0, seconds, 0, 9, 0, 0,
                               false);
    table()->createCellWidget(row, ValueColumn, MultiListCtrl::WidgetTimeCtrl);
}

QString ChannelSwitchOnDelayDlg::editorText(const QString &value)
{
    const bool wide = isNewProtocolSwitchOndelay();
    const int limit = wide ? 65530 : 250;
    if (getSwitchDelayValue(value) <= limit)
        return value;
    const QString clamped = wide ? QStringLiteral("6553.0") : QStringLiteral("25.0");
    if (auto *time = qobject_cast<TimeCtrl *>(table()->cellWidgetData[ValueColumn].widget))
        time->setText(clamped);
    return clamped;
}
