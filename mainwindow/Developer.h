#pragma once

#include "core/tasks/MyMainWindow.h"
#include "mainwindow/DeveloperMonitor.h"

#include <QHostAddress>
#include <QVector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The developer window "Command Test For Developer": sends one standard
// frame with any operation code and data to one bus address, and logs
// every frame on the bus (the monitor) with an address filter. Its choices
// persist in the settings group "developer". GUI thread only; it starts no
// worker. The main window keeps one, calling initConfig once after
// construction.
class Developer : public MyMainWindow
{
    Q_OBJECT
public:
    explicit Developer(QWidget *parent = nullptr);

    void initConfig();

    // The address filter as the form sets it.
    MonitorFilter currentFilter() const;
    int protocolFormat() const { return m_protocolFormat; }
    int lineCounter() const { return m_lineCounter; }
    // Appends one line (rich text) to the log.
    void commitMsg(const QString &line);

    // The object addresses of "Multiple Address".
    QVector<FilterAddress> addressList;

    // Send refuses more data bytes than a standard frame's length byte can
    // count; the data field converts into a buffer of kDataBuffer bytes.
    static constexpr int kMaxDataBytes = 244;
    static constexpr int kDataBuffer = 4096;

    QRadioButton *radioNoLimit = nullptr;
    QRadioButton *radioPcObject = nullptr;
    QRadioButton *radioAnyObject = nullptr;
    QLineEdit *subnetEdit = nullptr;
    QLineEdit *deviceEdit = nullptr;
    QLabel *subnetHint = nullptr;
    QLabel *deviceHint = nullptr;
    QCheckBox *checkBoxBroadcast = nullptr;
    QCheckBox *checkBoxMultipleAddress = nullptr;
    QCheckBox *checkBoxStandard = nullptr;
    QCheckBox *checkBoxLong = nullptr;
    QCheckBox *checkBoxRaw = nullptr;
    QLineEdit *operateEdit = nullptr;
    QLineEdit *dataEdit = nullptr;
    QRadioButton *radioHex = nullptr;
    QRadioButton *radioDecimal = nullptr;
    QPushButton *pushButtonSend = nullptr;
    QPushButton *pushButtonClear = nullptr;
    QPushButton *pushButtonExport = nullptr;
    QTextEdit *log = nullptr;

public slots:
    void dataIsComming(quint8 *buf, qint64 length, QHostAddress sender, quint16 port);
    void pushButtonSend_clicked();
    void pushButtonClear_clicked();
    void pushButtonExport_clicked();

private slots:
    void radioButtonFilterType_clicked();
    void checkBoxMultipleAddress_toggled(bool checked);
    void checkBoxProtocolFormat_toggled(bool checked);
    void radioButtonDataType_clicked();
    void dataTextChanged(const QString &text);

private:
    void buildForm();
    void setDataPattern(bool hexadecimal);

    int m_protocolFormat = 0;
    int m_lineCounter = 0;
    BusMonitor m_monitor;
};
