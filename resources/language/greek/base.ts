<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About VOQ Configuration Software</source>
        <translation>Σχετικά με το VOQ Configuration Software</translation>
    </message>
    <message>
        <source>VOQ Configuration Software</source>
        <translation>Λογισμικό διαμόρφωσης VOQ</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
</context>
<context>
    <name>AcPanelBase</name>
    <message>
        <source>AUTO</source>
        <translation>ΑΥΤΟΜ.</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ΥΨΗΛΗ</translation>
    </message>
    <message>
        <source>MED</source>
        <translation>ΜΕΣΑΙΑ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>ΧΑΜΗΛΗ</translation>
    </message>
    <message>
        <source>COOL</source>
        <translation>ΨΥΞΗ</translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation>ΘΕΡΜΑΝΣΗ</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>ΑΝΕΜ.</translation>
    </message>
</context>
<context>
    <name>AppProjectLimits</name>
    <message>
        <source>The number of lights in the homepage exceeds the limit(12)!</source>
        <translation>Ο αριθμός των φώτων στην αρχική σελίδα υπερβαίνει το όριο (12)!</translation>
    </message>
    <message>
        <source>The number of air conditioners in the %s exceeds the limit(2)!</source>
        <translation>Ο αριθμός των κλιματιστικών στο %s υπερβαίνει το όριο (2)!</translation>
    </message>
    <message>
        <source>The number of floor heaters in the %s exceeds the limit(2)!</source>
        <translation>Ο αριθμός των ενδοδαπέδιων θερμάνσεων στο %s υπερβαίνει το όριο (2)!</translation>
    </message>
</context>
<context>
    <name>ConfigIdDlg</name>
    <message>
        <source>Software Subnet</source>
        <translation>Υποδίκτυο προγράμματος</translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation>SubnetID</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>DeviceID</translation>
    </message>
</context>
<context>
    <name>CurtainCtrl</name>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
</context>
<context>
    <name>DNSUnlockPasswordDlg</name>
    <message>
        <source>Enter Password To Continue</source>
        <translation>Εισαγάγετε τον κωδικό για να συνεχίσετε</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>The password error!</source>
        <translation>Λάθος κωδικός!</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Command Test For Developer</source>
        <translation>Δοκιμή εντολών</translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation>SubnetID</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>DeviceID</translation>
    </message>
    <message>
        <source>Protocol Format</source>
        <translation>Μορφή πρωτοκόλλου</translation>
    </message>
    <message>
        <source>Operate Code</source>
        <translation>Κωδικός λειτουργίας</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Τύπος δεδομένων</translation>
    </message>
    <message>
        <source>Append Data</source>
        <translation>Πρόσθετα δεδομένα</translation>
    </message>
</context>
<context>
    <name>DigitalOutputModeDiagramCtrl</name>
    <message>
        <source>Cool</source>
        <translation>Ψύξη</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>CH2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>CH3</source>
        <translation>CH3</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Θέρμανση</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>ΑΝΕΜ.</translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation>Κλείσιμο κουρτίνας</translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation>Άνοιγμα κουρτίνας</translation>
    </message>
    <message>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>Curtain Close 1</source>
        <translation>Κλείσιμο κουρτίνας 1</translation>
    </message>
    <message>
        <source>Curtain Open 1</source>
        <translation>Άνοιγμα κουρτίνας 1</translation>
    </message>
    <message>
        <source>Curtain Close 2</source>
        <translation>Κλείσιμο κουρτίνας 2</translation>
    </message>
    <message>
        <source>Curtain Open 2</source>
        <translation>Άνοιγμα κουρτίνας 2</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>H₂O</source>
        <translation>H₂O</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>O/B</source>
        <translation>O/B</translation>
    </message>
    <message>
        <source>CH5</source>
        <translation>CH5</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>W1</source>
        <translation>W1</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
</context>
<context>
    <name>DragOrvelPictureCtrl</name>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να αλλάξουν. Διαβάστε ξανά!</translation>
    </message>
