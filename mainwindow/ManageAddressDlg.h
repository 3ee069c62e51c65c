#pragma once

#include "core/bus/BusFrame.h"
#include "core/tasks/MyDialog.h"

#include <QList>

#include <atomic>

class EditListCtrl;
class QComboBox;
class QPushButton;
class ThreadLabel;

// "Manage Device Address": lists devices with their MAC addresses (search,
// broadcast 0xF003, answers of the chosen subnet or of every subnet for 255)
// or as they answer the detect broadcast 0xE5F5, lets the user type new
// subnet and device IDs into the table and writes every changed row: by MAC
// (0xF005 to the row's known address, answered from the new one) or, for
// detected rows, by the broadcast 0xE5F7. Rows that share an address are
// yellow. Each row's known address is item data of its ID cells, so it
// follows the row through a header sort. Every completed change is announced
// with the hub's signalsUpdateAddress; addressChanged is set when a save job
// completes and read by the main window after the dialog has closed.
class ManageAddressDlg : public MyDialog
{
    Q_OBJECT
public:
    enum Task { Idle = 0, Search = 1, Detect = 2, SaveByMac = 3, SaveByDetect = 4 };
    enum Column { ColStatus, ColSubnet, ColDevice, ColModel, ColDescription, ColMac, ColumnCount };
    // Item data of the ID cells: the address the row's device answers at.
    static constexpr int KnownRole = Qt::UserRole + 1;

    explicit ManageAddressDlg(QWidget *parent = nullptr);
    ~ManageAddressDlg() override;

    void threadWork() override;
    void disableDlgCtrl(bool disable) override;

    std::atomic<bool> addressChanged{false};

    EditListCtrl *table = nullptr;
    QComboBox *subnetBox = nullptr;
    ThreadLabel *countLabel = nullptr;
    QPushButton *pushButtonSearch = nullptr;
    QPushButton *pushButtonStop = nullptr;
    QPushButton *pushButtonSubnet = nullptr;
    QPushButton *pushButtonDetectAddress = nullptr;
    QPushButton *pushButtonSave = nullptr;
    QPushButton *pushButtonExit = nullptr;

    bool edited() const { return m_edited; }
    bool detectMode() const { return m_detectMode; }

    // "%02X" pairs joined by ".".
    static QString macText(const QByteArray &mac);

public slots:
    void pushButtonSearch_clicked();
    void pushButtonStop_clicked();
    void pushButtonSubnet_clicked();
    void pushButtonDetectAddress_clicked();
    void pushButtonSave_clicked();
    void listCtrlDataChanged(const QString &text, int column);
    void listSectionClicked(int column);
    void addItem(quint16 type, quint8 subnetId, quint8 deviceId, const QString &mac);
    void sortList();
    // Closing (Exit, the close box, Escape): stops the work, then offers to
    // save unsaved edits; Yes keeps the dialog open while the save runs.
    void reject() override;

private:
    struct Seen {
        quint8 subnet;
        quint8 device;
        QString mac;
    };

    bool refuseWhileWorking();
    void startCollecting(Task task);
    void startSave(Task task);
    void restoreKnownCells();
    // Worker side.
    void parseRecvBuff(const ReplyView &answer, int subnetFilter);
    void parseRecvDetectBuff(const ReplyView &answer);
    bool isExist(quint8 subnet, quint8 device, const QString &mac);
    void runSave(Task task);
    void setRowOutcome(int row, bool ok, int subnet, int device);

    QList<Seen> m_seen;         // worker only while a job runs
    bool m_edited = false;
    bool m_detectMode = false;
};
