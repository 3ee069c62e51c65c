#pragma once

// The settings table of the device pages: every cell holds text, and the row
// being edited carries one editor per editable column (line edit, combo box,
// slider value, time entries, scene colour editors). Each editor starts from
// its cell's text and writes its value back, followed by the column's unit
// suffix, when the row is left. Line edits correct what is typed against the
// column's limits. Every change is reported by a signal carrying the column.

#include <QPair>
#include <QString>
#include <QStringList>

#include "core/widgets/ThreadTableWidget.h"

class QLineEdit;

class MultiListCtrl : public ThreadTableWidget
{
    Q_OBJECT
public:
    enum widgetType {
        WidgetNone = 0,
        WidgetLineEdit = 1,
        WidgetComboBox = 2,
        WidgetScrollBar = 3,
        WidgetTimeCtrl = 4,
        WidgetTimeCtrlEx = 5,
        WidgetSceneHSLCtrl = 6,
        WidgetSceneTemperatureCtrl = 7,
    };

    struct CellWidgetData
    {
        QWidget *widget = nullptr;
        QString suffix = tr("");
        QString separator = tr(":");
        int type = WidgetNone;
        bool warning = false;
        bool hexList = false;
        int minimum = 0;
        int maximum = 255;
        int maxLength = 0;
        QPair<int, int> spinRanges[3] = {{0, 59}, {0, 59}, {0, 9}};
    };

    explicit MultiListCtrl(int columns);
    ~MultiListCtrl() override;

    void setCellWidgetData(int column, bool warning, int minimum, int maximum, QString suffix, int maxLength,
                           QString separator, int spin0Min, int spin0Max, int spin1Min, int spin1Max,
                           int spin2Min, int spin2Max, bool hexList);

    void createCellWidget(int row, int column, widgetType type);
    void setValidator(int column, QString pattern);
    void destroyColumn(int row, int column);
    void destroyFullRow(int row);

    void addItems(int column, QStringList texts);
    void addItems(int column, QStringList texts, QStringList values);
    void autoSetCurrentIndex(int row, int column);
    void autoSetCurrentIndexExtend(int row, int column);
    int getCurrentIndex(int column);
    QString getCurrentText(int column);

    QString getItemText(int row, int column);

    bool fillingItems = false;
    CellWidgetData cellWidgetData[15];
    int editColumnCount = 15;
    int editRow = -1;

signals:
    void cellWidgetTextChanged(int column, QString value);
    void cellWidgetTextEditingFinished(int column, QString value);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetScrollBarValueChanged(int column, int value);
    void cellWidgetTimeCtrlValueChanged(int column, QString value);
    void cellWidgetTimeCtrlExValueChanged(int column, QString value);
    void cellWidgetTemperatureValueChanged(int column, int level, int temperature);
    void cellWidgetHSLValueChanged(int column, int level, int hue, int saturation);

private slots:
    void textChanged(const QString &text);
    void editingFinished();
    void comboBoxIndexChanged(int currentIndex);
    void scrollBarValueChanged(int value);
    void timeCtrlValueChanged();
    void timeCtrlExValueChanged();
    void temperatureValueChanged(int level, int temperature);
    void hslValueChanged(int level, int hue, int saturation);

private:
    bool validColumn(int column) const { return column >= 0 && column < editColumnCount; }
    bool validRow(int row) const { return row >= 0 && row < rowCount(); }
    // The column whose editor is the sender and is of the given kind; -1 for none.
    int senderColumn(widgetType kind) const;
    // The cell's display text with the column's suffix cut off.
    QString cellText(int row, int column);
    void setCellText(int row, int column, const QString &text);
    void warn(const QString &text);
    // Corrects the text of a line edit of the column: the text to show.
    QString correctLineEditText(int column, const QString &text);
    void selectEntry(int row, int column, bool byValue);
    // Takes the editor of the column out of the cell and deletes it.
    void releaseEditor(int row, int column);
};
