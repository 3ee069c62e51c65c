<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>PageSettingChangeDeviceAddress</name>
    <message>
        <source>Subnet ID</source>
        <translation>Αναγνωριστικό υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Αναγνωριστικό συσκευής</translation>
    </message>
    <message>
        <source>Please input the complete content</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο</translation>
    </message>
    <message>
        <source>Failed to save the device address</source>
        <translation>Η αποθήκευση της διεύθυνσης συσκευής απέτυχε</translation>
    </message>
    <message>
        <source>Change successfully</source>
        <translation>Η αλλαγή έγινε με επιτυχία</translation>
    </message>
</context>
<context>
    <name>PageSettingNetwork</name>
    <message>
        <source>Project Network Options</source>
        <translation>Επιλογές δικτύου έργου</translation>
    </message>
    <message>
        <source>Enable device join,you need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software!</source>
        <translation>Για να επιτραπεί η σύνδεση της συσκευής, πατήστε το κουμπί PRG της μονάδας για 7 δευτερόλεπτα ώστε το πρόγραμμα να αποθηκεύσει τη νέα ρύθμιση δικτύου!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP διακομιστή</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>allows to connect via moblie network</source>
        <translation>επιτρέπει τη σύνδεση μέσω δικτύου κινητής</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Παλιό</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>Αναγνωριστικό υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Αναγνωριστικό συσκευής</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Όνομα έργου</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Διεύθυνση MAC:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Domain Name(By Router)</source>
        <translation>Όνομα τομέα (από δρομολογητή)</translation>
    </message>
    <message>
        <source>Device refresh network connection options</source>
        <translation>Επιλογές σύνδεσης δικτύου για ανανέωση συσκευών</translation>
    </message>
    <message>
        <source>Server request options</source>
        <translation>Επιλογές αιτήματος διακομιστή</translation>
    </message>
    <message>
        <source>Please wait until the current work has finished</source>
        <translation>Περιμένετε να ολοκληρωθεί η τρέχουσα εργασία</translation>
    </message>
    <message>
        <source>This save will also synchronize the modification of information in the device</source>
        <translation>Η αποθήκευση θα συγχρονίσει επίσης τις αλλαγές στη συσκευή</translation>
    </message>
    <message>
        <source>Failed to save the network setting</source>
        <translation>Η αποθήκευση της ρύθμισης δικτύου απέτυχε</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>Αποθηκεύτηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε αναγνωριστικό υποδικτύου και συσκευής!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>Εισαγάγετε τη διεύθυνση IP του διακομιστή!</translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation>Εισαγάγετε όνομα τομέα!</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>Ο κωδικός πρόσβασης έχει 4 χαρακτήρες, εισαγάγετέ τον ξανά!</translation>
    </message>
    <message>
        <source>Get Server Information (Time Out)!</source>
        <translation>Ανάγνωση πληροφοριών διακομιστή (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Server Information!</source>
        <translation>Η ανάγνωση πληροφοριών διακομιστή απέτυχε!</translation>
    </message>
    <message>
        <source>Get Domain Name (Time Out)!</source>
        <translation>Ανάγνωση ονόματος τομέα (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Server Information (Time Out)!</source>
        <translation>Αποθήκευση πληροφοριών διακομιστή (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Server Information!</source>
        <translation>Η αποθήκευση πληροφοριών διακομιστή απέτυχε!</translation>
    </message>
    <message>
        <source>Save Domain Name (Time Out)!</source>
        <translation>Αποθήκευση ονόματος τομέα (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Domain Name!</source>
        <translation>Η αποθήκευση ονόματος τομέα απέτυχε!</translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation>Ο συγχρονισμός ολοκληρώθηκε</translation>
    </message>
</context>
<context>
    <name>PageSettingProjectInformation</name>
    <message>
        <source>Location</source>
        <translation>Τοποθεσία</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Όνομα έργου</translation>
    </message>
    <message>
        <source>Electricity Price</source>
        <translation>Τιμή ηλεκτρικού ρεύματος</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Χώρα</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Πόλη</translation>
    </message>
    <message>
        <source>The project name can not be used as a folder name</source>
        <translation>Το όνομα έργου δεν μπορεί να χρησιμοποιηθεί ως όνομα φακέλου</translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation>Το όνομα έργου υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Failed to rename the project folder</source>
        <translation>Η μετονομασία του φακέλου έργου απέτυχε</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
</context>
<context>
    <name>PublicSceneDlg</name>
    <message>
        <source>Public Scene</source>
        <translation>Δημόσια σκηνή</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Όνομα σκηνής</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>Failed to rename the scene</source>
        <translation>Η μετονομασία της σκηνής απέτυχε</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
</context>
</TS>
