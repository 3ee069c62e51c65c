#pragma once

// Device clock records: the device date and time (0xDA00 read, 0xDA02
// write), the five-byte daylight-saving period (0xDA04 read, 0xDA06 write)
// and the time-broadcasting switch (0xDA40 read, 0xDA42 write). Pure
// functions on data bytes (the bytes after the target address): no socket,
// no widgets, no database. Every decoder reads only the bytes it is given;
// a reply that lacks a byte of its record is refused as a whole.
//
// Every reply starts with a result byte: 0xF8 when the record follows,
// anything else when the device refused.

#include <QByteArray>
#include <QDate>
#include <QtGlobal>

#include <optional>

namespace ClockOp {
constexpr quint16 DeviceTimeRead = 0xDA00;
constexpr quint16 DeviceTimeWrite = 0xDA02;
constexpr quint16 DaylightSavingRead = 0xDA04;
constexpr quint16 DaylightSavingWrite = 0xDA06;
constexpr quint16 BroadcastingTimeRead = 0xDA40;
constexpr quint16 BroadcastingTimeWrite = 0xDA42;
} // namespace ClockOp

namespace ClockRecords {

constexpr quint8 kOk = 0xF8;

// What a reply said: the record (Ok), a refusal (result byte not 0xF8), or
// a reply too short to hold the record (Short; nothing taken from it).
enum class Reply { Ok, Refused, Short };

// True when the reply's result byte is 0xF8 (a write's confirmation).
bool confirmed(const QByteArray &reply);

// ---- device date and time ----

// The date shown for a reply whose date does not exist: 18 May 2005.
QDate fallbackDate();

struct DeviceTime {
    QDate date;          // always a valid date (fallbackDate() for a bad one)
    bool dateValid = false;   // false: the reply's date did not exist
    int hour = 0;        // the reply's bytes as sent; the page's boxes clamp them
    int minute = 0;
    int second = 0;
};

// 0xDA01: result, year - 2000, month, day, hour, minute, second. A month
// outside 1-12, a day outside 1-31, or a day its month does not have
// (31 April, 30 February, 29 February of a common year) gives the fallback
// date; the time bytes are taken either way.
Reply decodeDeviceTime(const QByteArray &reply, DeviceTime &out);

// 0xDA02 data (7 bytes): (year + 0x30) & 0xFF (the year minus 2000 modulo
// 256), month, day, hour, minute, second, weekday (0 Sunday ... 6
// Saturday). Empty for an invalid date.
QByteArray encodeDeviceTime(const QDate &date, int hour, int minute, int second);

// Weekday byte of the clock record: 0 Sunday, 1 Monday ... 6 Saturday.
int weekdayByte(const QDate &date);

// The weekday's name (untranslated source text): "Monday" ... "Sunday" by
// the ISO weekday; "Monday" for a date without a weekday.
const char *weekdayName(const QDate &date);

// ---- daylight saving (five-byte form) ----

struct DaylightSaving {
    bool enabled = false;
    int startMonth = 1;
    int startDay = 1;
    int endMonth = 1;
    int endDay = 1;
};

// 0xDA05: result, on (not 0) / off, start month, start day, end month, end
// day. The values are taken as sent (the page's boxes clamp them).
Reply decodeDaylightSaving(const QByteArray &reply, DaylightSaving &out);
// 0xDA06 data (5 bytes): 1 or 0, start month, start day, end month, end
// day, each as its low 8 bits.
QByteArray encodeDaylightSaving(const DaylightSaving &value);

// ---- time broadcasting ----

// 0xDA41: result, on (not 0) / off.
Reply decodeBroadcastingTime(const QByteArray &reply, bool &on);
// 0xDA42 data (1 byte): 1 on, 0 off.
QByteArray encodeBroadcastingTime(bool on);

} // namespace ClockRecords
