<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Quenvo is built on outstanding open work. We&apos;re grateful to the teams behind it.</source>
        <translation>Quenvo baut auf herausragender freier Arbeit auf. Wir danken den Teams dahinter.</translation>
    </message>
    <message>
        <source>Made for people who think faster than they type.</source>
        <translation>Für Menschen, die schneller denken, als sie tippen.</translation>
    </message>
    <message>
        <source>Quenvo · Free and on-device</source>
        <translation>Quenvo · Kostenlos und lokal</translation>
    </message>
    <message>
        <source>Private, on-device dictation for your computer.</source>
        <translation>Privates Diktieren, direkt auf Ihrem Computer.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Das Datenschutzversprechen</translation>
    </message>
    <message>
        <source>Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.</source>
        <translation>Die Spracherkennung läuft vollständig auf diesem Computer. Ihre Aufnahmen und Transkripte verlassen das Gerät nie. Quenvo nutzt das Netzwerk nur für das einmalige Herunterladen des Modells.</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>Öffnet sich im Browser</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>App version line. First arg is the marketing version, second is the build number.</comment>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <comment>Accessibility label of the version pill: the version, then the build number</comment>
        <translation>Version %1, Build %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Microphone input device</source>
        <translation>Mikrofon-Eingabegerät</translation>
    </message>
    <message>
        <source>Enable voice activity detection</source>
        <translation>Sprachaktivitätserkennung aktivieren</translation>
    </message>
    <message>
        <source>VAD sensitivity threshold</source>
        <translation>Empfindlichkeitsschwelle der Sprachaktivitätserkennung</translation>
    </message>
    <message>
        <source>Auto-stop on trailing silence</source>
        <translation>Automatisch stoppen bei anhaltender Stille</translation>
    </message>
    <message>
        <source>Trailing silence duration</source>
        <translation>Dauer der Stille</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Protokollierungsstufe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy diagnostics</source>
        <translation>Diagnosedaten kopieren</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnosedaten exportieren</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Modell reparieren</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Zurücksetzen …</translation>
    </message>
    <message>
        <source>Reset all settings to defaults</source>
        <translation>Alle Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>Diagnosedaten exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Klartext (*.txt)</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>Alle Einstellungen auf Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.</source>
        <translation>Ihre Tastenkürzel, Ihr Vokabular, Ihre Textbausteine und Ihre Anwendungsprofile werden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsViewModel</name>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The trailing-silence length beside its slider; %1 is the number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Re-verify and re-download the active model, “%1”, if it became corrupted.</source>
        <extracomment>Maintenance row help text; %1 is the active model&apos;s display name.</extracomment>
        <translation>Prüft das aktive Modell „%1“ erneut und lädt es neu herunter, falls es beschädigt wurde.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the diagnostics report: %1</source>
        <translation>Der Diagnosebericht konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>Saved microphone (disconnected — using system default)</source>
        <translation>Gespeichertes Mikrofon (nicht verbunden – Systemstandard wird verwendet)</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Choose an app to exclude</source>
        <translation>Auszuschließende Anwendung wählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No other apps running</source>
        <translation>Keine anderen Anwendungen geöffnet</translation>
    </message>
    <message>
        <source>Launch the app you want to exclude, then try again.</source>
        <translation>Starten Sie die Anwendung, die Sie ausschließen möchten, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CoordinatorCommands</name>
    <message>
        <source>Stop Dictation</source>
        <translation>Diktat beenden</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Diktat starten</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <comment>An interface command failed for an unknown reason; %1 is the command</comment>
        <translation>%1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Unknown value “%1”.</source>
        <comment>An interface command got a value it does not know; %1 is the value</comment>
        <translation>Unbekannter Wert „%1“.</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutsCard</name>
    <message>
        <source>Configuration lines</source>
        <translation>Konfigurationszeilen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the configuration lines</source>
        <translation>Konfigurationszeilen kopieren</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Open Plasma&apos;s shortcut settings</source>
        <translation>Die Kurzbefehl-Einstellungen von Plasma öffnen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove Quenvo&apos;s shortcuts from GNOME</source>
        <translation>Quenvos Tastenkürzel aus GNOME entfernen</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>Zu GNOME hinzufügen</translation>
    </message>
    <message>
        <source>Add Quenvo&apos;s shortcuts to GNOME&apos;s keyboard shortcuts</source>
        <translation>Quenvos Tastenkürzel zu den Tastenkürzeln von GNOME hinzufügen</translation>
    </message>
</context>
<context>
    <name>DictateHomeView</name>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
</context>
<context>
    <name>DownloadStep</name>
    <message>
        <source>Download your model</source>
        <translation>Modell herunterladen</translation>
    </message>
    <message>
        <source>Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.</source>
        <translation>Quenvo lädt sein Sprachmodell einmal herunter und läuft danach vollständig offline. Das geschieht im Hintergrund – Sie können weitermachen, während es fertig wird.</translation>
    </message>
    <message>
        <source>Model status: %1</source>
        <translation>Modellstatus: %1</translation>
    </message>
    <message>
        <source>Download Model</source>
        <translation>Modell herunterladen</translation>
    </message>
    <message>
        <source>downloaded · runs offline once it&apos;s here</source>
        <translation>heruntergeladen · läuft offline, sobald es da ist</translation>
    </message>
    <message>
        <source>Optimising the model for this processor…</source>
        <translation>Das Modell wird für diesen Prozessor optimiert …</translation>
    </message>
    <message>
        <source>Your model is downloaded and ready to use.</source>
        <translation>Ihr Modell ist heruntergeladen und einsatzbereit.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose files to transcribe</source>
        <translation>Dateien zum Transkribieren auswählen</translation>
    </message>
    <message>
        <source>Opens a file picker, or drop audio or video files onto this area</source>
        <translation>Öffnet eine Dateiauswahl; Sie können auch Audio- oder Videodateien auf diesen Bereich ziehen</translation>
    </message>
    <message>
        <source>or click to choose files</source>
        <translation>oder klicken, um Dateien auszuwählen</translation>
    </message>
</context>
<context>
    <name>EmptyQueueHint</name>
    <message>
        <source>Files you add will queue here and transcribe one at a time.</source>
        <translation>Hinzugefügte Dateien reihen sich hier ein und werden nacheinander transkribiert.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Excluded Apps</source>
        <translation>Ausgeschlossene Anwendungen</translation>
    </message>
    <message>
        <source>Never save history while these apps are frontmost.</source>
        <translation>Keinen Verlauf speichern, während diese Anwendungen im Vordergrund sind.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Anwendung hinzufügen</translation>
    </message>
    <message>
        <source>Add an excluded app</source>
        <translation>Auszuschließende Anwendung hinzufügen</translation>
    </message>
    <message>
        <source>No excluded apps</source>
        <translation>Keine ausgeschlossenen Anwendungen</translation>
    </message>
    <message>
        <source>Add password managers or other sensitive apps to keep them out of your history.</source>
        <translation>Fügen Sie Passwortmanager oder andere vertrauliche Anwendungen hinzu, damit sie nicht im Verlauf landen.</translation>
    </message>
</context>
<context>
    <name>ExportControls</name>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Das Transkript in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save the transcript as a file</source>
        <translation>Das Transkript als Datei speichern</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Reiner Text (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>JSON (.json)</source>
        <translation>JSON (.json)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the transcript</source>
        <translation>Das Transkript konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionView</name>
    <message>
        <source>Ready when you are</source>
        <translation>Bereit, wenn Sie es sind</translation>
    </message>
    <message>
        <source>Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.</source>
        <translation>Ziehen Sie eine Audio- oder Videodatei hierher – oder klicken Sie auf den Bereich links –, und ihr Transkript erscheint genau hier.</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionWorkspaceModel</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message>
        <source>Options are locked while files are transcribing.</source>
        <translation>Die Optionen sind gesperrt, während Dateien transkribiert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n files in queue</source>
        <translation>
            <numerusform>%n Datei in der Warteschlange</numerusform>
            <numerusform>%n Dateien in der Warteschlange</numerusform>
        </translation>
    </message>
    <message>
        <source>Audio and video files (%1)</source>
        <translation>Audio- und Videodateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Clear finished files?</source>
        <translation>Fertige Dateien entfernen?</translation>
    </message>
    <message>
        <source>A transcript you edited will be lost. Copy or export it first to keep it.</source>
        <translation>Ein von Ihnen bearbeitetes Transkript geht verloren. Kopieren oder exportieren Sie es zuerst, um es zu behalten.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Asked before removing a file whose transcript was edited; %1 is the file name</comment>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>Your edits to its transcript will be lost. Copy or export it first to keep them.</source>
        <translation>Ihre Änderungen an seinem Transkript gehen verloren. Kopieren oder exportieren Sie es zuerst, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Drop to transcribe</source>
        <translation>Zum Transkribieren loslassen</translation>
    </message>
    <message>
        <source>Drop audio or video</source>
        <translation>Audio oder Video hierher ziehen</translation>
    </message>
    <message>
        <source>Multilingual: not available yet. No multilingual model for this recogniser is published on the model hub.</source>
        <extracomment>Under the file-transcription model choice while no multilingual model can be downloaded.</extracomment>
        <translation>Mehrsprachig: noch nicht verfügbar. Für diese Spracherkennung ist im Modell-Hub kein mehrsprachiges Modell veröffentlicht.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>HUD position</source>
        <translation>Position der Bildschirmanzeige</translation>
    </message>
    <message>
        <source>Default insert mode</source>
        <translation>Standard-Einfügemodus</translation>
    </message>
    <message>
        <source>Relaunch Quenvo?</source>
        <translation>Quenvo neu starten?</translation>
    </message>
    <message>
        <source>Quenvo will relaunch to finish changing the language.</source>
        <translation>Quenvo startet neu, um den Sprachwechsel abzuschließen.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Couldn&apos;t relaunch Quenvo</source>
        <translation>Quenvo konnte nicht neu gestartet werden</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsViewModel</name>
    <message>
        <source>Auto</source>
        <extracomment>Appearance card that follows the desktop&apos;s light or dark setting; named Auto, not System.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Appearance card: always light.</extracomment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Appearance card: always dark.</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Match your desktop.</source>
        <extracomment>Description of the Auto appearance card.</extracomment>
        <translation>Wie Ihre Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Bright and crisp.</source>
        <extracomment>Description of the Light appearance card.</extracomment>
        <translation>Hell und klar.</translation>
    </message>
    <message>
        <source>Easy on the eyes.</source>
        <extracomment>Description of the Dark appearance card.</extracomment>
        <translation>Schonend für die Augen.</translation>
    </message>
    <message>
        <source>%1 appearance</source>
        <extracomment>Accessible name of an appearance card; %1 is the card&apos;s title.</extracomment>
        <translation>Erscheinungsbild %1</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <extracomment>Accessible name of an accent theme swatch; %1 is the theme&apos;s name.</extracomment>
        <translation>Farbschema %1</translation>
    </message>
    <message>
        <source>Match your desktop</source>
        <extracomment>Interface-language picker: follow the desktop&apos;s language.</extracomment>
        <translation>Wie Ihre Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t relaunch. Quit and open it again to finish changing the language.</source>
        <translation>Quenvo konnte nicht neu gestartet werden. Beenden Sie Quenvo und öffnen Sie es erneut, um den Sprachwechsel abzuschließen.</translation>
    </message>
    <message>
        <source>You&apos;re on version %1.</source>
        <extracomment>Help of the &quot;Check for updates&quot; row; %1 is the version, such as &quot;1.0.1 (15)&quot;.</extracomment>
        <translation>Sie verwenden Version %1.</translation>
    </message>
    <message>
        <source>This build of Quenvo doesn&apos;t check for updates: it has no release feed.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row in a build configured without a release feed.</extracomment>
        <translation>Dieser Build von Quenvo sucht nicht nach Aktualisierungen: Er hat keinen Release-Feed.</translation>
    </message>
    <message>
        <source>Check for a new version once a day and tell you when one is out. Quenvo never installs anything itself.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row: what the switch does. Quenvo never installs updates itself.</extracomment>
        <translation>Einmal am Tag nach einer neuen Version suchen und Bescheid geben, wenn eine erschienen ist. Quenvo installiert nie selbst etwas.</translation>
    </message>
</context>
<context>
    <name>GetStartedSection</name>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
</context>
<context>
    <name>HUDView</name>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Press</source>
        <translation>Drücken Sie</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>Dieser Prozessor</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>Lokal</translation>
    </message>
</context>
<context>
    <name>HistoryCard</name>
    <message>
        <source>Polished</source>
        <translation>Überarbeitet</translation>
    </message>
    <message>
        <source>Play the audio recorded for this dictation</source>
        <translation>Die für dieses Diktat aufgenommene Audiodatei abspielen</translation>
    </message>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Das Transkript in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Re-insert</source>
        <translation>Erneut einfügen</translation>
    </message>
    <message>
        <source>Insert this text into the app you were last using</source>
        <translation>Diesen Text in die zuletzt verwendete Anwendung einfügen</translation>
    </message>
    <message>
        <source>Types this transcript into the app you were last using</source>
        <translation>Tippt dieses Transkript in die zuletzt verwendete Anwendung</translation>
    </message>
    <message>
        <source>Delete this dictation</source>
        <translation>Dieses Diktat löschen</translation>
    </message>
    <message>
        <source>Delete dictation</source>
        <translation>Diktat löschen</translation>
    </message>
    <message>
        <source>Permanently removes this dictation from this computer</source>
        <translation>Entfernt dieses Diktat endgültig von diesem Computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Reveal Recording in File Manager</source>
        <translation>Aufnahme in der Dateiverwaltung anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Accessibility summary fragment naming the app a dictation was inserted into; %1 is the app name</comment>
        <translation>in %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln Wort</numerusform>
            <numerusform>%Ln Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCardController</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Wiedergabe stoppen</translation>
    </message>
    <message>
        <source>Play recorded audio</source>
        <translation>Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Transkript kopieren</translation>
    </message>
</context>
<context>
    <name>HistoryContent</name>
    <message>
        <source>Dictations</source>
        <translation>Diktate</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Gesamten Verlauf löschen?</translation>
    </message>
    <message>
        <source>Clear All History</source>
        <translation>Gesamten Verlauf löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Export failed: %1</source>
        <comment>Error banner shown when exporting history to a file fails; %1 is the system error description</comment>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.</source>
        <translation>In die Zwischenablage kopiert: Wechseln Sie zur gewünschten Anwendung und drücken Sie Strg+V, um einzufügen.</translation>
    </message>
    <message>
        <source>Nothing was inserted: the focused field is a password field.</source>
        <translation>Nichts eingefügt: Das fokussierte Feld ist ein Passwortfeld.</translation>
    </message>
    <message>
        <source>Re-insert failed: %1</source>
        <comment>Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure reason</comment>
        <translation>Erneutes Einfügen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Quenvo History %1.%2</source>
        <comment>Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension</comment>
        <translation>Quenvo-Verlauf %1.%2</translation>
    </message>
    <message>
        <source>the dictations could not be converted to this format.</source>
        <translation>Die Diktate konnten nicht in dieses Format umgewandelt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Number of dictations of one day in the history</extracomment>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <comment>History day header</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>History day header</comment>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day header as a screen reader reads it: the day, then its number of items</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacySettingsView</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Keep a searchable, on-device log of everything you dictate.</source>
        <translation>Ein durchsuchbares, lokales Protokoll von allem, was Sie diktieren.</translation>
    </message>
    <message>
        <source>Save dictation history</source>
        <translation>Diktatverlauf speichern</translation>
    </message>
    <message>
        <source>Store transcripts locally so you can find and reuse them later.</source>
        <translation>Transkripte lokal speichern, um sie später wiederzufinden und erneut zu verwenden.</translation>
    </message>
    <message>
        <source>Keep entries for</source>
        <translation>Einträge behalten für</translation>
    </message>
    <message>
        <source>History retention period</source>
        <translation>Aufbewahrungsdauer des Verlaufs</translation>
    </message>
    <message>
        <source>Adjust retention days</source>
        <translation>Aufbewahrungstage anpassen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Quenvo is 100% on-device. Audio and transcripts never leave this computer.</source>
        <translation>Quenvo läuft zu 100 % lokal. Aufnahmen und Transkripte verlassen diesen Computer nie.</translation>
    </message>
    <message>
        <source>Keep audio for debugging</source>
        <translation>Audio zur Fehlersuche behalten</translation>
    </message>
    <message>
        <source>Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.</source>
        <translation>Die Rohaufnahme jedes Diktats lokal speichern, um Probleme zu untersuchen. Benötigt mehr Speicherplatz.</translation>
    </message>
    <message>
        <source>Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.</source>
        <translation>Audio zur Fehlersuche bleibt auf diesem Computer und wird beim Löschen des Verlaufs mit entfernt. Schalten Sie dies aus, um keine Aufnahmen mehr zu speichern.</translation>
    </message>
    <message>
        <source>Manage Data</source>
        <translation>Daten verwalten</translation>
    </message>
    <message>
        <source>Export a copy of your history, or remove it entirely.</source>
        <translation>Exportieren Sie eine Kopie Ihres Verlaufs oder entfernen Sie ihn vollständig.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>Save every transcript to a file you control.</source>
        <translation>Jedes Transkript in einer Datei Ihrer Wahl speichern.</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>Exportformat</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Gesamten Verlauf löschen</translation>
    </message>
    <message>
        <source>Permanently delete every saved transcript on this computer.</source>
        <translation>Jedes gespeicherte Transkript auf diesem Computer endgültig löschen.</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Löschen …</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-Dateien (*.md)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Gesamten Verlauf löschen?</translation>
    </message>
    <message>
        <source>This permanently deletes every saved transcript on this computer. This can’t be undone.</source>
        <translation>Damit wird jedes gespeicherte Transkript auf diesem Computer endgültig gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear Everything</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacyViewModel</name>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>Transcripts are kept until you delete them.</source>
        <translation>Transkripte bleiben erhalten, bis Sie sie löschen.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <comment>History export format</comment>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Quenvo History.%1</source>
        <comment>Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)</comment>
        <translation>Quenvo-Verlauf.%1</translation>
    </message>
    <message>
        <source>Couldn’t read the history, so nothing was exported. Try again later.</source>
        <translation>Der Verlauf konnte nicht gelesen werden, daher wurde nichts exportiert. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>There’s no history to export yet.</source>
        <translation>Es gibt noch keinen Verlauf zum Exportieren.</translation>
    </message>
    <message>
        <source>Couldn’t convert the history to JSON, so nothing was exported.</source>
        <translation>Der Verlauf konnte nicht in JSON umgewandelt werden, daher wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>Export failed; %1 is the system&apos;s description</comment>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>Verlauf gelöscht.</translation>
    </message>
    <message>
        <source>Couldn’t clear the history. Your transcripts are still saved; try again.</source>
        <translation>Der Verlauf konnte nicht gelöscht werden. Ihre Transkripte sind weiterhin gespeichert; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Stop excluding %1</source>
        <translation>%1 nicht mehr ausschließen</translation>
    </message>
    <message>
        <source>%1, already excluded</source>
        <translation>%1, bereits ausgeschlossen</translation>
    </message>
    <message>
        <source>Exclude %1</source>
        <translation>%1 ausschließen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A history retention period</extracomment>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years</source>
        <translation>
            <numerusform>%Ln Jahr</numerusform>
            <numerusform>%Ln Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcripts older than %Ln days are removed automatically.</source>
        <extracomment>Retention help text; the count is the number of days transcripts are kept before automatic removal</extracomment>
        <translation>
            <numerusform>Transkripte, die älter als %Ln Tag sind, werden automatisch entfernt.</numerusform>
            <numerusform>Transkripte, die älter als %Ln Tage sind, werden automatisch entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save your dictation history (%Ln items).</source>
        <extracomment>File dialog message; the count is the number of history items</extracomment>
        <translation>
            <numerusform>Diktatverlauf speichern (%Ln Eintrag).</numerusform>
            <numerusform>Diktatverlauf speichern (%Ln Einträge).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln items.</source>
        <extracomment>After a successful export; the count is the number of items</extracomment>
        <translation>
            <numerusform>%Ln Eintrag exportiert.</numerusform>
            <numerusform>%Ln Einträge exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryToolbar</name>
    <message>
        <source>Search transcripts</source>
        <translation>Transkripte durchsuchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Change how dictations are sorted</source>
        <translation>Sortierung der Diktate ändern</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export the visible dictations to a file</source>
        <translation>Die angezeigten Diktate in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Delete every saved dictation</source>
        <translation>Alle gespeicherten Diktate löschen</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Gesamten Verlauf löschen</translation>
    </message>
