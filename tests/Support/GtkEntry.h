// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

/// A native Wayland GTK text entry as a paste target (gtk_entry.py): its
/// text, and the key presses it received. Killed when destroyed.
class GtkEntry
{
public:
    /// Started in the session of `environment`, as a native Wayland client.
    explicit GtkEntry(const QProcessEnvironment &environment);
    ~GtkEntry();

    /// Waits until its window has the focus.
    bool waitReady(int timeoutMs = 15000);
    qint64 pid() const { return m_process.processId(); }
    QString text();
    /// The names of the keys it received ("space", "Escape").
    QStringList keys();
    /// What it printed on its error output.
    std::string errors();

private:
    void read();

    QProcess m_process;
    bool m_ready = false;
    QString m_text;
    QStringList m_keys;
};
