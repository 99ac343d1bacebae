// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHotkeyService.h"

// Stores what callers hand in and passes events fired by the test straight to the registered
// handlers, on the calling thread.
void FakeHotkeyService::updateBindings(QList<HotkeyPreset> newPresets, KeyCombo cancel)
{
    presets = std::move(newPresets);
    cancelCombo = cancel;
    ++bindingUpdates;
}

void FakeHotkeyService::start()
{
    // A throw here leaves `active` as it was.
    if (startError)
        throw *startError;
    active = true;
}

void FakeHotkeyService::activate(const HotkeyPreset &preset)
{
    // The local copy keeps the handler alive while it runs, even if it replaces the stored one.
    if (const auto handler = onActivate())
        handler(preset);
}

void FakeHotkeyService::deactivate(const HotkeyPreset &preset)
{
    if (const auto handler = onDeactivate())
        handler(preset);
}

void FakeHotkeyService::cancel()
{
    if (const auto handler = onCancel())
        handler();
}

void FakeHotkeyService::setTaken(QList<KeyCombo> combos)
{
    // Stored first, so a handler that asks unavailableCombos() sees the new list.
    taken = std::move(combos);
    if (m_onAvailabilityChanged)
        m_onAvailabilityChanged();
}
