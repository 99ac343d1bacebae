<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Quenvo is built on outstanding open work. We&apos;re grateful to the teams behind it.</source>
        <translation>Quenvo は優れたオープンな成果の上に作られています。開発チームの皆さんに感謝します。</translation>
    </message>
    <message>
        <source>Made for people who think faster than they type.</source>
        <translation>タイプより速く考える人のために。</translation>
    </message>
    <message>
        <source>Quenvo · Free and on-device</source>
        <translation>Quenvo · 無料・オンデバイス</translation>
    </message>
    <message>
        <source>Private, on-device dictation for your computer.</source>
        <translation>コンピューターのための、プライベートなオンデバイス音声入力。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>プライバシーへの約束</translation>
    </message>
    <message>
        <source>Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.</source>
        <translation>音声認識はすべてこのコンピューター上で動作します。音声と文字起こしがデバイスの外に出ることはありません。Quenvo がネットワークを使うのは、最初に一度だけモデルをダウンロードするときだけです。</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>オンデバイス</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>ブラウザーで開きます</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>App version line. First arg is the marketing version, second is the build number.</comment>
        <translation>バージョン %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <comment>Accessibility label of the version pill: the version, then the build number</comment>
        <translation>バージョン %1、ビルド %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Microphone input device</source>
        <translation>マイクの入力デバイス</translation>
    </message>
    <message>
        <source>Enable voice activity detection</source>
        <translation>音声区間検出を有効にする</translation>
    </message>
    <message>
        <source>VAD sensitivity threshold</source>
        <translation>VAD の感度しきい値</translation>
    </message>
    <message>
        <source>Auto-stop on trailing silence</source>
        <translation>無音が続いたら自動停止</translation>
    </message>
    <message>
        <source>Trailing silence duration</source>
        <translation>末尾の無音の長さ</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>ログレベル</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy diagnostics</source>
        <translation>診断情報をコピー</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>診断情報をエクスポート</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>モデルを修復</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>リセット…</translation>
    </message>
    <message>
        <source>Reset all settings to defaults</source>
        <translation>すべての設定を初期値に戻す</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>診断情報のエクスポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>プレーンテキスト (*.txt)</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>すべての設定を初期値に戻しますか?</translation>
    </message>
    <message>
        <source>Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.</source>
        <translation>ショートカット、語彙、スニペット、アプリ別プロファイルがすべて初期値に戻ります。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsViewModel</name>
    <message>
        <source>%1 percent</source>
        <translation>%1 パーセント</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The trailing-silence length beside its slider; %1 is the number of seconds.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Re-verify and re-download the active model, “%1”, if it became corrupted.</source>
        <extracomment>Maintenance row help text; %1 is the active model&apos;s display name.</extracomment>
        <translation>使用中のモデル「%1」が破損した場合に、再検証して再ダウンロードします。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the diagnostics report: %1</source>
        <translation>診断レポートを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (デフォルト)</translation>
    </message>
    <message>
        <source>Saved microphone (disconnected — using system default)</source>
        <translation>保存したマイク (未接続 — システムのデフォルトを使用中)</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Choose an app to exclude</source>
        <translation>除外するアプリを選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No other apps running</source>
        <translation>実行中のほかのアプリはありません</translation>
    </message>
    <message>
        <source>Launch the app you want to exclude, then try again.</source>
        <translation>除外したいアプリを起動してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CoordinatorCommands</name>
    <message>
        <source>Stop Dictation</source>
        <translation>音声入力を停止</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>音声入力を開始</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <comment>An interface command failed for an unknown reason; %1 is the command</comment>
        <translation>%1 に失敗しました。</translation>
    </message>
    <message>
        <source>Unknown value “%1”.</source>
        <comment>An interface command got a value it does not know; %1 is the value</comment>
        <translation>不明な値「%1」です。</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutsCard</name>
    <message>
        <source>Configuration lines</source>
        <translation>設定行</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the configuration lines</source>
        <translation>設定行をコピー</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>Open Plasma&apos;s shortcut settings</source>
        <translation>Plasma のショートカット設定を開く</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove Quenvo&apos;s shortcuts from GNOME</source>
        <translation>Quenvo のショートカットを GNOME から削除</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>GNOME に追加</translation>
    </message>
    <message>
        <source>Add Quenvo&apos;s shortcuts to GNOME&apos;s keyboard shortcuts</source>
        <translation>Quenvo のショートカットを GNOME のキーボードショートカットに追加</translation>
    </message>
</context>
<context>
    <name>DictateHomeView</name>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
</context>
<context>
    <name>DownloadStep</name>
    <message>
        <source>Download your model</source>
        <translation>モデルをダウンロード</translation>
    </message>
    <message>
        <source>Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.</source>
        <translation>Quenvo は音声モデルを一度だけダウンロードし、その後は完全にオフラインで動作します。ダウンロードはバックグラウンドで行われるので、その間も先に進めます。</translation>
    </message>
    <message>
        <source>Model status: %1</source>
        <translation>モデルの状態: %1</translation>
    </message>
    <message>
        <source>Download Model</source>
        <translation>モデルをダウンロード</translation>
    </message>
    <message>
        <source>downloaded · runs offline once it&apos;s here</source>
        <translation>ダウンロード済み · 完了後はオフラインで動作</translation>
    </message>
    <message>
        <source>Optimising the model for this processor…</source>
        <translation>このプロセッサー向けにモデルを最適化中…</translation>
    </message>
    <message>
        <source>Your model is downloaded and ready to use.</source>
        <translation>モデルのダウンロードが完了し、使用できます。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose files to transcribe</source>
        <translation>文字起こしするファイルを選択</translation>
    </message>
    <message>
        <source>Opens a file picker, or drop audio or video files onto this area</source>
        <translation>ファイル選択を開きます。音声・動画ファイルをこの領域にドロップすることもできます</translation>
    </message>
    <message>
        <source>or click to choose files</source>
        <translation>またはクリックしてファイルを選択</translation>
    </message>
</context>
<context>
    <name>EmptyQueueHint</name>
    <message>
        <source>Files you add will queue here and transcribe one at a time.</source>
        <translation>追加したファイルはここに並び、1 つずつ文字起こしされます。</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Excluded Apps</source>
        <translation>除外するアプリ</translation>
    </message>
    <message>
        <source>Never save history while these apps are frontmost.</source>
        <translation>これらのアプリが最前面にあるときは履歴を保存しません。</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>Add an excluded app</source>
        <translation>除外するアプリを追加</translation>
    </message>
    <message>
        <source>No excluded apps</source>
        <translation>除外しているアプリはありません</translation>
    </message>
    <message>
        <source>Add password managers or other sensitive apps to keep them out of your history.</source>
        <translation>パスワードマネージャーなど機密性の高いアプリを追加すると、履歴に残らなくなります。</translation>
    </message>
</context>
<context>
    <name>ExportControls</name>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>文字起こしをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Save the transcript as a file</source>
        <translation>文字起こしをファイルとして保存</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>プレーンテキスト (.txt)</translation>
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
        <translation>文字起こしを書き出せませんでした</translation>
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
        <translation>いつでもどうぞ</translation>
    </message>
    <message>
        <source>Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.</source>
        <translation>音声・動画ファイルをドロップするか左のパネルをクリックすると、文字起こしがここに表示されます。</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionWorkspaceModel</name>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多言語</translation>
    </message>
    <message>
        <source>Options are locked while files are transcribing.</source>
        <translation>ファイルの文字起こし中はオプションを変更できません。</translation>
    </message>
    <message numerus="yes">
        <source>%n files in queue</source>
        <translation>
            <numerusform>キューに %n 件のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Audio and video files (%1)</source>
        <translation>音声・動画ファイル (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Clear finished files?</source>
        <translation>完了したファイルを消去しますか？</translation>
    </message>
    <message>
        <source>A transcript you edited will be lost. Copy or export it first to keep it.</source>
        <translation>編集した文字起こしは失われます。残すには先にコピーするか書き出してください。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Asked before removing a file whose transcript was edited; %1 is the file name</comment>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message>
        <source>Your edits to its transcript will be lost. Copy or export it first to keep them.</source>
        <translation>文字起こしへの編集は失われます。残すには先にコピーするか書き出してください。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Drop to transcribe</source>
        <translation>ドロップして文字起こし</translation>
    </message>
    <message>
        <source>Drop audio or video</source>
        <translation>音声・動画をドロップ</translation>
    </message>
    <message>
        <source>Multilingual: not available yet. No multilingual model for this recogniser is published on the model hub.</source>
        <extracomment>Under the file-transcription model choice while no multilingual model can be downloaded.</extracomment>
        <translation>多言語：まだ利用できません。この認識エンジン用の多言語モデルはモデルハブで公開されていません。</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐアップデートを確認</translation>
    </message>
    <message>
        <source>HUD position</source>
        <translation>フローティング表示の位置</translation>
    </message>
    <message>
        <source>Default insert mode</source>
        <translation>デフォルトの入力方法</translation>
    </message>
    <message>
        <source>Relaunch Quenvo?</source>
        <translation>Quenvo を再起動しますか?</translation>
    </message>
    <message>
        <source>Quenvo will relaunch to finish changing the language.</source>
        <translation>言語の変更を完了するために Quenvo を再起動します。</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Couldn&apos;t relaunch Quenvo</source>
        <translation>Quenvo を再起動できませんでした</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsViewModel</name>
    <message>
        <source>Auto</source>
        <extracomment>Appearance card that follows the desktop&apos;s light or dark setting; named Auto, not System.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Appearance card: always light.</extracomment>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Appearance card: always dark.</extracomment>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Match your desktop.</source>
        <extracomment>Description of the Auto appearance card.</extracomment>
        <translation>デスクトップに合わせます。</translation>
    </message>
    <message>
        <source>Bright and crisp.</source>
        <extracomment>Description of the Light appearance card.</extracomment>
        <translation>明るくくっきり。</translation>
    </message>
    <message>
        <source>Easy on the eyes.</source>
        <extracomment>Description of the Dark appearance card.</extracomment>
        <translation>目にやさしく。</translation>
    </message>
    <message>
        <source>%1 appearance</source>
        <extracomment>Accessible name of an appearance card; %1 is the card&apos;s title.</extracomment>
        <translation>外観: %1</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <extracomment>Accessible name of an accent theme swatch; %1 is the theme&apos;s name.</extracomment>
        <translation>テーマ: %1</translation>
    </message>
    <message>
        <source>Match your desktop</source>
        <extracomment>Interface-language picker: follow the desktop&apos;s language.</extracomment>
        <translation>デスクトップに合わせる</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t relaunch. Quit and open it again to finish changing the language.</source>
        <translation>Quenvo を再起動できませんでした。言語の変更を完了するには、終了してからもう一度開いてください。</translation>
    </message>
    <message>
        <source>You&apos;re on version %1.</source>
        <extracomment>Help of the &quot;Check for updates&quot; row; %1 is the version, such as &quot;1.0.1 (15)&quot;.</extracomment>
        <translation>現在のバージョンは %1 です。</translation>
    </message>
    <message>
        <source>This build of Quenvo doesn&apos;t check for updates: it has no release feed.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row in a build configured without a release feed.</extracomment>
        <translation>このビルドの Quenvo はアップデートを確認しません：リリースフィードがありません。</translation>
    </message>
    <message>
        <source>Check for a new version once a day and tell you when one is out. Quenvo never installs anything itself.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row: what the switch does. Quenvo never installs updates itself.</extracomment>
        <translation>1 日に 1 回新しいバージョンを確認し、公開されたらお知らせします。Quenvo が自分で何かをインストールすることはありません。</translation>
    </message>
</context>
<context>
    <name>GetStartedSection</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>設定する</translation>
    </message>
</context>
<context>
    <name>HUDView</name>
    <message>
        <source>Dictation</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Press</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>このプロセッサー</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>オンデバイス</translation>
    </message>
</context>
<context>
    <name>HistoryCard</name>
    <message>
        <source>Polished</source>
        <translation>校正済み</translation>
    </message>
    <message>
        <source>Play the audio recorded for this dictation</source>
        <translation>この音声入力で録音した音声を再生</translation>
    </message>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>文字起こしをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Re-insert</source>
        <translation>再挿入</translation>
    </message>
    <message>
        <source>Insert this text into the app you were last using</source>
        <translation>最後に使っていたアプリにこのテキストを挿入</translation>
    </message>
    <message>
        <source>Types this transcript into the app you were last using</source>
        <translation>最後に使っていたアプリにこの文字起こしを入力します</translation>
    </message>
    <message>
        <source>Delete this dictation</source>
        <translation>この音声入力を削除</translation>
    </message>
    <message>
        <source>Delete dictation</source>
        <translation>音声入力を削除</translation>
    </message>
    <message>
        <source>Permanently removes this dictation from this computer</source>
        <translation>この音声入力をこのコンピューターから完全に削除します</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Reveal Recording in File Manager</source>
        <translation>ファイルマネージャーで録音を表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多言語</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Accessibility summary fragment naming the app a dictation was inserted into; %1 is the app name</comment>
        <translation>%1 で</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln語</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCardController</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>再生を停止</translation>
    </message>
    <message>
        <source>Play recorded audio</source>
        <translation>録音した音声を再生</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>文字起こしをコピー</translation>
    </message>
</context>
<context>
    <name>HistoryContent</name>
    <message>
        <source>Dictations</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>履歴をすべて消去しますか?</translation>
    </message>
    <message>
        <source>Clear All History</source>
        <translation>履歴をすべて消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>履歴のエクスポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Export failed: %1</source>
        <comment>Error banner shown when exporting history to a file fails; %1 is the system error description</comment>
        <translation>エクスポートに失敗しました: %1</translation>
    </message>
    <message>
        <source>Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.</source>
        <translation>クリップボードにコピーしました。目的のアプリに切り替えて Ctrl+V で貼り付けてください。</translation>
    </message>
    <message>
        <source>Nothing was inserted: the focused field is a password field.</source>
        <translation>挿入しませんでした。フォーカスのある欄はパスワード欄です。</translation>
    </message>
    <message>
        <source>Re-insert failed: %1</source>
        <comment>Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure reason</comment>
        <translation>再挿入に失敗しました: %1</translation>
    </message>
    <message>
        <source>Quenvo History %1.%2</source>
        <comment>Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension</comment>
        <translation>Quenvo 履歴 %1.%2</translation>
    </message>
    <message>
        <source>the dictations could not be converted to this format.</source>
        <translation>音声入力をこの形式に変換できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Number of dictations of one day in the history</extracomment>
        <translation>
            <numerusform>%Ln件</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <comment>History day header</comment>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>History day header</comment>
        <translation>昨日</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day header as a screen reader reads it: the day, then its number of items</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacySettingsView</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Keep a searchable, on-device log of everything you dictate.</source>
        <translation>音声入力した内容をすべて、検索できる形でデバイス上に記録します。</translation>
    </message>
    <message>
        <source>Save dictation history</source>
        <translation>音声入力の履歴を保存</translation>
    </message>
    <message>
        <source>Store transcripts locally so you can find and reuse them later.</source>
        <translation>文字起こしをローカルに保存し、後で探して再利用できるようにします。</translation>
    </message>
    <message>
        <source>Keep entries for</source>
        <translation>保存期間</translation>
    </message>
    <message>
        <source>History retention period</source>
        <translation>履歴の保存期間</translation>
    </message>
    <message>
        <source>Adjust retention days</source>
        <translation>保存日数を調整</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Quenvo is 100% on-device. Audio and transcripts never leave this computer.</source>
        <translation>Quenvo は 100% オンデバイスで動作します。音声と文字起こしがこのコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Keep audio for debugging</source>
        <translation>デバッグ用に音声を保存</translation>
    </message>
    <message>
        <source>Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.</source>
        <translation>問題の診断に役立てるため、各音声入力の元の録音をローカルに保存します。ディスクを多く使います。</translation>
    </message>
    <message>
        <source>Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.</source>
        <translation>デバッグ用音声はこのコンピューターに保存され、履歴の消去時に一緒に消去されます。録音の保存をやめるにはオフにしてください。</translation>
    </message>
    <message>
        <source>Manage Data</source>
        <translation>データの管理</translation>
    </message>
    <message>
        <source>Export a copy of your history, or remove it entirely.</source>
        <translation>履歴のコピーをエクスポートするか、すべて削除します。</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>履歴をエクスポート</translation>
    </message>
    <message>
        <source>Save every transcript to a file you control.</source>
        <translation>すべての文字起こしを手元のファイルに保存します。</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>エクスポート形式</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>履歴をすべて消去</translation>
    </message>
    <message>
        <source>Permanently delete every saved transcript on this computer.</source>
        <translation>このコンピューターに保存されたすべての文字起こしを完全に削除します。</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>消去…</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown ファイル (*.md)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>履歴をすべて消去しますか?</translation>
    </message>
    <message>
        <source>This permanently deletes every saved transcript on this computer. This can’t be undone.</source>
        <translation>このコンピューターに保存されたすべての文字起こしが完全に削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Clear Everything</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacyViewModel</name>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>Transcripts are kept until you delete them.</source>
        <translation>文字起こしは削除するまで保存されます。</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <comment>History export format</comment>
        <translation>プレーンテキスト</translation>
    </message>
    <message>
        <source>Quenvo History.%1</source>
        <comment>Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)</comment>
        <translation>Quenvo 履歴.%1</translation>
    </message>
    <message>
        <source>Couldn’t read the history, so nothing was exported. Try again later.</source>
        <translation>履歴を読み込めなかったため、何もエクスポートしませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>There’s no history to export yet.</source>
        <translation>エクスポートする履歴はまだありません。</translation>
    </message>
    <message>
        <source>Couldn’t convert the history to JSON, so nothing was exported.</source>
        <translation>履歴を JSON に変換できなかったため、何もエクスポートしませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>Export failed; %1 is the system&apos;s description</comment>
        <translation>ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>履歴を消去しました。</translation>
    </message>
    <message>
        <source>Couldn’t clear the history. Your transcripts are still saved; try again.</source>
        <translation>履歴を消去できませんでした。文字起こしは保存されたままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Stop excluding %1</source>
        <translation>%1 の除外をやめる</translation>
    </message>
    <message>
        <source>%1, already excluded</source>
        <translation>%1 (除外済み)</translation>
    </message>
    <message>
        <source>Exclude %1</source>
        <translation>%1 を除外</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A history retention period</extracomment>
        <translation>
            <numerusform>%Ln日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years</source>
        <translation>
            <numerusform>%Ln年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcripts older than %Ln days are removed automatically.</source>
        <extracomment>Retention help text; the count is the number of days transcripts are kept before automatic removal</extracomment>
        <translation>
            <numerusform>%Ln日より古い文字起こしは自動的に削除されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save your dictation history (%Ln items).</source>
        <extracomment>File dialog message; the count is the number of history items</extracomment>
        <translation>
            <numerusform>音声入力の履歴を保存します (%Ln件)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln items.</source>
        <extracomment>After a successful export; the count is the number of items</extracomment>
        <translation>
            <numerusform>%Ln件をエクスポートしました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryToolbar</name>
    <message>
        <source>Search transcripts</source>
        <translation>文字起こしを検索</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Change how dictations are sorted</source>
        <translation>音声入力の並べ替え方を変更</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替えの基準</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export the visible dictations to a file</source>
        <translation>表示中の音声入力をファイルにエクスポート</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Delete every saved dictation</source>
        <translation>保存したすべての音声入力を削除</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>履歴をすべて消去</translation>
    </message>
