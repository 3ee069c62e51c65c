#include "core/records/ClockRecords.h"

namespace ClockRecords {

namespace {
quint8 at(const QByteArray &data, int k)
{
    return quint8(data.at(k));
}

// The common head of every read reply: a result byte and `size` record
// bytes after it.
Reply head(const QByteArray &reply, int size)
{
    if (reply.isEmpty())
        return Reply::Short;
    if (at(reply, 0) != kOk)
        return Reply::Refused;
    return reply.size() >= 1 + size ? Reply::Ok : Reply::Short;
}
} // namespace

bool confirmed(const QByteArray &reply)
{
    return !reply.isEmpty() && at(reply, 0) == kOk;
}

QDate fallbackDate()
{
    return QDate(2005, 5, 18);
}

Reply decodeDeviceTime(const QByteArray &reply, DeviceTime &out)
{
    const Reply r = head(reply, 6);
    if (r != Reply::Ok)
        return r;
    const int year = 2000 + at(reply, 1);
    const int month = at(reply, 2);
    const int day = at(reply, 3);
    DeviceTime value;
    QDate date;
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31)
        date = QDate(year, month, day);     // invalid for a day the month lacks
    value.dateValid = date.isValid();
    value.date = value.dateValid ? date : fallbackDate();
    value.hour = at(reply, 4);
    value.minute = at(reply, 5);
    value.second = at(reply, 6);
    out = value;
    return Reply::Ok;
}

int weekdayByte(const QDate &date)
{
    return date.isValid() ? date.dayOfWeek() % 7 : 0;
}

const char *weekdayName(const QDate &date)
{
    static const char *const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    if (!date.isValid())
        return names[0];
    return names[date.dayOfWeek() - 1];
}

QByteArray encodeDeviceTime(const QDate &date, int hour, int minute, int second)
{
    if (!date.isValid())
        return QByteArray();
    QByteArray data(7, '\0');
    data[0] = char((date.year() + 0x30) & 0xFF);
    data[1] = char(date.month());
    data[2] = char(date.day());
    data[3] = char(hour & 0xFF);
    data[4] = char(minute & 0xFF);
    data[5] = char(second & 0xFF);
    data[6] = char(weekdayByte(date));
    return data;
}

Reply decodeDaylightSaving(const QByteArray &reply, DaylightSaving &out)
{
    const Reply r = head(reply, 5);
    if (r != Reply::Ok)
        return r;
    DaylightSaving value;
    value.enabled = at(reply, 1) != 0;
    value.startMonth = at(reply, 2);
    value.startDay = at(reply, 3);
    value.endMonth = at(reply, 4);
    value.endDay = at(reply, 5);
    out = value;
    return Reply::Ok;
}

QByteArray encodeDaylightSaving(const DaylightSaving &value)
{
    QByteArray data(5, '\0');
    data[0] = char(value.enabled ? 1 : 0);
    data[1] = char(value.startMonth & 0xFF);
    data[2] = char(value.startDay & 0xFF);
    data[3] = char(value.endMonth & 0xFF);
    data[4] = char(value.endDay & 0xFF);
    return data;
}

Reply decodeBroadcastingTime(const QByteArray &reply, bool &on)
{
    const Reply r = head(reply, 1);
    if (r == Reply::Ok)
        on = at(reply, 1) != 0;
    return r;
}

QByteArray encodeBroadcastingTime(bool on)
{
    return QByteArray(1, char(on ? 1 : 0));
}

} // namespace ClockRecords
