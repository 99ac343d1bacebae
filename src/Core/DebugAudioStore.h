// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// The folder of kept debug recordings, "Quenvo/Recordings" in the data
/// folder. Each recording is named "<UUID>.caf"; only names of exactly that
/// form are ever joined to the folder, so a name read from the history
/// database cannot reach outside it or touch another file.
///
/// A recording that is still being written is registered with
/// beginRecording() until endRecording(); deleteFile() and deleteAll() leave
/// such a file alone, so clearing the history during a session does not
/// pull the file from under the session.
class DebugAudioStore
{
public:
    DebugAudioStore() = delete;

    /// The recordings folder, created (with missing parents) on every call;
    /// a failure to create it is ignored and the path still returned.
    static std::optional<QString> directory();

    /// A new recording name: a random UUID in its 36-character form and ".caf".
    static QString newRecordingName();

    /// True when `fileName` is a recording name: 36 characters of a UUID
    /// followed by ".caf", nothing else.
    static bool isRecordingName(const QString &fileName);

    /// The path of the recording `fileName` inside the folder (created when
    /// missing); none when the name is not a recording name.
    static std::optional<QString> filePath(const QString &fileName);

    /// Removes the recording `fileName` from the folder. Does nothing for no
    /// name, a name that is not a recording name, a recording still being
    /// written, or a file that is already gone.
    static void deleteFile(const std::optional<QString> &fileName);

    /// Removes every recording, and the folder itself when no recording is
    /// being written; failures are ignored. The next directory() call
    /// creates the folder again.
    static void deleteAll();

    /// Marks `fileName` as being written by the current session.
    static void beginRecording(const QString &fileName);
    /// Clears the mark set by beginRecording().
    static void endRecording(const QString &fileName);
    /// Whether `fileName` is marked as being written.
    static bool isRecording(const QString &fileName);

private:
    static QString folderPath();
};
