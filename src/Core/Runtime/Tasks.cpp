// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/Tasks.h"

#include <QDebug>

#include <stdexcept>

void Tasks::reportEscaped(const QString &what, std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        qWarning().noquote() << what << u"failed:" << QString::fromUtf8(e.what());
    } catch (...) {
        qWarning().noquote() << what << u"failed with an unknown exception";
    }
}
