// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Lifecycle/Relaunch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>

// Starts a second copy of the application with this process's id in its arguments, then quits; the
// new copy can read that id back and wait for the old process to end. An earlier id is stripped
// first, because the reader takes the first valid one: relaunching process 200 that was itself
// started after 100 passes on only 200.
QStringList Relaunch::argumentsFor(const QStringList &ownArguments, qint64 pid)
{
    QStringList arguments;
    for (qsizetype i = 1; i < ownArguments.size(); ++i) {
        if (!ownArguments.at(i).startsWith(afterOption))
            arguments.append(ownArguments.at(i));
    }
    arguments.append(afterOption + QString::number(pid));
    return arguments;
}

std::optional<qint64> Relaunch::previousInstance(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (!argument.startsWith(afterOption))
            continue;
        bool ok = false;
        const qint64 pid = argument.mid(afterOption.size()).toLongLong(&ok);
        // Zero and negative ids are refused because `kill` would take them as process groups.
        if (ok && pid > 0)
            return pid;
    }
    return std::nullopt;
}

bool Relaunch::waitForExit(qint64 pid, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Signal 0 only tests for existence. `EPERM` means that the process exists but may not be
    // signalled, so it counts as running.
    while (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool Relaunch::relaunch(const Starter &start)
{
    const Starter starter = start ? start : [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
    const QStringList arguments = argumentsFor(QCoreApplication::arguments(), QCoreApplication::applicationPid());
    if (!starter(QCoreApplication::applicationFilePath(), arguments))
        return false;
    // Reached only after a successful start, so a failed one leaves this instance running. Queued,
    // so the caller gets its result before the event loop quits.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}
