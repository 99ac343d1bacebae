// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/System/GlobalHotkeyService.h"

#include "Core/Logging/Log.h"
#include "Core/Contracts/HotkeyError.h"
#include "Platform/X11/X11HotkeyBackend.h"
#include "Platform/X11/X11KeyTable.h"

#include <QGuiApplication>
#include <QWindow>
#include <QStringList>

namespace {

// Shift, Control, Option and Command; every other bit is ignored when matching.
constexpr quint64 modifierMask = 0x1E0000;
// Marks a combination with no key. A cancel combination carrying it is not matched, grabbed or
// armed.
constexpr quint16 noKey = HotkeyServiceProtocol::noKeyCode;

// The modifiers must be equal after masking, not merely included: a combination with Control alone
// does not match a press with Control and Shift.
bool matches(const HotkeyBackendEvent &event, const KeyCombo &combo)
{
    return combo.keyCode == event.keyCode && (combo.modifiers & modifierMask) == (event.modifiers & modifierMask);
}

// True when the combination's key is itself a modifier. Such combinations are started and ended by
// handleFlagsChanged().
bool isModifierOnly(const KeyCombo &combo)
{
    return X11KeyTable::modifierFlagForKeyCode(combo.keyCode) != 0;
}

QString describe(const QList<KeyCombo> &combos)
{
    QStringList names;
    for (const KeyCombo &combo : combos)
        names.append(combo.displayString());
    return names.join(QStringLiteral(", "));
}

// The handlers are set on the main thread and read on the event thread.
template<typename T>
T readLocked(std::mutex &lock, const T &field)
{
    std::lock_guard guard(lock);
    return field;
}

template<typename T>
void writeLocked(std::mutex &lock, T &field, T value)
{
    std::lock_guard guard(lock);
    field = std::move(value);
}

} // namespace

GlobalHotkeyService::GlobalHotkeyService()
    : GlobalHotkeyService(std::make_unique<X11HotkeyBackend>())
{
}

// m_context is the receiver of the timers and queued calls here. They therefore run on the thread
// that built the service, whichever thread posted them, and are dropped once m_context is
// destroyed.
GlobalHotkeyService::GlobalHotkeyService(std::unique_ptr<HotkeyBackend> backend)
    : m_backend(std::move(backend))
    , m_context(std::make_unique<QObject>())
    , m_recordingTimer(new QTimer(m_context.get()))
    , m_retryTimer(new QTimer(m_context.get()))
{
    m_retryTimer->setSingleShot(true);
    QObject::connect(m_retryTimer, &QTimer::timeout, m_context.get(), [this] { retryTakenGrabs(); });
    // Coming back to Quenvo (to read why the shortcut does nothing) is a
    // good moment to look again, and soon again after it; leaving it, to
    // look once more.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::focusWindowChanged, m_context.get(), [this](QWindow *focused) {
            // A null window means that focus left the application; the retry then keeps the delay
            // it has grown to.
            if (focused)
                m_retryDelay = m_retryBase;
            retryTakenGrabs();
        });
    // Bounds how long a forgotten recording can keep the whole keyboard from other applications.
    m_recordingTimer->setSingleShot(true);
    m_recordingTimer->setInterval(std::chrono::seconds(10));
    QObject::connect(m_recordingTimer, &QTimer::timeout, m_context.get(), [this] {
        Log::hotkey().notice(QStringLiteral("Shortcut recording timed out; keyboard released."));
        endRecording();
    });
}

// stop() joins the event thread, whose callback uses this object, before any member is destroyed.
// It also reports presets that are still active as deactivated.
GlobalHotkeyService::~GlobalHotkeyService()
{
    stop();
}

GlobalHotkeyService::PresetHandler GlobalHotkeyService::onActivate() const
{
    return readLocked(m_lock, m_onActivate);
}

void GlobalHotkeyService::setOnActivate(PresetHandler handler)
{
    writeLocked(m_lock, m_onActivate, std::move(handler));
}

GlobalHotkeyService::PresetHandler GlobalHotkeyService::onDeactivate() const
{
    return readLocked(m_lock, m_onDeactivate);
}

