// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// The level of one captured buffer, both 0 to 1. Equal when both numbers are.
struct AudioLevel
{
    /// The largest absolute sample value.
    float peak = 0.0f;
    /// The root mean square of the samples.
    float rms = 0.0f;

    friend bool operator==(const AudioLevel &, const AudioLevel &) = default;
};
