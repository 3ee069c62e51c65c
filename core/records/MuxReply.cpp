#include "core/records/MuxReply.h"

namespace MuxReply {

Result result(const QByteArray &reply, quint8 selector)
{
    if (reply.isEmpty() || quint8(reply.at(0)) != selector)
        return Result::Foreign;
    if (reply.size() < 2 || quint8(reply.at(1)) != kOk)
        return Result::Failed;
    return Result::Ok;
}

} // namespace MuxReply
