// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

/// Watches the two settings that keep Quenvo reachable, the taskbar entry
/// and the tray icon. When a change turns the second of them off, the main
/// window (still open, the last way back) asks the user first: keep the
/// tray icon, or hide both and come back through the applications menu.
class PresenceGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The settings watched.
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY settingsChanged REQUIRED)
    /// Whether the warning is up.
    Q_PROPERTY(bool warning READ warning NOTIFY warningChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    explicit PresenceGuard(QObject *parent = nullptr);

    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    bool warning() const { return m_warning; }
    QString title() const;
    QString message() const;

    /// Turns the tray icon back on and closes the warning.
    Q_INVOKABLE void keepTrayIcon();
    /// Leaves both off and closes the warning.
    Q_INVOKABLE void hideBoth();

Q_SIGNALS:
    void settingsChanged();
    void warningChanged();

private:
    void check();
    void setWarning(bool warning);

    QPointer<SettingsStore> m_settings;
    bool m_warning = false;
};
