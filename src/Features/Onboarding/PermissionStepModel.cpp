// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Onboarding/PermissionStepModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Contracts/PermissionsServiceProtocol.h"
#include "Core/Runtime/Tasks.h"

#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/Portal/RemoteDesktopKeySynth.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

// May be null, so each caller tests the result and treats null as a desktop with no paste consent
// to ask for. The pointer is fetched anew on each call and not kept in the model.
RemoteDesktopKeySynth *remoteDesktopKeys()
{
    return DesktopLayer::instance().remoteDesktopKeys();
}

} // namespace

void PermissionStepModel::setKind(const QString &raw)
{
    // An unknown name gives no value. inputMonitoring is a real kind but has no page here; it only
    // feeds shortcutsNote(). An unchanged kind returns too, so setting the default "microphone"
    // emits nothing.
    const std::optional<PermissionKind> kind = fromRaw<PermissionKind>(raw);
    if (!kind || *kind == PermissionKind::inputMonitoring || *kind == m_kind)
        return;
    m_kind = *kind;
    // Only the Accessibility step follows the paste consent. The connection outlives a switch back
    // to the microphone, so going from accessibility to microphone and back would connect twice
    // without Qt::UniqueConnection. While the microphone shows, a late signal only makes the
    // bindings read an empty note again.
    if (RemoteDesktopKeySynth *keys = isMicrophone() ? nullptr : remoteDesktopKeys())
        connect(keys, &RemoteDesktopKeySynth::stateChanged, this, &PermissionStepModel::pasteChanged,
                Qt::UniqueConnection);
    Q_EMIT changed();
    // The paste properties notify with their own signal, so `changed` alone would leave them at
    // the previous kind's values.
    Q_EMIT pasteChanged();
}

PermissionStatus PermissionStepModel::recorded(PermissionKind kind) const
{
    // Without a coordinator the page still renders, as not yet granted, the same as for a kind
    // that has no entry in the map.
    if (!m_coordinator)
        return PermissionStatus::notDetermined;
    return m_coordinator->permissionStatuses().value(kind, PermissionStatus::notDetermined);
}

PermissionStatus PermissionStepModel::status() const
{
    return recorded(m_kind);
}

QString PermissionStepModel::symbol() const
{
    return isMicrophone() ? QStringLiteral("mic.fill") : QStringLiteral("accessibility");
}

QString PermissionStepModel::title() const
{
    return isMicrophone() ? QCoreApplication::translate("Quenvo", "Allow the microphone")
                          : QCoreApplication::translate("Quenvo", "Enable Accessibility");
}

QString PermissionStepModel::subtitle() const
{
    if (isMicrophone())
        return QCoreApplication::translate("Quenvo",
                                           "To hear and transcribe your speech. Audio never leaves this computer.",
                                           "Why microphone access is needed");
    return QCoreApplication::translate(
        "Quenvo",
        "Quenvo uses Accessibility for two things: to type your transcribed text into whatever app you're "
        "using, and to listen for your global hotkey from anywhere.");
}

QString PermissionStepModel::cardTitle() const
{
    return isMicrophone() ? QCoreApplication::translate("Quenvo", "Microphone access")
                          : QCoreApplication::translate("Quenvo", "Accessibility access");
}

QString PermissionStepModel::cardSymbol() const
{
    return isMicrophone() ? QStringLiteral("mic") : QStringLiteral("accessibility");
}

QString PermissionStepModel::pillText() const
{
    // No default case, so a compiler that warns about unhandled enumerators can point at a status
    // added without a text. Denied and restricted are worded per kind, because on the microphone
    // step they stand for two different obstacles.
    switch (status()) {
    case PermissionStatus::granted:
        return QCoreApplication::translate("Quenvo", "Granted", "Permission status");
    case PermissionStatus::denied:
        // Linux has no microphone permission: what is missing is the sound server.
        return isMicrophone() ? QCoreApplication::translate("Quenvo", "No sound server", "Permission status")
                              : QCoreApplication::translate("Quenvo", "Denied", "Permission status");
    case PermissionStatus::notDetermined:
        return QCoreApplication::translate("Quenvo", "Not yet granted", "Permission status");
    case PermissionStatus::restricted:
        return isMicrophone() ? QCoreApplication::translate("Quenvo", "No microphone", "Permission status")
                              : QCoreApplication::translate("Quenvo", "Restricted", "Permission status");
    }
    return {};
}

