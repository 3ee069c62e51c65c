<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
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
    <name>Channel8LimitDlg</name>
    <message>
        <source>Channel 8 Limit</source>
        <translation>Όριο καναλιού 8</translation>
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
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>(0~100)</source>
        <translation>(0~100)</translation>
    </message>
    <message>
        <source>The Lowest Limit Can Not Be More Than Highest Limit!</source>
        <translation>Το κατώτατο όριο δεν μπορεί να είναι μεγαλύτερο από το ανώτατο!</translation>
    </message>
    <message>
        <source>Get Lowest Limit(Time Out)!</source>
        <translation>Ανάγνωση κατώτατου ορίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get Highest Limit(Time Out)!</source>
        <translation>Ανάγνωση ανώτατου ορίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Lowest Limit(Time Out)!</source>
        <translation>Αποθήκευση κατώτατου ορίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Lowest Limit!</source>
        <translation>Αποτυχία αποθήκευσης του κατώτατου ορίου!</translation>
    </message>
    <message>
        <source>Save Highest Limit(Time Out)!</source>
        <translation>Αποθήκευση ανώτατου ορίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Highest Limit!</source>
        <translation>Αποτυχία αποθήκευσης του ανώτατου ορίου!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>ChannelAutoReleaseDlg</name>
    <message>
        <source>5mins</source>
        <translation>5 λεπτά</translation>
    </message>
    <message>
        <source>10mins</source>
        <translation>10 λεπτά</translation>
    </message>
    <message>
        <source>15mins</source>
        <translation>15 λεπτά</translation>
    </message>
    <message>
        <source>30mins</source>
        <translation>30 λεπτά</translation>
    </message>
    <message>
        <source>45mins</source>
        <translation>45 λεπτά</translation>
    </message>
    <message>
        <source>60mins</source>
        <translation>60 λεπτά</translation>
    </message>
    <message>
        <source>Auto Release</source>
        <translation>Αυτόματη απελευθέρωση</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Switch</source>
        <translation>Ταυτόχρονη τροποποίηση διακόπτη απελευθέρωσης</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time Type</source>
        <translation>Ταυτόχρονη τροποποίηση τύπου χρόνου απελευθέρωσης</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time</source>
        <translation>Ταυτόχρονη τροποποίηση χρόνου απελευθέρωσης</translation>
    </message>
    <message>
        <source>Modify Auto Release In Current Area</source>
        <translation>Τροποποίηση αυτόματης απελευθέρωσης στην τρέχουσα περιοχή</translation>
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
        <source>Release Enable/Disable</source>
        <translation>Απελευθέρωση ενεργή/ανενεργή</translation>
    </message>
    <message>
        <source>Time Type</source>
        <translation>Τύπος χρόνου</translation>
    </message>
    <message>
        <source>Time(s/min)</source>
        <translation>Χρόνος (δ/λεπτά)</translation>
    </message>
    <message>
        <source>When the curtain or air conditioner function is on,the automatic release function will not work!</source>
        <translation>Όταν είναι ενεργή η λειτουργία κουρτίνας ή κλιματιστικού, η αυτόματη απελευθέρωση δεν λειτουργεί!</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Λεπτό</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να τροποποιηθούν. Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Get Auto Release Information (Time Out)!</source>
        <translation>Ανάγνωση πληροφοριών αυτόματης απελευθέρωσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Auto Release Information!</source>
        <translation>Αποτυχία ανάγνωσης πληροφοριών αυτόματης απελευθέρωσης!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Get %1th Channel Comment (Time Out)!</source>
        <translation>Ανάγνωση σχολίου καναλιού %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Auto Release Information (Time Out)!</source>
        <translation>Αποθήκευση πληροφοριών αυτόματης απελευθέρωσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Auto Release Information!</source>
        <translation>Αποτυχία αποθήκευσης πληροφοριών αυτόματης απελευθέρωσης!</translation>
    </message>
