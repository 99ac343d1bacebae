// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

/// A long-lived object of the calling thread, used as the target of queued
/// calls that must run on that thread's event loop (resuming a coroutine
/// there, for instance). It lives until the thread ends, so a queued call
/// never targets an object deleted while the call is being delivered.
namespace ThreadAnchor {

/// The anchor of the calling thread, created on first use.
QObject *forCurrentThread();

} // namespace ThreadAnchor
