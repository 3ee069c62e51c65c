#pragma once

#include <QListWidget>

// List widget whose setters worker code may call (see ThreadForward.h).
class ThreadListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ThreadListWidget(QWidget *parent = nullptr);

    using QListWidget::insertItem;
    void clear();                                   // pauses
    // The list takes ownership of item when the insertion is applied.
    void insertItem(int row, QListWidgetItem *item); // pauses
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

public slots:
    void slotClear();
    void slotInsertItem(int row, QListWidgetItem *item);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);
};
