#include "AboutDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

AboutDlg::AboutDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(tr("About VOQ Configuration Software"));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logoLabel"));
    logo->setFixedSize(64, 64);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/myImages/icons/logo.ico")));

    auto *name = new QLabel(QString::asprintf("%s %.2f", tr("VOQ Configuration Software").toUtf8().constData(), kVersion),
                            this);
    name->setObjectName(QStringLiteral("nameLabel"));
    auto *maker = new QLabel(tr("VOQ Home Automation"), this);
    auto *mail = new QLabel(tr("Support: support@voqhome.example"), this);
    auto *web = new QLabel(QStringLiteral("<a href=\"https://www.voqhome.example\">https://www.voqhome.example</a>"), this);
    web->setObjectName(QStringLiteral("webLabel"));
    web->setTextFormat(Qt::RichText);
    web->setTextInteractionFlags(Qt::TextBrowserInteraction);
    web->setOpenExternalLinks(true);
    auto *phone = new QLabel(tr("Tel: +30 210 000 0000"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(logo, 0, 0, 5, 1, Qt::AlignTop);
    grid->addWidget(name, 0, 1);
    grid->addWidget(maker, 1, 1);
    grid->addWidget(mail, 2, 1);
    grid->addWidget(web, 3, 1);
    grid->addWidget(phone, 4, 1);
    grid->setRowStretch(5, 1);
    setFixedSize(380, 150);
}
