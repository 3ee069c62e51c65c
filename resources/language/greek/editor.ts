<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AppProjectSwitch</name>
    <message>
        <source>Change project successfully</source>
        <translation>Το έργο άλλαξε με επιτυχία</translation>
    </message>
    <message>
        <source>Change project failed, the project %1 is still open</source>
        <translation>Η αλλαγή έργου απέτυχε, το έργο %1 παραμένει ανοιχτό</translation>
    </message>
</context>
<context>
    <name>EditorPlaceholderPage</name>
    <message>
        <source>This page is not available in this version.</source>
        <translation>Αυτή η σελίδα δεν είναι διαθέσιμη σε αυτή την έκδοση.</translation>
    </message>
</context>
<context>
    <name>IconSelectDlg</name>
    <message>
        <source>Icon Select</source>
        <translation>Επιλογή εικονιδίου</translation>
    </message>
</context>
<context>
    <name>PageSettingAbout</name>
    <message>
        <source>Vendor/Agent Information</source>
        <translation>Στοιχεία προμηθευτή/αντιπροσώπου</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation>Έκδοση βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Database Information</source>
        <translation>Στοιχεία βάσης δεδομένων</translation>
    </message>
</context>
<context>
    <name>ProjectAddDlg</name>
    <message>
        <source>Add Project</source>
        <translation>Προσθήκη έργου</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Project Add</source>
        <translation>Προσθήκη έργου</translation>
    </message>
    <message>
        <source>Please enter the complete content</source>
        <translation>Συμπληρώστε όλο το περιεχόμενο</translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation>Το όνομα έργου υπάρχει ήδη</translation>
    </message>
    <message>
        <source>The project name can not be used as a folder name</source>
        <translation>Το όνομα έργου δεν μπορεί να χρησιμοποιηθεί ως όνομα φακέλου</translation>
    </message>
</context>
<context>
    <name>ProjectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Παράθυρο</translation>
    </message>
</context>
<context>
    <name>ProjectPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation>Κύριο παράθυρο</translation>
    </message>
    <message>
        <source>Project Config</source>
        <translation>Ρύθμιση έργου</translation>
    </message>
</context>
<context>
    <name>ProjectSelectDlg</name>
    <message>
        <source>Project Select</source>
        <translation>Επιλογή έργου</translation>
    </message>
</context>
</TS>