</context>
<context>
    <name>HistoryViewModel</name>
    <message>
        <source>No dictations yet</source>
        <translation>Noch keine Diktate</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Your transcribed dictations will appear here once you start dictating. Everything stays on this computer.</source>
        <translation>Ihre Diktate erscheinen hier, sobald Sie mit dem Diktieren beginnen. Alles bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>No dictations match “%1”.</source>
        <comment>Empty-state message shown in History when no saved dictations match the current search query</comment>
        <translation>Keine Diktate passen zu „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations</source>
        <translation>
            <numerusform>%Ln Diktat</numerusform>
            <numerusform>%Ln Diktate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations shown</source>
        <translation>
            <numerusform>%Ln Diktat angezeigt</numerusform>
            <numerusform>%Ln Diktate angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This permanently deletes all %Ln saved dictations from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>Damit wird das %Ln gespeicherte Diktat endgültig von diesem Computer gelöscht. Dies kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Damit werden alle %Ln gespeicherten Diktate endgültig von diesem Computer gelöscht. Dies kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindowView</name>
    <message>
        <source>History is off</source>
        <translation>Verlauf ist ausgeschaltet</translation>
    </message>
    <message>
        <source>Quenvo isn&apos;t saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.</source>
        <translation>Quenvo speichert Ihre Diktate nicht. Alles bleibt auf diesem Computer – und im Moment wird gar nichts aufbewahrt. Schalten Sie den Verlauf in den Einstellungen ein, um frühere Diktate hier anzusehen.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Opens the History &amp; Privacy settings to turn history on</source>
        <translation>Öffnet die Einstellungen „Verlauf &amp; Datenschutz“, um den Verlauf einzuschalten</translation>
    </message>
</context>
<context>
    <name>HomeViewModel</name>
    <message>
        <source>Quenvo needs Microphone and Accessibility access. Audio stays on this computer.</source>
        <translation>Quenvo benötigt Zugriff auf Mikrofon und Barrierefreiheit. Audio bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Quenvo needs Microphone access. Audio stays on this computer.</source>
        <translation>Quenvo benötigt Zugriff auf das Mikrofon. Audio bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Quenvo needs Accessibility access to type into other apps.</source>
        <translation>Quenvo benötigt Zugriff auf die Barrierefreiheit, um in andere Apps zu schreiben.</translation>
    </message>
</context>
<context>
    <name>HotkeyPresetCard</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Name des Tastenkürzels</translation>
    </message>
    <message>
        <source>Activation mode</source>
        <translation>Aktivierungsmodus</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>KI-Feinschliff</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Einfügemodus</translation>
    </message>
</context>
<context>
    <name>HotkeyStep</name>
    <message>
        <source>Your dictation shortcut</source>
        <translation>Ihr Diktier-Tastenkürzel</translation>
    </message>
    <message>
        <source>Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Halten Sie diese Tastenkombination irgendwo gedrückt, um zu diktieren, und lassen Sie sie los, um einzufügen. Sie können sie später in den Einstellungen vollständig anpassen – und weitere hinzufügen.</translation>
    </message>
    <message>
        <source>You can change this in Settings → Hotkeys.</source>
        <translation>Sie können dies unter Einstellungen → Tastenkürzel ändern.</translation>
    </message>
    <message>
        <source>Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Drücken Sie diese Tastenkombination irgendwo, um mit dem Diktieren zu beginnen, und drücken Sie sie erneut, um einzufügen. Sie können sie später in den Einstellungen vollständig anpassen – und weitere hinzufügen.</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>No primary shortcut configured.</source>
        <translation>Kein Haupt-Tastenkürzel eingerichtet.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Abbruchtaste aktivieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add shortcut</source>
        <translation>Tastenkürzel hinzufügen</translation>
    </message>
    <message>
        <source>No additional shortcuts yet</source>
        <translation>Noch keine weiteren Tastenkürzel</translation>
    </message>
    <message>
        <source>Add one to dictate, for example, formal email in Spanish with a single key.</source>
        <translation>Fügen Sie eines hinzu, um zum Beispiel förmliche E-Mails auf Spanisch mit einer einzigen Taste zu diktieren.</translation>
    </message>
</context>
<context>
    <name>JobRow</name>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>JobRowViewModel</name>
    <message>
        <source>Queued</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Loading model…</source>
        <translation>Modell wird geladen…</translation>
    </message>
    <message>
        <source>Downloading file-transcription model %1% · one-time</source>
        <comment>Queue row while the batch model downloads; %1 is the percentage</comment>
        <translation>Dateitranskriptionsmodell wird geladen: %1% · einmalig</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Queue row of a finished file: duration, then transcription speed</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel and remove</source>
        <translation>Abbrechen und entfernen</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Aus der Warteschlange entfernen</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <comment>Accessible name of a queue row&apos;s cancel button; %1 is the file name</comment>
        <translation>%1 abbrechen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessible name of a queue row&apos;s remove button; %1 is the file name</comment>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <comment>Accessible name of a queue row&apos;s retry button; %1 is the file name</comment>
        <translation>%1 erneut versuchen</translation>
    </message>
    <message>
        <source>loading the speech model</source>
        <comment>Screen reader state while the already-downloaded model loads into memory before transcription</comment>
        <translation>Sprachmodell wird geladen</translation>
    </message>
    <message>
        <source>downloading the file-transcription model, %1 percent</source>
        <comment>Screen reader state for the one-time batch model download, with progress percentage</comment>
        <translation>Dateitranskriptionsmodell wird geladen, %1 Prozent</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <comment>Screen reader state: current transcription phase and progress. First arg is the phase name (e.g. Transcribing), second is the percentage.</comment>
        <translation>%1, %2 Prozent</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Screen reader state for a file that failed to transcribe, with the error message</comment>
        <translation>fehlgeschlagen, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Accessible name of a queue row: the file name, then its state</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>KeyComboRecorder</name>
    <message>
        <source>Click to record a new shortcut. Press Esc to cancel.</source>
        <translation>Klicken Sie, um ein neues Tastenkürzel aufzunehmen. Esc bricht ab.</translation>
    </message>
</context>
<context>
    <name>LanguageModelSettingsView</name>
    <message>
        <source>Recognition language</source>
        <translation>Erkennungssprache</translation>
    </message>
    <message>
        <source>The English model only transcribes English. Switch to Multilingual above to choose a language.</source>
        <translation>Das englische Modell transkribiert nur Englisch. Wechsle oben zu „Mehrsprachig“, um eine Sprache zu wählen.</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>Mikrofon-Eingabegerät</translation>
    </message>
    <message>
        <source>Latency and accuracy</source>
        <translation>Latenz und Genauigkeit</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Leerlauf-Zeitlimit</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>Live speech-to-text while you talk (the global hotkey).</source>
        <translation>Sprache zu Text live, während du sprichst (das globale Tastenkürzel).</translation>
    </message>
    <message>
        <source>File transcription</source>
        <translation>Dateitranskription</translation>
    </message>
    <message>
        <source>Transcribing audio &amp; video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.</source>
        <translation>Transkribiert Audio- und Videodateien, die du in „Datei transkribieren“ ziehst – ein eigener Download, der auch die Zeitmarken für Sprecherbezeichnungen liefert.</translation>
    </message>
