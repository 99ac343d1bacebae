// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CoordinatorFakes.h"
#include "Support/CoroTest.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/CueSound.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Runtime/VirtualClock.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/SoundEffects.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// Readable failure messages for the texts the tests compare.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

/// A coordinator over scripted fakes and a virtual clock, with its routers
/// running and every status it passes through recorded.
class CoordinatorFixture : public ::testing::Test
{
protected:
    // Sets the options the sessions depend on explicitly, so tests don't rest on the store's
    // defaults, then wires the coordinator to the fakes and starts listening to it.
    CoordinatorFixture()
    {
        // An INI file in the temporary folder keeps the tests away from the user's own settings.
        settings = std::make_shared<SettingsStore>(
            std::make_unique<QSettings>(dir.filePath(u"settings.conf"_s), QSettings::IniFormat));
        settings->setSoundsEnabled(true);
        settings->setKeepAudioForDebug(false);
        settings->setHistoryEnabled(true);
        settings->setHistoryRetentionDays(30);
        settings->setVadEnabled(false);
        env = std::make_shared<AppEnvironment>(settings, engine, audio, vad, enhancer, insertion, hotkeys, history,
                                               profiles, permissions, models, polishModels, updates);
        coordinator = std::make_unique<AppCoordinator>(env, clock, desktop);
        coordinator->startStreamRouters();
        QObject::connect(coordinator.get(), &AppCoordinator::statusChanged, coordinator.get(),
                         [this] { statuses << describe(coordinator->status()); });
        QObject::connect(coordinator.get(), &AppCoordinator::errorBannerChanged, coordinator.get(),
                         [this] { banners << coordinator->errorBanner().value_or(u"<none>"_s); });
        CueSound::setOutput(sounds);
    }
    ~CoordinatorFixture() override
    {
        // Services end their streams when they go; the routers then end too.
        engine->stream->finish();
        audio->bufferStream->finish();
        audio->levelStream->finish();
        audio->failureStream->finish();
        audio->deviceStream->finish();
        // Members are destroyed only after this body, so the routers get to end while the
        // coordinator and the fakes still exist.
        settle();
        // The output is set on the class, not on an object, so it would otherwise carry over into
        // the next test.
        CueSound::setOutput(nullptr);
    }

    static QString describe(const DictationStatus &status)
    {
        // Indexed by the numeric value of the kind, so the order must match the enum, and a new
        // kind needs a name here.
        static const char *const names[] = {"idle", "listening", "processing", "inserting", "paused", "error"};
        QString name = QString::fromLatin1(names[int(status.kind)]);
        if (status.kind == DictationStatus::Kind::error)
            name += u": "_s + status.message;
        return name;
    }

    /// Lets queued resumptions and stream deliveries run.
    static void settle()
    {
        // One resumption may queue the next, so a single pass is not enough. The number is fixed:
        // a chain that needs more than 30 passes is still unfinished on return.
        for (int i = 0; i < 30; ++i)
            QCoreApplication::processEvents();
    }

    /// Moves virtual time and lets what it woke run.
    void advance(Clock::Duration by)
    {
        clock.advance(by);
        settle();
    }

    void start(std::optional<HotkeyPreset> preset = std::nullopt)
    {
        // Waits for the whole call, so a test that holds it at a closed gate uses launch()
        // instead.
        CoroTest::run(coordinator->startDictation(preset));
        settle();
    }
    void stop()
    {
        CoroTest::run(coordinator->stopDictation());
        settle();
    }
    /// Starts a coroutine that the test does not wait for (it may block at a gate).
    template<typename T>
    static void launch(QCoro::Task<T> task)
    {
        Tasks::detach(std::move(task), u"test"_s);
        settle();
    }

    /// A buffer whose first sample carries `tag`, so tests can follow it.
    static AudioBuffer buffer(int tag, int frames = 160)
    {
        AudioBuffer b;
        b.sampleRate = 16000;
        b.channels = 1;
        // The filler 0.25 is what tags() skips, and a whole number never equals it. `frames` must
        // be at least 1, to leave room for the tag.
        b.samples = QList<float>(frames, 0.25f);
        b.samples[0] = float(tag);
        return b;
    }
    void pushBuffers(int from, int to)
    {
        // The end is excluded: pushBuffers(0, 3) sends tags 0, 1 and 2, all queued before any is
        // handled.
        for (int i = from; i < to; ++i)
            audio->bufferStream->push(buffer(i));
        settle();
    }
    // The tags of the buffers fed, in order, wherever the road joined them.
    static QList<int> tags(const QList<AudioBuffer> &buffers)
    {
        QList<int> out;
        for (const auto &b : buffers)
            for (float sample : b.samples)
                if (sample != 0.25f)
                    out << int(sample);
        return out;
    }
    // Compares whole WAV contents, so two cues with identical bytes would be counted together.
    int cues(CueSound *sound) const { return int(sounds->played.count(sound->wav())); }

    static HotkeyPreset preset(HotkeyActivationMode mode)
    {
        HotkeyPreset p;
        p.activation = mode;
        return p;
    }

    // Declared first and so destroyed last: the folder outlasts the settings store that writes
    // into it.
    QTemporaryDir dir;
    VirtualClock clock;
    std::shared_ptr<SettingsStore> settings;
    // The fakes are held by their concrete types, so a test scripts the very objects the
    // environment hands to the coordinator.
    std::shared_ptr<FakeEngine> engine = std::make_shared<FakeEngine>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    std::shared_ptr<FakeVad> vad = std::make_shared<FakeVad>();
    std::shared_ptr<FakeEnhancer> enhancer = std::make_shared<FakeEnhancer>();
    std::shared_ptr<FakeInsertion> insertion = std::make_shared<FakeInsertion>();
    std::shared_ptr<FakeHotkeys> hotkeys = std::make_shared<FakeHotkeys>();
    std::shared_ptr<FakeHistory> history = std::make_shared<FakeHistory>();
    std::shared_ptr<FakeProfiles> profiles = std::make_shared<FakeProfiles>();
    std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    std::shared_ptr<FakeModels> models = std::make_shared<FakeModels>();
    std::shared_ptr<FakePolishModels> polishModels = std::make_shared<FakePolishModels>();
    std::shared_ptr<FakeUpdates> updates = std::make_shared<FakeUpdates>();
    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
    std::shared_ptr<FakeSoundOutput> sounds = std::make_shared<FakeSoundOutput>();
    std::shared_ptr<AppEnvironment> env;
    std::unique_ptr<AppCoordinator> coordinator;
    QStringList statuses;
    QStringList banners;
};
