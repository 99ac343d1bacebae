<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Quenvo is built on outstanding open work. We&apos;re grateful to the teams behind it.</source>
        <translation>Quenvo построен на выдающихся открытых проектах. Мы благодарны их командам.</translation>
    </message>
    <message>
        <source>Made for people who think faster than they type.</source>
        <translation>Для тех, кто думает быстрее, чем печатает.</translation>
    </message>
    <message>
        <source>Quenvo · Free and on-device</source>
        <translation>Quenvo · Бесплатно и на устройстве</translation>
    </message>
    <message>
        <source>Private, on-device dictation for your computer.</source>
        <translation>Приватная диктовка прямо на вашем компьютере.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Наше обещание приватности</translation>
    </message>
    <message>
        <source>Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.</source>
        <translation>Распознавание речи целиком выполняется на этом компьютере. Ваш звук и расшифровки никогда не покидают устройство. Quenvo обращается к сети только один раз — чтобы загрузить модель.</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>На устройстве</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>Откроется в браузере</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>App version line. First arg is the marketing version, second is the build number.</comment>
        <translation>Версия %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <comment>Accessibility label of the version pill: the version, then the build number</comment>
        <translation>Версия %1, сборка %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Microphone input device</source>
        <translation>Устройство ввода микрофона</translation>
    </message>
    <message>
        <source>Enable voice activity detection</source>
        <translation>Включить обнаружение голосовой активности</translation>
    </message>
    <message>
        <source>VAD sensitivity threshold</source>
        <translation>Порог чувствительности VAD</translation>
    </message>
    <message>
        <source>Auto-stop on trailing silence</source>
        <translation>Автоостановка после тишины</translation>
    </message>
    <message>
        <source>Trailing silence duration</source>
        <translation>Длительность тишины в конце</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Уровень журналирования</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy diagnostics</source>
        <translation>Копировать диагностику</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Экспортировать диагностику</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Восстановить модель</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Сбросить…</translation>
    </message>
    <message>
        <source>Reset all settings to defaults</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>Экспорт диагностики</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Обычный текст (*.txt)</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>Сбросить все настройки?</translation>
    </message>
    <message>
        <source>Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.</source>
        <translation>Комбинации клавиш, словарь, фрагменты и профили приложений вернутся к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsViewModel</name>
    <message>
        <source>%1 percent</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The trailing-silence length beside its slider; %1 is the number of seconds.</extracomment>
        <translation>%1&#xa0;с</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1&#xa0;с</translation>
    </message>
    <message>
        <source>Re-verify and re-download the active model, “%1”, if it became corrupted.</source>
        <extracomment>Maintenance row help text; %1 is the active model&apos;s display name.</extracomment>
        <translation>Заново проверить и загрузить активную модель «%1», если она повреждена.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the diagnostics report: %1</source>
        <translation>Не удалось сохранить отчёт диагностики: %1</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системный по умолчанию</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (по умолчанию)</translation>
    </message>
    <message>
        <source>Saved microphone (disconnected — using system default)</source>
        <translation>Сохранённый микрофон (отключён — используется системный)</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Choose an app to exclude</source>
        <translation>Выберите приложение для исключения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No other apps running</source>
        <translation>Других запущенных приложений нет</translation>
    </message>
    <message>
        <source>Launch the app you want to exclude, then try again.</source>
        <translation>Запустите приложение, которое нужно исключить, и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CoordinatorCommands</name>
    <message>
        <source>Stop Dictation</source>
        <translation>Остановить диктовку</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Начать диктовку</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <comment>An interface command failed for an unknown reason; %1 is the command</comment>
        <translation>Ошибка: %1.</translation>
    </message>
    <message>
        <source>Unknown value “%1”.</source>
        <comment>An interface command got a value it does not know; %1 is the value</comment>
        <translation>Неизвестное значение «%1».</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutsCard</name>
    <message>
        <source>Configuration lines</source>
        <translation>Строки конфигурации</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy the configuration lines</source>
        <translation>Скопировать строки конфигурации</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Открыть Параметры системы</translation>
    </message>
    <message>
        <source>Open Plasma&apos;s shortcut settings</source>
        <translation>Открыть настройки комбинаций клавиш Plasma</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove Quenvo&apos;s shortcuts from GNOME</source>
        <translation>Удалить комбинации клавиш Quenvo из GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>Добавить в GNOME</translation>
    </message>
    <message>
        <source>Add Quenvo&apos;s shortcuts to GNOME&apos;s keyboard shortcuts</source>
        <translation>Добавить комбинации клавиш Quenvo в комбинации клавиш GNOME</translation>
    </message>
</context>
<context>
    <name>DictateHomeView</name>
    <message>
        <source>Dictate</source>
        <translation>Диктовка</translation>
    </message>
</context>
<context>
    <name>DownloadStep</name>
    <message>
        <source>Download your model</source>
        <translation>Загрузите модель</translation>
    </message>
    <message>
        <source>Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.</source>
        <translation>Quenvo загружает речевую модель один раз, а затем работает полностью без сети. Загрузка идёт в фоне — можно продолжать, пока она завершается.</translation>
    </message>
    <message>
        <source>Model status: %1</source>
        <translation>Состояние модели: %1</translation>
    </message>
    <message>
        <source>Download Model</source>
        <translation>Загрузить модель</translation>
    </message>
    <message>
        <source>downloaded · runs offline once it&apos;s here</source>
        <translation>загружено · после загрузки работает без сети</translation>
    </message>
    <message>
        <source>Optimising the model for this processor…</source>
        <translation>Оптимизация модели для этого процессора…</translation>
    </message>
    <message>
        <source>Your model is downloaded and ready to use.</source>
        <translation>Модель загружена и готова к работе.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose files to transcribe</source>
        <translation>Выбрать файлы для расшифровки</translation>
    </message>
    <message>
        <source>Opens a file picker, or drop audio or video files onto this area</source>
        <translation>Открывает выбор файлов; можно также перетащить сюда аудио- или видеофайлы</translation>
    </message>
    <message>
        <source>or click to choose files</source>
        <translation>или нажмите, чтобы выбрать файлы</translation>
    </message>
</context>
<context>
    <name>EmptyQueueHint</name>
    <message>
        <source>Files you add will queue here and transcribe one at a time.</source>
        <translation>Добавленные файлы встают здесь в очередь и расшифровываются по одному.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Excluded Apps</source>
        <translation>Исключённые приложения</translation>
    </message>
    <message>
        <source>Never save history while these apps are frontmost.</source>
        <translation>Не сохранять историю, пока эти приложения активны.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>Add an excluded app</source>
        <translation>Добавить исключённое приложение</translation>
    </message>
    <message>
        <source>No excluded apps</source>
        <translation>Нет исключённых приложений</translation>
    </message>
    <message>
        <source>Add password managers or other sensitive apps to keep them out of your history.</source>
        <translation>Добавьте менеджеры паролей и другие важные приложения, чтобы они не попадали в историю.</translation>
    </message>
