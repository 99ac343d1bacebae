// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Contracts/HotkeyError.h"

#include <QStringList>

using namespace Qt::StringLiterals;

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
    bool windowMenu = false;
    for (const KeyCombo &combo : combos) {
        names.append(combo.displayString());
        windowMenu = windowMenu || combo == KeyCombo{49, KeyCombo::option};
    }
    // No shortcut page exists yet: the user frees the combination instead,
    // and the service takes it as soon as it is free.
    QString text = u"Another application already uses %1, so it can't start dictation. Free it in your desktop's "
                   "keyboard settings; Quenvo takes it as soon as it's free."_s.arg(names.join(u", "_s));
    if (windowMenu)
        text += u" On many desktops Alt+Space opens the window menu."_s;
    return {Kind::combinationUnavailable, text, std::move(combos)};
}
