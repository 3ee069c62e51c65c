#pragma once

// Reading a fuzzer's input piece by piece: numbers and lengths taken from the
// front, the rest as bytes. Reads past the end give zeros and empty arrays.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data), m_size(size)
    {
    }

    uint8_t byte()
    {
        return m_pos < m_size ? m_data[m_pos++] : 0;
    }
    uint16_t word()
    {
        const uint16_t hi = byte();
        return uint16_t(hi << 8 | byte());
    }
    QByteArray bytes(size_t n)
    {
        const size_t take = n < m_size - m_pos ? n : m_size - m_pos;
        QByteArray out(reinterpret_cast<const char *>(m_data + m_pos), int(take));
        m_pos += take;
        return out;
    }
    QByteArray rest() { return bytes(m_size - m_pos); }
    bool done() const { return m_pos >= m_size; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// A decoder that refuses its input must leave the record it was given as it
// was (a refused reply never becomes half a record).
template <typename Record, typename Decode>
void refusalKeepsRecord(Decode decode)
{
    Record record;
    const Record before = record;
    if (!decode(record) && record != before)
        std::abort();
}

// The rest of the input in a buffer of exactly its size, so that a read
// past the received bytes is caught by the address sanitizer.
class ExactBytes
{
public:
    explicit ExactBytes(const QByteArray &bytes)
        : m_size(bytes.size())
        , m_buf(static_cast<uint8_t *>(std::malloc(bytes.size() ? size_t(bytes.size()) : 1)))
    {
        if (m_size)
            std::memcpy(m_buf, bytes.constData(), size_t(m_size));
    }
    ~ExactBytes() { std::free(m_buf); }
    ExactBytes(const ExactBytes &) = delete;
    ExactBytes &operator=(const ExactBytes &) = delete;
    const uint8_t *data() const { return m_buf; }
    qint64 size() const { return m_size; }

private:
    qint64 m_size;
    uint8_t *m_buf;
};