</context>
<context>
    <name>HistoryViewModel</name>
    <message>
        <source>No dictations yet</source>
        <translation>音声入力はまだありません</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致する項目はありません</translation>
    </message>
    <message>
        <source>Your transcribed dictations will appear here once you start dictating. Everything stays on this computer.</source>
        <translation>音声入力を始めると、文字起こしがここに表示されます。すべてこのコンピューター内に保存されます。</translation>
    </message>
    <message>
        <source>No dictations match “%1”.</source>
        <comment>Empty-state message shown in History when no saved dictations match the current search query</comment>
        <translation>「%1」に一致する音声入力はありません。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations</source>
        <translation>
            <numerusform>%Ln件の音声入力</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations shown</source>
        <translation>
            <numerusform>%Ln件を表示中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This permanently deletes all %Ln saved dictations from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>このコンピューターに保存された %Ln件の音声入力がすべて完全に削除されます。この操作は元に戻せません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindowView</name>
    <message>
        <source>History is off</source>
        <translation>履歴はオフです</translation>
    </message>
    <message>
        <source>Quenvo isn&apos;t saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.</source>
        <translation>Quenvo は音声入力を保存していません。すべてこのコンピューター内にとどまり、現在は何も残していません。過去の音声入力をここで見るには、設定で履歴をオンにしてください。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Opens the History &amp; Privacy settings to turn history on</source>
        <translation>「履歴とプライバシー」の設定を開いて履歴をオンにします</translation>
    </message>
</context>
<context>
    <name>HomeViewModel</name>
    <message>
        <source>Quenvo needs Microphone and Accessibility access. Audio stays on this computer.</source>
        <translation>Quenvo にはマイクとアクセシビリティへのアクセスが必要です。音声はこのコンピューターの外に出ません。</translation>
    </message>
    <message>
        <source>Quenvo needs Microphone access. Audio stays on this computer.</source>
        <translation>Quenvo にはマイクへのアクセスが必要です。音声はこのコンピューターの外に出ません。</translation>
    </message>
    <message>
        <source>Quenvo needs Accessibility access to type into other apps.</source>
        <translation>Quenvo がほかのアプリに入力するには、アクセシビリティへのアクセスが必要です。</translation>
    </message>
</context>
<context>
    <name>HotkeyPresetCard</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>ショートカット名</translation>
    </message>
    <message>
        <source>Activation mode</source>
        <translation>起動方法</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>AI 仕上げ</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>挿入方法</translation>
    </message>
</context>
<context>
    <name>HotkeyStep</name>
    <message>
        <source>Your dictation shortcut</source>
        <translation>音声入力のショートカット</translation>
    </message>
    <message>
        <source>Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>どこでもこのキーの組み合わせを押している間は音声入力し、離すと挿入します。後から設定で自由に変更したり、追加したりできます。</translation>
    </message>
    <message>
        <source>You can change this in Settings → Hotkeys.</source>
        <translation>「設定」→「ショートカット」で変更できます。</translation>
    </message>
    <message>
        <source>Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>どこでもこのキーの組み合わせを押すと音声入力が始まり、もう一度押すと挿入します。後から設定で自由に変更したり、追加したりできます。</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>No primary shortcut configured.</source>
        <translation>メインのショートカットが設定されていません。</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>キャンセルキーを有効にする</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add shortcut</source>
        <translation>ショートカットを追加</translation>
    </message>
    <message>
        <source>No additional shortcuts yet</source>
        <translation>追加のショートカットはまだありません</translation>
    </message>
    <message>
        <source>Add one to dictate, for example, formal email in Spanish with a single key.</source>
        <translation>1 つ追加すると、たとえばスペイン語のフォーマルなメールを 1 つのキーで口述できます。</translation>
    </message>
</context>
<context>
    <name>JobRow</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>JobRowViewModel</name>
    <message>
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Loading model…</source>
        <translation>モデルを読み込み中…</translation>
    </message>
    <message>
        <source>Downloading file-transcription model %1% · one-time</source>
        <comment>Queue row while the batch model downloads; %1 is the percentage</comment>
        <translation>ファイル文字起こし用モデルをダウンロード中 %1% · 初回のみ</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Queue row of a finished file: duration, then transcription speed</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel and remove</source>
        <translation>キャンセルして削除</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>キューから削除</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <comment>Accessible name of a queue row&apos;s cancel button; %1 is the file name</comment>
        <translation>%1 をキャンセル</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessible name of a queue row&apos;s remove button; %1 is the file name</comment>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <comment>Accessible name of a queue row&apos;s retry button; %1 is the file name</comment>
        <translation>%1 を再試行</translation>
    </message>
    <message>
        <source>loading the speech model</source>
        <comment>Screen reader state while the already-downloaded model loads into memory before transcription</comment>
        <translation>音声モデルを読み込み中</translation>
    </message>
    <message>
        <source>downloading the file-transcription model, %1 percent</source>
        <comment>Screen reader state for the one-time batch model download, with progress percentage</comment>
        <translation>ファイル文字起こし用モデルをダウンロード中、%1 パーセント</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <comment>Screen reader state: current transcription phase and progress. First arg is the phase name (e.g. Transcribing), second is the percentage.</comment>
        <translation>%1、%2 パーセント</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Screen reader state for a file that failed to transcribe, with the error message</comment>
        <translation>失敗、%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Accessible name of a queue row: the file name, then its state</comment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>KeyComboRecorder</name>
    <message>
        <source>Click to record a new shortcut. Press Esc to cancel.</source>
        <translation>クリックして新しいショートカットを記録します。Esc キーでキャンセルします。</translation>
    </message>
</context>
<context>
    <name>LanguageModelSettingsView</name>
    <message>
        <source>Recognition language</source>
        <translation>認識する言語</translation>
    </message>
    <message>
        <source>The English model only transcribes English. Switch to Multilingual above to choose a language.</source>
        <translation>英語モデルは英語のみを文字起こしします。言語を選ぶには、上で多言語に切り替えてください。</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>マイクの入力デバイス</translation>
    </message>
    <message>
        <source>Latency and accuracy</source>
        <translation>遅延と精度</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>アイドルタイムアウト</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Live speech-to-text while you talk (the global hotkey).</source>
        <translation>話している間のリアルタイム音声テキスト変換 (グローバルショートカット)。</translation>
    </message>
    <message>
        <source>File transcription</source>
        <translation>ファイルの文字起こし</translation>
    </message>
    <message>
        <source>Transcribing audio &amp; video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.</source>
        <translation>「ファイルを文字起こし」にドロップした音声・動画ファイルの文字起こし — 話者ラベル用のタイミングも作る別ダウンロードです。</translation>
    </message>
</context>
<context>
    <name>LanguageStep</name>
    <message>
        <source>What will you speak?</source>
        <translation>何語で話しますか?</translation>
    </message>
    <message>
        <source>Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.</source>
        <translation>おもに使う言語を選んでください。英語には最速・最小のモデルを使います。ほかの言語では多言語モデルに切り替わります。設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>English, fastest model</source>
        <translation>英語、最速のモデル</translation>
    </message>
    <message>
        <source>Another language, multilingual model</source>
        <translation>ほかの言語、多言語モデル</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>おもな言語</translation>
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
        <translation>設定…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Quenvo を終了</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Cancel Dictation</source>
        <translation>音声入力をキャンセル</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>ファイルを文字起こし…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Quenvo Help</source>
        <translation>Quenvo ヘルプ</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>このページはまだ利用できません。</translation>
    </message>