void GlobalHotkeyService::setOnDeactivate(PresetHandler handler)
{
    writeLocked(m_lock, m_onDeactivate, std::move(handler));
}

GlobalHotkeyService::CancelHandler GlobalHotkeyService::onCancel() const
{
    return readLocked(m_lock, m_onCancel);
}

void GlobalHotkeyService::setOnCancel(CancelHandler handler)
{
    writeLocked(m_lock, m_onCancel, std::move(handler));
}

// Keeps the enabled presets only. An active preset is looked up by id: if its id is gone it is
// ended through onDeactivate, but if just its combination changed it stays active. The held entry
// is a copy with the old combination, so releasing the old key still ends it.
void GlobalHotkeyService::updateBindings(QList<HotkeyPreset> presets, KeyCombo cancel)
{
    QList<HotkeyPreset> enabled;
    for (const HotkeyPreset &preset : presets)
        if (preset.isEnabled)
            enabled.append(preset);
    QList<HotkeyPreset> removed;
    {
        std::lock_guard lock(m_lock);
        m_presets = enabled;
        m_cancelCombo = cancel;
        auto dropped = [&](const HotkeyPreset &active) {
            return std::none_of(enabled.cbegin(), enabled.cend(),
                                [&](const HotkeyPreset &p) { return p.id == active.id; });
        };
        removed = takeInListOrder(m_heldPresets, dropped) + takeInListOrder(m_toggledOnPresets, dropped);
    }
    // These three run after the lock is released, because each takes m_lock itself. The cancel key
    // comes last, as both the cancel combination and the set of active presets may have changed.
    applyGrabs();
    deactivateAll(removed);
    syncCancelArm();
}

// Installs the backend on the first call; on later calls it only reports the taken combinations
// again. An exception for unavailable combinations therefore does not mean that the start failed:
// the service is installed and isActive() returns true. The other two errors leave it uninstalled.
void GlobalHotkeyService::start()
{
    QList<KeyCombo> unavailable;
    bool installed = false;
    {
        std::lock_guard lock(m_lock);
        installed = m_installed;
        unavailable = m_unavailable;
    }
    if (!installed) {
        QString reason;
        if (!m_backend->install([this](const HotkeyBackendEvent &e) { return handleEvent(e); }, &reason)) {
            Log::hotkey().error(QStringLiteral("Couldn't watch the keyboard: ") + reason);
            throw m_backend->lackedDisplay() ? HotkeyError::noDisplay() : HotkeyError::tapCreationFailed();
        }
        {
            // Must be set before applyGrabs(), which returns at once while the service is not
            // installed.
            std::lock_guard lock(m_lock);
            m_installed = true;
        }
        applyGrabs();
        Log::hotkey().notice(QStringLiteral("Global hotkey tap installed."));
        // beginRecording() stores its handler before it calls start(), so a recording may already
        // be waiting. The keyboard can be captured for it only now that the backend is installed.
        bool recording = false;
        {
            std::lock_guard lock(m_lock);
            unavailable = m_unavailable;
            recording = bool(m_recordingHandler);
        }
        if (recording)
            m_backend->setCaptureAll(true);
    }
    // Taken combinations are reported on every start, so that the caller can
    // tell the user which shortcut to change; the other shortcuts work.
    if (!unavailable.isEmpty())
        throw HotkeyError::combinationUnavailable(unavailable);
}

// Clears m_installed first, so that a grab or cancel key update coming later does nothing. The
// presets that were active are taken out under the lock, but reported only after the event thread
// has ended, so that their onDeactivate calls cannot overlap with handlers on that thread.
void GlobalHotkeyService::stop()
{
    QList<HotkeyPreset> active;
    bool wasInstalled = false;
    {
        // The lock is confined to this block: uninstall() waits for the event thread, which may
        // itself be waiting for m_lock in handleEvent().
        std::lock_guard lock(m_lock);
        wasInstalled = m_installed;
        m_installed = false;
        auto all = [](const HotkeyPreset &) { return true; };
        active = takeInListOrder(m_heldPresets, all) + takeInListOrder(m_toggledOnPresets, all);
    }
    // Joins the event thread, so no handler runs after this line.
    m_backend->uninstall();
    {
        std::lock_guard lock(m_lock);
        m_cancelArmed = false; // uninstall() let go of it
    }
    bool hadTaken = false;
    {
        std::lock_guard lock(m_lock);
        hadTaken = !m_unavailable.isEmpty();
        m_unavailable.clear(); // a later start grabs afresh
    }
    if (hadTaken)
        announceAvailability();
    deactivateAll(active);
    if (wasInstalled)
        Log::hotkey().notice(QStringLiteral("Global hotkey tap removed."));
}

