#include "MultiListCtrl.h"

#include "CellText.h"
#include "SceneHSLCtrl.h"
#include "SceneTemperatureCtrl.h"
#include "ScrollBar.h"
#include "TimeCtrl.h"
#include "TimeCtrlEx.h"
#include "core/tasks/Prompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>
#include <QTableWidgetItem>

namespace {

const char *const kHslForm = "Level:%d%%;Hue:%d;Saturation:%d;";
const char *const kTemperatureForm = "Level:%d%%;Temperature:%d(Kelvin);";

// One step of the value check of a list of hexadecimal bytes: the position of
// the character that makes the list wrong (a doubled or leading comma, or the
// last digit of a value above 0xFF), or -1 when every value is a byte.
int hexListFault(const QString &text)
{
    int start = 0;
    while (start <= text.size()) {
        int comma = text.indexOf(QLatin1Char(','), start);
        const bool last = comma < 0;
        if (last)
            comma = text.size();
        const QString piece = text.mid(start, comma - start);
        if (piece.isEmpty()) {
            if (!last)
                return start; // the comma that follows an empty value
            return -1;        // nothing typed after the last comma yet
        }
        QVector<long long> value;
        CellText::scan(piece.toUtf8(), "%x", &value);
        if (value.value(0) >= 0x100)
            return comma - 1;
        if (last)
            return -1;
        start = comma + 1;
    }
    return -1;
}

// The list cut to at most maxValues values: everything after the comma that
// ends the last value allowed goes (that comma stays). Cutting after the
// comma, not before it, gives the same list whether it was typed key by key
// or pasted whole: a further digit can never join the last value.
QString cutHexListCount(QString text, int maxValues)
{
    int commas = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char(','))
            continue;
        if (++commas == maxValues) {
            text.truncate(i + 1);
            return text;
        }
    }
    return text;
}

} // namespace

MultiListCtrl::MultiListCtrl(int columns)
    : ThreadTableWidget(nullptr)
{
    editColumnCount = columns >= 1 && columns <= 15 ? columns : 15;
    setDynamicSort(false);
}

MultiListCtrl::~MultiListCtrl()
{
    if (validRow(editRow))
        destroyFullRow(editRow);
    // Editors left in rows other than the edit row die with the view; they
    // must not call back into this part of the object.
    for (CellWidgetData &data : cellWidgetData) {
        if (data.widget)
            disconnect(data.widget, nullptr, this, nullptr);
        data.widget = nullptr;
        data.type = WidgetNone;
    }
}

void MultiListCtrl::setCellWidgetData(int column, bool warning, int minimum, int maximum, QString suffix,
                                      int maxLength, QString separator, int spin0Min, int spin0Max, int spin1Min,
                                      int spin1Max, int spin2Min, int spin2Max, bool hexList)
{
    if (!validColumn(column))
        return;
    CellWidgetData &data = cellWidgetData[column];
    data.warning = warning;
    data.minimum = minimum;
    data.maximum = maximum;
    data.suffix = suffix;
    data.maxLength = maxLength;
    data.separator = separator;
    data.spinRanges[0] = {spin0Min, spin0Max};
    data.spinRanges[1] = {spin1Min, spin1Max};
    data.spinRanges[2] = {spin2Min, spin2Max};
    data.hexList = hexList;
}

QString MultiListCtrl::cellText(int row, int column)
{
    QTableWidgetItem *cell = item(row, column);
    QString text = cell ? cell->data(Qt::DisplayRole).toString() : QString();
    const QString &suffix = cellWidgetData[column].suffix;
    if (!suffix.isEmpty()) {
        const int at = text.lastIndexOf(suffix);
        if (at >= 0)
            text.truncate(at);
    }
    return text;
}

void MultiListCtrl::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, column))
        cell->setData(Qt::DisplayRole, text);
    else
        slotSetItem(row, column, new QTableWidgetItem(text)); // a page that left the cell without an item
}

