// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/ShortcutHolder.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Four adjacent bits, 17 to 20. Any other modifier bit is cleared from the caller's combination
// before the lookup, so a combination with an extra bit 16 (0x10000) still matches its table
// entry.
constexpr quint64 modifierMask = 0x1E0000;
constexpr quint16 keyT = 17, keyL = 37, tab = 48, space = 49, forwardDelete = 117, f2 = 120, f4 = 118;
constexpr quint64 alt = KeyCombo::option, ctrlAlt = KeyCombo::control | KeyCombo::option;

// `sentence` takes the brace pair that QT_TRANSLATE_NOOP3 expands to. The macro only marks the
// text for extraction and drops the context, so the lookup has to name "Quenvo" again.
struct KnownUse {
    KeyCombo combo;
    struct {
        const char *source;
        const char *comment;
    } sentence;
};

// Bindings that the window managers and desktops of Linux commonly ship.
// Whole sentences, so that each language orders its own words.
const KnownUse knownUses[] = {
    {{space, alt}, QT_TRANSLATE_NOOP3("Quenvo", "On many desktops %1 opens the window menu.", "%1 is a key combination")},
    {{tab, alt}, QT_TRANSLATE_NOOP3("Quenvo", "On many desktops %1 switches between windows.", "%1 is a key combination")},
    {{f4, alt}, QT_TRANSLATE_NOOP3("Quenvo", "On many desktops %1 closes the window.", "%1 is a key combination")},
    {{f2, alt}, QT_TRANSLATE_NOOP3("Quenvo", "On many desktops %1 opens the run dialog.", "%1 is a key combination")},
    {{keyT, ctrlAlt}, QT_TRANSLATE_NOOP3("Quenvo", "On many desktops %1 opens a terminal.", "%1 is a key combination")},
    {{keyL, ctrlAlt}, QT_TRANSLATE_NOOP3("Quenvo", "On many desktops %1 locks the screen.", "%1 is a key combination")},
    {{keyL, KeyCombo::command}, QT_TRANSLATE_NOOP3("Quenvo", "On many desktops %1 locks the screen.", "%1 is a key combination")},
    {{forwardDelete, ctrlAlt}, QT_TRANSLATE_NOOP3("Quenvo", "On many desktops %1 logs you out.", "%1 is a key combination")},
};

} // namespace

QString ShortcutHolder::usualUseSentence(const KeyCombo &combo)
{
    for (const KnownUse &known : knownUses) {
        // Only the caller's side is masked, so a table entry with a bit outside `modifierMask`
        // would never match. The remaining bits must be equal, not merely included:
        // Ctrl+Alt+Shift+T does not find the Ctrl+Alt+T entry.
        if (known.combo.keyCode == combo.keyCode && known.combo.modifiers == (combo.modifiers & modifierMask))
            return QCoreApplication::translate("Quenvo", known.sentence.source, known.sentence.comment)
                .arg(combo.displayString());
    }
    return {};
}

QString ShortcutHolder::takenMessage(const KeyCombo &combo)
{
    const QString taken =
        QCoreApplication::translate("Quenvo", "Another application already uses %1, so it can't start dictation.",
                                    "%1 is a key combination such as Alt+Space")
            .arg(combo.displayString());
    // Empty for a combination outside the table; the first sentence then stands alone, without a
    // trailing space.
    const QString use = usualUseSentence(combo);
    return use.isEmpty() ? taken : taken + u' ' + use;
}
