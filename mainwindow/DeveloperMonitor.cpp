#include "DeveloperMonitor.h"

#include "controls/BusMonitorDecoder.h"
#include "core/NumericHelpers.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/FrameAcceptor.h"

#include <cstring>

bool MonitorFilter::passes(quint8 srcSubnet, quint8 srcDevice, quint8 dstSubnet, quint8 dstDevice) const
{
    if (mode == NoAddressLimit)
        return true;
    for (const FilterAddress &o : objects) {
        const bool fromObject = srcSubnet == o.subnetId && srcDevice == o.deviceId;
        const bool toObject = dstSubnet == o.subnetId && dstDevice == o.deviceId;
        if (mode == PcAndObject) {
            const bool fromTool = srcSubnet == tool.subnetId && srcDevice == tool.deviceId;
            const bool toTool = dstSubnet == tool.subnetId && dstDevice == tool.deviceId;
            if ((fromObject && toTool) || (toObject && fromTool))
                return true;
        } else {
            if (fromObject || toObject)
                return true;
            if (broadcast && dstDevice == 255 && (dstSubnet == 255 || dstSubnet == o.subnetId))
                return true;
        }
    }
    return false;
}

const char *BusMonitor::colour(Format format)
{
    switch (format) {
    case Standard: return "blue";
    case Long: return "#ff8000";
    case Raw: return "red";
    }
    return "black";
}

void BusMonitor::abandon()
{
    std::memset(m_buffer, 0, sizeof m_buffer);
    m_length = 0;
    m_pos = 0;
    m_merge = false;
    m_ip.clear();
    m_port = 0;
}

std::optional<BusMonitor::Shown> BusMonitor::take(BroadcastSocket &link, const quint8 *bytes, qint64 length,
                                                  const QHostAddress &sender, quint16 port, int formatBits,
                                                  const MonitorFilter &filter)
{
    if (!bytes || length <= 0 || length > kBufferSize)
        return std::nullopt;
    // A copy of its own: the emitter's buffer lives only during the signal.
    quint8 work[kBufferSize] = {};
    std::memcpy(work, bytes, size_t(length));
    if (!link.isValidAddress(sender))
        return std::nullopt;

    if (auto frame = FrameAcceptor::accept(link, work, length, sender, port)) {
        if (!(formatBits & Standard))
            return std::nullopt;
        if (!filter.passes(frame->sourceSubnet(), frame->sourceDevice(), frame->targetSubnet(), frame->targetDevice()))
            return std::nullopt;
        const QString hex = byteToHex(work + 16, work[16], QStringLiteral(" "));
        return Shown{Standard, analyse(work, length, hex)};
    }
    if (BusFrame::isLong(work, length)) {
        if (!(formatBits & Long))
            return std::nullopt;
        if (!filter.passes(work[18], work[19], work[24], work[25]))
            return std::nullopt;
        return Shown{Long, byteToHex(work + 14, unsigned(length - 14), QStringLiteral(" "))};
    }
    if (BusFrame::isRaw(work, length, false)) {
        if (!(formatBits & Raw))
            return std::nullopt;
        if (checkCrc(work, quint16(length - 2)))
            return Shown{Raw, byteToHex(work, unsigned(length), QStringLiteral(" "))};
        // The first piece of a frame split over several datagrams; a new
        // first piece replaces a pending one.
        abandon();
        m_length = quint32(work[2]) << 8 | work[3];
        std::memcpy(m_buffer, work, size_t(length));
        m_pos = quint32(length);
        m_merge = true;
        m_ip = sender.toString();
        m_port = port;
        return std::nullopt;
    }
    if (!(formatBits & Raw) || !m_merge || sender.toString() != m_ip || port != m_port)
        return std::nullopt;
    if (m_length > quint32(kBufferSize) || m_pos + quint32(length) > m_length) {
        abandon();
        return std::nullopt;
    }
    std::memcpy(m_buffer + m_pos, work, size_t(length));
    m_pos += quint32(length);
    // m_length >= m_pos > 9 here, so the check stays inside the buffer.
    if (!checkCrc(m_buffer, quint16(m_length - 2)))
        return std::nullopt;
    const QString text = byteToHex(m_buffer, m_length, QStringLiteral(" "));
    abandon();
    return Shown{Raw, text};
}
