<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Quenvo is built on outstanding open work. We&apos;re grateful to the teams behind it.</source>
        <translation>Quenvo se basa en un extraordinario trabajo abierto. Damos las gracias a los equipos que lo hacen posible.</translation>
    </message>
    <message>
        <source>Made for people who think faster than they type.</source>
        <translation>Para quienes piensan más rápido de lo que escriben.</translation>
    </message>
    <message>
        <source>Quenvo · Free and on-device</source>
        <translation>Quenvo · Gratis y en el dispositivo</translation>
    </message>
    <message>
        <source>Private, on-device dictation for your computer.</source>
        <translation>Dictado privado y en el dispositivo para tu ordenador.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Nuestro compromiso de privacidad</translation>
    </message>
    <message>
        <source>Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.</source>
        <translation>El reconocimiento de voz se ejecuta por completo en este ordenador. Tu audio y tus transcripciones nunca salen del dispositivo. Quenvo solo usa la red para descargar el modelo una única vez.</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>En el dispositivo</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>Se abre en el navegador</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>App version line. First arg is the marketing version, second is the build number.</comment>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <comment>Accessibility label of the version pill: the version, then the build number</comment>
        <translation>Versión %1, compilación %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Microphone input device</source>
        <translation>Dispositivo de entrada del micrófono</translation>
    </message>
    <message>
        <source>Enable voice activity detection</source>
        <translation>Activar la detección de actividad de voz</translation>
    </message>
    <message>
        <source>VAD sensitivity threshold</source>
        <translation>Umbral de sensibilidad de la VAD</translation>
    </message>
    <message>
        <source>Auto-stop on trailing silence</source>
        <translation>Detener automáticamente tras un silencio</translation>
    </message>
    <message>
        <source>Trailing silence duration</source>
        <translation>Duración del silencio final</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy diagnostics</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Reparar modelo</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Restablecer…</translation>
    </message>
    <message>
        <source>Reset all settings to defaults</source>
        <translation>Restablecer toda la configuración</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>¿Restablecer toda la configuración?</translation>
    </message>
    <message>
        <source>Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.</source>
        <translation>Tus atajos, vocabulario, fragmentos y perfiles por aplicación volverán a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsViewModel</name>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The trailing-silence length beside its slider; %1 is the number of seconds.</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Re-verify and re-download the active model, “%1”, if it became corrupted.</source>
        <extracomment>Maintenance row help text; %1 is the active model&apos;s display name.</extracomment>
        <translation>Vuelve a verificar y a descargar el modelo activo, «%1», si se ha dañado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the diagnostics report: %1</source>
        <translation>No se pudo guardar el informe de diagnóstico: %1</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predeterminado)</translation>
    </message>
    <message>
        <source>Saved microphone (disconnected — using system default)</source>
        <translation>Micrófono guardado (desconectado: se usa el predeterminado del sistema)</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Choose an app to exclude</source>
        <translation>Elige una aplicación para excluir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No other apps running</source>
        <translation>No hay otras aplicaciones abiertas</translation>
    </message>
    <message>
        <source>Launch the app you want to exclude, then try again.</source>
        <translation>Abre la aplicación que quieras excluir y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CoordinatorCommands</name>
    <message>
        <source>Stop Dictation</source>
        <translation>Detener dictado</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Iniciar dictado</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <comment>An interface command failed for an unknown reason; %1 is the command</comment>
        <translation>Falló: %1.</translation>
    </message>
    <message>
        <source>Unknown value “%1”.</source>
        <comment>An interface command got a value it does not know; %1 is the value</comment>
        <translation>Valor desconocido «%1».</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutsCard</name>
    <message>
        <source>Configuration lines</source>
        <translation>Líneas de configuración</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the configuration lines</source>
        <translation>Copiar las líneas de configuración</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Preferencias del sistema</translation>
    </message>
    <message>
        <source>Open Plasma&apos;s shortcut settings</source>
        <translation>Abrir la configuración de atajos de Plasma</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove Quenvo&apos;s shortcuts from GNOME</source>
        <translation>Quitar los atajos de Quenvo de GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>Añadir a GNOME</translation>
    </message>
    <message>
        <source>Add Quenvo&apos;s shortcuts to GNOME&apos;s keyboard shortcuts</source>
        <translation>Añadir los atajos de Quenvo a los atajos de teclado de GNOME</translation>
    </message>
</context>
<context>
    <name>DictateHomeView</name>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
</context>
<context>
    <name>DownloadStep</name>
    <message>
        <source>Download your model</source>
        <translation>Descarga tu modelo</translation>
    </message>
    <message>
        <source>Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.</source>
        <translation>Quenvo descarga su modelo de voz una sola vez y después funciona sin conexión. La descarga se hace en segundo plano: puedes seguir mientras termina.</translation>
    </message>
    <message>
        <source>Model status: %1</source>
        <translation>Estado del modelo: %1</translation>
    </message>
    <message>
        <source>Download Model</source>
        <translation>Descargar modelo</translation>
    </message>
    <message>
        <source>downloaded · runs offline once it&apos;s here</source>
        <translation>descargado · funcionará sin conexión al terminar</translation>
    </message>
    <message>
        <source>Optimising the model for this processor…</source>
        <translation>Optimizando el modelo para este procesador…</translation>
    </message>
    <message>
        <source>Your model is downloaded and ready to use.</source>
        <translation>Tu modelo está descargado y listo para usar.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose files to transcribe</source>
        <translation>Elegir archivos para transcribir</translation>
    </message>
    <message>
        <source>Opens a file picker, or drop audio or video files onto this area</source>
        <translation>Abre un selector de archivos; también puede soltar archivos de audio o vídeo en esta zona</translation>
    </message>
    <message>
        <source>or click to choose files</source>
        <translation>o haga clic para elegir archivos</translation>
    </message>
</context>
<context>
    <name>EmptyQueueHint</name>
    <message>
        <source>Files you add will queue here and transcribe one at a time.</source>
        <translation>Los archivos que añada esperarán aquí y se transcribirán de uno en uno.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Excluded Apps</source>
        <translation>Aplicaciones excluidas</translation>
    </message>
    <message>
        <source>Never save history while these apps are frontmost.</source>
        <translation>No guardar nunca el historial mientras estas aplicaciones estén en primer plano.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Añadir aplicación</translation>
    </message>
    <message>
        <source>Add an excluded app</source>
        <translation>Añadir una aplicación excluida</translation>
    </message>
    <message>
        <source>No excluded apps</source>
        <translation>No hay aplicaciones excluidas</translation>
    </message>
    <message>
        <source>Add password managers or other sensitive apps to keep them out of your history.</source>
        <translation>Añade gestores de contraseñas u otras aplicaciones sensibles para mantenerlas fuera del historial.</translation>
    </message>
</context>
<context>
    <name>ExportControls</name>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Copiar la transcripción al portapapeles</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save the transcript as a file</source>
        <translation>Guardar la transcripción como archivo</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Texto sin formato (.txt)</translation>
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
        <translation>No se pudo exportar la transcripción</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionView</name>
    <message>
        <source>Ready when you are</source>
        <translation>Listo cuando quieras</translation>
    </message>
    <message>
        <source>Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.</source>
        <translation>Suelte un archivo de audio o vídeo —o haga clic en el panel de la izquierda— y su transcripción aparecerá aquí mismo.</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionWorkspaceModel</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingüe</translation>
    </message>
    <message>
        <source>Options are locked while files are transcribing.</source>
        <translation>Las opciones están bloqueadas mientras se transcriben archivos.</translation>
    </message>
    <message numerus="yes">
        <source>%n files in queue</source>
        <translation>
            <numerusform>%n archivo en cola</numerusform>
            <numerusform>%n archivos en cola</numerusform>
        </translation>
    </message>
    <message>
        <source>Audio and video files (%1)</source>
        <translation>Archivos de audio y vídeo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Clear finished files?</source>
        <translation>¿Quitar los archivos terminados?</translation>
    </message>
    <message>
        <source>A transcript you edited will be lost. Copy or export it first to keep it.</source>
        <translation>Se perderá una transcripción que ha editado. Cópiela o expórtela antes para conservarla.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Asked before removing a file whose transcript was edited; %1 is the file name</comment>
        <translation>¿Quitar %1?</translation>
    </message>
    <message>
        <source>Your edits to its transcript will be lost. Copy or export it first to keep them.</source>
        <translation>Se perderán sus cambios en la transcripción. Cópiela o expórtela antes para conservarlos.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Drop to transcribe</source>
        <translation>Suelte para transcribir</translation>
    </message>
    <message>
        <source>Drop audio or video</source>
        <translation>Suelte audio o vídeo</translation>
    </message>
    <message>
        <source>Multilingual: not available yet. No multilingual model for this recogniser is published on the model hub.</source>
        <extracomment>Under the file-transcription model choice while no multilingual model can be downloaded.</extracomment>
        <translation>Multilingüe: aún no disponible. No hay ningún modelo multilingüe para este reconocedor publicado en el repositorio de modelos.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>HUD position</source>
        <translation>Posición del panel flotante</translation>
    </message>
    <message>
        <source>Default insert mode</source>
        <translation>Modo de inserción predeterminado</translation>
    </message>
    <message>
        <source>Relaunch Quenvo?</source>
        <translation>¿Reiniciar Quenvo?</translation>
    </message>
    <message>
        <source>Quenvo will relaunch to finish changing the language.</source>
        <translation>Quenvo se reiniciará para terminar de cambiar el idioma.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Couldn&apos;t relaunch Quenvo</source>
        <translation>No se pudo reiniciar Quenvo</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsViewModel</name>
    <message>
        <source>Auto</source>
        <extracomment>Appearance card that follows the desktop&apos;s light or dark setting; named Auto, not System.</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Appearance card: always light.</extracomment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Appearance card: always dark.</extracomment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Match your desktop.</source>
        <extracomment>Description of the Auto appearance card.</extracomment>
        <translation>Como tu escritorio.</translation>
    </message>
    <message>
        <source>Bright and crisp.</source>
        <extracomment>Description of the Light appearance card.</extracomment>
        <translation>Luminoso y nítido.</translation>
    </message>
    <message>
        <source>Easy on the eyes.</source>
        <extracomment>Description of the Dark appearance card.</extracomment>
        <translation>Descansa la vista.</translation>
    </message>
    <message>
        <source>%1 appearance</source>
        <extracomment>Accessible name of an appearance card; %1 is the card&apos;s title.</extracomment>
        <translation>Apariencia %1</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <extracomment>Accessible name of an accent theme swatch; %1 is the theme&apos;s name.</extracomment>
        <translation>Tema %1</translation>
    </message>
    <message>
        <source>Match your desktop</source>
        <extracomment>Interface-language picker: follow the desktop&apos;s language.</extracomment>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t relaunch. Quit and open it again to finish changing the language.</source>
        <translation>Quenvo no pudo reiniciarse. Ciérralo y vuelve a abrirlo para terminar de cambiar el idioma.</translation>
    </message>
    <message>
        <source>You&apos;re on version %1.</source>
        <extracomment>Help of the &quot;Check for updates&quot; row; %1 is the version, such as &quot;1.0.1 (15)&quot;.</extracomment>
        <translation>Tienes la versión %1.</translation>
    </message>
    <message>
        <source>This build of Quenvo doesn&apos;t check for updates: it has no release feed.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row in a build configured without a release feed.</extracomment>
        <translation>Esta compilación de Quenvo no busca actualizaciones: no tiene un canal de versiones.</translation>
    </message>
    <message>
        <source>Check for a new version once a day and tell you when one is out. Quenvo never installs anything itself.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row: what the switch does. Quenvo never installs updates itself.</extracomment>
        <translation>Busca una versión nueva una vez al día y te avisa cuando sale. Quenvo nunca instala nada por sí mismo.</translation>
    </message>
</context>
<context>
    <name>GetStartedSection</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>HUDView</name>
    <message>
        <source>Dictation</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Press</source>
        <translation>Pulsa</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>Este procesador</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>En el dispositivo</translation>
    </message>
</context>
<context>
    <name>HistoryCard</name>
    <message>
        <source>Polished</source>
        <translation>Pulido</translation>
    </message>
    <message>
        <source>Play the audio recorded for this dictation</source>
        <translation>Reproducir el audio grabado de este dictado</translation>
    </message>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Copiar la transcripción al portapapeles</translation>
    </message>
    <message>
        <source>Re-insert</source>
        <translation>Reinsertar</translation>
    </message>
    <message>
        <source>Insert this text into the app you were last using</source>
        <translation>Insertar este texto en la última aplicación que usabas</translation>
    </message>
    <message>
        <source>Types this transcript into the app you were last using</source>
        <translation>Escribe esta transcripción en la última aplicación que usabas</translation>
    </message>
    <message>
        <source>Delete this dictation</source>
        <translation>Eliminar este dictado</translation>
    </message>
    <message>
        <source>Delete dictation</source>
        <translation>Eliminar dictado</translation>
    </message>
    <message>
        <source>Permanently removes this dictation from this computer</source>
        <translation>Elimina este dictado de este ordenador de forma permanente</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Reveal Recording in File Manager</source>
        <translation>Mostrar la grabación en el gestor de archivos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingüe</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Accessibility summary fragment naming the app a dictation was inserted into; %1 is the app name</comment>
        <translation>en %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln palabra</numerusform>
            <numerusform>%Ln palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCardController</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Detener la reproducción</translation>
    </message>
    <message>
        <source>Play recorded audio</source>
        <translation>Reproducir el audio grabado</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copiar transcripción</translation>
    </message>
