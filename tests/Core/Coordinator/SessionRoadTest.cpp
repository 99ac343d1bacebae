// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoordinatorFixture.h"

#include "Services/Text/LiveTextEnhancer.h"
#include "Support/LogCapture.h"

#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

using SessionRoadTest = CoordinatorFixture;

// One dictation followed from start to history entry. The enhancer adds a full stop to the
// engine's text, so "hello world." in the insertion, the last text and the history shows that all
// three take the enhanced text and not the raw one.
TEST_F(SessionRoadTest, AWholeSessionGoesFromPartialsToAHistoryEntry)
{
    insertion->front = {u"org.example.Editor"_s, u"Editor"_s};
    enhancer->transform = [](const QString &t) -> QString { return t + u'.'; };
    engine->finalText = u"hello world"_s;

    start(preset(HotkeyActivationMode::holdToTalk));
    EXPECT_EQ(coordinator->status(), DictationStatus::listening());
    EXPECT_TRUE(coordinator->isHUDVisible());
    EXPECT_FALSE(coordinator->isWarmingUp());
    EXPECT_EQ(audio->starts, 1);
    // The silence detector starts afresh with each session, so silence counted before can't end
    // this one.
    EXPECT_EQ(vad->resets, 1);

    pushBuffers(0, 3);
    engine->stream->push(TranscriptionEvent::partial(u"hello"_s));
    settle();
    EXPECT_EQ(coordinator->partialText(), u"hello"_s);
    // The clock moves only by hand, so elapsed time is exact; the same 1.5 s must turn up later as
    // the entry's duration.
    advance(1500ms);
    EXPECT_DOUBLE_EQ(coordinator->elapsed(), 1.5);

    // Opened just before the stop, because the timing line is written while the session ends.
    LogCapture log;
    stop();
    EXPECT_EQ(statuses, (QStringList{u"listening"_s, u"processing"_s, u"inserting"_s, u"idle"_s}));
    // Where the time after the release went, step by step, in one line.
    static const QRegularExpression timing(u"^Dictation timing: capture stop [0-9.]+ ms, audio drain [0-9.]+ ms, "
                                           u"final passes [0-9.]+ ms, enhance [0-9.]+ ms, refocus [0-9.]+ ms, "
                                           u"insertion [0-9.]+ ms, cue [0-9.]+ ms, total [0-9.]+ ms$"_s);
    EXPECT_EQ(log.messages().filter(timing).size(), 1) << log.messages().join(u'\n').toStdString();
    // Each buffer carries a number, and tags() reads the numbers back. 0, 1, 2 means that every
    // buffer arrived once and in order.
    EXPECT_EQ(tags(engine->fed), (QList<int>{0, 1, 2}));
    EXPECT_EQ(engine->calls, (QStringList{u"prepare"_s, u"startSession"_s, u"finishSession"_s}));
    EXPECT_EQ(insertion->inserted, QStringList{u"hello world."_s});
    EXPECT_EQ(coordinator->lastFinalText(), u"hello world."_s);
    EXPECT_TRUE(banners.isEmpty());
    EXPECT_EQ(cues(SoundEffects::completion()), 1);
    EXPECT_GE(hotkeys->clears, 1);

    ASSERT_EQ(history->entries.size(), 1);
    const HistoryEntry &entry = history->entries.first();
    EXPECT_EQ(entry.text, u"hello world."_s);
    EXPECT_EQ(entry.language, u"en-US"_s);
    EXPECT_EQ(entry.targetAppName, u"Editor"_s);
    EXPECT_EQ(entry.targetBundleID, u"org.example.Editor"_s);
    EXPECT_DOUBLE_EQ(entry.durationSeconds, 1.5);
    EXPECT_EQ(entry.wordCount, 2);
    EXPECT_FALSE(entry.audioFileName.has_value());
    EXPECT_EQ(history->purges, QList<int>{30}) << "the first entry after launch purges";

    ASSERT_EQ(enhancer->contexts.size(), 1);
    EXPECT_EQ(enhancer->contexts.first().bundleID, u"org.example.Editor"_s);

    EXPECT_TRUE(coordinator->isHUDVisible());
    // 899 ms and then 1 ms stand on both sides of the 900 ms limit, so hiding too early fails as
    // well as hiding too late.
    advance(899ms);
    EXPECT_TRUE(coordinator->isHUDVisible());
    advance(1ms);
    EXPECT_FALSE(coordinator->isHUDVisible()) << "the HUD hides 0.9 s after a normal end";
    EXPECT_DOUBLE_EQ(coordinator->elapsed(), 0);
}

