<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Quenvo is built on outstanding open work. We&apos;re grateful to the teams behind it.</source>
        <translation>Quenvo repose sur un remarquable travail libre. Merci aux équipes qui le rendent possible.</translation>
    </message>
    <message>
        <source>Made for people who think faster than they type.</source>
        <translation>Pour celles et ceux qui pensent plus vite qu’ils ne tapent.</translation>
    </message>
    <message>
        <source>Quenvo · Free and on-device</source>
        <translation>Quenvo · Gratuit et local</translation>
    </message>
    <message>
        <source>Private, on-device dictation for your computer.</source>
        <translation>La dictée privée et locale pour votre ordinateur.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Notre engagement de confidentialité</translation>
    </message>
    <message>
        <source>Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.</source>
        <translation>La reconnaissance vocale s’exécute entièrement sur cet ordinateur. Votre audio et vos transcriptions ne quittent jamais l’appareil. Quenvo n’utilise le réseau que pour télécharger le modèle, une seule fois.</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>En local</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>S’ouvre dans votre navigateur</translation>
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
        <translation>Version %1, build %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Microphone input device</source>
        <translation>Périphérique d’entrée du microphone</translation>
    </message>
    <message>
        <source>Enable voice activity detection</source>
        <translation>Activer la détection d’activité vocale</translation>
    </message>
    <message>
        <source>VAD sensitivity threshold</source>
        <translation>Seuil de sensibilité de la VAD</translation>
    </message>
    <message>
        <source>Auto-stop on trailing silence</source>
        <translation>Arrêt automatique après un silence</translation>
    </message>
    <message>
        <source>Trailing silence duration</source>
        <translation>Durée du silence final</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy diagnostics</source>
        <translation>Copier le diagnostic</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exporter le diagnostic</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Réparer le modèle</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Réinitialiser…</translation>
    </message>
    <message>
        <source>Reset all settings to defaults</source>
        <translation>Réinitialiser tous les paramètres</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>Exporter le diagnostic</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>Réinitialiser tous les paramètres&#xa0;?</translation>
    </message>
    <message>
        <source>Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.</source>
        <translation>Vos raccourcis, votre vocabulaire, vos extraits et vos profils par application reviendront tous à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsViewModel</name>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The trailing-silence length beside its slider; %1 is the number of seconds.</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Re-verify and re-download the active model, “%1”, if it became corrupted.</source>
        <extracomment>Maintenance row help text; %1 is the active model&apos;s display name.</extracomment>
        <translation>Revérifie et retélécharge le modèle actif, «&#xa0;%1&#xa0;», s’il est endommagé.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the diagnostics report: %1</source>
        <translation>Impossible d’enregistrer le rapport de diagnostic&#xa0;: %1</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>Saved microphone (disconnected — using system default)</source>
        <translation>Microphone enregistré (déconnecté — celui du système est utilisé)</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Choose an app to exclude</source>
        <translation>Choisissez une application à exclure</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No other apps running</source>
        <translation>Aucune autre application ouverte</translation>
    </message>
    <message>
        <source>Launch the app you want to exclude, then try again.</source>
        <translation>Lancez l’application à exclure, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CoordinatorCommands</name>
    <message>
        <source>Stop Dictation</source>
        <translation>Arrêter la dictée</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Démarrer la dictée</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <comment>An interface command failed for an unknown reason; %1 is the command</comment>
        <translation>Échec&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Unknown value “%1”.</source>
        <comment>An interface command got a value it does not know; %1 is the value</comment>
        <translation>Valeur inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutsCard</name>
    <message>
        <source>Configuration lines</source>
        <translation>Lignes de configuration</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the configuration lines</source>
        <translation>Copier les lignes de configuration</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Ouvrir la Configuration du système</translation>
    </message>
    <message>
        <source>Open Plasma&apos;s shortcut settings</source>
        <translation>Ouvrir les réglages des raccourcis de Plasma</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove Quenvo&apos;s shortcuts from GNOME</source>
        <translation>Retirer les raccourcis de Quenvo de GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>Ajouter à GNOME</translation>
    </message>
    <message>
        <source>Add Quenvo&apos;s shortcuts to GNOME&apos;s keyboard shortcuts</source>
        <translation>Ajouter les raccourcis de Quenvo aux raccourcis clavier de GNOME</translation>
    </message>
</context>
<context>
    <name>DictateHomeView</name>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
</context>
<context>
    <name>DownloadStep</name>
    <message>
        <source>Download your model</source>
        <translation>Téléchargez votre modèle</translation>
    </message>
    <message>
        <source>Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.</source>
        <translation>Quenvo télécharge son modèle vocal une seule fois, puis fonctionne entièrement hors ligne. Le téléchargement se fait en arrière-plan — vous pouvez continuer pendant ce temps.</translation>
    </message>
    <message>
        <source>Model status: %1</source>
        <translation>État du modèle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download Model</source>
        <translation>Télécharger le modèle</translation>
    </message>
    <message>
        <source>downloaded · runs offline once it&apos;s here</source>
        <translation>téléchargé · hors ligne une fois terminé</translation>
    </message>
    <message>
        <source>Optimising the model for this processor…</source>
        <translation>Optimisation du modèle pour ce processeur…</translation>
    </message>
    <message>
        <source>Your model is downloaded and ready to use.</source>
        <translation>Votre modèle est téléchargé et prêt à l’emploi.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose files to transcribe</source>
        <translation>Choisir des fichiers à transcrire</translation>
    </message>
    <message>
        <source>Opens a file picker, or drop audio or video files onto this area</source>
        <translation>Ouvre un sélecteur de fichiers ; vous pouvez aussi déposer des fichiers audio ou vidéo dans cette zone</translation>
    </message>
    <message>
        <source>or click to choose files</source>
        <translation>ou cliquez pour choisir des fichiers</translation>
    </message>
</context>
<context>
    <name>EmptyQueueHint</name>
    <message>
        <source>Files you add will queue here and transcribe one at a time.</source>
        <translation>Les fichiers ajoutés attendent ici et sont transcrits l’un après l’autre.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Excluded Apps</source>
        <translation>Applications exclues</translation>
    </message>
    <message>
        <source>Never save history while these apps are frontmost.</source>
        <translation>Ne jamais enregistrer l’historique quand ces applications sont au premier plan.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>Add an excluded app</source>
        <translation>Ajouter une application exclue</translation>
    </message>
    <message>
        <source>No excluded apps</source>
        <translation>Aucune application exclue</translation>
    </message>
    <message>
        <source>Add password managers or other sensitive apps to keep them out of your history.</source>
        <translation>Ajoutez les gestionnaires de mots de passe et autres applications sensibles pour les tenir à l’écart de l’historique.</translation>
    </message>
</context>
<context>
    <name>ExportControls</name>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Copier la transcription dans le presse-papiers</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save the transcript as a file</source>
        <translation>Enregistrer la transcription dans un fichier</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Texte brut (.txt)</translation>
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
        <translation>Impossible d’exporter la transcription</translation>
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
        <translation>Prêt quand vous l’êtes</translation>
    </message>
    <message>
        <source>Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.</source>
        <translation>Déposez un fichier audio ou vidéo — ou cliquez sur le panneau de gauche — et sa transcription apparaîtra ici.</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionWorkspaceModel</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>Options are locked while files are transcribing.</source>
        <translation>Les options sont verrouillées pendant la transcription des fichiers.</translation>
    </message>
    <message numerus="yes">
        <source>%n files in queue</source>
        <translation>
            <numerusform>%n fichier en attente</numerusform>
            <numerusform>%n fichiers en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>Audio and video files (%1)</source>
        <translation>Fichiers audio et vidéo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Clear finished files?</source>
        <translation>Retirer les fichiers terminés ?</translation>
    </message>
    <message>
        <source>A transcript you edited will be lost. Copy or export it first to keep it.</source>
        <translation>Une transcription que vous avez modifiée sera perdue. Copiez-la ou exportez-la d’abord pour la conserver.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Asked before removing a file whose transcript was edited; %1 is the file name</comment>
        <translation>Retirer %1 ?</translation>
    </message>
    <message>
        <source>Your edits to its transcript will be lost. Copy or export it first to keep them.</source>
        <translation>Vos modifications de sa transcription seront perdues. Copiez-la ou exportez-la d’abord pour les conserver.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Drop to transcribe</source>
        <translation>Déposez pour transcrire</translation>
    </message>
    <message>
        <source>Drop audio or video</source>
        <translation>Déposez un audio ou une vidéo</translation>
    </message>
    <message>
        <source>Multilingual: not available yet. No multilingual model for this recogniser is published on the model hub.</source>
        <extracomment>Under the file-transcription model choice while no multilingual model can be downloaded.</extracomment>
        <translation>Multilingue : pas encore disponible. Aucun modèle multilingue pour ce moteur de reconnaissance n’est publié sur le dépôt de modèles.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher des mises à jour maintenant</translation>
    </message>
    <message>
        <source>HUD position</source>
        <translation>Position du panneau flottant</translation>
    </message>
    <message>
        <source>Default insert mode</source>
        <translation>Mode d’insertion par défaut</translation>
    </message>
    <message>
        <source>Relaunch Quenvo?</source>
        <translation>Redémarrer Quenvo&#xa0;?</translation>
    </message>
    <message>
        <source>Quenvo will relaunch to finish changing the language.</source>
        <translation>Quenvo va redémarrer pour terminer le changement de langue.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Couldn&apos;t relaunch Quenvo</source>
        <translation>Impossible de redémarrer Quenvo</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsViewModel</name>
    <message>
        <source>Auto</source>
        <extracomment>Appearance card that follows the desktop&apos;s light or dark setting; named Auto, not System.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Appearance card: always light.</extracomment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Appearance card: always dark.</extracomment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Match your desktop.</source>
        <extracomment>Description of the Auto appearance card.</extracomment>
        <translation>Comme votre bureau.</translation>
    </message>
    <message>
        <source>Bright and crisp.</source>
        <extracomment>Description of the Light appearance card.</extracomment>
        <translation>Lumineux et net.</translation>
    </message>
    <message>
        <source>Easy on the eyes.</source>
        <extracomment>Description of the Dark appearance card.</extracomment>
        <translation>Reposant pour les yeux.</translation>
    </message>
    <message>
        <source>%1 appearance</source>
        <extracomment>Accessible name of an appearance card; %1 is the card&apos;s title.</extracomment>
        <translation>Apparence %1</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <extracomment>Accessible name of an accent theme swatch; %1 is the theme&apos;s name.</extracomment>
        <translation>Thème %1</translation>
    </message>
    <message>
        <source>Match your desktop</source>
        <extracomment>Interface-language picker: follow the desktop&apos;s language.</extracomment>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t relaunch. Quit and open it again to finish changing the language.</source>
        <translation>Quenvo n’a pas pu redémarrer. Quittez-le puis rouvrez-le pour terminer le changement de langue.</translation>
    </message>
    <message>
        <source>You&apos;re on version %1.</source>
        <extracomment>Help of the &quot;Check for updates&quot; row; %1 is the version, such as &quot;1.0.1 (15)&quot;.</extracomment>
        <translation>Vous utilisez la version %1.</translation>
    </message>
    <message>
        <source>This build of Quenvo doesn&apos;t check for updates: it has no release feed.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row in a build configured without a release feed.</extracomment>
        <translation>Cette version de Quenvo ne recherche pas de mises à jour : elle n’a pas de flux de versions.</translation>
    </message>
    <message>
        <source>Check for a new version once a day and tell you when one is out. Quenvo never installs anything itself.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row: what the switch does. Quenvo never installs updates itself.</extracomment>
        <translation>Recherche une nouvelle version une fois par jour et vous prévient quand elle sort. Quenvo n’installe jamais rien lui-même.</translation>
    </message>
</context>
<context>
    <name>GetStartedSection</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>HUDView</name>
    <message>
        <source>Dictation</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Press</source>
        <translation>Appuyez sur</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>Ce processeur</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>En local</translation>
    </message>
</context>
<context>
    <name>HistoryCard</name>
    <message>
        <source>Polished</source>
        <translation>Peaufiné</translation>
    </message>
    <message>
        <source>Play the audio recorded for this dictation</source>
        <translation>Lire l’audio enregistré pour cette dictée</translation>
    </message>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Copier la transcription dans le presse-papiers</translation>
    </message>
    <message>
        <source>Re-insert</source>
        <translation>Réinsérer</translation>
    </message>
    <message>
        <source>Insert this text into the app you were last using</source>
        <translation>Insérer ce texte dans la dernière application utilisée</translation>
    </message>
    <message>
        <source>Types this transcript into the app you were last using</source>
        <translation>Saisit cette transcription dans la dernière application utilisée</translation>
    </message>
    <message>
        <source>Delete this dictation</source>
        <translation>Supprimer cette dictée</translation>
    </message>
    <message>
        <source>Delete dictation</source>
        <translation>Supprimer la dictée</translation>
    </message>
    <message>
        <source>Permanently removes this dictation from this computer</source>
        <translation>Supprime définitivement cette dictée de cet ordinateur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Reveal Recording in File Manager</source>
        <translation>Afficher l’enregistrement dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Accessibility summary fragment naming the app a dictation was inserted into; %1 is the app name</comment>
        <translation>dans %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln mot</numerusform>
            <numerusform>%Ln mots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCardController</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Play recorded audio</source>
        <translation>Lire l’audio enregistré</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copier la transcription</translation>
    </message>
