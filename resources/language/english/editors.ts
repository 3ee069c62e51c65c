<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandTableEditor</name>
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
        <source>Current Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Subnet Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Device Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Type</source>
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
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1th Command (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save %1th Command!</source>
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
</context>
<context>
    <name>EditFunctionDlg</name>
    <message>
        <source>Edit Key Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(IPPort DevID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Modbus DevID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Intensity %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Running Time(mm:ss))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Area NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Switch NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Channel NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(UID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Scene ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Address NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Group NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Scene NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sequence NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sequene NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Switch Status)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Percent %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Group Value)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C(Temperature)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(FAN Speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(AC NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(FH NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Second)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Temperature)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ZONE NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Hue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Resend Times)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Fade)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditPIRCommandDlg</name>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motionless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditSensorFunctionDlg</name>
    <message>
        <source>Edit Key Function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
