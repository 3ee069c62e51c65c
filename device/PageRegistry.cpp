#include "PageRegistry.h"

#include "PlaceholderPage.h"
#include "pages/RadarConfigTemplate0.h"
#include "pages/channel/ChannelPages.h"
#include "pages/general/GeneralPages.h"
#include "pages/logic/LogicPages.h"
#include "pages/scene/ScenePages.h"
#include "pages/scene/publicscene/PublicScenePages.h"
#include "pages/scene/rgbw/RgbwPages.h"
#include "pages/security/SecurityPages.h"
#include "pages/zigbee/ZigbeePages.h"

#include <QDebug>
#include <QWidget>

namespace {

// The page lists of the families that have landed.
QVector<const QVector<PageFactoryEntry> *> landedPageFamilies()
{
    return {&generalPageFactories(), &channelPageFactories(), &zigbeePageFactories(), &scenePageFactories(),
            &securityPageFactories(), &logicPageFactories(),
            &publicScenePageFactories(), &rgbwPageFactories()};
}

// Every page class a tab set names. Until its family lands a class is served
// by a placeholder; a landed family's list (landedPageFamilies) replaces the
// placeholders of the classes it offers.
const char *const kPlaceholderClasses[] = {
    "ACScheduleTemplate0",
    "AirConditionerTemplate0", "AirConditionerTemplate1", "AirConditionerTemplate2", "AirConditionerTemplate3",
    "AirConditionerTemplate4", "AirConditionerTemplate5", "AirConditionerTemplate6", "AirConditionerTemplate7",
    "AirConditionerTemplate8", "AirConditionerTemplate9", "AirConditionerTemplate10",
    "AirDehumidifierTemplate0",
    "AirFilterScheduleTemplate0",
    "AirFilterTemplate0",
    "AppTemplate0",
    "AreaTemplate0",
    "CeilingFanTemplate0",
    "ChannelTemplate0", "ChannelTemplate1",
    "CombinationTemplate0", "CombinationTemplate1", "CombinationTemplate2", "CombinationTemplate3",
    "CombinationTemplate4", "CombinationTemplate5", "CombinationTemplate6",
    "CurtainTemplate0",
    "DaliChannelCommentTemplate0", "DaliChannelCommentTemplate1", "DaliCommandDlg", "DaliControlDlg",
    "DaliGroupTemplate0", "DaliGroupTemplate1", "DaliParameterDlg", "DaliSceneDlg",
    "DeviceStatusTemplate0", "DeviceStatusTemplate1",
    "DigitalInputTemplate0", "DigitalInputTemplate1",
    "DigitalOutputTemplate0", "DigitalOutputTemplate1", "DigitalOutputTemplate2", "DigitalOutputTemplate3",
    "DigitalOutputTemplate4", "DigitalOutputTemplate5", "DigitalOutputTemplate6", "DigitalOutputTemplate7",
    "DigitalOutputTemplate8", "DigitalOutputTemplate9", "DigitalOutputTemplate10", "DigitalOutputTemplate11",
    "DigitalOutputTemplate12", "DigitalOutputTemplate13", "DigitalOutputTemplate14",
    "DryInputSecurityTemplate0", "DryInputSecurityTemplate1",
    "EnergyMeterTemplate0", "EnergyMeterTemplate1",
    "EnergyTemplate0", "EnergyTemplate1", "EnergyTemplate2",
    "FHScheduleTemplate0",
    "FloorHeatTemplate0", "FloorHeatTemplate1", "FloorHeatTemplate2", "FloorHeatTemplate3",
    "GeneralTemplate0", "GeneralTemplate1", "GeneralTemplate2", "GeneralTemplate3", "GeneralTemplate4",
    "GeneralTemplate5", "GeneralTemplate6", "GeneralTemplate7", "GeneralTemplate8", "GeneralTemplate9",
    "GeneralTemplate10", "GeneralTemplate11", "GeneralTemplate12", "GeneralTemplate13", "GeneralTemplate14",
    "GeneralTemplate15", "GeneralTemplate16", "GeneralTemplate17", "GeneralTemplate18", "GeneralTemplate19",
    "GeneralTemplate20", "GeneralTemplate21", "GeneralTemplate22", "GeneralTemplate23", "GeneralTemplate24",
    "GeneralTemplate25", "GeneralTemplate26", "GeneralTemplate27", "GeneralTemplate28", "GeneralTemplate29",
    "GeneralTemplate30", "GeneralTemplate31", "GeneralTemplate32", "GeneralTemplate33", "GeneralTemplate34",
    "GeneralTemplate35", "GeneralTemplate36", "GeneralTemplate37", "GeneralTemplate38", "GeneralTemplate39",
    "GeneralTemplate40", "GeneralTemplate41", "GeneralTemplate42", "GeneralTemplate43", "GeneralTemplate44",
    "GeneralTemplate45", "GeneralTemplate46", "GeneralTemplate47", "GeneralTemplate48", "GeneralTemplate49",
    "GeneralTemplate50", "GeneralTemplate51", "GeneralTemplate52", "GeneralTemplate53", "GeneralTemplate54",
    "GeneralTemplate55", "GeneralTemplate56", "GeneralTemplate57", "GeneralTemplate58", "GeneralTemplate59",
    "GeneralTemplate60", "GeneralTemplate61", "GeneralTemplate62", "GeneralTemplate63", "GeneralTemplate64",
    "GeneralTemplate65", "GeneralTemplate66", "GeneralTemplate67", "GeneralTemplate68", "GeneralTemplate69",
    "GeneralTemplate70", "GeneralTemplate72", "GeneralTemplate73", "GeneralTemplate74", "GeneralTemplate75",
    "GeneralTemplate76", "GeneralTemplate77", "GeneralTemplate78", "GeneralTemplate79", "GeneralTemplate80",
    "GeneralTemplate81", "GeneralTemplate82",
    "IPPortCBUSDlg", "IPPortRS232ToSBUSDlg", "IPPortRS485ToSBUSDlg", "IPPortSBUSToRS232Dlg",
    "IPPortSBUSToRS485Dlg",
    "IREmitterTemplate0", "IREmitterTemplate1", "IREmitterTemplate2",
    "IRReceiverTemplate0", "IRReceiverTemplate1",
    "ImageSettingTemplate0", "ImageSettingTemplate1",
    "KeySettingTemplate0",
    "LightScheduleTemplate0", "LightScheduleTemplate1", "LightScheduleTemplate2", "LightScheduleTemplate3",
    "LightScheduleTemplate4", "LightScheduleTemplate5", "LightScheduleTemplate6", "LightScheduleTemplate7",
    "LightScheduleTemplate8",
    "LightTemplate0", "LightTemplate1", "LightTemplate2", "LightTemplate3", "LightTemplate4", "LightTemplate5",
    "LightTemplate6",
    "LogicTemplate0", "LogicTemplate1", "LogicTemplate2", "LogicTemplate3", "LogicTemplate4", "LogicTemplate5",
    "LogicTemplate6", "LogicTemplate7", "LogicTemplate8", "LogicTemplate9", "LogicTemplate10", "LogicTemplate11",
    "LogicTemplate12", "LogicTemplate13", "LogicTemplate14", "LogicTemplate15", "LogicTemplate16",
    "LogicTemplate17", "LogicTemplate18", "LogicTemplate20", "LogicTemplate21", "LogicTemplate22",
    "LogicTemplate23", "LogicTemplate24", "LogicTemplate25", "LogicTemplate26",
    "MessageTemplate0", "MessageTemplate1", "MessageTemplate2", "MessageTemplate3", "MessageTemplate4",
    "MeterParameterTemplate0",
    "MoodsExtraTemplate0", "MoodsExtraTemplate1", "MoodsExtraTemplate2",
    "MusicTemplate0", "MusicTemplate1",
    "OtherTemplate0", "OtherTemplate1", "OtherTemplate2", "OtherTemplate3", "OtherTemplate4", "OtherTemplate5",
    "OtherTemplate6",
    "PublicSceneTemplate0",
    "PushAlarmTemplate0", "PushAlarmTemplate1",
    "RemoteControlTemplate0", "RemoteControlTemplate1", "RemoteControlTemplate2", "RemoteControlTemplate3",
    "RemoteControlTemplate4",
    "RgbSettingTemplate0",
    "SMSToSBUSDlg",
    "SceneTemplate0", "SceneTemplate1",
    "SolarTemplate0",
    "SecurityAdvancedDlg", "SecurityAlarmDlg", "SecurityArmingDlg", "SecurityAutoDialOutDlg", "SecurityBasicDlg",
    "SecurityBypassDlg", "SecurityTemplate0", "SecurityVacationDlg",
    "SequenceTemplate0", "SequenceTemplate1", "SequenceTemplate2",
    "SourceRadioTemplate0",
    "TemperatureTemplate0", "TemperatureTemplate1",
    "TimeTemplate0", "TimeTemplate1", "TimeTemplate2",
    "WaterMeterTemplate0",
    "ZigbeeDeviceTemplate0", "ZigbeeDeviceTemplate1",
    "ZigbeeLogDlg", "ZigbeeSecurityBasicDlg", "ZigbeeSecurityBypassDlg",
};

template<typename Page>
PageRegistry::Factory makeFactory()
{
    return [](QWidget *parent) -> QWidget * { return new Page(parent); };
}

} // namespace

