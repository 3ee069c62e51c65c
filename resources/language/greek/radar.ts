<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>Get Firmware Version NO (Time Out)!</source>
        <translation>Λήψη αριθμού έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Firmware Version NO!</source>
        <translation>Αποτυχία λήψης αριθμού έκδοσης υλικολογισμικού!</translation>
    </message>
    <message>
        <source>Get Basic Setting (Time Out)!</source>
        <translation>Λήψη βασικής ρύθμισης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Basic Setting!</source>
        <translation>Αποτυχία λήψης βασικής ρύθμισης!</translation>
    </message>
    <message>
        <source>Get Motion Sensitivity (Time Out)!</source>
        <translation>Λήψη ευαισθησίας κίνησης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Motion Sensitivity!</source>
        <translation>Αποτυχία λήψης ευαισθησίας κίνησης!</translation>
    </message>
    <message>
        <source>Get Stationary Sensitivity (Time Out)!</source>
        <translation>Λήψη ευαισθησίας στάσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Stationary Sensitivity!</source>
        <translation>Αποτυχία λήψης ευαισθησίας στάσης!</translation>
    </message>
    <message>
        <source>Get Stationary Energy Coefficient (Time Out)!</source>
        <translation>Λήψη συντελεστή ενέργειας στάσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Stationary Energy Coefficient!</source>
        <translation>Αποτυχία λήψης συντελεστή ενέργειας στάσης!</translation>
    </message>
    <message>
        <source>Factory Reset (Time Out)!</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Factory Reset!</source>
        <translation>Αποτυχία επαναφοράς εργοστασιακών ρυθμίσεων!</translation>
    </message>
    <message>
        <source>Save Basic Setting (Time Out)!</source>
        <translation>Αποθήκευση βασικής ρύθμισης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Basic Setting!</source>
        <translation>Αποτυχία αποθήκευσης βασικής ρύθμισης!</translation>
    </message>
    <message>
        <source>Save Motion Sensitivity (Time Out)!</source>
        <translation>Αποθήκευση ευαισθησίας κίνησης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Motion Sensitivity!</source>
        <translation>Αποτυχία αποθήκευσης ευαισθησίας κίνησης!</translation>
    </message>
    <message>
        <source>Save Stationary Sensitivity (Time Out)!</source>
        <translation>Αποθήκευση ευαισθησίας στάσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Stationary Sensitivity!</source>
        <translation>Αποτυχία αποθήκευσης ευαισθησίας στάσης!</translation>
    </message>
    <message>
        <source>Save Stationary Energy Coefficient (Time Out)!</source>
        <translation>Αποθήκευση συντελεστή ενέργειας στάσης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Stationary Energy Coefficient!</source>
        <translation>Αποτυχία αποθήκευσης συντελεστή ενέργειας στάσης!</translation>
    </message>
    <message>
        <source>Motion Sensitivity</source>
        <translation>Ευαισθησία κίνησης</translation>
    </message>
    <message>
        <source>Stationary Sensitivity</source>
        <translation>Ευαισθησία στάσης</translation>
    </message>
    <message>
        <source>Stationary Energy Coefficient</source>
        <translation>Συντελεστής ενέργειας στάσης</translation>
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
        <source>System Setting</source>
        <translation>Ρύθμιση συστήματος</translation>
    </message>
    <message>
        <source>Firmware Version NO:</source>
        <translation>Αρ. έκδοσης υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Επαναφορά εργοστασίου</translation>
    </message>
    <message>
        <source>Basic Setting</source>
        <translation>Βασική ρύθμιση</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Ανίχνευση παρουσίας</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Minimize Distance For Stationary Detection:</source>
        <translation>Ελάχιστη απόσταση ανίχνευσης στάσης:</translation>
    </message>
    <message>
        <source>Maximum Distance For Stationary Detection:</source>
        <translation>Μέγιστη απόσταση ανίχνευσης στάσης:</translation>
    </message>
    <message>
        <source>Minimize Distance For Motion Detection:</source>
        <translation>Ελάχιστη απόσταση ανίχνευσης κίνησης:</translation>
    </message>
    <message>
        <source>Maximum Distance For Motion Detection:</source>
        <translation>Μέγιστη απόσταση ανίχνευσης κίνησης:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Χρόνος καθυστέρησης:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(δ)</translation>
    </message>
    <message>
        <source>Report Radar Target Information</source>
        <translation>Πληροφορίες στόχων ραντάρ</translation>
    </message>
    <message>
        <source>Motion Target Distance:</source>
        <translation>Απόσταση κινούμενου στόχου:</translation>
    </message>
    <message>
        <source>Motion Target Energy:</source>
        <translation>Ενέργεια κινούμενου στόχου:</translation>
    </message>
    <message>
        <source>Stationary Target Distance:</source>
        <translation>Απόσταση στάσιμου στόχου:</translation>
    </message>
    <message>
        <source>Stationary Target Energy:</source>
        <translation>Ενέργεια στάσιμου στόχου:</translation>
    </message>
    <message>
        <source>Maximum Motion Distance:</source>
        <translation>Μέγιστη απόσταση κίνησης:</translation>
    </message>
    <message>
        <source>Maximum Stationary Distance:</source>
        <translation>Μέγιστη απόσταση στάσης:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Προηγμένη ρύθμιση</translation>
    </message>
    <message>
        <source>The lower the motion and stationary sensitivity values,the easier it is to trigger the response,</source>
        <translation>Όσο χαμηλότερες οι τιμές ευαισθησίας κίνησης και στάσης, τόσο ευκολότερα ενεργοποιείται η απόκριση,</translation>
    </message>
    <message>
        <source>the lower the energy coefficient value,the easier it is to trigger the response.</source>
        <translation>όσο χαμηλότερος ο συντελεστής ενέργειας, τόσο ευκολότερα ενεργοποιείται η απόκριση.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Γράφημα</translation>
    </message>
    <message>
        <source>Motion Energy/Distance</source>
        <translation>Ενέργεια κίνησης/απόσταση</translation>
    </message>
    <message>
        <source>Motion Energy</source>
        <translation>Ενέργεια κίνησης</translation>
    </message>
    <message>
        <source>Stationary Energy/Distance</source>
        <translation>Ενέργεια στάσης/απόσταση</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>All parameters of this page will be restored to factory settings,are you sure?</source>
        <translation>Όλες οι παράμετροι αυτής της σελίδας θα επανέλθουν στις εργοστασιακές ρυθμίσεις. Είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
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
        <source>None</source>
        <translation>Κανένας</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Occ</source>
        <translation>Κατειλ</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη, δεν μπορούν να τροποποιηθούν. Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Stationary Energy</source>
        <translation>Ενέργεια στάσης</translation>
    </message>
</context>
</TS>
