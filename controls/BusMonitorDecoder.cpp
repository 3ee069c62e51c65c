#include "BusMonitorDecoder.h"

#include "CommandVocabularyDb.h"
#include "database/vocabulary/OptionList.h"
#include "database/vocabulary/ReferenceLookups.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// The fields of a frame, limited to the bytes the datagram holds: the length
// byte counts only as far as the datagram reaches.
struct FrameView {
    const unsigned char *bytes;
    int length; // the length byte, cut to what the datagram holds (11 + data bytes present)

    int srcSubnet() const { return bytes[17]; }
    int srcDevice() const { return bytes[18]; }
    unsigned srcType() const { return unsigned(bytes[19]) << 8 | bytes[20]; }
    unsigned op() const { return unsigned(bytes[21]) << 8 | bytes[22]; }
    int dstSubnet() const { return bytes[23]; }
    int dstDevice() const { return bytes[24]; }
    // Data byte k; only called where the length allows it (k < length - 11).
    int d(int k) const { return k < length - 11 ? bytes[25 + k] : 0; }
};

const int kMinimumDatagram = 28;

QString onOff(int value)
{
    return QString::fromLatin1(value != 0 ? "On" : "Off");
}

QString itemOf(const std::optional<OptionEntry> &row, const char *suffix = "")
{
    return row ? row->item + QString::fromUtf8(suffix) : QString();
}

QString comp2(int policy, int value, const char *suffix = "")
{
    return itemOf(OptionList::secondParameter(policy).byCode(vocabularyDb(), value), suffix);
}

QString comp3(int policy, int value)
{
    return itemOf(OptionList::thirdParameter(policy).byCode(vocabularyDb(), value));
}

bool in(int v, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

// "(main)-(second)-(third)...", leaving out empty parts.
QString detail(const QStringList &parts)
{
    QString out;
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty())
            continue;
        out += (i == 0 ? QStringLiteral("(") : QStringLiteral("-(")) + parts.at(i) + QStringLiteral(")");
    }
    return out;
}

// The text of an air-conditioner function's value (codes of comp2 policy 13).
QString acValue(int function, int value, bool numbers)
{
    switch (function) {
    case 3: return onOff(value) + QStringLiteral("(Switch Status)");
    case 4: return comp2(3, value, "(Temperature)");
    case 5: return comp2(4, value, "(FAN Speed)");
    case 6: return comp2(5, value, "(Mode)");
    case 9:
    case 10: return numbers ? QString::number(value) : QString();
    default: return QString();
    }
}

QString panelDetail(const FrameView &f, bool feedback)
{
    const std::optional<OptionEntry> row = OptionList::firstParameter(2).byCode(vocabularyDb(), f.d(0));
    if (!row)
        return QString();
    QStringList parts{row->item};
    const int index = row->index;
    const int L = f.length;
    if (in(index, {1, 2, 3, 11, 12, 20})) {
        parts << onOff(f.d(1)) + QStringLiteral("(Switch Status)");
    } else if (in(index, {4, 7, 8, 19, 23, 24})) {
        parts << QString::fromUtf8("%1°C(Temperature)").arg(f.d(1));
    } else if (index == 5) {
        parts << comp2(4, f.d(1), feedback ? "(FAN Speed)" : "");
    } else if (index == 6) {
        parts << comp2(5, f.d(1), feedback ? "(Mode)" : "");
    } else if (in(index, {9, 10, 22})) {
        parts << QString::number(f.d(1));
    } else if (index == 14) {
        parts << QStringLiteral("%1(Intensity %)").arg(f.d(1));
    } else if (index >= 15 && index <= 18 && L >= 14) {
        parts << QString::number(f.d(1)) << QString::fromLatin1(f.d(2) != 0 ? "Valid" : "Invalid");
    } else if (index >= 25 && index <= 33 && L >= 14) {
        const QString function = comp2(13, f.d(1));
        parts << function;
        if (!function.isEmpty())
            parts << acValue(f.d(1), f.d(2), false);
    } else if (index >= 34 && index <= 36 && L >= 14) {
        const QString function = comp2(14, f.d(1));
        parts << function;
        if (!function.isEmpty() && f.d(1) == 20)
            parts << onOff(f.d(2)) + QStringLiteral("(Switch Status)");
        else if (!function.isEmpty() && f.d(1) == 24)
            parts << comp2(3, f.d(2), "(Temperature)");
    } else if ((index == 37 || index == 38) && L >= 15) {
        const bool ac = index == 37;
        parts << QString::fromLatin1(ac ? (feedback ? "%1(AC NO.)" : "%1(AC NO)") : (feedback ? "%1(FH NO.)" : "%1(FH NO)"))
                     .arg(f.d(1));
        const QString function = comp2(ac ? 13 : 15, f.d(2));
        parts << function;
        if (!function.isEmpty() && (ac || in(f.d(2), {3, 4, 9, 10})))
            parts << acValue(f.d(2), f.d(3), true);
    }
    return detail(parts);
}