void PageRegistry::set(const QString &pageClass, Factory factory)
{
    m_entries[pageClass] = Entry{std::move(factory), false};
}

void PageRegistry::setPlaceholder(const QString &pageClass)
{
    m_entries[pageClass] = Entry{[pageClass](QWidget *parent) -> QWidget * {
                                     return new PlaceholderPage(pageClass, parent);
                                 },
                                 true};
}

bool PageRegistry::contains(const QString &pageClass) const
{
    return m_entries.count(pageClass) != 0;
}

bool PageRegistry::isPlaceholder(const QString &pageClass) const
{
    const auto it = m_entries.find(pageClass);
    return it != m_entries.end() && it->second.placeholder;
}

QWidget *PageRegistry::create(const QString &pageClass, QWidget *parent) const
{
    const auto it = m_entries.find(pageClass);
    if (it == m_entries.end() || !it->second.factory) {
        qWarning() << "No page class" << pageClass << "is known; a placeholder stands in.";
        return new PlaceholderPage(pageClass, parent);
    }
    return it->second.factory(parent);
}

QStringList PageRegistry::names() const
{
    QStringList list;
    for (const auto &entry : m_entries)
        list << entry.first;
    return list;
}

QString PageRegistry::pageClassOf(const QWidget *page)
{
    if (!page)
        return QString();
    if (auto *placeholder = qobject_cast<const PlaceholderPage *>(page))
        return placeholder->intendedClass();
    return QString::fromLatin1(page->metaObject()->className());
}

PageRegistry buildPageRegistry()
{
    PageRegistry registry;
    for (const char *name : kPlaceholderClasses)
        registry.setPlaceholder(QString::fromLatin1(name));

    // Pages that exist: the device window's own, then each family's list.
    registry.set(QStringLiteral("RadarConfigTemplate0"), makeFactory<RadarConfigTemplate0>());
    for (const QVector<PageFactoryEntry> *family : landedPageFamilies())
        for (const PageFactoryEntry &page : *family)
            registry.set(QString::fromLatin1(page.pageClass), page.create);
    return registry;
}

const PageRegistry &pageRegistry()
{
    static const PageRegistry registry = buildPageRegistry();
    return registry;
}