</context>
<context>
    <name>ExportControls</name>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Копировать расшифровку в буфер обмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save the transcript as a file</source>
        <translation>Сохранить расшифровку в файл</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Простой текст (.txt)</translation>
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
        <translation>Не удалось экспортировать расшифровку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionView</name>
    <message>
        <source>Ready when you are</source>
        <translation>Готов, когда вы готовы</translation>
    </message>
    <message>
        <source>Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.</source>
        <translation>Перетащите аудио- или видеофайл — или нажмите на панель слева, — и его расшифровка появится здесь.</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionWorkspaceModel</name>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Многоязычная</translation>
    </message>
    <message>
        <source>Options are locked while files are transcribing.</source>
        <translation>Параметры заблокированы, пока идёт расшифровка файлов.</translation>
    </message>
    <message numerus="yes">
        <source>%n files in queue</source>
        <translation>
            <numerusform>%n файл в очереди</numerusform>
            <numerusform>%n файла в очереди</numerusform>
            <numerusform>%n файлов в очереди</numerusform>
        </translation>
    </message>
    <message>
        <source>Audio and video files (%1)</source>
        <translation>Аудио- и видеофайлы (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Clear finished files?</source>
        <translation>Убрать завершённые файлы?</translation>
    </message>
    <message>
        <source>A transcript you edited will be lost. Copy or export it first to keep it.</source>
        <translation>Изменённая вами расшифровка будет потеряна. Чтобы сохранить её, сначала скопируйте или экспортируйте её.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Asked before removing a file whose transcript was edited; %1 is the file name</comment>
        <translation>Убрать %1?</translation>
    </message>
    <message>
        <source>Your edits to its transcript will be lost. Copy or export it first to keep them.</source>
        <translation>Ваши правки расшифровки будут потеряны. Чтобы сохранить их, сначала скопируйте или экспортируйте её.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Drop to transcribe</source>
        <translation>Отпустите для расшифровки</translation>
    </message>
    <message>
        <source>Drop audio or video</source>
        <translation>Перетащите аудио или видео</translation>
    </message>
    <message>
        <source>Multilingual: not available yet. No multilingual model for this recogniser is published on the model hub.</source>
        <extracomment>Under the file-transcription model choice while no multilingual model can be downloaded.</extracomment>
        <translation>Многоязычная: пока недоступна. Многоязычная модель для этого распознавателя в хранилище моделей не опубликована.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Проверить обновления сейчас</translation>
    </message>
    <message>
        <source>HUD position</source>
        <translation>Положение плавающей панели</translation>
    </message>
    <message>
        <source>Default insert mode</source>
        <translation>Способ вставки по умолчанию</translation>
    </message>
    <message>
        <source>Relaunch Quenvo?</source>
        <translation>Перезапустить Quenvo?</translation>
    </message>
    <message>
        <source>Quenvo will relaunch to finish changing the language.</source>
        <translation>Quenvo перезапустится, чтобы завершить смену языка.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Couldn&apos;t relaunch Quenvo</source>
        <translation>Не удалось перезапустить Quenvo</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsViewModel</name>
    <message>
        <source>Auto</source>
        <extracomment>Appearance card that follows the desktop&apos;s light or dark setting; named Auto, not System.</extracomment>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Appearance card: always light.</extracomment>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Appearance card: always dark.</extracomment>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Match your desktop.</source>
        <extracomment>Description of the Auto appearance card.</extracomment>
        <translation>Как на рабочем столе.</translation>
    </message>
    <message>
        <source>Bright and crisp.</source>
        <extracomment>Description of the Light appearance card.</extracomment>
        <translation>Ярко и чётко.</translation>
    </message>
    <message>
        <source>Easy on the eyes.</source>
        <extracomment>Description of the Dark appearance card.</extracomment>
        <translation>Бережёт глаза.</translation>
    </message>
    <message>
        <source>%1 appearance</source>
        <extracomment>Accessible name of an appearance card; %1 is the card&apos;s title.</extracomment>
        <translation>Оформление: %1</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <extracomment>Accessible name of an accent theme swatch; %1 is the theme&apos;s name.</extracomment>
        <translation>Тема: %1</translation>
    </message>
    <message>
        <source>Match your desktop</source>
        <extracomment>Interface-language picker: follow the desktop&apos;s language.</extracomment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t relaunch. Quit and open it again to finish changing the language.</source>
        <translation>Quenvo не удалось перезапуститься. Закройте и снова откройте его, чтобы завершить смену языка.</translation>
    </message>
    <message>
        <source>You&apos;re on version %1.</source>
        <extracomment>Help of the &quot;Check for updates&quot; row; %1 is the version, such as &quot;1.0.1 (15)&quot;.</extracomment>
        <translation>Установлена версия %1.</translation>
    </message>
    <message>
        <source>This build of Quenvo doesn&apos;t check for updates: it has no release feed.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row in a build configured without a release feed.</extracomment>
        <translation>Эта сборка Quenvo не проверяет обновления: у неё нет ленты выпусков.</translation>
    </message>
    <message>
        <source>Check for a new version once a day and tell you when one is out. Quenvo never installs anything itself.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row: what the switch does. Quenvo never installs updates itself.</extracomment>
        <translation>Раз в день проверять, вышла ли новая версия, и сообщать об этом. Quenvo никогда ничего не устанавливает сам.</translation>
    </message>
</context>
<context>
    <name>GetStartedSection</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>HUDView</name>
    <message>
        <source>Dictation</source>
        <translation>Диктовка</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Расшифровка</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Press</source>
        <translation>Нажмите</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>Этот процессор</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>На устройстве</translation>
    </message>
</context>
<context>
    <name>HistoryCard</name>
    <message>
        <source>Polished</source>
        <translation>Отредактировано</translation>
    </message>
    <message>
        <source>Play the audio recorded for this dictation</source>
        <translation>Воспроизвести запись этой диктовки</translation>
    </message>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>Копировать расшифровку в буфер обмена</translation>
    </message>
    <message>
        <source>Re-insert</source>
        <translation>Вставить снова</translation>
    </message>
    <message>
        <source>Insert this text into the app you were last using</source>
        <translation>Вставить этот текст в последнее использованное приложение</translation>
    </message>
    <message>
        <source>Types this transcript into the app you were last using</source>
        <translation>Вводит эту расшифровку в последнее использованное приложение</translation>
    </message>
    <message>
        <source>Delete this dictation</source>
        <translation>Удалить эту диктовку</translation>
    </message>
    <message>
        <source>Delete dictation</source>
        <translation>Удалить диктовку</translation>
    </message>
    <message>
        <source>Permanently removes this dictation from this computer</source>
        <translation>Безвозвратно удаляет эту диктовку с компьютера</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Reveal Recording in File Manager</source>
        <translation>Показать запись в файловом менеджере</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Многоязычная</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Accessibility summary fragment naming the app a dictation was inserted into; %1 is the app name</comment>
        <translation>в %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln слово</numerusform>
            <numerusform>%Ln слова</numerusform>
            <numerusform>%Ln слов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCardController</name>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Play recorded audio</source>
        <translation>Воспроизвести запись</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Копировать расшифровку</translation>
    </message>
</context>
<context>
    <name>HistoryContent</name>
    <message>
        <source>Dictations</source>
        <translation>Диктовки</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Очистить всю историю?</translation>
    </message>
    <message>
        <source>Clear All History</source>
        <translation>Очистить всю историю</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Экспорт истории</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Export failed: %1</source>
        <comment>Error banner shown when exporting history to a file fails; %1 is the system error description</comment>
        <translation>Не удалось экспортировать: %1</translation>
    </message>
    <message>
        <source>Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.</source>
        <translation>Скопировано в буфер обмена: перейдите в нужное приложение и нажмите Ctrl+V, чтобы вставить.</translation>
    </message>
    <message>
        <source>Nothing was inserted: the focused field is a password field.</source>
        <translation>Ничего не вставлено: активное поле — поле пароля.</translation>
    </message>
    <message>
        <source>Re-insert failed: %1</source>
        <comment>Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure reason</comment>
        <translation>Не удалось вставить снова: %1</translation>
    </message>
    <message>
        <source>Quenvo History %1.%2</source>
        <comment>Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension</comment>
        <translation>История Quenvo %1.%2</translation>
    </message>
    <message>
        <source>the dictations could not be converted to this format.</source>
        <translation>не удалось преобразовать диктовки в этот формат.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Number of dictations of one day in the history</extracomment>
        <translation>
            <numerusform>%Ln элемент</numerusform>
            <numerusform>%Ln элемента</numerusform>
            <numerusform>%Ln элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <comment>History day header</comment>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>History day header</comment>
        <translation>Вчера</translation>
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
        <translation>История</translation>
    </message>
    <message>
        <source>Keep a searchable, on-device log of everything you dictate.</source>
        <translation>Храните на устройстве журнал всего, что вы надиктовали, с поиском.</translation>
    </message>
    <message>
        <source>Save dictation history</source>
        <translation>Сохранять историю диктовок</translation>
    </message>
    <message>
        <source>Store transcripts locally so you can find and reuse them later.</source>
        <translation>Хранить расшифровки локально, чтобы потом находить и использовать их снова.</translation>
    </message>
    <message>
        <source>Keep entries for</source>
        <translation>Хранить записи</translation>
    </message>
    <message>
        <source>History retention period</source>
        <translation>Срок хранения истории</translation>
    </message>
    <message>
        <source>Adjust retention days</source>
        <translation>Изменить срок хранения в днях</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Приватность</translation>
    </message>
    <message>
        <source>Quenvo is 100% on-device. Audio and transcripts never leave this computer.</source>
        <translation>Quenvo работает полностью на устройстве. Звук и расшифровки никогда не покидают этот компьютер.</translation>
    </message>
    <message>
        <source>Keep audio for debugging</source>
        <translation>Сохранять звук для отладки</translation>
    </message>
    <message>
        <source>Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.</source>
        <translation>Сохранять исходную запись каждой диктовки локально для диагностики проблем. Занимает больше места на диске.</translation>
    </message>
    <message>
        <source>Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.</source>
        <translation>Отладочные записи остаются на этом компьютере и удаляются вместе с историей. Отключите, чтобы больше не сохранять записи.</translation>
    </message>
    <message>
        <source>Manage Data</source>
        <translation>Управление данными</translation>
    </message>
    <message>
        <source>Export a copy of your history, or remove it entirely.</source>
        <translation>Экспортируйте копию истории или удалите её полностью.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Экспортировать историю</translation>
    </message>
    <message>
        <source>Save every transcript to a file you control.</source>
        <translation>Сохранить все расшифровки в ваш собственный файл.</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>Формат экспорта</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Очистить всю историю</translation>
    </message>
    <message>
        <source>Permanently delete every saved transcript on this computer.</source>
        <translation>Безвозвратно удалить все сохранённые расшифровки на этом компьютере.</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Очистить…</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Файлы Markdown (*.md)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Очистить всю историю?</translation>
    </message>
    <message>
        <source>This permanently deletes every saved transcript on this computer. This can’t be undone.</source>
        <translation>Все сохранённые расшифровки на этом компьютере будут безвозвратно удалены. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear Everything</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacyViewModel</name>
    <message>
        <source>Forever</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Transcripts are kept until you delete them.</source>
        <translation>Расшифровки хранятся, пока вы их не удалите.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <comment>History export format</comment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Quenvo History.%1</source>
        <comment>Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)</comment>
        <translation>История Quenvo.%1</translation>
    </message>
    <message>
        <source>Couldn’t read the history, so nothing was exported. Try again later.</source>
        <translation>Не удалось прочитать историю, поэтому ничего не экспортировано. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>There’s no history to export yet.</source>
        <translation>Пока нечего экспортировать: история пуста.</translation>
    </message>
    <message>
        <source>Couldn’t convert the history to JSON, so nothing was exported.</source>
        <translation>Не удалось преобразовать историю в JSON, поэтому ничего не экспортировано.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>Export failed; %1 is the system&apos;s description</comment>
        <translation>Не удалось сохранить файл: %1</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>История очищена.</translation>
    </message>
    <message>
        <source>Couldn’t clear the history. Your transcripts are still saved; try again.</source>
        <translation>Не удалось очистить историю. Расшифровки по-прежнему сохранены; повторите попытку.</translation>
    </message>
    <message>
        <source>Stop excluding %1</source>
        <translation>Больше не исключать %1</translation>
    </message>
    <message>
        <source>%1, already excluded</source>
        <translation>%1, уже исключено</translation>
    </message>
    <message>
        <source>Exclude %1</source>
        <translation>Исключить %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A history retention period</extracomment>
        <translation>
            <numerusform>%Ln день</numerusform>
            <numerusform>%Ln дня</numerusform>
            <numerusform>%Ln дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years</source>
        <translation>
            <numerusform>%Ln год</numerusform>
            <numerusform>%Ln года</numerusform>
            <numerusform>%Ln лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcripts older than %Ln days are removed automatically.</source>
        <extracomment>Retention help text; the count is the number of days transcripts are kept before automatic removal</extracomment>
        <translation>
            <numerusform>Расшифровки старше %Ln дня удаляются автоматически.</numerusform>
            <numerusform>Расшифровки старше %Ln дней удаляются автоматически.</numerusform>
            <numerusform>Расшифровки старше %Ln дней удаляются автоматически.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save your dictation history (%Ln items).</source>
        <extracomment>File dialog message; the count is the number of history items</extracomment>
        <translation>
            <numerusform>Сохраните историю диктовок (%Ln элемент).</numerusform>
            <numerusform>Сохраните историю диктовок (%Ln элемента).</numerusform>
            <numerusform>Сохраните историю диктовок (%Ln элементов).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln items.</source>
        <extracomment>After a successful export; the count is the number of items</extracomment>
        <translation>
            <numerusform>Экспортирован %Ln элемент.</numerusform>
            <numerusform>Экспортировано %Ln элемента.</numerusform>
            <numerusform>Экспортировано %Ln элементов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryToolbar</name>
    <message>
        <source>Search transcripts</source>
        <translation>Поиск по расшифровкам</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Change how dictations are sorted</source>
        <translation>Изменить сортировку диктовок</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export the visible dictations to a file</source>
        <translation>Экспортировать показанные диктовки в файл</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Delete every saved dictation</source>
        <translation>Удалить все сохранённые диктовки</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Очистить всю историю</translation>
    </message>
</context>
<context>
    <name>HistoryViewModel</name>
    <message>
        <source>No dictations yet</source>
        <translation>Диктовок пока нет</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>Your transcribed dictations will appear here once you start dictating. Everything stays on this computer.</source>
        <translation>Расшифрованные диктовки появятся здесь, когда вы начнёте диктовать. Всё остаётся на этом компьютере.</translation>
    </message>
    <message>
        <source>No dictations match “%1”.</source>
        <comment>Empty-state message shown in History when no saved dictations match the current search query</comment>
        <translation>Нет диктовок по запросу «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations</source>
        <translation>
            <numerusform>%Ln диктовка</numerusform>
            <numerusform>%Ln диктовки</numerusform>
            <numerusform>%Ln диктовок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations shown</source>
        <translation>
            <numerusform>Показана %Ln диктовка</numerusform>
            <numerusform>Показано %Ln диктовки</numerusform>
            <numerusform>Показано %Ln диктовок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This permanently deletes all %Ln saved dictations from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>%Ln сохранённая диктовка будет безвозвратно удалена с этого компьютера. Это действие нельзя отменить.</numerusform>
            <numerusform>Все %Ln сохранённые диктовки будут безвозвратно удалены с этого компьютера. Это действие нельзя отменить.</numerusform>
            <numerusform>Все %Ln сохранённых диктовок будут безвозвратно удалены с этого компьютера. Это действие нельзя отменить.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindowView</name>
    <message>
        <source>History is off</source>
        <translation>История отключена</translation>
    </message>
    <message>
        <source>Quenvo isn&apos;t saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.</source>
        <translation>Quenvo не сохраняет ваши диктовки. Всё остаётся на этом компьютере — а сейчас не хранится вообще ничего. Включите историю в настройках, чтобы просматривать здесь прошлые диктовки.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Opens the History &amp; Privacy settings to turn history on</source>
        <translation>Открывает настройки «История и приватность», чтобы включить историю</translation>
    </message>
</context>
<context>
    <name>HomeViewModel</name>
    <message>
        <source>Quenvo needs Microphone and Accessibility access. Audio stays on this computer.</source>
        <translation>Quenvo нужен доступ к микрофону и специальным возможностям. Звук остаётся на этом компьютере.</translation>
    </message>
    <message>
        <source>Quenvo needs Microphone access. Audio stays on this computer.</source>
        <translation>Quenvo нужен доступ к микрофону. Звук остаётся на этом компьютере.</translation>
    </message>
    <message>
        <source>Quenvo needs Accessibility access to type into other apps.</source>
        <translation>Quenvo нужен доступ к специальным возможностям, чтобы печатать в других приложениях.</translation>
    </message>
</context>
<context>
    <name>HotkeyPresetCard</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Название сочетания клавиш</translation>
    </message>
    <message>
        <source>Activation mode</source>
        <translation>Режим активации</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>ИИ-доработка</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Способ вставки</translation>
    </message>
</context>
<context>
    <name>HotkeyStep</name>
    <message>
        <source>Your dictation shortcut</source>
        <translation>Ваша комбинация клавиш для диктовки</translation>
    </message>
    <message>
        <source>Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Удерживайте эту комбинацию клавиш где угодно, чтобы диктовать, и отпустите, чтобы вставить текст. Позже в настройках её можно полностью изменить и добавить другие.</translation>
    </message>
    <message>
        <source>You can change this in Settings → Hotkeys.</source>
        <translation>Это можно изменить в разделе «Настройки → Комбинации клавиш».</translation>
    </message>
    <message>
        <source>Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>Нажмите эту комбинацию клавиш где угодно, чтобы начать диктовку, и нажмите её ещё раз, чтобы вставить текст. Позже в настройках её можно полностью изменить и добавить другие.</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>No primary shortcut configured.</source>
        <translation>Основное сочетание клавиш не задано.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Включить клавишу отмены</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add shortcut</source>
        <translation>Добавить сочетание клавиш</translation>
    </message>
    <message>
        <source>No additional shortcuts yet</source>
        <translation>Дополнительных сочетаний пока нет</translation>
    </message>
    <message>
        <source>Add one to dictate, for example, formal email in Spanish with a single key.</source>
        <translation>Добавьте сочетание, чтобы, например, диктовать официальные письма на испанском одной клавишей.</translation>
    </message>
</context>
<context>
    <name>JobRow</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>JobRowViewModel</name>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Loading model…</source>
        <translation>Загрузка модели…</translation>
    </message>
    <message>
        <source>Downloading file-transcription model %1% · one-time</source>
        <comment>Queue row while the batch model downloads; %1 is the percentage</comment>
        <translation>Загрузка модели расшифровки файлов %1% · однократно</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Queue row of a finished file: duration, then transcription speed</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel and remove</source>
        <translation>Отменить и убрать</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Убрать из очереди</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <comment>Accessible name of a queue row&apos;s cancel button; %1 is the file name</comment>
        <translation>Отменить %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessible name of a queue row&apos;s remove button; %1 is the file name</comment>
        <translation>Убрать %1</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <comment>Accessible name of a queue row&apos;s retry button; %1 is the file name</comment>
        <translation>Повторить %1</translation>
    </message>
    <message>
        <source>loading the speech model</source>
        <comment>Screen reader state while the already-downloaded model loads into memory before transcription</comment>
        <translation>загрузка речевой модели</translation>
    </message>
    <message>
        <source>downloading the file-transcription model, %1 percent</source>
        <comment>Screen reader state for the one-time batch model download, with progress percentage</comment>
        <translation>загрузка модели расшифровки файлов, %1 процентов</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <comment>Screen reader state: current transcription phase and progress. First arg is the phase name (e.g. Transcribing), second is the percentage.</comment>
        <translation>%1, %2 процентов</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Screen reader state for a file that failed to transcribe, with the error message</comment>
        <translation>ошибка, %1</translation>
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
        <translation>Нажмите, чтобы записать новое сочетание клавиш. Esc — отмена.</translation>
    </message>
</context>
<context>
    <name>LanguageModelSettingsView</name>
    <message>
        <source>Recognition language</source>
        <translation>Язык распознавания</translation>
    </message>
    <message>
        <source>The English model only transcribes English. Switch to Multilingual above to choose a language.</source>
        <translation>Английская модель распознаёт только английский. Чтобы выбрать язык, переключитесь выше на многоязычную.</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>Устройство ввода микрофона</translation>
    </message>
    <message>
        <source>Latency and accuracy</source>
        <translation>Задержка и точность</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Время простоя</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Диктовка</translation>
    </message>
    <message>
        <source>Live speech-to-text while you talk (the global hotkey).</source>
        <translation>Речь в текст в реальном времени, пока вы говорите (глобальная комбинация клавиш).</translation>
    </message>
    <message>
        <source>File transcription</source>
        <translation>Расшифровка файлов</translation>
    </message>
    <message>
        <source>Transcribing audio &amp; video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.</source>
        <translation>Расшифровка аудио- и видеофайлов, перетащенных в «Расшифровку файла», — отдельная загрузка, которая также размечает время для меток говорящих.</translation>
    </message>
