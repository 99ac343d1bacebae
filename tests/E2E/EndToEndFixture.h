// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the end-to-end tests share: Quenvo run as its own process with the
// test's private home, the desktop's Alt+Space freed or given back, speech
// played into the virtual microphone and a target application to dictate into.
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

namespace EndToEnd {

inline const QString sentence = u"please send me the report before the meeting tomorrow"_s;

inline QString configHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }

inline bool run(const QString &program, const QStringList &arguments)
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

    void TearDown() override
    {
        // Quenvo goes first: openbox cannot take Alt+Space back while it is held.
        m_quenvo.stop();
        OpenboxShortcuts::restore();
    }

    SettingsStore &settings()
    {
        if (!m_settings)
            m_settings = std::make_unique<SettingsStore>(
                std::make_unique<QSettings>(configHome() + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        return *m_settings;
    }

    QString speech() const { return m_dir.filePath(u"sentence.wav"_s); }

    // Starts Quenvo (`program`: the build's, unless given) and waits until
    // its shortcut watch runs and the English model is loaded.
    void startQuenvo(const QString &program = {})
    {
        m_settings.reset(); // written; Quenvo reads the file
        ASSERT_TRUE(m_quenvo.start(m_dir.path(), {}, program));
        ASSERT_TRUE(m_quenvo.waitForLog("Global hotkey tap installed", 60000)) << m_quenvo.log().toStdString();
        ASSERT_TRUE(m_quenvo.waitForLog("Model ready: english", 120000)) << m_quenvo.log().toStdString();
    }

    // Starts Quenvo, then the target, which takes the focus.
    void startQuenvoAndTarget(const QByteArray &field = "plain", const QString &program = {})
    {
        ASSERT_NO_FATAL_FAILURE(startQuenvo(program));
        ASSERT_TRUE(m_target.start(TargetApp::pasteTargetPath()));
        m_target.send("focus " + field);
        ASSERT_FALSE(m_target.waitFor("focused").isNull());
        QTest::qWait(300);
        m_target.send("copy " + QByteArray("before").toPercentEncoding());
        ASSERT_FALSE(m_target.waitFor("copied").isNull());
    }

    void speak(const QString &wav = {})
    {
        ASSERT_TRUE(run(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"),
                                      wav.isEmpty() ? speech() : wav}));
    }

    // Holds the default shortcut while `wav` is spoken, as a user does.
    void dictate(const QString &wav = {})
    {
        press({u"keydown"_s, u"alt+space"_s});
        QTest::qWait(400);
        speak(wav);
        QTest::qWait(300);
        press({u"keyup"_s, u"space"_s, u"alt"_s});
    }

    // The process id of the active window's owner; 0 when there is none.
    static qint64 activeWindowPid()
    {
        QProcess xdotool;
        xdotool.start(u"xdotool"_s, {u"getactivewindow"_s, u"getwindowpid"_s});
        xdotool.waitForFinished(5000);
        return xdotool.readAllStandardOutput().trimmed().toLongLong();
    }

    static bool waitForActivePid(qint64 pid, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([pid] { return activeWindowPid() == pid; }, timeoutMs);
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
        // Stops here when nothing came: the first letter of no text can't be read.
        ASSERT_FALSE(text.isEmpty()) << m_quenvo.log().toStdString();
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

} // namespace EndToEnd
