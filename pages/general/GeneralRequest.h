#pragma once

#include "GeneralTask.h"

#include "core/bus/BusTimeouts.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Worker: one request of a General page's setting to the task's device
// (frame length 11 + data length, 3 tries), and the reply's data bytes
// when a matching reply came. checkBits: every check by default; -3 every
// check but "addressed to the tool".
namespace GeneralRequest {

constexpr unsigned int AllChecks = 0xFFFFFFFFu;
constexpr unsigned int AnyTarget = 0xFFFFFFFDu;   // -3

std::optional<QByteArray> send(const GeneralTask &task, quint16 op, const QByteArray &data, unsigned int echo,
                               unsigned int timeoutMs = BusTimeout::Standard, unsigned int checkBits = AllChecks);

} // namespace GeneralRequest
