<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Tallenna tuloste</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Piilota loki</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix-laiteohjelmiston päivitystyökalu: loki</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Lokiviestit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Tiedostoa ”%1”&lt;br/&gt;ei voi avata kirjoittamista varten.&lt;br/&gt;&lt;br/&gt;Lokitulostetta &lt;b&gt;ei&lt;/b&gt; voitu tallentaa!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Tallenna lokituloste</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Tekstitiedostot (*.txt);;Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix-laiteohjelmiston päivitystyökalu</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Laiteohjelmiston päivitys: tyhjennys %1 %</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Laiteohjelmiston päivitys: kirjoitus %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Takaisinluku ja tarkistus %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Takaisinluku ja tarkistus: laite ei vastaa</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Laiteohjelmiston päivitys: laite ei vastaa</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Takaisinluku ja tarkistus: keskeytetty</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Laiteohjelmiston päivitys: keskeytetty</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Päivitetään laiteohjelmistoa</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Luetaan takaisin ja tarkistetaan</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Valmis. Irrota USB-kaapeli.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Laiteohjelmisto poikkeaa</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Laiteohjelmiston päivitys</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Laiteohjelmistoversio:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Noudata alla olevia vaiheita
laitteesi päivittämiseksi.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Sammuta laite</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Pidä oikeanpuoleisinta
    painiketta näytön alla
    pohjassa ja paina samalla
    TEST-painiketta 1 sekunti</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Liitä USB-kaapeli</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Napsauta tästä: aloita päivitys</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB-kaapelissa on oltava Micro B -liitin ja A-tyypin liitin.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Yhdistetty laitteeseen %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Yhdistetty laitteeseen %1, jonka laiteohjelmistoversio on %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Yhdistetty laitteeseen %1, jonka laiteohjelmistoversio on tuntematon.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Simulaattoritila</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Virheenkorjaustila</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Päivitystilassa oleva laite on liitetty, mutta tämä tietokone ei anna työkalun avata sitä. Asenna udev-sääntö (katso README) ja liitä laite sitten uudelleen.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Päivitystilassa on liitettynä useampi kuin yksi laite. Liitä vain yksi.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Laite löytyi, mutta sitä ei voitu lukea (%1). Irrota se ja aloita uudelleen vaiheesta 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Tämä laite ei ole %1, joten tämä työkalu ei voi päivittää sitä.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Tämän laitteen tuotetietue on tyhjä, joten tämä työkalu ei voi päivittää sitä.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Päivitys ei valmistunut (%1). Yritä uudelleen napsauttamalla painiketta.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Laiteohjelmisto on kirjoitettu. Aseta laite uudelleen päivitystilaan (vaiheet 1–3), jotta työkalu voi tarkistaa sen.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Laitteesta takaisin luettu laiteohjelmisto poikkeaa siitä, joka on työkalun mukana. Päivitä uudelleen napsauttamalla painiketta.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Laiteohjelmistoa ei voitu lukea takaisin tarkistusta varten. Aseta laite uudelleen päivitystilaan (vaiheet 1–3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Laite ei ole vastannut 30 sekuntiin. Irrota se ja aloita sitten uudelleen vaiheesta 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Työkalu on pysähtynyt. Sulje se ja käynnistä se uudelleen, jotta voit jatkaa.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Laite vaihdettiin toiseen ennen kuin kirjoittaminen alkoi; mitään ei kirjoitettu.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Työkalu ei voi suorittaa dfu-util-ohjelmaa (%1), joten se ei saa yhteyttä laitteisiin. Aseta TMPDIR osoittamaan hakemistoon, jossa ohjelmia saa suorittaa, ja käynnistä työkalu sitten uudelleen.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Laitetta ei ole liitetty, joten mitään ei ole kirjoitettu. Liitä laite päivitystilassa (vaiheet 1–3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Keskeytetäänkö laiteohjelmiston kirjoittaminen? Laite on silloin päivitettävä uudelleen.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Jatka kirjoittamista</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Keskeytä kirjoittaminen</translation>
    </message>
</context>
</TS>
