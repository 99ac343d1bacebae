<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Quenvo is built on outstanding open work. We&apos;re grateful to the teams behind it.</source>
        <translation>Quenvo는 뛰어난 오픈 프로젝트를 바탕으로 만들어졌습니다. 그 뒤의 팀들에게 감사드립니다.</translation>
    </message>
    <message>
        <source>Made for people who think faster than they type.</source>
        <translation>타이핑보다 생각이 빠른 사람들을 위해.</translation>
    </message>
    <message>
        <source>Quenvo · Free and on-device</source>
        <translation>Quenvo · 무료 · 온디바이스</translation>
    </message>
    <message>
        <source>Private, on-device dictation for your computer.</source>
        <translation>내 컴퓨터를 위한 비공개 온디바이스 받아쓰기.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>개인정보 보호 약속</translation>
    </message>
    <message>
        <source>Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.</source>
        <translation>음성 인식은 모두 이 컴퓨터에서 실행됩니다. 오디오와 받아쓴 텍스트는 기기 밖으로 나가지 않습니다. Quenvo가 네트워크를 쓰는 것은 모델을 한 번 다운로드할 때뿐입니다.</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>온디바이스</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>브라우저에서 열립니다</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>App version line. First arg is the marketing version, second is the build number.</comment>
        <translation>버전 %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <comment>Accessibility label of the version pill: the version, then the build number</comment>
        <translation>버전 %1, 빌드 %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Microphone input device</source>
        <translation>마이크 입력 장치</translation>
    </message>
    <message>
        <source>Enable voice activity detection</source>
        <translation>음성 활동 감지 사용</translation>
    </message>
    <message>
        <source>VAD sensitivity threshold</source>
        <translation>VAD 민감도 임계값</translation>
    </message>
    <message>
        <source>Auto-stop on trailing silence</source>
        <translation>말이 끝나면 자동 중지</translation>
    </message>
    <message>
        <source>Trailing silence duration</source>
        <translation>끝부분 무음 길이</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>로그 수준</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy diagnostics</source>
        <translation>진단 정보 복사</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>모델 복구</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>초기화…</translation>
    </message>
    <message>
        <source>Reset all settings to defaults</source>
        <translation>모든 설정을 기본값으로 초기화</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>일반 텍스트 (*.txt)</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>모든 설정을 기본값으로 초기화할까요?</translation>
    </message>
    <message>
        <source>Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.</source>
        <translation>단축키, 어휘, 스니펫, 앱별 프로필이 모두 기본값으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsViewModel</name>
    <message>
        <source>%1 percent</source>
        <translation>%1퍼센트</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The trailing-silence length beside its slider; %1 is the number of seconds.</extracomment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Re-verify and re-download the active model, “%1”, if it became corrupted.</source>
        <extracomment>Maintenance row help text; %1 is the active model&apos;s display name.</extracomment>
        <translation>사용 중인 모델 ‘%1’이(가) 손상되었으면 다시 확인하고 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the diagnostics report: %1</source>
        <translation>진단 보고서를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (기본값)</translation>
    </message>
    <message>
        <source>Saved microphone (disconnected — using system default)</source>
        <translation>저장된 마이크 (연결 끊김 — 시스템 기본값 사용 중)</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Choose an app to exclude</source>
        <translation>제외할 앱 선택</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No other apps running</source>
        <translation>실행 중인 다른 앱이 없습니다</translation>
    </message>
    <message>
        <source>Launch the app you want to exclude, then try again.</source>
        <translation>제외할 앱을 실행한 뒤 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CoordinatorCommands</name>
    <message>
        <source>Stop Dictation</source>
        <translation>받아쓰기 중지</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>받아쓰기 시작</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <comment>An interface command failed for an unknown reason; %1 is the command</comment>
        <translation>%1 실패.</translation>
    </message>
    <message>
        <source>Unknown value “%1”.</source>
        <comment>An interface command got a value it does not know; %1 is the value</comment>
        <translation>알 수 없는 값 “%1”.</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutsCard</name>
    <message>
        <source>Configuration lines</source>
        <translation>구성 줄</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy the configuration lines</source>
        <translation>구성 줄 복사</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>Open Plasma&apos;s shortcut settings</source>
        <translation>Plasma 단축키 설정 열기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove Quenvo&apos;s shortcuts from GNOME</source>
        <translation>GNOME에서 Quenvo 단축키 제거</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>GNOME에 추가</translation>
    </message>
    <message>
        <source>Add Quenvo&apos;s shortcuts to GNOME&apos;s keyboard shortcuts</source>
        <translation>Quenvo 단축키를 GNOME 키보드 단축키에 추가</translation>
    </message>
</context>
<context>
    <name>DictateHomeView</name>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
</context>
<context>
    <name>DownloadStep</name>
    <message>
        <source>Download your model</source>
        <translation>모델 다운로드</translation>
    </message>
    <message>
        <source>Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.</source>
        <translation>Quenvo는 음성 모델을 한 번만 다운로드하고, 그다음에는 완전히 오프라인으로 동작합니다. 다운로드는 백그라운드에서 진행되므로 그동안 계속 진행할 수 있습니다.</translation>
    </message>
    <message>
        <source>Model status: %1</source>
        <translation>모델 상태: %1</translation>
    </message>
    <message>
        <source>Download Model</source>
        <translation>모델 다운로드</translation>
    </message>
    <message>
        <source>downloaded · runs offline once it&apos;s here</source>
        <translation>다운로드됨 · 완료 후 오프라인으로 동작</translation>
    </message>
    <message>
        <source>Optimising the model for this processor…</source>
        <translation>이 프로세서에 맞게 모델 최적화 중…</translation>
    </message>
    <message>
        <source>Your model is downloaded and ready to use.</source>
        <translation>모델을 다운로드했으며 바로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose files to transcribe</source>
        <translation>텍스트로 변환할 파일 선택</translation>
    </message>
    <message>
        <source>Opens a file picker, or drop audio or video files onto this area</source>
        <translation>파일 선택 창을 엽니다. 오디오나 동영상 파일을 이 영역에 놓을 수도 있습니다</translation>
    </message>
    <message>
        <source>or click to choose files</source>
        <translation>또는 클릭하여 파일 선택</translation>
    </message>
</context>
<context>
    <name>EmptyQueueHint</name>
    <message>
        <source>Files you add will queue here and transcribe one at a time.</source>
        <translation>추가한 파일은 여기에 대기하며 하나씩 텍스트로 변환됩니다.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Excluded Apps</source>
        <translation>제외된 앱</translation>
    </message>
    <message>
        <source>Never save history while these apps are frontmost.</source>
        <translation>이 앱들이 맨 앞에 있을 때는 기록을 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>Add an excluded app</source>
        <translation>제외할 앱 추가</translation>
    </message>
    <message>
        <source>No excluded apps</source>
        <translation>제외된 앱 없음</translation>
    </message>
    <message>
        <source>Add password managers or other sensitive apps to keep them out of your history.</source>
        <translation>암호 관리자 같은 민감한 앱을 추가하면 기록에 남지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ExportControls</name>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>받아쓴 텍스트를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Save the transcript as a file</source>
        <translation>받아쓴 텍스트를 파일로 저장</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>일반 텍스트 (.txt)</translation>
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
        <translation>받아쓴 텍스트를 내보낼 수 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionView</name>
    <message>
        <source>Ready when you are</source>
        <translation>언제든 준비됨</translation>
    </message>
    <message>
        <source>Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.</source>
        <translation>오디오나 동영상 파일을 놓거나 왼쪽 패널을 클릭하면 받아쓴 텍스트가 여기에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionWorkspaceModel</name>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>다국어</translation>
    </message>
    <message>
        <source>Options are locked while files are transcribing.</source>
        <translation>파일을 변환하는 동안에는 옵션을 바꿀 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n files in queue</source>
        <translation>
            <numerusform>대기열에 파일 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Audio and video files (%1)</source>
        <translation>오디오 및 동영상 파일 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Clear finished files?</source>
        <translation>완료된 파일을 지울까요?</translation>
    </message>
    <message>
        <source>A transcript you edited will be lost. Copy or export it first to keep it.</source>
        <translation>편집한 받아쓴 텍스트가 사라집니다. 보관하려면 먼저 복사하거나 내보내세요.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Asked before removing a file whose transcript was edited; %1 is the file name</comment>
        <translation>%1을(를) 제거할까요?</translation>
    </message>
    <message>
        <source>Your edits to its transcript will be lost. Copy or export it first to keep them.</source>
        <translation>받아쓴 텍스트에 대한 편집 내용이 사라집니다. 보관하려면 먼저 복사하거나 내보내세요.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Drop to transcribe</source>
        <translation>놓으면 변환합니다</translation>
    </message>
    <message>
        <source>Drop audio or video</source>
        <translation>오디오나 동영상을 놓으세요</translation>
    </message>
    <message>
        <source>Multilingual: not available yet. No multilingual model for this recogniser is published on the model hub.</source>
        <extracomment>Under the file-transcription model choice while no multilingual model can be downloaded.</extracomment>
        <translation>다국어: 아직 사용할 수 없습니다. 이 인식기용 다국어 모델이 모델 허브에 게시되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>표시 언어</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>HUD position</source>
        <translation>플로팅 표시 위치</translation>
    </message>
    <message>
        <source>Default insert mode</source>
        <translation>기본 입력 방식</translation>
    </message>
    <message>
        <source>Relaunch Quenvo?</source>
        <translation>Quenvo를 다시 시작할까요?</translation>
    </message>
    <message>
        <source>Quenvo will relaunch to finish changing the language.</source>
        <translation>언어 변경을 마치기 위해 Quenvo를 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Couldn&apos;t relaunch Quenvo</source>
        <translation>Quenvo를 다시 시작하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsViewModel</name>
    <message>
        <source>Auto</source>
        <extracomment>Appearance card that follows the desktop&apos;s light or dark setting; named Auto, not System.</extracomment>
        <translation>자동</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Appearance card: always light.</extracomment>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Appearance card: always dark.</extracomment>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Match your desktop.</source>
        <extracomment>Description of the Auto appearance card.</extracomment>
        <translation>데스크톱 설정을 따릅니다.</translation>
    </message>
    <message>
        <source>Bright and crisp.</source>
        <extracomment>Description of the Light appearance card.</extracomment>
        <translation>밝고 선명하게.</translation>
    </message>
    <message>
        <source>Easy on the eyes.</source>
        <extracomment>Description of the Dark appearance card.</extracomment>
        <translation>눈이 편안하게.</translation>
    </message>
    <message>
        <source>%1 appearance</source>
        <extracomment>Accessible name of an appearance card; %1 is the card&apos;s title.</extracomment>
        <translation>%1 모양</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <extracomment>Accessible name of an accent theme swatch; %1 is the theme&apos;s name.</extracomment>
        <translation>%1 테마</translation>
    </message>
    <message>
        <source>Match your desktop</source>
        <extracomment>Interface-language picker: follow the desktop&apos;s language.</extracomment>
        <translation>데스크톱 설정 따르기</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t relaunch. Quit and open it again to finish changing the language.</source>
        <translation>Quenvo를 다시 시작하지 못했습니다. 언어 변경을 마치려면 종료한 뒤 다시 여세요.</translation>
    </message>
    <message>
        <source>You&apos;re on version %1.</source>
        <extracomment>Help of the &quot;Check for updates&quot; row; %1 is the version, such as &quot;1.0.1 (15)&quot;.</extracomment>
        <translation>현재 버전은 %1입니다.</translation>
    </message>
    <message>
        <source>This build of Quenvo doesn&apos;t check for updates: it has no release feed.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row in a build configured without a release feed.</extracomment>
        <translation>이 빌드의 Quenvo는 업데이트를 확인하지 않습니다. 릴리스 피드가 없습니다.</translation>
    </message>
    <message>
        <source>Check for a new version once a day and tell you when one is out. Quenvo never installs anything itself.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row: what the switch does. Quenvo never installs updates itself.</extracomment>
        <translation>하루에 한 번 새 버전을 확인하고 나오면 알려 줍니다. Quenvo는 직접 아무것도 설치하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>GetStartedSection</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>HUDView</name>
    <message>
        <source>Dictation</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>받아쓴 텍스트</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Press</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>이 프로세서</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>온디바이스</translation>
    </message>
</context>
<context>
    <name>HistoryCard</name>
    <message>
        <source>Polished</source>
        <translation>다듬음</translation>
    </message>
    <message>
        <source>Play the audio recorded for this dictation</source>
        <translation>이 받아쓰기의 녹음 재생</translation>
    </message>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>받아쓴 텍스트를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Re-insert</source>
        <translation>다시 삽입</translation>
    </message>
    <message>
        <source>Insert this text into the app you were last using</source>
        <translation>마지막으로 사용하던 앱에 이 텍스트 삽입</translation>
    </message>
    <message>
        <source>Types this transcript into the app you were last using</source>
        <translation>마지막으로 사용하던 앱에 이 텍스트를 입력합니다</translation>
    </message>
    <message>
        <source>Delete this dictation</source>
        <translation>이 받아쓰기 삭제</translation>
    </message>
    <message>
        <source>Delete dictation</source>
        <translation>받아쓰기 삭제</translation>
    </message>
    <message>
        <source>Permanently removes this dictation from this computer</source>
        <translation>이 컴퓨터에서 이 받아쓰기를 영구히 삭제합니다</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Reveal Recording in File Manager</source>
        <translation>파일 관리자에서 녹음 보기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>다국어</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Accessibility summary fragment naming the app a dictation was inserted into; %1 is the app name</comment>
        <translation>%1에서</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln단어</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCardController</name>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>재생 중지</translation>
    </message>
    <message>
        <source>Play recorded audio</source>
        <translation>녹음 재생</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>텍스트 복사</translation>
    </message>
