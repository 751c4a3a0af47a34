<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>ذخیرهٔ خروجی</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>پنهان کردن گزارش</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>ابزار ارتقای سفت‌افزار Strobix: گزارش</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>پیام‌های گزارش</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;فایل «&#x200E;%1» را&lt;br/&gt;نمی‌توان برای نوشتن باز کرد.&lt;br/&gt;&lt;br/&gt;ذخیرهٔ خروجی گزارش ممکن &lt;b&gt;نشد&lt;/b&gt;!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>ذخیرهٔ خروجی گزارش</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>فایل‌های متنی (*.txt);;همهٔ فایل‌ها (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>ابزار ارتقای سفت‌افزار Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>در حال ارتقای سفت‌افزار: پاک‌سازی %L1٪</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>در حال ارتقای سفت‌افزار: نوشتن %L1٪</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>در حال خواندن و بررسی %L1٪</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>خواندن و بررسی: پاسخی از دستگاه دریافت نشد</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>ارتقای سفت‌افزار: پاسخی از دستگاه دریافت نشد</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>خواندن و بررسی: متوقف شد</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>ارتقای سفت‌افزار: متوقف شد</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>در حال ارتقای سفت‌افزار</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>در حال خواندن و بررسی</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>انجام شد. کابل USB را جدا کنید.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>سفت‌افزار متفاوت است</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>ارتقای سفت‌افزار</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>نسخهٔ سفت‌افزار:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>برای ارتقای دستگاه خود
مراحل زیر را دنبال کنید.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>۱. دستگاه را خاموش کنید</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>۲. راست‌ترین دکمهٔ زیر نمایشگر را
    نگه دارید و هم‌زمان دکمهٔ TEST
    را به مدت ۱ ثانیه فشار دهید</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>۳. کابل USB را وصل کنید</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>۴. برای شروع ارتقا اینجا کلیک کنید</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>کابل USB باید یک سر «Micro B» و یک سر «Type A» داشته باشد.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>متصل به دستگاه %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>متصل به دستگاه %1 با نسخهٔ سفت‌افزار %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>متصل به دستگاه %1 با نسخهٔ سفت‌افزار نامشخص.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>حالت شبیه‌ساز</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>حالت اشکال‌زدایی</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>دستگاهی در حالت ارتقا متصل است، اما این رایانه به ابزار اجازه نمی‌دهد آن را باز کند. قاعدهٔ udev را نصب کنید (به README مراجعه کنید)، سپس دستگاه را دوباره وصل کنید.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>بیش از یک دستگاه در حالت ارتقا متصل است. فقط یک دستگاه را وصل کنید.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>دستگاهی پیدا شد، اما خواندن آن ممکن نشد (%1). آن را جدا کنید و دوباره از مرحلهٔ ۱ شروع کنید.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>این دستگاه %1 نیست، بنابراین این ابزار نمی‌تواند آن را ارتقا دهد.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>اطلاعات محصولِ ثبت‌شده در این دستگاه خالی است، بنابراین این ابزار نمی‌تواند آن را ارتقا دهد.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>ارتقا کامل نشد (%1). برای تلاش دوباره روی دکمه کلیک کنید.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>سفت‌افزار نوشته شد. دستگاه را دوباره به حالت ارتقا ببرید (مراحل ۱ تا ۳) تا ابزار بتواند آن را بررسی کند.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>سفت‌افزاری که از دستگاه خوانده شد با سفت‌افزار همراه ابزار فرق دارد. برای ارتقای دوباره روی دکمه کلیک کنید.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>خواندن سفت‌افزار از دستگاه برای بررسی آن ممکن نشد. دستگاه را دوباره به حالت ارتقا ببرید (مراحل ۱ تا ۳).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>دستگاه ۳۰ ثانیه است که پاسخ نداده است. آن را جدا کنید، سپس دوباره از مرحلهٔ ۱ شروع کنید.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>ابزار متوقف شده است. برای ادامه، ابزار را ببندید و دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>دستگاه پیش از شروع نوشتن عوض شد؛ چیزی نوشته نشد.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>ابزار نمی‌تواند dfu-util را اجرا کند (%1)، بنابراین به هیچ دستگاهی دسترسی ندارد. TMPDIR را روی پوشه‌ای تنظیم کنید که اجرای برنامه در آن مجاز است، سپس ابزار را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>هیچ دستگاهی وصل نیست، بنابراین چیزی نوشته نشده است. دستگاه را در حالت ارتقا وصل کنید (مراحل ۱ تا ۳).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>نوشتن سفت‌افزار متوقف شود؟ در این صورت دستگاه دوباره به ارتقا نیاز خواهد داشت.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>ادامهٔ نوشتن</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>توقف نوشتن (&amp;S)</translation>
    </message>
</context>
</TS>