</context>
<context>
    <name>ChannelCommentDlg</name>
    <message>
        <source>Channel Comment</source>
        <translation>Σχόλιο καναλιού</translation>
    </message>
    <message>
        <source>Synchronously Modify Room</source>
        <translation>Ταυτόχρονη τροποποίηση δωματίου</translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation>Τροποποίηση σχολίου καναλιού</translation>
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
        <source>Room</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>The comments were saved, but the app project lights could not be updated!</source>
        <translation>Τα σχόλια αποθηκεύτηκαν, αλλά δεν ήταν δυνατή η ενημέρωση των φώτων του έργου εφαρμογής!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>The comment of channel no.%1 can not be empty!</source>
        <translation>Το σχόλιο του καναλιού αρ. %1 δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Save the %1th Comment (Time Out)!</source>
        <translation>Αποθήκευση του σχολίου %1 (λήξη χρόνου)!</translation>
    </message>
</context>
<context>
    <name>ChannelHelpTexts</name>
    <message>
        <source>You can edit channel comments more quickly. If you have the list of your connected channels on your relay before testing it, you can edit each channel&apos;s information, such as remarks, load type, switch on delay (in seconds), and protection ON delay (in minutes).</source>
        <translation>Μπορείτε να επεξεργαστείτε τα σχόλια των καναλιών πιο γρήγορα. Αν έχετε τη λίστα των καναλιών που είναι συνδεδεμένα στο ρελέ πριν το δοκιμάσετε, μπορείτε να επεξεργαστείτε τις πληροφορίες κάθε καναλιού, όπως σχόλια, τύπο φορτίου, καθυστέρηση ενεργοποίησης (σε δευτερόλεπτα) και καθυστέρηση προστασίας (σε λεπτά).</translation>
    </message>
    <message>
        <source>Double-click on any relay module listed in your connected devices, and the relay setting window will open.Click on the channel, and you can start editing the information as mentioned above.</source>
        <translation>Κάντε διπλό κλικ σε οποιαδήποτε μονάδα ρελέ της λίστας συνδεδεμένων συσκευών και θα ανοίξει το παράθυρο ρυθμίσεων του ρελέ. Κάντε κλικ στο κανάλι και μπορείτε να επεξεργαστείτε τις παραπάνω πληροφορίες.</translation>
    </message>
    <message>
        <source>Channel Comments:This is a faster way to add comments to the channels of your module.</source>
        <translation>Σχόλια καναλιών: ένας γρηγορότερος τρόπος να προσθέσετε σχόλια στα κανάλια της μονάδας σας.</translation>
    </message>
    <message>
        <source>Load Type:Use this option to edit every channels&apos;s load type as reference comments.</source>
        <translation>Τύπος φορτίου: χρησιμοποιήστε αυτή την επιλογή για να ορίσετε τον τύπο φορτίου κάθε καναλιού ως σχόλιο αναφοράς.</translation>
    </message>
    <message>
        <source>Highest Limit:This setting is used to set the maximum brightness level for the channel.Beyond this level,the dimmer can not increase voltage output.</source>
        <translation>Ανώτατο όριο: αυτή η ρύθμιση ορίζει το μέγιστο επίπεδο φωτεινότητας του καναλιού. Πάνω από αυτό το επίπεδο ο ρυθμιστής δεν μπορεί να αυξήσει την τάση εξόδου.</translation>
    </message>
    <message>
        <source>Lowest Limit:In this setting,you can set the lowest limit for the dimmer.Beyond this level,the light will turn off.The Lowest Limit Option is useful when you connect a florescent/ LED Light that will start flickering if dimmed below a specific brightness level.In this case,you can set the lowest limit below this level so that the lights will turn off totally to prevent flickering.Also,it is useful for ceiling fans that will start making noise if given a low dimming value.</source>
        <translation>Κατώτατο όριο: σε αυτή τη ρύθμιση ορίζετε το κατώτατο όριο του ρυθμιστή. Κάτω από αυτό το επίπεδο το φως σβήνει. Η επιλογή είναι χρήσιμη όταν συνδέετε φωτισμό φθορισμού ή LED που τρεμοπαίζει κάτω από ένα συγκεκριμένο επίπεδο φωτεινότητας. Σε αυτή την περίπτωση ορίζετε το κατώτατο όριο κάτω από αυτό το επίπεδο ώστε τα φώτα να σβήνουν εντελώς και να μην τρεμοπαίζουν. Είναι επίσης χρήσιμη για ανεμιστήρες οροφής που κάνουν θόρυβο σε χαμηλές τιμές ρύθμισης.</translation>
    </message>
    <message>
        <source>Switching On Delay:Some industries and motor connections need to delay the switch-on time from (0 to 25 seconds) for each channel.</source>
        <translation>Καθυστέρηση ενεργοποίησης: ορισμένες βιομηχανικές εγκαταστάσεις και συνδέσεις κινητήρων χρειάζονται καθυστέρηση ενεργοποίησης (0 έως 25 δευτερόλεπτα) για κάθε κανάλι.</translation>
    </message>
    <message>
        <source>Protection Delay:This function will protect switching on the channel again after turning it off for a specific amount of time (0~60 minutes).</source>
        <translation>Καθυστέρηση προστασίας: αυτή η λειτουργία εμποδίζει την επανενεργοποίηση του καναλιού για ορισμένο χρόνο μετά την απενεργοποίησή του (0~60 λεπτά).</translation>
    </message>
    <message>
        <source>Lowest Limit:In this setting,you can set the lowest limit for the dimmer.Beyond this level,the light will turn off.The Lowest Limit Option is useful when you connect a florescent/ LED Light that will start flickering if dimmed below a specific brightness level.In this case,you can set the lower limit below this level so that the lights will turn off totally to prevent flickering.Also,it is useful for ceiling fans that will start making noise if given a low dimming value.</source>
        <translation>Κατώτατο όριο: σε αυτή τη ρύθμιση ορίζετε το κατώτατο όριο του ρυθμιστή. Κάτω από αυτό το επίπεδο το φως σβήνει. Η επιλογή είναι χρήσιμη όταν συνδέετε φωτισμό φθορισμού ή LED που τρεμοπαίζει κάτω από ένα συγκεκριμένο επίπεδο φωτεινότητας. Σε αυτή την περίπτωση ορίζετε το κατώτατο όριο κάτω από αυτό το επίπεδο ώστε τα φώτα να σβήνουν εντελώς και να μην τρεμοπαίζουν. Είναι επίσης χρήσιμη για ανεμιστήρες οροφής που κάνουν θόρυβο σε χαμηλές τιμές ρύθμισης.</translation>
    </message>
    <message>
        <source>Be careful not to overload the channel.For example,if your channel load is 2.7 amp,you can not connect it to a dimmer with a2 amp channel.</source>
        <translation>Προσέξτε να μην υπερφορτώσετε το κανάλι. Για παράδειγμα, αν το φορτίο του καναλιού σας είναι 2,7 A, δεν μπορείτε να το συνδέσετε σε ρυθμιστή με κανάλι 2 A.</translation>
    </message>
    <message>
        <source>Be careful that the load of the Din-Rail dimmer module does not to exceed the total maximum box load.See the Instruction Manual of each module.</source>
        <translation>Προσέξτε ώστε το φορτίο της μονάδας ρυθμιστή ράγας DIN να μην υπερβαίνει το συνολικό μέγιστο φορτίο του κουτιού. Δείτε το εγχειρίδιο οδηγιών κάθε μονάδας.</translation>
    </message>
