<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ConditionKind</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlagKind</name>
    <message>
        <source>Save Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(200~240)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicPageBase</name>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 1 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 2 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 3 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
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
        <source>Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Logic NO From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Logic Status Synchronously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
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
        <source>Refresh Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relation has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment of flagA can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment of flagB can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select logic status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logic Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Logic Status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logic Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Logic Comment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Flag NO.%1 Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Flag NO.%1 Comment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Flag Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Flag Comment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Logic Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Logic Status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Logic Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get %1th Logic Comment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Edit Condition (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Edit Condition!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Condition Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Condition Status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running time is %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag A NO.%1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag B NO.%1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time:%1,%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Command (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logic (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Logic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save The Flags Of The App Project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay 1 has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay 2 has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay 3 has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flag A has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flag B has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The week has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetFunctionBase</name>
    <message>
        <source>Set Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Sensor Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 In 1 Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUX Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Status 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Status 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Status 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 In 1 Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeKind</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pray-Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekKind</name>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
