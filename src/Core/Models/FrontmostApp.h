// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// The application that has focus, as the insertion service reports it.
struct FrontmostApp
{
    /// Its identifier (desktop-file id or WM_CLASS), when it has one.
    std::optional<QString> bundleID{};
    /// Its localised name, when it has one.
    std::optional<QString> name{};

    friend bool operator==(const FrontmostApp &, const FrontmostApp &) = default;
};
