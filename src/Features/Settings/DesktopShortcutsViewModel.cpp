// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/DesktopShortcutsViewModel.h"

#include "Core/Support/Rebind.h"
#include "Platform/Desktop/Clipboard.h"
#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/Gnome/GnomeCustomShortcuts.h"
#include "Platform/Wayland/CompositorBindings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Supplies the Hotkeys page with texts and actions that depend on how shortcuts reach Quenvo in
// this session. Getters that describe one backend ask DesktopLayer for its choice first and answer
// empty or false under another. The shortcuts come from the settings store, with disabled and
// repeated ones left out. Signals from DesktopLayer and the store, connected in the constructor
// and setSettings(), make the page ask again. The class itself remembers little beyond the last
// GNOME error and whether shortcuts can be edited below the card.
CompositorBindings::Compositor compositor()
{
    return CompositorBindings::compositorFor(DesktopLayer::instance().choice().session().desktopNames());
}


} // namespace

DesktopShortcutsViewModel::DesktopShortcutsViewModel(QObject *parent)
    : QObject(parent)
{
    connect(&DesktopLayer::instance(), &DesktopLayer::hotkeyCallSeenChanged, this,
            &DesktopShortcutsViewModel::callSeenChanged);
    // warning notifies through heldChanged and heldLines through changed, so news about the held
    // shortcuts has to raise both.
    connect(&DesktopLayer::instance(), &DesktopLayer::heldShortcutsChanged, this, [this] {
        Q_EMIT heldChanged();
        Q_EMIT changed();
    });
}

void DesktopShortcutsViewModel::setSettings(SettingsStore *settings)
{
    const bool rebound = rebind(m_settings, settings, this, [this](SettingsStore *s) {
        connect(s, &SettingsStore::presetsChanged, this, &DesktopShortcutsViewModel::changed);
        // The shortcut service brings GNOME's copy up to date.
        connect(s, &SettingsStore::presetsChanged, this, &DesktopShortcutsViewModel::gnomeChanged);
    });
    if (rebound)
        Q_EMIT changed();
}

bool DesktopShortcutsViewModel::usesBindings() const
{
    return DesktopLayer::instance().choice().hotkeys() == DesktopBackendChoice::Hotkeys::compositorBinding;
}

QString DesktopShortcutsViewModel::intro() const
{
    if (!usesBindings())
        return {};
    const QString file = CompositorBindings::configFile(compositor());
    // With no configuration file to name, the text explains what to bind in general terms: one
    // command for the press and one for the release.
    if (file.isEmpty())
        return QCoreApplication::translate("Quenvo", "On this desktop, shortcuts reach Quenvo through the compositor's own key bindings. Bind each "
                  "shortcut to run the first command when the keys go down and the second when they come up:");
    return QCoreApplication::translate("Quenvo", "On this desktop, shortcuts reach Quenvo through the compositor's own key bindings. Add these lines "
              "to %1 and reload the configuration:")
        .arg(file);
}

QString DesktopShortcutsViewModel::lines() const
{
    if (!usesBindings() || !m_settings)
        return {};
    QStringList lines;
    // Several presets may share a combination, which must not be bound twice. A disabled preset is
    // skipped before it is recorded here, so it does not hide an enabled one with the same keys:
    // of a disabled, an enabled and another enabled Alt+Space, the second supplies the lines.
    QList<KeyCombo> seen;
    for (const HotkeyPreset &preset : m_settings->presets()) {
        if (!preset.isEnabled || seen.contains(preset.combo))
            continue;
        seen.append(preset.combo);
        lines << CompositorBindings::configLines(compositor(), preset.combo);
    }
    return lines.join(u'\n');
}

bool DesktopShortcutsViewModel::callSeen() const
{
    return DesktopLayer::instance().hotkeyCallSeen();
}

QString DesktopShortcutsViewModel::status() const
{
    return callSeen() ? QCoreApplication::translate("Quenvo", "A shortcut press has reached Quenvo since it started.")
                      : QCoreApplication::translate("Quenvo", "No shortcut press has reached Quenvo since it started.");
}

QString DesktopShortcutsViewModel::cancelNote() const
{
    if (!usesBindings())
        return {};
    // The result serves as a yes or no: whether the compositor has a runtime binding for the key
    // decides which note is shown.
    return CompositorBindings::runtimeBind(compositor(), KeyCombo{53, 0})
        ? QCoreApplication::translate("Quenvo", "Quenvo binds the cancel key itself while you dictate, and lets go of it afterwards.")
        : QCoreApplication::translate("Quenvo", "The cancel key works only on sway, Hyprland and river, where Quenvo can bind it while you dictate.");
}

