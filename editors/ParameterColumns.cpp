#include "editors/ParameterColumns.h"

#include "database/vocabulary/OptionList.h"

#include <QCoreApplication>

#include <functional>
#include <initializer_list>

namespace {

// Suffixes, fixed items and fixed texts of the parameter columns; shown
// through the translation of the key editor's context.
const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Area NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Switch NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Channel NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(UID)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Scene ID)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Address NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Group NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "All Areas"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "All Channels"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Scene NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Sequence NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Sequene NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Switch Status)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Intensity %)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Channel NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Percent %)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Level)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Group Value)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "°C(Temperature)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(FAN Speed)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Mode)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(AC NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(FH NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Second)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Running Time(mm:ss))"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Temperature)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(ZONE NO.)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Hue)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Resend Times)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Fade)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "(Time)"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "N/A"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "0"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "Off"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "On"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "Scene"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "Go To Level"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "Invalid"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "Valid"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "Deactivate"),
    QT_TRANSLATE_NOOP("EditFunctionDlg", "Activate"),
};

QString tr(const char *text)
{
    return QCoreApplication::translate("EditFunctionDlg", text);
}

CellSetup nothing()
{
    return CellSetup();
}

CellSetup lineEdit(int minimum, int maximum, const char *suffix = "", bool warning = false)
{
    CellSetup s;
    s.kind = MultiListCtrl::WidgetLineEdit;
    s.minimum = minimum;
    s.maximum = maximum;
    s.suffix = *suffix ? tr(suffix) : QString();
    s.warning = warning;
    return s;
}

CellSetup slider(const char *suffix)
{
    CellSetup s = lineEdit(0, 100, suffix);
    s.kind = MultiListCtrl::WidgetScrollBar;
    return s;
}

// Running times are kept in 16 bits of seconds: an hour or more is a
// stored value too, and the editor starts from it unchanged.
CellSetup runningTime()
{
    CellSetup s = lineEdit(0, 255, "(Running Time(mm:ss))");
    s.kind = MultiListCtrl::WidgetTimeCtrl;
    s.minutesMax = 1092;
    return s;
}

CellSetup fixedText(const char *text, int minimum = 0, int maximum = 255, const char *suffix = "")
{
    CellSetup s = lineEdit(minimum, maximum, suffix);
    s.kind = MultiListCtrl::WidgetNone;
    s.fixed = true;
    s.fixedText = tr(text);
    return s;
}

CellSetup notAvailable()
{
    return fixedText("N/A");
}

CellSetup list(const QStringList &items, const char *suffix = "")
{
    CellSetup s = lineEdit(0, 255, suffix);
    s.kind = MultiListCtrl::WidgetComboBox;
    s.items = items;
    return s;
}

CellSetup fixedList(std::initializer_list<const char *> items, const char *suffix = "")
{
    QStringList texts;
    for (const char *item : items)
        texts << tr(item);
    return list(texts, suffix);
}

CellSetup offOn(const char *suffix = "(Switch Status)")
{
    return fixedList({"Off", "On"}, suffix);
}

// The resolver's view of the row: vocabulary look-ups on one connection.
struct Row {
    CppSQLite3DB &db;
    const ColumnContext &c;
    QString type; // canonical type name; empty: the numbering offers no such type

    bool key() const { return c.numbering == ColumnNumbering::Key; }
    bool compact() const { return c.numbering == ColumnNumbering::Compact; }
    CellSetup vocabulary(const OptionList &options, const char *suffix = "") const
    {
        return list(options.texts(db), suffix);
    }
    CellSetup second(int policy, const char *suffix = "") const
    {
        return vocabulary(OptionList::secondParameter(policy), suffix);
    }
    CellSetup third(int policy, const char *suffix = "") const
    {
        return vocabulary(OptionList::thirdParameter(policy), suffix);
    }
    // [index] (or value) of a text in a list; 0 when it is in none.
    static int index(const std::optional<OptionEntry> &e) { return e ? e->index : 0; }
    static int value(const std::optional<OptionEntry> &e) { return e ? e->value : 0; }
    int prm1Index(int policy) const { return index(OptionList::firstParameter(policy).byText(db, c.prm1)); }
    std::optional<OptionEntry> prm2In(int policy) const { return OptionList::secondParameter(policy).byText(db, c.prm2); }
    std::optional<OptionEntry> prm3In(int policy) const { return OptionList::secondParameter(policy).byText(db, c.prm3); }
    std::optional<OptionEntry> prm3Zone() const { return OptionList::thirdParameter(3).byText(db, c.prm3); }
};

