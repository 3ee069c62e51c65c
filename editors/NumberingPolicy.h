#pragma once

// What makes one command-table editor differ from another, for the engine
// CommandTableEditor: the numbering of command types, which types it
// offers, how each parameter column is edited, how a row becomes a record
// and how that record travels. A family member is a policy, never a copy
// of the engine.

#include "controls/MultiListCtrl.h"
#include "core/records/SharedRecords.h"
#include "editors/records/CommandRowTexts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CppSQLite3DB;

// How one cell of the edited row is set up.
struct CellSetup {
    MultiListCtrl::widgetType kind = MultiListCtrl::WidgetNone;
    int minimum = 0;
    int maximum = 255;
    QString suffix;
    bool warning = false;
    QStringList items;       // entries of a combo box
    int minutesMax = 59;     // first field of a time editor
    bool fixed = false;      // no editor: the cell shows fixedText
    QString fixedText;
};

// The edited row as the column set-up sees it: the cell texts, and for a
// column that already carries a combo box its current entry.
struct EditContext {
    int row = -1;
    CommandRowTexts texts;
    QString current[8];
    int currentIndex[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // The text of a column: its editor's current entry, else the cell text.
    QString at(int column) const { return current[column].isNull() ? texts.cells[column] : current[column]; }
};

// How one row is written.
struct WriteFraming {
    quint16 opcode = 0;
    int recordLength = 0;    // record bytes sent
    bool usePrefix = false;  // a prefix byte in front, 3 bytes echoed
    int prefixValue = 0;
    bool checkResult = false; // only 0xF8 in the first reply byte counts
};

class NumberingPolicy
{
public:
    virtual ~NumberingPolicy() = default;

    // tbl_fnt_type policy: 1 key, 2 compact, 3 sensor.
    virtual int numbering() const = 0;
    // The translated window title.
    virtual QString caption() const = 0;
    // The types offered, in their order (GUI thread).
    virtual QStringList typeList() = 0;
    // The Panel Control flag handed to the command editor.
    virtual bool panelControlAllowed() const { return true; }
    // Suffixes of the SubID and DevID cells for a type text.
    virtual QString subIdSuffix(const QString &typeText) const { Q_UNUSED(typeText) return QString(); }
    virtual QString devIdSuffix(const QString &typeText) const { Q_UNUSED(typeText) return QString(); }
    // The editor of a parameter column (4 to 7) of the edited row; the
    // default leaves the cell as it is.
    virtual CellSetup parameterSetup(int column, const EditContext &context)
    {
        Q_UNUSED(column) Q_UNUSED(context) return CellSetup();
    }
    // The record of one row (at least framing().recordLength bytes; missing
    // bytes are sent as 0). Any thread: db is the caller's connection.
    virtual QByteArray encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const = 0;
    // The command editor's view of a record.
    virtual EasyCommand easyCommandOf(const QByteArray &record, const QString &noText) const = 0;
    virtual WriteFraming framing() const = 0;
};
