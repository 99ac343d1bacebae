// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/HotkeyServiceProtocol.h"

/// An inert shortcut service: always "active", keeps the handlers it is
/// given but never calls them, never delivers a recorded key and never
/// reports a taken combination. Starts without handlers.
class MockHotkeyService : public HotkeyServiceProtocol
{
public:
    PresetHandler onActivate() const override { return m_onActivate; }
    void setOnActivate(PresetHandler handler) override;
    PresetHandler onDeactivate() const override { return m_onDeactivate; }
    void setOnDeactivate(PresetHandler handler) override;
    CancelHandler onCancel() const override { return m_onCancel; }
    void setOnCancel(CancelHandler handler) override;
    void updateBindings(QList<HotkeyPreset> presets, KeyCombo cancel) override;
    void start() override;
    void stop() override;
    void clearActiveState() override;
    bool isActive() const override;
    void beginRecording(RecordingHandler handler) override;
    void endRecording() override;
    /// Always empty.
    QList<KeyCombo> unavailableCombos() const override { return {}; }
    void setOnAvailabilityChanged(AvailabilityHandler handler) override { m_onAvailabilityChanged = std::move(handler); }

protected:
    AvailabilityHandler m_onAvailabilityChanged;

private:
    PresetHandler m_onActivate;
    PresetHandler m_onDeactivate;
    CancelHandler m_onCancel;
};
