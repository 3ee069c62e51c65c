#include "MenuCommands.h"

#include "AboutDlg.h"
#include "ConfigIdDlg.h"
#include "Developer.h"
#include "ExcelDlg.h"
#include "ManageAddressDlg.h"
#include "MenuBackupDlg.h"
#include "MenuRestoreDlg.h"
#include "NetworkConfigDlg.h"
#include "ProjectPlatform.h"
#include "SearchDlg.h"
#include "ZigbeeGatewayDlg.h"

#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"

#include <QCoreApplication>
#include <QDialog>

namespace MenuCommands {

namespace {

QString translated(const char *source)
{
    return QCoreApplication::translate("VOQNodescout", source);
}

template<typename Dialog>
int runModal(QWidget *owner)
{
    Dialog dialog(owner);
    return Prompts::exec(&dialog);
}

template<typename Window>
void bringToFront(Window *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ProjectPlatform *openProjectEditor(QWidget *owner, ProjectPlatform *&window, const Action &closeAll)
{
    if (closeAll)
        closeAll();
    if (window) {
        bringToFront(window);
        return window;
    }
    window = new ProjectPlatform(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    ProjectPlatform **slot = &window;
    QObject::connect(window, &QObject::destroyed, owner, [slot] { *slot = nullptr; });
    window->show();
    return window;
}

Developer *openDeveloper(QWidget *owner, Developer *&window)
{
    if (window) {
        bringToFront(window);
        return window;
    }
    window = new Developer(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    Developer **slot = &window;
    QObject::connect(window, &QObject::destroyed, owner, [slot] { *slot = nullptr; });
    window->initConfig();
    window->show();
    return window;
}

bool runSearch(QWidget *owner)
{
    return runModal<SearchDlg>(owner) == QDialog::Accepted;
}

bool runAddressManager(QWidget *owner)
{
    ManageAddressDlg dialog(owner);
    Prompts::exec(&dialog);
    return dialog.addressChanged;
}

bool runNetworkConfig(QWidget *owner)
{
    NetworkConfigDlg dialog(owner);
    dialog.initDlgCtrl();
    return Prompts::exec(&dialog) == QDialog::Accepted;
}

void runConfigId(QWidget *owner)
{
    runModal<ConfigIdDlg>(owner);
}

void runBackup(QWidget *owner)
{
    runModal<MenuBackupDlg>(owner);
}

void runRestore(QWidget *owner)
{
    runModal<MenuRestoreDlg>(owner);
}

void runGatewayUpgrade(QWidget *owner)
{
    runModal<ZigbeeGatewayDlg>(owner);
}

void runAbout(QWidget *owner)
{
    runModal<AboutDlg>(owner);
}

QString suggestedExportName(const QDateTime &now)
{
    const QString stamp = now.toString(translated(QT_TRANSLATE_NOOP("VOQNodescout", "yyyyMMddhhmmss")));
    return QString::asprintf("%s.xlsx", stamp.toUtf8().constData());
}

void exportExcel(QWidget *owner, SortTableWidget *deviceList, const MessageSink &message)
{
    if (!deviceList || deviceList->rowCount() == 0) {
        message(translated(QT_TRANSLATE_NOOP("VOQNodescout", "No Devices!")), InfoAudioError);
        return;
    }
    const QString path = Prompts::getSaveFileName(owner, translated(QT_TRANSLATE_NOOP("VOQNodescout", "Save As")),
                                                  suggestedExportName(QDateTime::currentDateTime()),
                                                  translated(QT_TRANSLATE_NOOP("VOQNodescout", "Excel Files(*.xlsx *.xls)")));
    if (path.isEmpty())
        return;
    ExcelDlg dialog(owner);
    dialog.deviceList = deviceList;
    dialog.filePath = path;
    dialog.start();
    Prompts::exec(&dialog);
    if (!dialog.saved())
        message(ExcelDlg::tr("Failed To Export Excel!"), InfoAudioError);
}

} // namespace MenuCommands
