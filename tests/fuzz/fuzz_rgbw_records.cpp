// The RGBW dimmer's sequence replies (step pages, comments, cycle counts),
// the step record, the delete plans built from decoded records and the
// colour scale.
#include "FuzzInput.h"
#include "pages/scene/rgbw/records/RgbwStepRecord.h"

#include <cstdlib>

using namespace RgbwSequence;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t pick = in.byte();
    const uint8_t arg = in.byte();
    const QByteArray rest = in.rest();
    switch (pick % 4) {
    case 0: {
        const StepPage page = stepPageFromReply(rest, arg);
        if (!page.ok && !page.records.isEmpty())
            std::abort();
        if (page.records.size() * RgbwStepRecord::kSize > rest.size())
            std::abort();
        if (const auto record = RgbwStepRecord::fromBytes(rest, arg))
            if (record->bytes() != rest.mid(arg, RgbwStepRecord::kSize))
                std::abort();
        break;
    }
    case 1: {
        const CommentReply reply = commentFromReply(rest, arg);
        if (!reply.ok && !reply.comment.isEmpty())
            std::abort();
        break;
    }
    case 2: {
        const CycleReply reply = cycleFromReply(rest);
        if (reply.counts.size() > kSequences || (!reply.known && !reply.counts.isEmpty()))
            std::abort();
        break;
    }
    default: {
        QList<RgbwStepRecord> records;
        for (int at = 0; const auto r = RgbwStepRecord::fromBytes(rest, at); at += RgbwStepRecord::kSize)
            records << *r;
        const QList<RgbwStepRecord> plan = deletePlan(records, arg & 7, arg >> 4);
        const QByteArray request = stepWriteRequest(plan);
        if (request.size() > 244 || (!request.isEmpty() && request.size() != 4 + 11 * plan.size()))
            std::abort();
        stepWriteRequest(deleteAllPlan(records, arg & 7));
        const int p = arg % 101;
        if (percentFromComponent(componentFromPercent(p)) != p)
            std::abort();
        break;
    }
    }
    return 0;
}