</context>
<context>
    <name>ExcelDlg</name>
    <message>
        <source>Export Excel</source>
        <translation>Εξαγωγή σε Excel</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Εξαγωγή...</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Failed To Export Excel!</source>
        <translation>Αποτυχία εξαγωγής σε Excel!</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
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
        <source>Firmware Version:</source>
        <translation>Έκδοση υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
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
        <source>Device Comment</source>
        <translation>Σχόλιο συσκευής</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Modify Address</source>
        <translation>Αλλαγή διεύθυνσης</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Έκδοση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Bell Relay Parameters</source>
        <translation>Παράμετροι ρελέ κουδουνιού</translation>
    </message>
    <message>
        <source>Device Test</source>
        <translation>Δοκιμή συσκευής</translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation>Ώρα συσκευής</translation>
    </message>
    <message>
        <source>Daylight Saving Date</source>
        <translation>Ημερομηνία θερινής ώρας</translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation>Μετάδοση ώρας</translation>
    </message>
    <message>
        <source>Dimming Setting</source>
        <translation>Ρύθμιση ροοστάτη</translation>
    </message>
    <message>
        <source>Key Configuration</source>
        <translation>Διαμόρφωση πλήκτρων</translation>
    </message>
    <message>
        <source>Manual Programming</source>
        <translation>Χειροκίνητος προγραμματισμός</translation>
    </message>
    <message>
        <source>Wind Speed Unit</source>
        <translation>Μονάδα ταχύτητας ανέμου</translation>
    </message>
    <message>
        <source>Working Status</source>
        <translation>Κατάσταση λειτουργίας</translation>
    </message>
    <message>
        <source>Get %1 (Time Out)!</source>
        <translation>Λήξη χρόνου κατά την ανάγνωση: %1!</translation>
    </message>
    <message>
        <source>Failed To Get %1!</source>
        <translation>Αποτυχία ανάγνωσης: %1!</translation>
    </message>
    <message>
        <source>Save %1 (Time Out)!</source>
        <translation>Λήξη χρόνου κατά την αποθήκευση: %1!</translation>
    </message>
    <message>
        <source>Failed To Save %1!</source>
        <translation>Αποτυχία αποθήκευσης: %1!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να αλλάξουν. Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>The comment was saved, but the app project could not be updated!</source>
        <translation>Το σχόλιο αποθηκεύτηκε, αλλά το έργο της εφαρμογής δεν ενημερώθηκε!</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Please input area NO!</source>
        <translation>Εισαγάγετε τον αριθμό περιοχής!</translation>
    </message>
    <message>
        <source>Failed To Save Bell Relay Parameters !</source>
        <translation>Αποτυχία αποθήκευσης παραμέτρων ρελέ κουδουνιού!</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Προσθήκη στην αρχική σελίδα</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>Working Time(s):</source>
        <translation>Χρόνος λειτουργίας (s):</translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation>Τύπος κουρτίνας:</translation>
    </message>
    <message>
        <source>Curtain Switches And Older Curtain Motors</source>
        <translation>Διακόπτες κουρτινών και παλαιότεροι κινητήρες</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Κινητήρες με ένδειξη θέσης</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Δ/Υ</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation>Ημερομηνία και ώρα λογικής μονάδας</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Ώρα υπολογιστή</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ώρα:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Ημερομηνία έναρξης:</translation>
    </message>
    <message>
        <source>End Date::</source>
        <translation>Ημερομηνία λήξης:</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Area NO</source>
        <translation>Αρ. περιοχής</translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Key NO.1:</source>
        <translation>Πλήκτρο 1:</translation>
    </message>
    <message>
        <source>Key NO.2:</source>
        <translation>Πλήκτρο 2:</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Frequence:%1(HZ)</source>
        <translation>Συχνότητα:%1(Hz)</translation>
    </message>
    <message>
        <source>The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It Can Be Restarted After Cooling Down</source>
        <translation>Η θερμοκρασία της συσκευής είναι πολύ υψηλή· πρέπει να σταματήσει και μπορεί να επανεκκινηθεί αφού κρυώσει</translation>
    </message>
    <message>
        <source>The Current Of CH 1 Too Large</source>
        <translation>Πολύ υψηλό ρεύμα στο κανάλι 1</translation>
    </message>
    <message>
        <source>The Current Of CH 2 Too Large</source>
        <translation>Πολύ υψηλό ρεύμα στο κανάλι 2</translation>
    </message>
    <message>
        <source>The Current Of CH 3 Too Large</source>
        <translation>Πολύ υψηλό ρεύμα στο κανάλι 3</translation>
    </message>
    <message>
        <source>The Current Of CH 4 Too Large</source>
        <translation>Πολύ υψηλό ρεύμα στο κανάλι 4</translation>
    </message>
    <message>
        <source>CH 1 Normal</source>
        <translation>Κανάλι 1 κανονικό</translation>
    </message>
    <message>
        <source>CH 2 Normal</source>
        <translation>Κανάλι 2 κανονικό</translation>
    </message>
    <message>
        <source>CH 3 Normal</source>
        <translation>Κανάλι 3 κανονικό</translation>
    </message>
    <message>
        <source>CH 4 Normal</source>
        <translation>Κανάλι 4 κανονικό</translation>
    </message>
    <message>
        <source>Temperature:%1(°C)</source>
        <translation>Θερμοκρασία:%1(°C)</translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <source>no clientSocket connect</source>
        <translation>δεν υπάρχει συνδεδεμένος πελάτης</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Μη έγκυρα δεδομένα.</translation>
    </message>
    <message>
        <source>The data is too large.</source>
        <translation>Τα δεδομένα είναι πολύ μεγάλα.</translation>
    </message>
    <message>
        <source>Failed to save the received file.</source>
        <translation>Αποτυχία αποθήκευσης του ληφθέντος αρχείου.</translation>
    </message>
    <message>
        <source>The transfer timed out.</source>
        <translation>Η μεταφορά έληξε λόγω χρόνου.</translation>
    </message>
    <message>
        <source>The transfer was interrupted.</source>
        <translation>Η μεταφορά διακόπηκε.</translation>
    </message>
