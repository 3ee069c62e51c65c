<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>PageSettingProject</name>
    <message>
        <source>Add Project</source>
        <translation>Προσθήκη έργου</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Are you sure to delete project %1 and all the information associated with it?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε το έργο %1 και όλες τις σχετικές πληροφορίες;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip)</source>
        <translation>Συμπιεσμένα αρχεία(*.zip)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>The imported compressed file is invalid.</source>
        <translation>Το εισαγόμενο συμπιεσμένο αρχείο δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>Please select database!</source>
        <translation>Επιλέξτε βάση δεδομένων!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>The projects could not be brought up to date; nothing was exported.</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση των έργων· δεν εξήχθη τίποτα.</translation>
    </message>
    <message>
        <source>Failed to pack the projects.</source>
        <translation>Αποτυχία συσκευασίας των έργων.</translation>
    </message>
    <message>
        <source>Failed to write the file %1.</source>
        <translation>Αποτυχία εγγραφής του αρχείου %1.</translation>
    </message>
    <message>
        <source>The projects could not be brought up to date; nothing was uploaded.</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση των έργων· δεν στάλθηκε τίποτα.</translation>
    </message>
</context>
<context>
    <name>ProjectDownloadDlg</name>
    <message>
        <source>Project Download</source>
        <translation>Λήψη έργου</translation>
    </message>
    <message>
        <source>Enter the code from sending device</source>
        <translation>Εισαγάγετε τον κωδικό της συσκευής αποστολής</translation>
    </message>
    <message>
        <source>Download Server</source>
        <translation>Λήψη από διακομιστή</translation>
    </message>
    <message>
        <source>Download Device</source>
        <translation>Λήψη από συσκευή</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>Invalid code,please input new value!</source>
        <translation>Μη έγκυρος κωδικός, εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Downloading...,please wait a moment</source>
        <translation>Λήψη..., περιμένετε λίγο</translation>
    </message>
    <message>
        <source>Failed to start server(%1:%2)!</source>
        <translation>Αποτυχία εκκίνησης διακομιστή(%1:%2)!</translation>
    </message>
    <message>
        <source>Failed to open file!</source>
        <translation>Αποτυχία ανοίγματος αρχείου!</translation>
    </message>
    <message>
        <source>Receive the data successfully.</source>
        <translation>Τα δεδομένα ελήφθησαν επιτυχώς.</translation>
    </message>
    <message>
        <source>The receiving database is invalid.</source>
        <translation>Η ληφθείσα βάση δεδομένων δεν είναι έγκυρη.</translation>
    </message>
</context>
<context>
    <name>ProjectUploadDlg</name>
    <message>
        <source>Project Upload</source>
        <translation>Αποστολή έργου</translation>
    </message>
    <message>
        <source>Please select upload method</source>
        <translation>Επιλέξτε μέθοδο αποστολής</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Send To Server</source>
        <translation>Αποστολή στον διακομιστή</translation>
    </message>
    <message>
        <source>Send To Other Device</source>
        <translation>Αποστολή σε άλλη συσκευή</translation>
    </message>
    <message>
        <source>Code:%1</source>
        <translation>Κωδικός:%1</translation>
    </message>
    <message>
        <source>Uploading...,please wait a moment</source>
        <translation>Αποστολή..., περιμένετε λίγο</translation>
    </message>
    <message>
        <source>Failed to pack the projects.</source>
        <translation>Αποτυχία συσκευασίας των έργων.</translation>
    </message>
    <message>
        <source>Failed to read the package.</source>
        <translation>Αποτυχία ανάγνωσης του πακέτου.</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>επιτυχία.</translation>
    </message>
    <message>
        <source>The server did not accept the project.</source>
        <translation>Ο διακομιστής δεν δέχτηκε το έργο.</translation>
    </message>
    <message>
        <source>Enter this code in receiving device</source>
        <translation>Εισαγάγετε αυτόν τον κωδικό στη συσκευή λήψης</translation>
    </message>
    <message>
        <source>Send the projects to the device at %1:%2?</source>
        <translation>Αποστολή των έργων στη συσκευή %1:%2;</translation>
    </message>
</context>
</TS>
