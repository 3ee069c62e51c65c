<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>KEPUpgradeDlg</name>
    <message>
        <source>KEP Upgrade</source>
        <translation>Αναβάθμιση KEP</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Πληροφορίες αρχείου</translation>
    </message>
    <message>
        <source>IAP Version:</source>
        <translation>Έκδοση IAP:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Έκδοση λογισμικού:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Τύπος συσκευής:</translation>
    </message>
    <message>
        <source>Estimated Time:</source>
        <translation>Εκτιμώμενος χρόνος:</translation>
    </message>
    <message>
        <source>Upgrade Information</source>
        <translation>Πληροφορίες αναβάθμισης</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Υλικολογισμικό</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Transfer Mode:</source>
        <translation>Τρόπος μεταφοράς:</translation>
    </message>
    <message>
        <source>Operation Type:</source>
        <translation>Τύπος λειτουργίας:</translation>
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
        <source>Operation Object:</source>
        <translation>Αντικείμενο λειτουργίας:</translation>
    </message>
    <message>
        <source>Backup File Path:</source>
        <translation>Διαδρομή αρχείου αντιγράφου:</translation>
    </message>
    <message>
        <source>Restore File Path:</source>
        <translation>Διαδρομή αρχείου επαναφοράς:</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Invalid restore file,please select again!</source>
        <translation>Μη έγκυρο αρχείο επαναφοράς, επιλέξτε ξανά!</translation>
    </message>
    <message>
        <source>The restore file path is empty!</source>
        <translation>Η διαδρομή του αρχείου επαναφοράς είναι κενή!</translation>
    </message>
    <message>
        <source>The restore file path is invalid,please select again!</source>
        <translation>Η διαδρομή του αρχείου επαναφοράς δεν είναι έγκυρη, επιλέξτε ξανά!</translation>
    </message>
    <message>
        <source>failed to convert hex file %1</source>
        <translation>αποτυχία μετατροπής του αρχείου hex %1</translation>
    </message>
    <message>
        <source>failed to open file %1</source>
        <translation>αποτυχία ανοίγματος του αρχείου %1</translation>
    </message>
    <message>
        <source>%1(minutes)</source>
        <translation>%1(λεπτά)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Backup Files(*.bin)</source>
        <translation>Αρχεία αντιγράφων(*.bin)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Restore Files(*.bin *.hex)</source>
        <translation>Αρχεία επαναφοράς(*.bin *.hex)</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>Επιλέξτε τοπικό δίκτυο!</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The transfer is still running,do you want to stop it?</source>
        <translation>Η μεταφορά είναι σε εξέλιξη, θέλετε να τη διακόψετε;</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Initialization error,the device(%1-%2) is offline.</source>
        <translation>Σφάλμα αρχικοποίησης, η συσκευή(%1-%2) είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>Initialization error,failed to verify device type,do you want to stop?</source>
        <translation>Σφάλμα αρχικοποίησης, αποτυχία επαλήθευσης του τύπου συσκευής, θέλετε να σταματήσετε;</translation>
    </message>
    <message>
        <source>Initialization error,failed to enter boot loader.</source>
        <translation>Σφάλμα αρχικοποίησης, αποτυχία εισόδου στο πρόγραμμα εκκίνησης.</translation>
    </message>
    <message>
        <source>Prepare for verifying device type.</source>
        <translation>Προετοιμασία επαλήθευσης του τύπου συσκευής.</translation>
    </message>
    <message>
        <source>0 s.</source>
        <translation>0 δ.</translation>
    </message>
    <message>
        <source>Enter boot loader.</source>
        <translation>Είσοδος στο πρόγραμμα εκκίνησης.</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 δ.</translation>
    </message>
    <message>
        <source>Sending restore file in progress.</source>
        <translation>Αποστολή αρχείου επαναφοράς σε εξέλιξη.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 δ</translation>
    </message>
    <message>
        <source>Initialization error,failed to write data of verification area,current packet no.%1.</source>
        <translation>Σφάλμα αρχικοποίησης, αποτυχία εγγραφής δεδομένων της περιοχής επαλήθευσης, τρέχον πακέτο αρ.%1.</translation>
    </message>
    <message>
        <source>Sending restore file in progress(%1/%2).</source>
        <translation>Αποστολή αρχείου επαναφοράς σε εξέλιξη(%1/%2).</translation>
    </message>
    <message>
        <source>Restore successfully.</source>
        <translation>Η επαναφορά ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>The backup file path is empty!</source>
        <translation>Η διαδρομή του αρχείου αντιγράφου είναι κενή!</translation>
    </message>
    <message>
        <source>Backuping data in progress.</source>
        <translation>Δημιουργία αντιγράφου σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Initialization error,failed to backup data,current packet no.%1.</source>
        <translation>Σφάλμα αρχικοποίησης, αποτυχία αντιγραφής δεδομένων, τρέχον πακέτο αρ.%1.</translation>
    </message>
    <message>
        <source>Backuping data in progress(%1/%2).</source>
        <translation>Δημιουργία αντιγράφου σε εξέλιξη(%1/%2).</translation>
    </message>
    <message>
        <source>Backup successfully.</source>
        <translation>Το αντίγραφο ασφαλείας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>failed to open file %1.</source>
        <translation>αποτυχία ανοίγματος του αρχείου %1.</translation>
    </message>
</context>
</TS>
