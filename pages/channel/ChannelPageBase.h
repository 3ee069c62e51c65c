#pragma once

#include "AreaListPage.h"

#include <QVector>

#include <atomic>

class QPushButton;

// The Channel tabs of relay, dimmer and DMX modules: the area lists with the
// channels' settings read as whole-module arrays (load types 0xF012, limits
// 0xF016, switch-on delays 0xF04D, protection delays 0xF03F) before the
// channels of the picked area are listed. A page names the settings it reads,
// the ones its table shows and its buttons; the setting dialogs it opens
// write the page's lists and table themselves after a confirmed write.
class ChannelPageBase : public AreaListPage
{
    Q_OBJECT
public:
    enum Setting { LoadType, LowestLimit, HighestLimit, SwitchOnDelay, ProtectionDelay, SettingCount };

    // GUI thread, while no task runs: one text per channel of the module.
    QStringList *settingList(Setting setting) { return &m_lists[setting]; }
    bool intensityTo255() const { return m_intensityTo255; }

public slots:
    void channelTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    virtual void pushButtonComment_clicked();
    void pushButtonTest_clicked();

protected:
    struct Settings {
        QVector<Setting> reads;     // in read order
        QVector<Setting> columns;   // the table's columns 2, 3, 4
        bool limitsGated = false;   // limits read only where the gate holds
    };
    ChannelPageBase(const char *className, QWidget *parent, const Settings &settings);

    QPushButton *addPageButton(const QString &text, const char *name, void (ChannelPageBase::*slot)());
    // A channel is listed and picked, no read runs; otherwise the message.
    bool channelGuard();
    // Opens a setting dialog of the given lists (the first is written).
    template<typename Dialog>
    void openSettingDialog(Setting written, Setting other = SettingCount);

    void resetSettings() override;
    bool readChannelSettings(float version) override;
    QStringList settingCells(int channel) const override;

    std::atomic<bool> m_intensityTo255{false};

private:
    bool readSetting(Setting setting, float version, QStringList &out);
    void runDialog(class ChannelSettingDlg *dialog, Setting written, Setting other);

    Settings m_settings;
    QStringList m_lists[SettingCount];
};

#include "ChannelSettingDlg.h"

template<typename Dialog>
void ChannelPageBase::openSettingDialog(Setting written, Setting other)
{
    if (!channelGuard())
        return;
    Dialog dialog(this);
    runDialog(&dialog, written, other);
}
