<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>PublicSceneTemplate0</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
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
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>Channel List Information</source>
        <translation>Λίστα καναλιών</translation>
    </message>
    <message>
        <source>Channel Scene Setting</source>
        <translation>Ρύθμιση σκηνών ανά κανάλι</translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation>Αρ. σκηνής:</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Σκηνή</translation>
    </message>
    <message>
        <source>Synchronously Modify Action</source>
        <translation>Αλλαγή ενέργειας σε όλα τα κανάλια</translation>
    </message>
    <message>
        <source>Synchronously Modify State</source>
        <translation>Αλλαγή κατάστασης σε όλα τα κανάλια</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>The app project has no public scene: add public scenes in the project editor.</source>
        <translation>Το έργο της εφαρμογής δεν έχει δημόσιες σκηνές: προσθέστε τις στον επεξεργαστή έργου.</translation>
    </message>
    <message>
        <source>The device keeps 24 public scenes: the scenes after the 24th have no slot in it.</source>
        <translation>Η συσκευή κρατά 24 δημόσιες σκηνές: οι σκηνές μετά την 24η δεν έχουν θέση σε αυτήν.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Αναμμένο</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Σβηστό</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να αλλάξουν. Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Ανάγνωση έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get Channel Information (Time Out)!</source>
        <translation>Ανάγνωση πληροφοριών καναλιών (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Channel Information!</source>
        <translation>Αποτυχία ανάγνωσης πληροφοριών καναλιών!</translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation>Ανάγνωση σχολίου καναλιού %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Δ/Υ</translation>
    </message>
    <message>
        <source>Get Scene Information (Time Out)!</source>
        <translation>Ανάγνωση πληροφοριών σκηνών (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Scene Information!</source>
        <translation>Αποτυχία ανάγνωσης πληροφοριών σκηνών!</translation>
    </message>
    <message>
        <source>Save Scene Information (Time Out)!</source>
        <translation>Αποθήκευση πληροφοριών σκηνών (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Scene Information!</source>
        <translation>Αποτυχία αποθήκευσης πληροφοριών σκηνών!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>On Off</source>
        <translation>Αναμμένο/σβηστό</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Ροοστάτης</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Cool Warm</source>
        <translation>Ψυχρό/θερμό λευκό</translation>
    </message>
</context>
</TS>
