#include "core/bus/StreamCutter.h"

#include "core/bus/BusFrame.h"

QByteArray StreamCutter::next()
{
    for (;;) {
        if (m_skip > 0) {
            const qint64 n = qMin<qint64>(m_skip, m_stream.size());
            m_stream.remove(0, int(n));
            m_skip -= n;
            if (m_skip > 0)
                return QByteArray();
        }
        const auto *p = reinterpret_cast<const quint8 *>(m_stream.constData());
        const qint64 size = BusFrame::streamFrameSize(p, m_stream.size());
        if (size < 0) {
            m_stream.remove(0, 1);          // not a frame start: look one byte further
            continue;
        }
        if (size == 0)
            return QByteArray();            // more bytes needed
        if (size > BusFrame::kBufferSize) {
            m_skip = size;                  // never deliver more than a buffer holds
            continue;
        }
        if (m_stream.size() < size)
            return QByteArray();
        const QByteArray frame = m_stream.left(int(size));
        m_stream.remove(0, int(size));
        return frame;
    }
}

void StreamCutter::clear()
{
    m_stream.clear();
    m_skip = 0;
}
