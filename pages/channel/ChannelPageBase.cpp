#include "ChannelPageBase.h"

#include "ChannelCommentDlg.h"
#include "ChannelTestDlg.h"
#include "ModuleAreaReader.h"
#include "records/ChannelSettingRecords.h"

#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/QueryHelpers.h"
#include "database/vocabulary/LoadTypeNames.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {
struct SettingRead {
    quint16 op;
    int selector;          // -1: no request data
    const char *timeOut;   // shown when no reply came
};

// The read of each setting, in the order of ChannelPageBase::Setting.
const SettingRead kReads[ChannelPageBase::SettingCount] = {
    {0xF012, -1, QT_TRANSLATE_NOOP("ChannelPageBase", "Refresh Load Type (Time Out)")},
    {0xF016, 0, QT_TRANSLATE_NOOP("ChannelPageBase", "Refresh Lowest Limit (Time Out)")},
    {0xF016, 1, QT_TRANSLATE_NOOP("ChannelPageBase", "Refresh Highest Limit (Time Out)")},
    {0xF04D, -1, QT_TRANSLATE_NOOP("ChannelPageBase", "Refresh Switch_On Delay (Time Out)")},
    {0xF03F, -1, QT_TRANSLATE_NOOP("ChannelPageBase", "Refresh Protection Delay (Time Out)")},
};

// Load-type names of the device's codes, as shown (worker connection).
QStringList loadTypeNames(const QByteArray &codes)
{
    QStringList names;
    for (char code : codes) {
        const SqlStatement sql("select item from tbl_mode_data where value=? and type=3", {int(quint8(code))});
        QString name;
        if (!getTextFromDb(sql, QStringLiteral("item"), name, gl_sqlite3db))
            name = QStringLiteral("Undefined");
        names.append(LoadTypeNames::shown(name));
    }
    return names;
}
} // namespace

ChannelPageBase::ChannelPageBase(const char *className, QWidget *parent, const Settings &settings)
    : AreaListPage(className, parent)
    , m_settings(settings)
{
}

QPushButton *ChannelPageBase::addPageButton(const QString &text, const char *name, void (ChannelPageBase::*slot)())
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    addButton(button);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void ChannelPageBase::resetSettings()
{
    for (QStringList &list : m_lists)
        list.clear();
    m_intensityTo255 = false;
}

bool ChannelPageBase::readSetting(Setting setting, float version, QStringList &out)
{
    const int type = taskType();
    const bool limit = setting == LowestLimit || setting == HighestLimit;
    if (limit && m_settings.limitsGated && !ChannelGates::open(ChannelGates::Gate::LowestHighestLimit, type, version))
        return true;
    out.clear();
    const SettingRead &read = kReads[setting];
    const QByteArray data = read.selector >= 0 ? QByteArray(1, char(read.selector)) : QByteArray();
    const auto reply = ModuleRequest::send(taskSubnet(), taskDevice(), read.op, data, read.selector >= 0 ? 1 : 0);
    if (!reply) {
        say(QCoreApplication::translate("ChannelPageBase", read.timeOut));
        return false;
    }
    switch (setting) {
    case LoadType:
        out = loadTypeNames(*reply);
        break;
    case LowestLimit:
    case HighestLimit:
        out = ChannelSettingRecords::limitTexts(*reply, m_intensityTo255);
        break;
    case SwitchOnDelay:
        out = ChannelSettingRecords::delayTexts(
            *reply, ChannelGates::open(ChannelGates::Gate::NewProtocolSwitchOnDelay, type, version));
        break;
    default:
        out = ChannelSettingRecords::byteTexts(*reply);
        break;
    }
    return true;
}

bool ChannelPageBase::readChannelSettings(float version)
{
    for (Setting setting : m_settings.reads) {
        if (!readSetting(setting, version, m_lists[setting]))
            return false;
    }
    return true;
}

QStringList ChannelPageBase::settingCells(int channel) const
{
    QStringList cells;
    for (Setting setting : m_settings.columns) {
        if (channel < 1 || channel > m_lists[setting].size())
            break;
        cells.append(m_lists[setting].at(channel - 1));
    }
    return cells;
}

bool ChannelPageBase::channelGuard()
{
    if (threadRunning())
        return false;
    if (!channelListed()) {
        showNotRead();
        return false;
    }
    return true;
}

void ChannelPageBase::channelTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonComment_clicked();
}

void ChannelPageBase::pushButtonComment_clicked()
{
    if (!channelGuard())
        return;
    {
        ChannelCommentDlg dialog(this);
        handOver(dialog);
        dialog.pageChannelTable = channelTable();
        dialog.currentArea = currentAreaText();
        dialog.initDlgCtrl();
        Prompts::exec(&dialog);
    }
    showCurrentChannel(currentChannelRow());
}

void ChannelPageBase::pushButtonTest_clicked()
{
    if (!channelGuard())
        return;
    ChannelTestDlg dialog(this);
    handOver(dialog);
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}

void ChannelPageBase::runDialog(ChannelSettingDlg *dialog, Setting written, Setting other)
{
    handOver(*dialog);
    dialog->pageChannelTable = channelTable();
    dialog->currentArea = currentAreaText();
    dialog->pageList = settingList(written);
    dialog->otherList = other == SettingCount ? nullptr : settingList(other);
    dialog->intensity255 = m_intensityTo255;
    dialog->initDlgCtrl();
    Prompts::exec(dialog);
}