</context>
<context>
    <name>HistoryContent</name>
    <message>
        <source>Dictations</source>
        <translation>Dictados</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>¿Borrar todo el historial?</translation>
    </message>
    <message>
        <source>Clear All History</source>
        <translation>Borrar todo el historial</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Export failed: %1</source>
        <comment>Error banner shown when exporting history to a file fails; %1 is the system error description</comment>
        <translation>Error al exportar: %1</translation>
    </message>
    <message>
        <source>Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.</source>
        <translation>Copiado al portapapeles: cambia a la aplicación que quieras y pulsa Ctrl+V para pegarlo.</translation>
    </message>
    <message>
        <source>Nothing was inserted: the focused field is a password field.</source>
        <translation>No se ha insertado nada: el campo activo es un campo de contraseña.</translation>
    </message>
    <message>
        <source>Re-insert failed: %1</source>
        <comment>Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure reason</comment>
        <translation>Error al reinsertar: %1</translation>
    </message>
    <message>
        <source>Quenvo History %1.%2</source>
        <comment>Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension</comment>
        <translation>Historial de Quenvo %1.%2</translation>
    </message>
    <message>
        <source>the dictations could not be converted to this format.</source>
        <translation>no se pudieron convertir los dictados a este formato.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Number of dictations of one day in the history</extracomment>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <comment>History day header</comment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>History day header</comment>
        <translation>Ayer</translation>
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
        <translation>Historial</translation>
    </message>
    <message>
        <source>Keep a searchable, on-device log of everything you dictate.</source>
        <translation>Guarda en el dispositivo un registro con búsqueda de todo lo que dictas.</translation>
    </message>
    <message>
        <source>Save dictation history</source>
        <translation>Guardar el historial de dictados</translation>
    </message>
    <message>
        <source>Store transcripts locally so you can find and reuse them later.</source>
        <translation>Guarda las transcripciones en local para encontrarlas y reutilizarlas más tarde.</translation>
    </message>
    <message>
        <source>Keep entries for</source>
        <translation>Conservar entradas</translation>
    </message>
    <message>
        <source>History retention period</source>
        <translation>Periodo de conservación del historial</translation>
    </message>
    <message>
        <source>Adjust retention days</source>
        <translation>Ajustar los días de conservación</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Quenvo is 100% on-device. Audio and transcripts never leave this computer.</source>
        <translation>Quenvo funciona al 100 % en el dispositivo. El audio y las transcripciones nunca salen de este ordenador.</translation>
    </message>
    <message>
        <source>Keep audio for debugging</source>
        <translation>Conservar audio para depuración</translation>
    </message>
    <message>
        <source>Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.</source>
        <translation>Guarda en local la grabación original de cada dictado para ayudar a diagnosticar problemas. Ocupa más disco.</translation>
    </message>
    <message>
        <source>Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.</source>
        <translation>El audio de depuración se queda en este ordenador y se borra junto con el historial. Desactívalo para dejar de guardar grabaciones.</translation>
    </message>
    <message>
        <source>Manage Data</source>
        <translation>Gestionar datos</translation>
    </message>
    <message>
        <source>Export a copy of your history, or remove it entirely.</source>
        <translation>Exporta una copia del historial o elimínalo por completo.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>Save every transcript to a file you control.</source>
        <translation>Guarda todas las transcripciones en un archivo bajo tu control.</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>Formato de exportación</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Borrar todo el historial</translation>
    </message>
    <message>
        <source>Permanently delete every saved transcript on this computer.</source>
        <translation>Elimina de forma permanente todas las transcripciones guardadas en este ordenador.</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Borrar…</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Archivos Markdown (*.md)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>¿Borrar todo el historial?</translation>
    </message>
    <message>
        <source>This permanently deletes every saved transcript on this computer. This can’t be undone.</source>
        <translation>Se eliminarán de forma permanente todas las transcripciones guardadas en este ordenador. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear Everything</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacyViewModel</name>
    <message>
        <source>Forever</source>
        <translation>Para siempre</translation>
    </message>
    <message>
        <source>Transcripts are kept until you delete them.</source>
        <translation>Las transcripciones se conservan hasta que las elimines.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <comment>History export format</comment>
        <translation>Texto plano</translation>
    </message>
    <message>
        <source>Quenvo History.%1</source>
        <comment>Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)</comment>
        <translation>Historial de Quenvo.%1</translation>
    </message>
    <message>
        <source>Couldn’t read the history, so nothing was exported. Try again later.</source>
        <translation>No se pudo leer el historial, así que no se ha exportado nada. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>There’s no history to export yet.</source>
        <translation>Todavía no hay historial para exportar.</translation>
    </message>
    <message>
        <source>Couldn’t convert the history to JSON, so nothing was exported.</source>
        <translation>No se pudo convertir el historial a JSON, así que no se ha exportado nada.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>Export failed; %1 is the system&apos;s description</comment>
        <translation>No se pudo guardar el archivo: %1</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>Historial borrado.</translation>
    </message>
    <message>
        <source>Couldn’t clear the history. Your transcripts are still saved; try again.</source>
        <translation>No se pudo borrar el historial. Tus transcripciones siguen guardadas; vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Stop excluding %1</source>
        <translation>Dejar de excluir %1</translation>
    </message>
    <message>
        <source>%1, already excluded</source>
        <translation>%1, ya excluida</translation>
    </message>
    <message>
        <source>Exclude %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A history retention period</extracomment>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years</source>
        <translation>
            <numerusform>%Ln año</numerusform>
            <numerusform>%Ln años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcripts older than %Ln days are removed automatically.</source>
        <extracomment>Retention help text; the count is the number of days transcripts are kept before automatic removal</extracomment>
        <translation>
            <numerusform>Las transcripciones de más de %Ln día se eliminan automáticamente.</numerusform>
            <numerusform>Las transcripciones de más de %Ln días se eliminan automáticamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save your dictation history (%Ln items).</source>
        <extracomment>File dialog message; the count is the number of history items</extracomment>
        <translation>
            <numerusform>Guarda tu historial de dictados (%Ln elemento).</numerusform>
            <numerusform>Guarda tu historial de dictados (%Ln elementos).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln items.</source>
        <extracomment>After a successful export; the count is the number of items</extracomment>
        <translation>
            <numerusform>Se ha exportado %Ln elemento.</numerusform>
            <numerusform>Se han exportado %Ln elementos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryToolbar</name>
    <message>
        <source>Search transcripts</source>
        <translation>Buscar en las transcripciones</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Change how dictations are sorted</source>
        <translation>Cambiar cómo se ordenan los dictados</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export the visible dictations to a file</source>
        <translation>Exportar a un archivo los dictados visibles</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Delete every saved dictation</source>
        <translation>Eliminar todos los dictados guardados</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Borrar todo el historial</translation>
    </message>
</context>
<context>
    <name>HistoryViewModel</name>
    <message>
        <source>No dictations yet</source>
        <translation>Aún no hay dictados</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Your transcribed dictations will appear here once you start dictating. Everything stays on this computer.</source>
        <translation>Tus dictados transcritos aparecerán aquí cuando empieces a dictar. Todo se queda en este ordenador.</translation>
    </message>
    <message>
        <source>No dictations match “%1”.</source>
        <comment>Empty-state message shown in History when no saved dictations match the current search query</comment>
        <translation>Ningún dictado coincide con «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations</source>
        <translation>
            <numerusform>%Ln dictado</numerusform>
            <numerusform>%Ln dictados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations shown</source>
        <translation>
            <numerusform>%Ln dictado mostrado</numerusform>
            <numerusform>%Ln dictados mostrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This permanently deletes all %Ln saved dictations from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>Se eliminará de forma permanente el dictado guardado en este ordenador (%Ln). No se puede deshacer.</numerusform>
            <numerusform>Se eliminarán de forma permanente los %Ln dictados guardados en este ordenador. No se puede deshacer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindowView</name>
    <message>
        <source>History is off</source>
        <translation>El historial está desactivado</translation>
    </message>
    <message>
        <source>Quenvo isn&apos;t saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.</source>
        <translation>Quenvo no está guardando tus dictados. Todo se queda en este ordenador y, ahora mismo, no se conserva nada. Activa el historial en la configuración para revisar aquí los dictados anteriores.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Opens the History &amp; Privacy settings to turn history on</source>
        <translation>Abre la configuración de Historial y privacidad para activar el historial</translation>
    </message>
</context>
<context>
    <name>HomeViewModel</name>
    <message>
        <source>Quenvo needs Microphone and Accessibility access. Audio stays on this computer.</source>
        <translation>Quenvo necesita acceso al micrófono y a la accesibilidad. El audio se queda en este ordenador.</translation>
    </message>
    <message>
        <source>Quenvo needs Microphone access. Audio stays on this computer.</source>
        <translation>Quenvo necesita acceso al micrófono. El audio se queda en este ordenador.</translation>
    </message>
    <message>
        <source>Quenvo needs Accessibility access to type into other apps.</source>
        <translation>Quenvo necesita acceso a la accesibilidad para escribir en otras aplicaciones.</translation>
    </message>
</context>
<context>
    <name>HotkeyPresetCard</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nombre del atajo</translation>
    </message>
    <message>
        <source>Activation mode</source>
        <translation>Modo de activación</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>Pulido con IA</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Modo de inserción</translation>
    </message>
</context>
<context>
    <name>HotkeyStep</name>
    <message>
        <source>Your dictation shortcut</source>
        <translation>Tu atajo de dictado</translation>
    </message>
    <message>
        <source>Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Mantén pulsada esta combinación de teclas en cualquier sitio para dictar y suéltala para insertar. Más adelante podrás personalizarla por completo, y añadir más, en la configuración.</translation>
    </message>
    <message>
        <source>You can change this in Settings → Hotkeys.</source>
        <translation>Puedes cambiarlo en Configuración → Atajos.</translation>
    </message>
    <message>
        <source>Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Pulsa esta combinación de teclas en cualquier sitio para empezar a dictar y vuelve a pulsarla para insertar. Más adelante podrás personalizarla por completo, y añadir más, en la configuración.</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>No primary shortcut configured.</source>
        <translation>No hay ningún atajo principal configurado.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Activar la tecla de cancelación</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add shortcut</source>
        <translation>Añadir atajo</translation>
    </message>
    <message>
        <source>No additional shortcuts yet</source>
        <translation>Aún no hay atajos adicionales</translation>
    </message>
    <message>
        <source>Add one to dictate, for example, formal email in Spanish with a single key.</source>
        <translation>Añade uno para dictar, por ejemplo, correos formales en español con una sola tecla.</translation>
    </message>
</context>
<context>
    <name>JobRow</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>JobRowViewModel</name>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Loading model…</source>
        <translation>Cargando modelo…</translation>
    </message>
    <message>
        <source>Downloading file-transcription model %1% · one-time</source>
        <comment>Queue row while the batch model downloads; %1 is the percentage</comment>
        <translation>Descargando el modelo de transcripción de archivos %1% · solo una vez</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Queue row of a finished file: duration, then transcription speed</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel and remove</source>
        <translation>Cancelar y quitar</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Quitar de la cola</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <comment>Accessible name of a queue row&apos;s cancel button; %1 is the file name</comment>
        <translation>Cancelar %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessible name of a queue row&apos;s remove button; %1 is the file name</comment>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <comment>Accessible name of a queue row&apos;s retry button; %1 is the file name</comment>
        <translation>Reintentar %1</translation>
    </message>
    <message>
        <source>loading the speech model</source>
        <comment>Screen reader state while the already-downloaded model loads into memory before transcription</comment>
        <translation>cargando el modelo de voz</translation>
    </message>
    <message>
        <source>downloading the file-transcription model, %1 percent</source>
        <comment>Screen reader state for the one-time batch model download, with progress percentage</comment>
        <translation>descargando el modelo de transcripción de archivos, %1 por ciento</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <comment>Screen reader state: current transcription phase and progress. First arg is the phase name (e.g. Transcribing), second is the percentage.</comment>
        <translation>%1, %2 por ciento</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Screen reader state for a file that failed to transcribe, with the error message</comment>
        <translation>error, %1</translation>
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
        <translation>Haz clic para grabar un atajo nuevo. Pulsa Esc para cancelar.</translation>
    </message>
</context>
<context>
    <name>LanguageModelSettingsView</name>
    <message>
        <source>Recognition language</source>
        <translation>Idioma de reconocimiento</translation>
    </message>
    <message>
        <source>The English model only transcribes English. Switch to Multilingual above to choose a language.</source>
        <translation>El modelo inglés solo transcribe inglés. Cambia a Multilingüe arriba para elegir un idioma.</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>Dispositivo de entrada del micrófono</translation>
    </message>
    <message>
        <source>Latency and accuracy</source>
        <translation>Latencia y precisión</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Tiempo de inactividad</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Live speech-to-text while you talk (the global hotkey).</source>
        <translation>Voz a texto en directo mientras hablas (el atajo global).</translation>
    </message>
    <message>
        <source>File transcription</source>
        <translation>Transcripción de archivos</translation>
    </message>
    <message>
        <source>Transcribing audio &amp; video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.</source>
        <translation>Transcripción de los archivos de audio y vídeo que sueltas en Transcribir archivo: una descarga aparte que también calcula los tiempos para las etiquetas de hablante.</translation>
    </message>
