// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Support/UserError.h"

/// A failed hub request. The message is user-readable and always names the
/// download, so callers that classify failures by their words see it as one.
class HubError : public UserError
{
public:
    using UserError::UserError;
};
