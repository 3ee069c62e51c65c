#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// Our own small .xlsx writer with the surface the tool's exports call, in the
// QXlsx shape (Document, addSheet, write, mergeCells, setColumnWidth, saveAs,
// Format). Every value is stored as a text cell: a remark "=1+1" stays the
// text "=1+1", never a formula. The workbook is written with QuaZip (the
// other xlsx C library cannot live next to QuaZip in one process).
namespace QXlsx {

// Cell format. The exports use the default format only; it writes the
// workbook's default style.
class Format
{
public:
    Format() = default;
    bool isEmpty() const { return true; }
};

// A block of cells, rows and columns counted from 1.
class CellRange
{
public:
    CellRange() = default;
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn);

    int firstRow() const { return m_top; }
    int firstColumn() const { return m_left; }
    int lastRow() const { return m_bottom; }
    int lastColumn() const { return m_right; }
    bool isValid() const;
    // "A1:C1"
    QString toString() const;

private:
    int m_top = 0;
    int m_left = 0;
    int m_bottom = 0;
    int m_right = 0;
};

class Document
{
public:
    Document();

    // Adds a sheet at the end and makes it the current one. False (nothing
    // added) for an empty name, a name of more than 31 characters, one with
    // a character of []:*?/\ or a name the workbook already holds
    // (compared without letter case).
    bool addSheet(const QString &name);
    QStringList sheetNames() const;

    // Writes a text cell of the current sheet (a first sheet "Sheet1" is
    // added when there is none). Rows and columns count from 1; false for
    // a position outside the sheet. An empty text leaves a blank cell.
    bool write(int row, int column, const QVariant &value, const Format &format = Format());
    bool mergeCells(const CellRange &range, const Format &format = Format());
    // Width of one column (from 1) of the current sheet, in characters.
    bool setColumnWidth(int column, double width);

    // Writes the workbook: under a temporary name beside the target, then
    // renamed over it. The target is replaced only by a complete file (a
    // write-protected one too, where the folder allows it); false, with the
    // target untouched and no temporary file left, on any failure.
    bool saveAs(const QString &name) const;

    // "A", "B", ... "Z", "AA" ... of a column counted from 1.
    static QString columnName(int column);

private:
    struct Sheet {
        QString name;
        QMap<int, QMap<int, QString>> cells; // row -> column -> text
        QList<CellRange> merges;
        QMap<int, double> widths;
    };
    Sheet &current();
    bool writeTo(const QString &path) const;

    QList<Sheet> m_sheets;
    int m_current = -1;
};

} // namespace QXlsx
