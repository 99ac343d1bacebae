<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Quenvo is built on outstanding open work. We&apos;re grateful to the teams behind it.</source>
        <translation>O Quenvo é construído sobre um excelente trabalho aberto. Agradecemos às equipes por trás dele.</translation>
    </message>
    <message>
        <source>Made for people who think faster than they type.</source>
        <translation>Feito para quem pensa mais rápido do que digita.</translation>
    </message>
    <message>
        <source>Quenvo · Free and on-device</source>
        <translation>Quenvo · Gratuito e no dispositivo</translation>
    </message>
    <message>
        <source>Private, on-device dictation for your computer.</source>
        <translation>Ditado privado e no dispositivo para o seu computador.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Nosso compromisso com a privacidade</translation>
    </message>
    <message>
        <source>Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.</source>
        <translation>O reconhecimento de fala roda inteiramente neste computador. Seu áudio e suas transcrições nunca saem do dispositivo. O Quenvo só usa a rede para baixar o modelo, uma única vez.</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>No dispositivo</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>Abre no navegador</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>App version line. First arg is the marketing version, second is the build number.</comment>
        <translation>Versão %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <comment>Accessibility label of the version pill: the version, then the build number</comment>
        <translation>Versão %1, build %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Microphone input device</source>
        <translation>Dispositivo de entrada do microfone</translation>
    </message>
    <message>
        <source>Enable voice activity detection</source>
        <translation>Ativar detecção de atividade de voz</translation>
    </message>
    <message>
        <source>VAD sensitivity threshold</source>
        <translation>Limite de sensibilidade da VAD</translation>
    </message>
    <message>
        <source>Auto-stop on trailing silence</source>
        <translation>Parar automaticamente após silêncio</translation>
    </message>
    <message>
        <source>Trailing silence duration</source>
        <translation>Duração do silêncio final</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Nível de log</translation>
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
        <translation>Redefinir…</translation>
    </message>
    <message>
        <source>Reset all settings to defaults</source>
        <translation>Redefinir todas as configurações</translation>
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
        <translation>Texto simples (*.txt)</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>Redefinir todas as configurações?</translation>
    </message>
    <message>
        <source>Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.</source>
        <translation>Seus atalhos, vocabulário, trechos e perfis por aplicativo voltarão aos valores padrão.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>%1 por cento</translation>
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
        <translation>Verifica e baixa de novo o modelo ativo, “%1”, caso ele esteja corrompido.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the diagnostics report: %1</source>
        <translation>Não foi possível salvar o relatório de diagnóstico: %1</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <source>Saved microphone (disconnected — using system default)</source>
        <translation>Microfone salvo (desconectado — usando o padrão do sistema)</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Choose an app to exclude</source>
        <translation>Escolha um aplicativo para excluir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No other apps running</source>
        <translation>Nenhum outro aplicativo aberto</translation>
    </message>
    <message>
        <source>Launch the app you want to exclude, then try again.</source>
        <translation>Abra o aplicativo que deseja excluir e tente de novo.</translation>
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
        <translation>Parar ditado</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Iniciar ditado</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <comment>An interface command failed for an unknown reason; %1 is the command</comment>
        <translation>Falha: %1.</translation>
    </message>
    <message>
        <source>Unknown value “%1”.</source>
        <comment>An interface command got a value it does not know; %1 is the value</comment>
        <translation>Valor desconhecido “%1”.</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutsCard</name>
    <message>
        <source>Configuration lines</source>
        <translation>Linhas de configuração</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the configuration lines</source>
        <translation>Copiar as linhas de configuração</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Configurações do sistema</translation>
    </message>
    <message>
        <source>Open Plasma&apos;s shortcut settings</source>
        <translation>Abrir as configurações de atalhos do Plasma</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove Quenvo&apos;s shortcuts from GNOME</source>
        <translation>Remover os atalhos do Quenvo do GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>Adicionar ao GNOME</translation>
    </message>
    <message>
        <source>Add Quenvo&apos;s shortcuts to GNOME&apos;s keyboard shortcuts</source>
        <translation>Adicionar os atalhos do Quenvo aos atalhos de teclado do GNOME</translation>
    </message>
</context>
<context>
    <name>DictateHomeView</name>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
</context>
<context>
    <name>DownloadStep</name>
    <message>
        <source>Download your model</source>
        <translation>Baixe seu modelo</translation>
    </message>
    <message>
        <source>Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.</source>
        <translation>O Quenvo baixa o modelo de fala uma única vez e depois funciona totalmente offline. Isso acontece em segundo plano — você pode continuar enquanto termina.</translation>
    </message>
    <message>
        <source>Model status: %1</source>
        <translation>Status do modelo: %1</translation>
    </message>
    <message>
        <source>Download Model</source>
        <translation>Baixar modelo</translation>
    </message>
    <message>
        <source>downloaded · runs offline once it&apos;s here</source>
        <translation>baixado · funciona offline ao terminar</translation>
    </message>
    <message>
        <source>Optimising the model for this processor…</source>
        <translation>Otimizando o modelo para este processador…</translation>
    </message>
    <message>
        <source>Your model is downloaded and ready to use.</source>
        <translation>Seu modelo foi baixado e está pronto para usar.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose files to transcribe</source>
        <translation>Escolher arquivos para transcrever</translation>
    </message>
    <message>
        <source>Opens a file picker, or drop audio or video files onto this area</source>
        <translation>Abre um seletor de arquivos; você também pode soltar arquivos de áudio ou vídeo nesta área</translation>
    </message>
    <message>
        <source>or click to choose files</source>
        <translation>ou clique para escolher arquivos</translation>
    </message>
</context>
<context>
    <name>EmptyQueueHint</name>
    <message>
        <source>Files you add will queue here and transcribe one at a time.</source>
        <translation>Os arquivos adicionados ficam na fila aqui e são transcritos um de cada vez.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Excluded Apps</source>
        <translation>Aplicativos excluídos</translation>
    </message>
    <message>
        <source>Never save history while these apps are frontmost.</source>
        <translation>Nunca salvar o histórico enquanto estes aplicativos estiverem em primeiro plano.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Adicionar aplicativo</translation>
    </message>
    <message>
        <source>Add an excluded app</source>
        <translation>Adicionar um aplicativo excluído</translation>
    </message>
    <message>
        <source>No excluded apps</source>
        <translation>Nenhum aplicativo excluído</translation>
    </message>
    <message>
        <source>Add password managers or other sensitive apps to keep them out of your history.</source>
        <translation>Adicione gerenciadores de senhas ou outros aplicativos sensíveis para mantê-los fora do histórico.</translation>
    </message>
</context>
<context>
    <name>ExportControls</name>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Copiar a transcrição para a área de transferência</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save the transcript as a file</source>
        <translation>Salvar a transcrição como arquivo</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Texto simples (.txt)</translation>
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
        <translation>Não foi possível exportar a transcrição</translation>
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
        <translation>Pronto quando você estiver</translation>
    </message>
    <message>
        <source>Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.</source>
        <translation>Solte um arquivo de áudio ou vídeo — ou clique no painel à esquerda — e a transcrição aparecerá aqui.</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionWorkspaceModel</name>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilíngue</translation>
    </message>
    <message>
        <source>Options are locked while files are transcribing.</source>
        <translation>As opções ficam bloqueadas enquanto arquivos são transcritos.</translation>
    </message>
    <message numerus="yes">
        <source>%n files in queue</source>
        <translation>
            <numerusform>%n arquivo na fila</numerusform>
            <numerusform>%n arquivos na fila</numerusform>
        </translation>
    </message>
    <message>
        <source>Audio and video files (%1)</source>
        <translation>Arquivos de áudio e vídeo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Clear finished files?</source>
        <translation>Remover os arquivos concluídos?</translation>
    </message>
    <message>
        <source>A transcript you edited will be lost. Copy or export it first to keep it.</source>
        <translation>Uma transcrição que você editou será perdida. Copie ou exporte-a antes para mantê-la.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Asked before removing a file whose transcript was edited; %1 is the file name</comment>
        <translation>Remover %1?</translation>
    </message>
    <message>
        <source>Your edits to its transcript will be lost. Copy or export it first to keep them.</source>
        <translation>Suas edições na transcrição serão perdidas. Copie ou exporte-a antes para mantê-las.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Drop to transcribe</source>
        <translation>Solte para transcrever</translation>
    </message>
    <message>
        <source>Drop audio or video</source>
        <translation>Solte áudio ou vídeo</translation>
    </message>
    <message>
        <source>Multilingual: not available yet. No multilingual model for this recogniser is published on the model hub.</source>
        <extracomment>Under the file-transcription model choice while no multilingual model can be downloaded.</extracomment>
        <translation>Multilíngue: ainda não disponível. Nenhum modelo multilíngue para este reconhecedor foi publicado no repositório de modelos.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Verificar atualizações agora</translation>
    </message>
    <message>
        <source>HUD position</source>
        <translation>Posição do painel flutuante</translation>
    </message>
    <message>
        <source>Default insert mode</source>
        <translation>Modo de inserção padrão</translation>
    </message>
    <message>
        <source>Relaunch Quenvo?</source>
        <translation>Reiniciar o Quenvo?</translation>
    </message>
    <message>
        <source>Quenvo will relaunch to finish changing the language.</source>
        <translation>O Quenvo será reiniciado para concluir a troca de idioma.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Couldn&apos;t relaunch Quenvo</source>
        <translation>Não foi possível reiniciar o Quenvo</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Match your desktop.</source>
        <extracomment>Description of the Auto appearance card.</extracomment>
        <translation>Igual à área de trabalho.</translation>
    </message>
    <message>
        <source>Bright and crisp.</source>
        <extracomment>Description of the Light appearance card.</extracomment>
        <translation>Claro e nítido.</translation>
    </message>
    <message>
        <source>Easy on the eyes.</source>
        <extracomment>Description of the Dark appearance card.</extracomment>
        <translation>Descansa os olhos.</translation>
    </message>
    <message>
        <source>%1 appearance</source>
        <extracomment>Accessible name of an appearance card; %1 is the card&apos;s title.</extracomment>
        <translation>Aparência %1</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <extracomment>Accessible name of an accent theme swatch; %1 is the theme&apos;s name.</extracomment>
        <translation>Tema %1</translation>
    </message>
    <message>
        <source>Match your desktop</source>
        <extracomment>Interface-language picker: follow the desktop&apos;s language.</extracomment>
        <translation>Igual à área de trabalho</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t relaunch. Quit and open it again to finish changing the language.</source>
        <translation>Não foi possível reiniciar o Quenvo. Feche e abra de novo para concluir a troca de idioma.</translation>
    </message>
    <message>
        <source>You&apos;re on version %1.</source>
        <extracomment>Help of the &quot;Check for updates&quot; row; %1 is the version, such as &quot;1.0.1 (15)&quot;.</extracomment>
        <translation>Você está na versão %1.</translation>
    </message>
    <message>
        <source>This build of Quenvo doesn&apos;t check for updates: it has no release feed.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row in a build configured without a release feed.</extracomment>
        <translation>Esta compilação do Quenvo não procura atualizações: ela não tem um feed de versões.</translation>
    </message>
    <message>
        <source>Check for a new version once a day and tell you when one is out. Quenvo never installs anything itself.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row: what the switch does. Quenvo never installs updates itself.</extracomment>
        <translation>Procura uma nova versão uma vez por dia e avisa quando sair. O Quenvo nunca instala nada por conta própria.</translation>
    </message>
</context>
<context>
    <name>GetStartedSection</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Ditado</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Press</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>Este processador</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>No dispositivo</translation>
    </message>
</context>
<context>
    <name>HistoryCard</name>
    <message>
        <source>Polished</source>
        <translation>Polido</translation>
    </message>
    <message>
        <source>Play the audio recorded for this dictation</source>
        <translation>Reproduzir o áudio gravado deste ditado</translation>
    </message>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Copiar a transcrição para a área de transferência</translation>
    </message>
    <message>
        <source>Re-insert</source>
        <translation>Inserir de novo</translation>
    </message>
    <message>
        <source>Insert this text into the app you were last using</source>
        <translation>Inserir este texto no último aplicativo que você usou</translation>
    </message>
    <message>
        <source>Types this transcript into the app you were last using</source>
        <translation>Digita esta transcrição no último aplicativo que você usou</translation>
    </message>
    <message>
        <source>Delete this dictation</source>
        <translation>Excluir este ditado</translation>
    </message>
    <message>
        <source>Delete dictation</source>
        <translation>Excluir ditado</translation>
    </message>
    <message>
        <source>Permanently removes this dictation from this computer</source>
        <translation>Remove este ditado deste computador permanentemente</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Reveal Recording in File Manager</source>
        <translation>Mostrar gravação no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilíngue</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Accessibility summary fragment naming the app a dictation was inserted into; %1 is the app name</comment>
        <translation>em %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln palavra</numerusform>
            <numerusform>%Ln palavras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCardController</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Parar reprodução</translation>
    </message>
    <message>
        <source>Play recorded audio</source>
        <translation>Reproduzir o áudio gravado</translation>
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
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copiar transcrição</translation>
    </message>
