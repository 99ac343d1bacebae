// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/AppTheme.h"

#include <QCoreApplication>

// Picks the theme's label and translates it at each call, so callers that keep the text must ask
// again after a language change. The note in the third argument gives translators the colour
// meant, for example blue for "Ocean".
QString displayName(AppTheme value)
{
    switch (value) {
    case AppTheme::violet:
        return QCoreApplication::translate("Quenvo", "Violet", "Accent theme name — violet (default)");
    case AppTheme::ocean:
        return QCoreApplication::translate("Quenvo", "Ocean", "Accent theme name — blue");
    case AppTheme::teal:
        return QCoreApplication::translate("Quenvo", "Teal", "Accent theme name — teal/cyan");
    case AppTheme::forest:
        return QCoreApplication::translate("Quenvo", "Forest", "Accent theme name — green");
    case AppTheme::rose:
        return QCoreApplication::translate("Quenvo", "Rose", "Accent theme name — pink/rose");
    case AppTheme::graphite:
        return QCoreApplication::translate("Quenvo", "Graphite", "Accent theme name — neutral gray");
    }
    // Only a value outside the six enumerators gets here, since each case returns.
    return {};
}