</context>
<context>
    <name>LanguageStep</name>
    <message>
        <source>What will you speak?</source>
        <translation>На каком языке вы будете говорить?</translation>
    </message>
    <message>
        <source>Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.</source>
        <translation>Выберите основной язык. Для английского используется самая быстрая и компактная модель. Для любого другого языка — многоязычная модель. Изменить выбор можно в любой момент в настройках.</translation>
    </message>
    <message>
        <source>English, fastest model</source>
        <translation>Английский, самая быстрая модель</translation>
    </message>
    <message>
        <source>Another language, multilingual model</source>
        <translation>Другой язык, многоязычная модель</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Основной язык</translation>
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
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Выйти из Quenvo</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Диктовка</translation>
    </message>
    <message>
        <source>Cancel Dictation</source>
        <translation>Отменить диктовку</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Расшифровать файл…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quenvo Help</source>
        <translation>Справка Quenvo</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Эта страница пока недоступна.</translation>
    </message>
</context>
<context>
    <name>MainWindowViewModel</name>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Main window status while the selected speech model downloads; integer percent complete</comment>
        <translation>Загрузка модели… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Подготовка…</translation>
    </message>
    <message>
        <source>Ready · on-device</source>
        <translation>Готово · на устройстве</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Слушаю…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Расшифровка…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Вставка…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
</context>
<context>
    <name>MediaErrorText</name>
    <message>
        <source>The file is damaged.</source>
        <translation>Файл повреждён.</translation>
    </message>
    <message>
        <source>The file ends early: it may not have been copied or downloaded completely.</source>
        <translation>Файл обрывается раньше времени: возможно, он скопирован или загружен не полностью.</translation>
    </message>
    <message>
        <source>The file&apos;s format or codec isn&apos;t supported.</source>
        <translation>Формат или кодек файла не поддерживается.</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>The file has no audio stream to transcribe.</source>
        <translation>В файле нет звуковой дорожки для расшифровки.</translation>
    </message>
</context>
<context>
    <name>MicTestCard</name>
    <message>
        <source>Test your microphone</source>
        <translation>Проверьте микрофон</translation>
    </message>
</context>
<context>
    <name>ModelDownloadStatus</name>
    <message>
        <source>Repairing…</source>
        <translation>Восстановление…</translation>
    </message>
    <message>
        <source>Repaired: the model&apos;s files were fetched afresh.</source>
        <translation>Восстановлено: файлы модели получены заново.</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair the model: %1</source>
        <translation>Не удалось восстановить модель: %1</translation>
    </message>
</context>
<context>
    <name>ModelManagerRow</name>
    <message>
        <source>On-device</source>
        <translation>На устройстве</translation>
    </message>
    <message>
        <source>Runs fully offline — audio never leaves this computer.</source>
        <translation>Работает полностью без сети — звук никогда не покидает этот компьютер.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Whole-file model with word-level timings for speaker labels.</source>
        <translation>Модель для целых файлов с пословной разметкой времени для меток говорящих.</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>Компиляция</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Reveal the downloaded model files in the file manager.</source>
        <translation>Показать файлы загруженной модели в файловом менеджере.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Re-verify and re-download any missing model files.</source>
        <translation>Заново проверить и загрузить недостающие файлы модели.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ModelSegments</name>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Добро пожаловать в Quenvo</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go to previous step</source>
        <translation>Вернуться к предыдущему шагу</translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Speaker diarization</source>
        <translation>Разделение по говорящим</translation>
    </message>
    <message>
        <source>Label who spoke when.</source>
        <translation>Отмечать, кто и когда говорил.</translation>
    </message>
</context>
<context>
    <name>PerAppProfilesSettingsView</name>
    <message>
        <source>Per-App Profiles</source>
        <translation>Профили приложений</translation>
    </message>
    <message>
        <source>Override the model, language, insertion and formatting for individual apps.</source>
        <translation>Отдельные модель, язык, вставка и форматирование для выбранных приложений.</translation>
    </message>
    <message>
        <source>Add current app</source>
        <translation>Добавить текущее</translation>
    </message>
    <message>
        <source>Create a profile for whichever app is frontmost right now.</source>
        <translation>Создать профиль для приложения, которое сейчас активно.</translation>
    </message>
    <message>
        <source>Add a profile for the current frontmost app</source>
        <translation>Добавить профиль для активного приложения</translation>
    </message>
    <message>
        <source>No app profiles yet</source>
        <translation>Профилей приложений пока нет</translation>
    </message>
    <message>
        <source>Switch to the app you want to customize, then choose “Add current app”.</source>
        <translation>Перейдите в приложение, которое хотите настроить, и выберите «Добавить текущее».</translation>
    </message>
    <message>
        <source>Any field left on “Inherit” falls back to your global settings or the active shortcut.</source>
        <translation>Поля со значением «Наследовать» берут общие настройки или настройки активной комбинации клавиш.</translation>
    </message>
</context>
<context>
    <name>PermissionStep</name>
    <message>
        <source>Insert text</source>
        <translation>Вставка текста</translation>
    </message>
    <message>
        <source>Place words at your cursor in any app.</source>
        <translation>Слова появляются у курсора в любом приложении.</translation>
    </message>
    <message>
        <source>Global hotkey</source>
        <translation>Глобальная комбинация клавиш</translation>
    </message>
    <message>
        <source>Trigger dictation from anywhere.</source>
        <translation>Диктовка запускается откуда угодно.</translation>
    </message>
    <message>
        <source>Ask now</source>
        <translation>Запросить сейчас</translation>
    </message>
    <message>
        <source>Ask GNOME now to let Quenvo paste</source>
        <translation>Запросить у GNOME разрешение на вставку для Quenvo</translation>
    </message>
</context>
<context>
    <name>PermissionsCallout</name>
    <message>
        <source>Finish setup to dictate anywhere</source>
        <translation>Завершите настройку, чтобы диктовать где угодно</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Открыть настройку</translation>
    </message>
</context>
<context>
    <name>PolishModelCard</name>
    <message>
        <source>Polish model</source>
        <translation>Модель редактуры</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>На устройстве</translation>
    </message>
    <message>
        <source>Runs fully offline once downloaded.</source>
        <translation>После загрузки работает полностью без сети.</translation>
    </message>
    <message>
        <source>AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.</source>
        <translation>Для работы ИИ-редактуры на этом компьютере нужна однократная загрузка. До тех пор к расшифровкам применяется быстрая очистка форматирования, описанная выше.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
</context>
<context>
    <name>PolishSection</name>
    <message>
        <source>AI Polish</source>
        <translation>ИИ-редактура</translation>
    </message>
    <message>
        <source>Clean up English transcripts with a private, on-device language model.</source>
        <translation>Улучшает английские расшифровки с помощью приватной языковой модели на устройстве.</translation>
    </message>
    <message>
        <source>Enable AI Polish</source>
        <translation>Включить ИИ-редактуру</translation>
    </message>
    <message>
        <source>Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.</source>
        <translation>Очищает каждую английскую расшифровку: учитывает самоисправления, убирает слова-паразиты и исправляет пунктуацию. Только английский — другие языки не меняются.</translation>
    </message>
    <message>
        <source>AI Polish isn&apos;t supported on this computer. The fast formatting above still works.</source>
        <translation>ИИ-редактура не поддерживается на этом компьютере. Быстрое форматирование выше по-прежнему работает.</translation>
    </message>
    <message>
        <source>AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.</source>
        <translation>ИИ-редактура поддерживает только английский. К диктовке на других языках применяется быстрая очистка форматирования, описанная выше.</translation>
    </message>
    <message>
        <source>Your current language isn&apos;t English, so Polish will be skipped until you dictate in English.</source>
        <translation>Текущий язык — не английский, поэтому редактура будет пропускаться, пока вы не начнёте диктовать по-английски.</translation>
    </message>
    <message>
        <source>AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.</source>
        <translation>ИИ-редактура следует настройкам поведения модели: готовится при запуске и выгружается при простое, как и модель диктовки.</translation>
    </message>
    <message>
        <source>AI Polish runs entirely on-device. Your transcripts never leave this computer.</source>
        <translation>ИИ-редактура целиком работает на устройстве. Расшифровки никогда не покидают этот компьютер.</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>Портал рабочего стола не ответил.</translation>
    </message>
</context>
<context>
    <name>PresenceGuard</name>
    <message>
        <source>Hide Quenvo from the taskbar and the tray?</source>
        <translation>Скрыть Quenvo с панели задач и из системного лотка?</translation>
    </message>
    <message>
        <source>With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut keeps working, and opening Quenvo again from your applications menu brings this window back.</source>
        <translation>Если отключить оба, после закрытия этого окна Quenvo нигде не будет виден. Комбинация клавиш для диктовки продолжит работать, а повторный запуск Quenvo из меню приложений вернёт это окно.</translation>
    </message>
</context>
<context>
    <name>PresenceWarning</name>
    <message>
        <source>Hide Both</source>
        <translation>Скрыть оба</translation>
    </message>
    <message>
        <source>Keep Tray Icon</source>
        <translation>Оставить в лотке</translation>
    </message>
</context>
<context>
    <name>PrimaryShortcutCard</name>
    <message>
        <source>Activation mode</source>
        <translation>Режим активации</translation>
    </message>
</context>
<context>
    <name>PrivacyBadge</name>
    <message>
        <source>Runs on this processor, on-device and private</source>
        <translation>Работает на этом процессоре, локально и приватно</translation>
    </message>
    <message>
        <source>Audio and transcripts never leave this computer — everything runs on this processor.</source>
        <translation>Звук и расшифровки никогда не покидают этот компьютер — всё работает на этом процессоре.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Приватно</translation>
    </message>
</context>
<context>
    <name>ProfileCard</name>
    <message>
        <source>App name</source>
        <translation>Название приложения</translation>
    </message>
    <message>
        <source>Inherits everything</source>
        <translation>Всё наследуется</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Recognition checkpoint for this app.</source>
        <translation>Модель распознавания для этого приложения.</translation>
    </message>
    <message>
        <source>Model override</source>
        <translation>Своя модель</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Only used by the multilingual model.</source>
        <translation>Используется только многоязычной моделью.</translation>
    </message>
    <message>
        <source>Language override</source>
        <translation>Свой язык</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Способ вставки</translation>
    </message>
    <message>
        <source>How text reaches this app.</source>
        <translation>Как текст попадает в это приложение.</translation>
    </message>
    <message>
        <source>Insert mode override</source>
        <translation>Свой способ вставки</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>ИИ-редактура</translation>
    </message>
    <message>
        <source>Whether clean-up runs after dictation in this app.</source>
        <translation>Выполнять ли очистку после диктовки в этом приложении.</translation>
    </message>
    <message>
        <source>Polish override</source>
        <translation>Своя редактура</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>Своё форматирование</translation>
    </message>
