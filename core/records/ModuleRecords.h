#pragma once

// Records of output modules (relay, dimmer and DMX modules, room control
// units) that several page families read: the remark reply of an area or a
// channel, the area configuration list and the percent / 0-255 scale of
// output levels.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ModuleRecords {

// Remark reply (0xF00B, 0xF00F): data byte 0 echoes the number, the rest is
// the remark. Trailing 0xFF bytes are dropped, the text ends at the first
// NUL and is decoded as UTF-8. A reply without remark bytes gives "".
QString remarkFromReply(const QByteArray &replyData);

// Number of list elements from `first` on whose decimal value is `value`.
int countIndex(const QStringList &list, int value, int first);

// The channels (1-based) whose area in a configuration list (element 0 the
// number of areas, element k the area of channel k) is `area`.
QList<int> channelsOfArea(const QStringList &config, int area);

} // namespace ModuleRecords

// Output levels shown either in percent as the device keeps them or on a
// 0-255 scale. The 0-255 form is computed in single precision and rounded up
// only when the fraction exceeds 0.4, so every byte read and shown goes back
// as the same byte; in percent both directions are the identity.
namespace IntensityScale {

// The shown number of a device byte (percent; values above 100 are scaled
// without a cap).
int shownFromDevice(int percent, bool to255);
// The device byte of a shown number; a text that is no number gives 0.
int deviceFromShown(int shown, bool to255);
int deviceFromShown(const QString &shown, bool to255);

} // namespace IntensityScale