</context>
<context>
    <name>HistoryContent</name>
    <message>
        <source>Dictations</source>
        <translation>Dictées</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Effacer tout l’historique&#xa0;?</translation>
    </message>
    <message>
        <source>Clear All History</source>
        <translation>Effacer tout l’historique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Export failed: %1</source>
        <comment>Error banner shown when exporting history to a file fails; %1 is the system error description</comment>
        <translation>Échec de l’exportation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.</source>
        <translation>Copié dans le presse-papiers&#xa0;: passez à l’application voulue et appuyez sur Ctrl+V pour coller.</translation>
    </message>
    <message>
        <source>Nothing was inserted: the focused field is a password field.</source>
        <translation>Rien n’a été inséré&#xa0;: le champ actif est un champ de mot de passe.</translation>
    </message>
    <message>
        <source>Re-insert failed: %1</source>
        <comment>Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure reason</comment>
        <translation>Échec de la réinsertion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quenvo History %1.%2</source>
        <comment>Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension</comment>
        <translation>Historique Quenvo %1.%2</translation>
    </message>
    <message>
        <source>the dictations could not be converted to this format.</source>
        <translation>les dictées n’ont pas pu être converties dans ce format.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Number of dictations of one day in the history</extracomment>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <comment>History day header</comment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>History day header</comment>
        <translation>Hier</translation>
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
        <translation>Historique</translation>
    </message>
    <message>
        <source>Keep a searchable, on-device log of everything you dictate.</source>
        <translation>Conservez en local un journal consultable de tout ce que vous dictez.</translation>
    </message>
    <message>
        <source>Save dictation history</source>
        <translation>Enregistrer l’historique des dictées</translation>
    </message>
    <message>
        <source>Store transcripts locally so you can find and reuse them later.</source>
        <translation>Stocke les transcriptions en local pour les retrouver et les réutiliser plus tard.</translation>
    </message>
    <message>
        <source>Keep entries for</source>
        <translation>Conserver les entrées</translation>
    </message>
    <message>
        <source>History retention period</source>
        <translation>Durée de conservation de l’historique</translation>
    </message>
    <message>
        <source>Adjust retention days</source>
        <translation>Régler les jours de conservation</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Quenvo is 100% on-device. Audio and transcripts never leave this computer.</source>
        <translation>Quenvo fonctionne à 100 % en local. L’audio et les transcriptions ne quittent jamais cet ordinateur.</translation>
    </message>
    <message>
        <source>Keep audio for debugging</source>
        <translation>Conserver l’audio pour le débogage</translation>
    </message>
    <message>
        <source>Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.</source>
        <translation>Enregistre en local l’audio brut de chaque dictée pour aider à diagnostiquer les problèmes. Utilise plus d’espace disque.</translation>
    </message>
    <message>
        <source>Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.</source>
        <translation>L’audio de débogage reste sur cet ordinateur et est effacé avec l’historique. Désactivez cette option pour ne plus enregistrer.</translation>
    </message>
    <message>
        <source>Manage Data</source>
        <translation>Gérer les données</translation>
    </message>
    <message>
        <source>Export a copy of your history, or remove it entirely.</source>
        <translation>Exportez une copie de votre historique ou supprimez-le entièrement.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>Save every transcript to a file you control.</source>
        <translation>Enregistre toutes les transcriptions dans un fichier qui vous appartient.</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>Format d’exportation</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Effacer tout l’historique</translation>
    </message>
    <message>
        <source>Permanently delete every saved transcript on this computer.</source>
        <translation>Supprime définitivement toutes les transcriptions enregistrées sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Effacer…</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Fichiers Markdown (*.md)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Effacer tout l’historique&#xa0;?</translation>
    </message>
    <message>
        <source>This permanently deletes every saved transcript on this computer. This can’t be undone.</source>
        <translation>Toutes les transcriptions enregistrées sur cet ordinateur seront définitivement supprimées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear Everything</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacyViewModel</name>
    <message>
        <source>Forever</source>
        <translation>Pour toujours</translation>
    </message>
    <message>
        <source>Transcripts are kept until you delete them.</source>
        <translation>Les transcriptions sont conservées jusqu’à ce que vous les supprimiez.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <comment>History export format</comment>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Quenvo History.%1</source>
        <comment>Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)</comment>
        <translation>Historique Quenvo.%1</translation>
    </message>
    <message>
        <source>Couldn’t read the history, so nothing was exported. Try again later.</source>
        <translation>Impossible de lire l’historique&#xa0;: rien n’a été exporté. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>There’s no history to export yet.</source>
        <translation>Il n’y a encore aucun historique à exporter.</translation>
    </message>
    <message>
        <source>Couldn’t convert the history to JSON, so nothing was exported.</source>
        <translation>Impossible de convertir l’historique en JSON&#xa0;: rien n’a été exporté.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>Export failed; %1 is the system&apos;s description</comment>
        <translation>Impossible d’enregistrer ce fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>Historique effacé.</translation>
    </message>
    <message>
        <source>Couldn’t clear the history. Your transcripts are still saved; try again.</source>
        <translation>Impossible d’effacer l’historique. Vos transcriptions sont toujours enregistrées&#xa0;; réessayez.</translation>
    </message>
    <message>
        <source>Stop excluding %1</source>
        <translation>Ne plus exclure %1</translation>
    </message>
    <message>
        <source>%1, already excluded</source>
        <translation>%1, déjà exclue</translation>
    </message>
    <message>
        <source>Exclude %1</source>
        <translation>Exclure %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A history retention period</extracomment>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years</source>
        <translation>
            <numerusform>%Ln an</numerusform>
            <numerusform>%Ln ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcripts older than %Ln days are removed automatically.</source>
        <extracomment>Retention help text; the count is the number of days transcripts are kept before automatic removal</extracomment>
        <translation>
            <numerusform>Les transcriptions de plus de %Ln jour sont supprimées automatiquement.</numerusform>
            <numerusform>Les transcriptions de plus de %Ln jours sont supprimées automatiquement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save your dictation history (%Ln items).</source>
        <extracomment>File dialog message; the count is the number of history items</extracomment>
        <translation>
            <numerusform>Enregistrez votre historique de dictées (%Ln élément).</numerusform>
            <numerusform>Enregistrez votre historique de dictées (%Ln éléments).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln items.</source>
        <extracomment>After a successful export; the count is the number of items</extracomment>
        <translation>
            <numerusform>%Ln élément exporté.</numerusform>
            <numerusform>%Ln éléments exportés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryToolbar</name>
    <message>
        <source>Search transcripts</source>
        <translation>Rechercher dans les transcriptions</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Change how dictations are sorted</source>
        <translation>Changer l’ordre de tri des dictées</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export the visible dictations to a file</source>
        <translation>Exporter les dictées affichées dans un fichier</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Delete every saved dictation</source>
        <translation>Supprimer toutes les dictées enregistrées</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Effacer tout l’historique</translation>
    </message>
</context>
<context>
    <name>HistoryViewModel</name>
    <message>
        <source>No dictations yet</source>
        <translation>Aucune dictée pour l’instant</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Your transcribed dictations will appear here once you start dictating. Everything stays on this computer.</source>
        <translation>Vos dictées transcrites apparaîtront ici dès que vous commencerez à dicter. Tout reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>No dictations match “%1”.</source>
        <comment>Empty-state message shown in History when no saved dictations match the current search query</comment>
        <translation>Aucune dictée ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations</source>
        <translation>
            <numerusform>%Ln dictée</numerusform>
            <numerusform>%Ln dictées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations shown</source>
        <translation>
            <numerusform>%Ln dictée affichée</numerusform>
            <numerusform>%Ln dictées affichées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This permanently deletes all %Ln saved dictations from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>La dictée enregistrée sur cet ordinateur (%Ln) sera définitivement supprimée. Cette action est irréversible.</numerusform>
            <numerusform>Les %Ln dictées enregistrées sur cet ordinateur seront définitivement supprimées. Cette action est irréversible.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindowView</name>
    <message>
        <source>History is off</source>
        <translation>L’historique est désactivé</translation>
    </message>
    <message>
        <source>Quenvo isn&apos;t saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.</source>
        <translation>Quenvo n’enregistre pas vos dictées. Tout reste sur cet ordinateur — et pour l’instant, rien n’est conservé. Activez l’historique dans les paramètres pour retrouver ici vos dictées passées.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Opens the History &amp; Privacy settings to turn history on</source>
        <translation>Ouvre les paramètres Historique et confidentialité pour activer l’historique</translation>
    </message>
</context>
<context>
    <name>HomeViewModel</name>
    <message>
        <source>Quenvo needs Microphone and Accessibility access. Audio stays on this computer.</source>
        <translation>Quenvo a besoin d’accéder au microphone et à l’accessibilité. L’audio reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Quenvo needs Microphone access. Audio stays on this computer.</source>
        <translation>Quenvo a besoin d’accéder au microphone. L’audio reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Quenvo needs Accessibility access to type into other apps.</source>
        <translation>Quenvo a besoin d’accéder à l’accessibilité pour écrire dans les autres applications.</translation>
    </message>
</context>
<context>
    <name>HotkeyPresetCard</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nom du raccourci</translation>
    </message>
    <message>
        <source>Activation mode</source>
        <translation>Mode d&apos;activation</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>Finition par IA</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Mode d&apos;insertion</translation>
    </message>
</context>
<context>
    <name>HotkeyStep</name>
    <message>
        <source>Your dictation shortcut</source>
        <translation>Votre raccourci de dictée</translation>
    </message>
    <message>
        <source>Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Maintenez cette combinaison de touches n’importe où pour dicter, puis relâchez pour insérer. Vous pourrez la personnaliser entièrement — et en ajouter d’autres — plus tard dans les paramètres.</translation>
    </message>
    <message>
        <source>You can change this in Settings → Hotkeys.</source>
        <translation>Vous pouvez le modifier dans Paramètres → Raccourcis.</translation>
    </message>
    <message>
        <source>Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Appuyez sur cette combinaison de touches n’importe où pour commencer à dicter, puis appuyez de nouveau pour insérer. Vous pourrez la personnaliser entièrement — et en ajouter d’autres — plus tard dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>No primary shortcut configured.</source>
        <translation>Aucun raccourci principal n&apos;est configuré.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Activer la touche d&apos;annulation</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add shortcut</source>
        <translation>Ajouter un raccourci</translation>
    </message>
    <message>
        <source>No additional shortcuts yet</source>
        <translation>Aucun raccourci supplémentaire pour l&apos;instant</translation>
    </message>
    <message>
        <source>Add one to dictate, for example, formal email in Spanish with a single key.</source>
        <translation>Ajoutez-en un pour dicter, par exemple, un e-mail formel en espagnol d&apos;une seule touche.</translation>
    </message>
</context>
<context>
    <name>JobRow</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>JobRowViewModel</name>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Loading model…</source>
        <translation>Chargement du modèle…</translation>
    </message>
    <message>
        <source>Downloading file-transcription model %1% · one-time</source>
        <comment>Queue row while the batch model downloads; %1 is the percentage</comment>
        <translation>Téléchargement du modèle de transcription de fichiers %1% · une seule fois</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Queue row of a finished file: duration, then transcription speed</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel and remove</source>
        <translation>Annuler et retirer</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Retirer de la file d’attente</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <comment>Accessible name of a queue row&apos;s cancel button; %1 is the file name</comment>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessible name of a queue row&apos;s remove button; %1 is the file name</comment>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <comment>Accessible name of a queue row&apos;s retry button; %1 is the file name</comment>
        <translation>Réessayer %1</translation>
    </message>
    <message>
        <source>loading the speech model</source>
        <comment>Screen reader state while the already-downloaded model loads into memory before transcription</comment>
        <translation>chargement du modèle vocal</translation>
    </message>
    <message>
        <source>downloading the file-transcription model, %1 percent</source>
        <comment>Screen reader state for the one-time batch model download, with progress percentage</comment>
        <translation>téléchargement du modèle de transcription de fichiers, %1 pour cent</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <comment>Screen reader state: current transcription phase and progress. First arg is the phase name (e.g. Transcribing), second is the percentage.</comment>
        <translation>%1, %2 pour cent</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Screen reader state for a file that failed to transcribe, with the error message</comment>
        <translation>échec, %1</translation>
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
        <translation>Cliquez pour enregistrer un nouveau raccourci. Appuyez sur Échap pour annuler.</translation>
    </message>
</context>
<context>
    <name>LanguageModelSettingsView</name>
    <message>
        <source>Recognition language</source>
        <translation>Langue de reconnaissance</translation>
    </message>
    <message>
        <source>The English model only transcribes English. Switch to Multilingual above to choose a language.</source>
        <translation>Le modèle anglais ne transcrit que l’anglais. Passez à Multilingue ci-dessus pour choisir une langue.</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>Périphérique d’entrée du microphone</translation>
    </message>
    <message>
        <source>Latency and accuracy</source>
        <translation>Latence et précision</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Délai d’inactivité</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Live speech-to-text while you talk (the global hotkey).</source>
        <translation>Transcription en direct pendant que vous parlez (le raccourci global).</translation>
    </message>
    <message>
        <source>File transcription</source>
        <translation>Transcription de fichiers</translation>
    </message>
    <message>
        <source>Transcribing audio &amp; video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.</source>
        <translation>Transcription des fichiers audio et vidéo déposés dans Transcrire un fichier — un téléchargement distinct qui calcule aussi le minutage des intervenants.</translation>
    </message>
</context>
<context>
    <name>LanguageStep</name>
    <message>
        <source>What will you speak?</source>
        <translation>Quelle langue parlerez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.</source>
        <translation>Choisissez votre langue principale. L’anglais utilise notre modèle le plus rapide et le plus léger. Toute autre langue passe au modèle multilingue — modifiable à tout moment dans les paramètres.</translation>
    </message>
    <message>
        <source>English, fastest model</source>
        <translation>Anglais, modèle le plus rapide</translation>
    </message>
    <message>
        <source>Another language, multilingual model</source>
        <translation>Autre langue, modèle multilingue</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Langue principale</translation>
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
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Quitter Quenvo</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Cancel Dictation</source>
        <translation>Annuler la dictée</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Transcrire un fichier…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quenvo Help</source>
        <translation>Aide de Quenvo</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Cette page n’est pas encore disponible.</translation>
    </message>