</context>
<context>
    <name>LanguageStep</name>
    <message>
        <source>What will you speak?</source>
        <translation>¿En qué idioma hablarás?</translation>
    </message>
    <message>
        <source>Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.</source>
        <translation>Elige tu idioma principal. El inglés usa nuestro modelo más rápido y ligero. Cualquier otro idioma pasa al modelo multilingüe; puedes cambiarlo cuando quieras en la configuración.</translation>
    </message>
    <message>
        <source>English, fastest model</source>
        <translation>Inglés, el modelo más rápido</translation>
    </message>
    <message>
        <source>Another language, multilingual model</source>
        <translation>Otro idioma, modelo multilingüe</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Idioma principal</translation>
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
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Salir de Quenvo</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Cancel Dictation</source>
        <translation>Cancelar dictado</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Transcribir archivo…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quenvo Help</source>
        <translation>Ayuda de Quenvo</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Esta página aún no está disponible.</translation>
    </message>
</context>
<context>
    <name>MainWindowViewModel</name>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Main window status while the selected speech model downloads; integer percent complete</comment>
        <translation>Descargando el modelo… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Ready · on-device</source>
        <translation>Listo · en el dispositivo</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Escuchando…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Insertando…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>MediaErrorText</name>
    <message>
        <source>The file is damaged.</source>
        <translation>El archivo está dañado.</translation>
    </message>
    <message>
        <source>The file ends early: it may not have been copied or downloaded completely.</source>
        <translation>El archivo termina antes de tiempo: puede que no se copiara o descargara por completo.</translation>
    </message>
    <message>
        <source>The file&apos;s format or codec isn&apos;t supported.</source>
        <translation>El formato o el códec del archivo no es compatible.</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>The file has no audio stream to transcribe.</source>
        <translation>El archivo no tiene ninguna pista de audio que transcribir.</translation>
    </message>
</context>
<context>
    <name>MicTestCard</name>
    <message>
        <source>Test your microphone</source>
        <translation>Prueba el micrófono</translation>
    </message>
</context>
<context>
    <name>ModelDownloadStatus</name>
    <message>
        <source>Repairing…</source>
        <translation>Reparando…</translation>
    </message>
    <message>
        <source>Repaired: the model&apos;s files were fetched afresh.</source>
        <translation>Reparado: los archivos del modelo se obtuvieron de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair the model: %1</source>
        <translation>No se pudo reparar el modelo: %1</translation>
    </message>
</context>
<context>
    <name>ModelManagerRow</name>
    <message>
        <source>On-device</source>
        <translation>En el dispositivo</translation>
    </message>
    <message>
        <source>Runs fully offline — audio never leaves this computer.</source>
        <translation>Funciona sin conexión: el audio nunca sale de este ordenador.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Whole-file model with word-level timings for speaker labels.</source>
        <translation>Modelo para archivos completos, con tiempos por palabra para las etiquetas de hablante.</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>Compilando</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Reveal the downloaded model files in the file manager.</source>
        <translation>Muestra los archivos del modelo descargado en el gestor de archivos.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Re-verify and re-download any missing model files.</source>
        <translation>Vuelve a verificar y descarga los archivos del modelo que falten.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ModelSegments</name>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Te damos la bienvenida a Quenvo</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go to previous step</source>
        <translation>Ir al paso anterior</translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Speaker diarization</source>
        <translation>Identificación de hablantes</translation>
    </message>
    <message>
        <source>Label who spoke when.</source>
        <translation>Indica quién habló y cuándo.</translation>
    </message>
</context>
<context>
    <name>PerAppProfilesSettingsView</name>
    <message>
        <source>Per-App Profiles</source>
        <translation>Perfiles por aplicación</translation>
    </message>
    <message>
        <source>Override the model, language, insertion and formatting for individual apps.</source>
        <translation>Cambia el modelo, el idioma, la inserción y el formato para aplicaciones concretas.</translation>
    </message>
    <message>
        <source>Add current app</source>
        <translation>Añadir aplicación actual</translation>
    </message>
    <message>
        <source>Create a profile for whichever app is frontmost right now.</source>
        <translation>Crea un perfil para la aplicación que esté en primer plano ahora mismo.</translation>
    </message>
    <message>
        <source>Add a profile for the current frontmost app</source>
        <translation>Añadir un perfil para la aplicación en primer plano</translation>
    </message>
    <message>
        <source>No app profiles yet</source>
        <translation>Aún no hay perfiles de aplicación</translation>
    </message>
    <message>
        <source>Switch to the app you want to customize, then choose “Add current app”.</source>
        <translation>Cambia a la aplicación que quieras personalizar y elige «Añadir aplicación actual».</translation>
    </message>
    <message>
        <source>Any field left on “Inherit” falls back to your global settings or the active shortcut.</source>
        <translation>Los campos en «Heredar» usan tu configuración global o la del atajo activo.</translation>
    </message>
</context>
<context>
    <name>PermissionStep</name>
    <message>
        <source>Insert text</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Place words at your cursor in any app.</source>
        <translation>Coloca las palabras en el cursor de cualquier aplicación.</translation>
    </message>
    <message>
        <source>Global hotkey</source>
        <translation>Atajo global</translation>
    </message>
    <message>
        <source>Trigger dictation from anywhere.</source>
        <translation>Inicia el dictado desde cualquier sitio.</translation>
    </message>
    <message>
        <source>Ask now</source>
        <translation>Preguntar ahora</translation>
    </message>
    <message>
        <source>Ask GNOME now to let Quenvo paste</source>
        <translation>Pedir ahora a GNOME que deje pegar a Quenvo</translation>
    </message>
</context>
<context>
    <name>PermissionsCallout</name>
    <message>
        <source>Finish setup to dictate anywhere</source>
        <translation>Termina la configuración para dictar en cualquier sitio</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Abrir configuración inicial</translation>
    </message>
</context>
<context>
    <name>PolishModelCard</name>
    <message>
        <source>Polish model</source>
        <translation>Modelo de pulido</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>En el dispositivo</translation>
    </message>
    <message>
        <source>Runs fully offline once downloaded.</source>
        <translation>Funciona sin conexión una vez descargado.</translation>
    </message>
    <message>
        <source>AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.</source>
        <translation>El pulido con IA necesita una única descarga para funcionar en este ordenador. Hasta entonces, las transcripciones reciben igualmente la limpieza rápida de formato de arriba.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>PolishSection</name>
    <message>
        <source>AI Polish</source>
        <translation>Pulido con IA</translation>
    </message>
    <message>
        <source>Clean up English transcripts with a private, on-device language model.</source>
        <translation>Limpia las transcripciones en inglés con un modelo de lenguaje privado en el dispositivo.</translation>
    </message>
    <message>
        <source>Enable AI Polish</source>
        <translation>Activar el pulido con IA</translation>
    </message>
    <message>
        <source>Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.</source>
        <translation>Limpia cada transcripción en inglés: resuelve autocorrecciones, quita muletillas y corrige la puntuación. Solo inglés: los demás idiomas no se modifican.</translation>
    </message>
    <message>
        <source>AI Polish isn&apos;t supported on this computer. The fast formatting above still works.</source>
        <translation>El pulido con IA no es compatible con este ordenador. El formato rápido de arriba sigue funcionando.</translation>
    </message>
    <message>
        <source>AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.</source>
        <translation>El pulido con IA solo admite inglés. El dictado en otros idiomas recibe en su lugar la limpieza rápida de formato de arriba.</translation>
    </message>
    <message>
        <source>Your current language isn&apos;t English, so Polish will be skipped until you dictate in English.</source>
        <translation>Tu idioma actual no es el inglés, así que el pulido se omitirá hasta que dictes en inglés.</translation>
    </message>
    <message>
        <source>AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.</source>
        <translation>El pulido con IA sigue tu configuración de comportamiento del modelo: se prepara al iniciar y se descarga de memoria en reposo, igual que el modelo de dictado.</translation>
    </message>
    <message>
        <source>AI Polish runs entirely on-device. Your transcripts never leave this computer.</source>
        <translation>El pulido con IA se ejecuta por completo en el dispositivo. Tus transcripciones nunca salen de este ordenador.</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>El portal del escritorio no respondió.</translation>
    </message>
</context>
<context>
    <name>PresenceGuard</name>
    <message>
        <source>Hide Quenvo from the taskbar and the tray?</source>
        <translation>¿Ocultar Quenvo de la barra de tareas y de la bandeja del sistema?</translation>
    </message>
    <message>
        <source>With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut keeps working, and opening Quenvo again from your applications menu brings this window back.</source>
        <translation>Con ambos desactivados, nada mostrará Quenvo al cerrar esta ventana. Tu atajo de dictado seguirá funcionando y, si vuelves a abrir Quenvo desde el menú de aplicaciones, esta ventana reaparecerá.</translation>
    </message>
</context>
<context>
    <name>PresenceWarning</name>
    <message>
        <source>Hide Both</source>
        <translation>Ocultar ambos</translation>
    </message>
    <message>
        <source>Keep Tray Icon</source>
        <translation>Mantener icono de bandeja</translation>
    </message>
</context>
<context>
    <name>PrimaryShortcutCard</name>
    <message>
        <source>Activation mode</source>
        <translation>Modo de activación</translation>
    </message>
</context>
<context>
    <name>PrivacyBadge</name>
    <message>
        <source>Runs on this processor, on-device and private</source>
        <translation>Se ejecuta en este procesador, en el dispositivo y de forma privada</translation>
    </message>
    <message>
        <source>Audio and transcripts never leave this computer — everything runs on this processor.</source>
        <translation>El audio y las transcripciones nunca salen de este ordenador: todo se ejecuta en este procesador.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
</context>
<context>
    <name>ProfileCard</name>
    <message>
        <source>App name</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>Inherits everything</source>
        <translation>Lo hereda todo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Recognition checkpoint for this app.</source>
        <translation>Modelo de reconocimiento para esta aplicación.</translation>
    </message>
    <message>
        <source>Model override</source>
        <translation>Modelo propio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Only used by the multilingual model.</source>
        <translation>Solo lo usa el modelo multilingüe.</translation>
    </message>
    <message>
        <source>Language override</source>
        <translation>Idioma propio</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Modo de inserción</translation>
    </message>
    <message>
        <source>How text reaches this app.</source>
        <translation>Cómo llega el texto a esta aplicación.</translation>
    </message>
    <message>
        <source>Insert mode override</source>
        <translation>Modo de inserción propio</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>Pulido con IA</translation>
    </message>
    <message>
        <source>Whether clean-up runs after dictation in this app.</source>
        <translation>Si se aplica la limpieza después del dictado en esta aplicación.</translation>
    </message>
    <message>
        <source>Polish override</source>
        <translation>Pulido propio</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>Formato personalizado</translation>
    </message>
