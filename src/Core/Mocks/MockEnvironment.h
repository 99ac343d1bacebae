// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class AppEnvironment;
class SettingsStore;

/// A container of the twelve inert mocks around `settings`: a complete system
/// that touches no device, file or network. For tests and previews.
namespace MockEnvironment {

/// The history store starts seeded and the permissions all granted when `seeded`.
std::shared_ptr<AppEnvironment> make(std::shared_ptr<SettingsStore> settings, bool seeded = false);

} // namespace MockEnvironment
