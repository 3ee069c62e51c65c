#pragma once

#include <QByteArray>
#include <QHash>

// The message texts of the General pages, from one table of patterns.
//
// A setting group names its item once ("Comment", "Manual Programming");
// its messages follow the patterns below ("Get Comment (Time Out)!",
// "Save Manual Programming (Time Out)!", "Success!"). A page whose wording
// differs keeps its own text for one kind with `setText`. The page shows
// the finished text translated in its own class context, so the source
// text of a translation is always the whole message.
enum class StepMessage {
    ReadTimeOut,    // "Get %1 (Time Out)!"
    ReadFailed,     // "Failed To Get %1!"
    SaveTimeOut,    // "Save %1 (Time Out)!"
    SaveFailed,     // "Failed To Save %1!"
    Success,        // "Success!"
};

class MessageTable
{
public:
    explicit MessageTable(const char *item = "");

    // Replaces the text of one kind by a fixed text (kept verbatim).
    MessageTable &setText(StepMessage kind, const char *source);

    QByteArray item() const { return m_item; }
    // The untranslated text of one kind.
    QByteArray source(StepMessage kind) const;

    // The pattern of a kind applied to an item name.
    static QByteArray pattern(StepMessage kind, const QByteArray &item);

private:
    QByteArray m_item;
    QHash<int, QByteArray> m_fixed;
};

// Texts of the framework itself that follow no pattern.
namespace GeneralText {
constexpr char InputAddress[] = "Please input subnet id and device id!";
}
