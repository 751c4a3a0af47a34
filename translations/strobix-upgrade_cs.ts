<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Uložit výstup</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Skrýt protokol</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Nástroj pro aktualizaci firmwaru Strobix: protokol</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Zprávy protokolu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Soubor „%1“&lt;br/&gt;nelze otevřít pro zápis.&lt;br/&gt;&lt;br/&gt;Protokol se &lt;b&gt;nepodařilo&lt;/b&gt; uložit!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Uložit protokol</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textové soubory (*.txt);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Nástroj pro aktualizaci firmwaru Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Aktualizace firmwaru: mazání %1 %</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Aktualizace firmwaru: zápis %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Čtení a ověřování %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Čtení a ověřování: blesk neodpovídá</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Aktualizace firmwaru: blesk neodpovídá</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Čtení a ověřování: zastaveno</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Aktualizace firmwaru: zastaveno</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Čtení a ověřování</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Hotovo. Odpojte kabel USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware se liší</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Verze firmwaru:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Chcete-li aktualizovat blesk,
postupujte podle kroků níže.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Vypněte blesk</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Podržte tlačítko úplně
    vpravo pod displejem a
    zároveň na 1 sekundu
    stiskněte tlačítko TEST</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Připojte kabel USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Klikněte sem pro aktualizaci</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Kabel USB musí mít konektor „Micro B“ a konektor „Typ A“.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Připojeno: %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Připojeno: %1, verze firmwaru %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Připojeno: %1, neznámá verze firmwaru.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Režim simulátoru</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Režim ladění</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Je připojen blesk v režimu aktualizace, ale tento počítač nástroji nedovolí jej otevřít. Nainstalujte pravidlo udev (viz README) a blesk znovu připojte.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>V režimu aktualizace je připojeno více blesků. Připojte jen jeden.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Blesk byl nalezen, ale nepodařilo se jej přečíst (%1). Odpojte jej a začněte znovu od kroku 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Tento blesk není %1, proto jej tento nástroj nemůže aktualizovat.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Záznam o produktu v tomto blesku je prázdný, proto jej tento nástroj nemůže aktualizovat.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Aktualizace nebyla dokončena (%1). Klikněte na tlačítko a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmware je zapsán. Přepněte blesk znovu do režimu aktualizace (kroky 1 až 3), aby jej nástroj mohl zkontrolovat.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Firmware načtený z blesku se liší od dodaného. Klikněte na tlačítko a aktualizujte znovu.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Firmware se nepodařilo načíst zpět ke kontrole. Přepněte blesk znovu do režimu aktualizace (kroky 1 až 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Blesk už 30 sekund neodpovídá. Odpojte jej a začněte znovu od kroku 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Nástroj byl zastaven. Chcete-li pokračovat, zavřete jej a spusťte znovu.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Blesk byl vyměněn před začátkem zápisu; nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Nástroj nemůže spustit dfu-util (%1), a proto se k blesku nedostane. Nastavte TMPDIR na adresář, který povoluje spouštění programů, a nástroj spusťte znovu.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Není připojen žádný blesk, proto nebylo nic zapsáno. Připojte blesk v režimu aktualizace (kroky 1 až 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Zastavit zápis firmwaru? Blesk pak bude nutné aktualizovat znovu.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Pokračovat v zápisu</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Zastavit zápis</translation>
    </message>
</context>
</TS>
