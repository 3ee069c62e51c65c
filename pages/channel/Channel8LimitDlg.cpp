#include "Channel8LimitDlg.h"

#include "ModuleAreaReader.h"

#include "core/widgets/ThreadLineEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr quint16 kLimitRead = 0xF016;
constexpr quint16 kLimitWrite = 0xF018;
constexpr int kChannel8 = 8;
constexpr int kTaskRead = 1;
constexpr int kTaskWrite = 2;
const QString kFrom = QStringLiteral("limit/from");
const QString kTo = QStringLiteral("limit/to");

int fieldValue(const QString &text)
{
    return qBound(0, text.trimmed().toInt(), 100);
}
} // namespace

Channel8LimitDlg::Channel8LimitDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("Channel8LimitDlg"));
    setWindowTitle(tr("Channel 8 Limit"));
    m_from = new ThreadLineEdit(this);
    m_from->setObjectName(QStringLiteral("lineEditFrom"));
    m_to = new ThreadLineEdit(this);
    m_to->setObjectName(QStringLiteral("lineEditTo"));
    auto *save = new QPushButton(tr("Save"), this);
    save->setObjectName(QStringLiteral("pushButtonOk"));
    auto *exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("pushButtonExit"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("From"), this), 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(new QLabel(tr("To"), this), 0, 2);
    grid->addWidget(m_to, 0, 3);
    grid->addWidget(new QLabel(tr("(0~100)"), this), 0, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(exit);
    grid->addLayout(buttons, 1, 0, 1, 5);
    setFixedSize(300, 80);

    for (ThreadLineEdit *edit : {m_from, m_to}) {
        connect(edit, &QLineEdit::textChanged, this, &Channel8LimitDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &Channel8LimitDlg::editingFinished);
    }
    connect(save, &QPushButton::clicked, this, &Channel8LimitDlg::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

Channel8LimitDlg::~Channel8LimitDlg()
{
    threadStop();
}

void Channel8LimitDlg::initDlgCtrl()
{
    refresh();
}

void Channel8LimitDlg::refresh()
{
    if (threadRunning())
        return;
    resetDlgCtrl();
    startTask(kTaskRead);
}

void Channel8LimitDlg::resetDlgCtrl()
{
    m_from->setText(QString());
    m_to->setText(QString());
}

void Channel8LimitDlg::textChanged(const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    // The module keeps 0-100 %: nothing else may reach a byte.
    const int value = text.trimmed().toInt();
    if (value > 100)
        edit->setText(QStringLiteral("100"));
    else if (value < 0)
        edit->setText(QStringLiteral("0"));
}

void Channel8LimitDlg::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
}

QByteArray Channel8LimitDlg::limitData(bool lowest, int channel8)
{
    QByteArray data(1, lowest ? '\0' : '\1');
    data.append(QByteArray(kChannel8 - 1, char(lowest ? 0 : 100)));
    data.append(char(quint8(channel8)));
    return data;
}

void Channel8LimitDlg::pushButtonOk_clicked()
{
    const int from = fieldValue(m_from->text());
    const int to = fieldValue(m_to->text());
    if (to < from) {
        emit signalsMessage(tr("The Lowest Limit Can Not Be More Than Highest Limit!"), InfoAudioError);
        return;
    }
    startTask(kTaskWrite, TaskInput().set(kFrom, from).set(kTo, to));
}

bool Channel8LimitDlg::getLimit()
{
    const struct {
        bool lowest;
        ThreadLineEdit *field;
        QString timeOut;
    } reads[] = {{true, m_from, tr("Get Lowest Limit(Time Out)!")}, {false, m_to, tr("Get Highest Limit(Time Out)!")}};
    for (const auto &read : reads) {
        const auto reply =
            ModuleRequest::send(subnetId, deviceId, kLimitRead, QByteArray(1, read.lowest ? '\0' : '\1'), 1);
        // Channel 8's byte follows the selector and channels 1-7.
        if (!reply || reply->size() <= kChannel8) {
            emit signalsMessage(read.timeOut, InfoAudioError);
            return false;
        }
        read.field->setText(QString::number(quint8(reply->at(kChannel8))));
    }
    return true;
}

void Channel8LimitDlg::threadWork()
{
    if (taskCode == kTaskRead) {
        getLimit();
        return;
    }
    if (taskCode != kTaskWrite)
        return;
    const struct {
        bool lowest;
        int value;
        QString timeOut;
        QString failure;
    } writes[] = {{true, taskInput().number(kFrom), tr("Save Lowest Limit(Time Out)!"), tr("Failed To Save Lowest Limit!")},
                  {false, taskInput().number(kTo), tr("Save Highest Limit(Time Out)!"),
                   tr("Failed To Save Highest Limit!")}};
    for (const auto &write : writes) {
        const auto reply = ModuleRequest::send(subnetId, deviceId, kLimitWrite, limitData(write.lowest, write.value), 1);
        if (!reply) {
            emit signalsMessage(write.timeOut, InfoAudioError);
            return;
        }
        // The result follows the echoed selector.
        if (reply->size() < 2 || quint8(reply->at(1)) != 0xF8) {
            emit signalsMessage(write.failure, InfoAudioError);
            return;
        }
    }
    emit signalsMessage(tr("Success!"), InfoAudioSuccess);
}
