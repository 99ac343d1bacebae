// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/KeySynth.h"

#include <QString>
#include <QtGlobal>
#include <optional>

/// What the desktop tells about the application that owns a top-level window.
struct AppIdentity {
    quint32 windowId = 0;   ///< the X11 client window
    qint64 pid = 0;         ///< _NET_WM_PID, 0 when the client does not set it
    QString desktopFileId;  ///< desktop-file id without ".desktop", empty when unknown
    QString wmInstance;     ///< first part of WM_CLASS
    QString wmClass;        ///< second part of WM_CLASS
    QString displayName;    ///< the desktop entry's Name, else the WM_CLASS class

    /// The application's identifier wherever one is needed (insertion target,
    /// per-application profiles, history exclusions): the desktop-file id
    /// where known, else the WM_CLASS class, else its instance; empty when
    /// the window names none of them.
    QString identifier() const;

    /// How the application pastes: Ctrl+V, Ctrl+Shift+V for most terminal
    /// emulators, Shift+Insert (the primary selection) for the xterm family;
    /// none when the window names no application to tell by.
    std::optional<PasteChord> pasteChord() const;

    bool operator==(const AppIdentity &) const = default;
};
