#include "DigitalOutputModeDiagramCtrl.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>

namespace {

struct ModeLabels
{
    quint8 mode;
    const char *labels[5];
};

struct VariantDiagram
{
    quint8 variant;
    int columns;
    ModeLabels modes[6];
    int modeCount;
};

// Every wiring diagram: per page variant its number of terminals and, per
// output mode it draws, the role of each terminal from left to right. A mode
// not listed draws the terminals with an empty lower row. Variants not listed
// use the first row.
const VariantDiagram kDiagrams[] = {
    {0, 3, {{5, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Cool"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Low"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "High")}}}, 1},
    {1, 3, {{1, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3")}},
            {2, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Low"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Medium"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "High")}},
            {3, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Cool"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Heat"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "FAN")}},
            {4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3")}}}, 4},
    {2, 2, {{1, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH2")}},
            {4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open")}}}, 2},
    {3, 3, {{1, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3")}},
            {4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3")}}}, 2},
    {4, 4, {{1, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH4")}},
            {13, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close 1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open 1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close 2"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open 2")}},
            {14, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH4")}}}, 3},
    {5, 3, {{1, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3")}},
            {2, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G3")}},
            {4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3")}},
            {5, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "H\u2082O"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G3")}},
            {15, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Y"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "W")}}}, 5},
    {6, 4, {{1, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH4")}},
            {7, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Y"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G3")}},
            {8, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "W"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G3")}},
            {16, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Y"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "W"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "O/B")}}}, 4},
    {7, 5, {{1, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH4"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH5")}},
            {17, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Y1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "W1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "O/B"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "*")}},
            {18, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G2"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G3"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Y1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "W1")}},
            {19, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "*"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "*"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "*"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "*"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "*")}}}, 4},
    {8, 5, {{1, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH4"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH5")}},
            {17, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Y1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "W1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "O/B"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "*")}},
            {18, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G2"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G3"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Y1"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "W1")}}}, 3},
    {9, 3, {{1, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH1"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH2"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3")}},
            {2, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Low"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Medium"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "High")}},
            {4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "CH3")}},
            {5, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Cool"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Low"),
                 QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "High")}},
            {15, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "G"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Y"),
                  QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "W")}}}, 5},
};

const VariantDiagram &diagramOf(quint8 variant)
{
    for (const VariantDiagram &d : kDiagrams) {
        if (d.variant == variant)
            return d;
    }
    return kDiagrams[0];
}

const int kMargin = 20;
const int kTop = 10;

} // namespace

DigitalOutputModeDiagramCtrl::DigitalOutputModeDiagramCtrl(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(100);
}

namespace {

// The source texts of one diagram, one per terminal; null for an empty cell.
QVector<const char *> labelSources(quint8 variant, quint8 mode)
{
    const VariantDiagram &d = diagramOf(variant);
    QVector<const char *> sources(d.columns, nullptr);
    for (int m = 0; m < d.modeCount; ++m) {
        if (d.modes[m].mode == mode) {
            for (int i = 0; i < d.columns; ++i)
                sources[i] = d.modes[m].labels[i];
        }
    }
    return sources;
}

} // namespace

QStringList DigitalOutputModeDiagramCtrl::diagramLabels(quint8 variant, quint8 mode)
{
    QStringList labels;
    for (const char *source : labelSources(variant, mode))
        labels << QString::fromUtf8(source);
    return labels;
}

void DigitalOutputModeDiagramCtrl::drawWiringDiagram(quint8 variant, quint8 mode)
{
    QStringList labels;
    for (const char *source : labelSources(variant, mode))
        labels << (source ? QCoreApplication::translate("DigitalOutputModeDiagramCtrl", source) : QString());
    // In the GUI thread the list is taken and painted at once; from any
    // other thread the whole list travels with the queued repaint.
    QMetaObject::invokeMethod(this, "takeLabels", Qt::AutoConnection, Q_ARG(QStringList, labels));
}

void DigitalOutputModeDiagramCtrl::takeLabels(const QStringList &labels)
{
    m_labels = labels;
    repaint();
}

QString DigitalOutputModeDiagramCtrl::arabicToRoman(int n)
{
    static const struct
    {
        int value;
        const char *text;
    } kPairs[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                  {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},   {1, "I"}};
    QString roman;
    if (n < 1 || n > 3999)
        return roman;
    for (const auto &pair : kPairs) {
        while (n >= pair.value) {
            roman += QLatin1String(pair.text);
            n -= pair.value;
        }
    }
    return roman;
}

void DigitalOutputModeDiagramCtrl::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(31, 41, 51));
        if (!m_labels.isEmpty()) {
            const int right = width() - 1;
            const int bottom = height() - 1;
            const int middle = (bottom + 1) / 2;
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine));

            painter.drawLine(kMargin, kTop, right - kMargin, kTop);
            painter.drawLine(kMargin, middle, right - kMargin, middle);
            painter.drawLine(kMargin, bottom - kTop, right - kMargin, bottom - kTop);

            const int n = m_labels.size();
            const int step = (right - 2 * kMargin + 1) / n;
            for (int j = 0; j <= n; ++j)
                painter.drawLine(kMargin + j * step, kTop, kMargin + j * step, bottom - kTop);

            const int h = (bottom - 19) / 2;
            const QFontMetrics metrics(painter.font());
            for (int i = 0; i < n; ++i) {
                const int x = kMargin + i * step;
                painter.drawText(QRect(x, kTop, step, h), Qt::AlignCenter,
                                 metrics.elidedText(arabicToRoman(i + 1), Qt::ElideRight, step));
                painter.drawText(QRect(x, middle, step, h), Qt::AlignCenter,
                                 metrics.elidedText(m_labels.at(i), Qt::ElideRight, step));
            }
        }
    }
    QWidget::paintEvent(event);
}