</context>
<context>
    <name>MainWindowViewModel</name>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Main window status while the selected speech model downloads; integer percent complete</comment>
        <translation>モデルをダウンロード中… %1%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>Ready · on-device</source>
        <translation>準備完了 · オンデバイス</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>聞き取り中…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>文字起こし中…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>挿入中…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
</context>
<context>
    <name>MediaErrorText</name>
    <message>
        <source>The file is damaged.</source>
        <translation>ファイルが破損しています。</translation>
    </message>
    <message>
        <source>The file ends early: it may not have been copied or downloaded completely.</source>
        <translation>ファイルが途中で終わっています。コピーまたはダウンロードが完了していない可能性があります。</translation>
    </message>
    <message>
        <source>The file&apos;s format or codec isn&apos;t supported.</source>
        <translation>このファイルの形式またはコーデックには対応していません。</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file has no audio stream to transcribe.</source>
        <translation>このファイルには文字起こしできる音声ストリームがありません。</translation>
    </message>
</context>
<context>
    <name>MicTestCard</name>
    <message>
        <source>Test your microphone</source>
        <translation>マイクをテスト</translation>
    </message>
</context>
<context>
    <name>ModelDownloadStatus</name>
    <message>
        <source>Repairing…</source>
        <translation>修復中…</translation>
    </message>
    <message>
        <source>Repaired: the model&apos;s files were fetched afresh.</source>
        <translation>修復しました。モデルのファイルを新たに取得しました。</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair the model: %1</source>
        <translation>モデルを修復できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ModelManagerRow</name>
    <message>
        <source>On-device</source>
        <translation>オンデバイス</translation>
    </message>
    <message>
        <source>Runs fully offline — audio never leaves this computer.</source>
        <translation>完全にオフラインで動作します — 音声がこのコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Whole-file model with word-level timings for speaker labels.</source>
        <translation>ファイル全体用のモデル。話者ラベル用に単語単位のタイミングを付けます。</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>コンパイル中</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Reveal the downloaded model files in the file manager.</source>
        <translation>ダウンロードしたモデルファイルをファイルマネージャーで表示します。</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Re-verify and re-download any missing model files.</source>
        <translation>再検証し、足りないモデルファイルを再ダウンロードします。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ModelSegments</name>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Quenvo へようこそ</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go to previous step</source>
        <translation>前の手順に戻る</translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Speaker diarization</source>
        <translation>話者分離</translation>
    </message>
    <message>
        <source>Label who spoke when.</source>
        <translation>誰がいつ話したかを示します。</translation>
    </message>
</context>
<context>
    <name>PerAppProfilesSettingsView</name>
    <message>
        <source>Per-App Profiles</source>
        <translation>アプリ別プロファイル</translation>
    </message>
    <message>
        <source>Override the model, language, insertion and formatting for individual apps.</source>
        <translation>アプリごとにモデル、言語、入力方法、書式を個別に設定します。</translation>
    </message>
    <message>
        <source>Add current app</source>
        <translation>現在のアプリを追加</translation>
    </message>
    <message>
        <source>Create a profile for whichever app is frontmost right now.</source>
        <translation>いま最前面にあるアプリのプロファイルを作成します。</translation>
    </message>
    <message>
        <source>Add a profile for the current frontmost app</source>
        <translation>最前面のアプリのプロファイルを追加</translation>
    </message>
    <message>
        <source>No app profiles yet</source>
        <translation>アプリのプロファイルはまだありません</translation>
    </message>
    <message>
        <source>Switch to the app you want to customize, then choose “Add current app”.</source>
        <translation>カスタマイズしたいアプリに切り替えてから、「現在のアプリを追加」を選んでください。</translation>
    </message>
    <message>
        <source>Any field left on “Inherit” falls back to your global settings or the active shortcut.</source>
        <translation>「継承」のままの項目には、全体の設定または使用中のショートカットの設定が使われます。</translation>
    </message>
</context>
<context>
    <name>PermissionStep</name>
    <message>
        <source>Insert text</source>
        <translation>テキストの挿入</translation>
    </message>
    <message>
        <source>Place words at your cursor in any app.</source>
        <translation>どのアプリでもカーソル位置に言葉を入れます。</translation>
    </message>
    <message>
        <source>Global hotkey</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>Trigger dictation from anywhere.</source>
        <translation>どこからでも音声入力を始められます。</translation>
    </message>
    <message>
        <source>Ask now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Ask GNOME now to let Quenvo paste</source>
        <translation>Quenvo の貼り付けを今すぐ GNOME に許可してもらう</translation>
    </message>
</context>
<context>
    <name>PermissionsCallout</name>
    <message>
        <source>Finish setup to dictate anywhere</source>
        <translation>セットアップを完了して、どこでも音声入力</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>セットアップを開く</translation>
    </message>
</context>
<context>
    <name>PolishModelCard</name>
    <message>
        <source>Polish model</source>
        <translation>校正モデル</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>オンデバイス</translation>
    </message>
    <message>
        <source>Runs fully offline once downloaded.</source>
        <translation>ダウンロード後は完全にオフラインで動作します。</translation>
    </message>
    <message>
        <source>AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.</source>
        <translation>AI 校正をこのコンピューターで使うには、一度だけダウンロードが必要です。ダウンロードするまでは、上の高速な書式整形が文字起こしに適用されます。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>PolishSection</name>
    <message>
        <source>AI Polish</source>
        <translation>AI 校正</translation>
    </message>
    <message>
        <source>Clean up English transcripts with a private, on-device language model.</source>
        <translation>プライベートなオンデバイス言語モデルで英語の文字起こしを整えます。</translation>
    </message>
    <message>
        <source>Enable AI Polish</source>
        <translation>AI 校正を有効にする</translation>
    </message>
    <message>
        <source>Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.</source>
        <translation>英語の文字起こしごとに、言い直しを反映し、つなぎ言葉を除き、句読点を直します。英語のみ — ほかの言語はそのままです。</translation>
    </message>
    <message>
        <source>AI Polish isn&apos;t supported on this computer. The fast formatting above still works.</source>
        <translation>このコンピューターは AI 校正に対応していません。上の高速な書式整形は引き続き使えます。</translation>
    </message>
    <message>
        <source>AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.</source>
        <translation>AI 校正は英語のみに対応しています。ほかの言語の音声入力には、代わりに上の高速な書式整形が適用されます。</translation>
    </message>
    <message>
        <source>Your current language isn&apos;t English, so Polish will be skipped until you dictate in English.</source>
        <translation>現在の言語が英語ではないため、英語で音声入力するまで校正は行われません。</translation>
    </message>
    <message>
        <source>AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.</source>
        <translation>AI 校正はモデルの動作設定に従います。音声入力モデルと同じく、起動時に準備し、アイドル時に解放されます。</translation>
    </message>
    <message>
        <source>AI Polish runs entirely on-device. Your transcripts never leave this computer.</source>
        <translation>AI 校正はすべてオンデバイスで動作します。文字起こしがこのコンピューターの外に出ることはありません。</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>デスクトップポータルが応答しませんでした。</translation>
    </message>
</context>
<context>
    <name>PresenceGuard</name>
    <message>
        <source>Hide Quenvo from the taskbar and the tray?</source>
        <translation>Quenvo をタスクバーとシステムトレイから隠しますか?</translation>
    </message>
    <message>
        <source>With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut keeps working, and opening Quenvo again from your applications menu brings this window back.</source>
        <translation>両方をオフにすると、このウィンドウを閉じた後は Quenvo がどこにも表示されません。音声入力のショートカットは引き続き使え、アプリケーションメニューから Quenvo を開き直すとこのウィンドウが戻ります。</translation>
    </message>
</context>
<context>
    <name>PresenceWarning</name>
    <message>
        <source>Hide Both</source>
        <translation>両方隠す</translation>
    </message>
    <message>
        <source>Keep Tray Icon</source>
        <translation>トレイアイコンを残す</translation>
    </message>
</context>
<context>
    <name>PrimaryShortcutCard</name>
    <message>
        <source>Activation mode</source>
        <translation>起動方法</translation>
    </message>
</context>
<context>
    <name>PrivacyBadge</name>
    <message>
        <source>Runs on this processor, on-device and private</source>
        <translation>このプロセッサー上で、オンデバイスかつプライベートに動作</translation>
    </message>
    <message>
        <source>Audio and transcripts never leave this computer — everything runs on this processor.</source>
        <translation>音声と文字起こしはこのコンピューターの外に出ません — すべてこのプロセッサー上で動作します。</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>プライベート</translation>
    </message>
</context>
<context>
    <name>ProfileCard</name>
    <message>
        <source>App name</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>Inherits everything</source>
        <translation>すべて継承</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Recognition checkpoint for this app.</source>
        <translation>このアプリで使う認識モデル。</translation>
    </message>
    <message>
        <source>Model override</source>
        <translation>モデルの個別設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Only used by the multilingual model.</source>
        <translation>多言語モデルでのみ使われます。</translation>
    </message>
    <message>
        <source>Language override</source>
        <translation>言語の個別設定</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>入力方法</translation>
    </message>
    <message>
        <source>How text reaches this app.</source>
        <translation>テキストをこのアプリに届ける方法。</translation>
    </message>
    <message>
        <source>Insert mode override</source>
        <translation>入力方法の個別設定</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>AI 校正</translation>
    </message>
    <message>
        <source>Whether clean-up runs after dictation in this app.</source>
        <translation>このアプリで音声入力の後に整形を行うかどうか。</translation>
    </message>
    <message>
        <source>Polish override</source>
        <translation>校正の個別設定</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>カスタム書式</translation>
    </message>
