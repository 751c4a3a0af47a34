<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Zapisz dane wyjściowe</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Ukryj dziennik</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Program do aktualizacji firmware’u Strobix: dziennik</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Komunikaty dziennika</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Nie można otworzyć pliku „%1”&lt;br/&gt;do zapisu.&lt;br/&gt;&lt;br/&gt;Dziennik &lt;b&gt;nie&lt;/b&gt; został zapisany!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Zapisz dziennik</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Program do aktualizacji firmware’u Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Aktualizacja firmware’u: kasowanie %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Aktualizacja firmware’u: zapis %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Odczyt i weryfikacja %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Odczyt i weryfikacja: lampa nie odpowiada</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Aktualizacja firmware’u: lampa nie odpowiada</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Odczyt i weryfikacja: przerwano</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Aktualizacja firmware’u: przerwano</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Aktualizacja firmware’u</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Odczyt i weryfikacja</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Gotowe. Odłącz kabel USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware się różni</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Aktualizacja firmware’u</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Wersja firmware’u:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Aby zaktualizować lampę,
wykonaj poniższe kroki.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Wyłącz lampę</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Przytrzymaj skrajny prawy
    przycisk pod wyświetlaczem
    i jednocześnie naciśnij
    na 1 sekundę przycisk TEST</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Podłącz kabel USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Kliknij tu, aby zaktualizować</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Kabel USB musi mieć wtyk „Micro B” i wtyk „Typ A”.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Podłączono: %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Podłączono: %1, wersja firmware’u %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Podłączono: %1, nieznana wersja firmware’u.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Tryb symulatora</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Tryb debugowania</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Podłączono lampę w trybie aktualizacji, ale ten komputer nie pozwala programowi jej otworzyć. Zainstaluj regułę udev (zob. README), a następnie podłącz lampę ponownie.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>W trybie aktualizacji podłączono więcej niż jedną lampę. Podłącz tylko jedną.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Znaleziono lampę, ale nie udało się jej odczytać (%1). Odłącz ją i zacznij od kroku 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Ta lampa nie jest modelem %1, więc ten program nie może jej zaktualizować.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Rekord produktu tej lampy jest pusty, więc ten program nie może jej zaktualizować.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Aktualizacja nie została ukończona (%1). Kliknij przycisk, aby spróbować ponownie.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmware zapisany. Ponownie przełącz lampę w tryb aktualizacji (kroki 1–3), aby program mógł go sprawdzić.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Firmware odczytany z lampy różni się od dostarczonego. Kliknij przycisk, aby zaktualizować ponownie.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Nie udało się odczytać firmware’u do sprawdzenia. Ponownie przełącz lampę w tryb aktualizacji (kroki 1–3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Lampa nie odpowiada od 30 sekund. Odłącz ją i zacznij od kroku 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Program został zatrzymany. Zamknij go i uruchom ponownie, aby kontynuować.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Lampę zmieniono przed rozpoczęciem zapisu; nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Program nie może uruchomić dfu-util (%1), więc nie ma dostępu do lampy. Ustaw TMPDIR na katalog, który pozwala uruchamiać programy, a następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Nie podłączono lampy, więc nic nie zostało zapisane. Podłącz lampę w trybie aktualizacji (kroki 1–3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Przerwać zapisywanie firmware’u? Lampa będzie wtedy wymagać ponownej aktualizacji.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Kontynuuj zapis</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Przerwij zapis</translation>
    </message>
</context>
</TS>
