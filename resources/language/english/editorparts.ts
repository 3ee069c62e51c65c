<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>EditorPage</name>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomManager Light Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomManager Moods Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomManager Diy Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Moods Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Diy Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Sensor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Manager Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Light Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best display effect is 1920*1080 resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodTimeCtrl</name>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VOQMessageBox</name>
    <message>
        <source>Dialog</source>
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
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
