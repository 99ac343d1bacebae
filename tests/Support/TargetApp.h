// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>

/// Drives a test program in another process that reports on stdout, one
/// line per event (see tests/Apps/PasteTarget.cpp), with percent-encoded text.
class TargetApp
{
public:
    /// The Qt paste target's executable path; a test folder that uses it
    /// defines QUENVO_PASTE_TARGET (see tests/Apps/CMakeLists.txt).
    static QString pasteTargetPath()
    {
#ifdef QUENVO_PASTE_TARGET
        return QStringLiteral(QUENVO_PASTE_TARGET);
#else
        return {};
#endif
    }

    /// A Tk entry field in python3, reporting "text plain <text>" lines.
    static QStringList tkEntryCommand();

    ~TargetApp();

    /// Starts the program and waits for its "ready" line; false on failure.
    bool start(const QString &program, const QStringList &arguments = {});

    /// Sends one command line.
    void send(const QByteArray &line);

    /// Waits (running the event loop) for a line starting with `prefix` and
    /// returns it without the prefix; empty (null) on time-out.
    QByteArray waitFor(const QByteArray &prefix, int timeoutMs = 5000);

    /// Waits until the plain field holds `text`; false on time-out.
    bool waitForText(const QString &text, int timeoutMs = 5000);

    /// The last reported text of the plain field.
    QString plainText() const { return m_plainText; }

    /// Decodes one percent-encoded word ("-" is the empty text).
    static QString decode(const QByteArray &word);

    qint64 pid() const { return m_pid; }

private:
    void readLines();

    QProcess m_process;
    QList<QByteArray> m_lines;
    QString m_plainText;
    qint64 m_pid = 0;
};
