#include "SecurityCommandDlg.h"

#include "controls/CommandVocabularyDb.h"
#include "database/vocabulary/OptionList.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// Where the row record (number, subnet, device, prm1..prm4, type) puts its
// fields, and where the target record wants them.
const int kFromRowRecord[RowRecordSize] = {0, 7, 1, 2, 3, 4, 5, 6};
} // namespace

SecurityCommandDlg::SecurityCommandDlg(QWidget *parent)
    : RowRecordEditor(RowNumbering::Compact, parent)
{
    setObjectName(QStringLiteral("SecurityCommandDlg"));
    setWindowTitle(caption());
    // The kind line follows the area line of "General".
    auto *grid = qobject_cast<QGridLayout *>(currentKeyLabel()->parentWidget()->layout());
    QWidget *box = currentKeyLabel()->parentWidget();
    m_kind = new QLabel(box);
    m_kind->setObjectName(QStringLiteral("labelCurrentStatus"));
    m_kind->setTextFormat(Qt::PlainText);
    m_kind->setPalette(currentKeyLabel()->palette());
    if (grid) {
        grid->addWidget(new QLabel(tr("Current Status:"), box), 5, 0);
        grid->addWidget(m_kind, 5, 1);
        grid->setRowStretch(5, 0);
        grid->setRowStretch(6, 1);
    }
}

void SecurityCommandDlg::initDlgCtrl()
{
    m_kind->setText(kindText);
    CommandTableEditor::initDlgCtrl();
}

QStringList SecurityCommandDlg::typeList()
{
    QStringList names;
    for (const OptionEntry &e : OptionList::commandTypes(CommandNumbering::Compact).entries(vocabularyDb()))
        names << e.item;
    return names;
}

QByteArray SecurityCommandDlg::leadingBytes() const
{
    QByteArray lead(1, char(quint8(areaText.toInt())));
    if (!noKindByte)
        lead.append(char(quint8(kindText.toInt())));
    return lead;
}

WriteFraming SecurityCommandDlg::framing() const
{
    WriteFraming f;
    f.opcode = writeOperation;
    f.recordLength = noKindByte ? 9 : 10;
    f.checkResult = true;
    return f;
}

QByteArray SecurityCommandDlg::encodeRow(CppSQLite3DB &db, const CommandRowTexts &row) const
{
    const QByteArray lead = leadingBytes();
    const QByteArray rowRecord =
        RowRecordEditor::encodeRow(db, row).mid(lead.size(), RowRecordSize).leftJustified(RowRecordSize, '\0');
    QByteArray record = lead;
    for (int i = 0; i < RowRecordSize; ++i)
        record.append(rowRecord.at(kFromRowRecord[i]));
    return record;
}

EasyCommand SecurityCommandDlg::easyCommandOf(const QByteArray &record, const QString &noText) const
{
    return easyCommandOfRecord(record.mid(leadingBytes().size()), EasyCommandLayout{2, 3, 1, 4}, noText);
}
