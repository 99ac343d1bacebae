// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/LogCapture.h"

#include <mutex>

namespace {

// Swaps in a Qt message handler that appends to one process-wide list, under a mutex because
// threads may log at once. Captures must not overlap: a new one clears the list and overwrites
// previousHandler.
std::mutex captureMutex;
QStringList captured;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::lock_guard lock(captureMutex);
    captured.append(message);
}

} // namespace

LogCapture::LogCapture()
{
    std::lock_guard lock(captureMutex);
    captured.clear();
    previousHandler = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler);
}

QStringList LogCapture::messages() const
{
    std::lock_guard lock(captureMutex);
    return captured;
}
