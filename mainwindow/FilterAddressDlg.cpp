#include "FilterAddressDlg.h"

#include "DeveloperAddressField.h"

#include "core/tasks/Prompts.h"
#include "core/widgets/SortTableWidget.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FilterAddressDlg::FilterAddressDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("FilterAddressDlg"));
    setWindowTitle(tr("Address Filtered List"));

    auto *listBox = new QGroupBox(tr("Address List"), this);
    table = new SortTableWidget(0, 2, listBox);
    table->setHorizontalHeaderLabels({tr("Subnet ID"), tr("Device ID")});
    table->setColumnWidth(0, 100);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setMinimumSectionSize(40);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(table);

    auto *addressBox = new QGroupBox(tr("Address"), this);
    subnetEdit = new QLineEdit(addressBox);
    deviceEdit = new QLineEdit(addressBox);
    pushButtonAdd = new QPushButton(tr("Add"), addressBox);
    pushButtonDelete = new QPushButton(tr("Delete"), addressBox);
    pushButtonClear = new QPushButton(tr("Clear"), addressBox);
    auto *grid = new QGridLayout(addressBox);
    grid->addWidget(new QLabel(tr("Subnet ID:"), addressBox), 0, 0);
    grid->addWidget(subnetEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Device ID:"), addressBox), 1, 0);
    grid->addWidget(deviceEdit, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonAdd);
    buttons->addWidget(pushButtonDelete);
    buttons->addWidget(pushButtonClear);
    buttons->setSpacing(4);
    // The three buttons share the narrower group: as wide as their texts.
    for (QPushButton *b : {pushButtonAdd, pushButtonDelete, pushButtonClear})
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(listBox, 3);
    layout->addWidget(addressBox, 2);

    DeveloperAddressField::attach(subnetEdit);
    DeveloperAddressField::attach(deviceEdit);
    connect(pushButtonAdd, &QPushButton::clicked, this, &FilterAddressDlg::pushButtonAdd_clicked);
    connect(pushButtonDelete, &QPushButton::clicked, this, &FilterAddressDlg::pushButtonDelete_clicked);
    connect(pushButtonClear, &QPushButton::clicked, this, &FilterAddressDlg::pushButtonClear_clicked);
    setFixedSize(500, 350);
}

void FilterAddressDlg::updateList()
{
    table->setRowCount(0);
    for (int i = 0; i < addressList.size(); ++i) {
        table->insertRow(i);
        table->setItem(i, 0, new QTableWidgetItem(QString::number(addressList.at(i).subnetId)));
        table->setItem(i, 1, new QTableWidgetItem(QString::number(addressList.at(i).deviceId)));
    }
}

void FilterAddressDlg::pushButtonAdd_clicked()
{
    if (subnetEdit->text().isEmpty() || deviceEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoAudioError);
        return;
    }
    const int subnet = DeveloperAddressField::value(subnetEdit->text());
    const int device = DeveloperAddressField::value(deviceEdit->text());
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *s = table->item(r, 0);
        const QTableWidgetItem *d = table->item(r, 1);
        if (s && d && DeveloperAddressField::value(s->text()) == subnet
            && DeveloperAddressField::value(d->text()) == device) {
            emit signalsMessage(tr("The address has been existed!"), InfoAudioError);
            return;
        }
    }
    addressList.append(FilterAddress{quint8(subnet), quint8(device)});
    updateList();
    subnetEdit->clear();
    deviceEdit->clear();
}

void FilterAddressDlg::pushButtonDelete_clicked()
{
    if (table->rowCount() == 0) {
        emit signalsMessage(tr("There are no addresses!"), InfoAudioError);
        return;
    }
    const QList<int> rows = table->selectedRows();
    if (rows.isEmpty()) {
        emit signalsMessage(tr("Please select the address you want to delete"), InfoAudioError);
        return;
    }
    for (int r : rows) {
        const QTableWidgetItem *s = table->item(r, 0);
        const QTableWidgetItem *d = table->item(r, 1);
        if (!s || !d)
            continue;
        const FilterAddress pair{quint8(DeveloperAddressField::value(s->text())),
                                 quint8(DeveloperAddressField::value(d->text()))};
        const int at = addressList.indexOf(pair);
        if (at >= 0)
            addressList.remove(at);
    }
    updateList();
}

void FilterAddressDlg::pushButtonClear_clicked()
{
    if (table->rowCount() == 0) {
        emit signalsMessage(tr("There are no addresses!"), InfoAudioError);
        return;
    }
    addressList.clear();
    updateList();
}

bool FilterAddressDlg::mayClose()
{
    return table->rowCount() > 0
        || Prompts::warning(this, tr("warning"), tr("There are no addresses,are you sure?"),
                            QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
}

void FilterAddressDlg::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // Asked once: the base's close goes through reject().
    m_confirmed = true;
    MyDialog::closeEvent(event);
    m_confirmed = false;
}

void FilterAddressDlg::reject()
{
    // Escape leaves as closing does, through the same question.
    if (!m_confirmed && !mayClose())
        return;
    MyDialog::reject();
}
