#include "MenuRestoreDlg.h"

#include "FlashBackupFile.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/tasks/Prompts.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

const FlashTransferDlg::Texts kTexts = {
    QT_TRANSLATE_NOOP("MenuRestoreDlg", "Device Restore"),
    QT_TRANSLATE_NOOP("MenuRestoreDlg", "Restore File Location"),
    QT_TRANSLATE_NOOP("MenuRestoreDlg", "Select..."),
    QT_TRANSLATE_NOOP("MenuRestoreDlg", "Start Restore"),
    QT_TRANSLATE_NOOP("MenuRestoreDlg", "Stop Restore"),
    QT_TRANSLATE_NOOP("MenuRestoreDlg", "Please select file to to restore!"),
    QT_TRANSLATE_NOOP("MenuRestoreDlg", "Restoring..., are you sure to end restore and exit?"),
};

constexpr quint16 kDeviceType = 0x000E;
constexpr quint16 kBlockCount = 0xDC16;
constexpr quint16 kBlock = 0xDC1A;
constexpr quint8 kSuccess = 0xF8;
const char kBase[] = "[Base]";

QString numbered(const QString &pattern, int n)
{
    return QString::asprintf(pattern.toUtf8().constData(), n);
}

} // namespace

MenuRestoreDlg::MenuRestoreDlg(QWidget *parent)
    : FlashTransferDlg(staticMetaObject, kTexts, parent)
{
    connect(pushButtonFile, &QPushButton::clicked, this, &MenuRestoreDlg::pushButtonSelect_clicked);
}

void MenuRestoreDlg::pushButtonSelect_clicked()
{
    QString folder;
    getConfig(QStringLiteral("getOpenFileName"), QStringLiteral("menuRestore"), folder);
    const QString path = Prompts::getOpenFileName(this, tr("Open"), folder, QStringLiteral("sbd(*.sbd)"));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    setConfig(QStringLiteral("getOpenFileName"), QStringLiteral("menuRestore"), info.absolutePath());
    pathLabel->setText(info.absoluteFilePath());
}

void MenuRestoreDlg::threadWork()
{
    if (taskCode == Transfer)
        restore();
}

bool MenuRestoreDlg::plan(const FlashBackupReader &file, Plan *out, QString *message) const
{
    const QString base = QString::fromLatin1(kBase);
    out->deviceType = file.keyInt(base, QStringLiteral("DeviceType"));
    if (out->deviceType < 0) {
        *message = tr("Failed To Get Device Type!");
        return false;
    }
    out->total = file.keyInt(base, QStringLiteral("TotalQTY"));
    if (out->total < 0) {
        *message = tr("Failed To Get TotalQTY!");
        return false;
    }
    if (out->total > 0xFFFF) {
        *message = tr("Failed To Get TotalQTY!");
        return false;
    }
    out->blocks.clear();
    for (int n = 1; n <= out->total; ++n) {
        const QString section = FlashBackupReader::blockSection(n);
        const int length = file.keyInt(section, QStringLiteral("LenOfFlashData"));
        if (length < 0) {
            *message = numbered(tr("Get the [%d] LenOfFlashData Error!"), n);
            return false;
        }
        if (length > FlashBackupReader::kMaxBlockData) {
            *message = numbered(tr("The [%d] LenOfFlashData is larger than 238!"), n);
            return false;
        }
        const int flag = file.keyInt(section, QStringLiteral("FlagOfMemory"));
        if (flag < 0) {
            *message = numbered(tr("Get the [%d] FlagOfMemory Error!"), n);
            return false;
        }
        const int address = file.keyInt(section, QStringLiteral("StartAddress"));
        if (address < 0) {
            *message = numbered(tr("Get the [%d] StartAddress Error!"), n);
            return false;
        }
        const QByteArray values = file.flashData(section, FlashBackupReader::kMaxBlockData);
        if (values.isEmpty()) {
            *message = numbered(tr("Get the [%d] FlashData Error!"), n);
            return false;
        }
        QByteArray request;
        request.append(char(n >> 8)).append(char(n & 0xFF)).append(char(flag & 0xFF));
        request.append(char((address >> 16) & 0xFF)).append(char((address >> 8) & 0xFF)).append(char(address & 0xFF));
        request.append(values.left(length));
        request.append(QByteArray(length - qMin(length, values.size()), '\0'));
        out->blocks << request;
    }
    return true;
}

void MenuRestoreDlg::restore()
{
    const int subnet = taskInput().number(QStringLiteral("subnet"));
    const int device = taskInput().number(QStringLiteral("device"));
    FlashBackupReader file;
    QString message;
    if (!file.open(taskInput().string(QStringLiteral("path")), &message)) {
        emit signalsMessage(tr("Cannot open file: ") + message, InfoAudioError);
        return;
    }
    m_clock.start();
    Plan blocks;
    if (!plan(file, &blocks, &message)) {
        emit signalsMessage(message, InfoAudioError);
        return;
    }

    if (!gl_socket.getCmdResult(11, kDeviceType, quint8(subnet), quint8(device), nullptr, 0, 0, 3, 2000, 0xFFFFFFFF)) {
        emit signalsMessage(tr("Get Device Type (Time Out)!"), InfoAudioError);
        return;
    }
    if (gl_socket.reply().sourceType() != blocks.deviceType) {
        emit signalsMessage(tr("The Device Type Doesn't Match!"), InfoAudioError);
        return;
    }
    showElapsed();

    quint8 count[2] = {quint8(blocks.total >> 8), quint8(blocks.total & 0xFF)};
    if (!gl_socket.getCmdResult(13, kBlockCount, quint8(subnet), quint8(device), count, 2, 0, 3, 2000, 0xFFFFFFFF)) {
        emit signalsMessage(tr("Write TotalQTY (Time Out)!"), InfoAudioError);
        return;
    }
    if (gl_socket.reply().byte(0) != kSuccess) {
        emit signalsMessage(tr("Failed To Write TotalQTY!"), InfoAudioError);
        return;
    }
    showElapsed();

    for (int n = 1; n <= blocks.total; ++n) {
        QByteArray request = blocks.blocks.at(n - 1);
        auto *data = reinterpret_cast<quint8 *>(request.data());
        // The reply echoes the block number after its result byte.
        const bool answered = gl_socket.getCmdResult(quint8(11 + request.size()), kBlock, quint8(subnet), quint8(device),
                                                     data, uint(request.size()), 0, 3, 4000, 0xFFFFFFFF)
            && gl_socket.reply().byte(1) == data[0] && gl_socket.reply().byte(2) == data[1];
        if (!answered) {
            emit signalsMessage(numbered(tr("Restore the [%d] Flash Data (Time Out)!"), n), InfoAudioError);
            return;
        }
        if (gl_socket.reply().byte(0) != kSuccess) {
            emit signalsMessage(numbered(tr("Restore the [%d] Flash Data Error!"), n), InfoAudioError);
            return;
        }
        setProgress((n - 1) * 100 / blocks.total);
        showElapsed();
    }
    setProgress(100);
    emit signalsMessage(tr("Restore Flash Successfully!"), InfoAudioSuccess);
}
