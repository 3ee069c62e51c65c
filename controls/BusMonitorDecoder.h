#pragma once

#include <QString>

// The bus monitor's readable description of a received standard frame: for
// single-channel lighting, universal switch, curtain switch, panel control
// and audio player frames (each as request and feedback) the prefix followed
// by " (" description ")"; for any other frame the prefix unchanged. Reads
// only the first `length` bytes of the datagram, whatever its length byte
// announces, and the device catalogue and command vocabulary on the calling
// thread's connection. Changes nothing.
QString analyse(const unsigned char *frame, long long length, QString prefix);
