<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Uitvoer opslaan</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Logboek verbergen</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix-firmware-updateprogramma: logboek</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Logboekberichten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Bestand ‘%1’&lt;br/&gt;kan niet worden geopend om te schrijven.&lt;br/&gt;&lt;br/&gt;Het logboek is &lt;b&gt;niet&lt;/b&gt; opgeslagen!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Logboek opslaan</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix-firmware-updateprogramma</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Firmware-update: wissen %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Firmware-update: schrijven %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Teruglezen en controleren %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Teruglezen en controleren: flitser reageert niet</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Firmware-update: flitser reageert niet</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Teruglezen en controleren: gestopt</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Firmware-update: gestopt</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Teruglezen en controleren</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Klaar. Koppel de USB-kabel los.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware wijkt af</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Volg de stappen hieronder
om uw flitser bij te werken.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Flitser uitzetten</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Meest rechtse knop onder
    het display ingedrukt
    houden en 1 seconde op de
    TEST-knop drukken</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. USB-kabel insteken</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Klik hier om bij te werken</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>De USB-kabel moet een ‘Micro B’-stekker en een ‘Type A’-stekker hebben.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Verbonden met een %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Verbonden met een %1 met firmwareversie %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Verbonden met een %1 met onbekende firmwareversie.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Simulatormodus</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Debugmodus</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Er is een flitser in updatemodus aangesloten, maar deze computer laat het programma hem niet openen. Installeer de udev-regel (zie de README) en sluit de flitser daarna opnieuw aan.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Er is meer dan één flitser in updatemodus aangesloten. Sluit er maar één aan.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Er is een flitser gevonden, maar die kon niet worden gelezen (%1). Koppel hem los en begin opnieuw bij stap 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Deze flitser is geen %1, dus dit programma kan hem niet bijwerken.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Het productrecord van deze flitser is leeg, dus dit programma kan hem niet bijwerken.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>De update is niet voltooid (%1). Klik op de knop om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmware geschreven. Zet de flitser opnieuw in updatemodus (stap 1 tot en met 3) zodat het programma hem kan controleren.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>De uit de flitser teruggelezen firmware wijkt af van de meegeleverde. Klik op de knop om opnieuw bij te werken.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>De firmware kon niet worden teruggelezen om hem te controleren. Zet de flitser opnieuw in updatemodus (stap 1 tot en met 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>De flitser reageert al 30 seconden niet. Koppel hem los en begin opnieuw bij stap 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Het programma is gestopt. Sluit het en start het opnieuw om verder te gaan.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>De flitser is verwisseld voordat het schrijven begon; er is niets geschreven.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Het programma kan dfu-util niet uitvoeren (%1) en kan dus geen flitser bereiken. Stel TMPDIR in op een map waarin programma’s mogen worden uitgevoerd en start het programma opnieuw.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Er is geen flitser aangesloten, dus er is niets geschreven. Sluit de flitser aan in updatemodus (stap 1 tot en met 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Het schrijven van de firmware stoppen? De flitser moet dan opnieuw worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Doorgaan met schrijven</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Schrijven stoppen</translation>
    </message>
</context>
</TS>
