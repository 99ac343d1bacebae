// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Lifecycle/ShortcutRecorder.h"

#include "Core/Contracts/HotkeyServiceProtocol.h"
#include "Core/Lifecycle/LifecycleHost.h"
#include "Core/Lifecycle/OutsideClickMonitor.h"
#include "Core/Logging/Log.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// Captures one key combination for a shortcut and hands it to the caller's callback. begin() opens
// the key feed, the outside-click monitor and the timeout; events then pass through
// handleRecordedKey(), with modifier changes going on to handleFlagsChanged(), until commit()
// delivers a result. The host's recording target doubles as the "is recording" flag: while it is
// unset, end() and handleRecordedKey() return at once. Commit, click, timeout and restart all
// close down through end().
ShortcutRecorder::ShortcutRecorder(std::shared_ptr<HotkeyServiceProtocol> hotkeys, LifecycleHost &host, Clock &clock,
                                   std::shared_ptr<OutsideClickMonitor> clicks, QObject *parent)
    : QObject(parent)
    , m_hotkeys(std::move(hotkeys))
    , m_host(host)
    , m_clock(clock)
    , m_clicks(std::move(clicks))
{
}

ShortcutRecorder::~ShortcutRecorder()
{
    if (m_clickMonitorRunning)
        m_clicks->stop();
}

const QHash<quint16, quint64> &ShortcutRecorder::modifierKeyCodeToFlag()
{
    return KeyCombo::modifierKeys();
}

void ShortcutRecorder::begin(const QString &target, Commit onCommit)
{
    const std::optional<QString> current = m_host.hotkeyRecordingTarget();
    if (current == target) {
        end();
        return;
    }
    // Must come before the new callback is stored, because end() clears m_commit.
    if (current)
        end();
    m_commit = std::move(onCommit);
    m_loneModifier.reset();
    // The callbacks handed out below may be called after the recorder is gone; the guarded pointer
    // turns such calls into nothing.
    QPointer self(this);
    m_hotkeys->beginRecording([self](const RecordedKeyEvent &event) {
        if (self)
            self->handleRecordedKey(event);
    });
    // The target is not set yet, so end() would return early here; the feed and the callback are
    // undone by hand instead.
    if (!m_hotkeys->isActive()) {
        m_hotkeys->endRecording();
        m_commit = {};
        m_host.setErrorBanner(u"Couldn't record a shortcut. Grant Accessibility and Input Monitoring in your "
                              "desktop's settings."_s);
        Log::hotkey().error(u"Shortcut recording aborted — hotkey tap not active (missing Accessibility/Input "
                            "Monitoring)."_s);
        return;
    }
    m_host.setHotkeyRecordingTarget(target);
    m_host.setHotkeyRecordingHint(std::nullopt);
    Log::hotkey().notice([&]() -> QString { return u"Shortcut recording started (target "_s + target + u")."_s; });
    if (m_clicks && !m_clickMonitorRunning) {
        m_clickMonitorRunning = true;
        m_clicks->start([self] {
            if (self)
                self->end();
        });
    }
    startTimeout();
}

void ShortcutRecorder::startTimeout()
{
    m_timeout = m_clock.singleShot(timeout, this, [this] {
        Log::hotkey().notice(u"Shortcut recording timed out (no combo pressed)."_s);
        end();
    });
}

void ShortcutRecorder::end()
{
    if (!m_host.hotkeyRecordingTarget())
        return;
    m_host.setHotkeyRecordingTarget(std::nullopt);
    m_host.setHotkeyRecordingHint(std::nullopt);
    m_loneModifier.reset();
    m_commit = {};
    m_timeout.cancel();
    if (m_clickMonitorRunning) {
        m_clickMonitorRunning = false;
        m_clicks->stop();
    }
    m_hotkeys->endRecording();
    Log::hotkey().notice(u"Shortcut recording ended."_s);
}

void ShortcutRecorder::handleRecordedKey(const RecordedKeyEvent &event)
{
    if (!m_host.hotkeyRecordingTarget())
        return;
    // Drops every bit outside the mask, so that the comparisons with a single flag hold: 0x120100
    // becomes 0x120000.
    const quint64 mods = event.modifierRawValue & modifierMask;
    Log::hotkey().notice([&] {
        return u"Captured key %1 mods %2 flagsChanged %3."_s.arg(event.keyCode).arg(mods).arg(
            event.isFlagsChanged ? u"true"_s : u"false"_s);
    });
    if (event.isFlagsChanged) {
        handleFlagsChanged(event.keyCode, mods);
        return;
    }
    m_loneModifier.reset();
    commit(KeyCombo{event.keyCode, mods});
}

void ShortcutRecorder::handleFlagsChanged(quint16 keyCode, quint64 mods)
{
    const auto found = modifierKeyCodeToFlag().constFind(keyCode);
    if (found == modifierKeyCodeToFlag().cend())
        return; // Caps Lock and the like
    const quint64 flag = *found;
    // The key's bit is gone, so this is a release. Shift pressed alone gives mods == flag and is
    // remembered; its release gives mods 0 and commits. The bit then comes from the table, as the
    // event no longer carries it.
    if (!(mods & flag)) {
        const bool loneRelease = m_loneModifier == keyCode && mods == 0;
        m_loneModifier.reset();
        if (loneRelease)
            commit(KeyCombo{keyCode, flag});
        return;
    }
    // A second modifier makes mods differ from flag, which forgets the first, so releasing both
    // commits nothing.
    if (mods == flag)
        m_loneModifier = keyCode;
    else
        m_loneModifier.reset();
}

void ShortcutRecorder::commit(const KeyCombo &combo)
{
    // Taken out first because end() clears m_commit. The callback runs after the recording has
    // closed, so it may call begin() again without that counting as a second press.
    const Commit callback = std::exchange(m_commit, {});
    end();
    if (callback)
        callback(combo);
}
