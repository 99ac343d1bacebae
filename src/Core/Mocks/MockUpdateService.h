// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/UpdateServiceProtocol.h"

/// An inert update service at version "1.0.1 (15)" with a release feed;
/// checks do nothing. Both switches start false.
class MockUpdateService : public UpdateServiceProtocol
{
public:
    bool automaticUpdatesEnabled() const override { return m_automaticUpdatesEnabled; }
    void setAutomaticUpdatesEnabled(bool enabled) override;
    bool hasReleaseFeed() const override { return m_hasReleaseFeed; }
    /// Makes a build without a release feed.
    void setHasReleaseFeed(bool has) { m_hasReleaseFeed = has; }
    bool canCheckForUpdates() const override { return m_canCheckForUpdates; }
    void checkForUpdates() override;
    QString currentVersionDisplay() const override;

private:
    bool m_automaticUpdatesEnabled = false;
    bool m_canCheckForUpdates = false;
    bool m_hasReleaseFeed = true;
};
