// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIdentity.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

QString AppIdentity::identifier() const
{
    if (!desktopFileId.isEmpty())
        return desktopFileId;
    return wmClass.isEmpty() ? wmInstance : wmClass;
}

std::optional<PasteChord> AppIdentity::pasteChord() const
{
    // WM_CLASS names (compared without case) and desktop ids of terminal
    // emulators. Ctrl+V reaches a terminal as a literal ^V, so each family
    // gets its own paste key.
    static const QStringList clipboardTerminals = {
        u"gnome-terminal"_s,
        u"gnome-terminal-server"_s, u"org.gnome.terminal"_s, u"org.gnome.console"_s,
        u"kgx"_s, u"konsole"_s, u"org.kde.konsole"_s, u"xfce4-terminal"_s,
        u"terminator"_s, u"tilix"_s, u"com.gexperts.tilix"_s, u"alacritty"_s,
        u"kitty"_s, u"wezterm"_s, u"org.wezfurlong.wezterm"_s, u"st"_s,
        u"st-256color"_s, u"lxterminal"_s, u"mate-terminal"_s, u"qterminal"_s,
        u"sakura"_s, u"terminology"_s, u"guake"_s, u"tilda"_s, u"yakuake"_s,
        u"org.kde.yakuake"_s, u"foot"_s, u"cool-retro-term"_s, u"deepin-terminal"_s,
        u"io.elementary.terminal"_s, u"ptyxis"_s, u"org.gnome.ptyxis"_s,
    };
    // These paste the primary selection with Shift+Insert and have no
    // clipboard key by default.
    static const QStringList selectionTerminals = {
        u"xterm"_s, u"uxterm"_s, u"rxvt"_s, u"urxvt"_s, u"rxvt-unicode"_s, u"aterm"_s, u"eterm"_s,
    };
    const QStringList names{desktopFileId, wmClass, wmInstance};
    auto named = [&names](const QStringList &list) {
        return std::any_of(names.cbegin(), names.cend(), [&list](const QString &name) {
            return !name.isEmpty() && list.contains(name, Qt::CaseInsensitive);
        });
    };
    if (named(selectionTerminals))
        return PasteChord::shiftInsert;
    if (named(clipboardTerminals))
        return PasteChord::ctrlShiftV;
    // A window that names no application may be anything, a terminal too.
    if (identifier().isEmpty())
        return std::nullopt;
    return PasteChord::ctrlV;
}
