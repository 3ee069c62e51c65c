#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <optional>

class CppSQLite3DB;

// The three numberings of command types (the policy of tbl_fnt_type).
enum class CommandNumbering {
    Key = 1,     // codes devices keep in their command tables (0x55 ...)
    Compact = 2, // digital inputs, PIR sensors, security targets, logic diagram
    Sensor = 3,  // sensor command tables
};

// One entry of an option list: its position, its code and its text. flag
// tells apart the key numbering's broadcast rows; it is 0 elsewhere.
struct OptionEntry {
    int index = 0;
    int value = 0;
    int flag = 0;
    QString item;
};

// One option list of a reference table, read in both directions: code to
// text for display, text to code when saving. Texts are keys: they are
// compared exactly and never translated. Every lookup is one statement with
// its values bound, on the connection the caller names.
class OptionList
{
public:
    static OptionList commandTypes(CommandNumbering numbering); // tbl_fnt_type
    static OptionList firstParameter(int policy);  // tbl_fnt_prm1: 1 SMS, 2 panel, 3 audio
    static OptionList secondParameter(int policy); // tbl_comp2_item, 1 to 15
    static OptionList thirdParameter(int policy);  // tbl_comp3_item, 1 to 6
    static OptionList modes(int type);             // tbl_mode_data, 1 to 5
    static OptionList acSettings(int policy);      // tbl_airconditioner_control_prm1_item, type 0

    // The list in its order.
    QVector<OptionEntry> entries(CppSQLite3DB &db) const;
    QStringList texts(CppSQLite3DB &db) const;
    // The entry with this code (and flag, in the key numbering), or none.
    std::optional<OptionEntry> byCode(CppSQLite3DB &db, int value, int flag = 0) const;
    // The entry with exactly this text, or none.
    std::optional<OptionEntry> byText(CppSQLite3DB &db, const QString &item) const;

private:
    OptionList(const char *table, const char *listColumn, int list, bool flagged = false,
               const char *variantColumn = nullptr, int variant = 0);
    QString select(const QString &where) const;
    QVariantList keys() const;

    const char *m_table;
    const char *m_listColumn;
    int m_list;
    bool m_flagged;
    const char *m_variantColumn;
    int m_variant;
};

// The key numbering's flag of a stored command: 1 for a scene (85) or
// channel (89) command whose first parameter is 255 (all areas, all
// channels), read as the broadcast entry; 0 otherwise.
int keyNumberingFlag(int type, int prm1);

// The key-numbering entry of a stored command's type and first parameter.
std::optional<OptionEntry> keyCommandType(CppSQLite3DB &db, int type, int prm1);

// Devices that keep their commands in the compact numbering with the values
// 0 and 3 exchanged (a stored 0 is a scene command, a stored 3 an invalid
// one): the 4-zone dry-contact input, the ceiling PIR sensor, the automation
// timer module and the security module. Loading, building and the texts of
// their commands all apply the exchange, and only in the compact numbering.
bool isSensorOrderDevice(int deviceType);
// The type value with 0 and 3 exchanged for a sensor-order device; any other
// value, or any other device, unchanged. Applying it twice gives the value back.
int sensorOrderExchange(int deviceType, int type);
// The compact-numbering value a stored command is read as: the exchange,
// then a scene (3) or channel (4) command whose first parameter is 255 reads
// as the broadcast scene (5) or broadcast channel (6).
int compactCommandType(int deviceType, int type, int prm1);

// The type row of a stored command in a numbering: the key numbering by
// value and broadcast flag, the compact numbering by compactCommandType, the
// sensor numbering by value alone. None when the numbering has no such row.
std::optional<OptionEntry> commandTypeRow(CppSQLite3DB &db, CommandNumbering numbering, int deviceType,
                                          int type, int prm1);
