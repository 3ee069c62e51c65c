#include "core/bus/ZigbeeListFrames.h"

#include "core/bus/BusFrame.h"

QByteArray zigbeeListPageRequest(quint8 subnet, quint8 device, quint8 classCode, quint8 page)
{
    QByteArray f(14, '\0');
    f[0] = char(0xCC);
    f[1] = char(0xCC);
    f[2] = 0x00;
    f[3] = 0x0E;
    f[4] = char(ZigbeeListFrame::RequestOp >> 8);
    f[5] = char(ZigbeeListFrame::RequestOp & 0xFF);
    f[6] = 0x00;
    f[7] = char(ZigbeeListFrame::ListCommand);
    f[8] = char(subnet);
    f[9] = char(device);
    f[10] = char(classCode);
    f[11] = char(page);
    const quint16 crc = BusFrame::crc16(reinterpret_cast<const quint8 *>(f.constData()), 12);
    f[12] = char(crc >> 8);
    f[13] = char(crc & 0xFF);
    return f;
}

bool isZigbeeListAnswer(const quint8 *buf, qint64 len, quint8 subnet, quint8 device)
{
    if (!buf || len < ZigbeeListFrame::MinAnswerSize)
        return false;
    if (buf[0] != 0xCC || buf[1] != 0xCC || buf[4] != (ZigbeeListFrame::AnswerOp >> 8)
        || buf[5] != (ZigbeeListFrame::AnswerOp & 0xFF) || buf[7] != ZigbeeListFrame::ListCommand
        || buf[8] != subnet || buf[9] != device)
        return false;
    const int length = buf[2] << 8 | buf[3];
    if (length < ZigbeeListFrame::MinAnswerSize || length > len)
        return false;
    const quint16 crc = BusFrame::crc16(buf, length - 2);
    return buf[length - 2] == (crc >> 8) && buf[length - 1] == (crc & 0xFF);
}

ZigbeeListPage parseZigbeeListPage(const quint8 *buf, qint64 len, int recordSize)
{
    ZigbeeListPage p;
    if (!buf || len < ZigbeeListFrame::MinAnswerSize)
        return p;
    p.classCode = buf[10];
    p.page = buf[11];
    p.pageCount = buf[12];
    p.announced = buf[13];
    const qint64 frameEnd = qMin<qint64>(len, qint64(buf[2] << 8 | buf[3])) - 2;   // before the CRC
    if (recordSize > 0 && frameEnd > ZigbeeListFrame::RecordsOffset)
        p.wholeRecords = int(qMin<qint64>(p.announced, (frameEnd - ZigbeeListFrame::RecordsOffset) / recordSize));
    return p;
}
