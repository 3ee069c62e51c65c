#pragma once

#include "SequenceNumbersDlg.h"

class QPushButton;
class QTableWidgetItem;
class ThreadLabel;
class ThreadTableWidget;

// "Delete Sequence": lists every number of the area with its remark and
// whether it is in use, and removes the checked ones, which must end the
// area's run without a gap: a sequence in use is deleted (0xF06B) and its
// number released (0xF072), a free number only released.
class SequenceDeleteDlg : public SequenceNumbersDlg
{
    Q_OBJECT
public:
    explicit SequenceDeleteDlg(QWidget *parent = nullptr);

    ThreadTableWidget *sequenceTable() const { return m_table; }
    QString countText() const;
    QPushButton *button(const char *name) const;

public slots:
    void sequenceTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonSelectAll_clicked();
    void pushButtonSelectNone_clicked();
    void pushButtonOk_clicked();

protected:
    void startSave() override { pushButtonOk_clicked(); }
    void resetDlgCtrl() override;
    bool readArea() override;
    void change() override;

private:
    void checkAll(bool checked);
    // Worker: the remark of a sequence (0xF028); false without a reply.
    bool getSequenceRemark(int number, QString &remark);

    ThreadLabel *m_countLabel = nullptr;
    ThreadTableWidget *m_table = nullptr;
};
