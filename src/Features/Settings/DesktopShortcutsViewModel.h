// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// What the Hotkeys page says about how shortcuts reach Quenvo in this
/// session. Where the compositor's own key bindings carry them (sway,
/// Hyprland, river…), the exact lines to add to its configuration for the
/// enabled shortcuts, a copy of them, and whether a binding has called since
/// Quenvo started; where shortcuts reach Quenvo only from X11 applications,
/// or not at all, that in words. Nothing in an X11 session. Main thread only.
class DesktopShortcutsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY changed REQUIRED)
    /// The compositor's bindings carry the shortcuts.
    Q_PROPERTY(bool usesBindings READ usesBindings CONSTANT)
    Q_PROPERTY(QString intro READ intro NOTIFY changed)
    /// The configuration lines, one a line.
    Q_PROPERTY(QString lines READ lines NOTIFY changed)
    Q_PROPERTY(bool callSeen READ callSeen NOTIFY callSeenChanged)
    Q_PROPERTY(QString status READ status NOTIFY callSeenChanged)
    Q_PROPERTY(QString cancelNote READ cancelNote CONSTANT)
    /// What shortcuts cannot do in this session; empty when nothing.
    Q_PROPERTY(QString warning READ warning CONSTANT)

public:
    explicit DesktopShortcutsViewModel(QObject *parent = nullptr);

    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    bool usesBindings() const;
    QString intro() const;
    QString lines() const;
    bool callSeen() const;
    QString status() const;
    QString cancelNote() const;
    QString warning() const;

    /// Puts the lines on the clipboard (through the session's clipboard
    /// backend); false when it could not.
    Q_INVOKABLE bool copyLines();

Q_SIGNALS:
    void changed();
    void callSeenChanged();

private:
    QPointer<SettingsStore> m_settings;
};