void MultiListCtrl::createCellWidget(int row, int column, widgetType type)
{
    if (!validColumn(column) || !validRow(row))
        return;
    editRow = row;
    CellWidgetData &data = cellWidgetData[column];
    if (type < WidgetLineEdit || type > WidgetSceneTemperatureCtrl || data.widget)
        return;

    const int height = rowHeight(row);
    QWidget *editor = nullptr;
    switch (type) {
    case WidgetLineEdit: {
        QString text = cellText(row, column);
        if (data.maxLength == 0) {
            if (CellText::toInt(text) <= data.minimum)
                text = QString::number(data.minimum);
            if (CellText::toInt(text) > data.maximum)
                text = QString::number(data.maximum);
        } else if (!data.hexList) {
            // Typing holds the text to maxLength bytes; a longer cell text is
            // held to the same budget so that it cannot be written back longer.
            text = CellText::cutToUtf8Bytes(text, data.maxLength);
        }
        auto *edit = new QLineEdit;
        edit->setText(text);
        editor = edit;
        break;
    }
    case WidgetComboBox: {
        auto *box = new QComboBox;
        box->setEditable(false);
        editor = box;
        break;
    }
    case WidgetScrollBar: {
        auto *bar = new ScrollBar(height);
        bar->setRange(data.minimum, data.maximum);
        bar->setValue(qBound(data.minimum, CellText::toInt(cellText(row, column)), qMax(data.minimum, data.maximum)));
        editor = bar;
        break;
    }
    case WidgetTimeCtrl: {
        auto *time = new TimeCtrl(height);
        time->setSeparator(data.separator);
        for (int i = 0; i < 2; ++i)
            time->setSpinRange(i, data.spinRanges[i].first, data.spinRanges[i].second);
        time->setText(cellText(row, column));
        editor = time;
        break;
    }
    case WidgetTimeCtrlEx: {
        auto *time = new TimeCtrlEx(height);
        time->setSeparator(data.separator);
        for (int i = 0; i < 3; ++i)
            time->setSpinRange(i, data.spinRanges[i].first, data.spinRanges[i].second);
        time->setText(cellText(row, column));
        editor = time;
        break;
    }
    case WidgetSceneHSLCtrl: {
        auto *hsl = new SceneHSLCtrl(height);
        QVector<long long> v;
        CellText::scan(cellText(row, column).toUtf8(), kHslForm, &v);
        hsl->setValue(static_cast<int>(v.value(0)), static_cast<int>(v.value(1)), static_cast<int>(v.value(2)));
        editor = hsl;
        break;
    }
    case WidgetSceneTemperatureCtrl: {
        auto *temperature = new SceneTemperatureCtrl(height);
        QVector<long long> v;
        CellText::scan(cellText(row, column).toUtf8(), kTemperatureForm, &v);
        temperature->setValue(static_cast<int>(v.value(0)), static_cast<int>(v.value(1)));
        editor = temperature;
        break;
    }
    default:
        return;
    }

    data.widget = editor;
    data.type = type;
    setCellWidget(row, column, editor);
    // A table cleared or a row removed while its editor is open deletes the
    // editor with the cell; forget it then.
    connect(editor, &QObject::destroyed, this, [this, column, editor] {
        if (cellWidgetData[column].widget == editor) {
            cellWidgetData[column].widget = nullptr;
            cellWidgetData[column].type = WidgetNone;
        }
    });

    switch (type) {
    case WidgetLineEdit:
        connect(static_cast<QLineEdit *>(editor), &QLineEdit::textChanged, this, &MultiListCtrl::textChanged);
        connect(static_cast<QLineEdit *>(editor), &QLineEdit::editingFinished, this, &MultiListCtrl::editingFinished);
        break;
    case WidgetComboBox:
        connect(static_cast<QComboBox *>(editor), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MultiListCtrl::comboBoxIndexChanged);
        break;
    case WidgetScrollBar:
        connect(static_cast<ScrollBar *>(editor), &ScrollBar::scrollBarValueChanged, this,
                &MultiListCtrl::scrollBarValueChanged);
        break;
    case WidgetTimeCtrl:
        connect(static_cast<TimeCtrl *>(editor), &TimeCtrl::timeCtrlValueChanged, this,
                &MultiListCtrl::timeCtrlValueChanged);
        break;
    case WidgetTimeCtrlEx:
        connect(static_cast<TimeCtrlEx *>(editor), &TimeCtrlEx::timeCtrlExValueChanged, this,
                &MultiListCtrl::timeCtrlExValueChanged);
        break;
    case WidgetSceneHSLCtrl:
        connect(static_cast<SceneHSLCtrl *>(editor), &SceneHSLCtrl::hslValueChanged, this,
                &MultiListCtrl::hslValueChanged);
        break;
    case WidgetSceneTemperatureCtrl:
        connect(static_cast<SceneTemperatureCtrl *>(editor), &SceneTemperatureCtrl::temperatureValueChanged, this,
                &MultiListCtrl::temperatureValueChanged);
        break;
    default:
        break;
    }

    if (type != WidgetComboBox)
        setCellText(row, column, QString());
}