// Forgets the active presets without calling onDeactivate. A key still down at this point ends
// nothing when it goes up, so its release is passed on.
void GlobalHotkeyService::clearActiveState()
{
    {
        std::lock_guard lock(m_lock);
        m_heldPresets.clear();
        m_toggledOnPresets.clear();
    }
    syncCancelArm();
}

bool GlobalHotkeyService::isActive() const
{
    std::lock_guard lock(m_lock);
    return m_installed;
}

// From the moment the handler is stored, handleEvent() sends every event to the recording instead
// of the shortcuts. Active presets are dropped without onDeactivate, since the releases that would
// end them are no longer looked at.
void GlobalHotkeyService::beginRecording(RecordingHandler handler)
{
    bool installed = false;
    {
        std::lock_guard lock(m_lock);
        m_recordingHandler = std::move(handler);
        m_heldPresets.clear();
        m_toggledOnPresets.clear();
        installed = m_installed;
    }
    if (!installed) {
        try {
            start(); // takes the keyboard once installed
        } catch (const HotkeyError &) {
            // The caller reads isActive() to learn whether recording works.
        }
    } else if (!m_backend->setCaptureAll(true)) {
        Log::hotkey().error(QStringLiteral("Couldn't take the keyboard for recording; keys still reach other applications."));
    }
    // Asks isActive() rather than relying on the exception, because start() also throws when it
    // succeeded but some combination was taken.
    if (isActive())
        m_recordingTimer->start();
}

// Also called by the recording timer. The handler goes first, so that events arriving before the
// capture is released are already treated as shortcuts again.
void GlobalHotkeyService::endRecording()
{
    bool installed = false;
    {
        std::lock_guard lock(m_lock);
        m_recordingHandler = nullptr;
        installed = m_installed;
    }
    m_recordingTimer->stop();
    if (installed)
        m_backend->setCaptureAll(false);
}

QList<KeyCombo> GlobalHotkeyService::unavailableCombos() const
{
    return readLocked(m_lock, m_unavailable);
}

void GlobalHotkeyService::setOnAvailabilityChanged(AvailabilityHandler handler)
{
    writeLocked(m_lock, m_onAvailabilityChanged, std::move(handler));
}

void GlobalHotkeyService::announceAvailability()
{
    // Queued, also from the main thread: the handler may well reconfigure
    // the bindings, which must not happen inside applyGrabs().
    QMetaObject::invokeMethod(
        m_context.get(),
        [this] {
            // The handler is read when the queued call runs, so one replaced in the meantime is
            // not called.
            if (const AvailabilityHandler handler = readLocked(m_lock, m_onAvailabilityChanged))
                handler();
        },
        Qt::QueuedConnection);
}

void GlobalHotkeyService::setRecordingTimeout(std::chrono::milliseconds timeout)
{
    m_recordingTimer->setInterval(timeout);
}

// Resets the grown delay as well. A retry timer that is already running keeps its old interval
// until it is next started.
void GlobalHotkeyService::setRetryInterval(std::chrono::milliseconds interval)
{
    m_retryBase = m_retryDelay = interval;
}

// Called after each attempt to set the grabs, with `needed` true while some combination is still
// taken. Success resets the delay for the next time.
void GlobalHotkeyService::scheduleRetry(bool needed)
{
    if (!needed) {
        m_retryTimer->stop();
        m_retryDelay = m_retryBase;
        return;
    }
    // No X event tells that another client let go of a grab: look again,
    // less often the longer it stays taken, so an idle application sleeps.
    m_retryTimer->start(m_retryDelay);
    // Applies to the next wait, not the one just started: with a base of 2 s the waits are 2, 4, 8
    // s and so on, up to maxRetryInterval.
    m_retryDelay = std::min<std::chrono::milliseconds>(m_retryDelay * 2, maxRetryInterval);
}

