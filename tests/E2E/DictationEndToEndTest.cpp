// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of a dictation on a real desktop: Quenvo runs as its own
// process with a fresh home folder, the shortcut is pressed with xdotool,
// flite speaks into the virtual microphone, and the text has to arrive in
// another application's field.
#include "Core/Models/HotkeyPreset.h"
#include "Core/Settings/SettingsStore.h"
#include "Services/History/SqliteHistoryStore.h"
#include "Support/CoroTest.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoProcess.h"
#include "Support/SynthesizedSpeech.h"
#include "Support/TargetApp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString sentence = u"please send me the report before the meeting tomorrow"_s;

QString configHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

class DictationEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
        OpenboxShortcuts::freeAltSpace();
        ASSERT_TRUE(run(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s, sentence, u"-o"_s, speech()}));
        // A user who finished onboarding; the cue sounds would go into the
        // virtual microphone, so they are off.
        settings().setHasCompletedOnboarding(true);
        settings().setSoundsEnabled(false);
        settings().setWarmUpOnLaunch(true);
    }

    void TearDown() override { OpenboxShortcuts::restore(); }

    SettingsStore &settings()
    {
        if (!m_settings)
            m_settings = std::make_unique<SettingsStore>(
                std::make_unique<QSettings>(configHome() + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        return *m_settings;
    }

    QString speech() const { return m_dir.filePath(u"sentence.wav"_s); }

    // Starts Quenvo, waits until its shortcut watch runs and the English
    // model is loaded, then starts the target, which takes the focus.
    void startQuenvoAndTarget(const QByteArray &field = "plain", const QString &program = {})
    {
        m_settings.reset(); // written; Quenvo reads the file
        ASSERT_TRUE(m_quenvo.start(m_dir.path(), {}, program));
        ASSERT_TRUE(m_quenvo.waitForLog("Global hotkey tap installed", 60000)) << m_quenvo.log().toStdString();
        ASSERT_TRUE(m_quenvo.waitForLog("Model ready: english", 120000)) << m_quenvo.log().toStdString();
        ASSERT_TRUE(m_target.start(TargetApp::pasteTargetPath()));
        m_target.send("focus " + field);
        ASSERT_FALSE(m_target.waitFor("focused").isNull());
        QTest::qWait(300);
        m_target.send("copy " + QByteArray("before").toPercentEncoding());
        ASSERT_FALSE(m_target.waitFor("copied").isNull());
    }

    void speak()
    {
        ASSERT_TRUE(run(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), speech()}));
    }

    void press(const QStringList &xdotoolArguments) { ASSERT_TRUE(run(u"xdotool"_s, xdotoolArguments)); }

    // Waits for the plain field to change; returns its text and how long it took.
    std::pair<QString, qint64> awaitText(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        const QByteArray line = m_target.waitFor("text plain ", timeoutMs);
        return {TargetApp::decode(line.trimmed()), clock.elapsed()};
    }

    void expectRecognised(const QString &text)
    {
        EXPECT_FALSE(text.isEmpty()) << m_quenvo.log().toStdString();
        EXPECT_TRUE(text.at(0).isUpper()) << text.toStdString(); // enhanced: capitalised
        EXPECT_LE(SynthesizedSpeech::wordErrors(sentence, text), 3) << text.toStdString();
    }

    void expectClipboardRestored()
    {
        QTest::qWait(2500); // the restore delay is 1.5 s
        m_target.send("dump");
        const QList<QByteArray> words = m_target.waitFor("clipboard ").trimmed().split(' ');
        EXPECT_EQ(TargetApp::decode(words.value(0)), u"before"_s);
    }

    /// What the data, cache and configuration homes hold.
    static QStringList homeEntries()
    {
        QStringList entries;
        for (const char *variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            for (const QString &entry : QDir(qEnvironmentVariable(variable)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                entries.append(QLatin1StringView(variable) + u'/' + entry);
        return entries;
    }

    /// Whatever Quenvo added to the homes since `before` lies in its own
    /// folders (or the desktop's shared font, shader and sound-server client folders).
    static void expectNothingOutsideQuenvosFolders(const QStringList &before)
    {
        static const QStringList shared{u"fontconfig"_s, u"mesa_shader_cache"_s, u"mesa_shader_cache_db"_s, u"pulse"_s};
        for (const QString &entry : homeEntries()) {
            const QString name = entry.section(u'/', 1);
            if (!before.contains(entry) && !name.startsWith(u"Quenvo"_s) && !shared.contains(name))
                ADD_FAILURE() << "left outside Quenvo's folders: " << entry.toStdString();
        }
    }

    void expectHistoryHolds(const QString &text)
    {
        SqliteHistoryStore history(qEnvironmentVariable("XDG_DATA_HOME") + u"/Quenvo/History.store"_s);
        // The tests of this run share one data folder: look for this dictation.
        const QList<HistoryEntry> entries = CoroTest::run(history.all());
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const HistoryEntry &e) { return e.text == text; });
        ASSERT_NE(entry, entries.end()) << text.toStdString();
        EXPECT_EQ(entry->modelKind, ModelKind::english);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    QuenvoProcess m_quenvo;
    TargetApp m_target;
};

} // namespace

