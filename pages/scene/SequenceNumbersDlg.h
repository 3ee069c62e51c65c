#pragma once

#include "records/SequenceNumbers.h"

#include "pages/channel/ModuleDialog.h"

#include "core/tasks/Prompts.h"

#include <optional>

// The frame of the two dialogs that change the sequence numbers of one area
// of a DMX controller (SequenceAddDlg, SequenceDeleteDlg): the header with
// the current area, the read of the area's numbers when the dialog opens
// (task 1), the change (task 2) followed by a read again, and what the
// opener learns afterwards.
//
// Use from a page (GUI thread), with the page as opener:
//     if (SequenceNumbersDlg::openFor<SequenceAddDlg>(this, areaText, areaNo)) ...
// The dialog runs modally for the opener's device (subnet, device, type,
// texts and firmware version are handed over) and returns true when the
// device accepted at least one change; `sequencesChanged(areaNo)` is
// emitted as well. The opener reads its sequence list again either way.
class SequenceNumbersDlg : public ModuleDialog
{
    Q_OBJECT
public:
    enum Task { TaskRead = 1, TaskChange = 2 };

    // Set by the opener before initDlgCtrl.
    QString currentArea;   // the area selector's text
    int areaNo = 0;        // 1-based; its low 8 bits go out

    // Shows the device and the area, then reads the area (refresh).
    void initDlgCtrl();
    void refresh() override;
    void threadWork() override;

    // The device accepted an addition, deletion or release since opening.
    bool changedSequences() const { return m_changed; }

    template<typename Dialog>
    static bool openFor(MyDialog *opener, const QString &areaText, int areaNo)
    {
        Dialog dialog(opener);
        dialog.setDeviceInfo(opener->subnetId, opener->deviceId, opener->deviceType, opener->info, opener->model,
                             opener->desc);
        dialog.firmwareVersion = opener->firmwareVersion;
        dialog.currentArea = areaText;
        dialog.areaNo = areaNo;
        dialog.initDlgCtrl();
        Prompts::exec(&dialog);
        return dialog.changedSequences();
    }

signals:
    void sequencesChanged(int areaNo);

protected:
    SequenceNumbersDlg(const char *className, QWidget *parent);

    bool hasUnsavedChanges() const override { return false; }

    // GUI: empties what the read fills.
    virtual void resetDlgCtrl() = 0;
    // Worker: task 1, and the read again after a change. True when the
    // whole area was shown.
    virtual bool readArea() = 0;
    // Worker: task 2 from the snapshot the Save slot took.
    virtual void change() = 0;

    // GUI: starts task 2 (nothing while a task runs).
    void startChange(const TaskInput &input);
    void showNotRead();
    // GUI: the not-read message unless every label shows a value.
    bool labelsRead(const QList<class ThreadLabel *> &labels);

    // Worker helpers.
    int area() const;
    // 0xF067 for the area; "Get sequence in current area (Time Out)!"
    // without a reply.
    std::optional<SequenceNumbers::AreaNumbers> readNumbers();
    // A request [area, number] answered by a result. The texts carry "%1"
    // for the number (already translated).
    bool sendChange(quint16 op, const QByteArray &data, int number, const QString &timeOut, const QString &refused);
    void say(const QString &text);
    void sayDone();

private:
    bool m_changed = false;
};
