// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Mocks/MockHotkeyService.h"

#include <QList>

/// A scriptable shortcut service: tests fire the stored handlers by hand
/// (from any thread they like) and see the bindings and recording state.
/// start() throws `startError` when set, and isActive() is true only after a
/// successful start().
class FakeHotkeyService : public MockHotkeyService
{
public:
    void updateBindings(QList<HotkeyPreset> presets, KeyCombo cancel) override;
    void start() override;
    void stop() override { active = false; }
    void clearActiveState() override { ++clearCount; }
    bool isActive() const override { return active; }
    void beginRecording(RecordingHandler handler) override { recording = std::move(handler); }
    void endRecording() override { recording = {}; }

    /// Calls the activation, deactivation or cancel handler, when set.
    void activate(const HotkeyPreset &preset);
    void deactivate(const HotkeyPreset &preset);
    void cancel();
    /// Makes `combos` the taken ones and calls the availability handler.
    void setTaken(QList<KeyCombo> combos);
    QList<KeyCombo> unavailableCombos() const override { return taken; }

    /// Thrown by start() when set.
    std::optional<HotkeyError> startError;
    bool active = false;
    /// The last bindings handed in.
    QList<HotkeyPreset> presets;
    KeyCombo cancelCombo;
    int bindingUpdates = 0;
    int clearCount = 0;
    /// The recording handler while recording.
    RecordingHandler recording;
    /// The combinations reported as taken.
    QList<KeyCombo> taken;
};
