#include "BellRelayGroup.h"

#include "GeneralPageBase.h"
#include "GeneralRequest.h"
#include "records/SettingRecords.h"

#include "core/tasks/TaskInput.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLineEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const char *const kKeys[] = {"subnet", "device", "channel", "time"};
const char *const kCaptions[] = {"Subnet ID:", "Device ID:", "Channel NO:", "Working Time(s):"};
} // namespace

BellRelayGroup::BellRelayGroup(GeneralPageBase *page, int saveTask)
    : GeneralGroup(page, "Bell Relay Parameters", "Bell Relay Parameters")
    , m_save(new QPushButton(text("Save"), page))
    , m_saveTask(addTask(saveTask))
{
    messages().setText(StepMessage::SaveFailed, "Failed To Save Bell Relay Parameters !");
    box()->setObjectName(QStringLiteral("groupBoxBellRelay"));
    m_save->setObjectName(QStringLiteral("pushButtonBellRelay"));
    for (int i = 0; i < 4; ++i) {
        auto *edit = new ThreadLineEdit(page);
        edit->setObjectName(QStringLiteral("lineEditBellRelay%1").arg(i + 1));
        grid()->addWidget(new QLabel(text(kCaptions[i]), box()), 0, 2 * i);
        grid()->addWidget(edit, 0, 2 * i + 1);
        grid()->setColumnStretch(2 * i + 1, 1);
        edit->setMinimumWidth(40);
        page->addFieldRule(edit, NumericFieldRule());
        m_edits.append(edit);
    }
    grid()->addWidget(m_save, 0, 8, Qt::AlignRight);
    connect(m_save, &QPushButton::clicked, this, &BellRelayGroup::pushButtonBellRelay_clicked);
}

void BellRelayGroup::pushButtonBellRelay_clicked()
{
    start(m_saveTask);
}

void BellRelayGroup::reset()
{
    for (ThreadLineEdit *edit : m_edits)
        edit->setText(QString());
}

bool BellRelayGroup::read(const GeneralTask &task)
{
    const auto reply = GeneralRequest::send(task, MuxOp::Setting, MuxReply::readRequest(BellRelayRecord::Read), 1,
                                            BusTimeout::Short, GeneralRequest::AnyTarget);
    const auto values = reply ? BellRelayRecord::decode(*reply) : std::nullopt;
    if (!values) {
        show(StepMessage::ReadTimeOut);
        return false;
    }
    for (int i = 0; i < 4; ++i)
        m_edits[i]->setText(QString::asprintf("%d", int((*values)[size_t(i)])));
    return true;
}

void BellRelayGroup::snapshot(int, TaskInput &input) const
{
    for (int i = 0; i < 4; ++i)
        input.text(key(kKeys[i]), m_edits[i]);
}

void BellRelayGroup::run(const GeneralTask &task)
{
    FourBytes values;
    for (int i = 0; i < 4; ++i)
        values[size_t(i)] = lowByteOfText(task.in().string(key(kKeys[i])));
    const auto reply = GeneralRequest::send(task, MuxOp::Setting, BellRelayRecord::encode(values), 1, BusTimeout::Short,
                                            GeneralRequest::AnyTarget);
    if (!reply)
        show(StepMessage::SaveTimeOut);
    else if (MuxReply::result(*reply, BellRelayRecord::Write) == MuxReply::Result::Ok)
        show(StepMessage::Success);
    else
        show(StepMessage::SaveFailed);
}
