#pragma once

// Worker code: the reads every page of an output module's areas makes (the
// Area and Channel tabs, the scene and sequence tabs): the system
// configuration, area remarks (0xF00A) and channel remarks (0xF00E), and a
// plain request to the module that hands back the reply's data bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace ModuleRequest {

// One standard request (frame length 11 + data length, 3 tries of 2000 ms,
// every check) to the module; the reply's data bytes when a reply passing the
// checks came, nothing otherwise (also after a stop of the task).
std::optional<QByteArray> send(int subnet, int device, quint16 op, const QByteArray &data, unsigned int echo);

// The reply's data byte 0 is 0xF8.
bool succeeded(const std::optional<QByteArray> &reply);

} // namespace ModuleRequest

class ModuleAreaReader
{
public:
    static constexpr quint16 AreaRemarkRead = 0xF00A;
    static constexpr quint16 ChannelRemarkRead = 0xF00E;

    ModuleAreaReader(int subnet, int device)
        : m_subnet(subnet)
        , m_device(device)
    {
    }

    // Element 0 the number of areas N, element k the area of channel k (0:
    // none, or an area above N). Empty and false without a reply.
    bool readSystemConfiguration(QStringList &config) const;

    // The remark of an index (1...255) with a remark read: true and the
    // text on a reply, false and `text` untouched otherwise.
    bool readRemark(int index, quint16 op, QString &text) const;
    bool readAreaRemark(int area, QString &text) const { return readRemark(area, AreaRemarkRead, text); }
    bool readChannelRemark(int channel, QString &text) const { return readRemark(channel, ChannelRemarkRead, text); }

private:
    int m_subnet;
    int m_device;
};