QString audioDetail(const FrameView &f)
{
    const std::optional<OptionEntry> row = OptionList::firstParameter(3).byCode(vocabularyDb(), f.d(0));
    if (!row)
        return QString();
    QStringList parts{row->item};
    const int index = row->index;
    const int L = f.length;
    if (in(index, {0, 1, 3})) {
        parts << comp2(index + 8, f.d(1));
    } else if (index == 2) {
        const std::optional<OptionEntry> step = OptionList::secondParameter(10).byCode(vocabularyDb(), f.d(1));
        parts << itemOf(step);
        if (L >= 14 && step && (step->index == 2 || step->index == 5))
            parts << QString::number(f.d(2));
    } else if (index == 4 && L >= 14) {
        parts << comp2(12, f.d(1));
        if (f.d(1) == 1) {
            parts << comp3(3, f.d(2));
            if (L >= 15 && in(f.d(2), {3, 13, 23, 33}))
                parts << comp3(4, f.d(3));
            else if (L >= 15 && in(f.d(2), {4, 14, 24, 34}))
                parts << comp3(5, f.d(3));
        } else if (f.d(2) == 2) {
            parts << QStringLiteral("Raise VOL");
        } else if (f.d(2) == 1) {
            parts << QStringLiteral("Reduce VOL");
        }
    } else if (index == 5 && L >= 15) {
        parts << QString::number(f.d(1)) << QString::number(f.d(2) * 256 + f.d(3));
    }
    return detail(parts);
}

QString curtainWord(int status)
{
    return QString::fromLatin1(status == 1 ? "On" : status == 2 ? "Off" : "Stop");
}

QString n(int value)
{
    return QString::number(value);
}

// "%s %d-%d": sender name and source address; the request rows add the target.
// Every text is filled in one pass, so a "%" in a model text stays as it is.
QString head(const QString &sender, const FrameView &f)
{
    return QStringLiteral("%1 %2-%3").arg(sender, n(f.srcSubnet()), n(f.srcDevice()));
}
QString target(const FrameView &f)
{
    return QStringLiteral("%1-%2").arg(n(f.dstSubnet()), n(f.dstDevice()));
}

using Describe = QString (*)(const QString &sender, const FrameView &f, bool catalogued);

struct OperationRow {
    unsigned op;
    bool feedback;
    int minimumLength;
    Describe describe;
};

