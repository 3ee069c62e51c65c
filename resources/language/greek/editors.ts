<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>CommandTableEditor</name>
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
        <source>Current Key:</source>
        <translation>Τρέχον πλήκτρο:</translation>
    </message>
    <message>
        <source>Easy Command</source>
        <translation>Εύκολη εντολή</translation>
    </message>
    <message>
        <source>Modify Commands</source>
        <translation>Τροποποίηση εντολών</translation>
    </message>
    <message>
        <source>Synchronously Modify Subnet Id</source>
        <translation>Ταυτόχρονη αλλαγή ID υποδικτύου</translation>
    </message>
    <message>
        <source>Synchronously Modify Intensity</source>
        <translation>Ταυτόχρονη αλλαγή έντασης</translation>
    </message>
    <message>
        <source>Synchronously Modify Device Id</source>
        <translation>Ταυτόχρονη αλλαγή ID συσκευής</translation>
    </message>
    <message>
        <source>Synchronously Modify Prm3</source>
        <translation>Ταυτόχρονη αλλαγή Prm3</translation>
    </message>
    <message>
        <source>Synchronously Modify Type</source>
        <translation>Ταυτόχρονη αλλαγή τύπου</translation>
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
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>(Intensity %)</source>
        <translation>(Ένταση %)</translation>
    </message>
    <message>
        <source>(Running Time(mm:ss))</source>
        <translation>(Χρόνος μετάβασης(mm:ss))</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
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
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Τα δεδομένα άλλαξαν, θέλετε να τα αποθηκεύσετε;</translation>
    </message>
</context>
<context>
    <name>EditFunctionDlg</name>
    <message>
        <source>Edit Key Function</source>
        <translation>Επεξεργασία λειτουργίας πλήκτρου</translation>
    </message>
    <message>
        <source>(IPPort DevID)</source>
        <translation>(IPPort DevID)</translation>
    </message>
    <message>
        <source>(Modbus DevID)</source>
        <translation>(Modbus DevID)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ανοικτό</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Έγκυρο</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Σκηνή</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
</TS>
