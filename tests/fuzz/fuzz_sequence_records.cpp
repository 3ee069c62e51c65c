// Sequence information and step replies, and the texts read back from
// table cells.
#include "FuzzInput.h"
#include "pages/scene/records/SequenceRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const QByteArray rest = in.rest();
    switch (pick % 2) {
    case 0:
        SequenceRecords::sequenceInfoFromReply(rest);
        if (const auto step = SequenceRecords::stepFromReply(rest))
            SequenceRecords::stepTimeText(step->tenths);
        break;
    default: {
        const QString text = QString::fromUtf8(rest);
        SequenceRecords::stepTimeTenths(text);
        SequenceRecords::sceneNumberOfText(text);
        SequenceRecords::repeatsOfText(text);
        break;
    }
    }
    return 0;
}
