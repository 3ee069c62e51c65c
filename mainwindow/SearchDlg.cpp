#include "SearchDlg.h"

#include "core/Globals.h"
#include "core/widgets/SortTableWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SearchDlg::SearchDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("SearchDlg"));
    setWindowTitle(tr("Search Device"));
    resultTable = new SortTableWidget(this);
    resultTable->setObjectName(QStringLiteral("resultTable"));
    resultTable->setColumnCount(5);
    resultTable->setHorizontalHeaderLabels({tr("SubnetID"), tr("DeviceID"), tr("Model"), tr("Comment"), tr("Description")});
    pushButtonAddAll = new QPushButton(tr("Add All"), this);
    pushButtonAddAll->setObjectName(QStringLiteral("pushButtonAddAll"));
    auto *close = new QPushButton(tr("Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(pushButtonAddAll);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(resultTable);
    layout->addLayout(buttons);
    resize(720, 480);
    connect(pushButtonAddAll, &QPushButton::clicked, this, &SearchDlg::onAddAll);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    loadResults();
}

void SearchDlg::loadResults()
{
    resultTable->setRowCount(0);
    SqlCursor rows = gl_backupSqlite3db.execQuery(
        QStringLiteral("select subnet_id,dev_id,model,remark,desc from tbl_search order by subnet_id,dev_id"));
    while (rows.next()) {
        const int row = resultTable->rowCount();
        resultTable->insertRow(row);
        for (int c = 0; c < 5; ++c)
            resultTable->setItem(row, c, new QTableWidgetItem(rows.value(c).toString()));
    }
    rows.finish();
}

void SearchDlg::onAddAll()
{
    if (resultTable->rowCount() == 0) {
        emit signalsMessage(tr("No devices!"), InfoAudioError);
        return;
    }
    const bool done = gl_backupSqlite3db.transaction([] {
        return gl_backupSqlite3db.execDML(QStringLiteral("delete from tbl_online"))
            && gl_backupSqlite3db.execDML(QStringLiteral(
                "insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                "select status,subnet_id,dev_id,type,info,model,remark,desc from tbl_search"));
    });
    if (!done) {
        emit signalsMessage(tr("Failed To Add Devices!"), InfoAudioError);
        return;
    }
    accept();
}