// Reached from the retry timer and from focus changes, so it first checks that there is anything
// to retry. When busy, it restarts the timer with its last interval and leaves the growing delay
// alone.
void GlobalHotkeyService::retryTakenGrabs()
{
    bool busy = false;
    {
        std::lock_guard lock(m_lock);
        if (!m_installed)
            m_retryTimer->stop();
        if (!m_installed || m_unavailable.isEmpty())
            return;
        // Toggled-on presets do not count as busy, since they do not depend on seeing a key
        // release.
        busy = !m_heldPresets.isEmpty() || m_recordingHandler;
    }
    // Grabs are replaced as a whole: not while a shortcut is held or recorded.
    if (busy)
        m_retryTimer->start();
    else
        applyGrabs();
}

// The callback given to the backend, run on its event thread. The result tells the backend whether
// to keep the event from other applications (swallow) or let it through (pass). The recording
// handler is copied under the lock, so endRecording() may clear the member while this event is
// handled.
HotkeyDisposition GlobalHotkeyService::handleEvent(const HotkeyBackendEvent &event)
{
    RecordingHandler recording;
    {
        std::lock_guard lock(m_lock);
        recording = m_recordingHandler;
    }
    if (recording)
        return recordEvent(event, recording);
    switch (event.type) {
    case HotkeyBackendEvent::Type::keyDown:
        return handleKeyDown(event);
    case HotkeyBackendEvent::Type::keyUp:
        return handleKeyUp(event);
    case HotkeyBackendEvent::Type::flagsChanged:
        return handleFlagsChanged(event);
    }
    return HotkeyDisposition::pass;
}

// Swallows everything while recording, even what it does not report. Ordinary key releases and
// repeats are left out, but modifier changes are reported both when pressed and when released.
HotkeyDisposition GlobalHotkeyService::recordEvent(const HotkeyBackendEvent &event, const RecordingHandler &handler)
{
    if (event.type == HotkeyBackendEvent::Type::keyUp || event.isRepeat)
        return HotkeyDisposition::swallow;
    const RecordedKeyEvent recorded{event.keyCode, event.modifiers & modifierMask,
                                    event.type == HotkeyBackendEvent::Type::flagsChanged};
    // Queued, so that the handler runs on the thread of m_context and does not hold up the event
    // thread.
    QMetaObject::invokeMethod(m_context.get(), [handler, recorded] { handler(recorded); }, Qt::QueuedConnection);
    return HotkeyDisposition::swallow;
}

// Works on copies of the bindings, so that handlers run without the lock. The cancel combination
// is tried before the presets, but only while a preset is active; at other times the same keys can
// serve as a preset or pass through.
HotkeyDisposition GlobalHotkeyService::handleKeyDown(const HotkeyBackendEvent &event)
{
    QList<HotkeyPreset> presets;
    KeyCombo cancel;
    bool anyActive = false;
    {
        std::lock_guard lock(m_lock);
        presets = m_presets;
        cancel = m_cancelCombo;
        anyActive = !m_heldPresets.isEmpty() || !m_toggledOnPresets.isEmpty();
    }
    if (anyActive && cancel.keyCode != noKey && matches(event, cancel)) {
        if (event.isRepeat)
            return HotkeyDisposition::swallow;
        {
            // The presets are dropped without onDeactivate: a cancelled preset is reported through
            // onCancel alone.
            std::lock_guard lock(m_lock);
            m_heldPresets.clear();
            m_toggledOnPresets.clear();
        }
        syncCancelArm();
        if (const CancelHandler handler = onCancel())
            handler();
        return HotkeyDisposition::swallow;
    }
    // If two presets share a combination, the first in the list wins.
    const auto found = std::find_if(presets.cbegin(), presets.cend(),
                                    [&](const HotkeyPreset &p) { return matches(event, p.combo); });
    if (found == presets.cend())
        return HotkeyDisposition::pass;
    // A repeat is swallowed like the press it belongs to, but must not reach press(), where it
    // would switch a toggle preset on and off for as long as the key is held.
    if (!event.isRepeat)
        press(*found);
    return HotkeyDisposition::swallow;
}

