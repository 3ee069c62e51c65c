#pragma once

#include "core/tasks/MyDialog.h"

class QPushButton;
class SortTableWidget;

// Device search. The result list shows tbl_search (the search on the bus
// fills it; that comes with the bus tools). "Add All" shows "No devices!"
// when the list is empty; otherwise it replaces every row of tbl_online by
// the rows of tbl_search and accepts, so exec() returns accepted exactly
// when the device list must be reloaded.
class SearchDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit SearchDlg(QWidget *parent = nullptr);

    SortTableWidget *resultTable = nullptr;
    QPushButton *pushButtonAddAll = nullptr;

    // Reloads the result list from tbl_search.
    void loadResults();

public slots:
    void onAddAll();
};