</context>
<context>
    <name>Quenvo</name>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Dismiss error</source>
        <translation>Descartar el error</translation>
    </message>
    <message>
        <source>Made with love in Orvesk</source>
        <translation>Hecho con cariño en Orvesk</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texto plano</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>A few quick steps and you&apos;re dictating anywhere.</source>
        <translation>Unos pocos pasos y podrás dictar en cualquier sitio.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>PPM media</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Tiempo ahorrado</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Which microphone to record from. “System default” follows your desktop&apos;s sound settings.</source>
        <translation>Micrófono con el que grabar. «Predeterminado del sistema» sigue la configuración de sonido del escritorio.</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Detección de actividad de voz</translation>
    </message>
    <message>
        <source>Enable VAD</source>
        <translation>Activar VAD</translation>
    </message>
    <message>
        <source>Detect when you&apos;ve stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).</source>
        <translation>Detecta cuándo has dejado de hablar; sirve para terminar el dictado automáticamente tras una pausa (ver «Detener tras silencio» más abajo).</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Threshold for treating audio as speech. Higher is stricter.</source>
        <translation>Umbral para considerar el audio como voz. Cuanto más alto, más estricto.</translation>
    </message>
    <message>
        <source>Auto-stop on silence</source>
        <translation>Detener tras silencio</translation>
    </message>
    <message>
        <source>Finish the dictation automatically after a pause (toggle hotkeys only).</source>
        <translation>Termina el dictado automáticamente tras una pausa (solo atajos en modo alternar).</translation>
    </message>
    <message>
        <source>Silence before stopping</source>
        <translation>Silencio antes de detener</translation>
    </message>
    <message>
        <source>How long to wait after speech ends.</source>
        <translation>Cuánto esperar cuando dejas de hablar.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>More detail helps troubleshoot, but writes more to the log.</source>
        <translation>Más detalle ayuda a resolver problemas, pero escribe más en el registro.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Save an on-device text summary of your settings and status. No audio or transcripts are included.</source>
        <translation>Guarda en el dispositivo un resumen en texto de tu configuración y estado. No incluye audio ni transcripciones.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Reparar modelo</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Restore every Quenvo setting to its original value. This can&apos;t be undone.</source>
        <translation>Devuelve cada ajuste de Quenvo a su valor original. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>The language Quenvo&apos;s interface uses. Changing it relaunches the app.</source>
        <translation>El idioma de la interfaz de Quenvo. Al cambiarlo, la aplicación se reinicia.</translation>
    </message>
    <message>
        <source>Startup &amp; Behavior</source>
        <translation>Inicio y comportamiento</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Open Quenvo automatically when you sign in.</source>
        <translation>Abre Quenvo automáticamente al iniciar sesión.</translation>
    </message>
    <message>
        <source>Show taskbar icon</source>
        <translation>Mostrar en la barra de tareas</translation>
    </message>
    <message>
        <source>Keep Quenvo in the taskbar as well as the tray.</source>
        <translation>Mantiene Quenvo en la barra de tareas además de en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>A subtle chime when a transcript is inserted, and a soft cue when you cancel.</source>
        <translation>Un sonido sutil al insertar una transcripción y un aviso suave al cancelar.</translation>
    </message>
    <message>
        <source>Animate tray icon</source>
        <translation>Animar el icono de la bandeja</translation>
    </message>
    <message>
        <source>Pulse the tray icon while listening.</source>
        <translation>El icono de la bandeja palpita mientras escucha.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Actualizaciones automáticas</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>On-screen HUD</source>
        <translation>Panel flotante</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Where the live dictation HUD appears.</source>
        <translation>Dónde aparece el panel flotante del dictado.</translation>
    </message>
    <message>
        <source>Show waveform</source>
        <translation>Mostrar forma de onda</translation>
    </message>
    <message>
        <source>Display a live audio meter in the HUD while listening.</source>
        <translation>Muestra un medidor de audio en directo en el panel flotante mientras escucha.</translation>
    </message>
    <message>
        <source>Default Dictation</source>
        <translation>Dictado predeterminado</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Modo de inserción</translation>
    </message>
    <message>
        <source>How transcribed text reaches the focused app, unless a preset overrides it.</source>
        <translation>Cómo llega el texto transcrito a la aplicación activa, salvo que un atajo lo cambie.</translation>
    </message>
    <message>
        <source>Can&apos;t read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.</source>
        <comment>Error shown when a dropped/opened file has an unsupported format. The placeholder is the file extension, e.g. txt.</comment>
        <translation>No se puede leer este tipo de archivo (.%1). Prueba con WAV, M4A, MP3, MP4 o MOV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t decode the audio: %1</source>
        <comment>Error shown when the audio file can&apos;t be decoded. The placeholder is the underlying error message.</comment>
        <translation>No se pudo decodificar el audio: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the transcription model: %1</source>
        <comment>Error shown when the transcription model fails to load. The placeholder is the underlying error message.</comment>
        <translation>No se pudo cargar el modelo de transcripción: %1</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error shown when transcription fails. The placeholder is the underlying error message.</comment>
        <translation>Error en la transcripción: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the %1 model: %2</source>
        <comment>Error banner shown when an on-device model fails to load during warm-up. First arg is the model name, second is the underlying error description.</comment>
        <translation>No se pudo cargar el modelo %1: %2</translation>
    </message>
    <message>
        <source>The download did not complete.</source>
        <comment>Fallback detail when a model download ends in an unexpected state.</comment>
        <translation>La descarga no se completó.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the %1 model: %2</source>
        <comment>Error banner shown when a model download fails before warm-up. First arg is the model name, second is the failure detail.</comment>
        <translation>No se pudo descargar el modelo %1: %2</translation>
    </message>
    <message>
        <source>Dictate</source>
        <comment>Sidebar section — main dictation screen</comment>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>History</source>
        <comment>Sidebar section — past transcripts</comment>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Transcribe File</source>
        <comment>Sidebar section — transcribe an audio file</comment>
        <translation>Transcribir archivo</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings section — general</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <comment>Settings section — keyboard shortcuts</comment>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Language &amp; Model</source>
        <comment>Settings section — recognition language and model</comment>
        <translation>Idioma y modelo</translation>
    </message>
    <message>
        <source>Text &amp; Formatting</source>
        <comment>Settings section — text formatting and AI Polish</comment>
        <translation>Texto y formato</translation>
    </message>
    <message>
        <source>Vocabulary &amp; Snippets</source>
        <comment>Settings section — custom words and snippet expansions</comment>
        <translation>Vocabulario y fragmentos</translation>
    </message>
    <message>
        <source>Per-App Profiles</source>
        <comment>Settings section — per-application overrides</comment>
        <translation>Perfiles por aplicación</translation>
    </message>
    <message>
        <source>History &amp; Privacy</source>
        <comment>Settings section — history retention and privacy</comment>
        <translation>Historial y privacidad</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>Settings section — advanced options</comment>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings section — about the app</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Violet</source>
        <comment>Accent theme name — violet (default)</comment>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Ocean</source>
        <comment>Accent theme name — blue</comment>
        <translation>Océano</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Accent theme name — teal/cyan</comment>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Accent theme name — green</comment>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>Rose</source>
        <comment>Accent theme name — pink/rose</comment>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Accent theme name — neutral gray</comment>
        <translation>Grafito</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <comment>Hotkey activation — push-to-talk</comment>
        <translation>Mantener para hablar</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Hotkey activation — press once on/off</comment>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <comment>HUD position</comment>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>HUD position</comment>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>HUD position</comment>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Top center</source>
        <comment>HUD position</comment>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>Near cursor</source>
        <comment>HUD position</comment>
        <translation>Junto al cursor</translation>
    </message>
    <message>
        <source>Insert at cursor</source>
        <comment>Insert mode — type text at the caret</comment>
        <translation>Insertar en el cursor</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <comment>Insert mode — put text on the clipboard</comment>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Insert &amp; copy</source>
        <comment>Insert mode — insert at cursor and copy</comment>
        <translation>Insertar y copiar</translation>
    </message>
    <message>
        <source>English (US)</source>
        <comment>Dictation language name</comment>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <comment>Dictation language name</comment>
        <translation>Inglés (Reino Unido)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Dictation language name</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish (US)</source>
        <comment>Dictation language name</comment>
        <translation>Español (EE. UU.)</translation>
    </message>
    <message>
        <source>French</source>
        <comment>Dictation language name</comment>
        <translation>Francés</translation>
    </message>
    <message>
        <source>French (Canada)</source>
        <comment>Dictation language name</comment>
        <translation>Francés (Canadá)</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>Dictation language name</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <comment>Dictation language name</comment>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <comment>Dictation language name</comment>
        <translation>Portugués (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>Dictation language name</comment>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Dictation language name</comment>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>Dictation language name</comment>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>Dictation language name</comment>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>Dictation language name</comment>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Hindi</source>
        <comment>Dictation language name</comment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>Dictation language name</comment>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>Dictation language name</comment>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>Dictation language name</comment>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <comment>Dictation language name</comment>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>Dictation language name — the Polish language</comment>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Swedish</source>
        <comment>Dictation language name</comment>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>Dictation language name</comment>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <comment>Dictation language name</comment>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Danish</source>
        <comment>Dictation language name</comment>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>Dictation language name</comment>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Finnish</source>
        <comment>Dictation language name</comment>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Croatian</source>
        <comment>Dictation language name</comment>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Slovak</source>
        <comment>Dictation language name</comment>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Chinese (Mandarin)</source>
        <comment>Dictation language name</comment>
        <translation>Chino (mandarín)</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <comment>Dictation language name</comment>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>Dictation language name</comment>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>Dictation language name</comment>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <comment>Dictation language picker — automatically detect the spoken language</comment>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Turbo</source>
        <comment>Latency preset — fastest</comment>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Balanced</source>
        <comment>Latency preset — middle</comment>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Accurate</source>
        <comment>Latency preset — most accurate</comment>
        <translation>Preciso</translation>
    </message>
    <message>
        <source>Snappiest · lowest latency</source>
        <comment>Turbo latency preset detail</comment>
        <translation>Lo más ágil · mínima latencia</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Balanced latency preset detail</comment>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Most accurate · slightly laggier</source>
        <comment>Accurate latency preset detail</comment>
        <translation>Lo más preciso · algo más lento</translation>
    </message>
    <message>
        <source>English (fast)</source>
        <comment>ASR model picker option — English-only model</comment>
        <translation>Inglés (rápido)</translation>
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
        <translation>Solo inglés · menos latencia · descarga más pequeña</translation>
    </message>
    <message>
        <source>Larger download · slightly higher latency</source>
        <comment>Multilingual model tradeoffs blurb</comment>
        <translation>Descarga más grande · algo más de latencia</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Permission name — must match the desktop settings&apos; name for it</comment>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Supervisión de entrada</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>AI Polish (text refine/clean-up) state — disabled</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <comment>AI Polish (text refine/clean-up) state — enabled</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Speech recognition on this computer, by Carnegie Mellon University.</source>
        <translation>Reconocimiento de voz en este ordenador, de la Universidad Carnegie Mellon.</translation>
    </message>
    <message>
        <source>The US English acoustic model and pronunciation dictionary.</source>
        <translation>El modelo acústico y el diccionario de pronunciación del inglés de EE. UU.</translation>
    </message>
    <message>
        <source>Voice-activity detection that ends a dictation after silence.</source>
        <translation>Detección de actividad de voz que termina un dictado tras un silencio.</translation>
    </message>
    <message>
        <source>Runs the voice-activity model.</source>
        <translation>Ejecuta el modelo de actividad de voz.</translation>
    </message>
    <message>
        <source>Runs the AI Polish language model on this computer.</source>
        <translation>Ejecuta en este ordenador el modelo de lenguaje del pulido con IA.</translation>
    </message>
    <message>
        <source>The language model AI Polish downloads when you turn it on.</source>
        <translation>El modelo de lenguaje que descarga el pulido con IA al activarlo.</translation>
    </message>
    <message>
        <source>Model card</source>
        <translation>Ficha del modelo</translation>
    </message>
    <message>
        <source>The windows, pages and controls.</source>
        <translation>Las ventanas, páginas y controles.</translation>
    </message>
    <message>
        <source>Coroutines on the Qt event loop.</source>
        <translation>Corrutinas sobre el bucle de eventos de Qt.</translation>
    </message>
    <message>
        <source>Decodes the audio and video files you transcribe.</source>
        <translation>Decodifica los archivos de audio y vídeo que transcribes.</translation>
    </message>
    <message>
        <source>Keeps your dictation history.</source>
        <translation>Guarda tu historial de dictados.</translation>
    </message>
    <message>
        <source>Text rules and number formatting for every language.</source>
        <translation>Reglas de texto y formato de números para cada idioma.</translation>
    </message>
    <message>
        <source>Tells whether a text is English before AI Polish rewrites it.</source>
        <translation>Detecta si un texto está en inglés antes de que el pulido con IA lo reescriba.</translation>
    </message>
    <message>
        <source>Microphone capture, cue sounds and playback.</source>
        <translation>Captura del micrófono, sonidos de aviso y reproducción.</translation>
    </message>
    <message>
        <source>Reads and writes kept recordings.</source>
        <translation>Lee y escribe las grabaciones guardadas.</translation>
    </message>
    <message>
        <source>Resamples audio for the speech models.</source>
        <translation>Remuestrea el audio para los modelos de voz.</translation>
    </message>
    <message>
        <source>Downloads models and reads the release feed.</source>
        <translation>Descarga modelos y lee el canal de versiones.</translation>
    </message>
    <message>
        <source>Recognises password fields so Quenvo never types into them.</source>
        <translation>Reconoce los campos de contraseña para que Quenvo nunca escriba en ellos.</translation>
    </message>
    <message>
        <source>Global shortcuts and the paste into other applications.</source>
        <translation>Atajos globales y pegado en otras aplicaciones.</translation>
    </message>
    <message>
        <source>The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings.</source>
        <translation>El sistema de objetos en el que se basa la biblioteca de accesibilidad, y los ajustes de atajos de teclado de GNOME.</translation>
    </message>
    <message>
        <source>Reads and writes settings and exports.</source>
        <translation>Lee y escribe la configuración y las exportaciones.</translation>
    </message>
    <message>
        <source>The interface&apos;s typeface.</source>
        <translation>La tipografía de la interfaz.</translation>
    </message>
    <message>
        <source>The interface&apos;s symbols.</source>
        <translation>Los símbolos de la interfaz.</translation>
    </message>
    <message>
        <source> and </source>
        <comment>Joins licence names in an acknowledgement&apos;s accessibility label</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>%1, licensed under %2</source>
        <comment>Accessibility label of an acknowledgement: the work, then its licences</comment>
        <translation>%1, con licencia %2</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <comment>Transcription phase: decoding the file to audio before recognition</comment>
        <translation>Preparando el audio</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <comment>Transcription phase: the speech-recognition pass</comment>
        <translation>Transcribiendo</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <comment>Transcription phase: speaker diarization</comment>
        <translation>Identificando hablantes</translation>
    </message>
    <message>
        <source>%1× real-time</source>
        <comment>Transcription speed shown as a multiple of real-time playback, e.g. 3.2× real-time</comment>
        <translation>%1× tiempo real</translation>
    </message>
    <message>
        <source>Allow the microphone</source>
        <translation>Permitir el micrófono</translation>
    </message>
    <message>
        <source>So Quenvo can hear you. Audio never leaves this computer.</source>
        <translation>Para que Quenvo pueda oírte. El audio nunca sale de este ordenador.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Permitir la accesibilidad</translation>
    </message>
    <message>
        <source>To insert text and detect your global shortcut.</source>
        <translation>Para insertar texto y detectar tu atajo global.</translation>
    </message>
    <message>
        <source>Download the model</source>
        <translation>Descargar el modelo</translation>
    </message>
    <message>
        <source>Try your first dictation</source>
        <translation>Prueba tu primer dictado</translation>
    </message>
    <message>
        <source>Focus any text field, press your shortcut, and speak.</source>
        <translation>Sitúate en cualquier campo de texto, pulsa tu atajo y habla.</translation>
    </message>
    <message>
        <source>%1 runs locally on this processor.</source>
        <comment>%1 is the speech model&apos;s name; the model runs on this computer, not online</comment>
        <translation>%1 se ejecuta en local en este procesador.</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>Dictation status word</comment>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Dictation status word</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Escuchando…</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Listo cuando quieras</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Iniciar dictado</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Detener dictado</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Iniciar dictado</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Atajo %1</translation>
    </message>
    <message>
        <source>to start and stop</source>
        <translation>para iniciar y detener</translation>
    </message>
    <message>
        <source>and hold to talk</source>
        <translation>y mantén para hablar</translation>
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
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <comment>The multilingual speech model, short label</comment>
        <translation>Multilingüe</translation>
    </message>
    <message>
        <source>Speak — the bar should move.</source>
        <translation>Habla: la barra debería moverse.</translation>
    </message>
    <message>
        <source>Confirm Quenvo can hear you before dictating.</source>
        <translation>Comprueba que Quenvo te oye antes de dictar.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <comment>Word count of a recent dictation</comment>
        <translation>
            <numerusform>%Ln palabra</numerusform>
            <numerusform>%Ln palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Puliendo</translation>
    </message>
    <message>
        <source>Warming up</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transcribiendo</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Insertando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name</comment>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Preparando el modelo…</translation>
    </message>
    <message>
        <source>Listening…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Escuchando…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Insertando…</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Accessibility value of an empty transcript</comment>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Cancel dictation</source>
        <extracomment>HUD button</extracomment>
        <translation>Cancelar dictado</translation>
    </message>
    <message>
        <source>Stop and insert</source>
        <extracomment>HUD button</extracomment>
        <translation>Detener e insertar</translation>
    </message>
    <message>
        <source>Language %1</source>
        <comment>HUD language chip, accessibility label</comment>
        <translation>Idioma %1</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <comment>Model download status in diagnostics; %1 is the percent complete</comment>
        <translation>descargando %1&#xa0;%</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <comment>Model download failure status in diagnostics; %1 is the error message</comment>
        <translation>error (%1)</translation>
    </message>
    <message>
        <source>Capitalize sentence starts and the word “I”.</source>
        <translation>Pone en mayúscula el inicio de las frases y la palabra inglesa «I».</translation>
    </message>
    <message>
        <source>Tidy spacing around commas, periods and quotes.</source>
        <translation>Ordena los espacios alrededor de comas, puntos y comillas.</translation>
    </message>
    <message>
        <source>Convert spoken numbers to digits where it reads better.</source>
        <translation>Convierte los números dictados en cifras cuando se lee mejor.</translation>
    </message>
    <message>
        <source>Drop “um”, “uh” and similar disfluencies.</source>
        <translation>Elimina «eh», «mmm» y muletillas parecidas.</translation>
    </message>
    <message>
        <source>Actual size on disk.</source>
        <translation>Tamaño real en disco.</translation>
    </message>
    <message>
        <source>Approximate download size.</source>
        <translation>Tamaño aproximado de la descarga.</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Polish model chip; the value is the whole percent done</comment>
        <translation>Descargando %1&#xa0;%</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>No descargado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <comment>Polish model download; the values are the whole percent done and the approximate size</comment>
        <translation>%1&#xa0;% de %2</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Remove profile for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Quitar el perfil de %1</translation>
    </message>
    <message>
        <source>Use custom formatting for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Usar formato personalizado para %1</translation>
    </message>
    <message>
        <source>Inherit</source>
        <comment>Profile override picker — use the global setting</comment>
        <translation>Heredar</translation>
    </message>
    <message>
        <source>Smart capitalization</source>
        <translation>Mayúsculas inteligentes</translation>
    </message>
    <message>
        <source>Punctuation clean-up</source>
        <translation>Limpieza de puntuación</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formato de números</translation>
    </message>
    <message>
        <source>Filler-word removal</source>
        <translation>Eliminación de muletillas</translation>
    </message>
    <message>
        <source>Inherits all global settings</source>
        <translation>Hereda toda la configuración global</translation>
    </message>
    <message>
        <source>Overrides: %1</source>
        <comment>The list of overridden settings of an app profile</comment>
        <translation>Cambia: %1</translation>
    </message>
    <message>
        <source>Custom — %1</source>
        <comment>Summary of which custom formatting passes are enabled for an app profile; the value is a list of enabled pass names</comment>
        <translation>Personalizado: %1</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <comment>Default label for an identified speaker in diarized transcription. The placeholder is the speaker number, e.g. Speaker 1.</comment>
        <translation>Hablante %1</translation>
    </message>
    <message>
        <source>The %1 model files are missing and could not be downloaded.</source>
        <comment>Error shown when a model&apos;s files could not be downloaded. %@ is the latency preset&apos;s display name.</comment>
        <translation>Faltan los archivos del modelo %1 y no se pudieron descargar.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual (%Ln languages)</source>
        <comment>ASR model picker option — multilingual model</comment>
        <translation>
            <numerusform>Multilingüe (%Ln idioma)</numerusform>
            <numerusform>Multilingüe (%Ln idiomas)</numerusform>
        </translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Fastest, smallest model. Lowest latency.</source>
        <translation>El modelo más rápido y ligero. Mínima latencia.</translation>
    </message>
    <message>
        <source>Another language</source>
        <translation>Otro idioma</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Idioma principal</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>En el dispositivo</translation>
    </message>
    <message>
        <source>About %1 MB · %2</source>
        <comment>Model size in megabytes, then the model&apos;s trade-offs</comment>
        <translation>Unos %1&#xa0;MB · %2</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <comment>Model download state</comment>
        <translation>No descargado</translation>
    </message>
    <message>
        <source>Downloading</source>
        <comment>Model download state</comment>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model download state</comment>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Model download state</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Model download state</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Whole download percentage</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Downloading model, %1 percent</source>
        <translation>Descargando el modelo, %1 por ciento</translation>
    </message>
    <message>
        <source>Dictation shortcut: %1</source>
        <translation>Atajo de dictado: %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>Onboarding step short title</comment>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Onboarding step short title</comment>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Onboarding step short title</comment>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Onboarding step short title</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <comment>Onboarding step short title</comment>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>Onboarding step short title</comment>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Try it</source>
        <comment>Onboarding step short title</comment>
        <translation>Pruébalo</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Onboarding step counter, after the step number</comment>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Step %1 of %2, %3</source>
        <translation>Paso %1 de %2, %3</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Empezar a dictar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <source>Finish setup and start using Quenvo</source>
        <translation>Terminar la configuración y empezar a usar Quenvo</translation>
    </message>
    <message>
        <source>Continue to next step</source>
        <translation>Continuar al siguiente paso</translation>
    </message>
    <message>
        <source>Skip this step and continue</source>
        <translation>Omitir este paso y continuar</translation>
    </message>
    <message>
        <source>Dictation needs microphone access</source>
        <translation>El dictado necesita acceso al micrófono</translation>
    </message>
    <message>
        <source>Text won&apos;t insert without Accessibility</source>
        <translation>Sin accesibilidad no se puede insertar texto</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Activar la accesibilidad</translation>
    </message>
    <message>
        <source>To hear and transcribe your speech. Audio never leaves this computer.</source>
        <comment>Why microphone access is needed</comment>
        <translation>Para oír y transcribir lo que dices. El audio nunca sale de este ordenador.</translation>
    </message>
    <message>
        <source>Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you&apos;re using, and to listen for your global hotkey from anywhere.</source>
        <translation>Quenvo usa la accesibilidad para dos cosas: escribir el texto transcrito en la aplicación que estés usando y detectar tu atajo global desde cualquier sitio.</translation>
    </message>
    <message>
        <source>Microphone access</source>
        <translation>Acceso al micrófono</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Acceso a la accesibilidad</translation>
    </message>
    <message>
        <source>Granted</source>
        <comment>Permission status</comment>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>No sound server</source>
        <comment>Permission status</comment>
        <translation>Sin servidor de sonido</translation>
    </message>
    <message>
        <source>Denied</source>
        <comment>Permission status</comment>
        <translation>Denegado</translation>
    </message>
    <message>
        <source>Not yet granted</source>
        <comment>Permission status</comment>
        <translation>Aún no concedido</translation>
    </message>
    <message>
        <source>No microphone</source>
        <comment>Permission status</comment>
        <translation>Sin micrófono</translation>
    </message>
    <message>
        <source>Restricted</source>
        <comment>Permission status</comment>
        <translation>Restringido</translation>
    </message>
    <message>
        <source>Permission status: %1</source>
        <translation>Estado del permiso: %1</translation>
    </message>
    <message>
        <source>Microphone access granted — you&apos;re all set.</source>
        <translation>Acceso al micrófono concedido: todo listo.</translation>
    </message>
    <message>
        <source>Accessibility enabled — Quenvo can type for you.</source>
        <translation>Accesibilidad activada: Quenvo puede escribir por ti.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Solicitando…</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Permitir micrófono</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>Solicitar acceso</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>Abrir configuración de accesibilidad</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configuración de sonido</translation>
    </message>
    <message>
        <source>No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or “pulseaudio --start”), then come back here.</source>
        <translation>No hay ningún servidor de sonido en marcha. Inícialo con «systemctl --user start pipewire-pulse» (o «pulseaudio --start») y vuelve aquí.</translation>
    </message>
    <message>
        <source>Your sound server lists no microphone. Plug one in or turn it on in your desktop&apos;s sound settings, then come back here.</source>
        <translation>Tu servidor de sonido no muestra ningún micrófono. Conecta uno o actívalo en la configuración de sonido del escritorio y vuelve aquí.</translation>
    </message>
    <message>
        <source>If the status stays off, turn on assistive technologies in your desktop&apos;s accessibility settings. The status above updates automatically once you do.</source>
        <translation>Si el estado sigue desactivado, activa las tecnologías de asistencia en la configuración de accesibilidad del escritorio. El estado de arriba se actualizará solo.</translation>
    </message>
    <message>
        <source>Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session on your login screen.</source>
        <translation>Los atajos globales necesitan una sesión X11 y esta no la ofrece. Elige una sesión «X11» o «Xorg» en la pantalla de inicio.</translation>
    </message>
    <message>
        <source>Hold %1 and speak into the box below</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Mantén pulsado %1 y habla en el cuadro de abajo</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <translation>Preparando el modelo…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>Listening… keep speaking, then release the key.</source>
        <translation>Escuchando… sigue hablando y luego suelta la tecla.</translation>
    </message>
    <message>
        <source>Ready when you are.</source>
        <translation>Listo cuando quieras.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Pick the speech engine. Only one checkpoint is ever loaded at a time.</source>
        <translation>Elige el motor de voz. Solo se carga un modelo a la vez.</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Idioma de reconocimiento</translation>
    </message>
    <message>
        <source>Latency &amp; accuracy</source>
        <translation>Latencia y precisión</translation>
    </message>
    <message>
        <source>Trade response speed for transcription accuracy.</source>
        <translation>Equilibra la rapidez de respuesta y la precisión de la transcripción.</translation>
    </message>
    <message>
        <source>Model behavior</source>
        <translation>Comportamiento del modelo</translation>
    </message>
    <message>
        <source>Warm up on launch</source>
        <translation>Preparar al iniciar</translation>
    </message>
    <message>
        <source>Load the active model at startup so your first dictation is instant.</source>
        <translation>Carga el modelo activo al iniciar para que tu primer dictado sea inmediato.</translation>
    </message>
    <message>
        <source>Unload when idle</source>
        <translation>Descargar de memoria en reposo</translation>
    </message>
    <message>
        <source>Free memory by releasing the model after a period of inactivity.</source>
        <translation>Libera memoria soltando el modelo tras un periodo de inactividad.</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Tiempo de inactividad</translation>
    </message>
    <message>
        <source>Minutes of inactivity before the model is unloaded.</source>
        <translation>Minutos de inactividad antes de descargar el modelo de memoria.</translation>
    </message>
    <message>
        <source>Model manager</source>
        <translation>Gestor de modelos</translation>
    </message>
    <message>
        <source>Models download once and run fully on-device — audio never leaves this computer.</source>
        <translation>Los modelos se descargan una vez y funcionan por completo en el dispositivo: el audio nunca sale de este ordenador.</translation>
    </message>
    <message>
        <source>The %1 model isn&apos;t downloaded yet — downloading it now. Watch the progress in Settings → Language &amp; Model and try again once it&apos;s ready.</source>
        <comment>Error banner when dictation starts before the speech model was downloaded. %1 is the model name.</comment>
        <translation>El modelo %1 aún no está descargado: se está descargando ahora. Sigue el progreso en Configuración → Idioma y modelo y vuelve a intentarlo cuando esté listo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the %1 model: %2</source>
        <comment>Error banner shown when the on-device speech model fails to initialize. First arg is the model name, second is the underlying error description.</comment>
        <translation>No se pudo preparar el modelo %1: %2</translation>
    </message>
    <message>
        <source>Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when finishing a dictation session fails after live text was shown. Arg is the underlying error description.</comment>
        <translation>Error en la transcripción: %1 El texto mostrado hasta ahora está en el portapapeles; pégalo con Ctrl+V.</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error banner shown when finishing a dictation session fails. Arg is the underlying error description.</comment>
        <translation>Error en la transcripción: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when text could not be inserted into the target app. First arg is the app name, second is the failure reason.</comment>
        <translation>No se pudo insertar en %1 (%2). Tu texto está en el portapapeles; pégalo con Ctrl+V.</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2).</source>
        <comment>Error banner shown when text could neither be inserted into the target app nor put on the clipboard. First arg is the app name, second is the failure reason.</comment>
        <translation>No se pudo insertar en %1 (%2).</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a live dictation session hits an engine error. Arg is the error message.</comment>
        <translation>Error de transcripción: %1</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a mid-session engine error occurs without an active session. Arg is the error message.</comment>
        <translation>Error de transcripción: %1</translation>
    </message>
    <message>
        <source>The model is still downloading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: its files are being downloaded or prepared.</comment>
        <translation>El modelo aún se está descargando.</translation>
    </message>
    <message>
        <source>The model is loading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: the model is being loaded into memory.</comment>
        <translation>El modelo se está cargando.</translation>
    </message>
    <message>
        <source>The model is in use by the dictation running now.</source>
        <comment>Why a model&apos;s Delete button is unavailable: a dictation is using the model.</comment>
        <translation>El dictado en curso está usando el modelo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the %1 model: %2</source>
        <comment>Error banner when a model can&apos;t be deleted now. %1 is the model name, %2 the reason.</comment>
        <translation>No se pudo eliminar el modelo %1: %2</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Modelo solo en inglés</translation>
    </message>
    <message>
        <source>Choose the language you speak.</source>
        <comment>Help under the recognition language; this recogniser can&apos;t detect the language by itself</comment>
        <translation>Elige el idioma en el que hablas.</translation>
    </message>
    <message>
        <source>Switch to the multilingual model to change the language</source>
        <translation>Cambia al modelo multilingüe para cambiar el idioma</translation>
    </message>
    <message>
        <source>Select the language for the multilingual model</source>
        <translation>Elige el idioma del modelo multilingüe</translation>
    </message>
    <message>
        <source>%1 ms chunk</source>
        <comment>Latency preset chip; audio chunk size in milliseconds</comment>
        <translation>Bloques de %1 ms</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Idle timeout in minutes</comment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <comment>Approximate model download size in megabytes</comment>
        <translation>≈ %1&#xa0;MB</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model download progress chip; integer percent complete</comment>
        <translation>Descargando %1&#xa0;%</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>Compilando</translation>
    </message>
    <message>
        <source>%1 of ≈ %2 MB</source>
        <comment>Download progress caption: percent done of the approximate size</comment>
        <translation>%1 de ≈ %2&#xa0;MB</translation>
    </message>
    <message>
        <source>downloading, %1 percent</source>
        <comment>Accessibility status; download progress percent</comment>
        <translation>descargando, %1 por ciento</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Accessibility status; %1 is why the model failed</comment>
        <translation>error, %1</translation>
    </message>
    <message>
        <source>not downloaded, approximately %1 megabytes</source>
        <comment>Accessibility status; model not downloaded, approximate size in megabytes</comment>
        <translation>no descargado, unos %1 megabytes</translation>
    </message>
    <message>
        <source>compiling</source>
        <comment>Accessibility status of a model</comment>
        <translation>compilando</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>Accessibility status of a model</comment>
        <translation>listo</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model card pill while a downloaded checkpoint is compiled/verified</comment>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model card pill while its checkpoint downloads; integer percent complete</comment>
        <translation>Descargando %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warming</source>
        <comment>Model card pill while an on-disk model loads into memory</comment>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Loaded</source>
        <comment>Model card pill when the engine confirms this model is resident</comment>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <comment>Model card hint when no such model can be downloaded</comment>
        <translation>Aún no disponible</translation>
    </message>
    <message>
        <source>≈ %1 MB download</source>
        <comment>Model card hint when the checkpoint isn&apos;t downloaded yet; approximate size in megabytes</comment>
        <translation>Descarga de ≈ %1&#xa0;MB</translation>
    </message>
    <message>
        <source>file transcription</source>
        <comment>Which model a button acts on</comment>
        <translation>transcripción de archivos</translation>
    </message>
    <message>
        <source>dictation</source>
        <comment>Which model a button acts on</comment>
        <translation>dictado</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>A model button&apos;s accessible name: the button, the model, its use</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Installed from this computer&apos;s pocketsphinx-en-us package: nothing is downloaded.</source>
        <comment>Where the English model comes from when the system package is installed</comment>
        <translation>Instalado desde el paquete pocketsphinx-en-us de este ordenador: no se descarga nada.</translation>
    </message>
    <message>
        <source>Not available yet: no multilingual model for this recogniser is published on the model hub, so its download fails.</source>
        <comment>Why the multilingual model can&apos;t be downloaded from the public model hub</comment>
        <translation>Aún no disponible: no hay ningún modelo multilingüe publicado para este reconocedor en el repositorio de modelos, así que la descarga falla.</translation>
    </message>
    <message>
        <source>Downloaded from the model hub at %1.</source>
        <comment>Where a model comes from; %1 is the hub&apos;s address</comment>
        <translation>Descargado del repositorio de modelos en %1.</translation>
    </message>
    <message>
        <source>This recogniser can&apos;t tell languages apart: Auto-detect uses the general multilingual model.</source>
        <comment>Note under the recognition language when Auto-detect is chosen</comment>
        <translation>Este reconocedor no distingue idiomas: la detección automática usa el modelo multilingüe general.</translation>
    </message>
    <message>
        <source>%1 is recognised with the multilingual model for Latin-script languages.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 se reconoce con el modelo multilingüe para idiomas de escritura latina.</translation>
    </message>
    <message>
        <source>%1 is recognised with the general multilingual model.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 se reconoce con el modelo multilingüe general.</translation>
    </message>
    <message>
        <source>That model isn&apos;t published yet, so dictation in this language can&apos;t run.</source>
        <comment>Added to the recognition-language note while no multilingual model exists</comment>
        <translation>Ese modelo aún no está publicado, así que no se puede dictar en este idioma.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>Pulido con IA</translation>
    </message>
    <message>
        <source>Push-to-Talk</source>
        <translation>Pulsar para hablar</translation>
    </message>
    <message>
        <source>The main shortcut you&apos;ll use everywhere. Hold or toggle to dictate.</source>
        <translation>El atajo principal que usarás en todas partes. Mantenlo pulsado o actívalo y desactívalo para dictar.</translation>
    </message>
    <message>
        <source>Cancel Key</source>
        <translation>Tecla de cancelación</translation>
    </message>
    <message>
        <source>Discard the current dictation without inserting anything.</source>
        <translation>Descarta el dictado en curso sin insertar nada.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Activar la tecla de cancelación</translation>
    </message>
    <message>
        <source>Press during dictation to throw away the transcript.</source>
        <translation>Púlsala durante el dictado para descartar la transcripción.</translation>
    </message>
    <message>
        <source>Additional Shortcuts</source>
        <translation>Atajos adicionales</translation>
    </message>
    <message>
        <source>Bind extra keys to specific models, languages, or insert modes.</source>
        <translation>Asigna teclas extra a modelos, idiomas o modos de inserción concretos.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the window menu.</source>
        <comment>%1 is a key combination</comment>
        <translation>En muchos escritorios, %1 abre el menú de la ventana.</translation>
    </message>
    <message>
        <source>On many desktops %1 switches between windows.</source>
        <comment>%1 is a key combination</comment>
        <translation>En muchos escritorios, %1 cambia entre ventanas.</translation>
    </message>
    <message>
        <source>On many desktops %1 closes the window.</source>
        <comment>%1 is a key combination</comment>
        <translation>En muchos escritorios, %1 cierra la ventana.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the run dialog.</source>
        <comment>%1 is a key combination</comment>
        <translation>En muchos escritorios, %1 abre el diálogo Ejecutar.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens a terminal.</source>
        <comment>%1 is a key combination</comment>
        <translation>En muchos escritorios, %1 abre un terminal.</translation>
    </message>
    <message>
        <source>On many desktops %1 locks the screen.</source>
        <comment>%1 is a key combination</comment>
        <translation>En muchos escritorios, %1 bloquea la pantalla.</translation>
    </message>
    <message>
        <source>On many desktops %1 logs you out.</source>
        <comment>%1 is a key combination</comment>
        <translation>En muchos escritorios, %1 cierra la sesión.</translation>
    </message>
    <message>
        <source>Another application already uses %1, so it can&apos;t start dictation.</source>
        <comment>%1 is a key combination such as Alt+Space</comment>
        <translation>Otra aplicación ya usa %1, así que no puede iniciar el dictado.</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Activar %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Bajar %1</translation>
    </message>
    <message>
        <source>Shortcut conflict: %1</source>
        <comment>%1 is the conflict warning</comment>
        <translation>Conflicto de atajos: %1</translation>
    </message>
    <message>
        <source>%1 shortcut</source>
        <comment>Screen-reader label for a custom shortcut&apos;s recorder; %1 is the shortcut&apos;s name</comment>
        <translation>Atajo «%1»</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Clic para grabar atajo</translation>
    </message>
    <message>
        <source>Reset %1 to default</source>
        <comment>%1 is the spoken name of a shortcut</comment>
        <translation>Restablecer %1 al valor predeterminado</translation>
    </message>
    <message>
        <source>Same shortcut as “%1”.</source>
        <comment>Conflict warning shown when two shortcuts share the same key combo; %1 is the other shortcut&apos;s name</comment>
        <translation>Mismo atajo que «%1».</translation>
    </message>
    <message>
        <source>Same as the Cancel key.</source>
        <translation>Igual que la tecla de cancelación.</translation>
    </message>
    <message>
        <source>Heads up: this key won&apos;t type normally while it&apos;s your shortcut.</source>
        <translation>Aviso: mientras sea tu atajo, esta tecla no escribirá con normalidad.</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>Default name for a newly added shortcut; %1 is its sequence number</comment>
        <translation>Atajo %1</translation>
    </message>
    <message>
        <source>Inherit (global)</source>
        <translation>Heredar (global)</translation>
    </message>
    <message>
        <source>Inherit (default)</source>
        <translation>Heredar (predeterminado)</translation>
    </message>
    <message>
        <source>Hold the key to dictate; release to insert.</source>
        <translation>Mantén pulsada la tecla para dictar; suéltala para insertar.</translation>
    </message>
    <message>
        <source>Press once to start, press again to stop.</source>
        <translation>Pulsa una vez para empezar y otra vez para terminar.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual model, %Ln languages.</source>
        <comment>Onboarding card for any language but English</comment>
        <translation>
            <numerusform>Modelo multilingüe, %Ln idioma.</numerusform>
            <numerusform>Modelo multilingüe, %Ln idiomas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Activate to record a new keyboard shortcut.</source>
        <comment>%1 is the shortcut&apos;s combination, or that it is recording</comment>
        <translation>%1. Actívalo para grabar un atajo de teclado nuevo.</translation>
    </message>
    <message>
        <source>Unknown app ID</source>
        <translation>ID de aplicación desconocido</translation>
    </message>
    <message>
        <source>Download (%1)</source>
        <comment>Polish model button; %1 is the download size, such as ≈ 1.83 GB</comment>
        <translation>Descargar (%1)</translation>
    </message>
    <message>
        <source>Quenvo&apos;s own window was in front, so your text is on the clipboard. Click where it should go in another app and paste it with Ctrl+V.</source>
        <comment>Banner after a dictation started while Quenvo&apos;s window had the focus and no other app was used before.</comment>
        <translation>La ventana de Quenvo estaba delante, así que tu texto está en el portapapeles. Haz clic donde deba ir en otra aplicación y pégalo con Ctrl+V.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <comment>Dictation status word</comment>
        <translation>No está listo</translation>
    </message>
    <message>
        <source>Something needs fixing</source>
        <comment>Home headline while a lasting problem is shown</comment>
        <translation>Hay algo que corregir</translation>
    </message>
    <message>
        <source>The %1 model couldn&apos;t be installed: %2</source>
        <comment>Status and banner when the dictation model&apos;s install failed. %1 is the model name, %2 the reason.</comment>
        <translation>No se pudo instalar el modelo %1: %2</translation>
    </message>
    <message>
        <source>The disk is full: this needs %1 more, and only %2 are free in %3. Free some space, then try again.</source>
        <comment>%1 and %2 are sizes such as 38 MB, %3 a folder</comment>
        <translation>El disco está lleno: esto necesita %1 más y solo quedan %2 libres en %3. Libera espacio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Bind each shortcut to run the first command when the keys go down and the second when they come up:</source>
        <translation>En este escritorio, los atajos llegan a Quenvo mediante los propios atajos de teclado del compositor. Asigna cada atajo para que ejecute el primer comando al pulsar las teclas y el segundo al soltarlas:</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Add these lines to %1 and reload the configuration:</source>
        <translation>En este escritorio, los atajos llegan a Quenvo mediante los propios atajos de teclado del compositor. Añade estas líneas a %1 y vuelve a cargar la configuración:</translation>
    </message>
    <message>
        <source>A shortcut press has reached Quenvo since it started.</source>
        <translation>Una pulsación de atajo ha llegado a Quenvo desde que se inició.</translation>
    </message>
    <message>
        <source>No shortcut press has reached Quenvo since it started.</source>
        <translation>Ninguna pulsación de atajo ha llegado a Quenvo desde que se inició.</translation>
    </message>
    <message>
        <source>Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.</source>
        <translation>Quenvo asigna la tecla de cancelar mientras dictas y la libera después.</translation>
    </message>
    <message>
        <source>The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.</source>
        <translation>La tecla de cancelar solo funciona en sway, Hyprland y river, donde Quenvo puede asignarla mientras dictas.</translation>
    </message>
    <message>
        <source>In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.</source>
        <translation>En esta sesión, los atajos solo llegan a Quenvo mientras una aplicación X11 (XWayland) tiene el foco.</translation>
    </message>
    <message>
        <source>This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the tray, or log in to an X11 session.</source>
        <translation>Esta sesión no ofrece a Quenvo ninguna forma de vigilar los atajos globales. Dicta desde la ventana o la bandeja, o inicia una sesión X11.</translation>
    </message>
    <message>
        <source>Global shortcuts work only while an X11 (XWayland) application has the focus.</source>
        <comment>Session notice sentence</comment>
        <translation>Los atajos globales solo funcionan mientras una aplicación X11 (XWayland) tiene el foco.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work.</source>
        <comment>Session notice sentence</comment>
        <translation>Los atajos globales no funcionan.</translation>
    </message>
    <message>
        <source>Pasting reaches only X11 (XWayland) applications; for the others the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>El pegado solo llega a las aplicaciones X11 (XWayland); para las demás, el texto queda en el portapapeles.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard. The text is put on the clipboard for you to paste.</source>
        <comment>Session notice sentence</comment>
        <translation>No se puede pegar texto en las aplicaciones: el compositor no ofrece un teclado virtual. El texto se deja en el portapapeles para que lo pegues.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard.</source>
        <comment>Session notice sentence</comment>
        <translation>No se puede pegar texto en las aplicaciones: el compositor no ofrece un teclado virtual.</translation>
    </message>
    <message>
        <source>Quenvo cannot use the clipboard: the compositor offers no clipboard access (data control). Dictated text stays in the history.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo no puede usar el portapapeles: el compositor no ofrece acceso a él (data control). El texto dictado queda en el historial.</translation>
    </message>
    <message>
        <source>Per-app profiles recognise only X11 (XWayland) applications.</source>
        <comment>Session notice sentence</comment>
        <translation>Los perfiles por aplicación solo reconocen aplicaciones X11 (XWayland).</translation>
    </message>
    <message>
        <source>Quenvo cannot tell which application has the focus, so per-app profiles do not apply.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo no puede saber qué aplicación tiene el foco, así que los perfiles por aplicación no se aplican.</translation>
    </message>
    <message>
        <source>The floating display is not shown during dictation.</source>
        <comment>Session notice sentence</comment>
        <translation>La pantalla flotante no se muestra durante el dictado.</translation>
    </message>
    <message>
        <source>In this session (%1): %2</source>
        <comment>Session notice; %1 is the desktop&apos;s name and the session type, e.g. sway, Wayland; %2 lists what does not work, in sentences</comment>
        <translation>En esta sesión (%1): %2</translation>
    </message>
    <message>
        <source>KDE Plasma holds Quenvo&apos;s shortcuts. Change them in System Settings → Shortcuts → Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.</source>
        <translation>KDE Plasma gestiona los atajos de Quenvo. Cámbialos en Preferencias del sistema → Accesos rápidos → Quenvo; Plasma conserva tu elección. Un atajo grabado aquí se entrega a Plasma como uno nuevo.</translation>
    </message>
    <message>
        <source>Asking Plasma for the shortcuts…</source>
        <translation>Pidiendo los atajos a Plasma…</translation>
    </message>
    <message>
        <source>%1 — Plasma holds it on: %2</source>
        <comment>Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to</comment>
        <translation>%1 — Plasma lo asigna a: %2</translation>
    </message>
    <message>
        <source>no keys (assign them in System Settings)</source>
        <translation>ninguna tecla (asígnalas en Preferencias del sistema)</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop portal offers none. Install xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then restart Quenvo. Until then, dictate from the window or the tray.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal is missing</comment>
        <translation>Los atajos globales no funcionan: el portal del escritorio no ofrece ninguno. Instala xdg-desktop-portal y xdg-desktop-portal-kde (Plasma 5.27 o posterior), cierra la sesión y vuelve a entrar, y reinicia Quenvo. Mientras tanto, dicta desde la ventana o la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop refused Quenvo&apos;s shortcuts (%1). Open System Settings → Shortcuts, check Quenvo&apos;s entry, then restart Quenvo.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason</comment>
        <translation>Los atajos globales no funcionan: el escritorio rechazó los atajos de Quenvo (%1). Abre Preferencias del sistema → Accesos rápidos, revisa la entrada de Quenvo y reinicia Quenvo.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <comment>Stands for the portal&apos;s reason when it gave none</comment>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>KWin lets only installed applications paste into Wayland applications: install Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>KWin solo permite pegar en aplicaciones Wayland a las aplicaciones instaladas: instala Quenvo (su paquete o scripts/run.sh) y reinícialo. Mientras tanto, el texto se queda en el portapapeles.</translation>
    </message>
    <message>
        <source>Couldn&apos;t paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.</source>
        <comment>Error banner shown when dictated text could only be put on the clipboard. Arg is the app name.</comment>
        <translation>No se pudo pegar en %1, así que tu texto está en el portapapeles: pulsa Ctrl+V para pegarlo.</translation>
    </message>
    <message>
        <source>On GNOME, your shortcut works once it is added to GNOME&apos;s keyboard shortcuts: the shortcut step and the Hotkeys page have the button.</source>
        <translation>En GNOME, tu atajo funciona en cuanto se añade a los atajos de teclado de GNOME: el paso del atajo y la página de atajos tienen el botón.</translation>
    </message>
    <message>
        <source>GNOME lets Quenvo press the paste keys for you only with its remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.</source>
        <translation>GNOME solo deja que Quenvo pulse por ti las teclas de pegar con su permiso de escritorio remoto, que pide una vez cada vez que Quenvo se inicia, al pegar por primera vez. Pregunta ahora para responder aquí. Si lo rechazas, tu texto te espera en el portapapeles: pulsa Ctrl+V para pegarlo.</translation>
    </message>
    <message>
        <source>Allowed until Quenvo quits.</source>
        <translation>Permitido hasta que Quenvo se cierre.</translation>
    </message>
    <message>
        <source>You declined.</source>
        <translation>Lo has rechazado.</translation>
    </message>
    <message>
        <source>GNOME could not be asked: %1</source>
        <translation>No se pudo preguntar a GNOME: %1</translation>
    </message>
    <message>
        <source>Your shortcuts are in GNOME&apos;s keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.</source>
        <translation>Tus atajos están en los atajos de teclado de GNOME (Configuración, Teclado, Atajos personalizados), donde GNOME los ejecuta para Quenvo. Quenvo los mantiene al día cuando los cambias aquí.</translation>
    </message>
    <message>
        <source>GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME&apos;s keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.</source>
        <translation>GNOME no deja que ninguna aplicación observe el teclado. Quenvo puede añadir tus atajos a los atajos de teclado de GNOME como atajos personalizados que llaman a Quenvo; tus otros atajos se quedan como están.</translation>
    </message>
    <message>
        <source>GNOME tells Quenvo when the keys go down but never when they come up, so hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop button of the floating display.</source>
        <translation>GNOME avisa a Quenvo cuando se pulsan las teclas, pero nunca cuando se sueltan, así que mantener para hablar no funciona aquí: pulsa el atajo una vez para empezar y otra para detener e insertar. El dictado también se detiene solo tras una pausa si la parada por actividad de voz está activada, y con el botón de parada del panel flotante.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard shortcuts could not be changed: %1</source>
        <translation>No se pudieron cambiar los atajos de teclado de GNOME: %1</translation>
    </message>
    <message>
        <source>Quenvo: start or stop dictation</source>
        <comment>Name of the shortcut Quenvo adds to GNOME&apos;s keyboard shortcuts</comment>
        <translation>Quenvo: iniciar o detener el dictado</translation>
    </message>
    <message>
        <source>GNOME reports no key release, so shortcuts start and stop dictation with a press each instead of while held.</source>
        <comment>Session notice sentence</comment>
        <translation>GNOME no informa de cuándo se sueltan las teclas, así que los atajos inician y detienen el dictado con una pulsación cada uno en lugar de mientras se mantienen.</translation>
    </message>
    <message>
        <source>Quenvo cannot bring a window back to the front to insert again.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo no puede traer una ventana al frente para volver a insertar.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut below.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME ya usa %1 para «%2» y se queda con esas teclas. Elige otro atajo abajo.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut in Settings → Hotkeys, then add it to GNOME there.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME ya usa %1 para «%2» y se queda con esas teclas. Elige otro atajo en Configuración → Atajos y añádelo a GNOME desde allí.</translation>
    </message>