</context>
<context>
    <name>HistoryContent</name>
    <message>
        <source>Dictations</source>
        <translation>Ditados</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Limpar todo o histórico?</translation>
    </message>
    <message>
        <source>Clear All History</source>
        <translation>Limpar todo o histórico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar histórico</translation>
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
        <translation>Falha ao exportar: %1</translation>
    </message>
    <message>
        <source>Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.</source>
        <translation>Copiado para a área de transferência: vá para o aplicativo desejado e pressione Ctrl+V para colar.</translation>
    </message>
    <message>
        <source>Nothing was inserted: the focused field is a password field.</source>
        <translation>Nada foi inserido: o campo em foco é um campo de senha.</translation>
    </message>
    <message>
        <source>Re-insert failed: %1</source>
        <comment>Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure reason</comment>
        <translation>Falha ao inserir de novo: %1</translation>
    </message>
    <message>
        <source>Quenvo History %1.%2</source>
        <comment>Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension</comment>
        <translation>Histórico do Quenvo %1.%2</translation>
    </message>
    <message>
        <source>the dictations could not be converted to this format.</source>
        <translation>não foi possível converter os ditados para este formato.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Number of dictations of one day in the history</extracomment>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <comment>History day header</comment>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>History day header</comment>
        <translation>Ontem</translation>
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
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Keep a searchable, on-device log of everything you dictate.</source>
        <translation>Mantenha no dispositivo um registro pesquisável de tudo o que você dita.</translation>
    </message>
    <message>
        <source>Save dictation history</source>
        <translation>Salvar histórico de ditados</translation>
    </message>
    <message>
        <source>Store transcripts locally so you can find and reuse them later.</source>
        <translation>Guarda as transcrições localmente para você encontrá-las e reutilizá-las depois.</translation>
    </message>
    <message>
        <source>Keep entries for</source>
        <translation>Manter entradas por</translation>
    </message>
    <message>
        <source>History retention period</source>
        <translation>Período de retenção do histórico</translation>
    </message>
    <message>
        <source>Adjust retention days</source>
        <translation>Ajustar dias de retenção</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Quenvo is 100% on-device. Audio and transcripts never leave this computer.</source>
        <translation>O Quenvo funciona 100% no dispositivo. Áudio e transcrições nunca saem deste computador.</translation>
    </message>
    <message>
        <source>Keep audio for debugging</source>
        <translation>Manter áudio para depuração</translation>
    </message>
    <message>
        <source>Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.</source>
        <translation>Salva localmente a gravação original de cada ditado para ajudar a diagnosticar problemas. Usa mais espaço em disco.</translation>
    </message>
    <message>
        <source>Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.</source>
        <translation>O áudio de depuração fica neste computador e é apagado junto com o histórico. Desative para parar de salvar gravações.</translation>
    </message>
    <message>
        <source>Manage Data</source>
        <translation>Gerenciar dados</translation>
    </message>
    <message>
        <source>Export a copy of your history, or remove it entirely.</source>
        <translation>Exporte uma cópia do histórico ou remova-o por completo.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exportar histórico</translation>
    </message>
    <message>
        <source>Save every transcript to a file you control.</source>
        <translation>Salva todas as transcrições em um arquivo sob seu controle.</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>Formato de exportação</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Limpar todo o histórico</translation>
    </message>
    <message>
        <source>Permanently delete every saved transcript on this computer.</source>
        <translation>Exclui permanentemente todas as transcrições salvas neste computador.</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Limpar…</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Arquivos Markdown (*.md)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Limpar todo o histórico?</translation>
    </message>
    <message>
        <source>This permanently deletes every saved transcript on this computer. This can’t be undone.</source>
        <translation>Isso exclui permanentemente todas as transcrições salvas neste computador. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Clear Everything</source>
        <translation>Limpar tudo</translation>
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
        <translation>Para sempre</translation>
    </message>
    <message>
        <source>Transcripts are kept until you delete them.</source>
        <translation>As transcrições são mantidas até você excluí-las.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <comment>History export format</comment>
        <translation>Texto simples</translation>
    </message>
    <message>
        <source>Quenvo History.%1</source>
        <comment>Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)</comment>
        <translation>Histórico do Quenvo.%1</translation>
    </message>
    <message>
        <source>Couldn’t read the history, so nothing was exported. Try again later.</source>
        <translation>Não foi possível ler o histórico, então nada foi exportado. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>There’s no history to export yet.</source>
        <translation>Ainda não há histórico para exportar.</translation>
    </message>
    <message>
        <source>Couldn’t convert the history to JSON, so nothing was exported.</source>
        <translation>Não foi possível converter o histórico para JSON, então nada foi exportado.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>Export failed; %1 is the system&apos;s description</comment>
        <translation>Não foi possível salvar o arquivo: %1</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>Histórico limpo.</translation>
    </message>
    <message>
        <source>Couldn’t clear the history. Your transcripts are still saved; try again.</source>
        <translation>Não foi possível limpar o histórico. Suas transcrições continuam salvas; tente novamente.</translation>
    </message>
    <message>
        <source>Stop excluding %1</source>
        <translation>Parar de excluir %1</translation>
    </message>
    <message>
        <source>%1, already excluded</source>
        <translation>%1, já excluído</translation>
    </message>
    <message>
        <source>Exclude %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A history retention period</extracomment>
        <translation>
            <numerusform>%Ln dia</numerusform>
            <numerusform>%Ln dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years</source>
        <translation>
            <numerusform>%Ln ano</numerusform>
            <numerusform>%Ln anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcripts older than %Ln days are removed automatically.</source>
        <extracomment>Retention help text; the count is the number of days transcripts are kept before automatic removal</extracomment>
        <translation>
            <numerusform>Transcrições com mais de %Ln dia são removidas automaticamente.</numerusform>
            <numerusform>Transcrições com mais de %Ln dias são removidas automaticamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save your dictation history (%Ln items).</source>
        <extracomment>File dialog message; the count is the number of history items</extracomment>
        <translation>
            <numerusform>Salve seu histórico de ditados (%Ln item).</numerusform>
            <numerusform>Salve seu histórico de ditados (%Ln itens).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln items.</source>
        <extracomment>After a successful export; the count is the number of items</extracomment>
        <translation>
            <numerusform>%Ln item exportado.</numerusform>
            <numerusform>%Ln itens exportados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryToolbar</name>
    <message>
        <source>Search transcripts</source>
        <translation>Pesquisar transcrições</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Change how dictations are sorted</source>
        <translation>Mudar a ordem dos ditados</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export the visible dictations to a file</source>
        <translation>Exportar os ditados visíveis para um arquivo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Delete every saved dictation</source>
        <translation>Excluir todos os ditados salvos</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Limpar todo o histórico</translation>
    </message>
</context>
<context>
    <name>HistoryViewModel</name>
    <message>
        <source>No dictations yet</source>
        <translation>Nenhum ditado ainda</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Your transcribed dictations will appear here once you start dictating. Everything stays on this computer.</source>
        <translation>Seus ditados transcritos aparecerão aqui quando você começar a ditar. Tudo fica neste computador.</translation>
    </message>
    <message>
        <source>No dictations match “%1”.</source>
        <comment>Empty-state message shown in History when no saved dictations match the current search query</comment>
        <translation>Nenhum ditado corresponde a “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations</source>
        <translation>
            <numerusform>%Ln ditado</numerusform>
            <numerusform>%Ln ditados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations shown</source>
        <translation>
            <numerusform>%Ln ditado exibido</numerusform>
            <numerusform>%Ln ditados exibidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This permanently deletes all %Ln saved dictations from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>Isso exclui permanentemente o ditado salvo neste computador (%Ln). Não é possível desfazer.</numerusform>
            <numerusform>Isso exclui permanentemente os %Ln ditados salvos neste computador. Não é possível desfazer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindowView</name>
    <message>
        <source>History is off</source>
        <translation>O histórico está desativado</translation>
    </message>
    <message>
        <source>Quenvo isn&apos;t saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.</source>
        <translation>O Quenvo não está salvando seus ditados. Tudo fica neste computador — e, no momento, nada está sendo guardado. Ative o histórico nas configurações para rever ditados anteriores aqui.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Opens the History &amp; Privacy settings to turn history on</source>
        <translation>Abre as configurações de Histórico e privacidade para ativar o histórico</translation>
    </message>
</context>
<context>
    <name>HomeViewModel</name>
    <message>
        <source>Quenvo needs Microphone and Accessibility access. Audio stays on this computer.</source>
        <translation>O Quenvo precisa de acesso ao microfone e à acessibilidade. O áudio fica neste computador.</translation>
    </message>
    <message>
        <source>Quenvo needs Microphone access. Audio stays on this computer.</source>
        <translation>O Quenvo precisa de acesso ao microfone. O áudio fica neste computador.</translation>
    </message>
    <message>
        <source>Quenvo needs Accessibility access to type into other apps.</source>
        <translation>O Quenvo precisa de acesso à acessibilidade para digitar em outros apps.</translation>
    </message>
</context>
<context>
    <name>HotkeyPresetCard</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nome do atalho</translation>
    </message>
    <message>
        <source>Activation mode</source>
        <translation>Modo de ativação</translation>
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
        <translation>Polimento com IA</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Modo de inserção</translation>
    </message>
</context>
<context>
    <name>HotkeyStep</name>
    <message>
        <source>Your dictation shortcut</source>
        <translation>Seu atalho de ditado</translation>
    </message>
    <message>
        <source>Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Segure esta combinação de teclas em qualquer lugar para ditar e solte para inserir. Você pode personalizá-la por completo — e adicionar outras — depois, nas configurações.</translation>
    </message>
    <message>
        <source>You can change this in Settings → Hotkeys.</source>
        <translation>Você pode mudar isso em Configurações → Atalhos.</translation>
    </message>
    <message>
        <source>Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Pressione esta combinação de teclas em qualquer lugar para começar a ditar e pressione-a de novo para inserir. Você pode personalizá-la por completo — e adicionar outras — depois, nas configurações.</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>No primary shortcut configured.</source>
        <translation>Nenhum atalho principal configurado.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Ativar tecla de cancelamento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add shortcut</source>
        <translation>Adicionar atalho</translation>
    </message>
    <message>
        <source>No additional shortcuts yet</source>
        <translation>Nenhum atalho adicional ainda</translation>
    </message>
    <message>
        <source>Add one to dictate, for example, formal email in Spanish with a single key.</source>
        <translation>Adicione um para ditar, por exemplo, e-mails formais em espanhol com uma única tecla.</translation>
    </message>
</context>
<context>
    <name>JobRow</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
<context>
    <name>JobRowViewModel</name>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Loading model…</source>
        <translation>Carregando modelo…</translation>
    </message>
    <message>
        <source>Downloading file-transcription model %1% · one-time</source>
        <comment>Queue row while the batch model downloads; %1 is the percentage</comment>
        <translation>Baixando o modelo de transcrição de arquivos %1% · só uma vez</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Queue row of a finished file: duration, then transcription speed</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel and remove</source>
        <translation>Cancelar e remover</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Remover da fila</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <comment>Accessible name of a queue row&apos;s cancel button; %1 is the file name</comment>
        <translation>Cancelar %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessible name of a queue row&apos;s remove button; %1 is the file name</comment>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <comment>Accessible name of a queue row&apos;s retry button; %1 is the file name</comment>
        <translation>Tentar %1 novamente</translation>
    </message>
    <message>
        <source>loading the speech model</source>
        <comment>Screen reader state while the already-downloaded model loads into memory before transcription</comment>
        <translation>carregando o modelo de fala</translation>
    </message>
    <message>
        <source>downloading the file-transcription model, %1 percent</source>
        <comment>Screen reader state for the one-time batch model download, with progress percentage</comment>
        <translation>baixando o modelo de transcrição de arquivos, %1 por cento</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <comment>Screen reader state: current transcription phase and progress. First arg is the phase name (e.g. Transcribing), second is the percentage.</comment>
        <translation>%1, %2 por cento</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Screen reader state for a file that failed to transcribe, with the error message</comment>
        <translation>falhou, %1</translation>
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
        <translation>Clique para gravar um novo atalho. Pressione Esc para cancelar.</translation>
    </message>
</context>
<context>
    <name>LanguageModelSettingsView</name>
    <message>
        <source>Recognition language</source>
        <translation>Idioma de reconhecimento</translation>
    </message>
    <message>
        <source>The English model only transcribes English. Switch to Multilingual above to choose a language.</source>
        <translation>O modelo inglês só transcreve inglês. Mude para Multilíngue acima para escolher um idioma.</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>Dispositivo de entrada do microfone</translation>
    </message>
    <message>
        <source>Latency and accuracy</source>
        <translation>Latência e precisão</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Tempo de ociosidade</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Ditado</translation>
    </message>
    <message>
        <source>Live speech-to-text while you talk (the global hotkey).</source>
        <translation>Fala para texto ao vivo enquanto você fala (o atalho global).</translation>
    </message>
    <message>
        <source>File transcription</source>
        <translation>Transcrição de arquivos</translation>
    </message>
    <message>
        <source>Transcribing audio &amp; video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.</source>
        <translation>Transcrição dos arquivos de áudio e vídeo que você solta em Transcrever arquivo — um download separado que também gera os tempos para identificar os locutores.</translation>
    </message>
