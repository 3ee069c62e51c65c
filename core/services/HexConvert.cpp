#include "core/services/HexConvert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The byte written as two hex digits at p; -1 when either is no hex digit.
int hexByte(const char *p)
{
    const int hi = hexDigit(p[0]);
    const int lo = hexDigit(p[1]);
    return (hi < 0 || lo < 0) ? -1 : (hi << 4) | lo;
}

// Reads the whole file; the caller frees the text.
int loadFile(const char *path, char **text, unsigned long *length)
{
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return HexCannotOpen;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return HexCannotOpen;
    }
    char *buf = static_cast<char *>(std::malloc(size > 0 ? static_cast<size_t>(size) : 1));
    if (!buf) {
        std::fclose(f);
        return HexNoMemory;
    }
    const size_t read = size > 0 ? std::fread(buf, 1, static_cast<size_t>(size), f) : 0;
    std::fclose(f);
    *text = buf;
    *length = static_cast<unsigned long>(read);
    return HexOk;
}

} // namespace

int VerifyHex(const char *text, unsigned long length)
{
    if (!text)
        return HexMissing;
    unsigned long pos = 0;
    while (pos < length) {
        if (text[pos] != ':')
            return HexMissing;
        // The line runs up to the character before the next line feed
        // (the CR of the CR LF pair), or to the end of the text.
        const void *lf = std::memchr(text + pos + 1, '\n', length - pos - 1);
        unsigned long lineLength;
        if (lf) {
            const unsigned long lfPos = static_cast<unsigned long>(static_cast<const char *>(lf) - text);
            lineLength = lfPos - 1 - pos;
        } else {
            lineLength = length - pos;
        }
        for (unsigned long i = 1; i < lineLength; ++i)
            if (hexDigit(text[pos + i]) < 0)
                return HexBadLine;
        if (lineLength < 11)
            return HexBadLine;
        const unsigned long n = static_cast<unsigned long>(hexByte(text + pos + 1));
        if (lineLength != 2 * n + 11)
            return HexBadLine;
        if (hexByte(text + pos + 7) > 5)
            return HexOutOfRange;
        unsigned int sum = 0;
        for (unsigned long i = 0; i < n + 5; ++i)
            sum += static_cast<unsigned int>(hexByte(text + pos + 1 + 2 * i));
        if ((sum & 0xFF) != 0)
            return HexBadChecksum;
        pos += lineLength + 2;
    }
    return HexOk;
}

int GetHexLinePara(const char *line, unsigned long available, unsigned long *lineLength,
                   unsigned char *byteCount, unsigned long *baseAddress, unsigned short *address,
                   unsigned char *recordType, unsigned char *checksum, unsigned long *entryPoint)
{
    if (!line)
        return HexMissing;
    if (available < 11 || line[0] != ':')
        return HexOutOfRange;
    const int n = hexByte(line + 1);
    const int addrHi = hexByte(line + 3);
    const int addrLo = hexByte(line + 5);
    const int type = hexByte(line + 7);
    if (n < 0 || addrHi < 0 || addrLo < 0 || type < 0 || type > 5)
        return HexOutOfRange;
    const unsigned long recordLength = 2ul * static_cast<unsigned long>(n) + 11;
    if (recordLength > available)
        return HexOutOfRange;
    unsigned long value = 0; // the data bytes of an address record, big-endian
    for (int i = 0; i < n; ++i) {
        const int b = hexByte(line + 9 + 2 * i);
        if (b < 0)
            return HexOutOfRange;
        if (i < 4)
            value = (value << 8) | static_cast<unsigned long>(b);
    }
    const int sum = hexByte(line + 9 + 2 * n);
    if (sum < 0)
        return HexOutOfRange;

    switch (type) {
    case 2: // extended segment address: base = segment * 16
    case 4: // extended linear address: base = upper 16 bits
        if (n != 2)
            return HexOutOfRange;
        if (baseAddress)
            *baseAddress = type == 2 ? value * 16 : value << 16;
        break;
    case 3: // start segment address (CS:IP) and
    case 5: // start linear address: where execution begins, not where data goes
        if (n != 4)
            return HexOutOfRange;
        if (entryPoint)
            *entryPoint = value;
        break;
    default:
        break;
    }
    if (lineLength)
        *lineLength = recordLength + 2;
    if (byteCount)
        *byteCount = static_cast<unsigned char>(n);
    if (address)
        *address = static_cast<unsigned short>((addrHi << 8) | addrLo);
    if (recordType)
        *recordType = static_cast<unsigned char>(type);
    if (checksum)
        *checksum = static_cast<unsigned char>(sum);
    return HexOk;
}

int Hex2Bin(const char *text, unsigned long length, unsigned char *buffer,
            unsigned long bufferLength, unsigned long start)
{
    if (!text || !buffer || start == 0xFFFFFFFFul)
        return HexMissing;
    unsigned long pos = 0;
    unsigned long base = 0;
    while (pos < length) {
        unsigned long lineLength = 0;
        unsigned char n = 0;
        unsigned short address = 0;
        unsigned char type = 0;
        const int rc = GetHexLinePara(text + pos, length - pos, &lineLength, &n, &base, &address, &type, nullptr);
        if (rc != HexOk)
            return rc;
        if (type == 0) {
            if (n == 0)
                return HexMissing;
            const unsigned long absolute = base + address;
            if (absolute < start || absolute - start > bufferLength || n > bufferLength - (absolute - start))
                return HexOutOfRange;
            unsigned char *out = buffer + (absolute - start);
            for (unsigned char i = 0; i < n; ++i)
                out[i] = static_cast<unsigned char>(hexByte(text + pos + 9 + 2 * i));
        }
        pos += lineLength;
    }
    return HexOk;
}

int HexConvertToByte(const char *path, unsigned char *buffer, unsigned long &size, unsigned long capacity)
{
    if (!path || !buffer)
        return HexMissing;
    char *text = nullptr;
    unsigned long length = 0;
    int rc = loadFile(path, &text, &length);
    if (rc != HexOk)
        return rc;

    rc = VerifyHex(text, length);
    if (rc == HexOk && length == 0)
        rc = HexMissing;

    unsigned long lowest = ~0ul;
    unsigned long highest = 0;
    bool haveData = false;
    unsigned long pos = 0;
    unsigned long base = 0;
    while (rc == HexOk && pos < length) {
        unsigned long lineLength = 0;
        unsigned char n = 0;
        unsigned short address = 0;
        unsigned char type = 0;
        rc = GetHexLinePara(text + pos, length - pos, &lineLength, &n, &base, &address, &type, nullptr);
        if (rc == HexOk && type == 0) {
            const unsigned long absolute = base + address;
            if (absolute < lowest)
                lowest = absolute;
            if (absolute + n > highest)
                highest = absolute + n;
            haveData = true;
        }
        pos += lineLength;
    }
    if (rc == HexOk) {
        size = haveData ? highest - lowest : 0;
        rc = haveData ? Hex2Bin(text, length, buffer, capacity, lowest) : HexMissing;
    }
    std::free(text);
    return rc;
}
