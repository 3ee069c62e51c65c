#include "AirConditioner.h"

#include "core/bus/BusTimeouts.h"
#include "core/Globals.h"

#include <QThread>

namespace {
constexpr unsigned int kAllChecks = 0xFFFFFFFFu;          // -1
constexpr unsigned int kNotAddressedCheck = 0xFFFFFFFDu;  // -3: any target
} // namespace

AirConditioner::AirConditioner(QWidget *parent)
    : AcPanelBase(parent)
{
    buildLook();
}

void AirConditioner::setDeviceInfo(int subnet, int device, unsigned int ac, int type, int vrf)
{
    if (subnet != subnetId || device != deviceId || ac != acNo || type != deviceType || vrf != vrfMode) {
        bumpIdentity();
        setStateKnown(false);
    }
    subnetId = subnet;
    deviceId = device;
    acNo = ac;
    deviceType = type;
    vrfMode = vrf;
}

bool AirConditioner::request(quint16 op, const QByteArray &data, unsigned int echo, unsigned int tries,
                             unsigned int timeoutMs, unsigned int checkBits, QByteArray &reply)
{
    QByteArray bytes = data;
    if (!gl_socket.getCmdResult(quint8(11 + bytes.size()), op, quint8(subnetId), quint8(deviceId),
                                reinterpret_cast<unsigned char *>(bytes.data()), uint(bytes.size()), echo, tries,
                                timeoutMs, checkBits))
        return false;
    reply = gl_socket.reply().data();
    return true;
}

bool AirConditioner::getACStatus()
{
    const int generation = identityGeneration();
    return vrfMode ? readVrf(generation) : readThermostat(generation);
}

bool AirConditioner::readThermostat(int generation)
{
    AcStatus read;      // filled here; the panel's record changes only at the end
    const std::optional<quint8> ac = acNo ? std::optional<quint8>(quint8(acNo)) : std::nullopt;
    const QByteArray numbered = AcRecords::numberedRequest(ac);
    const unsigned int tries = BusTimeout::StandardTries;
    const unsigned int wait = BusTimeout::Standard;
    QByteArray reply;

    if (!request(AcOp::Unit, QByteArray(), 0, tries, wait, kAllChecks, reply) || !AcRecords::decodeUnit(reply, read))
        return false;
    if (!request(AcOp::Capabilities, numbered, 0, tries, wait, kAllChecks, reply)
        || !AcRecords::decodeCapabilities(reply, ac, read))
        return false;
    if (!request(AcOp::Ranges, numbered, 0, tries, wait, kAllChecks, reply)
        || !AcRecords::decodeRanges(reply, ac, read))
        return false;
    ClimateMirror::writeAcCapabilities(gl_sqlite3db, subnetId, deviceId, int(acNo) + 1, read, deviceType);
    if (!request(AcOp::Status, numbered, 0, tries, wait, kAllChecks, reply)
        || !AcRecords::decodeStatusReply(reply, ac, read))
        return false;
    applyRead(read, generation);
    return true;
}

bool AirConditioner::readVrf(int generation)
{
    AcStatus read;
    if (acNo == 0) {
        applyRead(read, generation);
        return true;
    }
    QByteArray reply;
    if (!request(AcOp::VrfRecord, AcRecords::encodeVrfRead(quint8(acNo)), 3, BusTimeout::StandardTries,
                 BusTimeout::Short, kNotAddressedCheck, reply)
        || !AcRecords::decodeVrfRecord(reply, quint8(acNo), read))
        return false;
    applyRead(read, generation);
    return true;
}

bool AirConditioner::setACStatus()
{
    if (!vrfMode) {
        const std::optional<quint8> ac = acNo ? std::optional<quint8>(quint8(acNo)) : std::nullopt;
        QByteArray data = AcRecords::encodeControl(*this, ac);
        gl_socket.sendCommand(quint8(11 + data.size()), AcOp::Control, quint8(subnetId), quint8(deviceId),
                              reinterpret_cast<unsigned char *>(data.data()), uint(data.size()));
        return true;
    }
    if (acNo == 0)
        return true;
    QByteArray reply;
    return request(AcOp::VrfRecord, AcRecords::encodeVrfWrite(outgoingVrfState(), quint8(acNo)), 3, BusTimeout::StandardTries,
                   BusTimeout::Standard, kAllChecks, reply)
        && AcRecords::vrfWriteConfirmed(reply);
}

AcStatus AirConditioner::outgoingVrfState()
{
    // The worker writes the state the user made, not a record the GUI thread
    // may be changing meanwhile.
    if (QThread::currentThread() == thread())
        return statusRecord();
    QMutexLocker locker(&m_outgoingLock);
    return m_outgoing ? *m_outgoing : statusRecord();
}

void AirConditioner::sendChange()
{
    if (vrfMode) {
        {
            QMutexLocker locker(&m_outgoingLock);
            m_outgoing = statusRecord();
        }
        emit signalSetACStatus();
    }
    else
        setACStatus();
}

void AirConditioner::takeFrame(const Frame &frame)
{
    if (vrfMode) {
        if (AcRecords::matchVrfFrame(frame.op, frame.data, acNo) && AcRecords::decodeVrfRecord(frame.data, quint8(acNo), *this)) {
            setStateKnown(true);
            updateACStatus();
        }
        return;
    }
    const auto match = AcRecords::matchPanelFrame(frame.op, frame.length, frame.data, acNo);
    if (!match || !AcRecords::decodeStatusRecord(frame.data, match->offset, *this))
        return;
    ClimateMirror::writeAcState(gl_backupSqlite3db, subnetId, deviceId, match->channel, *this);
    setStateKnown(true);
    updateACStatus();
}
