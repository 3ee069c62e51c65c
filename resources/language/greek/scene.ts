<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AreaSelector</name>
    <message>
        <source>Get %1th Area Comment (Time Out)!</source>
        <translation>Λήψη σχολίου περιοχής %1 (λήξη χρόνου)</translation>
    </message>
</context>
<context>
    <name>AreaTabBase</name>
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
        <source>Select Area</source>
        <translation>Επιλογή περιοχής</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Περιοχή:</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη και δεν μπορούν να αλλάξουν. Διαβάστε ξανά.</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Λήψη έκδοσης υλικολογισμικού (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Get System Configuration (Time Out)!</source>
        <translation>Λήψη διαμόρφωσης συστήματος (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>There is no channels existing in the current area.</source>
        <translation>Δεν υπάρχουν κανάλια στην τρέχουσα περιοχή.</translation>
    </message>
</context>
<context>
    <name>RemarkCommentDlg</name>
    <message>
        <source>Scene Comment</source>
        <translation>Σχόλιο σκηνής</translation>
    </message>
    <message>
        <source>Modify Scene Comment</source>
        <translation>Τροποποίηση σχολίου σκηνής</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Sequence Comment</source>
        <translation>Σχόλιο ακολουθίας</translation>
    </message>
    <message>
        <source>Modify Sequence Comment</source>
        <translation>Τροποποίηση σχολίου ακολουθίας</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>Αρ. ακολουθίας</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Save the %1th Comment (Time Out)!</source>
        <translation>Αποθήκευση σχολίου %1 (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>The comments were saved, but the app project scenes could not be updated!</source>
        <translation>Τα σχόλια αποθηκεύτηκαν, αλλά οι σκηνές του έργου της εφαρμογής δεν ενημερώθηκαν.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>SceneResumeDlg</name>
    <message>
        <source>Scene Resume When Power On</source>
        <translation>Σκηνή κατά την επαναφορά τροφοδοσίας</translation>
    </message>
    <message>
        <source>Synchronously Modify Resume Mode</source>
        <translation>Ταυτόχρονη αλλαγή τρόπου επαναφοράς</translation>
    </message>
    <message>
        <source>Total Area:</source>
        <translation>Σύνολο περιοχών:</translation>
    </message>
    <message>
        <source>Modify Resume When Power On</source>
        <translation>Αλλαγή επαναφοράς κατά την ενεργοποίηση</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>Αρ. περιοχής</translation>
    </message>
    <message>
        <source>Resume Mode</source>
        <translation>Τρόπος επαναφοράς</translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Specify Scene</source>
        <translation>Συγκεκριμένη σκηνή</translation>
    </message>
    <message>
        <source>Resume the same scene as before power off</source>
        <translation>Επαναφορά της σκηνής πριν από τη διακοπή</translation>
    </message>
    <message>
        <source>Scene before power off</source>
        <translation>Σκηνή πριν από τη διακοπή</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Get Resume Mode (Time Out)!</source>
        <translation>Λήψη τρόπου επαναφοράς (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Get Scene NO (Time Out)!</source>
        <translation>Λήψη αριθμού σκηνής (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>SceneSetupDlg</name>
    <message>
        <source>Scene Setup</source>
        <translation>Ρύθμιση σκηνών</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation>Τρέχουσα σκηνή:</translation>
    </message>
    <message>
        <source>Synchronously Modify Running Time</source>
        <translation>Ταυτόχρονη αλλαγή χρόνου μετάβασης</translation>
    </message>
    <message>
        <source>Synchronously Modify Intensity</source>
        <translation>Ταυτόχρονη αλλαγή έντασης</translation>
    </message>
    <message>
        <source>Synchronously Modify On/Off Status</source>
        <translation>Ταυτόχρονη αλλαγή ενεργό/ανενεργό</translation>
    </message>
    <message>
        <source>On-Site Run Scene</source>
        <translation>Εκτέλεση σκηνής επί τόπου</translation>
    </message>
    <message>
        <source>Modify Scene Running Time</source>
        <translation>Αλλαγή χρόνου μετάβασης σκηνής</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation>Χρόνος μετάβασης (λλ:δδ)</translation>
    </message>
    <message>
        <source>Modify On/Off Status Of Current Scene</source>
        <translation>Αλλαγή ενεργό/ανενεργό της τρέχουσας σκηνής</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation>Ένταση %</translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation>Ενεργό/Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Over allowable time 60 minute</source>
        <translation>Υπέρβαση του επιτρεπτού χρόνου των 60 λεπτών</translation>
    </message>
    <message>
        <source>60:0</source>
        <translation>60:0</translation>
    </message>
    <message>
        <source>Get %1th Scene Channel Status (Time Out)!</source>
        <translation>Λήψη κατάστασης καναλιών της σκηνής %1 (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>The %1th Scene has not been read,it can not be saved,Please read again!</source>
        <translation>Η σκηνή %1 δεν έχει διαβαστεί και δεν μπορεί να αποθηκευτεί. Διαβάστε ξανά.</translation>
    </message>
    <message>
        <source>Save %1th Scene Setup (Time Out)!</source>
        <translation>Αποθήκευση ρύθμισης σκηνής %1 (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Failed To Save %1th Scene Setup (Time Out)!</source>
        <translation>Αποτυχία αποθήκευσης ρύθμισης σκηνής %1</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>On-Site Run Scene (Time Out)!</source>
        <translation>Εκτέλεση σκηνής επί τόπου (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Failed To On-Site Run Scene!</source>
        <translation>Αποτυχία εκτέλεσης σκηνής επί τόπου</translation>
    </message>
</context>
<context>
    <name>SceneTemplate0</name>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Input Scene NO From:</source>
        <translation>Αρ. σκηνής από:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation>Χρόνος μετάβασης (λλ:δδ)</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Σκηνή</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Τρέχον κανάλι:</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation>Ενεργό/Ανενεργό</translation>
    </message>
    <message>
        <source>Channels Of Current Scene</source>
        <translation>Κανάλια της τρέχουσας σκηνής</translation>
    </message>
    <message>
        <source>Scene Resume</source>
        <translation>Επαναφορά σκηνής</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Σύνολο περιοχών:</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Πληροφορίες σκηνής</translation>
    </message>
    <message>
        <source>Current Scene NO</source>
        <translation>Αρ. τρέχουσας σκηνής</translation>
    </message>
    <message>
        <source>Start Scene NO</source>
        <translation>Αρ. αρχικής σκηνής</translation>
    </message>
    <message>
        <source>End Scene NO</source>
        <translation>Αρ. τελικής σκηνής</translation>
    </message>
    <message>
        <source>Scene Setup...</source>
        <translation>Ρύθμιση σκηνών...</translation>
    </message>
    <message>
        <source>Scene Modification</source>
        <translation>Τροποποίηση σκηνών</translation>
    </message>
    <message>
        <source>This setting matters mostly for dimmers, after a power failure.</source>
        <translation>Η ρύθμιση αυτή αφορά κυρίως τους ρυθμιστές φωτισμού, μετά από διακοπή ρεύματος.</translation>
    </message>
    <message>
        <source>The scene resume is the scene that the module runs as soon as its power comes back.</source>
        <translation>Σκηνή επαναφοράς είναι η σκηνή που εκτελεί η μονάδα μόλις επανέλθει η τροφοδοσία.</translation>
    </message>
    <message>
        <source>Open the Scene tab, press Scene Restore and pick one of the two options: the scene before power off, or a specific scene number.</source>
        <translation>Ανοίξτε την καρτέλα Σκηνή, πατήστε Επαναφορά σκηνής και επιλέξτε μία από τις δύο επιλογές: τη σκηνή πριν από τη διακοπή ή έναν συγκεκριμένο αριθμό σκηνής.</translation>
    </message>
    <message>
        <source>Scene 0 switches every light of the area off when the power returns: advised in residential projects, not recommended in commercial ones.</source>
        <translation>Η σκηνή 0 σβήνει όλα τα φώτα της περιοχής όταν επανέλθει το ρεύμα: συνιστάται σε κατοικίες, όχι σε επαγγελματικά έργα.</translation>
    </message>
    <message>
        <source>Scene Setting</source>
        <translation>Ρύθμιση σκηνών</translation>
    </message>
    <message>
        <source>Once the areas are set, every area can get its own scenes.</source>
        <translation>Μόλις οριστούν οι περιοχές, κάθε περιοχή μπορεί να έχει τις δικές της σκηνές.</translation>
    </message>
    <message>
        <source>Go to the Scene tab, choose the area under Select Area, type the scene numbers From...To and press Confirm.</source>
        <translation>Μεταβείτε στην καρτέλα Σκηνή, επιλέξτε την περιοχή στο Επιλογή περιοχής, πληκτρολογήστε τους αριθμούς σκηνών Από...Έως και πατήστε Επιβεβαίωση.</translation>
    </message>
    <message>
        <source>Press Scene Setup to edit the scenes: change the output brightness and press the next scene in the list on the right, set the scene running fade time in minutes and seconds, then press Save and Exit.</source>
        <translation>Πατήστε Ρύθμιση σκηνών για να τις επεξεργαστείτε: αλλάξτε τη φωτεινότητα εξόδου και πατήστε την επόμενη σκηνή στη λίστα δεξιά, ορίστε τον χρόνο μετάβασης σε λεπτά και δευτερόλεπτα και πατήστε Αποθήκευση και Έξοδος.</translation>
    </message>
    <message>
        <source>Press Comments to give the scenes hint names, then press Save and Exit.</source>
        <translation>Πατήστε Σχόλιο για να δώσετε ονόματα στις σκηνές και μετά Αποθήκευση και Έξοδος.</translation>
    </message>
    <message>
        <source>Remark: areas and scenes let one command control many channels at once.</source>
        <translation>Σημείωση: οι περιοχές και οι σκηνές επιτρέπουν τον έλεγχο πολλών καναλιών με μία εντολή.</translation>
    </message>
    <message>
        <source>Remark: every area has scene 0, which cannot be changed and sets all channels of the area to 0%.</source>
        <translation>Σημείωση: κάθε περιοχή έχει τη σκηνή 0, που δεν αλλάζει και θέτει όλα τα κανάλια της περιοχής στο 0%.</translation>
    </message>
    <message>
        <source>Please select area firstly.</source>
        <translation>Επιλέξτε πρώτα περιοχή.</translation>
    </message>
    <message>
        <source>Please input correct scene no.</source>
        <translation>Εισαγάγετε σωστό αριθμό σκηνής.</translation>
    </message>
    <message>
        <source>Get %1th Scene (Time Out)!</source>
        <translation>Λήψη σκηνής %1 (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Get %1th Scene Channel Status (Time Out)!</source>
        <translation>Λήψη κατάστασης καναλιών της σκηνής %1 (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation>Λήψη σχολίου καναλιού %1 (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation>Ένταση %</translation>
    </message>
</context>
<context>
    <name>SceneTemplate1</name>
    <message>
        <source>The app project area %1 could not be updated!</source>
        <translation>Η περιοχή %1 του έργου της εφαρμογής δεν ενημερώθηκε!</translation>
    </message>
    <message>
        <source>The app project scenes of area %1 could not be updated!</source>
        <translation>Οι σκηνές της περιοχής %1 του έργου της εφαρμογής δεν ενημερώθηκαν!</translation>
    </message>
</context>
<context>
    <name>SequenceAddDlg</name>
    <message>
        <source>Add Sequence In Current Area</source>
        <translation>Προσθήκη ακολουθίας στην τρέχουσα περιοχή</translation>
    </message>
    <message>
        <source>Input New-Added Sequence NO:</source>
        <translation>Αριθμός νέων ακολουθιών:</translation>
    </message>
    <message>
        <source>Used Sequence NO:</source>
        <translation>Ακολουθίες σε χρήση:</translation>
    </message>
    <message>
        <source>Inactivate Sequence NO:</source>
        <translation>Ελεύθεροι αριθμοί:</translation>
    </message>
    <message>
        <source>Surplus Sequence Totality:</source>
        <translation>Ακολουθίες που μπορούν ακόμη να προστεθούν:</translation>
    </message>
    <message>
        <source>Surplus Sequence Space:</source>
        <translation>Υπόλοιπος χώρος ακολουθιών:</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Please input new added sequence no.</source>
        <translation>Εισαγάγετε τον αριθμό των ακολουθιών προς προσθήκη.</translation>
    </message>
    <message>
        <source>Get surplus sequence space (Time Out)!</source>
        <translation>Ανάγνωση υπόλοιπου χώρου ακολουθιών (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Add sequence no.%1 (Time Out)!</source>
        <translation>Προσθήκη ακολουθίας αρ. %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed to add sequence no.%1!</source>
        <translation>Αποτυχία προσθήκης ακολουθίας αρ. %1!</translation>
    </message>
</context>
<context>
    <name>SequenceDeleteDlg</name>
    <message>
        <source>Delete Sequence</source>
        <translation>Διαγραφή ακολουθίας</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Αριθμοί ακολουθιών:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Καμία επιλογή</translation>
    </message>
    <message>
        <source>Select Sequence To Delete</source>
        <translation>Επιλέξτε ακολουθίες προς διαγραφή</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>Αρ. ακολουθίας</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Get %1th Sequence (Time Out)!</source>
        <translation>Ανάγνωση ακολουθίας %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Useable</source>
        <translation>Σε χρήση</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ελεύθερη</translation>
    </message>
    <message>
        <source>Delete sequence no.%1 (Time Out)!</source>
        <translation>Διαγραφή ακολουθίας αρ. %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed to delete sequence no.%1!</source>
        <translation>Αποτυχία διαγραφής ακολουθίας αρ. %1!</translation>
    </message>
</context>
<context>
    <name>SequenceNumbersDlg</name>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη και δεν μπορούν να αλλάξουν. Διαβάστε ξανά.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Get sequence in current area (Time Out)!</source>
        <translation>Ανάγνωση ακολουθιών της τρέχουσας περιοχής (λήξη χρόνου)!</translation>
    </message>
</context>
</TS>