</context>
<context>
    <name>HistoryContent</name>
    <message>
        <source>Dictations</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>모든 기록을 지울까요?</translation>
    </message>
    <message>
        <source>Clear All History</source>
        <translation>모든 기록 지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>기록 내보내기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Export failed: %1</source>
        <comment>Error banner shown when exporting history to a file fails; %1 is the system error description</comment>
        <translation>내보내지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.</source>
        <translation>클립보드에 복사했습니다. 원하는 앱으로 전환한 뒤 Ctrl+V를 눌러 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Nothing was inserted: the focused field is a password field.</source>
        <translation>삽입하지 않았습니다. 포커스된 칸이 암호 입력란입니다.</translation>
    </message>
    <message>
        <source>Re-insert failed: %1</source>
        <comment>Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure reason</comment>
        <translation>다시 삽입하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Quenvo History %1.%2</source>
        <comment>Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension</comment>
        <translation>Quenvo 기록 %1.%2</translation>
    </message>
    <message>
        <source>the dictations could not be converted to this format.</source>
        <translation>받아쓰기를 이 형식으로 변환할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Number of dictations of one day in the history</extracomment>
        <translation>
            <numerusform>%Ln개 항목</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <comment>History day header</comment>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>History day header</comment>
        <translation>어제</translation>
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
        <translation>기록</translation>
    </message>
    <message>
        <source>Keep a searchable, on-device log of everything you dictate.</source>
        <translation>받아쓴 모든 내용을 검색 가능한 기록으로 기기에 보관합니다.</translation>
    </message>
    <message>
        <source>Save dictation history</source>
        <translation>받아쓰기 기록 저장</translation>
    </message>
    <message>
        <source>Store transcripts locally so you can find and reuse them later.</source>
        <translation>받아쓴 텍스트를 로컬에 저장해 나중에 찾아 다시 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Keep entries for</source>
        <translation>보관 기간</translation>
    </message>
    <message>
        <source>History retention period</source>
        <translation>기록 보관 기간</translation>
    </message>
    <message>
        <source>Adjust retention days</source>
        <translation>보관 일수 조정</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>Quenvo is 100% on-device. Audio and transcripts never leave this computer.</source>
        <translation>Quenvo는 100% 온디바이스로 동작합니다. 오디오와 받아쓴 텍스트는 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Keep audio for debugging</source>
        <translation>디버깅용 오디오 보관</translation>
    </message>
    <message>
        <source>Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.</source>
        <translation>문제 진단을 돕기 위해 각 받아쓰기의 원본 녹음을 로컬에 저장합니다. 디스크를 더 사용합니다.</translation>
    </message>
    <message>
        <source>Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.</source>
        <translation>디버그 오디오는 이 컴퓨터에만 남으며 기록을 지울 때 함께 지워집니다. 녹음 저장을 멈추려면 끄세요.</translation>
    </message>
    <message>
        <source>Manage Data</source>
        <translation>데이터 관리</translation>
    </message>
    <message>
        <source>Export a copy of your history, or remove it entirely.</source>
        <translation>기록의 사본을 내보내거나 모두 삭제합니다.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>기록 내보내기</translation>
    </message>
    <message>
        <source>Save every transcript to a file you control.</source>
        <translation>받아쓴 모든 텍스트를 직접 관리하는 파일로 저장합니다.</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>내보내기 형식</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>모든 기록 지우기</translation>
    </message>
    <message>
        <source>Permanently delete every saved transcript on this computer.</source>
        <translation>이 컴퓨터에 저장된 받아쓴 텍스트를 모두 영구히 삭제합니다.</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>지우기…</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown 파일 (*.md)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>모든 기록을 지울까요?</translation>
    </message>
    <message>
        <source>This permanently deletes every saved transcript on this computer. This can’t be undone.</source>
        <translation>이 컴퓨터에 저장된 받아쓴 텍스트가 모두 영구히 삭제됩니다. 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Clear Everything</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacyViewModel</name>
    <message>
        <source>Forever</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>Transcripts are kept until you delete them.</source>
        <translation>받아쓴 텍스트는 직접 삭제할 때까지 보관됩니다.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <comment>History export format</comment>
        <translation>일반 텍스트</translation>
    </message>
    <message>
        <source>Quenvo History.%1</source>
        <comment>Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)</comment>
        <translation>Quenvo 기록.%1</translation>
    </message>
    <message>
        <source>Couldn’t read the history, so nothing was exported. Try again later.</source>
        <translation>기록을 읽지 못해 아무것도 내보내지 않았습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>There’s no history to export yet.</source>
        <translation>아직 내보낼 기록이 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t convert the history to JSON, so nothing was exported.</source>
        <translation>기록을 JSON으로 변환하지 못해 아무것도 내보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>Export failed; %1 is the system&apos;s description</comment>
        <translation>파일을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>기록을 지웠습니다.</translation>
    </message>
    <message>
        <source>Couldn’t clear the history. Your transcripts are still saved; try again.</source>
        <translation>기록을 지우지 못했습니다. 받아쓴 텍스트는 그대로 저장되어 있습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Stop excluding %1</source>
        <translation>%1 제외 해제</translation>
    </message>
    <message>
        <source>%1, already excluded</source>
        <translation>%1, 이미 제외됨</translation>
    </message>
    <message>
        <source>Exclude %1</source>
        <translation>%1 제외</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A history retention period</extracomment>
        <translation>
            <numerusform>%Ln일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years</source>
        <translation>
            <numerusform>%Ln년</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcripts older than %Ln days are removed automatically.</source>
        <extracomment>Retention help text; the count is the number of days transcripts are kept before automatic removal</extracomment>
        <translation>
            <numerusform>%Ln일이 지난 받아쓴 텍스트는 자동으로 삭제됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save your dictation history (%Ln items).</source>
        <extracomment>File dialog message; the count is the number of history items</extracomment>
        <translation>
            <numerusform>받아쓰기 기록을 저장합니다(%Ln개 항목).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln items.</source>
        <extracomment>After a successful export; the count is the number of items</extracomment>
        <translation>
            <numerusform>%Ln개 항목을 내보냈습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryToolbar</name>
    <message>
        <source>Search transcripts</source>
        <translation>받아쓴 텍스트 검색</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Change how dictations are sorted</source>
        <translation>받아쓰기 정렬 방식 변경</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export the visible dictations to a file</source>
        <translation>표시된 받아쓰기를 파일로 내보내기</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Delete every saved dictation</source>
        <translation>저장된 받아쓰기 모두 삭제</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>모든 기록 지우기</translation>
    </message>
</context>
<context>
    <name>HistoryViewModel</name>
    <message>
        <source>No dictations yet</source>
        <translation>아직 받아쓰기가 없습니다</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>일치하는 항목 없음</translation>
    </message>
    <message>
        <source>Your transcribed dictations will appear here once you start dictating. Everything stays on this computer.</source>
        <translation>받아쓰기를 시작하면 여기에 텍스트가 표시됩니다. 모든 내용은 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>No dictations match “%1”.</source>
        <comment>Empty-state message shown in History when no saved dictations match the current search query</comment>
        <translation>“%1”과(와) 일치하는 받아쓰기가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations</source>
        <translation>
            <numerusform>받아쓰기 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations shown</source>
        <translation>
            <numerusform>받아쓰기 %Ln개 표시 중</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This permanently deletes all %Ln saved dictations from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>이 컴퓨터에 저장된 받아쓰기 %Ln개가 모두 영구히 삭제됩니다. 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindowView</name>
    <message>
        <source>History is off</source>
        <translation>기록이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Quenvo isn&apos;t saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.</source>
        <translation>Quenvo가 받아쓰기를 저장하지 않고 있습니다. 모든 내용은 이 컴퓨터에 남으며, 지금은 아무것도 보관하지 않습니다. 지난 받아쓰기를 여기서 보려면 설정에서 기록을 켜세요.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Opens the History &amp; Privacy settings to turn history on</source>
        <translation>기록 및 개인정보 보호 설정을 열어 기록을 켭니다</translation>
    </message>
</context>
<context>
    <name>HomeViewModel</name>
    <message>
        <source>Quenvo needs Microphone and Accessibility access. Audio stays on this computer.</source>
        <translation>Quenvo에는 마이크와 접근성 권한이 필요합니다. 오디오는 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>Quenvo needs Microphone access. Audio stays on this computer.</source>
        <translation>Quenvo에는 마이크 권한이 필요합니다. 오디오는 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>Quenvo needs Accessibility access to type into other apps.</source>
        <translation>Quenvo가 다른 앱에 입력하려면 접근성 권한이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>HotkeyPresetCard</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>단축키 이름</translation>
    </message>
    <message>
        <source>Activation mode</source>
        <translation>활성화 방식</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>AI 다듬기</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>삽입 방식</translation>
    </message>
</context>
<context>
    <name>HotkeyStep</name>
    <message>
        <source>Your dictation shortcut</source>
        <translation>받아쓰기 단축키</translation>
    </message>
    <message>
        <source>Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>어디서든 이 키 조합을 누르고 있으면 받아쓰기가 시작되고, 떼면 텍스트가 삽입됩니다. 나중에 설정에서 자유롭게 바꾸거나 더 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can change this in Settings → Hotkeys.</source>
        <translation>설정 → 단축키에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>어디서든 이 키 조합을 누르면 받아쓰기가 시작되고, 다시 누르면 텍스트가 삽입됩니다. 나중에 설정에서 자유롭게 바꾸거나 더 추가할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>No primary shortcut configured.</source>
        <translation>기본 단축키가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>취소 키 사용</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add shortcut</source>
        <translation>단축키 추가</translation>
    </message>
    <message>
        <source>No additional shortcuts yet</source>
        <translation>아직 추가 단축키가 없습니다</translation>
    </message>
    <message>
        <source>Add one to dictate, for example, formal email in Spanish with a single key.</source>
        <translation>하나를 추가하면 예를 들어 스페인어 격식체 이메일을 키 하나로 받아쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>JobRow</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>JobRowViewModel</name>
    <message>
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Loading model…</source>
        <translation>모델 불러오는 중…</translation>
    </message>
    <message>
        <source>Downloading file-transcription model %1% · one-time</source>
        <comment>Queue row while the batch model downloads; %1 is the percentage</comment>
        <translation>파일 변환 모델 다운로드 중 %1% · 한 번만</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Queue row of a finished file: duration, then transcription speed</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel and remove</source>
        <translation>취소하고 제거</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>대기열에서 제거</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <comment>Accessible name of a queue row&apos;s cancel button; %1 is the file name</comment>
        <translation>%1 취소</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessible name of a queue row&apos;s remove button; %1 is the file name</comment>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <comment>Accessible name of a queue row&apos;s retry button; %1 is the file name</comment>
        <translation>%1 다시 시도</translation>
    </message>
    <message>
        <source>loading the speech model</source>
        <comment>Screen reader state while the already-downloaded model loads into memory before transcription</comment>
        <translation>음성 모델 불러오는 중</translation>
    </message>
    <message>
        <source>downloading the file-transcription model, %1 percent</source>
        <comment>Screen reader state for the one-time batch model download, with progress percentage</comment>
        <translation>파일 변환 모델 다운로드 중, %1퍼센트</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <comment>Screen reader state: current transcription phase and progress. First arg is the phase name (e.g. Transcribing), second is the percentage.</comment>
        <translation>%1, %2퍼센트</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Screen reader state for a file that failed to transcribe, with the error message</comment>
        <translation>실패, %1</translation>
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
        <translation>클릭하여 새 단축키를 기록합니다. 취소하려면 Esc 키를 누르세요.</translation>
    </message>
</context>
<context>
    <name>LanguageModelSettingsView</name>
    <message>
        <source>Recognition language</source>
        <translation>인식 언어</translation>
    </message>
    <message>
        <source>The English model only transcribes English. Switch to Multilingual above to choose a language.</source>
        <translation>영어 모델은 영어만 받아씁니다. 언어를 고르려면 위에서 다국어로 바꾸세요.</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>마이크 입력 장치</translation>
    </message>
    <message>
        <source>Latency and accuracy</source>
        <translation>지연 시간 및 정확도</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>유휴 시간 제한</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Live speech-to-text while you talk (the global hotkey).</source>
        <translation>말하는 동안 실시간으로 텍스트 변환(전역 단축키).</translation>
    </message>
    <message>
        <source>File transcription</source>
        <translation>파일 받아쓰기</translation>
    </message>
    <message>
        <source>Transcribing audio &amp; video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.</source>
        <translation>파일 받아쓰기에 끌어다 놓은 오디오·동영상 파일을 받아씁니다 — 화자 표시용 타이밍도 만드는 별도 다운로드입니다.</translation>
    </message>
</context>
<context>
    <name>LanguageStep</name>
    <message>
        <source>What will you speak?</source>
        <translation>어떤 언어로 말하시나요?</translation>
    </message>
    <message>
        <source>Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.</source>
        <translation>주로 쓰는 언어를 고르세요. 영어는 가장 빠르고 작은 모델을 사용합니다. 다른 언어를 고르면 다국어 모델로 바뀌며, 설정에서 언제든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>English, fastest model</source>
        <translation>영어, 가장 빠른 모델</translation>
    </message>
    <message>
        <source>Another language, multilingual model</source>
        <translation>다른 언어, 다국어 모델</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>주 언어</translation>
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
        <translation>설정…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Quenvo 종료</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Cancel Dictation</source>
        <translation>받아쓰기 취소</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>파일 받아쓰기…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Quenvo Help</source>
        <translation>Quenvo 도움말</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>이 페이지는 아직 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindowViewModel</name>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Main window status while the selected speech model downloads; integer percent complete</comment>
        <translation>모델 다운로드 중… %1%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>준비 중…</translation>
    </message>
    <message>
        <source>Ready · on-device</source>
        <translation>준비됨 · 온디바이스</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>듣는 중…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>텍스트로 변환 중…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>삽입 중…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
