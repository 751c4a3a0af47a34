<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>出力を保存</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>ログを隠す</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix ファームウェア アップデート ツール: ログ</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>ログ メッセージ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;ファイル「%1」を&lt;br/&gt;書き込み用に開けません。&lt;br/&gt;&lt;br/&gt;ログは保存されて&lt;b&gt;いません&lt;/b&gt;。&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>ログ出力を保存</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>テキスト ファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix ファームウェア アップデート ツール</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>ファームウェアをアップデート中: 消去 %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>ファームウェアをアップデート中: 書き込み %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>読み出し・照合中 %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>読み出し・照合: ストロボの応答なし</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>ファームウェア アップデート: ストロボの応答なし</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>読み出し・照合: 中止</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>ファームウェア アップデート: 中止</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>ファームウェアをアップデート中</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>読み出し・照合中</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>完了。USB ケーブルを外してください。</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>ファームウェアが一致しません</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>ファームウェア アップデート</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>ファームウェア バージョン:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>以下の手順でストロボを
アップデートしてください。</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. ストロボの電源を切る</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. 画面下の右端のボタンを
    押したまま、TEST ボタンを
    1 秒間押す</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. USB ケーブルを接続</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. ここをクリックしてアップデート開始</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB ケーブルには「Micro B」プラグと「Type A」プラグが必要です。</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>%1 に接続しました。</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>%1 に接続しました (ファームウェア バージョン %2)</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>%1 に接続しました (ファームウェア バージョン不明)。</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>シミュレーター モード</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>デバッグ モード</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>アップデート モードのストロボが接続されていますが、このコンピューターではツールにストロボを開く権限がありません。udev ルールをインストールしてから (README 参照)、接続し直してください。</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>アップデート モードのストロボが複数接続されています。1 台だけ接続してください。</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>ストロボが見つかりましたが、読み取れませんでした (%1)。取り外して、手順 1 からやり直してください。</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>このストロボは %1 ではないため、このツールではアップデートできません。</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>このストロボは製品情報が空のため、このツールではアップデートできません。</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>アップデートが完了しませんでした (%1)。ボタンをクリックしてもう一度お試しください。</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>ファームウェアを書き込みました。ツールで確認できるように、ストロボをもう一度アップデート モードにしてください (手順 1～3)。</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>ストロボから読み出したファームウェアが、ツール内蔵のものと一致しません。ボタンをクリックしてもう一度アップデートしてください。</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>ファームウェアを読み出して確認することができませんでした。ストロボをもう一度アップデート モードにしてください (手順 1～3)。</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>ストロボが 30 秒間応答しません。取り外して手順 1 からやり直してください。</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>ツールは停止しました。続行するには、ツールを閉じてから起動し直してください。</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>書き込み開始前にストロボが交換されたため、何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>ツールが dfu-util を実行できないため (%1)、ストロボにアクセスできません。TMPDIR をプログラムの実行が許可されたディレクトリに設定してから、ツールを起動し直してください。</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>ストロボが接続されていないため、何も書き込んでいません。アップデート モードで接続してください (手順 1～3)。</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>ファームウェアの書き込みを中止しますか? 中止すると、ストロボのアップデートをやり直す必要があります。</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>書き込みを続ける</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>書き込みを中止(&amp;S)</translation>
    </message>
</context>
</TS>
