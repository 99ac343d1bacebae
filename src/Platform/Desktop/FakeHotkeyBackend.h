// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/HotkeyBackend.h"

#include <memory>

/// A keyboard for the logic tests: events are sent by the test on its own
/// thread; the backend remembers grabs and capture.
class FakeHotkeyBackend final : public HotkeyBackend
{
public:
    /// What the test sees and controls; shared so it outlives the backend.
    struct State {
        bool installFails = false;
        QList<KeyCombo> taken; ///< combinations "another client" holds
        bool installed = false;
        int installCount = 0;
        QList<KeyCombo> grabs;
        int grabTries = 0; ///< calls of setGrabs()
        bool capturing = false;
        EventHandler handler;
    };

    explicit FakeHotkeyBackend(std::shared_ptr<State> state)
        : m_state(std::move(state))
    {
    }

    bool install(EventHandler handler, QString *error) override
    {
        if (m_state->installFails) {
            *error = QStringLiteral("no display");
            return false;
        }
        m_state->installed = true;
        ++m_state->installCount;
        m_state->handler = std::move(handler);
        return true;
    }
    void uninstall() override
    {
        m_state->installed = false;
        m_state->capturing = false;
        m_state->grabs.clear();
        m_state->handler = nullptr;
    }
    bool isInstalled() const override { return m_state->installed; }
    QList<KeyCombo> setGrabs(const QList<KeyCombo> &combos) override
    {
        QList<KeyCombo> failed;
        ++m_state->grabTries;
        m_state->grabs.clear();
        for (const KeyCombo &combo : combos)
            (m_state->taken.contains(combo) ? failed : m_state->grabs).append(combo);
        return failed;
    }
    bool setCaptureAll(bool on) override
    {
        m_state->capturing = on;
        return true;
    }

private:
    std::shared_ptr<State> m_state;
};
