<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>LoadTypeNames</name>
    <message>
        <source>Electronic Low-Voltage Lamp</source>
        <translation>Electrónica de baja tensión</translation>
    </message>
    <message>
        <source>Fluorescent Lamp</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>High-Intensity Discharge(Non-Dim Only) Lamp</source>
        <translation>Descarga de alta intensidad (no regulable)</translation>
    </message>
    <message>
        <source>Incandescent Lamp</source>
        <translation>Incandescente</translation>
    </message>
    <message>
        <source>Magnetic Low-Voltage Lamp</source>
        <translation>Magnética de baja tensión</translation>
    </message>
    <message>
        <source>Neon/Cold Catchode Lamp</source>
        <translation>Neón/cátodo frío</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Sin definir</translation>
    </message>
</context>
<context>
    <name>MainPlatform</name>
    <message>
        <source>%1(Firmware Version:%2,Software Version:%3,OS Name:%4)</source>
        <translation>%1(Versión de firmware:%2,Versión de software:%3,Sistema operativo:%4)</translation>
    </message>
</context>
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>Distance(m)</source>
        <translation>Distancia(m)</translation>
    </message>
</context>
</TS>
