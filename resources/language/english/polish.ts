<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>LoadTypeNames</name>
    <message>
        <source>Electronic Low-Voltage Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluorescent Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Intensity Discharge(Non-Dim Only) Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incandescent Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic Low-Voltage Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon/Cold Catchode Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPlatform</name>
    <message>
        <source>%1(Firmware Version:%2,Software Version:%3,OS Name:%4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>Distance(m)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
