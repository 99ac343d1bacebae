// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/MicrophoneChoice.h"

#include "Core/AppEnvironment.h"
#include "Core/Contracts/AudioCaptureServiceProtocol.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>

#include <algorithm>

namespace MicrophoneChoice {

namespace {

// Translates between the rows of the microphone picker and the stored device id. Row 0 stands for
// no preference, rows 1 to n are the coordinator's n devices in their order, and row n + 1 exists
// only while the saved id matches none of them. names(), index() and choose() all count on this
// layout, so a change to one must be made in the others.
bool savedMissing(const QList<MicDevice> &devices, const std::optional<QString> &saved)
{
    return saved && std::none_of(devices.begin(), devices.end(), [&](const MicDevice &d) { return d.id == *saved; });
}

} // namespace

QStringList names(const AppCoordinator &coordinator, const SettingsStore &settings)
{
    const QList<MicDevice> devices = coordinator.micDevices();
    // The texts keep the Advanced page's context, where they were first translated.
    QStringList names{QCoreApplication::translate("AdvancedSettingsViewModel", "System default")};
    for (const MicDevice &device : devices)
        names.append(device.isDefault
                         ? QCoreApplication::translate("AdvancedSettingsViewModel", "%1 (default)").arg(device.name)
                         : device.name);
    if (savedMissing(devices, settings.preferredMicID()))
        names.append(QCoreApplication::translate("AdvancedSettingsViewModel",
                                                 "Saved microphone (disconnected — using system default)"));
    return names;
}

int index(const AppCoordinator &coordinator, const SettingsStore &settings)
{
    const std::optional<QString> saved = settings.preferredMicID();
    if (!saved)
        return 0;
    const QList<MicDevice> devices = coordinator.micDevices();
    // With two devices, a match on the second gives 1 + 1 = 2, and no match gives 2 + 1 = 3, the
    // extra row that names() appends.
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const MicDevice &d) { return d.id == *saved; });
    return int(found - devices.begin()) + 1; // past the end: the saved, disconnected row
}

void choose(AppCoordinator &coordinator, SettingsStore &settings, int row)
{
    // Counting the rows through names() accepts the extra row exactly when it is there.
    if (row < 0 || row >= names(coordinator, settings).size())
        return;
    const QList<MicDevice> devices = coordinator.micDevices();
    // Stays empty for row 0, which clears the stored preference.
    std::optional<QString> id;
    if (row > 0 && row <= devices.size())
        id = devices.at(row - 1).id;
    else if (row > devices.size())
        id = settings.preferredMicID(); // the saved one stays chosen
    settings.setPreferredMicID(id);
    // The capture service gets the same id as the store; this step is skipped when the environment
    // holds no audio service.
    if (const auto audio = coordinator.env()->audio)
        audio->setPreferredDevice(id);
}

} // namespace MicrophoneChoice