</context>
<context>
    <name>LanguageStep</name>
    <message>
        <source>What will you speak?</source>
        <translation>Em que idioma você vai falar?</translation>
    </message>
    <message>
        <source>Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.</source>
        <translation>Escolha seu idioma principal. O inglês usa nosso modelo mais rápido e leve. Qualquer outro idioma passa para o modelo multilíngue — você pode mudar isso a qualquer momento nas configurações.</translation>
    </message>
    <message>
        <source>English, fastest model</source>
        <translation>Inglês, modelo mais rápido</translation>
    </message>
    <message>
        <source>Another language, multilingual model</source>
        <translation>Outro idioma, modelo multilíngue</translation>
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
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Sair do Quenvo</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Ditado</translation>
    </message>
    <message>
        <source>Cancel Dictation</source>
        <translation>Cancelar ditado</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Transcrever arquivo…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Quenvo Help</source>
        <translation>Ajuda do Quenvo</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Esta página ainda não está disponível.</translation>
    </message>
</context>
<context>
    <name>MainWindowViewModel</name>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Main window status while the selected speech model downloads; integer percent complete</comment>
        <translation>Baixando o modelo… %1%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Ready · on-device</source>
        <translation>Pronto · no dispositivo</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Ouvindo…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Inserindo…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
</context>
<context>
    <name>MediaErrorText</name>
    <message>
        <source>The file is damaged.</source>
        <translation>O arquivo está danificado.</translation>
    </message>
    <message>
        <source>The file ends early: it may not have been copied or downloaded completely.</source>
        <translation>O arquivo termina antes do esperado: talvez não tenha sido copiado ou baixado por completo.</translation>
    </message>
    <message>
        <source>The file&apos;s format or codec isn&apos;t supported.</source>
        <translation>O formato ou o codec do arquivo não é compatível.</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file has no audio stream to transcribe.</source>
        <translation>O arquivo não tem nenhuma faixa de áudio para transcrever.</translation>
    </message>
</context>
<context>
    <name>MicTestCard</name>
    <message>
        <source>Test your microphone</source>
        <translation>Teste seu microfone</translation>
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
        <translation>Reparado: os arquivos do modelo foram obtidos de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair the model: %1</source>
        <translation>Não foi possível reparar o modelo: %1</translation>
    </message>
</context>
<context>
    <name>ModelManagerRow</name>
    <message>
        <source>On-device</source>
        <translation>No dispositivo</translation>
    </message>
    <message>
        <source>Runs fully offline — audio never leaves this computer.</source>
        <translation>Funciona totalmente offline — o áudio nunca sai deste computador.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Whole-file model with word-level timings for speaker labels.</source>
        <translation>Modelo para arquivos inteiros, com tempos por palavra para identificar os locutores.</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>Compilando</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Reveal the downloaded model files in the file manager.</source>
        <translation>Mostra os arquivos do modelo baixado no gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Re-verify and re-download any missing model files.</source>
        <translation>Verifica de novo e baixa os arquivos do modelo que estiverem faltando.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Boas-vindas ao Quenvo</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go to previous step</source>
        <translation>Voltar à etapa anterior</translation>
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
        <translation>Identificação de falantes</translation>
    </message>
    <message>
        <source>Label who spoke when.</source>
        <translation>Indica quem falou e quando.</translation>
    </message>
</context>
<context>
    <name>PerAppProfilesSettingsView</name>
    <message>
        <source>Per-App Profiles</source>
        <translation>Perfis por aplicativo</translation>
    </message>
    <message>
        <source>Override the model, language, insertion and formatting for individual apps.</source>
        <translation>Substitua o modelo, o idioma, a inserção e a formatação para aplicativos específicos.</translation>
    </message>
    <message>
        <source>Add current app</source>
        <translation>Adicionar aplicativo atual</translation>
    </message>
    <message>
        <source>Create a profile for whichever app is frontmost right now.</source>
        <translation>Cria um perfil para o aplicativo que estiver em primeiro plano agora.</translation>
    </message>
    <message>
        <source>Add a profile for the current frontmost app</source>
        <translation>Adicionar um perfil para o aplicativo em primeiro plano</translation>
    </message>
    <message>
        <source>No app profiles yet</source>
        <translation>Nenhum perfil de aplicativo ainda</translation>
    </message>
    <message>
        <source>Switch to the app you want to customize, then choose “Add current app”.</source>
        <translation>Vá para o aplicativo que deseja personalizar e escolha “Adicionar aplicativo atual”.</translation>
    </message>
    <message>
        <source>Any field left on “Inherit” falls back to your global settings or the active shortcut.</source>
        <translation>Campos deixados em “Herdar” usam suas configurações globais ou as do atalho ativo.</translation>
    </message>
</context>
<context>
    <name>PermissionStep</name>
    <message>
        <source>Insert text</source>
        <translation>Inserir texto</translation>
    </message>
    <message>
        <source>Place words at your cursor in any app.</source>
        <translation>Coloca as palavras no cursor, em qualquer aplicativo.</translation>
    </message>
    <message>
        <source>Global hotkey</source>
        <translation>Atalho global</translation>
    </message>
    <message>
        <source>Trigger dictation from anywhere.</source>
        <translation>Inicia o ditado de qualquer lugar.</translation>
    </message>
    <message>
        <source>Ask now</source>
        <translation>Perguntar agora</translation>
    </message>
    <message>
        <source>Ask GNOME now to let Quenvo paste</source>
        <translation>Pedir agora ao GNOME que deixe o Quenvo colar</translation>
    </message>
</context>
<context>
    <name>PermissionsCallout</name>
    <message>
        <source>Finish setup to dictate anywhere</source>
        <translation>Conclua a configuração para ditar em qualquer lugar</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Abrir configuração inicial</translation>
    </message>
</context>
<context>
    <name>PolishModelCard</name>
    <message>
        <source>Polish model</source>
        <translation>Modelo de polimento</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>No dispositivo</translation>
    </message>
    <message>
        <source>Runs fully offline once downloaded.</source>
        <translation>Funciona totalmente offline depois de baixado.</translation>
    </message>
    <message>
        <source>AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.</source>
        <translation>O polimento com IA precisa de um download único para rodar neste computador. Até lá, as transcrições continuam recebendo a limpeza rápida de formatação acima.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>PolishSection</name>
    <message>
        <source>AI Polish</source>
        <translation>Polimento com IA</translation>
    </message>
    <message>
        <source>Clean up English transcripts with a private, on-device language model.</source>
        <translation>Limpa transcrições em inglês com um modelo de linguagem privado, no dispositivo.</translation>
    </message>
    <message>
        <source>Enable AI Polish</source>
        <translation>Ativar polimento com IA</translation>
    </message>
    <message>
        <source>Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.</source>
        <translation>Limpa cada transcrição em inglês: resolve autocorreções, remove vícios de linguagem e corrige a pontuação. Só inglês — os outros idiomas ficam intactos.</translation>
    </message>
    <message>
        <source>AI Polish isn&apos;t supported on this computer. The fast formatting above still works.</source>
        <translation>O polimento com IA não é compatível com este computador. A formatação rápida acima continua funcionando.</translation>
    </message>
    <message>
        <source>AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.</source>
        <translation>O polimento com IA só aceita inglês. Ditados em outros idiomas recebem a limpeza rápida de formatação acima.</translation>
    </message>
    <message>
        <source>Your current language isn&apos;t English, so Polish will be skipped until you dictate in English.</source>
        <translation>Seu idioma atual não é inglês, então o polimento será pulado até você ditar em inglês.</translation>
    </message>
    <message>
        <source>AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.</source>
        <translation>O polimento com IA segue as configurações de comportamento do modelo — é preparado ao iniciar e descarregado quando ocioso, como o modelo de ditado.</translation>
    </message>
    <message>
        <source>AI Polish runs entirely on-device. Your transcripts never leave this computer.</source>
        <translation>O polimento com IA roda inteiramente no dispositivo. Suas transcrições nunca saem deste computador.</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>O portal da área de trabalho não respondeu.</translation>
    </message>
</context>
<context>
    <name>PresenceGuard</name>
    <message>
        <source>Hide Quenvo from the taskbar and the tray?</source>
        <translation>Ocultar o Quenvo da barra de tarefas e da bandeja do sistema?</translation>
    </message>
    <message>
        <source>With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut keeps working, and opening Quenvo again from your applications menu brings this window back.</source>
        <translation>Com os dois desativados, nada mostrará o Quenvo depois que você fechar esta janela. Seu atalho de ditado continua funcionando, e abrir o Quenvo de novo pelo menu de aplicativos traz esta janela de volta.</translation>
    </message>
</context>
<context>
    <name>PresenceWarning</name>
    <message>
        <source>Hide Both</source>
        <translation>Ocultar os dois</translation>
    </message>
    <message>
        <source>Keep Tray Icon</source>
        <translation>Manter ícone na bandeja</translation>
    </message>
</context>
<context>
    <name>PrimaryShortcutCard</name>
    <message>
        <source>Activation mode</source>
        <translation>Modo de ativação</translation>
    </message>
</context>
<context>
    <name>PrivacyBadge</name>
    <message>
        <source>Runs on this processor, on-device and private</source>
        <translation>Roda neste processador, no dispositivo e com privacidade</translation>
    </message>
    <message>
        <source>Audio and transcripts never leave this computer — everything runs on this processor.</source>
        <translation>Áudio e transcrições nunca saem deste computador — tudo roda neste processador.</translation>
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
        <translation>Nome do aplicativo</translation>
    </message>
    <message>
        <source>Inherits everything</source>
        <translation>Herda tudo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Recognition checkpoint for this app.</source>
        <translation>Modelo de reconhecimento para este aplicativo.</translation>
    </message>
    <message>
        <source>Model override</source>
        <translation>Modelo próprio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Only used by the multilingual model.</source>
        <translation>Usado só pelo modelo multilíngue.</translation>
    </message>
    <message>
        <source>Language override</source>
        <translation>Idioma próprio</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Modo de inserção</translation>
    </message>
    <message>
        <source>How text reaches this app.</source>
        <translation>Como o texto chega a este aplicativo.</translation>
    </message>
    <message>
        <source>Insert mode override</source>
        <translation>Modo de inserção próprio</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>Polimento com IA</translation>
    </message>
    <message>
        <source>Whether clean-up runs after dictation in this app.</source>
        <translation>Se a limpeza é aplicada depois do ditado neste aplicativo.</translation>
    </message>
    <message>
        <source>Polish override</source>
        <translation>Polimento próprio</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>Formatação personalizada</translation>
    </message>
