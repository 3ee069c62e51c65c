#include "SetFunctionBase.h"

#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/bus/BroadcastSocket.h"
#include "core/bus/BusTimeouts.h"
#include "core/widgets/ThreadCheckBox.h"
#include "core/widgets/ThreadLabel.h"
#include "database/QueryHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr unsigned int kAllChecks = 0xFFFFFFFFu;
// Every reply check but the one that the reply is addressed to the tool.
constexpr unsigned int kNotAddressed = kAllChecks & ~0x02u;
constexpr int kStandardLength = 11;
} // namespace

bool SetFunctionEntry::shownFor(int deviceType, float version) const
{
    if (shown == Always)
        return true;
    if (shown == Never)
        return false;
    bool listed = false;
    for (const SetFunctionGate &g : gates)
        if (g.type == deviceType && version >= g.minVersion)
            listed = true;
    return shown == Only ? listed : !listed;
}

SetFunctionBase::SetFunctionBase(const SetFunctionTable &table, QWidget *parent)
    : MyDialog(parent)
    , m_table(table)
    , m_block(kBlockSize, '\0')
{
    setObjectName(QString::fromLatin1(table.className));
    setWindowTitle(tr("Set Function"));
    setFixedSize(600, table.height);

    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);
    auto *general = new QGroupBox(tr("General"), this);
    general->setObjectName(QStringLiteral("groupBoxGeneral"));
    auto *head = new QGridLayout(general);
    const QString captions[4] = {tr("Subnet ID:"), tr("Device ID:"), tr("Model:"), tr("Comment:")};
    for (int i = 0; i < 4; ++i) {
        auto *value = new ThreadLabel(general);
        value->setTextFormat(Qt::PlainText);
        value->QLabel::setPalette(valuePalette);
        m_header << value;
        const int row = i < 3 ? 0 : 1;
        const int column = i < 3 ? i * 2 : 0;
        head->addWidget(new QLabel(captions[i], general), row, column);
        head->addWidget(value, row, column + 1);
    }
    head->setRowStretch(2, 1);

    auto *switches = new QGroupBox(tr(table.groupTitle), this);
    switches->setObjectName(QStringLiteral("groupBoxSwitches"));
    auto *grid = new QGridLayout(switches);
    for (const SetFunctionEntry &e : table.entries) {
        auto *box = new ThreadCheckBox(tr(e.caption), switches);
        box->setObjectName(QStringLiteral("checkBoxSwitch%1").arg(e.sw));
        auto *label = new QLabel(QStringLiteral("Enable/Disable Switch(%1)").arg(e.sw), switches);
        label->setObjectName(QStringLiteral("labelSwitch%1").arg(e.sw));
        m_boxes << box;
        m_labels << label;
    }
    QVector<int> order = table.gridOrder;
    if (order.isEmpty())
        for (const SetFunctionEntry &e : table.entries)
            order << e.sw;
    int i = 0;
    for (int sw : order) {
        const int at = indexOf(sw);
        if (at < 0)
            continue;
        grid->addWidget(m_boxes.at(at), 2 * (i / 3), i % 3);
        grid->addWidget(m_labels.at(at), 2 * (i / 3) + 1, i % 3);
        ++i;
    }
    grid->setRowStretch(2 * ((i + 2) / 3), 1);

    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("pushButtonOk"));
    m_exit = new QPushButton(tr("Exit"), this);
    m_exit->setObjectName(QStringLiteral("pushButtonExit"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);

    auto *column = new QGridLayout(this);
    column->addWidget(general, 0, 0);
    column->addWidget(switches, 1, 0);
    column->addLayout(buttons, 2, 0);
    column->setRowStretch(1, 1);

    connect(m_save, &QPushButton::clicked, this, &SetFunctionBase::pushButtonOk_clicked);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
}

SetFunctionBase::~SetFunctionBase()
{
    // The worker writes the boxes and the status block: end it while they exist.
    threadStop();
}

int SetFunctionBase::indexOf(int sw) const
{
    for (int i = 0; i < m_table.entries.size(); ++i)
        if (m_table.entries.at(i).sw == sw)
            return i;
    return -1;
}

ThreadCheckBox *SetFunctionBase::box(int sw) const
{
    const int i = indexOf(sw);
    return i < 0 ? nullptr : m_boxes.at(i);
}

QLabel *SetFunctionBase::switchLabel(int sw) const
{
    const int i = indexOf(sw);
    return i < 0 ? nullptr : m_labels.at(i);
}

