<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About VOQ Configuration Software</source>
        <translation>Σχετικά με το λογισμικό ρύθμισης VOQ</translation>
    </message>
    <message>
        <source>VOQ Configuration Software</source>
        <translation>Λογισμικό ρύθμισης VOQ</translation>
    </message>
    <message>
        <source>VOQ Home Automation</source>
        <translation>VOQ Οικιακός Αυτοματισμός</translation>
    </message>
    <message>
        <source>Support: support@voqhome.example</source>
        <translation>Υποστήριξη: support@voqhome.example</translation>
    </message>
    <message>
        <source>Tel: +30 210 000 0000</source>
        <translation>Τηλ.: +30 210 000 0000</translation>
    </message>
</context>
<context>
    <name>ConfigIdDlg</name>
    <message>
        <source>Edit Subnet ID And Device ID</source>
        <translation>Επεξεργασία ID υποδικτύου και συσκευής</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
</context>
<context>
    <name>FilterSubnetDlg</name>
    <message>
        <source>Subnet Filtered List</source>
        <translation>Λίστα υποδικτύων</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Υποδίκτυο</translation>
    </message>
    <message>
        <source>Current Subnet ID</source>
        <translation>Τρέχον ID υποδικτύου</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation>Εισαγάγετε ID υποδικτύου!</translation>
    </message>
    <message>
        <source>Subnet ID has been existed!</source>
        <translation>Το ID υποδικτύου υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>Failed To Save Subnet ID!</source>
        <translation>Αποτυχία αποθήκευσης ID υποδικτύου!</translation>
    </message>
    <message>
        <source>Please select subnet firstly</source>
        <translation>Επιλέξτε πρώτα υποδίκτυο</translation>
    </message>
    <message>
        <source>Please select the subnet you want to delete</source>
        <translation>Επιλέξτε το υποδίκτυο προς διαγραφή</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>You try to delete the selected subnet,are you sure?</source>
        <translation>Πρόκειται να διαγράψετε το επιλεγμένο υποδίκτυο, είστε σίγουροι;</translation>
    </message>
    <message>
        <source>Failed To Delete Subnet ID!</source>
        <translation>Αποτυχία διαγραφής ID υποδικτύου!</translation>
    </message>