</context>
<context>
    <name>LanguageStep</name>
    <message>
        <source>What will you speak?</source>
        <translation>Was werden Sie sprechen?</translation>
    </message>
    <message>
        <source>Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.</source>
        <translation>Wählen Sie Ihre Hauptsprache. Für Englisch nutzen wir unser schnellstes, kleinstes Modell. Jede andere Sprache wechselt zum mehrsprachigen Modell – Sie können das jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>English, fastest model</source>
        <translation>Englisch, schnellstes Modell</translation>
    </message>
    <message>
        <source>Another language, multilingual model</source>
        <translation>Andere Sprache, mehrsprachiges Modell</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Hauptsprache</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quenvo</source>
        <translation>Quenvo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Quenvo beenden</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>Cancel Dictation</source>
        <translation>Diktat abbrechen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Datei transkribieren …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quenvo Help</source>
        <translation>Quenvo-Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Diese Seite ist noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>MainWindowViewModel</name>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Main window status while the selected speech model downloads; integer percent complete</comment>
        <translation>Modell wird heruntergeladen … %1 %</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message>
        <source>Ready · on-device</source>
        <translation>Bereit · lokal</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Hört zu …</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Wird transkribiert …</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Wird eingefügt …</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>MediaErrorText</name>
    <message>
        <source>The file is damaged.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The file ends early: it may not have been copied or downloaded completely.</source>
        <translation>Die Datei endet zu früh: Sie wurde möglicherweise nicht vollständig kopiert oder heruntergeladen.</translation>
    </message>
    <message>
        <source>The file&apos;s format or codec isn&apos;t supported.</source>
        <translation>Das Format oder der Codec der Datei wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file has no audio stream to transcribe.</source>
        <translation>Die Datei enthält keine Tonspur zum Transkribieren.</translation>
    </message>
</context>
<context>
    <name>MicTestCard</name>
    <message>
        <source>Test your microphone</source>
        <translation>Mikrofon testen</translation>
    </message>
</context>
<context>
    <name>ModelDownloadStatus</name>
    <message>
        <source>Repairing…</source>
        <translation>Wird repariert …</translation>
    </message>
    <message>
        <source>Repaired: the model&apos;s files were fetched afresh.</source>
        <translation>Repariert: Die Modelldateien wurden neu geholt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair the model: %1</source>
        <translation>Das Modell konnte nicht repariert werden: %1</translation>
    </message>
</context>
<context>
    <name>ModelManagerRow</name>
    <message>
        <source>On-device</source>
        <translation>Auf dem Gerät</translation>
    </message>
    <message>
        <source>Runs fully offline — audio never leaves this computer.</source>
        <translation>Läuft komplett offline – Audio verlässt diesen Computer nie.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Whole-file model with word-level timings for speaker labels.</source>
        <translation>Modell für ganze Dateien mit Zeitmarken pro Wort für Sprecherbezeichnungen.</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>Wird kompiliert</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Reveal the downloaded model files in the file manager.</source>
        <translation>Zeigt die geladenen Modelldateien im Dateimanager.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Re-verify and re-download any missing model files.</source>
        <translation>Prüft die Modelldateien erneut und lädt fehlende neu.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ModelSegments</name>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Willkommen bei Quenvo</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go to previous step</source>
        <translation>Zum vorherigen Schritt</translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Speaker diarization</source>
        <translation>Sprechererkennung</translation>
    </message>
    <message>
        <source>Label who spoke when.</source>
        <translation>Kennzeichnen, wer wann gesprochen hat.</translation>
    </message>
</context>
<context>
    <name>PerAppProfilesSettingsView</name>
    <message>
        <source>Per-App Profiles</source>
        <translation>Anwendungsprofile</translation>
    </message>
    <message>
        <source>Override the model, language, insertion and formatting for individual apps.</source>
        <translation>Modell, Sprache, Einfügen und Formatierung für einzelne Anwendungen anpassen.</translation>
    </message>
    <message>
        <source>Add current app</source>
        <translation>Aktuelle Anwendung hinzufügen</translation>
    </message>
    <message>
        <source>Create a profile for whichever app is frontmost right now.</source>
        <translation>Ein Profil für die Anwendung erstellen, die gerade im Vordergrund ist.</translation>
    </message>
    <message>
        <source>Add a profile for the current frontmost app</source>
        <translation>Ein Profil für die aktuelle Anwendung im Vordergrund hinzufügen</translation>
    </message>
    <message>
        <source>No app profiles yet</source>
        <translation>Noch keine Anwendungsprofile</translation>
    </message>
    <message>
        <source>Switch to the app you want to customize, then choose “Add current app”.</source>
        <translation>Wechseln Sie zur Anwendung, die Sie anpassen möchten, und wählen Sie dann „Aktuelle Anwendung hinzufügen“.</translation>
    </message>
    <message>
        <source>Any field left on “Inherit” falls back to your global settings or the active shortcut.</source>
        <translation>Jedes Feld, das auf „Übernehmen“ steht, folgt Ihren allgemeinen Einstellungen oder dem aktiven Tastenkürzel.</translation>
    </message>
</context>
<context>
    <name>PermissionStep</name>
    <message>
        <source>Insert text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Place words at your cursor in any app.</source>
        <translation>Wörter am Cursor in jeder Anwendung einfügen.</translation>
    </message>
    <message>
        <source>Global hotkey</source>
        <translation>Globales Tastenkürzel</translation>
    </message>
    <message>
        <source>Trigger dictation from anywhere.</source>
        <translation>Das Diktat von überall auslösen.</translation>
    </message>
    <message>
        <source>Ask now</source>
        <translation>Jetzt fragen</translation>
    </message>
    <message>
        <source>Ask GNOME now to let Quenvo paste</source>
        <translation>GNOME jetzt fragen, ob Quenvo einfügen darf</translation>
    </message>
</context>
<context>
    <name>PermissionsCallout</name>
    <message>
        <source>Finish setup to dictate anywhere</source>
        <translation>Einrichtung abschließen, um überall zu diktieren</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Einrichtung öffnen</translation>
    </message>
</context>
<context>
    <name>PolishModelCard</name>
    <message>
        <source>Polish model</source>
        <translation>Überarbeitungsmodell</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Runs fully offline once downloaded.</source>
        <translation>Läuft nach dem Herunterladen vollständig offline.</translation>
    </message>
    <message>
        <source>AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.</source>
        <translation>KI-Feinschliff benötigt einen einmaligen Download, um auf diesem Computer zu laufen. Bis dahin erhalten Transkripte weiterhin die schnelle Formatierung oben.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PolishSection</name>
    <message>
        <source>AI Polish</source>
        <translation>KI-Feinschliff</translation>
    </message>
    <message>
        <source>Clean up English transcripts with a private, on-device language model.</source>
        <translation>Englische Transkripte mit einem privaten, lokalen Sprachmodell überarbeiten.</translation>
    </message>
    <message>
        <source>Enable AI Polish</source>
        <translation>KI-Feinschliff aktivieren</translation>
    </message>
    <message>
        <source>Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.</source>
        <translation>Überarbeitet jedes englische Transkript: löst Selbstkorrekturen auf, entfernt Füllwörter und korrigiert die Zeichensetzung. Nur Englisch – andere Sprachen bleiben unverändert.</translation>
    </message>
    <message>
        <source>AI Polish isn&apos;t supported on this computer. The fast formatting above still works.</source>
        <translation>KI-Feinschliff wird auf diesem Computer nicht unterstützt. Die schnelle Formatierung oben funktioniert weiterhin.</translation>
    </message>
    <message>
        <source>AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.</source>
        <translation>KI-Feinschliff unterstützt nur Englisch. Diktate in anderen Sprachen erhalten stattdessen die schnelle Formatierung oben.</translation>
    </message>
    <message>
        <source>Your current language isn&apos;t English, so Polish will be skipped until you dictate in English.</source>
        <translation>Ihre aktuelle Sprache ist nicht Englisch, daher wird der Feinschliff übersprungen, bis Sie auf Englisch diktieren.</translation>
    </message>
    <message>
        <source>AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.</source>
        <translation>KI-Feinschliff folgt Ihren Einstellungen zum Modellverhalten – er wird beim Start vorbereitet und bei Inaktivität entladen, genau wie das Diktiermodell.</translation>
    </message>
    <message>
        <source>AI Polish runs entirely on-device. Your transcripts never leave this computer.</source>
        <translation>KI-Feinschliff läuft vollständig lokal. Ihre Transkripte verlassen diesen Computer nie.</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>Das Desktop-Portal hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>PresenceGuard</name>
    <message>
        <source>Hide Quenvo from the taskbar and the tray?</source>
        <translation>Quenvo in der Taskleiste und im Infobereich ausblenden?</translation>
    </message>
    <message>
        <source>With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut keeps working, and opening Quenvo again from your applications menu brings this window back.</source>
        <translation>Wenn beides ausgeschaltet ist, zeigt nichts mehr Quenvo an, sobald Sie dieses Fenster schließen. Ihr Diktier-Tastenkürzel funktioniert weiter, und wenn Sie Quenvo erneut aus dem Anwendungsmenü öffnen, erscheint dieses Fenster wieder.</translation>
    </message>
</context>
<context>
    <name>PresenceWarning</name>
    <message>
        <source>Hide Both</source>
        <translation>Beides ausblenden</translation>
    </message>
    <message>
        <source>Keep Tray Icon</source>
        <translation>Symbol im Infobereich behalten</translation>
    </message>
</context>
<context>
    <name>PrimaryShortcutCard</name>
    <message>
        <source>Activation mode</source>
        <translation>Aktivierungsmodus</translation>
    </message>
</context>
<context>
    <name>PrivacyBadge</name>
    <message>
        <source>Runs on this processor, on-device and private</source>
        <translation>Läuft auf diesem Prozessor, lokal und privat</translation>
    </message>
    <message>
        <source>Audio and transcripts never leave this computer — everything runs on this processor.</source>
        <translation>Audio und Transkripte verlassen diesen Computer nie – alles läuft auf diesem Prozessor.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
</context>
<context>
    <name>ProfileCard</name>
    <message>
        <source>App name</source>
        <translation>Anwendungsname</translation>
    </message>
    <message>
        <source>Inherits everything</source>
        <translation>Übernimmt alles</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Recognition checkpoint for this app.</source>
        <translation>Erkennungsmodell für diese Anwendung.</translation>
    </message>
    <message>
        <source>Model override</source>
        <translation>Modell überschreiben</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Only used by the multilingual model.</source>
        <translation>Wird nur vom mehrsprachigen Modell verwendet.</translation>
    </message>
    <message>
        <source>Language override</source>
        <translation>Sprache überschreiben</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Einfügemodus</translation>
    </message>
    <message>
        <source>How text reaches this app.</source>
        <translation>Wie der Text in diese Anwendung gelangt.</translation>
    </message>
    <message>
        <source>Insert mode override</source>
        <translation>Einfügemodus überschreiben</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>KI-Feinschliff</translation>
    </message>
    <message>
        <source>Whether clean-up runs after dictation in this app.</source>
        <translation>Ob nach dem Diktieren in dieser Anwendung überarbeitet wird.</translation>
    </message>
    <message>
        <source>Polish override</source>
        <translation>Feinschliff überschreiben</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>Eigene Formatierung</translation>
    </message>
