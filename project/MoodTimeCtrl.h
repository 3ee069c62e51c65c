#pragma once

#include <QWidget>

class QtMaterialLineEdit;

// A running time of the mood command pages: two number fields separated by
// a colon, each kept at or below 59 while typed, "0" when left empty.
class MoodTimeCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit MoodTimeCtrl(QWidget *parent = nullptr);

    // "%d:%d" of the two fields (an empty or unreadable field reads 0).
    QString getText() const;
    // Two numbers from "%d:%d"; a number that cannot be read is written 0.
    void setText(const QString &text);

    QtMaterialLineEdit *firstField() const { return m_first; }
    QtMaterialLineEdit *secondField() const { return m_second; }

public slots:
    void textChanged(const QString &text);
    void editingFinished();

private:
    QtMaterialLineEdit *m_first;
    QtMaterialLineEdit *m_second;
};
