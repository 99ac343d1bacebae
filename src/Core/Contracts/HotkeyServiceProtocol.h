// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/HotkeyError.h"
#include "Core/Contracts/RecordedKeyEvent.h"
#include "Core/Models/HotkeyPreset.h"
#include "Core/Models/KeyCombo.h"

#include <QList>

#include <functional>

/// The global shortcuts and the shortcut recorder. The three shortcut
/// handlers run on the service's own event thread, not the main thread;
/// callers move to the main thread themselves. Calling order: set the
/// handlers, then updateBindings(), then start(); both may be called again at
/// any time. beginRecording() and endRecording() come in pairs.
class HotkeyServiceProtocol
{
public:
    /// Takes the preset whose shortcut fired; empty means no handler.
    using PresetHandler = std::function<void(const HotkeyPreset &)>;
    /// Called without arguments; empty means no handler.
    using CancelHandler = std::function<void()>;
    /// Takes one recorded key event, on the main thread.
    using RecordingHandler = std::function<void(const RecordedKeyEvent &)>;
    /// Called without arguments, on the main thread; empty means no handler.
    using AvailabilityHandler = std::function<void()>;

    /// A cancel combination that matches no key: the absence of one.
    static constexpr quint16 noKeyCode = 0xFFFF;

    virtual ~HotkeyServiceProtocol() = default;

    /// Called when a preset's shortcut starts a dictation: key-down of a
    /// hold-to-talk preset, first press of a toggle preset.
    virtual PresetHandler onActivate() const = 0;
    virtual void setOnActivate(PresetHandler handler) = 0;
    /// Called when the preset's dictation should end: release of a
    /// hold-to-talk preset, second press of a toggle preset.
    virtual PresetHandler onDeactivate() const = 0;
    virtual void setOnDeactivate(PresetHandler handler) = 0;
    /// Called when the cancel combination is pressed while some preset is active.
    virtual CancelHandler onCancel() const = 0;
    virtual void setOnCancel(CancelHandler handler) = 0;
    /// Replaces the shortcuts to watch (only enabled presets count) and the
    /// cancel combination; key code `noKeyCode` with no modifiers matches no key.
    virtual void updateBindings(QList<HotkeyPreset> presets, KeyCombo cancel) = 0;
    /// Starts watching key events system-wide; does nothing when already
    /// watching. Throws `HotkeyError` when the key watch cannot be installed.
    virtual void start() = 0;
    /// Stops watching.
    virtual void stop() = 0;
    /// Forgets which presets are held down or toggled on.
    virtual void clearActiveState() = 0;
    /// Whether key events are being watched.
    virtual bool isActive() const = 0;
    /// From now on every key press and modifier change goes to `handler` on
    /// the main thread and is swallowed instead of matched.
    virtual void beginRecording(RecordingHandler handler) = 0;
    /// Ends recording; shortcuts are matched again.
    virtual void endRecording() = 0;
    /// The bound combinations that another program holds, so that pressing
    /// them never reaches this application; empty while all work or while
    /// not watching. A taken combination is tried again from time to time.
    virtual QList<KeyCombo> unavailableCombos() const = 0;
    /// Calls `handler` on the main thread each time unavailableCombos()
    /// changes; replaces an earlier handler.
    virtual void setOnAvailabilityChanged(AvailabilityHandler handler) = 0;
};
