<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>OTAUpgradeDlg</name>
    <message>
        <source>Prepare for sending ota upgrading file.</source>
        <translation>Προετοιμασία αποστολής του αρχείου αναβάθμισης OTA.</translation>
    </message>
    <message>
        <source>Prepare for sending ota upgrading file (Time Out)!</source>
        <translation>Προετοιμασία αποστολής του αρχείου αναβάθμισης OTA (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>The ota upgrading file is too large (at most 65535 blocks of 1024 bytes)!</source>
        <translation>Το αρχείο αναβάθμισης OTA είναι πολύ μεγάλο (το πολύ 65535 τμήματα των 1024 byte)!</translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress.</source>
        <translation>Αποστολή του αρχείου αναβάθμισης OTA σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Failed to open ota upgrading file!</source>
        <translation>Αποτυχία ανοίγματος του αρχείου αναβάθμισης OTA!</translation>
    </message>
    <message>
        <source>The ota upgrading file can not be empty!</source>
        <translation>Το αρχείο αναβάθμισης OTA δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress(%d/%d).</source>
        <translation>Αποστολή του αρχείου αναβάθμισης OTA σε εξέλιξη (%d/%d).</translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file.</source>
        <translation>Αναμονή για την αποθήκευση του αρχείου αναβάθμισης OTA από την πύλη.</translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file (Time Out)!</source>
        <translation>Αναμονή για την αποθήκευση του αρχείου αναβάθμισης OTA από την πύλη (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Enable ota upgrading (Time Out)!</source>
        <translation>Ενεργοποίηση αναβάθμισης OTA (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>The gateway will enter background mode to upgrade %s.</source>
        <translation>Η πύλη θα περάσει σε λειτουργία παρασκηνίου για να αναβαθμίσει το %s.</translation>
    </message>
    <message>
        <source>OTA Upgrade</source>
        <translation>Αναβάθμιση OTA</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>ModelId:</source>
        <translation>Αναγν. μοντέλου:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>EnpointId:</source>
        <translation>Αναγν. endpoint:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Διαδρομή αρχείου:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>Επιλέξτε τοπικό δίκτυο!</translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation>Επιλέξτε αρχείο αναβάθμισης!</translation>
    </message>
    <message>
        <source>The %s is being upgraded in the background mode!</source>
        <translation>Το %s αναβαθμίζεται σε λειτουργία παρασκηνίου!</translation>
    </message>
    <message>
        <source>%s has been upgraded successfully.</source>
        <translation>Το %s αναβαθμίστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>%d/%d(background mode).</source>
        <translation>%d/%d (λειτουργία παρασκηνίου).</translation>
    </message>
    <message>
        <source>Failed to upgrade %s.</source>
        <translation>Αποτυχία αναβάθμισης του %s.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
</TS>
