#pragma once

// Replies of the multiplexed setting operations (0x2024 / 0x2025 and
// 0x2020 / 0x2021): data byte 0 repeats the selector of the request, byte 1
// is the result (0xF8 success, anything else failure), the setting follows
// from byte 2. A setting's write selector is its read selector plus one.
// Pure functions on the reply's data bytes.

#include <QByteArray>
#include <QtGlobal>

namespace MuxOp {
constexpr quint16 Setting = 0x2024;         // reply 0x2025
constexpr quint16 SensorSetting = 0x2020;   // reply 0x2021
} // namespace MuxOp

namespace MuxReply {

constexpr quint8 kOk = 0xF8;
// Most data bytes one standard frame carries.
constexpr int kMaxStandardData = 244;

// The request of a read: the selector alone.
inline QByteArray readRequest(quint8 selector)
{
    return QByteArray(1, char(selector));
}

// What a reply says about the request with this selector.
enum class Result {
    Ok,          // selector echoed, result 0xF8
    Failed,      // selector echoed, another result (or none)
    Foreign,     // not an answer to this selector
};

// The reply's result: Foreign without the selector in byte 0, Failed when
// byte 1 is missing or not 0xF8.
Result result(const QByteArray &reply, quint8 selector);

} // namespace MuxReply