QString PermissionStepModel::pillSymbol() const
{
    switch (status()) {
    case PermissionStatus::granted:
        return QStringLiteral("checkmark.circle.fill");
    case PermissionStatus::notDetermined:
        return QStringLiteral("circle.dashed");
    case PermissionStatus::denied:
    case PermissionStatus::restricted:
        break;
    }
    // Denied and restricted share this symbol, as they share the "danger" tint in pillTint(); only
    // pillText() tells them apart.
    return QStringLiteral("xmark.circle.fill");
}

QString PermissionStepModel::pillTint() const
{
    switch (status()) {
    case PermissionStatus::granted:
        return QStringLiteral("success");
    case PermissionStatus::notDetermined:
        return QStringLiteral("inkSecondary");
    case PermissionStatus::denied:
    case PermissionStatus::restricted:
        break;
    }
    return QStringLiteral("danger");
}

QString PermissionStepModel::pillAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Permission status: %1").arg(pillText());
}

QString PermissionStepModel::grantedMessage() const
{
    return isMicrophone() ? QCoreApplication::translate("Quenvo", "Microphone access granted — you're all set.")
                          : QCoreApplication::translate("Quenvo", "Accessibility enabled — Quenvo can type for you.");
}

QString PermissionStepModel::requestTitle() const
{
    // A running request wins over the kind, so both steps show the same progress text until
    // request() lowers the flag.
    if (m_requesting)
        return QCoreApplication::translate("Quenvo", "Requesting…");
    return isMicrophone() ? QCoreApplication::translate("Quenvo", "Allow Microphone")
                          : QCoreApplication::translate("Quenvo", "Request Access");
}

QString PermissionStepModel::settingsTitle() const
{
    // An empty title withdraws the button. The microphone step therefore offers it only when
    // restricted, and the Accessibility step in every state but granted.
    if (granted())
        return {};
    if (!isMicrophone())
        return QCoreApplication::translate("Quenvo", "Open Accessibility Settings");
    // A sound settings page helps with a missing microphone; it cannot start
    // a sound server that is not running.
    return status() == PermissionStatus::restricted ? QCoreApplication::translate("Quenvo", "Open Sound Settings")
                                                    : QString();
}

QString PermissionStepModel::note() const
{
    // The microphone returns from within its own cases, so a `break` is taken only on the
    // Accessibility step and leads to the one shared text at the end. A new status that breaks
    // without testing the kind would show that text on the microphone page.
    switch (status()) {
    case PermissionStatus::granted:
        return {};
    case PermissionStatus::denied:
        if (isMicrophone())
            return QCoreApplication::translate(
                "Quenvo",
                "No sound server is running. Start it with “systemctl --user start pipewire-pulse” (or "
                "“pulseaudio --start”), then come back here.");
        break;
    case PermissionStatus::restricted:
        if (isMicrophone())
            return QCoreApplication::translate(
                "Quenvo",
                "Your sound server lists no microphone. Plug one in or turn it on in your desktop's sound "
                "settings, then come back here.");
        break;
    case PermissionStatus::notDetermined:
        if (isMicrophone())
            return {};
        break;
    }
    return QCoreApplication::translate(
        "Quenvo",
        "If the status stays off, turn on assistive technologies in your desktop's accessibility settings. "
        "The status above updates automatically once you do.");
}

QString PermissionStepModel::shortcutsNote() const
{
    // GNOME is settled first and returns either way. Here a missing inputMonitoring entry reads as
    // not determined and shows the note, whereas the check below treats a missing entry as nothing
    // to report.
    if (!isMicrophone() && DesktopLayer::instance().choice().hotkeys() == DesktopBackendChoice::Hotkeys::gnomeShortcut)
        return recorded(PermissionKind::inputMonitoring) == PermissionStatus::granted
            ? QString()
            : QCoreApplication::translate("Quenvo", "On GNOME, your shortcut works once it is added to GNOME's keyboard shortcuts: "
                  "the shortcut step and the Hotkeys page have the button.");
    // `contains` separates "no entry" from "recorded but not granted", which recorded() alone
    // would merge into notDetermined; without it the X11 advice would appear before any status was
    // known.
    if (isMicrophone() || !m_coordinator
        || !m_coordinator->permissionStatuses().contains(PermissionKind::inputMonitoring)
        || recorded(PermissionKind::inputMonitoring) == PermissionStatus::granted)
        return {};
    return QCoreApplication::translate(
        "Quenvo",
        "Global shortcuts need an X11 session, and this one offers none. Choose an “X11” or “Xorg” session "
        "on your login screen.");
}

