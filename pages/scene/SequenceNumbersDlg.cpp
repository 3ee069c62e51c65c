#include "SequenceNumbersDlg.h"

#include "records/SceneRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "core/Globals.h"
#include "core/widgets/ThreadLabel.h"

namespace {
const QString kArea = QStringLiteral("area/number");
} // namespace

SequenceNumbersDlg::SequenceNumbersDlg(const char *className, QWidget *parent)
    : ModuleDialog(className, parent)
{
}

void SequenceNumbersDlg::initDlgCtrl()
{
    fillHeader(currentArea);
    refresh();
}

void SequenceNumbersDlg::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    startTask(TaskRead, TaskInput().set(kArea, areaNo));
}

void SequenceNumbersDlg::startChange(const TaskInput &input)
{
    if (threadRunning())
        return;
    TaskInput snapshot = input;
    startTask(TaskChange, snapshot.set(kArea, areaNo));
}

void SequenceNumbersDlg::showNotRead()
{
    emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"), InfoAudioError);
}

bool SequenceNumbersDlg::labelsRead(const QList<ThreadLabel *> &labels)
{
    for (const ThreadLabel *label : labels) {
        if (label->text().isEmpty()) {
            showNotRead();
            return false;
        }
    }
    return true;
}

void SequenceNumbersDlg::threadWork()
{
    switch (taskCode) {
    case TaskRead:
        readArea();
        break;
    case TaskChange:
        change();
        break;
    default:
        break;
    }
}

int SequenceNumbersDlg::area() const
{
    return taskInput().number(kArea);
}

void SequenceNumbersDlg::say(const QString &text)
{
    emit signalsMessage(text, InfoAudioError);
}

void SequenceNumbersDlg::sayDone()
{
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}

std::optional<SequenceNumbers::AreaNumbers> SequenceNumbersDlg::readNumbers()
{
    const auto reply = ModuleRequest::send(subnetId, deviceId, SequenceNumbers::NumbersRead,
                                           QByteArray(1, char(quint8(area()))), 1);
    std::optional<SequenceNumbers::AreaNumbers> numbers;
    if (reply)
        numbers = SequenceNumbers::areaNumbersFromReply(*reply);
    if (!numbers)
        say(tr("Get sequence in current area (Time Out)!"));
    return numbers;
}

bool SequenceNumbersDlg::sendChange(quint16 op, const QByteArray &data, int number, const QString &timeOut,
                                    const QString &refused)
{
    const auto reply = ModuleRequest::send(subnetId, deviceId, op, data, 0);
    if (!reply || reply->isEmpty()) {
        say(timeOut.arg(number));
        return false;
    }
    if (!ModuleRequest::succeeded(reply)) {
        say(refused.arg(number));
        return false;
    }
    const int changedArea = area();
    QMetaObject::invokeMethod(
        this,
        [this, changedArea] {
            const bool first = !m_changed;
            m_changed = true;
            if (first)
                emit sequencesChanged(changedArea);
        },
        Qt::QueuedConnection);
    return true;
}
