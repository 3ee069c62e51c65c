#include "PageSettingAbout.h"

#include "AppProjectTables.h"
#include "RoundedPanel.h"

#include "core/Config.h"
#include "platform/Material.h"
#include "platform/QtMaterialLabel.h"
#include "platform/QtMaterialLineEdit.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const char kGroup[] = "about";
const char kNameKey[] = "about_name";
const char kPhoneKey[] = "about_phone";
} // namespace

PageSettingAbout::PageSettingAbout(const QString &id, const QString &name, QWidget *parent)
    : ProjectDialog(id, name, parent)
{
    setUpForm("PageSettingAbout");

    auto grid = [] {
        auto *g = new QGridLayout;
        g->setSizeConstraint(QLayout::SetNoConstraint);
        g->setSpacing(20);
        return g;
    };

    auto *logo = new QtMaterialLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/myImages/png/project/logo-about-voq.png")));
    auto *left = grid();
    left->addWidget(logo, 0, 0, Qt::AlignCenter);

    m_name = new QtMaterialLineEdit(this);
    m_phone = new QtMaterialLineEdit(this);
    auto *vendor = grid();
    vendor->addWidget(new QtMaterialLabel(tr("Vendor/Agent Information"), this), 0, 0, Qt::AlignCenter);
    vendor->addWidget(new QtMaterialLabel(tr("Name"), this), 1, 1);
    vendor->addWidget(m_name, 2, 1);
    vendor->addWidget(new QtMaterialLabel(tr("Phone"), this), 3, 1);
    vendor->addWidget(m_phone, 4, 1);
    vendor->setColumnStretch(0, 1);
    vendor->setColumnStretch(1, 1);
    vendor->setRowStretch(5, 1);

    m_version = new QtMaterialLabel(QString::asprintf("V%.1f", appschema::kAppDatabaseVersion), this);
    m_version->setFontType(Material::H5);
    auto *versionCaption = new QtMaterialLabel(tr("Database Version"), this);
    versionCaption->setColor(QColor(255, 0, 0));
    auto *database = grid();
    database->addWidget(new QtMaterialLabel(tr("Database Information"), this), 0, 0, Qt::AlignCenter);
    database->addWidget(m_version, 1, 1, Qt::AlignCenter);
    database->addWidget(versionCaption, 2, 1, Qt::AlignCenter);
    database->setRowStretch(3, 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(20);
    right->addLayout(vendor, 1);
    right->addLayout(database, 1);

    auto *page = grid();
    page->addLayout(left, 0, 0);
    page->addLayout(right, 0, 1);
    page->setColumnStretch(0, 1);
    page->setColumnStretch(1, 1);
    page->setRowStretch(0, 1);
    setLayout(page);

    QString value;
    getConfig(QLatin1String(kGroup), QLatin1String(kNameKey), value);
    m_name->setText(value);
    value.clear();
    getConfig(QLatin1String(kGroup), QLatin1String(kPhoneKey), value);
    m_phone->setText(value);

    connect(m_name, &QLineEdit::editingFinished, this, &PageSettingAbout::editingFinished);
    connect(m_phone, &QLineEdit::editingFinished, this, &PageSettingAbout::editingFinished);
}

void PageSettingAbout::editingFinished()
{
    setConfig(QLatin1String(kGroup), QLatin1String(kNameKey), m_name->text());
    setConfig(QLatin1String(kGroup), QLatin1String(kPhoneKey), m_phone->text());
}

void PageSettingAbout::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::lightGray, 1));
    p.drawLine(w / 2, 20, w / 2, h - 21);
    p.drawLine(w / 2 + 20, h / 2, w - 21, h / 2);

    const int d = qMin(w / 8, h / 4);
    const QRect circle(w / 2 + (w / 4 - d) / 2, (h / 2 - d) / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(RoundedPanel::panel());
    p.drawEllipse(circle);
    if (d > 80)
        p.drawPixmap(circle.adjusted(40, 40, -40, -40), QPixmap(QStringLiteral(":/myImages/png/project/icon-about-company.png")));
    p.end();
    ProjectDialog::paintEvent(event);
}
