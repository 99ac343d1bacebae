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
/// Plasma), the keys it holds each on and the way to its settings. On GNOME,
/// a button that adds the shortcuts to GNOME's own (which the shortcut service
/// then keeps up to date) and takes them out again, and why
/// hold-to-talk cannot work there. Nothing in an X11 session. Main thread only.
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
    Q_PROPERTY(QString heldLines READ heldLines NOTIFY changed)
    /// GNOME: shortcuts reach Quenvo through a custom shortcut that Quenvo
    /// adds to GNOME's keyboard shortcuts when the user asks.
    Q_PROPERTY(bool usesGnomeShortcut READ usesGnomeShortcut CONSTANT)
    Q_PROPERTY(bool gnomeAdded READ gnomeAdded NOTIFY gnomeChanged)
    Q_PROPERTY(QString gnomeText READ gnomeText NOTIFY gnomeChanged)
    /// Whether the shortcuts can be changed below the card (the Hotkeys
    /// page; onboarding's shortcut step leaves that to the Hotkeys page).
    Q_PROPERTY(bool shortcutsBelow READ shortcutsBelow WRITE setShortcutsBelow NOTIFY changed)
    /// What in GNOME already takes an enabled shortcut's keys, and where to
    /// choose another; empty when nothing.
    Q_PROPERTY(QString gnomeConflict READ gnomeConflict NOTIFY changed)
    /// Why adding or removing failed; empty when it did not.
    Q_PROPERTY(QString gnomeError READ gnomeError NOTIFY gnomeChanged)
    Q_PROPERTY(QString pressOnlyNote READ pressOnlyNote CONSTANT)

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
    bool usesGnomeShortcut() const;
    bool gnomeAdded() const;
    QString gnomeText() const;
    bool shortcutsBelow() const { return m_shortcutsBelow; }
    void setShortcutsBelow(bool below);
    QString gnomeConflict() const;
    QString gnomeError() const { return m_gnomeError; }
    QString pressOnlyNote() const;
    bool heldByDesktop() const;
    QString heldIntro() const;
    QString heldLines() const;

    /// Opens the desktop's shortcut settings; false when none could be started.
    Q_INVOKABLE bool openDesktopShortcuts();

    /// Puts the lines on the clipboard (through the session's clipboard
    /// backend); false when it could not.
    Q_INVOKABLE bool copyLines();
    /// Adds Quenvo's shortcuts to GNOME's custom keyboard shortcuts (or
    /// brings them up to date); the user's own stay.
    Q_INVOKABLE bool addToGnome();
    /// Takes Quenvo's shortcuts out of GNOME's again.
    Q_INVOKABLE bool removeFromGnome();

Q_SIGNALS:
    void changed();
    void callSeenChanged();
    void heldChanged();
    void gnomeChanged();

private:
    QList<KeyCombo> enabledCombos() const;
    bool applyToGnome(const QList<KeyCombo> &combos);

    QPointer<SettingsStore> m_settings;
    QString m_gnomeError;
    bool m_shortcutsBelow = true;
};