</context>
<context>
    <name>Quenvo</name>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Dismiss error</source>
        <translation>Dispensar erro</translation>
    </message>
    <message>
        <source>Made with love in Orvesk</source>
        <translation>Feito com carinho em Orvesk</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texto simples</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>A few quick steps and you&apos;re dictating anywhere.</source>
        <translation>Alguns passos rápidos e você já dita em qualquer lugar.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>PPM médio</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Tempo poupado</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Which microphone to record from. “System default” follows your desktop&apos;s sound settings.</source>
        <translation>O microfone usado para gravar. “Padrão do sistema” segue as configurações de som da área de trabalho.</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Detecção de atividade de voz</translation>
    </message>
    <message>
        <source>Enable VAD</source>
        <translation>Ativar VAD</translation>
    </message>
    <message>
        <source>Detect when you&apos;ve stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).</source>
        <translation>Detecta quando você parou de falar — usado para encerrar o ditado automaticamente após uma pausa (veja “Parar após silêncio” abaixo).</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Threshold for treating audio as speech. Higher is stricter.</source>
        <translation>Limite para considerar o áudio como fala. Quanto maior, mais rigoroso.</translation>
    </message>
    <message>
        <source>Auto-stop on silence</source>
        <translation>Parar após silêncio</translation>
    </message>
    <message>
        <source>Finish the dictation automatically after a pause (toggle hotkeys only).</source>
        <translation>Encerra o ditado automaticamente após uma pausa (só atalhos no modo alternar).</translation>
    </message>
    <message>
        <source>Silence before stopping</source>
        <translation>Silêncio antes de parar</translation>
    </message>
    <message>
        <source>How long to wait after speech ends.</source>
        <translation>Quanto esperar depois que a fala termina.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Nível de log</translation>
    </message>
    <message>
        <source>More detail helps troubleshoot, but writes more to the log.</source>
        <translation>Mais detalhes ajudam a resolver problemas, mas gravam mais no log.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Save an on-device text summary of your settings and status. No audio or transcripts are included.</source>
        <translation>Salva no dispositivo um resumo em texto das suas configurações e do estado. Nenhum áudio ou transcrição é incluído.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Reparar modelo</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Restore every Quenvo setting to its original value. This can&apos;t be undone.</source>
        <translation>Restaura todas as configurações do Quenvo aos valores originais. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>The language Quenvo&apos;s interface uses. Changing it relaunches the app.</source>
        <translation>O idioma da interface do Quenvo. Ao alterá-lo, o aplicativo é reiniciado.</translation>
    </message>
    <message>
        <source>Startup &amp; Behavior</source>
        <translation>Inicialização e comportamento</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Open Quenvo automatically when you sign in.</source>
        <translation>Abre o Quenvo automaticamente quando você inicia a sessão.</translation>
    </message>
    <message>
        <source>Show taskbar icon</source>
        <translation>Mostrar na barra de tarefas</translation>
    </message>
    <message>
        <source>Keep Quenvo in the taskbar as well as the tray.</source>
        <translation>Mantém o Quenvo na barra de tarefas além da bandeja do sistema.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Reproduzir sons</translation>
    </message>
    <message>
        <source>A subtle chime when a transcript is inserted, and a soft cue when you cancel.</source>
        <translation>Um toque sutil quando uma transcrição é inserida e um aviso suave ao cancelar.</translation>
    </message>
    <message>
        <source>Animate tray icon</source>
        <translation>Animar ícone da bandeja</translation>
    </message>
    <message>
        <source>Pulse the tray icon while listening.</source>
        <translation>O ícone da bandeja pulsa enquanto ouve.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Atualizações automáticas</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>On-screen HUD</source>
        <translation>Painel flutuante</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Where the live dictation HUD appears.</source>
        <translation>Onde o painel flutuante do ditado aparece.</translation>
    </message>
    <message>
        <source>Show waveform</source>
        <translation>Mostrar forma de onda</translation>
    </message>
    <message>
        <source>Display a live audio meter in the HUD while listening.</source>
        <translation>Mostra um medidor de áudio ao vivo no painel flutuante enquanto ouve.</translation>
    </message>
    <message>
        <source>Default Dictation</source>
        <translation>Ditado padrão</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Modo de inserção</translation>
    </message>
    <message>
        <source>How transcribed text reaches the focused app, unless a preset overrides it.</source>
        <translation>Como o texto transcrito chega ao aplicativo em foco, a menos que um atalho o substitua.</translation>
    </message>
    <message>
        <source>Can&apos;t read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.</source>
        <comment>Error shown when a dropped/opened file has an unsupported format. The placeholder is the file extension, e.g. txt.</comment>
        <translation>Não é possível ler este tipo de arquivo (.%1). Tente WAV, M4A, MP3, MP4 ou MOV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t decode the audio: %1</source>
        <comment>Error shown when the audio file can&apos;t be decoded. The placeholder is the underlying error message.</comment>
        <translation>Não foi possível decodificar o áudio: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the transcription model: %1</source>
        <comment>Error shown when the transcription model fails to load. The placeholder is the underlying error message.</comment>
        <translation>Não foi possível carregar o modelo de transcrição: %1</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error shown when transcription fails. The placeholder is the underlying error message.</comment>
        <translation>Falha na transcrição: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the %1 model: %2</source>
        <comment>Error banner shown when an on-device model fails to load during warm-up. First arg is the model name, second is the underlying error description.</comment>
        <translation>Não foi possível carregar o modelo %1: %2</translation>
    </message>
    <message>
        <source>The download did not complete.</source>
        <comment>Fallback detail when a model download ends in an unexpected state.</comment>
        <translation>O download não foi concluído.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the %1 model: %2</source>
        <comment>Error banner shown when a model download fails before warm-up. First arg is the model name, second is the failure detail.</comment>
        <translation>Não foi possível baixar o modelo %1: %2</translation>
    </message>
    <message>
        <source>Dictate</source>
        <comment>Sidebar section — main dictation screen</comment>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>History</source>
        <comment>Sidebar section — past transcripts</comment>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Transcribe File</source>
        <comment>Sidebar section — transcribe an audio file</comment>
        <translation>Transcrever arquivo</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings section — general</comment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <comment>Settings section — keyboard shortcuts</comment>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Language &amp; Model</source>
        <comment>Settings section — recognition language and model</comment>
        <translation>Idioma e modelo</translation>
    </message>
    <message>
        <source>Text &amp; Formatting</source>
        <comment>Settings section — text formatting and AI Polish</comment>
        <translation>Texto e formatação</translation>
    </message>
    <message>
        <source>Vocabulary &amp; Snippets</source>
        <comment>Settings section — custom words and snippet expansions</comment>
        <translation>Vocabulário e trechos</translation>
    </message>
    <message>
        <source>Per-App Profiles</source>
        <comment>Settings section — per-application overrides</comment>
        <translation>Perfis por aplicativo</translation>
    </message>
    <message>
        <source>History &amp; Privacy</source>
        <comment>Settings section — history retention and privacy</comment>
        <translation>Histórico e privacidade</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>Settings section — advanced options</comment>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings section — about the app</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Violet</source>
        <comment>Accent theme name — violet (default)</comment>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Ocean</source>
        <comment>Accent theme name — blue</comment>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Accent theme name — teal/cyan</comment>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Accent theme name — green</comment>
        <translation>Floresta</translation>
    </message>
    <message>
        <source>Rose</source>
        <comment>Accent theme name — pink/rose</comment>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Accent theme name — neutral gray</comment>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <comment>Hotkey activation — push-to-talk</comment>
        <translation>Segurar para falar</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Hotkey activation — press once on/off</comment>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <comment>HUD position</comment>
        <translation>Embaixo no centro</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>HUD position</comment>
        <translation>Embaixo à esquerda</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>HUD position</comment>
        <translation>Embaixo à direita</translation>
    </message>
    <message>
        <source>Top center</source>
        <comment>HUD position</comment>
        <translation>Em cima no centro</translation>
    </message>
    <message>
        <source>Near cursor</source>
        <comment>HUD position</comment>
        <translation>Perto do cursor</translation>
    </message>
    <message>
        <source>Insert at cursor</source>
        <comment>Insert mode — type text at the caret</comment>
        <translation>Inserir no cursor</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <comment>Insert mode — put text on the clipboard</comment>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Insert &amp; copy</source>
        <comment>Insert mode — insert at cursor and copy</comment>
        <translation>Inserir e copiar</translation>
    </message>
    <message>
        <source>English (US)</source>
        <comment>Dictation language name</comment>
        <translation>Inglês (EUA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <comment>Dictation language name</comment>
        <translation>Inglês (Reino Unido)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Dictation language name</comment>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Spanish (US)</source>
        <comment>Dictation language name</comment>
        <translation>Espanhol (EUA)</translation>
    </message>
    <message>
        <source>French</source>
        <comment>Dictation language name</comment>
        <translation>Francês</translation>
    </message>
    <message>
        <source>French (Canada)</source>
        <comment>Dictation language name</comment>
        <translation>Francês (Canadá)</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>Dictation language name</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <comment>Dictation language name</comment>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <comment>Dictation language name</comment>
        <translation>Português (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>Dictation language name</comment>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Dictation language name</comment>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>Dictation language name</comment>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>Dictation language name</comment>
        <translation>Russo</translation>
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
        <translation>Japonês</translation>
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
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Swedish</source>
        <comment>Dictation language name</comment>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>Dictation language name</comment>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <comment>Dictation language name</comment>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Danish</source>
        <comment>Dictation language name</comment>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>Dictation language name</comment>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Finnish</source>
        <comment>Dictation language name</comment>
        <translation>Finlandês</translation>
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
        <translation>Chinês (mandarim)</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <comment>Dictation language name</comment>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>Dictation language name</comment>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>Dictation language name</comment>
        <translation>Estoniano</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <comment>Dictation language picker — automatically detect the spoken language</comment>
        <translation>Detectar automaticamente</translation>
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
        <translation>Mais ágil · menor latência</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Balanced latency preset detail</comment>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Most accurate · slightly laggier</source>
        <comment>Accurate latency preset detail</comment>
        <translation>Mais preciso · um pouco mais lento</translation>
    </message>
    <message>
        <source>English (fast)</source>
        <comment>ASR model picker option — English-only model</comment>
        <translation>Inglês (rápido)</translation>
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
        <translation>Só inglês · menor latência · download menor</translation>
    </message>
    <message>
        <source>Larger download · slightly higher latency</source>
        <comment>Multilingual model tradeoffs blurb</comment>
        <translation>Download maior · latência um pouco maior</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Permission name — must match the desktop settings&apos; name for it</comment>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Monitoramento de entrada</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>AI Polish (text refine/clean-up) state — disabled</comment>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>On</source>
        <comment>AI Polish (text refine/clean-up) state — enabled</comment>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Speech recognition on this computer, by Carnegie Mellon University.</source>
        <translation>Reconhecimento de fala neste computador, da Universidade Carnegie Mellon.</translation>
    </message>
    <message>
        <source>The US English acoustic model and pronunciation dictionary.</source>
        <translation>O modelo acústico e o dicionário de pronúncia do inglês americano.</translation>
    </message>
    <message>
        <source>Voice-activity detection that ends a dictation after silence.</source>
        <translation>Detecção de atividade de voz que encerra um ditado após silêncio.</translation>
    </message>
    <message>
        <source>Runs the voice-activity model.</source>
        <translation>Executa o modelo de atividade de voz.</translation>
    </message>
    <message>
        <source>Runs the AI Polish language model on this computer.</source>
        <translation>Executa neste computador o modelo de linguagem do polimento com IA.</translation>
    </message>
    <message>
        <source>The language model AI Polish downloads when you turn it on.</source>
        <translation>O modelo de linguagem que o polimento com IA baixa quando você o ativa.</translation>
    </message>
    <message>
        <source>Model card</source>
        <translation>Ficha do modelo</translation>
    </message>
    <message>
        <source>The windows, pages and controls.</source>
        <translation>As janelas, páginas e controles.</translation>
    </message>
    <message>
        <source>Coroutines on the Qt event loop.</source>
        <translation>Corrotinas no loop de eventos do Qt.</translation>
    </message>
    <message>
        <source>Decodes the audio and video files you transcribe.</source>
        <translation>Decodifica os arquivos de áudio e vídeo que você transcreve.</translation>
    </message>
    <message>
        <source>Keeps your dictation history.</source>
        <translation>Guarda seu histórico de ditados.</translation>
    </message>
    <message>
        <source>Text rules and number formatting for every language.</source>
        <translation>Regras de texto e formatação de números para cada idioma.</translation>
    </message>
    <message>
        <source>Tells whether a text is English before AI Polish rewrites it.</source>
        <translation>Identifica se um texto está em inglês antes que o polimento com IA o reescreva.</translation>
    </message>
    <message>
        <source>Microphone capture, cue sounds and playback.</source>
        <translation>Captura do microfone, sons de aviso e reprodução.</translation>
    </message>
    <message>
        <source>Reads and writes kept recordings.</source>
        <translation>Lê e grava as gravações guardadas.</translation>
    </message>
    <message>
        <source>Resamples audio for the speech models.</source>
        <translation>Reamostra o áudio para os modelos de fala.</translation>
    </message>
    <message>
        <source>Downloads models and reads the release feed.</source>
        <translation>Baixa modelos e lê o feed de versões.</translation>
    </message>
    <message>
        <source>Recognises password fields so Quenvo never types into them.</source>
        <translation>Reconhece campos de senha para que o Quenvo nunca digite neles.</translation>
    </message>
    <message>
        <source>Global shortcuts and the paste into other applications.</source>
        <translation>Atalhos globais e colagem em outros aplicativos.</translation>
    </message>
    <message>
        <source>The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings.</source>
        <translation>O sistema de objetos em que a biblioteca de acessibilidade se apoia, e as configurações de atalhos de teclado do GNOME.</translation>
    </message>
    <message>
        <source>Reads and writes settings and exports.</source>
        <translation>Lê e grava configurações e exportações.</translation>
    </message>
    <message>
        <source>The interface&apos;s typeface.</source>
        <translation>A fonte da interface.</translation>
    </message>
    <message>
        <source>The interface&apos;s symbols.</source>
        <translation>Os símbolos da interface.</translation>
    </message>
    <message>
        <source> and </source>
        <comment>Joins licence names in an acknowledgement&apos;s accessibility label</comment>
        <translation> e </translation>
    </message>
    <message>
        <source>%1, licensed under %2</source>
        <comment>Accessibility label of an acknowledgement: the work, then its licences</comment>
        <translation>%1, licenciado sob %2</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <comment>Transcription phase: decoding the file to audio before recognition</comment>
        <translation>Preparando o áudio</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <comment>Transcription phase: the speech-recognition pass</comment>
        <translation>Transcrevendo</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <comment>Transcription phase: speaker diarization</comment>
        <translation>Identificando locutores</translation>
    </message>
    <message>
        <source>%1× real-time</source>
        <comment>Transcription speed shown as a multiple of real-time playback, e.g. 3.2× real-time</comment>
        <translation>%1× tempo real</translation>
    </message>
    <message>
        <source>Allow the microphone</source>
        <translation>Permitir o microfone</translation>
    </message>
    <message>
        <source>So Quenvo can hear you. Audio never leaves this computer.</source>
        <translation>Para o Quenvo ouvir você. O áudio nunca sai deste computador.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Permitir acessibilidade</translation>
    </message>
    <message>
        <source>To insert text and detect your global shortcut.</source>
        <translation>Para inserir texto e detectar seu atalho global.</translation>
    </message>
    <message>
        <source>Download the model</source>
        <translation>Baixar o modelo</translation>
    </message>
    <message>
        <source>Try your first dictation</source>
        <translation>Faça seu primeiro ditado</translation>
    </message>
    <message>
        <source>Focus any text field, press your shortcut, and speak.</source>
        <translation>Clique em qualquer campo de texto, pressione seu atalho e fale.</translation>
    </message>
    <message>
        <source>%1 runs locally on this processor.</source>
        <comment>%1 is the speech model&apos;s name; the model runs on this computer, not online</comment>
        <translation>%1 roda localmente neste processador.</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>Dictation status word</comment>
        <translation>Ouvindo</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Dictation status word</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Ouvindo…</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Pronto quando você estiver</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Iniciar ditado</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Parar ditado</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Iniciar ditado</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Atalho %1</translation>
    </message>
    <message>
        <source>to start and stop</source>
        <translation>para iniciar e parar</translation>
    </message>
    <message>
        <source>and hold to talk</source>
        <translation>e segure para falar</translation>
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
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <comment>The multilingual speech model, short label</comment>
        <translation>Multilíngue</translation>
    </message>
    <message>
        <source>Speak — the bar should move.</source>
        <translation>Fale — a barra deve se mexer.</translation>
    </message>
    <message>
        <source>Confirm Quenvo can hear you before dictating.</source>
        <translation>Confirme que o Quenvo ouve você antes de ditar.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <comment>Word count of a recent dictation</comment>
        <translation>
            <numerusform>%Ln palavra</numerusform>
            <numerusform>%Ln palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Polindo</translation>
    </message>
    <message>
        <source>Warming up</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Ouvindo</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transcrevendo</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Inserindo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name</comment>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Preparando o modelo…</translation>
    </message>
    <message>
        <source>Listening…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Ouvindo…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Inserindo…</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Accessibility value of an empty transcript</comment>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Cancel dictation</source>
        <extracomment>HUD button</extracomment>
        <translation>Cancelar ditado</translation>
    </message>
    <message>
        <source>Stop and insert</source>
        <extracomment>HUD button</extracomment>
        <translation>Parar e inserir</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <comment>Model download status in diagnostics; %1 is the percent complete</comment>
        <translation>baixando %1%</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <comment>Model download failure status in diagnostics; %1 is the error message</comment>
        <translation>falhou (%1)</translation>
    </message>
    <message>
        <source>Capitalize sentence starts and the word “I”.</source>
        <translation>Coloca maiúscula no início das frases e na palavra inglesa “I”.</translation>
    </message>
    <message>
        <source>Tidy spacing around commas, periods and quotes.</source>
        <translation>Ajusta os espaços em torno de vírgulas, pontos e aspas.</translation>
    </message>
    <message>
        <source>Convert spoken numbers to digits where it reads better.</source>
        <translation>Converte números falados em algarismos quando fica mais legível.</translation>
    </message>
    <message>
        <source>Drop “um”, “uh” and similar disfluencies.</source>
        <translation>Remove “hum”, “é…” e hesitações parecidas.</translation>
    </message>
    <message>
        <source>Actual size on disk.</source>
        <translation>Tamanho real em disco.</translation>
    </message>
    <message>
        <source>Approximate download size.</source>
        <translation>Tamanho aproximado do download.</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Polish model chip; the value is the whole percent done</comment>
        <translation>Baixando %1%</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Não baixado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <comment>Polish model download; the values are the whole percent done and the approximate size</comment>
        <translation>%1% de %2</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Remove profile for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Remover o perfil de %1</translation>
    </message>
    <message>
        <source>Use custom formatting for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Usar formatação personalizada para %1</translation>
    </message>
    <message>
        <source>Inherit</source>
        <comment>Profile override picker — use the global setting</comment>
        <translation>Herdar</translation>
    </message>
    <message>
        <source>Smart capitalization</source>
        <translation>Maiúsculas inteligentes</translation>
    </message>
    <message>
        <source>Punctuation clean-up</source>
        <translation>Limpeza da pontuação</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formatação de números</translation>
    </message>
    <message>
        <source>Filler-word removal</source>
        <translation>Remoção de vícios de linguagem</translation>
    </message>
    <message>
        <source>Inherits all global settings</source>
        <translation>Herda todas as configurações globais</translation>
    </message>
    <message>
        <source>Overrides: %1</source>
        <comment>The list of overridden settings of an app profile</comment>
        <translation>Substitui: %1</translation>
    </message>
    <message>
        <source>Custom — %1</source>
        <comment>Summary of which custom formatting passes are enabled for an app profile; the value is a list of enabled pass names</comment>
        <translation>Personalizado — %1</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <comment>Default label for an identified speaker in diarized transcription. The placeholder is the speaker number, e.g. Speaker 1.</comment>
        <translation>Locutor %1</translation>
    </message>
    <message>
        <source>The %1 model files are missing and could not be downloaded.</source>
        <comment>Error shown when a model&apos;s files could not be downloaded. %@ is the latency preset&apos;s display name.</comment>
        <translation>Os arquivos do modelo %1 estão faltando e não puderam ser baixados.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual (%Ln languages)</source>
        <comment>ASR model picker option — multilingual model</comment>
        <translation>
            <numerusform>Multilíngue (%Ln idioma)</numerusform>
            <numerusform>Multilíngue (%Ln idiomas)</numerusform>
        </translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Fastest, smallest model. Lowest latency.</source>
        <translation>O modelo mais rápido e leve. Menor latência.</translation>
    </message>
    <message>
        <source>Another language</source>
        <translation>Outro idioma</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Idioma principal</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>No dispositivo</translation>
    </message>
    <message>
        <source>About %1 MB · %2</source>
        <comment>Model size in megabytes, then the model&apos;s trade-offs</comment>
        <translation>Cerca de %1&#xa0;MB · %2</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <comment>Model download state</comment>
        <translation>Não baixado</translation>
    </message>
    <message>
        <source>Downloading</source>
        <comment>Model download state</comment>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model download state</comment>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Model download state</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Model download state</comment>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Whole download percentage</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Downloading model, %1 percent</source>
        <translation>Baixando o modelo, %1 por cento</translation>
    </message>
    <message>
        <source>Dictation shortcut: %1</source>
        <translation>Atalho de ditado: %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>Onboarding step short title</comment>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Onboarding step short title</comment>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Onboarding step short title</comment>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Onboarding step short title</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <comment>Onboarding step short title</comment>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>Onboarding step short title</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>Try it</source>
        <comment>Onboarding step short title</comment>
        <translation>Experimente</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Onboarding step counter, after the step number</comment>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Step %1 of %2, %3</source>
        <translation>Etapa %1 de %2, %3</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Etapa %1 de %2: %3</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Começar a ditar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Pular por enquanto</translation>
    </message>
    <message>
        <source>Finish setup and start using Quenvo</source>
        <translation>Concluir a configuração e começar a usar o Quenvo</translation>
    </message>
    <message>
        <source>Continue to next step</source>
        <translation>Continuar para a próxima etapa</translation>
    </message>
    <message>
        <source>Skip this step and continue</source>
        <translation>Pular esta etapa e continuar</translation>
    </message>
    <message>
        <source>Dictation needs microphone access</source>
        <translation>O ditado precisa de acesso ao microfone</translation>
    </message>
    <message>
        <source>Text won&apos;t insert without Accessibility</source>
        <translation>Sem acessibilidade, o texto não é inserido</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Ativar acessibilidade</translation>
    </message>
    <message>
        <source>To hear and transcribe your speech. Audio never leaves this computer.</source>
        <comment>Why microphone access is needed</comment>
        <translation>Para ouvir e transcrever sua fala. O áudio nunca sai deste computador.</translation>
    </message>
    <message>
        <source>Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you&apos;re using, and to listen for your global hotkey from anywhere.</source>
        <translation>O Quenvo usa a acessibilidade para duas coisas: digitar o texto transcrito no aplicativo que você estiver usando e detectar seu atalho global de qualquer lugar.</translation>
    </message>
    <message>
        <source>Microphone access</source>
        <translation>Acesso ao microfone</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Acesso à acessibilidade</translation>
    </message>
    <message>
        <source>Granted</source>
        <comment>Permission status</comment>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>No sound server</source>
        <comment>Permission status</comment>
        <translation>Sem servidor de som</translation>
    </message>
    <message>
        <source>Denied</source>
        <comment>Permission status</comment>
        <translation>Negado</translation>
    </message>
    <message>
        <source>Not yet granted</source>
        <comment>Permission status</comment>
        <translation>Ainda não concedido</translation>
    </message>
    <message>
        <source>No microphone</source>
        <comment>Permission status</comment>
        <translation>Sem microfone</translation>
    </message>
    <message>
        <source>Restricted</source>
        <comment>Permission status</comment>
        <translation>Restrito</translation>
    </message>
    <message>
        <source>Permission status: %1</source>
        <translation>Status da permissão: %1</translation>
    </message>
    <message>
        <source>Microphone access granted — you&apos;re all set.</source>
        <translation>Acesso ao microfone concedido — tudo pronto.</translation>
    </message>
    <message>
        <source>Accessibility enabled — Quenvo can type for you.</source>
        <translation>Acessibilidade ativada — o Quenvo pode digitar por você.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Solicitando…</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Permitir microfone</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>Solicitar acesso</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>Abrir configurações de acessibilidade</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configurações de som</translation>
    </message>
    <message>
        <source>No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or “pulseaudio --start”), then come back here.</source>
        <translation>Nenhum servidor de som está em execução. Inicie-o com “systemctl --user start pipewire-pulse” (ou “pulseaudio --start”) e volte aqui.</translation>
    </message>
    <message>
        <source>Your sound server lists no microphone. Plug one in or turn it on in your desktop&apos;s sound settings, then come back here.</source>
        <translation>Seu servidor de som não mostra nenhum microfone. Conecte um ou ative-o nas configurações de som da área de trabalho e volte aqui.</translation>
    </message>
    <message>
        <source>If the status stays off, turn on assistive technologies in your desktop&apos;s accessibility settings. The status above updates automatically once you do.</source>
        <translation>Se o status continuar desativado, ative as tecnologias assistivas nas configurações de acessibilidade da área de trabalho. O status acima é atualizado automaticamente.</translation>
    </message>
    <message>
        <source>Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session on your login screen.</source>
        <translation>Atalhos globais precisam de uma sessão X11, e esta não oferece. Escolha uma sessão “X11” ou “Xorg” na tela de login.</translation>
    </message>
    <message>
        <source>Hold %1 and speak into the box below</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Segure %1 e fale na caixa abaixo</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <translation>Preparando o modelo…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>Listening… keep speaking, then release the key.</source>
        <translation>Ouvindo… continue falando e depois solte a tecla.</translation>
    </message>
    <message>
        <source>Ready when you are.</source>
        <translation>Pronto quando você estiver.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Pick the speech engine. Only one checkpoint is ever loaded at a time.</source>
        <translation>Escolha o mecanismo de fala. Só um modelo é carregado por vez.</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Idioma de reconhecimento</translation>
    </message>
    <message>
        <source>Latency &amp; accuracy</source>
        <translation>Latência e precisão</translation>
    </message>
    <message>
        <source>Trade response speed for transcription accuracy.</source>
        <translation>Equilibre a rapidez de resposta e a precisão da transcrição.</translation>
    </message>
    <message>
        <source>Model behavior</source>
        <translation>Comportamento do modelo</translation>
    </message>
    <message>
        <source>Warm up on launch</source>
        <translation>Preparar ao iniciar</translation>
    </message>
    <message>
        <source>Load the active model at startup so your first dictation is instant.</source>
        <translation>Carrega o modelo ativo na inicialização para que o primeiro ditado seja instantâneo.</translation>
    </message>
    <message>
        <source>Unload when idle</source>
        <translation>Descarregar quando ocioso</translation>
    </message>
    <message>
        <source>Free memory by releasing the model after a period of inactivity.</source>
        <translation>Libera memória descarregando o modelo após um período de inatividade.</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Tempo de ociosidade</translation>
    </message>
    <message>
        <source>Minutes of inactivity before the model is unloaded.</source>
        <translation>Minutos de inatividade antes de descarregar o modelo.</translation>
    </message>
    <message>
        <source>Model manager</source>
        <translation>Gerenciador de modelos</translation>
    </message>
    <message>
        <source>Models download once and run fully on-device — audio never leaves this computer.</source>
        <translation>Os modelos são baixados uma vez e rodam totalmente no dispositivo — o áudio nunca sai deste computador.</translation>
    </message>
    <message>
        <source>The %1 model isn&apos;t downloaded yet — downloading it now. Watch the progress in Settings → Language &amp; Model and try again once it&apos;s ready.</source>
        <comment>Error banner when dictation starts before the speech model was downloaded. %1 is the model name.</comment>
        <translation>O modelo %1 ainda não foi baixado — baixando agora. Acompanhe o progresso em Configurações → Idioma e modelo e tente de novo quando estiver pronto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the %1 model: %2</source>
        <comment>Error banner shown when the on-device speech model fails to initialize. First arg is the model name, second is the underlying error description.</comment>
        <translation>Não foi possível preparar o modelo %1: %2</translation>
    </message>
    <message>
        <source>Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when finishing a dictation session fails after live text was shown. Arg is the underlying error description.</comment>
        <translation>Falha na transcrição: %1 O texto mostrado até agora está na área de transferência — cole com Ctrl+V.</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error banner shown when finishing a dictation session fails. Arg is the underlying error description.</comment>
        <translation>Falha na transcrição: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when text could not be inserted into the target app. First arg is the app name, second is the failure reason.</comment>
        <translation>Não foi possível inserir em %1 (%2). Seu texto está na área de transferência — cole com Ctrl+V.</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2).</source>
        <comment>Error banner shown when text could neither be inserted into the target app nor put on the clipboard. First arg is the app name, second is the failure reason.</comment>
        <translation>Não foi possível inserir em %1 (%2).</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a live dictation session hits an engine error. Arg is the error message.</comment>
        <translation>Erro de transcrição: %1</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a mid-session engine error occurs without an active session. Arg is the error message.</comment>
        <translation>Erro de transcrição: %1</translation>
    </message>
    <message>
        <source>The model is still downloading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: its files are being downloaded or prepared.</comment>
        <translation>O modelo ainda está sendo baixado.</translation>
    </message>
    <message>
        <source>The model is loading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: the model is being loaded into memory.</comment>
        <translation>O modelo está carregando.</translation>
    </message>
    <message>
        <source>The model is in use by the dictation running now.</source>
        <comment>Why a model&apos;s Delete button is unavailable: a dictation is using the model.</comment>
        <translation>O modelo está em uso pelo ditado em andamento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the %1 model: %2</source>
        <comment>Error banner when a model can&apos;t be deleted now. %1 is the model name, %2 the reason.</comment>
        <translation>Não foi possível excluir o modelo %1: %2</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Modelo só em inglês</translation>
    </message>
    <message>
        <source>Choose the language you speak.</source>
        <comment>Help under the recognition language; this recogniser can&apos;t detect the language by itself</comment>
        <translation>Escolha o idioma em que você fala.</translation>
    </message>
    <message>
        <source>Switch to the multilingual model to change the language</source>
        <translation>Mude para o modelo multilíngue para trocar o idioma</translation>
    </message>
    <message>
        <source>Select the language for the multilingual model</source>
        <translation>Selecione o idioma do modelo multilíngue</translation>
    </message>
    <message>
        <source>%1 ms chunk</source>
        <comment>Latency preset chip; audio chunk size in milliseconds</comment>
        <translation>Blocos de %1&#xa0;ms</translation>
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
        <translation>Baixando %1%</translation>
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
        <translation>baixando, %1 por cento</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Accessibility status; %1 is why the model failed</comment>
        <translation>falhou, %1</translation>
    </message>
    <message>
        <source>not downloaded, approximately %1 megabytes</source>
        <comment>Accessibility status; model not downloaded, approximate size in megabytes</comment>
        <translation>não baixado, cerca de %1 megabytes</translation>
    </message>
    <message>
        <source>compiling</source>
        <comment>Accessibility status of a model</comment>
        <translation>compilando</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>Accessibility status of a model</comment>
        <translation>pronto</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model card pill while a downloaded checkpoint is compiled/verified</comment>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model card pill while its checkpoint downloads; integer percent complete</comment>
        <translation>Baixando %1%</translation>
    </message>
    <message>
        <source>Warming</source>
        <comment>Model card pill while an on-disk model loads into memory</comment>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Loaded</source>
        <comment>Model card pill when the engine confirms this model is resident</comment>
        <translation>Carregado</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <comment>Model card hint when no such model can be downloaded</comment>
        <translation>Ainda não disponível</translation>
    </message>
    <message>
        <source>≈ %1 MB download</source>
        <comment>Model card hint when the checkpoint isn&apos;t downloaded yet; approximate size in megabytes</comment>
        <translation>Download de ≈ %1&#xa0;MB</translation>
    </message>
    <message>
        <source>file transcription</source>
        <comment>Which model a button acts on</comment>
        <translation>transcrição de arquivos</translation>
    </message>
    <message>
        <source>dictation</source>
        <comment>Which model a button acts on</comment>
        <translation>ditado</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>A model button&apos;s accessible name: the button, the model, its use</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Installed from this computer&apos;s pocketsphinx-en-us package: nothing is downloaded.</source>
        <comment>Where the English model comes from when the system package is installed</comment>
        <translation>Instalado pelo pacote pocketsphinx-en-us deste computador: nada é baixado.</translation>
    </message>
    <message>
        <source>Not available yet: no multilingual model for this recogniser is published on the model hub, so its download fails.</source>
        <comment>Why the multilingual model can&apos;t be downloaded from the public model hub</comment>
        <translation>Ainda não disponível: nenhum modelo multilíngue para este reconhecedor foi publicado no repositório de modelos, então o download falha.</translation>
    </message>
    <message>
        <source>Downloaded from the model hub at %1.</source>
        <comment>Where a model comes from; %1 is the hub&apos;s address</comment>
        <translation>Baixado do repositório de modelos em %1.</translation>
    </message>
    <message>
        <source>This recogniser can&apos;t tell languages apart: Auto-detect uses the general multilingual model.</source>
        <comment>Note under the recognition language when Auto-detect is chosen</comment>
        <translation>Este reconhecedor não distingue idiomas: a detecção automática usa o modelo multilíngue geral.</translation>
    </message>
    <message>
        <source>%1 is recognised with the multilingual model for Latin-script languages.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 é reconhecido com o modelo multilíngue para idiomas de escrita latina.</translation>
    </message>
    <message>
        <source>%1 is recognised with the general multilingual model.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 é reconhecido com o modelo multilíngue geral.</translation>
    </message>
    <message>
        <source>That model isn&apos;t published yet, so dictation in this language can&apos;t run.</source>
        <comment>Added to the recognition-language note while no multilingual model exists</comment>
        <translation>Esse modelo ainda não foi publicado, então não é possível ditar neste idioma.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Ativação</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>Polimento com IA</translation>
    </message>
    <message>
        <source>Push-to-Talk</source>
        <translation>Pressionar para falar</translation>
    </message>
    <message>
        <source>The main shortcut you&apos;ll use everywhere. Hold or toggle to dictate.</source>
        <translation>O atalho principal que você vai usar em todo lugar. Segure ou alterne para ditar.</translation>
    </message>
    <message>
        <source>Cancel Key</source>
        <translation>Tecla de cancelamento</translation>
    </message>
    <message>
        <source>Discard the current dictation without inserting anything.</source>
        <translation>Descarta o ditado atual sem inserir nada.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Ativar tecla de cancelamento</translation>
    </message>
    <message>
        <source>Press during dictation to throw away the transcript.</source>
        <translation>Pressione durante o ditado para descartar a transcrição.</translation>
    </message>
    <message>
        <source>Additional Shortcuts</source>
        <translation>Atalhos adicionais</translation>
    </message>
    <message>
        <source>Bind extra keys to specific models, languages, or insert modes.</source>
        <translation>Associe teclas extras a modelos, idiomas ou modos de inserção específicos.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the window menu.</source>
        <comment>%1 is a key combination</comment>
        <translation>Em muitos ambientes de trabalho, %1 abre o menu da janela.</translation>
    </message>
    <message>
        <source>On many desktops %1 switches between windows.</source>
        <comment>%1 is a key combination</comment>
        <translation>Em muitos ambientes de trabalho, %1 alterna entre janelas.</translation>
    </message>
    <message>
        <source>On many desktops %1 closes the window.</source>
        <comment>%1 is a key combination</comment>
        <translation>Em muitos ambientes de trabalho, %1 fecha a janela.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the run dialog.</source>
        <comment>%1 is a key combination</comment>
        <translation>Em muitos ambientes de trabalho, %1 abre a caixa de diálogo Executar.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens a terminal.</source>
        <comment>%1 is a key combination</comment>
        <translation>Em muitos ambientes de trabalho, %1 abre um terminal.</translation>
    </message>
    <message>
        <source>On many desktops %1 locks the screen.</source>
        <comment>%1 is a key combination</comment>
        <translation>Em muitos ambientes de trabalho, %1 bloqueia a tela.</translation>
    </message>
    <message>
        <source>On many desktops %1 logs you out.</source>
        <comment>%1 is a key combination</comment>
        <translation>Em muitos ambientes de trabalho, %1 encerra a sessão.</translation>
    </message>
    <message>
        <source>Another application already uses %1, so it can&apos;t start dictation.</source>
        <comment>%1 is a key combination such as Alt+Space</comment>
        <translation>Outro aplicativo já usa %1, então ele não pode iniciar o ditado.</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Ativar %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Mover %1 para cima</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Mover %1 para baixo</translation>
    </message>
    <message>
        <source>Shortcut conflict: %1</source>
        <comment>%1 is the conflict warning</comment>
        <translation>Conflito de atalho: %1</translation>
    </message>
    <message>
        <source>%1 shortcut</source>
        <comment>Screen-reader label for a custom shortcut&apos;s recorder; %1 is the shortcut&apos;s name</comment>
        <translation>Atalho “%1”</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Clique para gravar o atalho</translation>
    </message>
    <message>
        <source>Reset %1 to default</source>
        <comment>%1 is the spoken name of a shortcut</comment>
        <translation>Redefinir %1 para o padrão</translation>
    </message>
    <message>
        <source>Same shortcut as “%1”.</source>
        <comment>Conflict warning shown when two shortcuts share the same key combo; %1 is the other shortcut&apos;s name</comment>
        <translation>Mesmo atalho que “%1”.</translation>
    </message>
    <message>
        <source>Same as the Cancel key.</source>
        <translation>Igual à tecla de cancelamento.</translation>
    </message>
    <message>
        <source>Heads up: this key won&apos;t type normally while it&apos;s your shortcut.</source>
        <translation>Atenção: enquanto for seu atalho, esta tecla não vai digitar normalmente.</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>Default name for a newly added shortcut; %1 is its sequence number</comment>
        <translation>Atalho %1</translation>
    </message>
    <message>
        <source>Inherit (global)</source>
        <translation>Herdar (global)</translation>
    </message>
    <message>
        <source>Inherit (default)</source>
        <translation>Herdar (padrão)</translation>
    </message>
    <message>
        <source>Hold the key to dictate; release to insert.</source>
        <translation>Segure a tecla para ditar; solte para inserir.</translation>
    </message>
    <message>
        <source>Press once to start, press again to stop.</source>
        <translation>Pressione uma vez para começar e de novo para parar.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual model, %Ln languages.</source>
        <comment>Onboarding card for any language but English</comment>
        <translation>
            <numerusform>Modelo multilíngue, %Ln idioma.</numerusform>
            <numerusform>Modelo multilíngue, %Ln idiomas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Activate to record a new keyboard shortcut.</source>
        <comment>%1 is the shortcut&apos;s combination, or that it is recording</comment>
        <translation>%1. Ative para gravar um novo atalho de teclado.</translation>
    </message>
    <message>
        <source>Unknown app ID</source>
        <translation>ID do aplicativo desconhecido</translation>
    </message>
    <message>
        <source>Download (%1)</source>
        <comment>Polish model button; %1 is the download size, such as ≈ 1.83 GB</comment>
        <translation>Baixar (%1)</translation>
    </message>
    <message>
        <source>Quenvo&apos;s own window was in front, so your text is on the clipboard. Click where it should go in another app and paste it with Ctrl+V.</source>
        <comment>Banner after a dictation started while Quenvo&apos;s window had the focus and no other app was used before.</comment>
        <translation>A própria janela do Quenvo estava na frente, então seu texto está na área de transferência. Clique onde ele deve ir em outro aplicativo e cole com Ctrl+V.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <comment>Dictation status word</comment>
        <translation>Não está pronto</translation>
    </message>
    <message>
        <source>Something needs fixing</source>
        <comment>Home headline while a lasting problem is shown</comment>
        <translation>Algo precisa ser corrigido</translation>
    </message>
    <message>
        <source>The %1 model couldn&apos;t be installed: %2</source>
        <comment>Status and banner when the dictation model&apos;s install failed. %1 is the model name, %2 the reason.</comment>
        <translation>Não foi possível instalar o modelo %1: %2</translation>
    </message>
    <message>
        <source>The disk is full: this needs %1 more, and only %2 are free in %3. Free some space, then try again.</source>
        <comment>%1 and %2 are sizes such as 38 MB, %3 a folder</comment>
        <translation>O disco está cheio: isto precisa de mais %1, e só há %2 livres em %3. Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Bind each shortcut to run the first command when the keys go down and the second when they come up:</source>
        <translation>Nesta área de trabalho, os atalhos chegam ao Quenvo pelos próprios atalhos de teclado do compositor. Associe cada atalho para executar o primeiro comando ao pressionar as teclas e o segundo ao soltá-las:</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Add these lines to %1 and reload the configuration:</source>
        <translation>Nesta área de trabalho, os atalhos chegam ao Quenvo pelos próprios atalhos de teclado do compositor. Adicione estas linhas a %1 e recarregue a configuração:</translation>
    </message>
    <message>
        <source>A shortcut press has reached Quenvo since it started.</source>
        <translation>Um pressionamento de atalho chegou ao Quenvo desde que ele foi iniciado.</translation>
    </message>
    <message>
        <source>No shortcut press has reached Quenvo since it started.</source>
        <translation>Nenhum pressionamento de atalho chegou ao Quenvo desde que ele foi iniciado.</translation>
    </message>
    <message>
        <source>Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.</source>
        <translation>O Quenvo associa a tecla de cancelar enquanto você dita e a libera depois.</translation>
    </message>
    <message>
        <source>The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.</source>
        <translation>A tecla de cancelar só funciona no sway, Hyprland e river, onde o Quenvo pode associá-la enquanto você dita.</translation>
    </message>
    <message>
        <source>In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.</source>
        <translation>Nesta sessão, os atalhos só chegam ao Quenvo enquanto um aplicativo X11 (XWayland) tem o foco.</translation>
    </message>
    <message>
        <source>This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the tray, or log in to an X11 session.</source>
        <translation>Esta sessão não oferece ao Quenvo nenhuma forma de observar atalhos globais. Dite pela janela ou pela bandeja, ou entre em uma sessão X11.</translation>
    </message>
    <message>
        <source>Global shortcuts work only while an X11 (XWayland) application has the focus.</source>
        <comment>Session notice sentence</comment>
        <translation>Os atalhos globais só funcionam enquanto um aplicativo X11 (XWayland) tem o foco.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work.</source>
        <comment>Session notice sentence</comment>
        <translation>Os atalhos globais não funcionam.</translation>
    </message>
    <message>
        <source>Pasting reaches only X11 (XWayland) applications; for the others the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>A colagem só chega a aplicativos X11 (XWayland); para os outros, o texto fica na área de transferência.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard. The text is put on the clipboard for you to paste.</source>
        <comment>Session notice sentence</comment>
        <translation>Não é possível colar texto nos aplicativos: o compositor não oferece teclado virtual. O texto é colocado na área de transferência para você colar.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard.</source>
        <comment>Session notice sentence</comment>
        <translation>Não é possível colar texto nos aplicativos: o compositor não oferece teclado virtual.</translation>
    </message>
    <message>
        <source>Quenvo cannot use the clipboard: the compositor offers no clipboard access (data control). Dictated text stays in the history.</source>
        <comment>Session notice sentence</comment>
        <translation>O Quenvo não pode usar a área de transferência: o compositor não oferece acesso a ela (data control). O texto ditado fica no histórico.</translation>
    </message>
    <message>
        <source>Per-app profiles recognise only X11 (XWayland) applications.</source>
        <comment>Session notice sentence</comment>
        <translation>Os perfis por aplicativo só reconhecem aplicativos X11 (XWayland).</translation>
    </message>
    <message>
        <source>Quenvo cannot tell which application has the focus, so per-app profiles do not apply.</source>
        <comment>Session notice sentence</comment>
        <translation>O Quenvo não consegue saber qual aplicativo tem o foco, então os perfis por aplicativo não se aplicam.</translation>
    </message>
    <message>
        <source>The floating display is not shown during dictation.</source>
        <comment>Session notice sentence</comment>
        <translation>A exibição flutuante não é mostrada durante o ditado.</translation>
    </message>
    <message>
        <source>In this session (%1): %2</source>
        <comment>Session notice; %1 is the desktop&apos;s name and the session type, e.g. sway, Wayland; %2 lists what does not work, in sentences</comment>
        <translation>Nesta sessão (%1): %2</translation>
    </message>
    <message>
        <source>KDE Plasma holds Quenvo&apos;s shortcuts. Change them in System Settings → Shortcuts → Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.</source>
        <translation>O KDE Plasma gerencia os atalhos do Quenvo. Altere-os em Configurações do sistema → Atalhos → Quenvo; o Plasma mantém sua escolha. Um atalho gravado aqui é entregue ao Plasma como um novo.</translation>
    </message>
    <message>
        <source>Asking Plasma for the shortcuts…</source>
        <translation>Pedindo os atalhos ao Plasma…</translation>
    </message>
    <message>
        <source>%1 — Plasma holds it on: %2</source>
        <comment>Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to</comment>
        <translation>%1 — o Plasma o atribui a: %2</translation>
    </message>
    <message>
        <source>no keys (assign them in System Settings)</source>
        <translation>nenhuma tecla (atribua-as em Configurações do sistema)</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop portal offers none. Install xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then restart Quenvo. Until then, dictate from the window or the tray.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal is missing</comment>
        <translation>Os atalhos globais não funcionam: o portal da área de trabalho não oferece nenhum. Instale xdg-desktop-portal e xdg-desktop-portal-kde (Plasma 5.27 ou mais recente), saia da sessão e entre novamente, e reinicie o Quenvo. Até lá, dite pela janela ou pela bandeja do sistema.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop refused Quenvo&apos;s shortcuts (%1). Open System Settings → Shortcuts, check Quenvo&apos;s entry, then restart Quenvo.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason</comment>
        <translation>Os atalhos globais não funcionam: a área de trabalho recusou os atalhos do Quenvo (%1). Abra Configurações do sistema → Atalhos, verifique a entrada do Quenvo e reinicie o Quenvo.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <comment>Stands for the portal&apos;s reason when it gave none</comment>
        <translation>nenhum motivo informado</translation>
    </message>
    <message>
        <source>KWin lets only installed applications paste into Wayland applications: install Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>O KWin só deixa aplicativos instalados colarem em aplicativos Wayland: instale o Quenvo (o pacote ou scripts/run.sh) e reinicie-o. Até lá, o texto fica na área de transferência.</translation>
    </message>
    <message>
        <source>Couldn&apos;t paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.</source>
        <comment>Error banner shown when dictated text could only be put on the clipboard. Arg is the app name.</comment>
        <translation>Não foi possível colar em %1, então seu texto está na área de transferência — pressione Ctrl+V para colá-lo.</translation>
    </message>
    <message>
        <source>On GNOME, your shortcut works once it is added to GNOME&apos;s keyboard shortcuts: the shortcut step and the Hotkeys page have the button.</source>
        <translation>No GNOME, seu atalho funciona depois de adicionado aos atalhos de teclado do GNOME: a etapa do atalho e a página de atalhos têm o botão.</translation>
    </message>
    <message>
        <source>GNOME lets Quenvo press the paste keys for you only with its remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.</source>
        <translation>O GNOME só deixa o Quenvo pressionar as teclas de colar por você com a permissão de área de trabalho remota, que ele pede uma vez a cada início do Quenvo, na primeira colagem. Pergunte agora para responder aqui. Se você recusar, seu texto espera na área de transferência: pressione Ctrl+V para colá-lo.</translation>
    </message>
    <message>
        <source>Allowed until Quenvo quits.</source>
        <translation>Permitido até o Quenvo ser fechado.</translation>
    </message>
    <message>
        <source>You declined.</source>
        <translation>Você recusou.</translation>
    </message>
    <message>
        <source>GNOME could not be asked: %1</source>
        <translation>Não foi possível perguntar ao GNOME: %1</translation>
    </message>
    <message>
        <source>Your shortcuts are in GNOME&apos;s keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.</source>
        <translation>Seus atalhos estão nos atalhos de teclado do GNOME (Configurações, Teclado, Atalhos personalizados), onde o GNOME os executa para o Quenvo. O Quenvo os mantém atualizados quando você os altera aqui.</translation>
    </message>
    <message>
        <source>GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME&apos;s keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.</source>
        <translation>O GNOME não deixa nenhum aplicativo observar o teclado. O Quenvo pode adicionar seus atalhos aos atalhos de teclado do GNOME como atalhos personalizados que chamam o Quenvo; seus outros atalhos continuam como estão.</translation>
    </message>
    <message>
        <source>GNOME tells Quenvo when the keys go down but never when they come up, so hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop button of the floating display.</source>
        <translation>O GNOME avisa o Quenvo quando as teclas são pressionadas, mas nunca quando são soltas, então segurar para falar não funciona aqui: pressione o atalho uma vez para começar e de novo para parar e inserir. O ditado também para sozinho após uma pausa quando a parada por atividade de voz está ativada, e com o botão de parar do painel flutuante.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard shortcuts could not be changed: %1</source>
        <translation>Não foi possível alterar os atalhos de teclado do GNOME: %1</translation>
    </message>
    <message>
        <source>Quenvo: start or stop dictation</source>
        <comment>Name of the shortcut Quenvo adds to GNOME&apos;s keyboard shortcuts</comment>
        <translation>Quenvo: iniciar ou parar o ditado</translation>
    </message>
    <message>
        <source>GNOME reports no key release, so shortcuts start and stop dictation with a press each instead of while held.</source>
        <comment>Session notice sentence</comment>
        <translation>O GNOME não informa quando as teclas são soltas, então os atalhos iniciam e param o ditado com um toque cada, em vez de enquanto são mantidos.</translation>
    </message>
    <message>
        <source>Quenvo cannot bring a window back to the front to insert again.</source>
        <comment>Session notice sentence</comment>
        <translation>O Quenvo não consegue trazer uma janela de volta para a frente para inserir de novo.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut below.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>O GNOME já usa %1 para “%2” e mantém essas teclas para isso. Escolha outro atalho abaixo.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut in Settings → Hotkeys, then add it to GNOME there.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>O GNOME já usa %1 para “%2” e mantém essas teclas para isso. Escolha outro atalho em Configurações → Atalhos e adicione-o ao GNOME por lá.</translation>
    </message>
