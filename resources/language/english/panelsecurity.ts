<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>BypassCommandDlg</name>
    <message>
        <source>Modify Bypass</source>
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
        <source>Current Area NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Subnet Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Device Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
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
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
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
        <source>Success!</source>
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
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityTemplate0</name>
    <message>
        <source>VACATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PANIC BUTTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DURESS</source>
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
        <source>Remote Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Address Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Device Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Area NO:</source>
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
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input area no!</source>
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
        <source>Save Security Address Setting (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Security Address Setting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Security Address Setting (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Security Address Setting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Command (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
