// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/ShortcutHolder.h"

#include <QCoreApplication>
#include <QHash>

namespace {

constexpr quint64 modifierMask = 0x1E0000;
constexpr quint16 keyT = 17, keyL = 37, tab = 48, space = 49, forwardDelete = 117, f2 = 120, f4 = 118;
constexpr quint64 alt = KeyCombo::option, ctrlAlt = KeyCombo::control | KeyCombo::option;

struct KnownUse {
    KeyCombo combo;
    const char *use;
};

// Bindings that the window managers and desktops of Linux commonly ship.
const KnownUse knownUses[] = {
    {{space, alt}, QT_TRANSLATE_NOOP("Quenvo", "opens the window menu")},
    {{tab, alt}, QT_TRANSLATE_NOOP("Quenvo", "switches between windows")},
    {{f4, alt}, QT_TRANSLATE_NOOP("Quenvo", "closes the window")},
    {{f2, alt}, QT_TRANSLATE_NOOP("Quenvo", "opens the run dialog")},
    {{keyT, ctrlAlt}, QT_TRANSLATE_NOOP("Quenvo", "opens a terminal")},
    {{keyL, ctrlAlt}, QT_TRANSLATE_NOOP("Quenvo", "locks the screen")},
    {{keyL, KeyCombo::command}, QT_TRANSLATE_NOOP("Quenvo", "locks the screen")},
    {{forwardDelete, ctrlAlt}, QT_TRANSLATE_NOOP("Quenvo", "logs you out")},
};

} // namespace

std::optional<QString> ShortcutHolder::usualUse(const KeyCombo &combo)
{
    for (const KnownUse &known : knownUses) {
        if (known.combo.keyCode == combo.keyCode && known.combo.modifiers == (combo.modifiers & modifierMask))
            return QCoreApplication::translate("Quenvo", known.use);
    }
    return std::nullopt;
}

QString ShortcutHolder::usualUseSentence(const KeyCombo &combo)
{
    const std::optional<QString> use = usualUse(combo);
    if (!use)
        return {};
    return QCoreApplication::translate("Quenvo", "On many desktops %1 %2.",
                                       "%1 is a key combination such as Alt+Space, %2 what it does there, such as "
                                       "“opens the window menu”")
        .arg(combo.displayString(), *use);
}

QString ShortcutHolder::takenMessage(const KeyCombo &combo)
{
    const QString taken =
        QCoreApplication::translate("Quenvo", "Another application already uses %1, so it can't start dictation.",
                                    "%1 is a key combination such as Alt+Space")
            .arg(combo.displayString());
    const QString use = usualUseSentence(combo);
    return use.isEmpty() ? taken : taken + u' ' + use;
}
