#include "CommandText.h"

#include "CommandKinds.h"
#include "CommandVocabularyDb.h"
#include "core/widgets/ThreadTableWidget.h"
#include "database/vocabulary/OptionList.h"

#include <QStringList>

#include <optional>

namespace {

const char *const kNotAvailable = "N/A";
const char *const kInvalidSwitch = "Invalid Switch";

// What the numberings render differently. The key numbering is one family;
// the compact and the sensor numbering give the same texts per kind.
struct Dialect {
    const char *sequenceFormat;     // Prm2 of a sequence
    bool universalSeconds;          // Prm3 of a universal switch shows its seconds
    bool audioNeedsFunctionRow;     // the audio function's row decides the branch (its position + 1)
    bool listNumberByStepPosition;  // chosen list/channel: prm3 alone, when the step row sits at 2 or 5
    bool fixedToneWords;            // volume steps as fixed words instead of the tone-step option
    bool panelUnitNeedsFunctionRow; // panel AC/heat value only when the function of prm2 has a row
};

const Dialect kKeyDialect{"%1(Sequence NO.)", true, true, true, true, true};
const Dialect kCompactDialect{"%1(Sequene NO.)", false, false, false, false, false};

struct Params {
    int p[4];
    int word12() const { return p[0] * 256 + p[1]; }
    int word34() const { return p[2] * 256 + p[3]; }
};

struct Texts {
    QString sub, dev;
    QString prm[4];
};

// Where a parameter text of a kind comes from.
enum class Src {
    NotUsed,  // "N/A"
    Special,  // rendered in code below
    P1, P2, P3, P4,
    Fixed,    // the format itself
    RunTime,  // minutes:seconds of prm3:prm4
    OnOff2,   // the on/off word of prm2
};

struct Cell {
    Src src;
    const char *format;
};

struct KindCells {
    CommandKind kind;
    Cell cells[4];
};

const Cell N{Src::NotUsed, nullptr};
const Cell S{Src::Special, nullptr};
const Cell kRunTime{Src::RunTime, "%1:%2(Running Time(mm:ss))"};

const KindCells kCells[] = {
    {CommandKind::Invalid, {{Src::P1, "%1"}, {Src::P2, "%1"}, N, N}},
    {CommandKind::Scene, {{Src::P1, "%1(Area NO.)"}, {Src::P2, "%1(Scene NO.)"}, N, N}},
    {CommandKind::Sequence, {{Src::P1, "%1(Area NO.)"}, S, N, N}},
    {CommandKind::Universal, {{Src::P1, "%1(Switch NO.)"}, {Src::OnOff2, "%1(Switch Status)"}, S, N}},
    {CommandKind::SingleChannel, {{Src::P1, "%1(Channel NO.)"}, {Src::P2, "%1(Intensity %)"}, kRunTime, S}},
    {CommandKind::Curtain, {{Src::P1, "%1(Switch NO.)"}, S, N, N}},
    {CommandKind::Sms, {S, {Src::P2, "%1(NO.)"}, N, N}},
    {CommandKind::Panel, {S, S, S, S}},
    {CommandKind::BroadcastScene, {{Src::Fixed, "All Areas"}, {Src::P2, "%1(Scene NO.)"}, N, N}},
    {CommandKind::BroadcastChannel, {{Src::Fixed, "All Channels"}, {Src::P2, "%1(Intensity %)"}, kRunTime, S}},
    {CommandKind::Security, {{Src::P1, "%1(Area NO.)"}, S, N, N}},
    {CommandKind::Audio, {S, S, S, S}},
    {CommandKind::UpbChannel, {{Src::P1, "%1(UID)"}, {Src::P2, "%1(Channel NO.)"}, {Src::P3, "%1(Level)"}, {Src::P4, "%1(Fade)"}}},
    {CommandKind::UpbScene, {{Src::P1, "%1(Scene ID)"}, S, S, S}},
    {CommandKind::ModbusCoil, {S, S, N, N}},
    {CommandKind::ModbusRegister, {S, S, N, N}},
    {CommandKind::DimUp, {{Src::P1, "%1(Channel NO.)"}, {Src::P2, "%1(Percent %)"}, N, N}},
    {CommandKind::DimDown, {{Src::P1, "%1(Channel NO.)"}, {Src::P2, "%1(Percent %)"}, N, N}},
    {CommandKind::HsbRgb, {{Src::P1, "%1(Channel NO.)"}, {Src::P2, "%1(Level)"}, {Src::P3, "%1(Hue)"}, {Src::P4, "%1(Time)"}}},
    {CommandKind::Infrared, {{Src::P1, "%1(Group NO.)"}, {Src::P2, "%1(Group Value)"}, S, S}},
    {CommandKind::Reverse, {{Src::P1, "%1"}, N, kRunTime, S}},
    {CommandKind::BroadcastCurtain, {{Src::P1, "%1"}, {Src::P2, "%1"}, N, N}},
};

QString onOff(int value)
{
    return QString::fromLatin1(value != 0 ? "On" : "Off");
}

QString fmt(const char *format, int value)
{
    return QString::fromUtf8(format).arg(value);
}

// Vocabulary rows: tbl_fnt_prm1, tbl_comp2_item, tbl_comp3_item.
std::optional<OptionEntry> fnt(CppSQLite3DB &db, int policy, int value)
{
    return OptionList::firstParameter(policy).byCode(db, value);
}
std::optional<OptionEntry> comp2(CppSQLite3DB &db, int policy, int value)
{
    return OptionList::secondParameter(policy).byCode(db, value);
}
std::optional<OptionEntry> comp3(CppSQLite3DB &db, int policy, int value)
{
    return OptionList::thirdParameter(policy).byCode(db, value);
}

// Writes the item (and suffix) when the row exists; returns whether it did.
bool put(QString &out, const std::optional<OptionEntry> &row, const char *suffix = "")
{
    if (!row)
        return false;
    out = row->item + QString::fromUtf8(suffix);
    return true;
}

// The value of a panel unit's function: what kind of text a function code's
// value takes.
enum class UnitValue { OnOff, Temperature, FanSpeed, Mode, Number };
struct UnitCode {
    int code;
    UnitValue kind;
};
const UnitCode kAcFunctions[] = {{3, UnitValue::OnOff}, {4, UnitValue::Temperature}, {5, UnitValue::FanSpeed},
                                 {6, UnitValue::Mode}, {9, UnitValue::Number}, {10, UnitValue::Number}};
const UnitCode kHeatFunctions[] = {{20, UnitValue::OnOff}, {24, UnitValue::Temperature}};
const UnitCode kFloorHeaterFunctions[] = {{9, UnitValue::Number}, {10, UnitValue::Number}, {3, UnitValue::OnOff},
                                          {4, UnitValue::Temperature}};

template <size_t N>
void unitValueText(CppSQLite3DB &db, const UnitCode (&codes)[N], int code, int value, QString &out)
{
    for (const UnitCode &c : codes) {
        if (c.code != code)
            continue;
        switch (c.kind) {
        case UnitValue::OnOff: out = onOff(value) + QStringLiteral("(Switch Status)"); break;
        case UnitValue::Temperature: put(out, comp2(db, 3, value), "(Temperature)"); break;
        case UnitValue::FanSpeed: put(out, comp2(db, 4, value), "(FAN Speed)"); break;
        case UnitValue::Mode: put(out, comp2(db, 5, value), "(Mode)"); break;
        case UnitValue::Number: out = QString::number(value); break;
        }
        return;
    }
}

bool in(int v, std::initializer_list<int> set)
{
    for (int s : set) {
        if (s == v)
            return true;
    }
    return false;
}

// Prm2..Prm4 of a panel command by the panel function's position.
void renderPanel(CppSQLite3DB &db, const Dialect &d, int index, const Params &c, Texts &t)
{
    const int p2 = c.p[1], p3 = c.p[2], p4 = c.p[3];
    if (in(index, {1, 2, 3, 11, 12, 13, 20})) {
        t.prm[1] = onOff(p2) + QStringLiteral("(Switch Status)");
    } else if (in(index, {4, 7, 8, 19, 23, 24})) {
        t.prm[1] = fmt("%1°C(Temperature)", p2);
    } else if (index == 5) {
        put(t.prm[1], comp2(db, 4, p2), "(FAN Speed)");
    } else if (index == 6) {
        put(t.prm[1], comp2(db, 5, p2), "(Mode)");
    } else if (in(index, {9, 10, 22})) {
        t.prm[1] = QString::number(p2);
    } else if (index == 14) {
        t.prm[1] = fmt("%1(Intensity %)", p2);
    } else if (index >= 15 && index <= 18) {
        t.prm[1] = QString::number(p2);
        t.prm[2] = QString::fromLatin1(p3 != 0 ? "Valid" : "Invalid");
    } else if (index == 21) {
        put(t.prm[1], comp2(db, 6, p2));
    } else if (index >= 25 && index <= 33) {
        if (put(t.prm[1], comp2(db, 13, p2)) || !d.panelUnitNeedsFunctionRow)
            unitValueText(db, kAcFunctions, p2, p3, t.prm[2]);
    } else if (index >= 34 && index <= 36) {
        if (put(t.prm[1], comp2(db, 14, p2)) || !d.panelUnitNeedsFunctionRow)
            unitValueText(db, kHeatFunctions, p2, p3, t.prm[2]);
    } else if (index == 37) {
        t.prm[1] = fmt("%1(AC NO.)", p2);
        if (put(t.prm[2], comp2(db, 13, p3)))
            unitValueText(db, kAcFunctions, p3, p4, t.prm[3]);
    } else if (index == 38) {
        t.prm[1] = fmt("%1(FH NO.)", p2);
        if (put(t.prm[2], comp2(db, 15, p3)))
            unitValueText(db, kFloorHeaterFunctions, p3, p4, t.prm[3]);
    } else {
        t.prm[1] = QString::fromLatin1(kNotAvailable);
    }
}

// Prm2..Prm4 of an audio command by its function (1 source ... 6 song).
void renderAudio(CppSQLite3DB &db, const Dialect &d, int function, const Params &c, Texts &t)
{
    const int p2 = c.p[1], p3 = c.p[2], p4 = c.p[3];
    switch (function) {
    case 1:
    case 4:
        put(t.prm[1], comp2(db, function == 1 ? 8 : 11, p2));
        t.prm[2] = fmt("%1(ZONE NO.)", p3);
        break;
    case 2:
        put(t.prm[1], comp2(db, 9, p2));
        t.prm[2] = t.prm[3] = QString::fromLatin1(kNotAvailable);
        break;
    case 3: {
        const std::optional<OptionEntry> step = comp2(db, 10, p2);
        put(t.prm[1], step);
        if (d.listNumberByStepPosition) {
            if (step && (step->index == 2 || step->index == 5))
                t.prm[2] = QString::number(p3);
        } else if (p2 == 3 || p2 == 6) {
            t.prm[2] = QString::number(c.word34() / 60);
        }
        break;
    }
    case 5:
        put(t.prm[1], comp2(db, 12, p2));
        if (p2 == 1) {
            put(t.prm[2], comp3(db, 3, p3));
            if (in(p3, {3, 13, 23, 33}))
                put(t.prm[3], comp3(db, 4, p4));
            else if (in(p3, {4, 14, 24, 34}))
                put(t.prm[3], comp3(db, 5, p4));
        } else if (d.fixedToneWords) {
            if (p3 == 2)
                t.prm[2] = QStringLiteral("Raise VOL");
            else if (p3 == 1)
                t.prm[2] = QStringLiteral("Reduce VOL");
        } else {
            put(t.prm[2], comp3(db, 2, p3));
        }
        break;
    case 6:
        t.prm[1] = QString::number(p2);
        t.prm[2] = QString::number(c.word34());
        break;
    default:
        t.prm[2] = t.prm[3] = QString::fromLatin1(kNotAvailable);
        break;
    }
}

// Renders the parameter texts of a kind; writes only what the kind gives.
void render(CppSQLite3DB &db, const Dialect &d, CommandKind kind, const Params &c, Texts &t)
{
    const KindCells *cells = nullptr;
    for (const KindCells &k : kCells) {
        if (k.kind == kind)
            cells = &k;
    }
    if (!cells) { // a value outside the numbering
        for (QString &s : t.prm)
            s = QString::fromLatin1(kNotAvailable);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const Cell &cell = cells->cells[i];
        switch (cell.src) {
        case Src::NotUsed: t.prm[i] = QString::fromLatin1(kNotAvailable); break;
        case Src::Special: break;
        case Src::P1: case Src::P2: case Src::P3: case Src::P4:
            t.prm[i] = fmt(cell.format, c.p[int(cell.src) - int(Src::P1)]);
            break;
        case Src::Fixed: t.prm[i] = QString::fromLatin1(cell.format); break;
        case Src::RunTime:
            t.prm[i] = QString::fromLatin1(cell.format).arg(c.word34() / 60).arg(c.word34() % 60);
            break;
        case Src::OnOff2: t.prm[i] = QString::fromLatin1(cell.format).arg(onOff(c.p[1])); break;
        }
    }

    const int p1 = c.p[0], p2 = c.p[1], p3 = c.p[2], p4 = c.p[3];
    switch (kind) {
    case CommandKind::Sequence: t.prm[1] = fmt(d.sequenceFormat, p2); break;
    case CommandKind::Universal:
        t.prm[2] = d.universalSeconds ? fmt("%1(Second)", p3) : QString::fromLatin1(kNotAvailable);
        break;
    case CommandKind::Curtain: put(t.prm[1], comp2(db, 2, p2), "(Switch Status)"); break;
    case CommandKind::Sms: put(t.prm[0], fnt(db, 1, p1)); break;
    case CommandKind::Security: put(t.prm[1], comp2(db, 7, p2)); break;
    case CommandKind::Panel: {
        const std::optional<OptionEntry> row = fnt(db, 2, p1);
        if (put(t.prm[0], row))
            renderPanel(db, d, row->index, c, t);
        break;
    }
    case CommandKind::Audio: {
        const std::optional<OptionEntry> row = fnt(db, 3, p1);
        put(t.prm[0], row);
        if (d.audioNeedsFunctionRow) {
            if (row)
                renderAudio(db, d, row->index + 1, c, t);
        } else {
            renderAudio(db, d, p1, c, t);
        }
        break;
    }
    case CommandKind::UpbScene:
        if (p2 == 0) {
            t.prm[1] = QStringLiteral("Scene");
            if (p3 == 1)
                t.prm[2] = QStringLiteral("Activate");
            else if (p3 == 0)
                t.prm[2] = QStringLiteral("Deactivate");
        } else if (p2 == 1) {
            t.prm[1] = QStringLiteral("Go To Level");
            t.prm[2] = fmt("%1(Level)", p3);
        }
        if (p2 == 0 || p2 == 1)
            t.prm[3] = fmt("%1(Fade)", p4);
        break;
    case CommandKind::ModbusCoil:
    case CommandKind::ModbusRegister:
        t.sub = fmt("%1(IPPort DevID)", t.sub.toInt());
        t.dev = fmt("%1(Modbus DevID)", t.dev.toInt());
        t.prm[0] = fmt("%1(Address NO.)", c.word12());
        t.prm[1] = kind == CommandKind::ModbusCoil ? onOff(p3) + QStringLiteral("(Switch Status)")
                                                   : QString::number(c.word34());
        break;
    case CommandKind::Infrared:
        put(t.prm[2], comp3(db, 6, c.word34() / 60), "(Resend Times)");
        break;
    default:
        break;
    }
}

Texts presets(int sub, int dev)
{
    Texts t;
    t.sub = QString::number(sub);
    t.dev = QString::number(dev);
    for (QString &s : t.prm)
        s = QString::fromLatin1(kNotAvailable);
    return t;
}

// Key numbering: the type text and the parameter texts of one command.
void renderKey(CppSQLite3DB &db, int type, const Params &c, QString &typeText, Texts &t)
{
    const std::optional<OptionEntry> row = keyCommandType(db, type, c.p[0]);
    CommandKind kind = CommandKind::Invalid;
    if (row) {
        typeText = row->item;
        kind = kindOfKeyIndex(row->index);
    }
    if (kind != CommandKind::None)
        render(db, kKeyDialect, kind, c, t);
}

void renderOne(CommandKind kind, const Params &c, int field, QString &text)
{
    Texts t = presets(0, 0);
    t.prm[field] = text;
    render(vocabularyDb(), kCompactDialect, kind, c, t);
    text = t.prm[field];
}

void renderTwo(CommandKind kind, const Params &c, QString &prm3Text, QString &prm4Text)
{
    Texts t = presets(0, 0);
    t.prm[2] = prm3Text;
    t.prm[3] = prm4Text;
    render(vocabularyDb(), kCompactDialect, kind, c, t);
    prm3Text = t.prm[2];
    prm4Text = t.prm[3];
}

Params params(const EasyCommand &c)
{
    return Params{{c.prm1, c.prm2, c.prm3, c.prm4}};
}

} // namespace

