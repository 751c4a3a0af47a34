<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LogWindowDialog</name>
    <message>
        <source>clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>save output</source>
        <translation>Enregistrer la sortie</translation>
    </message>
    <message>
        <source>hide log</source>
        <translation>Masquer le journal</translation>
    </message>
    <message>
        <source>Strobix Firmware Upgrade Tool: log</source>
        <translation>Outil de mise à jour du firmware Strobix : journal</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Messages du journal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;File &apos;%1&apos;&lt;br/&gt;cannot be opened for writing.&lt;br/&gt;&lt;br/&gt;The log output could &lt;b&gt;not&lt;/b&gt; be saved!&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Le fichier « %1 »&lt;br/&gt;ne peut pas être ouvert en écriture.&lt;br/&gt;&lt;br/&gt;Le journal n’a &lt;b&gt;pas&lt;/b&gt; pu être enregistré !&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Save Log Output</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Strobix Firmware Upgrade Tool</source>
        <translation>Outil de mise à jour du firmware Strobix</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Upgrading firmware: erasing %1%</source>
        <translation>Mise à jour du firmware : effacement %1 %</translation>
    </message>
    <message>
        <source>Upgrading firmware: writing %1%</source>
        <translation>Mise à jour du firmware : écriture %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying %1%</source>
        <translation>Relecture et vérification %1 %</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: no answer from the unit</source>
        <translation>Relecture et vérification : le flash ne répond pas</translation>
    </message>
    <message>
        <source>Upgrading firmware: no answer from the unit</source>
        <translation>Mise à jour du firmware : le flash ne répond pas</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying: stopped</source>
        <translation>Relecture et vérification : arrêtée</translation>
    </message>
    <message>
        <source>Upgrading firmware: stopped</source>
        <translation>Mise à jour du firmware : arrêtée</translation>
    </message>
    <message>
        <source>Upgrading firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Uploading &amp; verifying</source>
        <translation>Relecture et vérification</translation>
    </message>
    <message>
        <source>Done. Disconnect USB cable.</source>
        <translation>Terminé. Débranchez le câble USB.</translation>
    </message>
    <message>
        <source>FW differs</source>
        <translation>Firmware différent</translation>
    </message>
</context>
<context>
    <name>settings_GUI</name>
    <message>
        <source>Firmware upgrade</source>
        <comment>2</comment>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>4</comment>
        <translation>Version du firmware :</translation>
    </message>
    <message>
        <source>Follow the steps below
to upgrade your product.</source>
        <comment>5</comment>
        <translation>Suivez ces étapes pour
