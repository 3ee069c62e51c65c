<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>LoadTypeNames</name>
    <message>
        <source>Electronic Low-Voltage Lamp</source>
        <translation>Ηλεκτρονικός χαμηλής τάσης</translation>
    </message>
    <message>
        <source>Fluorescent Lamp</source>
        <translation>Φθορισμού</translation>
    </message>
    <message>
        <source>High-Intensity Discharge(Non-Dim Only) Lamp</source>
        <translation>Εκκένωσης υψηλής έντασης (μη ρυθμιζόμενος)</translation>
    </message>
    <message>
        <source>Incandescent Lamp</source>
        <translation>Πυράκτωσης</translation>
    </message>
    <message>
        <source>Magnetic Low-Voltage Lamp</source>
        <translation>Μαγνητικός χαμηλής τάσης</translation>
    </message>
    <message>
        <source>Neon/Cold Catchode Lamp</source>
        <translation>Νέον/ψυχρής καθόδου</translation>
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