</context>
<context>
    <name>MainPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation>Κύριο παράθυρο</translation>
    </message>
</context>
<context>
    <name>ManageAddressDlg</name>
    <message>
        <source>Manage Device Address</source>
        <translation>Διαχείριση διευθύνσεων</translation>
    </message>
</context>
<context>
    <name>MenuBackupDlg</name>
    <message>
        <source>Device Backup</source>
        <translation>Αντίγραφο συσκευής</translation>
    </message>
</context>
<context>
    <name>MenuRestoreDlg</name>
    <message>
        <source>Device Restore</source>
        <translation>Επαναφορά συσκευής</translation>
    </message>
</context>
<context>
    <name>MultiListCtrl</name>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>valid number range %1-%2</source>
        <translation>έγκυρο εύρος %1-%2</translation>
    </message>
    <message>
        <source>valid utf-8 string length %1</source>
        <translation>έγκυρο μήκος UTF-8: %1</translation>
    </message>
    <message>
        <source>valid hex value 0x00~0xFF</source>
        <translation>έγκυρη δεκαεξαδική τιμή 0x00~0xFF</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>NetworkConfigDlg</name>
    <message>
        <source>Network Configuration</source>
        <translation>Ρυθμίσεις δικτύου</translation>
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
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP διακομιστή</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Όνομα τομέα</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>invalid server ip or domain name!</source>
        <translation>Μη έγκυρη IP διακομιστή ή όνομα τομέα!</translation>
    </message>
    <message>
        <source>invalid domain name by router!</source>
        <translation>Μη έγκυρο όνομα τομέα του δρομολογητή!</translation>
    </message>
    <message>
        <source>invalid mac address!</source>
        <translation>Μη έγκυρη διεύθυνση MAC!</translation>
    </message>
    <message>
        <source>The password must be 4 characters!</source>
        <translation>Ο κωδικός πρόσβασης πρέπει να έχει 4 χαρακτήρες!</translation>
    </message>
    <message>
        <source>Failed To Save Network Configuration!</source>
        <translation>Αποτυχία αποθήκευσης των ρυθμίσεων δικτύου!</translation>
    </message>
</context>
<context>
    <name>OtaServer</name>
    <message>
        <source>failed to open firmware.</source>
        <translation>αποτυχία ανοίγματος υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Device is connected,starting to send firmware...</source>
        <translation>Η συσκευή συνδέθηκε, αποστολή υλικολογισμικού...</translation>
    </message>
    <message>
        <source>Firmware data sent completely. Waiting for disconnect...</source>
        <translation>Το υλικολογισμικό στάλθηκε πλήρως. Αναμονή αποσύνδεσης...</translation>
    </message>
    <message>
        <source>the server has been closed.</source>
        <translation>ο διακομιστής έκλεισε.</translation>
    </message>
    <message>
        <source>socket error: %1</source>
        <translation>σφάλμα σύνδεσης: %1</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page is not available in this version.</source>
        <translation>Αυτή η σελίδα δεν είναι διαθέσιμη σε αυτή την έκδοση.</translation>
    </message>
