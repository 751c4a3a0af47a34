<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Αποθήκευση εξόδου</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Απόκρυψη αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Πρόγραμμα ενημέρωσης υλικολογισμικού Strobix: αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Μηνύματα αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Το αρχείο «%1»&lt;br/&gt;δεν μπορεί να ανοίξει για εγγραφή.&lt;br/&gt;&lt;br/&gt;Η έξοδος του αρχείου καταγραφής &lt;b&gt;δεν&lt;/b&gt; ήταν δυνατό να αποθηκευτεί!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Αποθήκευση εξόδου αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Αρχεία κειμένου (*.txt);;Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Πρόγραμμα ενημέρωσης υλικολογισμικού Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Ενημέρωση υλικολογισμικού: διαγραφή %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Ενημέρωση υλικολογισμικού: εγγραφή %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Ανάγνωση και επαλήθευση %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Ανάγνωση και επαλήθευση: καμία απόκριση από τη συσκευή</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Ενημέρωση υλικολογισμικού: καμία απόκριση από τη συσκευή</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Ανάγνωση και επαλήθευση: διακόπηκε</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Ενημέρωση υλικολογισμικού: διακόπηκε</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Ανάγνωση και επαλήθευση</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Τέλος. Αποσυνδέστε το καλώδιο USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Το υλικολογισμικό διαφέρει</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Έκδοση υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Ενημερώστε τη συσκευή
με τα παρακάτω βήματα.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Σβήστε τη συσκευή</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Με πατημένο το πιο δεξί
    κουμπί κάτω από την
    οθόνη, πατήστε το κουμπί
    TEST για 1 δευτερόλεπτο</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Συνδέστε το καλώδιο USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Κλικ εδώ: έναρξη ενημέρωσης</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Το καλώδιο USB πρέπει να έχει ένα βύσμα «Micro B» και ένα βύσμα «Type A».</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Συνδέθηκε συσκευή %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Συνδέθηκε συσκευή %1 με έκδοση υλικολογισμικού %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Συνδέθηκε συσκευή %1 με άγνωστη έκδοση υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Λειτουργία εξομοιωτή</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Λειτουργία αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Συνδέθηκε συσκευή σε λειτουργία ενημέρωσης, αλλά ο υπολογιστής δεν αφήνει το πρόγραμμα να την ανοίξει. Εγκαταστήστε τον κανόνα udev (βλ. README) και επανασυνδέστε την.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Περισσότερες από μία συσκευές είναι συνδεδεμένες σε λειτουργία ενημέρωσης. Συνδέστε μόνο μία.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Βρέθηκε μια συσκευή, αλλά δεν ήταν δυνατή η ανάγνωσή της (%1). Αποσυνδέστε την και ξεκινήστε ξανά από το βήμα 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Αυτή η συσκευή δεν είναι %1, επομένως αυτό το πρόγραμμα δεν μπορεί να την ενημερώσει.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Τα στοιχεία προϊόντος αυτής της συσκευής είναι κενά, επομένως αυτό το πρόγραμμα δεν μπορεί να την ενημερώσει.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Η ενημέρωση δεν ολοκληρώθηκε (%1). Κάντε κλικ στο κουμπί για να δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Το υλικολογισμικό γράφτηκε. Θέστε ξανά τη συσκευή σε λειτουργία ενημέρωσης (βήματα 1–3), ώστε το πρόγραμμα να μπορέσει να το ελέγξει.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Το υλικολογισμικό που διαβάστηκε από τη συσκευή διαφέρει από αυτό που περιέχει το πρόγραμμα. Κάντε κλικ στο κουμπί για να γίνει ξανά η ενημέρωση.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Δεν ήταν δυνατή η ανάγνωση του υλικολογισμικού από τη συσκευή για έλεγχο. Θέστε ξανά τη συσκευή σε λειτουργία ενημέρωσης (βήματα 1–3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Η συσκευή δεν αποκρίνεται εδώ και 30 δευτερόλεπτα. Αποσυνδέστε την και ξεκινήστε ξανά από το βήμα 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Το πρόγραμμα σταμάτησε. Κλείστε το και ξεκινήστε το ξανά για να συνεχίσετε.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Η συσκευή αντικαταστάθηκε πριν ξεκινήσει η εγγραφή· δεν γράφτηκε τίποτα.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Το πρόγραμμα δεν μπορεί να εκτελέσει το dfu-util (%1), άρα δεν μπορεί να φτάσει σε συσκευή. Ορίστε το TMPDIR σε κατάλογο όπου επιτρέπεται η εκτέλεση προγραμμάτων και επανεκκινήστε το πρόγραμμα.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Δεν είναι συνδεδεμένη καμία συσκευή, επομένως δεν γράφτηκε τίποτα. Συνδέστε τη συσκευή σε λειτουργία ενημέρωσης (βήματα 1–3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Να διακοπεί η εγγραφή του υλικολογισμικού; Τότε η συσκευή θα χρειαστεί ξανά ενημέρωση.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Συνέχιση εγγραφής</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>Διακοπή εγγραφής (&amp;S)</translation>
    </message>
</context>
</TS>
