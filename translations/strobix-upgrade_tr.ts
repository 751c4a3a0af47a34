<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Çıktıyı kaydet</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Günlüğü gizle</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix Donanım Yazılımı Güncelleme Programı: günlük</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Günlük iletileri</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;“%1” dosyası&lt;br/&gt;yazmak için açılamıyor.&lt;br/&gt;&lt;br/&gt;Günlük çıktısı &lt;b&gt;kaydedilemedi&lt;/b&gt;!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Günlük çıktısını kaydet</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Metin dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix Donanım Yazılımı Güncelleme Programı</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Donanım yazılımı güncellemesi: silme %%1</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Donanım yazılımı güncellemesi: yazma %%1</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Geri okuma ve doğrulama %%1</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Geri okuma ve doğrulama: cihazdan yanıt yok</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Donanım yazılımı güncellemesi: cihazdan yanıt yok</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Geri okuma ve doğrulama: durduruldu</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Donanım yazılımı güncellemesi: durduruldu</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Donanım yazılımı güncelleniyor</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Geri okunuyor ve doğrulanıyor</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Tamamlandı. USB kablosunu çıkarın.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Donanım yazılımı farklı</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Donanım yazılımı güncellemesi</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Donanım yazılımı sürümü:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Cihazınızı güncellemek için
aşağıdaki adımları izleyin.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Cihazı kapatın</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Ekranın altındaki en
    sağdaki düğmeyi basılı
    tutarken TEST düğmesine
    1 saniye basın</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. USB kablosunu takın</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Güncellemek için buraya tıklayın</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB kablosunda bir “Micro B” fiş ve bir “Type A” fiş olmalıdır.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Bağlanan cihaz: %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Bağlanan cihaz: %1, donanım yazılımı sürümü %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Bağlanan cihaz: %1, donanım yazılımı sürümü bilinmiyor.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Simülatör modu</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Hata ayıklama modu</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Güncelleme modunda bir cihaz bağlı, ancak bu bilgisayar programın cihazı açmasına izin vermiyor. udev kuralını kurun (bkz. README), ardından cihazı yeniden bağlayın.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Güncelleme modunda birden fazla cihaz bağlı. Yalnızca bir cihaz bağlayın.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Bir cihaz bulundu ancak okunamadı (%1). Cihazın bağlantısını kesin ve 1. adımdan yeniden başlayın.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Bu cihaz bir %1 değil, bu nedenle bu program onu güncelleyemez.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Bu cihazın ürün kaydı boş, bu nedenle bu program onu güncelleyemez.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Güncelleme tamamlanamadı (%1). Yeniden denemek için düğmeye tıklayın.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Donanım yazılımı yazıldı. Programın kontrol edebilmesi için cihazı yeniden güncelleme moduna alın (1–3. adımlar).</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Cihazdan geri okunan donanım yazılımı, programın içerdiğinden farklı. Yeniden güncellemek için düğmeye tıklayın.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Donanım yazılımı kontrol için cihazdan geri okunamadı. Cihazı yeniden güncelleme moduna alın (1–3. adımlar).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Cihaz 30 saniyedir yanıt vermiyor. Cihazın bağlantısını kesin, ardından 1. adımdan yeniden başlayın.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Program durdu. Devam etmek için programı kapatıp yeniden başlatın.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Yazma başlamadan önce cihaz değiştirildi; hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Program dfu-util’i çalıştıramıyor (%1), bu nedenle hiçbir cihaza erişemiyor. TMPDIR değişkenini program çalıştırmaya izin veren bir dizine ayarlayın, ardından programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Bağlı cihaz yok, bu nedenle hiçbir şey yazılmadı. Cihazı güncelleme modunda bağlayın (1–3. adımlar).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Donanım yazılımının yazılması durdurulsun mu? Bu durumda cihazın yeniden güncellenmesi gerekir.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Yazmaya devam et</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>Yazmayı &amp;durdur</translation>
    </message>
</context>
</TS>
