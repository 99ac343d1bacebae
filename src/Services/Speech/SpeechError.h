// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Support/UserError.h"

/// A failure of the speech layer (a model that cannot be loaded, fetched or
/// run), with a user-readable message.
class SpeechError : public UserError
{
public:
    using UserError::UserError;
};
