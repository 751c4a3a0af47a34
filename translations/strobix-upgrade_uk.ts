<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Зберегти вивід</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Сховати журнал</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Застосунок для оновлення мікропрограми Strobix: журнал</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Повідомлення журналу</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Файл «%1»&lt;br/&gt;не вдається відкрити для запису.&lt;br/&gt;&lt;br/&gt;Вивід журналу &lt;b&gt;не&lt;/b&gt; вдалося зберегти!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Зберегти вивід журналу</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Текстові файли (*.txt);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Застосунок для оновлення мікропрограми Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Оновлення мікропрограми: стирання %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Оновлення мікропрограми: запис %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Зчитування й перевірка %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Зчитування й перевірка: немає відповіді від пристрою</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Оновлення мікропрограми: немає відповіді від пристрою</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Зчитування й перевірка: зупинено</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Оновлення мікропрограми: зупинено</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Оновлення мікропрограми</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Зчитування й перевірка</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Готово. Відключіть USB-кабель.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Мікропрограма відрізняється</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Оновлення мікропрограми</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Версія мікропрограми:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Виконайте кроки нижче,
щоб оновити пристрій.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Вимкніть пристрій</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Тримаючи крайню праву
    кнопку під дисплеєм,
    натисніть кнопку TEST
    на 1 секунду</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Підключіть USB-кабель</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Клацніть тут: почати оновлення</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB-кабель повинен мати штекер «Micro B» і штекер «Type A».</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Підключено пристрій %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Підключено пристрій %1 з версією мікропрограми %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Підключено пристрій %1 з невідомою версією мікропрограми.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Режим симулятора</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Режим налагодження</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Підключено пристрій у режимі оновлення, але цей комп’ютер не дозволяє застосунку відкрити його. Установіть правило udev (див. README), потім повторно підключіть пристрій.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>У режимі оновлення підключено більше одного пристрою. Підключіть лише один.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Знайдено пристрій, але прочитати його не вдалося (%1). Відключіть його й почніть знову з кроку 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Цей пристрій — не %1, тому цей застосунок не може його оновити.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Запис про продукт у цьому пристрої порожній, тому цей застосунок не може оновити пристрій.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Оновлення не завершилося (%1). Клацніть кнопку, щоб спробувати ще раз.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Мікропрограму записано. Знову переведіть пристрій у режим оновлення (кроки 1–3), щоб застосунок міг її перевірити.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Мікропрограма, зчитана з пристрою, відрізняється від тієї, що міститься в застосунку. Клацніть кнопку, щоб оновити пристрій ще раз.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Не вдалося зчитати мікропрограму з пристрою для перевірки. Знову переведіть пристрій у режим оновлення (кроки 1–3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Пристрій не відповідає вже 30 секунд. Відключіть його, потім почніть знову з кроку 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Застосунок зупинено. Закрийте його й запустіть знову, щоб продовжити.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Пристрій було замінено до початку запису; нічого не записано.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Не вдається запустити dfu-util (%1), тому зв’язок із пристроєм неможливий. Укажіть у TMPDIR каталог, де дозволено запуск програм, і перезапустіть застосунок.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Пристрій не підключено, тому нічого не записано. Підключіть пристрій у режимі оновлення (кроки 1–3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Зупинити запис мікропрограми? Тоді пристрій доведеться оновити знову.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Продовжити запис</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>Зупинити запис (&amp;S)</translation>
    </message>
</context>
</TS>
