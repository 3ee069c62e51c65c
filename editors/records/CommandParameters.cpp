#include "editors/records/CommandParameters.h"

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

// Parameter bytes relative to the encoder's base.
enum { P1 = 0, P2 = 1, P3 = 2, P4 = 3 };

struct Encoder {
    CppSQLite3DB &db;
    const CommandRowTexts &row;
    const ParameterContext &context;
    const KeyRecordWords &words;
    QByteArray &out;
    int base;

    bool key() const { return context.dialect == ParameterDialect::Key; }

    QString text(int prm) const { return CellRead::value(row.prm(prm)); }
    int number(int prm) const { return CellRead::number(row.prm(prm)); }
    void set(int byte, int value) { out[base + byte] = char(quint8(value & 0xFF)); }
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
        if (!r.gated || !e.key() || e.panelGateOpen())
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
        if (f->index == 2 || f->index == 5) { // "Specify Play List No", "Specify Radio Channel"
            if (e.key())
                e.set(P3, e.number(3));
            else
                e.set16(P3, e.number(3) * 60);
        }
    },
    [](Encoder &e) { // "Play Control"
        e.set(P2, e.second(11, 2));
        e.set(P3, e.number(3));
    },
    [](Encoder &e) { // "Volume Control"
        const auto f = e.find(OptionList::secondParameter(12), 2);
        if (!f && !e.key()) // an unknown volume target is "VOL" only in the key numbering
            return;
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

// Parameter rules by the type's item text.
struct TypeRule {
    const char *name;
    Rule rule;
};

const TypeRule kTypeRules[] = {
    {"Invalid Switch", numbers12},
    {"Scene Switch", numbers12},
    {"Sequence Switch", numbers12},
    {"Universal Switch", [](Encoder &e) {
         e.set(P1, e.number(1));
         e.set(P2, e.second(1, 2));
         if (e.key())
             e.set(P3, e.number(3));
     }},
    {"Single Channel Lighting", [](Encoder &e) {
         e.set(P1, e.number(1));
         channelLighting(e);
     }},
    {"Curtain Switch", [](Encoder &e) {
         e.set(P1, e.number(1));
         e.set(P2, e.second(2, 2));
     }},
    {"SMS Control", [](Encoder &e) {
         const auto target = e.find(OptionList::firstParameter(1), 1);
         e.set(P1, target ? target->value : 0);
         e.set(P2, e.number(2));
     }},
    {"Panel Control", panelControl},
    {"Broadcast Scene", [](Encoder &e) {
         e.set(P1, 255);
         e.set(P2, e.number(2));
     }},
    {"Broadcast Channel", [](Encoder &e) {
         e.set(P1, 255);
         channelLighting(e);
     }},
    {"Broadcast Curtain", numbers12},
    {"Security Module", [](Encoder &e) {
         e.set(P1, e.number(1));
         e.set(P2, e.second(7, 2));
     }},
    {"Audio Player", audioPlayer},
    {"UPB Channel", numbers1234},
    {"UPB Scene", [](Encoder &e) {
         e.set(P1, e.number(1));
         const bool scene = e.words.scene.contains(e.text(2));
         e.set(P2, scene ? 0 : 1);
         e.set(P3, scene ? (e.words.deactivate.contains(e.text(3)) ? 0 : 1) : e.number(3));
         e.set(P4, e.number(4));
     }},
    {"Modbus Coil", [](Encoder &e) {
         e.set16(P1, e.number(1));
         e.set(P3, e.on(2));
     }},
    {"Modbus Holding Register", [](Encoder &e) {
         e.set16(P1, e.number(1));
         e.set16(P3, e.number(2));
     }},
    {"Dim Up", numbers12},
    {"Dim Down", numbers12},
    {"HSB RGB", numbers1234},
    {"Infrared Control", [](Encoder &e) {
         e.set(P1, e.number(1));
         e.set(P2, e.number(2));
         e.set16(P3, e.third(6, 3) * 60);
     }},
    {"Reverse Control", [](Encoder &e) {
         e.set(P1, e.number(1));
         e.set16(P3, CellRead::runningTime(e.row.prm(3)));
     }},
};

} // namespace

void encodeParameters(CppSQLite3DB &db, const QString &typeName, const CommandRowTexts &row,
                      const ParameterContext &context, QByteArray &out, int base)
{
    if (out.size() < base + 4)
        out.append(QByteArray(base + 4 - out.size(), '\0'));
    Encoder e{db, row, context, context.words, out, base};
    for (const TypeRule &r : kTypeRules)
        if (typeName == QLatin1String(r.name)) {
            r.rule(e);
            return;
        }
}
