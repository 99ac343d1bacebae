// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Support/CoroTest.h"
#include "Support/FakeHotkeyService.h"
#include "Support/FakeModelManager.h"
#include "Support/FakePermissionsService.h"
#include "Support/MockAppContext.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

/// A model manager whose download reports a first fraction, then takes ten
/// seconds of the test's virtual time before it is ready.
class SlowModelManager : public FakeModelManager
{
public:
    QCoro::Task<> download(ModelKind kind, LatencyPreset, ProgressHandler progress) override
    {
        downloads.append(kind);
        progress(ModelDownloadState::downloading(0.4));
        co_await clock->sleep(std::chrono::seconds(10));
        states.insert(kind, ModelDownloadState::ready());
        progress(ModelDownloadState::ready());
    }
    Clock *clock = nullptr;
};

/// Permissions whose requests take `delay` of the test's virtual time.
class SlowPermissionsService : public FakePermissionsService
{
public:
    QCoro::Task<PermissionStatus> request(PermissionKind kind) override
    {
        if (delay.count() > 0)
            co_await clock->sleep(delay);
        co_return co_await FakePermissionsService::request(kind);
    }
    std::chrono::milliseconds delay{0};
    Clock *clock = nullptr;
};

/// The running application as the onboarding steps see it: a coordinator
/// over inert services, except for the permissions and the speech models,
/// which the tests script.
class OnboardingFixture : public ::testing::Test
{
protected:
    OnboardingFixture()
    {
        models->clock = &app.clock;
        permissions->clock = &app.clock;
    }

    AppCoordinator &coordinator() { return app.coordinator(); }
    SettingsStore &settings() { return app.settings(); }

    /// Records `status` for `kind` as the permission monitor would.
    void grant(PermissionKind kind, PermissionStatus status)
    {
        permissions->canned.insert(kind, status);
        coordinator().refreshPermissions();
    }

    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    std::shared_ptr<SlowPermissionsService> permissions = std::make_shared<SlowPermissionsService>();
    std::shared_ptr<SlowModelManager> models = std::make_shared<SlowModelManager>();
    std::shared_ptr<FakeHotkeyService> hotkeys = std::make_shared<FakeHotkeyService>();
    MockAppContext app{[this](std::shared_ptr<SettingsStore> store) {
        const auto mocks = MockEnvironment::make(store);
        return std::make_shared<AppEnvironment>(store, mocks->engine, mocks->audio, mocks->vad, mocks->enhancer,
                                                mocks->insertion, hotkeys, mocks->history, mocks->profiles,
                                                permissions, models, mocks->polishModels, mocks->updates);
    }};
};
