#include "core/tasks/TaskInput.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

TaskInput &TaskInput::set(const QString &key, const QVariant &value)
{
    m_values.insert(key, value);
    return *this;
}

TaskInput &TaskInput::text(const QString &key, const QLineEdit *edit)
{
    return set(key, edit ? edit->text() : QString());
}

TaskInput &TaskInput::checked(const QString &key, const QAbstractButton *button)
{
    return set(key, button ? button->isChecked() : false);
}

TaskInput &TaskInput::index(const QString &key, const QComboBox *combo)
{
    set(key + QStringLiteral(".text"), combo ? combo->currentText() : QString());
    return set(key, combo ? combo->currentIndex() : -1);
}

TaskInput &TaskInput::value(const QString &key, const QSpinBox *spin)
{
    return set(key, spin ? spin->value() : 0);
}

TaskInput &TaskInput::cells(const QString &key, const QTableWidget *table)
{
    QVariantList rows;
    if (table) {
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem *item = table->item(r, c);
                row << (item ? item->text() : QString());
            }
            rows << row;
        }
    }
    return set(key, rows);
}

TaskInput &TaskInput::selectedRow(const QString &key, const QTableWidget *table)
{
    int row = -1;
    QVariant rowKey;
    if (table) {
        const QList<QTableWidgetItem *> selected = table->selectedItems();
        row = selected.isEmpty() ? table->currentRow() : selected.first()->row();
        if (row >= 0 && row < table->rowCount()) {
            if (const QTableWidgetItem *first = table->item(row, 0))
                rowKey = first->data(Qt::UserRole);
        } else {
            row = -1;
        }
    }
    set(key + QStringLiteral(".key"), rowKey);
    return set(key, row);
}

QString TaskInput::string(const QString &key) const
{
    return m_values.value(key).toString();
}

int TaskInput::number(const QString &key, int defaultValue) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return defaultValue;
    bool ok = false;
    const int v = it->toInt(&ok);
    return ok ? v : defaultValue;
}

bool TaskInput::flag(const QString &key) const
{
    return m_values.value(key).toBool();
}

QList<QStringList> TaskInput::table(const QString &key) const
{
    QList<QStringList> out;
    for (const QVariant &row : m_values.value(key).toList())
        out << row.toStringList();
    return out;
}

QString TaskInput::cell(const QString &key, int row, int column) const
{
    const QVariantList rows = m_values.value(key).toList();
    if (row < 0 || row >= rows.size())
        return QString();
    const QStringList r = rows.at(row).toStringList();
    return column >= 0 && column < r.size() ? r.at(column) : QString();
}
