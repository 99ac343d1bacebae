<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>شكر وتقدير</translation>
    </message>
    <message>
        <source>Quenvo is built on outstanding open work. We&apos;re grateful to the teams behind it.</source>
        <translation>بُني Quenvo على أعمال مفتوحة رائعة. نحن ممتنون للفرق التي تقف وراءها.</translation>
    </message>
    <message>
        <source>Made for people who think faster than they type.</source>
        <translation>صُنع لمن يفكرون أسرع مما يكتبون.</translation>
    </message>
    <message>
        <source>Quenvo · Free and on-device</source>
        <translation>Quenvo · مجاني ويعمل على الجهاز</translation>
    </message>
    <message>
        <source>Private, on-device dictation for your computer.</source>
        <translation>إملاء خاص يعمل على جهازك.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>وعد الخصوصية</translation>
    </message>
    <message>
        <source>Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.</source>
        <translation>يعمل التعرّف على الكلام بالكامل على هذا الحاسوب. لا يغادر صوتك ولا نصوصك الجهاز أبدًا. المرة الوحيدة التي يتصل فيها Quenvo بالشبكة هي تنزيل النموذج لمرة واحدة.</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>على الجهاز</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>يُفتح في المتصفح</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>App version line. First arg is the marketing version, second is the build number.</comment>
        <translation>الإصدار %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <comment>Accessibility label of the version pill: the version, then the build number</comment>
        <translation>الإصدار %1، البناء %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Microphone input device</source>
        <translation>جهاز إدخال الميكروفون</translation>
    </message>
    <message>
        <source>Enable voice activity detection</source>
        <translation>تفعيل اكتشاف النشاط الصوتي</translation>
    </message>
    <message>
        <source>VAD sensitivity threshold</source>
        <translation>عتبة حساسية اكتشاف النشاط الصوتي</translation>
    </message>
    <message>
        <source>Auto-stop on trailing silence</source>
        <translation>الإيقاف التلقائي عند الصمت</translation>
    </message>
    <message>
        <source>Trailing silence duration</source>
        <translation>مدة الصمت</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>مستوى السجل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy diagnostics</source>
        <translation>نسخ بيانات التشخيص</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>تصدير بيانات التشخيص</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>إصلاح النموذج</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>إعادة تعيين…</translation>
    </message>
    <message>
        <source>Reset all settings to defaults</source>
        <translation>إعادة تعيين كل الإعدادات إلى القيم الافتراضية</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>تصدير بيانات التشخيص</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>نص عادي (*.txt)</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>إعادة تعيين كل الإعدادات إلى القيم الافتراضية؟</translation>
    </message>
    <message>
        <source>Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.</source>
        <translation>ستعود اختصاراتك ومفرداتك ومقتطفاتك وملفات تعريف التطبيقات جميعها إلى قيمها الافتراضية.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsViewModel</name>
    <message>
        <source>%1 percent</source>
        <translation>%1 بالمئة</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The trailing-silence length beside its slider; %1 is the number of seconds.</extracomment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 ثانية</translation>
    </message>
    <message>
        <source>Re-verify and re-download the active model, “%1”, if it became corrupted.</source>
        <extracomment>Maintenance row help text; %1 is the active model&apos;s display name.</extracomment>
        <translation>يعيد التحقق من النموذج النشط «%1» ويعيد تنزيله إن تلف.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the diagnostics report: %1</source>
        <translation>تعذّر حفظ تقرير التشخيص: %1</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>الافتراضي في النظام</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (الافتراضي)</translation>
    </message>
    <message>
        <source>Saved microphone (disconnected — using system default)</source>
        <translation>الميكروفون المحفوظ (غير متصل — يُستخدم الافتراضي في النظام)</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Choose an app to exclude</source>
        <translation>اختر تطبيقًا لاستبعاده</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No other apps running</source>
        <translation>لا توجد تطبيقات أخرى قيد التشغيل</translation>
    </message>
    <message>
        <source>Launch the app you want to exclude, then try again.</source>
        <translation>شغّل التطبيق الذي تريد استبعاده، ثم حاول مجددًا.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CoordinatorCommands</name>
    <message>
        <source>Stop Dictation</source>
        <translation>إيقاف الإملاء</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>بدء الإملاء</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <comment>An interface command failed for an unknown reason; %1 is the command</comment>
        <translation>فشل %1.</translation>
    </message>
    <message>
        <source>Unknown value “%1”.</source>
        <comment>An interface command got a value it does not know; %1 is the value</comment>
        <translation>قيمة غير معروفة «%1».</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutsCard</name>
    <message>
        <source>Configuration lines</source>
        <translation>أسطر الإعداد</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy the configuration lines</source>
        <translation>نسخ أسطر الإعداد</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>افتح إعدادات النظام</translation>
    </message>
    <message>
        <source>Open Plasma&apos;s shortcut settings</source>
        <translation>افتح إعدادات اختصارات Plasma</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Remove Quenvo&apos;s shortcuts from GNOME</source>
        <translation>إزالة اختصارات Quenvo من GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>إضافة إلى GNOME</translation>
    </message>
    <message>
        <source>Add Quenvo&apos;s shortcuts to GNOME&apos;s keyboard shortcuts</source>
        <translation>إضافة اختصارات Quenvo إلى اختصارات لوحة المفاتيح في GNOME</translation>
    </message>
</context>
<context>
    <name>DictateHomeView</name>
    <message>
        <source>Dictate</source>
        <translation>الإملاء</translation>
    </message>
</context>
<context>
    <name>DownloadStep</name>
    <message>
        <source>Download your model</source>
        <translation>نزّل النموذج</translation>
    </message>
    <message>
        <source>Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.</source>
        <translation>ينزّل Quenvo نموذج الكلام مرة واحدة، ثم يعمل دون اتصال بالكامل. يحدث ذلك في الخلفية — يمكنك المتابعة بينما يكتمل.</translation>
    </message>
    <message>
        <source>Model status: %1</source>
        <translation>حالة النموذج: %1</translation>
    </message>
    <message>
        <source>Download Model</source>
        <translation>تنزيل النموذج</translation>
    </message>
    <message>
        <source>downloaded · runs offline once it&apos;s here</source>
        <translation>منزَّل · يعمل دون اتصال بمجرد وصوله</translation>
    </message>
    <message>
        <source>Optimising the model for this processor…</source>
        <translation>جارٍ تحسين النموذج لهذا المعالج…</translation>
    </message>
    <message>
        <source>Your model is downloaded and ready to use.</source>
        <translation>نُزّل النموذج وهو جاهز للاستخدام.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose files to transcribe</source>
        <translation>اختر ملفات لتفريغها نصيًا</translation>
    </message>
    <message>
        <source>Opens a file picker, or drop audio or video files onto this area</source>
        <translation>يفتح منتقي الملفات، أو أفلت ملفات صوت أو فيديو في هذه المنطقة</translation>
    </message>
    <message>
        <source>or click to choose files</source>
        <translation>أو انقر لاختيار الملفات</translation>
    </message>
</context>
<context>
    <name>EmptyQueueHint</name>
    <message>
        <source>Files you add will queue here and transcribe one at a time.</source>
        <translation>ستنتظر الملفات التي تضيفها هنا وتُفرَّغ نصيًا واحدًا تلو الآخر.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Excluded Apps</source>
        <translation>التطبيقات المستبعدة</translation>
    </message>
    <message>
        <source>Never save history while these apps are frontmost.</source>
        <translation>لا تحفظ السجل أثناء وجود هذه التطبيقات في المقدمة.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>Add an excluded app</source>
        <translation>إضافة تطبيق مستبعد</translation>
    </message>
    <message>
        <source>No excluded apps</source>
        <translation>لا توجد تطبيقات مستبعدة</translation>
    </message>
    <message>
        <source>Add password managers or other sensitive apps to keep them out of your history.</source>
        <translation>أضف مديري كلمات المرور أو غيرها من التطبيقات الحساسة لإبقائها خارج سجلك.</translation>
    </message>
</context>
<context>
    <name>ExportControls</name>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>نسخ النص المفرَّغ إلى الحافظة</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Save the transcript as a file</source>
        <translation>احفظ النص المفرَّغ في ملف</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>نص عادي (.txt)</translation>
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
        <translation>تعذّر تصدير النص المفرَّغ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionView</name>
    <message>
        <source>Ready when you are</source>
        <translation>جاهز متى شئت</translation>
    </message>
    <message>
        <source>Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.</source>
        <translation>أفلت ملف صوت أو فيديو — أو انقر اللوحة على اليمين — وسيظهر نصه المفرَّغ هنا.</translation>
    </message>
