#include "EditorPages.h"

#include "EditorPageIds.h"
#include "PageSetting.h"
#include "PageSettingAbout.h"
#include "PageSettingChangeDeviceAddress.h"
#include "PageSettingNetwork.h"
#include "PageSettingProject.h"
#include "PageSettingProjectInformation.h"
#include "PageSettingPublicScene.h"
#include "ProjectDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Stands in for a page whose class is still to come.
class EditorPlaceholderPage : public ProjectDialog
{
public:
    EditorPlaceholderPage(const char *className, const QString &id, const QString &name, QWidget *parent)
        : ProjectDialog(id, name, parent)
    {
        setObjectName(QString::fromLatin1(className));
        auto *layout = new QVBoxLayout(this);
        auto *note = new QLabel(
            QCoreApplication::translate("EditorPlaceholderPage", "This page is not available in this version."), this);
        note->setAlignment(Qt::AlignCenter);
        QPalette pal = note->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        note->setPalette(pal);
        layout->addWidget(note);
    }
};

template<class Page>
ProjectDialog *make(const QString &id, const QString &name, QWidget *parent)
{
    return new Page(id, name, parent);
}

} // namespace

const QVector<EditorPageKind> &editorPageKinds()
{
    using namespace EditorPage;
    static const QVector<EditorPageKind> kinds = {
        {Setting, "PageSetting", make<PageSetting>},
        {ProjectSetting, "PageSettingProject", make<PageSettingProject>},
        {ProjectInformation, "PageSettingProjectInformation", make<PageSettingProjectInformation>},
        {RoomsManager, "PageSettingRoomManager", nullptr},
        {PublicScene, "PageSettingPublicScene", make<PageSettingPublicScene>},
        {DeviceAddress, "PageSettingChangeDeviceAddress", make<PageSettingChangeDeviceAddress>},
        {NetworkSetting, "PageSettingNetwork", make<PageSettingNetwork>},
        {HomepageSetting, "PageSettingHomepage", nullptr},
        {About, "PageSettingAbout", make<PageSettingAbout>},
        {EditRoom, "PageRoomManagerEdit", nullptr},
        {RoomLightInformation, "PageRoomManagerLightingInformation", nullptr},
        {AcInformation, "PageRoomManagerACInformation", nullptr},
        {FloorHeatInformation, "PageRoomManagerFloorHeatInformation", nullptr},
        {MotorInformation, "PageRoomManagerMotorInformation", nullptr},
        {ManualRemote, "PageRoomManagerMediaManualRemote", nullptr},
        {SensorInformation, "PageHomepageSensorInformation", nullptr},
        {RoomMoodsInformation, "PageRoomManagerMoodsInformation", nullptr},
        {RoomDiyCommand, "PageRoomManagerMoodsDiyCommand", nullptr},
        {HomepageMoodsInformation, "PageHomepageMoodsInformation", nullptr},
        {HomepageDiyCommand, "PageHomepageMoodsDiyCommand", nullptr},
        {ApplianceInformation, "PageRoomManagerApplianceInformation", nullptr},
        {HealthSensorInformation, "PageHomepageHealthSensorInformation", nullptr},
        {WaterManagerInformation, "PageHomepageWaterManagerInformation", nullptr},
        {BmsInformation, "PageHomepageBMSInformation", nullptr},
        {HomepageLightInformation, "PageHomepageLightingInformation", nullptr},
        {EquipmentInformation, "PageHomepageEquipmentInformation", nullptr},
    };
    return kinds;
}

ProjectDialog *createEditorPage(const QString &id, const QString &name, QWidget *parent)
{
    for (const EditorPageKind &kind : editorPageKinds()) {
        if (id != QLatin1String(kind.id))
            continue;
        if (kind.make)
            return kind.make(id, name, parent);
        return new EditorPlaceholderPage(kind.className, id, name, parent);
    }
    return nullptr;
}