// A start made while the last text is being transcribed is queued: the microphone runs at once and
// its buffers wait, but the session itself begins only when the engine is free. The counts of
// starts, stops and insertions run on through the whole test.
TEST_F(SessionRoadTest, AStartWhileTranscribingWaitsForTheTextAndOneWhilePausedDoesNothing)
{
    engine->finalText = u"first"_s;
    // The closed gate holds the engine in its finish step, which keeps the status at processing.
    // The stop is therefore launched and not awaited; it couldn't complete yet.
    engine->finishGate.close();
    start();
    launch(coordinator->stopDictation());
    ASSERT_EQ(coordinator->status(), DictationStatus::processing());
    start(); // the shortcut pressed again at once
    EXPECT_EQ(audio->starts, 2) << "the microphone listens at once";
    pushBuffers(0, 3);
    EXPECT_TRUE(banners.isEmpty());
    EXPECT_EQ(hotkeys->clears, 0);
    engine->finishGate.open();
    settle();
    EXPECT_EQ(insertion->inserted, QStringList{u"first"_s});
    EXPECT_EQ(coordinator->status(), DictationStatus::listening()) << "the queued start ran once the text was handed over";
    // Still two: the queued session goes on with the capture that is already running and doesn't
    // open it again.
    EXPECT_EQ(audio->starts, 2);
    EXPECT_EQ(hotkeys->clears, 0) << "the held shortcut of the queued start is still tracked";
    EXPECT_EQ(tags(engine->fed), (QList<int>{0, 1, 2})) << "what was said while waiting is not lost";
    engine->finalText = u"second"_s;
    stop();
    EXPECT_EQ(insertion->inserted, (QStringList{u"first"_s, u"second"_s}));

    // Released before the previous text was done: the queued session still
    // takes what was said, and ends as soon as it has started.
    engine->finishGate.close();
    start();
    launch(coordinator->stopDictation());
    start();
    // Numbers 10 and 11 keep these buffers apart from 0 to 2, as the list of fed buffers isn't
    // emptied in between.
    pushBuffers(10, 12);
    launch(coordinator->stopDictation());
    engine->finishGate.open();
    settle();
    // The two texts from before plus one for each of the two sessions here.
    EXPECT_EQ(insertion->inserted.size(), 4);
    EXPECT_EQ(tags(engine->fed), (QList<int>{0, 1, 2, 10, 11}));
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    EXPECT_EQ(audio->starts, 4);

    // A cancel withdraws it, and the microphone stops again.
    engine->finishGate.close();
    start();
    launch(coordinator->stopDictation());
    start();
    // Taken as a base, so that the check sees only the stop caused by the cancel.
    const int stops = audio->stops;
    launch(coordinator->cancelDictation());
    EXPECT_EQ(audio->stops, stops + 1);
    engine->finishGate.open();
    settle();
    // The cancel reaches only the queued start. The session that was already transcribing still
    // delivers, which is the fifth insertion.
    EXPECT_EQ(insertion->inserted.size(), 5);
    EXPECT_EQ(audio->starts, 6);

    coordinator->togglePause();
    start();
    EXPECT_EQ(coordinator->status(), DictationStatus::paused());
    // The count stands at six from the part before: a start while paused must not even open the
    // microphone.
    EXPECT_EQ(audio->starts, 6);
}

// The first start hangs in the permission request, before the status says listening. The second
// must notice it all the same, or there would be two requests and two captures.
TEST_F(SessionRoadTest, ASecondStartWhileTheFirstWaitsForThePermissionDoesNothing)
{
    permissions->microphone = PermissionStatus::notDetermined;
    permissions->requestGate.close();
    launch(coordinator->startDictation(std::nullopt));
    start();
    EXPECT_EQ(permissions->requests, 1);
    permissions->requestGate.open();
    settle();
    EXPECT_EQ(coordinator->status(), DictationStatus::listening());
    EXPECT_EQ(audio->starts, 1);
}

// Status and banner get the same text, built from a fixed sentence and the remedy of the
// permission service. The capture isn't tried at all.
TEST_F(SessionRoadTest, ADeniedMicrophoneShowsABannerAndStartsNothing)
{
    permissions->microphone = PermissionStatus::denied;
    permissions->answer = PermissionStatus::denied;
    permissions->remedyText = u"Connect a microphone."_s;
    start();
    EXPECT_EQ(permissions->requests, 1) << "a denied microphone is still asked for";
    const QString message = u"Microphone access is needed to dictate. Connect a microphone."_s;
    EXPECT_EQ(coordinator->status(), DictationStatus::error(message)) << "the status line says it can't start";
    EXPECT_EQ(banners, QStringList{message});
    EXPECT_EQ(coordinator->permissionStatuses().value(PermissionKind::microphone), PermissionStatus::denied);
    EXPECT_EQ(audio->starts, 0);
    EXPECT_FALSE(coordinator->isHUDVisible());
}