</context>
<context>
    <name>FileTranscriptionWorkspaceModel</name>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>متعدد اللغات</translation>
    </message>
    <message>
        <source>Options are locked while files are transcribing.</source>
        <translation>الخيارات مقفلة أثناء تفريغ الملفات نصيًا.</translation>
    </message>
    <message numerus="yes">
        <source>%n files in queue</source>
        <translation>
            <numerusform>لا ملفات في قائمة الانتظار</numerusform>
            <numerusform>ملف واحد في قائمة الانتظار</numerusform>
            <numerusform>ملفان في قائمة الانتظار</numerusform>
            <numerusform>%n ملفات في قائمة الانتظار</numerusform>
            <numerusform>%n ملفًا في قائمة الانتظار</numerusform>
            <numerusform>%n ملف في قائمة الانتظار</numerusform>
        </translation>
    </message>
    <message>
        <source>Audio and video files (%1)</source>
        <translation>ملفات الصوت والفيديو (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Clear finished files?</source>
        <translation>إزالة الملفات المنتهية؟</translation>
    </message>
    <message>
        <source>A transcript you edited will be lost. Copy or export it first to keep it.</source>
        <translation>سيضيع نص مفرَّغ عدّلته. انسخه أو صدّره أولًا للاحتفاظ به.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Asked before removing a file whose transcript was edited; %1 is the file name</comment>
        <translation>إزالة %1؟</translation>
    </message>
    <message>
        <source>Your edits to its transcript will be lost. Copy or export it first to keep them.</source>
        <translation>ستضيع تعديلاتك على النص المفرَّغ. انسخه أو صدّره أولًا للاحتفاظ بها.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Drop to transcribe</source>
        <translation>أفلِت للتفريغ النصي</translation>
    </message>
    <message>
        <source>Drop audio or video</source>
        <translation>أفلت صوتًا أو فيديو</translation>
    </message>
    <message>
        <source>Multilingual: not available yet. No multilingual model for this recogniser is published on the model hub.</source>
        <extracomment>Under the file-transcription model choice while no multilingual model can be downloaded.</extracomment>
        <translation>متعدد اللغات: غير متاح بعد. لم يُنشر على مستودع النماذج أي نموذج متعدد اللغات لهذا المُتعرِّف.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>لغة العرض</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>تحقق الآن</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>التحقق من وجود تحديثات الآن</translation>
    </message>
    <message>
        <source>HUD position</source>
        <translation>موضع العرض على الشاشة</translation>
    </message>
    <message>
        <source>Default insert mode</source>
        <translation>وضع الإدراج الافتراضي</translation>
    </message>
    <message>
        <source>Relaunch Quenvo?</source>
        <translation>إعادة تشغيل Quenvo؟</translation>
    </message>
    <message>
        <source>Quenvo will relaunch to finish changing the language.</source>
        <translation>سيُعاد تشغيل Quenvo لإتمام تغيير اللغة.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Couldn&apos;t relaunch Quenvo</source>
        <translation>تعذّرت إعادة تشغيل Quenvo</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsViewModel</name>
    <message>
        <source>Auto</source>
        <extracomment>Appearance card that follows the desktop&apos;s light or dark setting; named Auto, not System.</extracomment>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Appearance card: always light.</extracomment>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Appearance card: always dark.</extracomment>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Match your desktop.</source>
        <extracomment>Description of the Auto appearance card.</extracomment>
        <translation>يتبع سطح المكتب.</translation>
    </message>
    <message>
        <source>Bright and crisp.</source>
        <extracomment>Description of the Light appearance card.</extracomment>
        <translation>ساطع وواضح.</translation>
    </message>
    <message>
        <source>Easy on the eyes.</source>
        <extracomment>Description of the Dark appearance card.</extracomment>
        <translation>مريح للعينين.</translation>
    </message>
    <message>
        <source>%1 appearance</source>
        <extracomment>Accessible name of an appearance card; %1 is the card&apos;s title.</extracomment>
        <translation>المظهر %1</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <extracomment>Accessible name of an accent theme swatch; %1 is the theme&apos;s name.</extracomment>
        <translation>السمة %1</translation>
    </message>
    <message>
        <source>Match your desktop</source>
        <extracomment>Interface-language picker: follow the desktop&apos;s language.</extracomment>
        <translation>مطابقة سطح المكتب</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t relaunch. Quit and open it again to finish changing the language.</source>
        <translation>تعذّرت إعادة تشغيل Quenvo. أغلقه وافتحه مجددًا لإتمام تغيير اللغة.</translation>
    </message>
    <message>
        <source>You&apos;re on version %1.</source>
        <extracomment>Help of the &quot;Check for updates&quot; row; %1 is the version, such as &quot;1.0.1 (15)&quot;.</extracomment>
        <translation>أنت تستخدم الإصدار %1.</translation>
    </message>
    <message>
        <source>This build of Quenvo doesn&apos;t check for updates: it has no release feed.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row in a build configured without a release feed.</extracomment>
        <translation>هذا الإصدار من Quenvo لا يبحث عن التحديثات: ليس له مصدر للإصدارات.</translation>
    </message>
    <message>
        <source>Check for a new version once a day and tell you when one is out. Quenvo never installs anything itself.</source>
        <extracomment>Help of the &quot;Automatic updates&quot; row: what the switch does. Quenvo never installs updates itself.</extracomment>
        <translation>يبحث عن إصدار جديد مرة في اليوم ويخبرك عند صدوره. لا يثبّت Quenvo أي شيء بنفسه أبدًا.</translation>
    </message>
</context>
<context>
    <name>GetStartedSection</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>إعداد</translation>
    </message>
</context>
<context>
    <name>HUDView</name>
    <message>
        <source>Dictation</source>
        <translation>الإملاء</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>النص المفرّغ</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Press</source>
        <translation>اضغط</translation>
    </message>
    <message>
        <source>This processor</source>
        <translation>هذا المعالج</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>على الجهاز</translation>
    </message>
</context>
<context>
    <name>HistoryCard</name>
    <message>
        <source>Polished</source>
        <translation>منقَّح</translation>
    </message>
    <message>
        <source>Play the audio recorded for this dictation</source>
        <translation>تشغيل الصوت المسجّل لهذا الإملاء</translation>
    </message>
    <message>
        <source>Copy the transcript to the clipboard</source>
        <translation>نسخ النص إلى الحافظة</translation>
    </message>
    <message>
        <source>Re-insert</source>
        <translation>إعادة الإدراج</translation>
    </message>
    <message>
        <source>Insert this text into the app you were last using</source>
        <translation>إدراج هذا النص في آخر تطبيق كنت تستخدمه</translation>
    </message>
    <message>
        <source>Types this transcript into the app you were last using</source>
        <translation>يكتب هذا النص في آخر تطبيق كنت تستخدمه</translation>
    </message>
    <message>
        <source>Delete this dictation</source>
        <translation>حذف هذا الإملاء</translation>
    </message>
    <message>
        <source>Delete dictation</source>
        <translation>حذف الإملاء</translation>
    </message>
    <message>
        <source>Permanently removes this dictation from this computer</source>
        <translation>يزيل هذا الإملاء نهائيًا من هذا الحاسوب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Reveal Recording in File Manager</source>
        <translation>إظهار التسجيل في مدير الملفات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>متعدد اللغات</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Accessibility summary fragment naming the app a dictation was inserted into; %1 is the app name</comment>
        <translation>في %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln كلمة</numerusform>
            <numerusform>كلمة واحدة</numerusform>
            <numerusform>كلمتان</numerusform>
            <numerusform>%Ln كلمات</numerusform>
            <numerusform>%Ln كلمة</numerusform>
            <numerusform>%Ln كلمة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCardController</name>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Play recorded audio</source>
        <translation>تشغيل الصوت المسجّل</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>نُسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>نسخ النص</translation>
    </message>
</context>
<context>
    <name>HistoryContent</name>
    <message>
        <source>Dictations</source>
        <translation>الإملاءات</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>مسح السجل كله؟</translation>
    </message>
    <message>
        <source>Clear All History</source>
        <translation>مسح السجل كله</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>تصدير السجل</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Export failed: %1</source>
        <comment>Error banner shown when exporting history to a file fails; %1 is the system error description</comment>
        <translation>فشل التصدير: %1</translation>
    </message>
    <message>
        <source>Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.</source>
        <translation>نُسخ إلى الحافظة: انتقل إلى التطبيق الذي تريده واضغط Ctrl+V للّصق.</translation>
    </message>
    <message>
        <source>Nothing was inserted: the focused field is a password field.</source>
        <translation>لم يُدرج شيء: الحقل النشط حقل كلمة مرور.</translation>
    </message>
    <message>
        <source>Re-insert failed: %1</source>
        <comment>Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure reason</comment>
        <translation>فشلت إعادة الإدراج: %1</translation>
    </message>
    <message>
        <source>Quenvo History %1.%2</source>
        <comment>Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension</comment>
        <translation>سجل Quenvo %1.%2</translation>
    </message>
    <message>
        <source>the dictations could not be converted to this format.</source>
        <translation>تعذّر تحويل الإملاءات إلى هذا التنسيق.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Number of dictations of one day in the history</extracomment>
        <translation>
            <numerusform>%Ln عنصر</numerusform>
            <numerusform>عنصر واحد</numerusform>
            <numerusform>عنصران</numerusform>
            <numerusform>%Ln عناصر</numerusform>
            <numerusform>%Ln عنصرًا</numerusform>
            <numerusform>%Ln عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <comment>History day header</comment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>History day header</comment>
        <translation>أمس</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day header as a screen reader reads it: the day, then its number of items</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacySettingsView</name>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Keep a searchable, on-device log of everything you dictate.</source>
        <translation>احتفظ بسجل قابل للبحث على الجهاز لكل ما تمليه.</translation>
    </message>
    <message>
        <source>Save dictation history</source>
        <translation>حفظ سجل الإملاء</translation>
    </message>
    <message>
        <source>Store transcripts locally so you can find and reuse them later.</source>
        <translation>خزّن النصوص محليًا لتجدها وتعيد استخدامها لاحقًا.</translation>
    </message>
    <message>
        <source>Keep entries for</source>
        <translation>الاحتفاظ بالإدخالات لمدة</translation>
    </message>
    <message>
        <source>History retention period</source>
        <translation>مدة الاحتفاظ بالسجل</translation>
    </message>
    <message>
        <source>Adjust retention days</source>
        <translation>ضبط أيام الاحتفاظ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Quenvo is 100% on-device. Audio and transcripts never leave this computer.</source>
        <translation>يعمل Quenvo على الجهاز بنسبة 100%. لا يغادر الصوت ولا النصوص هذا الحاسوب أبدًا.</translation>
    </message>
    <message>
        <source>Keep audio for debugging</source>
        <translation>الاحتفاظ بالصوت لأغراض التصحيح</translation>
    </message>
    <message>
        <source>Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.</source>
        <translation>احفظ التسجيل الخام لكل إملاء محليًا للمساعدة في تشخيص المشكلات. يستهلك مساحة أكبر.</translation>
    </message>
    <message>
        <source>Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.</source>
        <translation>يبقى صوت التصحيح على هذا الحاسوب ويُحذف عند مسح السجل. أوقف هذا الخيار للتوقف عن حفظ التسجيلات.</translation>
    </message>
    <message>
        <source>Manage Data</source>
        <translation>إدارة البيانات</translation>
    </message>
    <message>
        <source>Export a copy of your history, or remove it entirely.</source>
        <translation>صدّر نسخة من سجلك أو أزله بالكامل.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>تصدير السجل</translation>
    </message>
    <message>
        <source>Save every transcript to a file you control.</source>
        <translation>احفظ كل النصوص في ملف تتحكم فيه.</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>تنسيق التصدير</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>مسح السجل كله</translation>
    </message>
    <message>
        <source>Permanently delete every saved transcript on this computer.</source>
        <translation>حذف كل النصوص المحفوظة على هذا الحاسوب نهائيًا.</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>مسح…</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>ملفات JSON ‏(*.json)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>ملفات Markdown ‏(*.md)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>مسح السجل كله؟</translation>
    </message>
    <message>
        <source>This permanently deletes every saved transcript on this computer. This can’t be undone.</source>
        <translation>سيحذف هذا كل النصوص المحفوظة على هذا الحاسوب نهائيًا. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear Everything</source>
        <translation>مسح كل شيء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>HistoryPrivacyViewModel</name>
    <message>
        <source>Forever</source>
        <translation>إلى الأبد</translation>
    </message>
    <message>
        <source>Transcripts are kept until you delete them.</source>
        <translation>تُحفظ النصوص إلى أن تحذفها.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <comment>History export format</comment>
        <translation>نص عادي</translation>
    </message>
    <message>
        <source>Quenvo History.%1</source>
        <comment>Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)</comment>
        <translation>سجل Quenvo.%1</translation>
    </message>
    <message>
        <source>Couldn’t read the history, so nothing was exported. Try again later.</source>
        <translation>تعذّرت قراءة السجل، لذا لم يُصدَّر شيء. حاول مجددًا لاحقًا.</translation>
    </message>
    <message>
        <source>There’s no history to export yet.</source>
        <translation>لا يوجد سجل لتصديره بعد.</translation>
    </message>
    <message>
        <source>Couldn’t convert the history to JSON, so nothing was exported.</source>
        <translation>تعذّر تحويل السجل إلى JSON، لذا لم يُصدَّر شيء.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>Export failed; %1 is the system&apos;s description</comment>
        <translation>تعذّر حفظ الملف: %1</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>مُسح السجل.</translation>
    </message>
    <message>
        <source>Couldn’t clear the history. Your transcripts are still saved; try again.</source>
        <translation>تعذّر مسح السجل. لا تزال نصوصك محفوظة؛ حاول مجددًا.</translation>
    </message>
    <message>
        <source>Stop excluding %1</source>
        <translation>إيقاف استبعاد %1</translation>
    </message>
    <message>
        <source>%1, already excluded</source>
        <translation>%1، مستبعد بالفعل</translation>
    </message>
    <message>
        <source>Exclude %1</source>
        <translation>استبعاد %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A history retention period</extracomment>
        <translation>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%Ln أيام</numerusform>
            <numerusform>%Ln يومًا</numerusform>
            <numerusform>%Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years</source>
        <translation>
            <numerusform>%Ln سنة</numerusform>
            <numerusform>سنة واحدة</numerusform>
            <numerusform>سنتان</numerusform>
            <numerusform>%Ln سنوات</numerusform>
            <numerusform>%Ln سنة</numerusform>
            <numerusform>%Ln سنة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcripts older than %Ln days are removed automatically.</source>
        <extracomment>Retention help text; the count is the number of days transcripts are kept before automatic removal</extracomment>
        <translation>
            <numerusform>تُزال النصوص الأقدم من %Ln يوم تلقائيًا.</numerusform>
            <numerusform>تُزال النصوص الأقدم من يوم واحد تلقائيًا.</numerusform>
            <numerusform>تُزال النصوص الأقدم من يومين تلقائيًا.</numerusform>
            <numerusform>تُزال النصوص الأقدم من %Ln أيام تلقائيًا.</numerusform>
            <numerusform>تُزال النصوص الأقدم من %Ln يومًا تلقائيًا.</numerusform>
            <numerusform>تُزال النصوص الأقدم من %Ln يوم تلقائيًا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save your dictation history (%Ln items).</source>
        <extracomment>File dialog message; the count is the number of history items</extracomment>
        <translation>
            <numerusform>احفظ سجل الإملاء (%Ln عنصر).</numerusform>
            <numerusform>احفظ سجل الإملاء (عنصر واحد).</numerusform>
            <numerusform>احفظ سجل الإملاء (عنصران).</numerusform>
            <numerusform>احفظ سجل الإملاء (%Ln عناصر).</numerusform>
            <numerusform>احفظ سجل الإملاء (%Ln عنصرًا).</numerusform>
            <numerusform>احفظ سجل الإملاء (%Ln عنصر).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln items.</source>
        <extracomment>After a successful export; the count is the number of items</extracomment>
        <translation>
            <numerusform>صُدِّر %Ln عنصر.</numerusform>
            <numerusform>صُدِّر عنصر واحد.</numerusform>
            <numerusform>صُدِّر عنصران.</numerusform>
            <numerusform>صُدِّرت %Ln عناصر.</numerusform>
            <numerusform>صُدِّر %Ln عنصرًا.</numerusform>
            <numerusform>صُدِّر %Ln عنصر.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryToolbar</name>
    <message>
        <source>Search transcripts</source>
        <translation>البحث في النصوص</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>Change how dictations are sorted</source>
        <translation>تغيير طريقة فرز الإملاءات</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>الفرز حسب</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export the visible dictations to a file</source>
        <translation>تصدير الإملاءات المعروضة إلى ملف</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Delete every saved dictation</source>
        <translation>حذف كل الإملاءات المحفوظة</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>مسح السجل كله</translation>
    </message>
</context>
<context>
    <name>HistoryViewModel</name>
    <message>
        <source>No dictations yet</source>
        <translation>لا توجد إملاءات بعد</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>Your transcribed dictations will appear here once you start dictating. Everything stays on this computer.</source>
        <translation>ستظهر إملاءاتك المفرّغة هنا بمجرد أن تبدأ الإملاء. يبقى كل شيء على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>No dictations match “%1”.</source>
        <comment>Empty-state message shown in History when no saved dictations match the current search query</comment>
        <translation>لا توجد إملاءات تطابق «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations</source>
        <translation>
            <numerusform>%Ln إملاء</numerusform>
            <numerusform>إملاء واحد</numerusform>
            <numerusform>إملاءان</numerusform>
            <numerusform>%Ln إملاءات</numerusform>
            <numerusform>%Ln إملاءً</numerusform>
            <numerusform>%Ln إملاء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln dictations shown</source>
        <translation>
            <numerusform>يُعرض %Ln إملاء</numerusform>
            <numerusform>يُعرض إملاء واحد</numerusform>
            <numerusform>يُعرض إملاءان</numerusform>
            <numerusform>تُعرض %Ln إملاءات</numerusform>
            <numerusform>يُعرض %Ln إملاءً</numerusform>
            <numerusform>يُعرض %Ln إملاء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This permanently deletes all %Ln saved dictations from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>سيحذف هذا %Ln إملاء محفوظ من هذا الحاسوب نهائيًا. لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>سيحذف هذا الإملاء المحفوظ الوحيد من هذا الحاسوب نهائيًا. لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>سيحذف هذا الإملاءين المحفوظين من هذا الحاسوب نهائيًا. لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>سيحذف هذا الإملاءات المحفوظة كلها، وعددها %Ln، من هذا الحاسوب نهائيًا. لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>سيحذف هذا الإملاءات المحفوظة كلها، وعددها %Ln، من هذا الحاسوب نهائيًا. لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>سيحذف هذا الإملاءات المحفوظة كلها، وعددها %Ln، من هذا الحاسوب نهائيًا. لا يمكن التراجع عن ذلك.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindowView</name>
    <message>
        <source>History is off</source>
        <translation>السجل متوقف</translation>
    </message>
    <message>
        <source>Quenvo isn&apos;t saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.</source>
        <translation>لا يحفظ Quenvo إملاءاتك. يبقى كل شيء على هذا الحاسوب — ولا يُحتفظ بأي شيء الآن على الإطلاق. شغّل السجل من الإعدادات لمراجعة الإملاءات السابقة هنا.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>Opens the History &amp; Privacy settings to turn history on</source>
        <translation>يفتح إعدادات «السجل والخصوصية» لتشغيل السجل</translation>
    </message>
</context>
<context>
    <name>HomeViewModel</name>
    <message>
        <source>Quenvo needs Microphone and Accessibility access. Audio stays on this computer.</source>
        <translation>يحتاج Quenvo إلى صلاحيتي الميكروفون وإمكانية الوصول. يبقى الصوت على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Quenvo needs Microphone access. Audio stays on this computer.</source>
        <translation>يحتاج Quenvo إلى صلاحية الميكروفون. يبقى الصوت على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Quenvo needs Accessibility access to type into other apps.</source>
        <translation>يحتاج Quenvo إلى صلاحية إمكانية الوصول ليكتب في التطبيقات الأخرى.</translation>
    </message>
</context>
<context>
    <name>HotkeyPresetCard</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>اسم الاختصار</translation>
    </message>
    <message>
        <source>Activation mode</source>
        <translation>وضع التفعيل</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>التنقيح الذكي</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>وضع الإدراج</translation>
    </message>
</context>
<context>
    <name>HotkeyStep</name>
    <message>
        <source>Your dictation shortcut</source>
        <translation>اختصار الإملاء</translation>
    </message>
    <message>
        <source>Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>اضغط مطولًا على مجموعة المفاتيح هذه في أي مكان لبدء الإملاء، وأفلتها للإدراج. يمكنك تخصيصها بالكامل — وإضافة المزيد — لاحقًا من الإعدادات.</translation>
    </message>
    <message>
        <source>You can change this in Settings → Hotkeys.</source>
        <translation>يمكنك تغيير ذلك من الإعدادات ← الاختصارات.</translation>
    </message>
    <message>
        <source>Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.</source>
        <translation>اضغط مجموعة المفاتيح هذه في أي مكان لبدء الإملاء، ثم اضغطها مرة أخرى للإدراج. يمكنك تخصيصها بالكامل — وإضافة المزيد — لاحقًا من الإعدادات.</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>No primary shortcut configured.</source>
        <translation>لم يُضبط اختصار رئيسي.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>تفعيل مفتاح الإلغاء</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add shortcut</source>
        <translation>إضافة اختصار</translation>
    </message>
    <message>
        <source>No additional shortcuts yet</source>
        <translation>لا توجد اختصارات إضافية بعد</translation>
    </message>
    <message>
        <source>Add one to dictate, for example, formal email in Spanish with a single key.</source>
        <translation>أضف اختصارًا لتملي مثلًا بريدًا رسميًا بالإسبانية بمفتاح واحد.</translation>
    </message>
</context>
<context>
    <name>JobRow</name>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>JobRowViewModel</name>
    <message>
        <source>Queued</source>
        <translation>في قائمة الانتظار</translation>
    </message>
    <message>
        <source>Loading model…</source>
        <translation>جارٍ تحميل النموذج…</translation>
    </message>
    <message>
        <source>Downloading file-transcription model %1% · one-time</source>
        <comment>Queue row while the batch model downloads; %1 is the percentage</comment>
        <translation>تنزيل نموذج تفريغ الملفات %1% · مرة واحدة</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Queue row of a finished file: duration, then transcription speed</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel and remove</source>
        <translation>إلغاء وإزالة</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>إزالة من قائمة الانتظار</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <comment>Accessible name of a queue row&apos;s cancel button; %1 is the file name</comment>
        <translation>إلغاء %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessible name of a queue row&apos;s remove button; %1 is the file name</comment>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <comment>Accessible name of a queue row&apos;s retry button; %1 is the file name</comment>
        <translation>إعادة محاولة %1</translation>
    </message>
    <message>
        <source>loading the speech model</source>
        <comment>Screen reader state while the already-downloaded model loads into memory before transcription</comment>
        <translation>جارٍ تحميل نموذج الكلام</translation>
    </message>
    <message>
        <source>downloading the file-transcription model, %1 percent</source>
        <comment>Screen reader state for the one-time batch model download, with progress percentage</comment>
        <translation>تنزيل نموذج تفريغ الملفات، %1 بالمئة</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <comment>Screen reader state: current transcription phase and progress. First arg is the phase name (e.g. Transcribing), second is the percentage.</comment>
        <translation>%1، %2 بالمئة</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Screen reader state for a file that failed to transcribe, with the error message</comment>
        <translation>فشل، %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Accessible name of a queue row: the file name, then its state</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>KeyComboRecorder</name>
    <message>
        <source>Click to record a new shortcut. Press Esc to cancel.</source>
        <translation>انقر لتسجيل اختصار جديد. اضغط Esc للإلغاء.</translation>
    </message>
</context>
<context>
    <name>LanguageModelSettingsView</name>
    <message>
        <source>Recognition language</source>
        <translation>لغة التعرّف</translation>
    </message>
    <message>
        <source>The English model only transcribes English. Switch to Multilingual above to choose a language.</source>
        <translation>يفرّغ النموذج الإنجليزي الإنجليزية فقط. انتقل إلى النموذج متعدد اللغات أعلاه لاختيار لغة.</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>جهاز إدخال الميكروفون</translation>
    </message>
    <message>
        <source>Latency and accuracy</source>
        <translation>زمن الاستجابة والدقة</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>مهلة الخمول</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>الإملاء</translation>
    </message>
    <message>
        <source>Live speech-to-text while you talk (the global hotkey).</source>
        <translation>تحويل الكلام إلى نص مباشرةً أثناء حديثك (اختصار لوحة المفاتيح العام).</translation>
    </message>
    <message>
        <source>File transcription</source>
        <translation>تفريغ الملفات</translation>
    </message>
    <message>
        <source>Transcribing audio &amp; video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.</source>
        <translation>تفريغ ملفات الصوت والفيديو التي تُفلتها في «تفريغ ملف» — تنزيل منفصل يُنتج أيضًا التوقيتات لتسميات المتحدثين.</translation>
    </message>
