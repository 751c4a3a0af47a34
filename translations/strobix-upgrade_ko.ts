<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>출력 저장</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>로그 숨기기</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Strobix 펌웨어 업그레이드 도구: 로그</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>로그 메시지</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;&apos;%1&apos; 파일을&lt;br/&gt;쓰기용으로 열 수 없습니다.&lt;br/&gt;&lt;br/&gt;로그를 저장하지 &lt;b&gt;못했습니다&lt;/b&gt;!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>로그 출력 저장</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>텍스트 파일 (*.txt);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Strobix 펌웨어 업그레이드 도구</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>펌웨어 업그레이드: 지우는 중 %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>펌웨어 업그레이드: 쓰는 중 %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>읽기 및 확인 중 %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>읽기 및 확인: 플래시 응답 없음</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>펌웨어 업그레이드: 플래시 응답 없음</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>읽기 및 확인: 중지됨</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>펌웨어 업그레이드: 중지됨</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>펌웨어 업그레이드 중</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>읽기 및 확인 중</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>완료. USB 케이블을 분리하세요.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>펌웨어 불일치</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>아래 단계에 따라
플래시를 업그레이드하세요.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. 플래시 전원 끄기</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. 화면 아래 맨 오른쪽 버튼을
    누른 채 TEST 버튼을
    1초 동안 누르기</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. USB 케이블 연결</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. 여기를 클릭하여 업그레이드 시작</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>USB 케이블에는 &apos;Micro B&apos; 플러그와 &apos;Type A&apos; 플러그가 있어야 합니다.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>%1에 연결되었습니다.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>%1에 연결됨, 펌웨어 버전 %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>%1에 연결됨, 펌웨어 버전을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>시뮬레이터 모드</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>디버그 모드</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>업그레이드 모드의 플래시가 연결되어 있지만, 이 컴퓨터에서는 도구에 플래시를 열 권한이 없습니다. udev 규칙을 설치한 후(README 참조) 플래시를 다시 연결하세요.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>업그레이드 모드의 플래시가 여러 대 연결되어 있습니다. 한 대만 연결하세요.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>플래시를 찾았지만 읽지 못했습니다(%1). 플래시를 분리한 후 1단계부터 다시 시작하세요.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>이 플래시는 %1 제품이 아니므로 이 도구로 업그레이드할 수 없습니다.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>이 플래시는 제품 레코드가 비어 있어 이 도구로 업그레이드할 수 없습니다.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>업그레이드가 완료되지 않았습니다(%1). 버튼을 클릭해 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>펌웨어를 썼습니다. 도구가 확인할 수 있도록 플래시를 다시 업그레이드 모드로 전환하세요(1~3단계).</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>플래시에서 다시 읽은 펌웨어가 도구에 내장된 펌웨어와 다릅니다. 버튼을 클릭해 다시 업그레이드하세요.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>펌웨어를 다시 읽어 확인하지 못했습니다. 플래시를 다시 업그레이드 모드로 전환하세요(1~3단계).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>플래시가 30초 동안 응답하지 않습니다. 분리한 후 1단계부터 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>도구가 중지되었습니다. 계속하려면 도구를 닫고 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>쓰기 전에 플래시가 바뀌어 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>도구가 dfu-util을 실행할 수 없어(%1) 플래시에 접근할 수 없습니다. TMPDIR을 프로그램 실행이 허용된 디렉터리로 설정한 후 도구를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>연결된 플래시가 없어 아무것도 쓰지 않았습니다. 업그레이드 모드로 연결하세요(1~3단계).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>펌웨어 쓰기를 중지하시겠습니까? 중지하면 플래시를 다시 업그레이드해야 합니다.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>계속 쓰기</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>쓰기 중지(&amp;S)</translation>
    </message>
</context>
</TS>
