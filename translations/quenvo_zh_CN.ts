<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Quenvo is built on outstanding open work. We&apos;re grateful to the teams behind it.</source>
        <translation>Quenvo 建立在杰出的开源成果之上。感谢背后的各个团队。</translation>
    </message>
    <message>
        <source>Made for people who think faster than they type.</source>
        <translation>为思考快于打字的人而生。</translation>
    </message>
    <message>
        <source>Quenvo · Free and on-device</source>
        <translation>Quenvo · 免费且本地运行</translation>
    </message>
    <message>
        <source>Private, on-device dictation for your computer.</source>
        <translation>为你的电脑打造的私密本地听写。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>隐私承诺</translation>
    </message>
    <message>
        <source>Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.</source>
        <translation>语音识别完全在这台电脑上运行。你的音频和转录文本绝不会离开设备。Quenvo 唯一一次联网是下载模型，且只需一次。</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>本地运行</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>在浏览器中打开</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>App version line. First arg is the marketing version, second is the build number.</comment>
        <translation>版本 %1（%2）</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <comment>Accessibility label of the version pill: the version, then the build number</comment>
        <translation>版本 %1，构建 %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Microphone input device</source>
        <translation>麦克风输入设备</translation>
    </message>
    <message>
        <source>Enable voice activity detection</source>
        <translation>启用语音活动检测</translation>
    </message>
    <message>
        <source>VAD sensitivity threshold</source>
        <translation>VAD 灵敏度阈值</translation>
    </message>
    <message>
        <source>Auto-stop on trailing silence</source>
        <translation>静音后自动停止</translation>
    </message>
    <message>
        <source>Trailing silence duration</source>
        <translation>末尾静音时长</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>日志级别</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy diagnostics</source>
        <translation>复制诊断信息</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>导出诊断信息</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>重置…</translation>
    </message>
    <message>
        <source>Reset all settings to defaults</source>
        <translation>将所有设置恢复为默认值</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>导出诊断信息</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>纯文本 (*.txt)</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>要将所有设置恢复为默认值吗？</translation>
    </message>
    <message>
        <source>Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.</source>
        <translation>你的快捷键、词汇、片段和应用配置都将恢复为默认值。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsViewModel</name>
    <message>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The trailing-silence length beside its slider; %1 is the number of seconds.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Re-verify and re-download the active model, “%1”, if it became corrupted.</source>
        <extracomment>Maintenance row help text; %1 is the active model&apos;s display name.</extracomment>
        <translation>当前模型“%1”损坏时，重新校验并重新下载。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the diagnostics report: %1</source>
        <translation>无法保存诊断报告：%1</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1（默认）</translation>
    </message>
    <message>
        <source>Saved microphone (disconnected — using system default)</source>
        <translation>已保存的麦克风（未连接——正在使用系统默认）</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Choose an app to exclude</source>
        <translation>选择要排除的应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No other apps running</source>
        <translation>没有其他正在运行的应用</translation>
    </message>
    <message>
        <source>Launch the app you want to exclude, then try again.</source>
        <translation>请先启动要排除的应用，然后重试。</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CoordinatorCommands</name>
    <message>
        <source>Stop Dictation</source>
        <translation>停止听写</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>开始听写</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <comment>An interface command failed for an unknown reason; %1 is the command</comment>
        <translation>%1 失败。</translation>
    </message>
    <message>
        <source>Unknown value “%1”.</source>
        <comment>An interface command got a value it does not know; %1 is the value</comment>
        <translation>未知的值“%1”。</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutsCard</name>
    <message>
        <source>Configuration lines</source>
        <translation>配置行</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the configuration lines</source>
        <translation>复制配置行</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打开系统设置</translation>
    </message>
    <message>
        <source>Open Plasma&apos;s shortcut settings</source>
        <translation>打开 Plasma 的快捷键设置</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove Quenvo&apos;s shortcuts from GNOME</source>
        <translation>从 GNOME 移除 Quenvo 的快捷键</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>添加到 GNOME</translation>
    </message>
    <message>
        <source>Add Quenvo&apos;s shortcuts to GNOME&apos;s keyboard shortcuts</source>
        <translation>将 Quenvo 的快捷键添加到 GNOME 的键盘快捷键</translation>
    </message>
</context>
<context>
    <name>DictateHomeView</name>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
</context>
<context>
    <name>DownloadStep</name>
    <message>
        <source>Download your model</source>
        <translation>下载模型</translation>
    </message>
    <message>
        <source>Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.</source>
        <translation>Quenvo 只需下载一次语音模型，之后即可完全离线运行。下载在后台进行——完成期间你可以继续下一步。</translation>
    </message>
    <message>
        <source>Model status: %1</source>
        <translation>模型状态：%1</translation>
    </message>
    <message>
        <source>Download Model</source>
        <translation>下载模型</translation>
    </message>
    <message>
        <source>downloaded · runs offline once it&apos;s here</source>
        <translation>已下载 · 完成后即可离线运行</translation>
    </message>
    <message>
        <source>Optimising the model for this processor…</source>
        <translation>正在为本机处理器优化模型…</translation>
    </message>
    <message>
        <source>Your model is downloaded and ready to use.</source>
        <translation>模型已下载，可以使用了。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose files to transcribe</source>
        <translation>选择要转录的文件</translation>
    </message>
    <message>
        <source>Opens a file picker, or drop audio or video files onto this area</source>
        <translation>打开文件选择器，也可以将音频或视频文件拖放到此区域</translation>
    </message>
    <message>
        <source>or click to choose files</source>
        <translation>或点击选择文件</translation>
    </message>
</context>
<context>
    <name>EmptyQueueHint</name>
    <message>
        <source>Files you add will queue here and transcribe one at a time.</source>
        <translation>添加的文件会在此排队，逐个转录。</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Excluded Apps</source>
        <translation>排除的应用</translation>
    </message>
    <message>
        <source>Never save history while these apps are frontmost.</source>
        <translation>这些应用位于最前方时，从不保存历史记录。</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Add an excluded app</source>
        <translation>添加要排除的应用</translation>
    </message>
    <message>
        <source>No excluded apps</source>
        <translation>没有排除的应用</translation>
    </message>
    <message>
        <source>Add password managers or other sensitive apps to keep them out of your history.</source>
        <translation>添加密码管理器或其他敏感应用，使其不出现在历史记录中。</translation>
    </message>
</context>
<context>
    <name>ExportControls</name>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>将转录文本复制到剪贴板</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save the transcript as a file</source>
        <translation>将转录文本保存为文件</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>纯文本 (.txt)</translation>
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
        <translation>无法导出转录文本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionView</name>
    <message>
        <source>Ready when you are</source>
        <translation>随时可以开始</translation>
    </message>
    <message>
        <source>Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.</source>
        <translation>拖放音频或视频文件（或点击左侧面板），转录文本就会显示在这里。</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionWorkspaceModel</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多语言</translation>
    </message>
    <message>
        <source>Options are locked while files are transcribing.</source>
        <translation>转录文件时无法更改选项。</translation>
    </message>
    <message numerus="yes">
        <source>%n files in queue</source>
        <translation>
            <numerusform>队列中有 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Audio and video files (%1)</source>
        <translation>音频和视频文件 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Clear finished files?</source>
        <translation>清除已完成的文件？</translation>
    </message>
    <message>
        <source>A transcript you edited will be lost. Copy or export it first to keep it.</source>
        <translation>您编辑过的转录文本将会丢失。如需保留，请先复制或导出。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Asked before removing a file whose transcript was edited; %1 is the file name</comment>
        <translation>移除 %1？</translation>
    </message>
    <message>
        <source>Your edits to its transcript will be lost. Copy or export it first to keep them.</source>
        <translation>您对转录文本的修改将会丢失。如需保留，请先复制或导出。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Drop to transcribe</source>
        <translation>松开即可转录</translation>
    </message>
    <message>
        <source>Drop audio or video</source>
        <translation>拖放音频或视频</translation>
    </message>
    <message>
        <source>Multilingual: not available yet. No multilingual model for this recogniser is published on the model hub.</source>
        <extracomment>Under the file-transcription model choice while no multilingual model can be downloaded.</extracomment>
        <translation>多语言：暂不可用。模型中心尚未发布适用于此识别器的多语言模型。</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>HUD position</source>
        <translation>悬浮窗位置</translation>
    </message>
    <message>
        <source>Default insert mode</source>
        <translation>默认输入方式</translation>
    </message>
    <message>
        <source>Relaunch Quenvo?</source>
        <translation>要重新启动 Quenvo 吗？</translation>
    </message>
    <message>
        <source>Quenvo will relaunch to finish changing the language.</source>
        <translation>Quenvo 将重新启动以完成语言更改。</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Couldn&apos;t relaunch Quenvo</source>
        <translation>无法重新启动 Quenvo</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsViewModel</name>
    <message>
        <source>Auto</source>
        <extracomment>Appearance card that follows the desktop&apos;s light or dark setting; named Auto, not System.</extracomment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Appearance card: always light.</extracomment>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Appearance card: always dark.</extracomment>
        <translation>深色</translation>
    </message>
    <message>
        <source>Match your desktop.</source>
        <extracomment>Description of the Auto appearance card.</extracomment>
        <translation>跟随桌面设置。</translation>
    </message>
    <message>
        <source>Bright and crisp.</source>
        <extracomment>Description of the Light appearance card.</extracomment>
        <translation>明亮清晰。</translation>
    </message>
    <message>
        <source>Easy on the eyes.</source>
        <extracomment>Description of the Dark appearance card.</extracomment>
        <translation>护眼舒适。</translation>
    </message>
    <message>
        <source>%1 appearance</source>
        <extracomment>Accessible name of an appearance card; %1 is the card&apos;s title.</extracomment>
        <translation>%1外观</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <extracomment>Accessible name of an accent theme swatch; %1 is the theme&apos;s name.</extracomment>
        <translation>%1主题</translation>
    </message>
    <message>
        <source>Match your desktop</source>
        <extracomment>Interface-language picker: follow the desktop&apos;s language.</extracomment>
        <translation>跟随桌面</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t relaunch. Quit and open it again to finish changing the language.</source>
        <translation>Quenvo 无法重新启动。请退出后重新打开，以完成语言更改。</translation>
    </message>
    <message>
        <source>You&apos;re on version %1.</source>
        <extracomment>Help of the &quot;Check for updates&quot; row; %1 is the version, such as &quot;1.0.1 (15)&quot;.</extracomment>
        <translation>当前版本为 %1。</translation>
    </message>
    <message>
        <source>This build of Quenvo doesn&apos;t check for updates: it has no release feed.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row in a build configured without a release feed.</extracomment>
        <translation>此版本的 Quenvo 不检查更新：它没有发布源。</translation>
    </message>
    <message>
        <source>Check for a new version once a day and tell you when one is out. Quenvo never installs anything itself.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row: what the switch does. Quenvo never installs updates itself.</extracomment>
        <translation>每天检查一次新版本，有新版本时告诉你。Quenvo 从不自行安装任何内容。</translation>
    </message>
</context>
<context>
    <name>GetStartedSection</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>HUDView</name>
    <message>
        <source>Dictation</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>转录文本</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Press</source>
        <translation>按</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>本机处理器</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>本地运行</translation>
    </message>
</context>
<context>
    <name>HistoryCard</name>
    <message>
        <source>Polished</source>
        <translation>已润色</translation>
    </message>
    <message>
        <source>Play the audio recorded for this dictation</source>
        <translation>播放这次听写的录音</translation>
    </message>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>将转录文本复制到剪贴板</translation>
    </message>
    <message>
        <source>Re-insert</source>
        <translation>重新插入</translation>
    </message>
    <message>
        <source>Insert this text into the app you were last using</source>
        <translation>将此文本插入你上次使用的应用</translation>
    </message>
    <message>
        <source>Types this transcript into the app you were last using</source>
        <translation>将此转录文本输入你上次使用的应用</translation>
    </message>
    <message>
        <source>Delete this dictation</source>
        <translation>删除这条听写</translation>
    </message>
    <message>
        <source>Delete dictation</source>
        <translation>删除听写</translation>
    </message>
    <message>
        <source>Permanently removes this dictation from this computer</source>
        <translation>从这台电脑上永久删除这条听写</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Reveal Recording in File Manager</source>
        <translation>在文件管理器中显示录音</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多语言</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Accessibility summary fragment naming the app a dictation was inserted into; %1 is the app name</comment>
        <translation>于 %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln 个词</numerusform>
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
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>Play recorded audio</source>
        <translation>播放录音</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>复制转录文本</translation>
    </message>
