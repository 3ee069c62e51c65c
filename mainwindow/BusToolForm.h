#pragma once

class QDialog;
class QGroupBox;
class QLayout;
class QTableWidget;
class QWidget;

// Pieces shared by the forms of the bus tool dialogs.
namespace BusToolForm {

// A table column: untranslated header and width in pixels (0: the default,
// or the rest for the last column).
struct Column {
    const char *header;
    int width;
};

// Headers, translated in the dialog's context, and widths.
void setColumns(QTableWidget *table, const Column *columns, int count, const char *context);
template<int N>
void setColumns(QTableWidget *table, const Column (&columns)[N], const char *context)
{
    setColumns(table, columns, N, context);
}

// The list dialogs' layout, top to bottom: the row of controls, the count
// label and the result group holding the table, which takes the height.
// Minimum size 1280 x 728.
void layOutList(QDialog *dialog, QLayout *top, QWidget *count, QGroupBox *result, QTableWidget *table);

} // namespace BusToolForm
