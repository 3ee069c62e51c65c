#include "ManualProgrammingGroup.h"

#include "GeneralPageBase.h"
#include "GeneralRequest.h"

#include "core/bus/DeviceInfo.h"
#include "core/Globals.h"
#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadGroupBox.h"

#include <QGridLayout>
#include <QPushButton>

namespace {
constexpr unsigned short kWriteManualProgramming = 0x0282;
// The reply byte with which a device refuses a write.
constexpr quint8 kFailureByte = 0xF5;
} // namespace

ManualProgrammingGroup::ManualProgrammingGroup(GeneralPageBase *page, int saveTask)
    : GeneralGroup(page, "Manual Programming", "Manual Programming")
    , m_enable(new ThreadCheckBox(text("Enable"), page))
    , m_save(new QPushButton(text("Save"), page))
    , m_saveTask(addTask(saveTask))
{
    box()->setObjectName(QStringLiteral("groupBoxManualProgramming"));
    m_enable->setObjectName(QStringLiteral("checkBoxManualProgramming"));
    m_save->setObjectName(QStringLiteral("pushButtonManualProgramming"));
    grid()->addWidget(m_enable, 0, 0);
    grid()->addWidget(m_save, 0, 1, Qt::AlignRight);
    grid()->setRowStretch(1, 1);
    connect(m_save, &QPushButton::clicked, this, &ManualProgrammingGroup::pushButtonManualProgramming_clicked);
}

void ManualProgrammingGroup::pushButtonManualProgramming_clicked()
{
    start(m_saveTask);
}

void ManualProgrammingGroup::reset()
{
    m_enable->setChecked(false);
}

bool ManualProgrammingGroup::read(const GeneralTask &task)
{
    std::optional<quint8> flag;
    if (getManualProgramming(task.subnet, task.device))
        flag = gl_socket.reply().byte(0);
    if (!flag) {
        // No reply, or a reply without the flag byte.
        if (m_silentReadFailure)
            return true;
        show(StepMessage::ReadTimeOut);
        return false;
    }
    m_enable->setChecked(*flag == 0);
    return true;
}

void ManualProgrammingGroup::snapshot(int, TaskInput &input) const
{
    input.checked(key("enable"), m_enable);
}

void ManualProgrammingGroup::run(const GeneralTask &task)
{
    const char flag = task.in().flag(key("enable")) ? 0 : 1;
    const std::optional<QByteArray> reply = GeneralRequest::send(task, kWriteManualProgramming, QByteArray(1, flag), 0);
    if (!reply)
        show(StepMessage::SaveTimeOut);
    else if (!reply->isEmpty() && quint8(reply->at(0)) == kFailureByte)
        show(StepMessage::SaveFailed); // the device refused the write
    else
        show(StepMessage::Success);
}
