#include "editors/records/RowRecord.h"

#include "controls/CellText.h"
#include "database/vocabulary/OptionList.h"
#include "editors/records/CellRead.h"

QByteArray encodeRowRecord(CppSQLite3DB &db, const CommandRowTexts &row, const RowRecordContext &context,
                           const KeyRecordWords &words)
{
    QByteArray out(RowRecordSize, '\0');
    auto set = [&out](int byte, int value) { out[byte] = char(quint8(value & 0xFF)); };
    set(0, CellText::toInt(row.no()) + context.commandNoOffset);
    const bool compact = context.numbering == RowNumbering::Compact;
    const auto type = OptionList::commandTypes(compact ? CommandNumbering::Compact : CommandNumbering::Sensor)
                          .byText(db, row.type());
    const int value = type ? type->value : 0;
    set(7, compact ? sensorOrderExchange(context.deviceType, value) : value);
    set(1, CellRead::number(row.cells[2]));
    set(2, CellRead::number(row.cells[3]));
    // Value 0 is "Invalid Switch" in the compact numbering, "Scene Switch" in the sensor one.
    QString name = type ? type->item : QString();
    if (!type)
        name = compact ? QStringLiteral("Invalid Switch") : QStringLiteral("Scene Switch");
    ParameterContext parameters;
    parameters.dialect = ParameterDialect::Compact;
    parameters.deviceType = context.deviceType;
    parameters.words = words;
    encodeParameters(db, name, row, parameters, out, 3);
    return out;
}

QByteArray commandRecord(const QByteArray &leading, const QByteArray &rowRecord, int length)
{
    QByteArray out = (leading + rowRecord).left(qMax(0, length));
    if (out.size() < length)
        out.append(QByteArray(length - out.size(), '\0'));
    return out;
}

EasyCommand easyCommandOfRecord(const QByteArray &record, const EasyCommandLayout &layout, const QString &noText)
{
    auto at = [&record](int i) { return i < record.size() ? quint8(record.at(i)) : quint8(0); };
    EasyCommand c;
    c.subId = at(layout.subId);
    c.devId = at(layout.devId);
    c.type = at(layout.type);
    c.prm1 = at(layout.prm1);
    c.prm2 = at(layout.prm1 + 1);
    c.prm3 = at(layout.prm1 + 2);
    c.prm4 = at(layout.prm1 + 3);
    c.setCommandNo(noText);
    return c;
}
