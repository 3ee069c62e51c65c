#include "SceneHSLCtrl.h"

#include "CellText.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

QLineEdit *caption(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setEnabled(false);
    edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return edit;
}

} // namespace

SceneHSLCtrl::SceneHSLCtrl(int height)
    : QWidget(nullptr)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    QLineEdit *levelCaption = caption(tr("Level:"), this);
    levelEdit = new QLineEdit(QStringLiteral("0"), this);
    QLineEdit *hueCaption = caption(tr("Hue:"), this);
    hueEdit = new QLineEdit(QStringLiteral("0"), this);
    QLineEdit *saturationCaption = caption(tr("Saturation:"), this);
    saturationCaption->setMinimumWidth(100);
    saturationEdit = new QLineEdit(QStringLiteral("0"), this);
    colorLabel = new QLabel(QString(), this);
    colorLabel->setAutoFillBackground(true);
    colorLabel->setStyleSheet(QStringLiteral("QLabel{background-color: black;}"));
    colorLabel->installEventFilter(this);

    const QList<QWidget *> children{levelCaption, levelEdit, hueCaption, hueEdit,
                                    saturationCaption, saturationEdit, colorLabel};
    for (QWidget *child : children) {
        child->setMinimumHeight(height);
        layout->addWidget(child, child == colorLabel ? 4 : 1);
    }

    for (QLineEdit *edit : {levelEdit, hueEdit, saturationEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &SceneHSLCtrl::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &SceneHSLCtrl::editingFinished);
    }
}

int SceneHSLCtrl::getLevel()
{
    return CellText::toInt(levelEdit->text());
}

int SceneHSLCtrl::getHue()
{
    return CellText::toInt(hueEdit->text());
}

int SceneHSLCtrl::getSaturation()
{
    return CellText::toInt(saturationEdit->text());
}

void SceneHSLCtrl::setValue(int level, int hue, int saturation)
{
    levelEdit->setText(QString::number(level));
    hueEdit->setText(QString::number(hue));
    saturationEdit->setText(QString::number(saturation));
    // The fields hold the values clamped to their ranges; the swatch shows
    // those, not the arguments as given.
    paintSwatch(fieldColour());
}

// The colour the three fields stand for: level 100 is the full colour of the
// hue (lightness 120 of 240), level 0 black.
QColor SceneHSLCtrl::fieldColour()
{
    unsigned char red = 0, green = 0, blue = 0;
    HSL2RGB(static_cast<float>(getHue()), static_cast<float>(getSaturation()),
            static_cast<float>(getLevel() * 120) / 100.0f, &red, &green, &blue);
    return QColor(red, green, blue);
}

void SceneHSLCtrl::paintSwatch(const QColor &colour)
{
    colorLabel->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(%1,%2,%3);}")
                                  .arg(colour.red())
                                  .arg(colour.green())
                                  .arg(colour.blue()));
}

void SceneHSLCtrl::textChanged(const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const int value = CellText::toInt(text);
    if (edit == levelEdit && value > 100)
        levelEdit->setText(QStringLiteral("100"));
    else if (edit == hueEdit && value > 240)
        hueEdit->setText(QStringLiteral("240"));
    else if (edit == saturationEdit && value > 240)
        saturationEdit->setText(QStringLiteral("240"));
    paintSwatch(fieldColour());
    emit hslValueChanged(getLevel(), getHue(), getSaturation());
}

void SceneHSLCtrl::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
    paintSwatch(fieldColour());
    emit hslValueChanged(getLevel(), getHue(), getSaturation());
}

bool SceneHSLCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == colorLabel && event->type() == QEvent::MouseButtonPress) {
        const QColor chosen = Prompts::getColor(fieldColour(), this, QString());
        if (chosen.isValid()) {
            float hue = 0, saturation = 0, lightness = 0;
            RGB2HSL(static_cast<unsigned char>(chosen.red()), static_cast<unsigned char>(chosen.green()),
                    static_cast<unsigned char>(chosen.blue()), &hue, &saturation, &lightness);
            hueEdit->setText(QString::number(static_cast<int>(hue)));
            saturationEdit->setText(QString::number(static_cast<int>(saturation)));
            levelEdit->setText(QString::number(std::min(static_cast<int>(lightness * 100.0f / 120.0f), 100)));
            // The chooser may pick a tint lighter than the fields can
            // express; the swatch shows the chosen colour itself.
            paintSwatch(chosen);
        }
    }
    return QWidget::eventFilter(watched, event);
}
