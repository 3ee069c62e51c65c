<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>VOQNodescout</name>
    <message>
        <source>Current IP</source>
        <translation>Τρέχουσα IP</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Χωρίς σύνδεση</translation>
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
        <source>Remark</source>
        <translation>Σχόλιο</translation>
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
        <source>%1: not available in this version.</source>
        <translation>%1: δεν είναι διαθέσιμο σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Project Config</source>
        <translation>Ρυθμίσεις έργου</translation>
    </message>
    <message>
        <source>Search Device</source>
        <translation>Αναζήτηση συσκευών</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Άνοιγμα έργου</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Αποθήκευση έργου</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Αποθήκευση έργου ως</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Κλείσιμο έργου</translation>
    </message>
    <message>
        <source>Software Subnet</source>
        <translation>Υποδίκτυο προγράμματος</translation>
    </message>
    <message>
        <source>Manage Device Address</source>
        <translation>Διαχείριση διευθύνσεων</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Device Backup</source>
        <translation>Αντίγραφο συσκευής</translation>
    </message>
    <message>
        <source>Device Restore</source>
        <translation>Επαναφορά συσκευής</translation>
    </message>
    <message>
        <source>VOQ Mesh Hub Upgrade</source>
        <translation>Αναβάθμιση VOQ Mesh Hub</translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation>Εξαγωγή σε Excel</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Command Test For Developer</source>
        <translation>Δοκιμή εντολών</translation>
    </message>
    <message>
        <source>About VOQ Configuration Software</source>
        <translation>Σχετικά με το VOQ Configuration Software</translation>
    </message>
    <message>
        <source>Format To Factory Settings</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Επανεκκίνηση συσκευής</translation>
    </message>
</context>
<context>
    <name>MyDialog</name>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να αλλάξουν. Διαβάστε ξανά!</translation>
    </message>
</context>
<context>
    <name>DigitalOutputModeDiagramCtrl</name>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H₂O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O/B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurtainCtrl</name>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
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
    <name>VOQNodescout</name>
    <message>
        <source>VOQ Configuration Software(New Project)</source>
        <translation>VOQ Configuration Software(Νέο έργο)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>DB3(*.db3)</source>
        <translation>DB3(*.db3)</translation>
    </message>
    <message>
        <source>The current project will be closed,a new project will be created,do you want to save your changes to current project?</source>
        <translation>Το τρέχον έργο θα κλείσει και θα δημιουργηθεί νέο. Θέλετε να αποθηκεύσετε τις αλλαγές του τρέχοντος έργου;</translation>
    </message>
    <message>
        <source>Please wait until the running task has finished!</source>
        <translation>Περιμένετε να ολοκληρωθεί η τρέχουσα εργασία!</translation>
    </message>
    <message>
        <source>Failed to save the current project!</source>
        <translation>Αποτυχία αποθήκευσης του τρέχοντος έργου!</translation>
    </message>
    <message>
        <source>Failed to save the project!</source>
        <translation>Αποτυχία αποθήκευσης του έργου!</translation>
    </message>
    <message>
        <source>The project can not be saved onto the tool&apos;s own database!</source>
        <translation>Το έργο δεν μπορεί να αποθηκευτεί πάνω στη βάση δεδομένων του εργαλείου!</translation>
    </message>
    <message>
        <source>The tool&apos;s own database can not be opened as a project!</source>
        <translation>Η βάση δεδομένων του εργαλείου δεν μπορεί να ανοίξει ως έργο!</translation>
    </message>
    <message>
        <source>The project file can not be opened!</source>
        <translation>Το αρχείο του έργου δεν μπορεί να ανοίξει!</translation>
    </message>
    <message>
        <source>The file is not a project file or it is damaged!</source>
        <translation>Το αρχείο δεν είναι αρχείο έργου ή είναι κατεστραμμένο!</translation>
    </message>
    <message>
        <source>The file is not a project file!</source>
        <translation>Το αρχείο δεν είναι αρχείο έργου!</translation>
    </message>
    <message>
        <source>The project file can not be read!</source>
        <translation>Το αρχείο του έργου δεν μπορεί να διαβαστεί!</translation>
    </message>
    <message>
        <source>Failed to load the project, the current project is kept!</source>
        <translation>Αποτυχία φόρτωσης του έργου, το τρέχον έργο διατηρείται!</translation>
    </message>
    <message>
        <source>Failed to create a new project!</source>
        <translation>Αποτυχία δημιουργίας νέου έργου!</translation>
    </message>
</context>
<context>
    <name>AirConditioner</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureAirConditioner</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloorHeater</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate0</name>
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
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Ανάγνωση έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get Comment (Time Out)!</source>
        <translation>Ανάγνωση σχολίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get MAC (Time Out)!</source>
        <translation>Ανάγνωση MAC (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Comment (Time Out)!</source>
        <translation>Αποθήκευση σχολίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Address (Time Out)!</source>
        <translation>Αποθήκευση διεύθυνσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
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
    <name>GeneralTemplate1</name>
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
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Ανάγνωση έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get Comment (Time Out)!</source>
        <translation>Ανάγνωση σχολίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get MAC (Time Out)!</source>
        <translation>Ανάγνωση MAC (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Comment (Time Out)!</source>
        <translation>Αποθήκευση σχολίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Address (Time Out)!</source>
        <translation>Αποθήκευση διεύθυνσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να αλλάξουν. Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Ανανέωση (καθαρισμός προσωρινών δεδομένων, νέα ανάγνωση από τη συσκευή)</translation>
    </message>
    <message>
        <source>Manual Programming</source>
        <translation>Χειροκίνητος προγραμματισμός</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Get Manual Programming (Time Out)!</source>
        <translation>Ανάγνωση χειροκίνητου προγραμματισμού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Manual Programming (Time Out)!</source>
        <translation>Αποθήκευση χειροκίνητου προγραμματισμού (λήξη χρόνου)!</translation>
    </message>
</context>
<context>
    <name>VOQNodescout</name>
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
</TS>