</context>
<context>
    <name>MainWindowViewModel</name>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Main window status while the selected speech model downloads; integer percent complete</comment>
        <translation>Téléchargement du modèle… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Ready · on-device</source>
        <translation>Prêt · en local</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Écoute…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Insertion…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>MediaErrorText</name>
    <message>
        <source>The file is damaged.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>The file ends early: it may not have been copied or downloaded completely.</source>
        <translation>Le fichier s’arrête trop tôt&#xa0;: il n’a peut-être pas été copié ou téléchargé entièrement.</translation>
    </message>
    <message>
        <source>The file&apos;s format or codec isn&apos;t supported.</source>
        <translation>Le format ou le codec du fichier n’est pas pris en charge.</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file has no audio stream to transcribe.</source>
        <translation>Le fichier ne contient aucune piste audio à transcrire.</translation>
    </message>
</context>
<context>
    <name>MicTestCard</name>
    <message>
        <source>Test your microphone</source>
        <translation>Tester votre microphone</translation>
    </message>
</context>
<context>
    <name>ModelDownloadStatus</name>
    <message>
        <source>Repairing…</source>
        <translation>Réparation…</translation>
    </message>
    <message>
        <source>Repaired: the model&apos;s files were fetched afresh.</source>
        <translation>Réparé : les fichiers du modèle ont été récupérés à nouveau.</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair the model: %1</source>
        <translation>Impossible de réparer le modèle : %1</translation>
    </message>
</context>
<context>
    <name>ModelManagerRow</name>
    <message>
        <source>On-device</source>
        <translation>En local</translation>
    </message>
    <message>
        <source>Runs fully offline — audio never leaves this computer.</source>
        <translation>Fonctionne entièrement hors ligne — l’audio ne quitte jamais cet ordinateur.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Whole-file model with word-level timings for speaker labels.</source>
        <translation>Modèle pour fichiers entiers, avec minutage par mot pour identifier les intervenants.</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Reveal the downloaded model files in the file manager.</source>
        <translation>Affiche les fichiers du modèle téléchargé dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Re-verify and re-download any missing model files.</source>
        <translation>Revérifie et retélécharge les fichiers du modèle manquants.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ModelSegments</name>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Bienvenue dans Quenvo</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go to previous step</source>
        <translation>Revenir à l’étape précédente</translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Speaker diarization</source>
        <translation>Identification des locuteurs</translation>
    </message>
    <message>
        <source>Label who spoke when.</source>
        <translation>Indique qui a parlé et quand.</translation>
    </message>
</context>
<context>
    <name>PerAppProfilesSettingsView</name>
    <message>
        <source>Per-App Profiles</source>
        <translation>Profils par application</translation>
    </message>
    <message>
        <source>Override the model, language, insertion and formatting for individual apps.</source>
        <translation>Remplacez le modèle, la langue, l’insertion et la mise en forme pour certaines applications.</translation>
    </message>
    <message>
        <source>Add current app</source>
        <translation>Ajouter l’application active</translation>
    </message>
    <message>
        <source>Create a profile for whichever app is frontmost right now.</source>
        <translation>Crée un profil pour l’application actuellement au premier plan.</translation>
    </message>
    <message>
        <source>Add a profile for the current frontmost app</source>
        <translation>Ajouter un profil pour l’application au premier plan</translation>
    </message>
    <message>
        <source>No app profiles yet</source>
        <translation>Aucun profil d’application</translation>
    </message>
    <message>
        <source>Switch to the app you want to customize, then choose “Add current app”.</source>
        <translation>Passez à l’application à personnaliser, puis choisissez «&#xa0;Ajouter l’application active&#xa0;».</translation>
    </message>
    <message>
        <source>Any field left on “Inherit” falls back to your global settings or the active shortcut.</source>
        <translation>Tout champ laissé sur «&#xa0;Hériter&#xa0;» reprend vos paramètres globaux ou ceux du raccourci actif.</translation>
    </message>
</context>
<context>
    <name>PermissionStep</name>
    <message>
        <source>Insert text</source>
        <translation>Insérer du texte</translation>
    </message>
    <message>
        <source>Place words at your cursor in any app.</source>
        <translation>Place les mots au curseur, dans toute application.</translation>
    </message>
    <message>
        <source>Global hotkey</source>
        <translation>Raccourci global</translation>
    </message>
    <message>
        <source>Trigger dictation from anywhere.</source>
        <translation>Lance la dictée de n’importe où.</translation>
    </message>
    <message>
        <source>Ask now</source>
        <translation>Demander maintenant</translation>
    </message>
    <message>
        <source>Ask GNOME now to let Quenvo paste</source>
        <translation>Demander maintenant à GNOME d’autoriser Quenvo à coller</translation>
    </message>
</context>
<context>
    <name>PermissionsCallout</name>
    <message>
        <source>Finish setup to dictate anywhere</source>
        <translation>Terminez la configuration pour dicter partout</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Ouvrir la configuration</translation>
    </message>
</context>
<context>
    <name>PolishModelCard</name>
    <message>
        <source>Polish model</source>
        <translation>Modèle de peaufinage</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>En local</translation>
    </message>
    <message>
        <source>Runs fully offline once downloaded.</source>
        <translation>Fonctionne hors ligne une fois téléchargé.</translation>
    </message>
    <message>
        <source>AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.</source>
        <translation>Le peaufinage IA nécessite un téléchargement unique pour fonctionner sur cet ordinateur. En attendant, les transcriptions bénéficient toujours du nettoyage rapide ci-dessus.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>PolishSection</name>
    <message>
        <source>AI Polish</source>
        <translation>Peaufinage IA</translation>
    </message>
    <message>
        <source>Clean up English transcripts with a private, on-device language model.</source>
        <translation>Nettoie les transcriptions en anglais avec un modèle de langage privé et local.</translation>
    </message>
    <message>
        <source>Enable AI Polish</source>
        <translation>Activer le peaufinage IA</translation>
    </message>
    <message>
        <source>Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.</source>
        <translation>Nettoie chaque transcription en anglais&#xa0;: résout les autocorrections, supprime les mots de remplissage et corrige la ponctuation. Anglais uniquement — les autres langues restent inchangées.</translation>
    </message>
    <message>
        <source>AI Polish isn&apos;t supported on this computer. The fast formatting above still works.</source>
        <translation>Le peaufinage IA n’est pas pris en charge sur cet ordinateur. La mise en forme rapide ci-dessus fonctionne toujours.</translation>
    </message>
    <message>
        <source>AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.</source>
        <translation>Le peaufinage IA ne prend en charge que l’anglais. Les dictées dans d’autres langues reçoivent à la place le nettoyage rapide ci-dessus.</translation>
    </message>
    <message>
        <source>Your current language isn&apos;t English, so Polish will be skipped until you dictate in English.</source>
        <translation>Votre langue actuelle n’est pas l’anglais&#xa0;: le peaufinage sera ignoré jusqu’à ce que vous dictiez en anglais.</translation>
    </message>
    <message>
        <source>AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.</source>
        <translation>Le peaufinage IA suit vos paramètres de comportement du modèle&#xa0;: il se prépare au lancement et se décharge en cas d’inactivité, comme le modèle de dictée.</translation>
    </message>
    <message>
        <source>AI Polish runs entirely on-device. Your transcripts never leave this computer.</source>
        <translation>Le peaufinage IA s’exécute entièrement en local. Vos transcriptions ne quittent jamais cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>Le portail du bureau n’a pas répondu.</translation>
    </message>
</context>
<context>
    <name>PresenceGuard</name>
    <message>
        <source>Hide Quenvo from the taskbar and the tray?</source>
        <translation>Masquer Quenvo de la barre des tâches et de la zone de notification&#xa0;?</translation>
    </message>
    <message>
        <source>With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut keeps working, and opening Quenvo again from your applications menu brings this window back.</source>
        <translation>Si les deux sont désactivés, plus rien n’affiche Quenvo une fois cette fenêtre fermée. Votre raccourci de dictée continue de fonctionner, et rouvrir Quenvo depuis le menu des applications fait réapparaître cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>PresenceWarning</name>
    <message>
        <source>Hide Both</source>
        <translation>Masquer les deux</translation>
    </message>
    <message>
        <source>Keep Tray Icon</source>
        <translation>Garder l’icône</translation>
    </message>
</context>
<context>
    <name>PrimaryShortcutCard</name>
    <message>
        <source>Activation mode</source>
        <translation>Mode d&apos;activation</translation>
    </message>
</context>
<context>
    <name>PrivacyBadge</name>
    <message>
        <source>Runs on this processor, on-device and private</source>
        <translation>S’exécute sur ce processeur, en local et en privé</translation>
    </message>
    <message>
        <source>Audio and transcripts never leave this computer — everything runs on this processor.</source>
        <translation>L’audio et les transcriptions ne quittent jamais cet ordinateur — tout s’exécute sur ce processeur.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
</context>
<context>
    <name>ProfileCard</name>
    <message>
        <source>App name</source>
        <translation>Nom de l’application</translation>
    </message>
    <message>
        <source>Inherits everything</source>
        <translation>Hérite de tout</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Recognition checkpoint for this app.</source>
        <translation>Modèle de reconnaissance pour cette application.</translation>
    </message>
    <message>
        <source>Model override</source>
        <translation>Modèle spécifique</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Only used by the multilingual model.</source>
        <translation>Utilisée uniquement par le modèle multilingue.</translation>
    </message>
    <message>
        <source>Language override</source>
        <translation>Langue spécifique</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Mode d’insertion</translation>
    </message>
    <message>
        <source>How text reaches this app.</source>
        <translation>Comment le texte arrive dans cette application.</translation>
    </message>
    <message>
        <source>Insert mode override</source>
        <translation>Mode d’insertion spécifique</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>Peaufinage IA</translation>
    </message>
    <message>
        <source>Whether clean-up runs after dictation in this app.</source>
        <translation>Indique si le nettoyage s’applique après la dictée dans cette application.</translation>
    </message>
    <message>
        <source>Polish override</source>
        <translation>Peaufinage spécifique</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>Mise en forme personnalisée</translation>
    </message>