</context>
<context>
    <name>Quenvo</name>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Dismiss error</source>
        <translation>Скрыть ошибку</translation>
    </message>
    <message>
        <source>Made with love in Orvesk</source>
        <translation>Сделано с любовью в Орвеске</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>A few quick steps and you&apos;re dictating anywhere.</source>
        <translation>Несколько быстрых шагов — и можно диктовать где угодно.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>Слов/мин</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Сэкономлено</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Устройство ввода</translation>
    </message>
    <message>
        <source>Which microphone to record from. “System default” follows your desktop&apos;s sound settings.</source>
        <translation>Микрофон для записи. «Системный по умолчанию» следует настройкам звука рабочего стола.</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Обнаружение голосовой активности</translation>
    </message>
    <message>
        <source>Enable VAD</source>
        <translation>Включить VAD</translation>
    </message>
    <message>
        <source>Detect when you&apos;ve stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).</source>
        <translation>Определяет, когда вы замолчали, — чтобы автоматически завершать диктовку после паузы (см. «Автоостановка» ниже).</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Threshold for treating audio as speech. Higher is stricter.</source>
        <translation>Порог, с которого звук считается речью. Чем выше, тем строже.</translation>
    </message>
    <message>
        <source>Auto-stop on silence</source>
        <translation>Автоостановка при тишине</translation>
    </message>
    <message>
        <source>Finish the dictation automatically after a pause (toggle hotkeys only).</source>
        <translation>Автоматически завершать диктовку после паузы (только для комбинаций в режиме переключения).</translation>
    </message>
    <message>
        <source>Silence before stopping</source>
        <translation>Тишина перед остановкой</translation>
    </message>
    <message>
        <source>How long to wait after speech ends.</source>
        <translation>Сколько ждать после окончания речи.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>Уровень журналирования</translation>
    </message>
    <message>
        <source>More detail helps troubleshoot, but writes more to the log.</source>
        <translation>Подробнее — проще искать неполадки, но журнал растёт быстрее.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Экспортировать диагностику</translation>
    </message>
    <message>
        <source>Save an on-device text summary of your settings and status. No audio or transcripts are included.</source>
        <translation>Сохранить на устройстве текстовую сводку настроек и состояния. Звук и расшифровки не включаются.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Восстановить модель</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Restore every Quenvo setting to its original value. This can&apos;t be undone.</source>
        <translation>Вернуть всем настройкам Quenvo исходные значения. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>The language Quenvo&apos;s interface uses. Changing it relaunches the app.</source>
        <translation>Язык интерфейса Quenvo. При смене приложение перезапустится.</translation>
    </message>
    <message>
        <source>Startup &amp; Behavior</source>
        <translation>Запуск и поведение</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Open Quenvo automatically when you sign in.</source>
        <translation>Автоматически открывать Quenvo при входе в систему.</translation>
    </message>
    <message>
        <source>Show taskbar icon</source>
        <translation>Значок на панели задач</translation>
    </message>
    <message>
        <source>Keep Quenvo in the taskbar as well as the tray.</source>
        <translation>Показывать Quenvo на панели задач, а не только в системном лотке.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>A subtle chime when a transcript is inserted, and a soft cue when you cancel.</source>
        <translation>Тихий сигнал при вставке расшифровки и мягкий звук при отмене.</translation>
    </message>
    <message>
        <source>Animate tray icon</source>
        <translation>Анимировать значок в лотке</translation>
    </message>
    <message>
        <source>Pulse the tray icon while listening.</source>
        <translation>Значок в лотке пульсирует во время прослушивания.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Автоматические обновления</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>On-screen HUD</source>
        <translation>Плавающая панель</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Where the live dictation HUD appears.</source>
        <translation>Где появляется плавающая панель диктовки.</translation>
    </message>
    <message>
        <source>Show waveform</source>
        <translation>Показывать волну</translation>
    </message>
    <message>
        <source>Display a live audio meter in the HUD while listening.</source>
        <translation>Показывать индикатор уровня звука на плавающей панели во время прослушивания.</translation>
    </message>
    <message>
        <source>Default Dictation</source>
        <translation>Диктовка по умолчанию</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Способ вставки</translation>
    </message>
    <message>
        <source>How transcribed text reaches the focused app, unless a preset overrides it.</source>
        <translation>Как расшифрованный текст попадает в активное приложение, если комбинация клавиш не задаёт иное.</translation>
    </message>
    <message>
        <source>Can&apos;t read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.</source>
        <comment>Error shown when a dropped/opened file has an unsupported format. The placeholder is the file extension, e.g. txt.</comment>
        <translation>Этот тип файлов (.%1) не читается. Попробуйте WAV, M4A, MP3, MP4 или MOV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t decode the audio: %1</source>
        <comment>Error shown when the audio file can&apos;t be decoded. The placeholder is the underlying error message.</comment>
        <translation>Не удалось декодировать звук: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the transcription model: %1</source>
        <comment>Error shown when the transcription model fails to load. The placeholder is the underlying error message.</comment>
        <translation>Не удалось загрузить модель расшифровки: %1</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error shown when transcription fails. The placeholder is the underlying error message.</comment>
        <translation>Ошибка расшифровки: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the %1 model: %2</source>
        <comment>Error banner shown when an on-device model fails to load during warm-up. First arg is the model name, second is the underlying error description.</comment>
        <translation>Не удалось загрузить модель «%1»: %2</translation>
    </message>
    <message>
        <source>The download did not complete.</source>
        <comment>Fallback detail when a model download ends in an unexpected state.</comment>
        <translation>Загрузка не завершилась.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the %1 model: %2</source>
        <comment>Error banner shown when a model download fails before warm-up. First arg is the model name, second is the failure detail.</comment>
        <translation>Не удалось загрузить модель «%1»: %2</translation>
    </message>
    <message>
        <source>Dictate</source>
        <comment>Sidebar section — main dictation screen</comment>
        <translation>Диктовка</translation>
    </message>
    <message>
        <source>History</source>
        <comment>Sidebar section — past transcripts</comment>
        <translation>История</translation>
    </message>
    <message>
        <source>Transcribe File</source>
        <comment>Sidebar section — transcribe an audio file</comment>
        <translation>Расшифровка файла</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings section — general</comment>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <comment>Settings section — keyboard shortcuts</comment>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Language &amp; Model</source>
        <comment>Settings section — recognition language and model</comment>
        <translation>Язык и модель</translation>
    </message>
    <message>
        <source>Text &amp; Formatting</source>
        <comment>Settings section — text formatting and AI Polish</comment>
        <translation>Текст и форматирование</translation>
    </message>
    <message>
        <source>Vocabulary &amp; Snippets</source>
        <comment>Settings section — custom words and snippet expansions</comment>
        <translation>Словарь и фрагменты</translation>
    </message>
    <message>
        <source>Per-App Profiles</source>
        <comment>Settings section — per-application overrides</comment>
        <translation>Профили приложений</translation>
    </message>
    <message>
        <source>History &amp; Privacy</source>
        <comment>Settings section — history retention and privacy</comment>
        <translation>История и приватность</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>Settings section — advanced options</comment>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings section — about the app</comment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Violet</source>
        <comment>Accent theme name — violet (default)</comment>
        <translation>Фиалка</translation>
    </message>
    <message>
        <source>Ocean</source>
        <comment>Accent theme name — blue</comment>
        <translation>Океан</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Accent theme name — teal/cyan</comment>
        <translation>Бирюза</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Accent theme name — green</comment>
        <translation>Лес</translation>
    </message>
    <message>
        <source>Rose</source>
        <comment>Accent theme name — pink/rose</comment>
        <translation>Роза</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Accent theme name — neutral gray</comment>
        <translation>Графит</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <comment>Hotkey activation — push-to-talk</comment>
        <translation>Удерживать для речи</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Hotkey activation — press once on/off</comment>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <comment>HUD position</comment>
        <translation>Внизу по центру</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>HUD position</comment>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>HUD position</comment>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>Top center</source>
        <comment>HUD position</comment>
        <translation>Вверху по центру</translation>
    </message>
    <message>
        <source>Near cursor</source>
        <comment>HUD position</comment>
        <translation>У курсора</translation>
    </message>
    <message>
        <source>Insert at cursor</source>
        <comment>Insert mode — type text at the caret</comment>
        <translation>Вставить у курсора</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <comment>Insert mode — put text on the clipboard</comment>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Insert &amp; copy</source>
        <comment>Insert mode — insert at cursor and copy</comment>
        <translation>Вставить и копировать</translation>
    </message>
    <message>
        <source>English (US)</source>
        <comment>Dictation language name</comment>
        <translation>Английский (США)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <comment>Dictation language name</comment>
        <translation>Английский (Великобритания)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Dictation language name</comment>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Spanish (US)</source>
        <comment>Dictation language name</comment>
        <translation>Испанский (США)</translation>
    </message>
    <message>
        <source>French</source>
        <comment>Dictation language name</comment>
        <translation>Французский</translation>
    </message>
    <message>
        <source>French (Canada)</source>
        <comment>Dictation language name</comment>
        <translation>Французский (Канада)</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>Dictation language name</comment>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <comment>Dictation language name</comment>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <comment>Dictation language name</comment>
        <translation>Португальский (Португалия)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>Dictation language name</comment>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Dictation language name</comment>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>Dictation language name</comment>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>Dictation language name</comment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>Dictation language name</comment>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Hindi</source>
        <comment>Dictation language name</comment>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>Dictation language name</comment>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>Dictation language name</comment>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>Dictation language name</comment>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <comment>Dictation language name</comment>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>Dictation language name — the Polish language</comment>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <comment>Dictation language name</comment>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>Dictation language name</comment>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <comment>Dictation language name</comment>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Danish</source>
        <comment>Dictation language name</comment>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>Dictation language name</comment>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <comment>Dictation language name</comment>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Croatian</source>
        <comment>Dictation language name</comment>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Slovak</source>
        <comment>Dictation language name</comment>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Chinese (Mandarin)</source>
        <comment>Dictation language name</comment>
        <translation>Китайский (мандаринский)</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <comment>Dictation language name</comment>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>Dictation language name</comment>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>Dictation language name</comment>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <comment>Dictation language picker — automatically detect the spoken language</comment>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>Turbo</source>
        <comment>Latency preset — fastest</comment>
        <translation>Турбо</translation>
    </message>
    <message>
        <source>Balanced</source>
        <comment>Latency preset — middle</comment>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Accurate</source>
        <comment>Latency preset — most accurate</comment>
        <translation>Точный</translation>
    </message>
    <message>
        <source>Snappiest · lowest latency</source>
        <comment>Turbo latency preset detail</comment>
        <translation>Самый быстрый · минимальная задержка</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Balanced latency preset detail</comment>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Most accurate · slightly laggier</source>
        <comment>Accurate latency preset detail</comment>
        <translation>Самый точный · чуть медленнее</translation>
    </message>
    <message>
        <source>English (fast)</source>
        <comment>ASR model picker option — English-only model</comment>
        <translation>Английская (быстрая)</translation>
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
        <translation>Только английский · меньше задержка · меньше загрузка</translation>
    </message>
    <message>
        <source>Larger download · slightly higher latency</source>
        <comment>Multilingual model tradeoffs blurb</comment>
        <translation>Больше загрузка · чуть выше задержка</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Permission name — must match the desktop settings&apos; name for it</comment>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>Мониторинг ввода</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>AI Polish (text refine/clean-up) state — disabled</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <comment>AI Polish (text refine/clean-up) state — enabled</comment>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Speech recognition on this computer, by Carnegie Mellon University.</source>
        <translation>Распознавание речи на этом компьютере от Университета Карнеги — Меллона.</translation>
    </message>
    <message>
        <source>The US English acoustic model and pronunciation dictionary.</source>
        <translation>Акустическая модель и словарь произношений американского английского.</translation>
    </message>
    <message>
        <source>Voice-activity detection that ends a dictation after silence.</source>
        <translation>Обнаружение голосовой активности, завершающее диктовку после тишины.</translation>
    </message>
    <message>
        <source>Runs the voice-activity model.</source>
        <translation>Выполняет модель голосовой активности.</translation>
    </message>
    <message>
        <source>Runs the AI Polish language model on this computer.</source>
        <translation>Выполняет языковую модель ИИ-редактуры на этом компьютере.</translation>
    </message>
    <message>
        <source>The language model AI Polish downloads when you turn it on.</source>
        <translation>Языковая модель, которую ИИ-редактура загружает при включении.</translation>
    </message>
    <message>
        <source>Model card</source>
        <translation>Карточка модели</translation>
    </message>
    <message>
        <source>The windows, pages and controls.</source>
        <translation>Окна, страницы и элементы управления.</translation>
    </message>
    <message>
        <source>Coroutines on the Qt event loop.</source>
        <translation>Сопрограммы в цикле событий Qt.</translation>
    </message>
    <message>
        <source>Decodes the audio and video files you transcribe.</source>
        <translation>Декодирует расшифровываемые аудио- и видеофайлы.</translation>
    </message>
    <message>
        <source>Keeps your dictation history.</source>
        <translation>Хранит историю диктовок.</translation>
    </message>
    <message>
        <source>Text rules and number formatting for every language.</source>
        <translation>Правила текста и форматирование чисел для всех языков.</translation>
    </message>
    <message>
        <source>Tells whether a text is English before AI Polish rewrites it.</source>
        <translation>Определяет, английский ли текст, прежде чем ИИ-редактура его перепишет.</translation>
    </message>
    <message>
        <source>Microphone capture, cue sounds and playback.</source>
        <translation>Запись с микрофона, звуковые сигналы и воспроизведение.</translation>
    </message>
    <message>
        <source>Reads and writes kept recordings.</source>
        <translation>Читает и записывает сохранённые записи.</translation>
    </message>
    <message>
        <source>Resamples audio for the speech models.</source>
        <translation>Передискретизирует звук для речевых моделей.</translation>
    </message>
    <message>
        <source>Downloads models and reads the release feed.</source>
        <translation>Загружает модели и читает ленту выпусков.</translation>
    </message>
    <message>
        <source>Recognises password fields so Quenvo never types into them.</source>
        <translation>Распознаёт поля паролей, чтобы Quenvo никогда в них не печатал.</translation>
    </message>
    <message>
        <source>Global shortcuts and the paste into other applications.</source>
        <translation>Глобальные комбинации клавиш и вставка в другие приложения.</translation>
    </message>
    <message>
        <source>The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings.</source>
        <translation>Объектная система, на которой основана библиотека специальных возможностей, и настройки сочетаний клавиш GNOME.</translation>
    </message>
    <message>
        <source>Reads and writes settings and exports.</source>
        <translation>Читает и записывает настройки и экспорт.</translation>
    </message>
    <message>
        <source>The interface&apos;s typeface.</source>
        <translation>Шрифт интерфейса.</translation>
    </message>
    <message>
        <source>The interface&apos;s symbols.</source>
        <translation>Значки интерфейса.</translation>
    </message>
    <message>
        <source> and </source>
        <comment>Joins licence names in an acknowledgement&apos;s accessibility label</comment>
        <translation> и </translation>
    </message>
    <message>
        <source>%1, licensed under %2</source>
        <comment>Accessibility label of an acknowledgement: the work, then its licences</comment>
        <translation>%1, лицензия %2</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <comment>Transcription phase: decoding the file to audio before recognition</comment>
        <translation>Подготовка звука</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <comment>Transcription phase: the speech-recognition pass</comment>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <comment>Transcription phase: speaker diarization</comment>
        <translation>Определение говорящих</translation>
    </message>
    <message>
        <source>%1× real-time</source>
        <comment>Transcription speed shown as a multiple of real-time playback, e.g. 3.2× real-time</comment>
        <translation>%1× от реального времени</translation>
    </message>
    <message>
        <source>Allow the microphone</source>
        <translation>Разрешите доступ к микрофону</translation>
    </message>
    <message>
        <source>So Quenvo can hear you. Audio never leaves this computer.</source>
        <translation>Чтобы Quenvo вас слышал. Звук никогда не покидает этот компьютер.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Разрешите специальные возможности</translation>
    </message>
    <message>
        <source>To insert text and detect your global shortcut.</source>
        <translation>Чтобы вставлять текст и распознавать глобальную комбинацию клавиш.</translation>
    </message>
    <message>
        <source>Download the model</source>
        <translation>Загрузите модель</translation>
    </message>
    <message>
        <source>Try your first dictation</source>
        <translation>Попробуйте первую диктовку</translation>
    </message>
    <message>
        <source>Focus any text field, press your shortcut, and speak.</source>
        <translation>Перейдите в любое текстовое поле, нажмите комбинацию клавиш и говорите.</translation>
    </message>
    <message>
        <source>%1 runs locally on this processor.</source>
        <comment>%1 is the speech model&apos;s name; the model runs on this computer, not online</comment>
        <translation>%1 работает локально на этом процессоре.</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>Dictation status word</comment>
        <translation>Слушаю</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Dictation status word</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Слушаю…</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Готов, когда вы готовы</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Начать диктовку</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Остановить диктовку</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Начать диктовку</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Комбинация клавиш %1</translation>
    </message>
    <message>
        <source>to start and stop</source>
        <translation>чтобы начать и остановить</translation>
    </message>
    <message>
        <source>and hold to talk</source>
        <translation>и удерживайте, пока говорите</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>Time saved, in seconds; %1 is a count of seconds (abbreviated)</comment>
        <translation>%1&#xa0;с</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Time saved, in minutes; %1 is a count of minutes (abbreviated)</comment>
        <translation>%1&#xa0;мин</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>Time saved, in hours; %1 is a count of hours (abbreviated, one decimal)</comment>
        <translation>%1&#xa0;ч</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The English speech model, short label</comment>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <comment>The multilingual speech model, short label</comment>
        <translation>Многоязычная</translation>
    </message>
    <message>
        <source>Speak — the bar should move.</source>
        <translation>Говорите — полоска должна двигаться.</translation>
    </message>
    <message>
        <source>Confirm Quenvo can hear you before dictating.</source>
        <translation>Убедитесь, что Quenvo вас слышит, прежде чем диктовать.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <comment>Word count of a recent dictation</comment>
        <translation>
            <numerusform>%Ln слово</numerusform>
            <numerusform>%Ln слова</numerusform>
            <numerusform>%Ln слов</numerusform>
        </translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Редактура</translation>
    </message>
    <message>
        <source>Warming up</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Слушаю</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name</comment>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Подготовка модели…</translation>
    </message>
    <message>
        <source>Listening…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Слушаю…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Расшифровка…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>Вставка…</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Accessibility value of an empty transcript</comment>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Cancel dictation</source>
        <extracomment>HUD button</extracomment>
        <translation>Отменить диктовку</translation>
    </message>
    <message>
        <source>Stop and insert</source>
        <extracomment>HUD button</extracomment>
        <translation>Остановить и вставить</translation>
    </message>
    <message>
        <source>Language %1</source>
        <comment>HUD language chip, accessibility label</comment>
        <translation>Язык: %1</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <comment>Model download status in diagnostics; %1 is the percent complete</comment>
        <translation>загрузка %1&#xa0;%</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <comment>Model download failure status in diagnostics; %1 is the error message</comment>
        <translation>ошибка (%1)</translation>
    </message>
    <message>
        <source>Capitalize sentence starts and the word “I”.</source>
        <translation>Заглавная буква в начале предложения и в английском слове «I».</translation>
    </message>
    <message>
        <source>Tidy spacing around commas, periods and quotes.</source>
        <translation>Правильные пробелы вокруг запятых, точек и кавычек.</translation>
    </message>
    <message>
        <source>Convert spoken numbers to digits where it reads better.</source>
        <translation>Числа словами превращаются в цифры, где так удобнее читать.</translation>
    </message>
    <message>
        <source>Drop “um”, “uh” and similar disfluencies.</source>
        <translation>Убираются «э-э», «м-м» и похожие запинки.</translation>
    </message>
    <message>
        <source>Actual size on disk.</source>
        <translation>Фактический размер на диске.</translation>
    </message>
    <message>
        <source>Approximate download size.</source>
        <translation>Примерный размер загрузки.</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Polish model chip; the value is the whole percent done</comment>
        <translation>Загрузка %1&#xa0;%</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Не загружено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <comment>Polish model download; the values are the whole percent done and the approximate size</comment>
        <translation>%1&#xa0;% из %2</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Remove profile for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Удалить профиль %1</translation>
    </message>
    <message>
        <source>Use custom formatting for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>Своё форматирование для %1</translation>
    </message>
    <message>
        <source>Inherit</source>
        <comment>Profile override picker — use the global setting</comment>
        <translation>Наследовать</translation>
    </message>
    <message>
        <source>Smart capitalization</source>
        <translation>Умные заглавные</translation>
    </message>
    <message>
        <source>Punctuation clean-up</source>
        <translation>Очистка пунктуации</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Форматирование чисел</translation>
    </message>
    <message>
        <source>Filler-word removal</source>
        <translation>Удаление слов-паразитов</translation>
    </message>
    <message>
        <source>Inherits all global settings</source>
        <translation>Наследует все общие настройки</translation>
    </message>
    <message>
        <source>Overrides: %1</source>
        <comment>The list of overridden settings of an app profile</comment>
        <translation>Переопределено: %1</translation>
    </message>
    <message>
        <source>Custom — %1</source>
        <comment>Summary of which custom formatting passes are enabled for an app profile; the value is a list of enabled pass names</comment>
        <translation>Своё — %1</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <comment>Default label for an identified speaker in diarized transcription. The placeholder is the speaker number, e.g. Speaker 1.</comment>
        <translation>Говорящий %1</translation>
    </message>
    <message>
        <source>The %1 model files are missing and could not be downloaded.</source>
        <comment>Error shown when a model&apos;s files could not be downloaded. %@ is the latency preset&apos;s display name.</comment>
        <translation>Файлы модели «%1» отсутствуют, и загрузить их не удалось.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual (%Ln languages)</source>
        <comment>ASR model picker option — multilingual model</comment>
        <translation>
            <numerusform>Многоязычная (%Ln язык)</numerusform>
            <numerusform>Многоязычная (%Ln языка)</numerusform>
            <numerusform>Многоязычная (%Ln языков)</numerusform>
        </translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Fastest, smallest model. Lowest latency.</source>
        <translation>Самая быстрая и компактная модель. Минимальная задержка.</translation>
    </message>
    <message>
        <source>Another language</source>
        <translation>Другой язык</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Основной язык</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>На устройстве</translation>
    </message>
    <message>
        <source>About %1 MB · %2</source>
        <comment>Model size in megabytes, then the model&apos;s trade-offs</comment>
        <translation>Около %1&#xa0;МБ · %2</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <comment>Model download state</comment>
        <translation>Не загружено</translation>
    </message>
    <message>
        <source>Downloading</source>
        <comment>Model download state</comment>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model download state</comment>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Model download state</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Model download state</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Whole download percentage</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Downloading model, %1 percent</source>
        <translation>Загрузка модели, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Dictation shortcut: %1</source>
        <translation>Комбинация клавиш для диктовки: %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>Onboarding step short title</comment>
        <translation>Приветствие</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Onboarding step short title</comment>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Onboarding step short title</comment>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Onboarding step short title</comment>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <comment>Onboarding step short title</comment>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>Onboarding step short title</comment>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Try it</source>
        <comment>Onboarding step short title</comment>
        <translation>Проба</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Onboarding step counter, after the step number</comment>
        <translation>из %1</translation>
    </message>
    <message>
        <source>Step %1 of %2, %3</source>
        <translation>Шаг %1 из %2, %3</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Шаг %1 из %2: %3</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Начать диктовку</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Finish setup and start using Quenvo</source>
        <translation>Завершить настройку и начать работу с Quenvo</translation>
    </message>
    <message>
        <source>Continue to next step</source>
        <translation>Перейти к следующему шагу</translation>
    </message>
    <message>
        <source>Skip this step and continue</source>
        <translation>Пропустить этот шаг и продолжить</translation>
    </message>
    <message>
        <source>Dictation needs microphone access</source>
        <translation>Для диктовки нужен доступ к микрофону</translation>
    </message>
    <message>
        <source>Text won&apos;t insert without Accessibility</source>
        <translation>Без специальных возможностей текст не вставить</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Включить специальные возможности</translation>
    </message>
    <message>
        <source>To hear and transcribe your speech. Audio never leaves this computer.</source>
        <comment>Why microphone access is needed</comment>
        <translation>Чтобы слышать и расшифровывать вашу речь. Звук никогда не покидает этот компьютер.</translation>
    </message>
    <message>
        <source>Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you&apos;re using, and to listen for your global hotkey from anywhere.</source>
        <translation>Quenvo использует специальные возможности для двух вещей: чтобы вводить расшифрованный текст в любое открытое приложение и чтобы откуда угодно распознавать глобальную комбинацию клавиш.</translation>
    </message>
    <message>
        <source>Microphone access</source>
        <translation>Доступ к микрофону</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Доступ к специальным возможностям</translation>
    </message>
    <message>
        <source>Granted</source>
        <comment>Permission status</comment>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>No sound server</source>
        <comment>Permission status</comment>
        <translation>Нет звукового сервера</translation>
    </message>
    <message>
        <source>Denied</source>
        <comment>Permission status</comment>
        <translation>Запрещено</translation>
    </message>
    <message>
        <source>Not yet granted</source>
        <comment>Permission status</comment>
        <translation>Ещё не разрешено</translation>
    </message>
    <message>
        <source>No microphone</source>
        <comment>Permission status</comment>
        <translation>Нет микрофона</translation>
    </message>
    <message>
        <source>Restricted</source>
        <comment>Permission status</comment>
        <translation>Ограничено</translation>
    </message>
    <message>
        <source>Permission status: %1</source>
        <translation>Состояние разрешения: %1</translation>
    </message>
    <message>
        <source>Microphone access granted — you&apos;re all set.</source>
        <translation>Доступ к микрофону разрешён — всё готово.</translation>
    </message>
    <message>
        <source>Accessibility enabled — Quenvo can type for you.</source>
        <translation>Специальные возможности включены — Quenvo может печатать за вас.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Запрос…</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Разрешить микрофон</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>Запросить доступ</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>Настройки спец. возможностей</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Открыть настройки звука</translation>
    </message>
    <message>
        <source>No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or “pulseaudio --start”), then come back here.</source>
        <translation>Звуковой сервер не запущен. Запустите его командой «systemctl --user start pipewire-pulse» (или «pulseaudio --start») и вернитесь сюда.</translation>
    </message>
    <message>
        <source>Your sound server lists no microphone. Plug one in or turn it on in your desktop&apos;s sound settings, then come back here.</source>
        <translation>Звуковой сервер не видит ни одного микрофона. Подключите микрофон или включите его в настройках звука рабочего стола и вернитесь сюда.</translation>
    </message>
    <message>
        <source>If the status stays off, turn on assistive technologies in your desktop&apos;s accessibility settings. The status above updates automatically once you do.</source>
        <translation>Если состояние не меняется, включите вспомогательные технологии в настройках специальных возможностей рабочего стола. Состояние выше обновится автоматически.</translation>
    </message>
    <message>
        <source>Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session on your login screen.</source>
        <translation>Глобальным комбинациям клавиш нужен сеанс X11, а этот сеанс его не предоставляет. Выберите сеанс «X11» или «Xorg» на экране входа.</translation>
    </message>
    <message>
        <source>Hold %1 and speak into the box below</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>Удерживайте %1 и говорите в поле ниже</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <translation>Подготовка модели…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Расшифровка…</translation>
    </message>
    <message>
        <source>Listening… keep speaking, then release the key.</source>
        <translation>Слушаю… продолжайте говорить, затем отпустите клавишу.</translation>
    </message>
    <message>
        <source>Ready when you are.</source>
        <translation>Готов, когда вы готовы.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Pick the speech engine. Only one checkpoint is ever loaded at a time.</source>
        <translation>Выберите речевой движок. Одновременно загружается только одна модель.</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Язык распознавания</translation>
    </message>
    <message>
        <source>Latency &amp; accuracy</source>
        <translation>Задержка и точность</translation>
    </message>
    <message>
        <source>Trade response speed for transcription accuracy.</source>
        <translation>Баланс между скоростью отклика и точностью расшифровки.</translation>
    </message>
    <message>
        <source>Model behavior</source>
        <translation>Поведение модели</translation>
    </message>
    <message>
        <source>Warm up on launch</source>
        <translation>Готовить при запуске</translation>
    </message>
    <message>
        <source>Load the active model at startup so your first dictation is instant.</source>
        <translation>Загружать активную модель при запуске, чтобы первая диктовка начиналась сразу.</translation>
    </message>
    <message>
        <source>Unload when idle</source>
        <translation>Выгружать при простое</translation>
    </message>
    <message>
        <source>Free memory by releasing the model after a period of inactivity.</source>
        <translation>Освобождать память, выгружая модель после периода бездействия.</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>Время простоя</translation>
    </message>
    <message>
        <source>Minutes of inactivity before the model is unloaded.</source>
        <translation>Минуты бездействия до выгрузки модели.</translation>
    </message>
    <message>
        <source>Model manager</source>
        <translation>Управление моделями</translation>
    </message>
    <message>
        <source>Models download once and run fully on-device — audio never leaves this computer.</source>
        <translation>Модели загружаются один раз и работают полностью на устройстве — звук никогда не покидает этот компьютер.</translation>
    </message>
    <message>
        <source>The %1 model isn&apos;t downloaded yet — downloading it now. Watch the progress in Settings → Language &amp; Model and try again once it&apos;s ready.</source>
        <comment>Error banner when dictation starts before the speech model was downloaded. %1 is the model name.</comment>
        <translation>Модель «%1» ещё не загружена — загрузка началась. Следите за ходом в разделе «Настройки → Язык и модель» и повторите попытку, когда она будет готова.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the %1 model: %2</source>
        <comment>Error banner shown when the on-device speech model fails to initialize. First arg is the model name, second is the underlying error description.</comment>
        <translation>Не удалось подготовить модель «%1»: %2</translation>
    </message>
    <message>
        <source>Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when finishing a dictation session fails after live text was shown. Arg is the underlying error description.</comment>
        <translation>Ошибка расшифровки: %1 Уже показанный текст скопирован в буфер обмена — вставьте его с помощью Ctrl+V.</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error banner shown when finishing a dictation session fails. Arg is the underlying error description.</comment>
        <translation>Ошибка расшифровки: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when text could not be inserted into the target app. First arg is the app name, second is the failure reason.</comment>
        <translation>Не удалось вставить текст в %1 (%2). Текст в буфере обмена — вставьте его с помощью Ctrl+V.</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2).</source>
        <comment>Error banner shown when text could neither be inserted into the target app nor put on the clipboard. First arg is the app name, second is the failure reason.</comment>
        <translation>Не удалось вставить текст в %1 (%2).</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a live dictation session hits an engine error. Arg is the error message.</comment>
        <translation>Ошибка расшифровки: %1</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a mid-session engine error occurs without an active session. Arg is the error message.</comment>
        <translation>Ошибка расшифровки: %1</translation>
    </message>
    <message>
        <source>The model is still downloading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: its files are being downloaded or prepared.</comment>
        <translation>Модель ещё загружается.</translation>
    </message>
    <message>
        <source>The model is loading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: the model is being loaded into memory.</comment>
        <translation>Модель загружается в память.</translation>
    </message>
    <message>
        <source>The model is in use by the dictation running now.</source>
        <comment>Why a model&apos;s Delete button is unavailable: a dictation is using the model.</comment>
        <translation>Модель используется текущей диктовкой.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the %1 model: %2</source>
        <comment>Error banner when a model can&apos;t be deleted now. %1 is the model name, %2 the reason.</comment>
        <translation>Не удалось удалить модель «%1»: %2</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Только английская модель</translation>
    </message>
    <message>
        <source>Choose the language you speak.</source>
        <comment>Help under the recognition language; this recogniser can&apos;t detect the language by itself</comment>
        <translation>Выберите язык, на котором говорите.</translation>
    </message>
    <message>
        <source>Switch to the multilingual model to change the language</source>
        <translation>Переключитесь на многоязычную модель, чтобы сменить язык</translation>
    </message>
    <message>
        <source>Select the language for the multilingual model</source>
        <translation>Выберите язык для многоязычной модели</translation>
    </message>
    <message>
        <source>%1 ms chunk</source>
        <comment>Latency preset chip; audio chunk size in milliseconds</comment>
        <translation>Фрагменты по %1&#xa0;мс</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Idle timeout in minutes</comment>
        <translation>%1&#xa0;мин</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <comment>Approximate model download size in megabytes</comment>
        <translation>≈ %1&#xa0;МБ</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model download progress chip; integer percent complete</comment>
        <translation>Загрузка %1&#xa0;%</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>Компиляция</translation>
    </message>
    <message>
        <source>%1 of ≈ %2 MB</source>
        <comment>Download progress caption: percent done of the approximate size</comment>
        <translation>%1 из ≈ %2&#xa0;МБ</translation>
    </message>
    <message>
        <source>downloading, %1 percent</source>
        <comment>Accessibility status; download progress percent</comment>
        <translation>загрузка, %1&#xa0;%</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Accessibility status; %1 is why the model failed</comment>
        <translation>ошибка, %1</translation>
    </message>
    <message>
        <source>not downloaded, approximately %1 megabytes</source>
        <comment>Accessibility status; model not downloaded, approximate size in megabytes</comment>
        <translation>не загружена, около %1&#xa0;МБ</translation>
    </message>
    <message>
        <source>compiling</source>
        <comment>Accessibility status of a model</comment>
        <translation>компиляция</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>Accessibility status of a model</comment>
        <translation>готова</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model card pill while a downloaded checkpoint is compiled/verified</comment>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model card pill while its checkpoint downloads; integer percent complete</comment>
        <translation>Загрузка %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warming</source>
        <comment>Model card pill while an on-disk model loads into memory</comment>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Loaded</source>
        <comment>Model card pill when the engine confirms this model is resident</comment>
        <translation>Загружена</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <comment>Model card hint when no such model can be downloaded</comment>
        <translation>Пока недоступна</translation>
    </message>
    <message>
        <source>≈ %1 MB download</source>
        <comment>Model card hint when the checkpoint isn&apos;t downloaded yet; approximate size in megabytes</comment>
        <translation>Загрузка ≈ %1&#xa0;МБ</translation>
    </message>
    <message>
        <source>file transcription</source>
        <comment>Which model a button acts on</comment>
        <translation>расшифровка файлов</translation>
    </message>
    <message>
        <source>dictation</source>
        <comment>Which model a button acts on</comment>
        <translation>диктовка</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>A model button&apos;s accessible name: the button, the model, its use</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Installed from this computer&apos;s pocketsphinx-en-us package: nothing is downloaded.</source>
        <comment>Where the English model comes from when the system package is installed</comment>
        <translation>Установлена из пакета pocketsphinx-en-us этого компьютера: ничего не загружается.</translation>
    </message>
    <message>
        <source>Not available yet: no multilingual model for this recogniser is published on the model hub, so its download fails.</source>
        <comment>Why the multilingual model can&apos;t be downloaded from the public model hub</comment>
        <translation>Пока недоступна: для этого распознавателя в хранилище моделей нет многоязычной модели, поэтому загрузка завершается ошибкой.</translation>
    </message>
    <message>
        <source>Downloaded from the model hub at %1.</source>
        <comment>Where a model comes from; %1 is the hub&apos;s address</comment>
        <translation>Загружена из хранилища моделей по адресу %1.</translation>
    </message>
    <message>
        <source>This recogniser can&apos;t tell languages apart: Auto-detect uses the general multilingual model.</source>
        <comment>Note under the recognition language when Auto-detect is chosen</comment>
        <translation>Этот распознаватель не различает языки: автоопределение использует общую многоязычную модель.</translation>
    </message>
    <message>
        <source>%1 is recognised with the multilingual model for Latin-script languages.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1: распознаётся многоязычной моделью для языков на латинице.</translation>
    </message>
    <message>
        <source>%1 is recognised with the general multilingual model.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>%1: распознаётся общей многоязычной моделью.</translation>
    </message>
    <message>
        <source>That model isn&apos;t published yet, so dictation in this language can&apos;t run.</source>
        <comment>Added to the recognition-language note while no multilingual model exists</comment>
        <translation>Эта модель ещё не опубликована, поэтому диктовка на этом языке невозможна.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Активация</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>ИИ-доработка</translation>
    </message>
    <message>
        <source>Push-to-Talk</source>
        <translation>Нажми и говори</translation>
    </message>
    <message>
        <source>The main shortcut you&apos;ll use everywhere. Hold or toggle to dictate.</source>
        <translation>Основное сочетание, которое работает везде. Удерживайте или переключайте, чтобы диктовать.</translation>
    </message>
    <message>
        <source>Cancel Key</source>
        <translation>Клавиша отмены</translation>
    </message>
    <message>
        <source>Discard the current dictation without inserting anything.</source>
        <translation>Отменить текущую диктовку, ничего не вставляя.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>Включить клавишу отмены</translation>
    </message>
    <message>
        <source>Press during dictation to throw away the transcript.</source>
        <translation>Нажмите во время диктовки, чтобы отбросить расшифровку.</translation>
    </message>
    <message>
        <source>Additional Shortcuts</source>
        <translation>Дополнительные сочетания клавиш</translation>
    </message>
    <message>
        <source>Bind extra keys to specific models, languages, or insert modes.</source>
        <translation>Назначьте дополнительные клавиши для определённых моделей, языков или способов вставки.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the window menu.</source>
        <comment>%1 is a key combination</comment>
        <translation>Во многих рабочих средах %1 открывает меню окна.</translation>
    </message>
    <message>
        <source>On many desktops %1 switches between windows.</source>
        <comment>%1 is a key combination</comment>
        <translation>Во многих рабочих средах %1 переключает окна.</translation>
    </message>
    <message>
        <source>On many desktops %1 closes the window.</source>
        <comment>%1 is a key combination</comment>
        <translation>Во многих рабочих средах %1 закрывает окно.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the run dialog.</source>
        <comment>%1 is a key combination</comment>
        <translation>Во многих рабочих средах %1 открывает окно запуска команды.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens a terminal.</source>
        <comment>%1 is a key combination</comment>
        <translation>Во многих рабочих средах %1 открывает терминал.</translation>
    </message>
    <message>
        <source>On many desktops %1 locks the screen.</source>
        <comment>%1 is a key combination</comment>
        <translation>Во многих рабочих средах %1 блокирует экран.</translation>
    </message>
    <message>
        <source>On many desktops %1 logs you out.</source>
        <comment>%1 is a key combination</comment>
        <translation>Во многих рабочих средах %1 завершает сеанс.</translation>
    </message>
    <message>
        <source>Another application already uses %1, so it can&apos;t start dictation.</source>
        <comment>%1 is a key combination such as Alt+Space</comment>
        <translation>%1 уже используется другим приложением, поэтому это сочетание не может запустить диктовку.</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Включить «%1»</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Удалить «%1»</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Переместить «%1» вверх</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>Переместить «%1» вниз</translation>
    </message>
    <message>
        <source>Shortcut conflict: %1</source>
        <comment>%1 is the conflict warning</comment>
        <translation>Конфликт сочетаний клавиш: %1</translation>
    </message>
    <message>
        <source>%1 shortcut</source>
        <comment>Screen-reader label for a custom shortcut&apos;s recorder; %1 is the shortcut&apos;s name</comment>
        <translation>Сочетание клавиш «%1»</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Нажмите, чтобы записать</translation>
    </message>
    <message>
        <source>Reset %1 to default</source>
        <comment>%1 is the spoken name of a shortcut</comment>
        <translation>Сбросить «%1» по умолчанию</translation>
    </message>
    <message>
        <source>Same shortcut as “%1”.</source>
        <comment>Conflict warning shown when two shortcuts share the same key combo; %1 is the other shortcut&apos;s name</comment>
        <translation>То же сочетание, что и у «%1».</translation>
    </message>
    <message>
        <source>Same as the Cancel key.</source>
        <translation>Совпадает с клавишей отмены.</translation>
    </message>
    <message>
        <source>Heads up: this key won&apos;t type normally while it&apos;s your shortcut.</source>
        <translation>Внимание: пока эта клавиша назначена сочетанием, она не будет печатать как обычно.</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>Default name for a newly added shortcut; %1 is its sequence number</comment>
        <translation>Сочетание %1</translation>
    </message>
    <message>
        <source>Inherit (global)</source>
        <translation>Наследовать (общие)</translation>
    </message>
    <message>
        <source>Inherit (default)</source>
        <translation>Наследовать (по умолчанию)</translation>
    </message>
    <message>
        <source>Hold the key to dictate; release to insert.</source>
        <translation>Удерживайте клавишу, чтобы диктовать; отпустите, чтобы вставить.</translation>
    </message>
    <message>
        <source>Press once to start, press again to stop.</source>
        <translation>Нажмите один раз, чтобы начать, и ещё раз, чтобы остановить.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual model, %Ln languages.</source>
        <comment>Onboarding card for any language but English</comment>
        <translation>
            <numerusform>Многоязычная модель, %Ln язык.</numerusform>
            <numerusform>Многоязычная модель, %Ln языка.</numerusform>
            <numerusform>Многоязычная модель, %Ln языков.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Activate to record a new keyboard shortcut.</source>
        <comment>%1 is the shortcut&apos;s combination, or that it is recording</comment>
        <translation>%1. Активируйте, чтобы записать новое сочетание клавиш.</translation>
    </message>
    <message>
        <source>Unknown app ID</source>
        <translation>Неизвестный идентификатор приложения</translation>
    </message>
    <message>
        <source>Download (%1)</source>
        <comment>Polish model button; %1 is the download size, such as ≈ 1.83 GB</comment>
        <translation>Загрузить (%1)</translation>
    </message>
    <message>
        <source>Quenvo&apos;s own window was in front, so your text is on the clipboard. Click where it should go in another app and paste it with Ctrl+V.</source>
        <comment>Banner after a dictation started while Quenvo&apos;s window had the focus and no other app was used before.</comment>
        <translation>Впереди было окно самого Quenvo, поэтому текст находится в буфере обмена. Щёлкните в другом приложении там, где он нужен, и вставьте его сочетанием Ctrl+V.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <comment>Dictation status word</comment>
        <translation>Не готово</translation>
    </message>
    <message>
        <source>Something needs fixing</source>
        <comment>Home headline while a lasting problem is shown</comment>
        <translation>Нужно кое-что исправить</translation>
    </message>
    <message>
        <source>The %1 model couldn&apos;t be installed: %2</source>
        <comment>Status and banner when the dictation model&apos;s install failed. %1 is the model name, %2 the reason.</comment>
        <translation>Не удалось установить модель %1: %2</translation>
    </message>
    <message>
        <source>The disk is full: this needs %1 more, and only %2 are free in %3. Free some space, then try again.</source>
        <comment>%1 and %2 are sizes such as 38 MB, %3 a folder</comment>
        <translation>Диск заполнен: нужно ещё %1, а в %3 свободно только %2. Освободите место и попробуйте снова.</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Bind each shortcut to run the first command when the keys go down and the second when they come up:</source>
        <translation>На этом рабочем столе сочетания клавиш доходят до Quenvo через собственные привязки клавиш композитора. Привяжите каждое сочетание так, чтобы при нажатии выполнялась первая команда, а при отпускании — вторая:</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Add these lines to %1 and reload the configuration:</source>
        <translation>На этом рабочем столе сочетания клавиш доходят до Quenvo через собственные привязки клавиш композитора. Добавьте эти строки в %1 и перезагрузите конфигурацию:</translation>
    </message>
    <message>
        <source>A shortcut press has reached Quenvo since it started.</source>
        <translation>С момента запуска нажатие сочетания клавиш дошло до Quenvo.</translation>
    </message>
    <message>
        <source>No shortcut press has reached Quenvo since it started.</source>
        <translation>С момента запуска ни одно нажатие сочетания клавиш не дошло до Quenvo.</translation>
    </message>
    <message>
        <source>Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.</source>
        <translation>Quenvo сам привязывает клавишу отмены на время диктовки и затем освобождает её.</translation>
    </message>
    <message>
        <source>The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.</source>
        <translation>Клавиша отмены работает только в sway, Hyprland и river, где Quenvo может привязать её на время диктовки.</translation>
    </message>
    <message>
        <source>In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.</source>
        <translation>В этом сеансе сочетания клавиш доходят до Quenvo, только пока фокус у приложения X11 (XWayland).</translation>
    </message>
    <message>
        <source>This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the tray, or log in to an X11 session.</source>
        <translation>Этот сеанс не даёт Quenvo способа отслеживать глобальные сочетания клавиш. Диктуйте из окна или из трея либо войдите в сеанс X11.</translation>
    </message>
    <message>
        <source>Global shortcuts work only while an X11 (XWayland) application has the focus.</source>
        <comment>Session notice sentence</comment>
        <translation>Глобальные сочетания клавиш работают, только пока фокус у приложения X11 (XWayland).</translation>
    </message>
    <message>
        <source>Global shortcuts do not work.</source>
        <comment>Session notice sentence</comment>
        <translation>Глобальные сочетания клавиш не работают.</translation>
    </message>
    <message>
        <source>Pasting reaches only X11 (XWayland) applications; for the others the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>Вставка доходит только до приложений X11 (XWayland); для остальных текст остаётся в буфере обмена.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard. The text is put on the clipboard for you to paste.</source>
        <comment>Session notice sentence</comment>
        <translation>Текст нельзя вставить в приложения: композитор не предоставляет виртуальную клавиатуру. Текст помещён в буфер обмена, чтобы вы могли его вставить.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard.</source>
        <comment>Session notice sentence</comment>
        <translation>Текст нельзя вставить в приложения: композитор не предоставляет виртуальную клавиатуру.</translation>
    </message>
    <message>
        <source>Quenvo cannot use the clipboard: the compositor offers no clipboard access (data control). Dictated text stays in the history.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo не может пользоваться буфером обмена: композитор не даёт к нему доступа (data control). Надиктованный текст остаётся в истории.</translation>
    </message>
    <message>
        <source>Per-app profiles recognise only X11 (XWayland) applications.</source>
        <comment>Session notice sentence</comment>
        <translation>Профили приложений распознают только приложения X11 (XWayland).</translation>
    </message>
    <message>
        <source>Quenvo cannot tell which application has the focus, so per-app profiles do not apply.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo не может определить, у какого приложения фокус, поэтому профили приложений не применяются.</translation>
    </message>
    <message>
        <source>The floating display is not shown during dictation.</source>
        <comment>Session notice sentence</comment>
        <translation>Плавающая панель во время диктовки не показывается.</translation>
    </message>
    <message>
        <source>In this session (%1): %2</source>
        <comment>Session notice; %1 is the desktop&apos;s name and the session type, e.g. sway, Wayland; %2 lists what does not work, in sentences</comment>
        <translation>В этом сеансе (%1): %2</translation>
    </message>
    <message>
        <source>KDE Plasma holds Quenvo&apos;s shortcuts. Change them in System Settings → Shortcuts → Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.</source>
        <translation>Комбинациями клавиш Quenvo управляет KDE Plasma. Меняйте их в Параметры системы → Комбинации клавиш → Quenvo; Plasma сохраняет ваш выбор. Комбинация, записанная здесь, передаётся Plasma как новая.</translation>
    </message>
    <message>
        <source>Asking Plasma for the shortcuts…</source>
        <translation>Запрашиваем комбинации клавиш у Plasma…</translation>
    </message>
    <message>
        <source>%1 — Plasma holds it on: %2</source>
        <comment>Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to</comment>
        <translation>%1 — в Plasma назначено: %2</translation>
    </message>
    <message>
        <source>no keys (assign them in System Settings)</source>
        <translation>клавиши не назначены (назначьте их в Параметрах системы)</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop portal offers none. Install xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then restart Quenvo. Until then, dictate from the window or the tray.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal is missing</comment>
        <translation>Глобальные комбинации клавиш не работают: портал рабочего стола их не предоставляет. Установите xdg-desktop-portal и xdg-desktop-portal-kde (Plasma 5.27 или новее), выйдите из сеанса и войдите снова, затем перезапустите Quenvo. До тех пор диктуйте из окна или из системного лотка.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop refused Quenvo&apos;s shortcuts (%1). Open System Settings → Shortcuts, check Quenvo&apos;s entry, then restart Quenvo.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason</comment>
        <translation>Глобальные комбинации клавиш не работают: рабочий стол отклонил комбинации клавиш Quenvo (%1). Откройте Параметры системы → Комбинации клавиш, проверьте запись Quenvo и перезапустите Quenvo.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <comment>Stands for the portal&apos;s reason when it gave none</comment>
        <translation>причина не указана</translation>
    </message>
    <message>
        <source>KWin lets only installed applications paste into Wayland applications: install Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>KWin разрешает вставлять текст в приложения Wayland только установленным приложениям: установите Quenvo (пакет или scripts/run.sh) и перезапустите его. До тех пор текст остаётся в буфере обмена.</translation>
    </message>
    <message>
        <source>Couldn&apos;t paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.</source>
        <comment>Error banner shown when dictated text could only be put on the clipboard. Arg is the app name.</comment>
        <translation>Не удалось вставить текст в %1, поэтому он в буфере обмена — нажмите Ctrl+V, чтобы вставить его.</translation>
    </message>
    <message>
        <source>On GNOME, your shortcut works once it is added to GNOME&apos;s keyboard shortcuts: the shortcut step and the Hotkeys page have the button.</source>
        <translation>В GNOME комбинация клавиш работает после добавления в комбинации клавиш GNOME: кнопка есть на шаге с комбинацией и на странице «Комбинации клавиш».</translation>
    </message>
    <message>
        <source>GNOME lets Quenvo press the paste keys for you only with its remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.</source>
        <translation>GNOME позволяет Quenvo нажимать клавиши вставки за вас только с разрешением удалённого рабочего стола, которое он запрашивает один раз при каждом запуске Quenvo, при первой вставке. Запросите сейчас, чтобы ответить здесь. Если откажете, текст останется в буфере обмена: нажмите Ctrl+V, чтобы вставить его.</translation>
    </message>
    <message>
        <source>Allowed until Quenvo quits.</source>
        <translation>Разрешено до выхода из Quenvo.</translation>
    </message>
    <message>
        <source>You declined.</source>
        <translation>Вы отказали.</translation>
    </message>
    <message>
        <source>GNOME could not be asked: %1</source>
        <translation>Не удалось запросить GNOME: %1</translation>
    </message>
    <message>
        <source>Your shortcuts are in GNOME&apos;s keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.</source>
        <translation>Ваши комбинации клавиш добавлены в комбинации клавиш GNOME («Настройки», «Клавиатура», «Пользовательские комбинации»), где GNOME выполняет их для Quenvo. Quenvo обновляет их, когда вы меняете их здесь.</translation>
    </message>
    <message>
        <source>GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME&apos;s keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.</source>
        <translation>GNOME не позволяет приложениям следить за клавиатурой. Quenvo может добавить ваши комбинации клавиш в комбинации клавиш GNOME как пользовательские, вызывающие Quenvo; остальные ваши комбинации останутся как есть.</translation>
    </message>
    <message>
        <source>GNOME tells Quenvo when the keys go down but never when they come up, so hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop button of the floating display.</source>
        <translation>GNOME сообщает Quenvo о нажатии клавиш, но никогда — об их отпускании, поэтому режим «удерживать и говорить» здесь не работает: нажмите комбинацию один раз, чтобы начать, и ещё раз, чтобы остановить и вставить. Диктовка также останавливается сама после паузы, если включена остановка по голосовой активности, и кнопкой остановки на плавающей панели.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard shortcuts could not be changed: %1</source>
        <translation>Не удалось изменить комбинации клавиш GNOME: %1</translation>
    </message>
    <message>
        <source>Quenvo: start or stop dictation</source>
        <comment>Name of the shortcut Quenvo adds to GNOME&apos;s keyboard shortcuts</comment>
        <translation>Quenvo: начать или остановить диктовку</translation>
    </message>
    <message>
        <source>GNOME reports no key release, so shortcuts start and stop dictation with a press each instead of while held.</source>
        <comment>Session notice sentence</comment>
        <translation>GNOME не сообщает об отпускании клавиш, поэтому комбинации начинают и останавливают диктовку отдельным нажатием, а не удержанием.</translation>
    </message>
    <message>
        <source>Quenvo cannot bring a window back to the front to insert again.</source>
        <comment>Session notice sentence</comment>
        <translation>Quenvo не может вернуть окно на передний план, чтобы вставить текст снова.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut below.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME уже использует %1 для «%2» и оставляет эти клавиши себе. Выберите другую комбинацию ниже.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut in Settings → Hotkeys, then add it to GNOME there.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>GNOME уже использует %1 для «%2» и оставляет эти клавиши себе. Выберите другую комбинацию в разделе «Настройки → Комбинации клавиш» и добавьте её в GNOME там же.</translation>
    </message>
