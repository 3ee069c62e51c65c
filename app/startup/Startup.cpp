#include "Startup.h"

#include "VoqResources.h"
#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/records/InfoAudioType.h"
#include "core/LanguageFont.h"
#include "core/services/SerialPort.h"
#include "core/records/SharedRecords.h"
#include "core/Shutdown.h"
#include "database/CppSQLite3DB.h"
#include "database/DatabaseInit.h"
#include "project/ProjectForApp.h"

#include <QApplication>
#include <QItemSelection>
#include <QListWidgetItem>
#include <QScreen>
#include <QTableWidgetItem>
#include <QTextCursor>
#include <QVector>

const char *const kRegisteredMetaTypeNames[11] = {
    "QVector<int>", "QTableWidgetItem *", "QListWidgetItem *", "QItemSelection", "char*",
    "const char*", "quint8*", "InfoAudioType", "VOQPowerManagement", "EasyCommand", "QTextCursor",
};

namespace {

void setOneRole(QPalette &palette, QPalette::ColorRole role, const QColor &colour)
{
    palette.setBrush(QPalette::All, role, QBrush(colour, Qt::SolidPattern));
}

void fillPalettes()
{
    setOneRole(redPalette, QPalette::WindowText, Qt::red);
    setOneRole(greenPalette, QPalette::WindowText, Qt::green);
    setOneRole(whitePalette, QPalette::WindowText, Qt::white);
    setOneRole(yellowPalette, QPalette::WindowText, Qt::yellow);
    setOneRole(blackBackgroundPalette, QPalette::Window, Qt::black);
    setOneRole(blueBackgroundPalette, QPalette::Window, Qt::blue);
    setOneRole(previewBackgroundPalette, QPalette::Window, QColor(2, 4, 117));
}

void registerMetaTypes()
{
    qRegisterMetaType<QVector<int>>(kRegisteredMetaTypeNames[0]);
    qRegisterMetaType<QTableWidgetItem *>(kRegisteredMetaTypeNames[1]);
    qRegisterMetaType<QListWidgetItem *>(kRegisteredMetaTypeNames[2]);
    qRegisterMetaType<QItemSelection>(kRegisteredMetaTypeNames[3]);
    qRegisterMetaType<char *>(kRegisteredMetaTypeNames[4]);
    qRegisterMetaType<const char *>(kRegisteredMetaTypeNames[5]);
    qRegisterMetaType<quint8 *>(kRegisteredMetaTypeNames[6]);
    qRegisterMetaType<InfoAudioType>(kRegisteredMetaTypeNames[7]);
    qRegisterMetaType<VOQPowerManagement>(kRegisteredMetaTypeNames[8]);
    qRegisterMetaType<EasyCommand>(kRegisteredMetaTypeNames[9]);
    qRegisterMetaType<QTextCursor>(kRegisteredMetaTypeNames[10]);
}

} // namespace

void setStartupAttributes()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void startUp()
{
    initVoqResources();
    QCoreApplication::setOrganizationName(QStringLiteral("VOQ"));
    QCoreApplication::setApplicationName(QStringLiteral("VOQNodescout"));

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        screen_cx = r.right() - r.left() + 1;
        screen_cy = r.bottom() - r.top() + 1;
    }
    fillPalettes();

    checkOnly();
    setConfig(QStringLiteral("project"), QStringLiteral("checkOnly"), QStringLiteral("1"));
    initConfig();
    initDatabase();
    preInitProjectForApp();
    changeLanguage();
    changeFont();
    registerMetaTypes();
}

void shutDown()
{
    closeSharedResources();
}