</context>
<context>
    <name>LanguageStep</name>
    <message>
        <source>What will you speak?</source>
        <translation>بأي لغة ستتحدث؟</translation>
    </message>
    <message>
        <source>Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.</source>
        <translation>اختر لغتك الرئيسية. تستخدم الإنجليزية أسرع نماذجنا وأصغرها. أي لغة أخرى تنتقل إلى النموذج متعدد اللغات — يمكنك تغيير ذلك في أي وقت من الإعدادات.</translation>
    </message>
    <message>
        <source>English, fastest model</source>
        <translation>الإنجليزية، أسرع نموذج</translation>
    </message>
    <message>
        <source>Another language, multilingual model</source>
        <translation>لغة أخرى، نموذج متعدد اللغات</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>اللغة الرئيسية</translation>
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
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>إنهاء Quenvo</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>الإملاء</translation>
    </message>
    <message>
        <source>Cancel Dictation</source>
        <translation>إلغاء الإملاء</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>تفريغ ملف…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Quenvo Help</source>
        <translation>مساعدة Quenvo</translation>
    </message>
</context>
<context>
    <name>MainWindowView</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>هذه الصفحة غير متاحة بعد.</translation>
    </message>
</context>
<context>
    <name>MainWindowViewModel</name>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Main window status while the selected speech model downloads; integer percent complete</comment>
        <translation>جارٍ تنزيل النموذج… %1٪</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>جارٍ التحضير…</translation>
    </message>
    <message>
        <source>Ready · on-device</source>
        <translation>جاهز · على الجهاز</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>جارٍ الاستماع…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>جارٍ التفريغ…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>جارٍ الإدراج…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
</context>
<context>
    <name>MediaErrorText</name>
    <message>
        <source>The file is damaged.</source>
        <translation>الملف تالف.</translation>
    </message>
    <message>
        <source>The file ends early: it may not have been copied or downloaded completely.</source>
        <translation>ينتهي الملف قبل أوانه: ربما لم يُنسخ أو يُنزَّل بالكامل.</translation>
    </message>
    <message>
        <source>The file&apos;s format or codec isn&apos;t supported.</source>
        <translation>تنسيق الملف أو ترميزه غير مدعوم.</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be read.</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>The file has no audio stream to transcribe.</source>
        <translation>لا يحتوي الملف على مسار صوتي لتفريغه.</translation>
    </message>
</context>
<context>
    <name>MicTestCard</name>
    <message>
        <source>Test your microphone</source>
        <translation>اختبر الميكروفون</translation>
    </message>
</context>
<context>
    <name>ModelDownloadStatus</name>
    <message>
        <source>Repairing…</source>
        <translation>جارٍ الإصلاح…</translation>
    </message>
    <message>
        <source>Repaired: the model&apos;s files were fetched afresh.</source>
        <translation>تم الإصلاح: جُلبت ملفات النموذج من جديد.</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair the model: %1</source>
        <translation>تعذّر إصلاح النموذج: %1</translation>
    </message>
</context>
<context>
    <name>ModelManagerRow</name>
    <message>
        <source>On-device</source>
        <translation>على الجهاز</translation>
    </message>
    <message>
        <source>Runs fully offline — audio never leaves this computer.</source>
        <translation>يعمل دون اتصال بالكامل — لا يغادر الصوت هذا الحاسوب أبدًا.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Whole-file model with word-level timings for speaker labels.</source>
        <translation>نموذج للملف كاملًا مع توقيتات على مستوى الكلمة لتسميات المتحدثين.</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>جارٍ التجهيز</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>Reveal the downloaded model files in the file manager.</source>
        <translation>إظهار ملفات النموذج المنزّلة في مدير الملفات.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Re-verify and re-download any missing model files.</source>
        <translation>إعادة التحقق من ملفات النموذج وإعادة تنزيل أي ملفات مفقودة.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ModelSegments</name>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>مرحبًا بك في Quenvo</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go to previous step</source>
        <translation>الانتقال إلى الخطوة السابقة</translation>
    </message>
</context>
<context>
    <name>OptionsCard</name>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Speaker diarization</source>
        <translation>تمييز المتحدثين</translation>
    </message>
    <message>
        <source>Label who spoke when.</source>
        <translation>حدّد من تكلّم ومتى.</translation>
    </message>
</context>
<context>
    <name>PerAppProfilesSettingsView</name>
    <message>
        <source>Per-App Profiles</source>
        <translation>ملفات تعريف التطبيقات</translation>
    </message>
    <message>
        <source>Override the model, language, insertion and formatting for individual apps.</source>
        <translation>تجاوز النموذج واللغة والإدراج والتنسيق لكل تطبيق على حدة.</translation>
    </message>
    <message>
        <source>Add current app</source>
        <translation>إضافة التطبيق الحالي</translation>
    </message>
    <message>
        <source>Create a profile for whichever app is frontmost right now.</source>
        <translation>أنشئ ملف تعريف للتطبيق الموجود في المقدمة الآن.</translation>
    </message>
    <message>
        <source>Add a profile for the current frontmost app</source>
        <translation>إضافة ملف تعريف للتطبيق الموجود في المقدمة</translation>
    </message>
    <message>
        <source>No app profiles yet</source>
        <translation>لا توجد ملفات تعريف للتطبيقات بعد</translation>
    </message>
    <message>
        <source>Switch to the app you want to customize, then choose “Add current app”.</source>
        <translation>انتقل إلى التطبيق الذي تريد تخصيصه، ثم اختر «إضافة التطبيق الحالي».</translation>
    </message>
    <message>
        <source>Any field left on “Inherit” falls back to your global settings or the active shortcut.</source>
        <translation>أي حقل يُترك على «وراثة» يتبع إعداداتك العامة أو الاختصار النشط.</translation>
    </message>
</context>
<context>
    <name>PermissionStep</name>
    <message>
        <source>Insert text</source>
        <translation>إدراج النص</translation>
    </message>
    <message>
        <source>Place words at your cursor in any app.</source>
        <translation>ضع الكلمات عند المؤشر في أي تطبيق.</translation>
    </message>
    <message>
        <source>Global hotkey</source>
        <translation>اختصار عام</translation>
    </message>
    <message>
        <source>Trigger dictation from anywhere.</source>
        <translation>ابدأ الإملاء من أي مكان.</translation>
    </message>
    <message>
        <source>Ask now</source>
        <translation>اسأل الآن</translation>
    </message>
    <message>
        <source>Ask GNOME now to let Quenvo paste</source>
        <translation>اطلب من GNOME الآن السماح لـ Quenvo باللصق</translation>
    </message>
</context>
<context>
    <name>PermissionsCallout</name>
    <message>
        <source>Finish setup to dictate anywhere</source>
        <translation>أكمل الإعداد لتملي في أي مكان</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>فتح الإعداد</translation>
    </message>
</context>
<context>
    <name>PolishModelCard</name>
    <message>
        <source>Polish model</source>
        <translation>نموذج التنقيح</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>على الجهاز</translation>
    </message>
    <message>
        <source>Runs fully offline once downloaded.</source>
        <translation>يعمل دون اتصال بالكامل بعد تنزيله.</translation>
    </message>
    <message>
        <source>AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.</source>
        <translation>يحتاج التنقيح الذكي إلى تنزيل لمرة واحدة ليعمل على هذا الحاسوب. إلى أن تنزّله، تحصل النصوص على التنظيف السريع للتنسيق أعلاه.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>PolishSection</name>
    <message>
        <source>AI Polish</source>
        <translation>التنقيح الذكي</translation>
    </message>
    <message>
        <source>Clean up English transcripts with a private, on-device language model.</source>
        <translation>نقّح النصوص الإنجليزية بنموذج لغوي خاص يعمل على الجهاز.</translation>
    </message>
    <message>
        <source>Enable AI Polish</source>
        <translation>تفعيل التنقيح الذكي</translation>
    </message>
    <message>
        <source>Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.</source>
        <translation>ينقّح كل نص إنجليزي: يعالج التصحيحات الذاتية ويزيل كلمات الحشو ويصلح علامات الترقيم. الإنجليزية فقط — تبقى اللغات الأخرى دون تغيير.</translation>
    </message>
    <message>
        <source>AI Polish isn&apos;t supported on this computer. The fast formatting above still works.</source>
        <translation>التنقيح الذكي غير مدعوم على هذا الحاسوب. لا يزال التنسيق السريع أعلاه يعمل.</translation>
    </message>
    <message>
        <source>AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.</source>
        <translation>يدعم التنقيح الذكي الإنجليزية فقط. يحصل الإملاء بأي لغة أخرى على التنظيف السريع للتنسيق أعلاه بدلًا منه.</translation>
    </message>
    <message>
        <source>Your current language isn&apos;t English, so Polish will be skipped until you dictate in English.</source>
        <translation>لغتك الحالية ليست الإنجليزية، لذا سيُتخطّى التنقيح إلى أن تملي بالإنجليزية.</translation>
    </message>
    <message>
        <source>AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.</source>
        <translation>يستخدم التنقيح الذكي إعدادات سلوك النموذج — يُحضَّر عند بدء التشغيل ويُفرَّغ من الذاكرة عند الخمول، تمامًا مثل نموذج الإملاء.</translation>
    </message>
    <message>
        <source>AI Polish runs entirely on-device. Your transcripts never leave this computer.</source>
        <translation>يعمل التنقيح الذكي بالكامل على الجهاز. لا تغادر نصوصك هذا الحاسوب أبدًا.</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>لم تُجب بوابة سطح المكتب.</translation>
    </message>
</context>
<context>
    <name>PresenceGuard</name>
    <message>
        <source>Hide Quenvo from the taskbar and the tray?</source>
        <translation>إخفاء Quenvo من شريط المهام وعلبة النظام؟</translation>
    </message>
    <message>
        <source>With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut keeps working, and opening Quenvo again from your applications menu brings this window back.</source>
        <translation>عند إيقاف الاثنين، لن يظهر Quenvo في أي مكان بعد إغلاق هذه النافذة. يظل اختصار الإملاء يعمل، وفتح Quenvo مجددًا من قائمة التطبيقات يعيد هذه النافذة.</translation>
    </message>
</context>
<context>
    <name>PresenceWarning</name>
    <message>
        <source>Hide Both</source>
        <translation>إخفاء الاثنين</translation>
    </message>
    <message>
        <source>Keep Tray Icon</source>
        <translation>الإبقاء على أيقونة علبة النظام</translation>
    </message>
</context>
<context>
    <name>PrimaryShortcutCard</name>
    <message>
        <source>Activation mode</source>
        <translation>وضع التفعيل</translation>
    </message>
</context>
<context>
    <name>PrivacyBadge</name>
    <message>
        <source>Runs on this processor, on-device and private</source>
        <translation>يعمل على هذا المعالج، على الجهاز وبخصوصية</translation>
    </message>
    <message>
        <source>Audio and transcripts never leave this computer — everything runs on this processor.</source>
        <translation>لا يغادر الصوت ولا النصوص هذا الحاسوب أبدًا — كل شيء يعمل على هذا المعالج.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
</context>
<context>
    <name>ProfileCard</name>
    <message>
        <source>App name</source>
        <translation>اسم التطبيق</translation>
    </message>
    <message>
        <source>Inherits everything</source>
        <translation>يرث كل شيء</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Recognition checkpoint for this app.</source>
        <translation>نموذج التعرّف لهذا التطبيق.</translation>
    </message>
    <message>
        <source>Model override</source>
        <translation>تجاوز النموذج</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Only used by the multilingual model.</source>
        <translation>يستخدمه النموذج متعدد اللغات فقط.</translation>
    </message>
    <message>
        <source>Language override</source>
        <translation>تجاوز اللغة</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>وضع الإدراج</translation>
    </message>
    <message>
        <source>How text reaches this app.</source>
        <translation>كيف يصل النص إلى هذا التطبيق.</translation>
    </message>
    <message>
        <source>Insert mode override</source>
        <translation>تجاوز وضع الإدراج</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>التنقيح الذكي</translation>
    </message>
    <message>
        <source>Whether clean-up runs after dictation in this app.</source>
        <translation>هل يعمل التنقيح بعد الإملاء في هذا التطبيق.</translation>
    </message>
    <message>
        <source>Polish override</source>
        <translation>تجاوز التنقيح</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>تنسيق مخصص</translation>
    </message>
