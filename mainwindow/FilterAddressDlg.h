#pragma once

#include "core/tasks/MyDialog.h"
#include "mainwindow/DeveloperMonitor.h"

#include <QVector>

class QCloseEvent;
class QLineEdit;
class QPushButton;
class SortTableWidget;

// "Address Filtered List": edits the object addresses the developer
// monitor shows while "Multiple Address" is checked. The opener assigns
// addressList, calls updateList(), runs the dialog modally and reads
// addressList back. Nothing is stored. Closing with an empty list asks
// first.
class FilterAddressDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit FilterAddressDlg(QWidget *parent = nullptr);

    QVector<FilterAddress> addressList;

    void updateList();

    SortTableWidget *table = nullptr;
    QLineEdit *subnetEdit = nullptr;
    QLineEdit *deviceEdit = nullptr;
    QPushButton *pushButtonAdd = nullptr;
    QPushButton *pushButtonDelete = nullptr;
    QPushButton *pushButtonClear = nullptr;

public slots:
    void pushButtonAdd_clicked();
    void pushButtonDelete_clicked();
    void pushButtonClear_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // With an empty table: true when the user confirms leaving.
    bool mayClose();
    bool m_confirmed = false;
};