</context>
<context>
    <name>MediaErrorText</name>
    <message>
        <source>The file is damaged.</source>
        <translation>파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>The file ends early: it may not have been copied or downloaded completely.</source>
        <translation>파일이 중간에 끝납니다. 복사나 다운로드가 완전히 끝나지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>The file&apos;s format or codec isn&apos;t supported.</source>
        <translation>이 파일의 형식이나 코덱은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file has no audio stream to transcribe.</source>
        <translation>이 파일에는 받아쓸 오디오 스트림이 없습니다.</translation>
    </message>
</context>
<context>
    <name>MicTestCard</name>
    <message>
        <source>Test your microphone</source>
        <translation>마이크 테스트</translation>
    </message>
</context>
<context>
    <name>ModelDownloadStatus</name>
    <message>
        <source>Repairing…</source>
        <translation>복구하는 중…</translation>
    </message>
    <message>
        <source>Repaired: the model&apos;s files were fetched afresh.</source>
        <translation>복구했습니다. 모델 파일을 새로 가져왔습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair the model: %1</source>
        <translation>모델을 복구할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>ModelManagerRow</name>
    <message>
        <source>On-device</source>
        <translation>온디바이스</translation>
    </message>
    <message>
        <source>Runs fully offline — audio never leaves this computer.</source>
        <translation>완전히 오프라인으로 동작합니다 — 오디오는 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>정확도</translation>
    </message>
    <message>
        <source>Whole-file model with word-level timings for speaker labels.</source>
        <translation>파일 전체용 모델로, 화자 표시를 위해 단어 단위 타이밍을 제공합니다.</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>컴파일 중</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Reveal the downloaded model files in the file manager.</source>
        <translation>다운로드한 모델 파일을 파일 관리자에서 보여 줍니다.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Re-verify and re-download any missing model files.</source>
        <translation>다시 확인하고 빠진 모델 파일을 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ModelSegments</name>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Quenvo에 오신 것을 환영합니다</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go to previous step</source>
        <translation>이전 단계로 이동</translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Speaker diarization</source>
        <translation>화자 구분</translation>
    </message>
    <message>
        <source>Label who spoke when.</source>
        <translation>누가 언제 말했는지 표시합니다.</translation>
    </message>
</context>
<context>
    <name>PerAppProfilesSettingsView</name>
    <message>
        <source>Per-App Profiles</source>
        <translation>앱별 프로필</translation>
    </message>
    <message>
        <source>Override the model, language, insertion and formatting for individual apps.</source>
        <translation>앱마다 모델, 언어, 삽입 방식, 서식을 따로 지정합니다.</translation>
    </message>
    <message>
        <source>Add current app</source>
        <translation>현재 앱 추가</translation>
    </message>
    <message>
        <source>Create a profile for whichever app is frontmost right now.</source>
        <translation>지금 맨 앞에 있는 앱의 프로필을 만듭니다.</translation>
    </message>
    <message>
        <source>Add a profile for the current frontmost app</source>
        <translation>맨 앞에 있는 앱의 프로필 추가</translation>
    </message>
    <message>
        <source>No app profiles yet</source>
        <translation>아직 앱 프로필이 없습니다</translation>
    </message>
    <message>
        <source>Switch to the app you want to customize, then choose “Add current app”.</source>
        <translation>사용자 지정할 앱으로 전환한 뒤 “현재 앱 추가”를 선택하세요.</translation>
    </message>
    <message>
        <source>Any field left on “Inherit” falls back to your global settings or the active shortcut.</source>
        <translation>“상속”으로 둔 항목은 전체 설정이나 현재 단축키의 설정을 따릅니다.</translation>
    </message>
</context>
<context>
    <name>PermissionStep</name>
    <message>
        <source>Insert text</source>
        <translation>텍스트 삽입</translation>
    </message>
    <message>
        <source>Place words at your cursor in any app.</source>
        <translation>어느 앱에서든 커서 위치에 텍스트를 넣습니다.</translation>
    </message>
    <message>
        <source>Global hotkey</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>Trigger dictation from anywhere.</source>
        <translation>어디서든 받아쓰기를 시작합니다.</translation>
    </message>
    <message>
        <source>Ask now</source>
        <translation>지금 요청</translation>
    </message>
    <message>
        <source>Ask GNOME now to let Quenvo paste</source>
        <translation>Quenvo가 붙여넣을 수 있도록 지금 GNOME에 요청</translation>
    </message>
</context>
<context>
    <name>PermissionsCallout</name>
    <message>
        <source>Finish setup to dictate anywhere</source>
        <translation>설정을 마치고 어디서나 받아쓰기</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>설정 마법사 열기</translation>
    </message>
</context>
<context>
    <name>PolishModelCard</name>
    <message>
        <source>Polish model</source>
        <translation>다듬기 모델</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>온디바이스</translation>
    </message>
    <message>
        <source>Runs fully offline once downloaded.</source>
        <translation>다운로드한 뒤에는 완전히 오프라인으로 동작합니다.</translation>
    </message>
    <message>
        <source>AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.</source>
        <translation>AI 다듬기를 이 컴퓨터에서 쓰려면 한 번 다운로드해야 합니다. 다운로드하기 전까지는 위의 빠른 서식 정리가 계속 적용됩니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>PolishSection</name>
    <message>
        <source>AI Polish</source>
        <translation>AI 다듬기</translation>
    </message>
    <message>
        <source>Clean up English transcripts with a private, on-device language model.</source>
        <translation>비공개 온디바이스 언어 모델로 영어 텍스트를 다듬습니다.</translation>
    </message>
    <message>
        <source>Enable AI Polish</source>
        <translation>AI 다듬기 사용</translation>
    </message>
    <message>
        <source>Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.</source>
        <translation>영어 텍스트마다 고쳐 말한 부분을 반영하고, 군말을 없애고, 문장 부호를 바로잡습니다. 영어 전용 — 다른 언어는 그대로 둡니다.</translation>
    </message>
    <message>
        <source>AI Polish isn&apos;t supported on this computer. The fast formatting above still works.</source>
        <translation>이 컴퓨터에서는 AI 다듬기를 지원하지 않습니다. 위의 빠른 서식 정리는 그대로 동작합니다.</translation>
    </message>
    <message>
        <source>AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.</source>
        <translation>AI 다듬기는 영어만 지원합니다. 다른 언어의 받아쓰기에는 대신 위의 빠른 서식 정리가 적용됩니다.</translation>
    </message>
    <message>
        <source>Your current language isn&apos;t English, so Polish will be skipped until you dictate in English.</source>
        <translation>현재 언어가 영어가 아니어서 영어로 받아쓰기 전까지 다듬기를 건너뜁니다.</translation>
    </message>
    <message>
        <source>AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.</source>
        <translation>AI 다듬기는 모델 동작 설정을 따릅니다. 받아쓰기 모델처럼 시작할 때 준비하고 유휴 상태에서 내려갑니다.</translation>
    </message>
    <message>
        <source>AI Polish runs entirely on-device. Your transcripts never leave this computer.</source>
        <translation>AI 다듬기는 모두 기기에서 실행됩니다. 받아쓴 텍스트는 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>데스크톱 포털이 응답하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>PresenceGuard</name>
    <message>
        <source>Hide Quenvo from the taskbar and the tray?</source>
        <translation>Quenvo를 작업 표시줄과 시스템 트레이에서 숨길까요?</translation>
    </message>
    <message>
        <source>With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut keeps working, and opening Quenvo again from your applications menu brings this window back.</source>
        <translation>둘 다 끄면 이 창을 닫은 뒤에는 Quenvo가 어디에도 보이지 않습니다. 받아쓰기 단축키는 계속 동작하며, 애플리케이션 메뉴에서 Quenvo를 다시 열면 이 창이 돌아옵니다.</translation>
    </message>
</context>
<context>
    <name>PresenceWarning</name>
    <message>
        <source>Hide Both</source>
        <translation>둘 다 숨기기</translation>
    </message>
    <message>
        <source>Keep Tray Icon</source>
        <translation>트레이 아이콘 유지</translation>
    </message>
</context>
<context>
    <name>PrimaryShortcutCard</name>
    <message>
        <source>Activation mode</source>
        <translation>활성화 방식</translation>
    </message>
</context>
<context>
    <name>PrivacyBadge</name>
    <message>
        <source>Runs on this processor, on-device and private</source>
        <translation>이 프로세서에서 온디바이스로 비공개 실행</translation>
    </message>
    <message>
        <source>Audio and transcripts never leave this computer — everything runs on this processor.</source>
        <translation>오디오와 받아쓴 텍스트는 이 컴퓨터 밖으로 나가지 않습니다 — 모두 이 프로세서에서 실행됩니다.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
</context>
<context>
    <name>ProfileCard</name>
    <message>
        <source>App name</source>
        <translation>앱 이름</translation>
    </message>
    <message>
        <source>Inherits everything</source>
        <translation>모두 상속</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Recognition checkpoint for this app.</source>
        <translation>이 앱에서 쓸 인식 모델.</translation>
    </message>
    <message>
        <source>Model override</source>
        <translation>모델 개별 지정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Only used by the multilingual model.</source>
        <translation>다국어 모델에서만 사용합니다.</translation>
    </message>
    <message>
        <source>Language override</source>
        <translation>언어 개별 지정</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>입력 방식</translation>
    </message>
    <message>
        <source>How text reaches this app.</source>
        <translation>텍스트를 이 앱에 넣는 방식.</translation>
    </message>
    <message>
        <source>Insert mode override</source>
        <translation>입력 방식 개별 지정</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>AI 다듬기</translation>
    </message>
    <message>
        <source>Whether clean-up runs after dictation in this app.</source>
        <translation>이 앱에서 받아쓰기 후 정리를 할지 여부.</translation>
    </message>
    <message>
        <source>Polish override</source>
        <translation>다듬기 개별 지정</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>사용자 지정 서식</translation>
    </message>
