#pragma once

#include "core/bus/BusFrame.h"

#include <QtGlobal>

#include <functional>

// Collects the answers to one broadcast request (worker thread): forgets
// every frame the link still holds, sends the operation without data to
// 255/255 once, then takes each answer (operation + 1, addressed to the tool,
// intact; from any device) until the bus stays silent for silenceMs, the
// task asks to end (keepGoing false) or the worker is stopped. Repeats are
// the caller's to drop: each answer is handed over as it is taken.
namespace BroadcastCollector {

using AnswerHandler = std::function<void(const ReplyView &answer)>;

// Check bits of the waits: every check but "from the target device".
constexpr unsigned int kCheckBits = 0xFFFFFFF7;

void collect(quint16 opCode, unsigned int silenceMs, const std::function<bool()> &keepGoing,
             const AnswerHandler &onAnswer);

} // namespace BroadcastCollector
