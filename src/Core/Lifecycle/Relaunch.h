// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// Starting a fresh copy of Quenvo in place of the running one, so a new
/// interface language takes effect. The running copy quits only once the new
/// one has started; the new one first waits for the old one to exit, since
/// only one copy may hold the global shortcuts and the single-instance lock.
class Relaunch
{
public:
    /// The option that tells a new copy which process to wait for.
    static constexpr QLatin1StringView afterOption{"--relaunched-after="};

    /// Starts `program` with `arguments`; true once it has started.
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

    /// The arguments of the new copy: this process's own (without an older
    /// wait option) and the wait for `pid`.
    static QStringList argumentsFor(const QStringList &ownArguments, qint64 pid);

    /// The process a relaunched copy must wait for, from its arguments.
    static std::optional<qint64> previousInstance(const QStringList &arguments);

    /// Waits until process `pid` has exited, polling in short steps; false
    /// when it still runs after `timeoutMs`.
    static bool waitForExit(qint64 pid, int timeoutMs);

    /// Starts the new copy through `start` (a detached process by default)
    /// and asks this one to quit once it has started. Returns false, and
    /// leaves this copy running, when the new copy did not start.
    static bool relaunch(const Starter &start = {});
};