</context>
<context>
    <name>ChannelHigherLimitDlg</name>
    <message>
        <source>Highest Limit</source>
        <translation>Ανώτατο όριο</translation>
    </message>
    <message>
        <source>Synchronously Modify Highest Limit</source>
        <translation>Ταυτόχρονη τροποποίηση ανώτατου ορίου</translation>
    </message>
    <message>
        <source>Modify Highest Limit In Current Area</source>
        <translation>Τροποποίηση ανώτατου ορίου στην τρέχουσα περιοχή</translation>
    </message>
</context>
<context>
    <name>ChannelLimitDlg</name>
    <message>
        <source>channel no %1 #minimum value cannot be greater than maximum value</source>
        <translation>κανάλι αρ. %1: η ελάχιστη τιμή δεν μπορεί να είναι μεγαλύτερη από τη μέγιστη</translation>
    </message>
</context>
<context>
    <name>ChannelLoadTypeDlg</name>
    <message>
        <source>Load Type</source>
        <translation>Τύπος φορτίου</translation>
    </message>
    <message>
        <source>Synchronously Modify Load Type</source>
        <translation>Ταυτόχρονη τροποποίηση τύπου φορτίου</translation>
    </message>
    <message>
        <source>Modify Load Type In Current Area</source>
        <translation>Τροποποίηση τύπου φορτίου στην τρέχουσα περιοχή</translation>
    </message>
    <message>
        <source>LoadType</source>
        <translation>Τύπος φορτίου</translation>
    </message>
