<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>DmxSequenceSource</name>
    <message>
        <source>Get the number of sequence (Time Out)!</source>
        <translation>Λήψη πλήθους ακολουθιών (λήξη χρόνου)!</translation>
    </message>
</context>
<context>
    <name>SequenceRecords</name>
    <message>
        <source>Unlimited</source>
        <translation>Απεριόριστα</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>SequenceRowsDialog</name>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>SequenceSetupDlg</name>
    <message>
        <source>Sequence Setup</source>
        <translation>Ρύθμιση ακολουθίας</translation>
    </message>
    <message>
        <source>Synchronously Modify Mode</source>
        <translation>Ταυτόχρονη αλλαγή λειτουργίας</translation>
    </message>
    <message>
        <source>Synchronously Modify Times</source>
        <translation>Ταυτόχρονη αλλαγή επαναλήψεων</translation>
    </message>
    <message>
        <source>Synchronously Modify QTY Of Steps</source>
        <translation>Ταυτόχρονη αλλαγή πλήθους βημάτων</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Modify Sequence</source>
        <translation>Αλλαγή ακολουθίας</translation>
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
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Επαναλήψεις</translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation>Πλήθος βημάτων</translation>
    </message>
    <message>
        <source>Save %1th Sequence (Time Out)!</source>
        <translation>Αποθήκευση ακολουθίας %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save %1th Sequence!</source>
        <translation>Αποτυχία αποθήκευσης ακολουθίας %1!</translation>
    </message>
</context>
<context>
    <name>SequenceTemplate0</name>
    <message>
        <source>Sequence NO.</source>
        <translation>Αρ. ακολουθίας</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Επαναλήψεις</translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation>Πλήθος βημάτων</translation>
    </message>
    <message>
        <source>Sequence Information</source>
        <translation>Πληροφορίες ακολουθιών</translation>
    </message>
    <message>
        <source>Current Sequence:</source>
        <translation>Τρέχουσα ακολουθία:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>Αρ. βήματος</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation>Χρόνος βήματος(mm:ss:ms)</translation>
    </message>
    <message>
        <source>Steps Of Current Sequence</source>
        <translation>Βήματα τρέχουσας ακολουθίας</translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation>Τρέχον βήμα:</translation>
    </message>
    <message>
        <source>Run Now</source>
        <translation>Εκτέλεση τώρα</translation>
    </message>
    <message>
        <source>Run Sequence</source>
        <translation>Εκτέλεση ακολουθίας</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Σύνολο περιοχών:</translation>
    </message>
    <message>
        <source>QTY Of Sequences:</source>
        <translation>Πλήθος ακολουθιών:</translation>
    </message>
    <message>
        <source>QTY Of Steps:</source>
        <translation>Πλήθος βημάτων:</translation>
    </message>
    <message>
        <source>Sequence...</source>
        <translation>Ακολουθία...</translation>
    </message>
    <message>
        <source>Sequence Modification</source>
        <translation>Αλλαγή ακολουθίας</translation>
    </message>
    <message>
        <source>Step...</source>
        <translation>Βήμα...</translation>
    </message>
    <message>
        <source>Step Modification</source>
        <translation>Αλλαγή βημάτων</translation>
    </message>
    <message>
        <source>Sequences play scenes one after another to make light shows, mostly through DMX control.</source>
        <translation>Οι ακολουθίες παίζουν σκηνές τη μία μετά την άλλη για φωτιστικά σόου, κυρίως μέσω ελέγχου DMX.</translation>
    </message>
    <message>
        <source>They also serve some other industrial uses, such as security.</source>
        <translation>Εξυπηρετούν και άλλες βιομηχανικές χρήσεις, όπως την ασφάλεια.</translation>
    </message>
    <message>
        <source>Setting up a sequence:</source>
        <translation>Ρύθμιση μιας ακολουθίας:</translation>
    </message>
    <message>
        <source> -	Open the Sequence tab, press the Sequence... button and select the mode:</source>
        <translation> -	Ανοίξτε την καρτέλα Ακολουθία, πατήστε το κουμπί Ακολουθία... και επιλέξτε τη λειτουργία:</translation>
    </message>
    <message>
        <source>Invalid: not used</source>
        <translation>Άκυρη: δεν χρησιμοποιείται</translation>
    </message>
    <message>
        <source>Random: will run the sequence scenes randomly</source>
        <translation>Τυχαία: εκτελεί τις σκηνές της ακολουθίας με τυχαία σειρά</translation>
    </message>
    <message>
        <source>Forward and backward: will run the scenes from first scene to last and then from last to first</source>
        <translation>Εμπρός και πίσω: εκτελεί τις σκηνές από την πρώτη ως την τελευταία και μετά από την τελευταία ως την πρώτη</translation>
    </message>
    <message>
        <source>Backward: will run the scene sequence from last to first</source>
        <translation>Πίσω: εκτελεί την ακολουθία από την τελευταία σκηνή ως την πρώτη</translation>
    </message>
    <message>
        <source>Forward: will run the scene sequence from first to last</source>
        <translation>Εμπρός: εκτελεί την ακολουθία από την πρώτη σκηνή ως την τελευταία</translation>
    </message>
    <message>
        <source>-	Times: the sequence runs without end (&quot;Unlimited&quot;) or from 1 to 99 times.</source>
        <translation>-	Επαναλήψεις: η ακολουθία εκτελείται χωρίς τέλος («Απεριόριστα») ή από 1 έως 99 φορές.</translation>
    </message>
    <message>
        <source>-	QTY Of Steps: the number of scene steps in the sequence.</source>
        <translation>-	Πλήθος βημάτων: ο αριθμός των βημάτων σκηνής της ακολουθίας.</translation>
    </message>
    <message>
        <source>-	Then press Save and Exit.</source>
        <translation>-	Μετά πατήστε Αποθήκευση και Έξοδος.</translation>
    </message>
    <message>
        <source>-	Press Comment to edit the name of the sequence, then Save and Exit.</source>
        <translation>-	Πατήστε Σχόλιο για να αλλάξετε το όνομα της ακολουθίας και μετά Αποθήκευση και Έξοδος.</translation>
    </message>
    <message>
        <source>-	Press Step... to edit every step of the sequence.</source>
        <translation>-	Πατήστε Βήμα... για να αλλάξετε κάθε βήμα της ακολουθίας.</translation>
    </message>
    <message>
        <source>-	Give each step its scene number and its step time (minutes,seconds,and milliseconds).</source>
        <translation>-	Δώστε σε κάθε βήμα τον αριθμό σκηνής και τον χρόνο του (λεπτά, δευτερόλεπτα και χιλιοστά).</translation>
    </message>
    <message>
        <source>-	Click a step to edit it; tick the boxes to give every step the same value.</source>
        <translation>-	Κάντε κλικ σε ένα βήμα για να το αλλάξετε· επιλέξτε τα πλαίσια για να πάρουν όλα τα βήματα την ίδια τιμή.</translation>
    </message>
    <message>
        <source>Remark: some relay modules and some room control units do not support the sequence function.</source>
        <translation>Σημείωση: ορισμένες μονάδες ρελέ και ορισμένες μονάδες ελέγχου δωματίου δεν υποστηρίζουν τις ακολουθίες.</translation>
    </message>
    <message>
        <source>Most sequences can only run in 1 area at the same time.</source>
        <translation>Οι περισσότερες ακολουθίες εκτελούνται μόνο σε 1 περιοχή κάθε φορά.</translation>
    </message>
    <message>
        <source>Please select area firstly.</source>
        <translation>Επιλέξτε πρώτα περιοχή.</translation>
    </message>
    <message>
        <source>Get %1th Sequence (Time Out)!</source>
        <translation>Λήψη ακολουθίας %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get %1th Step (Time Out)!</source>
        <translation>Λήψη βήματος %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Run Now (Time Out)!</source>
        <translation>Εκτέλεση τώρα (λήξη χρόνου)!</translation>
    </message>
