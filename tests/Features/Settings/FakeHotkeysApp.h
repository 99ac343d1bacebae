// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/AppEnvironment.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Support/FakeHotkeyService.h"
#include "Support/MockAppContext.h"

/// The running application as the Hotkeys page sees it: the inert stand-ins
/// with a scriptable shortcut service whose key watch runs.
struct FakeHotkeysApp {
    FakeHotkeysApp() { hotkeys->active = true; }

    std::shared_ptr<FakeHotkeyService> hotkeys = std::make_shared<FakeHotkeyService>();
    MockAppContext app{[this](std::shared_ptr<SettingsStore> store) {
        const auto m = MockEnvironment::make(std::move(store));
        return std::make_shared<AppEnvironment>(m->settings, m->engine, m->audio, m->vad, m->enhancer, m->insertion,
                                                hotkeys, m->history, m->profiles, m->permissions, m->models,
                                                m->polishModels, m->updates);
    }};
};
