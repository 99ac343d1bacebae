// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/AppEnvironment.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Mocks/MockHistoryStore.h"
#include "Core/Mocks/MockPermissionsService.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/CoroTest.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pins down the canned answers that the mock services give when reached through an AppEnvironment
// or built directly. The fixture supplies a settings store on a temporary file, and
// MockEnvironment::make wires that store to a fresh set of mocks. Coroutine calls go through
// CoroTest::run, which hands back their result, while small helpers count stream events and gather
// progress reports. Much of what is checked is that a call leaves state unchanged, so the order of
// calls within a test matters.
class MockServicesTest : public ::testing::Test
{
protected:
    // Each call opens a new SettingsStore on the same s.conf path, so a test that needs one shared
    // store calls this once and passes the pointer on.
    std::shared_ptr<SettingsStore> makeStore()
    {
        return std::make_shared<SettingsStore>(
            std::make_unique<QSettings>(m_dir.filePath(u"s.conf"_s), QSettings::NativeFormat));
    }

    // The directory is removed with the fixture, which happens after the locals of the test body,
    // and thus its stores, are gone.
    QTemporaryDir m_dir;
};

// Counts until next() yields an empty optional, so the stream must be finished at some point or
// the task never completes. The pointer is taken by value to keep the stream alive while the
// coroutine is suspended.
QCoro::Task<int> countEvents(BoundedStream<TranscriptionEvent>::Ptr stream)
{
    int count = 0;
    while (co_await stream->next())
        ++count;
    co_return count;
}

// Passes a recording handler into a download-like call and returns the reported states in order.
// The handler refers to the local list, which is valid because run() completes the call before the
// list is returned.
QList<ModelDownloadState> collect(const std::function<QCoro::Task<>(ModelManagerProtocol::ProgressHandler)> &call)
{
    QList<ModelDownloadState> states;
    CoroTest::run(call([&](const ModelDownloadState &state) { states.append(state); }));
    return states;
}

// Time and zone are fixed, so the day alone decides the order: days 2, 3 and 4 are a Monday,
// Tuesday and Wednesday. The id comes from the HistoryEntry default, and the deletion test relies
// on ids differing between calls.
HistoryEntry entryOn(int day, const QString &text)
{
    HistoryEntry entry;
    entry.date = QDateTime(QDate(2026, 3, day), QTime(9, 0), Qt::UTC);
    entry.text = text;
    return entry;
}

} // namespace