</context>
<context>
    <name>Quenvo</name>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>Dismiss error</source>
        <translation>إغلاق الخطأ</translation>
    </message>
    <message>
        <source>Made with love in Orvesk</source>
        <translation>صُنع بحب في Orvesk</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>نص عادي</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>A few quick steps and you&apos;re dictating anywhere.</source>
        <translation>بضع خطوات سريعة وتصبح قادرًا على الإملاء في أي مكان.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>متوسط الكلمات/دقيقة</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>الوقت الموفَّر</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>جهاز الإدخال</translation>
    </message>
    <message>
        <source>Which microphone to record from. “System default” follows your desktop&apos;s sound settings.</source>
        <translation>الميكروفون الذي يُسجَّل منه. «الافتراضي في النظام» يتبع إعدادات الصوت في سطح المكتب.</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>اكتشاف النشاط الصوتي</translation>
    </message>
    <message>
        <source>Enable VAD</source>
        <translation>تفعيل اكتشاف النشاط الصوتي</translation>
    </message>
    <message>
        <source>Detect when you&apos;ve stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).</source>
        <translation>يكتشف متى توقفت عن الكلام — ويُستخدم لإنهاء الإملاء تلقائيًا بعد فترة توقف (انظر «الإيقاف التلقائي» أدناه).</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>الحساسية</translation>
    </message>
    <message>
        <source>Threshold for treating audio as speech. Higher is stricter.</source>
        <translation>العتبة التي يُعامل الصوت عندها ككلام. كلما ارتفعت كانت أكثر صرامة.</translation>
    </message>
    <message>
        <source>Auto-stop on silence</source>
        <translation>الإيقاف التلقائي عند الصمت</translation>
    </message>
    <message>
        <source>Finish the dictation automatically after a pause (toggle hotkeys only).</source>
        <translation>أنهِ الإملاء تلقائيًا بعد فترة توقف (لاختصارات التبديل فقط).</translation>
    </message>
    <message>
        <source>Silence before stopping</source>
        <translation>الصمت قبل الإيقاف</translation>
    </message>
    <message>
        <source>How long to wait after speech ends.</source>
        <translation>مدة الانتظار بعد انتهاء الكلام.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>Logging level</source>
        <translation>مستوى السجل</translation>
    </message>
    <message>
        <source>More detail helps troubleshoot, but writes more to the log.</source>
        <translation>التفاصيل الإضافية تساعد في حل المشكلات، لكنها تكتب المزيد في السجل.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>تصدير بيانات التشخيص</translation>
    </message>
    <message>
        <source>Save an on-device text summary of your settings and status. No audio or transcripts are included.</source>
        <translation>احفظ ملخصًا نصيًا لإعداداتك وحالتك على الجهاز. لا يتضمن أي صوت أو نصوص.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>الصيانة</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>إصلاح النموذج</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>إعادة التعيين إلى القيم الافتراضية</translation>
    </message>
    <message>
        <source>Restore every Quenvo setting to its original value. This can&apos;t be undone.</source>
        <translation>أعد كل إعدادات Quenvo إلى قيمها الأصلية. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>لغة العرض</translation>
    </message>
    <message>
        <source>The language Quenvo&apos;s interface uses. Changing it relaunches the app.</source>
        <translation>اللغة التي تستخدمها واجهة Quenvo. تغييرها يعيد تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Startup &amp; Behavior</source>
        <translation>بدء التشغيل والسلوك</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Open Quenvo automatically when you sign in.</source>
        <translation>افتح Quenvo تلقائيًا عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Show taskbar icon</source>
        <translation>إظهار أيقونة شريط المهام</translation>
    </message>
    <message>
        <source>Keep Quenvo in the taskbar as well as the tray.</source>
        <translation>أبقِ Quenvo في شريط المهام إضافة إلى علبة النظام.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>تشغيل الأصوات</translation>
    </message>
    <message>
        <source>A subtle chime when a transcript is inserted, and a soft cue when you cancel.</source>
        <translation>نغمة خفيفة عند إدراج النص، وتنبيه هادئ عند الإلغاء.</translation>
    </message>
    <message>
        <source>Animate tray icon</source>
        <translation>تحريك أيقونة علبة النظام</translation>
    </message>
    <message>
        <source>Pulse the tray icon while listening.</source>
        <translation>تنبض أيقونة علبة النظام أثناء الاستماع.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>التحديثات التلقائية</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>On-screen HUD</source>
        <translation>العرض على الشاشة</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Where the live dictation HUD appears.</source>
        <translation>مكان ظهور العرض الحي للإملاء.</translation>
    </message>
    <message>
        <source>Show waveform</source>
        <translation>إظهار الموجة الصوتية</translation>
    </message>
    <message>
        <source>Display a live audio meter in the HUD while listening.</source>
        <translation>اعرض مقياس صوت حيًا على الشاشة أثناء الاستماع.</translation>
    </message>
    <message>
        <source>Default Dictation</source>
        <translation>الإملاء الافتراضي</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>وضع الإدراج</translation>
    </message>
    <message>
        <source>How transcribed text reaches the focused app, unless a preset overrides it.</source>
        <translation>كيف يصل النص المفرّغ إلى التطبيق النشط، ما لم يتجاوزه إعداد مسبق.</translation>
    </message>
    <message>
        <source>Can&apos;t read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.</source>
        <comment>Error shown when a dropped/opened file has an unsupported format. The placeholder is the file extension, e.g. txt.</comment>
        <translation>تتعذّر قراءة هذا النوع من الملفات (.%1). جرّب WAV أو M4A أو MP3 أو MP4 أو MOV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t decode the audio: %1</source>
        <comment>Error shown when the audio file can&apos;t be decoded. The placeholder is the underlying error message.</comment>
        <translation>تعذّر فك ترميز الصوت: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the transcription model: %1</source>
        <comment>Error shown when the transcription model fails to load. The placeholder is the underlying error message.</comment>
        <translation>تعذّر تحميل نموذج التفريغ: %1</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error shown when transcription fails. The placeholder is the underlying error message.</comment>
        <translation>فشل التفريغ: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the %1 model: %2</source>
        <comment>Error banner shown when an on-device model fails to load during warm-up. First arg is the model name, second is the underlying error description.</comment>
        <translation>تعذّر تحميل النموذج %1: %2</translation>
    </message>
    <message>
        <source>The download did not complete.</source>
        <comment>Fallback detail when a model download ends in an unexpected state.</comment>
        <translation>لم يكتمل التنزيل.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the %1 model: %2</source>
        <comment>Error banner shown when a model download fails before warm-up. First arg is the model name, second is the failure detail.</comment>
        <translation>تعذّر تنزيل النموذج %1: %2</translation>
    </message>
    <message>
        <source>Dictate</source>
        <comment>Sidebar section — main dictation screen</comment>
        <translation>الإملاء</translation>
    </message>
    <message>
        <source>History</source>
        <comment>Sidebar section — past transcripts</comment>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Transcribe File</source>
        <comment>Sidebar section — transcribe an audio file</comment>
        <translation>تفريغ ملف</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings section — general</comment>
        <translation>عام</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <comment>Settings section — keyboard shortcuts</comment>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Language &amp; Model</source>
        <comment>Settings section — recognition language and model</comment>
        <translation>اللغة والنموذج</translation>
    </message>
    <message>
        <source>Text &amp; Formatting</source>
        <comment>Settings section — text formatting and AI Polish</comment>
        <translation>النص والتنسيق</translation>
    </message>
    <message>
        <source>Vocabulary &amp; Snippets</source>
        <comment>Settings section — custom words and snippet expansions</comment>
        <translation>المفردات والمقتطفات</translation>
    </message>
    <message>
        <source>Per-App Profiles</source>
        <comment>Settings section — per-application overrides</comment>
        <translation>ملفات تعريف التطبيقات</translation>
    </message>
    <message>
        <source>History &amp; Privacy</source>
        <comment>Settings section — history retention and privacy</comment>
        <translation>السجل والخصوصية</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>Settings section — advanced options</comment>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings section — about the app</comment>
        <translation>حول</translation>
    </message>
    <message>
        <source>Violet</source>
        <comment>Accent theme name — violet (default)</comment>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Ocean</source>
        <comment>Accent theme name — blue</comment>
        <translation>محيطي</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Accent theme name — teal/cyan</comment>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Accent theme name — green</comment>
        <translation>غابي</translation>
    </message>
    <message>
        <source>Rose</source>
        <comment>Accent theme name — pink/rose</comment>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Accent theme name — neutral gray</comment>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <comment>Hotkey activation — push-to-talk</comment>
        <translation>اضغط مطولًا للتحدث</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Hotkey activation — press once on/off</comment>
        <translation>تبديل</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <comment>HUD position</comment>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>HUD position</comment>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>HUD position</comment>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>Top center</source>
        <comment>HUD position</comment>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>Near cursor</source>
        <comment>HUD position</comment>
        <translation>قرب المؤشر</translation>
    </message>
    <message>
        <source>Insert at cursor</source>
        <comment>Insert mode — type text at the caret</comment>
        <translation>الإدراج عند المؤشر</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <comment>Insert mode — put text on the clipboard</comment>
        <translation>النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Insert &amp; copy</source>
        <comment>Insert mode — insert at cursor and copy</comment>
        <translation>الإدراج والنسخ</translation>
    </message>
    <message>
        <source>English (US)</source>
        <comment>Dictation language name</comment>
        <translation>الإنجليزية (الولايات المتحدة)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <comment>Dictation language name</comment>
        <translation>الإنجليزية (المملكة المتحدة)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Dictation language name</comment>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Spanish (US)</source>
        <comment>Dictation language name</comment>
        <translation>الإسبانية (الولايات المتحدة)</translation>
    </message>
    <message>
        <source>French</source>
        <comment>Dictation language name</comment>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>French (Canada)</source>
        <comment>Dictation language name</comment>
        <translation>الفرنسية (كندا)</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>Dictation language name</comment>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <comment>Dictation language name</comment>
        <translation>البرتغالية (البرازيل)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <comment>Dictation language name</comment>
        <translation>البرتغالية (البرتغال)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>Dictation language name</comment>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Dictation language name</comment>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>Dictation language name</comment>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>Dictation language name</comment>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>Dictation language name</comment>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Hindi</source>
        <comment>Dictation language name</comment>
        <translation>الهندية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>Dictation language name</comment>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>Dictation language name</comment>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>Dictation language name</comment>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <comment>Dictation language name</comment>
        <translation>الأوكرانية</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>Dictation language name — the Polish language</comment>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>Swedish</source>
        <comment>Dictation language name</comment>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>Dictation language name</comment>
        <translation>التشيكية</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <comment>Dictation language name</comment>
        <translation>النرويجية</translation>
    </message>
    <message>
        <source>Danish</source>
        <comment>Dictation language name</comment>
        <translation>الدنماركية</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>Dictation language name</comment>
        <translation>البلغارية</translation>
    </message>
    <message>
        <source>Finnish</source>
        <comment>Dictation language name</comment>
        <translation>الفنلندية</translation>
    </message>
    <message>
        <source>Croatian</source>
        <comment>Dictation language name</comment>
        <translation>الكرواتية</translation>
    </message>
    <message>
        <source>Slovak</source>
        <comment>Dictation language name</comment>
        <translation>السلوفاكية</translation>
    </message>
    <message>
        <source>Chinese (Mandarin)</source>
        <comment>Dictation language name</comment>
        <translation>الصينية (الماندرين)</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <comment>Dictation language name</comment>
        <translation>المجرية</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>Dictation language name</comment>
        <translation>الرومانية</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>Dictation language name</comment>
        <translation>الإستونية</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <comment>Dictation language picker — automatically detect the spoken language</comment>
        <translation>اكتشاف تلقائي</translation>
    </message>
    <message>
        <source>Turbo</source>
        <comment>Latency preset — fastest</comment>
        <translation>فائق السرعة</translation>
    </message>
    <message>
        <source>Balanced</source>
        <comment>Latency preset — middle</comment>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>Accurate</source>
        <comment>Latency preset — most accurate</comment>
        <translation>دقيق</translation>
    </message>
    <message>
        <source>Snappiest · lowest latency</source>
        <comment>Turbo latency preset detail</comment>
        <translation>الأسرع · أقل زمن استجابة</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Balanced latency preset detail</comment>
        <translation>موصى به</translation>
    </message>
    <message>
        <source>Most accurate · slightly laggier</source>
        <comment>Accurate latency preset detail</comment>
        <translation>الأدق · أبطأ قليلًا</translation>
    </message>
    <message>
        <source>English (fast)</source>
        <comment>ASR model picker option — English-only model</comment>
        <translation>الإنجليزية (سريع)</translation>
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
        <translation>الإنجليزية فقط · زمن استجابة أقل · تنزيل أصغر</translation>
    </message>
    <message>
        <source>Larger download · slightly higher latency</source>
        <comment>Multilingual model tradeoffs blurb</comment>
        <translation>تنزيل أكبر · زمن استجابة أعلى قليلًا</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Permission name — must match the desktop settings&apos; name for it</comment>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>إمكانية الوصول</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <comment>Permission name — must match the desktop settings → Privacy name for it</comment>
        <translation>مراقبة الإدخال</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>AI Polish (text refine/clean-up) state — disabled</comment>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>On</source>
        <comment>AI Polish (text refine/clean-up) state — enabled</comment>
        <translation>مُفعَّل</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>الشيفرة المصدرية</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Speech recognition on this computer, by Carnegie Mellon University.</source>
        <translation>التعرّف على الكلام على هذا الحاسوب، من جامعة كارنيغي ميلون.</translation>
    </message>
    <message>
        <source>The US English acoustic model and pronunciation dictionary.</source>
        <translation>النموذج الصوتي وقاموس النطق للإنجليزية الأمريكية.</translation>
    </message>
    <message>
        <source>Voice-activity detection that ends a dictation after silence.</source>
        <translation>اكتشاف النشاط الصوتي الذي ينهي الإملاء بعد الصمت.</translation>
    </message>
    <message>
        <source>Runs the voice-activity model.</source>
        <translation>يشغّل نموذج النشاط الصوتي.</translation>
    </message>
    <message>
        <source>Runs the AI Polish language model on this computer.</source>
        <translation>يشغّل النموذج اللغوي للتنقيح الذكي على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The language model AI Polish downloads when you turn it on.</source>
        <translation>النموذج اللغوي الذي ينزّله التنقيح الذكي عند تشغيله.</translation>
    </message>
    <message>
        <source>Model card</source>
        <translation>بطاقة النموذج</translation>
    </message>
    <message>
        <source>The windows, pages and controls.</source>
        <translation>النوافذ والصفحات وعناصر التحكم.</translation>
    </message>
    <message>
        <source>Coroutines on the Qt event loop.</source>
        <translation>الإجراءات المتزامنة على حلقة أحداث Qt.</translation>
    </message>
    <message>
        <source>Decodes the audio and video files you transcribe.</source>
        <translation>يفك ترميز ملفات الصوت والفيديو التي تفرّغها.</translation>
    </message>
    <message>
        <source>Keeps your dictation history.</source>
        <translation>يحفظ سجل الإملاء.</translation>
    </message>
    <message>
        <source>Text rules and number formatting for every language.</source>
        <translation>قواعد النص وتنسيق الأرقام لكل لغة.</translation>
    </message>
    <message>
        <source>Tells whether a text is English before AI Polish rewrites it.</source>
        <translation>يحدد ما إذا كان النص إنجليزيًا قبل أن يعيد التنقيح الذكي صياغته.</translation>
    </message>
    <message>
        <source>Microphone capture, cue sounds and playback.</source>
        <translation>التقاط الميكروفون ونغمات التنبيه والتشغيل.</translation>
    </message>
    <message>
        <source>Reads and writes kept recordings.</source>
        <translation>يقرأ التسجيلات المحفوظة ويكتبها.</translation>
    </message>
    <message>
        <source>Resamples audio for the speech models.</source>
        <translation>يعيد تشكيل معدل عينات الصوت لنماذج الكلام.</translation>
    </message>
    <message>
        <source>Downloads models and reads the release feed.</source>
        <translation>ينزّل النماذج ويقرأ موجز الإصدارات.</translation>
    </message>
    <message>
        <source>Recognises password fields so Quenvo never types into them.</source>
        <translation>يتعرّف على حقول كلمات المرور كي لا يكتب Quenvo فيها أبدًا.</translation>
    </message>
    <message>
        <source>Global shortcuts and the paste into other applications.</source>
        <translation>اختصارات لوحة المفاتيح العامة واللصق في التطبيقات الأخرى.</translation>
    </message>
    <message>
        <source>The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings.</source>
        <translation>نظام الكائنات الذي تقوم عليه مكتبة إمكانية الوصول، وإعدادات اختصارات لوحة المفاتيح في GNOME.</translation>
    </message>
    <message>
        <source>Reads and writes settings and exports.</source>
        <translation>يقرأ الإعدادات والملفات المصدَّرة ويكتبها.</translation>
    </message>
    <message>
        <source>The interface&apos;s typeface.</source>
        <translation>خط الواجهة.</translation>
    </message>
    <message>
        <source>The interface&apos;s symbols.</source>
        <translation>رموز الواجهة.</translation>
    </message>
    <message>
        <source> and </source>
        <comment>Joins licence names in an acknowledgement&apos;s accessibility label</comment>
        <translation> و</translation>
    </message>
    <message>
        <source>%1, licensed under %2</source>
        <comment>Accessibility label of an acknowledgement: the work, then its licences</comment>
        <translation>%1، مرخّص بموجب %2</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <comment>Transcription phase: decoding the file to audio before recognition</comment>
        <translation>جارٍ تحضير الصوت</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <comment>Transcription phase: the speech-recognition pass</comment>
        <translation>جارٍ التفريغ</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <comment>Transcription phase: speaker diarization</comment>
        <translation>جارٍ التعرّف على المتحدثين</translation>
    </message>
    <message>
        <source>%1× real-time</source>
        <comment>Transcription speed shown as a multiple of real-time playback, e.g. 3.2× real-time</comment>
        <translation>%1× الوقت الفعلي</translation>
    </message>
    <message>
        <source>Allow the microphone</source>
        <translation>السماح بالميكروفون</translation>
    </message>
    <message>
        <source>So Quenvo can hear you. Audio never leaves this computer.</source>
        <translation>كي يسمعك Quenvo. لا يغادر الصوت هذا الحاسوب أبدًا.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>السماح بإمكانية الوصول</translation>
    </message>
    <message>
        <source>To insert text and detect your global shortcut.</source>
        <translation>لإدراج النص واكتشاف اختصارك العام.</translation>
    </message>
    <message>
        <source>Download the model</source>
        <translation>تنزيل النموذج</translation>
    </message>
    <message>
        <source>Try your first dictation</source>
        <translation>جرّب أول إملاء لك</translation>
    </message>
    <message>
        <source>Focus any text field, press your shortcut, and speak.</source>
        <translation>انقر في أي حقل نصي، واضغط اختصارك، وتحدّث.</translation>
    </message>
    <message>
        <source>%1 runs locally on this processor.</source>
        <comment>%1 is the speech model&apos;s name; the model runs on this computer, not online</comment>
        <translation>يعمل %1 محليًا على هذا المعالج.</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>Dictation status word</comment>
        <translation>يستمع</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Dictation status word</comment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>جارٍ الاستماع…</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>جاهز متى شئت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>بدء الإملاء</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>إيقاف الإملاء</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>بدء الإملاء</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>الاختصار %1</translation>
    </message>
    <message>
        <source>to start and stop</source>
        <translation>للبدء والإيقاف</translation>
    </message>
    <message>
        <source>and hold to talk</source>
        <translation>واضغط مطولًا للتحدث</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>Time saved, in seconds; %1 is a count of seconds (abbreviated)</comment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Time saved, in minutes; %1 is a count of minutes (abbreviated)</comment>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>Time saved, in hours; %1 is a count of hours (abbreviated, one decimal)</comment>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The English speech model, short label</comment>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <comment>The multilingual speech model, short label</comment>
        <translation>متعدد اللغات</translation>
    </message>
    <message>
        <source>Speak — the bar should move.</source>
        <translation>تحدّث — يجب أن يتحرك الشريط.</translation>
    </message>
    <message>
        <source>Confirm Quenvo can hear you before dictating.</source>
        <translation>تأكد من أن Quenvo يسمعك قبل الإملاء.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <comment>Word count of a recent dictation</comment>
        <translation>
            <numerusform>%Ln كلمة</numerusform>
            <numerusform>كلمة واحدة</numerusform>
            <numerusform>كلمتان</numerusform>
            <numerusform>%Ln كلمات</numerusform>
            <numerusform>%Ln كلمة</numerusform>
            <numerusform>%Ln كلمة</numerusform>
        </translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>جارٍ التنقيح</translation>
    </message>
    <message>
        <source>Warming up</source>
        <translation>جارٍ التحضير</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>يستمع</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>جارٍ التفريغ</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>جارٍ الإدراج</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name</comment>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>جارٍ تحضير النموذج…</translation>
    </message>
    <message>
        <source>Listening…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>جارٍ الاستماع…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>جارٍ التفريغ…</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <comment>HUD transcript placeholder</comment>
        <translation>جارٍ الإدراج…</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Accessibility value of an empty transcript</comment>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Cancel dictation</source>
        <extracomment>HUD button</extracomment>
        <translation>إلغاء الإملاء</translation>
    </message>
    <message>
        <source>Stop and insert</source>
        <extracomment>HUD button</extracomment>
        <translation>إيقاف وإدراج</translation>
    </message>
    <message>
        <source>Language %1</source>
        <comment>HUD language chip, accessibility label</comment>
        <translation>اللغة %1</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <comment>HUD button tooltip: action, key combination</comment>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>HUD button accessibility label: action, key combination</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Quenvo</source>
        <comment>Sidebar group of the dictation pages</comment>
        <translation>Quenvo</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Sidebar group of the settings pages</comment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>تصحيح</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <comment>Model download status in diagnostics; %1 is the percent complete</comment>
        <translation>جارٍ التنزيل %1٪</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <comment>Model download failure status in diagnostics; %1 is the error message</comment>
        <translation>فشل (%1)</translation>
    </message>
    <message>
        <source>Capitalize sentence starts and the word “I”.</source>
        <translation>كتابة بدايات الجمل والضمير «I» بحرف كبير.</translation>
    </message>
    <message>
        <source>Tidy spacing around commas, periods and quotes.</source>
        <translation>ترتيب المسافات حول الفواصل والنقاط وعلامات الاقتباس.</translation>
    </message>
    <message>
        <source>Convert spoken numbers to digits where it reads better.</source>
        <translation>تحويل الأرقام المنطوقة إلى أرقام مكتوبة حيث تكون أسهل قراءة.</translation>
    </message>
    <message>
        <source>Drop “um”, “uh” and similar disfluencies.</source>
        <translation>حذف «أممم» و«آه» وما يشبهها من كلمات التردد.</translation>
    </message>
    <message>
        <source>Actual size on disk.</source>
        <translation>الحجم الفعلي على القرص.</translation>
    </message>
    <message>
        <source>Approximate download size.</source>
        <translation>حجم التنزيل التقريبي.</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Polish model chip; the value is the whole percent done</comment>
        <translation>جارٍ التنزيل %1٪</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>جارٍ التحضير</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>غير منزَّل</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <comment>Polish model download; the values are the whole percent done and the approximate size</comment>
        <translation>%1٪ من %2</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>جارٍ التنزيل…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Remove profile for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>إزالة ملف التعريف لـ %1</translation>
    </message>
    <message>
        <source>Use custom formatting for %1</source>
        <comment>The value is the profile&apos;s app name</comment>
        <translation>استخدام تنسيق مخصص لـ %1</translation>
    </message>
    <message>
        <source>Inherit</source>
        <comment>Profile override picker — use the global setting</comment>
        <translation>وراثة</translation>
    </message>
    <message>
        <source>Smart capitalization</source>
        <translation>الكتابة الذكية بالأحرف الكبيرة</translation>
    </message>
    <message>
        <source>Punctuation clean-up</source>
        <translation>تنظيف علامات الترقيم</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>تنسيق الأرقام</translation>
    </message>
    <message>
        <source>Filler-word removal</source>
        <translation>إزالة كلمات الحشو</translation>
    </message>
    <message>
        <source>Inherits all global settings</source>
        <translation>يرث كل الإعدادات العامة</translation>
    </message>
    <message>
        <source>Overrides: %1</source>
        <comment>The list of overridden settings of an app profile</comment>
        <translation>التجاوزات: %1</translation>
    </message>
    <message>
        <source>Custom — %1</source>
        <comment>Summary of which custom formatting passes are enabled for an app profile; the value is a list of enabled pass names</comment>
        <translation>مخصص — %1</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <comment>Default label for an identified speaker in diarized transcription. The placeholder is the speaker number, e.g. Speaker 1.</comment>
        <translation>المتحدث %1</translation>
    </message>
    <message>
        <source>The %1 model files are missing and could not be downloaded.</source>
        <comment>Error shown when a model&apos;s files could not be downloaded. %@ is the latency preset&apos;s display name.</comment>
        <translation>ملفات النموذج %1 مفقودة وتعذّر تنزيلها.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual (%Ln languages)</source>
        <comment>ASR model picker option — multilingual model</comment>
        <translation>
            <numerusform>متعدد اللغات (%Ln لغة)</numerusform>
            <numerusform>متعدد اللغات (لغة واحدة)</numerusform>
            <numerusform>متعدد اللغات (لغتان)</numerusform>
            <numerusform>متعدد اللغات (%Ln لغات)</numerusform>
            <numerusform>متعدد اللغات (%Ln لغة)</numerusform>
            <numerusform>متعدد اللغات (%Ln لغة)</numerusform>
        </translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Fastest, smallest model. Lowest latency.</source>
        <translation>أسرع نموذج وأصغره. أقل زمن استجابة.</translation>
    </message>
    <message>
        <source>Another language</source>
        <translation>لغة أخرى</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>اللغة الرئيسية</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>على الجهاز</translation>
    </message>
    <message>
        <source>About %1 MB · %2</source>
        <comment>Model size in megabytes, then the model&apos;s trade-offs</comment>
        <translation>نحو %1 ميغابايت · %2</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <comment>Model download state</comment>
        <translation>غير منزَّل</translation>
    </message>
    <message>
        <source>Downloading</source>
        <comment>Model download state</comment>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model download state</comment>
        <translation>جارٍ التحضير</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Model download state</comment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Model download state</comment>
        <translation>فشل</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Whole download percentage</comment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Downloading model, %1 percent</source>
        <translation>جارٍ تنزيل النموذج، %1 بالمئة</translation>
    </message>
    <message>
        <source>Dictation shortcut: %1</source>
        <translation>اختصار الإملاء: %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>Onboarding step short title</comment>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Onboarding step short title</comment>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>Onboarding step short title</comment>
        <translation>إمكانية الوصول</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Onboarding step short title</comment>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <comment>Onboarding step short title</comment>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>Onboarding step short title</comment>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>Try it</source>
        <comment>Onboarding step short title</comment>
        <translation>جرّبه</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Onboarding step counter, after the step number</comment>
        <translation>من %1</translation>
    </message>
    <message>
        <source>Step %1 of %2, %3</source>
        <translation>الخطوة %1 من %2، %3</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>الخطوة %1 من %2: %3</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>ابدأ الإملاء</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>التخطي الآن</translation>
    </message>
    <message>
        <source>Finish setup and start using Quenvo</source>
        <translation>أكمل الإعداد وابدأ استخدام Quenvo</translation>
    </message>
    <message>
        <source>Continue to next step</source>
        <translation>المتابعة إلى الخطوة التالية</translation>
    </message>
    <message>
        <source>Skip this step and continue</source>
        <translation>تخطَّ هذه الخطوة وتابع</translation>
    </message>
    <message>
        <source>Dictation needs microphone access</source>
        <translation>يحتاج الإملاء إلى الوصول إلى الميكروفون</translation>
    </message>
    <message>
        <source>Text won&apos;t insert without Accessibility</source>
        <translation>لن يُدرج النص دون إمكانية الوصول</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>تفعيل إمكانية الوصول</translation>
    </message>
    <message>
        <source>To hear and transcribe your speech. Audio never leaves this computer.</source>
        <comment>Why microphone access is needed</comment>
        <translation>لسماع كلامك وتفريغه. لا يغادر الصوت هذا الحاسوب أبدًا.</translation>
    </message>
    <message>
        <source>Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you&apos;re using, and to listen for your global hotkey from anywhere.</source>
        <translation>يستخدم Quenvo إمكانية الوصول لأمرين: كتابة النص المفرّغ في أي تطبيق تستخدمه، والاستماع إلى اختصارك العام من أي مكان.</translation>
    </message>
    <message>
        <source>Microphone access</source>
        <translation>الوصول إلى الميكروفون</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>الوصول إلى إمكانية الوصول</translation>
    </message>
    <message>
        <source>Granted</source>
        <comment>Permission status</comment>
        <translation>مسموح</translation>
    </message>
    <message>
        <source>No sound server</source>
        <comment>Permission status</comment>
        <translation>لا يوجد خادم صوت</translation>
    </message>
    <message>
        <source>Denied</source>
        <comment>Permission status</comment>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Not yet granted</source>
        <comment>Permission status</comment>
        <translation>لم يُسمح بعد</translation>
    </message>
    <message>
        <source>No microphone</source>
        <comment>Permission status</comment>
        <translation>لا يوجد ميكروفون</translation>
    </message>
    <message>
        <source>Restricted</source>
        <comment>Permission status</comment>
        <translation>مقيَّد</translation>
    </message>
    <message>
        <source>Permission status: %1</source>
        <translation>حالة الإذن: %1</translation>
    </message>
    <message>
        <source>Microphone access granted — you&apos;re all set.</source>
        <translation>سُمح بالوصول إلى الميكروفون — كل شيء جاهز.</translation>
    </message>
    <message>
        <source>Accessibility enabled — Quenvo can type for you.</source>
        <translation>فُعّلت إمكانية الوصول — يستطيع Quenvo الكتابة نيابة عنك.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>جارٍ الطلب…</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>السماح بالميكروفون</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>طلب الوصول</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>فتح إعدادات إمكانية الوصول</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>فتح إعدادات الصوت</translation>
    </message>
    <message>
        <source>No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or “pulseaudio --start”), then come back here.</source>
        <translation>لا يعمل أي خادم صوت. شغّله بالأمر «systemctl --user start pipewire-pulse» (أو «pulseaudio --start»)، ثم عد إلى هنا.</translation>
    </message>
    <message>
        <source>Your sound server lists no microphone. Plug one in or turn it on in your desktop&apos;s sound settings, then come back here.</source>
        <translation>لا يعرض خادم الصوت أي ميكروفون. صِل ميكروفونًا أو شغّله من إعدادات الصوت في سطح المكتب، ثم عد إلى هنا.</translation>
    </message>
    <message>
        <source>If the status stays off, turn on assistive technologies in your desktop&apos;s accessibility settings. The status above updates automatically once you do.</source>
        <translation>إن بقيت الحالة متوقفة، فشغّل التقنيات المساعدة من إعدادات إمكانية الوصول في سطح المكتب. تتحدث الحالة أعلاه تلقائيًا بمجرد أن تفعل ذلك.</translation>
    </message>
    <message>
        <source>Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session on your login screen.</source>
        <translation>تحتاج الاختصارات العامة إلى جلسة X11، وهذه الجلسة لا توفرها. اختر جلسة «X11» أو «Xorg» في شاشة تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Hold %1 and speak into the box below</source>
        <comment>%1 is a key combination, such as Alt+Space</comment>
        <translation>اضغط مطولًا على %1 وتحدّث في المربع أدناه</translation>
    </message>
    <message>
        <source>Warming up the model…</source>
        <translation>جارٍ تحضير النموذج…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>جارٍ التفريغ…</translation>
    </message>
    <message>
        <source>Listening… keep speaking, then release the key.</source>
        <translation>جارٍ الاستماع… واصل الكلام، ثم أفلت المفتاح.</translation>
    </message>
    <message>
        <source>Ready when you are.</source>
        <translation>جاهز متى شئت.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Pick the speech engine. Only one checkpoint is ever loaded at a time.</source>
        <translation>اختر محرك الكلام. لا يُحمَّل إلا نموذج واحد في كل مرة.</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>لغة التعرّف</translation>
    </message>
    <message>
        <source>Latency &amp; accuracy</source>
        <translation>زمن الاستجابة والدقة</translation>
    </message>
    <message>
        <source>Trade response speed for transcription accuracy.</source>
        <translation>وازن بين سرعة الاستجابة ودقة التفريغ.</translation>
    </message>
    <message>
        <source>Model behavior</source>
        <translation>سلوك النموذج</translation>
    </message>
    <message>
        <source>Warm up on launch</source>
        <translation>التهيئة عند التشغيل</translation>
    </message>
    <message>
        <source>Load the active model at startup so your first dictation is instant.</source>
        <translation>حمّل النموذج النشط عند بدء التشغيل ليكون إملاؤك الأول فوريًا.</translation>
    </message>
    <message>
        <source>Unload when idle</source>
        <translation>إلغاء التحميل عند الخمول</translation>
    </message>
    <message>
        <source>Free memory by releasing the model after a period of inactivity.</source>
        <translation>حرّر الذاكرة بإلغاء تحميل النموذج بعد فترة من عدم النشاط.</translation>
    </message>
    <message>
        <source>Idle timeout</source>
        <translation>مهلة الخمول</translation>
    </message>
    <message>
        <source>Minutes of inactivity before the model is unloaded.</source>
        <translation>دقائق عدم النشاط قبل إلغاء تحميل النموذج.</translation>
    </message>
    <message>
        <source>Model manager</source>
        <translation>مدير النماذج</translation>
    </message>
    <message>
        <source>Models download once and run fully on-device — audio never leaves this computer.</source>
        <translation>تُنزَّل النماذج مرة واحدة وتعمل بالكامل على الجهاز — لا يغادر الصوت هذا الحاسوب أبدًا.</translation>
    </message>
    <message>
        <source>The %1 model isn&apos;t downloaded yet — downloading it now. Watch the progress in Settings → Language &amp; Model and try again once it&apos;s ready.</source>
        <comment>Error banner when dictation starts before the speech model was downloaded. %1 is the model name.</comment>
        <translation>لم يُنزَّل النموذج %1 بعد — جارٍ تنزيله الآن. تابع التقدم في الإعدادات ← اللغة والنموذج وحاول مجددًا عندما يصبح جاهزًا.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the %1 model: %2</source>
        <comment>Error banner shown when the on-device speech model fails to initialize. First arg is the model name, second is the underlying error description.</comment>
        <translation>تعذّر تحضير النموذج %1: %2</translation>
    </message>
    <message>
        <source>Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when finishing a dictation session fails after live text was shown. Arg is the underlying error description.</comment>
        <translation>فشل التفريغ: %1 النص المعروض حتى الآن موجود في الحافظة — الصقه بالضغط على Ctrl+V.</translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <comment>Error banner shown when finishing a dictation session fails. Arg is the underlying error description.</comment>
        <translation>فشل التفريغ: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.</source>
        <comment>Error banner shown when text could not be inserted into the target app. First arg is the app name, second is the failure reason.</comment>
        <translation>تعذّر الإدراج في %1 (%2). نصك موجود في الحافظة — الصقه بالضغط على Ctrl+V.</translation>
    </message>
    <message>
        <source>Couldn&apos;t insert into %1 (%2).</source>
        <comment>Error banner shown when text could neither be inserted into the target app nor put on the clipboard. First arg is the app name, second is the failure reason.</comment>
        <translation>تعذّر الإدراج في %1 (%2).</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a live dictation session hits an engine error. Arg is the error message.</comment>
        <translation>خطأ في التفريغ: %1</translation>
    </message>
    <message>
        <source>Transcription error: %1</source>
        <comment>Error banner shown when a mid-session engine error occurs without an active session. Arg is the error message.</comment>
        <translation>خطأ في التفريغ: %1</translation>
    </message>
    <message>
        <source>The model is still downloading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: its files are being downloaded or prepared.</comment>
        <translation>لا يزال النموذج قيد التنزيل.</translation>
    </message>
    <message>
        <source>The model is loading.</source>
        <comment>Why a model&apos;s Delete button is unavailable: the model is being loaded into memory.</comment>
        <translation>جارٍ تحميل النموذج.</translation>
    </message>
    <message>
        <source>The model is in use by the dictation running now.</source>
        <comment>Why a model&apos;s Delete button is unavailable: a dictation is using the model.</comment>
        <translation>النموذج مستخدَم في الإملاء الجاري الآن.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the %1 model: %2</source>
        <comment>Error banner when a model can&apos;t be deleted now. %1 is the model name, %2 the reason.</comment>
        <translation>تعذّر حذف النموذج %1: %2</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>نموذج للإنجليزية فقط</translation>
    </message>
    <message>
        <source>Choose the language you speak.</source>
        <comment>Help under the recognition language; this recogniser can&apos;t detect the language by itself</comment>
        <translation>اختر اللغة التي تتحدث بها.</translation>
    </message>
    <message>
        <source>Switch to the multilingual model to change the language</source>
        <translation>انتقل إلى النموذج متعدد اللغات لتغيير اللغة</translation>
    </message>
    <message>
        <source>Select the language for the multilingual model</source>
        <translation>اختر لغة النموذج متعدد اللغات</translation>
    </message>
    <message>
        <source>%1 ms chunk</source>
        <comment>Latency preset chip; audio chunk size in milliseconds</comment>
        <translation>مقاطع من %1 ملّي ثانية</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Idle timeout in minutes</comment>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <comment>Approximate model download size in megabytes</comment>
        <translation>≈ %1 ميغابايت</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model download progress chip; integer percent complete</comment>
        <translation>جارٍ التنزيل %1٪</translation>
    </message>
    <message>
        <source>Compiling</source>
        <translation>جارٍ التجميع</translation>
    </message>
    <message>
        <source>%1 of ≈ %2 MB</source>
        <comment>Download progress caption: percent done of the approximate size</comment>
        <translation>%1 من ≈ %2 ميغابايت</translation>
    </message>
    <message>
        <source>downloading, %1 percent</source>
        <comment>Accessibility status; download progress percent</comment>
        <translation>جارٍ التنزيل، %1 بالمئة</translation>
    </message>
    <message>
        <source>failed, %1</source>
        <comment>Accessibility status; %1 is why the model failed</comment>
        <translation>فشل، %1</translation>
    </message>
    <message>
        <source>not downloaded, approximately %1 megabytes</source>
        <comment>Accessibility status; model not downloaded, approximate size in megabytes</comment>
        <translation>غير منزَّل، نحو %1 ميغابايت</translation>
    </message>
    <message>
        <source>compiling</source>
        <comment>Accessibility status of a model</comment>
        <translation>جارٍ التجميع</translation>
    </message>
    <message>
        <source>ready</source>
        <comment>Accessibility status of a model</comment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>Model card pill while a downloaded checkpoint is compiled/verified</comment>
        <translation>جارٍ التحضير</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <comment>Model card pill while its checkpoint downloads; integer percent complete</comment>
        <translation>جارٍ التنزيل %1٪</translation>
    </message>
    <message>
        <source>Warming</source>
        <comment>Model card pill while an on-disk model loads into memory</comment>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Loaded</source>
        <comment>Model card pill when the engine confirms this model is resident</comment>
        <translation>محمَّل</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <comment>Model card hint when no such model can be downloaded</comment>
        <translation>غير متاح بعد</translation>
    </message>
    <message>
        <source>≈ %1 MB download</source>
        <comment>Model card hint when the checkpoint isn&apos;t downloaded yet; approximate size in megabytes</comment>
        <translation>تنزيل ≈ %1 ميغابايت</translation>
    </message>
    <message>
        <source>file transcription</source>
        <comment>Which model a button acts on</comment>
        <translation>تفريغ الملفات</translation>
    </message>
    <message>
        <source>dictation</source>
        <comment>Which model a button acts on</comment>
        <translation>الإملاء</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>A model button&apos;s accessible name: the button, the model, its use</comment>
        <translation>%1: %2، %3</translation>
    </message>
    <message>
        <source>Installed from this computer&apos;s pocketsphinx-en-us package: nothing is downloaded.</source>
        <comment>Where the English model comes from when the system package is installed</comment>
        <translation>مثبَّت من الحزمة pocketsphinx-en-us على هذا الحاسوب: لا يُنزَّل شيء.</translation>
    </message>
    <message>
        <source>Not available yet: no multilingual model for this recogniser is published on the model hub, so its download fails.</source>
        <comment>Why the multilingual model can&apos;t be downloaded from the public model hub</comment>
        <translation>غير متاح بعد: لا يوجد نموذج متعدد اللغات منشور لهذا المحرك على مركز النماذج، لذا يفشل التنزيل.</translation>
    </message>
    <message>
        <source>Downloaded from the model hub at %1.</source>
        <comment>Where a model comes from; %1 is the hub&apos;s address</comment>
        <translation>نُزّل من مركز النماذج على %1.</translation>
    </message>
    <message>
        <source>This recogniser can&apos;t tell languages apart: Auto-detect uses the general multilingual model.</source>
        <comment>Note under the recognition language when Auto-detect is chosen</comment>
        <translation>لا يستطيع هذا المحرك التمييز بين اللغات: يستخدم «اكتشاف تلقائي» النموذج العام متعدد اللغات.</translation>
    </message>
    <message>
        <source>%1 is recognised with the multilingual model for Latin-script languages.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>يُتعرَّف على %1 بالنموذج متعدد اللغات للغات المكتوبة بالحروف اللاتينية.</translation>
    </message>
    <message>
        <source>%1 is recognised with the general multilingual model.</source>
        <comment>Note under the recognition language; %1 is the language&apos;s name</comment>
        <translation>يُتعرَّف على %1 بالنموذج العام متعدد اللغات.</translation>
    </message>
    <message>
        <source>That model isn&apos;t published yet, so dictation in this language can&apos;t run.</source>
        <comment>Added to the recognition-language note while no multilingual model exists</comment>
        <translation>هذا النموذج غير منشور بعد، لذا لا يمكن الإملاء بهذه اللغة.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>التفعيل</translation>
    </message>
    <message>
        <source>AI Polish</source>
        <translation>التنقيح الذكي</translation>
    </message>
    <message>
        <source>Push-to-Talk</source>
        <translation>اضغط للتحدث</translation>
    </message>
    <message>
        <source>The main shortcut you&apos;ll use everywhere. Hold or toggle to dictate.</source>
        <translation>الاختصار الرئيسي الذي ستستخدمه في كل مكان. اضغط مطولًا أو بدّل للإملاء.</translation>
    </message>
    <message>
        <source>Cancel Key</source>
        <translation>مفتاح الإلغاء</translation>
    </message>
    <message>
        <source>Discard the current dictation without inserting anything.</source>
        <translation>تجاهل الإملاء الحالي دون إدراج أي شيء.</translation>
    </message>
    <message>
        <source>Enable cancel key</source>
        <translation>تفعيل مفتاح الإلغاء</translation>
    </message>
    <message>
        <source>Press during dictation to throw away the transcript.</source>
        <translation>اضغط أثناء الإملاء لتجاهل النص المنسوخ.</translation>
    </message>
    <message>
        <source>Additional Shortcuts</source>
        <translation>اختصارات إضافية</translation>
    </message>
    <message>
        <source>Bind extra keys to specific models, languages, or insert modes.</source>
        <translation>اربط مفاتيح إضافية بنماذج أو لغات أو أوضاع إدراج محددة.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the window menu.</source>
        <comment>%1 is a key combination</comment>
        <translation>في كثير من أسطح المكتب يفتح %1 قائمة النافذة.</translation>
    </message>
    <message>
        <source>On many desktops %1 switches between windows.</source>
        <comment>%1 is a key combination</comment>
        <translation>في كثير من أسطح المكتب يبدّل %1 بين النوافذ.</translation>
    </message>
    <message>
        <source>On many desktops %1 closes the window.</source>
        <comment>%1 is a key combination</comment>
        <translation>في كثير من أسطح المكتب يغلق %1 النافذة.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens the run dialog.</source>
        <comment>%1 is a key combination</comment>
        <translation>في كثير من أسطح المكتب يفتح %1 نافذة التشغيل.</translation>
    </message>
    <message>
        <source>On many desktops %1 opens a terminal.</source>
        <comment>%1 is a key combination</comment>
        <translation>في كثير من أسطح المكتب يفتح %1 طرفية.</translation>
    </message>
    <message>
        <source>On many desktops %1 locks the screen.</source>
        <comment>%1 is a key combination</comment>
        <translation>في كثير من أسطح المكتب يقفل %1 الشاشة.</translation>
    </message>
    <message>
        <source>On many desktops %1 logs you out.</source>
        <comment>%1 is a key combination</comment>
        <translation>في كثير من أسطح المكتب يسجّل %1 خروجك.</translation>
    </message>
    <message>
        <source>Another application already uses %1, so it can&apos;t start dictation.</source>
        <comment>%1 is a key combination such as Alt+Space</comment>
        <translation>يستخدم تطبيق آخر %1 بالفعل، لذا لا يمكنه بدء الإملاء.</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>تفعيل %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>نقل %1 للأعلى</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <comment>%1 is a shortcut&apos;s name</comment>
        <translation>نقل %1 للأسفل</translation>
    </message>
    <message>
        <source>Shortcut conflict: %1</source>
        <comment>%1 is the conflict warning</comment>
        <translation>تعارض في الاختصار: %1</translation>
    </message>
    <message>
        <source>%1 shortcut</source>
        <comment>Screen-reader label for a custom shortcut&apos;s recorder; %1 is the shortcut&apos;s name</comment>
        <translation>اختصار %1</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>انقر لتسجيل الاختصار</translation>
    </message>
    <message>
        <source>Reset %1 to default</source>
        <comment>%1 is the spoken name of a shortcut</comment>
        <translation>إعادة %1 إلى الافتراضي</translation>
    </message>
    <message>
        <source>Same shortcut as “%1”.</source>
        <comment>Conflict warning shown when two shortcuts share the same key combo; %1 is the other shortcut&apos;s name</comment>
        <translation>الاختصار نفسه المستخدم في «%1».</translation>
    </message>
    <message>
        <source>Same as the Cancel key.</source>
        <translation>مطابق لمفتاح الإلغاء.</translation>
    </message>
    <message>
        <source>Heads up: this key won&apos;t type normally while it&apos;s your shortcut.</source>
        <translation>تنبيه: لن يكتب هذا المفتاح كالمعتاد ما دام اختصارك.</translation>
    </message>
    <message>
        <source>Shortcut %1</source>
        <comment>Default name for a newly added shortcut; %1 is its sequence number</comment>
        <translation>الاختصار %1</translation>
    </message>
    <message>
        <source>Inherit (global)</source>
        <translation>وراثة (عام)</translation>
    </message>
    <message>
        <source>Inherit (default)</source>
        <translation>وراثة (افتراضي)</translation>
    </message>
    <message>
        <source>Hold the key to dictate; release to insert.</source>
        <translation>اضغط مطولًا على المفتاح للإملاء، وأفلته للإدراج.</translation>
    </message>
    <message>
        <source>Press once to start, press again to stop.</source>
        <translation>اضغط مرة للبدء، ومرة أخرى للإيقاف.</translation>
    </message>
    <message numerus="yes">
        <source>Multilingual model, %Ln languages.</source>
        <comment>Onboarding card for any language but English</comment>
        <translation>
            <numerusform>نموذج متعدد اللغات، %Ln لغة.</numerusform>
            <numerusform>نموذج متعدد اللغات، لغة واحدة.</numerusform>
            <numerusform>نموذج متعدد اللغات، لغتان.</numerusform>
            <numerusform>نموذج متعدد اللغات، %Ln لغات.</numerusform>
            <numerusform>نموذج متعدد اللغات، %Ln لغة.</numerusform>
            <numerusform>نموذج متعدد اللغات، %Ln لغة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Activate to record a new keyboard shortcut.</source>
        <comment>%1 is the shortcut&apos;s combination, or that it is recording</comment>
        <translation>%1. فعّل لتسجيل اختصار لوحة مفاتيح جديد.</translation>
    </message>
    <message>
        <source>Unknown app ID</source>
        <translation>معرّف تطبيق غير معروف</translation>
    </message>
    <message>
        <source>Download (%1)</source>
        <comment>Polish model button; %1 is the download size, such as ≈ 1.83 GB</comment>
        <translation>تنزيل (%1)</translation>
    </message>
    <message>
        <source>Quenvo&apos;s own window was in front, so your text is on the clipboard. Click where it should go in another app and paste it with Ctrl+V.</source>
        <comment>Banner after a dictation started while Quenvo&apos;s window had the focus and no other app was used before.</comment>
        <translation>كانت نافذة Quenvo نفسها في المقدمة، لذا نصك موجود في الحافظة. انقر حيث يجب أن يذهب في تطبيق آخر والصقه باستخدام Ctrl+V.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <comment>Dictation status word</comment>
        <translation>غير جاهز</translation>
    </message>
    <message>
        <source>Something needs fixing</source>
        <comment>Home headline while a lasting problem is shown</comment>
        <translation>هناك ما يحتاج إلى إصلاح</translation>
    </message>
    <message>
        <source>The %1 model couldn&apos;t be installed: %2</source>
        <comment>Status and banner when the dictation model&apos;s install failed. %1 is the model name, %2 the reason.</comment>
        <translation>تعذر تثبيت النموذج %1: %2</translation>
    </message>
    <message>
        <source>The disk is full: this needs %1 more, and only %2 are free in %3. Free some space, then try again.</source>
        <comment>%1 and %2 are sizes such as 38 MB, %3 a folder</comment>
        <translation>القرص ممتلئ: يحتاج هذا إلى %1 إضافية، ولا يتوفر سوى %2 في %3. أفرغ بعض المساحة ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Bind each shortcut to run the first command when the keys go down and the second when they come up:</source>
        <translation>على سطح المكتب هذا تصل الاختصارات إلى Quenvo عبر روابط المفاتيح الخاصة بالمُركِّب. اربط كل اختصار ليشغّل الأمر الأول عند ضغط المفاتيح والثاني عند رفعها:</translation>
    </message>
    <message>
        <source>On this desktop, shortcuts reach Quenvo through the compositor&apos;s own key bindings. Add these lines to %1 and reload the configuration:</source>
        <translation>على سطح المكتب هذا تصل الاختصارات إلى Quenvo عبر روابط المفاتيح الخاصة بالمُركِّب. أضف هذه الأسطر إلى %1 ثم أعد تحميل الإعداد:</translation>
    </message>
    <message>
        <source>A shortcut press has reached Quenvo since it started.</source>
        <translation>وصلت ضغطة اختصار إلى Quenvo منذ بدء تشغيله.</translation>
    </message>
    <message>
        <source>No shortcut press has reached Quenvo since it started.</source>
        <translation>لم تصل أي ضغطة اختصار إلى Quenvo منذ بدء تشغيله.</translation>
    </message>
    <message>
        <source>Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.</source>
        <translation>يربط Quenvo مفتاح الإلغاء بنفسه أثناء الإملاء ثم يحرّره بعده.</translation>
    </message>
    <message>
        <source>The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.</source>
        <translation>لا يعمل مفتاح الإلغاء إلا في sway وHyprland وriver، حيث يستطيع Quenvo ربطه أثناء الإملاء.</translation>
    </message>
    <message>
        <source>In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.</source>
        <translation>في هذه الجلسة لا تصل الاختصارات إلى Quenvo إلا عندما يكون التركيز على تطبيق X11 ‏(XWayland).</translation>
    </message>
    <message>
        <source>This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the tray, or log in to an X11 session.</source>
        <translation>لا توفّر هذه الجلسة لـ Quenvo أي وسيلة لمراقبة الاختصارات العامة. أملِ من النافذة أو من شريط النظام، أو سجّل الدخول إلى جلسة X11.</translation>
    </message>
    <message>
        <source>Global shortcuts work only while an X11 (XWayland) application has the focus.</source>
        <comment>Session notice sentence</comment>
        <translation>لا تعمل الاختصارات العامة إلا عندما يكون التركيز على تطبيق X11 ‏(XWayland).</translation>
    </message>
    <message>
        <source>Global shortcuts do not work.</source>
        <comment>Session notice sentence</comment>
        <translation>الاختصارات العامة لا تعمل.</translation>
    </message>
    <message>
        <source>Pasting reaches only X11 (XWayland) applications; for the others the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>لا يصل اللصق إلا إلى تطبيقات X11 ‏(XWayland)؛ أما في غيرها فيبقى النص في الحافظة.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard. The text is put on the clipboard for you to paste.</source>
        <comment>Session notice sentence</comment>
        <translation>لا يمكن لصق النص في التطبيقات: لا يوفّر المُركِّب لوحة مفاتيح افتراضية. وُضع النص في الحافظة لتلصقه بنفسك.</translation>
    </message>
    <message>
        <source>Text cannot be pasted into applications: the compositor offers no virtual keyboard.</source>
        <comment>Session notice sentence</comment>
        <translation>لا يمكن لصق النص في التطبيقات: لا يوفّر المُركِّب لوحة مفاتيح افتراضية.</translation>
    </message>
    <message>
        <source>Quenvo cannot use the clipboard: the compositor offers no clipboard access (data control). Dictated text stays in the history.</source>
        <comment>Session notice sentence</comment>
        <translation>لا يستطيع Quenvo استخدام الحافظة: لا يوفّر المُركِّب وصولًا إليها (data control). يبقى النص المُملى في السجل.</translation>
    </message>
    <message>
        <source>Per-app profiles recognise only X11 (XWayland) applications.</source>
        <comment>Session notice sentence</comment>
        <translation>لا تتعرّف ملفات التعريف الخاصة بالتطبيقات إلا على تطبيقات X11 ‏(XWayland).</translation>
    </message>
    <message>
        <source>Quenvo cannot tell which application has the focus, so per-app profiles do not apply.</source>
        <comment>Session notice sentence</comment>
        <translation>لا يستطيع Quenvo معرفة التطبيق الذي عليه التركيز، لذا لا تُطبَّق ملفات التعريف الخاصة بالتطبيقات.</translation>
    </message>
    <message>
        <source>The floating display is not shown during dictation.</source>
        <comment>Session notice sentence</comment>
        <translation>لا تظهر اللوحة العائمة أثناء الإملاء.</translation>
    </message>
    <message>
        <source>In this session (%1): %2</source>
        <comment>Session notice; %1 is the desktop&apos;s name and the session type, e.g. sway, Wayland; %2 lists what does not work, in sentences</comment>
        <translation>في هذه الجلسة (%1): %2</translation>
    </message>
    <message>
        <source>KDE Plasma holds Quenvo&apos;s shortcuts. Change them in System Settings → Shortcuts → Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.</source>
        <translation>تتولى KDE Plasma اختصارات Quenvo. غيّرها من إعدادات النظام ← الاختصارات ← Quenvo؛ وتحتفظ Plasma باختيارك. يُسلَّم الاختصار المسجَّل هنا إلى Plasma بوصفه اختصارًا جديدًا.</translation>
    </message>
    <message>
        <source>Asking Plasma for the shortcuts…</source>
        <translation>جارٍ طلب الاختصارات من Plasma…</translation>
    </message>
    <message>
        <source>%1 — Plasma holds it on: %2</source>
        <comment>Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to</comment>
        <translation>%1 — تربطه Plasma بـ: %2</translation>
    </message>
    <message>
        <source>no keys (assign them in System Settings)</source>
        <translation>لا مفاتيح (عيّنها من إعدادات النظام)</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop portal offers none. Install xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then restart Quenvo. Until then, dictate from the window or the tray.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal is missing</comment>
        <translation>لا تعمل الاختصارات العامة: بوابة سطح المكتب لا توفرها. ثبّت xdg-desktop-portal وxdg-desktop-portal-kde (Plasma 5.27 أو أحدث)، ثم سجّل الخروج وادخل من جديد، وأعد تشغيل Quenvo. وحتى ذلك الحين، أملِ من النافذة أو من علبة النظام.</translation>
    </message>
    <message>
        <source>Global shortcuts do not work: the desktop refused Quenvo&apos;s shortcuts (%1). Open System Settings → Shortcuts, check Quenvo&apos;s entry, then restart Quenvo.</source>
        <comment>Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason</comment>
        <translation>لا تعمل الاختصارات العامة: رفض سطح المكتب اختصارات Quenvo (%1). افتح إعدادات النظام ← الاختصارات، وتحقق من مدخل Quenvo، ثم أعد تشغيل Quenvo.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <comment>Stands for the portal&apos;s reason when it gave none</comment>
        <translation>لم يُذكر سبب</translation>
    </message>
    <message>
        <source>KWin lets only installed applications paste into Wayland applications: install Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.</source>
        <comment>Session notice sentence</comment>
        <translation>لا يسمح KWin باللصق في تطبيقات Wayland إلا للتطبيقات المثبّتة: ثبّت Quenvo (حزمته أو scripts/run.sh) وأعد تشغيله. وحتى ذلك الحين يبقى النص في الحافظة.</translation>
    </message>
    <message>
        <source>Couldn&apos;t paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.</source>
        <comment>Error banner shown when dictated text could only be put on the clipboard. Arg is the app name.</comment>
        <translation>تعذّر اللصق في %1، لذا نصك موجود في الحافظة — اضغط Ctrl+V للصقه.</translation>
    </message>
    <message>
        <source>On GNOME, your shortcut works once it is added to GNOME&apos;s keyboard shortcuts: the shortcut step and the Hotkeys page have the button.</source>
        <translation>في GNOME، يعمل اختصارك بعد إضافته إلى اختصارات لوحة المفاتيح في GNOME: تجد الزر في خطوة الاختصار وفي صفحة مفاتيح الاختصار.</translation>
    </message>
    <message>
        <source>GNOME lets Quenvo press the paste keys for you only with its remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.</source>
        <translation>يسمح GNOME لـ Quenvo بضغط مفاتيح اللصق نيابةً عنك فقط بإذن سطح المكتب البعيد، الذي يطلبه مرة واحدة في كل تشغيل لـ Quenvo، عند أول لصق. اطلبه الآن للرد عليه هنا. إذا رفضت، ينتظرك نصك في الحافظة: اضغط Ctrl+V للصقه.</translation>
    </message>
    <message>
        <source>Allowed until Quenvo quits.</source>
        <translation>مسموح حتى إغلاق Quenvo.</translation>
    </message>
    <message>
        <source>You declined.</source>
        <translation>لقد رفضت.</translation>
    </message>
    <message>
        <source>GNOME could not be asked: %1</source>
        <translation>تعذّر سؤال GNOME: %1</translation>
    </message>
    <message>
        <source>Your shortcuts are in GNOME&apos;s keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.</source>
        <translation>اختصاراتك موجودة في اختصارات لوحة المفاتيح في GNOME (الإعدادات، لوحة المفاتيح، الاختصارات المخصصة)، حيث يشغّلها GNOME لـ Quenvo. يحدّثها Quenvo عندما تغيّرها هنا.</translation>
    </message>
    <message>
        <source>GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME&apos;s keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.</source>
        <translation>لا يسمح GNOME لأي تطبيق بمراقبة لوحة المفاتيح. يمكن لـ Quenvo إضافة اختصاراتك إلى اختصارات لوحة المفاتيح في GNOME كاختصارات مخصصة تستدعي Quenvo؛ وتبقى اختصاراتك الأخرى كما هي.</translation>
    </message>
    <message>
        <source>GNOME tells Quenvo when the keys go down but never when they come up, so hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop button of the floating display.</source>
        <translation>يخبر GNOME ‏Quenvo عند ضغط المفاتيح لكن لا يخبره أبدًا عند رفعها، لذا لا يعمل الضغط المستمر للتحدث هنا: اضغط الاختصار مرة للبدء ومرة أخرى للإيقاف والإدراج. يتوقف الإملاء أيضًا من تلقاء نفسه بعد توقف الكلام عند تفعيل الإيقاف بكشف نشاط الصوت، وبزر الإيقاف في اللوحة العائمة.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard shortcuts could not be changed: %1</source>
        <translation>تعذّر تغيير اختصارات لوحة المفاتيح في GNOME: %1</translation>
    </message>
    <message>
        <source>Quenvo: start or stop dictation</source>
        <comment>Name of the shortcut Quenvo adds to GNOME&apos;s keyboard shortcuts</comment>
        <translation>Quenvo: بدء الإملاء أو إيقافه</translation>
    </message>
    <message>
        <source>GNOME reports no key release, so shortcuts start and stop dictation with a press each instead of while held.</source>
        <comment>Session notice sentence</comment>
        <translation>لا يبلّغ GNOME عن رفع المفاتيح، لذا تبدأ الاختصارات الإملاء وتوقفه بضغطة لكل منهما بدلًا من الضغط المستمر.</translation>
    </message>
    <message>
        <source>Quenvo cannot bring a window back to the front to insert again.</source>
        <comment>Session notice sentence</comment>
        <translation>لا يستطيع Quenvo إعادة نافذة إلى الواجهة لإدراج النص مرة أخرى.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut below.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>يستخدم GNOME بالفعل %1 لـ «%2» ويحتفظ بالمفاتيح لذلك. اختر اختصارًا آخر أدناه.</translation>
    </message>
    <message>
        <source>GNOME already uses %1 for “%2” and keeps the keys for that. Choose another shortcut in Settings → Hotkeys, then add it to GNOME there.</source>
        <comment>%1 is a key combination, %2 the name of what GNOME does with it</comment>
        <translation>يستخدم GNOME بالفعل %1 لـ «%2» ويحتفظ بالمفاتيح لذلك. اختر اختصارًا آخر من الإعدادات ← الاختصارات، ثم أضفه إلى GNOME هناك.</translation>
    </message>