mettre à jour votre flash.</translation>
    </message>
    <message>
        <source>1. Turn off the device</source>
        <comment>7a</comment>
        <translation>1. Éteignez le flash</translation>
    </message>
    <message>
        <source>2. Hold the rightmost button
    under the display while
    pushing the TEST button
    for 1 second</source>
        <comment>7b</comment>
        <translation>2. Maintenez le bouton le plus
    à droite sous l’écran
    tout en appuyant 1 seconde
    sur le bouton TEST</translation>
    </message>
    <message>
        <source>3. Connect USB cable</source>
        <comment>9</comment>
        <translation>3. Reliez le câble USB</translation>
    </message>
    <message>
        <source>4. Click here to start upgrade</source>
        <comment>8b2</comment>
        <translation>4. Cliquez ici pour mettre à jour</translation>
    </message>
    <message>
        <source>The USB cable must have a &apos;Micro B&apos; plug and a &apos;Type A&apos; plug.</source>
        <comment>status_noDev</comment>
        <translation>Le câble USB doit avoir une fiche « Micro B » et une fiche « Type A ».</translation>
    </message>
    <message>
        <source>Connected to an %1.</source>
        <comment>status_devConn</comment>
        <translation>Connecté à un %1.</translation>
    </message>
    <message>
        <source>Connected to an %1 with firmware version %2</source>
        <comment>status_devRev</comment>
        <translation>Connecté à un %1, version du firmware %2</translation>
    </message>
    <message>
        <source>Connected to an %1 with unknown firmware version.</source>
        <comment>status_devRevUnknown</comment>
        <translation>Connecté à un %1, version du firmware inconnue.</translation>
    </message>
    <message>
        <source>Simulator mode</source>
        <comment>sim_mode</comment>
        <translation>Mode simulateur</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <comment>debug_mode</comment>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <source>A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule (see the README), then reconnect the unit.</source>
        <comment>notice_noAccess</comment>
        <translation>Un flash en mode mise à jour est branché, mais cet ordinateur ne permet pas à l’outil d’y accéder. Installez la règle udev (voir le README), puis rebranchez le flash.</translation>
    </message>
    <message>
        <source>More than one unit is connected in upgrade mode. Connect only one.</source>
        <comment>notice_twoUnits</comment>
        <translation>Plusieurs flashs sont branchés en mode mise à jour. N’en branchez qu’un seul.</translation>
    </message>
    <message>
        <source>A unit was found but could not be read (%1). Disconnect it and start again from step 1.</source>
        <comment>notice_unreadable</comment>
        <translation>Un flash a été trouvé mais n’a pas pu être lu (%1). Débranchez-le et recommencez à l’étape 1.</translation>
    </message>
    <message>
        <source>This unit is not a %1, so this tool cannot upgrade it.</source>
        <comment>notice_otherProduct</comment>
        <translation>Ce flash n’est pas un %1 : cet outil ne peut pas le mettre à jour.</translation>
    </message>
    <message>
        <source>This unit&apos;s product record is blank, so this tool cannot upgrade it.</source>
        <comment>notice_blankRecord</comment>
        <translation>La fiche produit de ce flash est vide : cet outil ne peut pas le mettre à jour.</translation>
    </message>
    <message>
        <source>The upgrade did not complete (%1). Click the button to try again.</source>
        <comment>notice_downloadFailed</comment>
        <translation>La mise à jour n’a pas abouti (%1). Cliquez sur le bouton pour réessayer.</translation>
    </message>
    <message>
        <source>Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.</source>
        <comment>notice_reconnect</comment>
        <translation>Firmware écrit. Remettez le flash en mode mise à jour (étapes 1 à 3) pour que l’outil puisse le vérifier.</translation>
    </message>
    <message>
        <source>The firmware read back from the unit differs from the carried one. Click the button to upgrade again.</source>
        <comment>notice_differs</comment>
        <translation>Le firmware relu depuis le flash diffère de celui fourni. Cliquez sur le bouton pour refaire la mise à jour.</translation>
    </message>
    <message>
        <source>The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).</source>
        <comment>notice_notChecked</comment>
        <translation>Le firmware n’a pas pu être relu pour le vérifier. Remettez le flash en mode mise à jour (étapes 1 à 3).</translation>
    </message>
    <message>
        <source>The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.</source>
        <comment>notice_noAnswer</comment>
        <translation>Le flash ne répond plus depuis 30 secondes. Débranchez-le, puis recommencez à l’étape 1.</translation>
    </message>
    <message>
        <source>The tool has stopped. Close it and start it again to go on.</source>
        <comment>notice_stopped</comment>
        <translation>L’outil est arrêté. Fermez-le et relancez-le pour continuer.</translation>
    </message>
    <message>
        <source>The unit was changed before writing started; nothing was written.</source>
        <comment>notice_unitChanged</comment>
        <translation>Le flash a été changé avant le début de l’écriture ; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The tool cannot run dfu-util (%1), so it cannot reach a unit. Set TMPDIR to a directory that allows running programs, then start the tool again.</source>
        <comment>notice_noTool</comment>
        <translation>L’outil ne peut pas exécuter dfu-util (%1) et ne peut donc joindre aucun flash. Faites pointer TMPDIR vers un dossier qui autorise l’exécution de programmes, puis relancez l’outil.</translation>
    </message>
    <message>
        <source>No unit is attached, so nothing has been written. Connect the unit in upgrade mode (steps 1 to 3).</source>
        <comment>notice_noUnitNothingWritten</comment>
        <translation>Aucun flash n’est branché : rien n’a été écrit. Branchez le flash en mode mise à jour (étapes 1 à 3).</translation>
    </message>
    <message>
        <source>Stop writing the firmware? The unit will then need the upgrade again.</source>
        <comment>stop_question</comment>
        <translation>Arrêter l’écriture du firmware ? Le flash devra alors être mis à jour de nouveau.</translation>
    </message>
    <message>
        <source>Go on writing</source>
        <comment>stop_questionGoOn</comment>
        <translation>Continuer l’écriture</translation>
    </message>
    <message>
        <source>&amp;Stop writing</source>
        <comment>stop_questionStop</comment>
        <translation>&amp;Arrêter l’écriture</translation>
    </message>
</context>
</TS>
