#pragma once

#include "ModuleDialog.h"

#include "controls/MultiListCtrl.h"

#include <QPair>
#include <QStringList>

class QCheckBox;
class QTableWidgetItem;
class ThreadTableWidget;

// The frame of the channel-setting dialogs: the header with the current
// area, a "Synchronously Modify" box, the channels of the current area with
// one value column edited by a cell editor, Save and Exit. Save writes the
// setting of every channel of the module in one request: the page's list as
// read, the dialog's rows over it. Only a confirmed write updates the page's
// list and table. A member states its texts, its request and how a value
// text becomes the device's value.
class ChannelSettingDlg : public ModuleDialog
{
    Q_OBJECT
public:
    ~ChannelSettingDlg() override;

    // Handed in by the page before initDlgCtrl.
    ThreadTableWidget *pageChannelTable = nullptr;
    QString currentArea;
    QStringList *pageList = nullptr;     // written
    QStringList *otherList = nullptr;    // compared with (limits)
    bool intensity255 = false;

    void initDlgCtrl();
    void threadWork() override;

    MultiListCtrl *table() const { return m_table; }
    QCheckBox *syncBox() const { return m_sync; }
    bool dataChanged() const { return m_dataChanged; }
    // Column of the values in the dialog's table.
    static constexpr int ValueColumn = 2;

public slots:
    void tableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonOk_clicked();

protected:
    struct Texts {
        QString title;
        QString syncText;
        QString groupTitle;
        QString valueHeader;
    };
    struct Write {
        quint16 op;
        int selector;              // -1: none; else the first data byte (echoed)
        const char *timeOut;       // no reply (translated when shown)
        const char *failure;       // result byte not 0xF8
    };
    ChannelSettingDlg(const char *className, QWidget *parent, const Texts &texts, const Write &write);

    // The value text of row `row` (channel `channel`) when the dialog opens.
    virtual QString initialValue(int row, int channel) const;
    // Page column that shows the setting (-1: none).
    virtual int pageColumn() const = 0;
    // GUI: opens the member's editor in the value cell of `row`.
    virtual void openEditor(int row) = 0;
    // A changed editor value as the text the cells hold (may correct it).
    virtual QString editorText(const QString &value);
    // Worker: the device value of a text.
    virtual int deviceValue(const QString &text) const = 0;
    // Worker: two bytes per channel.
    virtual bool sixteenBit() const { return false; }
    // Worker: a refusal before anything is sent ("" when the rows pass).
    virtual QString checkRows(const QList<QPair<int, QString>> &rows, const QStringList &other) const;

    bool hasUnsavedChanges() const override { return m_dataChanged; }
    void startSave() override;

    void editorValueChanged(int column, const QString &value);

private:
    MultiListCtrl *m_table = nullptr;
    QCheckBox *m_sync = nullptr;
    Write m_write;
    bool m_dataChanged = false;
};
