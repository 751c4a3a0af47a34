<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Xóa nội dung</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Lưu đầu ra</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Ẩn nhật ký</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Công cụ nâng cấp firmware Strobix: nhật ký</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Thông báo nhật ký</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Không thể mở tệp “%1”&lt;br/&gt;để ghi.&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Không&lt;/b&gt; lưu được đầu ra nhật ký!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Lưu đầu ra nhật ký</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Tệp văn bản (*.txt);;Tất cả các tệp (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Công cụ nâng cấp firmware Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Đang nâng cấp firmware: đang xóa %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Đang nâng cấp firmware: đang ghi %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Đang đọc lại và kiểm tra %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Đọc lại và kiểm tra: thiết bị không phản hồi</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Nâng cấp firmware: thiết bị không phản hồi</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Đọc lại và kiểm tra: đã dừng</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Nâng cấp firmware: đã dừng</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Đang nâng cấp firmware</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Đang đọc lại và kiểm tra</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Hoàn tất. Hãy rút cáp USB ra.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware không khớp</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Làm theo các bước dưới đây
để nâng cấp thiết bị của bạn.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Tắt thiết bị</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Nhấn giữ nút ngoài cùng
    bên phải dưới màn hình,
    đồng thời nhấn nút TEST
    trong 1 giây</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Kết nối cáp USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Nhấp vào đây để bắt đầu nâng cấp</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Cáp USB phải có một đầu cắm “Micro B” và một đầu cắm “Type A”.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Đã kết nối với %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Đã kết nối với %1, phiên bản firmware %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Đã kết nối với %1, không rõ phiên bản firmware.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Chế độ mô phỏng</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Chế độ gỡ lỗi</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Một thiết bị ở chế độ nâng cấp đã được kết nối, nhưng máy tính này không cho phép công cụ truy cập thiết bị đó. Hãy cài đặt quy tắc udev (xem README), rồi kết nối lại thiết bị.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Có nhiều hơn một thiết bị đang được kết nối ở chế độ nâng cấp. Hãy chỉ kết nối một thiết bị.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Đã tìm thấy một thiết bị nhưng không thể đọc được (%1). Hãy ngắt kết nối thiết bị đó và bắt đầu lại từ bước 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Thiết bị này không phải là %1, vì vậy công cụ này không thể nâng cấp thiết bị.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>Bản ghi sản phẩm của thiết bị này bị trống, vì vậy công cụ này không thể nâng cấp thiết bị.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>Quá trình nâng cấp chưa hoàn tất (%1). Hãy nhấp vào nút để thử lại.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Đã ghi firmware. Hãy đưa thiết bị vào chế độ nâng cấp lần nữa (bước 1 đến 3) để công cụ có thể kiểm tra.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Firmware đọc lại từ thiết bị khác với firmware đi kèm công cụ. Hãy nhấp vào nút để nâng cấp lại.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Không thể đọc lại firmware để kiểm tra. Hãy đưa thiết bị vào chế độ nâng cấp lần nữa (bước 1 đến 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Thiết bị đã không phản hồi trong 30 giây. Hãy ngắt kết nối thiết bị, rồi bắt đầu lại từ bước 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>Công cụ đã dừng. Hãy đóng công cụ, rồi khởi động lại công cụ để tiếp tục.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Thiết bị đã bị thay bằng một thiết bị khác trước khi bắt đầu ghi; không có gì được ghi.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>Công cụ không thể chạy dfu-util (%1), nên không thể liên lạc với thiết bị nào. Hãy đặt TMPDIR thành một thư mục cho phép chạy chương trình, rồi khởi động lại công cụ.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Chưa có thiết bị nào được kết nối, nên chưa có gì được ghi. Hãy kết nối thiết bị ở chế độ nâng cấp (bước 1 đến 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Bạn có muốn dừng ghi firmware không? Khi đó, thiết bị sẽ cần được nâng cấp lại.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Tiếp tục ghi</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Dừng ghi</translation>
    </message>
</context>
</TS>
