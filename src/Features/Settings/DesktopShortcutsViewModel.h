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
/// or not at all, that in words. Where the desktop holds the shortcuts (KDE
/// Plasma), the keys it holds each on and the way to its settings. Nothing
/// in an X11 session. Main thread only.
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
    Q_PROPERTY(QString warning READ warning NOTIFY heldChanged)
    /// The desktop holds the shortcuts (KDE Plasma's global-shortcuts portal).
    Q_PROPERTY(bool heldByDesktop READ heldByDesktop CONSTANT)
    Q_PROPERTY(QString heldIntro READ heldIntro CONSTANT)
    /// Each enabled shortcut and the keys the desktop holds it on, one a line.
    Q_PROPERTY(QString heldLines READ heldLines NOTIFY heldChanged)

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
    bool heldByDesktop() const;
    QString heldIntro() const;
    QString heldLines() const;

    /// Opens the desktop's shortcut settings; false when none could be started.
    Q_INVOKABLE bool openDesktopShortcuts();

    /// Puts the lines on the clipboard (through the session's clipboard
    /// backend); false when it could not.
    Q_INVOKABLE bool copyLines();

Q_SIGNALS:
    void changed();
    void callSeenChanged();
    void heldChanged();

private:
    QPointer<SettingsStore> m_settings;
};
