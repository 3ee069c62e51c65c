#pragma once

#include "SequenceNumbersDlg.h"

class QPushButton;
class ThreadLabel;
class ThreadLineEdit;

// "Add Sequence In Current Area": shows the area's used and free numbers and
// the controller's remaining space, and appends the typed count of new
// numbers to the area (0xF069 each, then the 0x0018 reset of the new
// sequence). The count never lets a number pass 255.
class SequenceAddDlg : public SequenceNumbersDlg
{
    Q_OBJECT
public:
    explicit SequenceAddDlg(QWidget *parent = nullptr);

    ThreadLineEdit *countField() const { return m_count; }
    QString usedText() const;
    QString freeText() const;
    QString totalityText() const;
    QString spaceText() const;
    QPushButton *saveButton() const;

public slots:
    void textChanged(const QString &text);
    void editingFinished();
    void pushButtonOk_clicked();

protected:
    void startSave() override { pushButtonOk_clicked(); }
    void resetDlgCtrl() override;
    bool readArea() override;
    void change() override;

private:
    ThreadLineEdit *m_count = nullptr;
    ThreadLabel *m_used = nullptr;
    ThreadLabel *m_free = nullptr;
    ThreadLabel *m_totality = nullptr;
    ThreadLabel *m_space = nullptr;
};
