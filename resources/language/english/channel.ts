<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AreaCommentDlg</name>
    <message>
        <source>Area Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Area Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the %1th Comment(Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comments were saved, but the app project areas could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaListPage</name>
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
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels Of Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Channel:</source>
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
        <source>Get System Configuration (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Area Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaSetupDlg</name>
    <message>
        <source>Area Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels Waiting Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Area Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All &lt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All &lt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel for allocation does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel in current area does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty area,don&apos;t need to clear again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to clear all previous area?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Area Setup (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Area Setup!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaTemplate0</name>
    <message>
        <source>Area Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the area settings, you will divide your dimmer or relay channels into different areas according to your project installation.Each area will have its own scenes and sequences. For example, if you have an apartment with 2 bedrooms and all of its channels are connected to the same dimmer, then you can divide the dimmer channels into 2 areas, type a name for each area, and later you can set the scenes and sequences for each area separately.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Double-click on any dimmer or relay on the list.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Go to the Area tab.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Press Area Setup.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	By default, all channels are included in Area 1. Remove the channels that do not belong to this area by checking them and pressing the Left Arrow.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Press Create Area to add a new area.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Insert the remaining channels into this area by pressing the Right Arrow.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	When you have created all of your areas and assigned channels to them, press Save and then Exit to close your area settings.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Press Area Comments and edit your area names; then press Save and Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app project areas could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Channel8LimitDlg</name>
    <message>
        <source>Channel 8 Limit</source>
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
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0~100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lowest Limit Can Not Be More Than Highest Limit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Lowest Limit(Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Highest Limit(Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Lowest Limit(Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Lowest Limit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Highest Limit(Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Highest Limit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelAutoReleaseDlg</name>
    <message>
        <source>5mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Release Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Auto Release In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time(s/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the curtain or air conditioner function is on,the automatic release function will not work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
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
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Auto Release Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Auto Release Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Auto Release Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Auto Release Information!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelCommentDlg</name>
    <message>
        <source>Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comments were saved, but the app project lights could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment of channel no.%1 can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the %1th Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelHelpTexts</name>
    <message>
        <source>You can edit channel comments more quickly. If you have the list of your connected channels on your relay before testing it, you can edit each channel&apos;s information, such as remarks, load type, switch on delay (in seconds), and protection ON delay (in minutes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click on any relay module listed in your connected devices, and the relay setting window will open.Click on the channel, and you can start editing the information as mentioned above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Comments:This is a faster way to add comments to the channels of your module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Type:Use this option to edit every channels&apos;s load type as reference comments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Limit:This setting is used to set the maximum brightness level for the channel.Beyond this level,the dimmer can not increase voltage output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest Limit:In this setting,you can set the lowest limit for the dimmer.Beyond this level,the light will turn off.The Lowest Limit Option is useful when you connect a florescent/ LED Light that will start flickering if dimmed below a specific brightness level.In this case,you can set the lowest limit below this level so that the lights will turn off totally to prevent flickering.Also,it is useful for ceiling fans that will start making noise if given a low dimming value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching On Delay:Some industries and motor connections need to delay the switch-on time from (0 to 25 seconds) for each channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection Delay:This function will protect switching on the channel again after turning it off for a specific amount of time (0~60 minutes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest Limit:In this setting,you can set the lowest limit for the dimmer.Beyond this level,the light will turn off.The Lowest Limit Option is useful when you connect a florescent/ LED Light that will start flickering if dimmed below a specific brightness level.In this case,you can set the lower limit below this level so that the lights will turn off totally to prevent flickering.Also,it is useful for ceiling fans that will start making noise if given a low dimming value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be careful not to overload the channel.For example,if your channel load is 2.7 amp,you can not connect it to a dimmer with a2 amp channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be careful that the load of the Din-Rail dimmer module does not to exceed the total maximum box load.See the Instruction Manual of each module.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelHigherLimitDlg</name>
    <message>
        <source>Highest Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Highest Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Highest Limit In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelLimitDlg</name>
    <message>
        <source>channel no %1 #minimum value cannot be greater than maximum value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelLoadTypeDlg</name>
    <message>
        <source>Load Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Load Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Load Type In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoadType</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelLowerLimitDlg</name>
    <message>
        <source>Lowest Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Lowest Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Lowest Limit In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelPageBase</name>
    <message>
        <source>Refresh Load Type (Time Out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Lowest Limit (Time Out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Highest Limit (Time Out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Switch_On Delay (Time Out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Protection Delay (Time Out)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelPatchDlg</name>
    <message>
        <source>Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Dimmer NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Channel No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The First Dimmer NO Should Be Less Than The Ending Dimmer NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization will change patch setup, do you really want to initialize?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Patch Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Patch Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Patch Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Patch Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Patch Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Initialize Patch Information!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelProtectionDelayDlg</name>
    <message>
        <source>Protection Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Protection Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Protection Delay In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection Delay(min)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelSettingDlg</name>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Load Type (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Load Type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Lowest Limit (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Lowest Limit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Highest Limit (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Highest Limit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Protection Delay (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Protection Delay!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Switch On Delay (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Switch On Delay!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelSwitchOnDelayDlg</name>
    <message>
        <source>Switch On Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Switch On Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Switch On Delay In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch On Delay(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelTemplate0</name>
    <message>
        <source>Channel Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching On Delay(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection Delay(min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 8 Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching On Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select channel 8!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelTemplate1</name>
    <message>
        <source>Channel Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelTestDlg</name>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Of Load Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval(2~60s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input Device Address And Channel NO</source>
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
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(If channel NO is 255,the meaning is broadcast channel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address has been changed,need to refresh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load test has been started(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load test has been stopped(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load test has been turned off(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(OFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Lamp List Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Channel NO.%1 Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Channel NO.%1 Comment (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Test (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleDialog</name>
    <message>
        <source>Dialog</source>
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
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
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
</context>
</TS>
