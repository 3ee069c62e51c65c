<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MainPlatform</name>
    <message>
        <source>AC Schedule</source>
        <translation>Πρόγραμμα κλιματισμού</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message>
        <source>Air Filter</source>
        <translation>Φίλτρο αέρα</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Κλιματιστικό</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Περιοχή</translation>
    </message>
    <message>
        <source>Arming</source>
        <translation>Όπλιση</translation>
    </message>
    <message>
        <source>Auto Dial Out</source>
        <translation>Αυτόματη κλήση</translation>
    </message>
    <message>
        <source>Auto IR Emitter</source>
        <translation>Αυτόματος πομπός IR</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Βασικά</translation>
    </message>
    <message>
        <source>Basic Setting</source>
        <translation>Βασική ρύθμιση</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Παράκαμψη</translation>
    </message>
    <message>
        <source>C-BUS</source>
        <translation>C-BUS</translation>
    </message>
    <message>
        <source>Ceiling Fan</source>
        <translation>Ανεμιστήρας οροφής</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Channel Comment</source>
        <translation>Σχόλιο καναλιού</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Συνδυασμός</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Κουρτίνα</translation>
    </message>
    <message>
        <source>Dali Light Schedule</source>
        <translation>Πρόγραμμα φωτισμού DALI</translation>
    </message>
    <message>
        <source>Dehumidifier</source>
        <translation>Αφυγραντήρας</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Κατάσταση συσκευής</translation>
    </message>
    <message>
        <source>Digital Inputs</source>
        <translation>Ψηφιακές είσοδοι</translation>
    </message>
    <message>
        <source>Digital Outputs</source>
        <translation>Ψηφιακές έξοδοι</translation>
    </message>
    <message>
        <source>Dry Input Security</source>
        <translation>Ασφάλεια ξηρών επαφών</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Energy Meter</source>
        <translation>Μετρητής ενέργειας</translation>
    </message>
    <message>
        <source>FH Schedule</source>
        <translation>Πρόγραμμα ενδοδαπέδιας</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Ενδοδαπέδια θέρμανση</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>IR Emitter</source>
        <translation>Πομπός IR</translation>
    </message>
    <message>
        <source>IR Receiver</source>
        <translation>Δέκτης IR</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Ρύθμιση εικόνας</translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation>Ρύθμιση πλήκτρων</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φως</translation>
    </message>
    <message>
        <source>Light Schedule</source>
        <translation>Πρόγραμμα φωτισμού</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Λογική</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Moods/App</source>
        <translation>Διαθέσεις/Εφαρμογή</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Κοινή σκηνή</translation>
    </message>
    <message>
        <source>Push Alarm</source>
        <translation>Ειδοποίηση push</translation>
    </message>
    <message>
        <source>RGB Setting</source>
        <translation>Ρύθμιση RGB</translation>
    </message>
    <message>
        <source>RS232 To VOQ-BUS</source>
        <translation>RS232 σε VOQ-BUS</translation>
    </message>
    <message>
        <source>RS485 To VOQ-BUS</source>
        <translation>RS485 σε VOQ-BUS</translation>
    </message>
    <message>
        <source>Radar Config</source>
        <translation>Ρύθμιση ραντάρ</translation>
    </message>
    <message>
        <source>Relay Light Schedule</source>
        <translation>Πρόγραμμα φωτισμού ρελέ</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>SMS To VOQ-BUS</source>
        <translation>SMS σε VOQ-BUS</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Σκηνή</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>Security Basic</source>
        <translation>Βασική ασφάλεια</translation>
    </message>
    <message>
        <source>Security Bypass</source>
        <translation>Παράκαμψη ασφαλείας</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Ακολουθία</translation>
    </message>
    <message>
        <source>Source And Radio</source>
        <translation>Πηγή και ραδιόφωνο</translation>
    </message>
    <message>
        <source>TRV</source>
        <translation>TRV</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>VOQ-BUS To RS232</source>
        <translation>VOQ-BUS σε RS232</translation>
    </message>
    <message>
        <source>VOQ-BUS To RS485</source>
        <translation>VOQ-BUS σε RS485</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Διακοπές</translation>
    </message>
    <message>
        <source>Water Meter</source>
        <translation>Μετρητής νερού</translation>
    </message>
    <message>
        <source>Zigbee Device</source>
        <translation>Συσκευή Zigbee</translation>
    </message>
</context>
</TS>