// The type's name in the row's numbering: a text of no row reads as value
// (or index) 0. The compact editor offers only values below 20.
QString canonicalType(CppSQLite3DB &db, const ColumnContext &c)
{
    const CommandNumbering numbering = c.numbering == ColumnNumbering::Key       ? CommandNumbering::Key
                                       : c.numbering == ColumnNumbering::Compact ? CommandNumbering::Compact
                                                                                 : CommandNumbering::Sensor;
    const auto row = OptionList::commandTypes(numbering).byText(db, c.type);
    if (!row)
        return c.numbering == ColumnNumbering::Sensor ? QStringLiteral("Scene Switch")
                                                      : QStringLiteral("Invalid Switch");
    if (c.numbering == ColumnNumbering::Compact && row->value >= 20)
        return QString();
    return row->item;
}

using Resolver = std::function<CellSetup(const Row &)>;

struct TypeColumns {
    const char *type;
    Resolver prm[4];
};

bool in(int v, std::initializer_list<int> set)
{
    for (int x : set)
        if (x == v)
            return true;
    return false;
}

// ---- Panel Control, by the Prm1 function ([index] in tbl_fnt_prm1 policy 2)

CellSetup panelPrm1(const Row &r)
{
    if (r.key() && r.c.panelRestricted) {
        QStringList items;
        for (const OptionEntry &e : OptionList::firstParameter(2).entries(r.db))
            if (e.value <= 24)
                items << e.item;
        return list(items);
    }
    return r.vocabulary(OptionList::firstParameter(2));
}

CellSetup panelPrm2(const Row &r)
{
    const int f = r.prm1Index(2);
    if (in(f, {1, 2, 3, 11, 12, 13, 20}))
        return offOn();
    if (in(f, {4, 7, 8, 19, 23, 24}))
        return lineEdit(0, 255, "°C(Temperature)");
    if (f == 5)
        return r.second(4, "(FAN Speed)");
    if (f == 6)
        return r.second(5, "(Mode)");
    if (in(f, {9, 10}))
        return lineEdit(1, 5);
    if (f == 14)
        return slider("(Intensity %)");
    if (f >= 15 && f <= 18)
        return lineEdit(1, 255);
    if (f == 21)
        return r.second(6);
    if (f == 22)
        return lineEdit(1, 30);
    if (f >= 25 && f <= 33)
        return r.second(13);
    if (f >= 34 && f <= 36)
        return r.second(14);
    if (f == 37)
        return lineEdit(0, 255, "(AC NO.)");
    if (f == 38)
        return lineEdit(0, 255, "(FH NO.)");
    return notAvailable();
}

// The setting of an AC function ([index] in tbl_comp2_item policy 13).
CellSetup acSetting(const Row &r, int function)
{
    switch (function) {
    case 1: return r.second(3, "(Temperature)");
    case 2: return r.second(4, "(FAN Speed)");
    case 3: return r.second(5, "(Mode)");
    case 4:
    case 5: return lineEdit(0, 255);
    default: return offOn();
    }
}

CellSetup panelPrm3(const Row &r)
{
    const int f = r.prm1Index(2);
    if (f >= 15 && f <= 18)
        return fixedList({"Invalid", "Valid"});
    if (f >= 25 && f <= 33)
        return acSetting(r, Row::index(r.prm2In(13)));
    if (f >= 34 && f <= 36)
        return Row::index(r.prm2In(14)) == 1 ? r.second(3, "(Temperature)") : offOn();
    if (f == 37)
        return r.second(13);
    if (f == 38)
        return r.second(15);
    return notAvailable();
}

