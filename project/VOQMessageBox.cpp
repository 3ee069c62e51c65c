#include "VOQMessageBox.h"

#include "RoundedPanel.h"

#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialLabel.h"

#include <QGridLayout>

namespace {
constexpr int kOkPreset = 7;       // raised, primary
constexpr int kCancelPreset = 5;   // outlined, secondary
constexpr int kLoneOkWidth = 100;
} // namespace

VOQMessageBox::VOQMessageBox(const QString &text, int width, int height, int type, QWidget *parent)
    : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("VOQMessageBox"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    RoundedPanel::makeFrameless(this);

    m_message = new QtMaterialLabel(text, this);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);

    m_close = RoundedPanel::closeButton(this);
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);

    auto *buttons = new QGridLayout;
    buttons->setSizeConstraint(QLayout::SetNoConstraint);
    m_ok = new QtMaterialFlatButton(tr("Ok"), kOkPreset, this);
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    if (type == OkCancel || type == CancelOk) {
        m_cancel = new QtMaterialFlatButton(tr("Cancel"), kCancelPreset, this);
        connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
        buttons->addWidget(type == OkCancel ? m_ok : m_cancel, 0, 0);
        buttons->addWidget(type == OkCancel ? m_cancel : m_ok, 0, 1);
    } else {
        m_ok->setFixedWidth(kLoneOkWidth);
        buttons->addWidget(m_ok, 0, 0, Qt::AlignRight);
    }
    buttons->setRowStretch(1, 1);

    auto *main = new QGridLayout(this);
    main->setSizeConstraint(QLayout::SetNoConstraint);
    main->addWidget(m_close, 0, 0, Qt::AlignRight | Qt::AlignTop);
    main->addWidget(m_message, 1, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    main->addLayout(buttons, 2, 0);
    main->setRowStretch(1, 1);

    // The size asked for, as it is: a long text wraps inside it.
    QWidget::setFixedSize(width, height);
    setWindowTitle(tr("Info"));
}

void VOQMessageBox::paintEvent(QPaintEvent *event)
{
    RoundedPanel::paint(this, RoundedPanel::panel());
    ProjectDialog::paintEvent(event);
}
