<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>שמירת הפלט</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>הסתרת היומן</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>כלי שדרוג הקושחה של Strobix: יומן</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>הודעות יומן</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;לא ניתן לפתוח את הקובץ &quot;&#x200E;%1&quot;&lt;br/&gt;לכתיבה.&lt;br/&gt;&lt;br/&gt;&lt;b&gt;לא&lt;/b&gt; ניתן היה לשמור את פלט היומן!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>שמירת פלט היומן</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>קובצי טקסט (*.txt);;כל הקבצים (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>כלי שדרוג הקושחה של Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>שדרוג הקושחה: מחיקה %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>שדרוג הקושחה: כתיבה %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>קריאה ואימות %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>קריאה ואימות: אין תשובה מהמכשיר</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>שדרוג הקושחה: אין תשובה מהמכשיר</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>קריאה ואימות: נעצרו</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>שדרוג הקושחה: נעצר</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>מתבצע שדרוג הקושחה</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>מתבצעת קריאה ואימות</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>הושלם. יש לנתק את כבל ה-USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>הקושחה אינה תואמת</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>שדרוג קושחה</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>גרסת קושחה:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>יש לבצע את השלבים שלהלן
כדי לשדרג את המכשיר שלך.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. לכבות את המכשיר</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. להחזיק לחוץ את הלחצן הימני
    ביותר מתחת למסך תוך לחיצה
    על לחצן TEST למשך שנייה אחת</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. לחבר את כבל ה-USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. ללחוץ כאן להתחלת השדרוג</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>בכבל ה-USB חייבים להיות תקע &quot;Micro B&quot; ותקע &quot;Type A&quot;.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>מחובר למכשיר %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>מחובר למכשיר %1 עם גרסת קושחה %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>מחובר למכשיר %1 עם גרסת קושחה לא ידועה.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>מצב הדמיה</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>מצב ניפוי באגים</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>מחובר מכשיר במצב שדרוג, אך המחשב הזה אינו מאפשר לכלי לפתוח אותו. יש להתקין את כלל ה-udev (כמתואר ב-README), ולאחר מכן לחבר מחדש את המכשיר.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>יותר ממכשיר אחד מחובר במצב שדרוג. יש לחבר מכשיר אחד בלבד.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>נמצא מכשיר, אך לא ניתן היה לקרוא אותו (%1). יש לנתק אותו ולהתחיל מחדש משלב 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>מכשיר זה אינו %1, ולכן כלי זה אינו יכול לשדרג אותו.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>רשומת המוצר של מכשיר זה ריקה, ולכן כלי זה אינו יכול לשדרג אותו.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>השדרוג לא הושלם (%1). יש ללחוץ על הלחצן כדי לנסות שוב.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>הקושחה נכתבה. יש להעביר שוב את המכשיר למצב שדרוג (שלבים 1 עד 3) כדי שהכלי יוכל לבדוק אותה.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>הקושחה שנקראה מהמכשיר שונה מזו המצורפת לכלי. יש ללחוץ על הלחצן כדי לשדרג שוב.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>לא ניתן היה לקרוא את הקושחה מהמכשיר כדי לבדוק אותה. יש להעביר שוב את המכשיר למצב שדרוג (שלבים 1 עד 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>המכשיר לא הגיב במשך 30 שניות. יש לנתק אותו, ולאחר מכן להתחיל מחדש משלב 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>הכלי נעצר. כדי להמשיך יש לסגור את הכלי ולהפעיל אותו מחדש.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>המכשיר הוחלף לפני שהכתיבה התחילה; דבר לא נכתב.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>הכלי אינו יכול להריץ את dfu-util (%1), ולכן אינו יכול לגשת לאף מכשיר. יש להגדיר את TMPDIR לתיקייה שמותר להריץ בה תוכניות, ולאחר מכן להפעיל את הכלי מחדש.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>אין מכשיר מחובר, ולכן דבר לא נכתב. יש לחבר את המכשיר במצב שדרוג (שלבים 1 עד 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>לעצור את כתיבת הקושחה? לאחר מכן יהיה צורך לשדרג את המכשיר שוב.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>המשך כתיבה</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>עצירת הכתיבה (&amp;S)</translation>
    </message>
</context>
</TS>
