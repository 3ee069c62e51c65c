#pragma once

// The 8-byte row record of the compact and sensor numberings: command
// number, target subnet, target device, four parameter bytes, type value
// (the type comes last). The motion sensor's and the 10-function sensor's
// command records carry it behind their leading bytes. A text that cannot be
// read is 0 in its byte; nothing is reported.

#include "editors/records/CommandParameters.h"

enum class RowNumbering {
    Compact, // tbl_fnt_type policy 2; 0 and 3 exchanged on the sensor-order devices
    Sensor,  // tbl_fnt_type policy 3
};

struct RowRecordContext {
    RowNumbering numbering = RowNumbering::Sensor;
    int commandNoOffset = 0; // added to the NO. number for byte 0
    int deviceType = 0;
};

enum { RowRecordSize = 8 };

QByteArray encodeRowRecord(CppSQLite3DB &db, const CommandRowTexts &row, const RowRecordContext &context,
                           const KeyRecordWords &words = KeyRecordWords::translated());

// The command record: the leading bytes, then the row record, cut or padded
// with zeros to length bytes.
QByteArray commandRecord(const QByteArray &leading, const QByteArray &rowRecord, int length);

#include "core/records/SharedRecords.h"

// Where a record keeps the fields the command editor shows.
struct EasyCommandLayout {
    int subId, devId, type, prm1; // prm2..prm4 follow prm1
};
const EasyCommandLayout KeyRecordLayout{3, 4, 2, 5};
const EasyCommandLayout RowRecordLayout{1, 2, 7, 3};

// The command editor's view of a record; bytes beyond it read as 0.
EasyCommand easyCommandOfRecord(const QByteArray &record, const EasyCommandLayout &layout, const QString &noText);
