<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AreaCommentDlg</name>
    <message>
        <source>Area Comment</source>
        <translation>Σχόλιο περιοχής</translation>
    </message>
    <message>
        <source>Modify Area Comment</source>
        <translation>Τροποποίηση σχολίου περιοχής</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>Αρ. περιοχής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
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
        <source>Save the %1th Comment(Time Out)!</source>
        <translation>Αποθήκευση του σχολίου %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>The comments were saved, but the app project areas could not be updated!</source>
        <translation>Τα σχόλια αποθηκεύτηκαν, αλλά δεν ήταν δυνατή η ενημέρωση των περιοχών του έργου εφαρμογής!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>AreaListPage</name>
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
        <source>Area</source>
        <translation>Περιοχή</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>Αρ. περιοχής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>QTY Of Channels</source>
        <translation>Πλήθος καναλιών</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Area Information</source>
        <translation>Πληροφορίες περιοχής</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Σύνολο περιοχών:</translation>
    </message>
    <message>
        <source>Channels Of Current Area</source>
        <translation>Κανάλια της τρέχουσας περιοχής</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Τρέχον κανάλι:</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να τροποποιηθούν. Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Ανάγνωση έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get System Configuration (Time Out)!</source>
        <translation>Ανάγνωση διαμόρφωσης συστήματος (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get %1th Area Comment (Time Out)!</source>
        <translation>Ανάγνωση σχολίου περιοχής %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation>Ανάγνωση σχολίου καναλιού %1 (λήξη χρόνου)!</translation>
    </message>
</context>
<context>
    <name>AreaSetupDlg</name>
    <message>
        <source>Area Setup</source>
        <translation>Ρύθμιση περιοχής</translation>
    </message>
    <message>
        <source>Channels Waiting Allocation</source>
        <translation>Κανάλια προς ανάθεση</translation>
    </message>
    <message>
        <source>Channels In Current Area</source>
        <translation>Κανάλια τρέχουσας περιοχής</translation>
    </message>
    <message>
        <source>Current Area No:</source>
        <translation>Αρ. τρέχουσας περιοχής:</translation>
    </message>
    <message>
        <source>Max Area Number:</source>
        <translation>Μέγιστος αριθμός περιοχών:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Select All &lt;-</source>
        <translation>Επιλογή όλων &lt;-</translation>
    </message>
    <message>
        <source>Delete All &lt;-</source>
        <translation>Αποεπιλογή όλων &lt;-</translation>
    </message>
    <message>
        <source>Create New Area</source>
        <translation>Δημιουργία νέας περιοχής</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>Επιλογή περιοχής</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Max Channels:</source>
        <translation>Μέγιστος αριθμός καναλιών:</translation>
    </message>
    <message>
        <source>Channel for allocation does not exist!</source>
        <translation>Δεν υπάρχει κανάλι για ανάθεση!</translation>
    </message>
    <message>
        <source>Channel in current area does not exist!</source>
        <translation>Δεν υπάρχει κανάλι στην τρέχουσα περιοχή!</translation>
    </message>
    <message>
        <source>Empty area,don&apos;t need to clear again!</source>
        <translation>Οι περιοχές είναι ήδη κενές, δεν χρειάζεται νέα εκκαθάριση!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Are you sure to clear all previous area?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε όλες τις προηγούμενες περιοχές;</translation>
    </message>
    <message>
        <source>Save Area Setup (Time Out)!</source>
        <translation>Αποθήκευση ρύθμισης περιοχής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Area Setup!</source>
        <translation>Αποτυχία αποθήκευσης της ρύθμισης περιοχής!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>AreaTemplate0</name>
    <message>
        <source>Area Modification</source>
        <translation>Τροποποίηση περιοχής</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>In the area settings, you will divide your dimmer or relay channels into different areas according to your project installation.Each area will have its own scenes and sequences. For example, if you have an apartment with 2 bedrooms and all of its channels are connected to the same dimmer, then you can divide the dimmer channels into 2 areas, type a name for each area, and later you can set the scenes and sequences for each area separately.<byte value="xd"/>
</source>
        <translation>Στις ρυθμίσεις περιοχών χωρίζετε τα κανάλια του ρυθμιστή ή του ρελέ σε διαφορετικές περιοχές ανάλογα με την εγκατάσταση του έργου σας. Κάθε περιοχή έχει τις δικές της σκηνές και ακολουθίες. Για παράδειγμα, αν έχετε ένα διαμέρισμα με 2 υπνοδωμάτια και όλα τα κανάλια του είναι συνδεδεμένα στον ίδιο ρυθμιστή, μπορείτε να χωρίσετε τα κανάλια του ρυθμιστή σε 2 περιοχές, να δώσετε όνομα σε κάθε περιοχή και αργότερα να ορίσετε χωριστά τις σκηνές και τις ακολουθίες κάθε περιοχής.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Double-click on any dimmer or relay on the list.<byte value="xd"/>
</source>
        <translation>-	Κάντε διπλό κλικ σε οποιονδήποτε ρυθμιστή ή ρελέ της λίστας.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Go to the Area tab.<byte value="xd"/>
</source>
        <translation>-	Μεταβείτε στην καρτέλα Περιοχή.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Press Area Setup.<byte value="xd"/>
</source>
        <translation>-	Πατήστε Ρύθμιση περιοχής.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	By default, all channels are included in Area 1. Remove the channels that do not belong to this area by checking them and pressing the Left Arrow.<byte value="xd"/>
</source>
        <translation>-	Από προεπιλογή, όλα τα κανάλια ανήκουν στην Περιοχή 1. Αφαιρέστε τα κανάλια που δεν ανήκουν σε αυτή την περιοχή επιλέγοντάς τα και πατώντας το αριστερό βέλος.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Press Create Area to add a new area.<byte value="xd"/>
</source>
        <translation>-	Πατήστε Δημιουργία περιοχής για να προσθέσετε νέα περιοχή.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Insert the remaining channels into this area by pressing the Right Arrow.<byte value="xd"/>
</source>
        <translation>-	Προσθέστε τα υπόλοιπα κανάλια σε αυτή την περιοχή πατώντας το δεξί βέλος.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	When you have created all of your areas and assigned channels to them, press Save and then Exit to close your area settings.<byte value="xd"/>
</source>
        <translation>-	Όταν δημιουργήσετε όλες τις περιοχές και τους αναθέσετε κανάλια, πατήστε Αποθήκευση και μετά Έξοδος για να κλείσετε τις ρυθμίσεις περιοχών.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>-	Press Area Comments and edit your area names; then press Save and Exit.</source>
        <translation>-	Πατήστε Σχόλια περιοχής και επεξεργαστείτε τα ονόματα των περιοχών· μετά πατήστε Αποθήκευση και Έξοδος.</translation>
    </message>
    <message>
        <source>The app project areas could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση των περιοχών του έργου εφαρμογής!</translation>
    </message>
</context>
<context>
    <name>ModuleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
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
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Τα δεδομένα άλλαξαν, θέλετε να τα αποθηκεύσετε;</translation>
    </message>
</context>
</TS>
