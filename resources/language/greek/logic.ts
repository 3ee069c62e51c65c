<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>ConditionKind</name>
    <message>
        <source>Off</source>
        <translation>Κλειστό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ανοιχτό</translation>
    </message>
</context>
<context>
    <name>FlagKind</name>
    <message>
        <source>Save Comment</source>
        <translation>Αποθήκευση σχολίου</translation>
    </message>
    <message>
        <source>(200~240)</source>
        <translation>(200~240)</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Flag NO:</source>
        <translation>Αρ. σημαίας:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>LogicPageBase</name>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Relay 1 %1</source>
        <translation>Ρελέ 1 %1</translation>
    </message>
    <message>
        <source>Relay 2 %1</source>
        <translation>Ρελέ 2 %1</translation>
    </message>
    <message>
        <source>Relay 3 %1</source>
        <translation>Ρελέ 3 %1</translation>
    </message>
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
        <source>Logic</source>
        <translation>Λογική</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Input Logic NO From:</source>
        <translation>Λογική αρ. από:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Logic NO.</source>
        <translation>Λογική αρ.</translation>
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
        <source>Invalid</source>
        <translation>Άκυρη</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Έγκυρη</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Logic Status:</source>
        <translation>Κατάσταση λογικής:</translation>
    </message>
    <message>
        <source>Modify Logic Status Synchronously</source>
        <translation>Ταυτόχρονη αλλαγή κατάστασης λογικών</translation>
    </message>
    <message>
        <source>Condition Status</source>
        <translation>Κατάσταση συνθήκης</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Εντολές</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>NO.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Refresh Command</source>
        <translation>Ανανέωση εντολών</translation>
    </message>
    <message>
        <source>Modify Command</source>
        <translation>Τροποποίηση εντολών</translation>
    </message>
    <message>
        <source>Edit Condition</source>
        <translation>Επεξεργασία συνθήκης</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Σχέση</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ΚΑΙ</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>Ή</translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation>Καθυστέρηση (ωω:λλ:δδ):</translation>
    </message>
    <message>
        <source>Refresh Logic</source>
        <translation>Ανανέωση λογικής</translation>
    </message>
    <message>
        <source>Save Logic</source>
        <translation>Αποθήκευση λογικής</translation>
    </message>
    <message>
        <source>The relation has been changed!</source>
        <translation>Η σχέση άλλαξε!</translation>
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
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να αλλάξουν. Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>The comment of flagA can not be empty!</source>
        <translation>Το σχόλιο της σημαίας A δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>The comment of flagB can not be empty!</source>
        <translation>Το σχόλιο της σημαίας B δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Please select logic status!</source>
        <translation>Επιλέξτε κατάσταση λογικής!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Λήψη έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Save Logic Status (Time Out)!</source>
        <translation>Αποθήκευση κατάστασης λογικών (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Logic Status!</source>
        <translation>Αποτυχία αποθήκευσης κατάστασης λογικών!</translation>
    </message>
    <message>
        <source>Save Logic Comment (Time Out)!</source>
        <translation>Αποθήκευση σχολίου λογικής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Logic Comment!</source>
        <translation>Αποτυχία αποθήκευσης σχολίου λογικής!</translation>
    </message>
    <message>
        <source>Save Flag NO.%1 Comment (Time Out)!</source>
        <translation>Αποθήκευση σχολίου σημαίας αρ. %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Flag NO.%1 Comment!</source>
        <translation>Αποτυχία αποθήκευσης σχολίου σημαίας αρ. %1!</translation>
    </message>
    <message>
        <source>Get Flag Comment (Time Out)!</source>
        <translation>Λήψη σχολίου σημαίας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Flag Comment!</source>
        <translation>Αποτυχία λήψης σχολίου σημαίας!</translation>
    </message>
    <message>
        <source>Get Logic Status (Time Out)!</source>
        <translation>Λήψη κατάστασης λογικών (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Logic Status!</source>
        <translation>Αποτυχία λήψης κατάστασης λογικών!</translation>
    </message>
    <message>
        <source>Get %1th Logic Comment (Time Out)!</source>
        <translation>Λήψη σχολίου λογικής %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get %1th Logic Comment!</source>
        <translation>Αποτυχία λήψης σχολίου της λογικής %1!</translation>
    </message>
    <message>
        <source>Get Edit Condition (Time Out)!</source>
        <translation>Λήψη συνθήκης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Edit Condition!</source>
        <translation>Αποτυχία λήψης συνθήκης!</translation>
    </message>
    <message>
        <source>Get Condition Status (Time Out)!</source>
        <translation>Λήψη κατάστασης συνθήκης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Condition Status!</source>
        <translation>Αποτυχία λήψης κατάστασης συνθήκης!</translation>
    </message>
    <message>
        <source>Running time is %1 seconds</source>
        <translation>Χρόνος λειτουργίας %1 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Flag A NO.%1 is %2</source>
        <translation>Σημαία A αρ. %1 είναι %2</translation>
    </message>
    <message>
        <source>Flag B NO.%1 is %2</source>
        <translation>Σημαία B αρ. %1 είναι %2</translation>
    </message>
    <message>
        <source>Current time:%1,%2</source>
        <translation>Τρέχουσα ώρα:%1,%2</translation>
    </message>
    <message>
        <source>Refresh Command (Time Out)!</source>
        <translation>Ανανέωση εντολών (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Save Logic (Time Out)!</source>
        <translation>Αποθήκευση λογικής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Logic!</source>
        <translation>Αποτυχία αποθήκευσης λογικής!</translation>
    </message>
    <message>
        <source>Failed To Save The Flags Of The App Project!</source>
        <translation>Αποτυχία αποθήκευσης των σημαιών στο έργο της εφαρμογής!</translation>
    </message>
    <message>
        <source>Relay 1</source>
        <translation>Ρελέ 1</translation>
    </message>
    <message>
        <source>The relay 1 has been changed!</source>
        <translation>Το ρελέ 1 άλλαξε!</translation>
    </message>
    <message>
        <source>Relay 2</source>
        <translation>Ρελέ 2</translation>
    </message>
    <message>
        <source>The relay 2 has been changed!</source>
        <translation>Το ρελέ 2 άλλαξε!</translation>
    </message>
    <message>
        <source>Relay 3</source>
        <translation>Ρελέ 3</translation>
    </message>
    <message>
        <source>The relay 3 has been changed!</source>
        <translation>Το ρελέ 3 άλλαξε!</translation>
    </message>
    <message>
        <source>Flag A</source>
        <translation>Σημαία A</translation>
    </message>
    <message>
        <source>The flag A has been changed!</source>
        <translation>Η σημαία A άλλαξε!</translation>
    </message>
    <message>
        <source>Flag B</source>
        <translation>Σημαία B</translation>
    </message>
    <message>
        <source>The flag B has been changed!</source>
        <translation>Η σημαία B άλλαξε!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>The time has been changed!</source>
        <translation>Η ώρα άλλαξε!</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Εβδομάδα</translation>
    </message>
    <message>
        <source>The week has been changed!</source>
        <translation>Η εβδομάδα άλλαξε!</translation>
    </message>
    <message>
        <source>Set Function</source>
        <translation>Ρύθμιση λειτουργίας</translation>
    </message>
</context>
<context>
    <name>SetFunctionBase</name>
    <message>
        <source>Set Function</source>
        <translation>Ρύθμιση λειτουργίας</translation>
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
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Get Sensor Status (Time Out)!</source>
        <translation>Ανάγνωση κατάστασης αισθητήρα (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>13 In 1 Sensors</source>
        <translation>Αισθητήρες 13 σε 1</translation>
    </message>
    <message>
        <source>Motion Sensor</source>
        <translation>Αισθητήρας κίνησης</translation>
    </message>
    <message>
        <source>Flag A</source>
        <translation>Σημαία A</translation>
    </message>
    <message>
        <source>LUX Meter</source>
        <translation>Φωτόμετρο</translation>
    </message>
    <message>
        <source>Flag B</source>
        <translation>Σημαία B</translation>
    </message>
    <message>
        <source>Time Point</source>
        <translation>Χρονικό σημείο</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Εβδομάδα</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Digital Input 4</source>
        <translation>Ψηφιακή είσοδος 4</translation>
    </message>
    <message>
        <source>Digital Input 3</source>
        <translation>Ψηφιακή είσοδος 3</translation>
    </message>
    <message>
        <source>Digital Input 2</source>
        <translation>Ψηφιακή είσοδος 2</translation>
    </message>
    <message>
        <source>Digital Input 1</source>
        <translation>Ψηφιακή είσοδος 1</translation>
    </message>
    <message>
        <source>Relay Status 3</source>
        <translation>Κατάσταση ρελέ 3</translation>
    </message>
    <message>
        <source>Relay Status 2</source>
        <translation>Κατάσταση ρελέ 2</translation>
    </message>
    <message>
        <source>Relay Status 1</source>
        <translation>Κατάσταση ρελέ 1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Relay 1</source>
        <translation>Ρελέ 1</translation>
    </message>
    <message>
        <source>Relay 2</source>
        <translation>Ρελέ 2</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Υγρασία</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Θόρυβος</translation>
    </message>
    <message>
        <source>ECO2</source>
        <translation>ECO2</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>Temperature1</source>
        <translation>Θερμοκρασία1</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Θερμοκρασία2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>Θερμοκρασία3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>Θερμοκρασία4</translation>
    </message>
    <message>
        <source>Voltage1</source>
        <translation>Τάση1</translation>
    </message>
    <message>
        <source>Current1</source>
        <translation>Ρεύμα1</translation>
    </message>
    <message>
        <source>Voltage2</source>
        <translation>Τάση2</translation>
    </message>
    <message>
        <source>Current2</source>
        <translation>Ρεύμα2</translation>
    </message>
    <message>
        <source>Voltage3</source>
        <translation>Τάση3</translation>
    </message>
    <message>
        <source>Current3</source>
        <translation>Ρεύμα3</translation>
    </message>
    <message>
        <source>Voltage4</source>
        <translation>Τάση4</translation>
    </message>
    <message>
        <source>Current4</source>
        <translation>Ρεύμα4</translation>
    </message>
    <message>
        <source>10 In 1 Sensors</source>
        <translation>Αισθητήρες 10 σε 1</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Κατεύθυνση</translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Πληρότητα</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <source>Temperature5</source>
        <translation>Θερμοκρασία5</translation>
    </message>
    <message>
        <source>Temperature6</source>
        <translation>Θερμοκρασία6</translation>
    </message>
    <message>
        <source>Digital Input 5</source>
        <translation>Ψηφιακή είσοδος 5</translation>
    </message>
    <message>
        <source>Digital Input 6</source>
        <translation>Ψηφιακή είσοδος 6</translation>
    </message>
    <message>
        <source>Gas 1</source>
        <translation>Αέριο 1</translation>
    </message>
    <message>
        <source>Gas 2</source>
        <translation>Αέριο 2</translation>
    </message>
</context>
<context>
    <name>TimeKind</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Ανατολή</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Δύση</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Pray-Sunrise</source>
        <translation>Προσευχή-Ανατολή</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isha</translation>
    </message>
    <message>
        <source>At Point</source>
        <translation>Στο σημείο</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Πριν</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Μετά</translation>
    </message>
    <message>
        <source>Start Select Mode:</source>
        <translation>Τρόπος έναρξης:</translation>
    </message>
    <message>
        <source>End Select Mode:</source>
        <translation>Τρόπος τέλους:</translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Επιλογή τρόπου:</translation>
    </message>
</context>
<context>
    <name>WeekKind</name>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
</context>
</TS>