void MultiListCtrl::setValidator(int column, QString pattern)
{
    if (!validColumn(column) || cellWidgetData[column].type != WidgetLineEdit || !cellWidgetData[column].widget)
        return;
    auto *edit = static_cast<QLineEdit *>(cellWidgetData[column].widget);
    edit->setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), edit));
}

void MultiListCtrl::destroyColumn(int row, int column)
{
    if (!validRow(row) || !validColumn(column) || !cellWidgetData[column].widget)
        return;
    CellWidgetData &data = cellWidgetData[column];
    QString value;
    bool write = true;
    switch (data.type) {
    case WidgetLineEdit:
        value = static_cast<QLineEdit *>(data.widget)->text();
        break;
    case WidgetComboBox:
        value = static_cast<QComboBox *>(data.widget)->currentText();
        break;
    case WidgetScrollBar:
        value = QString::number(static_cast<ScrollBar *>(data.widget)->value());
        break;
    case WidgetTimeCtrl:
        value = static_cast<TimeCtrl *>(data.widget)->getText();
        break;
    case WidgetTimeCtrlEx:
        value = static_cast<TimeCtrlEx *>(data.widget)->getText();
        break;
    case WidgetSceneHSLCtrl: {
        auto *hsl = static_cast<SceneHSLCtrl *>(data.widget);
        value = QStringLiteral("Level:%1%;Hue:%2;Saturation:%3;")
                    .arg(hsl->getLevel())
                    .arg(hsl->getHue())
                    .arg(hsl->getSaturation());
        break;
    }
    case WidgetSceneTemperatureCtrl: {
        auto *temperature = static_cast<SceneTemperatureCtrl *>(data.widget);
        value = QStringLiteral("Level:%1%;Temperature:%2(Kelvin);")
                    .arg(temperature->getLevel())
                    .arg(temperature->getTemperature());
        break;
    }
    default:
        write = false;
        break;
    }
    if (write)
        setCellText(row, column, value + data.suffix);
    releaseEditor(row, column);
}

void MultiListCtrl::releaseEditor(int row, int column)
{
    CellWidgetData &data = cellWidgetData[column];
    QWidget *editor = data.widget;
    data.widget = nullptr;
    data.type = WidgetNone;
    // The editor may be the sender of the signal whose handler closes it, so
    // it is deleted once control is back in the event loop; from now on it
    // reports nothing.
    disconnect(editor, nullptr, this, nullptr);
    if (cellWidget(row, column) == editor)
        removeCellWidget(row, column);
    editor->hide();
    editor->deleteLater();
}

