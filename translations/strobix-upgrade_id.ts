<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Simpan keluaran</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Sembunyikan log</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Alat Pembaruan Firmware Strobix: log</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Pesan log</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;File “%1”&lt;br/&gt;tidak dapat dibuka untuk ditulis.&lt;br/&gt;&lt;br/&gt;Keluaran log &lt;b&gt;tidak&lt;/b&gt; dapat disimpan!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Simpan Keluaran Log</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>File Teks (*.txt);;Semua File (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Alat Pembaruan Firmware Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Memperbarui firmware: menghapus %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Memperbarui firmware: menulis %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Membaca kembali &amp; memeriksa %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Membaca kembali &amp; memeriksa: perangkat tidak merespons</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Memperbarui firmware: perangkat tidak merespons</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Membaca kembali &amp; memeriksa: dihentikan</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Memperbarui firmware: dihentikan</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Memperbarui firmware</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Membaca kembali &amp; memeriksa</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Selesai. Cabut kabel USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware berbeda</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Pembaruan firmware</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Versi firmware:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Ikuti langkah berikut untuk
memperbarui perangkat Anda.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Matikan perangkat</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Tahan tombol paling kanan
    di bawah layar sambil
    menekan tombol TEST
    selama 1 detik</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Colokkan kabel USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Klik di sini: mulai pembaruan</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Kabel USB harus memiliki konektor “Micro B” dan konektor “Type A”.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Tersambung ke %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Tersambung ke %1 dengan versi firmware %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Tersambung ke %1 dengan versi firmware yang tidak diketahui.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Mode simulator</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Mode debug</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Sebuah perangkat dalam mode pembaruan sudah tersambung, tetapi komputer ini tidak mengizinkan alat ini membukanya. Pasang aturan udev (lihat README), lalu sambungkan ulang perangkat.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Lebih dari satu perangkat tersambung dalam mode pembaruan. Sambungkan hanya satu.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Sebuah perangkat ditemukan, tetapi tidak dapat dibaca (%1). Cabut perangkat itu, lalu mulai lagi dari langkah 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Perangkat ini bukan %1, sehingga alat ini tidak dapat memperbaruinya.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Catatan produk perangkat ini kosong, sehingga alat ini tidak dapat memperbaruinya.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Pembaruan tidak selesai (%1). Klik tombol untuk mencoba lagi.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmware sudah ditulis. Masukkan perangkat ke mode pembaruan lagi (langkah 1 sampai 3) agar alat ini dapat memeriksanya.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Firmware yang dibaca kembali dari perangkat berbeda dengan firmware yang dibawa alat ini. Klik tombol untuk memperbarui lagi.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Firmware tidak dapat dibaca kembali untuk diperiksa. Masukkan perangkat ke mode pembaruan lagi (langkah 1 sampai 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Perangkat tidak merespons selama 30 detik. Cabut perangkat itu, lalu mulai lagi dari langkah 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Alat ini telah berhenti. Tutup alat ini, lalu jalankan lagi untuk melanjutkan.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Perangkat telah diganti dengan perangkat lain sebelum penulisan dimulai; tidak ada yang ditulis.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Alat ini tidak dapat menjalankan dfu-util (%1), sehingga tidak dapat berkomunikasi dengan perangkat apa pun. Atur TMPDIR ke direktori yang mengizinkan program dijalankan, lalu jalankan alat ini lagi.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Tidak ada perangkat yang tersambung, sehingga belum ada yang ditulis. Sambungkan perangkat dalam mode pembaruan (langkah 1 sampai 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Hentikan penulisan firmware? Setelah itu, perangkat perlu diperbarui lagi.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Lanjutkan penulisan</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Hentikan penulisan</translation>
    </message>
</context>
</TS>