</context>
<context>
    <name>HistoryContent</name>
    <message>
        <source>Dictations</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>要清除所有历史记录吗？</translation>
    </message>
    <message>
        <source>Clear All History</source>
        <translation>清除所有历史记录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>导出历史记录</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Export failed: %1</source>
        <comment>Error banner shown when exporting history to a file fails; %1 is the system error description</comment>
        <translation>导出失败：%1</translation>
    </message>
    <message>
        <source>Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.</source>
        <translation>已复制到剪贴板：切换到目标应用并按 Ctrl+V 粘贴。</translation>
    </message>
    <message>
        <source>Nothing was inserted: the focused field is a password field.</source>
        <translation>未插入任何内容：当前焦点所在的是密码框。</translation>
    </message>
    <message>
        <source>Re-insert failed: %1</source>
        <comment>Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure reason</comment>
        <translation>重新插入失败：%1</translation>
    </message>
    <message>
        <source>Quenvo History %1.%2</source>
        <comment>Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension</comment>
        <translation>Quenvo 历史记录 %1.%2</translation>
    </message>
    <message>
        <source>the dictations could not be converted to this format.</source>
        <translation>无法将听写转换为此格式。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Number of dictations of one day in the history</extracomment>
        <translation>
            <numerusform>%Ln 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <comment>History day header</comment>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>History day header</comment>
        <translation>昨天</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day header as a screen reader reads it: the day, then its number of items</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacySettingsView</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Keep a searchable, on-device log of everything you dictate.</source>
        <translation>在本地保存可搜索的听写记录。</translation>
    </message>
    <message>
        <source>Save dictation history</source>
        <translation>保存听写历史记录</translation>
    </message>
    <message>
        <source>Store transcripts locally so you can find and reuse them later.</source>
        <translation>在本地保存转录文本，方便以后查找和再次使用。</translation>
    </message>
    <message>
        <source>Keep entries for</source>
        <translation>保留时长</translation>
    </message>
    <message>
        <source>History retention period</source>
        <translation>历史记录保留期限</translation>
    </message>
    <message>
        <source>Adjust retention days</source>
        <translation>调整保留天数</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Quenvo is 100% on-device. Audio and transcripts never leave this computer.</source>
        <translation>Quenvo 完全在本地运行。音频和转录文本绝不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Keep audio for debugging</source>
        <translation>保留音频以便调试</translation>
    </message>
    <message>
        <source>Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.</source>
        <translation>在本地保存每次听写的原始录音，帮助诊断问题。会占用更多磁盘空间。</translation>
    </message>
    <message>
        <source>Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.</source>
        <translation>调试音频只保存在这台电脑上，清除历史记录时会一并删除。关闭此项即可停止保存录音。</translation>
    </message>
    <message>
        <source>Manage Data</source>
        <translation>管理数据</translation>
    </message>
    <message>
        <source>Export a copy of your history, or remove it entirely.</source>
        <translation>导出历史记录的副本，或将其全部删除。</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>导出历史记录</translation>
    </message>
    <message>
        <source>Save every transcript to a file you control.</source>
        <translation>将所有转录文本保存到由你掌控的文件中。</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>导出格式</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>清除所有历史记录</translation>
    </message>
    <message>
        <source>Permanently delete every saved transcript on this computer.</source>
        <translation>永久删除这台电脑上保存的所有转录文本。</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>清除…</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown 文件 (*.md)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>要清除所有历史记录吗？</translation>
    </message>
    <message>
        <source>This permanently deletes every saved transcript on this computer. This can’t be undone.</source>
        <translation>这将永久删除这台电脑上保存的所有转录文本。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Clear Everything</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacyViewModel</name>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>Transcripts are kept until you delete them.</source>
        <translation>转录文本会一直保留，直到你将其删除。</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <comment>History export format</comment>
        <translation>纯文本</translation>
    </message>
    <message>
        <source>Quenvo History.%1</source>
        <comment>Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)</comment>
        <translation>Quenvo 历史记录.%1</translation>
    </message>
    <message>
        <source>Couldn’t read the history, so nothing was exported. Try again later.</source>
        <translation>无法读取历史记录，因此未导出任何内容。请稍后重试。</translation>
    </message>
    <message>
        <source>There’s no history to export yet.</source>
        <translation>暂无可导出的历史记录。</translation>
    </message>
    <message>
        <source>Couldn’t convert the history to JSON, so nothing was exported.</source>
        <translation>无法将历史记录转换为 JSON，因此未导出任何内容。</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>Export failed; %1 is the system&apos;s description</comment>
        <translation>无法保存该文件：%1</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>历史记录已清除。</translation>
    </message>
    <message>
        <source>Couldn’t clear the history. Your transcripts are still saved; try again.</source>
        <translation>无法清除历史记录。你的转录文本仍然保留着，请重试。</translation>
    </message>
    <message>
        <source>Stop excluding %1</source>
        <translation>不再排除 %1</translation>
    </message>
    <message>
        <source>%1, already excluded</source>
        <translation>%1，已排除</translation>
    </message>
    <message>
        <source>Exclude %1</source>
        <translation>排除 %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A history retention period</extracomment>
        <translation>
            <numerusform>%Ln 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years</source>
        <translation>
            <numerusform>%Ln 年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcripts older than %Ln days are removed automatically.</source>
        <extracomment>Retention help text; the count is the number of days transcripts are kept before automatic removal</extracomment>
        <translation>
            <numerusform>超过 %Ln 天的转录文本会被自动删除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save your dictation history (%Ln items).</source>
        <extracomment>File dialog message; the count is the number of history items</extracomment>
        <translation>
            <numerusform>保存你的听写历史记录（%Ln 项）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln items.</source>
        <extracomment>After a successful export; the count is the number of items</extracomment>
        <translation>
            <numerusform>已导出 %Ln 项。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryToolbar</name>
    <message>
        <source>Search transcripts</source>
        <translation>搜索转录文本</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Change how dictations are sorted</source>
        <translation>更改听写的排序方式</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序依据</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export the visible dictations to a file</source>
        <translation>将显示的听写导出到文件</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Delete every saved dictation</source>
        <translation>删除所有已保存的听写</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>清除所有历史记录</translation>
    </message>
</context>
<context>
    <name>HistoryViewModel</name>
    <message>
        <source>No dictations yet</source>
        <translation>还没有听写</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配结果</translation>
    </message>
    <message>
        <source>Your transcribed dictations will appear here once you start dictating. Everything stays on this computer.</source>
        <translation>开始听写后，转录的内容将显示在这里。所有内容都保存在这台电脑上。</translation>
    </message>
    <message>
        <source>No dictations match “%1”.</source>
        <comment>Empty-state message shown in History when no saved dictations match the current search query</comment>
        <translation>没有与“%1”匹配的听写。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations</source>
        <translation>
            <numerusform>%Ln 条听写</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations shown</source>
        <translation>
            <numerusform>显示 %Ln 条听写</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This permanently deletes all %Ln saved dictations from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>这将从这台电脑上永久删除全部 %Ln 条已保存的听写。此操作无法撤销。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindowView</name>
    <message>
        <source>History is off</source>
        <translation>历史记录已关闭</translation>
    </message>
    <message>
        <source>Quenvo isn&apos;t saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.</source>
        <translation>Quenvo 没有保存你的听写。所有内容都只在这台电脑上——而目前什么都没有保留。在设置中开启历史记录，即可在这里查看以往的听写。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Opens the History &amp; Privacy settings to turn history on</source>
        <translation>打开“历史记录与隐私”设置以开启历史记录</translation>
    </message>
</context>
<context>
    <name>HomeViewModel</name>
    <message>
        <source>Quenvo needs Microphone and Accessibility access. Audio stays on this computer.</source>
        <translation>Quenvo 需要麦克风和无障碍权限。音频只保留在这台电脑上。</translation>
    </message>
    <message>
        <source>Quenvo needs Microphone access. Audio stays on this computer.</source>
        <translation>Quenvo 需要麦克风权限。音频只保留在这台电脑上。</translation>
    </message>
    <message>
        <source>Quenvo needs Accessibility access to type into other apps.</source>
        <translation>Quenvo 需要无障碍权限才能在其他应用中输入。</translation>
    </message>
</context>
<context>
    <name>HotkeyPresetCard</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>快捷键名称</translation>
    </message>
    <message>
        <source>Activation mode</source>
        <translation>激活方式</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>AI 润色</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>插入方式</translation>
    </message>
</context>
<context>
    <name>HotkeyStep</name>
    <message>
        <source>Your dictation shortcut</source>
        <translation>你的听写快捷键</translation>
    </message>
    <message>
        <source>Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>在任意位置按住此组合键即可开始听写，松开即插入文本。之后可以在设置中完全自定义，也可以添加更多快捷键。</translation>
    </message>
    <message>
        <source>You can change this in Settings → Hotkeys.</source>
        <translation>可以在“设置 → 快捷键”中更改。</translation>
    </message>
    <message>
        <source>Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>在任意位置按下此组合键即可开始听写，再按一次即插入文本。之后可以在设置中完全自定义，也可以添加更多快捷键。</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>No primary shortcut configured.</source>
        <translation>尚未设置主快捷键。</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>启用取消键</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add shortcut</source>
        <translation>添加快捷键</translation>
    </message>
    <message>
        <source>No additional shortcuts yet</source>
        <translation>暂无其他快捷键</translation>
    </message>
    <message>
        <source>Add one to dictate, for example, formal email in Spanish with a single key.</source>
        <translation>添加一个快捷键，例如一键口述西班牙语正式邮件。</translation>
    </message>
</context>
<context>
    <name>JobRow</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>JobRowViewModel</name>
    <message>
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>Loading model…</source>
        <translation>正在加载模型…</translation>
    </message>
    <message>
        <source>Downloading file-transcription model %1% · one-time</source>
        <comment>Queue row while the batch model downloads; %1 is the percentage</comment>
        <translation>正在下载文件转录模型 %1% · 仅一次</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Queue row of a finished file: duration, then transcription speed</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel and remove</source>
        <translation>取消并移除</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>从队列中移除</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <comment>Accessible name of a queue row&apos;s cancel button; %1 is the file name</comment>
        <translation>取消 %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessible name of a queue row&apos;s remove button; %1 is the file name</comment>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <comment>Accessible name of a queue row&apos;s retry button; %1 is the file name</comment>
        <translation>重试 %1</translation>
    </message>
    <message>
        <source>loading the speech model</source>
        <comment>Screen reader state while the already-downloaded model loads into memory before transcription</comment>
        <translation>正在加载语音模型</translation>
    </message>
    <message>
        <source>downloading the file-transcription model, %1 percent</source>
        <comment>Screen reader state for the one-time batch model download, with progress percentage</comment>
        <translation>正在下载文件转录模型，百分之 %1</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <comment>Screen reader state: current transcription phase and progress. First arg is the phase name (e.g. Transcribing), second is the percentage.</comment>
        <translation>%1，百分之 %2</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Screen reader state for a file that failed to transcribe, with the error message</comment>
        <translation>失败，%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Accessible name of a queue row: the file name, then its state</comment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>KeyComboRecorder</name>
    <message>
        <source>Click to record a new shortcut. Press Esc to cancel.</source>
        <translation>点击以录制新的快捷键。按 Esc 取消。</translation>
    </message>
</context>
<context>
    <name>LanguageModelSettingsView</name>
    <message>
        <source>Recognition language</source>
        <translation>识别语言</translation>
    </message>
    <message>
        <source>The English model only transcribes English. Switch to Multilingual above to choose a language.</source>
        <translation>英语模型只转录英语。要选择语言，请在上方切换到多语言。</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>麦克风输入设备</translation>
    </message>
    <message>
        <source>Latency and accuracy</source>
        <translation>延迟与准确度</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>空闲超时</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Live speech-to-text while you talk (the global hotkey).</source>
        <translation>说话时实时语音转文字（全局快捷键）。</translation>
    </message>
    <message>
        <source>File transcription</source>
        <translation>文件转录</translation>
    </message>
    <message>
        <source>Transcribing audio &amp; video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.</source>
        <translation>转录拖入“转录文件”的音频和视频文件——需单独下载，还会生成说话人标签所需的时间信息。</translation>
    </message>
</context>
<context>
    <name>LanguageStep</name>
    <message>
        <source>What will you speak?</source>
        <translation>你会说哪种语言？</translation>
    </message>
    <message>
        <source>Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.</source>
        <translation>选择你的主要语言。英语使用我们最快、最小的模型。选择其他语言将切换到多语言模型——随时可以在设置中更改。</translation>
    </message>
    <message>
        <source>English, fastest model</source>
        <translation>英语，最快的模型</translation>
    </message>
    <message>
        <source>Another language, multilingual model</source>
        <translation>其他语言，多语言模型</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>主要语言</translation>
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
        <translation>设置…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>退出 Quenvo</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Cancel Dictation</source>
        <translation>取消听写</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>转录文件…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Quenvo Help</source>
        <translation>Quenvo 帮助</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>此页面暂不可用。</translation>
    </message>
