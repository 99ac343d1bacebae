// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/AppDelegate.h"
#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/CueSound.h"
#include "Services/History/SqliteHistoryStore.h"
#include "Services/Speech/LiveAudioCaptureService.h"
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/LiveTranscriptionEngine.h"
#include "Services/Speech/LiveVADService.h"
#include "Services/System/ClipboardPasteInsertionService.h"
#include "Services/System/GlobalHotkeyService.h"
#include "Services/System/LivePermissionsService.h"
#include "Services/System/LiveProfileService.h"
#include "Services/System/StandardUpdateService.h"
#include "Services/Text/LiveTextEnhancer.h"
#include "Support/CoroTest.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Checks how the live application is put together: which concrete services the environment holds,
// and that its parts work on shared objects. The first test builds the environment on settings in
// a temporary folder, casts each service to the type expected, then follows a model from download
// through preparation to readiness. The second goes through the application delegate to the
// coordinator's language rule. The download must come before the preparation, since the engine is
// expected to load what the manager fetched.
TEST(CompositionRootTest, BuildsTheLiveServicesAroundOneModelManager)
{
    QTemporaryDir dir;
    auto settings = std::make_shared<SettingsStore>(std::make_unique<QSettings>(dir.filePath(u"s.conf"_s), QSettings::NativeFormat));
    const auto env = AppEnvironment::live(settings);
    EXPECT_EQ(env->settings, settings);
    // The cast gives null when another implementation was wired in. It is asserted, not just
    // expected, because the next check dereferences the result.
    auto engine = std::dynamic_pointer_cast<LiveTranscriptionEngine>(env->engine);
    ASSERT_TRUE(engine);
    // This compares identity, not type alone: with a second manager, a model downloaded through
    // the environment could be unknown to the engine.
    EXPECT_EQ(engine->models(), std::dynamic_pointer_cast<LiveModelManager>(env->models));
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveTextEnhancer>(env->enhancer));
    EXPECT_TRUE(std::dynamic_pointer_cast<GlobalHotkeyService>(env->hotkeys));
    EXPECT_TRUE(std::dynamic_pointer_cast<LivePermissionsService>(env->permissions));
    const auto history = std::dynamic_pointer_cast<SqliteHistoryStore>(env->history);
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->isPersistent());
    EXPECT_TRUE(std::dynamic_pointer_cast<StandardUpdateService>(env->updates));
    EXPECT_TRUE(CueSound::output());
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveAudioCaptureService>(env->audio));
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveVADService>(env->vad));
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveProfileService>(env->profiles));
    const auto insertion = std::dynamic_pointer_cast<ClipboardPasteInsertionService>(env->insertion);
    ASSERT_TRUE(insertion);
    EXPECT_EQ(insertion->pasteboardRestoreDelay(), 1.5);
    EXPECT_FALSE(env->hotkeys->isActive()); // nothing starts before bootstrap asks

    // A download through the container is what the engine then loads.
    ModelDownloadState last;
    // The callback overwrites `last` on each report, so after the run it holds the final state and
    // earlier progress is dropped.
    CoroTest::run(env->models->download(ModelKind::english, LatencyPreset::turbo, [&](const ModelDownloadState &s) { last = s; }), 60000);
    EXPECT_EQ(last, ModelDownloadState::ready());
    // Downloading a model does not load it: the engine is expected to report ready after prepare()
    // and not before.
    EXPECT_FALSE(CoroTest::run(env->engine->isReady(ModelKind::english, LatencyPreset::turbo)));
    CoroTest::run(env->engine->prepare(ModelKind::english, std::nullopt, LatencyPreset::turbo), 60000);
    EXPECT_TRUE(CoroTest::run(env->engine->isReady(ModelKind::english, LatencyPreset::turbo)));
}

// The rule is a callable that may be empty, so it is asserted before it is called. One accepted
// tag and one refused tag show that it tells languages apart; a rule giving the same answer to
// both would fail.
TEST(CompositionRootTest, TheCoordinatorKnowsWhichLanguagesThePolishAccepts)
{
    AppDelegate delegate;
    const AppCoordinator::PolishLanguageRule rule = delegate.coordinator().polishLanguageRule();
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule(u"en-US"_s));
    EXPECT_FALSE(rule(u"de"_s));
}
