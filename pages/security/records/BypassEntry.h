#pragma once

// One bypass entry of a security module area as the module takes it
// (operation 0x0130): area, entry number, status (1 enabled, 0 disabled),
// target subnet, target device, parameter. Each byte is the low 8 bits of
// the integer value of its text; a text that is no number sends 0.

#include <QByteArray>
#include <QString>

namespace BypassEntry {

constexpr quint16 WriteOperation = 0x0130;
constexpr int RecordSize = 6;

enum Status { Disabled = 0, Enabled = 1 };

// The status words in code order (translated by the caller, context
// "BypassCommandDlg").
extern const char *const StatusWords[2];

QByteArray encode(const QString &area, const QString &number, int status, const QString &subnet,
                  const QString &device, const QString &parameter);

} // namespace BypassEntry