</context>
<context>
    <name>MainWindowViewModel</name>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Main window status while the selected speech model downloads; integer percent complete</comment>
        <translation>正在下载模型… %1%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>正在准备…</translation>
    </message>
    <message>
        <source>Ready · on-device</source>
        <translation>就绪 · 本地运行</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>正在聆听…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>正在转录…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>正在插入…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
</context>
<context>
    <name>MediaErrorText</name>
    <message>
        <source>The file is damaged.</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <source>The file ends early: it may not have been copied or downloaded completely.</source>
        <translation>文件提前结束：可能没有完整复制或下载。</translation>
    </message>
    <message>
        <source>The file&apos;s format or codec isn&apos;t supported.</source>
        <translation>不支持该文件的格式或编解码器。</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file has no audio stream to transcribe.</source>
        <translation>该文件没有可转录的音频流。</translation>
    </message>
</context>
<context>
    <name>MicTestCard</name>
    <message>
        <source>Test your microphone</source>
        <translation>测试麦克风</translation>
    </message>
</context>
<context>
    <name>ModelDownloadStatus</name>
    <message>
        <source>Repairing…</source>
        <translation>正在修复…</translation>
    </message>
    <message>
        <source>Repaired: the model&apos;s files were fetched afresh.</source>
        <translation>已修复：已重新获取模型文件。</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair the model: %1</source>
        <translation>无法修复模型：%1</translation>
    </message>
</context>
<context>
    <name>ModelManagerRow</name>
    <message>
        <source>On-device</source>
        <translation>本地运行</translation>
    </message>
    <message>
        <source>Runs fully offline — audio never leaves this computer.</source>
        <translation>完全离线运行——音频绝不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>准确度</translation>
    </message>
    <message>
        <source>Whole-file model with word-level timings for speaker labels.</source>
        <translation>整文件模型，为说话人标签提供逐词时间信息。</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>正在编译</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Reveal the downloaded model files in the file manager.</source>
        <translation>在文件管理器中显示已下载的模型文件。</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Re-verify and re-download any missing model files.</source>
        <translation>重新校验并重新下载缺失的模型文件。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ModelSegments</name>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>欢迎使用 Quenvo</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go to previous step</source>
        <translation>返回上一步</translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Speaker diarization</source>
        <translation>说话人区分</translation>
    </message>
    <message>
        <source>Label who spoke when.</source>
        <translation>标注谁在何时说话。</translation>
    </message>
</context>
<context>
    <name>PerAppProfilesSettingsView</name>
    <message>
        <source>Per-App Profiles</source>
        <translation>应用配置</translation>
    </message>
    <message>
        <source>Override the model, language, insertion and formatting for individual apps.</source>
        <translation>为特定应用单独设置模型、语言、插入方式和格式。</translation>
    </message>
    <message>
        <source>Add current app</source>
        <translation>添加当前应用</translation>
    </message>
    <message>
        <source>Create a profile for whichever app is frontmost right now.</source>
        <translation>为当前位于最前方的应用创建配置。</translation>
    </message>
    <message>
        <source>Add a profile for the current frontmost app</source>
        <translation>为最前方的应用添加配置</translation>
    </message>
    <message>
        <source>No app profiles yet</source>
        <translation>还没有应用配置</translation>
    </message>
    <message>
        <source>Switch to the app you want to customize, then choose “Add current app”.</source>
        <translation>切换到要自定义的应用，然后选择“添加当前应用”。</translation>
    </message>
    <message>
        <source>Any field left on “Inherit” falls back to your global settings or the active shortcut.</source>
        <translation>保留为“继承”的项将使用全局设置或当前快捷键的设置。</translation>
    </message>
</context>
<context>
    <name>PermissionStep</name>
    <message>
        <source>Insert text</source>
        <translation>插入文本</translation>
    </message>
    <message>
        <source>Place words at your cursor in any app.</source>
        <translation>在任意应用的光标处插入文字。</translation>
    </message>
    <message>
        <source>Global hotkey</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Trigger dictation from anywhere.</source>
        <translation>随时随地开始听写。</translation>
    </message>
    <message>
        <source>Ask now</source>
        <translation>立即询问</translation>
    </message>
    <message>
        <source>Ask GNOME now to let Quenvo paste</source>
        <translation>立即请求 GNOME 允许 Quenvo 粘贴</translation>
    </message>
</context>
<context>
    <name>PermissionsCallout</name>
    <message>
        <source>Finish setup to dictate anywhere</source>
        <translation>完成设置，随处听写</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>打开设置向导</translation>
    </message>
</context>
<context>
    <name>PolishModelCard</name>
    <message>
        <source>Polish model</source>
        <translation>润色模型</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>本地运行</translation>
    </message>
    <message>
        <source>Runs fully offline once downloaded.</source>
        <translation>下载后可完全离线运行。</translation>
    </message>
    <message>
        <source>AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.</source>
        <translation>AI 润色需要一次性下载才能在这台电脑上运行。下载之前，转录文本仍会经过上方的快速格式整理。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>PolishSection</name>
    <message>
        <source>AI Polish</source>
        <translation>AI 润色</translation>
    </message>
    <message>
        <source>Clean up English transcripts with a private, on-device language model.</source>
        <translation>使用私密的本地语言模型润色英语转录文本。</translation>
    </message>
    <message>
        <source>Enable AI Polish</source>
        <translation>启用 AI 润色</translation>
    </message>
    <message>
        <source>Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.</source>
        <translation>润色每段英语转录文本：处理口误更正、去除语气词并修正标点。仅限英语——其他语言保持不变。</translation>
    </message>
    <message>
        <source>AI Polish isn&apos;t supported on this computer. The fast formatting above still works.</source>
        <translation>这台电脑不支持 AI 润色。上方的快速格式整理仍可正常使用。</translation>
    </message>
    <message>
        <source>AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.</source>
        <translation>AI 润色仅支持英语。其他语言的听写将改用上方的快速格式整理。</translation>
    </message>
    <message>
        <source>Your current language isn&apos;t English, so Polish will be skipped until you dictate in English.</source>
        <translation>当前语言不是英语，因此在你用英语听写之前将跳过润色。</translation>
    </message>
    <message>
        <source>AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.</source>
        <translation>AI 润色遵循模型行为设置——与听写模型一样，启动时预热，空闲时卸载。</translation>
    </message>
    <message>
        <source>AI Polish runs entirely on-device. Your transcripts never leave this computer.</source>
        <translation>AI 润色完全在本地运行。你的转录文本绝不会离开这台电脑。</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>桌面门户没有响应。</translation>
    </message>
</context>
<context>
    <name>PresenceGuard</name>
    <message>
        <source>Hide Quenvo from the taskbar and the tray?</source>
        <translation>要从任务栏和系统托盘中隐藏 Quenvo 吗？</translation>
    </message>
    <message>
        <source>With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut keeps working, and opening Quenvo again from your applications menu brings this window back.</source>
        <translation>两者都关闭后，关闭此窗口就不会再有任何地方显示 Quenvo。听写快捷键仍然有效，从应用程序菜单再次打开 Quenvo 即可找回此窗口。</translation>
    </message>
</context>
<context>
    <name>PresenceWarning</name>
    <message>
        <source>Hide Both</source>
        <translation>全部隐藏</translation>
    </message>
    <message>
        <source>Keep Tray Icon</source>
        <translation>保留托盘图标</translation>
    </message>
</context>
<context>
    <name>PrimaryShortcutCard</name>
    <message>
        <source>Activation mode</source>
        <translation>激活方式</translation>
    </message>
</context>
<context>
    <name>PrivacyBadge</name>
    <message>
        <source>Runs on this processor, on-device and private</source>
        <translation>在本机处理器上本地私密运行</translation>
    </message>
    <message>
        <source>Audio and transcripts never leave this computer — everything runs on this processor.</source>
        <translation>音频和转录文本绝不会离开这台电脑——一切都在本机处理器上运行。</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
</context>
<context>
    <name>ProfileCard</name>
    <message>
        <source>App name</source>
        <translation>应用名称</translation>
    </message>
    <message>
        <source>Inherits everything</source>
        <translation>全部继承</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Recognition checkpoint for this app.</source>
        <translation>此应用使用的识别模型。</translation>
    </message>
    <message>
        <source>Model override</source>
        <translation>单独设置模型</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Only used by the multilingual model.</source>
        <translation>仅由多语言模型使用。</translation>
    </message>
    <message>
        <source>Language override</source>
        <translation>单独设置语言</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>输入方式</translation>
    </message>
    <message>
        <source>How text reaches this app.</source>
        <translation>文本进入此应用的方式。</translation>
    </message>
    <message>
        <source>Insert mode override</source>
        <translation>单独设置输入方式</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>AI 润色</translation>
    </message>
    <message>
        <source>Whether clean-up runs after dictation in this app.</source>
        <translation>在此应用中听写后是否进行整理。</translation>
    </message>
    <message>
        <source>Polish override</source>
        <translation>单独设置润色</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>自定义格式</translation>
    </message>
