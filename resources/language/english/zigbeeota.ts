<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>OTAUpgradeDlg</name>
    <message>
        <source>Prepare for sending ota upgrading file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for sending ota upgrading file (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ota upgrading file is too large (at most 65535 blocks of 1024 bytes)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open ota upgrading file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ota upgrading file can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress(%d/%d).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ota upgrading (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gateway will enter background mode to upgrade %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModelId:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnpointId:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %s is being upgraded in the background mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s has been upgraded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d/%d(background mode).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upgrade %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