TEST_F(SessionRoadTest, AMissingModelStartsItsDownloadInstead)
{
    models->modelState = ModelDownloadState::notDownloaded();
    start();
    // The status stays idle and not error, since the download is under way and nothing is left for
    // the user to repair.
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    EXPECT_EQ(banners, QStringList{u"The English (fast) model isn't downloaded yet — downloading it now. Watch the "
                                   "progress in Settings → Language & Model and try again once it's ready."_s});
    EXPECT_EQ(models->downloads, QList<ModelKind>{ModelKind::english});
    EXPECT_EQ(coordinator->downloadStates().value(ModelKind::english), ModelDownloadState::downloading(0.5));
    EXPECT_EQ(audio->starts, 0);

    // Once the manager reports the model, the next start goes ahead.
    models->modelState = ModelDownloadState::ready();
    // Nothing tells the coordinator about the change: the start itself asks the manager again.
    start();
    EXPECT_EQ(coordinator->status(), DictationStatus::listening());
}

// The profile's language is only a wish. The English model runs with en-US even if the profile
// says "de", and the multilingual one without a language runs with "auto".
TEST_F(SessionRoadTest, TheLanguageFollowsTheModel)
{
    profiles->config.model = ModelKind::english;
    profiles->config.language = u"de"_s;
    start();
    EXPECT_EQ(coordinator->activeLanguageCode(), u"en-US"_s);
    // The first session has to end, or the next start would find one running and not read the new
    // profile.
    CoroTest::run(coordinator->cancelDictation());

    profiles->config.model = ModelKind::multilingual;
    profiles->config.language = std::nullopt;
    start();
    EXPECT_EQ(coordinator->activeLanguageCode(), u"auto"_s);
    EXPECT_EQ(coordinator->activeModel(), ModelKind::multilingual);
}

// With no other application remembered there is nothing to fall back on, so the profile lookup
// gets Quenvo itself.
TEST_F(SessionRoadTest, TheTargetIsTheLastOtherAppWhenQuenvoItselfIsInFront)
{
    insertion->front = {u"quenvo"_s, u"Quenvo"_s};
    start();
    EXPECT_EQ(profiles->targets.last(), (FrontmostApp{u"quenvo"_s, u"Quenvo"_s})) << "no other app was active";
}

// The same front window gives two results. Normally Quenvo is no target, so the text is only
// copied, the user is told and the entry has no application name; once its own field waits for
// text, the insertion is direct and silent.
TEST_F(SessionRoadTest, WithOnlyQuenvoUsedSoFarTheTextStaysOnTheClipboardAndTheUserIsTold)
{
    insertion->front = {u"quenvo"_s, u"Quenvo"_s};
    insertion->outcome = InsertionOutcome::copiedToClipboard();
    engine->finalText = u"hello world"_s;
    start();
    stop();
    EXPECT_EQ(insertion->modes, QList<InsertMode>{InsertMode::clipboard}) << "never pasted into its own window";
    EXPECT_TRUE(desktop->activated.isEmpty());
    ASSERT_EQ(banners.size(), 1);
    EXPECT_TRUE(banners.first().contains(u"your text is on the clipboard"_s)) << banners.first().toStdString();
    EXPECT_TRUE(banners.first().contains(u"Ctrl+V"_s));
    ASSERT_EQ(history->entries.size(), 1);
    EXPECT_EQ(history->entries.first().targetAppName, std::nullopt) << "Quenvo is no target";

    // Its own practice field waits for words: they go there.
    advance(6s);
    banners.clear();
    insertion->modes.clear();
    insertion->outcome = InsertionOutcome::pastedViaClipboard();
    coordinator->setOwnFieldAwaitsText(true);
    start();
    stop();
    EXPECT_EQ(insertion->modes, QList<InsertMode>{InsertMode::directInsert});
    EXPECT_TRUE(banners.isEmpty());
}

// The capture fails before a session exists, so the HUD isn't left standing as it is after an
// engine error.
TEST_F(SessionRoadTest, ACaptureStartFailureIsAnErrorWithTheErrorsText)
{
    audio->startError = AudioCaptureError::deviceInUse();
    start();
    EXPECT_EQ(coordinator->status(), DictationStatus::error(u"The microphone is in use by another app."_s));
    EXPECT_EQ(banners, QStringList{u"The microphone is in use by another app."_s});
    EXPECT_FALSE(coordinator->isHUDVisible());
}

