<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Developer</name>
    <message>
        <source>Command Test For Developer</source>
        <translation>Δοκιμή εντολών για προγραμματιστές</translation>
    </message>
    <message>
        <source>Device Address(Decimalist)</source>
        <translation>Διεύθυνση συσκευής (δεκαδική)</translation>
    </message>
    <message>
        <source>No Address Limit</source>
        <translation>Χωρίς όριο διεύθυνσης</translation>
    </message>
    <message>
        <source>PC &lt;-&gt; The Object Device</source>
        <translation>PC &lt;-&gt; Συσκευή-στόχος</translation>
    </message>
    <message>
        <source>Any Device &lt;-&gt; The Object Device</source>
        <translation>Οποιαδήποτε συσκευή &lt;-&gt; Συσκευή-στόχος</translation>
    </message>
    <message>
        <source>Broadcast Command</source>
        <translation>Εντολή εκπομπής</translation>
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
        <source>Protocol Format</source>
        <translation>Μορφή πρωτοκόλλου</translation>
    </message>
    <message>
        <source>0xAA,0xAA</source>
        <translation>0xAA,0xAA</translation>
    </message>
    <message>
        <source>0xBB,0xBB</source>
        <translation>0xBB,0xBB</translation>
    </message>
    <message>
        <source>0xCC,0xCC</source>
        <translation>0xCC,0xCC</translation>
    </message>
    <message>
        <source>Every append data must be separated by comma</source>
        <translation>Κάθε πρόσθετο δεδομένο χωρίζεται με κόμμα</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Δεκαεξαδικό</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Δεκαδικό</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>[Hex]</source>
        <translation>[Hex]</translation>
    </message>
    <message>
        <source>Operate Code:</source>
        <translation>Κωδικός λειτουργίας:</translation>
    </message>
    <message>
        <source>Append Data:</source>
        <translation>Πρόσθετα δεδομένα:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input operate code!</source>
        <translation>Εισαγάγετε κωδικό λειτουργίας!</translation>
    </message>
    <message>
        <source>Too much append data: a frame carries at most %1 bytes!</source>
        <translation>Πάρα πολλά πρόσθετα δεδομένα: ένα πλαίσιο μεταφέρει έως %1 byte!</translation>
    </message>
    <message>
        <source>hh:mm:ss.zzz</source>
        <translation>hh:mm:ss.zzz</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Αρχεία κειμένου (*.txt)</translation>
    </message>
    <message>
        <source>Cannot save file: %1</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του αρχείου: %1</translation>
    </message>
</context>
<context>
    <name>ExcelDlg</name>
    <message>
        <source>Export Excel</source>
        <translation>Εξαγωγή σε Excel</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>Η συσκευή είναι εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Light devices</source>
        <translation>Συσκευές φωτισμού</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Όλες οι συσκευές</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Exporting..., are you sure to end export excel?</source>
        <translation>Εξαγωγή σε εξέλιξη... Είστε βέβαιοι ότι θέλετε να τερματίσετε την εξαγωγή σε Excel;</translation>
    </message>
</context>
<context>
    <name>FilterAddressDlg</name>
    <message>
        <source>Address Filtered List</source>
        <translation>Λίστα φιλτραρισμένων διευθύνσεων</translation>
    </message>
    <message>
        <source>Address List</source>
        <translation>Λίστα διευθύνσεων</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>Υποδίκτυο</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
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
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>The address has been existed!</source>
        <translation>Η διεύθυνση υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>There are no addresses!</source>
        <translation>Δεν υπάρχουν διευθύνσεις!</translation>
    </message>
    <message>
        <source>Please select the address you want to delete</source>
        <translation>Επιλέξτε τη διεύθυνση που θέλετε να διαγράψετε</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>There are no addresses,are you sure?</source>
        <translation>Δεν υπάρχουν διευθύνσεις, είστε βέβαιοι;</translation>
    </message>
</context>
</TS>