</context>
<context>
    <name>QuickHUDPanel</name>
    <message>
        <source>Dictation</source>
        <translation>Ditado</translation>
    </message>
</context>
<context>
    <name>QuickLinksModel</name>
    <message>
        <source>Open Quenvo</source>
        <translation>Abrir o Quenvo</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Transcrever arquivo…</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Histórico…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>About Quenvo</source>
        <translation>Sobre o Quenvo</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Sair do Quenvo</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>See all</source>
        <translation>Ver tudo</translation>
    </message>
</context>
<context>
    <name>ResultDetailView</name>
    <message>
        <source>Couldn&apos;t transcribe</source>
        <translation>Não foi possível transcrever</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>ResultDetailViewModel</name>
    <message>
        <source>Downloading the file-transcription model</source>
        <translation>Baixando o modelo de transcrição de arquivos</translation>
    </message>
    <message>
        <source>Loading the speech model</source>
        <translation>Carregando o modelo de fala</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Aguardando na fila</translation>
    </message>
    <message>
        <source>File transcription uses its own model, separate from live dictation — so this can download even when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, every later file skips it, and you can pre-download it any time in Settings → Language &amp; Model → Model manager.</source>
        <translation>A transcrição de arquivos usa um modelo próprio, separado do ditado ao vivo — por isso pode baixar mesmo com o ditado pronto. É um download único: a transcrição começa sozinha quando ele termina, os próximos arquivos o dispensam, e você pode baixá-lo antes quando quiser em Configurações → Idioma e modelo → Gerenciador de modelos.</translation>
    </message>
    <message>
        <source>Getting the model ready in memory — this happens once, then transcription starts automatically.</source>
        <translation>Preparando o modelo na memória — isso acontece uma vez, depois a transcrição começa sozinha.</translation>
    </message>
    <message>
        <source>This file will start transcribing shortly.</source>
        <translation>Este arquivo começará a ser transcrito em breve.</translation>
    </message>
    <message>
        <source>Reading and converting the audio — this is the slow part for long videos.</source>
        <translation>Lendo e convertendo o áudio — esta é a parte lenta em vídeos longos.</translation>
    </message>
    <message numerus="yes">
        <source>%n speakers</source>
        <comment>Count of distinct speakers detected via diarization</comment>
        <translation>
            <numerusform>%n falante</numerusform>
            <numerusform>%n falantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Speakers unavailable</source>
        <translation>Falantes indisponíveis</translation>
    </message>
    <message>
        <source>Speaker labels couldn&apos;t be produced for this file; the full transcript is shown.</source>
        <translation>Não foi possível identificar os falantes deste arquivo; a transcrição completa é exibida.</translation>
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
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copiar transcrição</translation>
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
        <translation>Texto simples (*.txt)</translation>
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
        <translation>Cancelar esta transcrição</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Enclosing folder</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Pasta: %1</translation>
    </message>
    <message>
        <source>Folders and files</source>
        <translation>Pastas e arquivos</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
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
        <translation>Substituir o arquivo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
