#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// The inputs of one task, copied from the page's widgets by the GUI slot
// that starts the task. Worker code reads these values and never a widget.
// A snapshot is filled in the GUI thread before the task starts and not
// changed while it runs, so the worker reads it without locks.
class TaskInput
{
public:
    TaskInput() = default;

    // Plain values.
    TaskInput &set(const QString &key, const QVariant &value);

    // Copies from widgets (GUI thread).
    TaskInput &text(const QString &key, const QLineEdit *edit);
    TaskInput &checked(const QString &key, const QAbstractButton *button);
    // Current index of a combo box, and its current text under key + ".text".
    TaskInput &index(const QString &key, const QComboBox *combo);
    TaskInput &value(const QString &key, const QSpinBox *spin);
    // Every cell's display text, row by row ("" for a cell without item).
    TaskInput &cells(const QString &key, const QTableWidget *table);
    // The selected (current) row, -1 when none, and the user data of its
    // first cell under key + ".key" (a row's record key, never parsed back
    // from the shown text).
    TaskInput &selectedRow(const QString &key, const QTableWidget *table);

    bool contains(const QString &key) const { return m_values.contains(key); }
    bool isEmpty() const { return m_values.isEmpty(); }
    QVariant get(const QString &key) const { return m_values.value(key); }
    QString string(const QString &key) const;
    int number(const QString &key, int defaultValue = 0) const;
    bool flag(const QString &key) const;
    QList<QStringList> table(const QString &key) const;
    // One cell of a table copy; "" outside the copy.
    QString cell(const QString &key, int row, int column) const;

private:
    QHash<QString, QVariant> m_values;
};
