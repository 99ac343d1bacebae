// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/Tasks.h"

#include "Core/Logging/Log.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

// Rethrows the stored exception to reach its type: a std::exception is logged with its what()
// text, anything else with a fixed phrase. `error` must not be null.
void Tasks::reportEscaped(const QString &what, std::exception_ptr error)
{
    QString reason = u"an unknown exception"_s;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        reason = QString::fromUtf8(e.what());
    } catch (...) {
    }
    Log::app().error(what + u" failed: "_s + reason);
}
