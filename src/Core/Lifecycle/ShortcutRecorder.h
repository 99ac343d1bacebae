// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/RecordedKeyEvent.h"
#include "Core/Models/KeyCombo.h"
#include "Core/Runtime/Clock.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class HotkeyServiceProtocol;
class LifecycleHost;
class OutsideClickMonitor;

/// Records a new key combination for a shortcut: while it records, the
/// shortcut service swallows the keyboard and hands each key-down and
/// modifier change here. The first key-down commits its key with the
/// modifiers held (Shift, Control, Option, Command); a modifier pressed and
/// released alone commits that modifier by itself.
/// Recording ends with a commit, a second start for the same recorder,
/// `end()`, a click outside the application, or 10 seconds without a
/// combination; it is refused with a banner when the key watch is inactive.
///
/// Main thread only. The host must outlive the recorder.
class ShortcutRecorder : public QObject
{
    Q_OBJECT

public:
    using Commit = std::function<void(const KeyCombo &)>;

    /// How long a recording waits for a combination.
    static constexpr Clock::Duration timeout{10000};
    /// The modifier bits that count in a recorded combination.
    static constexpr quint64 modifierMask = 0x1E0000;

    /// `clicks` may be null: only the other ways end a recording then.
    ShortcutRecorder(std::shared_ptr<HotkeyServiceProtocol> hotkeys, LifecycleHost &host, Clock &clock,
                     std::shared_ptr<OutsideClickMonitor> clicks, QObject *parent = nullptr);
    ~ShortcutRecorder() override;

    /// Starts recording for `target`, or stops when it already records for
    /// it; a recording for another target ends first without a commit.
    void begin(const QString &target, Commit onCommit);
    /// Ends the running recording without a commit; nothing when none runs.
    void end();
    /// Applies the capture rules to one recorded event.
    void handleRecordedKey(const RecordedKeyEvent &event);

    /// Replaces the outside-click monitor; call while no recording runs.
    void setClickMonitor(std::shared_ptr<OutsideClickMonitor> clicks) { m_clicks = std::move(clicks); }

    /// The eight modifier key codes (left and right Shift, Control, Option,
    /// Command) with their modifier bit.
    static const QHash<quint16, quint64> &modifierKeyCodeToFlag();

private:
    void commit(const KeyCombo &combo);
    void handleFlagsChanged(quint16 keyCode, quint64 mods);
    void startTimeout();

    const std::shared_ptr<HotkeyServiceProtocol> m_hotkeys;
    LifecycleHost &m_host;
    Clock &m_clock;
    std::shared_ptr<OutsideClickMonitor> m_clicks;
    Commit m_commit;
    std::optional<quint16> m_loneModifier;
    bool m_clickMonitorRunning = false;
    ClockTimer m_timeout;
};
