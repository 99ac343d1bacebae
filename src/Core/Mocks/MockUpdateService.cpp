// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockUpdateService.h"

using namespace Qt::StringLiterals;

// Remembers the automatic switch for the getter in the header; the version text and the empty
// check depend on no state.
void MockUpdateService::setAutomaticUpdatesEnabled(bool enabled)
{
    m_automaticUpdatesEnabled = enabled;
}

void MockUpdateService::checkForUpdates()
{
}

QString MockUpdateService::currentVersionDisplay() const
{
    return u"1.0.1 (15)"_s;
}
