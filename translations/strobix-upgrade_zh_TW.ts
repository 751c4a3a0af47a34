<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>儲存輸出</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>隱藏記錄</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix 韌體升級工具：記錄</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>記錄訊息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;無法開啟檔案「%1」&lt;br/&gt;以進行寫入。&lt;br/&gt;&lt;br/&gt;&lt;b&gt;無法&lt;/b&gt;儲存記錄輸出！&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>儲存記錄輸出</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>文字檔 (*.txt);;所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix 韌體升級工具</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>正在升級韌體：抹除 %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>正在升級韌體：寫入 %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>正在讀回並驗證 %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>讀回並驗證：裝置沒有回應</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>升級韌體：裝置沒有回應</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>讀回並驗證：已停止</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>升級韌體：已停止</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>正在升級韌體</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>正在讀回並驗證</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>完成。請拔除 USB 連接線。</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>韌體不一致</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>韌體版本：</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>請依照下列步驟
升級您的裝置。</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. 關閉裝置電源</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. 按住螢幕下方最右側的
    按鈕，同時按下 TEST
    按鈕 1 秒</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. 接上 USB 連接線</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. 點一下這裡開始升級</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB 連接線必須有一個「Micro B」接頭和一個「Type A」接頭。</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>已連接至 %1。</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>已連接至 %1，韌體版本 %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>已連接至 %1，韌體版本不明。</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>模擬器模式</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>偵錯模式</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>已連接一台處於升級模式的裝置，但這台電腦不允許本工具存取它。請安裝 udev 規則（參閱 README），然後重新連接裝置。</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>有超過一台裝置以升級模式連接。請只連接一台。</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>已找到一台裝置，但無法讀取（%1）。請拔除該裝置，然後從步驟 1 重新開始。</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>此裝置不是 %1，因此本工具無法將其升級。</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>此裝置的產品資料是空白的，因此本工具無法將其升級。</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>升級未完成（%1）。請點一下按鈕重試。</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>韌體已寫入。請讓裝置再次進入升級模式（步驟 1 至 3），以便本工具進行檢查。</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>從裝置讀回的韌體與本工具內附的韌體不一致。請點一下按鈕重新升級。</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>無法讀回韌體以進行檢查。請讓裝置再次進入升級模式（步驟 1 至 3）。</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>裝置已有 30 秒沒有回應。請拔除該裝置，然後從步驟 1 重新開始。</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>本工具已停止。請關閉本工具，然後再次啟動本工具以繼續。</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>開始寫入前，裝置已被更換為另一台；未寫入任何內容。</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>本工具無法執行 dfu-util（%1），因此無法與任何裝置通訊。請將 TMPDIR 設為允許執行程式的目錄，然後再次啟動本工具。</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>未連接任何裝置，因此尚未寫入任何內容。請以升級模式連接裝置（步驟 1 至 3）。</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>要停止寫入韌體嗎？停止後，裝置將需要重新升級。</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>繼續寫入</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>停止寫入(&amp;S)</translation>
    </message>
</context>
</TS>
