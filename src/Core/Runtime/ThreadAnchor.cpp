// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/ThreadAnchor.h"

#include <QObject>

#include <memory>

// Gives each thread one QObject, made on first use in that thread.
QObject *ThreadAnchor::forCurrentThread()
{
    thread_local const auto anchor = std::make_unique<QObject>();
    return anchor.get();
}
