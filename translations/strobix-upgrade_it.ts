<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Salva output</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Nascondi registro</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Programma di aggiornamento firmware Strobix: registro</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Messaggi del registro</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Impossibile aprire il file “%1”&lt;br/&gt;in scrittura.&lt;br/&gt;&lt;br/&gt;Il registro &lt;b&gt;non&lt;/b&gt; è stato salvato!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Salva registro</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Programma di aggiornamento firmware Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Aggiornamento firmware: cancellazione %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Aggiornamento firmware: scrittura %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Lettura e verifica %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Lettura e verifica: il flash non risponde</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Aggiornamento firmware: il flash non risponde</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Lettura e verifica: interrotta</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Aggiornamento firmware: interrotto</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Lettura e verifica</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Fatto. Scollegare il cavo USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware diverso</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Seguire questi passi per
aggiornare il flash.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Spegnere il flash</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Tenere premuto il tasto più
    a destra sotto il display
    mentre si preme il tasto
    TEST per 1 secondo</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Collegare cavo USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Fare clic qui per aggiornare</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Il cavo USB deve avere una spina “Micro B” e una spina “Tipo A”.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Collegato a un %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Collegato a un %1 con versione firmware %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Collegato a un %1 con versione firmware sconosciuta.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Modalità simulatore</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Modalità debug</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Un flash in modalità aggiornamento è collegato, ma questo computer non consente al programma di aprirlo. Installare la regola udev (vedere il README), quindi ricollegare il flash.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Più di un flash è collegato in modalità aggiornamento. Collegarne uno solo.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>È stato trovato un flash, ma non è stato possibile leggerlo (%1). Scollegarlo e ricominciare dal passo 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Questo flash non è un %1, quindi questo programma non può aggiornarlo.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Il record di prodotto di questo flash è vuoto, quindi questo programma non può aggiornarlo.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>L’aggiornamento non è stato completato (%1). Fare clic sul pulsante per riprovare.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmware scritto. Rimettere il flash in modalità aggiornamento (passi da 1 a 3) affinché il programma possa verificarlo.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Il firmware riletto dal flash è diverso da quello fornito. Fare clic sul pulsante per aggiornare di nuovo.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Non è stato possibile rileggere il firmware per verificarlo. Rimettere il flash in modalità aggiornamento (passi da 1 a 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Il flash non risponde da 30 secondi. Scollegarlo e ricominciare dal passo 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Il programma si è fermato. Chiuderlo e riavviarlo per continuare.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Il flash è stato sostituito prima dell’inizio della scrittura; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Il programma non può eseguire dfu-util (%1), quindi non può raggiungere alcun flash. Impostare TMPDIR su una cartella che consenta di eseguire programmi, quindi riavviare il programma.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Nessun flash collegato, quindi non è stato scritto nulla. Collegare il flash in modalità aggiornamento (passi da 1 a 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Interrompere la scrittura del firmware? Il flash dovrà poi essere aggiornato di nuovo.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Continua la scrittura</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Interrompi la scrittura</translation>
    </message>
</context>
</TS>
