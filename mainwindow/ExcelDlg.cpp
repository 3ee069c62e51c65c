#include "ExcelDlg.h"

#include "core/widgets/SortTableWidget.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

QString columnName(int column)
{
    QString name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar('A' + (c - 1) % 26));
    return name;
}

QByteArray sheetXml(const QStringList &header, const QList<QStringList> &rows)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("worksheet"));
    w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
    w.writeStartElement(QStringLiteral("sheetData"));
    QList<QStringList> all{header};
    all += rows;
    for (int r = 0; r < all.size(); ++r) {
        w.writeStartElement(QStringLiteral("row"));
        w.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
        for (int c = 0; c < all.at(r).size(); ++c) {
            w.writeStartElement(QStringLiteral("c"));
            w.writeAttribute(QStringLiteral("r"), columnName(c) + QString::number(r + 1));
            w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
            w.writeStartElement(QStringLiteral("is"));
            w.writeStartElement(QStringLiteral("t"));
            w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            w.writeCharacters(all.at(r).at(c));
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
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

} // namespace

ExcelDlg::ExcelDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ExcelDlg"));
    setWindowTitle(tr("Export Excel"));
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(statusLabel);
    layout->addWidget(buttons);
    resize(360, 120);
}

QList<QStringList> ExcelDlg::exportRows(const QList<QStringList> &cells)
{
    QList<QStringList> rows;
    for (const QStringList &cell : cells) {
        QStringList row;
        for (int c = 1; c <= 5; ++c)
            row << cell.value(c);
        rows << row;
    }
    return rows;
}

bool ExcelDlg::writeWorkbook(const QString &path, const QStringList &header, const QList<QStringList> &rows)
{
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    bool ok = false;
    {
        QuaZip zip(part);
        if (zip.open(QuaZip::mdCreate)) {
            ok = addEntry(zip, QStringLiteral("[Content_Types].xml"),
                          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                          "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                          "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                          "</Types>")
                && addEntry(zip, QStringLiteral("_rels/.rels"),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                            "</Relationships>")
                && addEntry(zip, QStringLiteral("xl/workbook.xml"),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                            "<sheets><sheet name=\"All devices\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
                && addEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                            "</Relationships>")
                && addEntry(zip, QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml(header, rows));
            zip.close();
            ok = ok && zip.getZipError() == 0;
        }
    }
    if (!ok) {
        QFile::remove(part);
        return false;
    }
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(part);
        return false;
    }
    return QFile::rename(part, path);
}

void ExcelDlg::start()
{
    if (threadRunning())
        return;
    statusLabel->setText(tr("Exporting..."));
    startTask(1, TaskInput().cells(QStringLiteral("rows"), deviceList).set(QStringLiteral("path"), filePath));
}

void ExcelDlg::threadWork()
{
    if (taskCode != 1)
        return;
    const QStringList header{QStringLiteral("SubnetID"), QStringLiteral("DeviceID"), QStringLiteral("Model"),
                             QStringLiteral("Comment"), QStringLiteral("Description")};
    const QList<QStringList> rows = exportRows(taskInput().table(QStringLiteral("rows")));
    const bool ok = writeWorkbook(taskInput().string(QStringLiteral("path")), header, rows);
    const QString outcome = ok ? tr("Success!") : tr("Failed To Export Excel!");
    // The dialog stays open after the export: its line tells the outcome
    // (the snackbar message is gone after a moment).
    QMetaObject::invokeMethod(statusLabel, "setText", Qt::QueuedConnection, Q_ARG(QString, outcome));
    emit signalsMessage(outcome, ok ? InfoAudioSuccess : InfoAudioError);
}
