<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>SecurityAdvancedDlg</name>
    <message>
        <source>9th line of defence activate after</source>
        <translation>Η 9η γραμμή άμυνας ενεργοποιείται μετά από</translation>
    </message>
    <message>
        <source>10th line of defence activate after</source>
        <translation>Η 10η γραμμή άμυνας ενεργοποιείται μετά από</translation>
    </message>
    <message>
        <source>9th Defence</source>
        <translation>9η άμυνα</translation>
    </message>
    <message>
        <source>10th Defence</source>
        <translation>10η άμυνα</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Διακοπές</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Νύχτα</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Εκτός σπιτιού</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>When all settings before still can not help you out of danger,you can start the ninth and tenth grade level protection,each level can be set to 32 goals.</source>
        <translation>Όταν καμία από τις προηγούμενες ρυθμίσεις δεν σας βγάζει από τον κίνδυνο, μπορείτε να ενεργοποιήσετε την προστασία ένατου και δέκατου επιπέδου· κάθε επίπεδο δέχεται έως 32 στόχους.</translation>
    </message>
    <message>
        <source>Target From</source>
        <translation>Στόχοι από</translation>
    </message>
    <message>
        <source>M of alarm</source>
        <translation>λεπτά συναγερμού</translation>
    </message>
    <message>
        <source>When alarm in</source>
        <translation>Με συναγερμό σε</translation>
    </message>
    <message>
        <source>S of panic</source>
        <translation>δευτ. πανικού</translation>
    </message>
    <message>
        <source>Get Defence Setting (Time Out)!</source>
        <translation>Ανάγνωση ρύθμισης άμυνας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Defence Setting!</source>
        <translation>Αποτυχία ανάγνωσης ρύθμισης άμυνας!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>SecurityAlarmDlg</name>
    <message>
        <source>Once alarm,the device triggers different goals according to the type of alarm,each type can be set.</source>
        <translation>Σε συναγερμό η συσκευή ενεργοποιεί διαφορετικούς στόχους ανάλογα με τον τύπο συναγερμού· κάθε τύπος ρυθμίζεται χωριστά.</translation>
    </message>
    <message>
        <source>Alarm Target From</source>
        <translation>Στόχοι συναγερμού από</translation>
    </message>
