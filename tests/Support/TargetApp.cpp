// SPDX-License-Identifier: GPL-3.0-or-later
#include "TargetApp.h"

#include "Support/DiesWithTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Starts a program in another process, sends it command lines and follows what it reports on
// standard output. Complete lines are queued as they arrive, and the latest plain text is also
// kept apart, so a test can wait either for an event or for a state. Both waits keep the event
// loop running. The script below is one such program: it prints its pid once its entry first gains
// focus, then a line after each change of text.
const char tkScript[] = R"(
import os, sys, tkinter, urllib.parse
root = tkinter.Tk()
root.title("Tk target")
value = tkinter.StringVar()
def report(*_):
    text = value.get()
    print("text plain " + (urllib.parse.quote(text, safe="") or "-"), flush=True)
value.trace_add("write", report)
entry = tkinter.Entry(root, textvariable=value)
entry.pack()
told = []
def ready(_):
    if not told:
        told.append(1)
        print("ready %d" % os.getpid(), flush=True)
entry.bind("<FocusIn>", ready)
root.after(100, lambda: (root.focus_force(), entry.focus_set()))
root.mainloop()
)";

} // namespace

QStringList TargetApp::tkEntryCommand()
{
    return {u"python3"_s, u"-c"_s, QString::fromUtf8(tkScript)};
}

TargetApp::~TargetApp()
{
    if (m_process.state() != QProcess::NotRunning) {
        // End of input invites the program to quit by itself. The Tk script doesn't read its
        // input, so it is killed after the 2 seconds.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

bool TargetApp::start(const QString &program, const QStringList &arguments)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A desktop application: never the offscreen platform a unit test may use.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    m_process.setProcessEnvironment(env);
    dieWithTest(m_process);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    const QByteArray pid = waitFor("ready ", 10000);
    // A time-out or a word that is no number converts to 0, which makes the start fail; "ready
    // 4321" gives 4321.
    m_pid = pid.toLongLong();
    return m_pid > 0;
}

void TargetApp::send(const QByteArray &line)
{
    m_process.write(line + '\n');
    m_process.waitForBytesWritten(1000);
}

QByteArray TargetApp::waitFor(const QByteArray &prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].startsWith(prefix)) {
                const QByteArray rest = m_lines[i].mid(prefix.size());
                // The match and everything queued before it are dropped: waiting for B in A, B, C
                // leaves only C for later calls.
                m_lines.remove(0, i + 1);
                // Null is kept for failure, so a line that equals the prefix returns empty but not
                // null.
                return rest.isNull() ? QByteArray("") : rest;
            }
        }
        // Tested after the queue, so a line already there is found even with a time-out of 0.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return {};
        // Our own event loop must run: the target may be asking us for the clipboard.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

bool TargetApp::waitForText(const QString &text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Looks at the latest text only and leaves the queue alone, so waitFor() can still find the
    // same reports.
    while (m_plainText != text) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QString TargetApp::decode(const QByteArray &word)
{
    return word == "-" ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(word));
}

void TargetApp::readLines()
{
    // A partly received line stays in the process's buffer until its end arrives.
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine().trimmed();
        if (line.startsWith("text plain "))
            m_plainText = decode(line.mid(11));
        m_lines.append(line);
    }
}
