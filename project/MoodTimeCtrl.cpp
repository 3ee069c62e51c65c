#include "MoodTimeCtrl.h"

#include "controls/CellText.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QVector>

namespace {
constexpr int kMaxPart = 59;
}

MoodTimeCtrl::MoodTimeCtrl(QWidget *parent)
    : QWidget(parent)
{
    auto field = [this] {
        auto *edit = new QtMaterialLineEdit(this);
        edit->setValidator(new QIntValidator(edit));
        connect(edit, &QLineEdit::textChanged, this, &MoodTimeCtrl::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &MoodTimeCtrl::editingFinished);
        return edit;
    };
    m_first = field();
    auto *colon = new QtMaterialLabel(tr(":"), this);
    m_second = field();
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_first, 0, 0);
    grid->addWidget(colon, 0, 1);
    grid->addWidget(m_second, 0, 2);
    grid->setRowStretch(1, 1);
}

QString MoodTimeCtrl::getText() const
{
    return QStringLiteral("%1:%2").arg(CellText::toInt(m_first->text())).arg(CellText::toInt(m_second->text()));
}

void MoodTimeCtrl::setText(const QString &text)
{
    QVector<long long> values;
    CellText::scan(text.toUtf8(), QByteArrayLiteral("%d:%d"), &values);
    m_first->setText(QString::number(values.value(0)));
    m_second->setText(QString::number(values.value(1)));
}

void MoodTimeCtrl::textChanged(const QString &text)
{
    auto *edit = qobject_cast<QtMaterialLineEdit *>(sender());
    if (!edit)
        return;
    if (CellText::toInt(text) > kMaxPart)
        edit->setText(tr("59"));
}

void MoodTimeCtrl::editingFinished()
{
    auto *edit = qobject_cast<QtMaterialLineEdit *>(sender());
    if (edit && edit->text().isEmpty())
        edit->setText(tr("0"));
}