</context>
<context>
    <name>Quenvo</name>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Dismiss error</source>
        <translation>오류 닫기</translation>
    </message>
    <message>
        <source>Made with love in Orvesk</source>
        <translation>Orvesk에서 정성껏 만들었습니다</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>일반 텍스트</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>A few quick steps and you&apos;re dictating anywhere.</source>
        <translation>몇 단계만 거치면 어디서나 받아쓰기를 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>평균 WPM</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>절약한 시간</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>입력 장치</translation>
    </message>
    <message>
        <source>Which microphone to record from. “System default” follows your desktop&apos;s sound settings.</source>
        <translation>녹음에 사용할 마이크입니다. “시스템 기본값”은 데스크톱의 사운드 설정을 따릅니다.</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>음성 활동 감지</translation>
    </message>
    <message>
        <source>Enable VAD</source>
        <translation>VAD 사용</translation>
    </message>
    <message>
        <source>Detect when you&apos;ve stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).</source>
        <translation>말이 끝났는지 감지합니다 — 잠시 멈추면 받아쓰기를 자동으로 끝내는 데 쓰입니다(아래 “무음 시 자동 중지” 참고).</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>민감도</translation>
    </message>
    <message>
        <source>Threshold for treating audio as speech. Higher is stricter.</source>
        <translation>소리를 음성으로 판단하는 임계값입니다. 높을수록 엄격합니다.</translation>
    </message>
    <message>
        <source>Auto-stop on silence</source>
        <translation>무음 시 자동 중지</translation>
    </message>
    <message>
        <source>Finish the dictation automatically after a pause (toggle hotkeys only).</source>
        <translation>잠시 멈추면 받아쓰기를 자동으로 끝냅니다(전환 방식 단축키만).</translation>
    </message>
    <message>
        <source>Silence before stopping</source>
        <translation>중지 전 무음 시간</translation>
    </message>
    <message>
        <source>How long to wait after speech ends.</source>
        <translation>말이 끝난 뒤 기다리는 시간.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>로그 수준</translation>
    </message>
    <message>
        <source>More detail helps troubleshoot, but writes more to the log.</source>
        <translation>자세할수록 문제 해결에 도움이 되지만 로그에 더 많이 기록합니다.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>Save an on-device text summary of your settings and status. No audio or transcripts are included.</source>
        <translation>설정과 상태를 요약한 텍스트를 기기에 저장합니다. 오디오나 받아쓴 텍스트는 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지 관리</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>모델 복구</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>기본값으로 초기화</translation>
    </message>
    <message>
        <source>Restore every Quenvo setting to its original value. This can&apos;t be undone.</source>
        <translation>Quenvo의 모든 설정을 원래 값으로 되돌립니다. 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>표시 언어</translation>
    </message>
    <message>
        <source>The language Quenvo&apos;s interface uses. Changing it relaunches the app.</source>
        <translation>Quenvo 화면에 쓰는 언어입니다. 바꾸면 앱이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Startup &amp; Behavior</source>
        <translation>시작 및 동작</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Open Quenvo automatically when you sign in.</source>
        <translation>로그인하면 Quenvo를 자동으로 엽니다.</translation>
    </message>
    <message>
        <source>Show taskbar icon</source>
        <translation>작업 표시줄 아이콘 표시</translation>
    </message>
    <message>
        <source>Keep Quenvo in the taskbar as well as the tray.</source>
        <translation>시스템 트레이와 함께 작업 표시줄에도 Quenvo를 표시합니다.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>소리 재생</translation>
    </message>
    <message>
        <source>A subtle chime when a transcript is inserted, and a soft cue when you cancel.</source>
        <translation>텍스트를 삽입하면 은은한 알림음이, 취소하면 부드러운 신호음이 납니다.</translation>
    </message>
    <message>
        <source>Animate tray icon</source>
        <translation>트레이 아이콘 애니메이션</translation>
    </message>
    <message>
        <source>Pulse the tray icon while listening.</source>
        <translation>듣는 동안 트레이 아이콘이 깜박입니다.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>On-screen HUD</source>
        <translation>플로팅 표시</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Where the live dictation HUD appears.</source>
        <translation>받아쓰기 중 플로팅 표시가 나타나는 위치.</translation>
    </message>
    <message>
        <source>Show waveform</source>
        <translation>파형 표시</translation>
    </message>
    <message>
        <source>Display a live audio meter in the HUD while listening.</source>
        <translation>듣는 동안 플로팅 표시에 실시간 오디오 미터를 보여 줍니다.</translation>
    </message>
    <message>
        <source>Default Dictation</source>
        <translation>기본 받아쓰기</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>입력 방식</translation>
    </message>
    <message>
        <source>How transcribed text reaches the focused app, unless a preset overrides it.</source>
        <translation>단축키에서 따로 지정하지 않으면 받아쓴 텍스트를 포커스된 앱에 넣는 방식.</translation>
    </message>
    <message>
        <source>Can&apos;t read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.</source>
        <comment>Error shown when a dropped/opened file has an unsupported format. The placeholder is the file extension, e.g. txt.</comment>
        <translation>이 파일 형식(.%1)은 읽을 수 없습니다. WAV, M4A, MP3, MP4, MOV를 사용해 보세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t decode the audio: %1</source>
        <comment>Error shown when the audio file can&apos;t be decoded. The placeholder is the underlying error message.</comment>
        <translation>오디오를 디코딩하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the transcription model: %1</source>
        <comment>Error shown when the transcription model fails to load. The placeholder is the underlying error message.</comment>
        <translation>받아쓰기 모델을 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error shown when transcription fails. The placeholder is the underlying error message.</comment>
        <translation>받아쓰기 실패: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the %1 model: %2</source>
        <comment>Error banner shown when an on-device model fails to load during warm-up. First arg is the model name, second is the underlying error description.</comment>
        <translation>%1 모델을 불러오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>The download did not complete.</source>
        <comment>Fallback detail when a model download ends in an unexpected state.</comment>
        <translation>다운로드가 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the %1 model: %2</source>
        <comment>Error banner shown when a model download fails before warm-up. First arg is the model name, second is the failure detail.</comment>
        <translation>%1 모델을 다운로드하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Dictate</source>
        <comment>Sidebar section — main dictation screen</comment>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>History</source>
        <comment>Sidebar section — past transcripts</comment>
        <translation>기록</translation>
    </message>
    <message>
        <source>Transcribe File</source>
        <comment>Sidebar section — transcribe an audio file</comment>
        <translation>파일 받아쓰기</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings section — general</comment>
        <translation>일반</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <comment>Settings section — keyboard shortcuts</comment>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Language &amp; Model</source>
        <comment>Settings section — recognition language and model</comment>
        <translation>언어 및 모델</translation>
    </message>
    <message>
        <source>Text &amp; Formatting</source>
        <comment>Settings section — text formatting and AI Polish</comment>
        <translation>텍스트 및 서식</translation>
    </message>
    <message>
        <source>Vocabulary &amp; Snippets</source>
        <comment>Settings section — custom words and snippet expansions</comment>
        <translation>어휘 및 스니펫</translation>
    </message>
    <message>
        <source>Per-App Profiles</source>
        <comment>Settings section — per-application overrides</comment>
        <translation>앱별 프로필</translation>
    </message>
    <message>
        <source>History &amp; Privacy</source>
        <comment>Settings section — history retention and privacy</comment>
        <translation>기록 및 개인정보 보호</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>Settings section — advanced options</comment>
        <translation>고급</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings section — about the app</comment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Violet</source>
        <comment>Accent theme name — violet (default)</comment>
        <translation>바이올렛</translation>
    </message>
    <message>
        <source>Ocean</source>
        <comment>Accent theme name — blue</comment>
        <translation>오션</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Accent theme name — teal/cyan</comment>
        <translation>틸</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Accent theme name — green</comment>
        <translation>포레스트</translation>
    </message>
    <message>
        <source>Rose</source>
        <comment>Accent theme name — pink/rose</comment>
        <translation>로즈</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Accent theme name — neutral gray</comment>
        <translation>그래파이트</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <comment>Hotkey activation — push-to-talk</comment>
        <translation>누르고 말하기</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Hotkey activation — press once on/off</comment>
        <translation>전환</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <comment>HUD position</comment>
        <translation>아래 가운데</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>HUD position</comment>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>HUD position</comment>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Top center</source>
        <comment>HUD position</comment>
        <translation>위 가운데</translation>
    </message>
    <message>
        <source>Near cursor</source>
        <comment>HUD position</comment>
        <translation>커서 근처</translation>
    </message>
    <message>
        <source>Insert at cursor</source>
        <comment>Insert mode — type text at the caret</comment>
        <translation>커서 위치에 삽입</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <comment>Insert mode — put text on the clipboard</comment>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Insert &amp; copy</source>
        <comment>Insert mode — insert at cursor and copy</comment>
        <translation>삽입 및 복사</translation>
    </message>
    <message>
        <source>English (US)</source>
        <comment>Dictation language name</comment>
        <translation>영어(미국)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <comment>Dictation language name</comment>
        <translation>영어(영국)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Dictation language name</comment>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Spanish (US)</source>
        <comment>Dictation language name</comment>
        <translation>스페인어(미국)</translation>
    </message>
    <message>
        <source>French</source>
        <comment>Dictation language name</comment>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>French (Canada)</source>
        <comment>Dictation language name</comment>
        <translation>프랑스어(캐나다)</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>Dictation language name</comment>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <comment>Dictation language name</comment>
        <translation>포르투갈어(브라질)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <comment>Dictation language name</comment>
        <translation>포르투갈어(포르투갈)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>Dictation language name</comment>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Dictation language name</comment>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>Dictation language name</comment>
        <translation>튀르키예어</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>Dictation language name</comment>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>Dictation language name</comment>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Hindi</source>
        <comment>Dictation language name</comment>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>Dictation language name</comment>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>Dictation language name</comment>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>Dictation language name</comment>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <comment>Dictation language name</comment>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>Dictation language name — the Polish language</comment>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <comment>Dictation language name</comment>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>Dictation language name</comment>
        <translation>체코어</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <comment>Dictation language name</comment>
        <translation>노르웨이어</translation>
    </message>
    <message>
        <source>Danish</source>
        <comment>Dictation language name</comment>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>Dictation language name</comment>
        <translation>불가리아어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <comment>Dictation language name</comment>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>Croatian</source>
        <comment>Dictation language name</comment>
        <translation>크로아티아어</translation>
    </message>
    <message>
        <source>Slovak</source>
        <comment>Dictation language name</comment>
        <translation>슬로바키아어</translation>
    </message>
    <message>
        <source>Chinese (Mandarin)</source>
        <comment>Dictation language name</comment>
        <translation>중국어(표준어)</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <comment>Dictation language name</comment>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>Dictation language name</comment>
        <translation>루마니아어</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>Dictation language name</comment>
        <translation>에스토니아어</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <comment>Dictation language picker — automatically detect the spoken language</comment>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Turbo</source>
        <comment>Latency preset — fastest</comment>
        <translation>터보</translation>
    </message>
    <message>
        <source>Balanced</source>
        <comment>Latency preset — middle</comment>
        <translation>균형</translation>
    </message>
    <message>
        <source>Accurate</source>
        <comment>Latency preset — most accurate</comment>
        <translation>정확</translation>
    </message>
    <message>
        <source>Snappiest · lowest latency</source>
        <comment>Turbo latency preset detail</comment>
        <translation>가장 빠름 · 지연 최소</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Balanced latency preset detail</comment>
        <translation>권장</translation>
    </message>
    <message>
        <source>Most accurate · slightly laggier</source>
        <comment>Accurate latency preset detail</comment>
        <translation>가장 정확 · 약간 느림</translation>
    </message>
    <message>
        <source>English (fast)</source>
        <comment>ASR model picker option — English-only model</comment>
        <translation>영어(빠름)</translation>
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
        <translation>영어 전용 · 낮은 지연 · 작은 다운로드</translation>
    </message>
    <message>
        <source>Larger download · slightly higher latency</source>
        <comment>Multilingual model tradeoffs blurb</comment>
        <translation>큰 다운로드 · 약간 높은 지연</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Permission name — must match the desktop settings&apos; name for it</comment>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>입력 모니터링</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>AI Polish (text refine/clean-up) state — disabled</comment>
        <translation>끔</translation>
    </message>
    <message>
        <source>On</source>
        <comment>AI Polish (text refine/clean-up) state — enabled</comment>
        <translation>켬</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>소스 코드</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Speech recognition on this computer, by Carnegie Mellon University.</source>
        <translation>이 컴퓨터에서 동작하는 음성 인식. 카네기 멜런 대학교 제작.</translation>
    </message>
    <message>
        <source>The US English acoustic model and pronunciation dictionary.</source>
        <translation>미국 영어 음향 모델과 발음 사전.</translation>
    </message>
    <message>
        <source>Voice-activity detection that ends a dictation after silence.</source>
        <translation>무음이 이어지면 받아쓰기를 끝내는 음성 활동 감지.</translation>
    </message>
    <message>
        <source>Runs the voice-activity model.</source>
        <translation>음성 활동 모델을 실행합니다.</translation>
    </message>
    <message>
        <source>Runs the AI Polish language model on this computer.</source>
        <translation>AI 다듬기 언어 모델을 이 컴퓨터에서 실행합니다.</translation>
    </message>
    <message>
        <source>The language model AI Polish downloads when you turn it on.</source>
        <translation>AI 다듬기를 켜면 다운로드하는 언어 모델.</translation>
    </message>
    <message>
        <source>Model card</source>
        <translation>모델 카드</translation>
    </message>
    <message>
        <source>The windows, pages and controls.</source>
        <translation>창, 페이지, 컨트롤.</translation>
    </message>
    <message>
        <source>Coroutines on the Qt event loop.</source>
        <translation>Qt 이벤트 루프의 코루틴.</translation>
    </message>
    <message>
        <source>Decodes the audio and video files you transcribe.</source>
        <translation>받아쓸 오디오 및 동영상 파일을 디코딩합니다.</translation>
    </message>
    <message>
        <source>Keeps your dictation history.</source>
        <translation>받아쓰기 기록을 보관합니다.</translation>
    </message>
    <message>
        <source>Text rules and number formatting for every language.</source>
        <translation>모든 언어의 텍스트 규칙과 숫자 서식.</translation>
    </message>
    <message>
        <source>Tells whether a text is English before AI Polish rewrites it.</source>
        <translation>AI 다듬기가 다시 쓰기 전에 텍스트가 영어인지 판별합니다.</translation>
    </message>
    <message>
        <source>Microphone capture, cue sounds and playback.</source>
        <translation>마이크 녹음, 신호음, 재생.</translation>
    </message>
    <message>
        <source>Reads and writes kept recordings.</source>
        <translation>보관된 녹음을 읽고 씁니다.</translation>
    </message>
    <message>
        <source>Resamples audio for the speech models.</source>
        <translation>음성 모델에 맞게 오디오를 리샘플링합니다.</translation>
    </message>
    <message>
        <source>Downloads models and reads the release feed.</source>
        <translation>모델을 다운로드하고 릴리스 피드를 읽습니다.</translation>
    </message>
    <message>
        <source>Recognises password fields so Quenvo never types into them.</source>
        <translation>암호 입력란을 알아보고 Quenvo가 그곳에 입력하지 않게 합니다.</translation>
    </message>
    <message>
        <source>Global shortcuts and the paste into other applications.</source>
        <translation>전역 단축키와 다른 애플리케이션으로 붙여넣기.</translation>
    </message>
    <message>
        <source>The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings.</source>
        <translation>접근성 라이브러리의 기반이 되는 객체 시스템과 GNOME의 키보드 단축키 설정.</translation>
    </message>
    <message>
        <source>Reads and writes settings and exports.</source>
        <translation>설정과 내보낸 파일을 읽고 씁니다.</translation>
    </message>
    <message>
        <source>The interface&apos;s typeface.</source>
        <translation>화면 서체.</translation>
    </message>
    <message>
        <source>The interface&apos;s symbols.</source>
        <translation>화면 기호.</translation>
    </message>
    <message>
        <source> and </source>
        <comment>Joins licence names in an acknowledgement&apos;s accessibility label</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1, licensed under %2</source>
        <comment>Accessibility label of an acknowledgement: the work, then its licences</comment>
        <translation>%1, %2 라이선스</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <comment>Transcription phase: decoding the file to audio before recognition</comment>
        <translation>오디오 준비 중</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <comment>Transcription phase: the speech-recognition pass</comment>
        <translation>텍스트로 변환 중</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <comment>Transcription phase: speaker diarization</comment>
        <translation>화자 식별 중</translation>
    </message>
    <message>
        <source>%1× real-time</source>
        <comment>Transcription speed shown as a multiple of real-time playback, e.g. 3.2× real-time</comment>
        <translation>실시간의 %1배</translation>
    </message>
    <message>
        <source>Allow the microphone</source>
        <translation>마이크 허용</translation>
    </message>
    <message>
        <source>So Quenvo can hear you. Audio never leaves this computer.</source>
        <translation>Quenvo가 목소리를 들을 수 있게 합니다. 오디오는 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>접근성 허용</translation>
    </message>
    <message>
        <source>To insert text and detect your global shortcut.</source>
        <translation>텍스트를 삽입하고 전역 단축키를 감지하는 데 필요합니다.</translation>
    </message>
    <message>
        <source>Download the model</source>
        <translation>모델 다운로드</translation>
    </message>
    <message>
        <source>Try your first dictation</source>
        <translation>첫 받아쓰기 해 보기</translation>
    </message>
    <message>
        <source>Focus any text field, press your shortcut, and speak.</source>
        <translation>아무 텍스트 입력란에 포커스를 두고 단축키를 누른 뒤 말하세요.</translation>
    </message>
    <message>
        <source>%1 runs locally on this processor.</source>
        <comment>%1 is the speech model&apos;s name; the model runs on this computer, not online</comment>
        <translation>%1은(는) 이 프로세서에서 로컬로 실행됩니다.</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>Dictation status word</comment>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Dictation status word</comment>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>듣는 중…</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>언제든 준비됨</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>받아쓰기 시작</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>받아쓰기 중지</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>받아쓰기 시작</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>단축키 %1</translation>
    </message>
    <message>
        <source>to start and stop</source>
        <translation>로 시작 및 중지</translation>
    </message>
    <message>
        <source>and hold to talk</source>
        <translation>누른 채로 말하기</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>Time saved, in seconds; %1 is a count of seconds (abbreviated)</comment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Time saved, in minutes; %1 is a count of minutes (abbreviated)</comment>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>Time saved, in hours; %1 is a count of hours (abbreviated, one decimal)</comment>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The English speech model, short label</comment>
        <translation>영어</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <comment>The multilingual speech model, short label</comment>
        <translation>다국어</translation>
    </message>
    <message>
        <source>Speak — the bar should move.</source>
        <translation>말해 보세요 — 막대가 움직여야 합니다.</translation>
    </message>
    <message>
        <source>Confirm Quenvo can hear you before dictating.</source>
        <translation>받아쓰기 전에 Quenvo가 목소리를 듣는지 확인합니다.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <comment>Word count of a recent dictation</comment>
        <translation>
            <numerusform>%Ln단어</numerusform>
        </translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>다듬는 중</translation>
    </message>
    <message>
        <source>Warming up</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>텍스트로 변환 중</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>삽입 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name</comment>
        <translation>영어</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>모델 준비 중…</translation>
    </message>
    <message>
        <source>Listening…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>듣는 중…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>텍스트로 변환 중…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>삽입 중…</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Accessibility value of an empty transcript</comment>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Cancel dictation</source>
        <extracomment>HUD button</extracomment>
        <translation>받아쓰기 취소</translation>
    </message>
    <message>
        <source>Stop and insert</source>
        <extracomment>HUD button</extracomment>
        <translation>중지하고 삽입</translation>
    </message>
    <message>
        <source>Language %1</source>
        <comment>HUD language chip, accessibility label</comment>
        <translation>언어 %1</translation>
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
        <translation>설정</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <comment>Model download status in diagnostics; %1 is the percent complete</comment>
        <translation>다운로드 중 %1%</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <comment>Model download failure status in diagnostics; %1 is the error message</comment>
        <translation>실패(%1)</translation>
    </message>
    <message>
        <source>Capitalize sentence starts and the word “I”.</source>
        <translation>문장의 첫 글자와 영어 단어 “I”를 대문자로 씁니다.</translation>
    </message>
    <message>
        <source>Tidy spacing around commas, periods and quotes.</source>
        <translation>쉼표, 마침표, 따옴표 주변의 띄어쓰기를 정리합니다.</translation>
    </message>
    <message>
        <source>Convert spoken numbers to digits where it reads better.</source>
        <translation>읽기 편한 경우 말한 숫자를 아라비아 숫자로 바꿉니다.</translation>
    </message>
    <message>
        <source>Drop “um”, “uh” and similar disfluencies.</source>
        <translation>“음”, “어” 같은 군말을 없앱니다.</translation>
    </message>
    <message>
        <source>Actual size on disk.</source>
        <translation>디스크의 실제 크기.</translation>
    </message>
    <message>
        <source>Approximate download size.</source>
        <translation>대략적인 다운로드 크기.</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Polish model chip; the value is the whole percent done</comment>
        <translation>다운로드 중 %1%</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>다운로드 안 됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <comment>Polish model download; the values are the whole percent done and the approximate size</comment>
        <translation>%2 중 %1%</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Remove profile for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>%1 프로필 제거</translation>
    </message>
    <message>
        <source>Use custom formatting for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>%1에 사용자 지정 서식 사용</translation>
    </message>
    <message>
        <source>Inherit</source>
        <comment>Profile override picker — use the global setting</comment>
        <translation>상속</translation>
    </message>
    <message>
        <source>Smart capitalization</source>
        <translation>스마트 대문자</translation>
    </message>
    <message>
        <source>Punctuation clean-up</source>
        <translation>문장 부호 정리</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>숫자 서식</translation>
    </message>
    <message>
        <source>Filler-word removal</source>
        <translation>군말 제거</translation>
    </message>
    <message>
        <source>Inherits all global settings</source>
        <translation>전체 설정을 모두 상속</translation>
    </message>
    <message>
        <source>Overrides: %1</source>
        <comment>The list of overridden settings of an app profile</comment>
        <translation>개별 지정: %1</translation>
    </message>
    <message>
        <source>Custom — %1</source>
        <comment>Summary of which custom formatting passes are enabled for an app profile; the value is a list of enabled pass names</comment>
        <translation>사용자 지정 — %1</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <comment>Default label for an identified speaker in diarized transcription. The placeholder is the speaker number, e.g. Speaker 1.</comment>
        <translation>화자 %1</translation>
    </message>
    <message>
        <source>The %1 model files are missing and could not be downloaded.</source>
        <comment>Error shown when a model&apos;s files could not be downloaded. %@ is the latency preset&apos;s display name.</comment>
        <translation>%1 모델 파일이 없고 다운로드할 수도 없었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual (%Ln languages)</source>
        <comment>ASR model picker option — multilingual model</comment>
        <translation>
            <numerusform>다국어(%Ln개 언어)</numerusform>
        </translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Fastest, smallest model. Lowest latency.</source>
        <translation>가장 빠르고 작은 모델. 지연도 가장 적습니다.</translation>
    </message>
    <message>
        <source>Another language</source>
        <translation>다른 언어</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>주 언어</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>온디바이스</translation>
    </message>
    <message>
        <source>About %1 MB · %2</source>
        <comment>Model size in megabytes, then the model&apos;s trade-offs</comment>
        <translation>약 %1MB · %2</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <comment>Model download state</comment>
        <translation>다운로드 안 됨</translation>
    </message>
    <message>
        <source>Downloading</source>
        <comment>Model download state</comment>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model download state</comment>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Model download state</comment>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Model download state</comment>
        <translation>실패</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Whole download percentage</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Downloading model, %1 percent</source>
        <translation>모델 다운로드 중, %1퍼센트</translation>
    </message>
    <message>
        <source>Dictation shortcut: %1</source>
        <translation>받아쓰기 단축키: %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>Onboarding step short title</comment>
        <translation>환영</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Onboarding step short title</comment>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Onboarding step short title</comment>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Onboarding step short title</comment>
        <translation>언어</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <comment>Onboarding step short title</comment>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>Onboarding step short title</comment>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Try it</source>
        <comment>Onboarding step short title</comment>
        <translation>해 보기</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Onboarding step counter, after the step number</comment>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Step %1 of %2, %3</source>
        <translation>%2단계 중 %1단계, %3</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>%2단계 중 %1단계: %3</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>받아쓰기 시작</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>나중에 하기</translation>
    </message>
    <message>
        <source>Finish setup and start using Quenvo</source>
        <translation>설정을 마치고 Quenvo 사용 시작</translation>
    </message>
    <message>
        <source>Continue to next step</source>
        <translation>다음 단계로 계속</translation>
    </message>
    <message>
        <source>Skip this step and continue</source>
        <translation>이 단계를 건너뛰고 계속</translation>
    </message>
    <message>
        <source>Dictation needs microphone access</source>
        <translation>받아쓰기에는 마이크 권한이 필요합니다</translation>
    </message>
    <message>
        <source>Text won&apos;t insert without Accessibility</source>
        <translation>접근성 권한이 없으면 텍스트를 삽입할 수 없습니다</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>접근성 사용</translation>
    </message>
    <message>
        <source>To hear and transcribe your speech. Audio never leaves this computer.</source>
        <comment>Why microphone access is needed</comment>
        <translation>목소리를 듣고 받아쓰는 데 필요합니다. 오디오는 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you&apos;re using, and to listen for your global hotkey from anywhere.</source>
        <translation>Quenvo는 접근성 권한을 두 가지에 사용합니다. 사용 중인 앱에 받아쓴 텍스트를 입력하고, 어디서든 전역 단축키를 감지하는 데 씁니다.</translation>
    </message>
    <message>
        <source>Microphone access</source>
        <translation>마이크 권한</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>접근성 권한</translation>
    </message>
    <message>
        <source>Granted</source>
        <comment>Permission status</comment>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>No sound server</source>
        <comment>Permission status</comment>
        <translation>사운드 서버 없음</translation>
    </message>
    <message>
        <source>Denied</source>
        <comment>Permission status</comment>
        <translation>거부됨</translation>
    </message>
    <message>
        <source>Not yet granted</source>
        <comment>Permission status</comment>
        <translation>아직 허용 안 됨</translation>
    </message>
    <message>
        <source>No microphone</source>
        <comment>Permission status</comment>
        <translation>마이크 없음</translation>
    </message>
    <message>
        <source>Restricted</source>
        <comment>Permission status</comment>
        <translation>제한됨</translation>
    </message>
    <message>
        <source>Permission status: %1</source>
        <translation>권한 상태: %1</translation>
    </message>
    <message>
        <source>Microphone access granted — you&apos;re all set.</source>
        <translation>마이크 권한이 허용되었습니다 — 준비가 끝났습니다.</translation>
    </message>
    <message>
        <source>Accessibility enabled — Quenvo can type for you.</source>
        <translation>접근성이 켜졌습니다 — Quenvo가 대신 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>요청 중…</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>마이크 허용</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>권한 요청</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>접근성 설정 열기</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>사운드 설정 열기</translation>
    </message>
    <message>
        <source>No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or “pulseaudio --start”), then come back here.</source>
        <translation>실행 중인 사운드 서버가 없습니다. “systemctl --user start pipewire-pulse”(또는 “pulseaudio --start”)로 시작한 뒤 여기로 돌아오세요.</translation>
    </message>
    <message>
        <source>Your sound server lists no microphone. Plug one in or turn it on in your desktop&apos;s sound settings, then come back here.</source>
        <translation>사운드 서버에 마이크가 없습니다. 마이크를 연결하거나 데스크톱의 사운드 설정에서 켠 뒤 여기로 돌아오세요.</translation>
    </message>
    <message>
        <source>If the status stays off, turn on assistive technologies in your desktop&apos;s accessibility settings. The status above updates automatically once you do.</source>
        <translation>상태가 계속 꺼져 있으면 데스크톱의 접근성 설정에서 보조 기술을 켜세요. 켜면 위의 상태가 자동으로 바뀝니다.</translation>
    </message>
    <message>
        <source>Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session on your login screen.</source>
        <translation>전역 단축키에는 X11 세션이 필요한데 이 세션은 제공하지 않습니다. 로그인 화면에서 “X11” 또는 “Xorg” 세션을 선택하세요.</translation>
    </message>
    <message>
        <source>Hold %1 and speak into the box below</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>%1 키를 누른 채 아래 칸에 말하세요</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <translation>모델 준비 중…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>텍스트로 변환 중…</translation>
    </message>
    <message>
        <source>Listening… keep speaking, then release the key.</source>
        <translation>듣는 중… 계속 말한 다음 키를 떼세요.</translation>
    </message>
    <message>
        <source>Ready when you are.</source>
        <translation>언제든 준비됨.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Pick the speech engine. Only one checkpoint is ever loaded at a time.</source>
        <translation>음성 엔진을 고르세요. 한 번에 하나의 모델만 불러옵니다.</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>인식 언어</translation>
    </message>
    <message>
        <source>Latency &amp; accuracy</source>
        <translation>지연 시간 및 정확도</translation>
    </message>
    <message>
        <source>Trade response speed for transcription accuracy.</source>
        <translation>응답 속도와 받아쓰기 정확도 사이의 균형을 정합니다.</translation>
    </message>
    <message>
        <source>Model behavior</source>
        <translation>모델 동작</translation>
    </message>
    <message>
        <source>Warm up on launch</source>
        <translation>시작할 때 준비</translation>
    </message>
    <message>
        <source>Load the active model at startup so your first dictation is instant.</source>
        <translation>시작할 때 사용 중인 모델을 불러와 첫 받아쓰기를 바로 시작할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Unload when idle</source>
        <translation>유휴 시 내리기</translation>
    </message>
    <message>
        <source>Free memory by releasing the model after a period of inactivity.</source>
        <translation>일정 시간 사용하지 않으면 모델을 내려 메모리를 확보합니다.</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>유휴 시간 제한</translation>
    </message>
    <message>
        <source>Minutes of inactivity before the model is unloaded.</source>
        <translation>모델을 내리기 전까지 사용하지 않은 시간(분).</translation>
    </message>
    <message>
        <source>Model manager</source>
        <translation>모델 관리자</translation>
    </message>
    <message>
        <source>Models download once and run fully on-device — audio never leaves this computer.</source>
        <translation>모델은 한 번 다운로드하면 완전히 기기에서 실행됩니다 — 오디오는 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>The %1 model isn&apos;t downloaded yet — downloading it now. Watch the progress in Settings → Language &amp; Model and try again once it&apos;s ready.</source>
        <comment>Error banner when dictation starts before the speech model was downloaded. %1 is the model name.</comment>
        <translation>%1 모델이 아직 다운로드되지 않아 지금 다운로드하고 있습니다. 설정 → 언어 및 모델에서 진행 상황을 확인하고 준비되면 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the %1 model: %2</source>
        <comment>Error banner shown when the on-device speech model fails to initialize. First arg is the model name, second is the underlying error description.</comment>
        <translation>%1 모델을 준비하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when finishing a dictation session fails after live text was shown. Arg is the underlying error description.</comment>
        <translation>받아쓰기 실패: %1 지금까지 표시된 텍스트는 클립보드에 있습니다 — Ctrl+V로 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error banner shown when finishing a dictation session fails. Arg is the underlying error description.</comment>
        <translation>받아쓰기 실패: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when text could not be inserted into the target app. First arg is the app name, second is the failure reason.</comment>
        <translation>%1에 삽입하지 못했습니다(%2). 텍스트는 클립보드에 있습니다 — Ctrl+V로 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2).</source>
        <comment>Error banner shown when text could neither be inserted into the target app nor put on the clipboard. First arg is the app name, second is the failure reason.</comment>
        <translation>%1에 삽입하지 못했습니다(%2).</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a live dictation session hits an engine error. Arg is the error message.</comment>
        <translation>받아쓰기 오류: %1</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a mid-session engine error occurs without an active session. Arg is the error message.</comment>
        <translation>받아쓰기 오류: %1</translation>
    </message>
    <message>
        <source>The model is still downloading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: its files are being downloaded or prepared.</comment>
        <translation>모델을 아직 다운로드하고 있습니다.</translation>
    </message>
    <message>
        <source>The model is loading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: the model is being loaded into memory.</comment>
        <translation>모델을 불러오고 있습니다.</translation>
    </message>
    <message>
        <source>The model is in use by the dictation running now.</source>
        <comment>Why a model&apos;s Delete button is unavailable: a dictation is using the model.</comment>
        <translation>지금 진행 중인 받아쓰기가 이 모델을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the %1 model: %2</source>
        <comment>Error banner when a model can&apos;t be deleted now. %1 is the model name, %2 the reason.</comment>
        <translation>%1 모델을 삭제하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>영어 전용 모델</translation>
    </message>
    <message>
        <source>Choose the language you speak.</source>
        <comment>Help under the recognition language; this recogniser can&apos;t detect the language by itself</comment>
        <translation>말하는 언어를 고르세요.</translation>
    </message>
    <message>
        <source>Switch to the multilingual model to change the language</source>
        <translation>언어를 바꾸려면 다국어 모델로 전환하세요</translation>
    </message>
    <message>
        <source>Select the language for the multilingual model</source>
        <translation>다국어 모델의 언어 선택</translation>
    </message>
    <message>
        <source>%1 ms chunk</source>
        <comment>Latency preset chip; audio chunk size in milliseconds</comment>
        <translation>%1ms 단위</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Idle timeout in minutes</comment>
        <translation>%1분</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <comment>Approximate model download size in megabytes</comment>
        <translation>약 %1MB</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model download progress chip; integer percent complete</comment>
        <translation>다운로드 중 %1%</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>컴파일 중</translation>
    </message>
    <message>
        <source>%1 of ≈ %2 MB</source>
        <comment>Download progress caption: percent done of the approximate size</comment>
        <translation>약 %2MB 중 %1</translation>
    </message>
    <message>
        <source>downloading, %1 percent</source>
        <comment>Accessibility status; download progress percent</comment>
        <translation>다운로드 중, %1퍼센트</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Accessibility status; %1 is why the model failed</comment>
        <translation>실패, %1</translation>
    </message>
    <message>
        <source>not downloaded, approximately %1 megabytes</source>
        <comment>Accessibility status; model not downloaded, approximate size in megabytes</comment>
        <translation>다운로드 안 됨, 약 %1메가바이트</translation>
    </message>
    <message>
        <source>compiling</source>
        <comment>Accessibility status of a model</comment>
        <translation>컴파일 중</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>Accessibility status of a model</comment>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model card pill while a downloaded checkpoint is compiled/verified</comment>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model card pill while its checkpoint downloads; integer percent complete</comment>
        <translation>다운로드 중 %1%</translation>
    </message>
    <message>
        <source>Warming</source>
        <comment>Model card pill while an on-disk model loads into memory</comment>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Loaded</source>
        <comment>Model card pill when the engine confirms this model is resident</comment>
        <translation>불러옴</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <comment>Model card hint when no such model can be downloaded</comment>
        <translation>아직 사용할 수 없음</translation>
    </message>
    <message>
        <source>≈ %1 MB download</source>
        <comment>Model card hint when the checkpoint isn&apos;t downloaded yet; approximate size in megabytes</comment>
        <translation>약 %1MB 다운로드</translation>
    </message>
    <message>
        <source>file transcription</source>
        <comment>Which model a button acts on</comment>
        <translation>파일 받아쓰기</translation>
    </message>
    <message>
        <source>dictation</source>
        <comment>Which model a button acts on</comment>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>A model button&apos;s accessible name: the button, the model, its use</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Installed from this computer&apos;s pocketsphinx-en-us package: nothing is downloaded.</source>
        <comment>Where the English model comes from when the system package is installed</comment>
        <translation>이 컴퓨터의 pocketsphinx-en-us 패키지로 설치됨: 다운로드하지 않습니다.</translation>
    </message>
    <message>
        <source>Not available yet: no multilingual model for this recogniser is published on the model hub, so its download fails.</source>
        <comment>Why the multilingual model can&apos;t be downloaded from the public model hub</comment>
        <translation>아직 사용할 수 없음: 이 인식 엔진용 다국어 모델이 모델 허브에 게시되지 않아 다운로드가 실패합니다.</translation>
    </message>
    <message>
        <source>Downloaded from the model hub at %1.</source>
        <comment>Where a model comes from; %1 is the hub&apos;s address</comment>
        <translation>%1의 모델 허브에서 다운로드했습니다.</translation>
    </message>
    <message>
        <source>This recogniser can&apos;t tell languages apart: Auto-detect uses the general multilingual model.</source>
        <comment>Note under the recognition language when Auto-detect is chosen</comment>
        <translation>이 인식 엔진은 언어를 구별하지 못합니다. 자동 감지는 일반 다국어 모델을 사용합니다.</translation>
    </message>
    <message>
        <source>%1 is recognised with the multilingual model for Latin-script languages.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1은(는) 라틴 문자 언어용 다국어 모델로 인식합니다.</translation>
    </message>
    <message>
        <source>%1 is recognised with the general multilingual model.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1은(는) 일반 다국어 모델로 인식합니다.</translation>
    </message>
    <message>
        <source>That model isn&apos;t published yet, so dictation in this language can&apos;t run.</source>
        <comment>Added to the recognition-language note while no multilingual model exists</comment>
        <translation>해당 모델이 아직 게시되지 않아 이 언어로는 받아쓰기를 할 수 없습니다.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>AI 다듬기</translation>
    </message>
    <message>
        <source>Push-to-Talk</source>
        <translation>눌러서 말하기</translation>
    </message>
    <message>
        <source>The main shortcut you&apos;ll use everywhere. Hold or toggle to dictate.</source>
        <translation>어디서나 사용하는 기본 단축키입니다. 누르고 있거나 전환하여 받아쓰기하세요.</translation>
    </message>
    <message>
        <source>Cancel Key</source>
        <translation>취소 키</translation>
    </message>
    <message>
        <source>Discard the current dictation without inserting anything.</source>
        <translation>아무것도 삽입하지 않고 현재 받아쓰기를 버립니다.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>취소 키 사용</translation>
    </message>
    <message>
        <source>Press during dictation to throw away the transcript.</source>
        <translation>받아쓰기 중에 누르면 기록된 내용을 버립니다.</translation>
    </message>
    <message>
        <source>Additional Shortcuts</source>
        <translation>추가 단축키</translation>
    </message>
    <message>
        <source>Bind extra keys to specific models, languages, or insert modes.</source>
        <translation>특정 모델, 언어 또는 삽입 방식에 추가 키를 지정합니다.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the window menu.</source>
        <comment>%1 is a key combination</comment>
        <translation>많은 데스크톱에서 %1 키는 창 메뉴를 엽니다.</translation>
    </message>
    <message>
        <source>On many desktops %1 switches between windows.</source>
        <comment>%1 is a key combination</comment>
        <translation>많은 데스크톱에서 %1 키는 창을 전환합니다.</translation>
    </message>
    <message>
        <source>On many desktops %1 closes the window.</source>
        <comment>%1 is a key combination</comment>
        <translation>많은 데스크톱에서 %1 키는 창을 닫습니다.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the run dialog.</source>
        <comment>%1 is a key combination</comment>
        <translation>많은 데스크톱에서 %1 키는 실행 대화 상자를 엽니다.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens a terminal.</source>
        <comment>%1 is a key combination</comment>
        <translation>많은 데스크톱에서 %1 키는 터미널을 엽니다.</translation>
    </message>
    <message>
        <source>On many desktops %1 locks the screen.</source>
        <comment>%1 is a key combination</comment>
        <translation>많은 데스크톱에서 %1 키는 화면을 잠급니다.</translation>
    </message>
    <message>
        <source>On many desktops %1 logs you out.</source>
        <comment>%1 is a key combination</comment>
        <translation>많은 데스크톱에서 %1 키는 로그아웃합니다.</translation>
    </message>
    <message>
        <source>Another application already uses %1, so it can&apos;t start dictation.</source>
        <comment>%1 is a key combination such as Alt+Space</comment>
        <translation>다른 애플리케이션이 이미 %1 키를 사용하고 있어 받아쓰기를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 위로 이동</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>%1 아래로 이동</translation>
    </message>
    <message>
        <source>Shortcut conflict: %1</source>
        <comment>%1 is the conflict warning</comment>
        <translation>단축키 충돌: %1</translation>
    </message>
    <message>
        <source>%1 shortcut</source>
        <comment>Screen-reader label for a custom shortcut&apos;s recorder; %1 is the shortcut&apos;s name</comment>
        <translation>%1 단축키</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>클릭하여 단축키 기록</translation>
    </message>
    <message>
        <source>Reset %1 to default</source>
        <comment>%1 is the spoken name of a shortcut</comment>
        <translation>%1 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Same shortcut as “%1”.</source>
        <comment>Conflict warning shown when two shortcuts share the same key combo; %1 is the other shortcut&apos;s name</comment>
        <translation>“%1”과(와) 같은 단축키입니다.</translation>
    </message>
    <message>
        <source>Same as the Cancel key.</source>
        <translation>취소 키와 같습니다.</translation>
    </message>
    <message>
        <source>Heads up: this key won&apos;t type normally while it&apos;s your shortcut.</source>
        <translation>참고: 이 키를 단축키로 사용하는 동안에는 평소처럼 입력되지 않습니다.</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>Default name for a newly added shortcut; %1 is its sequence number</comment>
        <translation>단축키 %1</translation>
    </message>
    <message>
        <source>Inherit (global)</source>
        <translation>상속 (전역)</translation>
    </message>
    <message>
        <source>Inherit (default)</source>
        <translation>상속 (기본값)</translation>
    </message>
    <message>
        <source>Hold the key to dictate; release to insert.</source>
        <translation>키를 누르고 있는 동안 받아쓰고, 떼면 삽입합니다.</translation>
    </message>
    <message>
        <source>Press once to start, press again to stop.</source>
        <translation>한 번 누르면 시작하고, 다시 누르면 중지합니다.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual model, %Ln languages.</source>
        <comment>Onboarding card for any language but English</comment>
        <translation>
            <numerusform>다국어 모델, %Ln개 언어.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Activate to record a new keyboard shortcut.</source>
        <comment>%1 is the shortcut&apos;s combination, or that it is recording</comment>
        <translation>%1. 활성화하면 새 키보드 단축키를 기록합니다.</translation>
    </message>
    <message>
        <source>Unknown app ID</source>
        <translation>알 수 없는 앱 ID</translation>
    </message>
    <message>
        <source>Download (%1)</source>
        <comment>Polish model button; %1 is the download size, such as ≈ 1.83 GB</comment>
        <translation>다운로드(%1)</translation>
    </message>
    <message>
        <source>Quenvo&apos;s own window was in front, so your text is on the clipboard. Click where it should go in another app and paste it with Ctrl+V.</source>
        <comment>Banner after a dictation started while Quenvo&apos;s window had the focus and no other app was used before.</comment>
        <translation>Quenvo 자체 창이 앞에 있었기 때문에 텍스트가 클립보드에 있습니다. 다른 앱에서 넣을 곳을 클릭하고 Ctrl+V로 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <comment>Dictation status word</comment>
        <translation>준비 안 됨</translation>
    </message>
    <message>
        <source>Something needs fixing</source>
        <comment>Home headline while a lasting problem is shown</comment>
        <translation>해결해야 할 문제가 있습니다</translation>
    </message>
    <message>
        <source>The %1 model couldn&apos;t be installed: %2</source>
        <comment>Status and banner when the dictation model&apos;s install failed. %1 is the model name, %2 the reason.</comment>
        <translation>%1 모델을 설치할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The disk is full: this needs %1 more, and only %2 are free in %3. Free some space, then try again.</source>
        <comment>%1 and %2 are sizes such as 38 MB, %3 a folder</comment>
        <translation>디스크가 가득 찼습니다. %1이(가) 더 필요하지만 %3에는 %2만 남아 있습니다. 공간을 확보한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Bind each shortcut to run the first command when the keys go down and the second when they come up:</source>
        <translation>이 데스크톱에서는 단축키가 컴포지터 자체의 키 바인딩을 통해 Quenvo에 전달됩니다. 각 단축키에 대해 키를 누를 때 첫 번째 명령을, 뗄 때 두 번째 명령을 실행하도록 바인딩하세요:</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Add these lines to %1 and reload the configuration:</source>
        <translation>이 데스크톱에서는 단축키가 컴포지터 자체의 키 바인딩을 통해 Quenvo에 전달됩니다. 다음 줄을 %1에 추가하고 구성을 다시 불러오세요:</translation>
    </message>
    <message>
        <source>A shortcut press has reached Quenvo since it started.</source>
        <translation>시작한 뒤로 단축키 입력이 Quenvo에 전달되었습니다.</translation>
    </message>
    <message>
        <source>No shortcut press has reached Quenvo since it started.</source>
        <translation>시작한 뒤로 아직 단축키 입력이 Quenvo에 전달되지 않았습니다.</translation>
    </message>
    <message>
        <source>Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.</source>
        <translation>받아쓰는 동안 Quenvo가 취소 키를 직접 바인딩하고, 끝나면 해제합니다.</translation>
    </message>
    <message>
        <source>The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.</source>
        <translation>취소 키는 sway, Hyprland, river에서만 작동합니다. 이곳에서는 받아쓰는 동안 Quenvo가 바인딩할 수 있습니다.</translation>
    </message>
    <message>
        <source>In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.</source>
        <translation>이 세션에서는 X11(XWayland) 앱에 포커스가 있는 동안에만 단축키가 Quenvo에 전달됩니다.</translation>
    </message>
    <message>
        <source>This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the tray, or log in to an X11 session.</source>
        <translation>이 세션에는 Quenvo가 전역 단축키를 감지할 방법이 없습니다. 창이나 트레이에서 받아쓰거나 X11 세션으로 로그인하세요.</translation>
    </message>
    <message>
        <source>Global shortcuts work only while an X11 (XWayland) application has the focus.</source>
        <comment>Session notice sentence</comment>
        <translation>전역 단축키는 X11(XWayland) 앱에 포커스가 있는 동안에만 작동합니다.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work.</source>
        <comment>Session notice sentence</comment>
        <translation>전역 단축키가 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>Pasting reaches only X11 (XWayland) applications; for the others the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>붙여넣기는 X11(XWayland) 앱에만 닿습니다. 다른 앱에서는 텍스트가 클립보드에 남습니다.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard. The text is put on the clipboard for you to paste.</source>
        <comment>Session notice sentence</comment>
        <translation>앱에 텍스트를 붙여넣을 수 없습니다. 컴포지터가 가상 키보드를 제공하지 않습니다. 직접 붙여넣을 수 있도록 텍스트를 클립보드에 넣었습니다.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard.</source>
        <comment>Session notice sentence</comment>
        <translation>앱에 텍스트를 붙여넣을 수 없습니다. 컴포지터가 가상 키보드를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Quenvo cannot use the clipboard: the compositor offers no clipboard access (data control). Dictated text stays in the history.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo가 클립보드를 사용할 수 없습니다. 컴포지터가 클립보드 접근(data control)을 제공하지 않습니다. 받아쓴 텍스트는 기록에 남습니다.</translation>
    </message>
    <message>
        <source>Per-app profiles recognise only X11 (XWayland) applications.</source>
        <comment>Session notice sentence</comment>
        <translation>앱별 프로필은 X11(XWayland) 앱만 인식합니다.</translation>
    </message>
    <message>
        <source>Quenvo cannot tell which application has the focus, so per-app profiles do not apply.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo가 어느 앱에 포커스가 있는지 알 수 없어 앱별 프로필이 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>The floating display is not shown during dictation.</source>
        <comment>Session notice sentence</comment>
        <translation>받아쓰는 동안 플로팅 표시가 나타나지 않습니다.</translation>
    </message>
    <message>
        <source>In this session (%1): %2</source>
        <comment>Session notice; %1 is the desktop&apos;s name and the session type, e.g. sway, Wayland; %2 lists what does not work, in sentences</comment>
        <translation>이 세션(%1)에서는: %2</translation>
    </message>
    <message>
        <source>KDE Plasma holds Quenvo&apos;s shortcuts. Change them in System Settings → Shortcuts → Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.</source>
        <translation>KDE Plasma가 Quenvo의 단축키를 관리합니다. 시스템 설정 → 단축키 → Quenvo에서 변경하세요. Plasma는 사용자의 선택을 유지합니다. 여기서 기록한 단축키는 새 단축키로 Plasma에 전달됩니다.</translation>
    </message>
    <message>
        <source>Asking Plasma for the shortcuts…</source>
        <translation>Plasma에 단축키를 요청하는 중…</translation>
    </message>
    <message>
        <source>%1 — Plasma holds it on: %2</source>
        <comment>Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to</comment>
        <translation>%1 — Plasma 할당: %2</translation>
    </message>
    <message>
        <source>no keys (assign them in System Settings)</source>
        <translation>키 없음 (시스템 설정에서 할당하세요)</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop portal offers none. Install xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then restart Quenvo. Until then, dictate from the window or the tray.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal is missing</comment>
        <translation>전역 단축키가 작동하지 않습니다: 데스크톱 포털이 제공하지 않습니다. xdg-desktop-portal과 xdg-desktop-portal-kde(Plasma 5.27 이상)를 설치하고 로그아웃했다가 다시 로그인한 뒤 Quenvo를 다시 시작하세요. 그때까지는 창이나 시스템 트레이에서 받아쓰기하세요.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop refused Quenvo&apos;s shortcuts (%1). Open System Settings → Shortcuts, check Quenvo&apos;s entry, then restart Quenvo.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason</comment>
        <translation>전역 단축키가 작동하지 않습니다: 데스크톱이 Quenvo의 단축키를 거부했습니다(%1). 시스템 설정 → 단축키를 열어 Quenvo 항목을 확인한 뒤 Quenvo를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <comment>Stands for the portal&apos;s reason when it gave none</comment>
        <translation>이유가 제시되지 않음</translation>
    </message>
    <message>
        <source>KWin lets only installed applications paste into Wayland applications: install Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>KWin은 설치된 애플리케이션만 Wayland 애플리케이션에 붙여넣을 수 있게 합니다: Quenvo를 설치하고(패키지 또는 scripts/run.sh) 다시 시작하세요. 그때까지 텍스트는 클립보드에 남아 있습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.</source>
        <comment>Error banner shown when dictated text could only be put on the clipboard. Arg is the app name.</comment>
        <translation>%1에 붙여넣지 못해 텍스트를 클립보드에 두었습니다 — Ctrl+V를 눌러 붙여넣으세요.</translation>
    </message>
    <message>
        <source>On GNOME, your shortcut works once it is added to GNOME&apos;s keyboard shortcuts: the shortcut step and the Hotkeys page have the button.</source>
        <translation>GNOME에서는 단축키를 GNOME 키보드 단축키에 추가해야 작동합니다. 단축키 단계와 단축키 페이지에 버튼이 있습니다.</translation>
    </message>
    <message>
        <source>GNOME lets Quenvo press the paste keys for you only with its remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.</source>
        <translation>GNOME은 원격 데스크톱 권한이 있어야만 Quenvo가 대신 붙여넣기 키를 누를 수 있게 합니다. 이 권한은 Quenvo를 시작할 때마다 첫 붙여넣기에서 한 번 묻습니다. 지금 요청하면 여기서 답할 수 있습니다. 거절하면 텍스트는 클립보드에 남아 있습니다. Ctrl+V를 눌러 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Allowed until Quenvo quits.</source>
        <translation>Quenvo를 종료할 때까지 허용됩니다.</translation>
    </message>
    <message>
        <source>You declined.</source>
        <translation>거절했습니다.</translation>
    </message>
    <message>
        <source>GNOME could not be asked: %1</source>
        <translation>GNOME에 요청하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Your shortcuts are in GNOME&apos;s keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.</source>
        <translation>단축키가 GNOME 키보드 단축키(설정, 키보드, 사용자 지정 단축키)에 있으며 GNOME이 Quenvo를 위해 실행합니다. 여기서 바꾸면 Quenvo가 최신 상태로 유지합니다.</translation>
    </message>
    <message>
        <source>GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME&apos;s keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.</source>
        <translation>GNOME은 어떤 앱도 키보드를 감시하지 못하게 합니다. Quenvo는 Quenvo를 호출하는 사용자 지정 단축키로 단축키를 GNOME 키보드 단축키에 추가할 수 있으며, 다른 단축키는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>GNOME tells Quenvo when the keys go down but never when they come up, so hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop button of the floating display.</source>
        <translation>GNOME은 키를 누를 때는 Quenvo에 알리지만 뗄 때는 알리지 않으므로 여기서는 누르고 말하기를 쓸 수 없습니다. 단축키를 한 번 눌러 시작하고 다시 눌러 멈추고 삽입하세요. 음성 활동 감지 중지가 켜져 있으면 말을 멈춘 뒤 저절로 멈추고, 플로팅 표시의 중지 버튼으로도 멈출 수 있습니다.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard shortcuts could not be changed: %1</source>
        <translation>GNOME 키보드 단축키를 바꾸지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Quenvo: start or stop dictation</source>
        <comment>Name of the shortcut Quenvo adds to GNOME&apos;s keyboard shortcuts</comment>
        <translation>Quenvo: 받아쓰기 시작 또는 중지</translation>
    </message>
    <message>
        <source>GNOME reports no key release, so shortcuts start and stop dictation with a press each instead of while held.</source>
        <comment>Session notice sentence</comment>
        <translation>GNOME은 키를 뗀 것을 알리지 않으므로 단축키는 누르고 있는 동안이 아니라 누를 때마다 받아쓰기를 시작하고 멈춥니다.</translation>
    </message>
    <message>
        <source>Quenvo cannot bring a window back to the front to insert again.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo는 다시 삽입하려고 창을 앞으로 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut below.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME이 이미 %1을(를) ‘%2’에 사용하고 있어 그 키를 넘겨주지 않습니다. 아래에서 다른 단축키를 선택하세요.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut in Settings → Hotkeys, then add it to GNOME there.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME이 이미 %1을(를) ‘%2’에 사용하고 있어 그 키를 넘겨주지 않습니다. 설정 → 단축키에서 다른 단축키를 선택한 뒤 그곳에서 GNOME에 추가하세요.</translation>
    </message>
