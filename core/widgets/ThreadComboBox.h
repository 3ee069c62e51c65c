#pragma once

#include <QComboBox>
#include <QStringList>
#include <QVariant>

#include "core/widgets/ThreadForward.h"

// Combo box whose setters worker code may call (see ThreadForward.h).
class ThreadComboBox : public QComboBox
{
    Q_OBJECT
public:
    // Minimum width 100 px.
    explicit ThreadComboBox(QWidget *parent = nullptr);

    using QComboBox::addItem;
    void setCurrentIndex(int index);                // -1 selects nothing
    void clear();
    // Appends one entry (no icon); userData carries the entry's code.
    void addItem(const QString &text, const QVariant &userData = QVariant());
    void addItems(const QStringList &texts);
    void removeItem(int index);
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    // In worker code: the entries and the selection as its own changes
    // leave them (see ThreadForward.h).
    int count() const;
    int currentIndex() const;
    QString currentText() const;
    QString itemText(int index) const;
    // The entry's code (Qt::UserRole); other roles are read from the combo.
    QVariant itemData(int index, int role = Qt::UserRole) const;
    QVariant currentData(int role = Qt::UserRole) const;

public slots:
    void slotSetCurrentIndex(int index);
    void slotClear();
    void slotAddItem(const QString &text, const QVariant &userData = QVariant());
    void slotAddItems(const QStringList &texts);
    void slotRemoveItem(int index);
    void slotSetEnabled(bool enabled);
    void slotSetVisible(bool visible);

public:
    // What the combo holds, as worker code sees it.
    struct State
    {
        QStringList texts;
        QVariantList data;
        int current = -1;

        void append(const QStringList &more, const QVariantList &codes);
        void remove(int index);
    };

private:
    State seed() const;

    mutable ThreadForward::Handoff<State> m_handoff;
};
