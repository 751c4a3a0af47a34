<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Spara utdata</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Dölj logg</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix verktyg för firmwareuppdatering: logg</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Loggmeddelanden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Filen ”%1”&lt;br/&gt;kan inte öppnas för skrivning.&lt;br/&gt;&lt;br/&gt;Loggen kunde &lt;b&gt;inte&lt;/b&gt; sparas!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Spara logg</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textfiler (*.txt);;Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix verktyg för firmwareuppdatering</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Uppdaterar firmware: raderar %1 %</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Uppdaterar firmware: skriver %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Läser och kontrollerar %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Läser och kontrollerar: blixten svarar inte</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Uppdaterar firmware: blixten svarar inte</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Läser och kontrollerar: stoppad</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Uppdaterar firmware: stoppad</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Uppdaterar firmware</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Läser och kontrollerar</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Klart. Koppla från USB-kabeln.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmwaren skiljer sig</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Firmwareuppdatering</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Följ stegen nedan för att
uppdatera din blixt.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Stäng av blixten</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Håll in knappen längst
    till höger under skärmen
    och tryck 1 sekund på
    TEST-knappen</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Anslut USB-kabeln</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Klicka här för att uppdatera</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB-kabeln måste ha en ”Micro B”-kontakt och en ”Typ A”-kontakt.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Ansluten till en %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Ansluten till en %1 med firmwareversion %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Ansluten till en %1 med okänd firmwareversion.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Simulatorläge</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Felsökningsläge</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>En blixt i uppdateringsläge är ansluten, men den här datorn låter inte verktyget öppna den. Installera udev-regeln (se README) och anslut sedan blixten igen.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Mer än en blixt är ansluten i uppdateringsläge. Anslut bara en.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>En blixt hittades men kunde inte läsas (%1). Koppla från den och börja om från steg 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Den här blixten är inte en %1, så verktyget kan inte uppdatera den.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Den här blixtens produktpost är tom, så verktyget kan inte uppdatera den.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Uppdateringen slutfördes inte (%1). Klicka på knappen för att försöka igen.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmwaren har skrivits. Sätt blixten i uppdateringsläge igen (steg 1–3) så att verktyget kan kontrollera den.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Den firmware som lästes tillbaka från blixten skiljer sig från den medföljande. Klicka på knappen för att uppdatera igen.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Firmwaren kunde inte läsas tillbaka för kontroll. Sätt blixten i uppdateringsläge igen (steg 1–3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Blixten har inte svarat på 30 sekunder. Koppla från den och börja om från steg 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Verktyget har stoppats. Stäng det och starta det igen för att fortsätta.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Blixten byttes innan skrivningen började; ingenting har skrivits.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Verktyget kan inte köra dfu-util (%1), så det når ingen blixt. Låt TMPDIR peka på en katalog där program får köras och starta sedan verktyget igen.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Ingen blixt är ansluten, så ingenting har skrivits. Anslut blixten i uppdateringsläge (steg 1–3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Avbryta skrivningen av firmwaren? Blixten behöver då uppdateras igen.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Fortsätt skriva</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Avbryt skrivningen</translation>
    </message>
</context>
</TS>
