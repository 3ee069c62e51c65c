#pragma once

// Sequence numbers of a DMX controller's area: the run of numbers 1 to n an
// area holds, each in use or free, the controller's remaining sequence space
// and the checks of the add and delete dialogs. Pure code.

#include <QByteArray>
#include <QList>
#include <QVector>
#include <QtGlobal>

#include <optional>

namespace SequenceNumbers {

constexpr quint16 NumbersRead = 0xF067;   // [area] -> [area, n, flags...]
constexpr quint16 SpaceRead = 0xF070;     // [] -> [remaining space]
constexpr quint16 NumberAdd = 0xF069;     // [area, number] -> [result]
constexpr quint16 SequenceDelete = 0xF06B;
constexpr quint16 NumberRelease = 0xF072;
constexpr quint16 SequenceWrite = 0x0018; // [area, number, mode, steps, repetitions]

constexpr int kHighestNumber = 255;       // a sequence number is one byte

// The numbers of one area as the 0xF067 reply gives them.
struct AreaNumbers {
    int count = 0;           // n
    QVector<bool> inUse;     // number s at s - 1; n entries

    bool isInUse(int number) const { return number >= 1 && number <= inUse.size() && inUse.at(number - 1); }
    int used() const;                         // U
    int freeCount() const { return count - used(); }   // F = n - U
    QList<int> usedNumbers() const;           // ascending
};

// The reply's data: area, n, then the flags (bit (s - 1) mod 8 of byte
// (s - 1) div 8, least significant bit first). Only the flag bytes the reply
// carries are read; a number whose bit is missing counts as free. Nothing
// when the reply lacks the count byte.
std::optional<AreaNumbers> areaNumbersFromReply(const QByteArray &data);

// How many numbers may still be added to the area: the remaining space less
// the area's free numbers (negative when they exceed it), and never so many
// that a new number would pass 255.
int addableCount(int space, const AreaNumbers &area);

// The numbers k additions give an area holding `count`: count + 1 ... count
// + k, none above 255.
QList<int> addedNumbers(int count, int k);

// The reset of a newly added sequence: mode 0, no steps, repetitions 0.
QByteArray resetData(int area, int number);

// The check of a delete selection (`checked`: one entry per row, number s at
// s - 1) against the number of rows the read announced.
enum class DeleteCheck { Allowed, NotRead, NothingChecked, NotOutmost };
DeleteCheck checkDeletion(const QVector<bool> &checked, int announcedCount);

} // namespace SequenceNumbers
