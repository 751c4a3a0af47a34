<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Gem output</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Skjul log</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix-værktøj til firmwareopgradering: log</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Logmeddelelser</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Filen »%1«&lt;br/&gt;kan ikke åbnes for skrivning.&lt;br/&gt;&lt;br/&gt;Loggens output kunne &lt;b&gt;ikke&lt;/b&gt; gemmes!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Gem loggens output</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Tekstfiler (*.txt);;Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix-værktøj til firmwareopgradering</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Opgraderer firmware: sletter %1 %</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Opgraderer firmware: skriver %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Læser tilbage og kontrollerer %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Læser tilbage og kontrollerer: enheden svarer ikke</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Opgraderer firmware: enheden svarer ikke</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Læser tilbage og kontrollerer: stoppet</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Opgraderer firmware: stoppet</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Opgraderer firmware</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Læser tilbage og kontrollerer</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Færdig. Frakobl USB-kablet.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmwaren afviger</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Firmwareopgradering</translation>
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
        <translation>Følg trinene nedenfor
for at opgradere din enhed.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Sluk enheden</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Hold knappen længst til
    højre under displayet inde,
    mens du trykker på
    TEST-knappen i 1 sekund</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Tilslut USB-kablet</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Klik her: start opgraderingen</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB-kablet skal have et »Micro B«-stik og et »Type A«-stik.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Forbundet til %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Forbundet til %1 med firmwareversion %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Forbundet til %1 med ukendt firmwareversion.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Simulatortilstand</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Fejlsøgningstilstand</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>En enhed i opgraderingstilstand er tilsluttet, men denne computer tillader ikke værktøjet at åbne den. Installer udev-reglen (se README), og tilslut derefter enheden igen.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Mere end én enhed er tilsluttet i opgraderingstilstand. Tilslut kun én.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>En enhed blev fundet, men kunne ikke læses (%1). Frakobl den, og begynd igen fra trin 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Denne enhed er ikke en %1, så dette værktøj kan ikke opgradere den.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Denne enheds produktpost er tom, så dette værktøj kan ikke opgradere den.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Opgraderingen blev ikke fuldført (%1). Klik på knappen for at prøve igen.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmwaren er skrevet. Sæt enheden i opgraderingstilstand igen (trin 1 til 3), så værktøjet kan kontrollere den.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Den firmware, der blev læst tilbage fra enheden, afviger fra den, som værktøjet medbringer. Klik på knappen for at opgradere igen.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Firmwaren kunne ikke læses tilbage for at blive kontrolleret. Sæt enheden i opgraderingstilstand igen (trin 1 til 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Enheden har ikke svaret i 30 sekunder. Frakobl den, og begynd derefter igen fra trin 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Værktøjet er stoppet. Luk det, og start det igen for at fortsætte.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Enheden blev skiftet ud, før skrivningen begyndte; intet blev skrevet.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Værktøjet kan ikke køre dfu-util (%1), så det kan ikke få kontakt med nogen enhed. Sæt TMPDIR til en mappe, hvor det er tilladt at køre programmer, og start derefter værktøjet igen.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Ingen enhed er tilsluttet, så intet er blevet skrevet. Tilslut enheden i opgraderingstilstand (trin 1 til 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Vil du stoppe skrivningen af firmwaren? Enheden skal så opgraderes igen.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Fortsæt skrivningen</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Stop skrivningen</translation>
    </message>
</context>
</TS>
