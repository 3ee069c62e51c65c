#pragma once

#include "SequenceTemplate0.h"

// The "Sequence" tab of the DMX controller (type 32): the Sequence tab with
// the DMX source (the area's sequence numbers in use, scenes 1 to 99) and
// the "Add" and "Delete" buttons, whose dialogs change the area's sequence
// numbers; the area is read again when either closes.
class SequenceTemplate2 : public SequenceTemplate0
{
    Q_OBJECT
public:
    explicit SequenceTemplate2(QWidget *parent = nullptr);

    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_delete; }

public slots:
    void pushButtonSequenceAdd_clicked();
    void pushButtonSequenceDelete_clicked();

private:
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
};