</context>
<context>
    <name>Quenvo</name>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Dismiss error</source>
        <translation>关闭错误提示</translation>
    </message>
    <message>
        <source>Made with love in Orvesk</source>
        <translation>在 Orvesk 用心打造</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>纯文本</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>A few quick steps and you&apos;re dictating anywhere.</source>
        <translation>只需几个简单步骤，即可随处听写。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>词数</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>平均每分钟词数</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>节省时间</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>Which microphone to record from. “System default” follows your desktop&apos;s sound settings.</source>
        <translation>用于录音的麦克风。“系统默认”跟随桌面的声音设置。</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>语音活动检测</translation>
    </message>
    <message>
        <source>Enable VAD</source>
        <translation>启用 VAD</translation>
    </message>
    <message>
        <source>Detect when you&apos;ve stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).</source>
        <translation>检测你何时停止说话——用于在停顿后自动结束听写（见下方“静音时自动停止”）。</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Threshold for treating audio as speech. Higher is stricter.</source>
        <translation>将音频判定为语音的阈值。数值越高越严格。</translation>
    </message>
    <message>
        <source>Auto-stop on silence</source>
        <translation>静音时自动停止</translation>
    </message>
    <message>
        <source>Finish the dictation automatically after a pause (toggle hotkeys only).</source>
        <translation>停顿后自动结束听写（仅限切换式快捷键）。</translation>
    </message>
    <message>
        <source>Silence before stopping</source>
        <translation>停止前的静音时长</translation>
    </message>
    <message>
        <source>How long to wait after speech ends.</source>
        <translation>说话结束后等待多久。</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>日志级别</translation>
    </message>
    <message>
        <source>More detail helps troubleshoot, but writes more to the log.</source>
        <translation>越详细越有助于排查问题，但会写入更多日志。</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>导出诊断信息</translation>
    </message>
    <message>
        <source>Save an on-device text summary of your settings and status. No audio or transcripts are included.</source>
        <translation>在本地保存一份设置和状态的文本摘要。不含任何音频或转录文本。</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Restore every Quenvo setting to its original value. This can&apos;t be undone.</source>
        <translation>将 Quenvo 的所有设置恢复为初始值。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>The language Quenvo&apos;s interface uses. Changing it relaunches the app.</source>
        <translation>Quenvo 界面所用的语言。更改后应用将重新启动。</translation>
    </message>
    <message>
        <source>Startup &amp; Behavior</source>
        <translation>启动与行为</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Open Quenvo automatically when you sign in.</source>
        <translation>登录时自动打开 Quenvo。</translation>
    </message>
    <message>
        <source>Show taskbar icon</source>
        <translation>显示任务栏图标</translation>
    </message>
    <message>
        <source>Keep Quenvo in the taskbar as well as the tray.</source>
        <translation>除系统托盘外，也在任务栏中显示 Quenvo。</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>A subtle chime when a transcript is inserted, and a soft cue when you cancel.</source>
        <translation>插入转录文本时发出轻柔的提示音，取消时发出柔和的提示。</translation>
    </message>
    <message>
        <source>Animate tray icon</source>
        <translation>托盘图标动画</translation>
    </message>
    <message>
        <source>Pulse the tray icon while listening.</source>
        <translation>聆听时托盘图标会闪动。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>On-screen HUD</source>
        <translation>屏幕悬浮窗</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where the live dictation HUD appears.</source>
        <translation>听写悬浮窗出现的位置。</translation>
    </message>
    <message>
        <source>Show waveform</source>
        <translation>显示波形</translation>
    </message>
    <message>
        <source>Display a live audio meter in the HUD while listening.</source>
        <translation>聆听时在悬浮窗中显示实时音量指示。</translation>
    </message>
    <message>
        <source>Default Dictation</source>
        <translation>默认听写</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>输入方式</translation>
    </message>
    <message>
        <source>How transcribed text reaches the focused app, unless a preset overrides it.</source>
        <translation>转录文本进入焦点应用的方式，除非快捷键另有设置。</translation>
    </message>
    <message>
        <source>Can&apos;t read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.</source>
        <comment>Error shown when a dropped/opened file has an unsupported format. The placeholder is the file extension, e.g. txt.</comment>
        <translation>无法读取此文件类型（.%1）。请尝试 WAV、M4A、MP3、MP4 或 MOV。</translation>
    </message>
    <message>
        <source>Couldn&apos;t decode the audio: %1</source>
        <comment>Error shown when the audio file can&apos;t be decoded. The placeholder is the underlying error message.</comment>
        <translation>无法解码音频：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the transcription model: %1</source>
        <comment>Error shown when the transcription model fails to load. The placeholder is the underlying error message.</comment>
        <translation>无法加载转录模型：%1</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error shown when transcription fails. The placeholder is the underlying error message.</comment>
        <translation>转录失败：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the %1 model: %2</source>
        <comment>Error banner shown when an on-device model fails to load during warm-up. First arg is the model name, second is the underlying error description.</comment>
        <translation>无法加载 %1 模型：%2</translation>
    </message>
    <message>
        <source>The download did not complete.</source>
        <comment>Fallback detail when a model download ends in an unexpected state.</comment>
        <translation>下载未完成。</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the %1 model: %2</source>
        <comment>Error banner shown when a model download fails before warm-up. First arg is the model name, second is the failure detail.</comment>
        <translation>无法下载 %1 模型：%2</translation>
    </message>
    <message>
        <source>Dictate</source>
        <comment>Sidebar section — main dictation screen</comment>
        <translation>听写</translation>
    </message>
    <message>
        <source>History</source>
        <comment>Sidebar section — past transcripts</comment>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Transcribe File</source>
        <comment>Sidebar section — transcribe an audio file</comment>
        <translation>转录文件</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings section — general</comment>
        <translation>常规</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <comment>Settings section — keyboard shortcuts</comment>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Language &amp; Model</source>
        <comment>Settings section — recognition language and model</comment>
        <translation>语言与模型</translation>
    </message>
    <message>
        <source>Text &amp; Formatting</source>
        <comment>Settings section — text formatting and AI Polish</comment>
        <translation>文本与格式</translation>
    </message>
    <message>
        <source>Vocabulary &amp; Snippets</source>
        <comment>Settings section — custom words and snippet expansions</comment>
        <translation>词汇与片段</translation>
    </message>
    <message>
        <source>Per-App Profiles</source>
        <comment>Settings section — per-application overrides</comment>
        <translation>应用配置</translation>
    </message>
    <message>
        <source>History &amp; Privacy</source>
        <comment>Settings section — history retention and privacy</comment>
        <translation>历史记录与隐私</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>Settings section — advanced options</comment>
        <translation>高级</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings section — about the app</comment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Violet</source>
        <comment>Accent theme name — violet (default)</comment>
        <translation>紫罗兰</translation>
    </message>
    <message>
        <source>Ocean</source>
        <comment>Accent theme name — blue</comment>
        <translation>海洋</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Accent theme name — teal/cyan</comment>
        <translation>青绿</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Accent theme name — green</comment>
        <translation>森林</translation>
    </message>
    <message>
        <source>Rose</source>
        <comment>Accent theme name — pink/rose</comment>
        <translation>玫瑰</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Accent theme name — neutral gray</comment>
        <translation>石墨</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <comment>Hotkey activation — push-to-talk</comment>
        <translation>按住说话</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Hotkey activation — press once on/off</comment>
        <translation>切换</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <comment>HUD position</comment>
        <translation>底部居中</translation>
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
        <translation>顶部居中</translation>
    </message>
    <message>
        <source>Near cursor</source>
        <comment>HUD position</comment>
        <translation>光标附近</translation>
    </message>
    <message>
        <source>Insert at cursor</source>
        <comment>Insert mode — type text at the caret</comment>
        <translation>在光标处插入</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <comment>Insert mode — put text on the clipboard</comment>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Insert &amp; copy</source>
        <comment>Insert mode — insert at cursor and copy</comment>
        <translation>插入并复制</translation>
    </message>
    <message>
        <source>English (US)</source>
        <comment>Dictation language name</comment>
        <translation>英语（美国）</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <comment>Dictation language name</comment>
        <translation>英语（英国）</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Dictation language name</comment>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Spanish (US)</source>
        <comment>Dictation language name</comment>
        <translation>西班牙语（美国）</translation>
    </message>
    <message>
        <source>French</source>
        <comment>Dictation language name</comment>
        <translation>法语</translation>
    </message>
    <message>
        <source>French (Canada)</source>
        <comment>Dictation language name</comment>
        <translation>法语（加拿大）</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>Dictation language name</comment>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <comment>Dictation language name</comment>
        <translation>葡萄牙语（巴西）</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <comment>Dictation language name</comment>
        <translation>葡萄牙语（葡萄牙）</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>Dictation language name</comment>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Dictation language name</comment>
        <translation>德语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>Dictation language name</comment>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>Dictation language name</comment>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>Dictation language name</comment>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <comment>Dictation language name</comment>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>Dictation language name</comment>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>Dictation language name</comment>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>Dictation language name</comment>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <comment>Dictation language name</comment>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>Dictation language name — the Polish language</comment>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <comment>Dictation language name</comment>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>Dictation language name</comment>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <comment>Dictation language name</comment>
        <translation>挪威语</translation>
    </message>
    <message>
        <source>Danish</source>
        <comment>Dictation language name</comment>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>Dictation language name</comment>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <comment>Dictation language name</comment>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Croatian</source>
        <comment>Dictation language name</comment>
        <translation>克罗地亚语</translation>
    </message>
    <message>
        <source>Slovak</source>
        <comment>Dictation language name</comment>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Chinese (Mandarin)</source>
        <comment>Dictation language name</comment>
        <translation>中文（普通话）</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <comment>Dictation language name</comment>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>Dictation language name</comment>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>Dictation language name</comment>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <comment>Dictation language picker — automatically detect the spoken language</comment>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Turbo</source>
        <comment>Latency preset — fastest</comment>
        <translation>极速</translation>
    </message>
    <message>
        <source>Balanced</source>
        <comment>Latency preset — middle</comment>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Accurate</source>
        <comment>Latency preset — most accurate</comment>
        <translation>精确</translation>
    </message>
    <message>
        <source>Snappiest · lowest latency</source>
        <comment>Turbo latency preset detail</comment>
        <translation>最灵敏 · 延迟最低</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Balanced latency preset detail</comment>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Most accurate · slightly laggier</source>
        <comment>Accurate latency preset detail</comment>
        <translation>最精确 · 略有延迟</translation>
    </message>
    <message>
        <source>English (fast)</source>
        <comment>ASR model picker option — English-only model</comment>
        <translation>英语（快速）</translation>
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
        <translation>仅英语 · 延迟更低 · 下载更小</translation>
    </message>
    <message>
        <source>Larger download · slightly higher latency</source>
        <comment>Multilingual model tradeoffs blurb</comment>
        <translation>下载更大 · 延迟略高</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Permission name — must match the desktop settings&apos; name for it</comment>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>输入监控</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>AI Polish (text refine/clean-up) state — disabled</comment>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <comment>AI Polish (text refine/clean-up) state — enabled</comment>
        <translation>开</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>源代码</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Speech recognition on this computer, by Carnegie Mellon University.</source>
        <translation>在这台电脑上运行的语音识别，由卡内基梅隆大学开发。</translation>
    </message>
    <message>
        <source>The US English acoustic model and pronunciation dictionary.</source>
        <translation>美式英语声学模型和发音词典。</translation>
    </message>
    <message>
        <source>Voice-activity detection that ends a dictation after silence.</source>
        <translation>在静音后结束听写的语音活动检测。</translation>
    </message>
    <message>
        <source>Runs the voice-activity model.</source>
        <translation>运行语音活动模型。</translation>
    </message>
    <message>
        <source>Runs the AI Polish language model on this computer.</source>
        <translation>在这台电脑上运行 AI 润色语言模型。</translation>
    </message>
    <message>
        <source>The language model AI Polish downloads when you turn it on.</source>
        <translation>开启 AI 润色时下载的语言模型。</translation>
    </message>
    <message>
        <source>Model card</source>
        <translation>模型卡</translation>
    </message>
    <message>
        <source>The windows, pages and controls.</source>
        <translation>窗口、页面和控件。</translation>
    </message>
    <message>
        <source>Coroutines on the Qt event loop.</source>
        <translation>基于 Qt 事件循环的协程。</translation>
    </message>
    <message>
        <source>Decodes the audio and video files you transcribe.</source>
        <translation>解码你要转录的音频和视频文件。</translation>
    </message>
    <message>
        <source>Keeps your dictation history.</source>
        <translation>保存你的听写历史记录。</translation>
    </message>
    <message>
        <source>Text rules and number formatting for every language.</source>
        <translation>各种语言的文本规则和数字格式。</translation>
    </message>
    <message>
        <source>Tells whether a text is English before AI Polish rewrites it.</source>
        <translation>在 AI 润色改写之前判断文本是否为英语。</translation>
    </message>
    <message>
        <source>Microphone capture, cue sounds and playback.</source>
        <translation>麦克风采集、提示音和播放。</translation>
    </message>
    <message>
        <source>Reads and writes kept recordings.</source>
        <translation>读写保留的录音。</translation>
    </message>
    <message>
        <source>Resamples audio for the speech models.</source>
        <translation>为语音模型重采样音频。</translation>
    </message>
    <message>
        <source>Downloads models and reads the release feed.</source>
        <translation>下载模型并读取版本发布源。</translation>
    </message>
    <message>
        <source>Recognises password fields so Quenvo never types into them.</source>
        <translation>识别密码框，确保 Quenvo 绝不在其中输入。</translation>
    </message>
    <message>
        <source>Global shortcuts and the paste into other applications.</source>
        <translation>全局快捷键以及向其他应用程序粘贴。</translation>
    </message>
    <message>
        <source>The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings.</source>
        <translation>无障碍库所依赖的对象系统，以及 GNOME 的键盘快捷键设置。</translation>
    </message>
    <message>
        <source>Reads and writes settings and exports.</source>
        <translation>读写设置和导出文件。</translation>
    </message>
    <message>
        <source>The interface&apos;s typeface.</source>
        <translation>界面字体。</translation>
    </message>
    <message>
        <source>The interface&apos;s symbols.</source>
        <translation>界面符号。</translation>
    </message>
    <message>
        <source> and </source>
        <comment>Joins licence names in an acknowledgement&apos;s accessibility label</comment>
        <translation>和</translation>
    </message>
    <message>
        <source>%1, licensed under %2</source>
        <comment>Accessibility label of an acknowledgement: the work, then its licences</comment>
        <translation>%1，采用 %2 许可</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <comment>Transcription phase: decoding the file to audio before recognition</comment>
        <translation>正在准备音频</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <comment>Transcription phase: the speech-recognition pass</comment>
        <translation>正在转录</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <comment>Transcription phase: speaker diarization</comment>
        <translation>正在识别说话人</translation>
    </message>
    <message>
        <source>%1× real-time</source>
        <comment>Transcription speed shown as a multiple of real-time playback, e.g. 3.2× real-time</comment>
        <translation>%1 倍实时速度</translation>
    </message>
    <message>
        <source>Allow the microphone</source>
        <translation>允许使用麦克风</translation>
    </message>
    <message>
        <source>So Quenvo can hear you. Audio never leaves this computer.</source>
        <translation>让 Quenvo 能听到你的声音。音频绝不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>允许无障碍权限</translation>
    </message>
    <message>
        <source>To insert text and detect your global shortcut.</source>
        <translation>用于插入文本和检测全局快捷键。</translation>
    </message>
    <message>
        <source>Download the model</source>
        <translation>下载模型</translation>
    </message>
    <message>
        <source>Try your first dictation</source>
        <translation>试试第一次听写</translation>
    </message>
    <message>
        <source>Focus any text field, press your shortcut, and speak.</source>
        <translation>将焦点放在任意文本框中，按下快捷键，然后说话。</translation>
    </message>
    <message>
        <source>%1 runs locally on this processor.</source>
        <comment>%1 is the speech model&apos;s name; the model runs on this computer, not online</comment>
        <translation>%1 在本机处理器上本地运行。</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>Dictation status word</comment>
        <translation>正在聆听</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Dictation status word</comment>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>正在聆听…</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>随时可以开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>开始听写</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>停止听写</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>开始听写</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>快捷键 %1</translation>
    </message>
    <message>
        <source>to start and stop</source>
        <translation>即可开始或停止</translation>
    </message>
    <message>
        <source>and hold to talk</source>
        <translation>不放即可说话</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>Time saved, in seconds; %1 is a count of seconds (abbreviated)</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Time saved, in minutes; %1 is a count of minutes (abbreviated)</comment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>Time saved, in hours; %1 is a count of hours (abbreviated, one decimal)</comment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The English speech model, short label</comment>
        <translation>英语</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <comment>The multilingual speech model, short label</comment>
        <translation>多语言</translation>
    </message>
    <message>
        <source>Speak — the bar should move.</source>
        <translation>请说话——指示条应该会动。</translation>
    </message>
    <message>
        <source>Confirm Quenvo can hear you before dictating.</source>
        <translation>听写前确认 Quenvo 能听到你的声音。</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <comment>Word count of a recent dictation</comment>
        <translation>
            <numerusform>%Ln 个词</numerusform>
        </translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>正在润色</translation>
    </message>
    <message>
        <source>Warming up</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>正在聆听</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>正在转录</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>正在插入</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name</comment>
        <translation>英语</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>正在准备模型…</translation>
    </message>
    <message>
        <source>Listening…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>正在聆听…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>正在转录…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>正在插入…</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Accessibility value of an empty transcript</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>Cancel dictation</source>
        <extracomment>HUD button</extracomment>
        <translation>取消听写</translation>
    </message>
    <message>
        <source>Stop and insert</source>
        <extracomment>HUD button</extracomment>
        <translation>停止并插入</translation>
    </message>
    <message>
        <source>Language %1</source>
        <comment>HUD language chip, accessibility label</comment>
        <translation>语言：%1</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>HUD button tooltip: action, key combination</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>HUD button accessibility label: action, key combination</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Quenvo</source>
        <comment>Sidebar group of the dictation pages</comment>
        <translation>Quenvo</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Sidebar group of the settings pages</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <comment>Model download status in diagnostics; %1 is the percent complete</comment>
        <translation>正在下载 %1%</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <comment>Model download failure status in diagnostics; %1 is the error message</comment>
        <translation>失败（%1）</translation>
    </message>
    <message>
        <source>Capitalize sentence starts and the word “I”.</source>
        <translation>句首字母和英文单词“I”大写。</translation>
    </message>
    <message>
        <source>Tidy spacing around commas, periods and quotes.</source>
        <translation>整理逗号、句号和引号周围的空格。</translation>
    </message>
    <message>
        <source>Convert spoken numbers to digits where it reads better.</source>
        <translation>在更易读时将口述数字转换为阿拉伯数字。</translation>
    </message>
    <message>
        <source>Drop “um”, “uh” and similar disfluencies.</source>
        <translation>去除“嗯”“呃”等语气词。</translation>
    </message>
    <message>
        <source>Actual size on disk.</source>
        <translation>磁盘上的实际大小。</translation>
    </message>
    <message>
        <source>Approximate download size.</source>
        <translation>大致下载大小。</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Polish model chip; the value is the whole percent done</comment>
        <translation>正在下载 %1%</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>未下载</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <comment>Polish model download; the values are the whole percent done and the approximate size</comment>
        <translation>%1%，共 %2</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Remove profile for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>移除 %1 的配置</translation>
    </message>
    <message>
        <source>Use custom formatting for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>为 %1 使用自定义格式</translation>
    </message>
    <message>
        <source>Inherit</source>
        <comment>Profile override picker — use the global setting</comment>
        <translation>继承</translation>
    </message>
    <message>
        <source>Smart capitalization</source>
        <translation>智能大写</translation>
    </message>
    <message>
        <source>Punctuation clean-up</source>
        <translation>标点整理</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>数字格式</translation>
    </message>
    <message>
        <source>Filler-word removal</source>
        <translation>去除语气词</translation>
    </message>
    <message>
        <source>Inherits all global settings</source>
        <translation>继承所有全局设置</translation>
    </message>
    <message>
        <source>Overrides: %1</source>
        <comment>The list of overridden settings of an app profile</comment>
        <translation>单独设置：%1</translation>
    </message>
    <message>
        <source>Custom — %1</source>
        <comment>Summary of which custom formatting passes are enabled for an app profile; the value is a list of enabled pass names</comment>
        <translation>自定义——%1</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <comment>Default label for an identified speaker in diarized transcription. The placeholder is the speaker number, e.g. Speaker 1.</comment>
        <translation>说话人 %1</translation>
    </message>
    <message>
        <source>The %1 model files are missing and could not be downloaded.</source>
        <comment>Error shown when a model&apos;s files could not be downloaded. %@ is the latency preset&apos;s display name.</comment>
        <translation>%1 模型文件缺失，且无法下载。</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual (%Ln languages)</source>
        <comment>ASR model picker option — multilingual model</comment>
        <translation>
            <numerusform>多语言（%Ln 种语言）</numerusform>
        </translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Fastest, smallest model. Lowest latency.</source>
        <translation>最快、最小的模型，延迟最低。</translation>
    </message>
    <message>
        <source>Another language</source>
        <translation>其他语言</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>主要语言</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>本地运行</translation>
    </message>
    <message>
        <source>About %1 MB · %2</source>
        <comment>Model size in megabytes, then the model&apos;s trade-offs</comment>
        <translation>约 %1 MB · %2</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <comment>Model download state</comment>
        <translation>未下载</translation>
    </message>
    <message>
        <source>Downloading</source>
        <comment>Model download state</comment>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model download state</comment>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Model download state</comment>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Model download state</comment>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Whole download percentage</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Downloading model, %1 percent</source>
        <translation>正在下载模型，百分之 %1</translation>
    </message>
    <message>
        <source>Dictation shortcut: %1</source>
        <translation>听写快捷键：%1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>Onboarding step short title</comment>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Onboarding step short title</comment>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Onboarding step short title</comment>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Onboarding step short title</comment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <comment>Onboarding step short title</comment>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>Onboarding step short title</comment>
        <translation>下载</translation>
    </message>
    <message>
        <source>Try it</source>
        <comment>Onboarding step short title</comment>
        <translation>试用</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Onboarding step counter, after the step number</comment>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Step %1 of %2, %3</source>
        <translation>第 %1 步，共 %2 步，%3</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>第 %1 步，共 %2 步：%3</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>开始听写</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>Finish setup and start using Quenvo</source>
        <translation>完成设置并开始使用 Quenvo</translation>
    </message>
    <message>
        <source>Continue to next step</source>
        <translation>继续下一步</translation>
    </message>
    <message>
        <source>Skip this step and continue</source>
        <translation>跳过此步并继续</translation>
    </message>
    <message>
        <source>Dictation needs microphone access</source>
        <translation>听写需要麦克风权限</translation>
    </message>
    <message>
        <source>Text won&apos;t insert without Accessibility</source>
        <translation>没有无障碍权限就无法插入文本</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>启用无障碍</translation>
    </message>
    <message>
        <source>To hear and transcribe your speech. Audio never leaves this computer.</source>
        <comment>Why microphone access is needed</comment>
        <translation>用于听取并转录你的语音。音频绝不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you&apos;re using, and to listen for your global hotkey from anywhere.</source>
        <translation>Quenvo 将无障碍权限用于两件事：把转录的文本输入到你正在使用的应用中，以及随时监听你的全局快捷键。</translation>
    </message>
    <message>
        <source>Microphone access</source>
        <translation>麦克风权限</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>无障碍权限</translation>
    </message>
    <message>
        <source>Granted</source>
        <comment>Permission status</comment>
        <translation>已授权</translation>
    </message>
    <message>
        <source>No sound server</source>
        <comment>Permission status</comment>
        <translation>没有声音服务器</translation>
    </message>
    <message>
        <source>Denied</source>
        <comment>Permission status</comment>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Not yet granted</source>
        <comment>Permission status</comment>
        <translation>尚未授权</translation>
    </message>
    <message>
        <source>No microphone</source>
        <comment>Permission status</comment>
        <translation>没有麦克风</translation>
    </message>
    <message>
        <source>Restricted</source>
        <comment>Permission status</comment>
        <translation>受限</translation>
    </message>
    <message>
        <source>Permission status: %1</source>
        <translation>权限状态：%1</translation>
    </message>
    <message>
        <source>Microphone access granted — you&apos;re all set.</source>
        <translation>已获得麦克风权限——一切就绪。</translation>
    </message>
    <message>
        <source>Accessibility enabled — Quenvo can type for you.</source>
        <translation>无障碍已启用——Quenvo 可以替你输入了。</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>正在请求…</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>允许使用麦克风</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>请求权限</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>打开无障碍设置</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>打开声音设置</translation>
    </message>
    <message>
        <source>No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or “pulseaudio --start”), then come back here.</source>
        <translation>没有正在运行的声音服务器。请用“systemctl --user start pipewire-pulse”（或“pulseaudio --start”）启动它，然后回到这里。</translation>
    </message>
    <message>
        <source>Your sound server lists no microphone. Plug one in or turn it on in your desktop&apos;s sound settings, then come back here.</source>
        <translation>声音服务器中没有麦克风。请接入麦克风或在桌面的声音设置中开启它，然后回到这里。</translation>
    </message>
    <message>
        <source>If the status stays off, turn on assistive technologies in your desktop&apos;s accessibility settings. The status above updates automatically once you do.</source>
        <translation>如果状态一直未开启，请在桌面的无障碍设置中开启辅助技术。开启后，上方状态会自动更新。</translation>
    </message>
    <message>
        <source>Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session on your login screen.</source>
        <translation>全局快捷键需要 X11 会话，而当前会话不提供。请在登录界面选择“X11”或“Xorg”会话。</translation>
    </message>
    <message>
        <source>Hold %1 and speak into the box below</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>按住 %1 并对着下方的框说话</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <translation>正在准备模型…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>正在转录…</translation>
    </message>
    <message>
        <source>Listening… keep speaking, then release the key.</source>
        <translation>正在聆听…继续说，说完后松开按键。</translation>
    </message>
    <message>
        <source>Ready when you are.</source>
        <translation>随时可以开始。</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Pick the speech engine. Only one checkpoint is ever loaded at a time.</source>
        <translation>选择语音引擎。同一时间只会加载一个模型。</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>识别语言</translation>
    </message>
    <message>
        <source>Latency &amp; accuracy</source>
        <translation>延迟与准确度</translation>
    </message>
    <message>
        <source>Trade response speed for transcription accuracy.</source>
        <translation>在响应速度与转录准确度之间权衡。</translation>
    </message>
    <message>
        <source>Model behavior</source>
        <translation>模型行为</translation>
    </message>
    <message>
        <source>Warm up on launch</source>
        <translation>启动时预热</translation>
    </message>
    <message>
        <source>Load the active model at startup so your first dictation is instant.</source>
        <translation>启动时加载当前模型，让第一次听写立即开始。</translation>
    </message>
    <message>
        <source>Unload when idle</source>
        <translation>空闲时卸载</translation>
    </message>
    <message>
        <source>Free memory by releasing the model after a period of inactivity.</source>
        <translation>一段时间不活动后释放模型以节省内存。</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>空闲超时</translation>
    </message>
    <message>
        <source>Minutes of inactivity before the model is unloaded.</source>
        <translation>卸载模型前的不活动分钟数。</translation>
    </message>
    <message>
        <source>Model manager</source>
        <translation>模型管理</translation>
    </message>
    <message>
        <source>Models download once and run fully on-device — audio never leaves this computer.</source>
        <translation>模型只需下载一次，完全在本地运行——音频绝不会离开这台电脑。</translation>
    </message>
    <message>
        <source>The %1 model isn&apos;t downloaded yet — downloading it now. Watch the progress in Settings → Language &amp; Model and try again once it&apos;s ready.</source>
        <comment>Error banner when dictation starts before the speech model was downloaded. %1 is the model name.</comment>
        <translation>%1 模型尚未下载——正在下载。请在“设置 → 语言与模型”中查看进度，就绪后重试。</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the %1 model: %2</source>
        <comment>Error banner shown when the on-device speech model fails to initialize. First arg is the model name, second is the underlying error description.</comment>
        <translation>无法准备 %1 模型：%2</translation>
    </message>
    <message>
        <source>Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when finishing a dictation session fails after live text was shown. Arg is the underlying error description.</comment>
        <translation>转录失败：%1 目前显示的文本已在剪贴板中——按 Ctrl+V 粘贴。</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error banner shown when finishing a dictation session fails. Arg is the underlying error description.</comment>
        <translation>转录失败：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when text could not be inserted into the target app. First arg is the app name, second is the failure reason.</comment>
        <translation>无法插入到 %1（%2）。你的文本已在剪贴板中——按 Ctrl+V 粘贴。</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2).</source>
        <comment>Error banner shown when text could neither be inserted into the target app nor put on the clipboard. First arg is the app name, second is the failure reason.</comment>
        <translation>无法插入到 %1（%2）。</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a live dictation session hits an engine error. Arg is the error message.</comment>
        <translation>转录错误：%1</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a mid-session engine error occurs without an active session. Arg is the error message.</comment>
        <translation>转录错误：%1</translation>
    </message>
    <message>
        <source>The model is still downloading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: its files are being downloaded or prepared.</comment>
        <translation>模型仍在下载。</translation>
    </message>
    <message>
        <source>The model is loading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: the model is being loaded into memory.</comment>
        <translation>模型正在加载。</translation>
    </message>
    <message>
        <source>The model is in use by the dictation running now.</source>
        <comment>Why a model&apos;s Delete button is unavailable: a dictation is using the model.</comment>
        <translation>当前正在进行的听写正在使用该模型。</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the %1 model: %2</source>
        <comment>Error banner when a model can&apos;t be deleted now. %1 is the model name, %2 the reason.</comment>
        <translation>无法删除 %1 模型：%2</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>仅英语模型</translation>
    </message>
    <message>
        <source>Choose the language you speak.</source>
        <comment>Help under the recognition language; this recogniser can&apos;t detect the language by itself</comment>
        <translation>选择你说的语言。</translation>
    </message>
    <message>
        <source>Switch to the multilingual model to change the language</source>
        <translation>切换到多语言模型才能更改语言</translation>
    </message>
    <message>
        <source>Select the language for the multilingual model</source>
        <translation>选择多语言模型的语言</translation>
    </message>
    <message>
        <source>%1 ms chunk</source>
        <comment>Latency preset chip; audio chunk size in milliseconds</comment>
        <translation>%1 毫秒分块</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Idle timeout in minutes</comment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <comment>Approximate model download size in megabytes</comment>
        <translation>约 %1 MB</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model download progress chip; integer percent complete</comment>
        <translation>正在下载 %1%</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>正在编译</translation>
    </message>
    <message>
        <source>%1 of ≈ %2 MB</source>
        <comment>Download progress caption: percent done of the approximate size</comment>
        <translation>%1，共约 %2 MB</translation>
    </message>
    <message>
        <source>downloading, %1 percent</source>
        <comment>Accessibility status; download progress percent</comment>
        <translation>正在下载，百分之 %1</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Accessibility status; %1 is why the model failed</comment>
        <translation>失败，%1</translation>
    </message>
    <message>
        <source>not downloaded, approximately %1 megabytes</source>
        <comment>Accessibility status; model not downloaded, approximate size in megabytes</comment>
        <translation>未下载，约 %1 MB</translation>
    </message>
    <message>
        <source>compiling</source>
        <comment>Accessibility status of a model</comment>
        <translation>正在编译</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>Accessibility status of a model</comment>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model card pill while a downloaded checkpoint is compiled/verified</comment>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model card pill while its checkpoint downloads; integer percent complete</comment>
        <translation>正在下载 %1%</translation>
    </message>
    <message>
        <source>Warming</source>
        <comment>Model card pill while an on-disk model loads into memory</comment>
        <translation>正在预热</translation>
    </message>
    <message>
        <source>Loaded</source>
        <comment>Model card pill when the engine confirms this model is resident</comment>
        <translation>已加载</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <comment>Model card hint when no such model can be downloaded</comment>
        <translation>暂不可用</translation>
    </message>
    <message>
        <source>≈ %1 MB download</source>
        <comment>Model card hint when the checkpoint isn&apos;t downloaded yet; approximate size in megabytes</comment>
        <translation>需下载约 %1 MB</translation>
    </message>
    <message>
        <source>file transcription</source>
        <comment>Which model a button acts on</comment>
        <translation>文件转录</translation>
    </message>
    <message>
        <source>dictation</source>
        <comment>Which model a button acts on</comment>
        <translation>听写</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>A model button&apos;s accessible name: the button, the model, its use</comment>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>Installed from this computer&apos;s pocketsphinx-en-us package: nothing is downloaded.</source>
        <comment>Where the English model comes from when the system package is installed</comment>
        <translation>已通过本机的 pocketsphinx-en-us 软件包安装：无需下载。</translation>
    </message>
    <message>
        <source>Not available yet: no multilingual model for this recogniser is published on the model hub, so its download fails.</source>
        <comment>Why the multilingual model can&apos;t be downloaded from the public model hub</comment>
        <translation>暂不可用：模型库中尚未发布此识别器的多语言模型，因此下载会失败。</translation>
    </message>
    <message>
        <source>Downloaded from the model hub at %1.</source>
        <comment>Where a model comes from; %1 is the hub&apos;s address</comment>
        <translation>从位于 %1 的模型库下载。</translation>
    </message>
    <message>
        <source>This recogniser can&apos;t tell languages apart: Auto-detect uses the general multilingual model.</source>
        <comment>Note under the recognition language when Auto-detect is chosen</comment>
        <translation>此识别器无法区分语言：自动检测将使用通用多语言模型。</translation>
    </message>
    <message>
        <source>%1 is recognised with the multilingual model for Latin-script languages.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 使用拉丁字母语言的多语言模型识别。</translation>
    </message>
    <message>
        <source>%1 is recognised with the general multilingual model.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1 使用通用多语言模型识别。</translation>
    </message>
    <message>
        <source>That model isn&apos;t published yet, so dictation in this language can&apos;t run.</source>
        <comment>Added to the recognition-language note while no multilingual model exists</comment>
        <translation>该模型尚未发布，因此无法用此语言听写。</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>AI 润色</translation>
    </message>
    <message>
        <source>Push-to-Talk</source>
        <translation>按键说话</translation>
    </message>
    <message>
        <source>The main shortcut you&apos;ll use everywhere. Hold or toggle to dictate.</source>
        <translation>在任何地方都能使用的主快捷键。按住或切换即可口述。</translation>
    </message>
    <message>
        <source>Cancel Key</source>
        <translation>取消键</translation>
    </message>
    <message>
        <source>Discard the current dictation without inserting anything.</source>
        <translation>放弃当前口述，不插入任何内容。</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>启用取消键</translation>
    </message>
    <message>
        <source>Press during dictation to throw away the transcript.</source>
        <translation>口述时按下可丢弃转写内容。</translation>
    </message>
    <message>
        <source>Additional Shortcuts</source>
        <translation>其他快捷键</translation>
    </message>
    <message>
        <source>Bind extra keys to specific models, languages, or insert modes.</source>
        <translation>为特定模型、语言或插入方式绑定额外按键。</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the window menu.</source>
        <comment>%1 is a key combination</comment>
        <translation>在许多桌面环境中，%1 会打开窗口菜单。</translation>
    </message>
    <message>
        <source>On many desktops %1 switches between windows.</source>
        <comment>%1 is a key combination</comment>
        <translation>在许多桌面环境中，%1 用于切换窗口。</translation>
    </message>
    <message>
        <source>On many desktops %1 closes the window.</source>
        <comment>%1 is a key combination</comment>
        <translation>在许多桌面环境中，%1 会关闭窗口。</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the run dialog.</source>
        <comment>%1 is a key combination</comment>
        <translation>在许多桌面环境中，%1 会打开运行对话框。</translation>
    </message>
    <message>
        <source>On many desktops %1 opens a terminal.</source>
        <comment>%1 is a key combination</comment>
        <translation>在许多桌面环境中，%1 会打开终端。</translation>
    </message>
    <message>
        <source>On many desktops %1 locks the screen.</source>
        <comment>%1 is a key combination</comment>
        <translation>在许多桌面环境中，%1 会锁定屏幕。</translation>
    </message>
    <message>
        <source>On many desktops %1 logs you out.</source>
        <comment>%1 is a key combination</comment>
        <translation>在许多桌面环境中，%1 会注销登录。</translation>
    </message>
    <message>
        <source>Another application already uses %1, so it can&apos;t start dictation.</source>
        <comment>%1 is a key combination such as Alt+Space</comment>
        <translation>另一个应用程序已在使用 %1，因此它无法开始口述。</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>启用 %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>上移 %1</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>下移 %1</translation>
    </message>
    <message>
        <source>Shortcut conflict: %1</source>
        <comment>%1 is the conflict warning</comment>
        <translation>快捷键冲突：%1</translation>
    </message>
    <message>
        <source>%1 shortcut</source>
        <comment>Screen-reader label for a custom shortcut&apos;s recorder; %1 is the shortcut&apos;s name</comment>
        <translation>%1 快捷键</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>点击录制快捷键</translation>
    </message>
    <message>
        <source>Reset %1 to default</source>
        <comment>%1 is the spoken name of a shortcut</comment>
        <translation>将 %1 重置为默认值</translation>
    </message>
    <message>
        <source>Same shortcut as “%1”.</source>
        <comment>Conflict warning shown when two shortcuts share the same key combo; %1 is the other shortcut&apos;s name</comment>
        <translation>与“%1”的快捷键相同。</translation>
    </message>
    <message>
        <source>Same as the Cancel key.</source>
        <translation>与取消键相同。</translation>
    </message>
    <message>
        <source>Heads up: this key won&apos;t type normally while it&apos;s your shortcut.</source>
        <translation>注意：设为快捷键后，此键将无法正常输入。</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>Default name for a newly added shortcut; %1 is its sequence number</comment>
        <translation>快捷键 %1</translation>
    </message>
    <message>
        <source>Inherit (global)</source>
        <translation>继承（全局）</translation>
    </message>
    <message>
        <source>Inherit (default)</source>
        <translation>继承（默认）</translation>
    </message>
    <message>
        <source>Hold the key to dictate; release to insert.</source>
        <translation>按住按键口述，松开即插入。</translation>
    </message>
    <message>
        <source>Press once to start, press again to stop.</source>
        <translation>按一次开始，再按一次停止。</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual model, %Ln languages.</source>
        <comment>Onboarding card for any language but English</comment>
        <translation>
            <numerusform>多语言模型，%Ln 种语言。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Activate to record a new keyboard shortcut.</source>
        <comment>%1 is the shortcut&apos;s combination, or that it is recording</comment>
        <translation>%1。激活以录制新的键盘快捷键。</translation>
    </message>
    <message>
        <source>Unknown app ID</source>
        <translation>未知的应用 ID</translation>
    </message>
    <message>
        <source>Download (%1)</source>
        <comment>Polish model button; %1 is the download size, such as ≈ 1.83 GB</comment>
        <translation>下载（%1）</translation>
    </message>
    <message>
        <source>Quenvo&apos;s own window was in front, so your text is on the clipboard. Click where it should go in another app and paste it with Ctrl+V.</source>
        <comment>Banner after a dictation started while Quenvo&apos;s window had the focus and no other app was used before.</comment>
        <translation>当时在前台的是 Quenvo 自己的窗口，所以文本已放在剪贴板上。请在其他应用中点击要放置的位置，然后按 Ctrl+V 粘贴。</translation>
    </message>
    <message>
        <source>Not ready</source>
        <comment>Dictation status word</comment>
        <translation>未就绪</translation>
    </message>
    <message>
        <source>Something needs fixing</source>
        <comment>Home headline while a lasting problem is shown</comment>
        <translation>有问题需要解决</translation>
    </message>
    <message>
        <source>The %1 model couldn&apos;t be installed: %2</source>
        <comment>Status and banner when the dictation model&apos;s install failed. %1 is the model name, %2 the reason.</comment>
        <translation>无法安装%1模型：%2</translation>
    </message>
    <message>
        <source>The disk is full: this needs %1 more, and only %2 are free in %3. Free some space, then try again.</source>
        <comment>%1 and %2 are sizes such as 38 MB, %3 a folder</comment>
        <translation>磁盘已满：还需要 %1，而 %3 中只有 %2 可用。请释放一些空间，然后重试。</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Bind each shortcut to run the first command when the keys go down and the second when they come up:</source>
        <translation>在此桌面上，快捷键通过合成器自身的按键绑定到达 Quenvo。请为每个快捷键绑定：按下按键时运行第一条命令，松开时运行第二条命令：</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Add these lines to %1 and reload the configuration:</source>
        <translation>在此桌面上，快捷键通过合成器自身的按键绑定到达 Quenvo。请将以下几行添加到 %1，然后重新加载配置：</translation>
    </message>
    <message>
        <source>A shortcut press has reached Quenvo since it started.</source>
        <translation>自启动以来，已有快捷键按下到达 Quenvo。</translation>
    </message>
    <message>
        <source>No shortcut press has reached Quenvo since it started.</source>
        <translation>自启动以来，尚无快捷键按下到达 Quenvo。</translation>
    </message>
    <message>
        <source>Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.</source>
        <translation>听写时 Quenvo 会自行绑定取消键，结束后再释放。</translation>
    </message>
    <message>
        <source>The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.</source>
        <translation>取消键仅在 sway、Hyprland 和 river 上有效，在这些环境中 Quenvo 可在听写时绑定它。</translation>
    </message>
    <message>
        <source>In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.</source>
        <translation>在此会话中，快捷键仅在 X11（XWayland）应用拥有焦点时才能到达 Quenvo。</translation>
    </message>
    <message>
        <source>This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the tray, or log in to an X11 session.</source>
        <translation>此会话没有为 Quenvo 提供监听全局快捷键的方式。请从窗口或托盘听写，或登录 X11 会话。</translation>
    </message>
    <message>
        <source>Global shortcuts work only while an X11 (XWayland) application has the focus.</source>
        <comment>Session notice sentence</comment>
        <translation>全局快捷键仅在 X11（XWayland）应用拥有焦点时有效。</translation>
    </message>
    <message>
        <source>Global shortcuts do not work.</source>
        <comment>Session notice sentence</comment>
        <translation>全局快捷键无法使用。</translation>
    </message>
    <message>
        <source>Pasting reaches only X11 (XWayland) applications; for the others the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>粘贴只能送达 X11（XWayland）应用；对其他应用，文本会留在剪贴板中。</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard. The text is put on the clipboard for you to paste.</source>
        <comment>Session notice sentence</comment>
        <translation>无法将文本粘贴到应用中：合成器未提供虚拟键盘。文本已放到剪贴板，供你自行粘贴。</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard.</source>
        <comment>Session notice sentence</comment>
        <translation>无法将文本粘贴到应用中：合成器未提供虚拟键盘。</translation>
    </message>
    <message>
        <source>Quenvo cannot use the clipboard: the compositor offers no clipboard access (data control). Dictated text stays in the history.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo 无法使用剪贴板：合成器未提供剪贴板访问（data control）。听写的文本会保留在历史记录中。</translation>
    </message>
    <message>
        <source>Per-app profiles recognise only X11 (XWayland) applications.</source>
        <comment>Session notice sentence</comment>
        <translation>按应用配置只能识别 X11（XWayland）应用。</translation>
    </message>
    <message>
        <source>Quenvo cannot tell which application has the focus, so per-app profiles do not apply.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo 无法得知哪个应用拥有焦点，因此按应用配置不会生效。</translation>
    </message>
    <message>
        <source>The floating display is not shown during dictation.</source>
        <comment>Session notice sentence</comment>
        <translation>听写时不显示浮动显示窗。</translation>
    </message>
    <message>
        <source>In this session (%1): %2</source>
        <comment>Session notice; %1 is the desktop&apos;s name and the session type, e.g. sway, Wayland; %2 lists what does not work, in sentences</comment>
        <translation>在此会话（%1）中：%2</translation>
    </message>
    <message>
        <source>KDE Plasma holds Quenvo&apos;s shortcuts. Change them in System Settings → Shortcuts → Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.</source>
        <translation>KDE Plasma 管理 Quenvo 的快捷键。请在 系统设置 → 快捷键 → Quenvo 中更改；Plasma 会保留你的选择。在这里录制的快捷键会作为新的快捷键交给 Plasma。</translation>
    </message>
    <message>
        <source>Asking Plasma for the shortcuts…</source>
        <translation>正在向 Plasma 请求快捷键…</translation>
    </message>
    <message>
        <source>%1 — Plasma holds it on: %2</source>
        <comment>Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to</comment>
        <translation>%1 — Plasma 分配的按键：%2</translation>
    </message>
    <message>
        <source>no keys (assign them in System Settings)</source>
        <translation>没有按键（请在系统设置中分配）</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop portal offers none. Install xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then restart Quenvo. Until then, dictate from the window or the tray.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal is missing</comment>
        <translation>全局快捷键无法使用：桌面门户不提供此功能。请安装 xdg-desktop-portal 和 xdg-desktop-portal-kde（Plasma 5.27 或更高版本），注销并重新登录，然后重启 Quenvo。在此之前，请从窗口或系统托盘听写。</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop refused Quenvo&apos;s shortcuts (%1). Open System Settings → Shortcuts, check Quenvo&apos;s entry, then restart Quenvo.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason</comment>
        <translation>全局快捷键无法使用：桌面拒绝了 Quenvo 的快捷键（%1）。请打开 系统设置 → 快捷键，检查 Quenvo 的条目，然后重启 Quenvo。</translation>
    </message>
    <message>
        <source>no reason given</source>
        <comment>Stands for the portal&apos;s reason when it gave none</comment>
        <translation>未给出原因</translation>
    </message>
    <message>
        <source>KWin lets only installed applications paste into Wayland applications: install Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>KWin 只允许已安装的应用程序向 Wayland 应用程序粘贴：请安装 Quenvo（其软件包或 scripts/run.sh）并重启它。在此之前，文本会留在剪贴板中。</translation>
    </message>
    <message>
        <source>Couldn&apos;t paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.</source>
        <comment>Error banner shown when dictated text could only be put on the clipboard. Arg is the app name.</comment>
        <translation>无法粘贴到 %1，文本已放在剪贴板中——按 Ctrl+V 粘贴。</translation>
    </message>
    <message>
        <source>On GNOME, your shortcut works once it is added to GNOME&apos;s keyboard shortcuts: the shortcut step and the Hotkeys page have the button.</source>
        <translation>在 GNOME 中，快捷键添加到 GNOME 的键盘快捷键后才能使用：快捷键步骤和快捷键页面中有相应按钮。</translation>
    </message>
    <message>
        <source>GNOME lets Quenvo press the paste keys for you only with its remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.</source>
        <translation>GNOME 只有在获得远程桌面权限后才允许 Quenvo 替你按下粘贴键。每次启动 Quenvo 后，它会在第一次粘贴时询问一次。立即询问即可在此处回答。如果拒绝，文本会留在剪贴板中：按 Ctrl+V 粘贴。</translation>
    </message>
    <message>
        <source>Allowed until Quenvo quits.</source>
        <translation>在 Quenvo 退出前均已允许。</translation>
    </message>
    <message>
        <source>You declined.</source>
        <translation>你已拒绝。</translation>
    </message>
    <message>
        <source>GNOME could not be asked: %1</source>
        <translation>无法询问 GNOME：%1</translation>
    </message>
    <message>
        <source>Your shortcuts are in GNOME&apos;s keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.</source>
        <translation>你的快捷键位于 GNOME 的键盘快捷键中（设置、键盘、自定义快捷键），由 GNOME 为 Quenvo 运行。你在此处更改时，Quenvo 会同步更新。</translation>
    </message>
    <message>
        <source>GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME&apos;s keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.</source>
        <translation>GNOME 不允许任何应用监视键盘。Quenvo 可以将你的快捷键作为调用 Quenvo 的自定义快捷键添加到 GNOME 的键盘快捷键中；你的其他快捷键保持不变。</translation>
    </message>
    <message>
        <source>GNOME tells Quenvo when the keys go down but never when they come up, so hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop button of the floating display.</source>
        <translation>GNOME 只在按下按键时通知 Quenvo，从不通知松开，因此这里无法按住说话：按一次快捷键开始，再按一次停止并插入。开启语音活动停止后，停顿后听写也会自动停止；也可以使用悬浮窗的停止按钮。</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard shortcuts could not be changed: %1</source>
        <translation>无法更改 GNOME 的键盘快捷键：%1</translation>
    </message>
    <message>
        <source>Quenvo: start or stop dictation</source>
        <comment>Name of the shortcut Quenvo adds to GNOME&apos;s keyboard shortcuts</comment>
        <translation>Quenvo：开始或停止听写</translation>
    </message>
    <message>
        <source>GNOME reports no key release, so shortcuts start and stop dictation with a press each instead of while held.</source>
        <comment>Session notice sentence</comment>
        <translation>GNOME 不报告按键松开，因此快捷键每按一次开始或停止听写，而不是按住时听写。</translation>
    </message>
    <message>
        <source>Quenvo cannot bring a window back to the front to insert again.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo 无法将窗口调回前台以再次插入。</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut below.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME 已将 %1 用于“%2”，并保留这些按键。请在下方选择其他快捷键。</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut in Settings → Hotkeys, then add it to GNOME there.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME 已将 %1 用于“%2”，并保留这些按键。请在“设置 → 快捷键”中选择其他快捷键，然后在那里将其添加到 GNOME。</translation>
    </message>
