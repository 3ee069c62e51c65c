#pragma once

#include <QStringList>
#include <QWidget>

// Draws how the relay outputs of a module or panel are wired in one output
// mode: a table with a column per terminal, its number in Roman numerals
// above and its role below.
class DigitalOutputModeDiagramCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit DigitalOutputModeDiagramCtrl(QWidget *parent = nullptr);

    // Replaces the labels with those of the variant (the page's number) and
    // mode, then repaints. May be called from the worker thread: the new list
    // is then handed to the GUI thread whole, together with the repaint.
    void drawWiringDiagram(quint8 variant, quint8 mode);

    static QString arabicToRoman(int n);

    // The untranslated labels of a variant and mode, as drawn left to right.
    static QStringList diagramLabels(quint8 variant, quint8 mode);

    QStringList labels() const { return m_labels; }

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void takeLabels(const QStringList &labels);

private:
    QStringList m_labels;
};
