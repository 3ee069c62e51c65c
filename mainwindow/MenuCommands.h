#pragma once

#include "core/records/InfoAudioType.h"

#include <QDateTime>
#include <QString>

#include <functional>

class Developer;
class ProjectPlatform;
class QWidget;
class SortTableWidget;

// The menu commands of the main window that open the app-project editor and
// the bus tool dialogs. Each takes what its slot has (the window, its
// members) so the slot is one call. Modal dialogs are created for the
// duration of the call with the window as parent and run through the
// dialog runner of the prompt seam (Prompts::exec).
namespace MenuCommands {

using Action = std::function<void()>;
using MessageSink = std::function<void(const QString &text, InfoAudioType type)>;

// "&Project Config": closes every device window (closeAll) each time; brings
// the one editor window to the front, or creates it (deleted when closed,
// window set back to null when destroyed) and shows it.
ProjectPlatform *openProjectEditor(QWidget *owner, ProjectPlatform *&window, const Action &closeAll);

// "&Command Test For Developer": the one monitor window to the front, or a
// new one (deleted when closed, window set back to null when destroyed)
// with its stored choices loaded. Device windows stay open.
Developer *openDeveloper(QWidget *owner, Developer *&window);

// "&Search Device": true when the search dialog ended accepted (tbl_online
// rewritten: the caller closes the device windows and reloads the list).
bool runSearch(QWidget *owner);

// "&Manage Device Address": true when the dialog changed an address while
// it was open, however it was closed.
bool runAddressManager(QWidget *owner);

// "&Configuration" of the Network menu: true when the dialog ended accepted
// (new settings stored: the caller reopens the link).
bool runNetworkConfig(QWidget *owner);

// Modal dialogs whose result is not used.
void runConfigId(QWidget *owner);
void runBackup(QWidget *owner);
void runRestore(QWidget *owner);
void runGatewayUpgrade(QWidget *owner);
void runAbout(QWidget *owner);

// "&Export Excel": "No Devices!" (error) for an empty list; otherwise the
// save dialog with the suggested name, and the export dialog for the path
// chosen, then "Failed To Export Excel!" (error) when the workbook could not
// be written. Nothing happens when the save dialog is cancelled.
void exportExcel(QWidget *owner, SortTableWidget *deviceList, const MessageSink &message);

// The suggested file name: the local time "yyyyMMddhhmmss" and ".xlsx".
QString suggestedExportName(const QDateTime &now);

} // namespace MenuCommands