</context>
<context>
    <name>QuickHUDPanel</name>
    <message>
        <source>Dictation</source>
        <translation>الإملاء</translation>
    </message>
</context>
<context>
    <name>QuickLinksModel</name>
    <message>
        <source>Open Quenvo</source>
        <translation>فتح Quenvo</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>تفريغ ملف…</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>السجل…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>About Quenvo</source>
        <translation>حول Quenvo</translation>
    </message>
    <message>
        <source>Quit Quenvo</source>
        <translation>إنهاء Quenvo</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>See all</source>
        <translation>عرض الكل</translation>
    </message>
</context>
<context>
    <name>ResultDetailView</name>
    <message>
        <source>Couldn&apos;t transcribe</source>
        <translation>تعذّر التفريغ النصي</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مجددًا</translation>
    </message>
</context>
<context>
    <name>ResultDetailViewModel</name>
    <message>
        <source>Downloading the file-transcription model</source>
        <translation>تنزيل نموذج تفريغ الملفات</translation>
    </message>
    <message>
        <source>Loading the speech model</source>
        <translation>جارٍ تحميل نموذج الكلام</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>في انتظار الدور</translation>
    </message>
    <message>
        <source>File transcription uses its own model, separate from live dictation — so this can download even when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, every later file skips it, and you can pre-download it any time in Settings → Language &amp; Model → Model manager.</source>
        <translation>يستخدم تفريغ الملفات نموذجًا خاصًا به منفصلًا عن الإملاء المباشر — لذا قد يُنزَّل حتى وإن كان الإملاء جاهزًا. تنزيل لمرة واحدة: يبدأ التفريغ تلقائيًا عند انتهائه، ولا تحتاجه الملفات اللاحقة، ويمكنك تنزيله مسبقًا في أي وقت من الإعدادات ← اللغة والنموذج ← مدير النماذج.</translation>
    </message>
    <message>
        <source>Getting the model ready in memory — this happens once, then transcription starts automatically.</source>
        <translation>تجهيز النموذج في الذاكرة — يحدث هذا مرة واحدة، ثم يبدأ التفريغ تلقائيًا.</translation>
    </message>
    <message>
        <source>This file will start transcribing shortly.</source>
        <translation>سيبدأ تفريغ هذا الملف قريبًا.</translation>
    </message>
    <message>
        <source>Reading and converting the audio — this is the slow part for long videos.</source>
        <translation>قراءة الصوت وتحويله — وهذا الجزء البطيء في مقاطع الفيديو الطويلة.</translation>
    </message>
    <message numerus="yes">
        <source>%n speakers</source>
        <comment>Count of distinct speakers detected via diarization</comment>
        <translation>
            <numerusform>لا متحدثين</numerusform>
            <numerusform>متحدث واحد</numerusform>
            <numerusform>متحدثان</numerusform>
            <numerusform>%n متحدثين</numerusform>
            <numerusform>%n متحدثًا</numerusform>
            <numerusform>%n متحدث</numerusform>
        </translation>
    </message>
    <message>
        <source>Speakers unavailable</source>
        <translation>المتحدثون غير متاحين</translation>
    </message>
    <message>
        <source>Speaker labels couldn&apos;t be produced for this file; the full transcript is shown.</source>
        <translation>تعذّر تمييز المتحدثين في هذا الملف؛ يُعرض النص المفرَّغ كاملًا.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>نسخ النص المفرَّغ</translation>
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
        <translation>نص عادي (*.txt)</translation>
    </message>