</context>
<context>
    <name>Quenvo</name>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dismiss error</source>
        <translation>Ignorer l’erreur</translation>
    </message>
    <message>
        <source>Made with love in Orvesk</source>
        <translation>Fait avec amour à Orvesk</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>A few quick steps and you&apos;re dictating anywhere.</source>
        <translation>Quelques étapes rapides et vous dictez partout.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>Mots/min moy.</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Temps gagné</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Périphérique d’entrée</translation>
    </message>
    <message>
        <source>Which microphone to record from. “System default” follows your desktop&apos;s sound settings.</source>
        <translation>Le microphone à utiliser. «&#xa0;Par défaut du système&#xa0;» suit les paramètres de son de votre bureau.</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Détection d’activité vocale</translation>
    </message>
    <message>
        <source>Enable VAD</source>
        <translation>Activer la VAD</translation>
    </message>
    <message>
        <source>Detect when you&apos;ve stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).</source>
        <translation>Détecte quand vous avez fini de parler — sert à terminer la dictée automatiquement après une pause (voir «&#xa0;Arrêt sur silence&#xa0;» ci-dessous).</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Threshold for treating audio as speech. Higher is stricter.</source>
        <translation>Seuil à partir duquel l’audio est considéré comme de la parole. Plus il est élevé, plus il est strict.</translation>
    </message>
    <message>
        <source>Auto-stop on silence</source>
        <translation>Arrêt sur silence</translation>
    </message>
    <message>
        <source>Finish the dictation automatically after a pause (toggle hotkeys only).</source>
        <translation>Termine la dictée automatiquement après une pause (raccourcis en mode bascule uniquement).</translation>
    </message>
    <message>
        <source>Silence before stopping</source>
        <translation>Silence avant l’arrêt</translation>
    </message>
    <message>
        <source>How long to wait after speech ends.</source>
        <translation>Durée d’attente après la fin de la parole.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <source>More detail helps troubleshoot, but writes more to the log.</source>
        <translation>Plus de détails aident au dépannage, mais écrivent davantage dans le journal.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exporter le diagnostic</translation>
    </message>
    <message>
        <source>Save an on-device text summary of your settings and status. No audio or transcripts are included.</source>
        <translation>Enregistre en local un résumé texte de vos paramètres et de l’état. Aucun audio ni aucune transcription n’y figure.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Réparer le modèle</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Restore every Quenvo setting to its original value. This can&apos;t be undone.</source>
        <translation>Rétablit chaque paramètre de Quenvo à sa valeur d’origine. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>The language Quenvo&apos;s interface uses. Changing it relaunches the app.</source>
        <translation>La langue de l’interface de Quenvo. La changer redémarre l’application.</translation>
    </message>
    <message>
        <source>Startup &amp; Behavior</source>
        <translation>Démarrage et comportement</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Open Quenvo automatically when you sign in.</source>
        <translation>Ouvre Quenvo automatiquement à l’ouverture de session.</translation>
    </message>
    <message>
        <source>Show taskbar icon</source>
        <translation>Afficher dans la barre des tâches</translation>
    </message>
    <message>
        <source>Keep Quenvo in the taskbar as well as the tray.</source>
        <translation>Garde Quenvo dans la barre des tâches en plus de la zone de notification.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Jouer des sons</translation>
    </message>
    <message>
        <source>A subtle chime when a transcript is inserted, and a soft cue when you cancel.</source>
        <translation>Un discret carillon à l’insertion d’une transcription et un léger signal en cas d’annulation.</translation>
    </message>
    <message>
        <source>Animate tray icon</source>
        <translation>Animer l’icône de notification</translation>
    </message>
    <message>
        <source>Pulse the tray icon while listening.</source>
        <translation>Fait pulser l’icône pendant l’écoute.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Mises à jour automatiques</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>On-screen HUD</source>
        <translation>Panneau flottant</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the live dictation HUD appears.</source>
        <translation>Emplacement du panneau flottant pendant la dictée.</translation>
    </message>
    <message>
        <source>Show waveform</source>
        <translation>Afficher la forme d’onde</translation>
    </message>
    <message>
        <source>Display a live audio meter in the HUD while listening.</source>
        <translation>Affiche un indicateur de niveau audio dans le panneau flottant pendant l’écoute.</translation>
    </message>
    <message>
        <source>Default Dictation</source>
        <translation>Dictée par défaut</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Mode d’insertion</translation>
    </message>
    <message>
        <source>How transcribed text reaches the focused app, unless a preset overrides it.</source>
        <translation>Comment le texte transcrit arrive dans l’application active, sauf si un raccourci le remplace.</translation>
    </message>
    <message>
        <source>Can&apos;t read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.</source>
        <comment>Error shown when a dropped/opened file has an unsupported format. The placeholder is the file extension, e.g. txt.</comment>
        <translation>Impossible de lire ce type de fichier (.%1). Essayez WAV, M4A, MP3, MP4 ou MOV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t decode the audio: %1</source>
        <comment>Error shown when the audio file can&apos;t be decoded. The placeholder is the underlying error message.</comment>
        <translation>Impossible de décoder l’audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the transcription model: %1</source>
        <comment>Error shown when the transcription model fails to load. The placeholder is the underlying error message.</comment>
        <translation>Impossible de charger le modèle de transcription&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error shown when transcription fails. The placeholder is the underlying error message.</comment>
        <translation>Échec de la transcription&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the %1 model: %2</source>
        <comment>Error banner shown when an on-device model fails to load during warm-up. First arg is the model name, second is the underlying error description.</comment>
        <translation>Impossible de charger le modèle %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The download did not complete.</source>
        <comment>Fallback detail when a model download ends in an unexpected state.</comment>
        <translation>Le téléchargement ne s’est pas terminé.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the %1 model: %2</source>
        <comment>Error banner shown when a model download fails before warm-up. First arg is the model name, second is the failure detail.</comment>
        <translation>Impossible de télécharger le modèle %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Dictate</source>
        <comment>Sidebar section — main dictation screen</comment>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>History</source>
        <comment>Sidebar section — past transcripts</comment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Transcribe File</source>
        <comment>Sidebar section — transcribe an audio file</comment>
        <translation>Transcrire un fichier</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings section — general</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <comment>Settings section — keyboard shortcuts</comment>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Language &amp; Model</source>
        <comment>Settings section — recognition language and model</comment>
        <translation>Langue et modèle</translation>
    </message>
    <message>
        <source>Text &amp; Formatting</source>
        <comment>Settings section — text formatting and AI Polish</comment>
        <translation>Texte et mise en forme</translation>
    </message>
    <message>
        <source>Vocabulary &amp; Snippets</source>
        <comment>Settings section — custom words and snippet expansions</comment>
        <translation>Vocabulaire et extraits</translation>
    </message>
    <message>
        <source>Per-App Profiles</source>
        <comment>Settings section — per-application overrides</comment>
        <translation>Profils par application</translation>
    </message>
    <message>
        <source>History &amp; Privacy</source>
        <comment>Settings section — history retention and privacy</comment>
        <translation>Historique et confidentialité</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>Settings section — advanced options</comment>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings section — about the app</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Violet</source>
        <comment>Accent theme name — violet (default)</comment>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Ocean</source>
        <comment>Accent theme name — blue</comment>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Accent theme name — teal/cyan</comment>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Accent theme name — green</comment>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Rose</source>
        <comment>Accent theme name — pink/rose</comment>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Accent theme name — neutral gray</comment>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <comment>Hotkey activation — push-to-talk</comment>
        <translation>Maintenir pour parler</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Hotkey activation — press once on/off</comment>
        <translation>Bascule</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <comment>HUD position</comment>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>HUD position</comment>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>HUD position</comment>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Top center</source>
        <comment>HUD position</comment>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>Near cursor</source>
        <comment>HUD position</comment>
        <translation>Près du curseur</translation>
    </message>
    <message>
        <source>Insert at cursor</source>
        <comment>Insert mode — type text at the caret</comment>
        <translation>Insérer au curseur</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <comment>Insert mode — put text on the clipboard</comment>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Insert &amp; copy</source>
        <comment>Insert mode — insert at cursor and copy</comment>
        <translation>Insérer et copier</translation>
    </message>
    <message>
        <source>English (US)</source>
        <comment>Dictation language name</comment>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <comment>Dictation language name</comment>
        <translation>Anglais (Royaume-Uni)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Dictation language name</comment>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Spanish (US)</source>
        <comment>Dictation language name</comment>
        <translation>Espagnol (États-Unis)</translation>
    </message>
    <message>
        <source>French</source>
        <comment>Dictation language name</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>French (Canada)</source>
        <comment>Dictation language name</comment>
        <translation>Français (Canada)</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>Dictation language name</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <comment>Dictation language name</comment>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <comment>Dictation language name</comment>
        <translation>Portugais (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>Dictation language name</comment>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Dictation language name</comment>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>Dictation language name</comment>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>Dictation language name</comment>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>Dictation language name</comment>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Hindi</source>
        <comment>Dictation language name</comment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>Dictation language name</comment>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>Dictation language name</comment>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>Dictation language name</comment>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <comment>Dictation language name</comment>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>Dictation language name — the Polish language</comment>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <comment>Dictation language name</comment>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>Dictation language name</comment>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <comment>Dictation language name</comment>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Danish</source>
        <comment>Dictation language name</comment>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>Dictation language name</comment>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Finnish</source>
        <comment>Dictation language name</comment>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Croatian</source>
        <comment>Dictation language name</comment>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Slovak</source>
        <comment>Dictation language name</comment>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Chinese (Mandarin)</source>
        <comment>Dictation language name</comment>
        <translation>Chinois (mandarin)</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <comment>Dictation language name</comment>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>Dictation language name</comment>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>Dictation language name</comment>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <comment>Dictation language picker — automatically detect the spoken language</comment>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Turbo</source>
        <comment>Latency preset — fastest</comment>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Balanced</source>
        <comment>Latency preset — middle</comment>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Accurate</source>
        <comment>Latency preset — most accurate</comment>
        <translation>Précis</translation>
    </message>
    <message>
        <source>Snappiest · lowest latency</source>
        <comment>Turbo latency preset detail</comment>
        <translation>Le plus réactif · latence minimale</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Balanced latency preset detail</comment>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Most accurate · slightly laggier</source>
        <comment>Accurate latency preset detail</comment>
        <translation>Le plus précis · un peu plus lent</translation>
    </message>
    <message>
        <source>English (fast)</source>
        <comment>ASR model picker option — English-only model</comment>
        <translation>Anglais (rapide)</translation>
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
        <translation>Anglais uniquement · latence réduite · téléchargement plus léger</translation>
    </message>
    <message>
        <source>Larger download · slightly higher latency</source>
        <comment>Multilingual model tradeoffs blurb</comment>
        <translation>Téléchargement plus lourd · latence un peu plus élevée</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Permission name — must match the desktop settings&apos; name for it</comment>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Surveillance de la saisie</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>AI Polish (text refine/clean-up) state — disabled</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <comment>AI Polish (text refine/clean-up) state — enabled</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Code source</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Speech recognition on this computer, by Carnegie Mellon University.</source>
        <translation>La reconnaissance vocale sur cet ordinateur, par l’université Carnegie Mellon.</translation>
    </message>
    <message>
        <source>The US English acoustic model and pronunciation dictionary.</source>
        <translation>Le modèle acoustique et le dictionnaire de prononciation de l’anglais américain.</translation>
    </message>
    <message>
        <source>Voice-activity detection that ends a dictation after silence.</source>
        <translation>La détection d’activité vocale qui termine une dictée après un silence.</translation>
    </message>
    <message>
        <source>Runs the voice-activity model.</source>
        <translation>Exécute le modèle d’activité vocale.</translation>
    </message>
    <message>
        <source>Runs the AI Polish language model on this computer.</source>
        <translation>Exécute le modèle de langage du peaufinage IA sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The language model AI Polish downloads when you turn it on.</source>
        <translation>Le modèle de langage que le peaufinage IA télécharge quand vous l’activez.</translation>
    </message>
    <message>
        <source>Model card</source>
        <translation>Fiche du modèle</translation>
    </message>
    <message>
        <source>The windows, pages and controls.</source>
        <translation>Les fenêtres, pages et commandes.</translation>
    </message>
    <message>
        <source>Coroutines on the Qt event loop.</source>
        <translation>Des coroutines sur la boucle d’événements de Qt.</translation>
    </message>
    <message>
        <source>Decodes the audio and video files you transcribe.</source>
        <translation>Décode les fichiers audio et vidéo que vous transcrivez.</translation>
    </message>
    <message>
        <source>Keeps your dictation history.</source>
        <translation>Conserve votre historique de dictées.</translation>
    </message>
    <message>
        <source>Text rules and number formatting for every language.</source>
        <translation>Règles de texte et format des nombres pour chaque langue.</translation>
    </message>
    <message>
        <source>Tells whether a text is English before AI Polish rewrites it.</source>
        <translation>Détermine si un texte est en anglais avant que le peaufinage IA ne le réécrive.</translation>
    </message>
    <message>
        <source>Microphone capture, cue sounds and playback.</source>
        <translation>Capture du microphone, sons de signal et lecture.</translation>
    </message>
    <message>
        <source>Reads and writes kept recordings.</source>
        <translation>Lit et écrit les enregistrements conservés.</translation>
    </message>
    <message>
        <source>Resamples audio for the speech models.</source>
        <translation>Rééchantillonne l’audio pour les modèles vocaux.</translation>
    </message>
    <message>
        <source>Downloads models and reads the release feed.</source>
        <translation>Télécharge les modèles et lit le flux des versions.</translation>
    </message>
    <message>
        <source>Recognises password fields so Quenvo never types into them.</source>
        <translation>Reconnaît les champs de mot de passe pour que Quenvo n’y tape jamais.</translation>
    </message>
    <message>
        <source>Global shortcuts and the paste into other applications.</source>
        <translation>Raccourcis globaux et collage dans les autres applications.</translation>
    </message>
    <message>
        <source>The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings.</source>
        <translation>Le système d’objets sur lequel repose la bibliothèque d’accessibilité, et les réglages de raccourcis clavier de GNOME.</translation>
    </message>
    <message>
        <source>Reads and writes settings and exports.</source>
        <translation>Lit et écrit les paramètres et les exportations.</translation>
    </message>
    <message>
        <source>The interface&apos;s typeface.</source>
        <translation>La police de l’interface.</translation>
    </message>
    <message>
        <source>The interface&apos;s symbols.</source>
        <translation>Les symboles de l’interface.</translation>
    </message>
    <message>
        <source> and </source>
        <comment>Joins licence names in an acknowledgement&apos;s accessibility label</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>%1, licensed under %2</source>
        <comment>Accessibility label of an acknowledgement: the work, then its licences</comment>
        <translation>%1, sous licence %2</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <comment>Transcription phase: decoding the file to audio before recognition</comment>
        <translation>Préparation de l’audio</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <comment>Transcription phase: the speech-recognition pass</comment>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <comment>Transcription phase: speaker diarization</comment>
        <translation>Identification des intervenants</translation>
    </message>
    <message>
        <source>%1× real-time</source>
        <comment>Transcription speed shown as a multiple of real-time playback, e.g. 3.2× real-time</comment>
        <translation>%1× temps réel</translation>
    </message>
    <message>
        <source>Allow the microphone</source>
        <translation>Autoriser le microphone</translation>
    </message>
    <message>
        <source>So Quenvo can hear you. Audio never leaves this computer.</source>
        <translation>Pour que Quenvo vous entende. L’audio ne quitte jamais cet ordinateur.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Autoriser l’accessibilité</translation>
    </message>
    <message>
        <source>To insert text and detect your global shortcut.</source>
        <translation>Pour insérer du texte et détecter votre raccourci global.</translation>
    </message>
    <message>
        <source>Download the model</source>
        <translation>Télécharger le modèle</translation>
    </message>
    <message>
        <source>Try your first dictation</source>
        <translation>Essayez votre première dictée</translation>
    </message>
    <message>
        <source>Focus any text field, press your shortcut, and speak.</source>
        <translation>Placez-vous dans un champ de texte, appuyez sur votre raccourci et parlez.</translation>
    </message>
    <message>
        <source>%1 runs locally on this processor.</source>
        <comment>%1 is the speech model&apos;s name; the model runs on this computer, not online</comment>
        <translation>%1&#xa0;s’exécute en local sur ce processeur.</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>Dictation status word</comment>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Dictation status word</comment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Écoute…</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Prêt quand vous l’êtes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Démarrer la dictée</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Arrêter la dictée</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Démarrer la dictée</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Raccourci %1</translation>
    </message>
    <message>
        <source>to start and stop</source>
        <translation>pour démarrer et arrêter</translation>
    </message>
    <message>
        <source>and hold to talk</source>
        <translation>et maintenez pour parler</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>Time saved, in seconds; %1 is a count of seconds (abbreviated)</comment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Time saved, in minutes; %1 is a count of minutes (abbreviated)</comment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>Time saved, in hours; %1 is a count of hours (abbreviated, one decimal)</comment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The English speech model, short label</comment>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <comment>The multilingual speech model, short label</comment>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>Speak — the bar should move.</source>
        <translation>Parlez — la barre doit bouger.</translation>
    </message>
    <message>
        <source>Confirm Quenvo can hear you before dictating.</source>
        <translation>Vérifiez que Quenvo vous entend avant de dicter.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <comment>Word count of a recent dictation</comment>
        <translation>
            <numerusform>%Ln mot</numerusform>
            <numerusform>%Ln mots</numerusform>
        </translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Peaufinage</translation>
    </message>
    <message>
        <source>Warming up</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name</comment>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Préparation du modèle…</translation>
    </message>
    <message>
        <source>Listening…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Écoute…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Transcription…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Insertion…</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Accessibility value of an empty transcript</comment>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Cancel dictation</source>
        <extracomment>HUD button</extracomment>
        <translation>Annuler la dictée</translation>
    </message>
    <message>
        <source>Stop and insert</source>
        <extracomment>HUD button</extracomment>
        <translation>Arrêter et insérer</translation>
    </message>
    <message>
        <source>Language %1</source>
        <comment>HUD language chip, accessibility label</comment>
        <translation>Langue %1</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <comment>Model download status in diagnostics; %1 is the percent complete</comment>
        <translation>téléchargement %1&#xa0;%</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <comment>Model download failure status in diagnostics; %1 is the error message</comment>
        <translation>échec (%1)</translation>
    </message>
    <message>
        <source>Capitalize sentence starts and the word “I”.</source>
        <translation>Met une majuscule en début de phrase et au mot anglais «&#xa0;I&#xa0;».</translation>
    </message>
    <message>
        <source>Tidy spacing around commas, periods and quotes.</source>
        <translation>Rectifie les espaces autour des virgules, points et guillemets.</translation>
    </message>
    <message>
        <source>Convert spoken numbers to digits where it reads better.</source>
        <translation>Écrit les nombres dictés en chiffres quand c’est plus lisible.</translation>
    </message>
    <message>
        <source>Drop “um”, “uh” and similar disfluencies.</source>
        <translation>Supprime «&#xa0;euh&#xa0;», «&#xa0;hum&#xa0;» et autres hésitations.</translation>
    </message>
    <message>
        <source>Actual size on disk.</source>
        <translation>Taille réelle sur le disque.</translation>
    </message>
    <message>
        <source>Approximate download size.</source>
        <translation>Taille approximative du téléchargement.</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Polish model chip; the value is the whole percent done</comment>
        <translation>Téléchargement %1&#xa0;%</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Non téléchargé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <comment>Polish model download; the values are the whole percent done and the approximate size</comment>
        <translation>%1&#xa0;% de %2</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Remove profile for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Retirer le profil de %1</translation>
    </message>
    <message>
        <source>Use custom formatting for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Mise en forme personnalisée pour %1</translation>
    </message>
    <message>
        <source>Inherit</source>
        <comment>Profile override picker — use the global setting</comment>
        <translation>Hériter</translation>
    </message>
    <message>
        <source>Smart capitalization</source>
        <translation>Majuscules intelligentes</translation>
    </message>
    <message>
        <source>Punctuation clean-up</source>
        <translation>Nettoyage de la ponctuation</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Format des nombres</translation>
    </message>
    <message>
        <source>Filler-word removal</source>
        <translation>Suppression des hésitations</translation>
    </message>
    <message>
        <source>Inherits all global settings</source>
        <translation>Hérite de tous les paramètres globaux</translation>
    </message>
    <message>
        <source>Overrides: %1</source>
        <comment>The list of overridden settings of an app profile</comment>
        <translation>Remplace&#xa0;: %1</translation>
    </message>
    <message>
        <source>Custom — %1</source>
        <comment>Summary of which custom formatting passes are enabled for an app profile; the value is a list of enabled pass names</comment>
        <translation>Personnalisé — %1</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <comment>Default label for an identified speaker in diarized transcription. The placeholder is the speaker number, e.g. Speaker 1.</comment>
        <translation>Intervenant %1</translation>
    </message>
    <message>
        <source>The %1 model files are missing and could not be downloaded.</source>
        <comment>Error shown when a model&apos;s files could not be downloaded. %@ is the latency preset&apos;s display name.</comment>
        <translation>Les fichiers du modèle %1 sont manquants et n’ont pas pu être téléchargés.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual (%Ln languages)</source>
        <comment>ASR model picker option — multilingual model</comment>
        <translation>
            <numerusform>Multilingue (%Ln langue)</numerusform>
            <numerusform>Multilingue (%Ln langues)</numerusform>
        </translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Fastest, smallest model. Lowest latency.</source>
        <translation>Le modèle le plus rapide et le plus léger. Latence minimale.</translation>
    </message>
    <message>
        <source>Another language</source>
        <translation>Autre langue</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Langue principale</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>En local</translation>
    </message>
    <message>
        <source>About %1 MB · %2</source>
        <comment>Model size in megabytes, then the model&apos;s trade-offs</comment>
        <translation>Environ %1&#xa0;Mo · %2</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <comment>Model download state</comment>
        <translation>Non téléchargé</translation>
    </message>
    <message>
        <source>Downloading</source>
        <comment>Model download state</comment>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model download state</comment>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Model download state</comment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Model download state</comment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Whole download percentage</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Downloading model, %1 percent</source>
        <translation>Téléchargement du modèle, %1 pour cent</translation>
    </message>
    <message>
        <source>Dictation shortcut: %1</source>
        <translation>Raccourci de dictée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>Onboarding step short title</comment>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Onboarding step short title</comment>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Onboarding step short title</comment>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Onboarding step short title</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <comment>Onboarding step short title</comment>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>Onboarding step short title</comment>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Try it</source>
        <comment>Onboarding step short title</comment>
        <translation>Essai</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Onboarding step counter, after the step number</comment>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>Step %1 of %2, %3</source>
        <translation>Étape %1 sur %2, %3</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Commencer à dicter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Passer pour l’instant</translation>
    </message>
    <message>
        <source>Finish setup and start using Quenvo</source>
        <translation>Terminer la configuration et utiliser Quenvo</translation>
    </message>
    <message>
        <source>Continue to next step</source>
        <translation>Passer à l’étape suivante</translation>
    </message>
    <message>
        <source>Skip this step and continue</source>
        <translation>Ignorer cette étape et continuer</translation>
    </message>
    <message>
        <source>Dictation needs microphone access</source>
        <translation>La dictée a besoin du microphone</translation>
    </message>
    <message>
        <source>Text won&apos;t insert without Accessibility</source>
        <translation>Sans l’accessibilité, le texte ne peut pas être inséré</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Activer l’accessibilité</translation>
    </message>
    <message>
        <source>To hear and transcribe your speech. Audio never leaves this computer.</source>
        <comment>Why microphone access is needed</comment>
        <translation>Pour entendre et transcrire votre voix. L’audio ne quitte jamais cet ordinateur.</translation>
    </message>
    <message>
        <source>Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you&apos;re using, and to listen for your global hotkey from anywhere.</source>
        <translation>Quenvo utilise l’accessibilité pour deux choses&#xa0;: saisir le texte transcrit dans l’application que vous utilisez, et détecter votre raccourci global de n’importe où.</translation>
    </message>
    <message>
        <source>Microphone access</source>
        <translation>Accès au microphone</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Accès à l’accessibilité</translation>
    </message>
    <message>
        <source>Granted</source>
        <comment>Permission status</comment>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>No sound server</source>
        <comment>Permission status</comment>
        <translation>Aucun serveur de son</translation>
    </message>
    <message>
        <source>Denied</source>
        <comment>Permission status</comment>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Not yet granted</source>
        <comment>Permission status</comment>
        <translation>Pas encore autorisé</translation>
    </message>
    <message>
        <source>No microphone</source>
        <comment>Permission status</comment>
        <translation>Aucun microphone</translation>
    </message>
    <message>
        <source>Restricted</source>
        <comment>Permission status</comment>
        <translation>Restreint</translation>
    </message>
    <message>
        <source>Permission status: %1</source>
        <translation>État de l’autorisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Microphone access granted — you&apos;re all set.</source>
        <translation>Accès au microphone autorisé — tout est prêt.</translation>
    </message>
    <message>
        <source>Accessibility enabled — Quenvo can type for you.</source>
        <translation>Accessibilité activée — Quenvo peut écrire pour vous.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Demande en cours…</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Autoriser le microphone</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>Demander l’accès</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>Ouvrir les paramètres d’accessibilité</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Ouvrir les paramètres de son</translation>
    </message>
    <message>
        <source>No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or “pulseaudio --start”), then come back here.</source>
        <translation>Aucun serveur de son n’est lancé. Démarrez-le avec «&#xa0;systemctl --user start pipewire-pulse&#xa0;» (ou «&#xa0;pulseaudio --start&#xa0;»), puis revenez ici.</translation>
    </message>
    <message>
        <source>Your sound server lists no microphone. Plug one in or turn it on in your desktop&apos;s sound settings, then come back here.</source>
        <translation>Votre serveur de son n’indique aucun microphone. Branchez-en un ou activez-le dans les paramètres de son du bureau, puis revenez ici.</translation>
    </message>
    <message>
        <source>If the status stays off, turn on assistive technologies in your desktop&apos;s accessibility settings. The status above updates automatically once you do.</source>
        <translation>Si l’état reste désactivé, activez les technologies d’assistance dans les paramètres d’accessibilité du bureau. L’état ci-dessus se met à jour automatiquement.</translation>
    </message>
    <message>
        <source>Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session on your login screen.</source>
        <translation>Les raccourcis globaux nécessitent une session X11, que celle-ci ne propose pas. Choisissez une session «&#xa0;X11&#xa0;» ou «&#xa0;Xorg&#xa0;» sur l’écran de connexion.</translation>
    </message>
    <message>
        <source>Hold %1 and speak into the box below</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Maintenez %1 et parlez dans le champ ci-dessous</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <translation>Préparation du modèle…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription…</translation>
    </message>
    <message>
        <source>Listening… keep speaking, then release the key.</source>
        <translation>Écoute… continuez à parler, puis relâchez la touche.</translation>
    </message>
    <message>
        <source>Ready when you are.</source>
        <translation>Prêt quand vous l’êtes.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Pick the speech engine. Only one checkpoint is ever loaded at a time.</source>
        <translation>Choisissez le moteur vocal. Un seul modèle est chargé à la fois.</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Langue de reconnaissance</translation>
    </message>
    <message>
        <source>Latency &amp; accuracy</source>
        <translation>Latence et précision</translation>
    </message>
    <message>
        <source>Trade response speed for transcription accuracy.</source>
        <translation>Arbitrez entre réactivité et précision de la transcription.</translation>
    </message>
    <message>
        <source>Model behavior</source>
        <translation>Comportement du modèle</translation>
    </message>
    <message>
        <source>Warm up on launch</source>
        <translation>Préparer au lancement</translation>
    </message>
    <message>
        <source>Load the active model at startup so your first dictation is instant.</source>
        <translation>Charge le modèle actif au démarrage pour que la première dictée soit immédiate.</translation>
    </message>
    <message>
        <source>Unload when idle</source>
        <translation>Décharger en cas d’inactivité</translation>
    </message>
    <message>
        <source>Free memory by releasing the model after a period of inactivity.</source>
        <translation>Libère la mémoire en déchargeant le modèle après une période d’inactivité.</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Délai d’inactivité</translation>
    </message>
    <message>
        <source>Minutes of inactivity before the model is unloaded.</source>
        <translation>Minutes d’inactivité avant le déchargement du modèle.</translation>
    </message>
    <message>
        <source>Model manager</source>
        <translation>Gestionnaire de modèles</translation>
    </message>
    <message>
        <source>Models download once and run fully on-device — audio never leaves this computer.</source>
        <translation>Les modèles se téléchargent une fois et s’exécutent entièrement en local — l’audio ne quitte jamais cet ordinateur.</translation>
    </message>
    <message>
        <source>The %1 model isn&apos;t downloaded yet — downloading it now. Watch the progress in Settings → Language &amp; Model and try again once it&apos;s ready.</source>
        <comment>Error banner when dictation starts before the speech model was downloaded. %1 is the model name.</comment>
        <translation>Le modèle %1 n’est pas encore téléchargé — téléchargement en cours. Suivez la progression dans Paramètres → Langue et modèle et réessayez une fois qu’il est prêt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the %1 model: %2</source>
        <comment>Error banner shown when the on-device speech model fails to initialize. First arg is the model name, second is the underlying error description.</comment>
        <translation>Impossible de préparer le modèle %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when finishing a dictation session fails after live text was shown. Arg is the underlying error description.</comment>
        <translation>Échec de la transcription&#xa0;: %1 Le texte affiché jusqu’ici est dans le presse-papiers — collez-le avec Ctrl+V.</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error banner shown when finishing a dictation session fails. Arg is the underlying error description.</comment>
        <translation>Échec de la transcription&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when text could not be inserted into the target app. First arg is the app name, second is the failure reason.</comment>
        <translation>Impossible d’insérer dans %1 (%2). Votre texte est dans le presse-papiers — collez-le avec Ctrl+V.</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2).</source>
        <comment>Error banner shown when text could neither be inserted into the target app nor put on the clipboard. First arg is the app name, second is the failure reason.</comment>
        <translation>Impossible d’insérer dans %1 (%2).</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a live dictation session hits an engine error. Arg is the error message.</comment>
        <translation>Erreur de transcription&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a mid-session engine error occurs without an active session. Arg is the error message.</comment>
        <translation>Erreur de transcription&#xa0;: %1</translation>
    </message>
    <message>
        <source>The model is still downloading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: its files are being downloaded or prepared.</comment>
        <translation>Le modèle est encore en cours de téléchargement.</translation>
    </message>
    <message>
        <source>The model is loading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: the model is being loaded into memory.</comment>
        <translation>Le modèle est en cours de chargement.</translation>
    </message>
    <message>
        <source>The model is in use by the dictation running now.</source>
        <comment>Why a model&apos;s Delete button is unavailable: a dictation is using the model.</comment>
        <translation>Le modèle est utilisé par la dictée en cours.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the %1 model: %2</source>
        <comment>Error banner when a model can&apos;t be deleted now. %1 is the model name, %2 the reason.</comment>
        <translation>Impossible de supprimer le modèle %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Modèle anglais uniquement</translation>
    </message>
    <message>
        <source>Choose the language you speak.</source>
        <comment>Help under the recognition language; this recogniser can&apos;t detect the language by itself</comment>
        <translation>Choisissez la langue que vous parlez.</translation>
    </message>
    <message>
        <source>Switch to the multilingual model to change the language</source>
        <translation>Passez au modèle multilingue pour changer de langue</translation>
    </message>
    <message>
        <source>Select the language for the multilingual model</source>
        <translation>Choisir la langue du modèle multilingue</translation>
    </message>
    <message>
        <source>%1 ms chunk</source>
        <comment>Latency preset chip; audio chunk size in milliseconds</comment>
        <translation>Blocs de %1&#xa0;ms</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Idle timeout in minutes</comment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <comment>Approximate model download size in megabytes</comment>
        <translation>≈ %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model download progress chip; integer percent complete</comment>
        <translation>Téléchargement %1&#xa0;%</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>%1 of ≈ %2 MB</source>
        <comment>Download progress caption: percent done of the approximate size</comment>
        <translation>%1 sur ≈ %2&#xa0;Mo</translation>
    </message>
    <message>
        <source>downloading, %1 percent</source>
        <comment>Accessibility status; download progress percent</comment>
        <translation>téléchargement, %1 pour cent</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Accessibility status; %1 is why the model failed</comment>
        <translation>échec, %1</translation>
    </message>
    <message>
        <source>not downloaded, approximately %1 megabytes</source>
        <comment>Accessibility status; model not downloaded, approximate size in megabytes</comment>
        <translation>non téléchargé, environ %1 mégaoctets</translation>
    </message>
    <message>
        <source>compiling</source>
        <comment>Accessibility status of a model</comment>
        <translation>compilation</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>Accessibility status of a model</comment>
        <translation>prêt</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model card pill while a downloaded checkpoint is compiled/verified</comment>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model card pill while its checkpoint downloads; integer percent complete</comment>
        <translation>Téléchargement %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warming</source>
        <comment>Model card pill while an on-disk model loads into memory</comment>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Loaded</source>
        <comment>Model card pill when the engine confirms this model is resident</comment>
        <translation>Chargé</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <comment>Model card hint when no such model can be downloaded</comment>
        <translation>Pas encore disponible</translation>
    </message>
    <message>
        <source>≈ %1 MB download</source>
        <comment>Model card hint when the checkpoint isn&apos;t downloaded yet; approximate size in megabytes</comment>
        <translation>Téléchargement de ≈ %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>file transcription</source>
        <comment>Which model a button acts on</comment>
        <translation>transcription de fichiers</translation>
    </message>
    <message>
        <source>dictation</source>
        <comment>Which model a button acts on</comment>
        <translation>dictée</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>A model button&apos;s accessible name: the button, the model, its use</comment>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Installed from this computer&apos;s pocketsphinx-en-us package: nothing is downloaded.</source>
        <comment>Where the English model comes from when the system package is installed</comment>
        <translation>Installé depuis le paquet pocketsphinx-en-us de cet ordinateur&#xa0;: rien n’est téléchargé.</translation>
    </message>
    <message>
        <source>Not available yet: no multilingual model for this recogniser is published on the model hub, so its download fails.</source>
        <comment>Why the multilingual model can&apos;t be downloaded from the public model hub</comment>
        <translation>Pas encore disponible&#xa0;: aucun modèle multilingue n’est publié pour ce moteur de reconnaissance sur le dépôt de modèles, le téléchargement échoue donc.</translation>
    </message>
    <message>
        <source>Downloaded from the model hub at %1.</source>
        <comment>Where a model comes from; %1 is the hub&apos;s address</comment>
        <translation>Téléchargé depuis le dépôt de modèles %1.</translation>
    </message>
    <message>
        <source>This recogniser can&apos;t tell languages apart: Auto-detect uses the general multilingual model.</source>
        <comment>Note under the recognition language when Auto-detect is chosen</comment>
        <translation>Ce moteur de reconnaissance ne distingue pas les langues&#xa0;: la détection automatique utilise le modèle multilingue général.</translation>
    </message>
    <message>
        <source>%1 is recognised with the multilingual model for Latin-script languages.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1&#xa0;: reconnu avec le modèle multilingue des langues à écriture latine.</translation>
    </message>
    <message>
        <source>%1 is recognised with the general multilingual model.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1&#xa0;: reconnu avec le modèle multilingue général.</translation>
    </message>
    <message>
        <source>That model isn&apos;t published yet, so dictation in this language can&apos;t run.</source>
        <comment>Added to the recognition-language note while no multilingual model exists</comment>
        <translation>Ce modèle n’est pas encore publié&#xa0;: la dictée dans cette langue est impossible.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>Finition par IA</translation>
    </message>
    <message>
        <source>Push-to-Talk</source>
        <translation>Appuyer pour parler</translation>
    </message>
    <message>
        <source>The main shortcut you&apos;ll use everywhere. Hold or toggle to dictate.</source>
        <translation>Le raccourci principal, utilisable partout. Maintenez-le ou basculez pour dicter.</translation>
    </message>
    <message>
        <source>Cancel Key</source>
        <translation>Touche d&apos;annulation</translation>
    </message>
    <message>
        <source>Discard the current dictation without inserting anything.</source>
        <translation>Abandonner la dictée en cours sans rien insérer.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Activer la touche d&apos;annulation</translation>
    </message>
    <message>
        <source>Press during dictation to throw away the transcript.</source>
        <translation>Appuyez pendant la dictée pour abandonner la transcription.</translation>
    </message>
    <message>
        <source>Additional Shortcuts</source>
        <translation>Raccourcis supplémentaires</translation>
    </message>
    <message>
        <source>Bind extra keys to specific models, languages, or insert modes.</source>
        <translation>Associez des touches supplémentaires à des modèles, langues ou modes d&apos;insertion précis.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the window menu.</source>
        <comment>%1 is a key combination</comment>
        <translation>Sur de nombreux bureaux, %1 ouvre le menu de la fenêtre.</translation>
    </message>
    <message>
        <source>On many desktops %1 switches between windows.</source>
        <comment>%1 is a key combination</comment>
        <translation>Sur de nombreux bureaux, %1 permet de passer d&apos;une fenêtre à l&apos;autre.</translation>
    </message>
    <message>
        <source>On many desktops %1 closes the window.</source>
        <comment>%1 is a key combination</comment>
        <translation>Sur de nombreux bureaux, %1 ferme la fenêtre.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the run dialog.</source>
        <comment>%1 is a key combination</comment>
        <translation>Sur de nombreux bureaux, %1 ouvre la boîte de dialogue Exécuter.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens a terminal.</source>
        <comment>%1 is a key combination</comment>
        <translation>Sur de nombreux bureaux, %1 ouvre un terminal.</translation>
    </message>
    <message>
        <source>On many desktops %1 locks the screen.</source>
        <comment>%1 is a key combination</comment>
        <translation>Sur de nombreux bureaux, %1 verrouille l&apos;écran.</translation>
    </message>
    <message>
        <source>On many desktops %1 logs you out.</source>
        <comment>%1 is a key combination</comment>
        <translation>Sur de nombreux bureaux, %1 ferme la session.</translation>
    </message>
    <message>
        <source>Another application already uses %1, so it can&apos;t start dictation.</source>
        <comment>%1 is a key combination such as Alt+Space</comment>
        <translation>Une autre application utilise déjà %1 : ce raccourci ne peut donc pas lancer la dictée.</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Activer %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Monter %1</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Descendre %1</translation>
    </message>
    <message>
        <source>Shortcut conflict: %1</source>
        <comment>%1 is the conflict warning</comment>
        <translation>Conflit de raccourci : %1</translation>
    </message>
    <message>
        <source>%1 shortcut</source>
        <comment>Screen-reader label for a custom shortcut&apos;s recorder; %1 is the shortcut&apos;s name</comment>
        <translation>Raccourci « %1 »</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Cliquer pour enregistrer</translation>
    </message>
    <message>
        <source>Reset %1 to default</source>
        <comment>%1 is the spoken name of a shortcut</comment>
        <translation>Rétablir %1 par défaut</translation>
    </message>
    <message>
        <source>Same shortcut as “%1”.</source>
        <comment>Conflict warning shown when two shortcuts share the same key combo; %1 is the other shortcut&apos;s name</comment>
        <translation>Même raccourci que « %1 ».</translation>
    </message>
    <message>
        <source>Same as the Cancel key.</source>
        <translation>Identique à la touche d&apos;annulation.</translation>
    </message>
    <message>
        <source>Heads up: this key won&apos;t type normally while it&apos;s your shortcut.</source>
        <translation>Attention : tant que cette touche sert de raccourci, elle ne saisit plus de texte normalement.</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>Default name for a newly added shortcut; %1 is its sequence number</comment>
        <translation>Raccourci %1</translation>
    </message>
    <message>
        <source>Inherit (global)</source>
        <translation>Hériter (global)</translation>
    </message>
    <message>
        <source>Inherit (default)</source>
        <translation>Hériter (par défaut)</translation>
    </message>
    <message>
        <source>Hold the key to dictate; release to insert.</source>
        <translation>Maintenez la touche pour dicter, relâchez-la pour insérer.</translation>
    </message>
    <message>
        <source>Press once to start, press again to stop.</source>
        <translation>Appuyez une fois pour commencer, à nouveau pour arrêter.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual model, %Ln languages.</source>
        <comment>Onboarding card for any language but English</comment>
        <translation>
            <numerusform>Modèle multilingue, %Ln langue.</numerusform>
            <numerusform>Modèle multilingue, %Ln langues.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Activate to record a new keyboard shortcut.</source>
        <comment>%1 is the shortcut&apos;s combination, or that it is recording</comment>
        <translation>%1. Activez pour enregistrer un nouveau raccourci clavier.</translation>
    </message>
    <message>
        <source>Unknown app ID</source>
        <translation>Identifiant d’application inconnu</translation>
    </message>
    <message>
        <source>Download (%1)</source>
        <comment>Polish model button; %1 is the download size, such as ≈ 1.83 GB</comment>
        <translation>Télécharger (%1)</translation>
    </message>
    <message>
        <source>Quenvo&apos;s own window was in front, so your text is on the clipboard. Click where it should go in another app and paste it with Ctrl+V.</source>
        <comment>Banner after a dictation started while Quenvo&apos;s window had the focus and no other app was used before.</comment>
        <translation>La fenêtre de Quenvo était au premier plan : votre texte est donc dans le presse-papiers. Cliquez là où il doit aller dans une autre application et collez-le avec Ctrl+V.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <comment>Dictation status word</comment>
        <translation>Pas prêt</translation>
    </message>
    <message>
        <source>Something needs fixing</source>
        <comment>Home headline while a lasting problem is shown</comment>
        <translation>Un problème est à régler</translation>
    </message>
    <message>
        <source>The %1 model couldn&apos;t be installed: %2</source>
        <comment>Status and banner when the dictation model&apos;s install failed. %1 is the model name, %2 the reason.</comment>
        <translation>Le modèle %1 n’a pas pu être installé : %2</translation>
    </message>
    <message>
        <source>The disk is full: this needs %1 more, and only %2 are free in %3. Free some space, then try again.</source>
        <comment>%1 and %2 are sizes such as 38 MB, %3 a folder</comment>
        <translation>Le disque est plein : il faut %1 de plus, et seuls %2 sont libres dans %3. Libérez de l’espace, puis réessayez.</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Bind each shortcut to run the first command when the keys go down and the second when they come up:</source>
        <translation>Sur ce bureau, les raccourcis atteignent Quenvo par les raccourcis clavier du compositeur lui-même. Liez chaque raccourci pour lancer la première commande à l’appui des touches et la seconde à leur relâchement :</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Add these lines to %1 and reload the configuration:</source>
        <translation>Sur ce bureau, les raccourcis atteignent Quenvo par les raccourcis clavier du compositeur lui-même. Ajoutez ces lignes à %1 et rechargez la configuration :</translation>
    </message>
    <message>
        <source>A shortcut press has reached Quenvo since it started.</source>
        <translation>Un appui sur un raccourci a atteint Quenvo depuis son démarrage.</translation>
    </message>
    <message>
        <source>No shortcut press has reached Quenvo since it started.</source>
        <translation>Aucun appui sur un raccourci n’a atteint Quenvo depuis son démarrage.</translation>
    </message>
    <message>
        <source>Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.</source>
        <translation>Quenvo lie lui-même la touche d’annulation pendant la dictée, puis la libère.</translation>
    </message>
    <message>
        <source>The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.</source>
        <translation>La touche d’annulation ne fonctionne que sous sway, Hyprland et river, où Quenvo peut la lier pendant la dictée.</translation>
    </message>
    <message>
        <source>In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.</source>
        <translation>Dans cette session, les raccourcis n’atteignent Quenvo que lorsqu’une application X11 (XWayland) a le focus.</translation>
    </message>
    <message>
        <source>This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the tray, or log in to an X11 session.</source>
        <translation>Cette session n’offre à Quenvo aucun moyen de surveiller les raccourcis globaux. Dictez depuis la fenêtre ou la zone de notification, ou ouvrez une session X11.</translation>
    </message>
    <message>
        <source>Global shortcuts work only while an X11 (XWayland) application has the focus.</source>
        <comment>Session notice sentence</comment>
        <translation>Les raccourcis globaux ne fonctionnent que lorsqu’une application X11 (XWayland) a le focus.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work.</source>
        <comment>Session notice sentence</comment>
        <translation>Les raccourcis globaux ne fonctionnent pas.</translation>
    </message>
    <message>
        <source>Pasting reaches only X11 (XWayland) applications; for the others the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>Le collage n’atteint que les applications X11 (XWayland) ; pour les autres, le texte reste dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard. The text is put on the clipboard for you to paste.</source>
        <comment>Session notice sentence</comment>
        <translation>Le texte ne peut pas être collé dans les applications : le compositeur n’offre pas de clavier virtuel. Le texte est placé dans le presse-papiers pour que vous le colliez.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard.</source>
        <comment>Session notice sentence</comment>
        <translation>Le texte ne peut pas être collé dans les applications : le compositeur n’offre pas de clavier virtuel.</translation>
    </message>
    <message>
        <source>Quenvo cannot use the clipboard: the compositor offers no clipboard access (data control). Dictated text stays in the history.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo ne peut pas utiliser le presse-papiers : le compositeur n’en offre pas l’accès (data control). Le texte dicté reste dans l’historique.</translation>
    </message>
    <message>
        <source>Per-app profiles recognise only X11 (XWayland) applications.</source>
        <comment>Session notice sentence</comment>
        <translation>Les profils par application ne reconnaissent que les applications X11 (XWayland).</translation>
    </message>
    <message>
        <source>Quenvo cannot tell which application has the focus, so per-app profiles do not apply.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo ne peut pas savoir quelle application a le focus ; les profils par application ne s’appliquent donc pas.</translation>
    </message>
    <message>
        <source>The floating display is not shown during dictation.</source>
        <comment>Session notice sentence</comment>
        <translation>L’affichage flottant n’est pas montré pendant la dictée.</translation>
    </message>
    <message>
        <source>In this session (%1): %2</source>
        <comment>Session notice; %1 is the desktop&apos;s name and the session type, e.g. sway, Wayland; %2 lists what does not work, in sentences</comment>
        <translation>Dans cette session (%1) : %2</translation>
    </message>
    <message>
        <source>KDE Plasma holds Quenvo&apos;s shortcuts. Change them in System Settings → Shortcuts → Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.</source>
        <translation>KDE Plasma gère les raccourcis de Quenvo. Modifiez-les dans Configuration du système → Raccourcis → Quenvo ; Plasma garde votre choix. Un raccourci enregistré ici est transmis à Plasma comme un nouveau raccourci.</translation>
    </message>
    <message>
        <source>Asking Plasma for the shortcuts…</source>
        <translation>Demande des raccourcis à Plasma…</translation>
    </message>
    <message>
        <source>%1 — Plasma holds it on: %2</source>
        <comment>Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to</comment>
        <translation>%1 — Plasma l’attribue à : %2</translation>
    </message>
    <message>
        <source>no keys (assign them in System Settings)</source>
        <translation>aucune touche (attribuez-les dans la Configuration du système)</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop portal offers none. Install xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then restart Quenvo. Until then, dictate from the window or the tray.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal is missing</comment>
        <translation>Les raccourcis globaux ne fonctionnent pas : le portail du bureau n’en propose aucun. Installez xdg-desktop-portal et xdg-desktop-portal-kde (Plasma 5.27 ou plus récent), fermez la session puis rouvrez-la, et redémarrez Quenvo. En attendant, dictez depuis la fenêtre ou la zone de notification.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop refused Quenvo&apos;s shortcuts (%1). Open System Settings → Shortcuts, check Quenvo&apos;s entry, then restart Quenvo.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason</comment>
        <translation>Les raccourcis globaux ne fonctionnent pas : le bureau a refusé les raccourcis de Quenvo (%1). Ouvrez Configuration du système → Raccourcis, vérifiez l’entrée de Quenvo, puis redémarrez Quenvo.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <comment>Stands for the portal&apos;s reason when it gave none</comment>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>KWin lets only installed applications paste into Wayland applications: install Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>KWin ne laisse coller dans les applications Wayland que les applications installées : installez Quenvo (son paquet ou scripts/run.sh) et redémarrez-le. En attendant, le texte reste dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Couldn&apos;t paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.</source>
        <comment>Error banner shown when dictated text could only be put on the clipboard. Arg is the app name.</comment>
        <translation>Impossible de coller dans %1&#xa0;: votre texte est dans le presse-papiers, appuyez sur Ctrl+V pour le coller.</translation>
    </message>
    <message>
        <source>On GNOME, your shortcut works once it is added to GNOME&apos;s keyboard shortcuts: the shortcut step and the Hotkeys page have the button.</source>
        <translation>Sous GNOME, votre raccourci fonctionne dès qu’il est ajouté aux raccourcis clavier de GNOME&#xa0;: l’étape du raccourci et la page Raccourcis ont le bouton.</translation>
    </message>
    <message>
        <source>GNOME lets Quenvo press the paste keys for you only with its remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.</source>
        <translation>GNOME ne laisse Quenvo appuyer pour vous sur les touches de collage qu’avec son autorisation de bureau à distance, qu’il demande une fois à chaque démarrage de Quenvo, au premier collage. Demandez maintenant pour y répondre ici. Si vous refusez, votre texte vous attend dans le presse-papiers&#xa0;: appuyez sur Ctrl+V pour le coller.</translation>
    </message>
    <message>
        <source>Allowed until Quenvo quits.</source>
        <translation>Autorisé jusqu’à la fermeture de Quenvo.</translation>
    </message>
    <message>
        <source>You declined.</source>
        <translation>Vous avez refusé.</translation>
    </message>
    <message>
        <source>GNOME could not be asked: %1</source>
        <translation>Impossible de demander à GNOME&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your shortcuts are in GNOME&apos;s keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.</source>
        <translation>Vos raccourcis figurent dans les raccourcis clavier de GNOME (Paramètres, Clavier, Raccourcis personnalisés), où GNOME les exécute pour Quenvo. Quenvo les tient à jour quand vous les modifiez ici.</translation>
    </message>
    <message>
        <source>GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME&apos;s keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.</source>
        <translation>GNOME ne laisse aucune application surveiller le clavier. Quenvo peut ajouter vos raccourcis aux raccourcis clavier de GNOME, comme raccourcis personnalisés qui appellent Quenvo&#xa0;; vos autres raccourcis restent tels quels.</translation>
    </message>
    <message>
        <source>GNOME tells Quenvo when the keys go down but never when they come up, so hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop button of the floating display.</source>
        <translation>GNOME signale à Quenvo quand les touches sont enfoncées, mais jamais quand elles sont relâchées&#xa0;: maintenir pour parler ne peut donc pas fonctionner ici. Appuyez une fois sur le raccourci pour commencer et une seconde fois pour arrêter et insérer. La dictée s’arrête aussi d’elle-même après une pause si l’arrêt par activité vocale est activé, et avec le bouton d’arrêt du panneau flottant.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard shortcuts could not be changed: %1</source>
        <translation>Impossible de modifier les raccourcis clavier de GNOME&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quenvo: start or stop dictation</source>
        <comment>Name of the shortcut Quenvo adds to GNOME&apos;s keyboard shortcuts</comment>
        <translation>Quenvo&#xa0;: démarrer ou arrêter la dictée</translation>
    </message>
    <message>
        <source>GNOME reports no key release, so shortcuts start and stop dictation with a press each instead of while held.</source>
        <comment>Session notice sentence</comment>
        <translation>GNOME ne signale pas le relâchement des touches&#xa0;: les raccourcis démarrent et arrêtent la dictée par un appui chacun, et non pendant qu’on les maintient.</translation>
    </message>
    <message>
        <source>Quenvo cannot bring a window back to the front to insert again.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo ne peut pas ramener une fenêtre au premier plan pour insérer à nouveau.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut below.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME utilise déjà %1 pour «&#xa0;%2&#xa0;» et garde ces touches pour cela. Choisissez un autre raccourci ci-dessous.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut in Settings → Hotkeys, then add it to GNOME there.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME utilise déjà %1 pour «&#xa0;%2&#xa0;» et garde ces touches pour cela. Choisissez un autre raccourci dans Paramètres → Raccourcis, puis ajoutez-le à GNOME depuis cette page.</translation>
    </message>