</context>
<context>
    <name>Quenvo</name>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Dismiss error</source>
        <translation>エラーを閉じる</translation>
    </message>
    <message>
        <source>Made with love in Orvesk</source>
        <translation>Orvesk で心を込めて制作</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>プレーンテキスト</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>A few quick steps and you&apos;re dictating anywhere.</source>
        <translation>いくつかの簡単な手順で、どこでも音声入力できます。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>語数</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>平均語/分</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>節約した時間</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>入力デバイス</translation>
    </message>
    <message>
        <source>Which microphone to record from. “System default” follows your desktop&apos;s sound settings.</source>
        <translation>録音に使うマイク。「システムのデフォルト」はデスクトップのサウンド設定に従います。</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>音声区間検出</translation>
    </message>
    <message>
        <source>Enable VAD</source>
        <translation>VAD を有効にする</translation>
    </message>
    <message>
        <source>Detect when you&apos;ve stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).</source>
        <translation>話し終わりを検出します — 間が空いたら音声入力を自動的に終えるのに使います (下の「無音で自動停止」を参照)。</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Threshold for treating audio as speech. Higher is stricter.</source>
        <translation>音声を発話とみなすしきい値。高いほど厳しくなります。</translation>
    </message>
    <message>
        <source>Auto-stop on silence</source>
        <translation>無音で自動停止</translation>
    </message>
    <message>
        <source>Finish the dictation automatically after a pause (toggle hotkeys only).</source>
        <translation>間が空いたら音声入力を自動的に終えます (切り替え式のショートカットのみ)。</translation>
    </message>
    <message>
        <source>Silence before stopping</source>
        <translation>停止までの無音時間</translation>
    </message>
    <message>
        <source>How long to wait after speech ends.</source>
        <translation>話し終えてから待つ時間。</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>ログレベル</translation>
    </message>
    <message>
        <source>More detail helps troubleshoot, but writes more to the log.</source>
        <translation>詳しくするほどトラブルシューティングに役立ちますが、ログへの書き込みが増えます。</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>診断情報をエクスポート</translation>
    </message>
    <message>
        <source>Save an on-device text summary of your settings and status. No audio or transcripts are included.</source>
        <translation>設定と状態の概要をテキストとしてデバイス上に保存します。音声や文字起こしは含まれません。</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>モデルを修復</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>初期値に戻す</translation>
    </message>
    <message>
        <source>Restore every Quenvo setting to its original value. This can&apos;t be undone.</source>
        <translation>Quenvo のすべての設定を元の値に戻します。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>The language Quenvo&apos;s interface uses. Changing it relaunches the app.</source>
        <translation>Quenvo の画面に使う言語。変更するとアプリが再起動します。</translation>
    </message>
    <message>
        <source>Startup &amp; Behavior</source>
        <translation>起動と動作</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Open Quenvo automatically when you sign in.</source>
        <translation>サインイン時に Quenvo を自動的に開きます。</translation>
    </message>
    <message>
        <source>Show taskbar icon</source>
        <translation>タスクバーにアイコンを表示</translation>
    </message>
    <message>
        <source>Keep Quenvo in the taskbar as well as the tray.</source>
        <translation>システムトレイに加えてタスクバーにも Quenvo を表示します。</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>サウンドを再生</translation>
    </message>
    <message>
        <source>A subtle chime when a transcript is inserted, and a soft cue when you cancel.</source>
        <translation>文字起こしを挿入したときに控えめなチャイム、キャンセルしたときにやわらかな合図を鳴らします。</translation>
    </message>
    <message>
        <source>Animate tray icon</source>
        <translation>トレイアイコンをアニメーション</translation>
    </message>
    <message>
        <source>Pulse the tray icon while listening.</source>
        <translation>聞き取り中はトレイアイコンが脈打ちます。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>自動アップデート</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>On-screen HUD</source>
        <translation>フローティング表示</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where the live dictation HUD appears.</source>
        <translation>音声入力中のフローティング表示が出る場所。</translation>
    </message>
    <message>
        <source>Show waveform</source>
        <translation>波形を表示</translation>
    </message>
    <message>
        <source>Display a live audio meter in the HUD while listening.</source>
        <translation>聞き取り中、フローティング表示に音量メーターを表示します。</translation>
    </message>
    <message>
        <source>Default Dictation</source>
        <translation>デフォルトの音声入力</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>入力方法</translation>
    </message>
    <message>
        <source>How transcribed text reaches the focused app, unless a preset overrides it.</source>
        <translation>ショートカットで個別に設定しない限り、文字起こしをフォーカス中のアプリに届ける方法。</translation>
    </message>
    <message>
        <source>Can&apos;t read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.</source>
        <comment>Error shown when a dropped/opened file has an unsupported format. The placeholder is the file extension, e.g. txt.</comment>
        <translation>この種類のファイル (.%1) は読み込めません。WAV、M4A、MP3、MP4、MOV をお試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t decode the audio: %1</source>
        <comment>Error shown when the audio file can&apos;t be decoded. The placeholder is the underlying error message.</comment>
        <translation>音声をデコードできませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the transcription model: %1</source>
        <comment>Error shown when the transcription model fails to load. The placeholder is the underlying error message.</comment>
        <translation>文字起こしモデルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error shown when transcription fails. The placeholder is the underlying error message.</comment>
        <translation>文字起こしに失敗しました: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the %1 model: %2</source>
        <comment>Error banner shown when an on-device model fails to load during warm-up. First arg is the model name, second is the underlying error description.</comment>
        <translation>%1 モデルを読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>The download did not complete.</source>
        <comment>Fallback detail when a model download ends in an unexpected state.</comment>
        <translation>ダウンロードが完了しませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the %1 model: %2</source>
        <comment>Error banner shown when a model download fails before warm-up. First arg is the model name, second is the failure detail.</comment>
        <translation>%1 モデルをダウンロードできませんでした: %2</translation>
    </message>
    <message>
        <source>Dictate</source>
        <comment>Sidebar section — main dictation screen</comment>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>History</source>
        <comment>Sidebar section — past transcripts</comment>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Transcribe File</source>
        <comment>Sidebar section — transcribe an audio file</comment>
        <translation>ファイルを文字起こし</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings section — general</comment>
        <translation>一般</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <comment>Settings section — keyboard shortcuts</comment>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Language &amp; Model</source>
        <comment>Settings section — recognition language and model</comment>
        <translation>言語とモデル</translation>
    </message>
    <message>
        <source>Text &amp; Formatting</source>
        <comment>Settings section — text formatting and AI Polish</comment>
        <translation>テキストと書式</translation>
    </message>
    <message>
        <source>Vocabulary &amp; Snippets</source>
        <comment>Settings section — custom words and snippet expansions</comment>
        <translation>語彙とスニペット</translation>
    </message>
    <message>
        <source>Per-App Profiles</source>
        <comment>Settings section — per-application overrides</comment>
        <translation>アプリ別プロファイル</translation>
    </message>
    <message>
        <source>History &amp; Privacy</source>
        <comment>Settings section — history retention and privacy</comment>
        <translation>履歴とプライバシー</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>Settings section — advanced options</comment>
        <translation>詳細</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings section — about the app</comment>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Violet</source>
        <comment>Accent theme name — violet (default)</comment>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>Ocean</source>
        <comment>Accent theme name — blue</comment>
        <translation>オーシャン</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Accent theme name — teal/cyan</comment>
        <translation>ティール</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Accent theme name — green</comment>
        <translation>フォレスト</translation>
    </message>
    <message>
        <source>Rose</source>
        <comment>Accent theme name — pink/rose</comment>
        <translation>ローズ</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Accent theme name — neutral gray</comment>
        <translation>グラファイト</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <comment>Hotkey activation — push-to-talk</comment>
        <translation>押している間話す</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Hotkey activation — press once on/off</comment>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <comment>HUD position</comment>
        <translation>下中央</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>HUD position</comment>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>HUD position</comment>
        <translation>右下</translation>
    </message>
    <message>
        <source>Top center</source>
        <comment>HUD position</comment>
        <translation>上中央</translation>
    </message>
    <message>
        <source>Near cursor</source>
        <comment>HUD position</comment>
        <translation>カーソルの近く</translation>
    </message>
    <message>
        <source>Insert at cursor</source>
        <comment>Insert mode — type text at the caret</comment>
        <translation>カーソル位置に挿入</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <comment>Insert mode — put text on the clipboard</comment>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Insert &amp; copy</source>
        <comment>Insert mode — insert at cursor and copy</comment>
        <translation>挿入してコピー</translation>
    </message>
    <message>
        <source>English (US)</source>
        <comment>Dictation language name</comment>
        <translation>英語 (米国)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <comment>Dictation language name</comment>
        <translation>英語 (英国)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Dictation language name</comment>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Spanish (US)</source>
        <comment>Dictation language name</comment>
        <translation>スペイン語 (米国)</translation>
    </message>
    <message>
        <source>French</source>
        <comment>Dictation language name</comment>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>French (Canada)</source>
        <comment>Dictation language name</comment>
        <translation>フランス語 (カナダ)</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>Dictation language name</comment>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <comment>Dictation language name</comment>
        <translation>ポルトガル語 (ブラジル)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <comment>Dictation language name</comment>
        <translation>ポルトガル語 (ポルトガル)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>Dictation language name</comment>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Dictation language name</comment>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>Dictation language name</comment>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>Dictation language name</comment>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>Dictation language name</comment>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <comment>Dictation language name</comment>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>Dictation language name</comment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>Dictation language name</comment>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>Dictation language name</comment>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <comment>Dictation language name</comment>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>Dictation language name — the Polish language</comment>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <comment>Dictation language name</comment>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>Dictation language name</comment>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <comment>Dictation language name</comment>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Danish</source>
        <comment>Dictation language name</comment>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>Dictation language name</comment>
        <translation>ブルガリア語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <comment>Dictation language name</comment>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>Croatian</source>
        <comment>Dictation language name</comment>
        <translation>クロアチア語</translation>
    </message>
    <message>
        <source>Slovak</source>
        <comment>Dictation language name</comment>
        <translation>スロバキア語</translation>
    </message>
    <message>
        <source>Chinese (Mandarin)</source>
        <comment>Dictation language name</comment>
        <translation>中国語 (標準語)</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <comment>Dictation language name</comment>
        <translation>ハンガリー語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>Dictation language name</comment>
        <translation>ルーマニア語</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>Dictation language name</comment>
        <translation>エストニア語</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <comment>Dictation language picker — automatically detect the spoken language</comment>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Turbo</source>
        <comment>Latency preset — fastest</comment>
        <translation>ターボ</translation>
    </message>
    <message>
        <source>Balanced</source>
        <comment>Latency preset — middle</comment>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Accurate</source>
        <comment>Latency preset — most accurate</comment>
        <translation>高精度</translation>
    </message>
    <message>
        <source>Snappiest · lowest latency</source>
        <comment>Turbo latency preset detail</comment>
        <translation>最速 · 遅延が最小</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Balanced latency preset detail</comment>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>Most accurate · slightly laggier</source>
        <comment>Accurate latency preset detail</comment>
        <translation>最高精度 · やや遅延あり</translation>
    </message>
    <message>
        <source>English (fast)</source>
        <comment>ASR model picker option — English-only model</comment>
        <translation>英語 (高速)</translation>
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
        <translation>英語のみ · 低遅延 · ダウンロードが小さい</translation>
    </message>
    <message>
        <source>Larger download · slightly higher latency</source>
        <comment>Multilingual model tradeoffs blurb</comment>
        <translation>ダウンロードが大きい · 遅延がやや大きい</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Permission name — must match the desktop settings&apos; name for it</comment>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>入力監視</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>AI Polish (text refine/clean-up) state — disabled</comment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <comment>AI Polish (text refine/clean-up) state — enabled</comment>
        <translation>オン</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>ソースコード</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Speech recognition on this computer, by Carnegie Mellon University.</source>
        <translation>このコンピューター上の音声認識。カーネギーメロン大学による。</translation>
    </message>
    <message>
        <source>The US English acoustic model and pronunciation dictionary.</source>
        <translation>米国英語の音響モデルと発音辞書。</translation>
    </message>
    <message>
        <source>Voice-activity detection that ends a dictation after silence.</source>
        <translation>無音の後に音声入力を終える音声区間検出。</translation>
    </message>
    <message>
        <source>Runs the voice-activity model.</source>
        <translation>音声区間検出モデルを実行します。</translation>
    </message>
    <message>
        <source>Runs the AI Polish language model on this computer.</source>
        <translation>AI 校正の言語モデルをこのコンピューター上で実行します。</translation>
    </message>
    <message>
        <source>The language model AI Polish downloads when you turn it on.</source>
        <translation>AI 校正をオンにしたときにダウンロードする言語モデル。</translation>
    </message>
    <message>
        <source>Model card</source>
        <translation>モデルカード</translation>
    </message>
    <message>
        <source>The windows, pages and controls.</source>
        <translation>ウィンドウ、ページ、コントロール。</translation>
    </message>
    <message>
        <source>Coroutines on the Qt event loop.</source>
        <translation>Qt イベントループ上のコルーチン。</translation>
    </message>
    <message>
        <source>Decodes the audio and video files you transcribe.</source>
        <translation>文字起こしする音声・動画ファイルをデコードします。</translation>
    </message>
    <message>
        <source>Keeps your dictation history.</source>
        <translation>音声入力の履歴を保存します。</translation>
    </message>
    <message>
        <source>Text rules and number formatting for every language.</source>
        <translation>あらゆる言語のテキスト規則と数値の書式。</translation>
    </message>
    <message>
        <source>Tells whether a text is English before AI Polish rewrites it.</source>
        <translation>AI 校正が書き直す前に、テキストが英語かどうかを判定します。</translation>
    </message>
    <message>
        <source>Microphone capture, cue sounds and playback.</source>
        <translation>マイクの録音、合図の音、再生。</translation>
    </message>
    <message>
        <source>Reads and writes kept recordings.</source>
        <translation>保存した録音を読み書きします。</translation>
    </message>
    <message>
        <source>Resamples audio for the speech models.</source>
        <translation>音声モデル用に音声をリサンプリングします。</translation>
    </message>
    <message>
        <source>Downloads models and reads the release feed.</source>
        <translation>モデルをダウンロードし、リリースフィードを読み込みます。</translation>
    </message>
    <message>
        <source>Recognises password fields so Quenvo never types into them.</source>
        <translation>パスワード欄を見分け、Quenvo がそこに入力しないようにします。</translation>
    </message>
    <message>
        <source>Global shortcuts and the paste into other applications.</source>
        <translation>グローバルショートカットと、ほかのアプリケーションへの貼り付け。</translation>
    </message>
    <message>
        <source>The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings.</source>
        <translation>アクセシビリティライブラリの土台となるオブジェクトシステムと、GNOME のキーボードショートカット設定。</translation>
    </message>
    <message>
        <source>Reads and writes settings and exports.</source>
        <translation>設定とエクスポートを読み書きします。</translation>
    </message>
    <message>
        <source>The interface&apos;s typeface.</source>
        <translation>画面の書体。</translation>
    </message>
    <message>
        <source>The interface&apos;s symbols.</source>
        <translation>画面の記号。</translation>
    </message>
    <message>
        <source> and </source>
        <comment>Joins licence names in an acknowledgement&apos;s accessibility label</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1, licensed under %2</source>
        <comment>Accessibility label of an acknowledgement: the work, then its licences</comment>
        <translation>%1、ライセンス: %2</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <comment>Transcription phase: decoding the file to audio before recognition</comment>
        <translation>音声を準備中</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <comment>Transcription phase: the speech-recognition pass</comment>
        <translation>文字起こし中</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <comment>Transcription phase: speaker diarization</comment>
        <translation>話者を識別中</translation>
    </message>
    <message>
        <source>%1× real-time</source>
        <comment>Transcription speed shown as a multiple of real-time playback, e.g. 3.2× real-time</comment>
        <translation>実時間の %1倍</translation>
    </message>
    <message>
        <source>Allow the microphone</source>
        <translation>マイクを許可</translation>
    </message>
    <message>
        <source>So Quenvo can hear you. Audio never leaves this computer.</source>
        <translation>Quenvo があなたの声を聞けるようにします。音声がこのコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>アクセシビリティを許可</translation>
    </message>
    <message>
        <source>To insert text and detect your global shortcut.</source>
        <translation>テキストを挿入し、グローバルショートカットを検出するために使います。</translation>
    </message>
    <message>
        <source>Download the model</source>
        <translation>モデルをダウンロード</translation>
    </message>
    <message>
        <source>Try your first dictation</source>
        <translation>最初の音声入力を試す</translation>
    </message>
    <message>
        <source>Focus any text field, press your shortcut, and speak.</source>
        <translation>任意のテキスト欄にフォーカスし、ショートカットを押して話してください。</translation>
    </message>
    <message>
        <source>%1 runs locally on this processor.</source>
        <comment>%1 is the speech model&apos;s name; the model runs on this computer, not online</comment>
        <translation>%1 はこのプロセッサー上でローカルに動作します。</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>Dictation status word</comment>
        <translation>聞き取り中</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Dictation status word</comment>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>聞き取り中…</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>いつでもどうぞ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>音声入力を開始</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>音声入力を停止</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>音声入力を開始</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>ショートカット %1</translation>
    </message>
    <message>
        <source>to start and stop</source>
        <translation>で開始・停止</translation>
    </message>
    <message>
        <source>and hold to talk</source>
        <translation>を押している間話す</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>Time saved, in seconds; %1 is a count of seconds (abbreviated)</comment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Time saved, in minutes; %1 is a count of minutes (abbreviated)</comment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>Time saved, in hours; %1 is a count of hours (abbreviated, one decimal)</comment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The English speech model, short label</comment>
        <translation>英語</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <comment>The multilingual speech model, short label</comment>
        <translation>多言語</translation>
    </message>
    <message>
        <source>Speak — the bar should move.</source>
        <translation>話してください — バーが動けば OK です。</translation>
    </message>
    <message>
        <source>Confirm Quenvo can hear you before dictating.</source>
        <translation>音声入力の前に、Quenvo に声が届くか確認します。</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <comment>Word count of a recent dictation</comment>
        <translation>
            <numerusform>%Ln語</numerusform>
        </translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>校正中</translation>
    </message>
    <message>
        <source>Warming up</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>文字起こし中</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>挿入中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name</comment>
        <translation>英語</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>モデルを準備中…</translation>
    </message>
    <message>
        <source>Listening…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>聞き取り中…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>文字起こし中…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>挿入中…</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Accessibility value of an empty transcript</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>Cancel dictation</source>
        <extracomment>HUD button</extracomment>
        <translation>音声入力をキャンセル</translation>
    </message>
    <message>
        <source>Stop and insert</source>
        <extracomment>HUD button</extracomment>
        <translation>停止して挿入</translation>
    </message>
    <message>
        <source>Language %1</source>
        <comment>HUD language chip, accessibility label</comment>
        <translation>言語: %1</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>HUD button tooltip: action, key combination</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>HUD button accessibility label: action, key combination</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Quenvo</source>
        <comment>Sidebar group of the dictation pages</comment>
        <translation>Quenvo</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Sidebar group of the settings pages</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <comment>Model download status in diagnostics; %1 is the percent complete</comment>
        <translation>ダウンロード中 %1%</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <comment>Model download failure status in diagnostics; %1 is the error message</comment>
        <translation>失敗 (%1)</translation>
    </message>
    <message>
        <source>Capitalize sentence starts and the word “I”.</source>
        <translation>文頭と英単語「I」を大文字にします。</translation>
    </message>
    <message>
        <source>Tidy spacing around commas, periods and quotes.</source>
        <translation>カンマ、ピリオド、引用符の前後の空白を整えます。</translation>
    </message>
    <message>
        <source>Convert spoken numbers to digits where it reads better.</source>
        <translation>読みやすくなる場合は、話した数を数字に変換します。</translation>
    </message>
    <message>
        <source>Drop “um”, “uh” and similar disfluencies.</source>
        <translation>「えー」「あのー」などのつなぎ言葉を取り除きます。</translation>
    </message>
    <message>
        <source>Actual size on disk.</source>
        <translation>ディスク上の実際のサイズ。</translation>
    </message>
    <message>
        <source>Approximate download size.</source>
        <translation>おおよそのダウンロードサイズ。</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Polish model chip; the value is the whole percent done</comment>
        <translation>ダウンロード中 %1%</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>未ダウンロード</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <comment>Polish model download; the values are the whole percent done and the approximate size</comment>
        <translation>%2 中 %1%</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Remove profile for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>%1 のプロファイルを削除</translation>
    </message>
    <message>
        <source>Use custom formatting for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>%1 にカスタム書式を使う</translation>
    </message>
    <message>
        <source>Inherit</source>
        <comment>Profile override picker — use the global setting</comment>
        <translation>継承</translation>
    </message>
    <message>
        <source>Smart capitalization</source>
        <translation>スマート大文字化</translation>
    </message>
    <message>
        <source>Punctuation clean-up</source>
        <translation>句読点の整形</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>数値の書式</translation>
    </message>
    <message>
        <source>Filler-word removal</source>
        <translation>つなぎ言葉の除去</translation>
    </message>
    <message>
        <source>Inherits all global settings</source>
        <translation>全体の設定をすべて継承</translation>
    </message>
    <message>
        <source>Overrides: %1</source>
        <comment>The list of overridden settings of an app profile</comment>
        <translation>個別設定: %1</translation>
    </message>
    <message>
        <source>Custom — %1</source>
        <comment>Summary of which custom formatting passes are enabled for an app profile; the value is a list of enabled pass names</comment>
        <translation>カスタム — %1</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <comment>Default label for an identified speaker in diarized transcription. The placeholder is the speaker number, e.g. Speaker 1.</comment>
        <translation>話者 %1</translation>
    </message>
    <message>
        <source>The %1 model files are missing and could not be downloaded.</source>
        <comment>Error shown when a model&apos;s files could not be downloaded. %@ is the latency preset&apos;s display name.</comment>
        <translation>%1 モデルのファイルが見つからず、ダウンロードもできませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual (%Ln languages)</source>
        <comment>ASR model picker option — multilingual model</comment>
        <translation>
            <numerusform>多言語 (%Ln言語)</numerusform>
        </translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Fastest, smallest model. Lowest latency.</source>
        <translation>最速・最小のモデル。遅延も最小です。</translation>
    </message>
    <message>
        <source>Another language</source>
        <translation>ほかの言語</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>おもな言語</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>オンデバイス</translation>
    </message>
    <message>
        <source>About %1 MB · %2</source>
        <comment>Model size in megabytes, then the model&apos;s trade-offs</comment>
        <translation>約 %1 MB · %2</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <comment>Model download state</comment>
        <translation>未ダウンロード</translation>
    </message>
    <message>
        <source>Downloading</source>
        <comment>Model download state</comment>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model download state</comment>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Model download state</comment>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Model download state</comment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Whole download percentage</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Downloading model, %1 percent</source>
        <translation>モデルをダウンロード中、%1 パーセント</translation>
    </message>
    <message>
        <source>Dictation shortcut: %1</source>
        <translation>音声入力のショートカット: %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>Onboarding step short title</comment>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Onboarding step short title</comment>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Onboarding step short title</comment>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Onboarding step short title</comment>
        <translation>言語</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <comment>Onboarding step short title</comment>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>Onboarding step short title</comment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Try it</source>
        <comment>Onboarding step short title</comment>
        <translation>試す</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Onboarding step counter, after the step number</comment>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Step %1 of %2, %3</source>
        <translation>手順 %1/%2、%3</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>手順 %1/%2: %3</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>音声入力を始める</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>今はスキップ</translation>
    </message>
    <message>
        <source>Finish setup and start using Quenvo</source>
        <translation>セットアップを終えて Quenvo を使い始める</translation>
    </message>
    <message>
        <source>Continue to next step</source>
        <translation>次の手順に進む</translation>
    </message>
    <message>
        <source>Skip this step and continue</source>
        <translation>この手順をスキップして続ける</translation>
    </message>
    <message>
        <source>Dictation needs microphone access</source>
        <translation>音声入力にはマイクへのアクセスが必要です</translation>
    </message>
    <message>
        <source>Text won&apos;t insert without Accessibility</source>
        <translation>アクセシビリティがないとテキストを挿入できません</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>アクセシビリティを有効にする</translation>
    </message>
    <message>
        <source>To hear and transcribe your speech. Audio never leaves this computer.</source>
        <comment>Why microphone access is needed</comment>
        <translation>あなたの声を聞いて文字起こしするために使います。音声がこのコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you&apos;re using, and to listen for your global hotkey from anywhere.</source>
        <translation>Quenvo はアクセシビリティを2つの目的に使います。使用中のアプリに文字起こししたテキストを入力するためと、どこからでもグローバルショートカットを検出するためです。</translation>
    </message>
    <message>
        <source>Microphone access</source>
        <translation>マイクへのアクセス</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>アクセシビリティへのアクセス</translation>
    </message>
    <message>
        <source>Granted</source>
        <comment>Permission status</comment>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>No sound server</source>
        <comment>Permission status</comment>
        <translation>サウンドサーバーなし</translation>
    </message>
    <message>
        <source>Denied</source>
        <comment>Permission status</comment>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Not yet granted</source>
        <comment>Permission status</comment>
        <translation>未許可</translation>
    </message>
    <message>
        <source>No microphone</source>
        <comment>Permission status</comment>
        <translation>マイクなし</translation>
    </message>
    <message>
        <source>Restricted</source>
        <comment>Permission status</comment>
        <translation>制限あり</translation>
    </message>
    <message>
        <source>Permission status: %1</source>
        <translation>権限の状態: %1</translation>
    </message>
    <message>
        <source>Microphone access granted — you&apos;re all set.</source>
        <translation>マイクへのアクセスが許可されました — 準備完了です。</translation>
    </message>
    <message>
        <source>Accessibility enabled — Quenvo can type for you.</source>
        <translation>アクセシビリティが有効になりました — Quenvo が代わりに入力できます。</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>リクエスト中…</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>マイクを許可</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>アクセスをリクエスト</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>アクセシビリティの設定を開く</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>サウンドの設定を開く</translation>
    </message>
    <message>
        <source>No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or “pulseaudio --start”), then come back here.</source>
        <translation>サウンドサーバーが動作していません。「systemctl --user start pipewire-pulse」(または「pulseaudio --start」) で起動してから、ここに戻ってください。</translation>
    </message>
    <message>
        <source>Your sound server lists no microphone. Plug one in or turn it on in your desktop&apos;s sound settings, then come back here.</source>
        <translation>サウンドサーバーにマイクが見つかりません。マイクを接続するか、デスクトップのサウンド設定でオンにしてから、ここに戻ってください。</translation>
    </message>
    <message>
        <source>If the status stays off, turn on assistive technologies in your desktop&apos;s accessibility settings. The status above updates automatically once you do.</source>
        <translation>状態がオフのままの場合は、デスクトップのアクセシビリティ設定で支援技術をオンにしてください。オンにすると上の状態は自動的に更新されます。</translation>
    </message>
    <message>
        <source>Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session on your login screen.</source>
        <translation>グローバルショートカットには X11 セッションが必要ですが、このセッションでは使えません。ログイン画面で「X11」または「Xorg」セッションを選んでください。</translation>
    </message>
    <message>
        <source>Hold %1 and speak into the box below</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>%1 を押したまま、下の欄に向かって話してください</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <translation>モデルを準備中…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>文字起こし中…</translation>
    </message>
    <message>
        <source>Listening… keep speaking, then release the key.</source>
        <translation>聞き取り中… 話し終えたらキーを離してください。</translation>
    </message>
    <message>
        <source>Ready when you are.</source>
        <translation>いつでもどうぞ。</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Pick the speech engine. Only one checkpoint is ever loaded at a time.</source>
        <translation>音声エンジンを選んでください。一度に読み込まれるモデルは1つだけです。</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>認識する言語</translation>
    </message>
    <message>
        <source>Latency &amp; accuracy</source>
        <translation>遅延と精度</translation>
    </message>
    <message>
        <source>Trade response speed for transcription accuracy.</source>
        <translation>応答速度と文字起こしの精度のバランスを調整します。</translation>
    </message>
    <message>
        <source>Model behavior</source>
        <translation>モデルの動作</translation>
    </message>
    <message>
        <source>Warm up on launch</source>
        <translation>起動時に準備</translation>
    </message>
    <message>
        <source>Load the active model at startup so your first dictation is instant.</source>
        <translation>起動時に使用中のモデルを読み込み、最初の音声入力をすぐに始められるようにします。</translation>
    </message>
    <message>
        <source>Unload when idle</source>
        <translation>アイドル時に解放</translation>
    </message>
    <message>
        <source>Free memory by releasing the model after a period of inactivity.</source>
        <translation>一定時間使わないとモデルを解放してメモリを空けます。</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>アイドルタイムアウト</translation>
    </message>
    <message>
        <source>Minutes of inactivity before the model is unloaded.</source>
        <translation>モデルを解放するまでの無操作時間 (分)。</translation>
    </message>
    <message>
        <source>Model manager</source>
        <translation>モデルマネージャー</translation>
    </message>
    <message>
        <source>Models download once and run fully on-device — audio never leaves this computer.</source>
        <translation>モデルは一度ダウンロードすれば完全にオンデバイスで動作します — 音声がこのコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>The %1 model isn&apos;t downloaded yet — downloading it now. Watch the progress in Settings → Language &amp; Model and try again once it&apos;s ready.</source>
        <comment>Error banner when dictation starts before the speech model was downloaded. %1 is the model name.</comment>
        <translation>%1 モデルはまだダウンロードされていないため、今ダウンロードしています。「設定」→「言語とモデル」で進行状況を確認し、準備ができたらもう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the %1 model: %2</source>
        <comment>Error banner shown when the on-device speech model fails to initialize. First arg is the model name, second is the underlying error description.</comment>
        <translation>%1 モデルを準備できませんでした: %2</translation>
    </message>
    <message>
        <source>Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when finishing a dictation session fails after live text was shown. Arg is the underlying error description.</comment>
        <translation>文字起こしに失敗しました: %1 ここまでのテキストはクリップボードにあります — Ctrl+V で貼り付けてください。</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error banner shown when finishing a dictation session fails. Arg is the underlying error description.</comment>
        <translation>文字起こしに失敗しました: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when text could not be inserted into the target app. First arg is the app name, second is the failure reason.</comment>
        <translation>%1 に挿入できませんでした (%2)。テキストはクリップボードにあります — Ctrl+V で貼り付けてください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2).</source>
        <comment>Error banner shown when text could neither be inserted into the target app nor put on the clipboard. First arg is the app name, second is the failure reason.</comment>
        <translation>%1 に挿入できませんでした (%2)。</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a live dictation session hits an engine error. Arg is the error message.</comment>
        <translation>文字起こしエラー: %1</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a mid-session engine error occurs without an active session. Arg is the error message.</comment>
        <translation>文字起こしエラー: %1</translation>
    </message>
    <message>
        <source>The model is still downloading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: its files are being downloaded or prepared.</comment>
        <translation>モデルはまだダウンロード中です。</translation>
    </message>
    <message>
        <source>The model is loading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: the model is being loaded into memory.</comment>
        <translation>モデルを読み込み中です。</translation>
    </message>
    <message>
        <source>The model is in use by the dictation running now.</source>
        <comment>Why a model&apos;s Delete button is unavailable: a dictation is using the model.</comment>
        <translation>実行中の音声入力がこのモデルを使っています。</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the %1 model: %2</source>
        <comment>Error banner when a model can&apos;t be deleted now. %1 is the model name, %2 the reason.</comment>
        <translation>%1 モデルを削除できませんでした: %2</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>英語専用モデル</translation>
    </message>
    <message>
        <source>Choose the language you speak.</source>
        <comment>Help under the recognition language; this recogniser can&apos;t detect the language by itself</comment>
        <translation>話す言語を選んでください。</translation>
    </message>
    <message>
        <source>Switch to the multilingual model to change the language</source>
        <translation>言語を変えるには多言語モデルに切り替えてください</translation>
    </message>
    <message>
        <source>Select the language for the multilingual model</source>
        <translation>多言語モデルの言語を選択</translation>
    </message>
    <message>
        <source>%1 ms chunk</source>
        <comment>Latency preset chip; audio chunk size in milliseconds</comment>
        <translation>%1 ms 単位</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Idle timeout in minutes</comment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <comment>Approximate model download size in megabytes</comment>
        <translation>約 %1 MB</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model download progress chip; integer percent complete</comment>
        <translation>ダウンロード中 %1%</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>コンパイル中</translation>
    </message>
    <message>
        <source>%1 of ≈ %2 MB</source>
        <comment>Download progress caption: percent done of the approximate size</comment>
        <translation>約 %2 MB 中 %1</translation>
    </message>
    <message>
        <source>downloading, %1 percent</source>
        <comment>Accessibility status; download progress percent</comment>
        <translation>ダウンロード中、%1 パーセント</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Accessibility status; %1 is why the model failed</comment>
        <translation>失敗、%1</translation>
    </message>
    <message>
        <source>not downloaded, approximately %1 megabytes</source>
        <comment>Accessibility status; model not downloaded, approximate size in megabytes</comment>
        <translation>未ダウンロード、約 %1 メガバイト</translation>
    </message>
    <message>
        <source>compiling</source>
        <comment>Accessibility status of a model</comment>
        <translation>コンパイル中</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>Accessibility status of a model</comment>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model card pill while a downloaded checkpoint is compiled/verified</comment>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model card pill while its checkpoint downloads; integer percent complete</comment>
        <translation>ダウンロード中 %1%</translation>
    </message>
    <message>
        <source>Warming</source>
        <comment>Model card pill while an on-disk model loads into memory</comment>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Loaded</source>
        <comment>Model card pill when the engine confirms this model is resident</comment>
        <translation>読み込み済み</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <comment>Model card hint when no such model can be downloaded</comment>
        <translation>まだ利用できません</translation>
    </message>
    <message>
        <source>≈ %1 MB download</source>
        <comment>Model card hint when the checkpoint isn&apos;t downloaded yet; approximate size in megabytes</comment>
        <translation>約 %1 MB のダウンロード</translation>
    </message>
    <message>
        <source>file transcription</source>
        <comment>Which model a button acts on</comment>
        <translation>ファイルの文字起こし</translation>
    </message>
    <message>
        <source>dictation</source>
        <comment>Which model a button acts on</comment>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>A model button&apos;s accessible name: the button, the model, its use</comment>
        <translation>%1: %2、%3</translation>
    </message>
    <message>
        <source>Installed from this computer&apos;s pocketsphinx-en-us package: nothing is downloaded.</source>
        <comment>Where the English model comes from when the system package is installed</comment>
        <translation>このコンピューターの pocketsphinx-en-us パッケージからインストール済み: ダウンロードは不要です。</translation>
    </message>
    <message>
        <source>Not available yet: no multilingual model for this recogniser is published on the model hub, so its download fails.</source>
        <comment>Why the multilingual model can&apos;t be downloaded from the public model hub</comment>
        <translation>まだ利用できません: この認識エンジン用の多言語モデルはモデルハブで公開されていないため、ダウンロードに失敗します。</translation>
    </message>
    <message>
        <source>Downloaded from the model hub at %1.</source>
        <comment>Where a model comes from; %1 is the hub&apos;s address</comment>
        <translation>%1 のモデルハブからダウンロードしました。</translation>
    </message>
    <message>
        <source>This recogniser can&apos;t tell languages apart: Auto-detect uses the general multilingual model.</source>
        <comment>Note under the recognition language when Auto-detect is chosen</comment>
        <translation>この認識エンジンは言語を区別できません。自動検出では汎用の多言語モデルを使います。</translation>
    </message>
    <message>
        <source>%1 is recognised with the multilingual model for Latin-script languages.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 はラテン文字言語用の多言語モデルで認識されます。</translation>
    </message>
    <message>
        <source>%1 is recognised with the general multilingual model.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 は汎用の多言語モデルで認識されます。</translation>
    </message>
    <message>
        <source>That model isn&apos;t published yet, so dictation in this language can&apos;t run.</source>
        <comment>Added to the recognition-language note while no multilingual model exists</comment>
        <translation>そのモデルはまだ公開されていないため、この言語では音声入力できません。</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>起動方法</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>AI 仕上げ</translation>
    </message>
    <message>
        <source>Push-to-Talk</source>
        <translation>プッシュ・トゥ・トーク</translation>
    </message>
    <message>
        <source>The main shortcut you&apos;ll use everywhere. Hold or toggle to dictate.</source>
        <translation>どこでも使うメインのショートカットです。押し続けるか、切り替えて口述します。</translation>
    </message>
    <message>
        <source>Cancel Key</source>
        <translation>キャンセルキー</translation>
    </message>
    <message>
        <source>Discard the current dictation without inserting anything.</source>
        <translation>何も挿入せずに現在の口述を破棄します。</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>キャンセルキーを有効にする</translation>
    </message>
    <message>
        <source>Press during dictation to throw away the transcript.</source>
        <translation>口述中に押すと文字起こしを破棄します。</translation>
    </message>
    <message>
        <source>Additional Shortcuts</source>
        <translation>追加のショートカット</translation>
    </message>
    <message>
        <source>Bind extra keys to specific models, languages, or insert modes.</source>
        <translation>特定のモデル、言語、挿入方法に別のキーを割り当てます。</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the window menu.</source>
        <comment>%1 is a key combination</comment>
        <translation>多くのデスクトップでは %1 でウィンドウメニューが開きます。</translation>
    </message>
    <message>
        <source>On many desktops %1 switches between windows.</source>
        <comment>%1 is a key combination</comment>
        <translation>多くのデスクトップでは %1 でウィンドウを切り替えます。</translation>
    </message>
    <message>
        <source>On many desktops %1 closes the window.</source>
        <comment>%1 is a key combination</comment>
        <translation>多くのデスクトップでは %1 でウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the run dialog.</source>
        <comment>%1 is a key combination</comment>
        <translation>多くのデスクトップでは %1 で実行ダイアログが開きます。</translation>
    </message>
    <message>
        <source>On many desktops %1 opens a terminal.</source>
        <comment>%1 is a key combination</comment>
        <translation>多くのデスクトップでは %1 で端末が開きます。</translation>
    </message>
    <message>
        <source>On many desktops %1 locks the screen.</source>
        <comment>%1 is a key combination</comment>
        <translation>多くのデスクトップでは %1 で画面がロックされます。</translation>
    </message>
    <message>
        <source>On many desktops %1 logs you out.</source>
        <comment>%1 is a key combination</comment>
        <translation>多くのデスクトップでは %1 でログアウトします。</translation>
    </message>
    <message>
        <source>Another application already uses %1, so it can&apos;t start dictation.</source>
        <comment>%1 is a key combination such as Alt+Space</comment>
        <translation>%1 はすでに別のアプリケーションが使用しているため、口述を開始できません。</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 を有効にする</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 を上へ移動</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 を下へ移動</translation>
    </message>
    <message>
        <source>Shortcut conflict: %1</source>
        <comment>%1 is the conflict warning</comment>
        <translation>ショートカットの競合: %1</translation>
    </message>
    <message>
        <source>%1 shortcut</source>
        <comment>Screen-reader label for a custom shortcut&apos;s recorder; %1 is the shortcut&apos;s name</comment>
        <translation>%1 のショートカット</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>クリックして記録</translation>
    </message>
    <message>
        <source>Reset %1 to default</source>
        <comment>%1 is the spoken name of a shortcut</comment>
        <translation>%1 を既定に戻す</translation>
    </message>
    <message>
        <source>Same shortcut as “%1”.</source>
        <comment>Conflict warning shown when two shortcuts share the same key combo; %1 is the other shortcut&apos;s name</comment>
        <translation>「%1」と同じショートカットです。</translation>
    </message>
    <message>
        <source>Same as the Cancel key.</source>
        <translation>キャンセルキーと同じです。</translation>
    </message>
    <message>
        <source>Heads up: this key won&apos;t type normally while it&apos;s your shortcut.</source>
        <translation>注意: このキーはショートカットに設定している間、通常の入力に使えません。</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>Default name for a newly added shortcut; %1 is its sequence number</comment>
        <translation>ショートカット %1</translation>
    </message>
    <message>
        <source>Inherit (global)</source>
        <translation>継承 (全体設定)</translation>
    </message>
    <message>
        <source>Inherit (default)</source>
        <translation>継承 (既定)</translation>
    </message>
    <message>
        <source>Hold the key to dictate; release to insert.</source>
        <translation>キーを押している間に口述し、離すと挿入します。</translation>
    </message>
    <message>
        <source>Press once to start, press again to stop.</source>
        <translation>1 回押すと開始、もう一度押すと停止します。</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual model, %Ln languages.</source>
        <comment>Onboarding card for any language but English</comment>
        <translation>
            <numerusform>多言語モデル、%Ln言語。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Activate to record a new keyboard shortcut.</source>
        <comment>%1 is the shortcut&apos;s combination, or that it is recording</comment>
        <translation>%1。アクティブにすると新しいキーボードショートカットを記録します。</translation>
    </message>
    <message>
        <source>Unknown app ID</source>
        <translation>不明なアプリ ID</translation>
    </message>
    <message>
        <source>Download (%1)</source>
        <comment>Polish model button; %1 is the download size, such as ≈ 1.83 GB</comment>
        <translation>ダウンロード (%1)</translation>
    </message>
    <message>
        <source>Quenvo&apos;s own window was in front, so your text is on the clipboard. Click where it should go in another app and paste it with Ctrl+V.</source>
        <comment>Banner after a dictation started while Quenvo&apos;s window had the focus and no other app was used before.</comment>
        <translation>Quenvo 自身のウィンドウが前面にあったため、テキストはクリップボードにあります。別のアプリで入れたい場所をクリックし、Ctrl+V で貼り付けてください。</translation>
    </message>
    <message>
        <source>Not ready</source>
        <comment>Dictation status word</comment>
        <translation>準備未完了</translation>
    </message>
    <message>
        <source>Something needs fixing</source>
        <comment>Home headline while a lasting problem is shown</comment>
        <translation>対処が必要な問題があります</translation>
    </message>
    <message>
        <source>The %1 model couldn&apos;t be installed: %2</source>
        <comment>Status and banner when the dictation model&apos;s install failed. %1 is the model name, %2 the reason.</comment>
        <translation>%1 モデルをインストールできませんでした: %2</translation>
    </message>
    <message>
        <source>The disk is full: this needs %1 more, and only %2 are free in %3. Free some space, then try again.</source>
        <comment>%1 and %2 are sizes such as 38 MB, %3 a folder</comment>
        <translation>ディスクがいっぱいです。あと %1 必要ですが、%3 の空きは %2 しかありません。空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Bind each shortcut to run the first command when the keys go down and the second when they come up:</source>
        <translation>このデスクトップでは、ショートカットはコンポジター自身のキー割り当てを通じて Quenvo に届きます。各ショートカットに、キーを押したときに 1 つ目のコマンド、離したときに 2 つ目のコマンドを実行するよう割り当ててください：</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Add these lines to %1 and reload the configuration:</source>
        <translation>このデスクトップでは、ショートカットはコンポジター自身のキー割り当てを通じて Quenvo に届きます。次の行を %1 に追加して、設定を再読み込みしてください：</translation>
    </message>
    <message>
        <source>A shortcut press has reached Quenvo since it started.</source>
        <translation>起動後にショートカットの押下が Quenvo に届きました。</translation>
    </message>
    <message>
        <source>No shortcut press has reached Quenvo since it started.</source>
        <translation>起動後、ショートカットの押下はまだ Quenvo に届いていません。</translation>
    </message>
    <message>
        <source>Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.</source>
        <translation>口述中は Quenvo がキャンセルキーを自分で割り当て、終わると解放します。</translation>
    </message>
    <message>
        <source>The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.</source>
        <translation>キャンセルキーは sway、Hyprland、river でのみ動作します。これらでは口述中に Quenvo が割り当てられます。</translation>
    </message>
    <message>
        <source>In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.</source>
        <translation>このセッションでは、ショートカットは X11（XWayland）アプリにフォーカスがある間だけ Quenvo に届きます。</translation>
    </message>
    <message>
        <source>This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the tray, or log in to an X11 session.</source>
        <translation>このセッションには、Quenvo がグローバルショートカットを監視する手段がありません。ウィンドウかトレイから口述するか、X11 セッションにログインしてください。</translation>
    </message>
    <message>
        <source>Global shortcuts work only while an X11 (XWayland) application has the focus.</source>
        <comment>Session notice sentence</comment>
        <translation>グローバルショートカットは、X11（XWayland）アプリにフォーカスがある間だけ動作します。</translation>
    </message>
    <message>
        <source>Global shortcuts do not work.</source>
        <comment>Session notice sentence</comment>
        <translation>グローバルショートカットは動作しません。</translation>
    </message>
    <message>
        <source>Pasting reaches only X11 (XWayland) applications; for the others the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>貼り付けは X11（XWayland）アプリにしか届きません。ほかのアプリではテキストがクリップボードに残ります。</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard. The text is put on the clipboard for you to paste.</source>
        <comment>Session notice sentence</comment>
        <translation>アプリにテキストを貼り付けられません。コンポジターが仮想キーボードを提供していません。テキストはクリップボードに入れてあるので、ご自分で貼り付けてください。</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard.</source>
        <comment>Session notice sentence</comment>
        <translation>アプリにテキストを貼り付けられません。コンポジターが仮想キーボードを提供していません。</translation>
    </message>
    <message>
        <source>Quenvo cannot use the clipboard: the compositor offers no clipboard access (data control). Dictated text stays in the history.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo はクリップボードを使えません。コンポジターがクリップボードへのアクセス（data control）を提供していません。口述したテキストは履歴に残ります。</translation>
    </message>
    <message>
        <source>Per-app profiles recognise only X11 (XWayland) applications.</source>
        <comment>Session notice sentence</comment>
        <translation>アプリ別プロファイルは X11（XWayland）アプリしか認識しません。</translation>
    </message>
    <message>
        <source>Quenvo cannot tell which application has the focus, so per-app profiles do not apply.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo はどのアプリにフォーカスがあるか分からないため、アプリ別プロファイルは適用されません。</translation>
    </message>
    <message>
        <source>The floating display is not shown during dictation.</source>
        <comment>Session notice sentence</comment>
        <translation>口述中にフローティング表示は表示されません。</translation>
    </message>
    <message>
        <source>In this session (%1): %2</source>
        <comment>Session notice; %1 is the desktop&apos;s name and the session type, e.g. sway, Wayland; %2 lists what does not work, in sentences</comment>
        <translation>このセッション（%1）では：%2</translation>
    </message>
    <message>
        <source>KDE Plasma holds Quenvo&apos;s shortcuts. Change them in System Settings → Shortcuts → Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.</source>
        <translation>KDE Plasma が Quenvo のショートカットを管理しています。システム設定 → ショートカット → Quenvo で変更してください。Plasma はあなたの選択を保持します。ここで記録したショートカットは新しいショートカットとして Plasma に渡されます。</translation>
    </message>
    <message>
        <source>Asking Plasma for the shortcuts…</source>
        <translation>Plasma にショートカットを問い合わせています…</translation>
    </message>
    <message>
        <source>%1 — Plasma holds it on: %2</source>
        <comment>Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to</comment>
        <translation>%1 — Plasma での割り当て: %2</translation>
    </message>
    <message>
        <source>no keys (assign them in System Settings)</source>
        <translation>キーなし (システム設定で割り当ててください)</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop portal offers none. Install xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then restart Quenvo. Until then, dictate from the window or the tray.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal is missing</comment>
        <translation>グローバルショートカットが機能しません: デスクトップポータルが提供していません。xdg-desktop-portal と xdg-desktop-portal-kde (Plasma 5.27 以降) をインストールし、ログアウトして再度ログインしてから Quenvo を再起動してください。それまではウィンドウかシステムトレイから音声入力してください。</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop refused Quenvo&apos;s shortcuts (%1). Open System Settings → Shortcuts, check Quenvo&apos;s entry, then restart Quenvo.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason</comment>
        <translation>グローバルショートカットが機能しません: デスクトップが Quenvo のショートカットを拒否しました (%1)。システム設定 → ショートカットを開いて Quenvo の項目を確認し、Quenvo を再起動してください。</translation>
    </message>
    <message>
        <source>no reason given</source>
        <comment>Stands for the portal&apos;s reason when it gave none</comment>
        <translation>理由の説明なし</translation>
    </message>
    <message>
        <source>KWin lets only installed applications paste into Wayland applications: install Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>KWin はインストール済みのアプリケーションにしか Wayland アプリケーションへの貼り付けを許可しません: Quenvo をインストールし (パッケージまたは scripts/run.sh)、再起動してください。それまではテキストはクリップボードに残ります。</translation>
    </message>
    <message>
        <source>Couldn&apos;t paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.</source>
        <comment>Error banner shown when dictated text could only be put on the clipboard. Arg is the app name.</comment>
        <translation>%1 に貼り付けられなかったため、テキストはクリップボードにあります — Ctrl+V で貼り付けてください。</translation>
    </message>
    <message>
        <source>On GNOME, your shortcut works once it is added to GNOME&apos;s keyboard shortcuts: the shortcut step and the Hotkeys page have the button.</source>
        <translation>GNOME では、ショートカットを GNOME のキーボードショートカットに追加すると使えるようになります。ショートカットの手順とホットキーのページにボタンがあります。</translation>
    </message>
    <message>
        <source>GNOME lets Quenvo press the paste keys for you only with its remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.</source>
        <translation>GNOME では、リモートデスクトップの許可がある場合に限り Quenvo が代わりに貼り付けキーを押せます。この許可は Quenvo を起動するたびに、最初の貼り付け時に一度だけ確認されます。今すぐ確認すると、ここで答えられます。拒否した場合、テキストはクリップボードに残ります。Ctrl+V で貼り付けてください。</translation>
    </message>
    <message>
        <source>Allowed until Quenvo quits.</source>
        <translation>Quenvo を終了するまで許可されています。</translation>
    </message>
    <message>
        <source>You declined.</source>
        <translation>拒否されました。</translation>
    </message>
    <message>
        <source>GNOME could not be asked: %1</source>
        <translation>GNOME に確認できませんでした: %1</translation>
    </message>
    <message>
        <source>Your shortcuts are in GNOME&apos;s keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.</source>
        <translation>ショートカットは GNOME のキーボードショートカット（設定、キーボード、カスタムショートカット）にあり、GNOME が Quenvo のために実行します。ここで変更すると Quenvo が最新の状態に保ちます。</translation>
    </message>
    <message>
        <source>GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME&apos;s keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.</source>
        <translation>GNOME ではアプリがキーボードを監視できません。Quenvo は、Quenvo を呼び出すカスタムショートカットとして、あなたのショートカットを GNOME のキーボードショートカットに追加できます。ほかのショートカットはそのまま残ります。</translation>
    </message>
    <message>
        <source>GNOME tells Quenvo when the keys go down but never when they come up, so hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop button of the floating display.</source>
        <translation>GNOME はキーが押されたことは Quenvo に伝えますが、離されたことは伝えないため、ここでは押している間だけ話す方式は使えません。ショートカットを 1 回押すと開始し、もう一度押すと停止して挿入します。音声区間検出による停止がオンのときは間が空くと自動で止まり、フローティング表示の停止ボタンでも止められます。</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard shortcuts could not be changed: %1</source>
        <translation>GNOME のキーボードショートカットを変更できませんでした: %1</translation>
    </message>
    <message>
        <source>Quenvo: start or stop dictation</source>
        <comment>Name of the shortcut Quenvo adds to GNOME&apos;s keyboard shortcuts</comment>
        <translation>Quenvo: 音声入力の開始・停止</translation>
    </message>
    <message>
        <source>GNOME reports no key release, so shortcuts start and stop dictation with a press each instead of while held.</source>
        <comment>Session notice sentence</comment>
        <translation>GNOME はキーを離したことを伝えないため、ショートカットは押している間ではなく、押すたびに音声入力を開始・停止します。</translation>
    </message>
    <message>
        <source>Quenvo cannot bring a window back to the front to insert again.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo はもう一度挿入するためにウィンドウを前面に戻せません。</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut below.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME は %1 をすでに「%2」に使っており、そのキーを渡しません。下で別のショートカットを選んでください。</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut in Settings → Hotkeys, then add it to GNOME there.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME は %1 をすでに「%2」に使っており、そのキーを渡しません。「設定」→「ショートカット」で別のショートカットを選び、そこで GNOME に追加してください。</translation>
    </message>
