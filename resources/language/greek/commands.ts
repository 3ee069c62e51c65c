<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>EasyCommandCtrl</name>
    <message>
        <source>Invalid Switch</source>
        <translation>Μη έγκυρος διακόπτης</translation>
    </message>
    <message>
        <source>Scene Switch</source>
        <translation>Διακόπτης σκηνής</translation>
    </message>
    <message>
        <source>Sequence Switch</source>
        <translation>Διακόπτης ακολουθίας</translation>
    </message>
    <message>
        <source>Universal Switch</source>
        <translation>Γενικός διακόπτης</translation>
    </message>
    <message>
        <source>Single Channel Lighting</source>
        <translation>Φωτισμός ενός καναλιού</translation>
    </message>
    <message>
        <source>Curtain Switch</source>
        <translation>Διακόπτης κουρτίνας</translation>
    </message>
    <message>
        <source>SMS Control</source>
        <translation>Έλεγχος SMS</translation>
    </message>
    <message>
        <source>Panel Control</source>
        <translation>Έλεγχος πάνελ</translation>
    </message>
    <message>
        <source>Broadcast Scene</source>
        <translation>Γενική σκηνή</translation>
    </message>
    <message>
        <source>Broadcast Channel</source>
        <translation>Γενικό κανάλι</translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation>Μονάδα ασφαλείας</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Συσκευή αναπαραγωγής ήχου</translation>
    </message>
    <message>
        <source>UPB Channel</source>
        <translation>Κανάλι UPB</translation>
    </message>
    <message>
        <source>UPB Scene</source>
        <translation>Σκηνή UPB</translation>
    </message>
    <message>
        <source>Modbus Coil</source>
        <translation>Πηνίο Modbus</translation>
    </message>
    <message>
        <source>Modbus Holding Register</source>
        <translation>Καταχωρητής διατήρησης Modbus</translation>
    </message>
    <message>
        <source>Dim Up</source>
        <translation>Αύξηση φωτεινότητας</translation>
    </message>
    <message>
        <source>Dim Down</source>
        <translation>Μείωση φωτεινότητας</translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation>HSB RGB</translation>
    </message>
    <message>
        <source>Infrared Control</source>
        <translation>Έλεγχος υπερύθρων</translation>
    </message>
    <message>
        <source>Reverse Control</source>
        <translation>Αντίστροφος έλεγχος</translation>
    </message>
    <message>
        <source>Broadcast Curtain</source>
        <translation>Γενική κουρτίνα</translation>
    </message>
    <message>
        <source>Volume Reduce</source>
        <translation>Μείωση έντασης</translation>
    </message>
    <message>
        <source>Channel Add</source>
        <translation>Επόμενο κανάλι</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Channel Reduce</source>
        <translation>Προηγούμενο κανάλι</translation>
    </message>
    <message>
        <source>Volume Add</source>
        <translation>Αύξηση έντασης</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Τροφοδοσία</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Σίγαση</translation>
    </message>
    <message>
        <source>AV/TV</source>
        <translation>AV/TV</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ΟΚ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Fast Back</source>
        <translation>Γρήγορη επιστροφή</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Γρήγορη προώθηση</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Άνοιγμα/Κλείσιμο</translation>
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
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>Πηγή σήματος</translation>
    </message>
    <message>
        <source>Focus Add</source>
        <translation>Αύξηση εστίασης</translation>
    </message>
    <message>
        <source>Focus Reduce</source>
        <translation>Μείωση εστίασης</translation>
    </message>
    <message>
        <source>Picture Add</source>
        <translation>Μεγέθυνση εικόνας</translation>
    </message>
    <message>
        <source>Picture Reduce</source>
        <translation>Σμίκρυνση εικόνας</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>MCD</source>
        <translation>MCD</translation>
    </message>
    <message>
        <source>Lunary</source>
        <translation>Πλυντήριο</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Μην ενοχλείτε</translation>
    </message>
    <message>
        <source>Command NO:</source>
        <translation>Αρ. εντολής:</translation>
    </message>
    <message>
        <source>Command Type:</source>
        <translation>Τύπος εντολής:</translation>
    </message>
    <message>
        <source>Scene Switch Type:</source>
        <translation>Τύπος σκηνής:</translation>
    </message>
    <message>
        <source>Area NO:</source>
        <translation>Αρ. περιοχής:</translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation>Αρ. σκηνής:</translation>
    </message>
    <message>
        <source>Universal Switch Type:</source>
        <translation>Τύπος γενικού διακόπτη:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Switch Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Δευτερόλεπτα:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Intensity(%):</source>
        <translation>Ένταση(%):</translation>
    </message>
    <message>
        <source>Running Time:</source>
        <translation>Χρόνος μετάβασης:</translation>
    </message>
    <message>
        <source>Curtain:</source>
        <translation>Κουρτίνα:</translation>
    </message>
    <message>
        <source>Panel Control Type:</source>
        <translation>Τύπος ελέγχου πάνελ:</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>Αρ. κλιματιστικού:</translation>
    </message>
    <message>
        <source>Prm4:</source>
        <translation>Prm4:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Prm3:</source>
        <translation>Prm3:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Χρόνος:</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Κλιματιστικό</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Κοινή σκηνή</translation>
    </message>
    <message>
        <source>DALI</source>
        <translation>DALI</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>Τηλεόραση</translation>
    </message>
    <message>
        <source>TVBOX</source>
        <translation>Αποκωδικοποιητής</translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation>IPTV</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>PJT</source>
        <translation>Προβολέας</translation>
    </message>
    <message>
        <source>Hotel Services</source>
        <translation>Υπηρεσίες ξενοδοχείου</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Σημαίες</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Ενδοδαπέδια θέρμανση</translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation>Αρ. ενδοδαπέδιας:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Ταχύτητα ανεμιστήρα:</translation>
    </message>
    <message>
        <source>N/A:</source>
        <translation>Δ/Υ:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Κομμάτι:</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>Αρ. ζώνης:</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Εργασία:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Ένταση ήχου:</translation>
    </message>
    <message>
        <source>please add command no!</source>
        <translation>προσθέστε αριθμό εντολής!</translation>
    </message>
    <message>
        <source>please add command type!</source>
        <translation>προσθέστε τύπο εντολής!</translation>
    </message>
    <message>
        <source>please add area no!</source>
        <translation>προσθέστε αριθμό περιοχής!</translation>
    </message>
    <message>
        <source>please add scene no!</source>
        <translation>προσθέστε αριθμό σκηνής!</translation>
    </message>
    <message>
        <source>please add light or curtain to room!</source>
        <translation>προσθέστε φως ή κουρτίνα στο δωμάτιο!</translation>
    </message>
    <message>
        <source>please add curtain to room!</source>
        <translation>προσθέστε κουρτίνα στο δωμάτιο!</translation>
    </message>
    <message>
        <source>please add function!</source>
        <translation>προσθέστε λειτουργία!</translation>
    </message>
    <message>
        <source>please add security device!</source>
        <translation>προσθέστε συσκευή ασφαλείας!</translation>
    </message>
    <message>
        <source>please add audio player to room!</source>
        <translation>προσθέστε συσκευή αναπαραγωγής ήχου στο δωμάτιο!</translation>
    </message>
    <message>
        <source>please add hsl light to room!</source>
        <translation>προσθέστε φως HSL στο δωμάτιο!</translation>
    </message>
    <message>
        <source>(Minutes)</source>
        <translation>(Λεπτά)</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(Δευτερόλεπτα)</translation>
    </message>
</context>
</TS>
