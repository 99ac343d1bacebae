// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIdentity.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString AppIdentity::identifier() const
{
    if (!desktopFileId.isEmpty())
        return desktopFileId;
    return wmClass.isEmpty() ? wmInstance : wmClass;
}

bool AppIdentity::isTerminal() const
{
    // WM_CLASS names (compared without case) and desktop ids of terminal
    // emulators that paste with Ctrl+Shift+V. xterm and rxvt are left out on
    // purpose: they have no paste key by default and would receive ^V.
    static const QStringList terminals = {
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
    for (const QString &name : {desktopFileId, wmClass, wmInstance})
        if (!name.isEmpty() && terminals.contains(name, Qt::CaseInsensitive))
            return true;
    return false;
}
