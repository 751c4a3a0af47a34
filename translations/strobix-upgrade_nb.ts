<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Lagre utdata</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Skjul logg</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix-verktøy for fastvareoppgradering: logg</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Loggmeldinger</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Filen «%1»&lt;br/&gt;kan ikke åpnes for skriving.&lt;br/&gt;&lt;br/&gt;Loggutdataene kunne &lt;b&gt;ikke&lt;/b&gt; lagres!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Lagre loggutdata</translation>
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
        <translation>Strobix-verktøy for fastvareoppgradering</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Oppgraderer fastvare: sletter %1 %</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Oppgraderer fastvare: skriver %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Leser tilbake og kontrollerer %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Leser tilbake og kontrollerer: enheten svarer ikke</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Oppgraderer fastvare: enheten svarer ikke</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Leser tilbake og kontrollerer: stoppet</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Oppgraderer fastvare: stoppet</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Oppgraderer fastvare</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Leser tilbake og kontrollerer</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Ferdig. Koble fra USB-kabelen.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Fastvaren avviker</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Fastvareoppgradering</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Fastvareversjon:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Følg trinnene nedenfor for
å oppgradere enheten din.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Slå av enheten</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Hold inne knappen lengst
    til høyre under skjermen
    mens du trykker på
    TEST-knappen i 1 sekund</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Koble til USB-kabel</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Klikk her: start oppgradering</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB-kabelen må ha en «Micro B»-plugg og en «Type A»-plugg.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Koblet til %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Koblet til %1 med fastvareversjon %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Koblet til %1 med ukjent fastvareversjon.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Simulatormodus</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Feilsøkingsmodus</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>En enhet i oppgraderingsmodus er koblet til, men denne datamaskinen lar ikke verktøyet åpne den. Installer udev-regelen (se README), og koble deretter til enheten på nytt.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Mer enn én enhet er koblet til i oppgraderingsmodus. Koble til bare én.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>En enhet ble funnet, men kunne ikke leses (%1). Koble den fra, og begynn på nytt fra trinn 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Denne enheten er ikke en %1, så dette verktøyet kan ikke oppgradere den.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Produktposten til denne enheten er tom, så dette verktøyet kan ikke oppgradere den.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Oppgraderingen ble ikke fullført (%1). Klikk på knappen for å prøve igjen.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Fastvaren er skrevet. Sett enheten i oppgraderingsmodus igjen (trinn 1 til 3), slik at verktøyet kan kontrollere den.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Fastvaren som ble lest tilbake fra enheten, avviker fra den som verktøyet har med seg. Klikk på knappen for å oppgradere igjen.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Fastvaren kunne ikke leses tilbake for å bli kontrollert. Sett enheten i oppgraderingsmodus igjen (trinn 1 til 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Enheten har ikke svart på 30 sekunder. Koble den fra, og begynn deretter på nytt fra trinn 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Verktøyet har stoppet. Lukk det, og start det på nytt for å fortsette.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Enheten ble byttet ut før skrivingen startet; ingenting ble skrevet.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Verktøyet kan ikke kjøre dfu-util (%1), så det kan ikke få kontakt med noen enhet. Sett TMPDIR til en mappe der det er tillatt å kjøre programmer, og start deretter verktøyet på nytt.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Ingen enhet er koblet til, så ingenting er skrevet. Koble til enheten i oppgraderingsmodus (trinn 1 til 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Vil du stoppe skrivingen av fastvaren? Enheten må da oppgraderes på nytt.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Fortsett skrivingen</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Stopp skrivingen</translation>
    </message>
</context>
</TS>