CellSetup panelPrm4(const Row &r)
{
    const int f = r.prm1Index(2);
    if (f == 37)
        return acSetting(r, Row::index(r.prm3In(13)));
    if (f == 38) {
        switch (Row::index(r.prm3In(15))) {
        case 1: return r.second(3, "(Temperature)");
        case 2:
        case 3: return lineEdit(0, 255);
        default: return offOn();
        }
    }
    return notAvailable();
}

// ---- Audio Player, by the Prm1 function ([index] in tbl_fnt_prm1 policy 3)

CellSetup audioPrm2(const Row &r)
{
    const int policies[] = {8, 9, 10, 11, 12};
    const int f = r.prm1Index(3);
    if (f == 5)
        return lineEdit(0, 255);
    return r.second(f >= 0 && f < 5 ? policies[f] : 8);
}

CellSetup audioPrm3(const Row &r)
{
    switch (r.prm1Index(3)) {
    case 1: return notAvailable();
    case 2: { // "Play List/Radio Channel": only the "Specify" choices take a number
        const auto choice = r.prm2In(10);
        const bool specify = r.key() ? in(Row::index(choice), {2, 5}) : in(Row::value(choice), {3, 6});
        return specify ? lineEdit(r.key() ? 1 : 0, 255) : notAvailable();
    }
    case 4: { // "Volume Control"
        const auto target = r.prm2In(12);
        if (!r.key() && !target)
            return nothing();
        return Row::index(target) == 0 ? r.third(3) : r.third(2);
    }
    case 5: return lineEdit(1, 999);
    default: return lineEdit(0, 255, "(ZONE NO.)", r.key()); // "Source Control", "Play Control"
    }
}

CellSetup audioPrm4(const Row &r)
{
    if (r.prm1Index(3) != 4)
        return notAvailable();
    const auto target = r.prm2In(12);
    if (!r.key() && !target)
        return nothing();
    if (Row::index(target) != 0) // "TREBLE", "BASS"
        return notAvailable();
    const auto action = r.prm3Zone();
    if (!action)
        return notAvailable();
    if (action->index % 4 == 2) // "ZoneN VOL Value"
        return r.third(4);
    if (action->index % 4 == 3) // "ZoneN Mute"
        return r.third(5);
    return notAvailable();
}

// ---- the columns by type

const Resolver NA = [](const Row &) { return notAvailable(); };