</context>
<context>
    <name>QuickHUDPanel</name>
    <message>
        <source>Dictation</source>
        <translation>音声入力</translation>
    </message>
</context>
<context>
    <name>QuickLinksModel</name>
    <message>
        <source>Open Quenvo</source>
        <translation>Quenvo を開く</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>ファイルを文字起こし…</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>履歴…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>About Quenvo</source>
        <translation>Quenvo について</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Quenvo を終了</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>See all</source>
        <translation>すべて表示</translation>
    </message>
</context>
<context>
    <name>ResultDetailView</name>
    <message>
        <source>Couldn&apos;t transcribe</source>
        <translation>文字起こしできませんでした</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
</context>
<context>
    <name>ResultDetailViewModel</name>
    <message>
        <source>Downloading the file-transcription model</source>
        <translation>ファイル文字起こし用モデルをダウンロード中</translation>
    </message>
    <message>
        <source>Loading the speech model</source>
        <translation>音声モデルを読み込み中</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>キューで待機中</translation>
    </message>
    <message>
        <source>File transcription uses its own model, separate from live dictation — so this can download even when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, every later file skips it, and you can pre-download it any time in Settings → Language &amp; Model → Model manager.</source>
        <translation>ファイルの文字起こしには音声入力とは別のモデルを使うため、音声入力の準備ができていてもダウンロードが必要な場合があります。ダウンロードは初回のみで、完了すると文字起こしが自動で始まり、以降のファイルでは不要です。設定 → 言語とモデル → モデル管理 からいつでも事前にダウンロードできます。</translation>
    </message>
    <message>
        <source>Getting the model ready in memory — this happens once, then transcription starts automatically.</source>
        <translation>モデルをメモリに準備しています。これは一度だけで、その後文字起こしが自動で始まります。</translation>
    </message>
    <message>
        <source>This file will start transcribing shortly.</source>
        <translation>このファイルはまもなく文字起こしが始まります。</translation>
    </message>
    <message>
        <source>Reading and converting the audio — this is the slow part for long videos.</source>
        <translation>音声を読み込んで変換しています。長い動画ではここに時間がかかります。</translation>
    </message>
    <message numerus="yes">
        <source>%n speakers</source>
        <comment>Count of distinct speakers detected via diarization</comment>
        <translation>
            <numerusform>%n 人の話者</numerusform>
        </translation>
    </message>
    <message>
        <source>Speakers unavailable</source>
        <translation>話者情報なし</translation>
    </message>
    <message>
        <source>Speaker labels couldn&apos;t be produced for this file; the full transcript is shown.</source>
        <translation>このファイルでは話者を識別できませんでした。文字起こし全体を表示しています。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>文字起こしをコピー</translation>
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
        <translation>プレーンテキスト (*.txt)</translation>
    </message>
