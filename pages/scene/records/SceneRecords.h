#pragma once

// Scene records of relay, dimmer and DMX modules and room control units:
// the running-time text, the scene-number limit of a module, the scene read
// reply, the scene write, the on-site run and the resume arrays.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace SceneRecords {

constexpr quint16 SceneRead = 0x0000;
constexpr quint16 SceneWrite = 0x0008;
constexpr quint16 SceneRemarkRead = 0xF024;
constexpr quint16 SceneRemarkWrite = 0xF026;
constexpr quint16 SequenceRemarkRead = 0xF028;
constexpr quint16 SequenceRemarkWrite = 0xF030;
constexpr quint16 ResumeModeRead = 0xF051;
constexpr quint16 ResumeModeWrite = 0xF053;
constexpr quint16 ResumeSceneRead = 0xF055;
constexpr quint16 ResumeSceneWrite = 0xF057;
constexpr quint16 OnSiteRun = 0xF074;
constexpr quint16 OnSiteStop = 0xF076;

constexpr int kLevelChannels = 255;   // levels a scene record keeps
constexpr int kMaxSceneNo = 24;       // scenes of one area of a relay module
constexpr int kMaxRunningSeconds = 3600;

// "m:s" of a running time in seconds, no leading zeros (125 -> "2:5").
QString runningTimeText(int seconds);
// The seconds of a "m:s" text; a part that does not scan counts 0 and
// scanning stops at the first part that fails.
int runningTimeSeconds(const QString &text);
// The largest scene number of a module with `channels` channels.
int maxSceneNo(int channels);

// The two leading bytes of an area-scoped request: area, then the scene or
// sequence number (low 8 bits each).
QByteArray areaAndNumber(int area, int number);

// Scene read reply (0x0001): area, scene, running time (big-endian), one
// level byte per channel.
struct SceneReply {
    int seconds = 0;
    QList<int> levels;
};
SceneReply sceneFromReply(const QByteArray &data);

// Scene write data: area, scene, running time, one level byte per channel.
QByteArray sceneWriteData(int area, int scene, int seconds, const QList<int> &levels);

// A remark write (scene or sequence): area, number, the remark cut to 20
// UTF-8 bytes on a character boundary, zero padded.
QByteArray remarkWriteData(int area, int number, const QString &remark);

// Remark read reply with `echo` leading bytes.
QString remarkFromReply(const QByteArray &data, int echo);

} // namespace SceneRecords
