// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/InsertMode.h"

#include <QCoreApplication>

// Maps each delivery mode to its translated label at the time of the call. The switch has no
// default, so a compiler can warn about a new mode without a label; an out-of-range value gives an
// empty string.
QString displayName(InsertMode value)
{
    switch (value) {
    case InsertMode::directInsert:
        return QCoreApplication::translate("Quenvo", "Insert at cursor", "Insert mode — type text at the caret");
    case InsertMode::clipboard:
        return QCoreApplication::translate("Quenvo", "Copy to clipboard", "Insert mode — put text on the clipboard");
    case InsertMode::both:
        return QCoreApplication::translate("Quenvo", "Insert & copy", "Insert mode — insert at cursor and copy");
    }
    return {};
}