TEST_F(DictationEndToEndTest, HoldToTalkPutsTheSpokenSentenceIntoTheFocusedField)
{
    const QStringList homesBefore = homeEntries();
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget());
    press({u"keydown"_s, u"alt+space"_s});
    QTest::qWait(400);
    speak();
    QTest::qWait(300);
    press({u"keyup"_s, u"space"_s, u"alt"_s});
    const auto [text, latency] = awaitText(15000);
    std::printf("[ e2e ] shortcut release to text in the field: %lld ms (4-second sentence)\n",
                static_cast<long long>(latency));
    expectRecognised(text);
    expectClipboardRestored();
    expectHistoryHolds(text);
    expectNothingOutsideQuenvosFolders(homesBefore);
}

TEST_F(DictationEndToEndTest, ToggleWithAutoStopEndsOnTrailingSilence)
{
    HotkeyPreset preset = HotkeyPreset::primaryDefault();
    preset.activation = HotkeyActivationMode::toggle;
    settings().setPresets({preset});
    settings().setTrailingSilenceAutoStop(true);
    settings().setTrailingSilenceSeconds(1.0);
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget());
    press({u"key"_s, u"alt+space"_s});
    QTest::qWait(400);
    speak();
    // No second press: the silence after the sentence ends the session.
    const auto [text, latency] = awaitText(20000);
    Q_UNUSED(latency);
    expectRecognised(text);
    expectClipboardRestored();
    expectHistoryHolds(text);
}

TEST_F(DictationEndToEndTest, APasswordFieldGetsNothingAndTheBannerSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget("secret"));
    press({u"keydown"_s, u"alt+space"_s});
    QTest::qWait(400);
    speak();
    QTest::qWait(300);
    press({u"keyup"_s, u"space"_s, u"alt"_s});
    EXPECT_TRUE(m_quenvo.waitForLog("Banner: Quenvo doesn't enter text into password fields", 15000))
        << m_quenvo.log().toStdString();
    EXPECT_TRUE(m_target.waitFor("text secret ", 1000).isNull());
}

namespace {

// Every file the process has mapped (its program, libraries and data).
QStringList mappedFiles(qint64 pid)
{
    QFile maps(u"/proc/%1/maps"_s.arg(pid));
    QStringList files;
    if (maps.open(QIODevice::ReadOnly))
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (const qsizetype slash = line.indexOf(" /"); slash >= 0)
                files << QString::fromUtf8(line.mid(slash + 1).trimmed());
    files.removeDuplicates();
    return files;
}

QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

TEST_F(DictationEndToEndTest, TheInstalledApplicationDictatesOnItsOwn)
{
    // Installed as a user or a package would, into a fresh prefix.
    const QString prefix = m_dir.filePath(u"prefix"_s);
    ASSERT_TRUE(run(u"cmake"_s, {u"--install"_s, QStringLiteral(QUENVO_BUILD_DIR), u"--prefix"_s, prefix}));
    const QString desktopEntry = prefix + u"/share/applications/com.dovrel.quenvo.desktop"_s;
    EXPECT_TRUE(run(u"desktop-file-validate"_s, {desktopEntry})) << output(u"desktop-file-validate"_s, {desktopEntry}).toStdString();
    const QString metainfo = prefix + u"/share/metainfo/com.dovrel.quenvo.metainfo.xml"_s;
    EXPECT_TRUE(run(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, metainfo}))
        << output(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, metainfo}).toStdString();
    for (const char *size : {"16x16", "48x48", "256x256"})
        EXPECT_TRUE(QFileInfo::exists(prefix + u"/share/icons/hicolor/%1/apps/com.dovrel.quenvo.png"_s.arg(QLatin1String(size))));

    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget("plain", prefix + u"/bin/quenvo"_s));
    press({u"keydown"_s, u"alt+space"_s});
    QTest::qWait(400);
    speak();
    QTest::qWait(300);
    press({u"keyup"_s, u"space"_s, u"alt"_s});
    expectRecognised(awaitText(15000).first);

    // Nothing it loaded comes from the build folder or the dependency cache.
    for (const QString &file : mappedFiles(m_quenvo.pid())) {
        EXPECT_FALSE(file.startsWith(QStringLiteral(QUENVO_BUILD_DIR))) << file.toStdString();
        EXPECT_FALSE(file.startsWith(QStringLiteral(QUENVO_DEPS_DIR))) << file.toStdString();
    }
    // Its window is the one its desktop entry names.
    QFile entry(desktopEntry);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString wmClass = QString::fromUtf8(entry.readAll()).section(u"StartupWMClass="_s, 1).section(u'\n', 0, 0);
    const QString windows = output(u"xdotool"_s, {u"search"_s, u"--pid"_s, QString::number(m_quenvo.pid())});
    bool matched = false;
    for (const QString &window : windows.split(u'\n', Qt::SkipEmptyParts))
        matched = matched || output(u"xprop"_s, {u"-id"_s, window, u"WM_CLASS"_s}).contains(u'"' + wmClass + u'"');
    EXPECT_TRUE(matched) << "no window of class " << wmClass.toStdString();
}