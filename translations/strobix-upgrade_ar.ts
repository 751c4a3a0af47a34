<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>حفظ المخرجات</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>إخفاء السجل</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>أداة Strobix لترقية البرنامج الثابت: السجل</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>رسائل السجل</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;تعذر فتح الملف «&#x200E;%1»&lt;br/&gt;للكتابة.&lt;br/&gt;&lt;br/&gt;&lt;b&gt;تعذر&lt;/b&gt; حفظ مخرجات السجل!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>حفظ مخرجات السجل</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>ملفات نصية (*.txt);;جميع الملفات (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>أداة Strobix لترقية البرنامج الثابت</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>جارٍ ترقية البرنامج الثابت: المسح %L1٪</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>جارٍ ترقية البرنامج الثابت: الكتابة %L1٪</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>جارٍ القراءة والتحقق %L1٪</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>القراءة والتحقق: لا استجابة من الجهاز</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>ترقية البرنامج الثابت: لا استجابة من الجهاز</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>القراءة والتحقق: تم الإيقاف</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>ترقية البرنامج الثابت: تم الإيقاف</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>جارٍ ترقية البرنامج الثابت</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>جارٍ القراءة والتحقق</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>تم. افصل كبل USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>البرنامج الثابت مختلف</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>ترقية البرنامج الثابت</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>إصدار البرنامج الثابت:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>اتبع الخطوات أدناه
لترقية جهازك.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>١. أطفئ الجهاز</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>٢. اضغط مع الاستمرار على أقصى زر إلى
    اليمين أسفل الشاشة أثناء الضغط
    على زر TEST لمدة ثانية واحدة</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>٣. وصّل كبل USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>٤. انقر هنا لبدء الترقية</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>يجب أن يكون لكبل USB قابس «Micro B» وقابس «Type A».</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>متصل بجهاز %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>متصل بجهاز %1 بإصدار البرنامج الثابت %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>متصل بجهاز %1 بإصدار برنامج ثابت غير معروف.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>وضع المحاكاة</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>وضع تصحيح الأخطاء</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>يوجد جهاز متصل في وضع الترقية، لكن هذا الكمبيوتر لا يسمح للأداة بفتحه. ثبّت قاعدة udev (راجع README)، ثم أعد توصيل الجهاز.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>يوجد أكثر من جهاز واحد متصل في وضع الترقية. وصّل جهازًا واحدًا فقط.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>تم العثور على جهاز لكن تعذرت قراءته (%1). افصله وابدأ من جديد من الخطوة ١.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>هذا الجهاز ليس %1، لذا لا يمكن لهذه الأداة ترقيته.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>بيانات المنتج المسجلة في هذا الجهاز فارغة، لذا لا يمكن لهذه الأداة ترقيته.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>لم تكتمل الترقية (%1). انقر على الزر للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>تمت كتابة البرنامج الثابت. ضع الجهاز في وضع الترقية مرة أخرى (الخطوات من ١ إلى ٣) لكي تتمكن الأداة من التحقق منه.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>البرنامج الثابت الذي تمت قراءته من الجهاز يختلف عن البرنامج الثابت المضمّن في الأداة. انقر على الزر لإعادة الترقية.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>تعذرت قراءة البرنامج الثابت من الجهاز للتحقق منه. ضع الجهاز في وضع الترقية مرة أخرى (الخطوات من ١ إلى ٣).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>لم يستجب الجهاز لمدة ٣٠ ثانية. افصله، ثم ابدأ من جديد من الخطوة ١.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>توقفت الأداة. أغلقها ثم شغّلها من جديد للمتابعة.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>تم تغيير الجهاز قبل بدء الكتابة؛ لم تتم كتابة أي شيء.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>لا يمكن للأداة تشغيل dfu-util (%1)، لذا لا يمكنها الوصول إلى أي جهاز. اضبط TMPDIR على مجلد يسمح بتشغيل البرامج، ثم شغّل الأداة من جديد.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>لا يوجد جهاز متصل، لذا لم تتم كتابة أي شيء. وصّل الجهاز في وضع الترقية (الخطوات من ١ إلى ٣).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>هل تريد إيقاف كتابة البرنامج الثابت؟ سيحتاج الجهاز عندئذٍ إلى الترقية مرة أخرى.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>متابعة الكتابة</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>إيقاف الكتابة (&amp;S)</translation>
    </message>
</context>
</TS>
