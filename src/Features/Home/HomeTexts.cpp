// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Home/HomeTexts.h"

#include <QCoreApplication>

// Picks the translated short label for a model kind; any kind other than english, even one added
// later, reads Multilingual.
QString HomeTexts::modelLabel(ModelKind kind)
{
    return kind == ModelKind::english
               ? QCoreApplication::translate("Quenvo", "English", "The English speech model, short label")
               : QCoreApplication::translate("Quenvo", "Multilingual", "The multilingual speech model, short label");
}
