// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Support/CoroTest.h"
#include "Support/FakeAudioCaptureService.h"
#include "Support/FakeHistoryStore.h"
#include "Support/FakeHotkeyService.h"
#include "Support/FakeInsertionService.h"
#include "Support/FakeModelManager.h"
#include "Support/FakePermissionsService.h"
#include "Support/FakeTextEnhancer.h"
#include "Support/FakeTranscriptionEngine.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockPolishModelManager.h"
#include "Core/Mocks/MockProfileService.h"
#include "Core/Mocks/MockUpdateService.h"
#include "Core/Mocks/MockVADService.h"
#include "Core/Runtime/VirtualClock.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

/// A coordinator over the test fakes, in a US English locale, with helpers to
/// put it in the states the home page reads.
class HomeFixture : public ::testing::Test
{
protected:
    HomeFixture()
    {
        // The default locale belongs to the whole process, so it is set before the coordinator is
        // built and put back by the destructor.
        QLocale::setDefault(QLocale(u"en_US"_s));
        settings = std::make_shared<SettingsStore>(
            std::make_unique<QSettings>(dir.filePath(u"settings.conf"_s), QSettings::IniFormat));
        // Both options are turned off before the coordinator exists, so it is built on settings
        // that already hold these values.
        settings->setSoundsEnabled(false);
        settings->setVadEnabled(false);
        env = std::make_shared<AppEnvironment>(settings, engine, audio, std::make_shared<MockVADService>(),
                                               std::make_shared<FakeTextEnhancer>(), insertion, hotkeys, history,
                                               std::make_shared<MockProfileService>(), permissions, models,
                                               std::make_shared<MockPolishModelManager>(),
                                               std::make_shared<MockUpdateService>());
        coordinator = std::make_unique<AppCoordinator>(env, clock);
        // Settings, services and clock are all in place by now, so the routers can start. Values
        // the fakes push, such as audio levels, are then delivered during settle().
        coordinator->startStreamRouters();
    }
    ~HomeFixture() override
    {
        // A read that is still held would leave its caller suspended through the teardown, so each
        // one is released first. The loop relies on releaseRead() lowering the count.
        while (history->heldReads() > 0)
            history->releaseRead();
        // The coordinator goes while the environment, fakes and clock still exist, since members
        // are destroyed only after this body. The settle() that follows lets work already queued
        // finish against live objects.
        coordinator.reset();
        settle();
        QLocale::setDefault(savedLocale);
    }

    /// Lets queued resumptions and stream deliveries run.
    static void settle()
    {
        // One handler can queue the next, so a single pass may stop halfway along a chain. The
        // count bounds the work: a chain that needs more than 30 passes is not finished on return.
        for (int i = 0; i < 30; ++i)
            QCoreApplication::processEvents();
    }

    /// Grants or refuses the two permissions the page cares about and has the
    /// coordinator read them.
    void setPermissions(PermissionStatus microphone, PermissionStatus accessibility)
    {
        permissions->canned[PermissionKind::microphone] = microphone;
        permissions->canned[PermissionKind::accessibility] = accessibility;
        // Input monitoring is refused in every case, even by makeReadyToDictate(), so the sessions
        // these tests start do without it.
        permissions->canned[PermissionKind::inputMonitoring] = PermissionStatus::denied;
        // The canned answers reach the coordinator only when it reads them, so the refresh has to
        // come last.
        coordinator->refreshPermissions();
    }
    void setModelState(ModelKind kind, const ModelDownloadState &state)
    {
        models->states[kind] = state;
        CoroTest::run(coordinator->refreshDownloadStates());
    }
    /// Everything a session needs to start.
    void makeReadyToDictate()
    {
        setPermissions(PermissionStatus::granted, PermissionStatus::granted);
        setModelState(ModelKind::english, ModelDownloadState::ready());
    }

    /// An entry `minutesAgo` minutes before a fixed moment.
    static HistoryEntry entry(const QString &text, int minutesAgo, ModelKind model = ModelKind::english)
    {
        // With a fixed base, entries do not depend on the day the tests run: `minutesAgo` 90 gives
        // 14:00 UTC on the same date, and a larger value gives an older entry.
        const QDateTime base(QDate(2025, 3, 14), QTime(15, 30), Qt::UTC);
        return HistoryEntry::make(
            {.date = base.addSecs(-60 * minutesAgo), .text = text, .modelKind = model, .durationSeconds = 2.0});
    }

    // Declared first and so destroyed last, which keeps the directory in place while the settings
    // file inside it is in use.
    QTemporaryDir dir;
    // Filled before the constructor body changes the default, so it holds the locale that was in
    // force before the test.
    const QLocale savedLocale;
    VirtualClock clock;
    std::shared_ptr<SettingsStore> settings;
    // The fakes are held by their own types so that tests can set canned results and read recorded
    // calls. The environment shares these same objects.
    std::shared_ptr<FakeTranscriptionEngine> engine = std::make_shared<FakeTranscriptionEngine>();
    std::shared_ptr<FakeAudioCaptureService> audio = std::make_shared<FakeAudioCaptureService>();
    std::shared_ptr<FakeInsertionService> insertion = std::make_shared<FakeInsertionService>();
    std::shared_ptr<FakeHotkeyService> hotkeys = std::make_shared<FakeHotkeyService>();
    std::shared_ptr<FakeHistoryStore> history = std::make_shared<FakeHistoryStore>();
    std::shared_ptr<FakePermissionsService> permissions = std::make_shared<FakePermissionsService>();
    std::shared_ptr<FakeModelManager> models = std::make_shared<FakeModelManager>();
    std::shared_ptr<AppEnvironment> env;
    std::unique_ptr<AppCoordinator> coordinator;
};