</context>
<context>
    <name>RunningView</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel this transcription</source>
        <translation>إلغاء هذا التفريغ النصي</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Enclosing folder</source>
        <translation>المجلد الأعلى</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>المجلد: %1</translation>
    </message>
    <message>
        <source>Folders and files</source>
        <translation>المجلدات والملفات</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>التنسيق: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>هل تريد استبدال الملف؟</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
</context>
<context>
    <name>SaveFileDialogModel</name>
    <message>
        <source>A file name can&apos;t contain “/”.</source>
        <translation>لا يمكن أن يحتوي اسم الملف على «/».</translation>
    </message>
    <message>
        <source>A folder with this name is already here.</source>
        <translation>يوجد هنا مجلد بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>You can&apos;t save files in this folder.</source>
        <translation>لا يمكنك حفظ الملفات في هذا المجلد.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1، مجلد</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>The file name is too long. Choose a shorter one.</source>
        <translation>اسم الملف طويل جدًا. اختر اسمًا أقصر.</translation>
    </message>
    <message>
        <source>“%1” is a link to “%2”. Choose another name.</source>
        <translation>«%1» رابط إلى «%2». اختر اسمًا آخر.</translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>ليس ملفًا على هذا الكمبيوتر.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Quenvo couldn&apos;t read its settings file %1, so it uses the default settings.</source>
        <translation>تعذّر على Quenvo قراءة ملف إعداداته %1، لذا يستخدم الإعدادات الافتراضية.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t read its settings file, so it uses the default settings. The damaged file was kept as %1.</source>
        <translation>تعذّر على Quenvo قراءة ملف إعداداته، لذا يستخدم الإعدادات الافتراضية. حُفظ الملف التالف باسم %1.</translation>
    </message>
    <message>
        <source>Part of Quenvo&apos;s settings file couldn&apos;t be read; the rest is in use. A copy of the damaged file was kept as %1.</source>
        <translation>تعذّرت قراءة جزء من ملف إعدادات Quenvo؛ والباقي قيد الاستخدام. حُفظت نسخة من الملف التالف باسم %1.</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Reset to the default shortcut.</source>
        <translation>إعادة الاختصار الافتراضي.</translation>
    </message>
