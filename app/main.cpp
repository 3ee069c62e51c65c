#include "app/startup/Startup.h"
#include "mainwindow/VOQNodescout.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    setStartupAttributes();
    QApplication app(argc, argv);
    startUp();
    int code = 0;
    {
        VOQNodescout window;
        window.show();
        code = app.exec();
    }
    shutDown();
    return code;
}