</context>
<context>
    <name>QuickHUDPanel</name>
    <message>
        <source>Dictation</source>
        <translation>Dictée</translation>
    </message>
</context>
<context>
    <name>QuickLinksModel</name>
    <message>
        <source>Open Quenvo</source>
        <translation>Ouvrir Quenvo</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Transcrire un fichier…</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>About Quenvo</source>
        <translation>À propos de Quenvo</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Quitter Quenvo</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>See all</source>
        <translation>Tout voir</translation>
    </message>
</context>
<context>
    <name>ResultDetailView</name>
    <message>
        <source>Couldn&apos;t transcribe</source>
        <translation>Transcription impossible</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>ResultDetailViewModel</name>
    <message>
        <source>Downloading the file-transcription model</source>
        <translation>Téléchargement du modèle de transcription de fichiers</translation>
    </message>
    <message>
        <source>Loading the speech model</source>
        <translation>Chargement du modèle vocal</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En attente dans la file</translation>
    </message>
    <message>
        <source>File transcription uses its own model, separate from live dictation — so this can download even when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, every later file skips it, and you can pre-download it any time in Settings → Language &amp; Model → Model manager.</source>
        <translation>La transcription de fichiers utilise son propre modèle, distinct de la dictée en direct : il peut donc se télécharger même si la dictée est prête. Un téléchargement unique : la transcription démarre automatiquement à la fin, les fichiers suivants s’en passent, et vous pouvez le télécharger à l’avance à tout moment dans Paramètres → Langue et modèle → Gestionnaire de modèles.</translation>
    </message>
    <message>
        <source>Getting the model ready in memory — this happens once, then transcription starts automatically.</source>
        <translation>Préparation du modèle en mémoire — cela n’arrive qu’une fois, puis la transcription démarre automatiquement.</translation>
    </message>
    <message>
        <source>This file will start transcribing shortly.</source>
        <translation>La transcription de ce fichier va bientôt commencer.</translation>
    </message>
    <message>
        <source>Reading and converting the audio — this is the slow part for long videos.</source>
        <translation>Lecture et conversion de l’audio — c’est l’étape lente pour les longues vidéos.</translation>
    </message>
    <message numerus="yes">
        <source>%n speakers</source>
        <comment>Count of distinct speakers detected via diarization</comment>
        <translation>
            <numerusform>%n locuteur</numerusform>
            <numerusform>%n locuteurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Speakers unavailable</source>
        <translation>Locuteurs indisponibles</translation>
    </message>
    <message>
        <source>Speaker labels couldn&apos;t be produced for this file; the full transcript is shown.</source>
        <translation>Impossible d’identifier les locuteurs de ce fichier ; la transcription complète est affichée.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copier la transcription</translation>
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
        <translation>Texte brut (*.txt)</translation>
    </message>
