// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

/// Progress of a repository snapshot download.
struct HubProgress {
    enum class Phase { listing, downloading };
    Phase phase = Phase::listing;
    /// Bytes received over bytes expected, 0 to 1.
    double fraction = 0.0;
    int completedFiles = 0;
    int totalFiles = 0;
};

/// Receives progress reports; called on the downloading thread.
using HubProgressHandler = std::function<void(const HubProgress &)>;
