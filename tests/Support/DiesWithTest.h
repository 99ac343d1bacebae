// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

// A test that crashes must not leave its applications behind: one still
// holding the test's output keeps the test runner waiting for its end until
// the time limit, and hides the crash behind a timeout.
inline void dieWithTest(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}
