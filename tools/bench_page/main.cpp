// The tool's own share of the time a page read takes: pages opened headless
// against the simulated bus, every answer delayed by the same amount. For
// each page: the time from refresh() to the end of its task, the requests
// it sent, requests x delay, and the overhead (time - requests x delay), the
// medians of several runs. The bound printed beside each page is 10 % of
// requests x delay plus 50 ms.
//
//   voq_bench_page [--runs N] [--delay MS]       (defaults 5 and 30)
//
// Run it in a folder of its own inside a network namespace (see the README).
#include "generalpages/PagesHarness.h"

#include "app/startup/Startup.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/Globals.h"
#include "core/tasks/MyDialog.h"
#include "core/widgets/ThreadTableWidget.h"
#include "pages/general/GeneralTemplate1.h"
#include "pages/general/GeneralTemplate12.h"
#include "pages/general/GeneralTemplate2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kRows = 255;
constexpr int kColumns = 6;

// Reads one record (the firmware text) and fills a 255 x 6 table cell by
// cell, appending each row where the table ends, as the key, schedule and
// command-table pages do with what they read.
class TableFillPage : public MyDialog
{
public:
    TableFillPage()
        : table(new ThreadTableWidget(0, kColumns, this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(table);
    }

    void refresh() override { startTask(1); }

    void threadWork() override
    {
        unsigned char none = 0;
        if (!gl_socket.getCmdResult(11, 0xEFFD, quint8(subnetId), quint8(deviceId), &none, 0, 0,
                                    BusTimeout::StandardTries, BusTimeout::Standard, 0xFFFFFFFF))
            return;
        const QString firmware = QString::fromLatin1(gl_socket.reply().data());
        table->setRowCount(0);
        for (int r = 0; r < kRows; ++r) {
            const int row = table->rowCount();
            table->insertRow(row);
            for (int c = 0; c < kColumns; ++c)
                table->setItem(row, c, new QTableWidgetItem(QStringLiteral("%1.%2 %3").arg(r).arg(c).arg(firmware)));
        }
        table->selectRow(0);
    }

    ThreadTableWidget *table;
};

struct PageCase
{
    const char *name;
    int device;
    int type;
    const char *model;
    std::function<MyDialog *()> create;
};

QJsonObject profile(int device, int type, const char *firmware, const QJsonObject &memory)
{
    QJsonObject p = gptest::device(1, device, type, firmware, memory);
    // The comment save's reply carries nothing a read looks at.
    p.insert(QStringLiteral("replies"), QJsonObject{{"0x0282", "f8"}});
    return p;
}

QJsonObject dimmerMemory()
{
    return QJsonObject{{"manual", "00"}, {"dimming", "000102"}, {"status", "03e82d0000010001"},
                       {"result:dimming", 0xF8}, {"write_result:dimming", 0xF8}, {"result:status", 0xF8}};
}

QJsonObject securityMemory()
{
    return QJsonObject{{"clock", "18021d0d0509"}, {"dst", "01031f0a1b"}, {"broadcast", 1},
                       {"result:clock", 0xF8}, {"result:dst", 0xF8}, {"result:broadcast", 0xF8}};
}

// Runs the event loop until the page's task has ended; false on a time-out.
bool waitForEnd(MyDialog *page, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(50);
    while (page->threadRunning()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The offscreen platform's notes about window hints are no finding.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    int runs = 5;
    int delay = 30;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--delay") && i + 1 < args.size())
            delay = qMax(0, args[++i].toInt());
    }

    const std::vector<PageCase> cases = {
        {"GeneralTemplate1", 20, 428, "VOQ-R8", [] { return new GeneralTemplate1; }},
        {"GeneralTemplate2", 21, 7094, "VOQ-D4", [] { return new GeneralTemplate2; }},
        {"GeneralTemplate12", 22, 3049, "VOQ-SEC", [] { return new GeneralTemplate12; }},
        {"table fill 255x6", 23, 428, "VOQ-R8", [] { return new TableFillPage; }},
    };

    gptest::Sim sim;
    if (!sim.start(QJsonArray{profile(20, 428, "VOQ-R8 V2.05", QJsonObject{{"manual", "00"}}),
                              profile(21, 7094, "VOQ-D4 V2.05", dimmerMemory()),
                              profile(22, 3049, "VOQ-SEC V2.01", securityMemory()),
                              profile(23, 428, "VOQ-R8 V2.05", QJsonObject{{"manual", "00"}})})) {
        std::fprintf(stderr, "the simulated bus did not start\n");
        return 1;
    }
    if (!gptest::connectTool(sim)) {
        std::fprintf(stderr, "the bus link did not open\n");
        return 1;
    }
    BroadcastSocket::setTimeoutScale(1.0);
    for (const PageCase &c : cases)
        sim.setFaults(1, c.device, QJsonObject{{"delay_ms", delay}});

    std::printf("reply delay %d ms, %d runs, medians; load average before: %s\n", delay, runs,
                qPrintable(loadAverage()));
    std::printf("%-20s %8s %10s %14s %12s %10s %s\n", "page", "requests", "time ms", "req x delay", "overhead", "bound",
                "");
    int failures = 0;
    for (const PageCase &c : cases) {
        std::vector<double> times;
        std::vector<double> overheads;
        std::vector<double> counts;
        bool ok = true;
        for (int run = 0; run < runs && ok; ++run) {
            std::unique_ptr<MyDialog> page(c.create());
            page->setDeviceInfo(1, c.device, c.type, QStringLiteral("1-%1-%2").arg(c.device).arg(c.model),
                                QString::fromLatin1(c.model), QString());
            page->show();
            QCoreApplication::processEvents();
            sim.settle();
            sim.clearLog();
            QElapsedTimer clock;
            clock.start();
            page->refresh();
            ok = waitForEnd(page.get(), 60000);
            const double ms = clock.nsecsElapsed() / 1e6;
            sim.settle();
            const int requests = sim.sent().size();
            times.push_back(ms);
            counts.push_back(requests);
            overheads.push_back(ms - double(requests) * delay);
        }
        if (!ok) {
            std::printf("%-20s did not end within 60 s\n", c.name);
            ++failures;
            continue;
        }
        const double requests = median(counts);
        const double wait = requests * delay;
        const double overhead = median(overheads);
        const double bound = 0.1 * wait + 50;
        const bool within = overhead <= bound;
        failures += within ? 0 : 1;
        std::printf("%-20s %8.0f %10.1f %14.0f %12.1f %10.1f %s\n", c.name, requests, median(times), wait, overhead,
                    bound, within ? "ok" : "OVER");
    }
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
    sim.stop();
    shutDown();
    return failures == 0 ? 0 : 2;
}