</context>
<context>
    <name>ChannelLowerLimitDlg</name>
    <message>
        <source>Lowest Limit</source>
        <translation>Κατώτατο όριο</translation>
    </message>
    <message>
        <source>Synchronously Modify Lowest Limit</source>
        <translation>Ταυτόχρονη τροποποίηση κατώτατου ορίου</translation>
    </message>
    <message>
        <source>Modify Lowest Limit In Current Area</source>
        <translation>Τροποποίηση κατώτατου ορίου στην τρέχουσα περιοχή</translation>
    </message>
</context>
<context>
    <name>ChannelPageBase</name>
    <message>
        <source>Refresh Load Type (Time Out)</source>
        <translation>Ανανέωση τύπου φορτίου (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Refresh Lowest Limit (Time Out)</source>
        <translation>Ανανέωση κατώτατου ορίου (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Refresh Highest Limit (Time Out)</source>
        <translation>Ανανέωση ανώτατου ορίου (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Refresh Switch_On Delay (Time Out)</source>
        <translation>Ανανέωση καθυστέρησης ενεργοποίησης (λήξη χρόνου)</translation>
    </message>
    <message>
        <source>Refresh Protection Delay (Time Out)</source>
        <translation>Ανανέωση καθυστέρησης προστασίας (λήξη χρόνου)</translation>
    </message>
</context>
<context>
    <name>ChannelPatchDlg</name>
    <message>
        <source>Patch</source>
        <translation>Αντιστοίχιση</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Input Dimmer NO:</source>
        <translation>Αρ. ρυθμιστή:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Synchronously Modify Channel No</source>
        <translation>Ταυτόχρονη τροποποίηση αρ. καναλιού</translation>
    </message>
    <message>
        <source>Modify Patch</source>
        <translation>Τροποποίηση αντιστοίχισης</translation>
    </message>
    <message>
        <source>Dimmer NO</source>
        <translation>Αρ. ρυθμιστή</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Αρχικοποίηση</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να τροποποιηθούν. Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>The First Dimmer NO Should Be Less Than The Ending Dimmer NO.</source>
        <translation>Ο πρώτος αριθμός ρυθμιστή πρέπει να είναι μικρότερος από τον τελευταίο.</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Initialization will change patch setup, do you really want to initialize?</source>
        <translation>Η αρχικοποίηση θα αλλάξει την αντιστοίχιση, θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Get Patch Information (Time Out)!</source>
        <translation>Ανάγνωση αντιστοίχισης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Patch Information!</source>
        <translation>Αποτυχία ανάγνωσης αντιστοίχισης!</translation>
    </message>
    <message>
        <source>Save Patch Information (Time Out)!</source>
        <translation>Αποθήκευση αντιστοίχισης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Patch Information!</source>
        <translation>Αποτυχία αποθήκευσης αντιστοίχισης!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Initialize Patch Information (Time Out)!</source>
        <translation>Αρχικοποίηση αντιστοίχισης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Initialize Patch Information!</source>
        <translation>Αποτυχία αρχικοποίησης αντιστοίχισης!</translation>
    </message>
</context>
<context>
    <name>ChannelProtectionDelayDlg</name>
    <message>
        <source>Protection Delay</source>
        <translation>Καθυστέρηση προστασίας</translation>
    </message>
    <message>
        <source>Synchronously Modify Protection Delay</source>
        <translation>Ταυτόχρονη τροποποίηση καθυστέρησης προστασίας</translation>
    </message>
    <message>
        <source>Modify Protection Delay In Current Area</source>
        <translation>Τροποποίηση καθυστέρησης προστασίας στην τρέχουσα περιοχή</translation>
    </message>
    <message>
        <source>Protection Delay(min)</source>
        <translation>Καθυστέρηση προστασίας (λεπτά)</translation>
    </message>
</context>
<context>
    <name>ChannelSettingDlg</name>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Save Load Type (Time Out)!</source>
        <translation>Αποθήκευση τύπου φορτίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Load Type!</source>
        <translation>Αποτυχία αποθήκευσης τύπου φορτίου!</translation>
    </message>
    <message>
        <source>Save Lowest Limit (Time Out)!</source>
        <translation>Αποθήκευση κατώτατου ορίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Lowest Limit!</source>
        <translation>Αποτυχία αποθήκευσης του κατώτατου ορίου!</translation>
    </message>
    <message>
        <source>Save Highest Limit (Time Out)!</source>
        <translation>Αποθήκευση ανώτατου ορίου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Highest Limit!</source>
        <translation>Αποτυχία αποθήκευσης του ανώτατου ορίου!</translation>
    </message>
    <message>
        <source>Save Protection Delay (Time Out)!</source>
        <translation>Αποθήκευση καθυστέρησης προστασίας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Protection Delay!</source>
        <translation>Αποτυχία αποθήκευσης καθυστέρησης προστασίας!</translation>
    </message>
    <message>
        <source>Save Switch On Delay (Time Out)!</source>
        <translation>Αποθήκευση καθυστέρησης ενεργοποίησης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Switch On Delay!</source>
        <translation>Αποτυχία αποθήκευσης καθυστέρησης ενεργοποίησης!</translation>
    </message>
</context>
<context>
    <name>ChannelSwitchOnDelayDlg</name>
    <message>
        <source>Switch On Delay</source>
        <translation>Καθυστέρηση ενεργοποίησης</translation>
    </message>
    <message>
        <source>Synchronously Modify Switch On Delay</source>
        <translation>Ταυτόχρονη τροποποίηση καθυστέρησης ενεργοποίησης</translation>
    </message>
    <message>
        <source>Modify Switch On Delay In Current Area</source>
        <translation>Τροποποίηση καθυστέρησης ενεργοποίησης στην τρέχουσα περιοχή</translation>
    </message>
    <message>
        <source>Switch On Delay(s)</source>
        <translation>Καθυστέρηση ενεργοποίησης (δ)</translation>
    </message>
</context>
<context>
    <name>ChannelTemplate0</name>
    <message>
        <source>Channel Modification</source>
        <translation>Τροποποίηση καναλιού</translation>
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
        <source>Load Type</source>
        <translation>Τύπος φορτίου</translation>
    </message>
    <message>
        <source>Switching On Delay(s)</source>
        <translation>Καθυστέρηση ενεργοποίησης (δ)</translation>
    </message>
    <message>
        <source>Protection Delay(min)</source>
        <translation>Καθυστέρηση προστασίας (λεπτά)</translation>
    </message>
    <message>
        <source>Channel 8 Limit</source>
        <translation>Όριο καναλιού 8</translation>
    </message>
    <message>
        <source>Lowest Limit</source>
        <translation>Κατώτατο όριο</translation>
    </message>
    <message>
        <source>Highest Limit</source>
        <translation>Ανώτατο όριο</translation>
    </message>
    <message>
        <source>Switching On Delay</source>
        <translation>Καθυστέρηση ενεργοποίησης</translation>
    </message>
    <message>
        <source>Protection Delay</source>
        <translation>Καθυστέρηση προστασίας</translation>
    </message>
    <message>
        <source>Test...</source>
        <translation>Δοκιμή...</translation>
    </message>
    <message>
        <source>Auto Release</source>
        <translation>Αυτόματη απελευθέρωση</translation>
    </message>
    <message>
        <source>Please select channel 8!</source>
        <translation>Επιλέξτε το κανάλι 8!</translation>
    </message>
</context>
<context>
    <name>ChannelTemplate1</name>
    <message>
        <source>Channel Modification</source>
        <translation>Τροποποίηση καναλιού</translation>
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
        <source>Load Type</source>
        <translation>Τύπος φορτίου</translation>
    </message>
    <message>
        <source>Lowest Limit</source>
        <translation>Κατώτατο όριο</translation>
    </message>
    <message>
        <source>Highest Limit</source>
        <translation>Ανώτατο όριο</translation>
    </message>
    <message>
        <source>Test...</source>
        <translation>Δοκιμή...</translation>
    </message>
    <message>
        <source>Patch...</source>
        <translation>Αντιστοίχιση...</translation>
    </message>
</context>
<context>
    <name>ChannelTestDlg</name>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>Interval Of Load Test</source>
        <translation>Διάστημα δοκιμής φορτίου</translation>
    </message>
    <message>
        <source>Interval(2~60s):</source>
        <translation>Διάστημα (2~60 δ):</translation>
    </message>
    <message>
        <source>Please Input Device Address And Channel NO</source>
        <translation>Εισαγάγετε τη διεύθυνση της συσκευής και τον αρ. καναλιού</translation>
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
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>(If channel NO is 255,the meaning is broadcast channel)</source>
        <translation>(Αν ο αρ. καναλιού είναι 255, εννοούνται όλα τα κανάλια)</translation>
    </message>
    <message>
        <source>Channel Comment:</source>
        <translation>Σχόλιο καναλιού:</translation>
    </message>
    <message>
        <source>Read Channel Comment</source>
        <translation>Ανάγνωση σχολίου καναλιού</translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation>Τροποποίηση σχολίου καναλιού</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Current Status:</source>
        <translation>Τρέχουσα κατάσταση:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Έναρξη δοκιμής</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Διακοπή δοκιμής</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Lamp List</source>
        <translation>Λίστα λαμπτήρων</translation>
    </message>
    <message>
        <source>The address has been changed,need to refresh!</source>
        <translation>Η διεύθυνση άλλαξε, απαιτείται ανανέωση!</translation>
    </message>
    <message>
        <source>The load test has been started(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Η δοκιμή φορτίου ξεκίνησε (ID υποδικτύου:%1, ID συσκευής:%2, αρ. καναλιού:%3).</translation>
    </message>
    <message>
        <source>The load test has been stopped(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Η δοκιμή φορτίου σταμάτησε (ID υποδικτύου:%1, ID συσκευής:%2, αρ. καναλιού:%3).</translation>
    </message>
    <message>
        <source>The load test has been turned off(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Η δοκιμή φορτίου απενεργοποιήθηκε (ID υποδικτύου:%1, ID συσκευής:%2, αρ. καναλιού:%3).</translation>
    </message>
    <message>
        <source>(ON)</source>
        <translation>(ΑΝΟΙΧΤΟ)</translation>
    </message>
    <message>
        <source>(OFF)</source>
        <translation>(ΚΛΕΙΣΤΟ)</translation>
    </message>
    <message>
        <source>Get Lamp List Information (Time Out)!</source>
        <translation>Ανάγνωση λίστας λαμπτήρων (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get Channel NO.%1 Comment (Time Out)!</source>
        <translation>Ανάγνωση σχολίου καναλιού αρ. %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Modify Channel NO.%1 Comment (Time Out)!</source>
        <translation>Τροποποίηση σχολίου καναλιού αρ. %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Start Test (Time Out)!</source>
        <translation>Έναρξη δοκιμής (λήξη χρόνου)!</translation>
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
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
</TS>
