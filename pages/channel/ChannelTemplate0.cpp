#include "ChannelTemplate0.h"

#include "Channel8LimitDlg.h"
#include "ChannelAutoReleaseDlg.h"
#include "ChannelHelpTexts.h"
#include "ChannelLimitDlg.h"
#include "ChannelLoadTypeDlg.h"
#include "ChannelProtectionDelayDlg.h"
#include "ChannelSwitchOnDelayDlg.h"
#include "records/ChannelSettingRecords.h"

#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QPushButton>

using ChannelGates::Gate;

ChannelTemplate0::ChannelTemplate0(QWidget *parent)
    : ChannelPageBase("ChannelTemplate0", parent,
                      {{LoadType, LowestLimit, HighestLimit, SwitchOnDelay, ProtectionDelay},
                       {LoadType, SwitchOnDelay, ProtectionDelay},
                       true})
{
    Layout layout;
    layout.modificationTitle = tr("Channel Modification");
    layout.channelHeaders = QStringList{tr("Channel NO."), tr("Comment"), tr("Load Type"), tr("Switching On Delay(s)"),
                                        tr("Protection Delay(min)")};
    layout.channelWidths = {120, 150, 120, 200};
    buildForm(layout);

    using Slot = void (ChannelPageBase::*)();
    addPageButton(tr("Comment"), "pushButtonComment", &ChannelPageBase::pushButtonComment_clicked);
    addPageButton(tr("Load Type"), "pushButtonLoadType",
                  static_cast<Slot>(&ChannelTemplate0::pushButtonLoadType_clicked));
    addPageButton(tr("Channel 8 Limit"), "pushButtonChannel8Limit",
                  static_cast<Slot>(&ChannelTemplate0::pushButtonChannel8Limit_clicked))->hide();
    addPageButton(tr("Lowest Limit"), "pushButtonLowestLimit",
                  static_cast<Slot>(&ChannelTemplate0::pushButtonLowestLimit_clicked))->hide();
    addPageButton(tr("Highest Limit"), "pushButtonHighestLimit",
                  static_cast<Slot>(&ChannelTemplate0::pushButtonHighestLimit_clicked))->hide();
    addPageButton(tr("Switching On Delay"), "pushButtonDelaySwitchOn",
                  static_cast<Slot>(&ChannelTemplate0::pushButtonDelaySwitchOn_clicked));
    addPageButton(tr("Protection Delay"), "pushButtonDelayProtection",
                  static_cast<Slot>(&ChannelTemplate0::pushButtonDelayProtection_clicked));
    addPageButton(tr("Test..."), "pushButtonTest", &ChannelPageBase::pushButtonTest_clicked);
    addPageButton(tr("Auto Release"), "pushButtonAutoRelease",
                  static_cast<Slot>(&ChannelTemplate0::pushButtonAutoRelease_clicked))->hide();
    connect(channelTable(), &QTableWidget::itemDoubleClicked, this,
            &ChannelPageBase::channelTableWidgetItemDoubleClicked);
}

QPushButton *ChannelTemplate0::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1String(name));
}

QString ChannelTemplate0::helpText() const
{
    return ChannelHelpTexts::relayPage();
}

bool ChannelTemplate0::isLowestHighestLimit() const
{
    return ChannelGates::open(Gate::LowestHighestLimit, deviceType, firmwareVersion);
}

bool ChannelTemplate0::isNewProtocolSwitchOndelay() const
{
    return ChannelGates::open(Gate::NewProtocolSwitchOnDelay, deviceType, firmwareVersion);
}

bool ChannelTemplate0::isChannel8Limit() const
{
    return ChannelGates::open(Gate::Channel8Limit, deviceType, firmwareVersion);
}

bool ChannelTemplate0::isAutoRelease() const
{
    return ChannelGates::open(Gate::AutoRelease, deviceType, firmwareVersion);
}

void ChannelTemplate0::setDlgChanged()
{
    button("pushButtonChannel8Limit")->setVisible(isChannel8Limit());
    button("pushButtonLowestLimit")->setVisible(isLowestHighestLimit());
    button("pushButtonHighestLimit")->setVisible(isLowestHighestLimit());
    button("pushButtonAutoRelease")->setVisible(isAutoRelease());
    button("pushButtonLoadType")->setVisible(!isNewProtocolSwitchOndelay());
}

void ChannelTemplate0::pushButtonLoadType_clicked()
{
    if (isNewProtocolSwitchOndelay())
        return;
    openSettingDialog<ChannelLoadTypeDlg>(LoadType);
}

void ChannelTemplate0::pushButtonLowestLimit_clicked()
{
    openSettingDialog<ChannelLowerLimitDlg>(LowestLimit, HighestLimit);
}

void ChannelTemplate0::pushButtonHighestLimit_clicked()
{
    openSettingDialog<ChannelHigherLimitDlg>(HighestLimit, LowestLimit);
}

void ChannelTemplate0::pushButtonDelaySwitchOn_clicked()
{
    openSettingDialog<ChannelSwitchOnDelayDlg>(SwitchOnDelay);
}

void ChannelTemplate0::pushButtonDelayProtection_clicked()
{
    openSettingDialog<ChannelProtectionDelayDlg>(ProtectionDelay);
}

void ChannelTemplate0::pushButtonChannel8Limit_clicked()
{
    if (!channelGuard())
        return;
    QTableWidgetItem *number = channelTable()->item(currentChannelRow(), 0);
    if (!number || number->text().toInt() != 8) {
        emit signalsMessage(tr("Please select channel 8!"), InfoAudioError);
        return;
    }
    Channel8LimitDlg dialog(this);
    handOver(dialog);
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}

void ChannelTemplate0::pushButtonAutoRelease_clicked()
{
    if (!channelGuard())
        return;
    ChannelAutoReleaseDlg dialog(this);
    handOver(dialog);
    dialog.currentArea = currentAreaText();
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}