void initCommandList(ThreadTableWidget *table, const unsigned char *record, int numberOffset, bool useNumberText,
                     const QString &numberText)
{
    if (!table || !record)
        return;
    CppSQLite3DB &db = vocabularyDb();
    QString typeText = QString::fromLatin1(kInvalidSwitch);
    Texts t = presets(record[2], record[3]);
    renderKey(db, record[1], Params{{record[4], record[5], record[6], record[7]}}, typeText, t);
    const QString number = useNumberText ? numberText : QString::number(int(record[0]) + numberOffset);
    table->appendRow({number, typeText, t.sub, t.dev, t.prm[0], t.prm[1], t.prm[2], t.prm[3]});
}

void initSensorCommandList(ThreadTableWidget *table, const unsigned char *record, int numberOffset)
{
    if (!table || !record)
        return;
    const int type = record[7];
    QString typeText = QString::fromLatin1(kInvalidSwitch);
    if (const std::optional<OptionEntry> row = OptionList::commandTypes(CommandNumbering::Sensor).byCode(vocabularyDb(), type))
        typeText = row->item;
    Texts t = presets(record[1], record[2]);
    render(vocabularyDb(), kCompactDialect, kindOfSensorValue(type), Params{{record[3], record[4], record[5], record[6]}}, t);
    table->appendRow({QString::number(int(record[0]) + numberOffset), typeText, t.sub, t.dev, t.prm[0], t.prm[1],
                      t.prm[2], t.prm[3]});
}