</context>
<context>
    <name>Quenvo</name>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Dismiss error</source>
        <translation>Fehler schließen</translation>
    </message>
    <message>
        <source>Made with love in Orvesk</source>
        <translation>Mit Liebe gemacht in Orvesk</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>A few quick steps and you&apos;re dictating anywhere.</source>
        <translation>Ein paar kurze Schritte, und Sie diktieren überall.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>Ø Wörter/Min.</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Zeit gespart</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Which microphone to record from. “System default” follows your desktop&apos;s sound settings.</source>
        <translation>Welches Mikrofon aufnimmt. „Systemstandard“ folgt den Toneinstellungen Ihrer Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Sprachaktivitätserkennung</translation>
    </message>
    <message>
        <source>Enable VAD</source>
        <translation>Sprachaktivitätserkennung aktivieren</translation>
    </message>
    <message>
        <source>Detect when you&apos;ve stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).</source>
        <translation>Erkennt, wann Sie aufgehört haben zu sprechen – damit endet ein Diktat nach einer Pause automatisch (siehe „Automatisch stoppen“ unten).</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Threshold for treating audio as speech. Higher is stricter.</source>
        <translation>Schwelle, ab der Audio als Sprache gilt. Höher ist strenger.</translation>
    </message>
    <message>
        <source>Auto-stop on silence</source>
        <translation>Automatisch stoppen bei Stille</translation>
    </message>
    <message>
        <source>Finish the dictation automatically after a pause (toggle hotkeys only).</source>
        <translation>Das Diktat nach einer Pause automatisch beenden (nur bei Tastenkürzeln zum Umschalten).</translation>
    </message>
    <message>
        <source>Silence before stopping</source>
        <translation>Stille vor dem Stoppen</translation>
    </message>
    <message>
        <source>How long to wait after speech ends.</source>
        <translation>Wie lange nach dem Ende der Sprache gewartet wird.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Protokollierungsstufe</translation>
    </message>
    <message>
        <source>More detail helps troubleshoot, but writes more to the log.</source>
        <translation>Mehr Details helfen bei der Fehlersuche, schreiben aber mehr ins Protokoll.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnosedaten exportieren</translation>
    </message>
    <message>
        <source>Save an on-device text summary of your settings and status. No audio or transcripts are included.</source>
        <translation>Eine lokale Textzusammenfassung Ihrer Einstellungen und des Status speichern. Es sind keine Aufnahmen oder Transkripte enthalten.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Modell reparieren</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Restore every Quenvo setting to its original value. This can&apos;t be undone.</source>
        <translation>Jede Quenvo-Einstellung auf ihren ursprünglichen Wert zurücksetzen. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>The language Quenvo&apos;s interface uses. Changing it relaunches the app.</source>
        <translation>Die Sprache der Oberfläche von Quenvo. Eine Änderung startet die Anwendung neu.</translation>
    </message>
    <message>
        <source>Startup &amp; Behavior</source>
        <translation>Start &amp; Verhalten</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Open Quenvo automatically when you sign in.</source>
        <translation>Quenvo automatisch öffnen, wenn Sie sich anmelden.</translation>
    </message>
    <message>
        <source>Show taskbar icon</source>
        <translation>Symbol in der Taskleiste anzeigen</translation>
    </message>
    <message>
        <source>Keep Quenvo in the taskbar as well as the tray.</source>
        <translation>Quenvo zusätzlich zum Infobereich auch in der Taskleiste anzeigen.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>A subtle chime when a transcript is inserted, and a soft cue when you cancel.</source>
        <translation>Ein dezenter Klang, wenn ein Transkript eingefügt wird, und ein leiser Hinweiston beim Abbrechen.</translation>
    </message>
    <message>
        <source>Animate tray icon</source>
        <translation>Symbol im Infobereich animieren</translation>
    </message>
    <message>
        <source>Pulse the tray icon while listening.</source>
        <translation>Das Symbol im Infobereich pulsiert, während Quenvo zuhört.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatische Aktualisierungen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>On-screen HUD</source>
        <translation>Bildschirmanzeige</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the live dictation HUD appears.</source>
        <translation>Wo die Live-Anzeige des Diktats erscheint.</translation>
    </message>
    <message>
        <source>Show waveform</source>
        <translation>Wellenform anzeigen</translation>
    </message>
    <message>
        <source>Display a live audio meter in the HUD while listening.</source>
        <translation>Während des Zuhörens einen Live-Pegel in der Bildschirmanzeige zeigen.</translation>
    </message>
    <message>
        <source>Default Dictation</source>
        <translation>Standard-Diktat</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Einfügemodus</translation>
    </message>
    <message>
        <source>How transcribed text reaches the focused app, unless a preset overrides it.</source>
        <translation>Wie transkribierter Text in die fokussierte Anwendung gelangt, sofern eine Vorgabe nichts anderes festlegt.</translation>
    </message>
    <message>
        <source>Can&apos;t read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.</source>
        <comment>Error shown when a dropped/opened file has an unsupported format. The placeholder is the file extension, e.g. txt.</comment>
        <translation>Dieser Dateityp kann nicht gelesen werden (.%1). Versuchen Sie WAV, M4A, MP3, MP4 oder MOV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t decode the audio: %1</source>
        <comment>Error shown when the audio file can&apos;t be decoded. The placeholder is the underlying error message.</comment>
        <translation>Das Audio konnte nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the transcription model: %1</source>
        <comment>Error shown when the transcription model fails to load. The placeholder is the underlying error message.</comment>
        <translation>Das Transkriptionsmodell konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error shown when transcription fails. The placeholder is the underlying error message.</comment>
        <translation>Transkription fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the %1 model: %2</source>
        <comment>Error banner shown when an on-device model fails to load during warm-up. First arg is the model name, second is the underlying error description.</comment>
        <translation>Das Modell %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The download did not complete.</source>
        <comment>Fallback detail when a model download ends in an unexpected state.</comment>
        <translation>Der Download wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the %1 model: %2</source>
        <comment>Error banner shown when a model download fails before warm-up. First arg is the model name, second is the failure detail.</comment>
        <translation>Das Modell %1 konnte nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>Dictate</source>
        <comment>Sidebar section — main dictation screen</comment>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>History</source>
        <comment>Sidebar section — past transcripts</comment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Transcribe File</source>
        <comment>Sidebar section — transcribe an audio file</comment>
        <translation>Datei transkribieren</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings section — general</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <comment>Settings section — keyboard shortcuts</comment>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Language &amp; Model</source>
        <comment>Settings section — recognition language and model</comment>
        <translation>Sprache &amp; Modell</translation>
    </message>
    <message>
        <source>Text &amp; Formatting</source>
        <comment>Settings section — text formatting and AI Polish</comment>
        <translation>Text &amp; Formatierung</translation>
    </message>
    <message>
        <source>Vocabulary &amp; Snippets</source>
        <comment>Settings section — custom words and snippet expansions</comment>
        <translation>Vokabular &amp; Textbausteine</translation>
    </message>
    <message>
        <source>Per-App Profiles</source>
        <comment>Settings section — per-application overrides</comment>
        <translation>Anwendungsprofile</translation>
    </message>
    <message>
        <source>History &amp; Privacy</source>
        <comment>Settings section — history retention and privacy</comment>
        <translation>Verlauf &amp; Datenschutz</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>Settings section — advanced options</comment>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings section — about the app</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Violet</source>
        <comment>Accent theme name — violet (default)</comment>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Ocean</source>
        <comment>Accent theme name — blue</comment>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Accent theme name — teal/cyan</comment>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Accent theme name — green</comment>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Rose</source>
        <comment>Accent theme name — pink/rose</comment>
        <translation>Rosé</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Accent theme name — neutral gray</comment>
        <translation>Graphit</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <comment>Hotkey activation — push-to-talk</comment>
        <translation>Gedrückt halten</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Hotkey activation — press once on/off</comment>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <comment>HUD position</comment>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>HUD position</comment>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>HUD position</comment>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Top center</source>
        <comment>HUD position</comment>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>Near cursor</source>
        <comment>HUD position</comment>
        <translation>Beim Cursor</translation>
    </message>
    <message>
        <source>Insert at cursor</source>
        <comment>Insert mode — type text at the caret</comment>
        <translation>Am Cursor einfügen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <comment>Insert mode — put text on the clipboard</comment>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Insert &amp; copy</source>
        <comment>Insert mode — insert at cursor and copy</comment>
        <translation>Einfügen &amp; kopieren</translation>
    </message>
    <message>
        <source>English (US)</source>
        <comment>Dictation language name</comment>
        <translation>Englisch (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <comment>Dictation language name</comment>
        <translation>Englisch (Vereinigtes Königreich)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Dictation language name</comment>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Spanish (US)</source>
        <comment>Dictation language name</comment>
        <translation>Spanisch (USA)</translation>
    </message>
    <message>
        <source>French</source>
        <comment>Dictation language name</comment>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>French (Canada)</source>
        <comment>Dictation language name</comment>
        <translation>Französisch (Kanada)</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>Dictation language name</comment>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <comment>Dictation language name</comment>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <comment>Dictation language name</comment>
        <translation>Portugiesisch (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>Dictation language name</comment>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Dictation language name</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>Dictation language name</comment>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>Dictation language name</comment>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>Dictation language name</comment>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <comment>Dictation language name</comment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>Dictation language name</comment>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>Dictation language name</comment>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>Dictation language name</comment>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <comment>Dictation language name</comment>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>Dictation language name — the Polish language</comment>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <comment>Dictation language name</comment>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>Dictation language name</comment>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <comment>Dictation language name</comment>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <comment>Dictation language name</comment>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>Dictation language name</comment>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <comment>Dictation language name</comment>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <comment>Dictation language name</comment>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <comment>Dictation language name</comment>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Chinese (Mandarin)</source>
        <comment>Dictation language name</comment>
        <translation>Chinesisch (Mandarin)</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <comment>Dictation language name</comment>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>Dictation language name</comment>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>Dictation language name</comment>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <comment>Dictation language picker — automatically detect the spoken language</comment>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Turbo</source>
        <comment>Latency preset — fastest</comment>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Balanced</source>
        <comment>Latency preset — middle</comment>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Accurate</source>
        <comment>Latency preset — most accurate</comment>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Snappiest · lowest latency</source>
        <comment>Turbo latency preset detail</comment>
        <translation>Am schnellsten · geringste Latenz</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Balanced latency preset detail</comment>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Most accurate · slightly laggier</source>
        <comment>Accurate latency preset detail</comment>
        <translation>Am genauesten · etwas träger</translation>
    </message>
    <message>
        <source>English (fast)</source>
        <comment>ASR model picker option — English-only model</comment>
        <translation>Englisch (schnell)</translation>
    </message>
    <message>
        <source>EN</source>
        <comment>2-letter badge for the English model</comment>
        <translation>EN</translation>
    </message>
    <message>
        <source>ML</source>
        <comment>2-letter badge for the Multilingual model</comment>
        <translation>ML</translation>
    </message>
    <message>
        <source>English only · lower latency · smaller download</source>
        <comment>English model tradeoffs blurb</comment>
        <translation>Nur Englisch · geringere Latenz · kleinerer Download</translation>
    </message>
    <message>
        <source>Larger download · slightly higher latency</source>
        <comment>Multilingual model tradeoffs blurb</comment>
        <translation>Größerer Download · etwas höhere Latenz</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Permission name — must match the desktop settings&apos; name for it</comment>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Eingabeüberwachung</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>AI Polish (text refine/clean-up) state — disabled</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <comment>AI Polish (text refine/clean-up) state — enabled</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Quellcode</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Speech recognition on this computer, by Carnegie Mellon University.</source>
        <translation>Spracherkennung auf diesem Computer, von der Carnegie Mellon University.</translation>
    </message>
    <message>
        <source>The US English acoustic model and pronunciation dictionary.</source>
        <translation>Das akustische Modell und Aussprachewörterbuch für US-Englisch.</translation>
    </message>
    <message>
        <source>Voice-activity detection that ends a dictation after silence.</source>
        <translation>Sprachaktivitätserkennung, die ein Diktat nach Stille beendet.</translation>
    </message>
    <message>
        <source>Runs the voice-activity model.</source>
        <translation>Führt das Modell der Sprachaktivitätserkennung aus.</translation>
    </message>
    <message>
        <source>Runs the AI Polish language model on this computer.</source>
        <translation>Führt das Sprachmodell von KI-Feinschliff auf diesem Computer aus.</translation>
    </message>
    <message>
        <source>The language model AI Polish downloads when you turn it on.</source>
        <translation>Das Sprachmodell, das KI-Feinschliff herunterlädt, wenn Sie ihn einschalten.</translation>
    </message>
    <message>
        <source>Model card</source>
        <translation>Modellkarte</translation>
    </message>
    <message>
        <source>The windows, pages and controls.</source>
        <translation>Die Fenster, Seiten und Bedienelemente.</translation>
    </message>
    <message>
        <source>Coroutines on the Qt event loop.</source>
        <translation>Koroutinen in der Qt-Ereignisschleife.</translation>
    </message>
    <message>
        <source>Decodes the audio and video files you transcribe.</source>
        <translation>Dekodiert die Audio- und Videodateien, die Sie transkribieren.</translation>
    </message>
    <message>
        <source>Keeps your dictation history.</source>
        <translation>Speichert Ihren Diktatverlauf.</translation>
    </message>
    <message>
        <source>Text rules and number formatting for every language.</source>
        <translation>Textregeln und Zahlenformate für jede Sprache.</translation>
    </message>
    <message>
        <source>Tells whether a text is English before AI Polish rewrites it.</source>
        <translation>Erkennt, ob ein Text englisch ist, bevor KI-Feinschliff ihn umschreibt.</translation>
    </message>
    <message>
        <source>Microphone capture, cue sounds and playback.</source>
        <translation>Mikrofonaufnahme, Hinweistöne und Wiedergabe.</translation>
    </message>
    <message>
        <source>Reads and writes kept recordings.</source>
        <translation>Liest und schreibt aufbewahrte Aufnahmen.</translation>
    </message>
    <message>
        <source>Resamples audio for the speech models.</source>
        <translation>Rechnet Audio für die Sprachmodelle um.</translation>
    </message>
    <message>
        <source>Downloads models and reads the release feed.</source>
        <translation>Lädt Modelle herunter und liest den Veröffentlichungs-Feed.</translation>
    </message>
    <message>
        <source>Recognises password fields so Quenvo never types into them.</source>
        <translation>Erkennt Passwortfelder, damit Quenvo nie in sie schreibt.</translation>
    </message>
    <message>
        <source>Global shortcuts and the paste into other applications.</source>
        <translation>Globale Tastenkürzel und das Einfügen in andere Anwendungen.</translation>
    </message>
    <message>
        <source>The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings.</source>
        <translation>Das Objektsystem, auf dem die Barrierefreiheitsbibliothek aufbaut, und die Tastenkürzel-Einstellungen von GNOME.</translation>
    </message>
    <message>
        <source>Reads and writes settings and exports.</source>
        <translation>Liest und schreibt Einstellungen und Exporte.</translation>
    </message>
    <message>
        <source>The interface&apos;s typeface.</source>
        <translation>Die Schrift der Oberfläche.</translation>
    </message>
    <message>
        <source>The interface&apos;s symbols.</source>
        <translation>Die Symbole der Oberfläche.</translation>
    </message>
    <message>
        <source> and </source>
        <comment>Joins licence names in an acknowledgement&apos;s accessibility label</comment>
        <translation> und </translation>
    </message>
    <message>
        <source>%1, licensed under %2</source>
        <comment>Accessibility label of an acknowledgement: the work, then its licences</comment>
        <translation>%1, lizenziert unter %2</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <comment>Transcription phase: decoding the file to audio before recognition</comment>
        <translation>Audio wird vorbereitet</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <comment>Transcription phase: the speech-recognition pass</comment>
        <translation>Wird transkribiert</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <comment>Transcription phase: speaker diarization</comment>
        <translation>Sprecher werden erkannt</translation>
    </message>
    <message>
        <source>%1× real-time</source>
        <comment>Transcription speed shown as a multiple of real-time playback, e.g. 3.2× real-time</comment>
        <translation>%1× Echtzeit</translation>
    </message>
    <message>
        <source>Allow the microphone</source>
        <translation>Mikrofon erlauben</translation>
    </message>
    <message>
        <source>So Quenvo can hear you. Audio never leaves this computer.</source>
        <translation>Damit Quenvo Sie hören kann. Audio verlässt diesen Computer nie.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Barrierefreiheit erlauben</translation>
    </message>
    <message>
        <source>To insert text and detect your global shortcut.</source>
        <translation>Um Text einzufügen und Ihr globales Tastenkürzel zu erkennen.</translation>
    </message>
    <message>
        <source>Download the model</source>
        <translation>Modell herunterladen</translation>
    </message>
    <message>
        <source>Try your first dictation</source>
        <translation>Erstes Diktat ausprobieren</translation>
    </message>
    <message>
        <source>Focus any text field, press your shortcut, and speak.</source>
        <translation>Klicken Sie in ein beliebiges Textfeld, drücken Sie Ihr Tastenkürzel und sprechen Sie.</translation>
    </message>
    <message>
        <source>%1 runs locally on this processor.</source>
        <comment>%1 is the speech model&apos;s name; the model runs on this computer, not online</comment>
        <translation>%1 läuft lokal auf diesem Prozessor.</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>Dictation status word</comment>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Dictation status word</comment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Hört zu …</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Bereit, wenn Sie es sind</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Diktat starten</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Diktat beenden</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Diktat starten</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Tastenkürzel %1</translation>
    </message>
    <message>
        <source>to start and stop</source>
        <translation>zum Starten und Beenden</translation>
    </message>
    <message>
        <source>and hold to talk</source>
        <translation>und gedrückt halten zum Sprechen</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>Time saved, in seconds; %1 is a count of seconds (abbreviated)</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Time saved, in minutes; %1 is a count of minutes (abbreviated)</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>Time saved, in hours; %1 is a count of hours (abbreviated, one decimal)</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The English speech model, short label</comment>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <comment>The multilingual speech model, short label</comment>
        <translation>Mehrsprachig</translation>
    </message>
    <message>
        <source>Speak — the bar should move.</source>
        <translation>Sprechen Sie – der Balken sollte sich bewegen.</translation>
    </message>
    <message>
        <source>Confirm Quenvo can hear you before dictating.</source>
        <translation>Prüfen Sie vor dem Diktieren, ob Quenvo Sie hört.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <comment>Word count of a recent dictation</comment>
        <translation>
            <numerusform>%Ln Wort</numerusform>
            <numerusform>%Ln Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Überarbeitung</translation>
    </message>
    <message>
        <source>Warming up</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transkribiert</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Fügt ein</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name</comment>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Modell wird vorbereitet …</translation>
    </message>
    <message>
        <source>Listening…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Hört zu …</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Wird transkribiert …</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Wird eingefügt …</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Accessibility value of an empty transcript</comment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Cancel dictation</source>
        <extracomment>HUD button</extracomment>
        <translation>Diktat abbrechen</translation>
    </message>
    <message>
        <source>Stop and insert</source>
        <extracomment>HUD button</extracomment>
        <translation>Beenden und einfügen</translation>
    </message>
    <message>
        <source>Language %1</source>
        <comment>HUD language chip, accessibility label</comment>
        <translation>Sprache %1</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>HUD button tooltip: action, key combination</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>HUD button accessibility label: action, key combination</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Quenvo</source>
        <comment>Sidebar group of the dictation pages</comment>
        <translation>Quenvo</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Sidebar group of the settings pages</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <comment>Model download status in diagnostics; %1 is the percent complete</comment>
        <translation>wird heruntergeladen, %1 %</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <comment>Model download failure status in diagnostics; %1 is the error message</comment>
        <translation>fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>Capitalize sentence starts and the word “I”.</source>
        <translation>Satzanfänge und Eigennamen großschreiben.</translation>
    </message>
    <message>
        <source>Tidy spacing around commas, periods and quotes.</source>
        <translation>Leerzeichen um Kommas, Punkte und Anführungszeichen bereinigen.</translation>
    </message>
    <message>
        <source>Convert spoken numbers to digits where it reads better.</source>
        <translation>Gesprochene Zahlen in Ziffern umwandeln, wo es besser lesbar ist.</translation>
    </message>
    <message>
        <source>Drop “um”, “uh” and similar disfluencies.</source>
        <translation>„Äh“, „ähm“ und ähnliche Füllwörter entfernen.</translation>
    </message>
    <message>
        <source>Actual size on disk.</source>
        <translation>Tatsächliche Größe auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Approximate download size.</source>
        <translation>Ungefähre Downloadgröße.</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Polish model chip; the value is the whole percent done</comment>
        <translation>Wird heruntergeladen, %1 %</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <comment>Polish model download; the values are the whole percent done and the approximate size</comment>
        <translation>%1 % von %2</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Remove profile for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Profil für %1 entfernen</translation>
    </message>
    <message>
        <source>Use custom formatting for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Eigene Formatierung für %1 verwenden</translation>
    </message>
    <message>
        <source>Inherit</source>
        <comment>Profile override picker — use the global setting</comment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Smart capitalization</source>
        <translation>Intelligente Großschreibung</translation>
    </message>
    <message>
        <source>Punctuation clean-up</source>
        <translation>Zeichensetzung bereinigen</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Zahlenformatierung</translation>
    </message>
    <message>
        <source>Filler-word removal</source>
        <translation>Füllwörter entfernen</translation>
    </message>
    <message>
        <source>Inherits all global settings</source>
        <translation>Übernimmt alle allgemeinen Einstellungen</translation>
    </message>
    <message>
        <source>Overrides: %1</source>
        <comment>The list of overridden settings of an app profile</comment>
        <translation>Überschrieben: %1</translation>
    </message>
    <message>
        <source>Custom — %1</source>
        <comment>Summary of which custom formatting passes are enabled for an app profile; the value is a list of enabled pass names</comment>
        <translation>Eigene – %1</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <comment>Default label for an identified speaker in diarized transcription. The placeholder is the speaker number, e.g. Speaker 1.</comment>
        <translation>Sprecher %1</translation>
    </message>
    <message>
        <source>The %1 model files are missing and could not be downloaded.</source>
        <comment>Error shown when a model&apos;s files could not be downloaded. %@ is the latency preset&apos;s display name.</comment>
        <translation>Die Dateien des Modells %1 fehlen und konnten nicht heruntergeladen werden.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual (%Ln languages)</source>
        <comment>ASR model picker option — multilingual model</comment>
        <translation>
            <numerusform>Mehrsprachig (%Ln Sprache)</numerusform>
            <numerusform>Mehrsprachig (%Ln Sprachen)</numerusform>
        </translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Fastest, smallest model. Lowest latency.</source>
        <translation>Schnellstes, kleinstes Modell. Geringste Latenz.</translation>
    </message>
    <message>
        <source>Another language</source>
        <translation>Andere Sprache</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Hauptsprache</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>About %1 MB · %2</source>
        <comment>Model size in megabytes, then the model&apos;s trade-offs</comment>
        <translation>Etwa %1 MB · %2</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <comment>Model download state</comment>
        <translation>Nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <comment>Model download state</comment>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model download state</comment>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Model download state</comment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Model download state</comment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Whole download percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Downloading model, %1 percent</source>
        <translation>Modell wird heruntergeladen, %1 Prozent</translation>
    </message>
    <message>
        <source>Dictation shortcut: %1</source>
        <translation>Diktier-Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>Onboarding step short title</comment>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Onboarding step short title</comment>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Onboarding step short title</comment>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Onboarding step short title</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <comment>Onboarding step short title</comment>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>Onboarding step short title</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>Try it</source>
        <comment>Onboarding step short title</comment>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Onboarding step counter, after the step number</comment>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Step %1 of %2, %3</source>
        <translation>Schritt %1 von %2, %3</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Diktieren starten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message>
        <source>Finish setup and start using Quenvo</source>
        <translation>Einrichtung abschließen und Quenvo verwenden</translation>
    </message>
    <message>
        <source>Continue to next step</source>
        <translation>Weiter zum nächsten Schritt</translation>
    </message>
    <message>
        <source>Skip this step and continue</source>
        <translation>Diesen Schritt überspringen und fortfahren</translation>
    </message>
    <message>
        <source>Dictation needs microphone access</source>
        <translation>Das Diktieren benötigt Zugriff auf das Mikrofon</translation>
    </message>
    <message>
        <source>Text won&apos;t insert without Accessibility</source>
        <translation>Ohne Barrierefreiheit wird kein Text eingefügt</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Barrierefreiheit aktivieren</translation>
    </message>
    <message>
        <source>To hear and transcribe your speech. Audio never leaves this computer.</source>
        <comment>Why microphone access is needed</comment>
        <translation>Um Ihre Sprache zu hören und zu transkribieren. Audio verlässt diesen Computer nie.</translation>
    </message>
    <message>
        <source>Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you&apos;re using, and to listen for your global hotkey from anywhere.</source>
        <translation>Quenvo nutzt die Barrierefreiheit für zwei Dinge: um Ihren transkribierten Text in die gerade verwendete Anwendung zu tippen und um Ihr globales Tastenkürzel überall zu erkennen.</translation>
    </message>
    <message>
        <source>Microphone access</source>
        <translation>Zugriff auf das Mikrofon</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Zugriff auf die Barrierefreiheit</translation>
    </message>
    <message>
        <source>Granted</source>
        <comment>Permission status</comment>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>No sound server</source>
        <comment>Permission status</comment>
        <translation>Kein Soundserver</translation>
    </message>
    <message>
        <source>Denied</source>
        <comment>Permission status</comment>
        <translation>Verweigert</translation>
    </message>
    <message>
        <source>Not yet granted</source>
        <comment>Permission status</comment>
        <translation>Noch nicht erteilt</translation>
    </message>
    <message>
        <source>No microphone</source>
        <comment>Permission status</comment>
        <translation>Kein Mikrofon</translation>
    </message>
    <message>
        <source>Restricted</source>
        <comment>Permission status</comment>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Permission status: %1</source>
        <translation>Berechtigungsstatus: %1</translation>
    </message>
    <message>
        <source>Microphone access granted — you&apos;re all set.</source>
        <translation>Zugriff auf das Mikrofon erteilt – alles bereit.</translation>
    </message>
    <message>
        <source>Accessibility enabled — Quenvo can type for you.</source>
        <translation>Barrierefreiheit aktiviert – Quenvo kann für Sie tippen.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Wird angefragt …</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Mikrofon erlauben</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>Zugriff anfragen</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>Barrierefreiheitseinstellungen öffnen</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Toneinstellungen öffnen</translation>
    </message>
    <message>
        <source>No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or “pulseaudio --start”), then come back here.</source>
        <translation>Es läuft kein Soundserver. Starten Sie ihn mit „systemctl --user start pipewire-pulse“ (oder „pulseaudio --start“) und kommen Sie dann hierher zurück.</translation>
    </message>
    <message>
        <source>Your sound server lists no microphone. Plug one in or turn it on in your desktop&apos;s sound settings, then come back here.</source>
        <translation>Ihr Soundserver führt kein Mikrofon auf. Schließen Sie eines an oder schalten Sie es in den Toneinstellungen Ihrer Arbeitsumgebung ein und kommen Sie dann hierher zurück.</translation>
    </message>
    <message>
        <source>If the status stays off, turn on assistive technologies in your desktop&apos;s accessibility settings. The status above updates automatically once you do.</source>
        <translation>Wenn der Status aus bleibt, schalten Sie in den Barrierefreiheitseinstellungen Ihrer Arbeitsumgebung die Hilfstechnologien ein. Der Status oben aktualisiert sich dann automatisch.</translation>
    </message>
    <message>
        <source>Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session on your login screen.</source>
        <translation>Globale Tastenkürzel benötigen eine X11-Sitzung, und diese bietet keine. Wählen Sie auf dem Anmeldebildschirm eine „X11“- oder „Xorg“-Sitzung.</translation>
    </message>
    <message>
        <source>Hold %1 and speak into the box below</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Halten Sie %1 gedrückt und sprechen Sie in das Feld unten</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <translation>Modell wird vorbereitet …</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Wird transkribiert …</translation>
    </message>
    <message>
        <source>Listening… keep speaking, then release the key.</source>
        <translation>Hört zu … sprechen Sie weiter und lassen Sie dann die Taste los.</translation>
    </message>
    <message>
        <source>Ready when you are.</source>
        <translation>Bereit, wenn Sie es sind.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Pick the speech engine. Only one checkpoint is ever loaded at a time.</source>
        <translation>Wähle die Spracherkennung. Es ist immer nur ein Modell gleichzeitig geladen.</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Erkennungssprache</translation>
    </message>
    <message>
        <source>Latency &amp; accuracy</source>
        <translation>Latenz &amp; Genauigkeit</translation>
    </message>
    <message>
        <source>Trade response speed for transcription accuracy.</source>
        <translation>Tausche Reaktionsgeschwindigkeit gegen Transkriptionsgenauigkeit.</translation>
    </message>
    <message>
        <source>Model behavior</source>
        <translation>Modellverhalten</translation>
    </message>
    <message>
        <source>Warm up on launch</source>
        <translation>Beim Start vorladen</translation>
    </message>
    <message>
        <source>Load the active model at startup so your first dictation is instant.</source>
        <translation>Lädt das aktive Modell beim Start, damit dein erstes Diktat sofort beginnt.</translation>
    </message>
    <message>
        <source>Unload when idle</source>
        <translation>Bei Leerlauf entladen</translation>
    </message>
    <message>
        <source>Free memory by releasing the model after a period of inactivity.</source>
        <translation>Gibt Speicher frei, indem das Modell nach einer Weile ohne Nutzung entladen wird.</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Leerlauf-Zeitlimit</translation>
    </message>
    <message>
        <source>Minutes of inactivity before the model is unloaded.</source>
        <translation>Minuten ohne Nutzung, bis das Modell entladen wird.</translation>
    </message>
    <message>
        <source>Model manager</source>
        <translation>Modellverwaltung</translation>
    </message>
    <message>
        <source>Models download once and run fully on-device — audio never leaves this computer.</source>
        <translation>Modelle werden einmal geladen und laufen komplett auf dem Gerät – Audio verlässt diesen Computer nie.</translation>
    </message>
    <message>
        <source>The %1 model isn&apos;t downloaded yet — downloading it now. Watch the progress in Settings → Language &amp; Model and try again once it&apos;s ready.</source>
        <comment>Error banner when dictation starts before the speech model was downloaded. %1 is the model name.</comment>
        <translation>Das Modell %1 ist noch nicht heruntergeladen – es wird jetzt heruntergeladen. Verfolgen Sie den Fortschritt unter Einstellungen → Sprache &amp; Modell und versuchen Sie es erneut, sobald es bereit ist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the %1 model: %2</source>
        <comment>Error banner shown when the on-device speech model fails to initialize. First arg is the model name, second is the underlying error description.</comment>
        <translation>Das Modell %1 konnte nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when finishing a dictation session fails after live text was shown. Arg is the underlying error description.</comment>
        <translation>Transkription fehlgeschlagen: %1 Der bisher angezeigte Text liegt in der Zwischenablage – fügen Sie ihn mit Strg+V ein.</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error banner shown when finishing a dictation session fails. Arg is the underlying error description.</comment>
        <translation>Transkription fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when text could not be inserted into the target app. First arg is the app name, second is the failure reason.</comment>
        <translation>Einfügen in %1 nicht möglich (%2). Ihr Text liegt in der Zwischenablage – fügen Sie ihn mit Strg+V ein.</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2).</source>
        <comment>Error banner shown when text could neither be inserted into the target app nor put on the clipboard. First arg is the app name, second is the failure reason.</comment>
        <translation>Einfügen in %1 nicht möglich (%2).</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a live dictation session hits an engine error. Arg is the error message.</comment>
        <translation>Transkriptionsfehler: %1</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a mid-session engine error occurs without an active session. Arg is the error message.</comment>
        <translation>Transkriptionsfehler: %1</translation>
    </message>
    <message>
        <source>The model is still downloading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: its files are being downloaded or prepared.</comment>
        <translation>Das Modell wird noch heruntergeladen.</translation>
    </message>
    <message>
        <source>The model is loading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: the model is being loaded into memory.</comment>
        <translation>Das Modell wird geladen.</translation>
    </message>
    <message>
        <source>The model is in use by the dictation running now.</source>
        <comment>Why a model&apos;s Delete button is unavailable: a dictation is using the model.</comment>
        <translation>Das Modell wird vom laufenden Diktat verwendet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the %1 model: %2</source>
        <comment>Error banner when a model can&apos;t be deleted now. %1 is the model name, %2 the reason.</comment>
        <translation>Das Modell %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Nur-Englisch-Modell</translation>
    </message>
    <message>
        <source>Choose the language you speak.</source>
        <comment>Help under the recognition language; this recogniser can&apos;t detect the language by itself</comment>
        <translation>Wählen Sie die Sprache, die Sie sprechen.</translation>
    </message>
    <message>
        <source>Switch to the multilingual model to change the language</source>
        <translation>Wechseln Sie zum mehrsprachigen Modell, um die Sprache zu ändern</translation>
    </message>
    <message>
        <source>Select the language for the multilingual model</source>
        <translation>Sprache für das mehrsprachige Modell wählen</translation>
    </message>
    <message>
        <source>%1 ms chunk</source>
        <comment>Latency preset chip; audio chunk size in milliseconds</comment>
        <translation>Abschnitte von %1 ms</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Idle timeout in minutes</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <comment>Approximate model download size in megabytes</comment>
        <translation>≈ %1 MB</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model download progress chip; integer percent complete</comment>
        <translation>Wird heruntergeladen, %1 %</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>Wird kompiliert</translation>
    </message>
    <message>
        <source>%1 of ≈ %2 MB</source>
        <comment>Download progress caption: percent done of the approximate size</comment>
        <translation>%1 von ≈ %2 MB</translation>
    </message>
    <message>
        <source>downloading, %1 percent</source>
        <comment>Accessibility status; download progress percent</comment>
        <translation>wird heruntergeladen, %1 Prozent</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Accessibility status; %1 is why the model failed</comment>
        <translation>fehlgeschlagen, %1</translation>
    </message>
    <message>
        <source>not downloaded, approximately %1 megabytes</source>
        <comment>Accessibility status; model not downloaded, approximate size in megabytes</comment>
        <translation>nicht heruntergeladen, etwa %1 Megabyte</translation>
    </message>
    <message>
        <source>compiling</source>
        <comment>Accessibility status of a model</comment>
        <translation>wird kompiliert</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>Accessibility status of a model</comment>
        <translation>bereit</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model card pill while a downloaded checkpoint is compiled/verified</comment>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model card pill while its checkpoint downloads; integer percent complete</comment>
        <translation>Wird heruntergeladen, %1 %</translation>
    </message>
    <message>
        <source>Warming</source>
        <comment>Model card pill while an on-disk model loads into memory</comment>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Loaded</source>
        <comment>Model card pill when the engine confirms this model is resident</comment>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <comment>Model card hint when no such model can be downloaded</comment>
        <translation>Noch nicht verfügbar</translation>
    </message>
    <message>
        <source>≈ %1 MB download</source>
        <comment>Model card hint when the checkpoint isn&apos;t downloaded yet; approximate size in megabytes</comment>
        <translation>≈ %1 MB Download</translation>
    </message>
    <message>
        <source>file transcription</source>
        <comment>Which model a button acts on</comment>
        <translation>Dateitranskription</translation>
    </message>
    <message>
        <source>dictation</source>
        <comment>Which model a button acts on</comment>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>A model button&apos;s accessible name: the button, the model, its use</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Installed from this computer&apos;s pocketsphinx-en-us package: nothing is downloaded.</source>
        <comment>Where the English model comes from when the system package is installed</comment>
        <translation>Aus dem Paket pocketsphinx-en-us dieses Computers installiert: Es wird nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>Not available yet: no multilingual model for this recogniser is published on the model hub, so its download fails.</source>
        <comment>Why the multilingual model can&apos;t be downloaded from the public model hub</comment>
        <translation>Noch nicht verfügbar: Für diese Spracherkennung ist kein mehrsprachiges Modell auf dem Modell-Hub veröffentlicht, daher schlägt der Download fehl.</translation>
    </message>
    <message>
        <source>Downloaded from the model hub at %1.</source>
        <comment>Where a model comes from; %1 is the hub&apos;s address</comment>
        <translation>Vom Modell-Hub unter %1 heruntergeladen.</translation>
    </message>
    <message>
        <source>This recogniser can&apos;t tell languages apart: Auto-detect uses the general multilingual model.</source>
        <comment>Note under the recognition language when Auto-detect is chosen</comment>
        <translation>Diese Spracherkennung kann Sprachen nicht unterscheiden: „Automatisch erkennen“ verwendet das allgemeine mehrsprachige Modell.</translation>
    </message>
    <message>
        <source>%1 is recognised with the multilingual model for Latin-script languages.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 wird mit dem mehrsprachigen Modell für Sprachen mit lateinischer Schrift erkannt.</translation>
    </message>
    <message>
        <source>%1 is recognised with the general multilingual model.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 wird mit dem allgemeinen mehrsprachigen Modell erkannt.</translation>
    </message>
    <message>
        <source>That model isn&apos;t published yet, so dictation in this language can&apos;t run.</source>
        <comment>Added to the recognition-language note while no multilingual model exists</comment>
        <translation>Dieses Modell ist noch nicht veröffentlicht, daher kann in dieser Sprache nicht diktiert werden.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>KI-Feinschliff</translation>
    </message>
    <message>
        <source>Push-to-Talk</source>
        <translation>Push-to-Talk</translation>
    </message>
    <message>
        <source>The main shortcut you&apos;ll use everywhere. Hold or toggle to dictate.</source>
        <translation>Das Haupt-Tastenkürzel für überall. Gedrückt halten oder umschalten, um zu diktieren.</translation>
    </message>
    <message>
        <source>Cancel Key</source>
        <translation>Abbruchtaste</translation>
    </message>
    <message>
        <source>Discard the current dictation without inserting anything.</source>
        <translation>Das laufende Diktat verwerfen, ohne etwas einzufügen.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Abbruchtaste aktivieren</translation>
    </message>
    <message>
        <source>Press during dictation to throw away the transcript.</source>
        <translation>Während des Diktats drücken, um die Abschrift zu verwerfen.</translation>
    </message>
    <message>
        <source>Additional Shortcuts</source>
        <translation>Weitere Tastenkürzel</translation>
    </message>
    <message>
        <source>Bind extra keys to specific models, languages, or insert modes.</source>
        <translation>Weitere Tasten an bestimmte Modelle, Sprachen oder Einfügemodi binden.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the window menu.</source>
        <comment>%1 is a key combination</comment>
        <translation>Auf vielen Desktops öffnet %1 das Fenstermenü.</translation>
    </message>
    <message>
        <source>On many desktops %1 switches between windows.</source>
        <comment>%1 is a key combination</comment>
        <translation>Auf vielen Desktops wechselt %1 zwischen den Fenstern.</translation>
    </message>
    <message>
        <source>On many desktops %1 closes the window.</source>
        <comment>%1 is a key combination</comment>
        <translation>Auf vielen Desktops schließt %1 das Fenster.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the run dialog.</source>
        <comment>%1 is a key combination</comment>
        <translation>Auf vielen Desktops öffnet %1 den Ausführen-Dialog.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens a terminal.</source>
        <comment>%1 is a key combination</comment>
        <translation>Auf vielen Desktops öffnet %1 ein Terminal.</translation>
    </message>
    <message>
        <source>On many desktops %1 locks the screen.</source>
        <comment>%1 is a key combination</comment>
        <translation>Auf vielen Desktops sperrt %1 den Bildschirm.</translation>
    </message>
    <message>
        <source>On many desktops %1 logs you out.</source>
        <comment>%1 is a key combination</comment>
        <translation>Auf vielen Desktops meldet %1 Sie ab.</translation>
    </message>
    <message>
        <source>Another application already uses %1, so it can&apos;t start dictation.</source>
        <comment>%1 is a key combination such as Alt+Space</comment>
        <translation>Eine andere Anwendung verwendet bereits %1, daher startet es kein Diktat.</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 nach oben verschieben</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 nach unten verschieben</translation>
    </message>
    <message>
        <source>Shortcut conflict: %1</source>
        <comment>%1 is the conflict warning</comment>
        <translation>Konflikt beim Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>%1 shortcut</source>
        <comment>Screen-reader label for a custom shortcut&apos;s recorder; %1 is the shortcut&apos;s name</comment>
        <translation>Tastenkürzel „%1“</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Zum Aufnehmen klicken</translation>
    </message>
    <message>
        <source>Reset %1 to default</source>
        <comment>%1 is the spoken name of a shortcut</comment>
        <translation>%1 auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Same shortcut as “%1”.</source>
        <comment>Conflict warning shown when two shortcuts share the same key combo; %1 is the other shortcut&apos;s name</comment>
        <translation>Gleiches Tastenkürzel wie „%1“.</translation>
    </message>
    <message>
        <source>Same as the Cancel key.</source>
        <translation>Gleich wie die Abbruchtaste.</translation>
    </message>
    <message>
        <source>Heads up: this key won&apos;t type normally while it&apos;s your shortcut.</source>
        <translation>Hinweis: Solange diese Taste Ihr Tastenkürzel ist, tippt sie nicht wie gewohnt.</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>Default name for a newly added shortcut; %1 is its sequence number</comment>
        <translation>Tastenkürzel %1</translation>
    </message>
    <message>
        <source>Inherit (global)</source>
        <translation>Übernehmen (global)</translation>
    </message>
    <message>
        <source>Inherit (default)</source>
        <translation>Übernehmen (Standard)</translation>
    </message>
    <message>
        <source>Hold the key to dictate; release to insert.</source>
        <translation>Taste gedrückt halten zum Diktieren, loslassen zum Einfügen.</translation>
    </message>
    <message>
        <source>Press once to start, press again to stop.</source>
        <translation>Einmal drücken zum Starten, erneut drücken zum Beenden.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual model, %Ln languages.</source>
        <comment>Onboarding card for any language but English</comment>
        <translation>
            <numerusform>Mehrsprachiges Modell, %Ln Sprache.</numerusform>
            <numerusform>Mehrsprachiges Modell, %Ln Sprachen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Activate to record a new keyboard shortcut.</source>
        <comment>%1 is the shortcut&apos;s combination, or that it is recording</comment>
        <translation>%1. Aktivieren, um ein neues Tastenkürzel aufzunehmen.</translation>
    </message>
    <message>
        <source>Unknown app ID</source>
        <translation>Unbekannte Anwendungs-ID</translation>
    </message>
    <message>
        <source>Download (%1)</source>
        <comment>Polish model button; %1 is the download size, such as ≈ 1.83 GB</comment>
        <translation>Herunterladen (%1)</translation>
    </message>
    <message>
        <source>Quenvo&apos;s own window was in front, so your text is on the clipboard. Click where it should go in another app and paste it with Ctrl+V.</source>
        <comment>Banner after a dictation started while Quenvo&apos;s window had the focus and no other app was used before.</comment>
        <translation>Quenvos eigenes Fenster war im Vordergrund, daher liegt dein Text in der Zwischenablage. Klicke in einer anderen App an die gewünschte Stelle und füge ihn mit Ctrl+V ein.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <comment>Dictation status word</comment>
        <translation>Nicht bereit</translation>
    </message>
    <message>
        <source>Something needs fixing</source>
        <comment>Home headline while a lasting problem is shown</comment>
        <translation>Etwas muss behoben werden</translation>
    </message>
    <message>
        <source>The %1 model couldn&apos;t be installed: %2</source>
        <comment>Status and banner when the dictation model&apos;s install failed. %1 is the model name, %2 the reason.</comment>
        <translation>Das Modell %1 konnte nicht installiert werden: %2</translation>
    </message>
    <message>
        <source>The disk is full: this needs %1 more, and only %2 are free in %3. Free some space, then try again.</source>
        <comment>%1 and %2 are sizes such as 38 MB, %3 a folder</comment>
        <translation>Der Datenträger ist voll: Dafür werden %1 mehr benötigt, in %3 sind aber nur %2 frei. Schaffe etwas Platz und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Bind each shortcut to run the first command when the keys go down and the second when they come up:</source>
        <translation>Auf diesem Desktop erreichen Tastenkürzel Quenvo über die eigenen Tastenbelegungen des Compositors. Belegen Sie jedes Kürzel so, dass beim Drücken der erste und beim Loslassen der zweite Befehl läuft:</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Add these lines to %1 and reload the configuration:</source>
        <translation>Auf diesem Desktop erreichen Tastenkürzel Quenvo über die eigenen Tastenbelegungen des Compositors. Fügen Sie diese Zeilen in %1 ein und laden Sie die Konfiguration neu:</translation>
    </message>
    <message>
        <source>A shortcut press has reached Quenvo since it started.</source>
        <translation>Seit dem Start hat ein Tastendruck Quenvo erreicht.</translation>
    </message>
    <message>
        <source>No shortcut press has reached Quenvo since it started.</source>
        <translation>Seit dem Start hat noch kein Tastendruck Quenvo erreicht.</translation>
    </message>
    <message>
        <source>Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.</source>
        <translation>Quenvo belegt die Abbrechen-Taste während des Diktierens selbst und gibt sie danach wieder frei.</translation>
    </message>
    <message>
        <source>The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.</source>
        <translation>Die Abbrechen-Taste funktioniert nur unter sway, Hyprland und river, wo Quenvo sie während des Diktierens belegen kann.</translation>
    </message>
    <message>
        <source>In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.</source>
        <translation>In dieser Sitzung erreichen Tastenkürzel Quenvo nur, solange eine X11-Anwendung (XWayland) den Fokus hat.</translation>
    </message>
    <message>
        <source>This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the tray, or log in to an X11 session.</source>
        <translation>Diese Sitzung bietet Quenvo keine Möglichkeit, globale Tastenkürzel zu beobachten. Diktieren Sie über das Fenster oder das Tray-Symbol, oder melden Sie sich in einer X11-Sitzung an.</translation>
    </message>
    <message>
        <source>Global shortcuts work only while an X11 (XWayland) application has the focus.</source>
        <comment>Session notice sentence</comment>
        <translation>Globale Tastenkürzel funktionieren nur, solange eine X11-Anwendung (XWayland) den Fokus hat.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work.</source>
        <comment>Session notice sentence</comment>
        <translation>Globale Tastenkürzel funktionieren nicht.</translation>
    </message>
    <message>
        <source>Pasting reaches only X11 (XWayland) applications; for the others the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>Das Einfügen erreicht nur X11-Anwendungen (XWayland); für die anderen bleibt der Text in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard. The text is put on the clipboard for you to paste.</source>
        <comment>Session notice sentence</comment>
        <translation>Text kann nicht in Anwendungen eingefügt werden: Der Compositor bietet keine virtuelle Tastatur. Der Text wird in die Zwischenablage gelegt, damit Sie ihn einfügen können.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard.</source>
        <comment>Session notice sentence</comment>
        <translation>Text kann nicht in Anwendungen eingefügt werden: Der Compositor bietet keine virtuelle Tastatur.</translation>
    </message>
    <message>
        <source>Quenvo cannot use the clipboard: the compositor offers no clipboard access (data control). Dictated text stays in the history.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo kann die Zwischenablage nicht nutzen: Der Compositor bietet keinen Zugriff darauf (Data Control). Diktierter Text bleibt im Verlauf.</translation>
    </message>
    <message>
        <source>Per-app profiles recognise only X11 (XWayland) applications.</source>
        <comment>Session notice sentence</comment>
        <translation>App-Profile erkennen nur X11-Anwendungen (XWayland).</translation>
    </message>
    <message>
        <source>Quenvo cannot tell which application has the focus, so per-app profiles do not apply.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo kann nicht erkennen, welche Anwendung den Fokus hat, daher gelten keine App-Profile.</translation>
    </message>
    <message>
        <source>The floating display is not shown during dictation.</source>
        <comment>Session notice sentence</comment>
        <translation>Die schwebende Anzeige wird beim Diktieren nicht gezeigt.</translation>
    </message>
    <message>
        <source>In this session (%1): %2</source>
        <comment>Session notice; %1 is the desktop&apos;s name and the session type, e.g. sway, Wayland; %2 lists what does not work, in sentences</comment>
        <translation>In dieser Sitzung (%1): %2</translation>
    </message>
    <message>
        <source>KDE Plasma holds Quenvo&apos;s shortcuts. Change them in System Settings → Shortcuts → Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.</source>
        <translation>KDE Plasma verwaltet die Kurzbefehle von Quenvo. Ändern Sie sie in Systemeinstellungen → Kurzbefehle → Quenvo; Plasma behält Ihre Wahl. Ein hier aufgenommener Kurzbefehl wird Plasma als neuer übergeben.</translation>
    </message>
    <message>
        <source>Asking Plasma for the shortcuts…</source>
        <translation>Plasma wird nach den Kurzbefehlen gefragt …</translation>
    </message>
    <message>
        <source>%1 — Plasma holds it on: %2</source>
        <comment>Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to</comment>
        <translation>%1 — Plasma legt ihn auf: %2</translation>
    </message>
    <message>
        <source>no keys (assign them in System Settings)</source>
        <translation>keine Tasten (in den Systemeinstellungen zuweisen)</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop portal offers none. Install xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then restart Quenvo. Until then, dictate from the window or the tray.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal is missing</comment>
        <translation>Globale Kurzbefehle funktionieren nicht: Das Desktop-Portal bietet keine an. Installieren Sie xdg-desktop-portal und xdg-desktop-portal-kde (Plasma 5.27 oder neuer), melden Sie sich ab und wieder an und starten Sie Quenvo neu. Bis dahin diktieren Sie über das Fenster oder den Systemabschnitt der Kontrollleiste.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop refused Quenvo&apos;s shortcuts (%1). Open System Settings → Shortcuts, check Quenvo&apos;s entry, then restart Quenvo.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason</comment>
        <translation>Globale Kurzbefehle funktionieren nicht: Der Desktop hat die Kurzbefehle von Quenvo abgelehnt (%1). Öffnen Sie Systemeinstellungen → Kurzbefehle, prüfen Sie den Eintrag von Quenvo und starten Sie Quenvo neu.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <comment>Stands for the portal&apos;s reason when it gave none</comment>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>KWin lets only installed applications paste into Wayland applications: install Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>KWin erlaubt nur installierten Anwendungen, in Wayland-Anwendungen einzufügen: Installieren Sie Quenvo (sein Paket oder scripts/run.sh) und starten Sie es neu. Bis dahin bleibt der Text in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Couldn&apos;t paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.</source>
        <comment>Error banner shown when dictated text could only be put on the clipboard. Arg is the app name.</comment>
        <translation>Einfügen in %1 nicht möglich, daher liegt Ihr Text in der Zwischenablage – drücken Sie Strg+V, um ihn einzufügen.</translation>
    </message>
    <message>
        <source>On GNOME, your shortcut works once it is added to GNOME&apos;s keyboard shortcuts: the shortcut step and the Hotkeys page have the button.</source>
        <translation>Unter GNOME funktioniert Ihr Tastenkürzel, sobald es zu den Tastenkürzeln von GNOME hinzugefügt ist: Der Schritt „Tastenkürzel“ und die Seite „Tastenkürzel“ haben die Schaltfläche dafür.</translation>
    </message>
    <message>
        <source>GNOME lets Quenvo press the paste keys for you only with its remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.</source>
        <translation>GNOME lässt Quenvo die Einfügetasten für Sie nur mit seiner Fernsteuerungs-Berechtigung drücken, nach der es bei jedem Start von Quenvo einmal fragt, beim ersten Einfügen. Fragen Sie jetzt, um hier zu antworten. Lehnen Sie ab, wartet Ihr Text in der Zwischenablage: Drücken Sie Strg+V, um ihn einzufügen.</translation>
    </message>
    <message>
        <source>Allowed until Quenvo quits.</source>
        <translation>Erlaubt, bis Quenvo beendet wird.</translation>
    </message>
    <message>
        <source>You declined.</source>
        <translation>Sie haben abgelehnt.</translation>
    </message>
    <message>
        <source>GNOME could not be asked: %1</source>
        <translation>GNOME konnte nicht gefragt werden: %1</translation>
    </message>
    <message>
        <source>Your shortcuts are in GNOME&apos;s keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.</source>
        <translation>Ihre Tastenkürzel stehen in den Tastenkürzeln von GNOME (Einstellungen, Tastatur, Eigene Tastenkürzel), wo GNOME sie für Quenvo ausführt. Quenvo hält sie aktuell, wenn Sie sie hier ändern.</translation>
    </message>
    <message>
        <source>GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME&apos;s keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.</source>
        <translation>GNOME lässt keine Anwendung die Tastatur beobachten. Quenvo kann Ihre Tastenkürzel als eigene Tastenkürzel, die Quenvo aufrufen, zu den Tastenkürzeln von GNOME hinzufügen; Ihre anderen Tastenkürzel bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>GNOME tells Quenvo when the keys go down but never when they come up, so hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop button of the floating display.</source>
        <translation>GNOME meldet Quenvo, wenn die Tasten gedrückt, aber nie, wenn sie losgelassen werden, daher funktioniert Halten zum Sprechen hier nicht: Drücken Sie das Tastenkürzel einmal zum Starten und noch einmal zum Beenden und Einfügen. Das Diktat endet auch von selbst nach einer Pause, wenn der Stopp per Sprachaktivität an ist, und mit der Stopp-Schaltfläche der schwebenden Anzeige.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard shortcuts could not be changed: %1</source>
        <translation>Die Tastenkürzel von GNOME konnten nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Quenvo: start or stop dictation</source>
        <comment>Name of the shortcut Quenvo adds to GNOME&apos;s keyboard shortcuts</comment>
        <translation>Quenvo: Diktat starten oder beenden</translation>
    </message>
    <message>
        <source>GNOME reports no key release, so shortcuts start and stop dictation with a press each instead of while held.</source>
        <comment>Session notice sentence</comment>
        <translation>GNOME meldet kein Loslassen von Tasten, daher starten und beenden Tastenkürzel das Diktat mit je einem Druck statt beim Halten.</translation>
    </message>
    <message>
        <source>Quenvo cannot bring a window back to the front to insert again.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo kann kein Fenster wieder nach vorn holen, um erneut einzufügen.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut below.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME verwendet %1 bereits für „%2“ und behält die Tasten dafür. Wählen Sie unten ein anderes Tastenkürzel.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut in Settings → Hotkeys, then add it to GNOME there.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME verwendet %1 bereits für „%2“ und behält die Tasten dafür. Wählen Sie unter Einstellungen → Tastenkürzel ein anderes Tastenkürzel und fügen Sie es dort zu GNOME hinzu.</translation>
    </message>
