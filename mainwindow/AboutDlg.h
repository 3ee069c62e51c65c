#pragma once

#include "core/tasks/MyDialog.h"

// The tool's About box: name, version of the tool database it keeps, and an
// OK button. The main window runs it modally and ignores the result.
class AboutDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget *parent = nullptr);
};
