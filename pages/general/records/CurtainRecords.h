#pragma once

// Curtain motors on the General page: the test frame (operation 0xE3E0,
// curtain switch control) and the curtain type codes of the app project's
// curtain rows (tbl_project_curtain.curtain_type). Pure functions.

#include <QByteArray>
#include <QtGlobal>

namespace CurtainRecords {

constexpr quint16 TestOp = 0xE3E0;
constexpr quint16 RollerBlindType = 33040;   // 0x8110, the roller-blind motor

enum class TestAction { Open, Stop, Close };

// The 5 data bytes of a test press: channel 1, action (0 stop, 1 open,
// 2 close), 0, 0, then 1 for Open, 2 for Stop, 3 for Close.
QByteArray testData(TestAction action);

// Curtain type codes as the page writes them.
constexpr int TypeSwitch = 0;            // curtain switch or older curtain motor
constexpr int TypeRollerBlind = 1;       // roller-blind motor (device type 33040)
constexpr int TypeFeedback = 2;          // motor with position feedback

// The code of a saved row: 1 for the roller-blind motor whatever the
// combo box holds; else 0 for index 0 and 2 for index 1.
int typeCode(int deviceType, int comboIndex);
// The combo box index shown for a stored code: 1 for code 2, else 0.
int comboIndexOf(int storedCode);
// The curtain type row is hidden for the roller-blind motor.
bool typeRowVisible(int deviceType);

} // namespace CurtainRecords
