// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/DebugAudioStore.h"

#include "Core/Support/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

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

void DebugAudioStore::deleteFile(const std::optional<QString> &fileName)
{
    if (!fileName || !AppPaths::isSafeFileName(*fileName) || isRecording(*fileName))
        return;
    QFile::remove(folderPath() + u'/' + *fileName);
}

void DebugAudioStore::deleteAll()
{
    QDir folder(folderPath());
    if (!folder.exists())
        return;
    const std::lock_guard lock(g_mutex);
    if (g_recording.isEmpty()) {
        folder.removeRecursively();
        return;
    }
    const auto names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (g_recording.contains(name))
            continue;
        const QString path = folder.filePath(name);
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