</context>
<context>
    <name>QuickHUDPanel</name>
    <message>
        <source>Dictation</source>
        <translation>Диктовка</translation>
    </message>
</context>
<context>
    <name>QuickLinksModel</name>
    <message>
        <source>Open Quenvo</source>
        <translation>Открыть Quenvo</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Расшифровать файл…</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>История…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>About Quenvo</source>
        <translation>О Quenvo</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>Выйти из Quenvo</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>See all</source>
        <translation>Показать все</translation>
    </message>
</context>
<context>
    <name>ResultDetailView</name>
    <message>
        <source>Couldn&apos;t transcribe</source>
        <translation>Не удалось расшифровать</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>ResultDetailViewModel</name>
    <message>
        <source>Downloading the file-transcription model</source>
        <translation>Загрузка модели расшифровки файлов</translation>
    </message>
    <message>
        <source>Loading the speech model</source>
        <translation>Загрузка речевой модели</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Ожидает в очереди</translation>
    </message>
    <message>
        <source>File transcription uses its own model, separate from live dictation — so this can download even when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, every later file skips it, and you can pre-download it any time in Settings → Language &amp; Model → Model manager.</source>
        <translation>Для расшифровки файлов используется отдельная модель, не та, что для диктовки, поэтому она может загружаться, даже когда диктовка готова. Загрузка однократная: расшифровка начнётся сама, когда она завершится, следующим файлам она уже не понадобится, а загрузить модель заранее можно в любой момент в разделе Настройки → Язык и модель → Управление моделями.</translation>
    </message>
    <message>
        <source>Getting the model ready in memory — this happens once, then transcription starts automatically.</source>
        <translation>Модель загружается в память — это происходит один раз, затем расшифровка начнётся автоматически.</translation>
    </message>
    <message>
        <source>This file will start transcribing shortly.</source>
        <translation>Расшифровка этого файла скоро начнётся.</translation>
    </message>
    <message>
        <source>Reading and converting the audio — this is the slow part for long videos.</source>
        <translation>Чтение и преобразование звука — для длинных видео это самый долгий этап.</translation>
    </message>
    <message numerus="yes">
        <source>%n speakers</source>
        <comment>Count of distinct speakers detected via diarization</comment>
        <translation>
            <numerusform>%n говорящий</numerusform>
            <numerusform>%n говорящих</numerusform>
            <numerusform>%n говорящих</numerusform>
        </translation>
    </message>
    <message>
        <source>Speakers unavailable</source>
        <translation>Говорящие не определены</translation>
    </message>
    <message>
        <source>Speaker labels couldn&apos;t be produced for this file; the full transcript is shown.</source>
        <translation>Не удалось определить говорящих в этом файле; показана полная расшифровка.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Копировать расшифровку</translation>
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
        <translation>Простой текст (*.txt)</translation>
    </message>
