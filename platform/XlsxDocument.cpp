#include "XlsxDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <cstdio>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace QXlsx {

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
constexpr int kMaxSheetName = 31;

const char kMainNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char kRelNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char kPackageRelNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";

// XML 1.0 cannot carry most control characters; a device text may hold
// them. They become U+FFFD so the sheet stays readable.
QString xmlSafe(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            c = QChar(0xFFFD);
    }
    return out;
}

// One XML part: the declaration, the root element in its namespace, and
// what body writes inside it.
template<typename Body>
QByteArray xmlPart(const QString &root, const QString &ns, Body body)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(root);
    w.writeDefaultNamespace(ns);
    body(w);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray contentTypes(int sheets)
{
    const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
    return xmlPart(QStringLiteral("Types"), ns, [&](QXmlStreamWriter &w) {
        const auto def = [&](const char *ext, const char *type) {
            w.writeEmptyElement(QStringLiteral("Default"));
            w.writeAttribute(QStringLiteral("Extension"), QLatin1String(ext));
            w.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
        };
        const auto over = [&](const QString &part, const char *type) {
            w.writeEmptyElement(QStringLiteral("Override"));
            w.writeAttribute(QStringLiteral("PartName"), part);
            w.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
        };
        def("rels", "application/vnd.openxmlformats-package.relationships+xml");
        def("xml", "application/xml");
        over(QStringLiteral("/xl/workbook.xml"), "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
        over(QStringLiteral("/xl/styles.xml"), "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
        for (int i = 1; i <= sheets; ++i)
            over(QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i),
                 "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
    });
}

QByteArray packageRels()
{
    return xmlPart(QStringLiteral("Relationships"), QLatin1String(kPackageRelNs), [&](QXmlStreamWriter &w) {
        w.writeEmptyElement(QStringLiteral("Relationship"));
        w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId1"));
        w.writeAttribute(QStringLiteral("Type"), QLatin1String(kRelNs) + QStringLiteral("/officeDocument"));
        w.writeAttribute(QStringLiteral("Target"), QStringLiteral("xl/workbook.xml"));
    });
}

QByteArray workbook(const QStringList &names)
{
    return xmlPart(QStringLiteral("workbook"), QLatin1String(kMainNs), [&](QXmlStreamWriter &w) {
        w.writeNamespace(QLatin1String(kRelNs), QStringLiteral("r"));
        w.writeStartElement(QStringLiteral("sheets"));
        for (int i = 0; i < names.size(); ++i) {
            w.writeEmptyElement(QStringLiteral("sheet"));
            w.writeAttribute(QStringLiteral("name"), xmlSafe(names.at(i)));
            w.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
            w.writeAttribute(QLatin1String(kRelNs), QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
        }
        w.writeEndElement();
    });
}

QByteArray workbookRels(int sheets)
{
    return xmlPart(QStringLiteral("Relationships"), QLatin1String(kPackageRelNs), [&](QXmlStreamWriter &w) {
        for (int i = 1; i <= sheets + 1; ++i) {
            w.writeEmptyElement(QStringLiteral("Relationship"));
            w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(i));
            if (i <= sheets) {
                w.writeAttribute(QStringLiteral("Type"), QLatin1String(kRelNs) + QStringLiteral("/worksheet"));
                w.writeAttribute(QStringLiteral("Target"), QStringLiteral("worksheets/sheet%1.xml").arg(i));
            } else {
                w.writeAttribute(QStringLiteral("Type"), QLatin1String(kRelNs) + QStringLiteral("/styles"));
                w.writeAttribute(QStringLiteral("Target"), QStringLiteral("styles.xml"));
            }
        }
    });
}

// One font, the two fills every workbook carries, one border, one cell
// style: the default format.
QByteArray styles()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "</styleSheet>");
}

bool addEntry(QuaZip &zip, const QString &name, const QByteArray &bytes)
{
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return false;
    const bool ok = entry.write(bytes) == bytes.size();
    entry.close();
    return ok && entry.getZipError() == 0;
}

// Puts the complete file in place of the target in one step where the
// system allows it (the target's own write protection does not matter).
bool replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
#ifdef Q_OS_WIN
    // Windows' rename refuses an existing target.
    if (!QFile::exists(to))
        return false;
    QFile old(to);
    old.setPermissions(old.permissions() | QFileDevice::WriteOwner);
    return old.remove() && QFile::rename(from, to);
#else
    return false;
#endif
}

bool flushToDisk(const QString &path)
{
#ifdef Q_OS_UNIX
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(path)
    return true;
#endif
}

} // namespace

CellRange::CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
    : m_top(firstRow)
    , m_left(firstColumn)
    , m_bottom(lastRow)
    , m_right(lastColumn)
{
}

bool CellRange::isValid() const
{
    return m_top >= 1 && m_left >= 1 && m_top <= m_bottom && m_left <= m_right && m_bottom <= kMaxRows
        && m_right <= kMaxColumns;
}

QString CellRange::toString() const
{
    return Document::columnName(m_left) + QString::number(m_top) + QLatin1Char(':') + Document::columnName(m_right)
        + QString::number(m_bottom);
}

Document::Document() = default;

QString Document::columnName(int column)
{
    QString name;
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.prepend(QChar('A' + (c - 1) % 26));
    return name;
}

