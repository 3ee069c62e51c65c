#include "EasyCommandTimeCtrl.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

EasyCommandTimeCtrl::EasyCommandTimeCtrl(QWidget *parent)
    : QWidget(parent)
    , m_minutes(new QSpinBox(this))
    , m_seconds(new QSpinBox(this))
{
    m_minutes->setObjectName(QStringLiteral("minutes"));
    m_seconds->setObjectName(QStringLiteral("seconds"));
    m_minutes->setRange(0, kMaxMinutes);
    m_seconds->setRange(0, 59);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_minutes, 0, 0);
    grid->addWidget(new QLabel(QCoreApplication::translate("EasyCommandCtrl", "(Minutes)"), this), 0, 1);
    grid->addWidget(m_seconds, 0, 2);
    grid->addWidget(new QLabel(QCoreApplication::translate("EasyCommandCtrl", "(Seconds)"), this), 0, 3);
    grid->setRowStretch(1, 1);
    connect(m_minutes, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { limitSeconds(); });
}

void EasyCommandTimeCtrl::limitSeconds()
{
    m_seconds->setMaximum(qMin(59, kMaxSeconds - m_minutes->value() * 60));
}

void EasyCommandTimeCtrl::getValue(int &minutes, int &seconds) const
{
    minutes = m_minutes->value();
    seconds = m_seconds->value();
}

void EasyCommandTimeCtrl::setValue(int minutes, int seconds)
{
    m_minutes->setValue(minutes);
    limitSeconds();
    m_seconds->setValue(seconds);
}
