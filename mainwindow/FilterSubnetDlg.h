#pragma once

#include "core/tasks/MyDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidgetItem;
class SortTableWidget;

// "Subnet Filtered List": the subnet IDs the device search and the address
// manager offer (tbl_filter_subnet; 255 stands for every subnet). Add, Edit
// and Delete work at once; `changed` tells the opener to refill its box.
class FilterSubnetDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit FilterSubnetDlg(QWidget *parent = nullptr);

    // Fills an opener's subnet box from the list, ascending, first entry
    // selected; an empty list leaves the box empty.
    static void initSubnetComboBox(QComboBox *box);
    // Runs the list dialog for an opener and refills its box when the list
    // changed.
    static void editFor(QWidget *owner, QComboBox *box);

    bool changed = false;

    SortTableWidget *list = nullptr;
    QLineEdit *subnetEdit = nullptr;
    QPushButton *pushButtonAdd = nullptr;
    QPushButton *pushButtonEdit = nullptr;
    QPushButton *pushButtonDelete = nullptr;
    QPushButton *pushButtonExit = nullptr;

public slots:
    void updateList();
    void itemClicked(QTableWidgetItem *item);
    void pushButtonAdd_clicked();
    void pushButtonEdit_clicked();
    void pushButtonDelete_clicked();

private:
    bool isStored(int subnet) const;
    QString selectedText() const;
    void listChanged();
};
