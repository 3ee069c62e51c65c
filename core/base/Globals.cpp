// Every shared global of the tool, in its order of construction.
#include "core/base/Globals.h"

#include "core/bus/BroadcastSocket.h"
#include "core/services/SerialPort.h"
#include "database/CppSQLite3DB.h"
#include "VoqResources.h"

QString gl_curPath;
QString gl_font_select;
QString gl_font_family;
QString gl_font_pointSize;
QString gl_font_italic;
QString gl_font_bold;
QString gl_font_strikeOut;
QString gl_font_underline;
QString gl_language;
int gl_net_style = 0;
QString gl_ip_port_mac;
QString gl_password;
QString gl_server_ip;
QString gl_domain_name;
QString gl_host_ip;
CppSQLite3DB gl_sqlite3db;
CppSQLite3DB gl_backupSqlite3db;
BroadcastSocket gl_socket;
SerialPort gl_serial;
QString gl_subId;
QString gl_devId;
int screen_cx = 0;
int screen_cy = 0;
QPalette redPalette;
QPalette greenPalette;
QPalette whitePalette;
QPalette yellowPalette;
QPalette blackBackgroundPalette;
QPalette blueBackgroundPalette;
QPalette previewBackgroundPalette;
QThread gl_thread;

// The compiled-in pictures, sounds and translations are registered wherever
// the globals are linked in, before main() and before any window asks for
// them; registering again later (start-up, the Material style) does nothing.
namespace {
const bool resourcesRegistered = (initVoqResources(), true);
}
