<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>आउटपुट सहेजें</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>लॉग छिपाएँ</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix फ़र्मवेयर अपग्रेड टूल: लॉग</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>लॉग संदेश</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;फ़ाइल &apos;%1&apos;&lt;br/&gt;लिखने के लिए खोली नहीं जा सकती।&lt;br/&gt;&lt;br/&gt;लॉग आउटपुट सहेजा &lt;b&gt;नहीं&lt;/b&gt; जा सका!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>लॉग आउटपुट सहेजें</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>टेक्स्ट फ़ाइलें (*.txt);;सभी फ़ाइलें (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix फ़र्मवेयर अपग्रेड टूल</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>फ़र्मवेयर अपग्रेड: मिटाया जा रहा है %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>फ़र्मवेयर अपग्रेड: लिखा जा रहा है %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>पढ़ा और सत्यापित किया जा रहा है %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>पढ़ना और सत्यापन: डिवाइस से कोई प्रतिक्रिया नहीं</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>फ़र्मवेयर अपग्रेड: डिवाइस से कोई प्रतिक्रिया नहीं</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>पढ़ना और सत्यापन: रोक दिया गया</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>फ़र्मवेयर अपग्रेड: रोक दिया गया</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>फ़र्मवेयर अपग्रेड हो रहा है</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>पढ़ा और सत्यापित किया जा रहा है</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>पूरा हुआ। USB केबल डिस्कनेक्ट करें।</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>फ़र्मवेयर भिन्न है</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>फ़र्मवेयर अपग्रेड</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>फ़र्मवेयर संस्करण:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>अपना डिवाइस अपग्रेड करने के लिए
नीचे दिए गए चरणों का पालन करें।</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. डिवाइस बंद करें</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. डिस्प्ले के नीचे सबसे दाएँ वाले
    बटन को दबाए रखें और साथ ही
    TEST बटन को 1 सेकंड तक दबाएँ</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. USB केबल कनेक्ट करें</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. यहाँ क्लिक करके अपग्रेड शुरू करें</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB केबल में एक &apos;Micro B&apos; प्लग और एक &apos;Type A&apos; प्लग होना चाहिए।</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>%1 से कनेक्ट किया गया।</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>फ़र्मवेयर संस्करण %2 वाले %1 से कनेक्ट किया गया</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>अज्ञात फ़र्मवेयर संस्करण वाले %1 से कनेक्ट किया गया।</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>सिम्युलेटर मोड</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>डीबग मोड</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>अपग्रेड मोड में एक डिवाइस कनेक्ट है, लेकिन यह कंप्यूटर टूल को उसे खोलने नहीं देता। udev नियम इंस्टॉल करें (README देखें), फिर डिवाइस को फिर से कनेक्ट करें।</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>अपग्रेड मोड में एक से अधिक डिवाइस कनेक्ट हैं। केवल एक डिवाइस कनेक्ट करें।</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>एक डिवाइस मिला, लेकिन उसे पढ़ा नहीं जा सका (%1)। उसे डिस्कनेक्ट करें और चरण 1 से फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>यह डिवाइस %1 नहीं है, इसलिए यह टूल इसे अपग्रेड नहीं कर सकता।</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>इस डिवाइस का उत्पाद रिकॉर्ड खाली है, इसलिए यह टूल इसे अपग्रेड नहीं कर सकता।</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>अपग्रेड पूरा नहीं हुआ (%1)। फिर से प्रयास करने के लिए बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>फ़र्मवेयर लिख दिया गया। डिवाइस को फिर से अपग्रेड मोड में लाएँ (चरण 1 से 3), ताकि टूल उसकी जाँच कर सके।</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>डिवाइस से वापस पढ़ा गया फ़र्मवेयर, टूल में शामिल फ़र्मवेयर से भिन्न है। फिर से अपग्रेड करने के लिए बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>जाँच के लिए फ़र्मवेयर को डिवाइस से वापस नहीं पढ़ा जा सका। डिवाइस को फिर से अपग्रेड मोड में लाएँ (चरण 1 से 3)।</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>डिवाइस ने 30 सेकंड से कोई प्रतिक्रिया नहीं दी है। उसे डिस्कनेक्ट करें, फिर चरण 1 से फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>टूल रुक गया है। जारी रखने के लिए टूल को बंद करें और फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>लिखना शुरू होने से पहले डिवाइस बदल दिया गया; कुछ भी नहीं लिखा गया।</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>टूल dfu-util नहीं चला सकता (%1), इसलिए वह किसी डिवाइस तक नहीं पहुँच सकता। TMPDIR को ऐसी डायरेक्टरी पर सेट करें जिसमें प्रोग्राम चलाने की अनुमति हो, फिर टूल को फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>कोई डिवाइस कनेक्ट नहीं है, इसलिए कुछ भी नहीं लिखा गया है। डिवाइस को अपग्रेड मोड में कनेक्ट करें (चरण 1 से 3)।</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>फ़र्मवेयर लिखना रोकें? तब डिवाइस को फिर से अपग्रेड की आवश्यकता होगी।</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>लिखना जारी रखें</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>लिखना रोकें (&amp;S)</translation>
    </message>
</context>
</TS>
