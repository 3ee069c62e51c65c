#include "EditListCtrl.h"

#include "CellText.h"

#include <QLineEdit>
#include <QRegExp>
#include <QTableWidgetItem>
#include <QTimer>

namespace {

const quint32 kLargestBound = 2147483647u;

bool isTextColumn(const EditListCtrl::CellWidgetData &d) { return d.maxLength > 0; }
bool isHexColumn(const EditListCtrl::CellWidgetData &d) { return d.maxLength == 0 && d.hex; }
bool isBoundedDecimal(const EditListCtrl::CellWidgetData &d)
{
    return d.maxLength == 0 && !d.hex && d.maximum <= kLargestBound;
}

} // namespace

QValidator::State AllowEmptyIntValidator::validate(QString &input, int &pos) const
{
    if (input.isEmpty())
        return QValidator::Acceptable;
    return QIntValidator::validate(input, pos);
}

QValidator::State AllowEmptyRegExpValidator::validate(QString &input, int &pos) const
{
    if (input.isEmpty())
        return QValidator::Acceptable;
    return QRegExpValidator::validate(input, pos);
}

EditListCtrl::EditListCtrl(int columns)
    : ThreadTableWidget(nullptr)
    , destroyTimer(new QTimer)
{
    editColumnCount = columns >= 1 && columns <= 15 ? columns : 15;
    connect(this, &QTableWidget::cellDoubleClicked, this, &EditListCtrl::cellDoubleClicked);
    connect(destroyTimer, &QTimer::timeout, this, &EditListCtrl::delayDestory);
    setDynamicSort(false);
}

EditListCtrl::~EditListCtrl()
{
    if (validRow(editRow))
        closeEditRow();
    for (CellWidgetData &data : cellWidgetData) {
        if (data.editor)
            disconnect(data.editor, nullptr, this, nullptr);
        data.editor = nullptr;
    }
    delete destroyTimer;
}

void EditListCtrl::setCellWidgetData(int column, bool numeric, unsigned minimum, unsigned maximum, int maxLength,
                                     bool reserved, bool hex)
{
    if (!validColumn(column))
        return;
    CellWidgetData &data = cellWidgetData[column];
    data.numeric = numeric;
    data.minimum = minimum;
    data.maximum = maximum;
    data.maxLength = maxLength;
    data.reserved = reserved;
    data.hex = hex;
    data.editable = true;
}

void EditListCtrl::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, column))
        cell->setData(Qt::DisplayRole, text);
    else if (validRow(row) && column < columnCount())
        slotSetItem(row, column, new QTableWidgetItem(text)); // a host that left the cell without an item
}

void EditListCtrl::closeEditRow()
{
    for (int c = 0; c < editColumnCount; ++c)
        destroyColumn(editRow, c);
    editRow = -1;
}

void EditListCtrl::cellDoubleClicked(int row, int column)
{
    // The editors are closed here and now; a close still pending from the
    // end of editing must not take the editor about to open.
    destroyTimer->stop();
    if (validRow(editRow))
        closeEditRow();
    editRow = row;
    createCellWidget(row, column);
}

void EditListCtrl::createCellWidget(int row, int column)
{
    if (!validColumn(column) || !validRow(row))
        return;
    CellWidgetData &data = cellWidgetData[column];
    if (!data.editable || data.editor)
        return;

    QTableWidgetItem *cell = item(row, column);
    QString text = cell ? cell->data(Qt::DisplayRole).toString() : QString();
    if (isTextColumn(data)) {
        // Typing holds the text to maxLength bytes; a longer cell text is
        // held to the same budget so that it cannot be written back longer.
        text = CellText::cutToUtf8Bytes(text, data.maxLength);
    } else if (isHexColumn(data)) {
        const unsigned value = CellText::leadingHex(text);
        if (value < data.minimum)
            text = CellText::hex2(data.minimum);
        else if (value > data.maximum)
            text = CellText::hex2(data.maximum);
    } else if (isBoundedDecimal(data)) {
        if (CellText::toUInt(text) < data.minimum)
            text = QString::number(data.minimum);
        if (CellText::toUInt(text) > data.maximum)
            text = QString::number(data.maximum);
    }

    auto *editor = new QLineEdit;
    editor->setText(text);
    if (data.numeric) {
        if (data.maximum <= kLargestBound)
            editor->setValidator(new AllowEmptyIntValidator(static_cast<int>(qMin(data.minimum, kLargestBound)),
                                                            static_cast<int>(data.maximum), editor));
        else
            editor->setValidator(new AllowEmptyRegExpValidator(
                QRegExp(QStringLiteral("^[0-9]{1,10}$"), Qt::CaseSensitive, QRegExp::RegExp), editor));
    } else if (data.hex) {
        editor->setValidator(new AllowEmptyRegExpValidator(
            QRegExp(QStringLiteral("[A-Fa-f0-9]{2}"), Qt::CaseSensitive, QRegExp::RegExp), editor));
    }

    data.editor = editor;
    setCellWidget(row, column, editor);
    connect(editor, &QLineEdit::textChanged, this, &EditListCtrl::textChanged);
    connect(editor, &QLineEdit::editingFinished, this, &EditListCtrl::editingFinished);
    // A row removed or a table cleared while the editor is open deletes the
    // editor with its cell; forget it then.
    connect(editor, &QObject::destroyed, this, [this, column, editor] {
        if (cellWidgetData[column].editor == editor)
            cellWidgetData[column].editor = nullptr;
    });
    setCellText(row, column, QString());
}