</context>
<context>
    <name>QuickHUDPanel</name>
    <message>
        <source>Dictation</source>
        <translation>听写</translation>
    </message>
</context>
<context>
    <name>QuickLinksModel</name>
    <message>
        <source>Open Quenvo</source>
        <translation>打开 Quenvo</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>转录文件…</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>历史记录…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>About Quenvo</source>
        <translation>关于 Quenvo</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>退出 Quenvo</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>See all</source>
        <translation>查看全部</translation>
    </message>
</context>
<context>
    <name>ResultDetailView</name>
    <message>
        <source>Couldn&apos;t transcribe</source>
        <translation>无法转录</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>ResultDetailViewModel</name>
    <message>
        <source>Downloading the file-transcription model</source>
        <translation>正在下载文件转录模型</translation>
    </message>
    <message>
        <source>Loading the speech model</source>
        <translation>正在加载语音模型</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>正在排队等待</translation>
    </message>
    <message>
        <source>File transcription uses its own model, separate from live dictation — so this can download even when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, every later file skips it, and you can pre-download it any time in Settings → Language &amp; Model → Model manager.</source>
        <translation>文件转录使用独立于实时听写的模型，因此即使听写已就绪也可能需要下载。只需下载一次：下载完成后转录会自动开始，之后的文件不再需要下载，您也可以随时在 设置 → 语言和模型 → 模型管理 中预先下载。</translation>
    </message>
    <message>
        <source>Getting the model ready in memory — this happens once, then transcription starts automatically.</source>
        <translation>正在将模型载入内存——只需一次，之后转录会自动开始。</translation>
    </message>
    <message>
        <source>This file will start transcribing shortly.</source>
        <translation>此文件即将开始转录。</translation>
    </message>
    <message>
        <source>Reading and converting the audio — this is the slow part for long videos.</source>
        <translation>正在读取并转换音频——对于长视频，这一步最慢。</translation>
    </message>
    <message numerus="yes">
        <source>%n speakers</source>
        <comment>Count of distinct speakers detected via diarization</comment>
        <translation>
            <numerusform>%n 位说话人</numerusform>
        </translation>
    </message>
    <message>
        <source>Speakers unavailable</source>
        <translation>无法区分说话人</translation>
    </message>
    <message>
        <source>Speaker labels couldn&apos;t be produced for this file; the full transcript is shown.</source>
        <translation>无法为此文件区分说话人；显示完整转录文本。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>复制转录文本</translation>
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
        <translation>纯文本 (*.txt)</translation>
    </message>
