// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/ModelKind.h"

#include <QString>

/// Texts the home page's parts share.
namespace HomeTexts {

/// "English" for the English model, "Multilingual" for the other, localised.
QString modelLabel(ModelKind kind);

} // namespace HomeTexts
