<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About VOQ Configuration Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOQ Configuration Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOQ Home Automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support: support@voqhome.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel: +30 210 000 0000</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigIdDlg</name>
    <message>
        <source>Edit Subnet ID And Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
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
</context>
<context>
    <name>FilterSubnetDlg</name>
    <message>
        <source>Subnet Filtered List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID has been existed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Subnet ID!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select subnet firstly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the subnet you want to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete the selected subnet,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Delete Subnet ID!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashTransferDlg</name>
    <message>
        <source>Target Address</source>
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
        <source>Exit</source>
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
</context>
<context>
    <name>ManageAddressDlg</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Device Address %d-%d To %d-%d (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Change Device Address %d-%d To %d-%d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Detect Address %d-%d To %d-%d (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Change Detect Address %d-%d To %d-%d!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Online Devices By Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Address</source>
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
        <source>Total Devices:0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will modify the Subnet ID/Device ID address of the device,do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been changed, do you want to save it？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBackupDlg</name>
    <message>
        <source>Device Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired Location To Save Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select file to to backup!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backuping..., are you sure to end backup flash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the backup file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get TotalQTY (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup the [%d] flash data error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Flash Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuRestoreDlg</name>
    <message>
        <source>Device Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select file to to restore!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring..., are you sure to end restore and exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Device Type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the [%d] LenOfFlashData Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The [%d] LenOfFlashData is larger than 238!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the [%d] FlagOfMemory Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the [%d] StartAddress Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the [%d] FlashData Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Device Type Doesn&apos;t Match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write TotalQTY (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Write TotalQTY!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the [%d] Flash Data (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the [%d] Flash Data Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Flash Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkConfigDlg</name>
    <message>
        <source>Network Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name By Router:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mac address is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mac address is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mac address has not been added yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Remove The Mac Address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input mac address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mac address is invalid,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select domain name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input domain name by router!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input host ip!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Network Configuration!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Online Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Search:</source>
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
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Devices:0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Online Deivces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device id range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has existed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not on-line, you can not add!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Device %1-%2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Add Devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The devices are not on the list of online devices. Do you want to add them now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeGatewayDlg</name>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK</source>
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
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daemon Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Time(Every 30s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daemon upgrading file is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open daemon upgrading file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daemon upgrading file can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the daemon upgrading status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon has been successfully upgraded.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon has been successfully upgraded &lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware upgrading file is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open firmware upgrading file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware upgrading file can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the firmware upgrading status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded &lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOQ Mesh Hub Gateways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: on a VOQ Mesh Hub of the first generation with firmware older than 1.04, the daemon and the firmware are updated together only by uploading the new firmware once, and once more after the SDK has loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Loaded</source>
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
        <source>No devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t select many devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrading file is too large!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade file does not match the target device, please check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please double-check whether the upgrade file is correct,otherwise it will lead to unpredictable risks,and whether to continue the upgrade?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SDK is not loaded yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware version can not be lower than 1.04, please upgrade the firmware first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daemon upgrading file is not a program for the gateway!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daemon of the gateway is too old for this firmware, please upgrade the daemon first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The gateway application is waiting for an automatic restart.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;and needs to be powered off and on again to take effect.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;it will take some seconds,please wait for moment.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
