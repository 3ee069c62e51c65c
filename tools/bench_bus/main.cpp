// Requests per second through the bus link's request engine (worker thread,
// hand-off to the GUI thread, arrival queue, checks) next to a bare blocking
// UDP round trip, both against the same responder on loopback:
//   1. an in-process responder that answers every request with a prebuilt
//      reply (measures the engine's own cost), and
//   2. with --sim, the simulated bus (python), as the tests use it.
#include "BusSim.h"

#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusFrame.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

QByteArray request()
{
    const quint8 ip[4] = {127, 0, 0, 1};
    return BusFrame::buildStandard(ip, 1, 254, 0xFFFE, 0xEFFD, 1, 20, QByteArray());
}

// Answers every datagram with the firmware reply of device 1/20.
class Responder
{
public:
    Responder()
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &n);
        m_port = ntohs(a.sin_port);
        const quint8 ip[4] = {127, 0, 0, 1};
        m_reply = BusFrame::buildStandard(ip, 1, 20, 0x0258, 0xEFFE, 1, 254, QByteArray("VOQ-DIM V2.05"));
        m_thread = std::thread([this] { run(); });
    }
    ~Responder()
    {
        m_stop = true;
        ::shutdown(m_fd, SHUT_RDWR);
        // Wake the blocking receive.
        int s = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(m_port);
        ::sendto(s, "x", 1, 0, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::close(s);
        m_thread.join();
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }

private:
    void run()
    {
        char buf[9000];
        while (!m_stop) {
            sockaddr_in from{};
            socklen_t n = sizeof from;
            const ssize_t got = ::recvfrom(m_fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr *>(&from), &n);
            if (got < 27)
                continue;
            ::sendto(m_fd, m_reply.constData(), size_t(m_reply.size()), 0, reinterpret_cast<sockaddr *>(&from), n);
        }
    }
    int m_fd = -1;
    quint16 m_port = 0;
    QByteArray m_reply;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

double bareRoundTrips(quint16 port, int count)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    timeval tv{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    const QByteArray req = request();
    char buf[9000];
    int ok = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        ::sendto(fd, req.constData(), size_t(req.size()), 0, reinterpret_cast<sockaddr *>(&a), sizeof a);
        if (::recv(fd, buf, sizeof buf, 0) > 0)
            ++ok;
    }
    const double secs = clock.nsecsElapsed() / 1e9;
    ::close(fd);
    if (ok != count)
        std::fprintf(stderr, "bare round trip: %d of %d answered\n", ok, count);
    return ok / secs;
}

double engineRequests(quint16 port, int count)
{
    BroadcastSocket link;
    BusEndpoints e;
    e.bindPort = 0;
    e.udpPort = port;
    e.peerOverride = QHostAddress(QStringLiteral("127.0.0.1"));
    link.setEndpoints(e);
    link.setId(1, 254);
    if (!link.createSocket())
        return 0;
    int ok = 0;
    qint64 nsecs = 0;
    QThread *worker = QThread::create([&] {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i)
            ok += link.getCmdResult(11, 0xEFFD, 1, 20, nullptr, 0, 0, 3, 2000, 0xFFFFFFFF) ? 1 : 0;
        nsecs = clock.nsecsElapsed();
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    if (ok != count)
        std::fprintf(stderr, "engine: %d of %d answered\n", ok, count);
    return ok / (nsecs / 1e9);
}

void report(const char *what, double bare, double engine)
{
    std::printf("%-28s bare UDP %9.0f round trips/s   engine %9.0f requests/s   ratio %.2f\n",
                what, bare, engine, bare > 0 ? engine / bare : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int count = 3000;
    bool sim = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--requests") && i + 1 < args.size())
            count = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--sim"))
            sim = true;
    }
    gl_net_style = 0;
    gl_host_ip = QStringLiteral("127.0.0.1");
    {
        Responder responder;
        bareRoundTrips(responder.port(), 200);       // warm-up
        engineRequests(responder.port(), 200);
        const double bare = bareRoundTrips(responder.port(), count);
        const double engine = engineRequests(responder.port(), count);
        report("in-process responder", bare, engine);
    }
    if (sim) {
        voqtest::BusSim bus;
        if (!bus.start(QJsonArray{QJsonObject{{"subnet", 1}, {"device", 20}, {"type", 0x0258}, {"firmware", "VOQ-DIM V2.05"}}})) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(bus.error()));
            return 1;
        }
        const int n = qMin(count, 2000);
        const double bare = bareRoundTrips(bus.udpPort(), n);
        const double engine = engineRequests(bus.udpPort(), n);
        report("simulated bus (python)", bare, engine);
    }
    return 0;
}
