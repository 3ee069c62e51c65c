#include "editors/records/KeyCommandRecord.h"

#include "controls/CellText.h"
#include "database/vocabulary/OptionList.h"
#include "editors/CommandCapabilities.h"
#include "editors/records/CellRead.h"

#include <QCoreApplication>

#include <iterator>
#include <optional>

namespace {

QStringList bothForms(const char *source, const QString &translation)
{
    QStringList forms{QString::fromLatin1(source)};
    if (translation != forms.first())
        forms << translation;
    return forms;
}

} // namespace

KeyRecordWords KeyRecordWords::translated()
{
    KeyRecordWords w;
    w.on = bothForms("On", QCoreApplication::translate("EditFunctionDlg", "On"));
    w.valid = bothForms("Valid", QCoreApplication::translate("EditFunctionDlg", "Valid"));
    w.scene = bothForms("Scene", QCoreApplication::translate("EditFunctionDlg", "Scene"));
    w.deactivate = bothForms("Deactivate", QCoreApplication::translate("EditFunctionDlg", "Deactivate"));
    return w;
}

namespace {

// Record bytes of the parameters.
enum { P1 = 5, P2 = 6, P3 = 7, P4 = 8 };

struct Encoder {
    CppSQLite3DB &db;
    const CommandRowTexts &row;
    const KeyRecordContext &context;
    const KeyRecordWords &words;
    QByteArray &out;

