#include "FlashTransferDlg.h"

#include "controls/NumericFieldRule.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"
#include "core/widgets/ThreadProgressBar.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FlashTransferDlg::FlashTransferDlg(const QMetaObject &meta, const Texts &texts, QWidget *parent)
    : MyDialog(parent)
    , m_meta(meta)
    , m_texts(texts)
{
    setObjectName(QString::fromLatin1(meta.className()));
    setWindowTitle(text(texts.title));

    auto *targetBox = new QGroupBox(text(QT_TRANSLATE_NOOP("FlashTransferDlg", "Target Address")), this);
    subnetEdit = new ThreadLineEdit(targetBox);
    subnetEdit->setObjectName(QStringLiteral("subnetEdit"));
    deviceEdit = new ThreadLineEdit(targetBox);
    deviceEdit->setObjectName(QStringLiteral("deviceEdit"));
    NumericFieldRule rule;
    rule.digitsOnly = false;
    rule.attach(subnetEdit);
    rule.attach(deviceEdit);
    auto *targetRow = new QHBoxLayout(targetBox);
    targetRow->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("FlashTransferDlg", "Subnet ID:")), targetBox));
    targetRow->addWidget(subnetEdit);
    targetRow->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("FlashTransferDlg", "Device ID:")), targetBox));
    targetRow->addWidget(deviceEdit);

    auto *fileBox = new QGroupBox(text(texts.fileGroup), this);
    pathLabel = new QLabel(fileBox);
    pathLabel->setObjectName(QStringLiteral("pathLabel"));
    pathLabel->setMinimumWidth(320);
    pathLabel->setWordWrap(true);
    pathLabel->setPalette(changeTextColor(palette().color(QPalette::Base), 0));
    pushButtonFile = new QPushButton(text(texts.fileButton), fileBox);
    auto *fileRow = new QHBoxLayout(fileBox);
    fileRow->addWidget(pathLabel, 1);
    fileRow->addWidget(pushButtonFile);

    progress = new ThreadProgressBar(this);
    progress->setRange(0, 100);
    progress->setValue(0);
    timeLabel = new ThreadLabel(this);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    pushButtonStart = new QPushButton(text(texts.start), this);
    pushButtonStop = new QPushButton(text(texts.stop), this);
    pushButtonExit = new QPushButton(text(QT_TRANSLATE_NOOP("FlashTransferDlg", "Exit")), this);
    auto *grid = new QGridLayout;
    grid->addWidget(progress, 0, 0);
    grid->addWidget(pushButtonStart, 0, 1);
    grid->addWidget(timeLabel, 1, 0);
    grid->addWidget(pushButtonStop, 1, 1);
    grid->addWidget(pushButtonExit, 2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(targetBox);
    layout->addWidget(fileBox);
    layout->addLayout(grid);
    setFixedSize(450, 250);

    connect(pushButtonStart, &QPushButton::clicked, this, &FlashTransferDlg::pushButtonStart_clicked);
    connect(pushButtonStop, &QPushButton::clicked, this, &FlashTransferDlg::pushButtonStop_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::close);
}

FlashTransferDlg::~FlashTransferDlg()
{
    threadStop();
}

QString FlashTransferDlg::text(const char *source) const
{
    const QString own = QCoreApplication::translate(m_meta.className(), source);
    return own != QLatin1String(source) ? own : QCoreApplication::translate("FlashTransferDlg", source);
}

void FlashTransferDlg::disableDlgCtrl(bool disable)
{
    MyDialog::disableDlgCtrl(disable);
    pushButtonStop->setEnabled(true);
}

void FlashTransferDlg::pushButtonStart_clicked()
{
    if (subnetEdit->text().isEmpty() || deviceEdit->text().isEmpty()) {
        emit signalsMessage(text(QT_TRANSLATE_NOOP("FlashTransferDlg", "Please input subnet id and device id!")),
                            InfoAudioError);
        return;
    }
    if (pathLabel->text().isEmpty()) {
        emit signalsMessage(text(m_texts.noFile), InfoAudioError);
        return;
    }
    if (threadRunning())
        return;
    progress->setValue(0);
    timeLabel->setText(QString());
    startTask(Transfer, TaskInput().set(QStringLiteral("subnet"), subnetEdit->text().toInt() & 0xFF)
                                   .set(QStringLiteral("device"), deviceEdit->text().toInt() & 0xFF)
                                   .set(QStringLiteral("path"), pathLabel->text()));
}

bool FlashTransferDlg::askStop()
{
    return Prompts::warning(this, text(QT_TRANSLATE_NOOP("FlashTransferDlg", "warning")), text(m_texts.stopQuestion),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void FlashTransferDlg::pushButtonStop_clicked()
{
    if (threadRunning() && askStop())
        threadStop();
}

void FlashTransferDlg::reject()
{
    if (threadRunning()) {
        if (!askStop())
            return;
        threadStop();
    }
    MyDialog::reject();
}

void FlashTransferDlg::showElapsed()
{
    timeLabel->setText(QString::asprintf("%d s", int(m_clock.elapsed() / 1000)));
}

void FlashTransferDlg::setProgress(int value)
{
    progress->setValue(value);
}