TEST_F(MockServicesTest, EveryContractIsAnsweredThroughTheContainer)
{
    const auto env = MockEnvironment::make(makeStore());

    // Engine: inert, always ready, fixed transcript.
    EXPECT_NO_THROW(CoroTest::run(env->engine->prepare(ModelKind::multilingual, u"de"_s, LatencyPreset::turbo)));
    // Asks about a different model and latency than the ones just prepared, showing that readiness
    // does not depend on prepare().
    EXPECT_TRUE(CoroTest::run(env->engine->isReady(ModelKind::english, LatencyPreset::accurate)));
    EXPECT_NO_THROW(CoroTest::run(env->engine->startSession()));
    CoroTest::run(env->engine->feed(AudioBuffer{{0.1f, 0.2f}, 16000, 1}));
    EXPECT_EQ(CoroTest::run(env->engine->finishSession()), u"This is a sample transcript from Quenvo."_s);
    CoroTest::run(env->engine->cancelSession());
    CoroTest::run(env->engine->unload());
    // The answer stays en-US even though prepare() was given "de" and the engine has since been
    // unloaded.
    EXPECT_EQ(CoroTest::run(env->engine->lastDetectedLanguage()), u"en-US"_s);

    // Capture: two devices, inert start and stop, finished streams.
    const QList<MicDevice> expectedDevices{{u"builtin"_s, u"Built-in Microphone"_s, true},
                                           {u"airpods"_s, u"AirPods Pro"_s, false}};
    EXPECT_EQ(env->audio->availableDevices(), expectedDevices);
    env->audio->setPreferredDevice(u"airpods"_s);
    EXPECT_NO_THROW(CoroTest::run(env->audio->start()));
    CoroTest::run(env->audio->stop());
    // Finished streams let a consumer loop end at once instead of waiting for audio that never
    // comes.
    EXPECT_TRUE(env->audio->buffers()->isFinished() && env->audio->levels()->isFinished()
                && env->audio->interruptions()->isFinished());

    // Detector, enhancer, insertion.
    EXPECT_NO_THROW(CoroTest::run(env->vad->prepare(0.5)));
    // Even an empty buffer yields true, while the trailing silence stays at 0.0.
    EXPECT_TRUE(CoroTest::run(env->vad->process(AudioBuffer{})));
    EXPECT_EQ(CoroTest::run(env->vad->trailingSilenceSeconds()), 0.0);
    CoroTest::run(env->vad->reset());
    // The text comes back unchanged, filler word included.
    EXPECT_EQ(CoroTest::run(env->enhancer->enhance(u"um hello"_s, EnhancementContext{})), u"um hello"_s);
    EXPECT_TRUE(CoroTest::run(env->enhancer->isPolishAvailable()));
    CoroTest::run(env->enhancer->prewarmPolish());
    CoroTest::run(env->enhancer->unloadPolish());
    EXPECT_EQ(env->insertion->frontmostApp(), (FrontmostApp{u"com.apple.TextEdit"_s, u"TextEdit"_s}));
    EXPECT_EQ(CoroTest::run(env->insertion->insert(u"x"_s, InsertMode::clipboard)), InsertionOutcome::insertedAtCursor());

    // Shortcuts: handlers kept, never called; always active.
    bool called = false;
    env->hotkeys->setOnActivate([&](const HotkeyPreset &) { called = true; });
    env->hotkeys->setOnCancel([&] { called = true; });
    env->hotkeys->updateBindings({HotkeyPreset::primaryDefault()}, KeyCombo{0xFFFF, 0});
    EXPECT_NO_THROW(env->hotkeys->start());
    env->hotkeys->beginRecording([&](const RecordedKeyEvent &) { called = true; });
    env->hotkeys->endRecording();
    env->hotkeys->clearActiveState();
    env->hotkeys->stop();
    // Checked after stop(), so neither start() nor stop() changes the active state.
    EXPECT_TRUE(env->hotkeys->isActive());
    // No deactivate handler was set above, so its getter must come back empty while the other two
    // return what was stored.
    EXPECT_TRUE(env->hotkeys->onActivate() && env->hotkeys->onCancel() && !env->hotkeys->onDeactivate());
    EXPECT_FALSE(called);

    // Models, polish model, updates.
    EXPECT_EQ(CoroTest::run(env->models->state(ModelKind::english)), ModelDownloadState::ready());
    EXPECT_EQ(CoroTest::run(env->models->location(ModelKind::english)), u"/tmp/quenvo/models/en"_s);
    // The multilingual model has no location, in contrast to the English one, which reports ready
    // and a path.
    EXPECT_EQ(CoroTest::run(env->models->location(ModelKind::multilingual)), std::nullopt);
    EXPECT_EQ(CoroTest::run(env->models->diskSize(ModelKind::english)), 650000000);
    EXPECT_EQ(CoroTest::run(env->models->batchState(ModelKind::multilingual)), ModelDownloadState::notDownloaded());
    EXPECT_EQ(CoroTest::run(env->models->batchLocation(ModelKind::english)), u"/tmp/quenvo/models/parakeet-v2"_s);
    EXPECT_EQ(CoroTest::run(env->models->batchDiskSize(ModelKind::english)), 450000000);
    EXPECT_EQ(CoroTest::run(env->models->batchDiskSize(ModelKind::multilingual)), 0);
    CoroTest::run(env->models->deleteModel(ModelKind::english));
    CoroTest::run(env->models->deleteBatch(ModelKind::english));
    // Repair follows both deletions yet reports a single ready state, with no downloading step
    // before it.
    EXPECT_EQ(collect([&](auto p) { return env->models->repair(ModelKind::english, p); }),
              QList<ModelDownloadState>{ModelDownloadState::ready()});
    EXPECT_EQ(CoroTest::run(env->polishModels->state()), ModelDownloadState::notDownloaded());
    EXPECT_EQ(CoroTest::run(env->polishModels->diskSize()), 0);
    CoroTest::run(env->polishModels->remove());
    EXPECT_FALSE(env->updates->automaticUpdatesEnabled());
    // Unlike most setters here, this one is remembered, and the next line reads the new value
    // back.
    env->updates->setAutomaticUpdatesEnabled(true);
    EXPECT_TRUE(env->updates->automaticUpdatesEnabled());
    env->updates->checkForUpdates();
    EXPECT_EQ(env->updates->currentVersionDisplay(), u"1.0.1 (15)"_s);
}

