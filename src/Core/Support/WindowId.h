// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

/// The identifiers of the application's windows: the only values the
/// coordinator passes to its open- and dismiss-window actions, and the names
/// under which the shell declares the windows.
namespace WindowId {

/// The main window.
inline constexpr QLatin1StringView main{"main"};
/// The onboarding window.
inline constexpr QLatin1StringView onboarding{"onboarding"};

} // namespace WindowId
