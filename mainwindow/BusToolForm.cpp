#include "BusToolForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace BusToolForm {

void setColumns(QTableWidget *table, const Column *columns, int count, const char *context)
{
    table->setColumnCount(count);
    QStringList headers;
    for (int c = 0; c < count; ++c)
        headers << QCoreApplication::translate(context, columns[c].header);
    table->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < count; ++c)
        if (columns[c].width)
            table->setColumnWidth(c, columns[c].width);
}

void layOutList(QDialog *dialog, QLayout *top, QWidget *count, QGroupBox *result, QTableWidget *table)
{
    auto *resultLayout = new QVBoxLayout(result);
    resultLayout->addWidget(table);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addWidget(count);
    layout->addWidget(result, 1);
    dialog->setMinimumSize(1280, 728);
}

} // namespace BusToolForm