</context>
<context>
    <name>ProjectPlatform</name>
    <message>
        <source>Project Config</source>
        <translation>Ρυθμίσεις έργου</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Εντάξει</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Κλείσιμο χωρίς αποθήκευση</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>invalid server ip or domain name!</source>
        <translation>Μη έγκυρη IP διακομιστή ή όνομα τομέα!</translation>
    </message>
    <message>
        <source>invalid mac address!</source>
        <translation>Μη έγκυρη διεύθυνση MAC!</translation>
    </message>
    <message>
        <source>invalid domain name by router!</source>
        <translation>Μη έγκυρο όνομα τομέα του δρομολογητή!</translation>
    </message>
    <message>
        <source>failed to parse host name %1!</source>
        <translation>Αποτυχία επίλυσης του ονόματος κεντρικού υπολογιστή %1!</translation>
    </message>
    <message>
        <source>failed to connect to %1:%2!</source>
        <translation>Αποτυχία σύνδεσης με %1:%2!</translation>
    </message>
    <message>
        <source>failed to bind %1!</source>
        <translation>Αποτυχία δέσμευσης της θύρας %1!</translation>
    </message>
    <message>
        <source>disconnect from %1,can not write data!</source>
        <translation>Αποσύνδεση από %1, δεν είναι δυνατή η εγγραφή δεδομένων!</translation>
    </message>
    <message>
        <source>disconnect from %1!</source>
        <translation>Αποσύνδεση από %1!</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Αποθήκευση όλων</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ναι σε &amp;όλα</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Όχι σε ό&amp;λα</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ματαίωση</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
</context>
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>The radar sensor reports its targets while this page is shown.</source>
        <translation>Ο αισθητήρας ραντάρ αναφέρει τους στόχους του όσο εμφανίζεται αυτή η σελίδα.</translation>
    </message>
</context>
<context>
    <name>SceneHSLCtrl</name>
    <message>
        <source>Level:</source>
        <translation>Επίπεδο:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Απόχρωση:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Κορεσμός:</translation>
    </message>
</context>
<context>
    <name>SceneTemperatureCtrl</name>
    <message>
        <source>Level:</source>
        <translation>Επίπεδο:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
</context>
<context>
    <name>ScrollBar</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Search Device</source>
        <translation>Αναζήτηση συσκευών</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Προσθήκη όλων</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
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
        <source>SubnetID</source>
        <translation>SubnetID</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>DeviceID</translation>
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
</context>
<context>
    <name>SortTableWidget</name>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The tableWidget doesn&apos;t support sorting!</source>
        <translation>Αυτός ο πίνακας δεν υποστηρίζει ταξινόμηση!</translation>
    </message>
</context>
<context>
    <name>TaskHost</name>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να αλλάξουν. Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Ανανέωση (καθαρισμός προσωρινών δεδομένων, νέα ανάγνωση από τη συσκευή)</translation>
    </message>
