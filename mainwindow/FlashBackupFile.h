#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

// The flash backup file (".sbd"): a text file of lines, "[Base]" with
// SubnetID, DeviceID, DeviceType and TotalQTY, then per block n a section
// "[n]" with LenOfFlashData, FlagOfMemory, StartAddress and FlashData (the
// data bytes in decimal, joined by ","). No bus, no widgets.

// Writes the lines in order, each flushed at once, so a backup that stops
// early leaves the lines written before.
class FlashBackupWriter
{
public:
    bool open(const QString &path, QString *error);
    bool writeBase(int subnetId, int deviceId);
    bool writeDeviceType(int type);
    bool writeTotal(int count);
    // data: the block's bytes; a block of no data bytes writes the one byte
    // that followed its start address (extra), as FlashData needs a number.
    bool writeBlock(int n, int flag, int startAddress, const QByteArray &data, quint8 extra = 0);
    void close();

private:
    bool line(const QString &text);
    QFile m_file;
};

// Reads the lines of a backup file. A section is found by its header line
// (exact, the first one counts) wherever it stands; a key is the first line
// of its section that contains the key's name, and its value the text after
// "key=". Lines may end in CR LF.
class FlashBackupReader
{
public:
    // A block carries at most this many data bytes (its frame's length
    // byte is 17 + that number).
    static constexpr int kMaxBlockData = 238;

    bool open(const QString &path, QString *error);
    bool read(const QByteArray &content);

    bool keyString(const QString &section, const QString &key, QString *value) const;
    // The key's decimal value (0 for a text that is not a number); -1 when
    // the key is missing.
    int keyInt(const QString &section, const QString &key) const;
    // The FlashData values of the section, at most capacity of them, each
    // cut to 8 bits; empty when the line is missing or holds no number.
    QByteArray flashData(const QString &section, int capacity) const;

    static QString blockSection(int n) { return QStringLiteral("[%1]").arg(n); }

private:
    // The value of the first line of the section for which take is true.
    bool find(const QString &section, const std::function<bool(const QString &)> &take, int keyLength,
              QString *value) const;
    QStringList m_lines;
};
