<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>EditorPage</name>
    <message>
        <source>Setting</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Project Setting</source>
        <translation>Ρυθμίσεις έργου</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>Πληροφορίες έργου</translation>
    </message>
    <message>
        <source>Rooms Manager</source>
        <translation>Διαχείριση δωματίων</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Δημόσια σκηνή</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Διεύθυνση συσκευής</translation>
    </message>
    <message>
        <source>Network Setting</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Homepage Setting</source>
        <translation>Ρυθμίσεις αρχικής σελίδας</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Επεξεργασία δωματίου</translation>
    </message>
    <message>
        <source>RoomManager Light Information</source>
        <translation>Πληροφορίες φωτισμού</translation>
    </message>
    <message>
        <source>AC Information</source>
        <translation>Πληροφορίες κλιματιστικού</translation>
    </message>
    <message>
        <source>Floor Heat Information</source>
        <translation>Πληροφορίες ενδοδαπέδιας θέρμανσης</translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation>Πληροφορίες μοτέρ</translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation>Χειροκίνητο τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Sensor Information</source>
        <translation>Πληροφορίες αισθητήρα</translation>
    </message>
    <message>
        <source>RoomManager Moods Information</source>
        <translation>Πληροφορίες σκηνικών</translation>
    </message>
    <message>
        <source>RoomManager Diy Command</source>
        <translation>Προσαρμοσμένη εντολή</translation>
    </message>
    <message>
        <source>Homepage Moods Information</source>
        <translation>Πληροφορίες σκηνικών αρχικής</translation>
    </message>
    <message>
        <source>Homepage Diy Command</source>
        <translation>Προσαρμοσμένη εντολή αρχικής</translation>
    </message>
    <message>
        <source>Appliance Information</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Health Sensor Information</source>
        <translation>Πληροφορίες αισθητήρα υγείας</translation>
    </message>
    <message>
        <source>Water Manager Information</source>
        <translation>Πληροφορίες διαχείρισης νερού</translation>
    </message>
    <message>
        <source>BMS Information</source>
        <translation>Πληροφορίες BMS</translation>
    </message>
    <message>
        <source>Homepage Light Information</source>
        <translation>Πληροφορίες φωτισμού αρχικής</translation>
    </message>
    <message>
        <source>Equipment Information</source>
        <translation>Πληροφορίες εξοπλισμού</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Project</source>
        <translation>Έργο</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>The best display effect is 1920*1080 resolution</source>
        <translation>Η καλύτερη εμφάνιση επιτυγχάνεται σε ανάλυση 1920*1080</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>MoodTimeCtrl</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>59</source>
        <translation>59</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>VOQMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
</TS>
