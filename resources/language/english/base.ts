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
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcPanelBase</name>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppProjectLimits</name>
    <message>
        <source>The number of lights in the homepage exceeds the limit(12)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of air conditioners in the %s exceeds the limit(2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of floor heaters in the %s exceeds the limit(2)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigIdDlg</name>
    <message>
        <source>Software Subnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurtainCtrl</name>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNSUnlockPasswordDlg</name>
    <message>
        <source>Enter Password To Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Command Test For Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputModeDiagramCtrl</name>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H₂O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O/B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DragOrvelPictureCtrl</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExcelDlg</name>
    <message>
        <source>Export Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Export Excel!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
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
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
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
        <source>Device Comment</source>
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
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell Relay Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight Saving Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind Speed Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1 (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1 (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment was saved, but the app project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input area NO!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Bell Relay Parameters !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Time(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Switches And Older Curtain Motors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO.1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO.2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequence:%1(HZ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It Can Be Restarted After Cooling Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current Of CH 1 Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current Of CH 2 Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current Of CH 3 Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current Of CH 4 Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH 1 Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH 2 Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH 3 Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH 4 Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:%1(°C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <source>no clientSocket connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the received file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer was interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageAddressDlg</name>
    <message>
        <source>Manage Device Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBackupDlg</name>
    <message>
        <source>Device Backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuRestoreDlg</name>
    <message>
        <source>Device Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiListCtrl</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valid number range %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valid utf-8 string length %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valid hex value 0x00~0xFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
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
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid server ip or domain name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid domain name by router!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid mac address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password must be 4 characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Network Configuration!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtaServer</name>
    <message>
        <source>failed to open firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is connected,starting to send firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware data sent completely. Waiting for disconnect...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server has been closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>socket error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectPlatform</name>
    <message>
        <source>Project Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>invalid server ip or domain name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid mac address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid domain name by router!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to parse host name %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to connect to %1:%2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to bind %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disconnect from %1,can not write data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disconnect from %1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>The radar sensor reports its targets while this page is shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneHSLCtrl</name>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneTemperatureCtrl</name>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScrollBar</name>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Search Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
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
        <source>SubnetID</source>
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
</context>
<context>
    <name>SortTableWidget</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tableWidget doesn&apos;t support sorting!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskHost</name>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeCtrl</name>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeCtrlEx</name>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VOQNodescout</name>
    <message>
        <source>Current IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need to restart,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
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
        <source>&amp;Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Project Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Software Subnet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manage Device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup&amp;&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Device Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Device Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VOQ Mesh Hub (Zigbee Wi-Fi Gateway)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Command Test For Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About VOQ Configuration Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear New Devices Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Changing Devices Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format To Factory Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:%.2f %s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration software for VOQ bus devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOQ Configuration Software(%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Viewed At 1920*1080 Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices to be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete all devices,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select devices firstly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete the selected devices,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Connect Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Connect IPPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPPORT Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version Too Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 Trigger A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC And Password Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Not Run (Another Task Was Running)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format To Factory Settings (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Format To Factory Settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please operate the device one by one!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are trying to format the device to factory settings,it will take tens of seconds,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are trying to reset the device,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Files(*.xlsx *.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to restart the software, please restart it yourself!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/new project.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/search.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/new.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/open.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/save.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/save_as.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/fileclose.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ελληνικά</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/help.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/cancel.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/jpg/model/unknown.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/logo.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/logo.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/green.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/red.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_online.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_offline.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/ok.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/jpg/model/</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeGatewayDlg</name>
    <message>
        <source>VOQ Mesh Hub Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