</context>
<context>
    <name>RunningView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel this transcription</source>
        <translation>この文字起こしをキャンセル</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Enclosing folder</source>
        <translation>上のフォルダー</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>フォルダー: %1</translation>
    </message>
    <message>
        <source>Folders and files</source>
        <translation>フォルダーとファイル</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>形式: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>ファイルを置き換えますか？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
</context>
<context>
    <name>SaveFileDialogModel</name>
    <message>
        <source>A file name can&apos;t contain “/”.</source>
        <translation>ファイル名に「/」は使えません。</translation>
    </message>
    <message>
        <source>A folder with this name is already here.</source>
        <translation>この名前のフォルダーがすでにあります。</translation>
    </message>
    <message>
        <source>You can&apos;t save files in this folder.</source>
        <translation>このフォルダーにはファイルを保存できません。</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>「%1」はすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1、フォルダー</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>The file name is too long. Choose a shorter one.</source>
        <translation>ファイル名が長すぎます。短い名前を選んでください。</translation>
    </message>
    <message>
        <source>“%1” is a link to “%2”. Choose another name.</source>
        <translation>「%1」は「%2」へのリンクです。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>このコンピューター上のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Quenvo couldn&apos;t read its settings file %1, so it uses the default settings.</source>
        <translation>Quenvo は設定ファイル %1 を読み込めなかったため、既定の設定を使用しています。</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t read its settings file, so it uses the default settings. The damaged file was kept as %1.</source>
        <translation>Quenvo は設定ファイルを読み込めなかったため、既定の設定を使用しています。破損したファイルは %1 として保存されました。</translation>
    </message>
    <message>
        <source>Part of Quenvo&apos;s settings file couldn&apos;t be read; the rest is in use. A copy of the damaged file was kept as %1.</source>
        <translation>Quenvo の設定ファイルの一部を読み込めませんでした。残りは使用中です。破損したファイルのコピーは %1 として保存されました。</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Reset to the default shortcut.</source>
        <translation>既定のショートカットに戻します。</translation>
    </message>
