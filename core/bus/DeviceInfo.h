#pragma once

// Device-information operations every page uses: firmware text and version,
// remark, MAC, address change by MAC, manual-programming flags, system
// configuration, and the project-exchange announcements. The requests run in
// worker code on gl_socket; none shows a message (false is the caller's
// time-out or failure). The reply stays in gl_socket.recvBuff.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/records/RemarkField.h"   // kRemarkBytes, remarkAsKept

bool getFirmwareVersion(int subnet, int device, unsigned int deviceType, QString &text, float &version,
                        bool *hardwareMark = nullptr);
// Rewrites the firmware text of the device types that report it oddly.
void modifyFirmwareVersion(unsigned int deviceType, QString &text);
// The version in filtered firmware bytes: the first digit, point, digit,
// with a second digit after the point when there is one. False (version
// untouched) when there is none.
bool parseFirmwareVersion(const QByteArray &filtered, float &version);
// Firmware threshold test: version >= threshold, both floats, so a device
// reporting exactly the threshold (2.05, 1.28 ...) meets it.
inline bool meets(float version, float threshold)
{
    return version >= threshold;
}

bool getCommentText(QString &remark, int subnet, int device);
// Sends the remark cut to what the device keeps (20 UTF-8 bytes, at a
// character boundary); on success the cut text is what is shown and stored.
bool setCommentText(QString remark, int subnet, int device);
bool getMACData(int subnet, int device, QString &macText, unsigned char *mac, int count);
bool setAddress(int subnet, int device, unsigned char *data, int dataLength);
bool getManualProgramming(int subnet, int device);
bool getSysConfig(int subnet, int device, QStringList &list);

void fn_download_db_broadcastAddress(unsigned short transferCode, QString ip, unsigned short port);
void fn_upload_db_broadcast();
