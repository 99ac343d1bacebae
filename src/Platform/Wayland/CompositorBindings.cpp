// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/CompositorBindings.h"

#include "Platform/X11/X11KeyTable.h"

#include <xkbcommon/xkbcommon.h>

using namespace Qt::StringLiterals;

namespace CompositorBindings {

namespace {

// Translates key combinations into the notations of several compositors, GNOME and the shortcuts
// portal, and reads action names back. The table below holds one row per modifier and one column
// per notation; modifierNames() picks the column through a member pointer, and keysymName()
// supplies the key. On this rest the configuration lines and the run-time commands, whose press
// and release calls carry the action name. When such a call arrives, comboFor() turns the name
// back into a combination and eventFor() makes the key event from it.
struct Modifier {
    quint64 flag;
    const char *action; // our action names
    const char *sway;
    const char *hyprland;
    const char *river;
    const char *portal; // the global-shortcuts portal's trigger notation
    const char *gnome;
};

// In the order the action names them.
const Modifier modifiers[] = {
    {KeyCombo::control, "Ctrl", "Ctrl", "CTRL", "Control", "CTRL", "<Control>"},
    {KeyCombo::option, "Alt", "Mod1", "ALT", "Alt", "ALT", "<Alt>"},
    {KeyCombo::shift, "Shift", "Shift", "SHIFT", "Shift", "SHIFT", "<Shift>"},
    {KeyCombo::command, "Super", "Mod4", "SUPER", "Super", "LOGO", "<Super>"},
};

// Goes from key code to X11 keysym to XKB name. None when the table has no keysym for the code or
// xkbcommon has no name for it; the functions that need a key name then give nothing either.
std::optional<QString> keysymName(quint16 keyCode)
{
    const std::optional<unsigned long> keysym = X11KeyTable::keysymForKeyCode(keyCode);
    if (!keysym)
        return std::nullopt;
    char name[64];
    if (xkb_keysym_get_name(xkb_keysym_t(*keysym), name, sizeof name) <= 0)
        return std::nullopt;
    return QString::fromLatin1(name);
}

// The modifiers a combination holds besides its own key (a lone modifier
// key carries its own bit, which is no separate modifier).
QStringList modifierNames(const KeyCombo &combo, const char *Modifier::*field)
{
    // For a key that is no modifier this is 0, which equals no flag in the table, so nothing is
    // left out. For a lone Alt key it is Alt's own bit, and the result is the key's name without
    // "Alt+" before it.
    const quint64 own = KeyCombo::modifierKeys().value(combo.keyCode, 0);
    QStringList names;
    for (const Modifier &modifier : modifiers)
        if ((combo.modifiers & modifier.flag) && modifier.flag != own)
            names << QString::fromLatin1(modifier.*field);
    return names;
}

// Makes the command one word for the shell that runs river's init script. Nothing inside is
// escaped, so the command must hold no single quote.
QString quoted(const QString &command)
{
    return u'\'' + command + u'\'';
}

} // namespace

// The first name in the list that is known decides, whatever its case: for "ubuntu", "GNOME" the
// first is passed over and the answer is gnome.
Compositor compositorFor(const QStringList &desktopNames)
{
    for (const QString &name : desktopNames) {
        if (name.compare("GNOME"_L1, Qt::CaseInsensitive) == 0)
            return Compositor::gnome;
        if (name.compare("sway"_L1, Qt::CaseInsensitive) == 0)
            return Compositor::sway;
        if (name.compare("Hyprland"_L1, Qt::CaseInsensitive) == 0)
            return Compositor::hyprland;
        if (name.compare("river"_L1, Qt::CaseInsensitive) == 0)
            return Compositor::river;
    }
    return Compositor::other;
}

// Modifiers come out in the table's order, so equal combinations give equal strings; comboFor()
// reads them back.
std::optional<QString> actionFor(const KeyCombo &combo)
{
    const std::optional<QString> key = keysymName(combo.keyCode);
    if (!key)
        return std::nullopt;
    QStringList parts = modifierNames(combo, &Modifier::action);
    parts << *key;
    return parts.join(u'+');
}

std::optional<QString> portalTrigger(const KeyCombo &combo)
{
    const std::optional<QString> key = keysymName(combo.keyCode);
    if (!key)
        return std::nullopt;
    QStringList parts = modifierNames(combo, &Modifier::portal);
    parts << *key;
    return parts.join(u'+');
}

HotkeyBackendEvent eventFor(const KeyCombo &combo, bool press)
{
    HotkeyBackendEvent event;
    event.keyCode = combo.keyCode;
    event.modifiers = combo.modifiers;
    // A key that is itself a modifier is reported as a change of flags, with the direction in
    // isPress; other keys get a down or an up event.
    if (X11KeyTable::isFlagsKey(combo.keyCode)) {
        event.type = HotkeyBackendEvent::Type::flagsChanged;
        event.isPress = press;
        // After the release the key's own bit is no longer held: Shift with a lone Alt key goes
        // down with both bits set and comes up with Shift's alone.
        if (!press)
            event.modifiers &= ~KeyCombo::modifierKeys().value(combo.keyCode, 0);
    } else {
        event.type = press ? HotkeyBackendEvent::Type::keyDown : HotkeyBackendEvent::Type::keyUp;
    }
    return event;
}

std::optional<KeyCombo> comboFor(const QString &action)
{
    const QStringList parts = action.split(u'+');
    // Splitting an empty string gives one empty part, and "Ctrl+" ends in one; neither names a
    // key.
    if (parts.isEmpty() || parts.last().isEmpty())
        return std::nullopt;
    KeyCombo combo;
    // Goes over all parts but the last, which is the key. The names are those of the action
    // column, in any case and order: "shift+ctrl+d" is accepted, while one unknown modifier
    // rejects the whole action.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const auto found = std::find_if(std::begin(modifiers), std::end(modifiers), [&](const Modifier &m) {
            return parts[i].compare(QLatin1StringView(m.action), Qt::CaseInsensitive) == 0;
        });
        if (found == std::end(modifiers))
            return std::nullopt;
        combo.modifiers |= found->flag;
    }
    const QByteArray name = parts.last().toLatin1();
    // The exact name is tried first, because case can tell keysyms apart, as with "d" and "D". The
    // looser search then helps with spellings such as "Space", which has no exact match.
    xkb_keysym_t keysym = xkb_keysym_from_name(name.constData(), XKB_KEYSYM_NO_FLAGS);
    if (keysym == XKB_KEY_NoSymbol)
        keysym = xkb_keysym_from_name(name.constData(), XKB_KEYSYM_CASE_INSENSITIVE);
    if (keysym == XKB_KEY_NoSymbol)
        return std::nullopt;
    // A valid keysym can still have no key code in the table; the action then names no
    // combination.
    const std::optional<quint16> code = X11KeyTable::keyCodeForKeysym(keysym);
    if (!code)
        return std::nullopt;
    combo.keyCode = *code;
    // A lone modifier key carries its own bit.
    combo.modifiers |= KeyCombo::modifierKeys().value(combo.keyCode, 0);
    return combo;
}