const OperationRow kOperations[] = {
    {0x0031, false, 13,
     [](const QString &s, const FrameView &f, bool catalogued) {
         // The touch panel's keys name the key (data byte 4) when the frame carries it.
         if (catalogued && f.srcType() == 9010 && f.length >= 16)
             return QStringLiteral("%1 Key%2 Single Channel Light %3 CH%4 %5%")
                 .arg(head(s, f), n(f.d(4)), target(f), n(f.d(0)), n(f.d(1)));
         return QStringLiteral("%1 Single Channel Light %2 CH%3 %4%").arg(head(s, f), target(f), n(f.d(0)), n(f.d(1)));
     }},
    {0x0032, true, 14,
     [](const QString &s, const FrameView &f, bool) {
         return QStringLiteral("%1 Single Channel Light Feedback CH%2 %3%").arg(head(s, f), n(f.d(0)), n(f.d(2)));
     }},
    {0xE01C, false, 13,
     [](const QString &s, const FrameView &f, bool) {
         QString out = QStringLiteral("%1 Universal Switch %2 CH%3 %4").arg(head(s, f), target(f), n(f.d(0)), onOff(f.d(1)));
         if (f.length >= 14)
             out += QStringLiteral(" Delay %1 Seconds").arg(f.d(2));
         return out;
     }},
    {0xE01D, true, 13,
     [](const QString &s, const FrameView &f, bool) {
         return QStringLiteral("%1 Universal Switch Feedback CH%2 %3").arg(head(s, f), n(f.d(0)), onOff(f.d(1)));
     }},
    {0xE3E0, false, 13,
     [](const QString &s, const FrameView &f, bool) {
         return QStringLiteral("%1 Curtain Switch %2 CH%3 %4").arg(head(s, f), target(f), n(f.d(0)), curtainWord(f.d(1)));
     }},
    {0xE3E1, true, 13,
     [](const QString &s, const FrameView &f, bool) {
         return QStringLiteral("%1 Curtain Switch Feedback CH%2 %3").arg(head(s, f), n(f.d(0)), curtainWord(f.d(1)));
     }},
    {0xE3D8, false, 13,
     [](const QString &s, const FrameView &f, bool) {
         return QStringLiteral("%1 Panel Control %2 %3").arg(head(s, f), target(f), panelDetail(f, false));
     }},
    {0xE3D9, true, 13,
     [](const QString &s, const FrameView &f, bool) {
         return QStringLiteral("%1 Panel Control Feedback %2").arg(head(s, f), panelDetail(f, true));
     }},
    {0x0218, false, 13,
     [](const QString &s, const FrameView &f, bool) {
         return QStringLiteral("%1 Audio Player %2 %3").arg(head(s, f), target(f), audioDetail(f));
     }},
    {0x0219, true, 13,
     [](const QString &s, const FrameView &f, bool) {
         return QStringLiteral("%1 Audio Player Feedback %2").arg(head(s, f), audioDetail(f));
     }},
};

// The names of the app's own senders that the catalogue does not list.
QString appSenderName(unsigned type)
{
    switch (type) {
    case 0xCCB0: return QStringLiteral("iPad");
    case 0xCCB1: return QStringLiteral("iPhone");
    case 0xCCB2: return QStringLiteral("aPhone");
    case 0xCCB3: return QStringLiteral("aPad");
    default: return QStringLiteral("PC");
    }
}

} // namespace

QString analyse(const unsigned char *frame, long long length, QString prefix)
{
    if (!frame || length < kMinimumDatagram)
        return prefix;
    // Bytes 25 onwards are data as far as both the length byte and the
    // datagram reach.
    const long long held = std::min<long long>(frame[16], length - 14);
    const FrameView f{frame, int(held)};

    const OperationRow *row = nullptr;
    for (const OperationRow &r : kOperations) {
        if (r.op == f.op())
            row = &r;
    }
    if (!row || f.length < row->minimumLength)
        return prefix;

    const std::optional<CatalogueRow> catalogued = catalogueRow(vocabularyDb(), f.srcType());
    if (!catalogued && row->feedback)
        return prefix;
    const QString sender = catalogued ? catalogued->model : appSenderName(f.srcType());
    return prefix + QStringLiteral(" (") + row->describe(sender, f, bool(catalogued)) + QStringLiteral(")");
}
