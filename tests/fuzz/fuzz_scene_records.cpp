// Scene and sequence replies of output modules: the scene record, remarks,
// the sequence numbers of a DMX controller's area and what they allow.
#include "FuzzInput.h"
#include "pages/scene/records/SceneRecords.h"
#include "pages/scene/records/SequenceNumbers.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const uint8_t value = in.byte();
    const QByteArray rest = in.rest();
    switch (pick % 3) {
    case 0:
        SceneRecords::sceneFromReply(rest);
        SceneRecords::remarkFromReply(rest, value % 4);
        break;
    case 1: {
        const auto area = SequenceNumbers::areaNumbersFromReply(rest);
        if (!area)
            break;
        if (area->inUse.size() != area->count || area->used() > area->count)
            abort();
        const int addable = SequenceNumbers::addableCount(value, *area);
        for (int number : SequenceNumbers::addedNumbers(area->count, addable))
            if (number > SequenceNumbers::kHighestNumber)
                abort();
        break;
    }
    default: {
        QVector<bool> checked;
        for (char c : rest)
            checked << (c & 1);
        SequenceNumbers::checkDeletion(checked, value);
        break;
    }
    }
    return 0;
}
