// SPDX-License-Identifier: GPL-3.0-or-later
// A per-application profile made through the Per-App Profiles page changes
// how the next dictation into that application is delivered: with the
// profile's insert mode "Copy to clipboard", the words land on the clipboard
// and the field stays as it was.
#include "Core/Models/HotkeyPreset.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/QuenvoProcess.h"
#include "Support/SynthesizedSpeech.h"
#include "Support/TargetApp.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString spoken = u"please call me back after lunch"_s;

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// Brings the visible window titled `title` to the front.
bool activateWindow(const QString &title)
{
    return run(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u'^' + title + u'$', u"windowactivate"_s,
                              u"--sync"_s});
}

// Waits until the one saved profile satisfies `holds` (the settings file is read afresh).
bool savedProfileBecomes(const std::function<bool(const AppProfile &)> &holds)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        SettingsStore saved(std::make_unique<QSettings>(
            qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        if (saved.profiles().size() == 1 && holds(saved.profiles().first()))
            return true;
        QTest::qWait(100);
    }
    return false;
}

QString describe(AtSpiDriver &driver)
{
    return driver.describe().join(u'\n');
}

} // namespace

TEST(PerAppProfileEndToEndTest, AProfileAddedOnThePageChangesHowTheNextDictationArrives)
{
    if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
        GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
    QTemporaryDir dir;
    const QString speech = dir.filePath(u"spoken.wav"_s);
    ASSERT_TRUE(run(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s, spoken, u"-o"_s, speech}));
    {
        SettingsStore settings(std::make_unique<QSettings>(
            qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        settings.setHasCompletedOnboarding(true);
        settings.setSoundsEnabled(false); // cue sounds would reach the virtual microphone
        settings.setWarmUpOnLaunch(true);
        settings.setProfiles({});
        // Ctrl+Alt+D, which the test desktop's window manager leaves alone.
        HotkeyPreset preset = HotkeyPreset::primaryDefault();
        preset.combo = KeyCombo{2, KeyCombo::control | KeyCombo::option};
        settings.setPresets({preset});
    }
    QuenvoProcess quenvo;
    ASSERT_TRUE(quenvo.start(dir.path()));
    ASSERT_TRUE(quenvo.waitForLog("Global hotkey tap installed", 60000)) << quenvo.log().toStdString();
    ASSERT_TRUE(quenvo.waitForLog("Model ready: english", 120000)) << quenvo.log().toStdString();
    AtSpiDriver app(quenvo.pid());
    ASSERT_TRUE(app.isAvailable());

    // The user works in the target, then turns to Quenvo's page: the target
    // is the application last in front.
    TargetApp target;
    ASSERT_TRUE(target.start(TargetApp::pasteTargetPath()));
    target.send("focus plain");
    ASSERT_FALSE(target.waitFor("focused").isNull());
    QTest::qWait(300);

    ASSERT_TRUE(app.press(u"list item"_s, u"Per-App Profiles"_s, 20000)) << describe(app).toStdString();
    ASSERT_TRUE(app.press(u"push button"_s, u"Add a profile for the current frontmost app"_s))
        << describe(app).toStdString();
    const QString removeName = app.waitForNameContaining(u"push button"_s, u"Remove profile for "_s);
    ASSERT_FALSE(removeName.isEmpty()) << describe(app).toStdString() << quenvo.log().toStdString();

    // Insert mode: two steps down from "Inherit" to "Copy to clipboard", with the keyboard.
    ASSERT_TRUE(activateWindow(u"Per-App Profiles"_s));
    ASSERT_TRUE(app.focus(u"combo box"_s, u"Insert mode override"_s)) << describe(app).toStdString();
    ASSERT_TRUE(run(u"xdotool"_s, {u"key"_s, u"--delay"_s, u"100"_s, u"Down"_s, u"Down"_s}));
    ASSERT_TRUE(savedProfileBecomes([](const AppProfile &p) { return p.insertMode == InsertMode::clipboard; }))
        << describe(app).toStdString();

    // Custom formatting through its switch, as a screen reader toggles it.
    const QString formattingSwitch =
        u"Use custom formatting for "_s + removeName.mid(qsizetype(qstrlen("Remove profile for ")));
    ASSERT_TRUE(app.press(u"check box"_s, formattingSwitch)) << describe(app).toStdString();
    EXPECT_TRUE(savedProfileBecomes([](const AppProfile &p) { return p.formatting.has_value(); }));
    EXPECT_TRUE(app.isChecked(u"check box"_s, formattingSwitch));

    // Back to the target, and dictate into it.
    ASSERT_TRUE(activateWindow(u"Paste target"_s));
    target.send("focus plain");
    ASSERT_FALSE(target.waitFor("focused").isNull());
    target.send("copy " + QByteArray("before").toPercentEncoding());
    ASSERT_FALSE(target.waitFor("copied").isNull());
    ASSERT_TRUE(run(u"xdotool"_s, {u"keydown"_s, u"ctrl+alt+d"_s}));
    QTest::qWait(400);
    ASSERT_TRUE(run(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), speech}));
    QTest::qWait(300);
    ASSERT_TRUE(run(u"xdotool"_s, {u"keyup"_s, u"d"_s, u"alt"_s, u"ctrl"_s}));

    // The words wait on the clipboard; nothing was pasted into the field.
    QString clipboard;
    for (int attempt = 0; attempt < 60 && (clipboard.isEmpty() || clipboard == u"before"); ++attempt) {
        QTest::qWait(250);
        target.send("dump");
        clipboard = TargetApp::decode(target.waitFor("clipboard ").trimmed().split(' ').value(0));
    }
    EXPECT_LE(SynthesizedSpeech::wordErrors(spoken, clipboard), 2) << clipboard.toStdString() << "\n"
                                                                     << quenvo.log().toStdString();
    EXPECT_EQ(target.plainText(), QString());
}