</context>
<context>
    <name>SecurityArmingDlg</name>
    <message>
        <source>Away</source>
        <translation>Εκτός σπιτιού</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Νύχτα</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Νύχτα με επισκέπτες</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Ρύθμιση χρονισμού</translation>
    </message>
    <message>
        <source>Auto Arming</source>
        <translation>Αυτόματη όπλιση</translation>
    </message>
    <message>
        <source>Auto Disarming</source>
        <translation>Αυτόματος αφοπλισμός</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Trigger When Leaving</source>
        <translation>Ενεργοποίηση κατά την έξοδο</translation>
    </message>
    <message>
        <source>Different types of arming can set different goals,each type can be set up to 32 targets.</source>
        <translation>Κάθε τύπος όπλισης έχει δικούς του στόχους· κάθε τύπος δέχεται έως 32 στόχους.</translation>
    </message>
    <message>
        <source>Arming Target From</source>
        <translation>Στόχοι όπλισης από</translation>
    </message>
    <message>
        <source>Get Delay Setting (Time Out)!</source>
        <translation>Ανάγνωση χρονισμού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get Trigger Status (Time Out)!</source>
        <translation>Ανάγνωση κατάστασης ενεργοποίησης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>SecurityAutoDialOutDlg</name>
    <message>
        <source>Get Auto Dial Target (Time Out)!</source>
        <translation>Ανάγνωση αυτόματης κλήσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get SMS Module Address (Time Out)!</source>
        <translation>Ανάγνωση διεύθυνσης μονάδας SMS (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get Message Module (Time Out)!</source>
        <translation>Ανάγνωση μονάδας μηνυμάτων (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Auto Dial Out Target From</source>
        <translation>Αυτόματη κλήση, στόχοι από</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Device can automatically dial and send out sms when needed,automatic dialing can be set up to 8 targets.</source>
        <translation>Η συσκευή μπορεί να καλεί και να στέλνει SMS αυτόματα όταν χρειάζεται· η αυτόματη κλήση δέχεται έως 8 στόχους.</translation>
    </message>
    <message>
        <source>SMS Module Address</source>
        <translation>Διεύθυνση μονάδας SMS</translation>
    </message>
    <message>
        <source>Subnet ID Of SMS Module:</source>
        <translation>ID υποδικτύου μονάδας SMS:</translation>
    </message>
    <message>
        <source>Device ID Of SMS Module:</source>
        <translation>ID συσκευής μονάδας SMS:</translation>
    </message>
    <message>
        <source>Message Module</source>
        <translation>Μονάδα μηνυμάτων</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Message NO</source>
        <translation>Μήνυμα αρ.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>SecurityCommandDlg</name>
    <message>
        <source>Current Status:</source>
        <translation>Τρέχουσα κατάσταση:</translation>
    </message>
    <message>
        <source>Target Command</source>
        <translation>Εντολή στόχου</translation>
    </message>
    <message>
        <source>Current Area NO:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
</context>
<context>
    <name>SecurityTargetPage</name>
    <message>
        <source>VACATION ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΔΙΑΚΟΠΩΝ</translation>
    </message>
    <message>
        <source>AWAY ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΑΠΟΥΣΙΑΣ</translation>
    </message>
    <message>
        <source>NIGHT ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΝΥΧΤΑΣ</translation>
    </message>
    <message>
        <source>NIGHT_G ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΝΥΧΤΑΣ_Ε</translation>
    </message>
    <message>
        <source>DAY ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΗΜΕΡΑΣ</translation>
    </message>
    <message>
        <source>SIREN ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΣΕΙΡΗΝΑΣ</translation>
    </message>
    <message>
        <source>POWER ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΤΡΟΦΟΔΟΣΙΑΣ</translation>
    </message>
    <message>
        <source>TEMPE ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΘΕΡΜΟΚΡΑΣΙΑΣ</translation>
    </message>
    <message>
        <source>FIRE ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΦΩΤΙΑΣ</translation>
    </message>
    <message>
        <source>GAS ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΑΕΡΙΟΥ</translation>
    </message>
    <message>
        <source>PANIC ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΠΑΝΙΚΟΥ</translation>
    </message>
    <message>
        <source>EMERGENCY ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΕΚΤΑΚΤΗΣ ΑΝΑΓΚΗΣ</translation>
    </message>
    <message>
        <source>CURREN ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΡΕΥΜΑΤΟΣ</translation>
    </message>
    <message>
        <source>ALARM RESET</source>
        <translation>ΕΠΑΝΑΦΟΡΑ ΣΥΝΑΓΕΡΜΟΥ</translation>
    </message>
    <message>
        <source>VACATION ARM</source>
        <translation>ΟΠΛΙΣΗ ΔΙΑΚΟΠΩΝ</translation>
    </message>
    <message>
        <source>AWAY ARM</source>
        <translation>ΟΠΛΙΣΗ ΑΠΟΥΣΙΑΣ</translation>
    </message>
    <message>
        <source>NIGHT ARM</source>
        <translation>ΟΠΛΙΣΗ ΝΥΧΤΑΣ</translation>
    </message>
    <message>
        <source>NIGHT_G ARM</source>
        <translation>ΟΠΛΙΣΗ ΝΥΧΤΑΣ_Ε</translation>
    </message>
    <message>
        <source>DAY ARM</source>
        <translation>ΟΠΛΙΣΗ ΗΜΕΡΑΣ</translation>
    </message>
    <message>
        <source>DISARM ARM</source>
        <translation>ΑΦΟΠΛΙΣΗ</translation>
    </message>
    <message>
        <source>ERROE ARM</source>
        <translation>ΣΦΑΛΜΑ ΟΠΛΙΣΗΣ</translation>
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
        <source>Area:</source>
        <translation>Περιοχή:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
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
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη και δεν μπορούν να τροποποιηθούν. Διαβάστε τα ξανά!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Ανάγνωση έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>FIRE ALARM GAS ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΦΩΤΙΑΣ ΣΥΝΑΓΕΡΜΟΣ ΑΕΡΙΟΥ</translation>
    </message>
</context>
</TS>