</context>
<context>
    <name>ShortcutNotes</name>
    <message>
        <source>Record another</source>
        <translation>تسجيل اختصار آخر</translation>
    </message>
    <message>
        <source>Record another shortcut</source>
        <translation>تسجيل اختصار آخر</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sections</source>
        <translation>الأقسام</translation>
    </message>
</context>
<context>
    <name>SnippetListSection</name>
    <message>
        <source>Snippets</source>
        <translation>المقتطفات</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>قل عبارة تشغيل قصيرة لتتوسع إلى نص أطول.</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>لا توجد مقتطفات بعد</translation>
    </message>
    <message>
        <source>For example, trigger “my address” above could expand to your full mailing address.</source>
        <translation>مثلًا، يمكن أن تتوسع عبارة التشغيل «عنواني» أعلاه إلى عنوانك البريدي الكامل.</translation>
    </message>
</context>
<context>
    <name>SnippetRow</name>
    <message>
        <source>Enable snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>تفعيل المقتطف %1</translation>
    </message>
    <message>
        <source>Remove snippet %1</source>
        <comment>Accessibility label; %1 is the trigger, possibly empty</comment>
        <translation>إزالة المقتطف %1</translation>
    </message>
</context>
<context>
    <name>SnippetRowView</name>
    <message>
        <source>Trigger phrase</source>
        <translation>عبارة التشغيل</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>يتوسع إلى…</translation>
    </message>
    <message>
        <source>Expansion text</source>
        <translation>نص التوسيع</translation>
    </message>