void getCommandText(int policy, int deviceType, EasyCommand command, QString &typeText, QString &subText,
                    QString &devText, QString &prm1Text, QString &prm2Text, QString &prm3Text, QString &prm4Text)
{
    if (policy < 1 || policy > 3)
        return;
    CppSQLite3DB &db = vocabularyDb();
    typeText = QString::fromLatin1(kInvalidSwitch);
    Texts t = presets(command.subId, command.devId);

    if (policy == 1) {
        renderKey(db, command.type, params(command), typeText, t);
    } else {
        const CommandNumbering numbering = policy == 2 ? CommandNumbering::Compact : CommandNumbering::Sensor;
        const int value = policy == 2 ? compactCommandType(deviceType, command.type, command.prm1) : command.type;
        if (const std::optional<OptionEntry> row = OptionList::commandTypes(numbering).byCode(db, value))
            typeText = row->item;
        const CommandKind kind = policy == 2 ? kindOfCompactValue(value) : kindOfSensorValue(value);
        render(db, kCompactDialect, kind, params(command), t);
    }
    subText = t.sub;
    devText = t.dev;
    prm1Text = t.prm[0];
    prm2Text = t.prm[1];
    prm3Text = t.prm[2];
    prm4Text = t.prm[3];
}

void getPrm1Text(EasyCommand command, QString &prm1Text)
{
    renderOne(kindOfCompactValue(command.type), params(command), 0, prm1Text);
}

void getPrm2Text(EasyCommand command, QString &prm2Text)
{
    renderOne(kindOfCompactValue(command.type), params(command), 1, prm2Text);
}

void getPrm3Text(EasyCommand command, QString &prm3Text, QString &prm4Text)
{
    renderTwo(kindOfCompactValue(command.type), params(command), prm3Text, prm4Text);
}

void getSensorPrm1Text(unsigned char prm1, unsigned char type, QString &text)
{
    renderOne(kindOfSensorValue(type), Params{{prm1, 0, 0, 0}}, 0, text);
}

void getSensorPrm2Text(unsigned char prm1, unsigned char prm2, unsigned char type, QString &text)
{
    renderOne(kindOfSensorValue(type), Params{{prm1, prm2, 0, 0}}, 1, text);
}

void getSensorPrm3Text(unsigned char prm1, unsigned char prm2, unsigned char prm3, unsigned char prm4,
                       unsigned char type, QString &prm3Text, QString &prm4Text)
{
    renderTwo(kindOfSensorValue(type), Params{{prm1, prm2, prm3, prm4}}, prm3Text, prm4Text);
}