</context>
<context>
    <name>RunningView</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel this transcription</source>
        <translation>取消此转录</translation>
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
        <translation>上级文件夹</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>文件夹：%1</translation>
    </message>
    <message>
        <source>Folders and files</source>
        <translation>文件夹和文件</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>替换文件？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
</context>
<context>
    <name>SaveFileDialogModel</name>
    <message>
        <source>A file name can&apos;t contain “/”.</source>
        <translation>文件名不能包含“/”。</translation>
    </message>
    <message>
        <source>A folder with this name is already here.</source>
        <translation>此处已有同名文件夹。</translation>
    </message>
    <message>
        <source>You can&apos;t save files in this folder.</source>
        <translation>无法在此文件夹中保存文件。</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1，文件夹</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>The file name is too long. Choose a shorter one.</source>
        <translation>文件名太长。请选择一个较短的名称。</translation>
    </message>
    <message>
        <source>“%1” is a link to “%2”. Choose another name.</source>
        <translation>“%1”是指向“%2”的链接。请选择其他名称。</translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>这不是这台电脑上的文件。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Quenvo couldn&apos;t read its settings file %1, so it uses the default settings.</source>
        <translation>Quenvo 无法读取其设置文件 %1，因此正在使用默认设置。</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t read its settings file, so it uses the default settings. The damaged file was kept as %1.</source>
        <translation>Quenvo 无法读取其设置文件，因此正在使用默认设置。损坏的文件已保存为 %1。</translation>
    </message>
    <message>
        <source>Part of Quenvo&apos;s settings file couldn&apos;t be read; the rest is in use. A copy of the damaged file was kept as %1.</source>
        <translation>Quenvo 设置文件的一部分无法读取；其余部分正在使用。损坏文件的副本已保存为 %1。</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Reset to the default shortcut.</source>
        <translation>重置为默认快捷键。</translation>
    </message>
