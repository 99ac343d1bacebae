// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class AppCoordinator;
class SettingsStore;

/// The microphone picker of the settings pages over the coordinator's
/// device list, which follows devices as they come and go: "System
/// default", each microphone (the desktop's default one marked), and a saved
/// microphone that is not connected now, so a choice is never lost while its
/// device is unplugged. Main thread only.
namespace MicrophoneChoice {

/// The picker's rows.
QStringList names(const AppCoordinator &coordinator, const SettingsStore &settings);

/// The row of the stored choice.
int index(const AppCoordinator &coordinator, const SettingsStore &settings);

/// Stores the choice at row `row` and moves capture to it; an unknown row
/// is ignored.
void choose(AppCoordinator &coordinator, SettingsStore &settings, int row);

} // namespace MicrophoneChoice
