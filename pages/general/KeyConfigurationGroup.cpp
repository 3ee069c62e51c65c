#include "KeyConfigurationGroup.h"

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
const char kInputArea[] = "Please input area NO!";
const char *const kKeys[] = {"key1area", "key1scene", "key2area", "key2scene"};
} // namespace

KeyConfigurationGroup::KeyConfigurationGroup(GeneralPageBase *page, int saveTask)
    : GeneralGroup(page, "Key Configuration", "Key Configuration")
    , m_save(new QPushButton(text("Save"), page))
    , m_saveTask(addTask(saveTask))
{
    box()->setObjectName(QStringLiteral("groupBoxKeyConfiguration"));
    m_save->setObjectName(QStringLiteral("pushButtonKeyConfiguration"));
    auto *area = new QLabel(text("Area NO"), box());
    auto *scene = new QLabel(text("Scene NO"), box());
    grid()->addWidget(area, 0, 1, Qt::AlignCenter);
    grid()->addWidget(scene, 0, 2, Qt::AlignCenter);
    grid()->addWidget(m_save, 0, 3, Qt::AlignRight);
    grid()->addWidget(new QLabel(text("Key NO.1:"), box()), 1, 0);
    grid()->addWidget(new QLabel(text("Key NO.2:"), box()), 2, 0);
    for (int i = 0; i < 4; ++i) {
        auto *edit = new ThreadLineEdit(page);
        edit->setObjectName(QStringLiteral("lineEditKeyConfiguration%1").arg(i + 1));
        grid()->addWidget(edit, 1 + i / 2, 1 + i % 2);
        page->addFieldRule(edit, NumericFieldRule());
        m_edits.append(edit);
    }
    grid()->setRowStretch(3, 1);
    connect(m_save, &QPushButton::clicked, this, &KeyConfigurationGroup::pushButtonKeyConfiguration_clicked);
}

void KeyConfigurationGroup::pushButtonKeyConfiguration_clicked()
{
    start(m_saveTask);
}

void KeyConfigurationGroup::reset()
{
    for (ThreadLineEdit *edit : m_edits)
        edit->setText(QString());
}

bool KeyConfigurationGroup::read(const GeneralTask &task)
{
    const auto reply = GeneralRequest::send(task, MuxOp::Setting, MuxReply::readRequest(KeyConfigurationRecord::Read), 1);
    if (!reply) {
        show(StepMessage::ReadTimeOut);
        return false;
    }
    const auto values = MuxReply::result(*reply, KeyConfigurationRecord::Read) == MuxReply::Result::Ok
        ? KeyConfigurationRecord::decode(*reply)
        : std::nullopt;
    if (!values) {
        show(StepMessage::ReadFailed);
        return false;
    }
    for (int i = 0; i < 4; ++i)
        m_edits[i]->setText(QString::asprintf("%d", int((*values)[size_t(i)])));
    return true;
}

bool KeyConfigurationGroup::validate(int)
{
    if (m_edits[0]->text().isEmpty() || m_edits[2]->text().isEmpty()) {
        page()->say(kInputArea, InfoAudioError);
        return false;
    }
    return true;
}

void KeyConfigurationGroup::snapshot(int, TaskInput &input) const
{
    for (int i = 0; i < 4; ++i)
        input.text(key(kKeys[i]), m_edits[i]);
}

void KeyConfigurationGroup::run(const GeneralTask &task)
{
    FourBytes values;
    for (int i = 0; i < 4; ++i)
        values[size_t(i)] = lowByteOfText(task.in().string(key(kKeys[i])));
    const auto reply = GeneralRequest::send(task, MuxOp::Setting, KeyConfigurationRecord::encode(values), 1);
    if (!reply)
        show(StepMessage::SaveTimeOut);
    else if (MuxReply::result(*reply, KeyConfigurationRecord::Write) == MuxReply::Result::Ok)
        show(StepMessage::Success);
    else
        show(StepMessage::SaveFailed);
}