</context>
<context>
    <name>RunningView</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel this transcription</source>
        <translation>Отменить эту расшифровку</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Enclosing folder</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <source>Folders and files</source>
        <translation>Папки и файлы</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Формат: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Заменить файл?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
</context>
<context>
    <name>SaveFileDialogModel</name>
    <message>
        <source>A file name can&apos;t contain “/”.</source>
        <translation>Имя файла не может содержать «/».</translation>
    </message>
    <message>
        <source>A folder with this name is already here.</source>
        <translation>Здесь уже есть папка с таким именем.</translation>
    </message>
    <message>
        <source>You can&apos;t save files in this folder.</source>
        <translation>В этой папке нельзя сохранять файлы.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1, папка</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>The file name is too long. Choose a shorter one.</source>
        <translation>Слишком длинное имя файла. Выберите имя покороче.</translation>
    </message>
    <message>
        <source>“%1” is a link to “%2”. Choose another name.</source>
        <translation>«%1» — это ссылка на «%2». Выберите другое имя.</translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>Это не файл на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Quenvo couldn&apos;t read its settings file %1, so it uses the default settings.</source>
        <translation>Quenvo не удалось прочитать файл настроек %1, поэтому используются настройки по умолчанию.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t read its settings file, so it uses the default settings. The damaged file was kept as %1.</source>
        <translation>Quenvo не удалось прочитать файл настроек, поэтому используются настройки по умолчанию. Повреждённый файл сохранён как %1.</translation>
    </message>
    <message>
        <source>Part of Quenvo&apos;s settings file couldn&apos;t be read; the rest is in use. A copy of the damaged file was kept as %1.</source>
        <translation>Часть файла настроек Quenvo прочитать не удалось; остальное используется. Копия повреждённого файла сохранена как %1.</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Reset to the default shortcut.</source>
        <translation>Вернуть сочетание клавиш по умолчанию.</translation>
    </message>