bool Document::addSheet(const QString &name)
{
    if (name.isEmpty() || name.size() > kMaxSheetName)
        return false;
    for (QChar c : QStringLiteral("[]:*?/\\"))
        if (name.contains(c))
            return false;
    for (const Sheet &sheet : m_sheets)
        if (sheet.name.compare(name, Qt::CaseInsensitive) == 0)
            return false;
    Sheet sheet;
    sheet.name = name;
    m_sheets.append(sheet);
    m_current = m_sheets.size() - 1;
    return true;
}

QStringList Document::sheetNames() const
{
    QStringList names;
    for (const Sheet &sheet : m_sheets)
        names << sheet.name;
    return names;
}

Document::Sheet &Document::current()
{
    if (m_current < 0) {
        for (int i = 1;; ++i)
            if (addSheet(QStringLiteral("Sheet%1").arg(i)))
                break;
    }
    return m_sheets[m_current];
}

bool Document::write(int row, int column, const QVariant &value, const Format &)
{
    if (row < 1 || column < 1 || row > kMaxRows || column > kMaxColumns)
        return false;
    Sheet &sheet = current();
    const QString text = value.toString();
    if (text.isEmpty()) {
        auto it = sheet.cells.find(row);
        if (it != sheet.cells.end()) {
            it->remove(column);
            if (it->isEmpty())
                sheet.cells.erase(it);
        }
        return true;
    }
    sheet.cells[row][column] = text;
    return true;
}

bool Document::mergeCells(const CellRange &range, const Format &)
{
    if (!range.isValid() || (range.firstRow() == range.lastRow() && range.firstColumn() == range.lastColumn()))
        return false;
    current().merges.append(range);
    return true;
}

bool Document::setColumnWidth(int column, double width)
{
    if (column < 1 || column > kMaxColumns || width < 0 || width > 255)
        return false;
    current().widths[column] = width;
    return true;
}

static QByteArray sheetXml(const QMap<int, QMap<int, QString>> &cells, const QList<CellRange> &merges,
                           const QMap<int, double> &widths)
{
    return xmlPart(QStringLiteral("worksheet"), QLatin1String(kMainNs), [&](QXmlStreamWriter &w) {
        if (!widths.isEmpty()) {
            w.writeStartElement(QStringLiteral("cols"));
            for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
                w.writeEmptyElement(QStringLiteral("col"));
                w.writeAttribute(QStringLiteral("min"), QString::number(it.key()));
                w.writeAttribute(QStringLiteral("max"), QString::number(it.key()));
                w.writeAttribute(QStringLiteral("width"), QString::number(it.value()));
                w.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
            }
            w.writeEndElement();
        }
        w.writeStartElement(QStringLiteral("sheetData"));
        for (auto row = cells.cbegin(); row != cells.cend(); ++row) {
            w.writeStartElement(QStringLiteral("row"));
            w.writeAttribute(QStringLiteral("r"), QString::number(row.key()));
            for (auto cell = row->cbegin(); cell != row->cend(); ++cell) {
                w.writeStartElement(QStringLiteral("c"));
                w.writeAttribute(QStringLiteral("r"), Document::columnName(cell.key()) + QString::number(row.key()));
                w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                w.writeStartElement(QStringLiteral("is"));
                w.writeStartElement(QStringLiteral("t"));
                w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                w.writeCharacters(xmlSafe(cell.value()));
                w.writeEndElement();
                w.writeEndElement();
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
        if (!merges.isEmpty()) {
            w.writeStartElement(QStringLiteral("mergeCells"));
            w.writeAttribute(QStringLiteral("count"), QString::number(merges.size()));
            for (const CellRange &range : merges) {
                w.writeEmptyElement(QStringLiteral("mergeCell"));
                w.writeAttribute(QStringLiteral("ref"), range.toString());
            }
            w.writeEndElement();
        }
    });
}

bool Document::writeTo(const QString &path) const
{
    QList<Sheet> sheets = m_sheets;
    if (sheets.isEmpty()) {
        Sheet empty;
        empty.name = QStringLiteral("Sheet1");
        sheets.append(empty);
    }
    QStringList names;
    for (const Sheet &sheet : sheets)
        names << sheet.name;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    bool ok = addEntry(zip, QStringLiteral("[Content_Types].xml"), contentTypes(sheets.size()))
        && addEntry(zip, QStringLiteral("_rels/.rels"), packageRels())
        && addEntry(zip, QStringLiteral("xl/workbook.xml"), workbook(names))
        && addEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels(sheets.size()))
        && addEntry(zip, QStringLiteral("xl/styles.xml"), styles());
    for (int i = 0; ok && i < sheets.size(); ++i)
        ok = addEntry(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                      sheetXml(sheets.at(i).cells, sheets.at(i).merges, sheets.at(i).widths));
    zip.close();
    return ok && zip.getZipError() == 0;
}

bool Document::saveAs(const QString &name) const
{
    if (name.isEmpty())
        return false;
    const QFileInfo target(name);
    if (target.isDir())
        return false;
    QString part;
    {
        // Reserves a name of our own beside the target.
        QTemporaryFile reserve(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(target.fileName())));
        reserve.setAutoRemove(false);
        if (!reserve.open())
            return false;
        part = reserve.fileName();
    }
    // The reserved file is owner-only; a workbook is an ordinary document.
    const bool ok = writeTo(part)
        && QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ReadOther)
        && flushToDisk(part) && replaceFile(part, target.absoluteFilePath());
    if (!ok)
        QFile::remove(part);
    return ok;
}

} // namespace QXlsx
