#pragma once

#include "core/tasks/MyDialog.h"

// "About VOQ Configuration Software": the logo, the name with the software
// version (10.93) and the maker's contact lines; the web link opens in the
// system's browser. The main window runs it modally.
class AboutDlg : public MyDialog
{
    Q_OBJECT
public:
    static constexpr double kVersion = 10.93;

    explicit AboutDlg(QWidget *parent = nullptr);
};
