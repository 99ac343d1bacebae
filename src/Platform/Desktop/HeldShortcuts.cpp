// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Desktop/HeldShortcuts.h"

#include <QCoreApplication>

// Turns the portal's status into translated advice for the user, and gives nothing for the states
// that ask no action of them.
std::optional<QString> HeldShortcuts::problemNotice() const
{
    switch (status) {
    case Status::missing:
        return QCoreApplication::translate("Quenvo", "Global shortcuts do not work: the desktop portal offers none. Install "
                  "xdg-desktop-portal and xdg-desktop-portal-kde (Plasma 5.27 or newer), log out and back in, then "
                  "restart Quenvo. Until then, dictate from the window or the tray.",
                  "Hotkeys page and banner when the global-shortcuts portal is missing");
    case Status::refused:
        // The translated text must keep its %1, because arg() fills it in after the translation.
        // An empty problem gets a phrase of its own there, so the brackets are never left empty.
        return QCoreApplication::translate("Quenvo", "Global shortcuts do not work: the desktop refused Quenvo's shortcuts "
                  "(%1). Open System Settings → Shortcuts, check Quenvo's entry, then restart Quenvo.",
                  "Hotkeys page and banner when the global-shortcuts portal refused; %1 is its reason")
            .arg(problem.isEmpty() ? QCoreApplication::translate("Quenvo", "no reason given",
                                         "Stands for the portal's reason when it gave none")
                                   : problem);
    // Named one by one instead of under a default, so that a compiler can point out a newly added
    // status here.
    case Status::none:
    case Status::waiting:
    case Status::bound:
        break;
    }
    return std::nullopt;
}