</context>
<context>
    <name>QuickHUDPanel</name>
    <message>
        <source>Dictation</source>
        <translation>받아쓰기</translation>
    </message>
</context>
<context>
    <name>QuickLinksModel</name>
    <message>
        <source>Open Quenvo</source>
        <translation>Quenvo 열기</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>파일 받아쓰기…</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>기록…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>About Quenvo</source>
        <translation>Quenvo 정보</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Quenvo 종료</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>See all</source>
        <translation>모두 보기</translation>
    </message>
</context>
<context>
    <name>ResultDetailView</name>
    <message>
        <source>Couldn&apos;t transcribe</source>
        <translation>변환할 수 없습니다</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>ResultDetailViewModel</name>
    <message>
        <source>Downloading the file-transcription model</source>
        <translation>파일 변환 모델 다운로드 중</translation>
    </message>
    <message>
        <source>Loading the speech model</source>
        <translation>음성 모델 불러오는 중</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기열에서 기다리는 중</translation>
    </message>
    <message>
        <source>File transcription uses its own model, separate from live dictation — so this can download even when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, every later file skips it, and you can pre-download it any time in Settings → Language &amp; Model → Model manager.</source>
        <translation>파일 변환은 실시간 받아쓰기와 별도의 모델을 사용하므로 받아쓰기가 준비되어 있어도 다운로드할 수 있습니다. 한 번만 받으면 됩니다. 다운로드가 끝나면 변환이 자동으로 시작되고 이후 파일은 이 단계를 건너뛰며, 설정 → 언어 및 모델 → 모델 관리에서 언제든 미리 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Getting the model ready in memory — this happens once, then transcription starts automatically.</source>
        <translation>모델을 메모리에 준비하는 중입니다. 한 번만 하면 되며 이후 변환이 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>This file will start transcribing shortly.</source>
        <translation>이 파일은 곧 변환이 시작됩니다.</translation>
    </message>
    <message>
        <source>Reading and converting the audio — this is the slow part for long videos.</source>
        <translation>오디오를 읽고 변환하는 중입니다. 긴 동영상에서는 이 단계가 오래 걸립니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n speakers</source>
        <comment>Count of distinct speakers detected via diarization</comment>
        <translation>
            <numerusform>화자 %n명</numerusform>
        </translation>
    </message>
    <message>
        <source>Speakers unavailable</source>
        <translation>화자 정보 없음</translation>
    </message>
    <message>
        <source>Speaker labels couldn&apos;t be produced for this file; the full transcript is shown.</source>
        <translation>이 파일에서는 화자를 구분할 수 없어 전체 텍스트를 표시합니다.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>텍스트 복사</translation>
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
        <translation>일반 텍스트 (*.txt)</translation>
    </message>
