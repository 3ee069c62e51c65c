#pragma once

// Records of the IP gateways (operation 0x2024) that say how a gateway
// reaches its cloud server: the server information record (address, port,
// four-character password, mode) and the domain name record. Pure codecs
// over the data bytes of a frame; data byte 0 is the selector the reply
// echoes.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace GatewayServerRecords {

constexpr quint16 kOp = 0x2024;
constexpr quint8 kServerRead = 0x08;
constexpr quint8 kServerWrite = 0x09;
constexpr quint8 kDomainRead = 0xBC;
constexpr quint8 kDomainWrite = 0xBD;
constexpr quint8 kDomainIndex = 0x01;
constexpr quint8 kSuccess = 0xF8;
constexpr int kPasswordBytes = 4;
constexpr int kDomainBytes = 48;

// Server modes.
enum Mode : quint8 { Disabled = 0, StaticServer = 1, Domain = 2 };

struct ServerInformation {
    QString address;     // "a.b.c.d"
    quint16 port = 0;
    QString password;    // one character per byte, as kept
    quint8 mode = 0;
};

// Data of the read request: 08.
QByteArray serverInformationRequest();
// Reply result (data byte 1); empty for a reply without it.
std::optional<quint8> serverResult(const QByteArray &replyData);
// The record of a successful reply; empty when the result is not success
// or the reply is too short to carry the whole record (13 data bytes).
std::optional<ServerInformation> parseServerInformation(const QByteArray &replyData);

// "a.b.c.d" as four bytes: each part read as a decimal number, its low 8
// bits kept; a part that is no number counts as 0; an empty text is 0.0.0.0.
QByteArray ipv4Bytes(const QString &address);

// Data of the write: 09, address (4), port big-endian (2), password (4,
// zero-padded; characters outside Latin-1 become '?'), mode. 12 bytes.
QByteArray serverInformationWrite(const QString &address, quint16 port, const QString &password, quint8 mode);
// A write reply is accepted when data byte 1 is success.
bool serverWriteAccepted(const QByteArray &replyData);

// Data of the read request: BC 01.
QByteArray domainNameRequest();
// The domain text of a reply: from data byte 3 when data byte 2 is success,
// from data byte 2 otherwise; at most 48 bytes, trailing 0xFF dropped, up
// to the first zero byte, UTF-8. Empty when the reply carries no text.
QString domainFromReply(const QByteArray &replyData);
// Data of the write: BD 01 and the domain as 48 bytes (UTF-8 cut at a
// character boundary, zero-padded; a 48-byte domain has no terminator).
QByteArray domainNameWrite(const QString &domain);
// A write reply is accepted when data byte 2 is success.
bool domainWriteAccepted(const QByteArray &replyData);

} // namespace GatewayServerRecords