</context>
<context>
    <name>ShortcutNotes</name>
    <message>
        <source>Record another</source>
        <translation>別のキーを記録</translation>
    </message>
    <message>
        <source>Record another shortcut</source>
        <translation>別のショートカットを記録</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sections</source>
        <translation>セクション</translation>
    </message>
</context>
<context>
    <name>SnippetListSection</name>
    <message>
        <source>Snippets</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>短いトリガーを話すと、長いテキストに展開されます。</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>スニペットはまだありません</translation>
    </message>
    <message>
        <source>For example, trigger “my address” above could expand to your full mailing address.</source>
        <translation>たとえば、上でトリガー「自分の住所」を登録すると、住所全体に展開できます。</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Enable snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>スニペット %1 を有効にする</translation>
    </message>
    <message>
        <source>Remove snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>スニペット %1 を削除</translation>
    </message>
</context>
<context>
    <name>SnippetRowView</name>
    <message>
        <source>Trigger phrase</source>
        <translation>トリガーフレーズ</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>展開後のテキスト…</translation>
    </message>
    <message>
        <source>Expansion text</source>
        <translation>展開後のテキスト</translation>
    </message>
</context>
<context>
    <name>SqliteHistoryStore</name>
    <message>
        <source>Quenvo couldn&apos;t create its data folder, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo はデータフォルダーを作成できませんでした。このセッションの音声入力は終了するまでしか保持されません。</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t open its history database (%1), so this session&apos;s dictations are kept only until you quit. The file was left untouched.</source>
        <translation>Quenvo は履歴データベースを開けませんでした (%1)。このセッションの音声入力は終了するまでしか保持されません。ファイルには手を加えていません。</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t move it aside, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo の履歴データベースが破損しており、退避することもできませんでした。このセッションの音声入力は終了するまでしか保持されません。</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t start a fresh one (%1), so this session&apos;s dictations are kept only until you quit. The damaged file was kept as %2.</source>
        <translation>Quenvo の履歴データベースが破損しており、新しいデータベースも作成できませんでした (%1)。このセッションの音声入力は終了するまでしか保持されません。破損したファイルは %2 として保存してあります。</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t save this dictation to its history (%1).</source>
        <translation>Quenvo はこの音声入力を履歴に保存できませんでした (%1)。</translation>
    </message>
    <message numerus="yes">
        <source>Quenvo found its history database damaged and started a fresh one with the %Ln dictations it could still read. The damaged file was kept as %1.</source>
        <extracomment>%n is the number of dictations read back, %1 the path of the damaged file</extracomment>
        <translation>
            <numerusform>Quenvo の履歴データベースが破損していたため、読み取れた %Ln件の音声入力で新しいデータベースを作成しました。破損したファイルは %1 として保存してあります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardUpdateService</name>
    <message>
        <source>This build of Quenvo has no update feed, so it can&apos;t check for updates.</source>
        <translation>この Quenvo のビルドにはアップデートフィードがないため、アップデートを確認できません。</translation>
    </message>
    <message>
        <source>A check for updates is already running.</source>
        <translation>アップデートの確認はすでに実行中です。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <comment>%1 is the reason</comment>
        <translation>アップデートを確認できませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: this build&apos;s version is unknown.</source>
        <translation>アップデートを確認できませんでした: このビルドのバージョンが不明です。</translation>
    </message>
    <message>
        <source>Quenvo %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the installed one</comment>
        <translation>Quenvo %1 が利用できます。現在のバージョンは %2 です。</translation>
    </message>
    <message>
        <source>You&apos;re up to date. Quenvo %1 is the newest version.</source>
        <comment>%1 is the installed version</comment>
        <translation>最新の状態です。Quenvo %1 が最新バージョンです。</translation>
    </message>
