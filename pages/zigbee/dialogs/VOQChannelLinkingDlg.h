#pragma once

#include "core/tasks/MyDialog.h"

// The gateway's channel-linking dialog. Its linking table comes with the
// gateway's channel settings; until then it only says so.
class VOQChannelLinkingDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit VOQChannelLinkingDlg(QWidget *parent = nullptr);

    // Starts the first read of the linking table (none yet).
    void initDlgCtrl();
};
