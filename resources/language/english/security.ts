<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>SecurityAdvancedDlg</name>
    <message>
        <source>9th line of defence activate after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th line of defence activate after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9th Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When all settings before still can not help you out of danger,you can start the ninth and tenth grade level protection,each level can be set to 32 goals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M of alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When alarm in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S of panic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Defence Setting (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Defence Setting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityAlarmDlg</name>
    <message>
        <source>Once alarm,the device triggers different goals according to the type of alarm,each type can be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Target From</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityArmingDlg</name>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Arming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Disarming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger When Leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different types of arming can set different goals,each type can be set up to 32 targets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arming Target From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Delay Setting (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Trigger Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityAutoDialOutDlg</name>
    <message>
        <source>Get Auto Dial Target (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get SMS Module Address (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Message Module (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Dial Out Target From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device can automatically dial and send out sms when needed,automatic dialing can be set up to 8 targets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Module Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of SMS Module:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of SMS Module:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityCommandDlg</name>
    <message>
        <source>Current Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area NO:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityTargetPage</name>
    <message>
        <source>VACATION ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWAY ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIGHT ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIGHT_G ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAY ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIREN ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POWER ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPE ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRE ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAS ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PANIC ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMERGENCY ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURREN ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALARM RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VACATION ARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWAY ARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIGHT ARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIGHT_G ARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAY ARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISARM ARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROE ARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRE ALARM GAS ALARM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
