<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Goliți</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Salvați ieșirea</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Ascundeți jurnalul</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Aplicația de actualizare firmware Strobix: jurnal</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Mesaje din jurnal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Fișierul „%1”&lt;br/&gt;nu poate fi deschis pentru scriere.&lt;br/&gt;&lt;br/&gt;Ieșirea jurnalului &lt;b&gt;nu&lt;/b&gt; a putut fi salvată!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Salvați ieșirea jurnalului</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fișiere text (*.txt);;Toate fișierele (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Aplicația de actualizare firmware Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Actualizare firmware: ștergere %1 %</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Actualizare firmware: scriere %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Citire și verificare %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Citire și verificare: dispozitivul nu răspunde</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Actualizare firmware: dispozitivul nu răspunde</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Citire și verificare: oprite</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Actualizare firmware: oprită</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Citire și verificare</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Gata. Deconectați cablul USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware-ul diferă</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Versiune firmware:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Actualizați dispozitivul
urmând pașii de mai jos.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Opriți dispozitivul</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Țineți apăsat butonul cel
    mai din dreapta de sub
    afișaj și apăsați butonul
    TEST timp de 1 secundă</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Conectați cablul USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Clic aici: începeți actualizarea</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Cablul USB trebuie să aibă o mufă „Micro B” și o mufă „Type A”.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Dispozitiv conectat: %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Dispozitiv conectat: %1, cu versiunea de firmware %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Dispozitiv conectat: %1, cu versiune de firmware necunoscută.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Mod simulator</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Mod depanare</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Este conectat un dispozitiv în modul de actualizare, dar acest computer nu permite aplicației să îl deschidă. Instalați regula udev (consultați README), apoi reconectați dispozitivul.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Sunt conectate mai multe dispozitive în modul de actualizare. Conectați doar unul.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>A fost găsit un dispozitiv, dar nu a putut fi citit (%1). Deconectați-l și reluați de la pasul 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Acest dispozitiv nu este un %1, așa că această aplicație nu îl poate actualiza.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Înregistrarea de produs a acestui dispozitiv este goală, așa că această aplicație nu îl poate actualiza.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Actualizarea nu s-a finalizat (%1). Faceți clic pe buton pentru a încerca din nou.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmware-ul a fost scris. Treceți din nou dispozitivul în modul de actualizare (pașii 1–3), pentru ca aplicația să îl poată verifica.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Firmware-ul citit din dispozitiv diferă de cel inclus în aplicație. Faceți clic pe buton pentru a actualiza din nou.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Firmware-ul nu a putut fi citit din dispozitiv pentru verificare. Treceți din nou dispozitivul în modul de actualizare (pașii 1–3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Dispozitivul nu mai răspunde de 30 de secunde. Deconectați-l, apoi reluați de la pasul 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Aplicația s-a oprit. Închideți-o și porniți-o din nou pentru a continua.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Dispozitivul a fost schimbat înainte de începerea scrierii; nu s-a scris nimic.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Aplicația nu poate rula dfu-util (%1), așa că nu poate comunica cu niciun dispozitiv. Setați TMPDIR la un director care permite rularea programelor, apoi porniți din nou aplicația.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Nu este conectat niciun dispozitiv, așa că nu s-a scris nimic. Conectați dispozitivul în modul de actualizare (pașii 1–3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Opriți scrierea firmware-ului? Dispozitivul va trebui apoi actualizat din nou.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Continuați scrierea</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Opriți scrierea</translation>
    </message>
</context>
</TS>