TEST_F(MockServicesTest, EngineEventStreamsAreNewAndFinished)
{
    const auto env = MockEnvironment::make(makeStore());
    const auto first = env->engine->events();
    const auto second = env->engine->events();
    // Compares pointers: each call to events() must hand out its own stream, so two consumers
    // never share one.
    EXPECT_NE(first, second);
    auto loop = countEvents(first);
    // The task is complete right after the call, before any event loop has run, because next() on
    // a finished stream does not suspend.
    EXPECT_TRUE(loop.isReady()) << "a router's loop over it ends at once";
    EXPECT_EQ(CoroTest::run(std::move(loop)), 0);
    EXPECT_EQ(CoroTest::run(countEvents(second)), 0);
}

TEST_F(MockServicesTest, DownloadsReportReadyButChangeNoState)
{
    const auto env = MockEnvironment::make(makeStore());
    const QList<ModelDownloadState> halfThenReady{ModelDownloadState::downloading(0.5), ModelDownloadState::ready()};
    EXPECT_EQ(collect([&](auto p) { return env->models->download(ModelKind::multilingual, LatencyPreset::turbo, p); }),
              halfThenReady);
    // The same model that just reported ready is still not downloaded. Progress is only reported,
    // so code driven by this mock must not expect state() to follow a download.
    EXPECT_EQ(CoroTest::run(env->models->state(ModelKind::multilingual)), ModelDownloadState::notDownloaded());
    EXPECT_EQ(collect([&](auto p) { return env->models->downloadBatch(ModelKind::english, p); }), halfThenReady);
    EXPECT_EQ(collect([&](auto p) { return env->polishModels->download(p); }), halfThenReady);
    EXPECT_EQ(CoroTest::run(env->polishModels->state()), ModelDownloadState::notDownloaded());
}

TEST_F(MockServicesTest, HistorySortsNewestFirstKeepsDuplicatesAndExportsTexts)
{
    MockHistoryStore history;
    const HistoryEntry monday = entryOn(2, u"Mon"_s);
    CoroTest::run(history.add(monday));
    // Wednesday is added before Tuesday, so the expected order below can only come from sorting,
    // not from the order of insertion or its reverse.
    CoroTest::run(history.add(entryOn(4, u"Wed"_s)));
    CoroTest::run(history.add(entryOn(3, u"Tue"_s)));
    QStringList order;
    for (const HistoryEntry &entry : CoroTest::run(history.all()))
        order.append(entry.text);
    EXPECT_EQ(order, (QStringList{u"Wed"_s, u"Tue"_s, u"Mon"_s}));

    CoroTest::run(history.add(monday));
    EXPECT_EQ(history.entries.size(), 4);
    // Deletion goes by id and removes every match. With Monday stored twice, four entries become
    // two.
    CoroTest::run(history.deleteEntry(monday.id));
    EXPECT_EQ(history.entries.size(), 2);
    // The export puts Tuesday before Wednesday, the opposite of all(), and joins the texts with a
    // blank line. Asking for json still gives plain text.
    EXPECT_EQ(history.exportEntries(history.entries, HistoryExportFormat::json), u"Tue\n\nWed"_s);
    EXPECT_EQ(history.exportEntries({}, HistoryExportFormat::markdown), QString());
    // Purging is inert here: both entries remain, whereas clearAll() below does empty the store.
    CoroTest::run(history.purge(1));
    EXPECT_EQ(history.entries.size(), 2);
    CoroTest::run(history.clearAll());
    EXPECT_TRUE(CoroTest::run(history.all()).isEmpty());
    // Passing true starts the store with three entries, while the default one used above starts
    // empty.
    EXPECT_EQ(MockHistoryStore(true).entries.size(), 3);
}