</context>
<context>
    <name>QuickHUDPanel</name>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
</context>
<context>
    <name>QuickLinksModel</name>
    <message>
        <source>Open Quenvo</source>
        <translation>Quenvo öffnen</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Datei transkribieren …</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Verlauf …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>About Quenvo</source>
        <translation>Über Quenvo</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Quenvo beenden</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>See all</source>
        <translation>Alle anzeigen</translation>
    </message>
</context>
<context>
    <name>ResultDetailView</name>
    <message>
        <source>Couldn&apos;t transcribe</source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>ResultDetailViewModel</name>
    <message>
        <source>Downloading the file-transcription model</source>
        <translation>Dateitranskriptionsmodell wird geladen</translation>
    </message>
    <message>
        <source>Loading the speech model</source>
        <translation>Sprachmodell wird geladen</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Wartet in der Warteschlange</translation>
    </message>
    <message>
        <source>File transcription uses its own model, separate from live dictation — so this can download even when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, every later file skips it, and you can pre-download it any time in Settings → Language &amp; Model → Model manager.</source>
        <translation>Die Dateitranskription nutzt ein eigenes Modell, getrennt vom Live-Diktat – daher kann es auch dann geladen werden, wenn das Diktat bereit ist. Ein einmaliger Download: Die Transkription beginnt automatisch, sobald er fertig ist, jede weitere Datei überspringt ihn, und Sie können das Modell jederzeit unter Einstellungen → Sprache &amp; Modell → Modellverwaltung vorab herunterladen.</translation>
    </message>
    <message>
        <source>Getting the model ready in memory — this happens once, then transcription starts automatically.</source>
        <translation>Das Modell wird in den Speicher geladen – das geschieht einmal, danach beginnt die Transkription automatisch.</translation>
    </message>
    <message>
        <source>This file will start transcribing shortly.</source>
        <translation>Die Transkription dieser Datei beginnt in Kürze.</translation>
    </message>
    <message>
        <source>Reading and converting the audio — this is the slow part for long videos.</source>
        <translation>Audio wird gelesen und umgewandelt – bei langen Videos dauert dieser Teil am längsten.</translation>
    </message>
    <message numerus="yes">
        <source>%n speakers</source>
        <comment>Count of distinct speakers detected via diarization</comment>
        <translation>
            <numerusform>%n Sprecher</numerusform>
            <numerusform>%n Sprecher</numerusform>
        </translation>
    </message>
    <message>
        <source>Speakers unavailable</source>
        <translation>Sprecher nicht verfügbar</translation>
    </message>
    <message>
        <source>Speaker labels couldn&apos;t be produced for this file; the full transcript is shown.</source>
        <translation>Für diese Datei konnten keine Sprecherangaben erstellt werden; das vollständige Transkript wird angezeigt.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Transkript kopieren</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
