#include "ChannelTemplate1.h"

#include "ChannelHelpTexts.h"
#include "ChannelLimitDlg.h"
#include "ChannelLoadTypeDlg.h"
#include "ChannelPatchDlg.h"

#include "core/tasks/Prompts.h"

#include "core/Config.h"

#include <QPushButton>

namespace {
constexpr int kDmxController = 32;
} // namespace

ChannelTemplate1::ChannelTemplate1(QWidget *parent)
    : ChannelPageBase("ChannelTemplate1", parent,
                      {{LoadType, LowestLimit, HighestLimit}, {LoadType, LowestLimit, HighestLimit}, false})
{
    Layout layout;
    layout.modificationTitle = tr("Channel Modification");
    layout.channelHeaders =
        QStringList{tr("Channel NO."), tr("Comment"), tr("Load Type"), tr("Lowest Limit"), tr("Highest Limit")};
    layout.channelWidths = {120, 150, 120, 200};
    buildForm(layout);

    using Slot = void (ChannelPageBase::*)();
    addPageButton(tr("Comment"), "pushButtonComment", &ChannelPageBase::pushButtonComment_clicked);
    addPageButton(tr("Load Type"), "pushButtonLoadType",
                  static_cast<Slot>(&ChannelTemplate1::pushButtonLoadType_clicked));
    addPageButton(tr("Lowest Limit"), "pushButtonLowestLimit",
                  static_cast<Slot>(&ChannelTemplate1::pushButtonLowestLimit_clicked));
    addPageButton(tr("Highest Limit"), "pushButtonHighestLimit",
                  static_cast<Slot>(&ChannelTemplate1::pushButtonHighestLimit_clicked));
    addPageButton(tr("Test..."), "pushButtonTest", &ChannelPageBase::pushButtonTest_clicked);
    addPageButton(tr("Patch..."), "pushButtonPatch", static_cast<Slot>(&ChannelTemplate1::pushButtonPatch_clicked))
        ->hide();
    connect(channelTable(), &QTableWidget::itemDoubleClicked, this,
            &ChannelPageBase::channelTableWidgetItemDoubleClicked);
}

QPushButton *ChannelTemplate1::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1String(name));
}

QString ChannelTemplate1::helpText() const
{
    return ChannelHelpTexts::dimmerPage();
}

void ChannelTemplate1::beforeRead()
{
    if (deviceType != kDmxController)
        return;
    QString choice;
    getConfig(QStringLiteral("voq_name"), QStringLiteral("intenstiy_change_to_255"), choice);
    m_intensityTo255 = choice.trimmed().toInt() != 0;
}

void ChannelTemplate1::setDlgChanged()
{
    button("pushButtonPatch")->setVisible(deviceType == kDmxController);
}

void ChannelTemplate1::pushButtonLoadType_clicked()
{
    openSettingDialog<ChannelLoadTypeDlg>(LoadType);
}

void ChannelTemplate1::pushButtonLowestLimit_clicked()
{
    openSettingDialog<ChannelLowerLimitDlg>(LowestLimit, HighestLimit);
}

void ChannelTemplate1::pushButtonHighestLimit_clicked()
{
    openSettingDialog<ChannelHigherLimitDlg>(HighestLimit, LowestLimit);
}


void ChannelTemplate1::pushButtonPatch_clicked()
{
    if (!channelGuard())
        return;
    ChannelPatchDlg dialog(this);
    handOver(dialog);
    dialog.currentArea = currentAreaText();
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}
