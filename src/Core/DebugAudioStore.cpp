// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/DebugAudioStore.h"

#include "Core/Support/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUuid>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// Names, locates and deletes recording files in one folder, and keeps a process-wide set of the
// names still being written. filePath() and deleteFile() accept a name only after
// isRecordingName() has passed it. beginRecording() and endRecording() change the set that both
// delete methods consult, so a name has to be registered for as long as its file needs protection.
std::mutex g_mutex;
QSet<QString> g_recording; // guarded by g_mutex

} // namespace

QString DebugAudioStore::folderPath()
{
    return AppPaths::appDataFolder() + u"/Recordings"_s;
}

std::optional<QString> DebugAudioStore::directory()
{
    const QString path = folderPath();
    QDir().mkpath(path);
    return path;
}

QString DebugAudioStore::newRecordingName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + u".caf"_s;
}

bool DebugAudioStore::isRecordingName(const QString &fileName)
{
    static constexpr qsizetype uuidLength = 36;
    // 36 characters plus the 4 of ".caf" make 40. Checking the size first also guarantees that
    // first(uuidLength) below stays in range.
    if (fileName.size() != uuidLength + 4 || !fileName.endsWith(u".caf"_s))
        return false;
    const QStringView uuid = QStringView(fileName).first(uuidLength);
    // QUuid also reads braced and loose forms: demand the exact canonical text.
    const QUuid parsed = QUuid::fromString(uuid);
    // toString() writes lower case, so the comparison ignores case to let upper-case names pass.
    // Text that can't be parsed gives a null UUID and is refused.
    return !parsed.isNull() && parsed.toString(QUuid::WithoutBraces).compare(uuid, Qt::CaseInsensitive) == 0;
}

std::optional<QString> DebugAudioStore::filePath(const QString &fileName)
{
    if (!isRecordingName(fileName))
        return std::nullopt;
    const auto folder = directory();
    if (!folder)
        return std::nullopt;
    return *folder + u'/' + fileName;
}

void DebugAudioStore::deleteFile(const std::optional<QString> &fileName)
{
    if (!fileName || !isRecordingName(*fileName) || isRecording(*fileName))
        return;
    QFile::remove(folderPath() + u'/' + *fileName);
}

void DebugAudioStore::deleteAll()
{
    QDir folder(folderPath());
    if (!folder.exists())
        return;
    // Held until the deletion ends, so beginRecording() waits and no name can join the set halfway
    // through.
    const std::lock_guard lock(g_mutex);
    if (g_recording.isEmpty()) {
        folder.removeRecursively();
        return;
    }
    // Hidden and system entries are listed too, as entryList() would otherwise leave them out and
    // they would stay behind.
    const auto names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (g_recording.contains(name))
            continue;
        const QString path = folder.filePath(name);
        // QFile::remove() fails on a directory, so a failure leads to a second try as a directory
        // tree.
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
}

void DebugAudioStore::beginRecording(const QString &fileName)
{
    const std::lock_guard lock(g_mutex);
    g_recording.insert(fileName);
}

void DebugAudioStore::endRecording(const QString &fileName)
{
    const std::lock_guard lock(g_mutex);
    g_recording.remove(fileName);
}

bool DebugAudioStore::isRecording(const QString &fileName)
{
    const std::lock_guard lock(g_mutex);
    return g_recording.contains(fileName);
}
