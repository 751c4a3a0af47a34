<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Salvar saída</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Ocultar registro</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Atualizador de firmware Strobix: registro</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Mensagens do registro</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;O arquivo “%1”&lt;br/&gt;não pode ser aberto para gravação.&lt;br/&gt;&lt;br/&gt;O registro &lt;b&gt;não&lt;/b&gt; pôde ser salvo!&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Salvar registro</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Atualizador de firmware Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Atualizando firmware: apagando %1%</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Atualizando firmware: gravando %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Lendo e verificando %1%</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Lendo e verificando: o flash não responde</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Atualizando firmware: o flash não responde</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Lendo e verificando: interrompido</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Atualizando firmware: interrompido</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Atualizando firmware</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Lendo e verificando</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Pronto. Desconecte o cabo USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware diferente</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Versão de firmware:</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Siga as etapas abaixo para
atualizar seu flash.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Desligue o flash</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Mantenha pressionado o
    botão mais à direita sob
    a tela enquanto aperta o
    botão TEST por 1 segundo</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Conecte o cabo USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Clique aqui para atualizar</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>O cabo USB precisa ter um plugue “Micro B” e um plugue “Tipo A”.</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Conectado a um %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Conectado a um %1 com versão de firmware %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Conectado a um %1 com versão de firmware desconhecida.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Modo simulador</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Modo de depuração</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Há um flash em modo de atualização conectado, mas este computador não permite que a ferramenta o acesse. Instale a regra udev (veja o README) e reconecte o flash.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Há mais de um flash conectado em modo de atualização. Conecte apenas um.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Um flash foi encontrado, mas não pôde ser lido (%1). Desconecte-o e comece de novo pela etapa 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Este flash não é um %1, por isso esta ferramenta não pode atualizá-lo.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>O registro de produto deste flash está em branco, por isso esta ferramenta não pode atualizá-lo.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>A atualização não foi concluída (%1). Clique no botão para tentar de novo.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmware gravado. Coloque o flash em modo de atualização de novo (etapas 1 a 3) para que a ferramenta possa verificá-lo.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>O firmware lido do flash é diferente do incluído. Clique no botão para atualizar de novo.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Não foi possível ler o firmware de volta para verificá-lo. Coloque o flash em modo de atualização de novo (etapas 1 a 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>O flash não responde há 30 segundos. Desconecte-o e comece de novo pela etapa 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>A ferramenta foi interrompida. Feche-a e abra-a de novo para continuar.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>O flash foi trocado antes de a gravação começar; nada foi gravado.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>A ferramenta não pode executar o dfu-util (%1), por isso não pode acessar nenhum flash. Defina TMPDIR como uma pasta que permita executar programas e reabra a ferramenta.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Nenhum flash está conectado, por isso nada foi gravado. Conecte o flash em modo de atualização (etapas 1 a 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Interromper a gravação do firmware? O flash precisará ser atualizado de novo.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Continuar gravando</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Interromper gravação</translation>
    </message>
</context>
</TS>
