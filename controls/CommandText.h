#pragma once

// Texts of stored bus commands, as every command table shows them: the type
// name and four parameter texts, in the three numberings of command types
// (1 key, 2 compact, 3 sensor). The texts are data: editors compare them, so
// none is translated. A text that cannot be resolved keeps what the caller
// put in ("Invalid Switch" for the type, "N/A" for a parameter).
// Vocabulary look-ups run on the connection of the calling thread: the GUI
// connection in the GUI thread, the worker connection elsewhere.

#include "core/records/SharedRecords.h"

#include <QString>

class ThreadTableWidget;

// Appends the row of one 8-byte key-numbering command record (number, type,
// subnet, device, prm1..prm4) to a command table with the columns NO., Type,
// SubID, DevID, Prm1..Prm4, in one insertion. NO. is byte 0 + numberOffset,
// or numberText when useNumberText is set.
void initCommandList(ThreadTableWidget *table, const unsigned char *record, int numberOffset,
                     bool useNumberText = false, const QString &numberText = QString());

// Appends the row of one 8-byte sensor-numbering record (number, subnet,
// device, prm1..prm4, type); NO. is byte 0 + numberOffset.
void initSensorCommandList(ThreadTableWidget *table, const unsigned char *record, int numberOffset);

// The seven texts of a command in a numbering (policy 1, 2 or 3; any other
// policy leaves every text as passed). The device type matters only to the
// compact numbering (the sensor-order devices).
void getCommandText(int policy, int deviceType, EasyCommand command, QString &typeText, QString &subText,
                    QString &devText, QString &prm1Text, QString &prm2Text, QString &prm3Text, QString &prm4Text);

// Parameter texts of the compact numbering for a type value already read
// through the exchange and broadcast rule. Each writes only where its type
// gives a text and otherwise keeps the caller's preset.
void getPrm1Text(EasyCommand command, QString &prm1Text);
void getPrm2Text(EasyCommand command, QString &prm2Text);
void getPrm3Text(EasyCommand command, QString &prm3Text, QString &prm4Text);

// The same for the sensor numbering's type values.
void getSensorPrm1Text(unsigned char prm1, unsigned char type, QString &text);
void getSensorPrm2Text(unsigned char prm1, unsigned char prm2, unsigned char type, QString &text);
void getSensorPrm3Text(unsigned char prm1, unsigned char prm2, unsigned char prm3, unsigned char prm4,
                       unsigned char type, QString &prm3Text, QString &prm4Text);
