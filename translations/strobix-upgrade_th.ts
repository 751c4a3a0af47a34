<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>บันทึกเอาต์พุต</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>ซ่อนบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>เครื่องมืออัปเกรดเฟิร์มแวร์ Strobix: บันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>ข้อความในบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;ไม่สามารถเปิดไฟล์ &quot;%1&quot;&lt;br/&gt;เพื่อเขียนได้&lt;br/&gt;&lt;br/&gt;&lt;b&gt;ไม่&lt;/b&gt;สามารถบันทึกเอาต์พุตของบันทึกการทำงานได้!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>บันทึกเอาต์พุตของบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>ไฟล์ข้อความ (*.txt);;ไฟล์ทั้งหมด (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>เครื่องมืออัปเกรดเฟิร์มแวร์ Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>กำลังอัปเกรดเฟิร์มแวร์: กำลังลบ %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>กำลังอัปเกรดเฟิร์มแวร์: กำลังเขียน %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>กำลังอ่านและตรวจสอบ %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>การอ่านและตรวจสอบ: อุปกรณ์ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>การอัปเกรดเฟิร์มแวร์: อุปกรณ์ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>การอ่านและตรวจสอบ: หยุดแล้ว</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>การอัปเกรดเฟิร์มแวร์: หยุดแล้ว</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>กำลังอัปเกรดเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>กำลังอ่านและตรวจสอบ</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>เสร็จสิ้น ถอดสาย USB ออก</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>เฟิร์มแวร์ไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>การอัปเกรดเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>เวอร์ชันเฟิร์มแวร์:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>ทำตามขั้นตอนด้านล่าง
เพื่ออัปเกรดอุปกรณ์ของคุณ</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. ปิดอุปกรณ์</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. กดปุ่มขวาสุดใต้หน้าจอค้างไว้
    พร้อมกับกดปุ่ม TEST
    เป็นเวลา 1 วินาที</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. เชื่อมต่อสาย USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. คลิกที่นี่เพื่อเริ่มการอัปเกรด</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>สาย USB ต้องมีหัวต่อแบบ &quot;Micro B&quot; และหัวต่อแบบ &quot;Type A&quot;</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>เชื่อมต่อกับอุปกรณ์ %1 แล้ว</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>เชื่อมต่อกับอุปกรณ์ %1 ที่มีเฟิร์มแวร์เวอร์ชัน %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>เชื่อมต่อกับอุปกรณ์ %1 ที่ไม่ทราบเวอร์ชันเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>โหมดจำลอง</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>โหมดดีบัก</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>มีอุปกรณ์ในโหมดอัปเกรดเชื่อมต่ออยู่ แต่คอมพิวเตอร์เครื่องนี้ไม่อนุญาตให้เครื่องมือเข้าถึงอุปกรณ์ ติดตั้งกฎ udev (ดู README) แล้วเชื่อมต่ออุปกรณ์ใหม่อีกครั้ง</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>มีอุปกรณ์มากกว่าหนึ่งเครื่องเชื่อมต่ออยู่ในโหมดอัปเกรด เชื่อมต่ออุปกรณ์เพียงเครื่องเดียว</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>พบอุปกรณ์ แต่ไม่สามารถอ่านอุปกรณ์ได้ (%1) ถอดการเชื่อมต่ออุปกรณ์ แล้วเริ่มใหม่ตั้งแต่ขั้นตอนที่ 1</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>อุปกรณ์นี้ไม่ใช่ %1 เครื่องมือนี้จึงอัปเกรดอุปกรณ์นี้ไม่ได้</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>ข้อมูลผลิตภัณฑ์ของอุปกรณ์นี้ว่างเปล่า เครื่องมือนี้จึงอัปเกรดอุปกรณ์นี้ไม่ได้</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>การอัปเกรดไม่เสร็จสมบูรณ์ (%1) คลิกปุ่มเพื่อลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>เขียนเฟิร์มแวร์แล้ว นำอุปกรณ์เข้าสู่โหมดอัปเกรดอีกครั้ง (ขั้นตอนที่ 1 ถึง 3) เพื่อให้เครื่องมือตรวจสอบได้</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>เฟิร์มแวร์ที่อ่านจากอุปกรณ์แตกต่างจากเฟิร์มแวร์ที่มาพร้อมกับเครื่องมือ คลิกปุ่มเพื่ออัปเกรดอีกครั้ง</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>ไม่สามารถอ่านเฟิร์มแวร์จากอุปกรณ์เพื่อตรวจสอบได้ นำอุปกรณ์เข้าสู่โหมดอัปเกรดอีกครั้ง (ขั้นตอนที่ 1 ถึง 3)</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>อุปกรณ์ไม่ตอบสนองมา 30 วินาทีแล้ว ถอดการเชื่อมต่ออุปกรณ์ แล้วเริ่มใหม่ตั้งแต่ขั้นตอนที่ 1</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>เครื่องมือหยุดทำงานแล้ว ปิดเครื่องมือ แล้วเปิดเครื่องมืออีกครั้งเพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>มีการเปลี่ยนอุปกรณ์ก่อนเริ่มเขียน ไม่มีการเขียนข้อมูลใดๆ</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>เครื่องมือไม่สามารถเรียกใช้ dfu-util ได้ (%1) จึงเข้าถึงอุปกรณ์ใดๆ ไม่ได้ ตั้งค่า TMPDIR เป็นไดเรกทอรีที่อนุญาตให้เรียกใช้โปรแกรม แล้วเปิดเครื่องมืออีกครั้ง</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>ไม่มีอุปกรณ์เชื่อมต่ออยู่ จึงยังไม่มีการเขียนข้อมูลใดๆ เชื่อมต่ออุปกรณ์ในโหมดอัปเกรด (ขั้นตอนที่ 1 ถึง 3)</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>หยุดเขียนเฟิร์มแวร์หรือไม่ หากหยุด อุปกรณ์จะต้องได้รับการอัปเกรดอีกครั้ง</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>เขียนต่อ</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>หยุดเขียน (&amp;S)</translation>
    </message>
</context>
</TS>