</context>
<context>
    <name>ShortcutNotes</name>
    <message>
        <source>Record another</source>
        <translation>录制其他快捷键</translation>
    </message>
    <message>
        <source>Record another shortcut</source>
        <translation>录制其他快捷键</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sections</source>
        <translation>分区</translation>
    </message>
</context>
<context>
    <name>SnippetListSection</name>
    <message>
        <source>Snippets</source>
        <translation>文本片段</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>说出简短的触发词，即可展开为较长的文本。</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>还没有文本片段</translation>
    </message>
    <message>
        <source>For example, trigger “my address” above could expand to your full mailing address.</source>
        <translation>例如，上方的触发词“我的地址”可以展开为你的完整邮寄地址。</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Enable snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>启用文本片段 %1</translation>
    </message>
    <message>
        <source>Remove snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>移除文本片段 %1</translation>
    </message>
</context>
<context>
    <name>SnippetRowView</name>
    <message>
        <source>Trigger phrase</source>
        <translation>触发词</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>展开为…</translation>
    </message>
    <message>
        <source>Expansion text</source>
        <translation>展开文本</translation>
    </message>
</context>
<context>
    <name>SqliteHistoryStore</name>
    <message>
        <source>Quenvo couldn&apos;t create its data folder, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo 无法创建数据文件夹，因此本次会话的听写只会保留到你退出为止。</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t open its history database (%1), so this session&apos;s dictations are kept only until you quit. The file was left untouched.</source>
        <translation>Quenvo 无法打开历史记录数据库（%1），因此本次会话的听写只会保留到你退出为止。该文件未被改动。</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t move it aside, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo 发现历史记录数据库已损坏且无法将其移开，因此本次会话的听写只会保留到你退出为止。</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t start a fresh one (%1), so this session&apos;s dictations are kept only until you quit. The damaged file was kept as %2.</source>
        <translation>Quenvo 发现历史记录数据库已损坏且无法新建（%1），因此本次会话的听写只会保留到你退出为止。损坏的文件已保留为 %2。</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t save this dictation to its history (%1).</source>
        <translation>Quenvo 无法将这条听写保存到历史记录（%1）。</translation>
    </message>
    <message numerus="yes">
        <source>Quenvo found its history database damaged and started a fresh one with the %Ln dictations it could still read. The damaged file was kept as %1.</source>
        <extracomment>%n is the number of dictations read back, %1 the path of the damaged file</extracomment>
        <translation>
            <numerusform>Quenvo 发现历史记录数据库已损坏，已用仍可读取的 %Ln 条听写新建了数据库。损坏的文件已保留为 %1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardUpdateService</name>
    <message>
        <source>This build of Quenvo has no update feed, so it can&apos;t check for updates.</source>
        <translation>此 Quenvo 版本没有更新源，因此无法检查更新。</translation>
    </message>
    <message>
        <source>A check for updates is already running.</source>
        <translation>已在检查更新。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <comment>%1 is the reason</comment>
        <translation>无法检查更新：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: this build&apos;s version is unknown.</source>
        <translation>无法检查更新：此版本的版本号未知。</translation>
    </message>
    <message>
        <source>Quenvo %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the installed one</comment>
        <translation>Quenvo %1 已发布。你当前的版本是 %2。</translation>
    </message>
    <message>
        <source>You&apos;re up to date. Quenvo %1 is the newest version.</source>
        <comment>%1 is the installed version</comment>
        <translation>已是最新版本。Quenvo %1 是最新版本。</translation>
    </message>
