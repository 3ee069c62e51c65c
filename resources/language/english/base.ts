<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>VOQNodescout</name>
    <message>
        <source>Current IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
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
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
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
        <source>Remark</source>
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
        <source>%1: not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Subnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOQ Mesh Hub Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Test For Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About VOQ Configuration Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format To Factory Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDialog</name>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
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
    <name>CurtainCtrl</name>
    <message>
        <source>0%</source>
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
    <name>VOQNodescout</name>
    <message>
        <source>VOQ Configuration Software(New Project)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB3(*.db3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current project will be closed,a new project will be created,do you want to save your changes to current project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the running task has finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the current project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project can not be saved onto the tool&apos;s own database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool&apos;s own database can not be opened as a project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file can not be opened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a project file or it is damaged!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a project file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file can not be read!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the project, the current project is kept!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create a new project!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditioner</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>TemperatureAirConditioner</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>FloorHeater</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate0</name>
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
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get MAC (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Address (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>GeneralTemplate1</name>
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
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get MAC (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Address (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Manual Programming (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Manual Programming (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VOQNodescout</name>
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
</TS>
