// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QThread>

#include <memory>

class QSettings;
class QTimer;

/// Writes a settings file on a thread of its own, so that changing a
/// setting never waits for the file, however large it has grown.
///
/// The values are set on the caller's QSettings as usual (every QSettings of
/// the same file in this process reads them at once); the writer then
/// replaces the file as a whole, atomically, on its thread, shortly after
/// the last change of a burst, and at the latest when it is destroyed. A
/// crash leaves the previous file whole and loses at most the changes of
/// the last moments. The caller's QSettings no longer writes by itself.
class SettingsWriter : public QObject
{
    Q_OBJECT

public:
    /// Writes for `settings` (a file-backed QSettings of the caller's thread).
    explicit SettingsWriter(QSettings &settings);
    /// Writes what is pending, then stops.
    ~SettingsWriter() override;

    /// Asks for the file to be written soon.
    void schedule();
    /// Returns once the file holds every change made so far.
    void flush();

protected:
    /// Keeps the caller's QSettings from writing on the caller's thread.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QThread m_thread;
    QObject *m_context;         // lives on m_thread
    QSettings *m_file;          // the same file, written on m_thread
    QTimer *m_quiet;            // on m_thread: the write waits for a burst to end
};
