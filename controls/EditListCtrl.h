#pragma once

// A list table whose chosen columns are edited in place: a double click puts
// a line edit into the cell, the text is corrected while it is typed and when
// editing ends, and 10 ms after editing ends the text goes back into the cell
// and the line edit is removed. A column holds a text of at most a number of
// UTF-8 bytes, a decimal number within bounds, or two hexadecimal digits.
//
// AllowEmptyIntValidator and AllowEmptyRegExpValidator are the validators of
// those line edits: they accept the empty text, so that a field can be
// cleared before a new value is typed.

#include <QIntValidator>
#include <QRegExpValidator>

#include "core/widgets/ThreadTableWidget.h"

class QLineEdit;
class QTimer;

class AllowEmptyIntValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;
    QValidator::State validate(QString &input, int &pos) const override;
};

class AllowEmptyRegExpValidator : public QRegExpValidator
{
public:
    using QRegExpValidator::QRegExpValidator;
    QValidator::State validate(QString &input, int &pos) const override;
};

class EditListCtrl : public ThreadTableWidget
{
    Q_OBJECT
public:
    struct CellWidgetData
    {
        QLineEdit *editor = nullptr;
        bool numeric = false;
        bool editable = false;
        bool reserved = false;
        bool hex = false;
        quint32 minimum = 0;
        quint32 maximum = 255;
        int maxLength = 0;
    };

    explicit EditListCtrl(int columns);
    ~EditListCtrl() override;

    void setCellWidgetData(int column, bool numeric, unsigned minimum, unsigned maximum, int maxLength,
                           bool reserved, bool hex);
    void createCellWidget(int row, int column);
    void destroyColumn(int row, int column);
    void destroyFullRow(int row);

    CellWidgetData cellWidgetData[15];
    QTimer *destroyTimer;
    int editColumnCount = 15;
    int editRow = -1;

signals:
    void listCtrlDataChanged(QString text, int column);

public slots:
    void cellDoubleClicked(int row, int column);
    void textChanged(const QString &text);
    void editingFinished();
    void delayDestory();

private:
    bool validColumn(int column) const { return column >= 0 && column < editColumnCount; }
    bool validRow(int row) const { return row >= 0 && row < rowCount(); }
    void closeEditRow();
    int senderColumn() const;
    void setCellText(int row, int column, const QString &text);
};
