// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusVariant>

/// The desktop's appearance settings as the XDG desktop portal publishes
/// them: "color-scheme" and "reduced-motion" of org.freedesktop.appearance,
/// and GNOME's "enable-animations" as a second source for reduced motion.
/// The first answers are asked for without blocking; until they arrive, and
/// on a desktop without the portal, there is no colour preference and motion
/// is not reduced. Later changes arrive through the portal's SettingChanged signal.
class PortalDesktopAppearance : public DesktopAppearance
{
    Q_OBJECT

public:
    /// Watches the portal on `bus` (the session bus by default).
    explicit PortalDesktopAppearance(QDBusConnection bus = QDBusConnection::sessionBus(),
                                     QObject *parent = nullptr);

    std::optional<bool> prefersDark() const override { return m_prefersDark; }
    bool reduceMotion() const override { return m_reducedMotion || !m_animationsEnabled; }

private Q_SLOTS:
    // Connected by name: D-Bus signals have no typed connect.
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &group, const QString &key);
    void apply(const QString &group, const QString &key, const QVariant &value);

    QDBusConnection m_bus;
    std::optional<bool> m_prefersDark;
    bool m_reducedMotion = false;
    bool m_animationsEnabled = true;
};