// Each row gives an insertion outcome and everything that follows from it. A failed insertion
// still counts as a finished dictation, with cue, entry and clipboard copy, because the text isn't
// lost; a password field leaves no trace but the banner.
TEST_F(SessionRoadTest, InsertionOutcomesDecideBannerSoundAndHistory)
{
    struct Case {
        const char *name;
        InsertionOutcome outcome;
        std::optional<QString> targetName;
        QStringList banners;
        int completionCues;
        qsizetype entries;
        QStringList clipboard;
        // True unless a row says otherwise. In the last row the text is still handed to the
        // clipboard, but the banner must not promise that it can be pasted.
        bool clipboardReachable = true;
    };
    const Case cases[] = {
        {"pasted", InsertionOutcome::pastedViaClipboard(), u"Editor"_s, {}, 1, 1, {}},
        {"password field", InsertionOutcome::blockedSecureField(), u"Editor"_s,
         {u"Quenvo doesn't enter text into password fields, so nothing was inserted."_s}, 0, 0, {}},
        {"failed", InsertionOutcome::failed(u"Couldn't write to the clipboard."_s), u"Editor"_s,
         {u"Couldn't insert into Editor (Couldn't write to the clipboard.). Your text is on the clipboard — paste "
          "it with Ctrl+V."_s},
         1, 1, {u"hello world"_s}},
        {"failed without a name", InsertionOutcome::failed(u"gone"_s), std::nullopt,
         {u"Couldn't insert into that app (gone). Your text is on the clipboard — paste it with Ctrl+V."_s}, 1, 1,
         {u"hello world"_s}},
        {"failed, and no application can read the clipboard", InsertionOutcome::failed(u"no X server"_s),
         u"Editor"_s, {u"Couldn't insert into Editor (no X server)."_s}, 1, 1, {u"hello world"_s}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes collect across sessions, so each row starts with empty lists; otherwise the
        // exact counts would include the rows before.
        history->entries.clear();
        sounds->played.clear();
        desktop->clipboard.clear();
        desktop->clipboardReachable = c.clipboardReachable;
        banners.clear();
        insertion->front = {u"org.example.Editor"_s, c.targetName};
        insertion->outcome = c.outcome;
        start();
        stop();
        EXPECT_EQ(banners, c.banners) << statuses.join(u", "_s).toStdString() << " inserted " << insertion->inserted.size();
        EXPECT_EQ(cues(SoundEffects::completion()), c.completionCues);
        EXPECT_EQ(history->entries.size(), c.entries);
        EXPECT_EQ(desktop->clipboard, c.clipboard);
        EXPECT_EQ(coordinator->status(), DictationStatus::idle()) << statuses.join(u", "_s).toStdString();
        // Six seconds is a banner's life, and also longer than the HUD stays, so nothing of this
        // row reaches into the next.
        advance(6s);
    }
}

// Spaces and line breaks alone count as empty. The session then skips the inserting status, and no
// cue is played.
TEST_F(SessionRoadTest, AnEmptyResultInsertsNothing)
{
    engine->finalText = u" \n "_s;
    start();
    stop();
    EXPECT_TRUE(insertion->inserted.isEmpty());
    EXPECT_TRUE(history->entries.isEmpty());
    EXPECT_TRUE(sounds->played.isEmpty());
    EXPECT_EQ(statuses, (QStringList{u"listening"_s, u"processing"_s, u"idle"_s}));
}

// The counterpart of the empty case: white space is looked at to decide whether there is any text,
// but it must not be cut from what is delivered or recorded.
TEST_F(SessionRoadTest, ALeadingSpaceIsDeliveredAsItIs)
{
    engine->finalText = u" and more"_s;
    start();
    stop();
    EXPECT_EQ(insertion->inserted, QStringList{u" and more"_s});
    ASSERT_EQ(history->entries.size(), 1);
    EXPECT_EQ(history->entries.first().text, u" and more"_s);
}

// The exclusion concerns only the history. The text is inserted as usual, and an identifier that
// differs in case doesn't match.
TEST_F(SessionRoadTest, AnExcludedAppIsServedButNotRecorded)
{
    settings->setExcludedBundleIDs({u"org.example.Editor"_s});
    start();
    stop();
    EXPECT_EQ(insertion->inserted.size(), 1);
    EXPECT_TRUE(history->entries.isEmpty());

    settings->setExcludedBundleIDs({u"ORG.EXAMPLE.EDITOR"_s});
    start();
    stop();
    EXPECT_EQ(history->entries.size(), 1) << "the match is exact";
}

// The sessions end at 0 s, 300 s and 901 s. The first purges, the second comes too soon after it,
// and the third is past the ten minutes.
TEST_F(SessionRoadTest, HistoryPurgesAtMostEveryTenMinutes)
{
    for (int i = 0; i < 2; ++i) {
        start();
        stop();
        advance(300s);
    }
    EXPECT_EQ(history->purges.size(), 1);
    advance(301s);
    start();
    stop();
    EXPECT_EQ(history->purges.size(), 2);

    settings->setHistoryRetentionDays(0);
    // Longer than ten minutes, so only the retention of 0 can be what holds the purge back.
    advance(700s);
    start();
    stop();
    EXPECT_EQ(history->purges.size(), 2) << "a retention of 0 never purges";
}

// The entry's flag comes from the polish tone in the session's configuration.
TEST_F(SessionRoadTest, ThePolishedFlagFollowsTheConfiguration)
{
    profiles->config.polish = PolishTone::cleanup;
    start();
    stop();
    ASSERT_EQ(history->entries.size(), 1);
    EXPECT_TRUE(history->entries.first().polished);
}

// The application in front at the start is the target, even if another one is in front at the
// stop. The coordinator activates it and then looks every 50 ms. It comes up after 120 ms, so the
// look at 150 ms is the first to see it, and with 60 ms of settling the text goes in at 210 ms.
TEST_F(SessionRoadTest, RefocusWaitsForTheTargetToComeToTheFront)
{
    insertion->front = {u"org.example.Editor"_s, u"Editor"_s};
    start();
    insertion->front = {u"org.other.App"_s, u"Other"_s};
    // Declared outside the callback so that the timer handle lives on after the callback has
    // returned.
    ClockTimer raise;
    desktop->onActivate = [&](const QString &) {
        // The window manager takes three looks to bring it up.
        raise = clock.singleShot(120ms, nullptr, [this] { insertion->front = {u"org.example.Editor"_s, u"Editor"_s}; });
    };
    bool inserted = false;
    insertion->onInsert = [&] { inserted = true; };
    launch(coordinator->stopDictation());
    EXPECT_EQ(desktop->activated, QStringList{u"org.example.Editor"_s});
    EXPECT_FALSE(inserted);
    advance(150ms);
    EXPECT_FALSE(inserted) << "60 ms more after the app is in front";
    advance(60ms);
    EXPECT_TRUE(inserted);
}

// No activation handler is set, so the target doesn't come to the front. Twelve looks 50 ms apart
// make 600 ms: at 550 ms the wait is still on, at 600 ms the text goes in regardless.
TEST_F(SessionRoadTest, RefocusGivesUpAfterTwelveLooks)
{
    start();
    insertion->front = {u"org.other.App"_s, u"Other"_s};
    bool inserted = false;
    insertion->onInsert = [&] { inserted = true; };
    launch(coordinator->stopDictation());
    advance(550ms);
    EXPECT_FALSE(inserted);
    advance(50ms);
    EXPECT_TRUE(inserted) << "inserted anyway after about 600 ms";
}

// While the engine warms up, buffers wait in a queue that keeps the newest 900. Of the 901 pushed
// here, number 0 is dropped and 1 to 900 remain.
TEST_F(SessionRoadTest, TheNewest900BuffersReachTheEngineInOrder)
{
    // A model that isn't ready, with the gate closed, keeps the session in its warm-up for as long
    // as the test needs.
    engine->ready = false;
    engine->prepareGate.close();
    start();
    EXPECT_TRUE(coordinator->isWarmingUp());
    pushBuffers(0, 901);
    EXPECT_TRUE(engine->fed.isEmpty());
    engine->prepareGate.open();
    settle();
    EXPECT_FALSE(coordinator->isWarmingUp());
    QList<int> expected;
    for (int i = 1; i < 901; ++i)
        expected << i;
    EXPECT_EQ(tags(engine->fed), expected);
    EXPECT_EQ(engine->fed.size(), 1) << "what waited reaches the engine joined, in one trip";
    pushBuffers(901, 903);
    stop();
    // The 900 that waited plus numbers 901 and 902, which came after the warm-up.
    EXPECT_EQ(tags(engine->fed).size(), 902);
    EXPECT_EQ(tags(engine->fed).last(), 902);
}

// The stop closes the recording but not the session: the buffers that waited must still go to the
// engine once it is prepared, and only then is there a text to insert.
TEST_F(SessionRoadTest, AStopDuringWarmUpWaitsForTheModel)
{
    engine->prepareGate.close();
    start();
    pushBuffers(0, 5);
    launch(coordinator->stopDictation());
    EXPECT_EQ(coordinator->status(), DictationStatus::processing());
    EXPECT_TRUE(insertion->inserted.isEmpty());
    engine->prepareGate.open();
    settle();
    EXPECT_EQ(tags(engine->fed), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(insertion->inserted.size(), 1);
}

// A partial is only taken while listening, so a late one can't overwrite the text. A final text
// and a detected language are still taken while processing, since that is when they are to be
// expected.
TEST_F(SessionRoadTest, EventsOutsideListeningFollowTheirRules)
{
    engine->finishGate.close();
    start();
    launch(coordinator->stopDictation());
    engine->stream->push(TranscriptionEvent::partial(u"late partial"_s));
    settle();
    EXPECT_EQ(coordinator->partialText(), QString());
    engine->stream->push(TranscriptionEvent::final(u"final words"_s));
    engine->stream->push(TranscriptionEvent::languageDetected(u"fr"_s));
    settle();
    EXPECT_EQ(coordinator->partialText(), u"final words"_s);
    EXPECT_EQ(coordinator->detectedLanguage(), u"fr"_s);
    engine->finishGate.open();
    settle();
    ASSERT_EQ(history->entries.size(), 1);
    EXPECT_EQ(history->entries.first().language, u"fr"_s) << "the detected language is the session's";
}

// Four things are needed before silence ends a session: the settings, a toggle preset, a finished
// warm-up and a silence of at least the set length. The first three parts have 2.0 s of silence
// against a limit of 1.5 s and must go on listening all the same.
TEST_F(SessionRoadTest, AutoStopOnlyEndsToggleSessions)
{
    settings->setVadEnabled(true);
    settings->setTrailingSilenceAutoStop(true);
    settings->setTrailingSilenceSeconds(1.5);
    vad->silence = 2.0;

    start(preset(HotkeyActivationMode::holdToTalk));
    pushBuffers(0, 3);
    EXPECT_EQ(coordinator->status(), DictationStatus::listening()) << "hold sessions never stop by themselves";
    CoroTest::run(coordinator->cancelDictation());
    settle();

    start();
    pushBuffers(0, 3);
    EXPECT_EQ(coordinator->status(), DictationStatus::listening()) << "a session without a preset is hold-to-talk";
    CoroTest::run(coordinator->cancelDictation());
    settle();

    engine->prepareGate.close();
    start(preset(HotkeyActivationMode::toggle));
    pushBuffers(0, 2);
    EXPECT_EQ(coordinator->status(), DictationStatus::listening()) << "never during the warm-up";
    EXPECT_EQ(vad->processed, 2) << "though the detector is fed";
    engine->prepareGate.open();
    settle();
    // Lowered before the next buffer arrives, since the long silence from the warm-up would
    // otherwise end the session there.
    vad->silence = 1.0;
    pushBuffers(2, 3);
    EXPECT_EQ(coordinator->status(), DictationStatus::listening());
    // Exactly the limit is enough.
    vad->silence = 1.5;
    pushBuffers(3, 4);
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    EXPECT_EQ(insertion->inserted.size(), 1);
    EXPECT_GE(vad->prepares, 1);
}

// A preparation that has begun isn't broken off. The cancel waits for it, then the engine session
// is cancelled after its start, and the two buffers that waited are thrown away.
TEST_F(SessionRoadTest, CancelDuringWarmUpAbandonsTheSession)
{
    engine->prepareGate.close();
    start();
    pushBuffers(0, 2);
    launch(coordinator->cancelDictation());
    EXPECT_FALSE(engine->calls.contains(u"cancelSession"_s)) << "the preparation is awaited first";
    engine->prepareGate.open();
    settle();
    EXPECT_EQ(engine->calls, (QStringList{u"prepare"_s, u"startSession"_s, u"cancelSession"_s}));
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    EXPECT_FALSE(coordinator->isWarmingUp());
    EXPECT_TRUE(engine->fed.isEmpty());
    EXPECT_EQ(cues(SoundEffects::cancel()), 1);
    EXPECT_TRUE(banners.isEmpty()) << "a cancelled preparation raises no banner";
    advance(900ms);
    EXPECT_FALSE(coordinator->isHUDVisible());
}

// The error is only raised once the gate opens, when the session is already cancelled. It belongs
// to nothing the user still wants, so neither banner nor error status may come of it.
TEST_F(SessionRoadTest, ACancelledPreparationThatFailsRaisesNoBanner)
{
    engine->prepareGate.close();
    engine->prepareError = EngineError::loadFailed(u"broken"_s);
    start();
    launch(coordinator->cancelDictation());
    engine->prepareGate.open();
    settle();
    EXPECT_TRUE(banners.isEmpty());
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
}

// After the stop it is too late to cancel: the call returns at once, plays no cue and the text is
// still inserted.
TEST_F(SessionRoadTest, CancelWhileProcessingDoesNothing)
{
    engine->finishGate.close();
    start();
    launch(coordinator->stopDictation());
    CoroTest::run(coordinator->cancelDictation());
    EXPECT_EQ(coordinator->status(), DictationStatus::processing());
    EXPECT_TRUE(sounds->played.isEmpty());
    engine->finishGate.open();
    settle();
    EXPECT_EQ(insertion->inserted.size(), 1);
}

// Pausing doesn't act alike everywhere. Without a session it takes effect at once, a listening or
// warming session is cancelled first, and one that is already processing may deliver before the
// pause shows.
TEST_F(SessionRoadTest, PauseInEachState)
{
    // Idle: paused at once, and back.
    coordinator->togglePause();
    EXPECT_EQ(coordinator->status(), DictationStatus::paused());
    EXPECT_TRUE(coordinator->isPaused());
    coordinator->togglePause();
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    EXPECT_FALSE(coordinator->isPaused());

    // Listening: the session is abandoned first.
    start();
    coordinator->togglePause();
    // The cancel is asynchronous, so the paused status only shows after it has run.
    settle();
    EXPECT_EQ(coordinator->status(), DictationStatus::paused());
    EXPECT_EQ(cues(SoundEffects::cancel()), 1);
    EXPECT_TRUE(engine->calls.contains(u"cancelSession"_s));
    coordinator->togglePause();

    // Warming up: the same, once the preparation is over.
    engine->prepareGate.close();
    start();
    coordinator->togglePause();
    // The cancel is still waiting for the preparation, and the pause has to wait with it.
    EXPECT_NE(coordinator->status(), DictationStatus::paused());
    engine->prepareGate.open();
    settle();
    EXPECT_EQ(coordinator->status(), DictationStatus::paused());
    coordinator->togglePause();

    // Error: paused at once.
    audio->startError = AudioCaptureError::noInputDevice();
    start();
    coordinator->togglePause();
    EXPECT_EQ(coordinator->status(), DictationStatus::paused());
    coordinator->togglePause();
    audio->startError.reset();

    // Processing: the session delivers, and ends showing the pause.
    engine->finishGate.close();
    start();
    launch(coordinator->stopDictation());
    // Pressed while the engine is finishing: the wish is remembered, and the session must look at
    // it when it picks its final status.
    coordinator->togglePause();
    engine->finishGate.open();
    settle();
    EXPECT_EQ(insertion->inserted.size(), 1);
    EXPECT_EQ(coordinator->status(), DictationStatus::paused()) << "not left showing inserting";
    EXPECT_TRUE(coordinator->isPaused());
}

// What an engine error does depends on the state. It ends a listening session, cancels the
// engine's side and stops the capture; while idle it changes no status.
TEST_F(SessionRoadTest, AnEngineErrorWhileListeningFailsTheSession)
{
    start();
    engine->stream->push(TranscriptionEvent::error(u"decoder crashed"_s));
    settle();
    const QString message = u"Transcription error: decoder crashed"_s;
    EXPECT_EQ(coordinator->status(), DictationStatus::error(message));
    EXPECT_EQ(banners, QStringList{message});
    EXPECT_TRUE(engine->calls.contains(u"cancelSession"_s));
    EXPECT_GE(audio->stops, 1);
    // 3900 ms and 100 ms make the 4 s that the HUD stays after an error, against 0.9 s after a
    // normal end.
    advance(3900ms);
    EXPECT_TRUE(coordinator->isHUDVisible());
    advance(100ms);
    EXPECT_FALSE(coordinator->isHUDVisible()) << "4 s after an error";
    EXPECT_EQ(coordinator->status(), DictationStatus::error(message)) << "the error status stays";

    // While idle the same event only shows the banner.
    start();
    // Starting and cancelling brings the status from error back to idle, so the event below meets
    // a coordinator at rest.
    CoroTest::run(coordinator->cancelDictation());
    settle();
    statuses.clear();
    engine->stream->push(TranscriptionEvent::error(u"late"_s));
    settle();
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(coordinator->errorBanner(), u"Transcription error: late"_s);
}

// The failure stream is listened to all the time, so the coordinator has to decide by its own
// state whether an interruption matters.
TEST_F(SessionRoadTest, CaptureInterruptionsFailOnlyASession)
{
    audio->failureStream->push(AudioCaptureError::interrupted(u"unplugged"_s));
    settle();
    EXPECT_TRUE(banners.isEmpty()) << "ignored while idle and not testing";

    start();
    audio->failureStream->push(AudioCaptureError::interrupted(u"unplugged"_s));
    settle();
    EXPECT_EQ(coordinator->status(), DictationStatus::error(u"The microphone stopped unexpectedly (unplugged). Check "
                                                            "your input device and try again."_s));
}

// The message is put together in layers: which model failed, then the engine's own text with its
// reason. The stop that follows finds no session, so the engine's finish isn't called.
TEST_F(SessionRoadTest, APreparationFailureEndsInAnErrorAndAStopInsertsNothing)
{
    engine->prepareError = EngineError::loadFailed(u"missing file"_s);
    start();
    const QString message = u"Couldn't prepare the English (fast) model: Couldn't load the model: missing file"_s;
    EXPECT_EQ(coordinator->status(), DictationStatus::error(message));
    stop();
    EXPECT_TRUE(insertion->inserted.isEmpty());
    EXPECT_FALSE(engine->calls.contains(u"finishSession"_s));
}

// When the engine can't give a final text, the last partial is the best there is. It goes to the
// clipboard and the message says so, but it isn't recorded as a dictation.
TEST_F(SessionRoadTest, AFinishFailureKeepsTheShownTextOnTheClipboard)
{
    engine->finishError = EngineError::notPrepared();
    start();
    engine->stream->push(TranscriptionEvent::partial(u"almost there"_s));
    settle();
    stop();
    EXPECT_EQ(desktop->clipboard, QStringList{u"almost there"_s});
    const QString message = u"Transcription failed: The transcription engine isn't ready. The text shown so far is "
                            "on the clipboard — paste it with Ctrl+V."_s;
    EXPECT_EQ(coordinator->status(), DictationStatus::error(message));
    EXPECT_TRUE(history->entries.isEmpty());

    // Without live text the banner is the plain one.
    start();
    stop();
    EXPECT_EQ(coordinator->errorBanner(), u"Transcription failed: The transcription engine isn't ready."_s);
    // finishError is still set, so the second session fails too. The one clipboard entry is from
    // the first; with no live text nothing may be copied.
    EXPECT_EQ(desktop->clipboard.size(), 1);
}

// A start is held at the question whether the engine is ready, when the status already says
// listening. If the session ends meanwhile, the start must see this on waking up, or it would
// begin a preparation, a ticker and a HUD for a session that is gone.
TEST_F(SessionRoadTest, AStopDuringTheReadinessQueryLeavesNoSessionHalfAlive)
{
    engine->readyGate.close();
    launch(coordinator->startDictation(std::nullopt));
    ASSERT_EQ(coordinator->status(), DictationStatus::listening());
    // This stop completes although the readiness query is still waiting: it doesn't depend on the
    // start getting any further.
    stop();
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    engine->readyGate.open();
    settle();
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    EXPECT_FALSE(coordinator->isHUDVisible());
    EXPECT_FALSE(engine->calls.contains(u"prepare"_s)) << "no preparation for an ended session";
    advance(1s);
    EXPECT_DOUBLE_EQ(coordinator->elapsed(), 0) << "no ticker either";

    // The same for a cancel; and the next session starts normally.
    engine->readyGate.close();
    launch(coordinator->startDictation(std::nullopt));
    CoroTest::run(coordinator->cancelDictation());
    engine->readyGate.open();
    settle();
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    EXPECT_FALSE(engine->calls.contains(u"prepare"_s));
    // Shows that the two abandoned starts left no mark that would block a new one.
    start();
    EXPECT_EQ(coordinator->status(), DictationStatus::listening());
    EXPECT_TRUE(coordinator->isHUDVisible());
}

// With no queued session to take them, buffers 2 and 3 belong to nobody, even though the engine is
// still finishing when they arrive.
TEST_F(SessionRoadTest, LateBuffersAfterAStopAreDropped)
{
    engine->finishGate.close();
    start();
    pushBuffers(0, 2);
    launch(coordinator->stopDictation());
    pushBuffers(2, 4);
    engine->finishGate.open();
    settle();
    EXPECT_EQ(tags(engine->fed), (QList<int>{0, 1}));
}

} // namespace

// The paste is slower than the engine, so a new session may run while an older text still waits.
// Texts are handed over strictly one after the other; otherwise "second" could land before
// "first".
TEST_F(SessionRoadTest, ASessionStartsWhileThePreviousTextWaitsToBePastedAndBothLandInOrder)
{
    insertion->gate.close(); // the paste waits for the shortcut's keys to come up
    engine->finalText = u"first"_s;
    start();
    launch(coordinator->stopDictation());
    // The engine is done and only the paste is held up. At this point a new start isn't queued as
    // it is during processing, but listens straight away.
    ASSERT_EQ(coordinator->status(), DictationStatus::inserting());
    start();
    ASSERT_EQ(coordinator->status(), DictationStatus::listening());
    engine->finalText = u"second"_s;
    launch(coordinator->stopDictation());
    EXPECT_EQ(insertion->inserted, QStringList{u"first"_s}) << "the second waits for the first";
    insertion->gate.open();
    settle();
    EXPECT_EQ(insertion->inserted, (QStringList{u"first"_s, u"second"_s}));
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    ASSERT_EQ(history->entries.size(), 2);
    EXPECT_EQ(history->entries.first().text, u"first"_s);
}

// The polishing flag needs a tone in the profile, a polish model that is ready and a language the
// rule accepts. English passes and "de" doesn't, with everything else equal.
TEST_F(SessionRoadTest, PolishingIsAnnouncedOnlyForALanguageThePolishAccepts)
{
    coordinator->setPolishLanguageRule(&LiveTextEnhancer::languageAllowsPolish);
    polishModels->modelState = ModelDownloadState::ready();
    // The coordinator keeps its own copy of the model's state, so the fake's new state has to be
    // fetched before it counts.
    CoroTest::run(coordinator->refreshPolishModelState());
    profiles->config.polish = PolishTone::cleanup;
    struct Case {
        ModelKind model;
        std::optional<QString> language;
        bool polishing;
    } cases[] = {
        {ModelKind::english, std::nullopt, true}, // "en-US"
        {ModelKind::multilingual, u"de"_s, false},
    };
    for (const Case &c : cases) {
        profiles->config.model = c.model;
        profiles->config.language = c.language;
        // Left empty if the enhancer isn't called at all, which then fails in both rows and can't
        // pass for a false.
        std::optional<bool> seen;
        // The flag is only up while the text is being enhanced, so it has to be read from inside
        // the enhancer.
        enhancer->transform = [&](const QString &text) {
            seen = coordinator->isPolishing();
            return text;
        };
        start();
        stop();
        EXPECT_EQ(seen, c.polishing) << int(c.model);
        EXPECT_FALSE(coordinator->isPolishing()) << "over once the text is enhanced";
    }
}
