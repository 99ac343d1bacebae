// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/UpdateServiceProtocol.h"

/// An inert update service at version "1.0.1 (15)"; checks do nothing.
/// Both flags start false.
class MockUpdateService : public UpdateServiceProtocol
{
public:
    bool automaticUpdatesEnabled() const override { return m_automaticUpdatesEnabled; }
    void setAutomaticUpdatesEnabled(bool enabled) override;
    bool canCheckForUpdates() const override { return m_canCheckForUpdates; }
    void checkForUpdates() override;
    QString currentVersionDisplay() const override;

private:
    bool m_automaticUpdatesEnabled = false;
    bool m_canCheckForUpdates = false;
};