// GNOME's modifiers bring their own angle brackets, so they are joined without a separator: Ctrl
// and Alt with d give "<Control><Alt>d".
std::optional<QString> gnomeAccelerator(const KeyCombo &combo)
{
    const std::optional<QString> key = keysymName(combo.keyCode);
    if (!key)
        return std::nullopt;
    return modifierNames(combo, &Modifier::gnome).join(QString()) + *key;
}

// The two string arguments match the parameters of CompositorHotkeyBackend::Hotkey(), so both must
// change together; Alt+space going down ends in "string:Alt+space string:press". A single arg()
// call fills all places in one pass, so a percent sign in the action is not taken for a place.
QString callCommand(const QString &action, bool press)
{
    return u"dbus-send --session --type=method_call --dest=%1 %2 %3.Hotkey string:%4 string:%5"_s.arg(
        QLatin1StringView(busName), QLatin1StringView(objectPath), QLatin1StringView(interfaceName), action,
        press ? u"press"_s : u"release"_s);
}

// Gives the press line first and the release line second, or an empty list when the key has no
// name.
QStringList configLines(Compositor compositor, const KeyCombo &combo)
{
    const std::optional<QString> action = actionFor(combo);
    const std::optional<QString> key = keysymName(combo.keyCode);
    if (!action || !key)
        return {};
    const QString press = callCommand(*action, true);
    const QString release = callCommand(*action, false);
    switch (compositor) {
    case Compositor::sway: {
        // Sway joins modifiers and key alike with '+'. The --no-repeat option makes a held key
        // call once, and --release binds the same keys coming up.
        const QString keys = (modifierNames(combo, &Modifier::sway) << *key).join(u'+');
        return {u"bindsym --no-repeat "_s + keys + u" exec "_s + press, u"bindsym --release "_s + keys + u" exec "_s + release};
    }
    case Compositor::hyprland: {
        // Hyprland separates modifiers with spaces and puts the key in a field of its own. With no
        // modifiers the first field stays empty, as in "bind = , F9, exec, …"; bindr acts on
        // release.
        const QString mods = modifierNames(combo, &Modifier::hyprland).join(u' ');
        return {u"bind = "_s + mods + u", "_s + *key + u", exec, "_s + press,
                u"bindr = "_s + mods + u", "_s + *key + u", exec, "_s + release};
    }
    case Compositor::river: {
        QStringList mods = modifierNames(combo, &Modifier::river);
        // River's modifier field cannot be left out, so the word None stands for no modifiers. The
        // command is quoted because spawn takes it as one argument.
        const QString held = mods.isEmpty() ? u"None"_s : mods.join(u'+');
        return {u"riverctl map normal "_s + held + u' ' + *key + u" spawn "_s + quoted(press),
                u"riverctl map -release normal "_s + held + u' ' + *key + u" spawn "_s + quoted(release)};
    }
    case Compositor::gnome:
    case Compositor::other:
        break;
    }
    // GNOME and unknown compositors get the bare commands, to be bound by other means.
    return {press, release};
}

