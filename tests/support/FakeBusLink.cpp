#include "FakeBusLink.h"

#include "core/bus/BusFrame.h"

namespace voqtest {

FakeBusLink::FakeBusLink(BroadcastSocket &link)
    : m_link(link)
{
    m_link.initProtocol();   // as an open link: address prefix and start code
    m_link.setResponder([this](const QByteArray &frame) { return respond(frame); });
}

FakeBusLink::~FakeBusLink()
{
    m_link.setResponder(BroadcastSocket::Responder());
}

void FakeBusLink::addDevice(quint8 subnet, quint8 device, quint16 type)
{
    QMutexLocker l(&m_lock);
    m_devices[quint16(subnet << 8 | device)].type = type;
}

void FakeBusLink::on(quint8 subnet, quint8 device, quint16 op, Handler handler)
{
    QMutexLocker l(&m_lock);
    m_devices[quint16(subnet << 8 | device)].handlers.insert(op, std::move(handler));
}

void FakeBusLink::reply(quint8 subnet, quint8 device, quint16 op, const QByteArray &data)
{
    on(subnet, device, op, [data](const QByteArray &) { return std::optional<QByteArray>(data); });
}

QList<QByteArray> FakeBusLink::sent() const
{
    QMutexLocker l(&m_lock);
    return m_sent;
}

QList<QByteArray> FakeBusLink::respond(const QByteArray &frame)
{
    QMutexLocker l(&m_lock);
    m_sent << frame;
    const auto *p = reinterpret_cast<const quint8 *>(frame.constData());
    if (!BusFrame::isStandard(p, frame.size()))
        return {};
    const ReplyView req(p, frame.size());
    const quint8 ip[4] = {127, 0, 0, 1};
    QList<QByteArray> out;
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it) {
        const quint8 subnet = quint8(it.key() >> 8), device = quint8(it.key() & 0xFF);
        const bool all = req.targetSubnet() == 255 && req.targetDevice() == 255;
        if (!all && (req.targetSubnet() != subnet || req.targetDevice() != device))
            continue;
        const auto h = it->handlers.constFind(req.opCode());
        if (h == it->handlers.cend())
            continue;
        const std::optional<QByteArray> data = (*h)(req.data());
        if (data)
            out << BusFrame::buildStandard(ip, subnet, device, it->type, quint16(req.opCode() + 1),
                                           req.sourceSubnet(), req.sourceDevice(), *data);
    }
    return out;
}

} // namespace voqtest
