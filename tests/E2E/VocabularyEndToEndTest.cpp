// SPDX-License-Identifier: GPL-3.0-or-later
// A term typed into the Vocabulary & Snippets page's composer, as a user
// types it, corrects the next real dictation: the recognised word arrives
// in the other application as the term's replacement.
#include "Core/Models/HotkeyPreset.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/QuenvoProcess.h"
#include "Support/QuenvoSuite.h"
#include "Support/TargetApp.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString spoken = u"please send me the report before the meeting tomorrow"_s;
const QString termField = u"Word or phrase, e.g. Nemotron"_s;

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

std::unique_ptr<SettingsStore> savedSettings()
{
    return std::make_unique<SettingsStore>(std::make_unique<QSettings>(
        qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
}

class VocabularyEndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        suite.start([](SettingsStore &settings) {
            settings.setWarmUpOnLaunch(true);
            settings.setVocabulary({});
            // Ctrl+Alt+D, which the test desktop's window manager leaves alone.
            HotkeyPreset preset = HotkeyPreset::primaryDefault();
            preset.combo = KeyCombo{2, KeyCombo::control | KeyCombo::option};
            settings.setPresets({preset});
        });
    }
    static void TearDownTestSuite() { suite.stop(); }
    void SetUp() override { QUENVO_SUITE_REQUIRE(suite); }

    static inline QuenvoSuite suite;
};

} // namespace

TEST_F(VocabularyEndToEndTest, ATermAddedOnThePageCorrectsTheNextDictation)
{
    QTemporaryDir dir;
    const QString speech = dir.filePath(u"spoken.wav"_s);
    ASSERT_TRUE(run(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s, spoken, u"-o"_s, speech}));
    QuenvoProcess &quenvo = *suite.process();
    AtSpiDriver &app = *suite.app();
    ASSERT_TRUE(quenvo.waitForLog("Global hotkey tap installed", 60000)) << suite.diagnosis();
    ASSERT_TRUE(quenvo.waitForLog("Model ready: english", 120000)) << suite.diagnosis();
    const auto shown = [&] { return suite.diagnosis(); };

    // The composer: type the term, Return to move to the replacement, type
    // it with spaces around it, add.
    ASSERT_TRUE(app.press(u"list item"_s, u"Vocabulary & Snippets"_s, 20000)) << shown();
    ASSERT_TRUE(app.waitFor(u"label"_s, u"No custom terms yet. Add a word above, or import a plain-text list (one "
                                         u"per line; use “spoken = written” for replacements)."_s))
        << shown();
    ASSERT_TRUE(run(u"xdotool"_s, {u"search"_s, u"--pid"_s, QString::number(quenvo.pid()), u"--onlyvisible"_s,
                                   u"--name"_s, u"Vocabulary"_s, u"windowactivate"_s, u"--sync"_s}));
    ASSERT_TRUE(app.focus(u"text"_s, termField)) << shown();
    ASSERT_TRUE(run(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"30"_s, u"meeting"_s}));
    ASSERT_TRUE(run(u"xdotool"_s, {u"key"_s, u"Return"_s}));
    ASSERT_TRUE(run(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"30"_s, u"  catch-up call "_s}));
    ASSERT_TRUE(app.press(u"push button"_s, u"Add word to vocabulary"_s)) << shown();

    // Saved at once, trimmed; the row shows it and the term field is ready for the next.
    std::optional<VocabularyTerm> saved;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<VocabularyTerm> terms = savedSettings()->vocabulary();
        saved = terms.isEmpty() ? std::nullopt : std::optional(terms.first());
        return saved.has_value();
    }, 5000));
    EXPECT_EQ(saved->term, u"meeting"_s);
    EXPECT_EQ(saved->replacement, u"catch-up call"_s);
    EXPECT_TRUE(app.waitFor(u"check box"_s, u"Enable meeting"_s)) << shown();
    EXPECT_TRUE(app.waitFor(u"label"_s, u"1 term"_s)) << shown();
    // The term field has the keyboard focus again: typing goes there.
    ASSERT_TRUE(run(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"30"_s, u"next"_s}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.text(u"text"_s, termField) == u"next"_s; }, 3000))
        << app.text(u"text"_s, termField).toStdString();

    // Dictate into another application.
    TargetApp target;
    ASSERT_TRUE(target.start(TargetApp::pasteTargetPath()));
    target.send("focus plain");
    ASSERT_FALSE(target.waitFor("focused").isNull());
    QTest::qWait(300);
    ASSERT_TRUE(run(u"xdotool"_s, {u"keydown"_s, u"ctrl+alt+d"_s}));
    QTest::qWait(400);
    ASSERT_TRUE(run(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), speech}));
    QTest::qWait(300);
    ASSERT_TRUE(run(u"xdotool"_s, {u"keyup"_s, u"d"_s, u"alt"_s, u"ctrl"_s}));
    const QString delivered = TargetApp::decode(target.waitFor("text plain ", 15000).trimmed());
    EXPECT_TRUE(delivered.contains(u"catch-up call"_s, Qt::CaseInsensitive))
        << delivered.toStdString() << "\n" << quenvo.log().toStdString();
    EXPECT_FALSE(delivered.contains(u"meeting"_s, Qt::CaseInsensitive)) << delivered.toStdString();
}