</context>
<context>
    <name>SqliteHistoryStore</name>
    <message>
        <source>Quenvo couldn&apos;t create its data folder, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>تعذّر على Quenvo إنشاء مجلد بياناته، لذا تُحفظ إملاءات هذه الجلسة حتى تُنهي التطبيق فقط.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t open its history database (%1), so this session&apos;s dictations are kept only until you quit. The file was left untouched.</source>
        <translation>تعذّر على Quenvo فتح قاعدة بيانات السجل (%1)، لذا تُحفظ إملاءات هذه الجلسة حتى تُنهي التطبيق فقط. لم يُمسّ الملف.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t move it aside, so this session&apos;s dictations are kept only until you quit.</source>
        <translation>وجد Quenvo قاعدة بيانات السجل تالفة وتعذّر عليه نقلها جانبًا، لذا تُحفظ إملاءات هذه الجلسة حتى تُنهي التطبيق فقط.</translation>
    </message>
    <message>
        <source>Quenvo found its history database damaged and couldn&apos;t start a fresh one (%1), so this session&apos;s dictations are kept only until you quit. The damaged file was kept as %2.</source>
        <translation>وجد Quenvo قاعدة بيانات السجل تالفة وتعذّر عليه بدء قاعدة جديدة (%1)، لذا تُحفظ إملاءات هذه الجلسة حتى تُنهي التطبيق فقط. احتُفظ بالملف التالف باسم %2.</translation>
    </message>
    <message>
        <source>Quenvo couldn&apos;t save this dictation to its history (%1).</source>
        <translation>تعذّر على Quenvo حفظ هذا الإملاء في السجل (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Quenvo found its history database damaged and started a fresh one with the %Ln dictations it could still read. The damaged file was kept as %1.</source>
        <extracomment>%n is the number of dictations read back, %1 the path of the damaged file</extracomment>
        <translation>
            <numerusform>وجد Quenvo قاعدة بيانات السجل تالفة وبدأ قاعدة جديدة بـ %Ln إملاء أمكنت قراءتها. احتُفظ بالملف التالف باسم %1.</numerusform>
            <numerusform>وجد Quenvo قاعدة بيانات السجل تالفة وبدأ قاعدة جديدة بالإملاء الوحيد الذي أمكنت قراءته. احتُفظ بالملف التالف باسم %1.</numerusform>
            <numerusform>وجد Quenvo قاعدة بيانات السجل تالفة وبدأ قاعدة جديدة بالإملاءين اللذين أمكنت قراءتهما. احتُفظ بالملف التالف باسم %1.</numerusform>
            <numerusform>وجد Quenvo قاعدة بيانات السجل تالفة وبدأ قاعدة جديدة بـ %Ln إملاءات أمكنت قراءتها. احتُفظ بالملف التالف باسم %1.</numerusform>
            <numerusform>وجد Quenvo قاعدة بيانات السجل تالفة وبدأ قاعدة جديدة بـ %Ln إملاءً أمكنت قراءتها. احتُفظ بالملف التالف باسم %1.</numerusform>
            <numerusform>وجد Quenvo قاعدة بيانات السجل تالفة وبدأ قاعدة جديدة بـ %Ln إملاء أمكنت قراءتها. احتُفظ بالملف التالف باسم %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardUpdateService</name>
    <message>
        <source>This build of Quenvo has no update feed, so it can&apos;t check for updates.</source>
        <translation>لا يملك هذا الإصدار من Quenvo موجز تحديثات، لذا لا يمكنه التحقق من وجود تحديثات.</translation>
    </message>
    <message>
        <source>A check for updates is already running.</source>
        <translation>التحقق من وجود تحديثات جارٍ بالفعل.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <comment>%1 is the reason</comment>
        <translation>تعذّر التحقق من وجود تحديثات: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: this build&apos;s version is unknown.</source>
        <translation>تعذّر التحقق من وجود تحديثات: إصدار هذا البناء غير معروف.</translation>
    </message>
    <message>
        <source>Quenvo %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the installed one</comment>
        <translation>Quenvo %1 متاح. لديك %2.</translation>
    </message>
    <message>
        <source>You&apos;re up to date. Quenvo %1 is the newest version.</source>
        <comment>%1 is the installed version</comment>
        <translation>أنت تستخدم أحدث إصدار. Quenvo %1 هو الإصدار الأحدث.</translation>
    </message>
</context>
<context>
    <name>TextFormattingSettingsView</name>
    <message>
        <source>Formatting</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Fast, on-device clean-up applied to every transcript.</source>
        <translation>تنظيف سريع على الجهاز يُطبَّق على كل نص.</translation>
    </message>
</context>
<context>
    <name>TranscribeSidebar</name>
    <message>
        <source>QUEUE</source>
        <translation>قائمة الانتظار</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>إزالة المنتهية</translation>
    </message>
    <message>
        <source>Remove completed and failed files from the queue</source>
        <translation>إزالة الملفات المكتملة والفاشلة من قائمة الانتظار</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>قائمة الانتظار</translation>
    </message>
    <message>
        <source>Files are transcribed on this computer. Nothing is uploaded.</source>
        <translation>تُفرَّغ الملفات على هذا الحاسوب. لا يُرفع شيء.</translation>
    </message>
    <message>
        <source>Choose audio or video files to transcribe on-device.</source>
        <translation>اختر ملفات صوت أو فيديو لتفريغها نصيًا على الجهاز.</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>تفريغ نصي</translation>
    </message>
</context>
<context>
    <name>TranscriptEditor</name>
    <message>
        <source>Transcript</source>
        <translation>النص المفرَّغ</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>قابل للتعديل</translation>
    </message>
    <message>
        <source>Transcript editor</source>
        <translation>محرر النص المفرَّغ</translation>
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
        <translation>هذا المعالج</translation>
    </message>
</context>
<context>
    <name>TrayPanelModelSection</name>
    <message>
        <source>Speech model</source>
        <translation>نموذج الكلام</translation>
    </message>
    <message>
        <source>Choose the active speech model</source>
        <translation>اختر نموذج الكلام النشط</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Trade-off between speed and accuracy</source>
        <translation>الموازنة بين السرعة والدقة</translation>
    </message>
</context>
<context>
    <name>TrayPanelViewModel</name>
    <message>
        <source>Status: %1, running on this processor</source>
        <translation>الحالة: %1، يعمل على هذا المعالج</translation>
    </message>
    <message>
        <source>Stop Dictation</source>
        <translation>إيقاف الإملاء</translation>
    </message>
    <message>
        <source>Start Dictation</source>
        <translation>بدء الإملاء</translation>
    </message>
    <message>
        <source>Stop the current dictation</source>
        <translation>إيقاف الإملاء الجاري</translation>
    </message>
    <message>
        <source>Start dictating with your default settings</source>
        <translation>ابدأ الإملاء بإعداداتك الافتراضية</translation>
    </message>
    <message>
        <source>Stop dictation</source>
        <translation>إيقاف الإملاء</translation>
    </message>
    <message>
        <source>Start dictation</source>
        <translation>بدء الإملاء</translation>
    </message>
    <message>
        <source>Resume Quenvo</source>
        <translation>استئناف Quenvo</translation>
    </message>
    <message>
        <source>Pause Quenvo</source>
        <translation>إيقاف Quenvo مؤقتًا</translation>
    </message>
    <message>
        <source>Re-enable the hotkey and tray dictation</source>
        <translation>إعادة تفعيل الاختصار والإملاء من علبة النظام</translation>
    </message>
    <message>
        <source>Temporarily ignore the dictation hotkey</source>
        <translation>تجاهل اختصار الإملاء مؤقتًا</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>متعدد اللغات</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>الإنجليزية (الولايات المتحدة)</translation>
    </message>
    <message>
        <source>Spoken language for the multilingual model</source>
        <translation>اللغة المنطوقة للنموذج متعدد اللغات</translation>
    </message>
    <message>
        <source>English-only model</source>
        <translation>نموذج للإنجليزية فقط</translation>
    </message>
    <message>
        <source>Downloading model… %1%</source>
        <comment>Tray status while the selected speech model downloads; integer percent complete</comment>
        <translation>جارٍ تنزيل النموذج… %1٪</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>جارٍ التحضير…</translation>
    </message>
    <message>
        <source>Ready to dictate</source>
        <translation>جاهز للإملاء</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>يحتاج إلى انتباه</translation>
    </message>
</context>
<context>
    <name>TryItStep</name>
    <message>
        <source>Try it now</source>
        <translation>جرّبه الآن</translation>
    </message>
    <message>
        <source>Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That&apos;s the whole flow.</source>
        <translation>انقر في الحقل أدناه، ثم اضغط مطولًا على اختصارك وقل جملة. أفلت المفتاح لتظهر كلماتك مباشرة. هذا كل ما في الأمر.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>اضغط مطولًا</translation>
    </message>
    <message>
        <source>and speak into this box</source>
        <translation>وتحدّث في هذا المربع</translation>
    </message>
    <message>
        <source>Your words will appear here…</source>
        <translation>ستظهر كلماتك هنا…</translation>
    </message>
    <message>
        <source>Practice dictation field</source>
        <translation>حقل التدريب على الإملاء</translation>
    </message>
    <message>
        <source>It works!</source>
        <translation>إنه يعمل!</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clear the practice field</source>
        <translation>مسح حقل التدريب</translation>
    </message>
</context>
<context>
    <name>VocabularyComposer</name>
    <message>
        <source>The trigger is what you say; the expansion is the text it becomes.</source>
        <translation>عبارة التشغيل هي ما تقوله، والتوسيع هو النص الذي تصبح عليه.</translation>
    </message>
    <message>
        <source>Leave the replacement blank to just boost recognition of the word.</source>
        <translation>اترك البديل فارغًا لمجرد تحسين التعرف على الكلمة.</translation>
    </message>
    <message>
        <source>Add snippet</source>
        <translation>إضافة مقتطف</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>إضافة كلمة</translation>
    </message>
    <message>
        <source>Add word to vocabulary</source>
        <translation>إضافة الكلمة إلى المفردات</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>كلمة</translation>
    </message>
    <message>
        <source>Spell a term or replace one phrase with another.</source>
        <translation>تهجئة مصطلح أو استبدال عبارة بأخرى.</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>مقتطف</translation>
    </message>
    <message>
        <source>Say a short trigger to expand it into longer text.</source>
        <translation>قل عبارة تشغيل قصيرة لتتوسع إلى نص أطول.</translation>
    </message>
</context>
<context>
    <name>VocabularyComposerCard</name>
    <message>
        <source>Add a word or create a snippet</source>
        <translation>أضف كلمة أو أنشئ مقتطفًا</translation>
    </message>
    <message>
        <source>Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.</source>
        <translation>علّم Quenvo اسمًا ليكتبه، أو استبدالًا، أو عبارة تتوسع إلى نص أطول.</translation>
    </message>
    <message>
        <source>Word or phrase, e.g. Nemotron</source>
        <translation>كلمة أو عبارة، مثل Nemotron</translation>
    </message>
    <message>
        <source>Replacement (optional)</source>
        <translation>البديل (اختياري)</translation>
    </message>
    <message>
        <source>Trigger phrase, e.g. my address</source>
        <translation>عبارة التشغيل، مثل عنواني</translation>
    </message>
    <message>
        <source>Expands to…</source>
        <translation>يتوسع إلى…</translation>
    </message>
</context>
<context>
    <name>VocabularyFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <comment>%1 is the size limit in megabytes</comment>
        <translation>حجم الملف أكبر من %1 ميغابايت.</translation>
    </message>
    <message>
        <source>The file isn’t UTF-8 text.</source>
        <translation>الملف ليس نصًا بترميز UTF-8.</translation>
    </message>
</context>
<context>
    <name>VocabularyListSection</name>
    <message>
        <source>Custom Vocabulary</source>
        <translation>المفردات المخصصة</translation>
    </message>
    <message>
        <source>Names and terms Quenvo should always get right.</source>
        <translation>أسماء ومصطلحات يجب أن يكتبها Quenvo دائمًا بشكل صحيح.</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>استيراد / تصدير</translation>
    </message>
    <message>
        <source>Import or export vocabulary</source>
        <translation>استيراد المفردات أو تصديرها</translation>
    </message>
    <message>
        <source>Import from .txt…</source>
        <translation>استيراد من ‎.txt…</translation>
    </message>
    <message>
        <source>Export to .txt…</source>
        <translation>تصدير إلى ‎.txt…</translation>
    </message>
    <message>
        <source>No custom terms yet</source>
        <translation>لا توجد مصطلحات مخصصة بعد</translation>
    </message>
    <message>
        <source>Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).</source>
        <translation>أضف كلمة أعلاه، أو استورد قائمة نصية عادية (واحدة في كل سطر؛ استخدم «منطوق = مكتوب» للبدائل).</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>المصطلح</translation>
    </message>
    <message>
        <source>REPLACEMENT (OPTIONAL)</source>
        <translation>البديل (اختياري)</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsSettingsView</name>
    <message>
        <source>Vocabulary and snippets are applied on-device. Nothing here leaves this computer.</source>
        <translation>تُطبَّق المفردات والمقتطفات على الجهاز. لا شيء هنا يغادر هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Save your vocabulary as a plain-text list.</source>
        <translation>احفظ مفرداتك كقائمة نصية عادية.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Choose a plain-text file with one term per line.</source>
        <translation>اختر ملفًا نصيًا عاديًا فيه مصطلح واحد في كل سطر.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Text files (*.txt *.text *.md *.csv *.tsv)</source>
        <translation>ملفات نصية (*.txt *.text *.md *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Couldn’t finish that</source>
        <translation>تعذّر إكمال ذلك</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>VocabularySnippetsViewModel</name>
    <message numerus="yes">
        <source>%n terms</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n مصطلح</numerusform>
            <numerusform>مصطلح واحد</numerusform>
            <numerusform>مصطلحان</numerusform>
            <numerusform>%n مصطلحات</numerusform>
            <numerusform>%n مصطلحًا</numerusform>
            <numerusform>%n مصطلح</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snippets</source>
        <comment>Accessibility label of the count chip</comment>
        <translation>
            <numerusform>%n مقتطف</numerusform>
            <numerusform>مقتطف واحد</numerusform>
            <numerusform>مقتطفان</numerusform>
            <numerusform>%n مقتطفات</numerusform>
            <numerusform>%n مقتطفًا</numerusform>
            <numerusform>%n مقتطف</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a file on this computer.</source>
        <translation>ليس ملفًا على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Couldn’t read that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>تعذّرت قراءة هذا الملف: %1</translation>
    </message>
    <message>
        <source>That file didn’t contain any usable terms.</source>
        <translation>لم يحتوِ هذا الملف على أي مصطلحات قابلة للاستخدام.</translation>
    </message>
    <message>
        <source>Couldn’t save that file: %1</source>
        <comment>%1 is the system&apos;s description of the error</comment>
        <translation>تعذّر حفظ هذا الملف: %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRow</name>
    <message>
        <source>Replacement for %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>بديل %1</translation>
    </message>
    <message>
        <source>Enable term</source>
        <translation>تفعيل المصطلح</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>تفعيل %1</translation>
    </message>
    <message>
        <source>Remove term</source>
        <translation>إزالة المصطلح</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Accessibility label; %1 is the term</comment>
        <translation>إزالة %1</translation>
    </message>
</context>
<context>
    <name>VocabularyTermRowView</name>
    <message>
        <source>e.g. Nemotron</source>
        <translation>مثل Nemotron</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>المصطلح</translation>
    </message>
    <message>
        <source>Boost only</source>
        <translation>تحسين التعرف فقط</translation>
    </message>
</context>
<context>
    <name>WarmUpIndicator</name>
    <message>
        <source>Preparing model…</source>
        <translation>جارٍ تحضير النموذج…</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Quenvo</source>
        <translation>مرحبًا بك في Quenvo</translation>
    </message>
    <message>
        <source>Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.</source>
        <translation>إملاء سريع وخاص يقيم في علبة النظام. اضغط مطولًا على مفتاح، وتحدّث، فتظهر كلماتك حيث يوجد المؤشر تمامًا.</translation>
    </message>
    <message>
        <source>The privacy promise</source>
        <translation>وعد الخصوصية</translation>
    </message>
    <message>
        <source>100% on-device</source>
        <translation>على الجهاز بنسبة 100%</translation>
    </message>
    <message>
        <source>Transcription runs entirely on this computer, on its own processor.</source>
        <translation>يعمل التفريغ بالكامل على هذا الحاسوب، على معالجه الخاص.</translation>
    </message>
    <message>
        <source>Your audio never leaves this computer</source>
        <translation>لا يغادر صوتك هذا الحاسوب أبدًا</translation>
    </message>
    <message>
        <source>No speech, no transcripts, and no recordings are ever uploaded anywhere.</source>
        <translation>لا يُرفع أي كلام أو نص أو تسجيل إلى أي مكان على الإطلاق.</translation>
    </message>
    <message>
        <source>Offline by design</source>
        <translation>دون اتصال بطبيعته</translation>
    </message>
    <message>
        <source>The only time Quenvo uses the network is a one-time model download.</source>
        <translation>المرة الوحيدة التي يستخدم فيها Quenvo الشبكة هي تنزيل النموذج لمرة واحدة.</translation>
    </message>
    <message>
        <source>No account. No tracking. Just you and your computer.</source>
        <translation>لا حساب. لا تتبّع. أنت وحاسوبك فقط.</translation>
    </message>
</context>
</TS>
