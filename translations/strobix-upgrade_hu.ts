<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Kimenet mentése</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Napló elrejtése</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix firmware-frissítő program: napló</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Naplóüzenetek</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;A(z) „%1” fájl&lt;br/&gt;nem nyitható meg írásra.&lt;br/&gt;&lt;br/&gt;A naplókimenetet &lt;b&gt;nem&lt;/b&gt; sikerült menteni!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Naplókimenet mentése</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Szövegfájlok (*.txt);;Minden fájl (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix firmware-frissítő program</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Firmware-frissítés: törlés %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Firmware-frissítés: írás %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Visszaolvasás és ellenőrzés %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Visszaolvasás és ellenőrzés: nincs válasz az eszköztől</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Firmware-frissítés: nincs válasz az eszköztől</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Visszaolvasás és ellenőrzés: leállítva</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Firmware-frissítés: leállítva</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Firmware frissítése</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Visszaolvasás és ellenőrzés</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Kész. Húzza ki az USB-kábelt.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>A firmware eltér</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Firmware-frissítés</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Firmware-verzió:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Kövesse az alábbi lépéseket
az eszköz frissítéséhez.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Kapcsolja ki az eszközt</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. A kijelző alatti jobb szélső
    gombot lenyomva tartva
    nyomja meg a TEST
    gombot 1 másodpercig</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Dugja be az USB-kábelt</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Kattintson ide: frissítés indítása</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Az USB-kábelnek egy „Micro B” és egy „Type A” csatlakozóval kell rendelkeznie.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Csatlakoztatott eszköz: %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Csatlakoztatott eszköz: %1, firmware-verzió: %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Csatlakoztatott eszköz: %1, a firmware-verzió ismeretlen.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Szimulátor mód</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Hibakeresési mód</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Frissítési módban lévő eszköz csatlakozik, de ez a számítógép nem engedi, hogy a program megnyissa. Telepítse az udev-szabályt (lásd: README), majd csatlakoztassa újra az eszközt.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Több eszköz is csatlakozik frissítési módban. Csak egyet csatlakoztasson.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>A program talált egy eszközt, de nem tudta beolvasni (%1). Válassza le az eszközt, és kezdje újra az 1. lépéstől.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Ez az eszköz nem %1, ezért ez a program nem tudja frissíteni.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Ennek az eszköznek üresek a termékadatai, ezért ez a program nem tudja frissíteni.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>A frissítés nem fejeződött be (%1). Az újbóli próbálkozáshoz kattintson a gombra.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>A firmware írása kész. Állítsa újra frissítési módba az eszközt (1–3. lépés), hogy a program ellenőrizhesse.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Az eszközből visszaolvasott firmware eltér a programban lévőtől. Az újbóli frissítéshez kattintson a gombra.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>A firmware-t nem sikerült visszaolvasni az ellenőrzéshez. Állítsa újra frissítési módba az eszközt (1–3. lépés).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Az eszköz 30 másodperce nem válaszol. Válassza le az eszközt, majd kezdje újra az 1. lépéstől.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>A program leállt. A folytatáshoz zárja be, majd indítsa el újra a programot.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Az eszközt az írás megkezdése előtt kicserélték; a program semmit sem írt ki.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>A program nem tudja futtatni a dfu-utilt (%1), ezért egyetlen eszközt sem ér el. Állítsa a TMPDIR változót olyan könyvtárra, ahol futtathatók programok, majd indítsa újra a programot.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Nincs csatlakoztatott eszköz, ezért a program semmit sem írt ki. Csatlakoztassa az eszközt frissítési módban (1–3. lépés).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Leállítja a firmware írását? Az eszközt ezután újra frissíteni kell.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Írás folytatása</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>Írás &amp;leállítása</translation>
    </message>
</context>
</TS>
