#pragma once

// The command record of the key numbering, made from the texts of one
// command-table row: key, command number, type value, target subnet and
// device, four parameter bytes and a spare zero byte (10 bytes; the opener
// sends the first 9 or 10). A text that cannot be read is 0 in its byte;
// nothing is reported.

#include "editors/records/CommandParameters.h"

struct KeyRecordContext {
    int currentKey = 0;      // byte 0 (low 8 bits)
    int commandNoOffset = 0; // added to the NO. number for byte 1
    int deviceType = 0;      // the panel gate of Panel Control's AC and heating items
    float firmware = 0;
};

enum { KeyRecordSize = 10 };

// Vocabulary look-ups run on db (the calling thread's connection).
QByteArray encodeKeyCommand(CppSQLite3DB &db, const CommandRowTexts &row, const KeyRecordContext &context,
                            const KeyRecordWords &words = KeyRecordWords::translated());
