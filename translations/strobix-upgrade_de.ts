<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Ausgabe speichern</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Protokoll ausblenden</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix Firmware-Update-Programm: Protokoll</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Protokollmeldungen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Die Datei „%1“&lt;br/&gt;kann nicht zum Schreiben geöffnet werden.&lt;br/&gt;&lt;br/&gt;Das Protokoll wurde &lt;b&gt;nicht&lt;/b&gt; gespeichert!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix Firmware-Update-Programm</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Firmware-Update: Löschen %1 %</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Firmware-Update: Schreiben %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Auslesen und Prüfen %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Auslesen und Prüfen: keine Antwort vom Gerät</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Firmware-Update: keine Antwort vom Gerät</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Auslesen und Prüfen: abgebrochen</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Firmware-Update: abgebrochen</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Auslesen und Prüfen</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Fertig. USB-Kabel abziehen.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware weicht ab</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Folgen Sie den Schritten unten,
um Ihr Gerät zu aktualisieren.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Gerät ausschalten</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Äußerste rechte Taste
    unter dem Display halten
    und die TEST-Taste
    1 Sekunde drücken</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. USB-Kabel anschließen</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Hier klicken: Update starten</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Das USB-Kabel muss einen „Micro B“- und einen „Typ A“-Stecker haben.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Verbunden mit %1, Firmware-Version %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Verbunden mit %1, Firmware-Version unbekannt.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Simulatormodus</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Debug-Modus</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Ein Gerät im Update-Modus ist angeschlossen, aber dieser Computer lässt das Programm nicht darauf zugreifen. Installieren Sie die udev-Regel (siehe README) und schließen Sie das Gerät erneut an.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Mehr als ein Gerät ist im Update-Modus angeschlossen. Schließen Sie nur eines an.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Ein Gerät wurde gefunden, konnte aber nicht gelesen werden (%1). Trennen Sie es und beginnen Sie erneut mit Schritt 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Dieses Gerät ist kein %1, daher kann dieses Programm es nicht aktualisieren.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Der Produktdatensatz dieses Geräts ist leer, daher kann dieses Programm es nicht aktualisieren.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Das Update wurde nicht abgeschlossen (%1). Klicken Sie auf die Schaltfläche, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmware geschrieben. Versetzen Sie das Gerät erneut in den Update-Modus (Schritte 1 bis 3), damit das Programm sie prüfen kann.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Die aus dem Gerät gelesene Firmware weicht von der mitgelieferten ab. Klicken Sie auf die Schaltfläche, um erneut zu aktualisieren.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Die Firmware konnte zur Prüfung nicht ausgelesen werden. Versetzen Sie das Gerät erneut in den Update-Modus (Schritte 1 bis 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Das Gerät antwortet seit 30 Sekunden nicht. Trennen Sie es und beginnen Sie erneut mit Schritt 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Das Programm wurde angehalten. Schließen Sie es und starten Sie es neu, um fortzufahren.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Das Gerät wurde vor Beginn des Schreibens gewechselt; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Das Programm kann dfu-util nicht ausführen (%1) und so kein Gerät erreichen. Setzen Sie TMPDIR auf ein Verzeichnis, in dem Programme laufen dürfen, und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Kein Gerät angeschlossen, daher wurde nichts geschrieben. Schließen Sie das Gerät im Update-Modus an (Schritte 1 bis 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Schreiben der Firmware abbrechen? Das Gerät muss dann erneut aktualisiert werden.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Weiter schreiben</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>Schreiben &amp;abbrechen</translation>
    </message>
</context>
</TS>
