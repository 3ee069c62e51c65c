// The logic condition records and live status reports of every layout, and
// the status block of the Set Function dialogs.
#include "FuzzInput.h"
#include "pages/logic/records/LogicRecord.h"
#include "pages/logic/setfunction/SetFunctionBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const uint8_t arg = in.byte();
    const QByteArray bytes = in.rest();

    const LogicRecord::Layout *layouts[] = {&LogicRecord::threeRelayLayout(), &LogicRecord::busConverterLayout(),
                                            &LogicRecord::panelLayout()};
    const LogicRecord::Layout &layout = *layouts[(pick >> 2) % 3];
    switch (pick % 3) {
    case 0: {
        LogicRecord::Condition c;
        if (LogicRecord::decode(layout, bytes, c) == LogicRecord::ReadResult::Ok
            && LogicRecord::encode(layout, 1 + arg % 32, c).size() != layout.size)
            std::abort();
        break;
    }
    case 1:
        LogicRecord::decodeLiveStatus(layout, bytes);
        break;
    default: {
        const auto block = SetFunctionBase::statusBlockOf(arg, bytes);
        if (block && block->size() > SetFunctionBase::kBlockSize)
            std::abort();
        break;
    }
    }
    return 0;
}
