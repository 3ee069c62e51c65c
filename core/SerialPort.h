#pragma once

#include <QObject>

// Serial link of the IR learner. This first form is the closed link that
// start-up constructs; the port handling is added on top of it.
class SerialPort : public QObject
{
    Q_OBJECT
public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    bool isOpen() const { return false; }
    void closePort();
};
