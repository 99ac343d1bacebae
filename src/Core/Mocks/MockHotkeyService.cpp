// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockHotkeyService.h"

// Moves each handler into its member in place of the earlier one, so setting an empty handler
// clears it. The remaining calls have empty bodies and need no order.
void MockHotkeyService::setOnActivate(PresetHandler handler)
{
    m_onActivate = std::move(handler);
}

void MockHotkeyService::setOnDeactivate(PresetHandler handler)
{
    m_onDeactivate = std::move(handler);
}

void MockHotkeyService::setOnCancel(CancelHandler handler)
{
    m_onCancel = std::move(handler);
}

void MockHotkeyService::updateBindings(QList<HotkeyPreset>, KeyCombo)
{
}

void MockHotkeyService::start()
{
}

void MockHotkeyService::stop()
{
}

void MockHotkeyService::clearActiveState()
{
}

bool MockHotkeyService::isActive() const
{
    // Constant, so stop() and clearActiveState() do not change the answer.
    return true;
}

void MockHotkeyService::beginRecording(RecordingHandler)
{
}

void MockHotkeyService::endRecording()
{
}
