<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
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
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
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
</context>
</TS>
