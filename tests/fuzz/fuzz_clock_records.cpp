// The device clock, daylight-saving and time-broadcasting replies, and the
// device text fields (remarks) they and other replies carry.
#include "FuzzInput.h"
#include "core/records/ClockRecords.h"
#include "core/records/RemarkField.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const uint8_t arg = in.byte();
    const QByteArray bytes = in.rest();

    switch (pick % 4) {
    case 0: {
        ClockRecords::DeviceTime t;
        ClockRecords::decodeDeviceTime(bytes, t);
        ClockRecords::confirmed(bytes);
        break;
    }
    case 1: {
        ClockRecords::DaylightSaving d;
        if (ClockRecords::decodeDaylightSaving(bytes, d) == ClockRecords::Reply::Ok)
            ClockRecords::encodeDaylightSaving(d);
        break;
    }
    case 2: {
        bool on = false;
        ClockRecords::decodeBroadcastingTime(bytes, on);
        break;
    }
    default: {
        const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
        utf8FieldText(p, bytes.size());
        if (utf8Field(QString::fromUtf8(bytes), arg).size() != int(arg))
            std::abort();
        QByteArray dest(bytes.size() + 1, '\0');
        letterFilter(reinterpret_cast<unsigned char *>(dest.data()), p, bytes.size(), arg & 1);
        break;
    }
    }
    return 0;
}
