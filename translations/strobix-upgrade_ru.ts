<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Сохранить вывод</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Скрыть журнал</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Программа обновления прошивки Strobix: журнал</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Сообщения журнала</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Файл «%1»&lt;br/&gt;не удаётся открыть для записи.&lt;br/&gt;&lt;br/&gt;Вывод журнала &lt;b&gt;не&lt;/b&gt; удалось сохранить!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Сохранить вывод журнала</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Программа обновления прошивки Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Обновление прошивки: стирание %1 %</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Обновление прошивки: запись %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Считывание и проверка %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Считывание и проверка: нет ответа от устройства</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Обновление прошивки: нет ответа от устройства</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Считывание и проверка: остановлено</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Обновление прошивки: остановлено</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Считывание и проверка</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Готово. Отключите USB-кабель.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Прошивка отличается</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Выполните шаги ниже для
обновления устройства.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Выключите устройство</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Держа крайнюю правую
    кнопку под дисплеем,
    нажмите кнопку TEST
    на 1 секунду</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Подключите USB-кабель</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Щёлкните здесь: начать обновление</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>У USB-кабеля должны быть штекер «Micro B» и штекер «Type A».</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Подключено устройство %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Подключено устройство %1 с версией прошивки %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Подключено устройство %1 с неизвестной версией прошивки.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Режим симулятора</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Режим отладки</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Подключено устройство в режиме обновления, но этот компьютер не позволяет программе открыть его. Установите правило udev (см. README), затем переподключите устройство.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>В режиме обновления подключено больше одного устройства. Подключите только одно.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Найдено устройство, но прочитать его не удалось (%1). Отключите его и начните заново с шага 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Это устройство — не %1, поэтому эта программа не может его обновить.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Запись о продукте в этом устройстве пуста, поэтому эта программа не может его обновить.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Обновление не завершилось (%1). Щёлкните кнопку, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Прошивка записана. Снова переведите устройство в режим обновления (шаги 1–3), чтобы программа могла её проверить.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Прошивка, считанная из устройства, отличается от той, что содержится в программе. Щёлкните кнопку, чтобы обновить устройство ещё раз.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Не удалось считать прошивку из устройства для проверки. Снова переведите устройство в режим обновления (шаги 1–3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Устройство не отвечает уже 30 секунд. Отключите его, затем начните заново с шага 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Программа остановлена. Закройте её и запустите снова, чтобы продолжить.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Устройство было заменено до начала записи; ничего не записано.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Не удаётся запустить dfu-util (%1), поэтому связь с устройством невозможна. Укажите в TMPDIR каталог, где разрешён запуск программ, и перезапустите программу.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Устройство не подключено, поэтому ничего не записано. Подключите устройство в режиме обновления (шаги 1–3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Остановить запись прошивки? Тогда устройство нужно будет обновить заново.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Продолжить запись</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>Остановить запись (&amp;S)</translation>
    </message>
</context>
</TS>
