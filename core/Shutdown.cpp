#include "core/Shutdown.h"

#include "core/Globals.h"

void closeSharedResources()
{
    if (gl_thread.isRunning()) {
        gl_thread.requestInterruption();
        gl_thread.quit();
        gl_thread.wait();
    }
    gl_socket.closeSocket();
    gl_serial.closePort();
    gl_backupSqlite3db.close();
    gl_sqlite3db.close();
}