int SetFunctionBase::getSensorPos(const ThreadCheckBox *box) const
{
    const int i = m_boxes.indexOf(const_cast<ThreadCheckBox *>(box));
    return i < 0 ? 0 : m_table.entries.at(i).position;
}

QString SetFunctionBase::captionOf(const SetFunctionEntry &entry) const
{
    return tr(entry.caption);
}

void SetFunctionBase::initDlgCtrl()
{
    m_header[0]->setText(QString::number(subnetId));
    m_header[1]->setText(QString::number(deviceId));
    m_header[2]->setText(model);
    QString remark;
    getTextFromDb(SqlStatement("select remark from tbl_online where subnet_id=? and dev_id=?", {subnetId, deviceId}),
                  QStringLiteral("remark"), remark);
    m_header[3]->setText(remark);
    for (int i = 0; i < m_table.entries.size(); ++i) {
        const SetFunctionEntry &e = m_table.entries.at(i);
        // A hidden entry is still read, compared and written.
        const bool shown = e.shownFor(deviceType, firmwareVersion);
        m_boxes.at(i)->setVisible(shown);
        m_labels.at(i)->setVisible(shown);
        m_boxes.at(i)->setText(captionOf(e));
    }
    refresh();
}

void SetFunctionBase::resetDlgCtrl()
{
    m_block = QByteArray(kBlockSize, '\0');
    for (ThreadCheckBox *b : m_boxes)
        b->setChecked(false);
}

void SetFunctionBase::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    startTask(TaskRead);
}

void SetFunctionBase::pushButtonOk_clicked()
{
    if (threadRunning())
        return;
    // The states the save compares and sends, as shown now.
    QVariantList states;
    for (const ThreadCheckBox *b : m_boxes)
        states << (b->QCheckBox::isChecked() ? 1 : 0);
    startTask(TaskSave, TaskInput().set(QStringLiteral("states"), states));
}

void SetFunctionBase::threadWork()
{
    switch (taskCode.load()) {
    case TaskRead:
        getSensorStatus();
        break;
    case TaskSave:
        saveSwitches();
        break;
    default:
        break;
    }
}

std::optional<QByteArray> SetFunctionBase::statusBlockOf(int lengthByte, const QByteArray &data)
{
    const int n = lengthByte - kStandardLength;
    if (n < 0 || n > kBlockSize)
        return std::nullopt;
    return data.left(n);
}

bool SetFunctionBase::getSensorStatus()
{
    m_block = QByteArray(kBlockSize, '\0');
    unsigned char none[1] = {0};
    if (!gl_socket.getCmdResult(quint8(kStandardLength), StatusRead, quint8(subnetId), quint8(deviceId), none, 0, 0,
                                BusTimeout::StandardTries, BusTimeout::Standard, kAllChecks)) {
        emit signalsMessage(tr("Get Sensor Status (Time Out)!"), InfoAudioError);
        return false;
    }
    const ReplyView reply = gl_socket.reply();
    const std::optional<QByteArray> block = statusBlockOf(reply.length(), reply.data());
    if (!block)
        return true;   // more than the block holds: ignored
    for (int k = 0; k < block->size(); ++k)
        m_block[k] = block->at(k);
    for (int i = 0; i < m_table.entries.size(); ++i)
        m_boxes.at(i)->setChecked(m_block.at(m_table.entries.at(i).position) != 0);
    return true;
}

void SetFunctionBase::saveSwitches()
{
    const QVariantList states = taskInput().get(QStringLiteral("states")).toList();
    for (int i = 0; i < m_table.entries.size() && i < states.size(); ++i) {
        const SetFunctionEntry &e = m_table.entries.at(i);
        const quint8 state = quint8(states.at(i).toInt());
        if (quint8(m_block.at(e.position)) == state)
            continue;
        unsigned char data[2] = {quint8(e.sw), state};
        if (!gl_socket.getCmdResult(quint8(kStandardLength + 2), SwitchWrite, quint8(subnetId), quint8(deviceId), data,
                                    2, 2, BusTimeout::StandardTries, BusTimeout::Short, kNotAddressed)) {
            // Shown untranslated; the switches written before stay recorded.
            emit signalsMessage(QStringLiteral("Save Sensor Status (Time Out)!"), InfoAudioError);
            return;
        }
        m_block[e.position] = char(state);
    }
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