</context>
<context>
    <name>RunningView</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel this transcription</source>
        <translation>이 변환 취소</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Enclosing folder</source>
        <translation>상위 폴더</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>폴더: %1</translation>
    </message>
    <message>
        <source>Folders and files</source>
        <translation>폴더 및 파일</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>형식: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
</context>
<context>
    <name>SaveFileDialogModel</name>
    <message>
        <source>A file name can&apos;t contain “/”.</source>
        <translation>파일 이름에는 “/”를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A folder with this name is already here.</source>
        <translation>이 이름의 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>You can&apos;t save files in this folder.</source>
        <translation>이 폴더에는 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1, 폴더</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>The file name is too long. Choose a shorter one.</source>
        <translation>파일 이름이 너무 깁니다. 더 짧은 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>“%1” is a link to “%2”. Choose another name.</source>
        <translation>“%1”은(는) “%2”에 대한 링크입니다. 다른 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>이 컴퓨터의 파일이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Quenvo couldn&apos;t read its settings file %1, so it uses the default settings.</source>
        <translation>Quenvo가 설정 파일 %1을(를) 읽을 수 없어 기본 설정을 사용합니다.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t read its settings file, so it uses the default settings. The damaged file was kept as %1.</source>
        <translation>Quenvo가 설정 파일을 읽을 수 없어 기본 설정을 사용합니다. 손상된 파일은 %1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Part of Quenvo&apos;s settings file couldn&apos;t be read; the rest is in use. A copy of the damaged file was kept as %1.</source>
        <translation>Quenvo 설정 파일의 일부를 읽을 수 없었습니다. 나머지는 사용 중입니다. 손상된 파일의 사본은 %1(으)로 보관했습니다.</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Reset to the default shortcut.</source>
        <translation>기본 단축키로 재설정합니다.</translation>
    </message>
