#include "ModuleDialog.h"

#include "controls/MultiListCtrl.h"
#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadLabel.h"
#include "database/QueryHelpers.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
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

QGroupBox *ModuleDialog::tableBox(const QString &title, QTableWidget *table, const QStringList &headers,
                                  const QList<int> &widths)
{
    auto *box = new QGroupBox(title, this);
    box->setObjectName(QStringLiteral("groupBoxTable"));
    table->setParent(box);
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < widths.size(); ++c)
        table->setColumnWidth(c, widths.at(c));
    (new QVBoxLayout(box))->addWidget(table);
    return box;
}

int ModuleDialog::moveEditRow(MultiListCtrl *table, QTableWidgetItem *item)
{
    if (!item || item->row() == table->editRow)
        return -1;
    if (table->editRow != -1)
        table->destroyFullRow(table->editRow);
    return item->row();
}

QHBoxLayout *ModuleDialog::saveExitRow(const QList<QPushButton *> &before)
{
    auto *save = new QPushButton(tr("Save"), this);
    save->setObjectName(QStringLiteral("pushButtonOk"));
    auto *exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("pushButtonExit"));
    connect(save, &QPushButton::clicked, this, [this] { startSave(); });
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto *row = new QHBoxLayout;
    for (QPushButton *button : before)
        row->addWidget(button);
    row->addWidget(save);
    row->addWidget(exit);
    return row;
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
