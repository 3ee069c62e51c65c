#pragma once

#include "core/tasks/MyDialog.h"

class QCloseEvent;
class QGroupBox;
class MultiListCtrl;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class ThreadLabel;

// The frame of the modal dialogs an output module's pages open: the
// "General" header (address, model, the device's comment and one value of
// the dialog), Exit, and the question before unsaved changes are dropped
// ("Yes" starts the save and keeps the dialog open).
class ModuleDialog : public MyDialog
{
    Q_OBJECT
public:
    ~ModuleDialog() override;

protected:
    ModuleDialog(const char *className, QWidget *parent);

    // The header group: "Subnet ID:", "Device ID:", "Model:" in the first
    // line, "Comment:" and, when given, the extra caption in the second.
    QGroupBox *createHeader(const QString &extraCaption = QString());
    // GUI: fills the header from the device identity and tbl_online.
    void fillHeader(const QString &extraValue = QString());
    // A group box around a table (the table's columns: headers, widths of
    // all but the last).
    QGroupBox *tableBox(const QString &title, QTableWidget *table, const QStringList &headers,
                        const QList<int> &widths);
    // A click on a row of a table with one edited row: closes the open
    // editors into their cells and returns the row to edit, or -1 when the
    // clicked row is the edited one.
    static int moveEditRow(MultiListCtrl *table, QTableWidgetItem *item);
    // The row of the given buttons, then "Save" (startSave) and "Exit".
    QHBoxLayout *saveExitRow(const QList<QPushButton *> &before = {});

    // Unsaved edits that closing would drop.
    virtual bool hasUnsavedChanges() const = 0;
    // Starts the save as the Save button does (nothing while a task runs).
    virtual void startSave() = 0;

    void closeEvent(QCloseEvent *event) override;

    ThreadLabel *headerValue(int index) const { return m_values[index]; }

private:
    ThreadLabel *m_values[5] = {};
};