QString DesktopShortcutsViewModel::warning() const
{
    // There is no default case, so a compiler that checks switches over enums can point out a
    // backend added without a decision here.
    switch (DesktopLayer::instance().choice().hotkeys()) {
    case DesktopBackendChoice::Hotkeys::x11Grab:
        // The same grab is limited only under Wayland, where it sees the keys of XWayland
        // applications alone; a real X11 session gets no warning.
        return DesktopLayer::instance().choice().wayland()
            ? QCoreApplication::translate("Quenvo", "In this session, shortcuts reach Quenvo only while an X11 (XWayland) application has the focus.")
            : QString();
    case DesktopBackendChoice::Hotkeys::none:
        return QCoreApplication::translate("Quenvo", "This session offers Quenvo no way to watch global shortcuts. Dictate from the window or the "
                  "tray, or log in to an X11 session.");
    case DesktopBackendChoice::Hotkeys::portal:
        return DesktopLayer::instance().heldShortcuts().problemNotice().value_or(QString());
    // These two backends are explained by texts of their own, such as intro() and pressOnlyNote().
    case DesktopBackendChoice::Hotkeys::compositorBinding:
    case DesktopBackendChoice::Hotkeys::gnomeShortcut:
        break;
    }
    return {};
}

bool DesktopShortcutsViewModel::copyLines()
{
    const QString text = lines();
    // With no lines to copy, the test stops before the clipboard is touched, so its present
    // content stays and the caller gets false.
    return !text.isEmpty() && DesktopLayer::instance().makeClipboard()->writeText(text, false);
}

// Keeps the store's order and the first of equal combinations, by the same rule as lines().
// gnomeConflict() depends on that order for which conflict it reports first.
QList<KeyCombo> DesktopShortcutsViewModel::enabledCombos() const
{
    QList<KeyCombo> combos;
    if (!m_settings)
        return combos;
    for (const HotkeyPreset &preset : m_settings->presets())
        if (preset.isEnabled && !combos.contains(preset.combo))
            combos.append(preset.combo);
    return combos;
}

bool DesktopShortcutsViewModel::usesGnomeShortcut() const
{
    return DesktopLayer::instance().choice().hotkeys() == DesktopBackendChoice::Hotkeys::gnomeShortcut;
}

bool DesktopShortcutsViewModel::gnomeAdded() const
{
    // Asked of GNOME on each read and not remembered, because the entries outlive Quenvo's process
    // and can be changed in GNOME's own settings. Outside a GNOME session the first test keeps the
    // lookup from running.
    return usesGnomeShortcut() && !GnomeCustomShortcuts::installed().isEmpty();
}

QString DesktopShortcutsViewModel::gnomeText() const
{
    if (!usesGnomeShortcut())
        return {};
    return gnomeAdded()
        ? QCoreApplication::translate("Quenvo", "Your shortcuts are in GNOME's keyboard shortcuts (Settings, Keyboard, Custom Shortcuts), "
              "where GNOME runs them for Quenvo. Quenvo keeps them up to date when you change them here.")
        : QCoreApplication::translate("Quenvo", "GNOME lets no application watch the keyboard. Quenvo can add your shortcuts to GNOME's "
              "keyboard shortcuts as custom shortcuts that call Quenvo; your other shortcuts stay as they are.");
}

void DesktopShortcutsViewModel::setShortcutsBelow(bool below)
{
    if (below == m_shortcutsBelow)
        return;
    m_shortcutsBelow = below;
    // The wording of gnomeConflict() depends on this flag and notifies through the same signal.
    Q_EMIT changed();
}

// Reports one conflict at a time, the first in the store's order. If the first and third shortcuts
// are both taken, the text names the first; once that one is changed, the next read names the
// other.
QString DesktopShortcutsViewModel::gnomeConflict() const
{
    if (!usesGnomeShortcut())
        return {};
    for (const KeyCombo &combo : enabledCombos()) {
        const std::optional<QString> taken = GnomeCustomShortcuts::takenBy(combo);
        if (!taken)
            continue;
        const QString conflict = m_shortcutsBelow
            ? QCoreApplication::translate("Quenvo", "GNOME already uses %1 for “%2” and keeps the keys for that. Choose "
                                          "another shortcut below.",
                                          "%1 is a key combination, %2 the name of what GNOME does with it")
            : QCoreApplication::translate("Quenvo", "GNOME already uses %1 for “%2” and keeps the keys for that. Choose "
                                          "another shortcut in Settings → Hotkeys, then add it to GNOME there.",
                                          "%1 is a key combination, %2 the name of what GNOME does with it");
        // Both values go into a single arg() call, which replaces the two markers in one pass. In
        // a chain of calls, a "%2" inside the first value would be taken for a marker.
        return conflict.arg(combo.displayString(), *taken);
    }
    return {};
}