</context>
<context>
    <name>QuickHUDPanel</name>
    <message>
        <source>Dictation</source>
        <translation>Dictado</translation>
    </message>
</context>
<context>
    <name>QuickLinksModel</name>
    <message>
        <source>Open Quenvo</source>
        <translation>Abrir Quenvo</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Transcribir archivo…</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historial…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>About Quenvo</source>
        <translation>Acerca de Quenvo</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Salir de Quenvo</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>See all</source>
        <translation>Ver todo</translation>
    </message>
</context>
<context>
    <name>ResultDetailView</name>
    <message>
        <source>Couldn&apos;t transcribe</source>
        <translation>No se pudo transcribir</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Volver a intentarlo</translation>
    </message>
</context>
<context>
    <name>ResultDetailViewModel</name>
    <message>
        <source>Downloading the file-transcription model</source>
        <translation>Descargando el modelo de transcripción de archivos</translation>
    </message>
    <message>
        <source>Loading the speech model</source>
        <translation>Cargando el modelo de voz</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Esperando en la cola</translation>
    </message>
    <message>
        <source>File transcription uses its own model, separate from live dictation — so this can download even when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, every later file skips it, and you can pre-download it any time in Settings → Language &amp; Model → Model manager.</source>
        <translation>La transcripción de archivos usa su propio modelo, distinto del dictado en directo, así que puede descargarse aunque el dictado ya esté listo. Es una descarga única: la transcripción empieza sola al terminar, los siguientes archivos se la saltan y puede descargarlo antes cuando quiera en Configuración → Idioma y modelo → Gestor de modelos.</translation>
    </message>
    <message>
        <source>Getting the model ready in memory — this happens once, then transcription starts automatically.</source>
        <translation>Preparando el modelo en memoria: ocurre una sola vez y después la transcripción empieza sola.</translation>
    </message>
    <message>
        <source>This file will start transcribing shortly.</source>
        <translation>Este archivo empezará a transcribirse en breve.</translation>
    </message>
    <message>
        <source>Reading and converting the audio — this is the slow part for long videos.</source>
        <translation>Leyendo y convirtiendo el audio: es la parte lenta en los vídeos largos.</translation>
    </message>
    <message numerus="yes">
        <source>%n speakers</source>
        <comment>Count of distinct speakers detected via diarization</comment>
        <translation>
            <numerusform>%n hablante</numerusform>
            <numerusform>%n hablantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Speakers unavailable</source>
        <translation>Hablantes no disponibles</translation>
    </message>
    <message>
        <source>Speaker labels couldn&apos;t be produced for this file; the full transcript is shown.</source>
        <translation>No se pudieron identificar los hablantes de este archivo; se muestra la transcripción completa.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copiar transcripción</translation>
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
        <translation>Texto sin formato (*.txt)</translation>
    </message>
