#include "GeneralMessages.h"

MessageTable::MessageTable(const char *item)
    : m_item(item)
{
}

MessageTable &MessageTable::setText(StepMessage kind, const char *source)
{
    m_fixed.insert(int(kind), QByteArray(source));
    return *this;
}

QByteArray MessageTable::source(StepMessage kind) const
{
    const auto fixed = m_fixed.constFind(int(kind));
    if (fixed != m_fixed.constEnd())
        return *fixed;
    return pattern(kind, m_item);
}

QByteArray MessageTable::pattern(StepMessage kind, const QByteArray &item)
{
    switch (kind) {
    case StepMessage::ReadTimeOut:
        return "Get " + item + " (Time Out)!";
    case StepMessage::ReadFailed:
        return "Failed To Get " + item + "!";
    case StepMessage::SaveTimeOut:
        return "Save " + item + " (Time Out)!";
    case StepMessage::SaveFailed:
        return "Failed To Save " + item + "!";
    case StepMessage::Success:
        return "Success!";
    }
    return QByteArray();
}
