#pragma once

#include "KEPImage.h"

#include "core/tasks/MyDialog.h"

#include <QString>

#include <atomic>

class BootLoaderLink;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QPushButton;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadProgressBar;

// Backs up and restores the firmware of one KEP device through its boot
// loader. The opener sets the device's bus address (setKepAddress), calls
// initDlgCtrl and runs the dialog modally; destroying it stops a transfer.
//
// Task 1 ("Send") runs a backup or a restore on the worker with the values
// copied at "Send": address, operation object, transfer mode, paths and the
// device type of the restore file. In transfer mode "Normal" the device's
// type is checked (0x000E) and the boot loader entered (0xA154) first; the
// image then moves in 32-byte packets (BootLoaderLink).
class KEPUpgradeDlg : public MyDialog
{
    Q_OBJECT
public:
    enum Task { TaskTransfer = 1 };
    enum Operation { OperationBackup = 0, OperationRestore = 1 };
    enum TransferMode { TransferNormal = 0, TransferContinue = 1 };

    explicit KEPUpgradeDlg(QWidget *parent = nullptr);
    ~KEPUpgradeDlg() override;

    // The KEP device's own bus address (before initDlgCtrl).
    void setKepAddress(int subnet, int device);
    int kepSubnetId() const { return m_kepSubnetId; }
    int kepDeviceId() const { return m_kepDeviceId; }

    void initDlgCtrl();
    bool isValidRestoreFile();
    QString getModel(quint32 type);
    quint32 restoreDeviceType() const { return m_restoreType; }
    bool restoreFileValid() const { return m_restoreValid; }

    void threadWork() override;
    void disableDlgCtrl(bool disable) override;
    using MyDialog::disableDlgCtrl;

    // The form, for the window's users and tests.
    ThreadLabel *iapVersionLabel() const { return m_iapVersion; }
    ThreadLabel *softwareVersionLabel() const { return m_softwareVersion; }
    ThreadLabel *deviceTypeLabel() const { return m_deviceType; }
    ThreadLabel *estimatedTimeLabel() const { return m_estimated; }
    ThreadComboBox *transferModeBox() const { return m_transferMode; }
    ThreadComboBox *operationTypeBox() const { return m_operationType; }
    ThreadComboBox *operationObjectBox() const { return m_operationObject; }
    ThreadLineEdit *subnetEdit() const { return m_subnetEdit; }
    ThreadLineEdit *deviceEdit() const { return m_deviceEdit; }
    ThreadLineEdit *backupPathEdit() const { return m_backupPath; }
    ThreadLineEdit *restorePathEdit() const { return m_restorePath; }
    QPushButton *backupSelectButton() const { return m_backupSelect; }
    QPushButton *restoreSelectButton() const { return m_restoreSelect; }
    QPushButton *sendButton() const { return m_send; }
    QPushButton *stopButton() const { return m_stop; }
    ThreadLabel *statusLabel() const { return m_status; }
    ThreadLabel *elapsedLabel() const { return m_elapsed; }
    ThreadProgressBar *progressBar() const { return m_progress; }

signals:
    void signalsVerifyDeviceType();

public slots:
    void textChanged(const QString &text);
    void editingFinished();
    void pushButtonBackupSelect_clicked();
    void pushButtonRestoreSelect_clicked();
    void pushButtonSend_clicked();
    void pushButtonStop_clicked();
    void slotsVerifyDeviceType();
    void setDlgChanged();
    void comboBoxChange(int index);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildForm();
    void checkRestoreFile();
    // The restore image of a path; a failure shows its text in the status.
    KEPImage::Image loadImage(const QString &path);
    void saveSettings();
    // Asks whether to stop a running transfer; true when none runs or it
    // was stopped.
    bool stopBeforeClosing();

    // Worker side: every value comes from the task's snapshot.
    bool restore();
    bool backup();
    bool verifyDeviceType();
    bool enterBootLoader();
    void showElapsed(const char *format);
    // Status, time and the progress bar shown at 0 as the packets start.
    void startTransfer(const QString &status, const char *timeFormat);
    BootLoaderLink bootLoaderLink() const;
    int elapsedSeconds() const;
    QString pathText(const QString &path) const;

    int m_kepSubnetId = 254;
    int m_kepDeviceId = 254;
    quint32 m_restoreType = 0;
    bool m_restoreValid = false;
    std::atomic<bool> m_waitingForAnswer{false};
    std::atomic<int> m_answer{0};
    qint64 m_startSeconds = 0;

    QGroupBox *m_fileBox = nullptr;
    QGroupBox *m_upgradeBox = nullptr;
    ThreadLabel *m_iapVersion = nullptr;
    ThreadLabel *m_softwareVersion = nullptr;
    ThreadLabel *m_deviceType = nullptr;
    ThreadLabel *m_estimated = nullptr;
    ThreadComboBox *m_transferMode = nullptr;
    ThreadComboBox *m_operationType = nullptr;
    ThreadComboBox *m_operationObject = nullptr;
    ThreadLineEdit *m_subnetEdit = nullptr;
    ThreadLineEdit *m_deviceEdit = nullptr;
    ThreadLineEdit *m_backupPath = nullptr;
    ThreadLineEdit *m_restorePath = nullptr;
    QPushButton *m_backupSelect = nullptr;
    QPushButton *m_restoreSelect = nullptr;
    QPushButton *m_send = nullptr;
    QPushButton *m_stop = nullptr;
    ThreadLabel *m_status = nullptr;
    ThreadLabel *m_elapsed = nullptr;
    ThreadProgressBar *m_progress = nullptr;
};
