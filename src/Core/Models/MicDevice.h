// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QString>

/// One audio input device as the capture service lists it. Identified by `id`,
/// but equal only when every field is equal.
struct MicDevice
{
    /// The device's unique identifier; what the settings keep as the preferred microphone.
    QString id{};
    /// Its localised name.
    QString name{};
    /// Whether it is the system's default input.
    bool isDefault = false;

    friend bool operator==(const MicDevice &, const MicDevice &) = default;
};

/// Combines id, name and isDefault.
inline size_t qHash(const MicDevice &device, size_t seed = 0) noexcept
{
    return qHashMulti(seed, device.id, device.name, device.isDefault);
}
