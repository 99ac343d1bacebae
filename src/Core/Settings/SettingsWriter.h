// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QThread>
#include <QVariant>

#include <memory>

class QSettings;
class QTimer;

/// Stores settings and writes their file on a thread of its own, so that
/// changing a setting never waits for the file, however large it has grown.
///
/// Every QSettings of one file in a process shares that file's state under
/// one lock, which a write holds for as long as it takes (a tenth of a second
/// for a file of 30 MB). So the caller hands its changes to the writer, whose
/// thread applies them, instead of setting them on its own QSettings: its
/// thread never waits for that lock while a write runs. Other QSettings of
/// the file read a change once flush() returns. The writer replaces the file
/// as a whole, atomically, shortly after the last change of a burst, and at
/// the latest when it is destroyed. A crash leaves the previous file whole
/// and loses at most the changes of the last moments. The caller's QSettings
/// no longer writes by itself: what it changes directly (a clear() at start)
/// is written at the next schedule().
class SettingsWriter : public QObject
{
    Q_OBJECT

public:
    /// Writes for `settings` (a file-backed QSettings of the caller's thread).
    explicit SettingsWriter(QSettings &settings);
    /// Writes what is pending, then stops.
    ~SettingsWriter() override;

    /// Stores `value` under `key` and asks for the file to be written soon.
    void setValue(const QString &key, const QVariant &value);
    /// Removes `key` and asks for the file to be written soon.
    void remove(const QString &key);
    /// Asks for the file to be written soon.
    void schedule();
    /// Returns once the file holds every change made so far.
    void flush();

protected:
    /// Keeps the caller's QSettings from writing on the caller's thread.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QThread m_thread;
    QObject *m_context;         // lives on m_thread; keeps m_file from writing by itself
    QSettings *m_file;          // the same file, written on m_thread
    QTimer *m_quiet;            // on m_thread: the write waits for a burst to end
};
