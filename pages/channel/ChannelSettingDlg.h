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

// "Load Type": names from tbl_mode_data (type 3) in a combo box; 0xF014.
class ChannelLoadTypeDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelLoadTypeDlg(QWidget *parent = nullptr);
    // The stored code of a load-type name; 0 ("Undefined") when unknown.
    static int getLoadType(const QString &name);

protected:
    QString initialValue(int row, int channel) const override;
    int pageColumn() const override { return 2; }
    void openEditor(int row) override;
    int deviceValue(const QString &text) const override { return getLoadType(text); }
};

// "Lowest Limit" / "Highest Limit": whole numbers 0-100 (0-255 on that
// scale); 0xF018 with selector 0 or 1, refused while a lowest limit would
// lie above the highest.
class ChannelLimitDlg : public ChannelSettingDlg
{
    Q_OBJECT
protected:
    ChannelLimitDlg(const char *className, QWidget *parent, const Texts &texts, const Write &write, bool lowest);
    int pageColumn() const override;
    void openEditor(int row) override;
    int deviceValue(const QString &text) const override;
    QString checkRows(const QList<QPair<int, QString>> &rows, const QStringList &other) const override;

private:
    bool m_lowest;
};

class ChannelLowerLimitDlg : public ChannelLimitDlg
{
    Q_OBJECT
public:
    explicit ChannelLowerLimitDlg(QWidget *parent = nullptr);
};

class ChannelHigherLimitDlg : public ChannelLimitDlg
{
    Q_OBJECT
public:
    explicit ChannelHigherLimitDlg(QWidget *parent = nullptr);
};

// "Protection Delay": whole minutes 0-60 on a scroll bar; 0xF041.
class ChannelProtectionDelayDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelProtectionDelayDlg(QWidget *parent = nullptr);

protected:
    QString initialValue(int row, int channel) const override;
    int pageColumn() const override { return 4; }
    void openEditor(int row) override;
    int deviceValue(const QString &text) const override { return text.trimmed().toInt(); }
};

// "Switch On Delay": seconds and tenths; one byte per channel (at most
// 25.0 s) or, from the firmware that speaks it, two (at most 6553.0 s);
// 0xF04F.
class ChannelSwitchOnDelayDlg : public ChannelSettingDlg
{
    Q_OBJECT
public:
    explicit ChannelSwitchOnDelayDlg(QWidget *parent = nullptr);
    bool isNewProtocolSwitchOndelay() const;
    static int getSwitchDelayValue(const QString &text);

protected:
    QString initialValue(int row, int channel) const override;
    int pageColumn() const override { return 3; }
    void openEditor(int row) override;
    QString editorText(const QString &value) override;
    int deviceValue(const QString &text) const override { return getSwitchDelayValue(text); }
    bool sixteenBit() const override { return isNewProtocolSwitchOndelay(); }
};
