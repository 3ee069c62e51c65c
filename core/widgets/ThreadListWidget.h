#pragma once

#include <QList>
#include <QListWidget>

#include "core/widgets/ThreadForward.h"

// List widget whose setters worker code may call (see ThreadForward.h).
class ThreadListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ThreadListWidget(QWidget *parent = nullptr);

    using QListWidget::insertItem;
    void clear();
    // The list takes ownership of item when the insertion is applied.
    void insertItem(int row, QListWidgetItem *item);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the items as its changes leave them (see
    // ThreadForward.h).
    int count() const;
    QListWidgetItem *item(int row) const;

public slots:
    void slotClear();
    void slotInsertItem(int row, QListWidgetItem *item);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

private:
    QList<QListWidgetItem *> seed() const;

    mutable ThreadForward::Handoff<QList<QListWidgetItem *>> m_handoff;
};
