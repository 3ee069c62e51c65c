<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainPlatform</name>
    <message>
        <source>AC Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Dial Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto IR Emitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-BUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dali Light Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehumidifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry Input Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FH Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR Emitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods/App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 To VOQ-BUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 To VOQ-BUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radar Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Light Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS To VOQ-BUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source And Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOQ-BUS To RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOQ-BUS To RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zigbee Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
