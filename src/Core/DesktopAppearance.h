// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>

/// What the desktop says about appearance: whether the user prefers a dark
/// colour scheme and whether animations should be reduced. Implementations
/// emit changed() whenever either answer changes.
class DesktopAppearance : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// True for a dark preference, false for a light one, no value when the
    /// desktop states none (or cannot be asked).
    virtual std::optional<bool> prefersDark() const = 0;
    /// Whether the user asked the desktop to reduce motion.
    virtual bool reduceMotion() const = 0;

Q_SIGNALS:
    /// Either answer changed.
    void changed();
};