QString DesktopShortcutsViewModel::pressOnlyNote() const
{
    if (!usesGnomeShortcut())
        return {};
    return QCoreApplication::translate("Quenvo", "GNOME tells Quenvo when the keys go down but never when they come up, so "
              "hold-to-talk cannot work here: press the shortcut once to start and again to stop and insert. "
              "Dictation also stops by itself after a pause when the voice-activity stop is on, and with the stop "
              "button of the floating display.");
}

// Hands GNOME the whole set of combinations at once, and an empty list asks for removal. The
// outcome lands in m_gnomeError, where a success also clears the message of an earlier failure.
bool DesktopShortcutsViewModel::applyToGnome(const QList<KeyCombo> &combos)
{
    QString error;
    const bool done = GnomeCustomShortcuts::apply(combos, &error);
    m_gnomeError = done ? QString()
                        : QCoreApplication::translate("Quenvo", "GNOME's keyboard shortcuts could not be changed: %1").arg(error);
    // Sent after a failure too, because the page learns of the new gnomeError through this signal.
    Q_EMIT gnomeChanged();
    return done;
}

bool DesktopShortcutsViewModel::addToGnome()
{
    // False has two meanings: in a session without the GNOME backend nothing is tried and
    // gnomeError() stays as it was, while a failed change leaves its reason there.
    return usesGnomeShortcut() && applyToGnome(enabledCombos());
}

bool DesktopShortcutsViewModel::removeFromGnome()
{
    return usesGnomeShortcut() && applyToGnome({});
}

bool DesktopShortcutsViewModel::heldByDesktop() const
{
    return DesktopLayer::instance().choice().hotkeys() == DesktopBackendChoice::Hotkeys::portal;
}

QString DesktopShortcutsViewModel::heldIntro() const
{
    if (!heldByDesktop())
        return {};
    return QCoreApplication::translate("Quenvo", "KDE Plasma holds Quenvo's shortcuts. Change them in System Settings → Shortcuts → "
              "Quenvo; Plasma keeps your choice. A shortcut recorded here is handed to Plasma as a new one.");
}

QString DesktopShortcutsViewModel::heldLines() const
{
    // One copy serves the whole method, so the status and the triggers belong to the same moment.
    const HeldShortcuts held = DesktopLayer::instance().heldShortcuts();
    // A missing or refused portal leaves nothing to list; the notice about portal problems is
    // shown by warning().
    if (!heldByDesktop() || !m_settings || held.status == HeldShortcuts::Status::missing
        || held.status == HeldShortcuts::Status::refused)
        return {};
    // Neither bound, missing nor refused: the answer is still awaited. The change signal connected
    // in the constructor brings the page back here when it arrives.
    if (held.status != HeldShortcuts::Status::bound)
        return QCoreApplication::translate("Quenvo", "Asking Plasma for the shortcuts…");
    QStringList lines;
    QList<KeyCombo> seen;
    for (const HotkeyPreset &preset : m_settings->presets()) {
        // The triggers are keyed by this action id, so a combination without one cannot be looked
        // up and is left out.
        const auto id = CompositorBindings::actionFor(preset.combo);
        if (!preset.isEnabled || seen.contains(preset.combo) || !id)
            continue;
        seen.append(preset.combo);
        // An id the desktop did not report yields a default value and so an empty text, which the
        // line below words as "no keys", just like a shortcut left unassigned.
        const QString trigger = held.triggers.value(*id).toString();
        lines << QCoreApplication::translate("Quenvo", "%1 — Plasma holds it on: %2",
                     "Hotkeys page; %1 is the shortcut recorded in Quenvo, %2 the keys the desktop binds it to")
                     .arg(preset.combo.displayString(),
                          trigger.isEmpty() ? QCoreApplication::translate("Quenvo", "no keys (assign them in System Settings)")
                                            : trigger);
    }
    return lines.join(u'\n');
}

bool DesktopShortcutsViewModel::openDesktopShortcuts()
{
    // Plasma's shortcut page, by whichever launcher this Plasma has.
    const QList<QStringList> launchers{{u"systemsettings"_s, u"kcm_keys"_s}, {u"kcmshell6"_s, u"kcm_keys"_s},
                                       {u"kcmshell5"_s, u"kcm_keys"_s}};
    // Tried in order until one starts: a launcher that is installed but fails to start does not
    // end the search. The first item is the program and mid(1) the rest, so the first entry runs
    // systemsettings with the argument kcm_keys. True means that a process was started, not that
    // its page has opened.
    for (const QStringList &launcher : launchers) {
        const QString program = QStandardPaths::findExecutable(launcher.first());
        if (!program.isEmpty() && QProcess::startDetached(program, launcher.mid(1)))
            return true;
    }
    return false;
}