TEST_F(MockServicesTest, PermissionsAnswerFromTheirMap)
{
    MockPermissionsService permissions;
    EXPECT_EQ(permissions.status(PermissionKind::microphone), PermissionStatus::notDetermined);
    // A request grants the permission and records it, so the next status() call sees the change.
    // Only the requested kind changes, as accessibility shows.
    EXPECT_EQ(CoroTest::run(permissions.request(PermissionKind::microphone)), PermissionStatus::granted);
    EXPECT_EQ(permissions.status(PermissionKind::microphone), PermissionStatus::granted);
    EXPECT_EQ(permissions.status(PermissionKind::accessibility), PermissionStatus::notDetermined);
    // The callback fails the test if it is run at any point while monitoring starts, settings open
    // or monitoring stops.
    permissions.startMonitoring([] { FAIL() << "never called"; });
    permissions.openSystemSettings(PermissionKind::accessibility);
    permissions.stopMonitoring();
    // Passing true makes a kind granted without any request.
    EXPECT_EQ(MockPermissionsService(true).status(PermissionKind::inputMonitoring), PermissionStatus::granted);
}

TEST_F(MockServicesTest, ProfileResolvesFromThePresetAlone)
{
    const auto env = MockEnvironment::make(makeStore());
    // With no application and no preset, each field takes its default, which the checks below
    // spell out.
    const ResolvedDictationConfig none = env->profiles->resolveConfig({}, std::nullopt);
    EXPECT_EQ(none.model, ModelKind::english);
    EXPECT_FALSE(none.language);
    EXPECT_EQ(none.latency, LatencyPreset::balanced);
    EXPECT_EQ(none.insertMode, InsertMode::directInsert);
    EXPECT_EQ(none.polish, PolishTone::raw);
    EXPECT_EQ(none.formatting, (FormattingOptions{true, true, false, false}));
    EXPECT_EQ(none.activation, HotkeyActivationMode::holdToTalk);

    HotkeyPreset preset;
    preset.model = ModelKind::multilingual;
    preset.language = u"fr"_s;
    preset.polish = PolishTone::cleanup;
    preset.insertMode = InsertMode::both;
    preset.activation = HotkeyActivationMode::toggle;
    const ResolvedDictationConfig fromPreset = env->profiles->resolveConfig({u"org.kde.kate"_s, u"Kate"_s}, preset);
    EXPECT_EQ(fromPreset.model, ModelKind::multilingual);
    EXPECT_EQ(fromPreset.language, u"fr"_s);
    EXPECT_EQ(fromPreset.insertMode, InsertMode::both);
    EXPECT_EQ(fromPreset.polish, PolishTone::cleanup);
    EXPECT_EQ(fromPreset.activation, HotkeyActivationMode::toggle);
    // The preset sets no latency, so the default still shows through beside the overridden fields.
    EXPECT_EQ(fromPreset.latency, LatencyPreset::balanced);
}

TEST_F(MockServicesTest, TwoContainersShareTheStoreAndNothingElse)
{
    const auto store = makeStore();
    const auto a = MockEnvironment::make(store);
    const auto b = MockEnvironment::make(store);
    EXPECT_EQ(a->settings, b->settings);
    EXPECT_NE(a->engine, b->engine);
    EXPECT_NE(a->history, b->history);
    EXPECT_NE(a->updates, b->updates);
    // Every other argument is a working service from the first container, so the null engine alone
    // must cause the exception.
    EXPECT_THROW(AppEnvironment(store, nullptr, a->audio, a->vad, a->enhancer, a->insertion, a->hotkeys, a->history,
                                a->profiles, a->permissions, a->models, a->polishModels, a->updates),
                 std::invalid_argument);
}
