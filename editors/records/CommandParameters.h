#pragma once

// The four parameter bytes of a command, made from the Prm1..Prm4 texts of a
// command-table row by the rule of its command type (named by its item
// text, the same in every numbering). The key numbering and the compact
// numbering (which the sensor numbering shares) differ in a few rules: the
// panel gate, how a play-list number travels and how an unknown volume
// target reads. The parameter bytes sit at bytes 5..8 of the key and
// compact records and at bytes 3..6 of the sensor row record.

#include "editors/records/CommandRowTexts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CppSQLite3DB;

// The shown words some parameters are recognised by. The cell editors show
// them translated while the texts read from a device are the untranslated
// words, so each word is recognised in both forms.
struct KeyRecordWords {
    QStringList on, valid, scene, deactivate;
    static KeyRecordWords translated();
};

enum class ParameterDialect {
    Key,     // key numbering
    Compact, // compact and sensor numberings
};

struct ParameterContext {
    ParameterDialect dialect = ParameterDialect::Key;
    int deviceType = 0; // the key numbering's panel gate
    float firmware = 0;
    KeyRecordWords words = KeyRecordWords::translated();
};

// Writes the parameter bytes of typeName into out[base .. base + 3]; bytes a
// rule leaves alone keep what out holds. A type without a rule writes nothing.
void encodeParameters(CppSQLite3DB &db, const QString &typeName, const CommandRowTexts &row,
                      const ParameterContext &context, QByteArray &out, int base);
