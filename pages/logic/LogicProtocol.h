#pragma once

// The bus operations of a logic page: statuses, comments, condition record,
// live status, flag comments and the logic's command entries. One interface;
// each device family with its own operations is an implementation. Every
// call runs on the worker thread and says whether a reply came (TimeOut when
// none passed the checks in 3 tries of 2000 ms) and whether it carried
// success (Failed otherwise).

#include "records/LogicRecord.h"

#include <QByteArray>
#include <QString>

class LogicProtocol
{
public:
    enum class Outcome { Ok, TimeOut, Failed };

    virtual ~LogicProtocol() = default;

    virtual int logicCount() const = 0;
    virtual const LogicRecord::Layout &layout() const = 0;
    // The key under which the device keeps a logic's commands.
    virtual int commandKey(int logic) const = 0;

    // One status byte per logic, logic 1 first (0 Invalid).
    virtual Outcome readStatuses(QByteArray &statuses) = 0;
    virtual Outcome writeStatuses(const QByteArray &statuses) = 0;
    virtual Outcome readComment(int logic, QString &comment) = 0;
    virtual Outcome writeComment(int logic, const QString &comment) = 0;
    virtual Outcome readCondition(int logic, LogicRecord::Condition &condition) = 0;
    virtual Outcome writeCondition(int logic, const LogicRecord::Condition &condition) = 0;
    virtual Outcome readLiveStatus(int logic, LogicRecord::LiveStatus &status) = 0;
    virtual Outcome readFlagComment(int flag, QString &comment) = 0;
    virtual Outcome writeFlagComment(int flag, const QString &comment) = 0;
    // Entry `number` (1-8) of the logic's commands: 8 bytes (number, type,
    // subnet, device, parameters 1-4).
    virtual Outcome readCommand(int logic, int number, QByteArray &record) = 0;
};

// The multiplexed form (0x2024 selectors 0x12-0x19, flag comments 0xDB34 /
// 0xDB36, command entries 0xDC2B under key logic + keyOffset) of a device
// with `count` logics and the given record layout.
class MuxLogicProtocol : public LogicProtocol
{
public:
    MuxLogicProtocol(int subnet, int device, const LogicRecord::Layout &layout, int count = 32, int keyOffset = 50);

    static constexpr quint16 SettingOp = 0x2024;
    static constexpr quint16 FlagCommentRead = 0xDB34;
    static constexpr quint16 FlagCommentWrite = 0xDB36;
    static constexpr quint16 CommandRead = 0xDC2B;

    int logicCount() const override { return m_count; }
    const LogicRecord::Layout &layout() const override { return m_layout; }
    int commandKey(int logic) const override { return logic + m_keyOffset; }

    Outcome readStatuses(QByteArray &statuses) override;
    Outcome writeStatuses(const QByteArray &statuses) override;
    Outcome readComment(int logic, QString &comment) override;
    Outcome writeComment(int logic, const QString &comment) override;
    Outcome readCondition(int logic, LogicRecord::Condition &condition) override;
    Outcome writeCondition(int logic, const LogicRecord::Condition &condition) override;
    Outcome readLiveStatus(int logic, LogicRecord::LiveStatus &status) override;
    Outcome readFlagComment(int flag, QString &comment) override;
    Outcome writeFlagComment(int flag, const QString &comment) override;
    Outcome readCommand(int logic, int number, QByteArray &record) override;

private:
    // The reply's data bytes, or false after 3 silent tries (or a stop).
    bool request(quint16 op, const QByteArray &data, unsigned echo, QByteArray &reply) const;
    // A 20-byte text field starting at reply byte `at`.
    static QString textAt(const QByteArray &reply, int at);

    int m_subnet;
    int m_device;
    const LogicRecord::Layout &m_layout;
    int m_count;
    int m_keyOffset;
};
