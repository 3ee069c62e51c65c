#pragma once

#include "ModuleDialog.h"

class EditListCtrl;
class ThreadTableWidget;

// "Area Comment": the module's area remarks edited in place and each changed
// one written with 0xF00C (area number, then the remark cut to 20 UTF-8
// bytes on a character boundary and padded with zeros). A written remark
// goes into the page's area table at once; on the DMX controller every
// listed area's app-project row follows the remark.
class AreaCommentDlg : public ModuleDialog
{
    Q_OBJECT
public:
    explicit AreaCommentDlg(QWidget *parent = nullptr);

    // Handed in by the page before initDlgCtrl.
    ThreadTableWidget *pageAreaTable = nullptr;

    void initDlgCtrl();
    void threadWork() override;

    EditListCtrl *remarkTable() const { return m_table; }
    bool commentChanged() const { return m_commentChanged; }

    // The 0xF00C data of an area's remark.
    static QByteArray remarkData(int area, const QString &remark);

public slots:
    void pushButtonOk_clicked();
    void listCtrlDataChanged();

protected:
    bool hasUnsavedChanges() const override { return m_commentChanged; }
    void startSave() override;

private:
    EditListCtrl *m_table = nullptr;
    bool m_commentChanged = false;
};
