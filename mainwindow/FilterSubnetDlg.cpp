#include "FilterSubnetDlg.h"

#include "controls/NumericFieldRule.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"
#include "database/CppSQLite3DB.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FilterSubnetDlg::FilterSubnetDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("FilterSubnetDlg"));
    setWindowTitle(tr("Subnet Filtered List"));

    auto *listBox = new QGroupBox(tr("Subnet Filtered List"), this);
    list = new SortTableWidget(listBox);
    list->setObjectName(QStringLiteral("subnetList"));
    list->setColumnCount(1);
    list->setHorizontalHeaderLabels({tr("Subnet")});
    auto *listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(list);

    auto *editBox = new QGroupBox(tr("Current Subnet ID"), this);
    subnetEdit = new QLineEdit(editBox);
    subnetEdit->setObjectName(QStringLiteral("subnetEdit"));
    NumericFieldRule rule;
    rule.digitsOnly = false;
    rule.attach(subnetEdit);
    pushButtonAdd = new QPushButton(tr("Add"), editBox);
    pushButtonEdit = new QPushButton(tr("Edit"), editBox);
    pushButtonDelete = new QPushButton(tr("Delete"), editBox);
    pushButtonExit = new QPushButton(tr("Exit"), editBox);
    auto *grid = new QGridLayout(editBox);
    grid->addWidget(new QLabel(tr("Subnet ID:"), editBox), 0, 0);
    grid->addWidget(subnetEdit, 0, 1);
    int row = 1;
    for (QPushButton *button : {pushButtonAdd, pushButtonEdit, pushButtonDelete, pushButtonExit})
        grid->addWidget(button, row++, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(listBox, 3);
    layout->addWidget(editBox, 2);
    // Wide enough for the title and both group captions at larger fonts.
    setFixedSize(380, 250);

    connect(list, &QTableWidget::itemClicked, this, &FilterSubnetDlg::itemClicked);
    connect(pushButtonAdd, &QPushButton::clicked, this, &FilterSubnetDlg::pushButtonAdd_clicked);
    connect(pushButtonEdit, &QPushButton::clicked, this, &FilterSubnetDlg::pushButtonEdit_clicked);
    connect(pushButtonDelete, &QPushButton::clicked, this, &FilterSubnetDlg::pushButtonDelete_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::reject);
    updateList();
}

void FilterSubnetDlg::initSubnetComboBox(QComboBox *box)
{
    box->clear();
    QStringList subnets;
    SqlCursor rows = gl_backupSqlite3db.execQuery(
        QStringLiteral("select subnet_id from tbl_filter_subnet order by subnet_id"));
    while (rows.next())
        subnets << QString::number(rows.value(0).toInt());
    rows.finish();
    box->addItems(subnets);
    if (!subnets.isEmpty())
        box->setCurrentIndex(0);
}

void FilterSubnetDlg::editFor(QWidget *owner, QComboBox *box)
{
    FilterSubnetDlg dialog(owner);
    Prompts::exec(&dialog);
    if (dialog.changed)
        initSubnetComboBox(box);
}

void FilterSubnetDlg::updateList()
{
    list->setRowCount(0);
    SqlCursor rows = gl_backupSqlite3db.execQuery(
        QStringLiteral("select subnet_id from tbl_filter_subnet order by subnet_id"));
    while (rows.next()) {
        const int row = list->rowCount();
        list->insertRow(row);
        list->setItem(row, 0, new QTableWidgetItem(QString::asprintf("%d", rows.value(0).toInt())));
    }
    rows.finish();
}

void FilterSubnetDlg::itemClicked(QTableWidgetItem *item)
{
    if (item)
        subnetEdit->setText(list->item(item->row(), 0)->text());
}

bool FilterSubnetDlg::isStored(int subnet) const
{
    SqlCursor rows = gl_backupSqlite3db.execQuery(
        QStringLiteral("select 1 from tbl_filter_subnet where subnet_id=?"), {subnet});
    const bool found = rows.next();
    rows.finish();
    return found;
}

QString FilterSubnetDlg::selectedText() const
{
    const QList<QTableWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void FilterSubnetDlg::listChanged()
{
    updateList();
    subnetEdit->clear();
    changed = true;
}

void FilterSubnetDlg::pushButtonAdd_clicked()
{
    const QString text = subnetEdit->text();
    if (text.isEmpty()) {
        emit signalsMessage(tr("Please input subnet id!"), InfoAudioError);
        return;
    }
    const int subnet = text.toInt();
    if (isStored(subnet)) {
        emit signalsMessage(tr("Subnet ID has been existed!"), InfoAudioError);
        return;
    }
    if (!gl_backupSqlite3db.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(?)"), {subnet})) {
        emit signalsMessage(tr("Failed To Save Subnet ID!"), InfoAudioError);
        return;
    }
    listChanged();
}

void FilterSubnetDlg::pushButtonEdit_clicked()
{
    const QString selected = selectedText();
    if (selected.isEmpty()) {
        emit signalsMessage(tr("Please select subnet firstly"), InfoAudioError);
        return;
    }
    const QString text = subnetEdit->text();
    if (text.isEmpty()) {
        emit signalsMessage(tr("Please input subnet id!"), InfoAudioError);
        return;
    }
    const int subnet = text.toInt();
    if (isStored(subnet) && text != selected) {
        emit signalsMessage(tr("Subnet ID has been existed!"), InfoAudioError);
        return;
    }
    if (!gl_backupSqlite3db.execDML(QStringLiteral("update tbl_filter_subnet set subnet_id=? where subnet_id=?"),
                                    {subnet, selected.toInt()})) {
        emit signalsMessage(tr("Failed To Save Subnet ID!"), InfoAudioError);
        return;
    }
    listChanged();
}

void FilterSubnetDlg::pushButtonDelete_clicked()
{
    const QString selected = selectedText();
    if (selected.isEmpty()) {
        emit signalsMessage(tr("Please select the subnet you want to delete"), InfoAudioError);
        return;
    }
    if (Prompts::warning(this, tr("Warning"), tr("You try to delete the selected subnet,are you sure?"),
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_filter_subnet where subnet_id=?"),
                                    {selected.toInt()})) {
        emit signalsMessage(tr("Failed To Delete Subnet ID!"), InfoAudioError);
        return;
    }
    listChanged();
}