</context>
<context>
    <name>RunningView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel this transcription</source>
        <translation>Cancelar esta transcripción</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enclosing folder</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Folders and files</source>
        <translation>Carpetas y archivos</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>¿Reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>SaveFileDialogModel</name>
    <message>
        <source>A file name can&apos;t contain “/”.</source>
        <translation>Un nombre de archivo no puede contener «/».</translation>
    </message>
    <message>
        <source>A folder with this name is already here.</source>
        <translation>Ya hay una carpeta con este nombre aquí.</translation>
    </message>
    <message>
        <source>You can&apos;t save files in this folder.</source>
        <translation>No puede guardar archivos en esta carpeta.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1, carpeta</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>The file name is too long. Choose a shorter one.</source>
        <translation>El nombre del archivo es demasiado largo. Elige uno más corto.</translation>
    </message>
    <message>
        <source>“%1” is a link to “%2”. Choose another name.</source>
        <translation>«%1» es un enlace a «%2». Elige otro nombre.</translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>No es un archivo de este ordenador.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Quenvo couldn&apos;t read its settings file %1, so it uses the default settings.</source>
        <translation>Quenvo no pudo leer su archivo de ajustes %1, así que usa los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t read its settings file, so it uses the default settings. The damaged file was kept as %1.</source>
        <translation>Quenvo no pudo leer su archivo de ajustes, así que usa los ajustes predeterminados. El archivo dañado se guardó como %1.</translation>
    </message>
    <message>
        <source>Part of Quenvo&apos;s settings file couldn&apos;t be read; the rest is in use. A copy of the damaged file was kept as %1.</source>
        <translation>No se pudo leer parte del archivo de ajustes de Quenvo; el resto está en uso. Se guardó una copia del archivo dañado como %1.</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Reset to the default shortcut.</source>
        <translation>Restablecer el atajo predeterminado.</translation>
    </message>