void MultiListCtrl::destroyFullRow(int row)
{
    if (!validRow(row))
        return;
    for (int c = 0; c < editColumnCount; ++c)
        destroyColumn(row, c);
    editRow = -1;
}

void MultiListCtrl::addItems(int column, QStringList texts)
{
    if (!validColumn(column) || cellWidgetData[column].type != WidgetComboBox || !cellWidgetData[column].widget)
        return;
    fillingItems = true;
    static_cast<QComboBox *>(cellWidgetData[column].widget)->addItems(texts);
    fillingItems = false;
}

void MultiListCtrl::addItems(int column, QStringList texts, QStringList values)
{
    if (!validColumn(column) || cellWidgetData[column].type != WidgetComboBox || !cellWidgetData[column].widget)
        return;
    fillingItems = true;
    auto *box = static_cast<QComboBox *>(cellWidgetData[column].widget);
    box->addItems(texts);
    for (int i = 0; i < values.size() && i < box->count(); ++i)
        box->setItemData(i, CellText::toInt(values.at(i)), Qt::UserRole);
    fillingItems = false;
}

void MultiListCtrl::selectEntry(int row, int column, bool byValue)
{
    if (!validColumn(column) || column >= columnCount() || !validRow(row))
        return;
    fillingItems = true;
    CellWidgetData &data = cellWidgetData[column];
    if (data.type == WidgetComboBox && data.widget) {
        auto *box = static_cast<QComboBox *>(data.widget);
        int index = -1;
        if (byValue) {
            QTableWidgetItem *cell = item(row, column);
            const int wanted = cell ? cell->data(Qt::UserRole).toInt() : 0;
            for (int i = 0; i < box->count() && index < 0; ++i)
                if (box->itemData(i, Qt::UserRole).toInt() == wanted)
                    index = i;
        } else {
            index = box->findText(cellText(row, column), Qt::MatchExactly | Qt::MatchCaseSensitive);
        }
        if (index < 0)
            index = box->count() > 0 ? 0 : -1;
        box->setCurrentIndex(index);
        setCellText(row, column, QString());
    }
    fillingItems = false;
}

void MultiListCtrl::autoSetCurrentIndex(int row, int column)
{
    selectEntry(row, column, false);
}

void MultiListCtrl::autoSetCurrentIndexExtend(int row, int column)
{
    selectEntry(row, column, true);
}

int MultiListCtrl::getCurrentIndex(int column)
{
    if (!validColumn(column) || cellWidgetData[column].type != WidgetComboBox || !cellWidgetData[column].widget)
        return -1;
    return static_cast<QComboBox *>(cellWidgetData[column].widget)->currentIndex();
}

QString MultiListCtrl::getCurrentText(int column)
{
    if (!validColumn(column) || cellWidgetData[column].type != WidgetComboBox || !cellWidgetData[column].widget)
        return QString();
    return static_cast<QComboBox *>(cellWidgetData[column].widget)->currentText();
}

QString MultiListCtrl::getItemText(int row, int column)
{
    if (!validRow(row) || !validColumn(column))
        return QString();
    QTableWidgetItem *cell = item(row, column);
    if (!cell)
        return QString();
    return CellText::valueBeforeSuffix(cell->data(Qt::DisplayRole).toString());
}

int MultiListCtrl::senderColumn(widgetType kind) const
{
    QObject *editor = sender();
    if (!editor)
        return -1;
    for (int c = 0; c < editColumnCount; ++c)
        if (cellWidgetData[c].widget == editor)
            return cellWidgetData[c].type == kind ? c : -1;
    return -1;
}

void MultiListCtrl::warn(const QString &text)
{
    Prompts::warning(this, tr("warning"), text, QMessageBox::Ok);
}

