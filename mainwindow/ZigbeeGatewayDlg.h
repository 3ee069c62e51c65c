#pragma once

#include "core/tasks/MyDialog.h"

// Upgrade tool of the Zigbee Wi-Fi gateways. The upgrade itself comes with
// the gateway tools; this form only opens and closes.
class ZigbeeGatewayDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit ZigbeeGatewayDlg(QWidget *parent = nullptr);
};
