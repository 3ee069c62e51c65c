#include "MenuBackupDlg.h"

#include "FlashBackupFile.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

const FlashTransferDlg::Texts kTexts = {
    QT_TRANSLATE_NOOP("MenuBackupDlg", "Device Backup"),
    QT_TRANSLATE_NOOP("MenuBackupDlg", "Desired Location To Save Backup File"),
    QT_TRANSLATE_NOOP("MenuBackupDlg", "Save As..."),
    QT_TRANSLATE_NOOP("MenuBackupDlg", "Start Backup"),
    QT_TRANSLATE_NOOP("MenuBackupDlg", "Stop Backup"),
    QT_TRANSLATE_NOOP("MenuBackupDlg", "Please select file to to backup!"),
    QT_TRANSLATE_NOOP("MenuBackupDlg", "Backuping..., are you sure to end backup flash?"),
};

constexpr quint16 kDeviceType = 0x000E;
constexpr quint16 kBlockCount = 0xDC10;
constexpr quint16 kBlock = 0xDC14;
constexpr quint8 kSuccess = 0xF8;
// Length byte of a block reply without data bytes: header, block number,
// flag and start address.
constexpr int kBlockHeaderLength = 17;

} // namespace

MenuBackupDlg::MenuBackupDlg(QWidget *parent)
    : FlashTransferDlg(staticMetaObject, kTexts, parent)
{
    connect(pushButtonFile, &QPushButton::clicked, this, &MenuBackupDlg::pushButtonSaveAs_clicked);
}

void MenuBackupDlg::pushButtonSaveAs_clicked()
{
    const QString proposed = QString::asprintf(
        "%s.sbd", QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")).toUtf8().constData());
    const QString path = Prompts::getSaveFileName(this, tr("Save As"), proposed, QStringLiteral("sbd(*.sbd)"));
    if (!path.isEmpty())
        pathLabel->setText(QFileInfo(path).absoluteFilePath());
}

void MenuBackupDlg::threadWork()
{
    if (taskCode == Transfer)
        backup();
}

void MenuBackupDlg::backup()
{
    const int subnet = taskInput().number(QStringLiteral("subnet"));
    const int device = taskInput().number(QStringLiteral("device"));
    FlashBackupWriter file;
    QString error;
    if (!file.open(taskInput().string(QStringLiteral("path")), &error)) {
        emit signalsMessage(tr("Cannot open file: ") + error, InfoAudioError);
        return;
    }
    m_clock.start();
    const auto fail = [&](const QString &message) {
        file.close();
        emit signalsMessage(message, InfoAudioError);
    };
    if (!file.writeBase(subnet, device))
        return fail(tr("Cannot write the backup file!"));
    showElapsed();

    if (!gl_socket.getCmdResult(11, kDeviceType, quint8(subnet), quint8(device), nullptr, 0, 0, 3, 2000, 0xFFFFFFFF))
        return fail(tr("Get Device Type (Time Out)!"));
    if (!file.writeDeviceType(gl_socket.reply().sourceType()))
        return fail(tr("Cannot write the backup file!"));
    showElapsed();

    if (!gl_socket.getCmdResult(11, kBlockCount, quint8(subnet), quint8(device), nullptr, 0, 0, 3, 2000, 0xFFFFFFFF))
        return fail(tr("Get TotalQTY (Time Out)!"));
    const ReplyView count = gl_socket.reply();
    if (count.byte(0) != kSuccess || !count.byte(2))
        return fail(tr("Failed To Get TotalQTY!"));
    const int total = *count.byte(1) << 8 | *count.byte(2);
    if (!file.writeTotal(total))
        return fail(tr("Cannot write the backup file!"));
    showElapsed();

    for (int n = 1; n <= total; ++n) {
        quint8 request[2] = {quint8(n >> 8), quint8(n & 0xFF)};
        const bool answered = gl_socket.getCmdResult(13, kBlock, quint8(subnet), quint8(device), request, 2, 2, 3, 4000,
                                                     0xFFFFFFFF);
        const ReplyView block = gl_socket.reply();
        if (!answered || block.length() < kBlockHeaderLength)
            return fail(QString::asprintf(tr("Backup the [%d] flash data error!").toUtf8().constData(), n));
        const int length = block.length() - kBlockHeaderLength;
        const QByteArray data = block.data().mid(6, length);
        if (data.size() != length)
            return fail(QString::asprintf(tr("Backup the [%d] flash data error!").toUtf8().constData(), n));
        const int address = *block.byte(3) << 16 | *block.byte(4) << 8 | *block.byte(5);
        if (!file.writeBlock(n, *block.byte(2), address, data, block.byteOr(6, 0)))
            return fail(tr("Cannot write the backup file!"));
        setProgress((n - 1) * 100 / total);
        showElapsed();
    }
    file.close();
    setProgress(100);
    emit signalsMessage(tr("Backup Flash Successfully!"), InfoAudioSuccess);
}
