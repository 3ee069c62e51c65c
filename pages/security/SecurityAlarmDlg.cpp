#include "SecurityAlarmDlg.h"

#include <QCoreApplication>

SecurityAlarmDlg::SecurityAlarmDlg(QWidget *parent)
    : SecurityTargetPage("SecurityAlarmDlg", parent)
{
    Layout layout;
    layout.targetsTitle = tr("Once alarm,the device triggers different goals according to the type of alarm,each type "
                             "can be set.");
    layout.rangeCaption = tr("Alarm Target From");
    layout.kinds = {
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "VACATION ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "AWAY ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "NIGHT ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "NIGHT_G ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "DAY ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "SIREN ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "POWER ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "TEMPE ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "FIRE ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "GAS ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "PANIC ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "EMERGENCY ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "CURREN ALARM")},
        {QT_TRANSLATE_NOOP("SecurityTargetPage", "ALARM RESET")},
    };
    layout.iconBase = 16;
    layout.readOp = 0x026C;
    layout.writeOp = 0x026E;
    buildForm(layout, {}, nullptr, nullptr);
}