</context>
<context>
    <name>RunningView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel this transcription</source>
        <translation>Annuler cette transcription</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Enclosing folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>Folders and files</source>
        <translation>Dossiers et fichiers</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format : %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Remplacer le fichier ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>SaveFileDialogModel</name>
    <message>
        <source>A file name can&apos;t contain “/”.</source>
        <translation>Un nom de fichier ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <source>A folder with this name is already here.</source>
        <translation>Un dossier porte déjà ce nom ici.</translation>
    </message>
    <message>
        <source>You can&apos;t save files in this folder.</source>
        <translation>Vous ne pouvez pas enregistrer de fichiers dans ce dossier.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1, dossier</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>The file name is too long. Choose a shorter one.</source>
        <translation>Le nom du fichier est trop long. Choisissez-en un plus court.</translation>
    </message>
    <message>
        <source>“%1” is a link to “%2”. Choose another name.</source>
        <translation>« %1 » est un lien vers « %2 ». Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>Ce n’est pas un fichier de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Quenvo couldn&apos;t read its settings file %1, so it uses the default settings.</source>
        <translation>Quenvo n’a pas pu lire son fichier de réglages %1 ; il utilise donc les réglages par défaut.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t read its settings file, so it uses the default settings. The damaged file was kept as %1.</source>
        <translation>Quenvo n’a pas pu lire son fichier de réglages ; il utilise donc les réglages par défaut. Le fichier endommagé a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Part of Quenvo&apos;s settings file couldn&apos;t be read; the rest is in use. A copy of the damaged file was kept as %1.</source>
        <translation>Une partie du fichier de réglages de Quenvo n’a pas pu être lue ; le reste est utilisé. Une copie du fichier endommagé a été conservée sous %1.</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Reset to the default shortcut.</source>
        <translation>Rétablir le raccourci par défaut.</translation>
    </message>