</context>
<context>
    <name>RunningView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel this transcription</source>
        <translation>Diese Transkription abbrechen</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enclosing folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Folders and files</source>
        <translation>Ordner und Dateien</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>SaveFileDialogModel</name>
    <message>
        <source>A file name can&apos;t contain “/”.</source>
        <translation>Ein Dateiname darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A folder with this name is already here.</source>
        <translation>Hier gibt es bereits einen Ordner mit diesem Namen.</translation>
    </message>
    <message>
        <source>You can&apos;t save files in this folder.</source>
        <translation>In diesem Ordner können Sie keine Dateien speichern.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1, Ordner</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>The file name is too long. Choose a shorter one.</source>
        <translation>Der Dateiname ist zu lang. Wähle einen kürzeren.</translation>
    </message>
    <message>
        <source>“%1” is a link to “%2”. Choose another name.</source>
        <translation>„%1“ ist eine Verknüpfung zu „%2“. Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>Keine Datei auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Quenvo couldn&apos;t read its settings file %1, so it uses the default settings.</source>
        <translation>Quenvo konnte seine Einstellungsdatei %1 nicht lesen und verwendet daher die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t read its settings file, so it uses the default settings. The damaged file was kept as %1.</source>
        <translation>Quenvo konnte seine Einstellungsdatei nicht lesen und verwendet daher die Standardeinstellungen. Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Part of Quenvo&apos;s settings file couldn&apos;t be read; the rest is in use. A copy of the damaged file was kept as %1.</source>
        <translation>Ein Teil der Einstellungsdatei von Quenvo konnte nicht gelesen werden; der Rest wird verwendet. Eine Kopie der beschädigten Datei wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Reset to the default shortcut.</source>
        <translation>Auf das Standard-Tastenkürzel zurücksetzen.</translation>
    </message>