</context>
<context>
    <name>SaveFileDialogModel</name>
    <message>
        <source>A file name can&apos;t contain “/”.</source>
        <translation>Um nome de arquivo não pode conter “/”.</translation>
    </message>
    <message>
        <source>A folder with this name is already here.</source>
        <translation>Já existe uma pasta com este nome aqui.</translation>
    </message>
    <message>
        <source>You can&apos;t save files in this folder.</source>
        <translation>Você não pode salvar arquivos nesta pasta.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1, pasta</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>The file name is too long. Choose a shorter one.</source>
        <translation>O nome do arquivo é longo demais. Escolha um mais curto.</translation>
    </message>
    <message>
        <source>“%1” is a link to “%2”. Choose another name.</source>
        <translation>“%1” é um link para “%2”. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>Não é um arquivo deste computador.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Quenvo couldn&apos;t read its settings file %1, so it uses the default settings.</source>
        <translation>O Quenvo não conseguiu ler o arquivo de configurações %1 e por isso usa as configurações padrão.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t read its settings file, so it uses the default settings. The damaged file was kept as %1.</source>
        <translation>O Quenvo não conseguiu ler o arquivo de configurações e por isso usa as configurações padrão. O arquivo danificado foi guardado como %1.</translation>
    </message>
    <message>
        <source>Part of Quenvo&apos;s settings file couldn&apos;t be read; the rest is in use. A copy of the damaged file was kept as %1.</source>
        <translation>Parte do arquivo de configurações do Quenvo não pôde ser lida; o restante está em uso. Uma cópia do arquivo danificado foi guardada como %1.</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Reset to the default shortcut.</source>
        <translation>Redefinir para o atalho padrão.</translation>
    </message>