</context>
<context>
    <name>TextFormattingSettingsView</name>
    <message>
        <source>Formatting</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Fast, on-device clean-up applied to every transcript.</source>
        <translation>对每段转录文本进行快速的本地整理。</translation>
    </message>
</context>
<context>
    <name>TranscribeSidebar</name>
    <message>
        <source>QUEUE</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>Remove completed and failed files from the queue</source>
        <translation>从队列中移除已完成和失败的文件</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Files are transcribed on this computer. Nothing is uploaded.</source>
        <translation>文件在这台电脑上转录，不会上传任何内容。</translation>
    </message>
    <message>
        <source>Choose audio or video files to transcribe on-device.</source>
        <translation>选择要在本地转录的音频或视频文件。</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>转录</translation>
    </message>
</context>
<context>
    <name>TranscriptEditor</name>
    <message>
        <source>Transcript</source>
        <translation>转录文本</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>可编辑</translation>
    </message>
    <message>
        <source>Transcript editor</source>
        <translation>转录文本编辑器</translation>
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
        <translation>本机处理器</translation>
    </message>
</context>
<context>
    <name>TrayPanelModelSection</name>
    <message>
        <source>Speech model</source>
        <translation>语音模型</translation>
    </message>
    <message>
        <source>Choose the active speech model</source>
        <translation>选择当前使用的语音模型</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Trade-off between speed and accuracy</source>
        <translation>在速度与准确度之间权衡</translation>
    </message>
</context>
<context>
    <name>TrayPanelViewModel</name>
    <message>
        <source>Status: %1, running on this processor</source>
        <translation>状态：%1，在本机处理器上运行</translation>
    </message>
    <message>
        <source>Stop Dictation</source>
        <translation>停止听写</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>开始听写</translation>
    </message>
    <message>
        <source>Stop the current dictation</source>
        <translation>停止当前听写</translation>
    </message>
    <message>
        <source>Start dictating with your default settings</source>
        <translation>使用默认设置开始听写</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>停止听写</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>开始听写</translation>
    </message>
    <message>
        <source>Resume Quenvo</source>
        <translation>恢复 Quenvo</translation>
    </message>
    <message>
        <source>Pause Quenvo</source>
        <translation>暂停 Quenvo</translation>
    </message>
    <message>
        <source>Re-enable the hotkey and tray dictation</source>
        <translation>重新启用快捷键和托盘听写</translation>
    </message>
    <message>
        <source>Temporarily ignore the dictation hotkey</source>
        <translation>暂时忽略听写快捷键</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多语言</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>英语（美国）</translation>
    </message>
    <message>
        <source>Spoken language for the multilingual model</source>
        <translation>多语言模型的口述语言</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>仅英语模型</translation>
    </message>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Tray status while the selected speech model downloads; integer percent complete</comment>
        <translation>正在下载模型… %1%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>正在准备…</translation>
    </message>
    <message>
        <source>Ready to dictate</source>
        <translation>可以听写</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要处理</translation>
    </message>
</context>
<context>
    <name>TryItStep</name>
    <message>
        <source>Try it now</source>
        <translation>现在试试</translation>
    </message>
    <message>
        <source>Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That&apos;s the whole flow.</source>
        <translation>点击下方的输入框，按住快捷键说一句话。松开后文字就会直接出现。就是这么简单。</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>按住</translation>
    </message>
    <message>
        <source>and speak into this box</source>
        <translation>并对着此框说话</translation>
    </message>
    <message>
        <source>Your words will appear here…</source>
        <translation>你说的话会显示在这里…</translation>
    </message>
    <message>
        <source>Practice dictation field</source>
        <translation>听写练习框</translation>
    </message>
    <message>
        <source>It works!</source>
        <translation>成功了！</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear the practice field</source>
        <translation>清除练习框</translation>
    </message>
</context>
<context>
    <name>VocabularyComposer</name>
    <message>
        <source>The trigger is what you say; the expansion is the text it becomes.</source>
        <translation>触发词是你说的话，展开文本是它变成的文字。</translation>
    </message>
    <message>
        <source>Leave the replacement blank to just boost recognition of the word.</source>
        <translation>将替换留空，仅提高该词的识别率。</translation>
    </message>
    <message>
        <source>Add snippet</source>
        <translation>添加文本片段</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>添加词语</translation>
    </message>
    <message>
        <source>Add word to vocabulary</source>
        <translation>将词语添加到词汇表</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>词语</translation>
    </message>
    <message>
        <source>Spell a term or replace one phrase with another.</source>
        <translation>指定术语的写法，或将一个短语替换为另一个。</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>文本片段</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>说出简短的触发词，即可展开为较长的文本。</translation>
    </message>
</context>
<context>
    <name>VocabularyComposerCard</name>
    <message>
        <source>Add a word or create a snippet</source>
        <translation>添加词语或创建文本片段</translation>
    </message>
    <message>
        <source>Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.</source>
        <translation>教 Quenvo 如何拼写一个名称、进行一次替换，或将一个短语展开为较长的文本。</translation>
    </message>
    <message>
        <source>Word or phrase, e.g. Nemotron</source>
        <translation>词语或短语，例如 Nemotron</translation>
    </message>
    <message>
        <source>Replacement (optional)</source>
        <translation>替换（可选）</translation>
    </message>
    <message>
        <source>Trigger phrase, e.g. my address</source>
        <translation>触发词，例如 我的地址</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>展开为…</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <comment>%1 is the size limit in megabytes</comment>
        <translation>文件大于 %1 MB。</translation>
    </message>
    <message>
        <source>The file isn’t UTF-8 text.</source>
        <translation>该文件不是 UTF-8 文本。</translation>
    </message>
</context>
<context>
    <name>VocabularyListSection</name>
    <message>
        <source>Custom Vocabulary</source>
        <translation>自定义词汇</translation>
    </message>
    <message>
        <source>Names and terms Quenvo should always get right.</source>
        <translation>Quenvo 应始终正确识别的名称和术语。</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>导入 / 导出</translation>
    </message>
    <message>
        <source>Import or export vocabulary</source>
        <translation>导入或导出词汇</translation>
    </message>
    <message>
        <source>Import from .txt…</source>
        <translation>从 .txt 导入…</translation>
    </message>
    <message>
        <source>Export to .txt…</source>
        <translation>导出为 .txt…</translation>
    </message>
    <message>
        <source>No custom terms yet</source>
        <translation>还没有自定义术语</translation>
    </message>
    <message>
        <source>Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).</source>
        <translation>在上方添加词语，或导入纯文本列表（每行一个；替换请用“说的 = 写的”）。</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>术语</translation>
    </message>
    <message>
        <source>REPLACEMENT (OPTIONAL)</source>
        <translation>替换（可选）</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsSettingsView</name>
    <message>
        <source>Vocabulary and snippets are applied on-device. Nothing here leaves this computer.</source>
        <translation>词汇和文本片段在设备上应用。这里的任何内容都不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Save your vocabulary as a plain-text list.</source>
        <translation>将词汇保存为纯文本列表。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Choose a plain-text file with one term per line.</source>
        <translation>选择每行一个术语的纯文本文件。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Text files (*.txt *.text *.md *.csv *.tsv)</source>
        <translation>文本文件 (*.txt *.text *.md *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Couldn’t finish that</source>
        <translation>无法完成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsViewModel</name>
    <message numerus="yes">
        <source>%n terms</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n 个术语</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n 个文本片段</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>这不是这台电脑上的文件。</translation>
    </message>
    <message>
        <source>Couldn’t read that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>无法读取该文件：%1</translation>
    </message>
    <message>
        <source>That file didn’t contain any usable terms.</source>
        <translation>该文件不包含任何可用的术语。</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>无法保存该文件：%1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRow</name>
    <message>
        <source>Replacement for %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>%1 的替换</translation>
    </message>
    <message>
        <source>Enable term</source>
        <translation>启用术语</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>启用 %1</translation>
    </message>
    <message>
        <source>Remove term</source>
        <translation>移除术语</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRowView</name>
    <message>
        <source>e.g. Nemotron</source>
        <translation>例如 Nemotron</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>术语</translation>
    </message>
    <message>
        <source>Boost only</source>
        <translation>仅提高识别率</translation>
    </message>
</context>
<context>
    <name>WarmUpIndicator</name>
    <message>
        <source>Preparing model…</source>
        <translation>正在准备模型…</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>欢迎使用 Quenvo</translation>
    </message>
    <message>
        <source>Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.</source>
        <translation>常驻系统托盘的快速私密听写。按住按键说话，文字就会出现在光标处。</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>隐私承诺</translation>
    </message>
    <message>
        <source>100% on-device</source>
        <translation>100% 本地运行</translation>
    </message>
    <message>
        <source>Transcription runs entirely on this computer, on its own processor.</source>
        <translation>转录完全在这台电脑上、用它自己的处理器运行。</translation>
    </message>
    <message>
        <source>Your audio never leaves this computer</source>
        <translation>你的音频绝不会离开这台电脑</translation>
    </message>
    <message>
        <source>No speech, no transcripts, and no recordings are ever uploaded anywhere.</source>
        <translation>语音、转录文本和录音都不会上传到任何地方。</translation>
    </message>
    <message>
        <source>Offline by design</source>
        <translation>生来离线</translation>
    </message>
    <message>
        <source>The only time Quenvo uses the network is a one-time model download.</source>
        <translation>Quenvo 唯一一次联网是下载模型，且只需一次。</translation>
    </message>
    <message>
        <source>No account. No tracking. Just you and your computer.</source>
        <translation>无需账户，没有跟踪。只有你和你的电脑。</translation>
    </message>
</context>
</TS>