</context>
<context>
    <name>ShortcutNotes</name>
    <message>
        <source>Record another</source>
        <translation>Anderes aufnehmen</translation>
    </message>
    <message>
        <source>Record another shortcut</source>
        <translation>Anderes Tastenkürzel aufnehmen</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sections</source>
        <translation>Bereiche</translation>
    </message>
</context>
<context>
    <name>SnippetListSection</name>
    <message>
        <source>Snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Sagen Sie einen kurzen Auslöser, um ihn zu längerem Text zu erweitern.</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Noch keine Textbausteine</translation>
    </message>
    <message>
        <source>For example, trigger “my address” above could expand to your full mailing address.</source>
        <translation>Zum Beispiel könnte der Auslöser „meine Adresse“ oben zu Ihrer vollständigen Postanschrift erweitert werden.</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Enable snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Textbaustein %1 aktivieren</translation>
    </message>
    <message>
        <source>Remove snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Textbaustein %1 entfernen</translation>
    </message>
</context>
<context>
    <name>SnippetRowView</name>
    <message>
        <source>Trigger phrase</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Wird erweitert zu …</translation>
    </message>
    <message>
        <source>Expansion text</source>
        <translation>Erweiterungstext</translation>
    </message>
</context>
<context>
    <name>SqliteHistoryStore</name>
    <message>
        <source>Quenvo couldn&apos;t create its data folder, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo konnte seinen Datenordner nicht anlegen, daher werden die Diktate dieser Sitzung nur bis zum Beenden aufbewahrt.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t open its history database (%1), so this session&apos;s dictations are kept only until you quit. The file was left untouched.</source>
        <translation>Quenvo konnte seine Verlaufsdatenbank nicht öffnen (%1), daher werden die Diktate dieser Sitzung nur bis zum Beenden aufbewahrt. Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t move it aside, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo hat seine Verlaufsdatenbank beschädigt vorgefunden und konnte sie nicht beiseitelegen, daher werden die Diktate dieser Sitzung nur bis zum Beenden aufbewahrt.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t start a fresh one (%1), so this session&apos;s dictations are kept only until you quit. The damaged file was kept as %2.</source>
        <translation>Quenvo hat seine Verlaufsdatenbank beschädigt vorgefunden und konnte keine neue anlegen (%1), daher werden die Diktate dieser Sitzung nur bis zum Beenden aufbewahrt. Die beschädigte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t save this dictation to its history (%1).</source>
        <translation>Quenvo konnte dieses Diktat nicht im Verlauf speichern (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Quenvo found its history database damaged and started a fresh one with the %Ln dictations it could still read. The damaged file was kept as %1.</source>
        <extracomment>%n is the number of dictations read back, %1 the path of the damaged file</extracomment>
        <translation>
            <numerusform>Quenvo hat seine Verlaufsdatenbank beschädigt vorgefunden und eine neue mit dem %Ln Diktat angelegt, das noch lesbar war. Die beschädigte Datei wurde als %1 aufbewahrt.</numerusform>
            <numerusform>Quenvo hat seine Verlaufsdatenbank beschädigt vorgefunden und eine neue mit den %Ln Diktaten angelegt, die noch lesbar waren. Die beschädigte Datei wurde als %1 aufbewahrt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardUpdateService</name>
    <message>
        <source>This build of Quenvo has no update feed, so it can&apos;t check for updates.</source>
        <translation>Diese Version von Quenvo hat keinen Aktualisierungs-Feed und kann daher nicht nach Aktualisierungen suchen.</translation>
    </message>
    <message>
        <source>A check for updates is already running.</source>
        <translation>Es wird bereits nach Aktualisierungen gesucht.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <comment>%1 is the reason</comment>
        <translation>Suche nach Aktualisierungen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: this build&apos;s version is unknown.</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen: Die Version dieses Builds ist unbekannt.</translation>
    </message>
    <message>
        <source>Quenvo %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the installed one</comment>
        <translation>Quenvo %1 ist verfügbar. Sie haben %2.</translation>
    </message>
    <message>
        <source>You&apos;re up to date. Quenvo %1 is the newest version.</source>
        <comment>%1 is the installed version</comment>
        <translation>Quenvo ist aktuell. Quenvo %1 ist die neueste Version.</translation>
    </message>
</context>
<context>
    <name>TextFormattingSettingsView</name>
    <message>
        <source>Formatting</source>
        <translation>Formatierung</translation>
    </message>
    <message>
        <source>Fast, on-device clean-up applied to every transcript.</source>
        <translation>Schnelle, lokale Bereinigung für jedes Transkript.</translation>
    </message>
</context>
<context>
    <name>TranscribeSidebar</name>
    <message>
        <source>QUEUE</source>
        <translation>WARTESCHLANGE</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Fertige entfernen</translation>
    </message>
    <message>
        <source>Remove completed and failed files from the queue</source>
        <translation>Fertige und fehlgeschlagene Dateien aus der Warteschlange entfernen</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Files are transcribed on this computer. Nothing is uploaded.</source>
        <translation>Dateien werden auf diesem Computer transkribiert. Nichts wird hochgeladen.</translation>
    </message>
    <message>
        <source>Choose audio or video files to transcribe on-device.</source>
        <translation>Wählen Sie Audio- oder Videodateien zum Transkribieren auf dem Gerät.</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
</context>
<context>
    <name>TranscriptEditor</name>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Bearbeitbar</translation>
    </message>
    <message>
        <source>Transcript editor</source>
        <translation>Transkript-Editor</translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <source>Quenvo</source>
        <translation>Quenvo</translation>
    </message>
</context>
<context>
    <name>TrayPanelHeader</name>
    <message>
        <source>Quenvo</source>
        <translation>Quenvo</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>Dieser Prozessor</translation>
    </message>
</context>
<context>
    <name>TrayPanelModelSection</name>
    <message>
        <source>Speech model</source>
        <translation>Sprachmodell</translation>
    </message>
    <message>
        <source>Choose the active speech model</source>
        <translation>Aktives Sprachmodell wählen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>Trade-off between speed and accuracy</source>
        <translation>Abwägung zwischen Geschwindigkeit und Genauigkeit</translation>
    </message>
</context>
<context>
    <name>TrayPanelViewModel</name>
    <message>
        <source>Status: %1, running on this processor</source>
        <translation>Status: %1, läuft auf diesem Prozessor</translation>
    </message>
    <message>
        <source>Stop Dictation</source>
        <translation>Diktat beenden</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Diktat starten</translation>
    </message>
    <message>
        <source>Stop the current dictation</source>
        <translation>Das laufende Diktat beenden</translation>
    </message>
    <message>
        <source>Start dictating with your default settings</source>
        <translation>Mit Ihren Standardeinstellungen diktieren</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Diktat beenden</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Diktat starten</translation>
    </message>
    <message>
        <source>Resume Quenvo</source>
        <translation>Quenvo fortsetzen</translation>
    </message>
    <message>
        <source>Pause Quenvo</source>
        <translation>Quenvo pausieren</translation>
    </message>
    <message>
        <source>Re-enable the hotkey and tray dictation</source>
        <translation>Tastenkürzel und Diktat über den Infobereich wieder aktivieren</translation>
    </message>
    <message>
        <source>Temporarily ignore the dictation hotkey</source>
        <translation>Das Diktier-Tastenkürzel vorübergehend ignorieren</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Englisch (USA)</translation>
    </message>
    <message>
        <source>Spoken language for the multilingual model</source>
        <translation>Gesprochene Sprache für das mehrsprachige Modell</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Nur-Englisch-Modell</translation>
    </message>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Tray status while the selected speech model downloads; integer percent complete</comment>
        <translation>Modell wird heruntergeladen … %1 %</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message>
        <source>Ready to dictate</source>
        <translation>Bereit zum Diktieren</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Benötigt Aufmerksamkeit</translation>
    </message>
</context>
<context>
    <name>TryItStep</name>
    <message>
        <source>Try it now</source>
        <translation>Jetzt ausprobieren</translation>
    </message>
    <message>
        <source>Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That&apos;s the whole flow.</source>
        <translation>Klicken Sie in das Feld unten, halten Sie Ihr Tastenkürzel gedrückt und sprechen Sie einen Satz. Lassen Sie los, und Ihre Wörter stehen da. Das ist schon alles.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten Sie</translation>
    </message>
    <message>
        <source>and speak into this box</source>
        <translation>gedrückt und sprechen Sie in dieses Feld</translation>
    </message>
    <message>
        <source>Your words will appear here…</source>
        <translation>Ihre Wörter erscheinen hier …</translation>
    </message>
    <message>
        <source>Practice dictation field</source>
        <translation>Übungsfeld zum Diktieren</translation>
    </message>
    <message>
        <source>It works!</source>
        <translation>Es funktioniert!</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the practice field</source>
        <translation>Übungsfeld leeren</translation>
    </message>
</context>
<context>
    <name>VocabularyComposer</name>
    <message>
        <source>The trigger is what you say; the expansion is the text it becomes.</source>
        <translation>Der Auslöser ist, was Sie sagen; die Erweiterung ist der Text, der daraus wird.</translation>
    </message>
    <message>
        <source>Leave the replacement blank to just boost recognition of the word.</source>
        <translation>Lassen Sie den Ersatz leer, um nur die Erkennung des Worts zu verbessern.</translation>
    </message>
    <message>
        <source>Add snippet</source>
        <translation>Textbaustein hinzufügen</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Wort hinzufügen</translation>
    </message>
    <message>
        <source>Add word to vocabulary</source>
        <translation>Wort zum Vokabular hinzufügen</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Spell a term or replace one phrase with another.</source>
        <translation>Einen Begriff buchstabieren oder eine Wendung durch eine andere ersetzen.</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>Textbaustein</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Sagen Sie einen kurzen Auslöser, um ihn zu längerem Text zu erweitern.</translation>
    </message>
</context>
<context>
    <name>VocabularyComposerCard</name>
    <message>
        <source>Add a word or create a snippet</source>
        <translation>Wort hinzufügen oder Textbaustein erstellen</translation>
    </message>
    <message>
        <source>Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.</source>
        <translation>Bringen Sie Quenvo einen Namen zum Schreiben, eine Ersetzung oder eine Wendung bei, die zu längerem Text wird.</translation>
    </message>
    <message>
        <source>Word or phrase, e.g. Nemotron</source>
        <translation>Wort oder Wendung, z. B. Nemotron</translation>
    </message>
    <message>
        <source>Replacement (optional)</source>
        <translation>Ersatz (optional)</translation>
    </message>
    <message>
        <source>Trigger phrase, e.g. my address</source>
        <translation>Auslöser, z. B. meine Adresse</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Wird erweitert zu …</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <comment>%1 is the size limit in megabytes</comment>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The file isn’t UTF-8 text.</source>
        <translation>Die Datei ist kein UTF-8-Text.</translation>
    </message>
</context>
<context>
    <name>VocabularyListSection</name>
    <message>
        <source>Custom Vocabulary</source>
        <translation>Eigenes Vokabular</translation>
    </message>
    <message>
        <source>Names and terms Quenvo should always get right.</source>
        <translation>Namen und Begriffe, die Quenvo immer richtig schreiben soll.</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importieren / Exportieren</translation>
    </message>
    <message>
        <source>Import or export vocabulary</source>
        <translation>Vokabular importieren oder exportieren</translation>
    </message>
    <message>
        <source>Import from .txt…</source>
        <translation>Aus .txt importieren …</translation>
    </message>
    <message>
        <source>Export to .txt…</source>
        <translation>Als .txt exportieren …</translation>
    </message>
    <message>
        <source>No custom terms yet</source>
        <translation>Noch keine eigenen Begriffe</translation>
    </message>
    <message>
        <source>Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).</source>
        <translation>Fügen Sie oben ein Wort hinzu oder importieren Sie eine Textliste (eines pro Zeile; „gesprochen = geschrieben“ für Ersetzungen).</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>BEGRIFF</translation>
    </message>
    <message>
        <source>REPLACEMENT (OPTIONAL)</source>
        <translation>ERSATZ (OPTIONAL)</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsSettingsView</name>
    <message>
        <source>Vocabulary and snippets are applied on-device. Nothing here leaves this computer.</source>
        <translation>Vokabular und Textbausteine werden auf dem Gerät angewendet. Nichts davon verlässt diesen Computer.</translation>
    </message>
    <message>
        <source>Save your vocabulary as a plain-text list.</source>
        <translation>Speichern Sie Ihr Vokabular als Textliste.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Choose a plain-text file with one term per line.</source>
        <translation>Wählen Sie eine Textdatei mit einem Begriff pro Zeile.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Text files (*.txt *.text *.md *.csv *.tsv)</source>
        <translation>Textdateien (*.txt *.text *.md *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Couldn’t finish that</source>
        <translation>Das konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsViewModel</name>
    <message numerus="yes">
        <source>%n terms</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n Begriff</numerusform>
            <numerusform>%n Begriffe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n Textbaustein</numerusform>
            <numerusform>%n Textbausteine</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>Keine Datei auf diesem Computer.</translation>
    </message>
    <message>
        <source>Couldn’t read that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>That file didn’t contain any usable terms.</source>
        <translation>Die Datei enthielt keine verwendbaren Begriffe.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRow</name>
    <message>
        <source>Replacement for %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Ersatz für %1</translation>
    </message>
    <message>
        <source>Enable term</source>
        <translation>Begriff aktivieren</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>Remove term</source>
        <translation>Begriff entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRowView</name>
    <message>
        <source>e.g. Nemotron</source>
        <translation>z. B. Nemotron</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Begriff</translation>
    </message>
    <message>
        <source>Boost only</source>
        <translation>Nur Erkennung verbessern</translation>
    </message>
</context>
<context>
    <name>WarmUpIndicator</name>
    <message>
        <source>Preparing model…</source>
        <translation>Modell wird vorbereitet …</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Willkommen bei Quenvo</translation>
    </message>
    <message>
        <source>Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.</source>
        <translation>Schnelles, privates Diktieren, das im Infobereich wohnt. Halten Sie eine Taste gedrückt, sprechen Sie, und Ihre Wörter erscheinen genau dort, wo Ihr Cursor steht.</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Das Datenschutzversprechen</translation>
    </message>
    <message>
        <source>100% on-device</source>
        <translation>100 % lokal</translation>
    </message>
    <message>
        <source>Transcription runs entirely on this computer, on its own processor.</source>
        <translation>Die Transkription läuft vollständig auf diesem Computer, auf seinem eigenen Prozessor.</translation>
    </message>
    <message>
        <source>Your audio never leaves this computer</source>
        <translation>Ihre Aufnahmen verlassen diesen Computer nie</translation>
    </message>
    <message>
        <source>No speech, no transcripts, and no recordings are ever uploaded anywhere.</source>
        <translation>Keine Sprache, keine Transkripte und keine Aufnahmen werden jemals irgendwohin hochgeladen.</translation>
    </message>
    <message>
        <source>Offline by design</source>
        <translation>Offline aus Prinzip</translation>
    </message>
    <message>
        <source>The only time Quenvo uses the network is a one-time model download.</source>
        <translation>Quenvo nutzt das Netzwerk nur für das einmalige Herunterladen des Modells.</translation>
    </message>
    <message>
        <source>No account. No tracking. Just you and your computer.</source>
        <translation>Kein Konto. Kein Tracking. Nur Sie und Ihr Computer.</translation>
    </message>
</context>
</TS>