</context>
<context>
    <name>SequenceTemplate2</name>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>StepSetupDlg</name>
    <message>
        <source>Step Setup</source>
        <translation>Ρύθμιση βημάτων</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα περιοχή:</translation>
    </message>
    <message>
        <source>Current Sequence:</source>
        <translation>Τρέχουσα ακολουθία:</translation>
    </message>
    <message>
        <source>Synchronously Modify Scene NO</source>
        <translation>Ταυτόχρονη αλλαγή αρ. σκηνής</translation>
    </message>
    <message>
        <source>Synchronously Modify Step Time</source>
        <translation>Ταυτόχρονη αλλαγή χρόνου βήματος</translation>
    </message>
    <message>
        <source>Modify Step Information</source>
        <translation>Αλλαγή πληροφοριών βημάτων</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>Αρ. βήματος</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation>Χρόνος βήματος(mm:ss:ms)</translation>
    </message>
    <message>
        <source>Over allowable time 60 minute</source>
        <translation>Υπέρβαση του επιτρεπτού χρόνου των 60 λεπτών</translation>
    </message>
    <message>
        <source>Save %1th Step (Time Out)!</source>
        <translation>Αποθήκευση βήματος %1 (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save %1th Step!</source>
        <translation>Αποτυχία αποθήκευσης βήματος %1!</translation>
    </message>
    <message>
        <source>Get %1th Scene Comment (Time Out)!</source>
        <translation>Λήψη σχολίου σκηνής %1 (λήξη χρόνου)!</translation>
    </message>
</context>
</TS>