const TypeColumns kColumns[] = {
    {"Invalid Switch", {[](const Row &) { return lineEdit(0, 255); }, [](const Row &) { return lineEdit(0, 255); }, NA, NA}},
    {"Scene Switch",
     {[](const Row &) { return lineEdit(1, 48, "(Area NO.)"); },
      [](const Row &) { return lineEdit(0, 255, "(Scene NO.)"); }, NA, NA}},
    {"Sequence Switch",
     {[](const Row &) { return lineEdit(1, 48, "(Area NO.)"); },
      [](const Row &r) { return lineEdit(0, 99, r.key() ? "(Sequence NO.)" : "(Sequene NO.)"); }, NA, NA}},
    {"Universal Switch",
     {[](const Row &) { return lineEdit(1, 255, "(Switch NO.)"); },
      [](const Row &r) { return r.second(1, "(Switch Status)"); },
      [](const Row &r) { return r.key() ? lineEdit(0, 60, "(Second)") : notAvailable(); }, NA}},
    {"Single Channel Lighting",
     {[](const Row &) { return lineEdit(1, 240, "(Channel NO.)"); },
      [](const Row &r) {
          // A key that only switches off sends intensity 0.
          if (r.key() && in(r.c.keyMode, {3, 5}))
              return fixedText("0", 0, 100, "(Intensity %)");
          return slider("(Intensity %)");
      },
      [](const Row &) { return runningTime(); }, NA}},
    {"Curtain Switch",
     {[](const Row &r) { return lineEdit(1, r.key() ? 99 : 255, "(Switch NO.)"); },
      [](const Row &r) { return r.second(2, "(Switch Status)"); }, NA, NA}},
    {"SMS Control",
     {[](const Row &r) { return r.vocabulary(OptionList::firstParameter(1)); },
      [](const Row &) { return lineEdit(1, 24, "(NO.)"); }, NA, NA}},
    {"Panel Control", {panelPrm1, panelPrm2, panelPrm3, panelPrm4}},
    {"Broadcast Scene",
     {[](const Row &) { return fixedText("All Areas"); }, [](const Row &) { return lineEdit(0, 255, "(Scene NO.)"); },
      NA, NA}},
    {"Broadcast Channel",
     {[](const Row &) { return fixedText("All Channels"); }, [](const Row &) { return slider("(Intensity %)"); },
      [](const Row &) { return runningTime(); }, NA}},
    {"Security Module",
     {[](const Row &) { return lineEdit(1, 255, "(Area NO.)"); }, [](const Row &r) { return r.second(7); }, NA, NA}},
    {"Audio Player", {[](const Row &r) { return r.vocabulary(OptionList::firstParameter(3)); }, audioPrm2, audioPrm3,
                      audioPrm4}},
    {"UPB Channel",
     {[](const Row &) { return lineEdit(1, 250, "(UID)"); }, [](const Row &) { return lineEdit(0, 255, "(Channel NO.)"); },
      [](const Row &r) { return lineEdit(0, 100, "(Level)", r.key()); },
      [](const Row &) { return lineEdit(0, 15, "(Fade)"); }}},
    {"UPB Scene",
     {[](const Row &) { return lineEdit(1, 250, "(Scene ID)"); },
      [](const Row &) { return fixedList({"Scene", "Go To Level"}); },
      [](const Row &r) {
          switch (r.c.prm2Index) {
          case 0: return fixedList({"Deactivate", "Activate"});
          case 1: return lineEdit(0, 100, "(Level)");
          default: return nothing();
          }
      },
      [](const Row &) { return lineEdit(0, 15, "(Fade)"); }}},
    {"Modbus Coil",
     {[](const Row &) { return lineEdit(0, 9999, "(Address NO.)"); }, [](const Row &) { return offOn(); }, NA, NA}},
    {"Modbus Holding Register",
     {[](const Row &) { return lineEdit(0, 9999, "(Address NO.)"); }, [](const Row &) { return lineEdit(0, 65535); },
      NA, NA}},
    {"Dim Up",
     {[](const Row &) { return lineEdit(1, 255, "(Channel NO.)"); }, [](const Row &) { return slider("(Percent %)"); },
      NA, NA}},
    {"Dim Down",
     {[](const Row &) { return lineEdit(1, 255, "(Channel NO.)"); }, [](const Row &) { return slider("(Percent %)"); },
      NA, NA}},
    {"HSB RGB",
     {[](const Row &) { return lineEdit(1, 255, "(Channel NO.)"); }, [](const Row &) { return lineEdit(0, 255, "(Level)"); },
      [](const Row &) { return lineEdit(0, 255, "(Hue)"); }, [](const Row &) { return lineEdit(0, 255, "(Time)"); }}},
    {"Infrared Control",
     {[](const Row &) { return lineEdit(1, 255, "(Group NO.)"); },
      [](const Row &) { return lineEdit(0, 255, "(Group Value)"); },
      [](const Row &r) { return r.third(6, "(Resend Times)"); }, NA}},
    {"Reverse Control",
     {[](const Row &) { return lineEdit(0, 255); }, [](const Row &) { return notAvailable(); },
      [](const Row &) { return runningTime(); }, NA}},
    {"Broadcast Curtain",
     {[](const Row &) { return lineEdit(0, 255); }, [](const Row &) { return lineEdit(0, 255); }, NA, NA}},
};

} // namespace

ColumnContext::ColumnContext(ColumnNumbering n, const EditContext &edit)
    : numbering(n)
    , type(edit.at(1))
    , prm1(edit.at(4))
    , prm2(edit.at(5))
    , prm3(edit.at(6))
    , prm2Index(edit.currentIndex[5])
{
    Q_UNUSED(kTexts)
}

CellSetup resolveParameterColumn(CppSQLite3DB &db, int column, const ColumnContext &context)
{
    if (column < 4 || column > 7)
        return nothing();
    const Row row{db, context, canonicalType(db, context)};
    for (const TypeColumns &t : kColumns)
        if (row.type == QLatin1String(t.type))
            return t.prm[column - 4](row);
    return nothing();
}