void PermissionStepModel::request()
{
    if (m_requesting || !m_coordinator)
        return;
    // Raised before requestPermission() is called, so a request that finishes at once still clears
    // the flag last and the button does not stay disabled.
    m_requesting = true;
    Q_EMIT changed();
    // The lambda captures nothing and takes its state as parameters: those are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement. The QPointer lets the request outlive the model.
    Tasks::detach(
        [](QPointer<PermissionStepModel> self, QCoro::Task<> request) -> QCoro::Task<> {
            // The button comes back whatever the request did.
            auto release = qScopeGuard([self] {
                // The page may be gone when the request ends; the pointer is then null and there
                // is no flag left to reset.
                if (!self)
                    return;
                self->m_requesting = false;
                Q_EMIT self->changed();
            });
            // The move is needed because `request` is a named parameter and a QCoro task can't be
            // copied. The guard above runs when the coroutine's scope ends, by an exception as
            // well.
            co_await std::move(request);
        }(this, m_coordinator->requestPermission(m_kind)),
        QStringLiteral("Permission request"));
}

void PermissionStepModel::openSettings()
{
    if (m_coordinator)
        m_coordinator->env()->permissions->openSystemSettings(m_kind);
}

void PermissionStepModel::watch(AppCoordinator &coordinator)
{
    // Covers the recorded statuses only; the paste consent comes from the key object, which
    // setKind() connects.
    connect(&coordinator, &AppCoordinator::permissionStatusesChanged, this, &PermissionStepModel::changed);
}

QString PermissionStepModel::pasteNote() const
{
    RemoteDesktopKeySynth *keys = isMicrophone() ? nullptr : remoteDesktopKeys();
    if (!keys)
        return {};
    // The explanation leads in every state; the switch only appends how the answer stands, so the
    // user can still read what is being asked after declining.
    const QString why = QCoreApplication::translate("Quenvo", "GNOME lets Quenvo press the paste keys for you only with its "
        "remote-desktop permission, which it asks for once each time Quenvo starts, at the first paste. Ask now to "
        "answer it here. If you decline, your text waits on the clipboard: press Ctrl+V to paste it.");
    switch (keys->state()) {
    case RemoteDesktopKeySynth::State::started:
        return why + u' ' + QCoreApplication::translate("Quenvo", "Allowed until Quenvo quits.");
    case RemoteDesktopKeySynth::State::refused:
        return why + u' ' + QCoreApplication::translate("Quenvo", "You declined.");
    case RemoteDesktopKeySynth::State::failed:
        return why + u' ' + QCoreApplication::translate("Quenvo", "GNOME could not be asked: %1").arg(keys->error());
    // Not asked yet, or waiting for the answer: there is no outcome to add.
    case RemoteDesktopKeySynth::State::closed:
    case RemoteDesktopKeySynth::State::opening:
        break;
    }
    return why;
}

bool PermissionStepModel::canAskToPaste() const
{
    RemoteDesktopKeySynth *keys = isMicrophone() ? nullptr : remoteDesktopKeys();
    // Leaves closed, refused and failed, so a declined or failed attempt can be repeated. Opening
    // is excluded because a question is already pending, and started because consent is already
    // there.
    return keys && keys->state() != RemoteDesktopKeySynth::State::started
        && keys->state() != RemoteDesktopKeySynth::State::opening;
}

void PermissionStepModel::askToPaste()
{
    // Nothing is returned to the page: later changes of state reach it through stateChanged, which
    // setKind() passes on as pasteChanged, and pasteNote() then reads the new state.
    if (RemoteDesktopKeySynth *keys = isMicrophone() ? nullptr : remoteDesktopKeys())
        keys->open();
}
