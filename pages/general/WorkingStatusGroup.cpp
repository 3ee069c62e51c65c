#include "WorkingStatusGroup.h"

#include "GeneralPageBase.h"
#include "GeneralRequest.h"
#include "records/DimmingRecords.h"

#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/widgets/ThreadGroupBox.h"
#include "core/widgets/ThreadLabel.h"

#include <QGridLayout>
#include <QPushButton>

namespace {
const char kTooHot[] = "The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It Can Be "
                       "Restarted After Cooling Down";
const char *const kCurrentTooLarge[] = {"The Current Of CH 1 Too Large", "The Current Of CH 2 Too Large",
                                        "The Current Of CH 3 Too Large", "The Current Of CH 4 Too Large"};
const char *const kCurrentNormal[] = {"CH 1 Normal", "CH 2 Normal", "CH 3 Normal", "CH 4 Normal"};
} // namespace

WorkingStatusGroup::WorkingStatusGroup(GeneralPageBase *page, int readTask)
    : GeneralGroup(page, "Working Status", "Working Status")
    , m_read(new QPushButton(text("Read"), page))
    , m_readTask(addTask(readTask))
{
    setPlace(Place::Right);
    box()->setObjectName(QStringLiteral("groupBoxWorkingStatus"));
    m_read->setObjectName(QStringLiteral("pushButtonWorkingStatus"));
    const char *names[] = {"labelFrequency", "labelTemperature", "labelOverTemperature", "labelChannel1",
                           "labelChannel2", "labelChannel3", "labelChannel4"};
    for (int i = 0; i < 7; ++i) {
        auto *label = new ThreadLabel(box());
        label->setObjectName(QLatin1String(names[i]));
        label->setWordWrap(true);
        m_labels.append(label);
        grid()->addWidget(label, i, 0);
    }
    grid()->addWidget(m_read, 0, 1, Qt::AlignRight);
    grid()->setRowStretch(7, 1);
    connect(m_read, &QPushButton::clicked, this, &WorkingStatusGroup::pushButtonWorkingStatus_clicked);
}

void WorkingStatusGroup::reset()
{
    for (ThreadLabel *label : m_labels)
        label->setText(QString());
}

void WorkingStatusGroup::pushButtonWorkingStatus_clicked()
{
    if (!gateOpen(page()->gateContext()) || page()->threadRunning())
        return;
    reset();
    start(m_readTask);
}

bool WorkingStatusGroup::read(const GeneralTask &task)
{
    const auto reply = GeneralRequest::send(task, MuxOp::Setting, MuxReply::readRequest(DimmingRecords::StatusRead), 1);
    if (!reply) {
        show(StepMessage::ReadTimeOut);
        return false;
    }
    const auto status = MuxReply::result(*reply, DimmingRecords::StatusRead) == MuxReply::Result::Ok
        ? DimmingRecords::decodeStatus(*reply)
        : std::nullopt;
    if (!status) {
        show(StepMessage::ReadFailed);
        return false;
    }
    const QPalette normal = changeTextColor(page()->palette().color(QPalette::Base), 2);
    auto paint = [&](ThreadLabel *label, bool ok, const QString &value) {
        label->setPalette(ok ? normal : redPalette);
        label->setText(value);
    };
    paint(m_labels[0], DimmingRecords::frequencyNormal(status->frequencyRaw),
          text("Frequence:%1(HZ)").arg(QString::asprintf("%.2f", double(DimmingRecords::frequencyHz(status->frequencyRaw)))));
    paint(m_labels[1], DimmingRecords::temperatureNormal(status->temperature),
          text("Temperature:%1(°C)").arg(int(status->temperature)));
    paint(m_labels[2], !status->overTemperature, status->overTemperature ? text(kTooHot) : QString());
    const int channels = qMin(DimmingRecords::statusChannels(task.type), int(status->overCurrent.size()));
    for (int ch = 0; ch < channels; ++ch) {
        const bool tooLarge = status->overCurrent.at(ch);
        paint(m_labels[3 + ch], !tooLarge, text(tooLarge ? kCurrentTooLarge[ch] : kCurrentNormal[ch]));
    }
    return true;
}

void WorkingStatusGroup::run(const GeneralTask &task)
{
    read(task);
}
