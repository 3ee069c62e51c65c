#pragma once

#include "core/tasks/MyMainWindow.h"

class QLineEdit;

// The developer's bus monitor, a window of its own beside the main window.
// initConfig loads the monitor's stored choices (settings group
// "developer") into its fields; the main window calls it once after
// construction. The monitor's sending and listening come with the bus tools.
class Developer : public MyMainWindow
{
    Q_OBJECT
public:
    explicit Developer(QWidget *parent = nullptr);

    void initConfig();

    // Field of a stored choice, by its settings key ("subId", "devId",
    // "protocol_format", "operate_code", "data_type", "append_data").
    QLineEdit *field(const QString &key) const;

    static const char *const kKeys[6];
};
