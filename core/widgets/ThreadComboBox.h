#pragma once

#include <QComboBox>
#include <QStringList>
#include <QVariant>

// Combo box whose setters worker code may call (see ThreadForward.h).
class ThreadComboBox : public QComboBox
{
    Q_OBJECT
public:
    // Minimum width 100 px.
    explicit ThreadComboBox(QWidget *parent = nullptr);

    using QComboBox::addItem;
    void setCurrentIndex(int index);                // pauses; -1 selects nothing
    void clear();                                   // pauses
    // Appends one entry (no icon); userData carries the entry's code.
    void addItem(const QString &text, const QVariant &userData = QVariant()); // pauses
    void addItems(const QStringList &texts);        // pauses
    void removeItem(int index);                     // pauses
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

public slots:
    void slotSetCurrentIndex(int index);
    void slotClear();
    void slotAddItem(const QString &text, const QVariant &userData = QVariant());
    void slotAddItems(const QStringList &texts);
    void slotRemoveItem(int index);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);
};
