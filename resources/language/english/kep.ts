<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>KEPUpgradeDlg</name>
    <message>
        <source>KEP Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IAP Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Type:</source>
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
        <source>Operation Object:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid restore file,please select again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore file path is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore file path is invalid,please select again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to convert hex file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1(minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Files(*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Files(*.bin *.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer is still running,do you want to stop it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,the device(%1-%2) is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,failed to verify device type,do you want to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,failed to enter boot loader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for verifying device type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter boot loader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending restore file in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,failed to write data of verification area,current packet no.%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending restore file in progress(%1/%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup file path is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backuping data in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,failed to backup data,current packet no.%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backuping data in progress(%1/%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to open file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
