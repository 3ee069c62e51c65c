#pragma once

// Application-wide objects, reached by name from every part of the tool.
// They are defined in one source file (Globals.cpp), in this order; they are
// constructed before main() and destroyed after it, in reverse order.

#include <QPalette>
#include <QString>
#include <QThread>

// The bus link, the serial link and the database connections are declared
// here with their types incomplete, so the lowest room of core/ can name them
// without depending on the rooms above; code that calls them includes their
// own headers (core/Globals.h at the root gathers all of them).
class BroadcastSocket;
class SerialPort;
class CppSQLite3DB;

extern QString gl_curPath;
extern QString gl_font_select;
extern QString gl_font_family;
extern QString gl_font_pointSize;
extern QString gl_font_italic;
extern QString gl_font_bold;
extern QString gl_font_strikeOut;
extern QString gl_font_underline;
extern QString gl_language;
extern int gl_net_style;
extern QString gl_ip_port_mac;
extern QString gl_password;
extern QString gl_server_ip;
extern QString gl_domain_name;
extern QString gl_host_ip;
extern CppSQLite3DB gl_sqlite3db;
extern CppSQLite3DB gl_backupSqlite3db;
extern BroadcastSocket gl_socket;
extern SerialPort gl_serial;
extern QString gl_subId;
extern QString gl_devId;
extern int screen_cx;
extern int screen_cy;
extern QPalette redPalette;
extern QPalette greenPalette;
extern QPalette whitePalette;
extern QPalette yellowPalette;
extern QPalette blackBackgroundPalette;
extern QPalette blueBackgroundPalette;
extern QPalette previewBackgroundPalette;
extern QThread gl_thread;
