<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>KEPDeviceAddressConflictDlg</name>
    <message>
        <source>Device Address Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is offline and can not be modified.</source>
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
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Address (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VOQChannelLinkingDlg</name>
    <message>
        <source>Channel Linking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel linking is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VOQDisbindNetworkDlg</name>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zigbee network will be disbanded,all devices will leave the network,this will cause the device to be uncontrollable and unable to obtain status,Continue to do this?</source>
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
        <source>Disbind Zigbee Network (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Disbind Zigbee Network!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disband successfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceTemplate1</name>
    <message>
        <source>Power Management Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Management Device(%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Power Management Device Detail (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Power Management Device Detail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Device(%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Lighting Device Detail (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Lighting Device Detail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Device(%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Security Device Detail (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Security Device Detail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Device(%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Curtain Device Detail (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Curtain Device Detail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Temperature Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Temperature Device(%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Fan Temperature Device Detail (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Fan Temperature Device Detail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Switch Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Switch Device(%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Scene Switch Device Detail (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Scene Switch Device Detail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEP Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEP Device(%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get KEP Device Detail (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get KEP Device Detail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Device(%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Environment Device Detail (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Environment Device Detail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Device(%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Unknown Device Detail (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Unknown Device Detail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Record NO (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Record NO!</source>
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
        <source>Open Join Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Status From Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Linking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear New Devices Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Changing Devices Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModelId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EndpointId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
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
        <source>Please select device you want to delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select device you want to refresh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Join Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>],</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;img src=&apos;:/myImages/png/conflict.png&apos; width=&apos;20&apos; height=&apos;20&apos;&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;State&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Consumption&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Voltage&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Current&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ActivePower&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Alarm&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;LastUpdateTime&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Level&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Temperature&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;HUE&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Saturation&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;BatteryStatus&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;BatteryPercentage&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Command &quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;DoorState&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SoundVolume&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Tamper&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SecFunctionFlag&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Sec24HourMode&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SecMode&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SecDelay&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SmokeGasType&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;RunMode&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;CalibrateMode&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;WorkMode&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;LEDMode&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;RoomTemperature&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SettingTemperature&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;FanMode&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;On/Off Status Reverse&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Subnet Id&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Device Id&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Model&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Humidity&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Illuminance&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;CO2&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;PM2.5&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;HCHO&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;TVOC&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;VOC&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Excessive instantaneous power&quot;&lt;/font&gt;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Excessive instantaneous voltage&quot;&lt;/font&gt;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Excessive instantaneous current&quot;&lt;/font&gt;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Smoke detection&quot;&lt;/font&gt;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;CO concentration detection&quot;&lt;/font&gt;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;CO2 concentration detection&quot;&lt;/font&gt;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Natural gas concentration detection&quot;&lt;/font&gt;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Petroleum liquefied gas detection&quot;&lt;/font&gt;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Unknown gas detection&quot;&lt;/font&gt;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Fully Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacation;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night With Guest;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Join Window (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Open Join Window!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Join Window (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Close Join Window!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Record NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh Device Battery Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OTA Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;KEP Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete the address(%s),are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete the address(%s),there may be many items,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select device to upgrade one by one!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeSubDeviceDlg</name>
    <message>
        <source>Sub-device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings of this sub-device are not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore To Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore To On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore To Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore To Previous Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record NO.: %1  %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
