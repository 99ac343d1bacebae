// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// The pages of the first-run flow, in the order the user walks them; the
/// integer value is the page's position and identity.
enum class OnboardingStep { welcome, microphone, accessibility, language, hotkey, download, tryIt };

namespace OnboardingSteps {

/// How many pages the flow has.
inline constexpr int count = 7;

/// The step at `position`; none outside 0 to 6.
std::optional<OnboardingStep> fromPosition(int position);

/// The short title of the header and the accessibility labels ("Welcome").
QString shortTitle(OnboardingStep step);

} // namespace OnboardingSteps
