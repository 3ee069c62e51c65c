#pragma once

#include "pages/channel/ModuleDialog.h"

class EditListCtrl;
class ThreadTableWidget;

// The remark dialogs of an area's scenes and sequences: the opener's
// remarks edited in place, each changed one written (area, number, 20 bytes
// of UTF-8) in table order, the first failure ending the save. A remark the
// module acknowledged goes into the opener's table at once. The twins state
// their texts, the write and whether the app project keeps the remarks.
class RemarkCommentDlg : public ModuleDialog
{
    Q_OBJECT
public:
    struct Kind {
        const char *className;
        const char *title;        // window title
        const char *groupTitle;   // the table's group
        const char *numberHeader; // column 0
        quint16 writeOp;
        bool mirrorsProject;      // app-project rows of the DMX controller
    };

    // Handed in by the opener before initDlgCtrl.
    ThreadTableWidget *ownerTable = nullptr;
    QString currentArea;
    int areaNo = 0;

    void initDlgCtrl();
    void threadWork() override;

    EditListCtrl *remarkTable() const { return m_table; }
    bool isChanged() const { return m_isChanged; }

public slots:
    void pushButtonOk_clicked();
    void listCtrlDataChanged();

protected:
    RemarkCommentDlg(const Kind &kind, QWidget *parent);
    bool hasUnsavedChanges() const override { return m_isChanged; }
    void startSave() override { pushButtonOk_clicked(); }

private:
    const Kind &m_kind;
    EditListCtrl *m_table = nullptr;
    bool m_isChanged = false;
};

class SceneCommentDlg : public RemarkCommentDlg
{
    Q_OBJECT
public:
    explicit SceneCommentDlg(QWidget *parent = nullptr);
};

class SequenceCommentDlg : public RemarkCommentDlg
{
    Q_OBJECT
public:
    explicit SequenceCommentDlg(QWidget *parent = nullptr);
};
