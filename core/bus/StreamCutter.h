#pragma once

#include <QByteArray>

// Cuts the relay server's TCP byte stream into frames by each frame's own
// length: bytes that cannot start a frame are dropped one at a time, a frame
// longer than a receive buffer is read away whole and never handed on, and an
// incomplete frame waits for more bytes.
class StreamCutter
{
public:
    void append(const QByteArray &bytes) { m_stream.append(bytes); }
    // The next whole frame, or an empty array when more bytes are needed.
    QByteArray next();
    void clear();
    int pending() const { return m_stream.size(); }

private:
    QByteArray m_stream;     // bytes not yet cut into frames
    qint64 m_skip = 0;       // bytes of an oversized frame still to drop
};