</context>
<context>
    <name>FlashTransferDlg</name>
    <message>
        <source>Target Address</source>
        <translation>Διεύθυνση προορισμού</translation>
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
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και συσκευής!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>ManageAddressDlg</name>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>DeviceID</source>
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
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Change Device Address %d-%d To %d-%d (Time Out)!</source>
        <translation>Αλλαγή διεύθυνσης συσκευής %d-%d σε %d-%d (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Change Device Address %d-%d To %d-%d</source>
        <translation>Αποτυχία αλλαγής διεύθυνσης συσκευής %d-%d σε %d-%d</translation>
    </message>
    <message>
        <source>Change Detect Address %d-%d To %d-%d (Time Out)!</source>
        <translation>Αλλαγή ανιχνευμένης διεύθυνσης %d-%d σε %d-%d (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Change Detect Address %d-%d To %d-%d!</source>
        <translation>Αποτυχία αλλαγής ανιχνευμένης διεύθυνσης %d-%d σε %d-%d!</translation>
    </message>
    <message>
        <source>Manage Device Address</source>
        <translation>Διαχείριση διευθύνσεων</translation>
    </message>
    <message>
        <source>Search Online Devices By Subnet ID</source>
        <translation>Αναζήτηση συσκευών ανά ID υποδικτύου</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation>Υποδίκτυο...</translation>
    </message>
    <message>
        <source>Detect Address</source>
        <translation>Ανίχνευση διεύθυνσης</translation>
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
        <source>Total Devices:0</source>
        <translation>Σύνολο συσκευών:0</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation>Εργασία..., περιμένετε λίγο!</translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation>Προσθέστε πρώτα ID υποδικτύου!</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Σύνολο συσκευών</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>Δεν υπάρχουν συσκευές!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>This will modify the Subnet ID/Device ID address of the device,do you want to save it?</source>
        <translation>Θα αλλάξει το ID υποδικτύου/ID συσκευής της συσκευής, θέλετε να αποθηκευτεί;</translation>
    </message>
    <message>
        <source>The data has been changed, do you want to save it？</source>
        <translation>Τα δεδομένα άλλαξαν, θέλετε να τα αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>MenuBackupDlg</name>
    <message>
        <source>Device Backup</source>
        <translation>Αντίγραφο συσκευής</translation>
    </message>
    <message>
        <source>Desired Location To Save Backup File</source>
        <translation>Θέση αποθήκευσης αντιγράφου</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>Start Backup</source>
        <translation>Έναρξη αντιγραφής</translation>
    </message>
    <message>
        <source>Stop Backup</source>
        <translation>Διακοπή αντιγραφής</translation>
    </message>
    <message>
        <source>Please select file to to backup!</source>
        <translation>Επιλέξτε αρχείο αντιγράφου!</translation>
    </message>
    <message>
        <source>Backuping..., are you sure to end backup flash?</source>
        <translation>Αντιγραφή..., θέλετε σίγουρα να τερματίσετε την αντιγραφή της flash;</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>Δεν ανοίγει το αρχείο: </translation>
    </message>
    <message>
        <source>Cannot write the backup file!</source>
        <translation>Δεν γράφεται το αρχείο αντιγράφου!</translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation>Λήψη τύπου συσκευής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get TotalQTY (Time Out)!</source>
        <translation>Λήψη TotalQTY (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation>Αποτυχία λήψης TotalQTY!</translation>
    </message>
    <message>
        <source>Backup the [%d] flash data error!</source>
        <translation>Σφάλμα αντιγραφής δεδομένων flash [%d]!</translation>
    </message>
    <message>
        <source>Backup Flash Successfully!</source>
        <translation>Η αντιγραφή της flash ολοκληρώθηκε!</translation>
    </message>
</context>
<context>
    <name>MenuRestoreDlg</name>
    <message>
        <source>Device Restore</source>
        <translation>Επαναφορά συσκευής</translation>
    </message>
    <message>
        <source>Restore File Location</source>
        <translation>Αρχείο επαναφοράς</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Start Restore</source>
        <translation>Έναρξη επαναφοράς</translation>
    </message>
    <message>
        <source>Stop Restore</source>
        <translation>Διακοπή επαναφοράς</translation>
    </message>
    <message>
        <source>Please select file to to restore!</source>
        <translation>Επιλέξτε αρχείο για επαναφορά!</translation>
    </message>
    <message>
        <source>Restoring..., are you sure to end restore and exit?</source>
        <translation>Επαναφορά..., θέλετε σίγουρα να τερματίσετε και να βγείτε;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Failed To Get Device Type!</source>
        <translation>Αποτυχία λήψης τύπου συσκευής!</translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation>Αποτυχία λήψης TotalQTY!</translation>
    </message>
    <message>
        <source>Get the [%d] LenOfFlashData Error!</source>
        <translation>Σφάλμα ανάγνωσης LenOfFlashData του [%d]!</translation>
    </message>
    <message>
        <source>The [%d] LenOfFlashData is larger than 238!</source>
        <translation>Το LenOfFlashData του [%d] ξεπερνά το 238!</translation>
    </message>
    <message>
        <source>Get the [%d] FlagOfMemory Error!</source>
        <translation>Σφάλμα ανάγνωσης FlagOfMemory του [%d]!</translation>
    </message>
    <message>
        <source>Get the [%d] StartAddress Error!</source>
        <translation>Σφάλμα ανάγνωσης StartAddress του [%d]!</translation>
    </message>
    <message>
        <source>Get the [%d] FlashData Error!</source>
        <translation>Σφάλμα ανάγνωσης FlashData του [%d]!</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>Δεν ανοίγει το αρχείο: </translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation>Λήψη τύπου συσκευής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>The Device Type Doesn&apos;t Match!</source>
        <translation>Ο τύπος συσκευής δεν ταιριάζει!</translation>
    </message>
    <message>
        <source>Write TotalQTY (Time Out)!</source>
        <translation>Εγγραφή TotalQTY (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Write TotalQTY!</source>
        <translation>Αποτυχία εγγραφής TotalQTY!</translation>
    </message>
    <message>
        <source>Restore the [%d] Flash Data (Time Out)!</source>
        <translation>Επαναφορά δεδομένων flash [%d] (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Restore the [%d] Flash Data Error!</source>
        <translation>Σφάλμα επαναφοράς δεδομένων flash [%d]!</translation>
    </message>
    <message>
        <source>Restore Flash Successfully!</source>
        <translation>Η επαναφορά της flash ολοκληρώθηκε!</translation>
    </message>
</context>
<context>
    <name>NetworkConfigDlg</name>
    <message>
        <source>Network Configuration</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Τύπος σύνδεσης</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>Cloud Server</source>
        <translation>Διακομιστής cloud</translation>
    </message>
    <message>
        <source>DNS Server</source>
        <translation>Διακομιστής DNS</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Στοιχεία διακομιστή</translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation>Πρόσβαση στον διακομιστή με όνομα τομέα</translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation>Πρόσβαση στον διακομιστή με στατική IP</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Διεύθυνση MAC:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Όνομα τομέα:</translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation>IP διακομιστή:</translation>
    </message>
    <message>
        <source>Domain Name By Router:</source>
        <translation>Όνομα τομέα δρομολογητή:</translation>
    </message>
    <message>
        <source>Network Address</source>
        <translation>Διεύθυνση δικτύου</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>The mac address is empty!</source>
        <translation>Η διεύθυνση MAC είναι κενή!</translation>
    </message>
    <message>
        <source>The mac address is invalid!</source>
        <translation>Η διεύθυνση MAC δεν είναι έγκυρη!</translation>
    </message>
    <message>
        <source>The mac address has not been added yet!</source>
        <translation>Η διεύθυνση MAC δεν έχει προστεθεί ακόμη!</translation>
    </message>
    <message>
        <source>Failed To Remove The Mac Address!</source>
        <translation>Αποτυχία αφαίρεσης διεύθυνσης MAC!</translation>
    </message>
    <message>
        <source>Please input mac address!</source>
        <translation>Εισαγάγετε διεύθυνση MAC!</translation>
    </message>
    <message>
        <source>The mac address is invalid,please input again!</source>
        <translation>Η διεύθυνση MAC δεν είναι έγκυρη, εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>Ο κωδικός έχει 4 χαρακτήρες, εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>Εισαγάγετε την IP του διακομιστή!</translation>
    </message>
    <message>
        <source>Please select domain name!</source>
        <translation>Επιλέξτε όνομα τομέα!</translation>
    </message>
    <message>
        <source>Please input domain name by router!</source>
        <translation>Εισαγάγετε το όνομα τομέα του δρομολογητή!</translation>
    </message>
    <message>
        <source>Please input host ip!</source>
        <translation>Εισαγάγετε την IP του υπολογιστή!</translation>
    </message>
    <message>
        <source>Failed To Save Network Configuration!</source>
        <translation>Αποτυχία αποθήκευσης ρυθμίσεων δικτύου!</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Search Online Devices</source>
        <translation>Αναζήτηση συνδεδεμένων συσκευών</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Fast Search:</source>
        <translation>Γρήγορη αναζήτηση:</translation>
    </message>
    <message>
        <source>Advanced Search:</source>
        <translation>Σύνθετη αναζήτηση:</translation>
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
        <source>To</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Manual Search:</source>
        <translation>Χειροκίνητη αναζήτηση:</translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation>Υποδίκτυο...</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Προσθήκη όλων</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Διακοπή αναζήτησης</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Total Devices:0</source>
        <translation>Σύνολο συσκευών:0</translation>
    </message>
    <message>
        <source>Current Online Deivces</source>
        <translation>Συνδεδεμένες συσκευές</translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation>Εργασία..., περιμένετε λίγο!</translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation>Προσθέστε πρώτα ID υποδικτύου!</translation>
    </message>
    <message>
        <source>Please input device id!</source>
        <translation>Εισαγάγετε ID συσκευής!</translation>
    </message>
    <message>
        <source>Invalid device id range!</source>
        <translation>Μη έγκυρο εύρος ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation>Εισαγάγετε ID υποδικτύου!</translation>
    </message>
    <message>
        <source>The device has existed!</source>
        <translation>Η συσκευή υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>The device is not on-line, you can not add!</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη, δεν προστίθεται!</translation>
    </message>
    <message>
        <source>Failed To Save Device %1-%2!</source>
        <translation>Αποτυχία αποθήκευσης συσκευής %1-%2!</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Σύνολο συσκευών</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>Δεν υπάρχουν συσκευές!</translation>
    </message>
    <message>
        <source>Failed To Add Devices!</source>
        <translation>Αποτυχία προσθήκης συσκευών!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The devices are not on the list of online devices. Do you want to add them now?</source>
        <translation>Οι συσκευές δεν είναι στη λίστα συνδεδεμένων συσκευών. Θέλετε να τις προσθέσετε τώρα;</translation>
    </message>
</context>
<context>
    <name>ZigbeeGatewayDlg</name>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID υποδ.</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID συσκ.</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Διεπαφή</translation>
    </message>
    <message>
        <source>Proto</source>
        <translation>Πρωτόκολλο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Έκδοση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Daemon Version</source>
        <translation>Έκδοση υπηρεσίας</translation>
    </message>
    <message>
        <source>Update Time(Every 30s)</source>
        <translation>Ενημέρωση (ανά 30 δευτ.)</translation>
    </message>
    <message>
        <source>The daemon upgrading file is invalid!</source>
        <translation>Το αρχείο της υπηρεσίας δεν είναι έγκυρο!</translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading.</source>
        <translation>Προετοιμασία αναβάθμισης υπηρεσίας.</translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading (Time Out)!</source>
        <translation>Προετοιμασία αναβάθμισης υπηρεσίας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress.</source>
        <translation>Αποστολή αρχείου υπηρεσίας σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Failed to open daemon upgrading file!</source>
        <translation>Αποτυχία ανοίγματος αρχείου υπηρεσίας!</translation>
    </message>
    <message>
        <source>The daemon upgrading file can not be empty!</source>
        <translation>Το αρχείο υπηρεσίας δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress (Time Out)!</source>
        <translation>Αποστολή αρχείου υπηρεσίας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Το αρχείο υπηρεσίας στάλθηκε και η πύλη πρέπει να αναβαθμιστεί,&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Get the daemon upgrading status (Time Out)!</source>
        <translation>Κατάσταση αναβάθμισης υπηρεσίας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon has been successfully upgraded.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Η υπηρεσία αναβαθμίστηκε.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon has been successfully upgraded &lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Η υπηρεσία αναβαθμίστηκε &lt;/font&gt;</translation>
    </message>
    <message>
        <source>The firmware upgrading file is invalid!</source>
        <translation>Το αρχείο υλικολογισμικού δεν είναι έγκυρο!</translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading.</source>
        <translation>Προετοιμασία αναβάθμισης υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading (Time Out)!</source>
        <translation>Προετοιμασία αναβάθμισης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress.</source>
        <translation>Αποστολή αρχείου υλικολογισμικού σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Failed to open firmware upgrading file!</source>
        <translation>Αποτυχία ανοίγματος αρχείου υλικολογισμικού!</translation>
    </message>
    <message>
        <source>The firmware upgrading file can not be empty!</source>
        <translation>Το αρχείο υλικολογισμικού δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress (Time Out)!</source>
        <translation>Αποστολή αρχείου υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Το αρχείο υλικολογισμικού στάλθηκε και η πύλη πρέπει να αναβαθμιστεί,&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Get the firmware upgrading status (Time Out)!</source>
        <translation>Κατάσταση αναβάθμισης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Το υλικολογισμικό αναβαθμίστηκε.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded &lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Το υλικολογισμικό αναβαθμίστηκε &lt;/font&gt;</translation>
    </message>
    <message>
        <source>VOQ Mesh Hub Gateways</source>
        <translation>Πύλες VOQ Mesh Hub</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Αναβάθμιση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Αρχείο αναβάθμισης:</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Λίστα συσκευών</translation>
    </message>
    <message>
        <source>Note: on a VOQ Mesh Hub of the first generation with firmware older than 1.04, the daemon and the firmware are updated together only by uploading the new firmware once, and once more after the SDK has loaded.</source>
        <translation>Σημείωση: σε VOQ Mesh Hub πρώτης γενιάς με υλικολογισμικό παλαιότερο από 1.04, η υπηρεσία και το υλικολογισμικό αναβαθμίζονται μαζί μόνο αν σταλεί το νέο υλικολογισμικό μία φορά και ξανά αφού φορτωθεί το SDK.</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Φορτωμένο</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <translation>Μη φορτωμένο</translation>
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
        <source>No devices!</source>
        <translation>Δεν υπάρχουν συσκευές!</translation>
    </message>
    <message>
        <source>Please select one device!</source>
        <translation>Επιλέξτε μία συσκευή!</translation>
    </message>
    <message>
        <source>Don&apos;t select many devices!</source>
        <translation>Μην επιλέγετε πολλές συσκευές!</translation>
    </message>
    <message>
        <source>The upgrading file is too large!</source>
        <translation>Το αρχείο αναβάθμισης είναι πολύ μεγάλο!</translation>
    </message>
    <message>
        <source>The upgrade file does not match the target device, please check again.</source>
        <translation>Το αρχείο δεν ταιριάζει με τη συσκευή προορισμού, ελέγξτε ξανά.</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Please double-check whether the upgrade file is correct,otherwise it will lead to unpredictable risks,and whether to continue the upgrade?</source>
        <translation>Ελέγξτε ξανά ότι το αρχείο αναβάθμισης είναι σωστό, αλλιώς υπάρχουν απρόβλεπτοι κίνδυνοι. Να συνεχιστεί η αναβάθμιση;</translation>
    </message>
    <message>
        <source>The SDK is not loaded yet!</source>
        <translation>Το SDK δεν έχει φορτωθεί ακόμη!</translation>
    </message>
    <message>
        <source>The firmware version can not be lower than 1.04, please upgrade the firmware first!</source>
        <translation>Η έκδοση υλικολογισμικού δεν μπορεί να είναι κάτω από 1.04, αναβαθμίστε πρώτα το υλικολογισμικό!</translation>
    </message>
    <message>
        <source>The daemon upgrading file is not a program for the gateway!</source>
        <translation>Το αρχείο υπηρεσίας δεν είναι πρόγραμμα για την πύλη!</translation>
    </message>
    <message>
        <source>The daemon of the gateway is too old for this firmware, please upgrade the daemon first!</source>
        <translation>Η υπηρεσία της πύλης είναι πολύ παλιά για αυτό το υλικολογισμικό, αναβαθμίστε πρώτα την υπηρεσία!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The gateway application is waiting for an automatic restart.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Η πύλη περιμένει αυτόματη επανεκκίνηση.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation>Επανεκκίνηση συσκευής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation>Αποτυχία επανεκκίνησης συσκευής!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;and needs to be powered off and on again to take effect.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;και χρειάζεται απενεργοποίηση και επανενεργοποίηση για να ισχύσει.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;it will take some seconds,please wait for moment.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;θα διαρκέσει λίγα δευτερόλεπτα, περιμένετε.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
</TS>