</context>
<context>
    <name>ShortcutNotes</name>
    <message>
        <source>Record another</source>
        <translation>Gravar outro</translation>
    </message>
    <message>
        <source>Record another shortcut</source>
        <translation>Gravar outro atalho</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sections</source>
        <translation>Seções</translation>
    </message>
</context>
<context>
    <name>SnippetListSection</name>
    <message>
        <source>Snippets</source>
        <translation>Trechos</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Diga um gatilho curto para expandi-lo em um texto mais longo.</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Nenhum trecho ainda</translation>
    </message>
    <message>
        <source>For example, trigger “my address” above could expand to your full mailing address.</source>
        <translation>Por exemplo, o gatilho “meu endereço” acima pode se expandir para seu endereço postal completo.</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Enable snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Ativar trecho %1</translation>
    </message>
    <message>
        <source>Remove snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Remover trecho %1</translation>
    </message>
</context>
<context>
    <name>SnippetRowView</name>
    <message>
        <source>Trigger phrase</source>
        <translation>Frase de gatilho</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Expande para…</translation>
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
        <translation>O Quenvo não conseguiu criar sua pasta de dados, então os ditados desta sessão só serão mantidos até você sair.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t open its history database (%1), so this session&apos;s dictations are kept only until you quit. The file was left untouched.</source>
        <translation>O Quenvo não conseguiu abrir o banco de dados do histórico (%1), então os ditados desta sessão só serão mantidos até você sair. O arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t move it aside, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>O Quenvo encontrou o banco de dados do histórico danificado e não conseguiu movê-lo, então os ditados desta sessão só serão mantidos até você sair.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t start a fresh one (%1), so this session&apos;s dictations are kept only until you quit. The damaged file was kept as %2.</source>
        <translation>O Quenvo encontrou o banco de dados do histórico danificado e não conseguiu criar um novo (%1), então os ditados desta sessão só serão mantidos até você sair. O arquivo danificado foi guardado como %2.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t save this dictation to its history (%1).</source>
        <translation>O Quenvo não conseguiu salvar este ditado no histórico (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Quenvo found its history database damaged and started a fresh one with the %Ln dictations it could still read. The damaged file was kept as %1.</source>
        <extracomment>%n is the number of dictations read back, %1 the path of the damaged file</extracomment>
        <translation>
            <numerusform>O Quenvo encontrou o banco de dados do histórico danificado e criou um novo com o ditado que ainda pôde ler (%Ln). O arquivo danificado foi guardado como %1.</numerusform>
            <numerusform>O Quenvo encontrou o banco de dados do histórico danificado e criou um novo com os %Ln ditados que ainda pôde ler. O arquivo danificado foi guardado como %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardUpdateService</name>
    <message>
        <source>This build of Quenvo has no update feed, so it can&apos;t check for updates.</source>
        <translation>Esta compilação do Quenvo não tem feed de atualizações, então não pode verificar atualizações.</translation>
    </message>
    <message>
        <source>A check for updates is already running.</source>
        <translation>Já há uma verificação de atualizações em andamento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <comment>%1 is the reason</comment>
        <translation>Não foi possível verificar atualizações: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: this build&apos;s version is unknown.</source>
        <translation>Não foi possível verificar atualizações: a versão desta compilação é desconhecida.</translation>
    </message>
    <message>
        <source>Quenvo %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the installed one</comment>
        <translation>O Quenvo %1 está disponível. Você tem a %2.</translation>
    </message>
    <message>
        <source>You&apos;re up to date. Quenvo %1 is the newest version.</source>
        <comment>%1 is the installed version</comment>
        <translation>Tudo em dia. O Quenvo %1 é a versão mais recente.</translation>
    </message>
</context>
<context>
    <name>TextFormattingSettingsView</name>
    <message>
        <source>Formatting</source>
        <translation>Formatação</translation>
    </message>
    <message>
        <source>Fast, on-device clean-up applied to every transcript.</source>
        <translation>Limpeza rápida, no dispositivo, aplicada a cada transcrição.</translation>
    </message>
</context>
<context>
    <name>TranscribeSidebar</name>
    <message>
        <source>QUEUE</source>
        <translation>FILA</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Remover concluídos</translation>
    </message>
    <message>
        <source>Remove completed and failed files from the queue</source>
        <translation>Remover da fila os arquivos concluídos e com falha</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Files are transcribed on this computer. Nothing is uploaded.</source>
        <translation>Os arquivos são transcritos neste computador. Nada é enviado.</translation>
    </message>
    <message>
        <source>Choose audio or video files to transcribe on-device.</source>
        <translation>Escolha arquivos de áudio ou vídeo para transcrever no dispositivo.</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
</context>
<context>
    <name>TranscriptEditor</name>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Editável</translation>
    </message>
    <message>
        <source>Transcript editor</source>
        <translation>Editor da transcrição</translation>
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
        <translation>Este processador</translation>
    </message>
</context>
<context>
    <name>TrayPanelModelSection</name>
    <message>
        <source>Speech model</source>
        <translation>Modelo de fala</translation>
    </message>
    <message>
        <source>Choose the active speech model</source>
        <translation>Escolher o modelo de fala ativo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>Trade-off between speed and accuracy</source>
        <translation>Equilíbrio entre velocidade e precisão</translation>
    </message>
</context>
<context>
    <name>TrayPanelViewModel</name>
    <message>
        <source>Status: %1, running on this processor</source>
        <translation>Status: %1, neste processador</translation>
    </message>
    <message>
        <source>Stop Dictation</source>
        <translation>Parar ditado</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Iniciar ditado</translation>
    </message>
    <message>
        <source>Stop the current dictation</source>
        <translation>Parar o ditado atual</translation>
    </message>
    <message>
        <source>Start dictating with your default settings</source>
        <translation>Começar a ditar com suas configurações padrão</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Parar ditado</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Iniciar ditado</translation>
    </message>
    <message>
        <source>Resume Quenvo</source>
        <translation>Retomar o Quenvo</translation>
    </message>
    <message>
        <source>Pause Quenvo</source>
        <translation>Pausar o Quenvo</translation>
    </message>
    <message>
        <source>Re-enable the hotkey and tray dictation</source>
        <translation>Reativar o atalho e o ditado pela bandeja</translation>
    </message>
    <message>
        <source>Temporarily ignore the dictation hotkey</source>
        <translation>Ignorar temporariamente o atalho de ditado</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilíngue</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Inglês (EUA)</translation>
    </message>
    <message>
        <source>Spoken language for the multilingual model</source>
        <translation>Idioma falado para o modelo multilíngue</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Modelo só em inglês</translation>
    </message>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Tray status while the selected speech model downloads; integer percent complete</comment>
        <translation>Baixando o modelo… %1%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Ready to dictate</source>
        <translation>Pronto para ditar</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requer atenção</translation>
    </message>
</context>
<context>
    <name>TryItStep</name>
    <message>
        <source>Try it now</source>
        <translation>Experimente agora</translation>
    </message>
    <message>
        <source>Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That&apos;s the whole flow.</source>
        <translation>Clique no campo abaixo, segure seu atalho e diga uma frase. Solte e suas palavras aparecem ali. É só isso.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Segure</translation>
    </message>
    <message>
        <source>and speak into this box</source>
        <translation>e fale nesta caixa</translation>
    </message>
    <message>
        <source>Your words will appear here…</source>
        <translation>Suas palavras aparecerão aqui…</translation>
    </message>
    <message>
        <source>Practice dictation field</source>
        <translation>Campo de prática de ditado</translation>
    </message>
    <message>
        <source>It works!</source>
        <translation>Funcionou!</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear the practice field</source>
        <translation>Limpar o campo de prática</translation>
    </message>
</context>
<context>
    <name>VocabularyComposer</name>
    <message>
        <source>The trigger is what you say; the expansion is the text it becomes.</source>
        <translation>O gatilho é o que você diz; a expansão é o texto em que ele se transforma.</translation>
    </message>
    <message>
        <source>Leave the replacement blank to just boost recognition of the word.</source>
        <translation>Deixe a substituição em branco para apenas melhorar o reconhecimento da palavra.</translation>
    </message>
    <message>
        <source>Add snippet</source>
        <translation>Adicionar trecho</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Adicionar palavra</translation>
    </message>
    <message>
        <source>Add word to vocabulary</source>
        <translation>Adicionar palavra ao vocabulário</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Spell a term or replace one phrase with another.</source>
        <translation>Soletre um termo ou substitua uma frase por outra.</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>Trecho</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Diga um gatilho curto para expandi-lo em um texto mais longo.</translation>
    </message>
</context>
<context>
    <name>VocabularyComposerCard</name>
    <message>
        <source>Add a word or create a snippet</source>
        <translation>Adicione uma palavra ou crie um trecho</translation>
    </message>
    <message>
        <source>Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.</source>
        <translation>Ensine ao Quenvo um nome para escrever, uma substituição ou uma frase que se expande em um texto mais longo.</translation>
    </message>
    <message>
        <source>Word or phrase, e.g. Nemotron</source>
        <translation>Palavra ou frase, ex.: Nemotron</translation>
    </message>
    <message>
        <source>Replacement (optional)</source>
        <translation>Substituição (opcional)</translation>
    </message>
    <message>
        <source>Trigger phrase, e.g. my address</source>
        <translation>Frase de gatilho, ex.: meu endereço</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Expande para…</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <comment>%1 is the size limit in megabytes</comment>
        <translation>O arquivo tem mais de %1 MB.</translation>
    </message>
    <message>
        <source>The file isn’t UTF-8 text.</source>
        <translation>O arquivo não é texto UTF-8.</translation>
    </message>
</context>
<context>
    <name>VocabularyListSection</name>
    <message>
        <source>Custom Vocabulary</source>
        <translation>Vocabulário personalizado</translation>
    </message>
    <message>
        <source>Names and terms Quenvo should always get right.</source>
        <translation>Nomes e termos que o Quenvo deve sempre acertar.</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importar / Exportar</translation>
    </message>
    <message>
        <source>Import or export vocabulary</source>
        <translation>Importar ou exportar vocabulário</translation>
    </message>
    <message>
        <source>Import from .txt…</source>
        <translation>Importar de .txt…</translation>
    </message>
    <message>
        <source>Export to .txt…</source>
        <translation>Exportar para .txt…</translation>
    </message>
    <message>
        <source>No custom terms yet</source>
        <translation>Nenhum termo personalizado ainda</translation>
    </message>
    <message>
        <source>Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).</source>
        <translation>Adicione uma palavra acima ou importe uma lista em texto simples (uma por linha; use “falado = escrito” para substituições).</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>TERMO</translation>
    </message>
    <message>
        <source>REPLACEMENT (OPTIONAL)</source>
        <translation>SUBSTITUIÇÃO (OPCIONAL)</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ATIVO</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsSettingsView</name>
    <message>
        <source>Vocabulary and snippets are applied on-device. Nothing here leaves this computer.</source>
        <translation>O vocabulário e os trechos são aplicados no dispositivo. Nada daqui sai deste computador.</translation>
    </message>
    <message>
        <source>Save your vocabulary as a plain-text list.</source>
        <translation>Salve seu vocabulário como uma lista em texto simples.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Choose a plain-text file with one term per line.</source>
        <translation>Escolha um arquivo de texto simples com um termo por linha.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Text files (*.txt *.text *.md *.csv *.tsv)</source>
        <translation>Arquivos de texto (*.txt *.text *.md *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Couldn’t finish that</source>
        <translation>Não foi possível concluir</translation>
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
            <numerusform>%n termo</numerusform>
            <numerusform>%n termos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n trecho</numerusform>
            <numerusform>%n trechos</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>Não é um arquivo deste computador.</translation>
    </message>
    <message>
        <source>Couldn’t read that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>Não foi possível ler esse arquivo: %1</translation>
    </message>
    <message>
        <source>That file didn’t contain any usable terms.</source>
        <translation>Esse arquivo não continha nenhum termo utilizável.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>Não foi possível salvar o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRow</name>
    <message>
        <source>Replacement for %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Substituição de %1</translation>
    </message>
    <message>
        <source>Enable term</source>
        <translation>Ativar termo</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Ativar %1</translation>
    </message>
    <message>
        <source>Remove term</source>
        <translation>Remover termo</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRowView</name>
    <message>
        <source>e.g. Nemotron</source>
        <translation>ex.: Nemotron</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termo</translation>
    </message>
    <message>
        <source>Boost only</source>
        <translation>Apenas melhorar o reconhecimento</translation>
    </message>
</context>
<context>
    <name>WarmUpIndicator</name>
    <message>
        <source>Preparing model…</source>
        <translation>Preparando o modelo…</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Boas-vindas ao Quenvo</translation>
    </message>
    <message>
        <source>Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.</source>
        <translation>Ditado rápido e privado, direto da bandeja do sistema. Segure uma tecla, fale, e suas palavras aparecem bem onde está o cursor.</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Nosso compromisso com a privacidade</translation>
    </message>
    <message>
        <source>100% on-device</source>
        <translation>100% no dispositivo</translation>
    </message>
    <message>
        <source>Transcription runs entirely on this computer, on its own processor.</source>
        <translation>A transcrição roda inteiramente neste computador, no próprio processador.</translation>
    </message>
    <message>
        <source>Your audio never leaves this computer</source>
        <translation>Seu áudio nunca sai deste computador</translation>
    </message>
    <message>
        <source>No speech, no transcripts, and no recordings are ever uploaded anywhere.</source>
        <translation>Nenhuma fala, transcrição ou gravação é enviada para lugar nenhum.</translation>
    </message>
    <message>
        <source>Offline by design</source>
        <translation>Offline por princípio</translation>
    </message>
    <message>
        <source>The only time Quenvo uses the network is a one-time model download.</source>
        <translation>O Quenvo só usa a rede para baixar o modelo, uma única vez.</translation>
    </message>
    <message>
        <source>No account. No tracking. Just you and your computer.</source>
        <translation>Sem conta. Sem rastreamento. Só você e seu computador.</translation>
    </message>
</context>
</TS>
