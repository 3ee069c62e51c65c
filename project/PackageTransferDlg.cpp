#include "PackageTransferDlg.h"

#include "RoundedPanel.h"

#include "platform/Material.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>

namespace {
constexpr int kButtonPreset = 7;
constexpr int kPictureSize = 40;
} // namespace

PackageTransferDlg::PackageTransferDlg(const char *className, const QString &title, const QString &picture,
                                       const QString &instruction, const QString &serverText,
                                       const QString &deviceText, QWidget *parent)
    : ProjectDialog(parent)
{
    setUpForm(className);
    RoundedPanel::makeFrameless(this);
    setWindowTitle(title);
    setMinimumWidth(480);

    m_percent = new QtMaterialLabel(QString(), Material::Overline, this);
    m_close = RoundedPanel::closeButton(this);
    m_picture = new QtMaterialLabel(this);
    m_picture->setPixmap(
        QPixmap(picture).scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_instruction = new QtMaterialLabel(instruction, this);
    m_server = new QtMaterialFlatButton(serverText, kButtonPreset, this);
    m_server->setBackgroundColor(QColor(227, 81, 81));
    m_device = new QtMaterialFlatButton(deviceText, kButtonPreset, this);

    auto *top = new QGridLayout;
    top->addWidget(m_percent, 0, 0, Qt::AlignLeft);
    top->addWidget(m_close, 0, 1, Qt::AlignRight | Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addWidget(m_server);
    buttons->addWidget(m_device);

    m_layout = new QGridLayout(this);
    m_layout->setSpacing(20);
    m_layout->addLayout(top, 0, 0);
    m_layout->addWidget(m_picture, 1, 0, Qt::AlignCenter);
    m_layout->addWidget(m_instruction, 2, 0, Qt::AlignCenter);
    m_layout->addLayout(buttons, 4, 0);
    m_layout->setRowStretch(5, 1);

    connect(m_close, &QAbstractButton::clicked, this, &QWidget::close);
}

void PackageTransferDlg::placeContent(QLayout *content)
{
    m_layout->addLayout(content, 3, 0);
}

void PackageTransferDlg::placeContent(QWidget *content)
{
    m_layout->addWidget(content, 3, 0);
}

void PackageTransferDlg::slotsReplyPercent(int percent)
{
    m_percent->setText(QString::asprintf("%d%%", percent));
}

void PackageTransferDlg::paintEvent(QPaintEvent *event)
{
    RoundedPanel::paint(this, RoundedPanel::panel());
    ProjectDialog::paintEvent(event);
}
