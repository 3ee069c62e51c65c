// The device list under a flood of announcements: N devices of distinct
// addresses announce themselves (0x0284) once each, at a given rate, to the
// bus link of a real main window; afterwards the bench reports how many of
// them the list shows and the GUI thread's CPU time per device.
//   --devices N   announcing devices (default 5000)
//   --rate R      announcements per second (default 1000)
//   --preload P   devices already in the list before the flood (default 0)
// Runs in a folder of its own (settings, tool database) and offscreen.
#include "TestApp.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"
#include "core/Globals.h"
#include "core/widgets/SortTableWidget.h"
#include "database/CppSQLite3DB.h"
#include "mainwindow/VOQNodescout.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

constexpr quint16 kType = 0x0258;

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Address of the i-th announcing device: subnets 1.., devices 1..250.
void floodAddress(int i, quint8 &subnet, quint8 &device)
{
    subnet = quint8(1 + i / 250);
    device = quint8(1 + i % 250);
}

// Sends the announcements from its own thread at the given rate.
void flood(quint16 port, int devices, int rate, std::atomic<bool> &done)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    const quint8 ip[4] = {127, 0, 0, 1};
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < devices; ++i) {
        const qint64 due = qint64(i) * 1000000000LL / rate;
        const qint64 wait = due - clock.nsecsElapsed();
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
        quint8 subnet = 0;
        quint8 device = 0;
        floodAddress(i, subnet, device);
        const QByteArray frame = BusFrame::buildStandard(ip, subnet, device, kType, VOQNodescout::kAnnounceOp, 255, 255,
                                                         QByteArray());
        ::sendto(fd, frame.constData(), size_t(frame.size()), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
    }
    ::close(fd);
    done = true;
}

bool preload(int count)
{
    return gl_sqlite3db.transaction([&] {
        for (int i = 0; i < count; ++i) {
            const int subnet = 100 + i / 250;
            const int device = 1 + i % 250;
            if (!gl_sqlite3db.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,"
                                                     "remark,desc) values(0,?,?,?,?,'VQ-D0602','','')"),
                                      {subnet, device, int(kType), QStringLiteral("%1-%2-VQ-D0602").arg(subnet).arg(device)}))
                return false;
        }
        return true;
    });
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("app/database")));
    QDir().mkpath(folder.filePath(QStringLiteral("home/.config")));
    qputenv("VOQ_APP_DIR", folder.filePath(QStringLiteral("app")).toUtf8());
    qputenv("HOME", folder.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("home/.config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int devices = 5000;
    int rate = 1000;
    int preloaded = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--devices"))
            devices = qBound(1, args[++i].toInt(), 250 * 99);
        else if (args[i] == QLatin1String("--rate"))
            rate = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--preload"))
            preloaded = qBound(0, args[++i].toInt(), 250 * 150);
    }

    voqtest::startCore();
    gl_net_style = 0;
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = 9;
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    gl_socket.setEndpoints(e);
    if (preloaded && !preload(preloaded)) {
        std::fprintf(stderr, "could not fill the list\n");
        return 1;
    }

    VOQNodescout window;
    window.show();
    QElapsedTimer wait;
    wait.start();
    while ((gl_socket.localUdpPort() == 0 || !window.isEnabled()) && wait.elapsed() < 10000)
        app.processEvents(QEventLoop::AllEvents, 20);
    if (gl_socket.localUdpPort() == 0) {
        std::fprintf(stderr, "the link did not open\n");
        return 1;
    }
    const int before = window.deviceList()->rowCount();
    app.processEvents();

    std::atomic<bool> done{false};
    const double cpuStart = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    std::thread sender(flood, gl_socket.localUdpPort(), devices, rate, std::ref(done));
    // The GUI thread runs its own event loop (nothing else) until the sender
    // is done and the list has not grown for a second.
    int last = -1;
    QElapsedTimer quiet;
    quiet.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        const int rows = window.deviceList()->rowCount();
        if (rows != last) {
            last = rows;
            quiet.restart();
        }
        if (done && quiet.elapsed() >= 1000)
            loop.quit();
    });
    check.start(100);
    loop.exec();
    sender.join();
    const double cpu = threadCpuSeconds() - cpuStart;
    const double seconds = wall.nsecsElapsed() / 1e9 - 1.0;
    const int listed = window.deviceList()->rowCount() - before;
    std::printf("preloaded %d, sent %d at %d/s: listed %d of %d (%.1f %%), GUI thread %.3f ms CPU per device, "
                "%.1f s\n",
                before, devices, rate, listed, devices, 100.0 * listed / devices, 1000.0 * cpu / devices, seconds);
    return listed == devices ? 0 : 2;
}
