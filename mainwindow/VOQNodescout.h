#pragma once

#include <QMainWindow>

class QLabel;
class QTableWidget;
class QTimer;

// The tool's main window: the device list and the connection status.
class VOQNodescout : public QMainWindow
{
    Q_OBJECT
public:
    explicit VOQNodescout(QWidget *parent = nullptr);
    ~VOQNodescout() override;

public slots:
    void slotOpenNetwork();

private:
    QTableWidget *m_deviceList = nullptr;
    QLabel *m_statusLabel = nullptr;
    QTimer *m_startTimer = nullptr;
};
