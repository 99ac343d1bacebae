// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

/// Quenvo started like the desktop starts it, as its own process on the
/// headless desktop, with the test's XDG folders as its home; its log lines
/// are kept for waiting on them. A test that starts it depends on the
/// `quenvo` target (add_dependencies). Stopped (terminated, then killed)
/// when destroyed.
class QuenvoProcess
{
public:
    QuenvoProcess() = default;
    ~QuenvoProcess();
    QuenvoProcess(const QuenvoProcess &) = delete;
    QuenvoProcess &operator=(const QuenvoProcess &) = delete;

    /// The built application.
    static QString program();

    /// Starts it (or the Quenvo at `program`) with `runtimeDir` as its
    /// XDG_RUNTIME_DIR (which keeps this instance apart from any other
    /// Quenvo) and `extra` added to the environment; false when it did not
    /// start.
    bool start(const QString &runtimeDir, const QProcessEnvironment &extra = {}, const QString &program = {});
    /// Waits for a log line holding `text`; false on time-out or exit.
    bool waitForLog(const QByteArray &text, int timeoutMs);
    /// Asks it to quit and waits; kills it when it does not. A sanitizer
    /// report in what it printed fails the running test.
    void stop();

    /// Its process id (for AtSpiDriver); 0 when not running.
    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    /// Everything it printed so far.
    QByteArray log() const { return m_log; }

private:
    void expectNoSanitizerReport();

    QProcess m_process;
    QByteArray m_log;
    qsizetype m_checked = 0; // the log up to here holds no report
};
