// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Contracts/HotkeyError.h"

#include "Core/Models/ShortcutHolder.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// Builds the errors that explain why global shortcuts could not be installed: each static factory
// pairs a kind with a text ready to show the user, and the private constructor passes that text to
// the base class and keeps the combinations.
HotkeyError::HotkeyError(Kind kind, const QString &description, QList<KeyCombo> combos)
    : ContractError(description)
    , m_kind(kind)
    , m_combos(std::move(combos))
{
}

HotkeyError HotkeyError::tapCreationFailed()
{
    return {Kind::tapCreationFailed,
            u"Couldn't install the global hotkey. Grant Accessibility and Input Monitoring access in your desktop's settings."_s};
}

HotkeyError HotkeyError::noDisplay()
{
    return {Kind::tapCreationFailed,
            u"Couldn't install the global hotkey: no X server is available. Shortcuts need an X11 session (or "
            "XWayland in a Wayland session)."_s};
}

HotkeyError HotkeyError::combinationUnavailable(QList<KeyCombo> combos)
{
    QStringList names;
    QStringList uses;
    for (const KeyCombo &combo : combos) {
        names.append(combo.displayString());
        if (const QString use = ShortcutHolder::usualUseSentence(combo); !use.isEmpty())
            uses.append(use);
    }
    QString text = u"Another application already uses %1, so it can't start dictation. Record another on the "
                   "Hotkeys page, or free it in your desktop's keyboard settings; Quenvo takes it as soon as it's "
                   "free."_s.arg(names.join(u", "_s));
    // With two taken combinations of which one has a known usual use, the text names both and
    // gains a single extra sentence, because empty uses were left out above.
    for (const QString &use : std::as_const(uses))
        text += u' ' + use;
    // Moved only now, since the loop above still had to read the list.
    return {Kind::combinationUnavailable, text, std::move(combos)};
}