</context>
<context>
    <name>ShortcutNotes</name>
    <message>
        <source>Record another</source>
        <translation>En enregistrer un autre</translation>
    </message>
    <message>
        <source>Record another shortcut</source>
        <translation>Enregistrer un autre raccourci</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
</context>
<context>
    <name>SnippetListSection</name>
    <message>
        <source>Snippets</source>
        <translation>Extraits</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Prononcez un court déclencheur pour le développer en un texte plus long.</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Aucun extrait pour l’instant</translation>
    </message>
    <message>
        <source>For example, trigger “my address” above could expand to your full mailing address.</source>
        <translation>Par exemple, le déclencheur « mon adresse » ci-dessus pourrait se développer en votre adresse postale complète.</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Enable snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Activer l’extrait %1</translation>
    </message>
    <message>
        <source>Remove snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Supprimer l’extrait %1</translation>
    </message>
</context>
<context>
    <name>SnippetRowView</name>
    <message>
        <source>Trigger phrase</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Se développe en…</translation>
    </message>
    <message>
        <source>Expansion text</source>
        <translation>Texte développé</translation>
    </message>
</context>
<context>
    <name>SqliteHistoryStore</name>
    <message>
        <source>Quenvo couldn&apos;t create its data folder, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo n’a pas pu créer son dossier de données&#xa0;: les dictées de cette session ne seront conservées que jusqu’à ce que vous quittiez.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t open its history database (%1), so this session&apos;s dictations are kept only until you quit. The file was left untouched.</source>
        <translation>Quenvo n’a pas pu ouvrir sa base de données d’historique (%1)&#xa0;: les dictées de cette session ne seront conservées que jusqu’à ce que vous quittiez. Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t move it aside, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo a trouvé sa base de données d’historique endommagée et n’a pas pu la mettre de côté&#xa0;: les dictées de cette session ne seront conservées que jusqu’à ce que vous quittiez.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t start a fresh one (%1), so this session&apos;s dictations are kept only until you quit. The damaged file was kept as %2.</source>
        <translation>Quenvo a trouvé sa base de données d’historique endommagée et n’a pas pu en créer une nouvelle (%1)&#xa0;: les dictées de cette session ne seront conservées que jusqu’à ce que vous quittiez. Le fichier endommagé a été conservé sous %2.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t save this dictation to its history (%1).</source>
        <translation>Quenvo n’a pas pu enregistrer cette dictée dans l’historique (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Quenvo found its history database damaged and started a fresh one with the %Ln dictations it could still read. The damaged file was kept as %1.</source>
        <extracomment>%n is the number of dictations read back, %1 the path of the damaged file</extracomment>
        <translation>
            <numerusform>Quenvo a trouvé sa base de données d’historique endommagée et en a créé une nouvelle avec la dictée encore lisible (%Ln). Le fichier endommagé a été conservé sous %1.</numerusform>
            <numerusform>Quenvo a trouvé sa base de données d’historique endommagée et en a créé une nouvelle avec les %Ln dictées encore lisibles. Le fichier endommagé a été conservé sous %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardUpdateService</name>
    <message>
        <source>This build of Quenvo has no update feed, so it can&apos;t check for updates.</source>
        <translation>Cette version de Quenvo n’a pas de flux de mises à jour&#xa0;: elle ne peut pas en rechercher.</translation>
    </message>
    <message>
        <source>A check for updates is already running.</source>
        <translation>Une recherche de mises à jour est déjà en cours.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <comment>%1 is the reason</comment>
        <translation>Impossible de rechercher des mises à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: this build&apos;s version is unknown.</source>
        <translation>Impossible de rechercher des mises à jour&#xa0;: la version de ce build est inconnue.</translation>
    </message>
    <message>
        <source>Quenvo %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the installed one</comment>
        <translation>Quenvo %1 est disponible. Vous avez la %2.</translation>
    </message>
    <message>
        <source>You&apos;re up to date. Quenvo %1 is the newest version.</source>
        <comment>%1 is the installed version</comment>
        <translation>Vous êtes à jour. Quenvo %1 est la dernière version.</translation>
    </message>
</context>
<context>
    <name>TextFormattingSettingsView</name>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Fast, on-device clean-up applied to every transcript.</source>
        <translation>Nettoyage rapide et local appliqué à chaque transcription.</translation>
    </message>
</context>
<context>
    <name>TranscribeSidebar</name>
    <message>
        <source>QUEUE</source>
        <translation>FILE D’ATTENTE</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Retirer les terminés</translation>
    </message>
    <message>
        <source>Remove completed and failed files from the queue</source>
        <translation>Retirer de la file les fichiers terminés ou en échec</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d’attente</translation>
    </message>
    <message>
        <source>Files are transcribed on this computer. Nothing is uploaded.</source>
        <translation>Les fichiers sont transcrits sur cet ordinateur. Rien n’est envoyé.</translation>
    </message>
    <message>
        <source>Choose audio or video files to transcribe on-device.</source>
        <translation>Choisissez des fichiers audio ou vidéo à transcrire en local.</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
</context>
<context>
    <name>TranscriptEditor</name>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Modifiable</translation>
    </message>
    <message>
        <source>Transcript editor</source>
        <translation>Éditeur de transcription</translation>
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
        <translation>Ce processeur</translation>
    </message>
</context>
<context>
    <name>TrayPanelModelSection</name>
    <message>
        <source>Speech model</source>
        <translation>Modèle vocal</translation>
    </message>
    <message>
        <source>Choose the active speech model</source>
        <translation>Choisir le modèle vocal actif</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>Trade-off between speed and accuracy</source>
        <translation>Compromis entre vitesse et précision</translation>
    </message>
</context>
<context>
    <name>TrayPanelViewModel</name>
    <message>
        <source>Status: %1, running on this processor</source>
        <translation>État&#xa0;: %1, sur ce processeur</translation>
    </message>
    <message>
        <source>Stop Dictation</source>
        <translation>Arrêter la dictée</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Démarrer la dictée</translation>
    </message>
    <message>
        <source>Stop the current dictation</source>
        <translation>Arrêter la dictée en cours</translation>
    </message>
    <message>
        <source>Start dictating with your default settings</source>
        <translation>Dicter avec vos paramètres par défaut</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Arrêter la dictée</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Démarrer la dictée</translation>
    </message>
    <message>
        <source>Resume Quenvo</source>
        <translation>Reprendre Quenvo</translation>
    </message>
    <message>
        <source>Pause Quenvo</source>
        <translation>Mettre Quenvo en pause</translation>
    </message>
    <message>
        <source>Re-enable the hotkey and tray dictation</source>
        <translation>Réactiver le raccourci et la dictée depuis la zone de notification</translation>
    </message>
    <message>
        <source>Temporarily ignore the dictation hotkey</source>
        <translation>Ignorer temporairement le raccourci de dictée</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>Spoken language for the multilingual model</source>
        <translation>Langue parlée pour le modèle multilingue</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Modèle anglais uniquement</translation>
    </message>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Tray status while the selected speech model downloads; integer percent complete</comment>
        <translation>Téléchargement du modèle… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Ready to dictate</source>
        <translation>Prêt à dicter</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Intervention requise</translation>
    </message>
</context>
<context>
    <name>TryItStep</name>
    <message>
        <source>Try it now</source>
        <translation>Essayez maintenant</translation>
    </message>
    <message>
        <source>Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That&apos;s the whole flow.</source>
        <translation>Cliquez dans le champ ci-dessous, maintenez votre raccourci et dites une phrase. Relâchez&#xa0;: vos mots s’insèrent. C’est tout.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintenez</translation>
    </message>
    <message>
        <source>and speak into this box</source>
        <translation>et parlez dans ce champ</translation>
    </message>
    <message>
        <source>Your words will appear here…</source>
        <translation>Vos mots apparaîtront ici…</translation>
    </message>
    <message>
        <source>Practice dictation field</source>
        <translation>Champ d’essai de la dictée</translation>
    </message>
    <message>
        <source>It works!</source>
        <translation>Ça marche&#xa0;!</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear the practice field</source>
        <translation>Effacer le champ d’essai</translation>
    </message>
</context>
<context>
    <name>VocabularyComposer</name>
    <message>
        <source>The trigger is what you say; the expansion is the text it becomes.</source>
        <translation>Le déclencheur est ce que vous dites ; le développement est le texte qu’il devient.</translation>
    </message>
    <message>
        <source>Leave the replacement blank to just boost recognition of the word.</source>
        <translation>Laissez le remplacement vide pour simplement améliorer la reconnaissance du mot.</translation>
    </message>
    <message>
        <source>Add snippet</source>
        <translation>Ajouter l’extrait</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Ajouter le mot</translation>
    </message>
    <message>
        <source>Add word to vocabulary</source>
        <translation>Ajouter le mot au vocabulaire</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Spell a term or replace one phrase with another.</source>
        <translation>Orthographier un terme ou remplacer une expression par une autre.</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>Extrait</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Prononcez un court déclencheur pour le développer en un texte plus long.</translation>
    </message>
</context>
<context>
    <name>VocabularyComposerCard</name>
    <message>
        <source>Add a word or create a snippet</source>
        <translation>Ajoutez un mot ou créez un extrait</translation>
    </message>
    <message>
        <source>Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.</source>
        <translation>Apprenez à Quenvo un nom à orthographier, une substitution ou une expression qui se développe en texte plus long.</translation>
    </message>
    <message>
        <source>Word or phrase, e.g. Nemotron</source>
        <translation>Mot ou expression, par ex. Nemotron</translation>
    </message>
    <message>
        <source>Replacement (optional)</source>
        <translation>Remplacement (facultatif)</translation>
    </message>
    <message>
        <source>Trigger phrase, e.g. my address</source>
        <translation>Déclencheur, par ex. mon adresse</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Se développe en…</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <comment>%1 is the size limit in megabytes</comment>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The file isn’t UTF-8 text.</source>
        <translation>Le fichier n’est pas du texte UTF-8.</translation>
    </message>
</context>
<context>
    <name>VocabularyListSection</name>
    <message>
        <source>Custom Vocabulary</source>
        <translation>Vocabulaire personnalisé</translation>
    </message>
    <message>
        <source>Names and terms Quenvo should always get right.</source>
        <translation>Noms et termes que Quenvo doit toujours écrire correctement.</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importer / Exporter</translation>
    </message>
    <message>
        <source>Import or export vocabulary</source>
        <translation>Importer ou exporter le vocabulaire</translation>
    </message>
    <message>
        <source>Import from .txt…</source>
        <translation>Importer depuis un .txt…</translation>
    </message>
    <message>
        <source>Export to .txt…</source>
        <translation>Exporter en .txt…</translation>
    </message>
    <message>
        <source>No custom terms yet</source>
        <translation>Aucun terme personnalisé pour l’instant</translation>
    </message>
    <message>
        <source>Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).</source>
        <translation>Ajoutez un mot ci-dessus ou importez une liste en texte brut (un par ligne ; « dit = écrit » pour les remplacements).</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>TERME</translation>
    </message>
    <message>
        <source>REPLACEMENT (OPTIONAL)</source>
        <translation>REMPLACEMENT (FACULTATIF)</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIF</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsSettingsView</name>
    <message>
        <source>Vocabulary and snippets are applied on-device. Nothing here leaves this computer.</source>
        <translation>Le vocabulaire et les extraits sont appliqués sur l’appareil. Rien ici ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <source>Save your vocabulary as a plain-text list.</source>
        <translation>Enregistrez votre vocabulaire sous forme de liste en texte brut.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Choose a plain-text file with one term per line.</source>
        <translation>Choisissez un fichier texte brut avec un terme par ligne.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Text files (*.txt *.text *.md *.csv *.tsv)</source>
        <translation>Fichiers texte (*.txt *.text *.md *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Couldn’t finish that</source>
        <translation>Impossible de terminer</translation>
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
            <numerusform>%n terme</numerusform>
            <numerusform>%n termes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n extrait</numerusform>
            <numerusform>%n extraits</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>Ce n’est pas un fichier de cet ordinateur.</translation>
    </message>
    <message>
        <source>Couldn’t read that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>Impossible de lire ce fichier : %1</translation>
    </message>
    <message>
        <source>That file didn’t contain any usable terms.</source>
        <translation>Ce fichier ne contenait aucun terme utilisable.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>Impossible d’enregistrer ce fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRow</name>
    <message>
        <source>Replacement for %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Remplacement de %1</translation>
    </message>
    <message>
        <source>Enable term</source>
        <translation>Activer le terme</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Activer %1</translation>
    </message>
    <message>
        <source>Remove term</source>
        <translation>Supprimer le terme</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRowView</name>
    <message>
        <source>e.g. Nemotron</source>
        <translation>par ex. Nemotron</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Terme</translation>
    </message>
    <message>
        <source>Boost only</source>
        <translation>Améliorer la reconnaissance seulement</translation>
    </message>
</context>
<context>
    <name>WarmUpIndicator</name>
    <message>
        <source>Preparing model…</source>
        <translation>Préparation du modèle…</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Bienvenue dans Quenvo</translation>
    </message>
    <message>
        <source>Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.</source>
        <translation>Une dictée rapide et privée, depuis la zone de notification. Maintenez une touche, parlez, et vos mots apparaissent là où se trouve le curseur.</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Notre engagement de confidentialité</translation>
    </message>
    <message>
        <source>100% on-device</source>
        <translation>100 % en local</translation>
    </message>
    <message>
        <source>Transcription runs entirely on this computer, on its own processor.</source>
        <translation>La transcription s’exécute entièrement sur cet ordinateur, avec son propre processeur.</translation>
    </message>
    <message>
        <source>Your audio never leaves this computer</source>
        <translation>Votre audio ne quitte jamais cet ordinateur</translation>
    </message>
    <message>
        <source>No speech, no transcripts, and no recordings are ever uploaded anywhere.</source>
        <translation>Aucune parole, aucune transcription, aucun enregistrement n’est jamais envoyé nulle part.</translation>
    </message>
    <message>
        <source>Offline by design</source>
        <translation>Hors ligne par conception</translation>
    </message>
    <message>
        <source>The only time Quenvo uses the network is a one-time model download.</source>
        <translation>Quenvo n’utilise le réseau que pour télécharger le modèle, une seule fois.</translation>
    </message>
    <message>
        <source>No account. No tracking. Just you and your computer.</source>
        <translation>Pas de compte. Pas de pistage. Juste vous et votre ordinateur.</translation>
    </message>
</context>
</TS>