</context>
<context>
    <name>TimeCtrl</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>TimeCtrlEx</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>VOQNodescout</name>
    <message>
        <source>Current IP</source>
        <translation>Τρέχουσα IP</translation>
    </message>
    <message>
        <source>Need to restart,are you sure?</source>
        <translation>Απαιτείται επανεκκίνηση, είστε σίγουροι;</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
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
        <source>&amp;Project</source>
        <translation>&amp;Έργο</translation>
    </message>
    <message>
        <source>&amp;Project Config</source>
        <translation>&amp;Ρυθμίσεις έργου</translation>
    </message>
    <message>
        <source>&amp;Search Device</source>
        <translation>&amp;Αναζήτηση συσκευών</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Νέο έργο</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>&amp;Άνοιγμα έργου</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Αποθήκευση έργου</translation>
    </message>
    <message>
        <source>&amp;Save Project As</source>
        <translation>&amp;Αποθήκευση έργου ως</translation>
    </message>
    <message>
        <source>&amp;Close Project</source>
        <translation>&amp;Κλείσιμο έργου</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&amp;Software Subnet...</source>
        <translation>&amp;Υποδίκτυο προγράμματος...</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Διεύθυνση</translation>
    </message>
    <message>
        <source>&amp;Manage Device Address</source>
        <translation>&amp;Διαχείριση διευθύνσεων</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Δίκτυο</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Delete All</source>
        <translation>&amp;Διαγραφή όλων</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices</source>
        <translation>&amp;Διαγραφή επιλεγμένων</translation>
    </message>
    <message>
        <source>&amp;Backup&amp;&amp;Restore</source>
        <translation>&amp;Αντίγραφο&amp;&amp;Επαναφορά</translation>
    </message>
    <message>
        <source>&amp;Device Backup</source>
        <translation>&amp;Αντίγραφο συσκευής</translation>
    </message>
    <message>
        <source>&amp;Device Restore</source>
        <translation>&amp;Επαναφορά συσκευής</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Αναβάθμιση</translation>
    </message>
    <message>
        <source>&amp;VOQ Mesh Hub (Zigbee Wi-Fi Gateway)</source>
        <translation>&amp;VOQ Mesh Hub (πύλη Zigbee Wi-Fi)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Εξαγωγή</translation>
    </message>
    <message>
        <source>&amp;Export Excel</source>
        <translation>&amp;Εξαγωγή σε Excel</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Γραμματοσειρά</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Προεπιλογή</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>&amp;Προσαρμογή</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <source>&amp;Developer</source>
        <translation>&amp;Προγραμματιστής</translation>
    </message>
    <message>
        <source>&amp;Command Test For Developer</source>
        <translation>&amp;Δοκιμή εντολών</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>&amp;About VOQ Configuration Software</source>
        <translation>&amp;Σχετικά με το VOQ Configuration Software</translation>
    </message>
    <message>
        <source>&amp;Clear New Devices Color</source>
        <translation>&amp;Καθαρισμός χρώματος νέων</translation>
    </message>
    <message>
        <source>&amp;Clear Changing Devices Color</source>
        <translation>&amp;Καθαρισμός χρώματος αλλαγμένων</translation>
    </message>
    <message>
        <source>&amp;Format To Factory Settings</source>
        <translation>&amp;Επαναφορά εργοστασιακών ρυθμίσεων</translation>
    </message>
    <message>
        <source>&amp;Reset Device</source>
        <translation>&amp;Επανεκκίνηση συσκευής</translation>
    </message>
    <message>
        <source>Version:%.2f %s </source>
        <translation>Έκδοση:%.2f %s </translation>
    </message>
    <message>
        <source>Configuration software for VOQ bus devices</source>
        <translation>Πρόγραμμα ρύθμισης συσκευών VOQ</translation>
    </message>
    <message>
        <source>VOQ Configuration Software(%s)</source>
        <translation>VOQ Configuration Software(%s)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Νέο έργο</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Σύνολο συσκευών</translation>
    </message>
    <message>
        <source>Best Viewed At 1920*1080 Resolution</source>
        <translation>Βέλτιστη προβολή σε ανάλυση 1920*1080</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>No devices to be deleted!</source>
        <translation>Δεν υπάρχουν συσκευές για διαγραφή!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>You try to delete all devices,are you sure?</source>
        <translation>Θα διαγραφούν όλες οι συσκευές, είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>Please select devices firstly!</source>
        <translation>Επιλέξτε πρώτα συσκευές!</translation>
    </message>
    <message>
        <source>You try to delete the selected devices,are you sure?</source>
        <translation>Θα διαγραφούν οι επιλεγμένες συσκευές, είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>Σφάλμα κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Failed To Connect Server</source>
        <translation>Αποτυχία σύνδεσης με τον διακομιστή</translation>
    </message>
    <message>
        <source>Failed To Connect IPPORT</source>
        <translation>Αποτυχία σύνδεσης με το IPPORT</translation>
    </message>
    <message>
        <source>MAC Error</source>
        <translation>Σφάλμα MAC</translation>
    </message>
    <message>
        <source>IPPORT Offline</source>
        <translation>Το IPPORT είναι εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Firmware Version Too Low</source>
        <translation>Πολύ παλιά έκδοση υλικολογισμικού</translation>
    </message>
    <message>
        <source>A2 Trigger A4</source>
        <translation>A2 Trigger A4</translation>
    </message>
    <message>
        <source>MAC And Password Error</source>
        <translation>Σφάλμα MAC και κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Πλήρες</translation>
    </message>
    <message>
        <source>Login Not Run (Another Task Was Running)</source>
        <translation>Η σύνδεση δεν έγινε (εκτελούνταν άλλη εργασία)</translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation>Επαναφορά συσκευής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Format To Factory Settings (Time Out)!</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation>Αποτυχία επαναφοράς συσκευής!</translation>
    </message>
    <message>
        <source>Failed To Format To Factory Settings!</source>
        <translation>Αποτυχία επαναφοράς εργοστασιακών ρυθμίσεων!</translation>
    </message>
    <message>
        <source>Please operate the device one by one!</source>
        <translation>Χειριστείτε τις συσκευές μία προς μία!</translation>
    </message>
    <message>
        <source>You are trying to format the device to factory settings,it will take tens of seconds,are you sure?</source>
        <translation>Πρόκειται να επαναφέρετε τη συσκευή στις εργοστασιακές ρυθμίσεις· θα διαρκέσει δεκάδες δευτερόλεπτα. Είστε σίγουροι;</translation>
    </message>
    <message>
        <source>You are trying to reset the device,are you sure?</source>
        <translation>Πρόκειται να επαναφέρετε τη συσκευή. Είστε σίγουροι;</translation>
    </message>
    <message>
        <source>No Devices!</source>
        <translation>Δεν υπάρχουν συσκευές!</translation>
    </message>
    <message>
        <source>Excel Files(*.xlsx *.xls)</source>
        <translation>Αρχεία Excel(*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Failed to restart the software, please restart it yourself!</source>
        <translation>Αποτυχία επανεκκίνησης του προγράμματος· επανεκκινήστε το μόνοι σας!</translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Κύριο παράθυρο</translation>
    </message>
    <message>
        <source>:/myImages/png/new project.png</source>
        <translation>:/myImages/png/new project.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/search.ico</source>
        <translation>:/myImages/icons/search.ico</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>:/myImages/png/new.png</source>
        <translation>:/myImages/png/new.png</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>:/myImages/png/open.png</source>
        <translation>:/myImages/png/open.png</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>:/myImages/png/save.png</source>
        <translation>:/myImages/png/save.png</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>:/myImages/png/save_as.png</source>
        <translation>:/myImages/png/save_as.png</translation>
    </message>
    <message>
        <source>:/myImages/png/fileclose.png</source>
        <translation>:/myImages/png/fileclose.png</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Español</source>
        <translation>&amp;Español</translation>
    </message>
    <message>
        <source>&amp;Ελληνικά</source>
        <translation>&amp;Ελληνικά</translation>
    </message>
    <message>
        <source>:/myImages/png/help.png</source>
        <translation>:/myImages/png/help.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/cancel.ico</source>
        <translation>:/myImages/icons/cancel.ico</translation>
    </message>
    <message>
        <source>:/myImages/jpg/model/unknown.jpg</source>
        <translation>:/myImages/jpg/model/unknown.jpg</translation>
    </message>
    <message>
        <source>:/myImages/png/logo.png</source>
        <translation>:/myImages/png/logo.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/logo.ico</source>
        <translation>:/myImages/icons/logo.ico</translation>
    </message>
    <message>
        <source>No network found!</source>
        <translation>Δεν βρέθηκε δίκτυο!</translation>
    </message>
    <message>
        <source>:/myImages/icons/green.ico</source>
        <translation>:/myImages/icons/green.ico</translation>
    </message>
    <message>
        <source>:/myImages/icons/red.ico</source>
        <translation>:/myImages/icons/red.ico</translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_online.png</source>
        <translation>:/myImages/png/zigbee/zigbee_online.png</translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_offline.png</source>
        <translation>:/myImages/png/zigbee/zigbee_offline.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/ok.ico</source>
        <translation>:/myImages/icons/ok.ico</translation>
    </message>
    <message>
        <source>:/myImages/jpg/model/</source>
        <translation>:/myImages/jpg/model/</translation>
    </message>
</context>
<context>
    <name>ZigbeeGatewayDlg</name>
    <message>
        <source>VOQ Mesh Hub Upgrade</source>
        <translation>Αναβάθμιση VOQ Mesh Hub</translation>
    </message>
</context>
</TS>
