<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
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
        <translation>On</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>(Intensity %)</source>
        <translation>(Intensity %)</translation>
    </message>
    <message>
        <source>(Running Time(mm:ss))</source>
        <translation>(Running Time(mm:ss))</translation>
    </message>
    <message>
        <source>(Area NO.)</source>
        <translation>(Area NO.)</translation>
    </message>
    <message>
        <source>(Switch NO.)</source>
        <translation>(Switch NO.)</translation>
    </message>
    <message>
        <source>(Channel NO.)</source>
        <translation>(Channel NO.)</translation>
    </message>
    <message>
        <source>(UID)</source>
        <translation>(UID)</translation>
    </message>
    <message>
        <source>(Scene ID)</source>
        <translation>(Scene ID)</translation>
    </message>
    <message>
        <source>(Address NO.)</source>
        <translation>(Address NO.)</translation>
    </message>
    <message>
        <source>(Group NO.)</source>
        <translation>(Group NO.)</translation>
    </message>
    <message>
        <source>All Areas</source>
        <translation>All Areas</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>All Channels</translation>
    </message>
    <message>
        <source>(Scene NO.)</source>
        <translation>(Scene NO.)</translation>
    </message>
    <message>
        <source>(Sequence NO.)</source>
        <translation>(Sequence NO.)</translation>
    </message>
    <message>
        <source>(Sequene NO.)</source>
        <translation>(Sequene NO.)</translation>
    </message>
    <message>
        <source>(Switch Status)</source>
        <translation>(Switch Status)</translation>
    </message>
    <message>
        <source>(NO.)</source>
        <translation>(NO.)</translation>
    </message>
    <message>
        <source>(Percent %)</source>
        <translation>(Percent %)</translation>
    </message>
    <message>
        <source>(Level)</source>
        <translation>(Level)</translation>
    </message>
    <message>
        <source>(Group Value)</source>
        <translation>(Group Value)</translation>
    </message>
    <message>
        <source>°C(Temperature)</source>
        <translation>°C(Temperature)</translation>
    </message>
    <message>
        <source>(FAN Speed)</source>
        <translation>(FAN Speed)</translation>
    </message>
    <message>
        <source>(Mode)</source>
        <translation>(Mode)</translation>
    </message>
    <message>
        <source>(AC NO.)</source>
        <translation>(AC NO.)</translation>
    </message>
    <message>
        <source>(FH NO.)</source>
        <translation>(FH NO.)</translation>
    </message>
    <message>
        <source>(Second)</source>
        <translation>(Second)</translation>
    </message>
    <message>
        <source>(Temperature)</source>
        <translation>(Temperature)</translation>
    </message>
    <message>
        <source>(ZONE NO.)</source>
        <translation>(ZONE NO.)</translation>
    </message>
    <message>
        <source>(Hue)</source>
        <translation>(Hue)</translation>
    </message>
    <message>
        <source>(Resend Times)</source>
        <translation>(Resend Times)</translation>
    </message>
    <message>
        <source>(Fade)</source>
        <translation>(Fade)</translation>
    </message>
    <message>
        <source>(Time)</source>
        <translation>(Time)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Go To Level</source>
        <translation>Go To Level</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
</context>
<context>
    <name>EditPIRCommandDlg</name>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Motionless</source>
        <translation>Ακινησία</translation>
    </message>
    <message>
        <source>Action Type:</source>
        <translation>Τύπος ενέργειας:</translation>
    </message>
</context>
<context>
    <name>EditSensorFunctionDlg</name>
    <message>
        <source>Edit Key Function</source>
        <translation>Επεξεργασία λειτουργίας πλήκτρου</translation>
    </message>
</context>
</TS>