</context>
<context>
    <name>ShortcutNotes</name>
    <message>
        <source>Record another</source>
        <translation>Записать другое</translation>
    </message>
    <message>
        <source>Record another shortcut</source>
        <translation>Записать другое сочетание клавиш</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sections</source>
        <translation>Разделы</translation>
    </message>
</context>
<context>
    <name>SnippetListSection</name>
    <message>
        <source>Snippets</source>
        <translation>Фрагменты</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Произнесите короткий триггер, чтобы развернуть его в более длинный текст.</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Фрагментов пока нет</translation>
    </message>
    <message>
        <source>For example, trigger “my address” above could expand to your full mailing address.</source>
        <translation>Например, триггер «мой адрес» выше может разворачиваться в ваш полный почтовый адрес.</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Enable snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Включить фрагмент %1</translation>
    </message>
    <message>
        <source>Remove snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>Удалить фрагмент %1</translation>
    </message>
</context>
<context>
    <name>SnippetRowView</name>
    <message>
        <source>Trigger phrase</source>
        <translation>Фраза-триггер</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Разворачивается в…</translation>
    </message>
    <message>
        <source>Expansion text</source>
        <translation>Текст развёртывания</translation>
    </message>
</context>
<context>
    <name>SqliteHistoryStore</name>
    <message>
        <source>Quenvo couldn&apos;t create its data folder, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>Quenvo не удалось создать папку данных, поэтому диктовки этого сеанса сохранятся только до выхода.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t open its history database (%1), so this session&apos;s dictations are kept only until you quit. The file was left untouched.</source>
        <translation>Quenvo не удалось открыть базу данных истории (%1), поэтому диктовки этого сеанса сохранятся только до выхода. Файл не изменён.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t move it aside, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>База данных истории Quenvo повреждена, и её не удалось отложить в сторону, поэтому диктовки этого сеанса сохранятся только до выхода.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t start a fresh one (%1), so this session&apos;s dictations are kept only until you quit. The damaged file was kept as %2.</source>
        <translation>База данных истории Quenvo повреждена, а новую создать не удалось (%1), поэтому диктовки этого сеанса сохранятся только до выхода. Повреждённый файл сохранён как %2.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t save this dictation to its history (%1).</source>
        <translation>Quenvo не удалось сохранить эту диктовку в истории (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Quenvo found its history database damaged and started a fresh one with the %Ln dictations it could still read. The damaged file was kept as %1.</source>
        <extracomment>%n is the number of dictations read back, %1 the path of the damaged file</extracomment>
        <translation>
            <numerusform>База данных истории Quenvo была повреждена; создана новая с %Ln диктовкой, которую ещё удалось прочитать. Повреждённый файл сохранён как %1.</numerusform>
            <numerusform>База данных истории Quenvo была повреждена; создана новая с %Ln диктовками, которые ещё удалось прочитать. Повреждённый файл сохранён как %1.</numerusform>
            <numerusform>База данных истории Quenvo была повреждена; создана новая с %Ln диктовками, которые ещё удалось прочитать. Повреждённый файл сохранён как %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardUpdateService</name>
    <message>
        <source>This build of Quenvo has no update feed, so it can&apos;t check for updates.</source>
        <translation>В этой сборке Quenvo нет ленты обновлений, поэтому проверить обновления нельзя.</translation>
    </message>
    <message>
        <source>A check for updates is already running.</source>
        <translation>Проверка обновлений уже выполняется.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <comment>%1 is the reason</comment>
        <translation>Не удалось проверить обновления: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: this build&apos;s version is unknown.</source>
        <translation>Не удалось проверить обновления: версия этой сборки неизвестна.</translation>
    </message>
    <message>
        <source>Quenvo %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the installed one</comment>
        <translation>Доступен Quenvo %1. У вас установлена версия %2.</translation>
    </message>
    <message>
        <source>You&apos;re up to date. Quenvo %1 is the newest version.</source>
        <comment>%1 is the installed version</comment>
        <translation>Обновления не требуются. Quenvo %1 — последняя версия.</translation>
    </message>
</context>
<context>
    <name>TextFormattingSettingsView</name>
    <message>
        <source>Formatting</source>
        <translation>Форматирование</translation>
    </message>
    <message>
        <source>Fast, on-device clean-up applied to every transcript.</source>
        <translation>Быстрая очистка на устройстве для каждой расшифровки.</translation>
    </message>
</context>
<context>
    <name>TranscribeSidebar</name>
    <message>
        <source>QUEUE</source>
        <translation>ОЧЕРЕДЬ</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Убрать завершённые</translation>
    </message>
    <message>
        <source>Remove completed and failed files from the queue</source>
        <translation>Убрать из очереди завершённые и неудавшиеся файлы</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>Files are transcribed on this computer. Nothing is uploaded.</source>
        <translation>Файлы расшифровываются на этом компьютере. Ничего не отправляется.</translation>
    </message>
    <message>
        <source>Choose audio or video files to transcribe on-device.</source>
        <translation>Выберите аудио- или видеофайлы для расшифровки на устройстве.</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Расшифровать</translation>
    </message>
</context>
<context>
    <name>TranscriptEditor</name>
    <message>
        <source>Transcript</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Можно править</translation>
    </message>
    <message>
        <source>Transcript editor</source>
        <translation>Редактор расшифровки</translation>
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
        <translation>Этот процессор</translation>
    </message>
</context>
<context>
    <name>TrayPanelModelSection</name>
    <message>
        <source>Speech model</source>
        <translation>Речевая модель</translation>
    </message>
    <message>
        <source>Choose the active speech model</source>
        <translation>Выбрать активную речевую модель</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Trade-off between speed and accuracy</source>
        <translation>Баланс между скоростью и точностью</translation>
    </message>
</context>
<context>
    <name>TrayPanelViewModel</name>
    <message>
        <source>Status: %1, running on this processor</source>
        <translation>Состояние: %1, работает на этом процессоре</translation>
    </message>
    <message>
        <source>Stop Dictation</source>
        <translation>Остановить диктовку</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>Начать диктовку</translation>
    </message>
    <message>
        <source>Stop the current dictation</source>
        <translation>Остановить текущую диктовку</translation>
    </message>
    <message>
        <source>Start dictating with your default settings</source>
        <translation>Начать диктовку с настройками по умолчанию</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>Остановить диктовку</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>Начать диктовку</translation>
    </message>
    <message>
        <source>Resume Quenvo</source>
        <translation>Возобновить Quenvo</translation>
    </message>
    <message>
        <source>Pause Quenvo</source>
        <translation>Приостановить Quenvo</translation>
    </message>
    <message>
        <source>Re-enable the hotkey and tray dictation</source>
        <translation>Снова включить комбинацию клавиш и диктовку из лотка</translation>
    </message>
    <message>
        <source>Temporarily ignore the dictation hotkey</source>
        <translation>Временно не реагировать на комбинацию клавиш диктовки</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Многоязычная</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Английский (США)</translation>
    </message>
    <message>
        <source>Spoken language for the multilingual model</source>
        <translation>Язык речи для многоязычной модели</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>Только английская модель</translation>
    </message>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Tray status while the selected speech model downloads; integer percent complete</comment>
        <translation>Загрузка модели… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Подготовка…</translation>
    </message>
    <message>
        <source>Ready to dictate</source>
        <translation>Готов к диктовке</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Требуется внимание</translation>
    </message>
</context>
<context>
    <name>TryItStep</name>
    <message>
        <source>Try it now</source>
        <translation>Попробуйте</translation>
    </message>
    <message>
        <source>Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That&apos;s the whole flow.</source>
        <translation>Щёлкните в поле ниже, удерживайте комбинацию клавиш и произнесите фразу. Отпустите — и слова окажутся в поле. Вот и всё.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удерживайте</translation>
    </message>
    <message>
        <source>and speak into this box</source>
        <translation>и говорите в это поле</translation>
    </message>
    <message>
        <source>Your words will appear here…</source>
        <translation>Здесь появятся ваши слова…</translation>
    </message>
    <message>
        <source>Practice dictation field</source>
        <translation>Поле для пробной диктовки</translation>
    </message>
    <message>
        <source>It works!</source>
        <translation>Работает!</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear the practice field</source>
        <translation>Очистить поле для пробы</translation>
    </message>
</context>
<context>
    <name>VocabularyComposer</name>
    <message>
        <source>The trigger is what you say; the expansion is the text it becomes.</source>
        <translation>Триггер — это то, что вы говорите; развёртывание — текст, в который он превращается.</translation>
    </message>
    <message>
        <source>Leave the replacement blank to just boost recognition of the word.</source>
        <translation>Оставьте замену пустой, чтобы только улучшить распознавание слова.</translation>
    </message>
    <message>
        <source>Add snippet</source>
        <translation>Добавить фрагмент</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Добавить слово</translation>
    </message>
    <message>
        <source>Add word to vocabulary</source>
        <translation>Добавить слово в словарь</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Spell a term or replace one phrase with another.</source>
        <translation>Задайте написание термина или замените одну фразу другой.</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>Фрагмент</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>Произнесите короткий триггер, чтобы развернуть его в более длинный текст.</translation>
    </message>
</context>
<context>
    <name>VocabularyComposerCard</name>
    <message>
        <source>Add a word or create a snippet</source>
        <translation>Добавьте слово или создайте фрагмент</translation>
    </message>
    <message>
        <source>Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.</source>
        <translation>Научите Quenvo написанию имени, замене или фразе, которая разворачивается в более длинный текст.</translation>
    </message>
    <message>
        <source>Word or phrase, e.g. Nemotron</source>
        <translation>Слово или фраза, напр. Nemotron</translation>
    </message>
    <message>
        <source>Replacement (optional)</source>
        <translation>Замена (необязательно)</translation>
    </message>
    <message>
        <source>Trigger phrase, e.g. my address</source>
        <translation>Фраза-триггер, напр. мой адрес</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>Разворачивается в…</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <comment>%1 is the size limit in megabytes</comment>
        <translation>Файл больше %1 МБ.</translation>
    </message>
    <message>
        <source>The file isn’t UTF-8 text.</source>
        <translation>Файл не является текстом в UTF-8.</translation>
    </message>
</context>
<context>
    <name>VocabularyListSection</name>
    <message>
        <source>Custom Vocabulary</source>
        <translation>Пользовательский словарь</translation>
    </message>
    <message>
        <source>Names and terms Quenvo should always get right.</source>
        <translation>Имена и термины, которые Quenvo должен всегда писать правильно.</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Импорт / экспорт</translation>
    </message>
    <message>
        <source>Import or export vocabulary</source>
        <translation>Импортировать или экспортировать словарь</translation>
    </message>
    <message>
        <source>Import from .txt…</source>
        <translation>Импорт из .txt…</translation>
    </message>
    <message>
        <source>Export to .txt…</source>
        <translation>Экспорт в .txt…</translation>
    </message>
    <message>
        <source>No custom terms yet</source>
        <translation>Пользовательских терминов пока нет</translation>
    </message>
    <message>
        <source>Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).</source>
        <translation>Добавьте слово выше или импортируйте текстовый список (по одному на строку; для замен — «сказанное = написанное»).</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>ТЕРМИН</translation>
    </message>
    <message>
        <source>REPLACEMENT (OPTIONAL)</source>
        <translation>ЗАМЕНА (НЕОБЯЗАТЕЛЬНО)</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsSettingsView</name>
    <message>
        <source>Vocabulary and snippets are applied on-device. Nothing here leaves this computer.</source>
        <translation>Словарь и фрагменты применяются на устройстве. Ничто отсюда не покидает этот компьютер.</translation>
    </message>
    <message>
        <source>Save your vocabulary as a plain-text list.</source>
        <translation>Сохраните словарь как текстовый список.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Choose a plain-text file with one term per line.</source>
        <translation>Выберите текстовый файл с одним термином на строку.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Text files (*.txt *.text *.md *.csv *.tsv)</source>
        <translation>Текстовые файлы (*.txt *.text *.md *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Couldn’t finish that</source>
        <translation>Не удалось завершить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsViewModel</name>
    <message numerus="yes">
        <source>%n terms</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n термин</numerusform>
            <numerusform>%n термина</numerusform>
            <numerusform>%n терминов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n фрагмент</numerusform>
            <numerusform>%n фрагмента</numerusform>
            <numerusform>%n фрагментов</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>Это не файл на этом компьютере.</translation>
    </message>
    <message>
        <source>Couldn’t read that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>That file didn’t contain any usable terms.</source>
        <translation>В файле нет пригодных терминов.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>Не удалось сохранить файл: %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRow</name>
    <message>
        <source>Replacement for %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Замена для %1</translation>
    </message>
    <message>
        <source>Enable term</source>
        <translation>Включить термин</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Включить %1</translation>
    </message>
    <message>
        <source>Remove term</source>
        <translation>Удалить термин</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>Удалить %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRowView</name>
    <message>
        <source>e.g. Nemotron</source>
        <translation>напр. Nemotron</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Термин</translation>
    </message>
    <message>
        <source>Boost only</source>
        <translation>Только улучшить распознавание</translation>
    </message>
</context>
<context>
    <name>WarmUpIndicator</name>
    <message>
        <source>Preparing model…</source>
        <translation>Подготовка модели…</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>Добро пожаловать в Quenvo</translation>
    </message>
    <message>
        <source>Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.</source>
        <translation>Быстрая приватная диктовка прямо из системного лотка. Удерживайте клавишу, говорите — и слова появятся там, где стоит курсор.</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>Наше обещание приватности</translation>
    </message>
    <message>
        <source>100% on-device</source>
        <translation>Полностью на устройстве</translation>
    </message>
    <message>
        <source>Transcription runs entirely on this computer, on its own processor.</source>
        <translation>Расшифровка целиком выполняется на этом компьютере, на его собственном процессоре.</translation>
    </message>
    <message>
        <source>Your audio never leaves this computer</source>
        <translation>Ваш звук никогда не покидает этот компьютер</translation>
    </message>
    <message>
        <source>No speech, no transcripts, and no recordings are ever uploaded anywhere.</source>
        <translation>Ни речь, ни расшифровки, ни записи никуда не отправляются.</translation>
    </message>
    <message>
        <source>Offline by design</source>
        <translation>Без сети изначально</translation>
    </message>
    <message>
        <source>The only time Quenvo uses the network is a one-time model download.</source>
        <translation>Quenvo обращается к сети только один раз — чтобы загрузить модель.</translation>
    </message>
    <message>
        <source>No account. No tracking. Just you and your computer.</source>
        <translation>Без учётной записи. Без слежки. Только вы и ваш компьютер.</translation>
    </message>
</context>
</TS>
