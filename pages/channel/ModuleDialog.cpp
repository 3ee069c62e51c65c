#include "ModuleDialog.h"

#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/Prompts.h"
#include "core/ThreadLabel.h"
#include "database/QueryHelpers.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

ModuleDialog::ModuleDialog(const char *className, QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QString::fromLatin1(className));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    setMinimumSize(1280, 728);
}

ModuleDialog::~ModuleDialog()
{
    threadStop();
}

QGroupBox *ModuleDialog::createHeader(const QString &extraCaption)
{
    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    auto *box = new QGroupBox(tr("General"), this);
    box->setObjectName(QStringLiteral("groupBoxGeneral"));
    auto *grid = new QGridLayout(box);
    const QString captions[5] = {tr("Subnet ID:"), tr("Device ID:"), tr("Model:"), tr("Comment:"), extraCaption};
    const char *names[5] = {"labelSubnetID", "labelDeviceID", "labelModel", "labelComment", "labelExtra"};
    for (int i = 0; i < 5; ++i) {
        if (i == 4 && extraCaption.isEmpty())
            break;
        m_values[i] = new ThreadLabel(box);
        m_values[i]->setObjectName(QLatin1String(names[i]));
        m_values[i]->QLabel::setPalette(valuePalette);
        const int row = i < 3 ? 0 : 1;
        const int column = (i < 3 ? i : i - 3) * 2;
        grid->addWidget(new QLabel(captions[i], box), row, column);
        grid->addWidget(m_values[i], row, column + 1);
        grid->setColumnStretch(column + 1, 1);
    }
    return box;
}

void ModuleDialog::fillHeader(const QString &extraValue)
{
    m_values[0]->setText(QString::number(subnetId));
    m_values[1]->setText(QString::number(deviceId));
    m_values[2]->setText(model);
    QString remark;
    getTextFromDb(SqlStatement("select remark from tbl_online where subnet_id=? and dev_id=?", {subnetId, deviceId}),
                  QStringLiteral("remark"), remark, gl_backupSqlite3db);
    m_values[3]->setText(remark);
    if (m_values[4])
        m_values[4]->setText(extraValue);
}

void ModuleDialog::closeEvent(QCloseEvent *event)
{
    if (hasUnsavedChanges()) {
        const auto answer = Prompts::warning(this, tr("warning"), tr("The data has been changed,do you want to save it?"),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            startSave();
            event->ignore();
            return;
        }
    }
    MyDialog::closeEvent(event);
}
