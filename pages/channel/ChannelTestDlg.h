#pragma once

#include "core/tasks/MyDialog.h"

#include <QByteArray>
#include <QStringList>

class AcceptedFrame;
class QListWidgetItem;
class QSpinBox;
class QTimer;
class ThreadLabel;
class ThreadLineEdit;
class ThreadListWidget;

// "Test": switches one channel of a module on and off in turn at an
// interval (0x0031, sent without waiting), shows every channel as a lamp
// that follows what the module reports (0xEFFA status frames, 0x0032
// answers), switches a channel by a click on its lamp, and reads and writes
// the chosen channel's comment. The lamps belong to the GUI thread: the
// worker hands each read over in one queued call.
class ChannelTestDlg : public MyDialog
{
    Q_OBJECT
public:
    explicit ChannelTestDlg(QWidget *parent = nullptr);
    ~ChannelTestDlg() override;

    void initDlgCtrl();
    void refresh() override;
    void threadWork() override;

    ThreadLineEdit *intervalEdit() const { return m_interval; }
    ThreadLineEdit *subnetEdit() const { return m_subnet; }
    ThreadLineEdit *deviceEdit() const { return m_device; }
    ThreadLineEdit *commentEdit() const { return m_comment; }
    QSpinBox *channelBox() const { return m_channel; }
    ThreadLabel *statusLabel() const { return m_status; }
    ThreadLabel *pictureLabel() const { return m_picture; }
    ThreadLabel *onOffLabel() const { return m_onOff; }
    ThreadListWidget *lampList() const { return m_lamps; }
    QTimer *testTimer() const { return m_timer; }
    const QByteArray &lampStates() const { return m_states; }
    bool addressChanged() const { return m_addressChanged; }

signals:
    void signalsStartTest();

public slots:
    void slotsStartTest();
    void loadTest();
    void pushButtonReadChannelComment_clicked();
    void pushButtonModifyChannelComment_clicked();
    void pushButtonStartTest_clicked();
    void pushButtonStopTest_clicked();
    void pushButtonTurnOff_clicked();
    void lampItemClicked(QListWidgetItem *item);
    void textChanged(const QString &text);
    void editingFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Lamps {
        QByteArray states;
        QStringList comments;
    };
    bool startAddressedTask(int task);
    bool getLampList(int subnet, int device);
    void readComment();
    void writeComment();
    void showLamps(const Lamps &lamps);
    void renameLamp(int channel, const QString &comment);
    void clearLamps();
    bool dropLampsAfterAddressChange();
    void sendLevel(int channel, int level);
    void frameArrived(const AcceptedFrame &frame);
    void showChannelLevel(int level);
    QString statusText(const char *pattern) const;

    ThreadLineEdit *m_interval = nullptr;
    ThreadLineEdit *m_subnet = nullptr;
    ThreadLineEdit *m_device = nullptr;
    ThreadLineEdit *m_comment = nullptr;
    QSpinBox *m_channel = nullptr;
    ThreadLabel *m_status = nullptr;
    ThreadLabel *m_picture = nullptr;
    ThreadLabel *m_onOff = nullptr;
    ThreadListWidget *m_lamps = nullptr;
    QTimer *m_timer = nullptr;
    QByteArray m_states;       // GUI thread: one status byte per channel (1...)
    bool m_addressChanged = false;
    int m_nextLevel = 100;
};