    QString text(int prm) const { return CellRead::value(row.prm(prm)); }
    int number(int prm) const { return CellRead::number(row.prm(prm)); }
    void set(int byte, int value) { out[byte] = char(quint8(value & 0xFF)); }
    // Big-endian over byte and byte + 1.
    void set16(int byte, int value)
    {
        set(byte, value / 256);
        set(byte + 1, value);
    }
    bool on(int prm) const { return words.on.contains(text(prm)); }
    bool valid(int prm) const { return words.valid.contains(text(prm)); }
    std::optional<OptionEntry> find(const OptionList &list, int prm) const { return list.byText(db, text(prm)); }
    int second(int policy, int prm) const
    {
        const auto e = find(OptionList::secondParameter(policy), prm);
        return e ? e->value : 0;
    }
    int third(int policy, int prm) const
    {
        const auto e = find(OptionList::thirdParameter(policy), prm);
        return e ? e->value : 0;
    }
    bool panelGateOpen() const { return CommandCapabilities::isPanelAC(context.deviceType, context.firmware); }
};

using Rule = void (*)(Encoder &);

void numbers12(Encoder &e)
{
    e.set(P1, e.number(1));
    e.set(P2, e.number(2));
}

void numbers1234(Encoder &e)
{
    for (int prm = 1; prm <= 4; ++prm)
        e.set(P1 + prm - 1, e.number(prm));
}

void channelLighting(Encoder &e)
{
    e.set(P2, e.number(2));
    e.set16(P3, CellRead::runningTime(e.row.prm(3)));
}

// The AC function (tbl_comp2_item policy 13, by its index) turns the next
// cell into the next byte.
void acFunctionByte(Encoder &e, int functionIndex, int prm, int byte)
{
    switch (functionIndex) {
    case 0: e.set(byte, e.on(prm)); break;
    case 1: e.set(byte, e.second(3, prm)); break;
    case 2: e.set(byte, e.second(4, prm)); break;
    case 3: e.set(byte, e.second(5, prm)); break;
    case 4:
    case 5: e.set(byte, e.number(prm)); break;
    default: break;
    }
}

void heatFunctionByte(Encoder &e, int functionIndex, int prm, int byte)
{
    switch (functionIndex) {
    case 0: e.set(byte, e.on(prm)); break;
    case 1: e.set(byte, e.second(3, prm)); break;
    case 2:
    case 3: e.set(byte, e.number(prm)); break;
    default: break;
    }
}

// Panel Control items by their index in tbl_fnt_prm1 policy 2.
void panelAcGroup(Encoder &e) // "Panel AC 1" .. "Panel AC All"
{
    const auto f = e.find(OptionList::secondParameter(13), 2);
    if (!f)
        return;
    e.set(P2, f->value);
    acFunctionByte(e, f->index, 3, P3);
}

void panelHeatGroup(Encoder &e) // "Panel Heat 1" .. "Panel Heat All"
{
    const auto f = e.find(OptionList::secondParameter(14), 2);
    if (!f)
        return;
    e.set(P2, f->value);
    if (f->index <= 1) // "Floor Heater Power", "Set Temperature"
        heatFunctionByte(e, f->index, 3, P3);
}

void panelAcNumbered(Encoder &e) // "Panel AC x"
{
    e.set(P2, e.number(2));
    const auto f = e.find(OptionList::secondParameter(13), 3);
    if (!f)
        return;
    e.set(P3, f->value);
    acFunctionByte(e, f->index, 4, P4);
}

void panelFhNumbered(Encoder &e) // "Panel FH x"
{
    e.set(P2, e.number(2));
    const auto f = e.find(OptionList::secondParameter(15), 3);
    if (!f)
        return;
    e.set(P3, f->value);
    heatFunctionByte(e, f->index, 4, P4);
}

struct PanelRule {
    int first, last; // item indexes
    bool gated;      // the panel's own AC and heating items
    Rule rule;
};

const PanelRule kPanelRules[] = {
    {1, 3, false, [](Encoder &e) { e.set(P2, e.on(2)); }},
    {11, 13, false, [](Encoder &e) { e.set(P2, e.on(2)); }},
    {20, 20, false, [](Encoder &e) { e.set(P2, e.on(2)); }},
    {4, 4, false, [](Encoder &e) { e.set(P2, CellRead::celsius(e.row.prm(2))); }},
    {7, 8, false, [](Encoder &e) { e.set(P2, CellRead::celsius(e.row.prm(2))); }},
    {19, 19, false, [](Encoder &e) { e.set(P2, CellRead::celsius(e.row.prm(2))); }},
    {23, 24, false, [](Encoder &e) { e.set(P2, CellRead::celsius(e.row.prm(2))); }},
    {5, 5, false, [](Encoder &e) { e.set(P2, e.second(4, 2)); }},
    {6, 6, false, [](Encoder &e) { e.set(P2, e.second(5, 2)); }},
    {9, 10, false, [](Encoder &e) { e.set(P2, e.number(2)); }},
    {14, 14, false, [](Encoder &e) { e.set(P2, e.number(2)); }},
    {22, 22, false, [](Encoder &e) { e.set(P2, e.number(2)); }},
    {15, 18, false, [](Encoder &e) {
         e.set(P2, e.number(2));
         e.set(P3, e.valid(3));
     }},
    {21, 21, false, [](Encoder &e) { e.set(P2, e.second(6, 2)); }},
    {25, 33, true, panelAcGroup},
    {34, 36, true, panelHeatGroup},
    {37, 37, true, panelAcNumbered},
    {38, 38, true, panelFhNumbered},
};

void panelControl(Encoder &e)
{
    const auto item = e.find(OptionList::firstParameter(2), 1);
    if (!item)
        return;
    e.set(P1, item->value);
    for (const PanelRule &r : kPanelRules) {
        if (item->index < r.first || item->index > r.last)
            continue;
        if (!r.gated || e.panelGateOpen())
            r.rule(e);
        return;
    }
}

// Audio Player functions by their index in tbl_fnt_prm1 policy 3.
const Rule kAudioRules[] = {
    [](Encoder &e) { // "Source Control"
        e.set(P2, e.second(8, 2));
        e.set(P3, e.number(3));
    },
    [](Encoder &e) { e.set(P2, e.second(9, 2)); }, // "Play Mode"
    [](Encoder &e) {                               // "Play List/Radio Channel"
        const auto f = e.find(OptionList::secondParameter(10), 2);
        if (!f)
            return;
        e.set(P2, f->value);
        if (f->index == 2 || f->index == 5) // "Specify Play List No", "Specify Radio Channel"
            e.set(P3, e.number(3));
    },
    [](Encoder &e) { // "Play Control"
        e.set(P2, e.second(11, 2));
        e.set(P3, e.number(3));
    },
    [](Encoder &e) { // "Volume Control"
        const auto f = e.find(OptionList::secondParameter(12), 2);
        e.set(P2, f ? f->value : 0);
        if (f && (f->index == 1 || f->index == 2)) { // "TREBLE", "BASS"
            e.set(P3, e.third(2, 3));
            return;
        }
        const auto action = e.find(OptionList::thirdParameter(3), 3); // zone action
        e.set(P3, action ? action->value : 0);
        const int a = action ? action->index : 0;
        if (a % 4 == 2) // "ZoneN VOL Value"
            e.set(P4, e.third(4, 4));
        else if (a % 4 == 3) // "ZoneN Mute"
            e.set(P4, e.third(5, 4));
    },
    [](Encoder &e) { // "Play Specify Song"
        e.set(P2, e.number(2));
        e.set16(P3, e.number(3));
    },
};

void audioPlayer(Encoder &e)
{
    const auto item = e.find(OptionList::firstParameter(3), 1);
    e.set(P1, item ? item->value : 0);
    const int index = item ? item->index : 0;
    if (index >= 0 && index < int(std::size(kAudioRules)))
        kAudioRules[index](e);
}

// Bytes 5 to 8 by the type's index in the key numbering.
const Rule kTypeRules[] = {
    numbers12, // 0 "Invalid Switch"
    numbers12, // 1 "Scene Switch"
    numbers12, // 2 "Sequence Switch"
    [](Encoder &e) { // 3 "Universal Switch"
        e.set(P1, e.number(1));
        e.set(P2, e.second(1, 2));
        e.set(P3, e.number(3));
    },
    [](Encoder &e) { // 4 "Single Channel Lighting"
        e.set(P1, e.number(1));
        channelLighting(e);
    },
    [](Encoder &e) { // 5 "Curtain Switch"
        e.set(P1, e.number(1));
        e.set(P2, e.second(2, 2));
    },
    [](Encoder &e) { // 6 "SMS Control"
        const auto target = e.find(OptionList::firstParameter(1), 1);
        e.set(P1, target ? target->value : 0);
        e.set(P2, e.number(2));
    },
    panelControl, // 7 "Panel Control"
    [](Encoder &e) { // 8 "Broadcast Scene"
        e.set(P1, 255);
        e.set(P2, e.number(2));
    },
    [](Encoder &e) { // 9 "Broadcast Channel"
        e.set(P1, 255);
        channelLighting(e);
    },
    [](Encoder &e) { // 10 "Security Module"
        e.set(P1, e.number(1));
        e.set(P2, e.second(7, 2));
    },
    audioPlayer, // 11 "Audio Player"
    numbers1234, // 12 "UPB Channel"
    [](Encoder &e) { // 13 "UPB Scene"
        e.set(P1, e.number(1));
        const bool scene = e.words.scene.contains(e.text(2));
        e.set(P2, scene ? 0 : 1);
        e.set(P3, scene ? (e.words.deactivate.contains(e.text(3)) ? 0 : 1) : e.number(3));
        e.set(P4, e.number(4));
    },
    [](Encoder &e) { // 14 "Modbus Coil"
        e.set16(P1, e.number(1));
        e.set(P3, e.on(2));
    },
    [](Encoder &e) { // 15 "Modbus Holding Register"
        e.set16(P1, e.number(1));
        e.set16(P3, e.number(2));
    },
    numbers12,   // 16 "Dim Up"
    numbers12,   // 17 "Dim Down"
    numbers1234, // 18 "HSB RGB"
};

} // namespace

QByteArray encodeKeyCommand(CppSQLite3DB &db, const CommandRowTexts &row, const KeyRecordContext &context,
                            const KeyRecordWords &words)
{
    QByteArray out(KeyRecordSize, '\0');
    Encoder e{db, row, context, words, out};
    e.set(0, context.currentKey);
    e.set(1, CellText::toInt(row.no()) + context.commandNoOffset);
    const auto type = OptionList::commandTypes(CommandNumbering::Key).byText(db, row.type());
    const int index = type ? type->index : 0;
    e.set(2, type ? type->value : 0);
    e.set(3, CellRead::number(row.cells[2]));
    e.set(4, CellRead::number(row.cells[3]));
    if (index >= 0 && index < int(std::size(kTypeRules)))
        kTypeRules[index](e);
    return out;
}