</context>
<context>
    <name>TextFormattingSettingsView</name>
    <message>
        <source>Formatting</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Fast, on-device clean-up applied to every transcript.</source>
        <translation>すべての文字起こしに適用される、高速なオンデバイス整形。</translation>
    </message>
</context>
<context>
    <name>TranscribeSidebar</name>
    <message>
        <source>QUEUE</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>完了を消去</translation>
    </message>
    <message>
        <source>Remove completed and failed files from the queue</source>
        <translation>完了したファイルと失敗したファイルをキューから削除</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Files are transcribed on this computer. Nothing is uploaded.</source>
        <translation>ファイルはこのコンピューターで文字起こしされます。何もアップロードされません。</translation>
    </message>
    <message>
        <source>Choose audio or video files to transcribe on-device.</source>
        <translation>オンデバイスで文字起こしする音声・動画ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
</context>
<context>
    <name>TranscriptEditor</name>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>編集可能</translation>
    </message>
    <message>
        <source>Transcript editor</source>
        <translation>文字起こしエディター</translation>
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
        <translation>このプロセッサー</translation>
    </message>
</context>
<context>
    <name>TrayPanelModelSection</name>
    <message>
        <source>Speech model</source>
        <translation>音声モデル</translation>
    </message>
    <message>
        <source>Choose the active speech model</source>
        <translation>使用する音声モデルを選択</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Trade-off between speed and accuracy</source>
        <translation>速度と精度のバランス</translation>
    </message>
</context>
<context>
    <name>TrayPanelViewModel</name>
    <message>
        <source>Status: %1, running on this processor</source>
        <translation>状態: %1、このプロセッサー上で動作中</translation>
    </message>
    <message>
        <source>Stop Dictation</source>
        <translation>音声入力を停止</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>音声入力を開始</translation>
    </message>
    <message>
        <source>Stop the current dictation</source>
        <translation>現在の音声入力を停止</translation>
    </message>
    <message>
        <source>Start dictating with your default settings</source>
        <translation>デフォルトの設定で音声入力を開始</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>音声入力を停止</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>音声入力を開始</translation>
    </message>
    <message>
        <source>Resume Quenvo</source>
        <translation>Quenvo を再開</translation>
    </message>
    <message>
        <source>Pause Quenvo</source>
        <translation>Quenvo を一時停止</translation>
    </message>
    <message>
        <source>Re-enable the hotkey and tray dictation</source>
        <translation>ショートカットとトレイからの音声入力を再び有効にします</translation>
    </message>
    <message>
        <source>Temporarily ignore the dictation hotkey</source>
        <translation>音声入力のショートカットを一時的に無視します</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多言語</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>英語 (米国)</translation>
    </message>
    <message>
        <source>Spoken language for the multilingual model</source>
        <translation>多言語モデルで話す言語</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>英語専用モデル</translation>
    </message>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Tray status while the selected speech model downloads; integer percent complete</comment>
        <translation>モデルをダウンロード中… %1%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>Ready to dictate</source>
        <translation>音声入力の準備完了</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>要確認</translation>
    </message>
</context>
<context>
    <name>TryItStep</name>
    <message>
        <source>Try it now</source>
        <translation>試してみましょう</translation>
    </message>
    <message>
        <source>Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That&apos;s the whole flow.</source>
        <translation>下の欄をクリックし、ショートカットを押したまま一文話してください。離すと言葉がそのまま入ります。これだけです。</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>and speak into this box</source>
        <translation>を押したまま、この欄に向かって話す</translation>
    </message>
    <message>
        <source>Your words will appear here…</source>
        <translation>ここに言葉が表示されます…</translation>
    </message>
    <message>
        <source>Practice dictation field</source>
        <translation>音声入力の練習欄</translation>
    </message>
    <message>
        <source>It works!</source>
        <translation>できました!</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear the practice field</source>
        <translation>練習欄をクリア</translation>
    </message>
</context>
<context>
    <name>VocabularyComposer</name>
    <message>
        <source>The trigger is what you say; the expansion is the text it becomes.</source>
        <translation>トリガーは話す言葉、展開後のテキストはそれが置き換わる文章です。</translation>
    </message>
    <message>
        <source>Leave the replacement blank to just boost recognition of the word.</source>
        <translation>置き換えを空欄にすると、その単語の認識精度だけを高めます。</translation>
    </message>
    <message>
        <source>Add snippet</source>
        <translation>スニペットを追加</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>単語を追加</translation>
    </message>
    <message>
        <source>Add word to vocabulary</source>
        <translation>単語を語彙に追加</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>単語</translation>
    </message>
    <message>
        <source>Spell a term or replace one phrase with another.</source>
        <translation>用語の表記を指定するか、ある語句を別の語句に置き換えます。</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>短いトリガーを話すと、長いテキストに展開されます。</translation>
    </message>
</context>
<context>
    <name>VocabularyComposerCard</name>
    <message>
        <source>Add a word or create a snippet</source>
        <translation>単語を追加するかスニペットを作成</translation>
    </message>
    <message>
        <source>Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.</source>
        <translation>表記する名前、置き換え、または長い文章に展開するフレーズを Quenvo に教えます。</translation>
    </message>
    <message>
        <source>Word or phrase, e.g. Nemotron</source>
        <translation>単語またはフレーズ（例: Nemotron）</translation>
    </message>
    <message>
        <source>Replacement (optional)</source>
        <translation>置き換え（任意）</translation>
    </message>
    <message>
        <source>Trigger phrase, e.g. my address</source>
        <translation>トリガーフレーズ（例: 自分の住所）</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>展開後のテキスト…</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <comment>%1 is the size limit in megabytes</comment>
        <translation>ファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>The file isn’t UTF-8 text.</source>
        <translation>ファイルが UTF-8 テキストではありません。</translation>
    </message>
</context>
<context>
    <name>VocabularyListSection</name>
    <message>
        <source>Custom Vocabulary</source>
        <translation>カスタム語彙</translation>
    </message>
    <message>
        <source>Names and terms Quenvo should always get right.</source>
        <translation>Quenvo に常に正しく認識させたい名前と用語。</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>インポート / エクスポート</translation>
    </message>
    <message>
        <source>Import or export vocabulary</source>
        <translation>語彙をインポートまたはエクスポート</translation>
    </message>
    <message>
        <source>Import from .txt…</source>
        <translation>.txt からインポート…</translation>
    </message>
    <message>
        <source>Export to .txt…</source>
        <translation>.txt にエクスポート…</translation>
    </message>
    <message>
        <source>No custom terms yet</source>
        <translation>カスタム用語はまだありません</translation>
    </message>
    <message>
        <source>Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).</source>
        <translation>上で単語を追加するか、テキストのリストをインポートします（1 行に 1 つ。置き換えは「話す語 = 書く語」）。</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>用語</translation>
    </message>
    <message>
        <source>REPLACEMENT (OPTIONAL)</source>
        <translation>置き換え（任意）</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsSettingsView</name>
    <message>
        <source>Vocabulary and snippets are applied on-device. Nothing here leaves this computer.</source>
        <translation>語彙とスニペットはデバイス上で適用されます。ここにある内容がこのコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Save your vocabulary as a plain-text list.</source>
        <translation>語彙をテキストのリストとして保存します。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Choose a plain-text file with one term per line.</source>
        <translation>1 行に 1 つの用語を書いたテキストファイルを選択してください。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Text files (*.txt *.text *.md *.csv *.tsv)</source>
        <translation>テキストファイル (*.txt *.text *.md *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Couldn’t finish that</source>
        <translation>完了できませんでした</translation>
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
            <numerusform>%n 件の用語</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n 件のスニペット</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>このコンピューター上のファイルではありません。</translation>
    </message>
    <message>
        <source>Couldn’t read that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>そのファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>That file didn’t contain any usable terms.</source>
        <translation>そのファイルには使用できる用語がありませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>ファイルを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRow</name>
    <message>
        <source>Replacement for %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>%1 の置き換え</translation>
    </message>
    <message>
        <source>Enable term</source>
        <translation>用語を有効にする</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>%1 を有効にする</translation>
    </message>
    <message>
        <source>Remove term</source>
        <translation>用語を削除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRowView</name>
    <message>
        <source>e.g. Nemotron</source>
        <translation>例: Nemotron</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>用語</translation>
    </message>
    <message>
        <source>Boost only</source>
        <translation>認識の強化のみ</translation>
    </message>
</context>
<context>
    <name>WarmUpIndicator</name>
    <message>
        <source>Preparing model…</source>
        <translation>モデルを準備中…</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Quenvo へようこそ</translation>
    </message>
    <message>
        <source>Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.</source>
        <translation>システムトレイに常駐する、高速でプライベートな音声入力。キーを押して話すと、カーソルの位置に言葉が入ります。</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>プライバシーへの約束</translation>
    </message>
    <message>
        <source>100% on-device</source>
        <translation>100% オンデバイス</translation>
    </message>
    <message>
        <source>Transcription runs entirely on this computer, on its own processor.</source>
        <translation>文字起こしはすべて、このコンピューター自身のプロセッサーで行われます。</translation>
    </message>
    <message>
        <source>Your audio never leaves this computer</source>
        <translation>音声がこのコンピューターの外に出ることはありません</translation>
    </message>
    <message>
        <source>No speech, no transcripts, and no recordings are ever uploaded anywhere.</source>
        <translation>音声も文字起こしも録音も、どこにもアップロードされません。</translation>
    </message>
    <message>
        <source>Offline by design</source>
        <translation>オフラインが基本</translation>
    </message>
    <message>
        <source>The only time Quenvo uses the network is a one-time model download.</source>
        <translation>Quenvo がネットワークを使うのは、最初に一度モデルをダウンロードするときだけです。</translation>
    </message>
    <message>
        <source>No account. No tracking. Just you and your computer.</source>
        <translation>アカウント不要。トラッキングなし。あなたとコンピューターだけ。</translation>
    </message>
</context>
</TS>
