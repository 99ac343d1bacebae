// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/QuenvoProcess.h"

#include "Support/DiesWithTest.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

// Runs the application as a child process and gathers its merged output in one growing log. The
// readyRead handler fills the log, waitForLog() searches it, and stop() collects the remainder and
// looks for sanitizer reports. stop() also runs on destruction, so a report fails the test even if
// the test never stopped the process itself.
QuenvoProcess::~QuenvoProcess()
{
    stop();
}

QString QuenvoProcess::program()
{
    return QStringLiteral(QUENVO_APP_PATH);
}

bool QuenvoProcess::start(const QString &runtimeDir, const QProcessEnvironment &extra, const QString &program)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // On the desktop, whatever the test process itself renders to.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Applied last, so `extra` can override the values set above.
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyRead, [this] { m_log += m_process.readAll(); });
    dieWithTest(m_process);
    m_process.start(program.isEmpty() ? QuenvoProcess::program() : program, {});
    return m_process.waitForStarted(10000);
}

bool QuenvoProcess::waitForLog(const QByteArray &text, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // qWait runs the event loop, which lets the readyRead handler add output to the log; a plain
    // sleep would leave the log unchanged.
    while (!m_log.contains(text) && clock.elapsed() < timeoutMs && m_process.state() == QProcess::Running)
        QTest::qWait(50);
    return m_log.contains(text);
}

void QuenvoProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    // Picks up output still buffered when the process ended, before the log is checked.
    m_log += m_process.readAll();
    expectNoSanitizerReport();
}

void QuenvoProcess::expectNoSanitizerReport()
{
    // A sanitizer build's application reports into its own output, which no
    // test reads once its checks passed: the report fails the test here.
    for (const char *mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
        // The search starts where the previous check ended: with 500 bytes already checked, a mark
        // at 120 is not reported again when the destructor repeats stop().
        const qsizetype at = m_log.indexOf(mark, m_checked);
        if (at >= 0) {
            ADD_FAILURE() << "Quenvo's sanitizer report:\n" << m_log.mid(at).toStdString();
            break;
        }
    }
    m_checked = m_log.size();
}
