// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/HotkeyServiceProtocol.h"
#include "Platform/Desktop/HotkeyBackend.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUuid>
#include <chrono>
#include <memory>
#include <mutex>

/// The global dictation shortcuts: matches the enabled presets and the cancel
/// combination against the keyboard's events, runs hold-to-talk and toggle
/// presets, and records new shortcuts.
///
/// Key events arrive on the backend's event thread, where the three handlers
/// are called; recorded events reach their handler on the thread that created
/// the service. One mutex guards the state; handlers run after it is released.
class GlobalHotkeyService final : public HotkeyServiceProtocol
{
public:
    /// Watches the X11 keyboard.
    GlobalHotkeyService();
    /// Watches the keyboard through `backend` (tests use a fake).
    explicit GlobalHotkeyService(std::unique_ptr<HotkeyBackend> backend);
    ~GlobalHotkeyService() override;

    PresetHandler onActivate() const override;
    void setOnActivate(PresetHandler handler) override;
    PresetHandler onDeactivate() const override;
    void setOnDeactivate(PresetHandler handler) override;
    CancelHandler onCancel() const override;
    void setOnCancel(CancelHandler handler) override;
    void updateBindings(QList<HotkeyPreset> presets, KeyCombo cancel) override;
    /// Throws HotkeyError: tapCreationFailed when the keyboard cannot be watched,
    /// combinationUnavailable when some combinations are taken (the others work).
    void start() override;
    void stop() override;
    void clearActiveState() override;
    bool isActive() const override;
    void beginRecording(RecordingHandler handler) override;
    void endRecording() override;
    QList<KeyCombo> unavailableCombos() const override;
    void setOnAvailabilityChanged(AvailabilityHandler handler) override;

    /// How long a recording may last before it ends by itself and gives the
    /// keyboard back; 10 s unless changed.
    void setRecordingTimeout(std::chrono::milliseconds timeout);

    /// How soon taken combinations are tried again while any is taken: the
    /// desktop may let go of them. Each try that finds them still taken
    /// doubles the wait, up to maxRetryInterval. They are also tried whenever
    /// one of this application's windows gains or loses the focus, and the
    /// wait starts again from this one when a window gains it. 3 s unless
    /// changed.
    void setRetryInterval(std::chrono::milliseconds interval);

    /// The longest wait between two tries of a taken combination.
    static constexpr std::chrono::minutes maxRetryInterval{5};

private:
    enum class Change { none, activated, deactivated };

    HotkeyDisposition handleEvent(const HotkeyBackendEvent &event);
    HotkeyDisposition handleKeyDown(const HotkeyBackendEvent &event);
    HotkeyDisposition handleKeyUp(const HotkeyBackendEvent &event);
    HotkeyDisposition handleFlagsChanged(const HotkeyBackendEvent &event);
    HotkeyDisposition recordEvent(const HotkeyBackendEvent &event, const RecordingHandler &handler);
    void press(const HotkeyPreset &preset);
    HotkeyDisposition release(const std::function<bool(const HotkeyPreset &)> &endsHold);
    QList<HotkeyPreset> takeInListOrder(QHash<QUuid, HotkeyPreset> &active,
                                        const std::function<bool(const HotkeyPreset &)> &take);
    QList<KeyCombo> grabList() const;
    void applyGrabs();
    void retryTakenGrabs();
    void scheduleRetry(bool needed);
    void deactivateAll(const QList<HotkeyPreset> &presets);
    /// Tells the backend whether the cancel combination must work now.
    void syncCancelArm();
    void announceAvailability();

    std::unique_ptr<HotkeyBackend> m_backend;
    std::unique_ptr<QObject> m_context; // lives on the creating thread
    QTimer *m_recordingTimer = nullptr;
    QTimer *m_retryTimer = nullptr;               // single shot
    std::chrono::milliseconds m_retryBase{3000};  // the first wait
    std::chrono::milliseconds m_retryDelay{3000}; // the next wait

    mutable std::mutex m_lock;
    PresetHandler m_onActivate;
    PresetHandler m_onDeactivate;
    CancelHandler m_onCancel;
    AvailabilityHandler m_onAvailabilityChanged;
    QList<HotkeyPreset> m_presets;
    KeyCombo m_cancelCombo{53, 0};
    QHash<QUuid, HotkeyPreset> m_heldPresets;
    QHash<QUuid, HotkeyPreset> m_toggledOnPresets;
    RecordingHandler m_recordingHandler;
    bool m_installed = false;
    QList<KeyCombo> m_unavailable;
    bool m_cancelArmed = false;
    KeyCombo m_armedCancel;
};
