#pragma once

// The bus time-out scale while a test part runs. The harnesses shorten every
// bus wait (a try of a two-second request waits 100 ms) so that a silent
// device costs little. On a loaded machine a simulated device that does
// answer may then answer after the try ran out: the tool sends the request
// again, and a test that counts the frames sent or the rows found sees one
// too many or one too few. A test part that counts what an answering device
// got runs inside a RealBusWaits scope: the full time-outs, which an
// answering device never reaches, and which cost nothing because it answers.

#include "core/bus/BroadcastSocket.h"

#include <QJsonObject>

#include <optional>

namespace voqtest {

class BusWaitScale
{
public:
    explicit BusWaitScale(double scale) : m_previous(BroadcastSocket::timeoutScale())
    {
        BroadcastSocket::setTimeoutScale(scale);
    }
    ~BusWaitScale() { BroadcastSocket::setTimeoutScale(m_previous); }
    BusWaitScale(const BusWaitScale &) = delete;
    BusWaitScale &operator=(const BusWaitScale &) = delete;

private:
    double m_previous;
};

// The device answers every request of the scope: waits as on a real bus.
class RealBusWaits : public BusWaitScale
{
public:
    RealBusWaits() : BusWaitScale(1.0) {}
};

// The waits of a test class: real from init() (answering()) to cleanup()
// (end()); a test part where the device stays silent or answers wrongly on
// purpose switches to the harness's short waits (silent(), or silentIf()
// with the faults it set).
class TestBusWaits
{
public:
    void answering() { set(1.0); }
    void silent() { set(0.05); }
    void silentIf(const QJsonObject &faults)
    {
        if (!faults.isEmpty())
            silent();
    }
    void end() { m_scale.reset(); }

private:
    void set(double scale)
    {
        m_scale.reset();
        m_scale.emplace(scale);
    }
    std::optional<BusWaitScale> m_scale;
};

} // namespace voqtest
