#pragma once

#include <QCoreApplication>
#include <QString>

// The page ids of the app-project editor. Navigation (page requests, the
// menu bar's history, Back) routes by these untranslated ids; only the names
// shown to the user are translated, in the context "EditorPage".
namespace EditorPage {

constexpr const char *Setting = QT_TRANSLATE_NOOP("EditorPage", "Setting");
constexpr const char *ProjectSetting = QT_TRANSLATE_NOOP("EditorPage", "Project Setting");
constexpr const char *ProjectInformation = QT_TRANSLATE_NOOP("EditorPage", "Project Information");
constexpr const char *RoomsManager = QT_TRANSLATE_NOOP("EditorPage", "Rooms Manager");
constexpr const char *PublicScene = QT_TRANSLATE_NOOP("EditorPage", "Public Scene");
constexpr const char *DeviceAddress = QT_TRANSLATE_NOOP("EditorPage", "Device Address");
constexpr const char *NetworkSetting = QT_TRANSLATE_NOOP("EditorPage", "Network Setting");
constexpr const char *HomepageSetting = QT_TRANSLATE_NOOP("EditorPage", "Homepage Setting");
constexpr const char *About = QT_TRANSLATE_NOOP("EditorPage", "About");
constexpr const char *EditRoom = QT_TRANSLATE_NOOP("EditorPage", "Edit Room");
constexpr const char *RoomLightInformation = QT_TRANSLATE_NOOP("EditorPage", "RoomManager Light Information");
constexpr const char *AcInformation = QT_TRANSLATE_NOOP("EditorPage", "AC Information");
constexpr const char *FloorHeatInformation = QT_TRANSLATE_NOOP("EditorPage", "Floor Heat Information");
constexpr const char *MotorInformation = QT_TRANSLATE_NOOP("EditorPage", "Motor Information");
constexpr const char *ManualRemote = QT_TRANSLATE_NOOP("EditorPage", "Manual Remote");
constexpr const char *SensorInformation = QT_TRANSLATE_NOOP("EditorPage", "Sensor Information");
constexpr const char *RoomMoodsInformation = QT_TRANSLATE_NOOP("EditorPage", "RoomManager Moods Information");
constexpr const char *RoomDiyCommand = QT_TRANSLATE_NOOP("EditorPage", "RoomManager Diy Command");
constexpr const char *HomepageMoodsInformation = QT_TRANSLATE_NOOP("EditorPage", "Homepage Moods Information");
constexpr const char *HomepageDiyCommand = QT_TRANSLATE_NOOP("EditorPage", "Homepage Diy Command");
constexpr const char *ApplianceInformation = QT_TRANSLATE_NOOP("EditorPage", "Appliance Information");
constexpr const char *HealthSensorInformation = QT_TRANSLATE_NOOP("EditorPage", "Health Sensor Information");
constexpr const char *WaterManagerInformation = QT_TRANSLATE_NOOP("EditorPage", "Water Manager Information");
constexpr const char *BmsInformation = QT_TRANSLATE_NOOP("EditorPage", "BMS Information");
constexpr const char *HomepageLightInformation = QT_TRANSLATE_NOOP("EditorPage", "Homepage Light Information");
constexpr const char *EquipmentInformation = QT_TRANSLATE_NOOP("EditorPage", "Equipment Information");

inline QString id(const char *pageId)
{
    return QString::fromLatin1(pageId);
}

// The name shown for a page id (translated).
inline QString title(const QString &pageId)
{
    return QCoreApplication::translate("EditorPage", pageId.toLatin1().constData());
}

} // namespace EditorPage
