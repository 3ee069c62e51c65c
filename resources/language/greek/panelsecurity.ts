<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>BypassCommandDlg</name>
    <message>
        <source>Modify Bypass</source>
        <translation>Αλλαγή παρακάμψεων</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Current Area NO:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Synchronously Modify Status</source>
        <translation>Ταυτόχρονη αλλαγή κατάστασης</translation>
    </message>
    <message>
        <source>Synchronously Modify Prm1</source>
        <translation>Ταυτόχρονη αλλαγή Prm1</translation>
    </message>
    <message>
        <source>Synchronously Modify Subnet Id</source>
        <translation>Ταυτόχρονη αλλαγή ID υποδικτύου</translation>
    </message>
    <message>
        <source>Synchronously Modify Device Id</source>
        <translation>Ταυτόχρονη αλλαγή ID συσκευής</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Save %1th Command (Time Out)!</source>
        <translation>Αποθήκευση εντολής %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save %1th Command!</source>
        <translation>Αποτυχία αποθήκευσης εντολής %1!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Τα δεδομένα άλλαξαν, θέλετε να τα αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργό</translation>
    </message>
</context>
<context>
    <name>SecurityTemplate0</name>
    <message>
        <source>VACATION</source>
        <translation>ΔΙΑΚΟΠΕΣ</translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation>ΑΠΟΥΣΙΑ</translation>
    </message>
    <message>
        <source>NIGHT</source>
        <translation>ΝΥΧΤΑ</translation>
    </message>
    <message>
        <source>DISARM</source>
        <translation>ΑΦΟΠΛΙΣΜΟΣ</translation>
    </message>
    <message>
        <source>PANIC BUTTON</source>
        <translation>ΚΟΥΜΠΙ ΠΑΝΙΚΟΥ</translation>
    </message>
    <message>
        <source>DURESS</source>
        <translation>ΕΞΑΝΑΓΚΑΣΜΟΣ</translation>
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
        <source>Remote Key:</source>
        <translation>Απομακρυσμένο πλήκτρο:</translation>
    </message>
    <message>
        <source>Security Address Setting</source>
        <translation>Διεύθυνση μονάδας ασφαλείας</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Security Device Comment:</source>
        <translation>Σχόλιο μονάδας ασφαλείας:</translation>
    </message>
    <message>
        <source>Security Subnet ID:</source>
        <translation>ID υποδικτύου ασφαλείας:</translation>
    </message>
    <message>
        <source>Security Device ID:</source>
        <translation>ID συσκευής ασφαλείας:</translation>
    </message>
    <message>
        <source>Security Area NO:</source>
        <translation>Περιοχή ασφαλείας:</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input area no!</source>
        <translation>Εισαγάγετε αριθμό περιοχής!</translation>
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
        <source>Save Security Address Setting (Time Out)!</source>
        <translation>Αποθήκευση διεύθυνσης ασφαλείας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Failed To Save Security Address Setting!</source>
        <translation>Αποτυχία αποθήκευσης διεύθυνσης ασφαλείας!</translation>
    </message>
    <message>
        <source>Get Security Address Setting (Time Out)!</source>
        <translation>Ανάγνωση διεύθυνσης ασφαλείας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Security Address Setting!</source>
        <translation>Αποτυχία ανάγνωσης διεύθυνσης ασφαλείας!</translation>
    </message>
    <message>
        <source>Get %1th Command (Time Out)!</source>
        <translation>Ανάγνωση εντολής %1 (λήξη χρόνου)!</translation>
    </message>
</context>
</TS>