QString MultiListCtrl::correctLineEditText(int column, const QString &text)
{
    const CellWidgetData &data = cellWidgetData[column];
    if (data.maxLength == 0) {
        if (CellText::toInt(text) > data.maximum) {
            if (data.warning)
                warn(tr("valid number range %1-%2").arg(data.minimum).arg(data.maximum));
            return QString::number(data.maximum);
        }
        return text;
    }
    if (!data.hexList) {
        const QString cut = CellText::cutToUtf8Bytes(text, data.maxLength);
        if (cut != text && data.warning)
            warn(tr("valid utf-8 string length %1").arg(data.maxLength));
        return cut;
    }
    // A list of hexadecimal bytes: first every value a byte (the offending
    // character removed, the rest of the list kept), then at most maxLength
    // values.
    QString fixed = text;
    bool valueFault = false;
    for (int at = hexListFault(fixed); at >= 0; at = hexListFault(fixed)) {
        fixed.remove(at, 1);
        valueFault = true;
    }
    if (valueFault && data.warning)
        warn(tr("valid hex value 0x00~0xFF"));
    const QString counted = cutHexListCount(fixed, data.maxLength);
    if (counted != fixed && data.warning)
        warn(tr("valid utf-8 string length %1").arg(data.maxLength));
    return counted;
}

void MultiListCtrl::textChanged(const QString &text)
{
    const int column = senderColumn(WidgetLineEdit);
    if (column < 0)
        return;
    auto *edit = static_cast<QLineEdit *>(cellWidgetData[column].widget);
    const QString corrected = correctLineEditText(column, text);
    if (corrected != text)
        edit->setText(corrected); // reports the corrected text through this slot
    if (cellWidgetData[column].widget == edit)
        emit cellWidgetTextChanged(column, edit->text());
}

void MultiListCtrl::editingFinished()
{
    const int column = senderColumn(WidgetLineEdit);
    if (column < 0)
        return;
    auto *edit = static_cast<QLineEdit *>(cellWidgetData[column].widget);
    const CellWidgetData &data = cellWidgetData[column];
    if (data.maxLength == 0 && (edit->text().isEmpty() || CellText::toInt(edit->text()) < data.minimum)) {
        edit->setText(QString::number(data.minimum));
        emit cellWidgetTextChanged(column, edit->text());
    }
    emit cellWidgetTextEditingFinished(column, edit->text());
}

void MultiListCtrl::comboBoxIndexChanged(int currentIndex)
{
    const int column = senderColumn(WidgetComboBox);
    if (column < 0 || fillingItems || currentIndex == -1)
        return;
    emit cellWidgetComboBoxCurrentIndexChanged(column, currentIndex);
}

void MultiListCtrl::scrollBarValueChanged(int value)
{
    const int column = senderColumn(WidgetScrollBar);
    if (column >= 0)
        emit cellWidgetScrollBarValueChanged(column, value);
}

void MultiListCtrl::timeCtrlValueChanged()
{
    const int column = senderColumn(WidgetTimeCtrl);
    if (column >= 0)
        emit cellWidgetTimeCtrlValueChanged(column, static_cast<TimeCtrl *>(cellWidgetData[column].widget)->getText());
}

void MultiListCtrl::timeCtrlExValueChanged()
{
    const int column = senderColumn(WidgetTimeCtrlEx);
    if (column >= 0)
        emit cellWidgetTimeCtrlExValueChanged(column,
                                              static_cast<TimeCtrlEx *>(cellWidgetData[column].widget)->getText());
}

void MultiListCtrl::temperatureValueChanged(int level, int temperature)
{
    const int column = senderColumn(WidgetSceneTemperatureCtrl);
    if (column >= 0)
        emit cellWidgetTemperatureValueChanged(column, level, temperature);
}

void MultiListCtrl::hslValueChanged(int level, int hue, int saturation)
{
    const int column = senderColumn(WidgetSceneHSLCtrl);
    if (column >= 0)
        emit cellWidgetHSLValueChanged(column, level, hue, saturation);
}
