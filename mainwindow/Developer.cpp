#include "Developer.h"

#include "core/Config.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QWidget>

const char *const Developer::kKeys[6] = {"subId", "devId", "protocol_format", "operate_code", "data_type", "append_data"};

Developer::Developer(QWidget *parent)
    : MyMainWindow(parent)
{
    setObjectName(QStringLiteral("Developer"));
    setWindowTitle(tr("Command Test For Developer"));
    auto *central = new QWidget(this);
    auto *form = new QFormLayout(central);
    const char *labels[6] = {QT_TR_NOOP("SubnetID"), QT_TR_NOOP("DeviceID"), QT_TR_NOOP("Protocol Format"),
                             QT_TR_NOOP("Operate Code"), QT_TR_NOOP("Data Type"), QT_TR_NOOP("Append Data")};
    for (int i = 0; i < 6; ++i) {
        auto *edit = new QLineEdit(central);
        edit->setObjectName(QLatin1String(kKeys[i]));
        form->addRow(tr(labels[i]), edit);
    }
    setCentralWidget(central);
    resize(640, 360);
}

QLineEdit *Developer::field(const QString &key) const
{
    return findChild<QLineEdit *>(key);
}

void Developer::initConfig()
{
    for (const char *key : kKeys) {
        QString value;
        getConfig(QStringLiteral("developer"), QLatin1String(key), value);
        if (QLineEdit *edit = field(QLatin1String(key)))
            edit->setText(value);
    }
}
