// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/FrontmostApp.h"
#include "Core/Models/InsertMode.h"
#include "Core/Models/InsertionOutcome.h"

#include <QCoroTask>
#include <QString>

/// The target application and the delivery of the text.
class InsertionServiceProtocol
{
public:
    virtual ~InsertionServiceProtocol() = default;

    /// The application that has focus now; both fields absent when there is none.
    virtual FrontmostApp frontmostApp() = 0;
    /// Delivers `text` into the focused application as `mode` asks and reports
    /// what happened; never throws: a refused password field is
    /// `blockedSecureField`, any other failure `failed` with a reason.
    virtual QCoro::Task<InsertionOutcome> insert(QString text, InsertMode mode) = 0;
};
