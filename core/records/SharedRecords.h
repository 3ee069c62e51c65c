#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <cstring>

#include "core/records/ZigbeeRecords.h"   // VOQPowerManagement

// Records that travel between the worker and the GUI thread in queued
// signals. Their owners (the command vocabulary and the Zigbee gateway pages)
// give them meaning; here they only need to be copyable value types.

// One command of a device's numbered command table, as the command editor
// hands it over: the target address, the command type (a value of the
// numbering the table uses), four parameter bytes, then the NO. text of the
// table row it belongs to (UTF-8, NUL-terminated, at most 255 bytes).
// 263 bytes, copied whole; a default-constructed record is all zero bytes.
struct EasyCommand {
    quint8 subId = 0;
    quint8 devId = 0;
    quint8 type = 0;
    quint8 prm1 = 0;
    quint8 prm2 = 0;
    quint8 prm3 = 0;
    quint8 prm4 = 0;
    char commandNo[256] = {};

    // Stores the row's NO. text: its UTF-8 form cut to at most 255 bytes at
    // a character boundary, the rest of the field zero.
    void setCommandNo(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        int n = qMin(utf8.size(), int(sizeof(commandNo)) - 1);
        // Never end inside a multi-byte character: back off continuation bytes.
        while (n > 0 && n < utf8.size() && (quint8(utf8.at(n)) & 0xC0) == 0x80)
            --n;
        std::memset(commandNo, 0, sizeof(commandNo));
        std::memcpy(commandNo, utf8.constData(), size_t(n));
    }
    // The NO. text: the bytes up to the first NUL, never past the field.
    QString commandNoText() const
    {
        return QString::fromUtf8(commandNo, int(qstrnlen(commandNo, sizeof(commandNo))));
    }
};
static_assert(sizeof(EasyCommand) == 263, "EasyCommand is seven bytes and a 256-byte text");


Q_DECLARE_METATYPE(EasyCommand)
