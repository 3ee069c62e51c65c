<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>LoadTypeNames</name>
    <message>
        <source>Electronic Low-Voltage Lamp</source>
        <translation>Λαμπτήρας χαμηλής τάσης (ηλεκτρονικός)</translation>
    </message>
    <message>
        <source>Fluorescent Lamp</source>
        <translation>Λαμπτήρας φθορισμού</translation>
    </message>
    <message>
        <source>High-Intensity Discharge(Non-Dim Only) Lamp</source>
        <translation>Λαμπτήρας εκκένωσης υψηλής έντασης (μόνο χωρίς ρύθμιση)</translation>
    </message>
    <message>
        <source>Incandescent Lamp</source>
        <translation>Λαμπτήρας πυρακτώσεως</translation>
    </message>
    <message>
        <source>Magnetic Low-Voltage Lamp</source>
        <translation>Λαμπτήρας χαμηλής τάσης (μαγνητικός)</translation>
    </message>
    <message>
        <source>Neon/Cold Catchode Lamp</source>
        <translation>Λαμπτήρας νέον/ψυχρής καθόδου</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Απροσδιόριστο</translation>
    </message>
</context>
<context>
    <name>MainPlatform</name>
    <message>
        <source>%1(Firmware Version:%2,Software Version:%3,OS Name:%4)</source>
        <translation>%1(Έκδοση υλικολογισμικού:%2,Έκδοση λογισμικού:%3,Λειτουργικό σύστημα:%4)</translation>
    </message>
</context>
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>Distance(m)</source>
        <translation>Απόσταση(m)</translation>
    </message>
</context>
</TS>
