<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>KEPDeviceAddressConflictDlg</name>
    <message>
        <source>Device Address Conflict</source>
        <translation>Διένεξη διεύθυνσης συσκευής</translation>
    </message>
    <message>
        <source>Device is offline and can not be modified.</source>
        <translation>Η συσκευή είναι εκτός σύνδεσης και δεν μπορεί να τροποποιηθεί.</translation>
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
        <source>Save Address (Time Out)!</source>
        <translation>Αποθήκευση διεύθυνσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Address!</source>
        <translation>Αποτυχία αποθήκευσης διεύθυνσης!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>VOQChannelLinkingDlg</name>
    <message>
        <source>Channel Linking</source>
        <translation>Σύνδεση καναλιών</translation>
    </message>
    <message>
        <source>Channel linking is not available in this version.</source>
        <translation>Η σύνδεση καναλιών δεν είναι διαθέσιμη σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>VOQDisbindNetworkDlg</name>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation>Διάλυση δικτύου Zigbee</translation>
    </message>
    <message>
        <source>The zigbee network will be disbanded,all devices will leave the network,this will cause the device to be uncontrollable and unable to obtain status,Continue to do this?</source>
        <translation>Το δίκτυο Zigbee θα διαλυθεί και όλες οι συσκευές θα αποχωρήσουν από αυτό· δεν θα ελέγχονται και η κατάστασή τους δεν θα λαμβάνεται. Συνέχεια;</translation>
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
        <source>Disbind Zigbee Network (Time Out)!</source>
        <translation>Διάλυση δικτύου Zigbee (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Disbind Zigbee Network!</source>
        <translation>Αποτυχία διάλυσης του δικτύου Zigbee!</translation>
    </message>
    <message>
        <source>Disband successfully!</source>
        <translation>Το δίκτυο διαλύθηκε επιτυχώς!</translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceTemplate1</name>
    <message>
        <source>Power Management Device</source>
        <translation>Συσκευή διαχείρισης ενέργειας</translation>
    </message>
    <message>
        <source>Power Management Device(%d)</source>
        <translation>Συσκευή διαχείρισης ενέργειας(%d)</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Get Power Management Device Detail (Time Out)!</source>
        <translation>Ανάγνωση λεπτομερειών συσκευής διαχείρισης ενέργειας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Power Management Device Detail!</source>
        <translation>Αποτυχία ανάγνωσης λεπτομερειών συσκευής διαχείρισης ενέργειας!</translation>
    </message>
    <message>
        <source>Lighting Device</source>
        <translation>Συσκευή φωτισμού</translation>
    </message>
    <message>
        <source>Lighting Device(%d)</source>
        <translation>Συσκευή φωτισμού(%d)</translation>
    </message>
    <message>
        <source>Get Lighting Device Detail (Time Out)!</source>
        <translation>Ανάγνωση λεπτομερειών συσκευής φωτισμού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Lighting Device Detail!</source>
        <translation>Αποτυχία ανάγνωσης λεπτομερειών συσκευής φωτισμού!</translation>
    </message>
    <message>
        <source>Security Device</source>
        <translation>Συσκευή ασφαλείας</translation>
    </message>
    <message>
        <source>Security Device(%d)</source>
        <translation>Συσκευή ασφαλείας(%d)</translation>
    </message>
    <message>
        <source>Zone NO.</source>
        <translation>Αρ. ζώνης</translation>
    </message>
    <message>
        <source>Get Security Device Detail (Time Out)!</source>
        <translation>Ανάγνωση λεπτομερειών συσκευής ασφαλείας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Security Device Detail!</source>
        <translation>Αποτυχία ανάγνωσης λεπτομερειών συσκευής ασφαλείας!</translation>
    </message>
    <message>
        <source>Curtain Device</source>
        <translation>Συσκευή κουρτίνας</translation>
    </message>
    <message>
        <source>Curtain Device(%d)</source>
        <translation>Συσκευή κουρτίνας(%d)</translation>
    </message>
    <message>
        <source>Curtain NO.</source>
        <translation>Αρ. κουρτίνας</translation>
    </message>
    <message>
        <source>Get Curtain Device Detail (Time Out)!</source>
        <translation>Ανάγνωση λεπτομερειών συσκευής κουρτίνας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Curtain Device Detail!</source>
        <translation>Αποτυχία ανάγνωσης λεπτομερειών συσκευής κουρτίνας!</translation>
    </message>
    <message>
        <source>Fan Temperature Device</source>
        <translation>Συσκευή ανεμιστήρα και θερμοκρασίας</translation>
    </message>
    <message>
        <source>Fan Temperature Device(%d)</source>
        <translation>Συσκευή ανεμιστήρα και θερμοκρασίας(%d)</translation>
    </message>
    <message>
        <source>AC NO.</source>
        <translation>Αρ. κλιματιστικού</translation>
    </message>
    <message>
        <source>Get Fan Temperature Device Detail (Time Out)!</source>
        <translation>Ανάγνωση λεπτομερειών συσκευής ανεμιστήρα και θερμοκρασίας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Fan Temperature Device Detail!</source>
        <translation>Αποτυχία ανάγνωσης λεπτομερειών συσκευής ανεμιστήρα και θερμοκρασίας!</translation>
    </message>
    <message>
        <source>Scene Switch Device</source>
        <translation>Διακόπτης σκηνών</translation>
    </message>
    <message>
        <source>Scene Switch Device(%d)</source>
        <translation>Διακόπτης σκηνών(%d)</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>Αρ. πλήκτρου</translation>
    </message>
    <message>
        <source>Get Scene Switch Device Detail (Time Out)!</source>
        <translation>Ανάγνωση λεπτομερειών συσκευής διακόπτη σκηνών (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Scene Switch Device Detail!</source>
        <translation>Αποτυχία ανάγνωσης λεπτομερειών συσκευής διακόπτη σκηνών!</translation>
    </message>
    <message>
        <source>KEP Device</source>
        <translation>Συσκευή KEP</translation>
    </message>
    <message>
        <source>KEP Device(%d)</source>
        <translation>Συσκευή KEP(%d)</translation>
    </message>
    <message>
        <source>Get KEP Device Detail (Time Out)!</source>
        <translation>Ανάγνωση λεπτομερειών συσκευής KEP (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get KEP Device Detail!</source>
        <translation>Αποτυχία ανάγνωσης λεπτομερειών συσκευής KEP!</translation>
    </message>
    <message>
        <source>Environment Device</source>
        <translation>Περιβαλλοντική συσκευή</translation>
    </message>
    <message>
        <source>Environment Device(%d)</source>
        <translation>Περιβαλλοντική συσκευή(%d)</translation>
    </message>
    <message>
        <source>Environment NO.</source>
        <translation>Αρ. περιβάλλοντος</translation>
    </message>
    <message>
        <source>Get Environment Device Detail (Time Out)!</source>
        <translation>Ανάγνωση λεπτομερειών συσκευής περιβάλλοντος (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Environment Device Detail!</source>
        <translation>Αποτυχία ανάγνωσης λεπτομερειών συσκευής περιβάλλοντος!</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Άγνωστη συσκευή</translation>
    </message>
    <message>
        <source>Unknown Device(%d)</source>
        <translation>Άγνωστη συσκευή(%d)</translation>
    </message>
    <message>
        <source>Get Unknown Device Detail (Time Out)!</source>
        <translation>Ανάγνωση λεπτομερειών συσκευής άγνωστης συσκευής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Unknown Device Detail!</source>
        <translation>Αποτυχία ανάγνωσης λεπτομερειών συσκευής άγνωστης συσκευής!</translation>
    </message>
    <message>
        <source>Get Record NO (Time Out)!</source>
        <translation>Ανάγνωση αρ. εγγραφής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Record NO!</source>
        <translation>Αποτυχία ανάγνωσης αρ. εγγραφής!</translation>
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
        <source>Open Join Window</source>
        <translation>Άνοιγμα παραθύρου σύνδεσης</translation>
    </message>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation>Διάλυση δικτύου Zigbee</translation>
    </message>
    <message>
        <source>Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)</source>
        <translation>Συσκευή Zigbee (πράσινο: νέα συσκευή, κίτρινο: αλλαγή κατάστασης συσκευής.)</translation>
    </message>
    <message>
        <source>Read Status From Converter</source>
        <translation>Ανάγνωση κατάστασης από τον μετατροπέα</translation>
    </message>
    <message>
        <source>Channel Linking</source>
        <translation>Σύνδεση καναλιών</translation>
    </message>
    <message>
        <source>Clear New Devices Color</source>
        <translation>Καθαρισμός χρώματος νέων συσκευών</translation>
    </message>
    <message>
        <source>Clear Changing Devices Color</source>
        <translation>Καθαρισμός χρώματος αλλαγμένων συσκευών</translation>
    </message>
    <message>
        <source>Record NO.</source>
        <translation>Αρ. εγγραφής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>ModelId</source>
        <translation>Κωδ. μοντέλου</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>EndpointId</source>
        <translation>Κωδ. άκρου</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Ανάγνωση έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Please select device you want to delete!</source>
        <translation>Επιλέξτε τη συσκευή που θέλετε να διαγράψετε!</translation>
    </message>
    <message>
        <source>Please select device you want to refresh!</source>
        <translation>Επιλέξτε τη συσκευή που θέλετε να ανανεώσετε!</translation>
    </message>
    <message>
        <source>Close Join Window</source>
        <translation>Κλείσιμο παραθύρου σύνδεσης</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Αχρησιμοποίητο</translation>
    </message>
    <message>
        <source>{</source>
        <translation>{</translation>
    </message>
    <message>
        <source>}</source>
        <translation>}</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>],</source>
        <translation>],</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;img src=&apos;:/myImages/png/conflict.png&apos; width=&apos;20&apos; height=&apos;20&apos;&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;img src=&apos;:/myImages/png/conflict.png&apos; width=&apos;20&apos; height=&apos;20&apos;&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;State&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Κατάσταση&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Consumption&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Κατανάλωση&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Voltage&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Τάση&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Current&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Ρεύμα&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ActivePower&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΕνεργόςΙσχύς&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Alarm&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Συναγερμός&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;LastUpdateTime&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΤελευταίαΕνημέρωση&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Level&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Επίπεδο&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Temperature&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Θερμοκρασία&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;HUE&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΑΠΟΧΡΩΣΗ&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Saturation&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Κορεσμός&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;BatteryStatus&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΚατάστασηΜπαταρίας&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;BatteryPercentage&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΠοσοστόΜπαταρίας&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Command &quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Εντολή &quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;DoorState&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΚατάστασηΠόρτας&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SoundVolume&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Ένταση&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Tamper&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Παραβίαση&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SecFunctionFlag&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΛειτουργίαΑσφαλείας&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Sec24HourMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Λειτουργία24Ωρών&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SecMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΛειτουργίαΑσφαλείας&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SecDelay&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΚαθυστέρησηΑσφαλείας&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SmokeGasType&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΤύποςΚαπνούΑερίου&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;RunMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΛειτουργίαΚίνησης&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;CalibrateMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΛειτουργίαΒαθμονόμησης&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;WorkMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΛειτουργίαΕργασίας&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;LEDMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΛειτουργίαLED&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;RoomTemperature&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΘερμοκρασίαΧώρου&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;SettingTemperature&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΘερμοκρασίαΡύθμισης&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;FanMode&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΛειτουργίαΑνεμιστήρα&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;On/Off Status Reverse&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Αντιστροφή ενεργοποίησης/απενεργοποίησης&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Subnet Id&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Κωδ. υποδικτύου&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Device Id&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Κωδ. συσκευής&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Model&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Μοντέλο&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Humidity&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Υγρασία&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Illuminance&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;Φωτεινότητα&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;CO2&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;CO2&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;PM2.5&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;PM2.5&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;HCHO&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;HCHO&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;TVOC&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;TVOC&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;VOC&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;ΠΟΕ&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Excessive instantaneous power&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Υπερβολική στιγμιαία ισχύς&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Excessive instantaneous voltage&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Υπερβολική στιγμιαία τάση&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Excessive instantaneous current&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Υπερβολικό στιγμιαίο ρεύμα&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Smoke detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Ανίχνευση καπνού&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;CO concentration detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Ανίχνευση συγκέντρωσης CO&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;CO2 concentration detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Ανίχνευση συγκέντρωσης CO2&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Natural gas concentration detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Ανίχνευση συγκέντρωσης φυσικού αερίου&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Petroleum liquefied gas detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Ανίχνευση υγραερίου&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Unknown gas detection&quot;&lt;/font&gt;,</source>
        <translation>&lt;font style=&apos;font-size:18px;font-weight:bold;color:red;&apos;&gt;&quot;Ανίχνευση άγνωστου αερίου&quot;&lt;/font&gt;,</translation>
    </message>
    <message>
        <source>Internal Locked</source>
        <translation>Κλείδωμα εσωτερικά</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωτο</translation>
    </message>
    <message>
        <source>External Locked</source>
        <translation>Κλείδωμα εξωτερικά</translation>
    </message>
    <message>
        <source>Not Fully Locked</source>
        <translation>Όχι πλήρως κλειδωμένο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ανοιχτή</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Κλειστή</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Σίγαση</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Φωτιά</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Αέριο</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Πανικός</translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation>Σιωπηλή έκτακτη ανάγκη</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ρεύμα</translation>
    </message>
    <message>
        <source>Vacation;</source>
        <translation>Διακοπές;</translation>
    </message>
    <message>
        <source>Away;</source>
        <translation>Εκτός;</translation>
    </message>
    <message>
        <source>Night;</source>
        <translation>Νύχτα;</translation>
    </message>
    <message>
        <source>Night With Guest;</source>
        <translation>Νύχτα με επισκέπτες;</translation>
    </message>
    <message>
        <source>Day;</source>
        <translation>Ημέρα;</translation>
    </message>
    <message>
        <source>Delay;</source>
        <translation>Καθυστέρηση;</translation>
    </message>
    <message>
        <source>1X</source>
        <translation>1X</translation>
    </message>
    <message>
        <source>2X</source>
        <translation>2X</translation>
    </message>
    <message>
        <source>4X</source>
        <translation>4X</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>ΑΝΕΜΙΣΤΗΡΑΣ</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Θέρμανση</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Ψύξη</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Open Join Window (Time Out)!</source>
        <translation>Άνοιγμα παραθύρου σύνδεσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Open Join Window!</source>
        <translation>Αποτυχία ανοίγματος του παραθύρου σύνδεσης!</translation>
    </message>
    <message>
        <source>Close Join Window (Time Out)!</source>
        <translation>Κλείσιμο παραθύρου σύνδεσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Close Join Window!</source>
        <translation>Αποτυχία κλεισίματος του παραθύρου σύνδεσης!</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Address</source>
        <translation>&amp;Διαγραφή επιλεγμένων συσκευών κατά διεύθυνση</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Record NO</source>
        <translation>&amp;Διαγραφή επιλεγμένων συσκευών κατά αρ. εγγραφής</translation>
    </message>
    <message>
        <source>&amp;Refresh Device Battery Info</source>
        <translation>&amp;Ανανέωση πληροφοριών μπαταρίας συσκευής</translation>
    </message>
    <message>
        <source>&amp;OTA Upgrade</source>
        <translation>Αναβάθμιση &amp;OTA</translation>
    </message>
    <message>
        <source>&amp;KEP Upgrade</source>
        <translation>Αναβάθμιση &amp;KEP</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Ανανέωση (εκκαθάριση δεδομένων μνήμης, νέα ανάγνωση από τη συσκευή)</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>You try to delete the address(%s),are you sure?</source>
        <translation>Πρόκειται να διαγράψετε τη διεύθυνση (%s). Είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>You try to delete the address(%s),there may be many items,are you sure?</source>
        <translation>Πρόκειται να διαγράψετε τη διεύθυνση (%s)· ίσως υπάρχουν πολλά στοιχεία. Είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Please select device to upgrade one by one!</source>
        <translation>Επιλέξτε συσκευές για αναβάθμιση μία προς μία!</translation>
    </message>
</context>
<context>
    <name>ZigbeeSubDeviceDlg</name>
    <message>
        <source>Sub-device Settings</source>
        <translation>Ρυθμίσεις υποσυσκευής</translation>
    </message>
    <message>
        <source>The settings of this sub-device are not available in this version.</source>
        <translation>Οι ρυθμίσεις αυτής της υποσυσκευής δεν είναι διαθέσιμες σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Power On Status</source>
        <translation>Κατάσταση κατά την ενεργοποίηση</translation>
    </message>
    <message>
        <source>Restore To Off</source>
        <translation>Επαναφορά σε σβηστό</translation>
    </message>
    <message>
        <source>Restore To On</source>
        <translation>Επαναφορά σε αναμμένο</translation>
    </message>
    <message>
        <source>Restore To Toggle</source>
        <translation>Επαναφορά σε εναλλαγή</translation>
    </message>
    <message>
        <source>Restore To Previous Value</source>
        <translation>Επαναφορά στην προηγούμενη τιμή</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Record NO.: %1  %2</source>
        <translation>Αρ. εγγραφής: %1  %2</translation>
    </message>
</context>
</TS>