int EditListCtrl::senderColumn() const
{
    QObject *editor = sender();
    if (!editor)
        return -1;
    for (int c = 0; c < editColumnCount; ++c)
        if (cellWidgetData[c].editor == editor)
            return c;
    return -1;
}

void EditListCtrl::textChanged(const QString &text)
{
    const int column = senderColumn();
    if (column < 0)
        return;
    const CellWidgetData &data = cellWidgetData[column];
    QLineEdit *editor = data.editor;
    QString corrected = text;
    if (isTextColumn(data)) {
        corrected = CellText::cutToUtf8Bytes(text, data.maxLength);
    } else if (isHexColumn(data)) {
        if (CellText::leadingHex(text) > data.maximum)
            corrected = CellText::hex2(data.maximum);
    } else if (isBoundedDecimal(data)) {
        if (CellText::toUInt(text) > data.maximum)
            corrected = QString::number(data.maximum);
    }
    if (corrected != text)
        editor->setText(corrected); // runs this slot again with the corrected text
    if (cellWidgetData[column].editor != editor)
        return; // closed by a handler of the nested run
    if (validRow(editRow))
        setCellText(editRow, column, editor->text());
    emit listCtrlDataChanged(editor->text(), column);
}

void EditListCtrl::editingFinished()
{
    const int column = senderColumn();
    if (column >= 0 && cellWidgetData[column].maxLength == 0) {
        const CellWidgetData &data = cellWidgetData[column];
        QLineEdit *editor = data.editor;
        const QString text = editor->text();
        QString corrected = text;
        if (data.hex) {
            if (text.isEmpty() || CellText::leadingHex(text) < data.minimum)
                corrected = CellText::hex2(data.minimum);
        } else if (text.isEmpty() || CellText::toUInt(text) < data.minimum) {
            corrected = QString::number(data.minimum);
        }
        if (corrected != text) {
            editor->setText(corrected);
            if (cellWidgetData[column].editor == editor) {
                if (validRow(editRow))
                    setCellText(editRow, column, corrected);
                emit listCtrlDataChanged(corrected, column);
            }
        }
    }
    destroyTimer->stop();
    destroyTimer->start(10);
}

void EditListCtrl::delayDestory()
{
    destroyTimer->stop();
    if (validRow(editRow))
        closeEditRow();
}

void EditListCtrl::destroyColumn(int row, int column)
{
    if (!validRow(row) || !validColumn(column) || !cellWidgetData[column].editor)
        return;
    QLineEdit *editor = cellWidgetData[column].editor;
    cellWidgetData[column].editor = nullptr;
    setCellText(row, column, editor->text());
    // The editor may be the sender of the signal whose handler closes it, so
    // it is deleted once control is back in the event loop; from now on it
    // reports nothing.
    disconnect(editor, nullptr, this, nullptr);
    if (cellWidget(row, column) == editor)
        removeCellWidget(row, column);
    editor->hide();
    editor->deleteLater();
}

void EditListCtrl::destroyFullRow(int row)
{
    if (!validRow(row))
        return;
    for (int c = 0; c < editColumnCount; ++c)
        destroyColumn(row, c);
    editRow = -1;
}
