#include "ProjectSettingItem.h"

#include "RoundedPanel.h"

#include "platform/QtMaterialCheckBox.h"
#include "platform/QtMaterialIconButton.h"
#include "platform/QtMaterialLabel.h"

#include <QGridLayout>
#include <QPixmap>

ProjectSettingItem::ProjectSettingItem(const QString &projectName, bool current, QWidget *parent)
    : DynamicWidget(RoundedPanel::addTile(), parent)
{
    m_check = new QtMaterialCheckBox(this);
    m_home = new QtMaterialLabel(this);
    m_home->setFixedSize(24, 24);
    m_home->setScaledContents(true);
    m_home->setPixmap(QPixmap(QStringLiteral(":/myImages/png/project/icon-navigation-home.png")));
    m_name = new QtMaterialLabel(projectName, Material::H6, this);
    m_name->setTextFormat(Qt::PlainText);
    if (!current) {
        m_delete = RoundedPanel::closeButton(this, Qt::red);
        connect(m_delete, &QAbstractButton::clicked, this, &ProjectSettingItem::pushButtonDelete_clicked);
    }

    auto *inner = new QGridLayout;
    inner->setSpacing(20);
    inner->addWidget(m_check, 0, 0);
    inner->addWidget(m_home, 0, 1);
    inner->addWidget(m_name, 0, 2);
    inner->setColumnStretch(3, 1);
    inner->setRowStretch(1, 1);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);
    outer->addLayout(inner, 0, 0);
    if (m_delete)
        outer->addWidget(m_delete, 0, 1, Qt::AlignRight);
    outer->setRowStretch(1, 1);

    setFixedHeight(60);
    connect(this, &DynamicWidget::signalsPressed, this, &ProjectSettingItem::slotsPressed);
}

QString ProjectSettingItem::getProjectName() const
{
    return m_name->text();
}

bool ProjectSettingItem::getProjectState() const
{
    return m_check->isChecked();
}

void ProjectSettingItem::slotsPressed()
{
    emit signalsProjectEdit(getProjectName());
}

void ProjectSettingItem::pushButtonDelete_clicked()
{
    emit signalsProjectDelete(getProjectName());
}
