<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>SequenceTemplate1</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Ακολουθία %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <source>Cycle Counts:</source>
        <translation>Αριθμός κύκλων:</translation>
    </message>
    <message>
        <source>(0:Infinite Loop)</source>
        <translation>(0: άπειρος βρόχος)</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Συσκευή:</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Ακολουθία:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>Αρ. βήματος</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ενεργό/Ανενεργό</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Step Time(ms)</source>
        <translation>Χρόνος βήματος (ms)</translation>
    </message>
    <message>
        <source>Fade Time(ms)</source>
        <translation>Χρόνος μετάβασης (ms)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Φωτεινότητα:</translation>
    </message>
    <message>
        <source>RGB Color:</source>
        <translation>Χρώμα RGB:</translation>
    </message>
    <message>
        <source>ms(100ms~60000ms)</source>
        <translation>ms (100 ms~60000 ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Βήμα</translation>
    </message>
    <message>
        <source>Step Time</source>
        <translation>Χρόνος βήματος</translation>
    </message>
    <message>
        <source>Step Time:</source>
        <translation>Χρόνος βήματος:</translation>
    </message>
    <message>
        <source>Fade Time</source>
        <translation>Χρόνος μετάβασης</translation>
    </message>
    <message>
        <source>Fade Time:</source>
        <translation>Χρόνος μετάβασης:</translation>
    </message>
    <message>
        <source>The step time can not be null!</source>
        <translation>Ο χρόνος βήματος δεν μπορεί να είναι κενός!</translation>
    </message>
    <message>
        <source>The fade time can not be null!</source>
        <translation>Ο χρόνος μετάβασης δεν μπορεί να είναι κενός!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>The number of steps can not be more than 6!</source>
        <translation>Ο αριθμός βημάτων δεν μπορεί να είναι μεγαλύτερος από 6!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη και δεν μπορούν να αλλάξουν. Διαβάστε ξανά.</translation>
    </message>
    <message>
        <source>The sequence has too many steps to delete them in one request!</source>
        <translation>Η ακολουθία έχει πάρα πολλά βήματα για να διαγραφούν με ένα αίτημα!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Λήψη έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Comment (Time Out)!</source>
        <translation>Αποθήκευση σχολίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Comment!</source>
        <translation>Αποτυχία αποθήκευσης σχολίου!</translation>
    </message>
    <message>
        <source>Save Sequence Cycle Counts (Time Out)!</source>
        <translation>Αποθήκευση αριθμού κύκλων ακολουθίας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Sequence Cycle Counts!</source>
        <translation>Αποτυχία αποθήκευσης αριθμού κύκλων ακολουθίας!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Run (Time Out)!</source>
        <translation>Εκτέλεση (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Add Step (Time Out)!</source>
        <translation>Προσθήκη βήματος (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Add Step (Time Out)!</source>
        <translation>Αποτυχία προσθήκης βήματος!</translation>
    </message>
    <message>
        <source>Delete Step (Time Out)!</source>
        <translation>Διαγραφή βήματος (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Delete All Steps (Time Out)!</source>
        <translation>Διαγραφή όλων των βημάτων (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Delete Step!</source>
        <translation>Αποτυχία διαγραφής βήματος!</translation>
    </message>
    <message>
        <source>Failed To Delete All Steps!</source>
        <translation>Αποτυχία διαγραφής όλων των βημάτων!</translation>
    </message>
    <message>
        <source>Get Sequence Comment (Time Out)!</source>
        <translation>Λήψη σχολίου ακολουθίας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Sequence Comment!</source>
        <translation>Αποτυχία λήψης σχολίου ακολουθίας!</translation>
    </message>
    <message>
        <source>Get Sequence Cycle (Time Out)!</source>
        <translation>Λήψη κύκλων ακολουθίας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Sequence Cycle!</source>
        <translation>Αποτυχία λήψης κύκλων ακολουθίας!</translation>
    </message>
    <message>
        <source>Get Schedule (Time Out)!</source>
        <translation>Λήψη βημάτων (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Schedule!</source>
        <translation>Αποτυχία λήψης βημάτων!</translation>
    </message>
</context>
</TS>