HotkeyDisposition GlobalHotkeyService::handleKeyUp(const HotkeyBackendEvent &event)
{
    // Modifiers are not compared: releasing Space after Alt still ends Alt+Space.
    return release([&](const HotkeyPreset &held) { return held.combo.keyCode == event.keyCode; });
}

// Handles modifier keys, which can be shortcuts on their own. A release may end a hold and a press
// may start a preset; presets with an ordinary key are not started here.
HotkeyDisposition GlobalHotkeyService::handleFlagsChanged(const HotkeyBackendEvent &event)
{
    const quint64 flag = X11KeyTable::modifierFlagForKeyCode(event.keyCode);
    if (flag == 0)
        return HotkeyDisposition::pass;
    if (!event.isPress) {
        // A modifier-only hold ends when its own key goes up, or when one of
        // its modifiers is no longer held by any key.
        return release([&](const HotkeyPreset &held) {
            // For a hold on right Shift with Control, letting go of right Shift ends it by key
            // code. Letting go of Control ends it only if the event's modifiers no longer contain
            // Control, so with both Control keys down, releasing one changes nothing.
            return isModifierOnly(held.combo)
                && (held.combo.keyCode == event.keyCode || ((held.combo.modifiers & flag) && !(event.modifiers & flag)));
        });
    }
    QList<HotkeyPreset> presets;
    {
        std::lock_guard lock(m_lock);
        presets = m_presets;
    }
    // The event's key must be the combination's own key, with the other modifiers already down.
    // Pressing the same modifiers in another order does not start the preset.
    const auto found = std::find_if(presets.cbegin(), presets.cend(), [&](const HotkeyPreset &p) {
        return isModifierOnly(p.combo) && matches(event, p.combo);
    });
    if (found == presets.cend())
        return HotkeyDisposition::pass;
    press(*found);
    return HotkeyDisposition::swallow;
}

// Works out the change under the lock and calls the handler after it. Toggle presets flip at each
// press; held ones are activated once, and a further press before the release changes nothing.
void GlobalHotkeyService::press(const HotkeyPreset &preset)
{
    Change change = Change::none;
    {
        std::lock_guard lock(m_lock);
        // Without releases a held shortcut would never end: it toggles.
        if (preset.activation == HotkeyActivationMode::toggle || !m_backend->reportsReleases()) {
            // remove() returns true if the preset was on, which makes this press the one that
            // switches it off.
            change = m_toggledOnPresets.remove(preset.id) ? Change::deactivated : Change::activated;
            if (change == Change::activated)
                m_toggledOnPresets.insert(preset.id, preset);
        } else if (!m_heldPresets.contains(preset.id)) {
            m_heldPresets.insert(preset.id, preset);
            change = Change::activated;
        }
    }
    // onActivate() and onDeactivate() lock m_lock themselves, so they can be called only after the
    // block above.
    const PresetHandler handler = change == Change::activated ? onActivate()
        : change == Change::deactivated                       ? onDeactivate()
                                                              : nullptr;
    // The cancel key is updated before the handler runs, so a handler that calls back into the
    // service finds the two in step.
    syncCancelArm();
    if (handler)
        handler(preset);
}

// Ends the held presets that `endsHold` picks. The event is swallowed only if at least one ended,
// so that releases of unrelated keys still reach other applications. Toggled-on presets are kept
// in another map and are not affected.
HotkeyDisposition GlobalHotkeyService::release(const std::function<bool(const HotkeyPreset &)> &endsHold)
{
    QList<HotkeyPreset> ended;
    {
        std::lock_guard lock(m_lock);
        ended = takeInListOrder(m_heldPresets, [&](const HotkeyPreset &held) {
            return held.activation == HotkeyActivationMode::holdToTalk && endsHold(held);
        });
    }
    syncCancelArm();
    deactivateAll(ended);
    return ended.isEmpty() ? HotkeyDisposition::pass : HotkeyDisposition::swallow;
}