</context>
<context>
    <name>ShortcutNotes</name>
    <message>
        <source>Record another</source>
        <translation>다른 키 기록</translation>
    </message>
    <message>
        <source>Record another shortcut</source>
        <translation>다른 단축키 기록</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sections</source>
        <translation>섹션</translation>
    </message>
</context>
<context>
    <name>SnippetListSection</name>
    <message>
        <source>Snippets</source>
        <translation>스니펫</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>짧은 트리거를 말하면 긴 텍스트로 확장됩니다.</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>아직 스니펫이 없습니다</translation>
    </message>
    <message>
        <source>For example, trigger “my address” above could expand to your full mailing address.</source>
        <translation>예를 들어 위에서 트리거 “내 주소”를 전체 우편 주소로 확장할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Enable snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>스니펫 %1 사용</translation>
    </message>
    <message>
        <source>Remove snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>스니펫 %1 삭제</translation>
    </message>
</context>
<context>
    <name>SnippetRowView</name>
    <message>
        <source>Trigger phrase</source>
        <translation>트리거 문구</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>확장될 텍스트…</translation>
    </message>
    <message>
        <source>Expansion text</source>
        <translation>확장 텍스트</translation>
    </message>
</context>
<context>
    <name>SqliteHistoryStore</name>
    <message>
        <source>Quenvo couldn&apos;t create its data folder, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo가 데이터 폴더를 만들지 못해, 이번 세션의 받아쓰기는 종료할 때까지만 보관됩니다.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t open its history database (%1), so this session&apos;s dictations are kept only until you quit. The file was left untouched.</source>
        <translation>Quenvo가 기록 데이터베이스를 열지 못해(%1), 이번 세션의 받아쓰기는 종료할 때까지만 보관됩니다. 파일은 건드리지 않았습니다.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t move it aside, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo의 기록 데이터베이스가 손상되었고 옮겨 둘 수도 없어, 이번 세션의 받아쓰기는 종료할 때까지만 보관됩니다.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t start a fresh one (%1), so this session&apos;s dictations are kept only until you quit. The damaged file was kept as %2.</source>
        <translation>Quenvo의 기록 데이터베이스가 손상되었고 새로 만들 수도 없어(%1), 이번 세션의 받아쓰기는 종료할 때까지만 보관됩니다. 손상된 파일은 %2(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t save this dictation to its history (%1).</source>
        <translation>Quenvo가 이 받아쓰기를 기록에 저장하지 못했습니다(%1).</translation>
    </message>
    <message numerus="yes">
        <source>Quenvo found its history database damaged and started a fresh one with the %Ln dictations it could still read. The damaged file was kept as %1.</source>
        <extracomment>%n is the number of dictations read back, %1 the path of the damaged file</extracomment>
        <translation>
            <numerusform>Quenvo의 기록 데이터베이스가 손상되어, 아직 읽을 수 있던 받아쓰기 %Ln개로 새 데이터베이스를 만들었습니다. 손상된 파일은 %1(으)로 보관했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardUpdateService</name>
    <message>
        <source>This build of Quenvo has no update feed, so it can&apos;t check for updates.</source>
        <translation>이 Quenvo 빌드에는 업데이트 피드가 없어 업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>A check for updates is already running.</source>
        <translation>이미 업데이트를 확인하고 있습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <comment>%1 is the reason</comment>
        <translation>업데이트를 확인하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: this build&apos;s version is unknown.</source>
        <translation>업데이트를 확인하지 못했습니다: 이 빌드의 버전을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Quenvo %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the installed one</comment>
        <translation>Quenvo %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>You&apos;re up to date. Quenvo %1 is the newest version.</source>
        <comment>%1 is the installed version</comment>
        <translation>최신 상태입니다. Quenvo %1이(가) 최신 버전입니다.</translation>
    </message>
</context>
<context>
    <name>TextFormattingSettingsView</name>
    <message>
        <source>Formatting</source>
        <translation>서식</translation>
    </message>
    <message>
        <source>Fast, on-device clean-up applied to every transcript.</source>
        <translation>받아쓴 모든 텍스트에 적용되는 빠른 온디바이스 정리.</translation>
    </message>
</context>
<context>
    <name>TranscribeSidebar</name>
    <message>
        <source>QUEUE</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>완료 항목 지우기</translation>
    </message>
    <message>
        <source>Remove completed and failed files from the queue</source>
        <translation>완료되거나 실패한 파일을 대기열에서 제거</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>Files are transcribed on this computer. Nothing is uploaded.</source>
        <translation>파일은 이 컴퓨터에서 변환됩니다. 아무것도 업로드되지 않습니다.</translation>
    </message>
    <message>
        <source>Choose audio or video files to transcribe on-device.</source>
        <translation>온디바이스에서 변환할 오디오나 동영상 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>텍스트로 변환</translation>
    </message>
</context>
<context>
    <name>TranscriptEditor</name>
    <message>
        <source>Transcript</source>
        <translation>받아쓴 텍스트</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>편집 가능</translation>
    </message>
    <message>
        <source>Transcript editor</source>
        <translation>받아쓴 텍스트 편집기</translation>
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
        <translation>이 프로세서</translation>
    </message>
</context>
<context>
    <name>TrayPanelModelSection</name>
    <message>
        <source>Speech model</source>
        <translation>음성 모델</translation>
    </message>
    <message>
        <source>Choose the active speech model</source>
        <translation>사용할 음성 모델 선택</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <source>Trade-off between speed and accuracy</source>
        <translation>속도와 정확도 사이의 균형</translation>
    </message>
</context>
<context>
    <name>TrayPanelViewModel</name>
    <message>
        <source>Status: %1, running on this processor</source>
        <translation>상태: %1, 이 프로세서에서 실행 중</translation>
    </message>
    <message>
        <source>Stop Dictation</source>
        <translation>받아쓰기 중지</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>받아쓰기 시작</translation>
    </message>
    <message>
        <source>Stop the current dictation</source>
        <translation>현재 받아쓰기 중지</translation>
    </message>
    <message>
        <source>Start dictating with your default settings</source>
        <translation>기본 설정으로 받아쓰기 시작</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>받아쓰기 중지</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>받아쓰기 시작</translation>
    </message>
    <message>
        <source>Resume Quenvo</source>
        <translation>Quenvo 재개</translation>
    </message>
    <message>
        <source>Pause Quenvo</source>
        <translation>Quenvo 일시 정지</translation>
    </message>
    <message>
        <source>Re-enable the hotkey and tray dictation</source>
        <translation>단축키와 트레이 받아쓰기를 다시 사용</translation>
    </message>
    <message>
        <source>Temporarily ignore the dictation hotkey</source>
        <translation>받아쓰기 단축키를 잠시 무시</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>다국어</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>영어(미국)</translation>
    </message>
    <message>
        <source>Spoken language for the multilingual model</source>
        <translation>다국어 모델에서 말할 언어</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>영어 전용 모델</translation>
    </message>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Tray status while the selected speech model downloads; integer percent complete</comment>
        <translation>모델 다운로드 중… %1%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>준비 중…</translation>
    </message>
    <message>
        <source>Ready to dictate</source>
        <translation>받아쓰기 준비됨</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>확인 필요</translation>
    </message>
</context>
<context>
    <name>TryItStep</name>
    <message>
        <source>Try it now</source>
        <translation>지금 해 보기</translation>
    </message>
    <message>
        <source>Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That&apos;s the whole flow.</source>
        <translation>아래 칸을 클릭한 뒤 단축키를 누른 채 한 문장을 말하세요. 키를 떼면 말이 바로 입력됩니다. 이게 전부입니다.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>and speak into this box</source>
        <translation>누른 채 이 칸에 말하세요</translation>
    </message>
    <message>
        <source>Your words will appear here…</source>
        <translation>여기에 말한 내용이 나타납니다…</translation>
    </message>
    <message>
        <source>Practice dictation field</source>
        <translation>받아쓰기 연습 칸</translation>
    </message>
    <message>
        <source>It works!</source>
        <translation>성공했습니다!</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear the practice field</source>
        <translation>연습 칸 지우기</translation>
    </message>
</context>
<context>
    <name>VocabularyComposer</name>
    <message>
        <source>The trigger is what you say; the expansion is the text it becomes.</source>
        <translation>트리거는 말하는 내용이고, 확장 텍스트는 그것이 바뀌는 텍스트입니다.</translation>
    </message>
    <message>
        <source>Leave the replacement blank to just boost recognition of the word.</source>
        <translation>대체 텍스트를 비워 두면 단어 인식만 향상됩니다.</translation>
    </message>
    <message>
        <source>Add snippet</source>
        <translation>스니펫 추가</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>단어 추가</translation>
    </message>
    <message>
        <source>Add word to vocabulary</source>
        <translation>어휘에 단어 추가</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>Spell a term or replace one phrase with another.</source>
        <translation>용어의 표기를 지정하거나 한 문구를 다른 문구로 바꿉니다.</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>스니펫</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>짧은 트리거를 말하면 긴 텍스트로 확장됩니다.</translation>
    </message>
</context>
<context>
    <name>VocabularyComposerCard</name>
    <message>
        <source>Add a word or create a snippet</source>
        <translation>단어를 추가하거나 스니펫 만들기</translation>
    </message>
    <message>
        <source>Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.</source>
        <translation>Quenvo에 표기할 이름, 대체어, 또는 긴 텍스트로 확장되는 문구를 알려 주세요.</translation>
    </message>
    <message>
        <source>Word or phrase, e.g. Nemotron</source>
        <translation>단어 또는 문구(예: Nemotron)</translation>
    </message>
    <message>
        <source>Replacement (optional)</source>
        <translation>대체 텍스트(선택)</translation>
    </message>
    <message>
        <source>Trigger phrase, e.g. my address</source>
        <translation>트리거 문구(예: 내 주소)</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>확장될 텍스트…</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <comment>%1 is the size limit in megabytes</comment>
        <translation>파일이 %1MB보다 큽니다.</translation>
    </message>
    <message>
        <source>The file isn’t UTF-8 text.</source>
        <translation>파일이 UTF-8 텍스트가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>VocabularyListSection</name>
    <message>
        <source>Custom Vocabulary</source>
        <translation>사용자 어휘</translation>
    </message>
    <message>
        <source>Names and terms Quenvo should always get right.</source>
        <translation>Quenvo가 항상 정확히 인식해야 하는 이름과 용어입니다.</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>가져오기 / 내보내기</translation>
    </message>
    <message>
        <source>Import or export vocabulary</source>
        <translation>어휘 가져오기 또는 내보내기</translation>
    </message>
    <message>
        <source>Import from .txt…</source>
        <translation>.txt에서 가져오기…</translation>
    </message>
    <message>
        <source>Export to .txt…</source>
        <translation>.txt로 내보내기…</translation>
    </message>
    <message>
        <source>No custom terms yet</source>
        <translation>아직 사용자 용어가 없습니다</translation>
    </message>
    <message>
        <source>Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).</source>
        <translation>위에서 단어를 추가하거나 일반 텍스트 목록을 가져오세요(한 줄에 하나, 대체는 “말한 내용 = 쓸 내용”).</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>용어</translation>
    </message>
    <message>
        <source>REPLACEMENT (OPTIONAL)</source>
        <translation>대체 텍스트(선택)</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsSettingsView</name>
    <message>
        <source>Vocabulary and snippets are applied on-device. Nothing here leaves this computer.</source>
        <translation>어휘와 스니펫은 기기에서 적용됩니다. 여기의 어떤 것도 이 컴퓨터를 벗어나지 않습니다.</translation>
    </message>
    <message>
        <source>Save your vocabulary as a plain-text list.</source>
        <translation>어휘를 일반 텍스트 목록으로 저장합니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>Choose a plain-text file with one term per line.</source>
        <translation>한 줄에 용어 하나씩 적힌 일반 텍스트 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Text files (*.txt *.text *.md *.csv *.tsv)</source>
        <translation>텍스트 파일 (*.txt *.text *.md *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Couldn’t finish that</source>
        <translation>완료할 수 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsViewModel</name>
    <message numerus="yes">
        <source>%n terms</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>용어 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>스니펫 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>이 컴퓨터의 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Couldn’t read that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>That file didn’t contain any usable terms.</source>
        <translation>파일에 사용할 수 있는 용어가 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>파일을 저장하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRow</name>
    <message>
        <source>Replacement for %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>%1의 대체 텍스트</translation>
    </message>
    <message>
        <source>Enable term</source>
        <translation>용어 사용</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>Remove term</source>
        <translation>용어 삭제</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>%1 삭제</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRowView</name>
    <message>
        <source>e.g. Nemotron</source>
        <translation>예: Nemotron</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>용어</translation>
    </message>
    <message>
        <source>Boost only</source>
        <translation>인식만 향상</translation>
    </message>
</context>
<context>
    <name>WarmUpIndicator</name>
    <message>
        <source>Preparing model…</source>
        <translation>모델 준비 중…</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Quenvo에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.</source>
        <translation>시스템 트레이에 있는 빠르고 비공개인 받아쓰기. 키를 누르고 말하면 커서 위치에 바로 텍스트가 나타납니다.</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>개인정보 보호 약속</translation>
    </message>
    <message>
        <source>100% on-device</source>
        <translation>100% 온디바이스</translation>
    </message>
    <message>
        <source>Transcription runs entirely on this computer, on its own processor.</source>
        <translation>받아쓰기는 모두 이 컴퓨터의 프로세서에서 실행됩니다.</translation>
    </message>
    <message>
        <source>Your audio never leaves this computer</source>
        <translation>오디오는 이 컴퓨터 밖으로 나가지 않습니다</translation>
    </message>
    <message>
        <source>No speech, no transcripts, and no recordings are ever uploaded anywhere.</source>
        <translation>음성, 받아쓴 텍스트, 녹음 어느 것도 어디에도 업로드되지 않습니다.</translation>
    </message>
    <message>
        <source>Offline by design</source>
        <translation>처음부터 오프라인</translation>
    </message>
    <message>
        <source>The only time Quenvo uses the network is a one-time model download.</source>
        <translation>Quenvo가 네트워크를 쓰는 것은 모델을 한 번 다운로드할 때뿐입니다.</translation>
    </message>
    <message>
        <source>No account. No tracking. Just you and your computer.</source>
        <translation>계정도, 추적도 없습니다. 나와 내 컴퓨터뿐.</translation>
    </message>
</context>
</TS>
