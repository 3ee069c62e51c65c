#include "core/bus/DeviceInfo.h"

#include "core/bus/BusTimeouts.h"
#include "core/base/Globals.h"
#include "core/bus/BroadcastSocket.h"
#include "database/CppSQLite3DB.h"
#include "database/QueryHelpers.h"
#include "core/records/RemarkField.h"

#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr unsigned int kAllChecks = 0xFFFFFFFF;
constexpr unsigned int kNotFromTarget = 0xFFFFFFF7;

// Device types whose firmware text is rewritten.
constexpr unsigned int kAdjustedTypes[] = {32, 600, 601, 602, 1108, 1201, 7090, 7092, 7094,
                                           32816, 32817, 32848, 32891};

bool simpleRequest(unsigned short op, int subnet, int device, unsigned int timeoutMs = BusTimeout::Standard)
{
    return gl_socket.getCmdResult(11, op, quint8(subnet), quint8(device), nullptr, 0, 0,
                                  BusTimeout::StandardTries, timeoutMs, kAllChecks);
}

void setOnlineStatus(int subnet, int device, int status)
{
    gl_sqlite3db.execDML(QStringLiteral("update tbl_online set status=? where subnet_id=? and dev_id=?"),
                         {status, subnet, device});
}

void setOnlineRemark(int subnet, int device, const QString &remark)
{
    gl_sqlite3db.execDML(QStringLiteral("update tbl_online set remark=? where subnet_id=? and dev_id=?"),
                         {remark, subnet, device});
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool parseFirmwareVersion(const QByteArray &filtered, float &version)
{
    const int n = filtered.size();
    for (int i = 0; i <= 125 && i + 2 < n; ++i) {
        if (!isDigit(filtered[i]) || filtered[i + 1] != '.' || !isDigit(filtered[i + 2]))
            continue;
        QByteArray number = filtered.mid(i, 3);
        if (i + 3 < n && isDigit(filtered[i + 3]))
            number += filtered[i + 3];
        version = QString::fromLatin1(number).toFloat();
        return true;
    }
    return false;
}

void modifyFirmwareVersion(unsigned int deviceType, QString &text)
{
    if (std::find(std::begin(kAdjustedTypes), std::end(kAdjustedTypes), deviceType) == std::end(kAdjustedTypes))
        return;
    if (text.contains(QLatin1String("G4"))) {
        for (int p = text.indexOf(QLatin1Char('V')); p >= 0; p = text.indexOf(QLatin1Char('V'), p + 1)) {
            if (p + 2 < text.size() && text.at(p + 2) == QLatin1Char('.')) {
                text = QStringLiteral("VOQ ") + text.mid(p);
                break;
            }
        }
    }
    if (text.contains(QLatin1String("DUD_MIR")))
        text = QStringLiteral("VOQ V2.00");
}

bool getFirmwareVersion(int subnet, int device, unsigned int deviceType, QString &text, float &version,
                        bool *hardwareMark)
{
    if (!simpleRequest(0xEFFD, subnet, device)) {
        // A read that the tool itself stopped (another window started its
        // work) says nothing about the device: it keeps its status.
        QThread *current = QThread::currentThread();
        if (current && current->isInterruptionRequested())
            return false;
        emit gl_socket.signalsUpdateStatus(quint8(subnet), quint8(device), quint16(deviceType), false);
        setOnlineStatus(subnet, device, 0);
        return false;
    }
    const ReplyView reply = gl_socket.reply();
    const int count = reply.dataLength();
    QByteArray filtered(count + 1, '\0');
    const int kept = letterFilter(reinterpret_cast<unsigned char *>(filtered.data()), reply.dataPtr(), count, true);
    filtered.truncate(kept);

    QString adjusted = QString::fromUtf8(filtered);
    modifyFirmwareVersion(deviceType, adjusted);
    text = adjusted;
    if (hardwareMark && (adjusted.contains(QLatin1String("H1")) || adjusted.contains(QLatin1String("H2"))
                         || adjusted.contains(QLatin1String("H3"))))
        *hardwareMark = true;
    parseFirmwareVersion(filtered, version);

    emit gl_socket.signalsUpdateStatus(quint8(subnet & 0xFF), quint8(device & 0xFF), quint16(deviceType), true);
    setOnlineStatus(subnet, device, 1);
    return true;
}

bool getCommentText(QString &remark, int subnet, int device)
{
    if (!simpleRequest(0x000E, subnet, device))
        return false;
    const ReplyView reply = gl_socket.reply();
    const int count = qMin(qMin(int(reply.length()), 31) - 11, reply.dataLength());
    const QString text = utf8FieldText(reply.dataPtr(), qMax(0, qMin(count, kRemarkBytes)));
    remark = text;
    emit gl_socket.signalsUpdateComment(subnet, device, text);
    setOnlineRemark(subnet, device, text);
    return true;
}

bool setCommentText(QString remark, int subnet, int device)
{
    // What the device keeps is what the tool shows and stores: the remark cut
    // to 20 bytes at a character boundary, never the longer text typed.
    QByteArray field = utf8Field(remark, kRemarkBytes);
    const QString kept = remarkAsKept(remark);
    if (!gl_socket.getCmdResult(11 + kRemarkBytes, 0x0010, quint8(subnet), quint8(device),
                                reinterpret_cast<unsigned char *>(field.data()), kRemarkBytes, 0,
                                BusTimeout::StandardTries, BusTimeout::Standard, kAllChecks))
        return false;
    if (gl_socket.checkCmdResult(25) != 1)
        return false;
    emit gl_socket.signalsUpdateComment(subnet, device, kept);
    setOnlineRemark(subnet, device, kept);
    return true;
}

bool getMACData(int subnet, int device, QString &macText, unsigned char *mac, int count)
{
    if (!simpleRequest(0xF003, subnet, device))
        return false;
    const ReplyView reply = gl_socket.reply();
    if (reply.dataLength() < qMax(8, count))
        return false;   // a short reply holds no MAC
    const quint8 *d = reply.dataPtr();
    if (mac && count > 0)
        std::memcpy(mac, d, size_t(count));
    macText = QString::asprintf("%02X-%02X-%02X-%02X-%02X-%02X-%02X-%02X", d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
    return true;
}

bool setAddress(int subnet, int device, unsigned char *data, int dataLength)
{
    if (!data || dataLength < 0 || dataLength > BusFrame::kMaxStandardData)
        return false;
    if (!gl_socket.getCmdResult(quint8(11 + dataLength), 0xF005, quint8(subnet), quint8(device), data,
                                uint(dataLength), 0, BusTimeout::StandardTries, BusTimeout::Short, kNotFromTarget))
        return false;
    const ReplyView reply = gl_socket.reply();
    if (reply.byteOr(0, 0) != 0xF8)
        return false;
    emit gl_socket.signalsUpdateAddress(reply.sourceSubnet(), reply.sourceDevice(), reply.sourceType(), subnet, device);
    return true;
}

bool getManualProgramming(int subnet, int device)
{
    return simpleRequest(0x0280, subnet, device);
}

bool getSysConfig(int subnet, int device, QStringList &list)
{
    list.clear();
    if (!simpleRequest(0x0004, subnet, device))
        return false;
    const ReplyView reply = gl_socket.reply();
    const int areas = reply.byteOr(4, 0);
    list << QString::number(areas);
    for (int k = 5; k < reply.dataLength(); ++k) {
        const int area = *reply.byte(k);
        list << (area > areas ? QStringLiteral("0") : QString::number(area));
    }
    return true;
}

void fn_download_db_broadcastAddress(unsigned short transferCode, QString ip, unsigned short port)
{
    int o[4] = {0, 0, 0, 0};
    const QByteArray text = ip.toLatin1();
    std::sscanf(text.constData(), "%d.%d.%d.%d", &o[0], &o[1], &o[2], &o[3]);
    unsigned char data[9] = {0x38,
                             quint8(transferCode >> 8), quint8(transferCode & 0xFF),
                             quint8(o[0] & 0xFF), quint8(o[1] & 0xFF), quint8(o[2] & 0xFF), quint8(o[3] & 0xFF),
                             quint8(port >> 8), quint8(port & 0xFF)};
    gl_socket.sendCommand(20, 0x2025, 255, 255, data, 9);
}

void fn_upload_db_broadcast()
{
    unsigned char data[1] = {0x38};
    gl_socket.sendCommand(12, 0x2024, 255, 255, data, 1);
}
