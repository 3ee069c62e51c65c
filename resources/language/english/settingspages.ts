<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>PageSettingChangeDeviceAddress</name>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the device address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingNetwork</name>
    <message>
        <source>Project Network Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable device join,you need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allows to connect via moblie network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name(By Router)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device refresh network connection options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server request options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the current work has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This save will also synchronize the modification of information in the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the network setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Server Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Server Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Domain Name (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Server Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Server Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Domain Name (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Domain Name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingProjectInformation</name>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name can not be used as a folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename the project folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublicSceneDlg</name>
    <message>
        <source>Public Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename the scene</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>255</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