</context>
<context>
    <name>ShortcutNotes</name>
    <message>
        <source>Record another</source>
        <translation>Grabar otro</translation>
    </message>
    <message>
        <source>Record another shortcut</source>
        <translation>Grabar otro atajo</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
</context>
<context>
    <name>SnippetListSection</name>
    <message>
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Di un activador corto para expandirlo en un texto más largo.</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Aún no hay fragmentos</translation>
    </message>
    <message>
        <source>For example, trigger “my address” above could expand to your full mailing address.</source>
        <translation>Por ejemplo, el activador «mi dirección» de arriba podría expandirse a tu dirección postal completa.</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Enable snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Activar fragmento %1</translation>
    </message>
    <message>
        <source>Remove snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Eliminar fragmento %1</translation>
    </message>
</context>
<context>
    <name>SnippetRowView</name>
    <message>
        <source>Trigger phrase</source>
        <translation>Frase activadora</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Se expande a…</translation>
    </message>
    <message>
        <source>Expansion text</source>
        <translation>Texto expandido</translation>
    </message>
</context>
<context>
    <name>SqliteHistoryStore</name>
    <message>
        <source>Quenvo couldn&apos;t create its data folder, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo no pudo crear su carpeta de datos, así que los dictados de esta sesión solo se conservarán hasta que salgas.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t open its history database (%1), so this session&apos;s dictations are kept only until you quit. The file was left untouched.</source>
        <translation>Quenvo no pudo abrir su base de datos del historial (%1), así que los dictados de esta sesión solo se conservarán hasta que salgas. No se ha tocado el archivo.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t move it aside, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo encontró dañada su base de datos del historial y no pudo apartarla, así que los dictados de esta sesión solo se conservarán hasta que salgas.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t start a fresh one (%1), so this session&apos;s dictations are kept only until you quit. The damaged file was kept as %2.</source>
        <translation>Quenvo encontró dañada su base de datos del historial y no pudo crear una nueva (%1), así que los dictados de esta sesión solo se conservarán hasta que salgas. El archivo dañado se ha guardado como %2.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t save this dictation to its history (%1).</source>
        <translation>Quenvo no pudo guardar este dictado en el historial (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Quenvo found its history database damaged and started a fresh one with the %Ln dictations it could still read. The damaged file was kept as %1.</source>
        <extracomment>%n is the number of dictations read back, %1 the path of the damaged file</extracomment>
        <translation>
            <numerusform>Quenvo encontró dañada su base de datos del historial y creó una nueva con el dictado que aún pudo leer (%Ln). El archivo dañado se ha guardado como %1.</numerusform>
            <numerusform>Quenvo encontró dañada su base de datos del historial y creó una nueva con los %Ln dictados que aún pudo leer. El archivo dañado se ha guardado como %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardUpdateService</name>
    <message>
        <source>This build of Quenvo has no update feed, so it can&apos;t check for updates.</source>
        <translation>Esta compilación de Quenvo no tiene canal de actualizaciones, así que no puede buscarlas.</translation>
    </message>
    <message>
        <source>A check for updates is already running.</source>
        <translation>Ya se están buscando actualizaciones.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <comment>%1 is the reason</comment>
        <translation>No se pudo buscar actualizaciones: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: this build&apos;s version is unknown.</source>
        <translation>No se pudo buscar actualizaciones: se desconoce la versión de esta compilación.</translation>
    </message>
    <message>
        <source>Quenvo %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the installed one</comment>
        <translation>Quenvo %1 está disponible. Tienes la %2.</translation>
    </message>
    <message>
        <source>You&apos;re up to date. Quenvo %1 is the newest version.</source>
        <comment>%1 is the installed version</comment>
        <translation>Estás al día. Quenvo %1 es la versión más reciente.</translation>
    </message>
</context>
<context>
    <name>TextFormattingSettingsView</name>
    <message>
        <source>Formatting</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Fast, on-device clean-up applied to every transcript.</source>
        <translation>Limpieza rápida en el dispositivo que se aplica a cada transcripción.</translation>
    </message>
</context>
<context>
    <name>TranscribeSidebar</name>
    <message>
        <source>QUEUE</source>
        <translation>COLA</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Quitar terminados</translation>
    </message>
    <message>
        <source>Remove completed and failed files from the queue</source>
        <translation>Quitar de la cola los archivos terminados y fallidos</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Files are transcribed on this computer. Nothing is uploaded.</source>
        <translation>Los archivos se transcriben en este ordenador. No se sube nada.</translation>
    </message>
    <message>
        <source>Choose audio or video files to transcribe on-device.</source>
        <translation>Elija archivos de audio o vídeo para transcribirlos en el dispositivo.</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
</context>
<context>
    <name>TranscriptEditor</name>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Editable</translation>
    </message>
    <message>
        <source>Transcript editor</source>
        <translation>Editor de la transcripción</translation>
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
        <translation>Este procesador</translation>
    </message>
</context>
<context>
    <name>TrayPanelModelSection</name>
    <message>
        <source>Speech model</source>
        <translation>Modelo de voz</translation>
    </message>
    <message>
        <source>Choose the active speech model</source>
        <translation>Elegir el modelo de voz activo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Trade-off between speed and accuracy</source>
        <translation>Equilibrio entre velocidad y precisión</translation>
    </message>
</context>
<context>
    <name>TrayPanelViewModel</name>
    <message>
        <source>Status: %1, running on this processor</source>
        <translation>Estado: %1, en este procesador</translation>
    </message>
    <message>
        <source>Stop Dictation</source>
        <translation>Detener dictado</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Iniciar dictado</translation>
    </message>
    <message>
        <source>Stop the current dictation</source>
        <translation>Detener el dictado actual</translation>
    </message>
    <message>
        <source>Start dictating with your default settings</source>
        <translation>Empezar a dictar con tu configuración predeterminada</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Detener dictado</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Iniciar dictado</translation>
    </message>
    <message>
        <source>Resume Quenvo</source>
        <translation>Reanudar Quenvo</translation>
    </message>
    <message>
        <source>Pause Quenvo</source>
        <translation>Pausar Quenvo</translation>
    </message>
    <message>
        <source>Re-enable the hotkey and tray dictation</source>
        <translation>Reactivar el atajo y el dictado desde la bandeja</translation>
    </message>
    <message>
        <source>Temporarily ignore the dictation hotkey</source>
        <translation>Ignorar temporalmente el atajo de dictado</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingüe</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>Spoken language for the multilingual model</source>
        <translation>Idioma hablado para el modelo multilingüe</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Modelo solo en inglés</translation>
    </message>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Tray status while the selected speech model downloads; integer percent complete</comment>
        <translation>Descargando el modelo… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Ready to dictate</source>
        <translation>Listo para dictar</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requiere atención</translation>
    </message>
</context>
<context>
    <name>TryItStep</name>
    <message>
        <source>Try it now</source>
        <translation>Pruébalo ahora</translation>
    </message>
    <message>
        <source>Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That&apos;s the whole flow.</source>
        <translation>Haz clic en el campo de abajo, mantén pulsado tu atajo y di una frase. Suéltalo y tus palabras aparecerán. Así de fácil.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantén</translation>
    </message>
    <message>
        <source>and speak into this box</source>
        <translation>y habla en este cuadro</translation>
    </message>
    <message>
        <source>Your words will appear here…</source>
        <translation>Tus palabras aparecerán aquí…</translation>
    </message>
    <message>
        <source>Practice dictation field</source>
        <translation>Campo de práctica de dictado</translation>
    </message>
    <message>
        <source>It works!</source>
        <translation>¡Funciona!</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear the practice field</source>
        <translation>Borrar el campo de práctica</translation>
    </message>
</context>
<context>
    <name>VocabularyComposer</name>
    <message>
        <source>The trigger is what you say; the expansion is the text it becomes.</source>
        <translation>El activador es lo que dices; la expansión es el texto en que se convierte.</translation>
    </message>
    <message>
        <source>Leave the replacement blank to just boost recognition of the word.</source>
        <translation>Deja el reemplazo vacío para solo mejorar el reconocimiento de la palabra.</translation>
    </message>
    <message>
        <source>Add snippet</source>
        <translation>Añadir fragmento</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Añadir palabra</translation>
    </message>
    <message>
        <source>Add word to vocabulary</source>
        <translation>Añadir palabra al vocabulario</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Spell a term or replace one phrase with another.</source>
        <translation>Escribe un término o reemplaza una frase por otra.</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>Fragmento</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Di un activador corto para expandirlo en un texto más largo.</translation>
    </message>
</context>
<context>
    <name>VocabularyComposerCard</name>
    <message>
        <source>Add a word or create a snippet</source>
        <translation>Añade una palabra o crea un fragmento</translation>
    </message>
    <message>
        <source>Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.</source>
        <translation>Enseña a Quenvo un nombre que escribir, una sustitución o una frase que se expande en un texto más largo.</translation>
    </message>
    <message>
        <source>Word or phrase, e.g. Nemotron</source>
        <translation>Palabra o frase, p. ej. Nemotron</translation>
    </message>
    <message>
        <source>Replacement (optional)</source>
        <translation>Reemplazo (opcional)</translation>
    </message>
    <message>
        <source>Trigger phrase, e.g. my address</source>
        <translation>Frase activadora, p. ej. mi dirección</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Se expande a…</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <comment>%1 is the size limit in megabytes</comment>
        <translation>El archivo ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>The file isn’t UTF-8 text.</source>
        <translation>El archivo no es texto UTF-8.</translation>
    </message>
</context>
<context>
    <name>VocabularyListSection</name>
    <message>
        <source>Custom Vocabulary</source>
        <translation>Vocabulario personalizado</translation>
    </message>
    <message>
        <source>Names and terms Quenvo should always get right.</source>
        <translation>Nombres y términos que Quenvo siempre debe acertar.</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importar / Exportar</translation>
    </message>
    <message>
        <source>Import or export vocabulary</source>
        <translation>Importar o exportar el vocabulario</translation>
    </message>
    <message>
        <source>Import from .txt…</source>
        <translation>Importar desde .txt…</translation>
    </message>
    <message>
        <source>Export to .txt…</source>
        <translation>Exportar a .txt…</translation>
    </message>
    <message>
        <source>No custom terms yet</source>
        <translation>Aún no hay términos personalizados</translation>
    </message>
    <message>
        <source>Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).</source>
        <translation>Añade una palabra arriba o importa una lista de texto sin formato (una por línea; usa «dicho = escrito» para los reemplazos).</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>TÉRMINO</translation>
    </message>
    <message>
        <source>REPLACEMENT (OPTIONAL)</source>
        <translation>REEMPLAZO (OPCIONAL)</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACT.</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsSettingsView</name>
    <message>
        <source>Vocabulary and snippets are applied on-device. Nothing here leaves this computer.</source>
        <translation>El vocabulario y los fragmentos se aplican en el dispositivo. Nada de esto sale de este ordenador.</translation>
    </message>
    <message>
        <source>Save your vocabulary as a plain-text list.</source>
        <translation>Guarda tu vocabulario como una lista de texto sin formato.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Choose a plain-text file with one term per line.</source>
        <translation>Elige un archivo de texto sin formato con un término por línea.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Text files (*.txt *.text *.md *.csv *.tsv)</source>
        <translation>Archivos de texto (*.txt *.text *.md *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Couldn’t finish that</source>
        <translation>No se pudo completar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsViewModel</name>
    <message numerus="yes">
        <source>%n terms</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n término</numerusform>
            <numerusform>%n términos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n fragmento</numerusform>
            <numerusform>%n fragmentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>No es un archivo de este ordenador.</translation>
    </message>
    <message>
        <source>Couldn’t read that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>No se pudo leer ese archivo: %1</translation>
    </message>
    <message>
        <source>That file didn’t contain any usable terms.</source>
        <translation>Ese archivo no contenía ningún término utilizable.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>No se pudo guardar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRow</name>
    <message>
        <source>Replacement for %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Reemplazo de %1</translation>
    </message>
    <message>
        <source>Enable term</source>
        <translation>Activar término</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Activar %1</translation>
    </message>
    <message>
        <source>Remove term</source>
        <translation>Eliminar término</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Eliminar %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRowView</name>
    <message>
        <source>e.g. Nemotron</source>
        <translation>p. ej. Nemotron</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Boost only</source>
        <translation>Solo mejorar el reconocimiento</translation>
    </message>
</context>
<context>
    <name>WarmUpIndicator</name>
    <message>
        <source>Preparing model…</source>
        <translation>Preparando el modelo…</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Te damos la bienvenida a Quenvo</translation>
    </message>
    <message>
        <source>Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.</source>
        <translation>Dictado rápido y privado desde la bandeja del sistema. Mantén una tecla, habla y tus palabras aparecerán justo donde está el cursor.</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Nuestro compromiso de privacidad</translation>
    </message>
    <message>
        <source>100% on-device</source>
        <translation>100 % en el dispositivo</translation>
    </message>
    <message>
        <source>Transcription runs entirely on this computer, on its own processor.</source>
        <translation>La transcripción se ejecuta por completo en este ordenador, con su propio procesador.</translation>
    </message>
    <message>
        <source>Your audio never leaves this computer</source>
        <translation>Tu audio nunca sale de este ordenador</translation>
    </message>
    <message>
        <source>No speech, no transcripts, and no recordings are ever uploaded anywhere.</source>
        <translation>Nunca se sube ni voz, ni transcripciones, ni grabaciones a ningún sitio.</translation>
    </message>
    <message>
        <source>Offline by design</source>
        <translation>Sin conexión por diseño</translation>
    </message>
    <message>
        <source>The only time Quenvo uses the network is a one-time model download.</source>
        <translation>Quenvo solo usa la red para descargar el modelo una única vez.</translation>
    </message>
    <message>
        <source>No account. No tracking. Just you and your computer.</source>
        <translation>Sin cuenta. Sin rastreo. Solo tú y tu ordenador.</translation>
    </message>
</context>
</TS>
