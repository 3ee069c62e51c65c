<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>VOQNodescout</name>
    <message>
        <source>Current IP</source>
        <translation>Τρέχουσα IP</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Χωρίς σύνδεση</translation>
    </message>
    <message>
        <source>Need to restart,are you sure?</source>
        <translation>Απαιτείται επανεκκίνηση, είστε σίγουροι;</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Σχόλιο</translation>
    </message>
</context>
<context>
    <name>MyDialog</name>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να αλλάξουν. Διαβάστε ξανά!</translation>
    </message>
</context>
</TS>