QString configFile(Compositor compositor)
{
    switch (compositor) {
    case Compositor::sway:
        return u"~/.config/sway/config"_s;
    case Compositor::hyprland:
        return u"~/.config/hypr/hyprland.conf"_s;
    case Compositor::river:
        return u"~/.config/river/init"_s;
    case Compositor::gnome:
    case Compositor::other:
        break;
    }
    return {};
}

// Binds the press alone, with no release call. The result is a program followed by its arguments,
// meant to run without a shell, so the command inside needs no quoting.
std::optional<QStringList> runtimeBind(Compositor compositor, const KeyCombo &combo)
{
    const std::optional<QString> action = actionFor(combo);
    const std::optional<QString> key = keysymName(combo.keyCode);
    if (!action || !key)
        return std::nullopt;
    const QString press = callCommand(*action, true);
    switch (compositor) {
    case Compositor::sway:
        // The "--" ends swaymsg's own options; what follows is the command for sway.
        return QStringList{u"swaymsg"_s, u"--"_s,
                           u"bindsym --no-repeat "_s + (modifierNames(combo, &Modifier::sway) << *key).join(u'+')
                               + u" exec "_s + press};
    case Compositor::hyprland:
        // The same fields as in the configuration line, packed into one argument: Ctrl+Shift+d
        // begins "CTRL SHIFT,d,exec,".
        return QStringList{u"hyprctl"_s, u"keyword"_s, u"bind"_s,
                           modifierNames(combo, &Modifier::hyprland).join(u' ') + u","_s + *key + u",exec,"_s + press};
    case Compositor::river: {
        const QStringList mods = modifierNames(combo, &Modifier::river);
        return QStringList{u"riverctl"_s, u"map"_s, u"normal"_s, mods.isEmpty() ? u"None"_s : mods.join(u'+'), *key,
                           u"spawn"_s, press};
    }
    case Compositor::gnome:
    case Compositor::other:
        break;
    }
    return std::nullopt;
}

// Must name the keys just as runtimeBind() does, or the compositor would not find the binding;
// both build them from the same table columns. It needs no action name, since no command is part
// of an unbind.
std::optional<QStringList> runtimeUnbind(Compositor compositor, const KeyCombo &combo)
{
    const std::optional<QString> key = keysymName(combo.keyCode);
    if (!key)
        return std::nullopt;
    switch (compositor) {
    case Compositor::sway:
        return QStringList{u"swaymsg"_s, u"--"_s,
                           u"unbindsym "_s + (modifierNames(combo, &Modifier::sway) << *key).join(u'+')};
    case Compositor::hyprland:
        return QStringList{u"hyprctl"_s, u"keyword"_s, u"unbind"_s,
                           modifierNames(combo, &Modifier::hyprland).join(u' ') + u","_s + *key};
    case Compositor::river: {
        const QStringList mods = modifierNames(combo, &Modifier::river);
        // Mode, modifiers and key are the same three arguments as in the map command, with None
        // again standing for no modifiers.
        return QStringList{u"riverctl"_s, u"unmap"_s, u"normal"_s, mods.isEmpty() ? u"None"_s : mods.join(u'+'), *key};
    }
    case Compositor::gnome:
    case Compositor::other:
        break;
    }
    return std::nullopt;
}

} // namespace CompositorBindings
