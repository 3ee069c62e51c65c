// The device-information operations (firmware, remark, MAC, manual
// programming, system configuration) reading replies whose data is the
// fuzzer's input, through the real request engine: the link answers every
// request in process with a well-formed reply frame carrying that data, so
// the operations' own reading of the reply is what is exercised.
#include "FuzzDatabase.h"
#include "FuzzInput.h"
#include "core/Globals.h"
#include "core/bus/BusFrame.h"
#include "core/bus/DeviceInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QMutex>
#include <QThread>

#include <cstdlib>

namespace {

QMutex gLock;
QByteArray gData;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QList<QByteArray> answer(const QByteArray &frame)
{
    const auto *p = reinterpret_cast<const quint8 *>(frame.constData());
    if (!BusFrame::isStandard(p, frame.size()))
        return {};
    const ReplyView req(p, frame.size());
    QMutexLocker l(&gLock);
    const quint8 ip[4] = {127, 0, 0, 1};
    // Data beyond what one standard frame holds is cut, as a device could
    // not send it either.
    return {BusFrame::buildStandard(ip, req.targetSubnet(), req.targetDevice(), 0x0258,
                                    quint16(req.opCode() + 1), req.sourceSubnet(), req.sourceDevice(),
                                    gData.left(244))};
}

void runInWorker(const std::function<void()> &fn)
{
    QThread *worker = QThread::create(fn);
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    if (!worker->isFinished())
        loop.exec();
    worker->wait();
    delete worker;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    // The operations write the device's online state into the tool database.
    useScratchDatabases("deviceinfo");
    BroadcastSocket::setTimeoutScale(0.001);
    gl_socket.setId(1, 254);
    gl_socket.initProtocol();
    gl_socket.setResponder(answer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    {
        QMutexLocker l(&gLock);
        gData = in.rest();
    }
    runInWorker([pick] {
        switch (pick % 5) {
        case 0: {
            QString text;
            float version = 0;
            bool hardware = false;
            getFirmwareVersion(1, 20, 0x0258, text, version, &hardware);
            break;
        }
        case 1: {
            QString remark;
            getCommentText(remark, 1, 20);
            break;
        }
        case 2: {
            QString macText;
            unsigned char mac[8] = {};
            getMACData(1, 20, macText, mac, int(sizeof(mac)));
            break;
        }
        case 3:
            getManualProgramming(1, 20);
            break;
        default: {
            QStringList list;
            getSysConfig(1, 20, list);
            break;
        }
        }
    });
    return 0;
}