// Removes from `active` the presets that `take` accepts and returns them. QHash has no useful
// order, so the order of m_presets is used to make the handlers run predictably.
QList<HotkeyPreset> GlobalHotkeyService::takeInListOrder(QHash<QUuid, HotkeyPreset> &active,
                                                         const std::function<bool(const HotkeyPreset &)> &take)
{
    // Caller holds m_lock. Presets still bound come in list order, then any others.
    QList<QUuid> order;
    // With presets A, B, C bound and C, A, X active, the order is A, C, X. Ids are collected
    // before anything is taken, because the hash must not change while it is iterated.
    for (const HotkeyPreset &preset : std::as_const(m_presets))
        if (active.contains(preset.id))
            order.append(preset.id);
    for (auto it = active.cbegin(); it != active.cend(); ++it)
        if (!order.contains(it.key()))
            order.append(it.key());
    QList<HotkeyPreset> taken;
    for (const QUuid &id : order) {
        if (take(active.value(id)))
            taken.append(active.take(id));
    }
    return taken;
}

// The caller must hold m_lock. A combination shared by several presets is listed once.
QList<KeyCombo> GlobalHotkeyService::grabList() const
{
    QList<KeyCombo> combos;
    for (const HotkeyPreset &preset : m_presets)
        if (!combos.contains(preset.combo))
            combos.append(preset.combo);
    // A backend that can bind the cancel key just while it is armed gets it through
    // syncCancelArm(). For others it has to be among the permanent grabs.
    if (m_cancelCombo.keyCode != noKey && !combos.contains(m_cancelCombo) && !m_backend->bindsCancelOnlyWhileArmed())
        combos.append(m_cancelCombo);
    return combos;
}

// Hands the backend the complete set of combinations and compares the ones it could not get with
// the previous failures. Logging and the announcement happen only on a difference, so repeated
// retries stay quiet.
void GlobalHotkeyService::applyGrabs()
{
    QList<KeyCombo> combos;
    {
        std::lock_guard lock(m_lock);
        if (!m_installed)
            return;
        combos = grabList();
    }
    const QList<KeyCombo> failed = m_backend->setGrabs(combos);
    QList<KeyCombo> before;
    {
        std::lock_guard lock(m_lock);
        before = std::exchange(m_unavailable, failed);
    }
    if (failed != before && !failed.isEmpty())
        Log::hotkey().error(QStringLiteral("Shortcut taken by another application: ") + describe(failed));
    QList<KeyCombo> freed;
    // A combination that is no longer wanted has not become available. If A and B were taken, A
    // and C are wanted now and nothing fails, only A is reported.
    for (const KeyCombo &combo : std::as_const(before))
        if (!failed.contains(combo) && combos.contains(combo))
            freed.append(combo);
    if (!freed.isEmpty())
        Log::hotkey().notice(QStringLiteral("Shortcut available again: ") + describe(freed));
    if (failed != before)
        announceAvailability();
    // The retry timer may be touched only on its own thread. The call is direct when already there
    // and queued otherwise.
    QMetaObject::invokeMethod(m_context.get(), [this, retry = !failed.isEmpty()] { scheduleRetry(retry); });
}

// Tells the backend to take or let go of the cancel key. It has to be called, without m_lock,
// after every change to the active presets, the cancel combination or the installed state.
void GlobalHotkeyService::syncCancelArm()
{
    bool armed = false;
    KeyCombo cancel;
    {
        std::lock_guard lock(m_lock);
        cancel = m_cancelCombo;
        armed = m_installed && cancel.keyCode != noKey && (!m_heldPresets.isEmpty() || !m_toggledOnPresets.isEmpty());
        // Nothing to do if the armed state is unchanged, unless it is armed with a different
        // combination: changing the cancel key while a preset is active has to arm the new one.
        if (armed == m_cancelArmed && (!armed || cancel == m_armedCancel))
            return;
        m_cancelArmed = armed;
        m_armedCancel = cancel;
    }
    m_backend->setCancelArmed(armed, cancel);
}

// Call it without m_lock, which onDeactivate() takes. The handler runs on the calling thread: the
// event thread when a key release ended the presets, the caller's own in updateBindings() and
// stop().
void GlobalHotkeyService::deactivateAll(const QList<HotkeyPreset> &presets)
{
    const PresetHandler handler = onDeactivate();
    if (!handler)
        return;
    for (const HotkeyPreset &preset : presets)
        handler(preset);
}
