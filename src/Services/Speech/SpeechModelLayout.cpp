// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/SpeechModelLayout.h"

#include "Core/Support/AppPaths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace SpeechModelLayout {

// Builds model paths by joining fixed names onto the base folder the caller passes, so apart from
// modelsBase the path functions depend only on their arguments. Streaming and batch variants share
// languageGroup for their group folder. hasAll is the check on disk, fed with one of the
// required-name lists.
QString modelsBase()
{
    return AppPaths::dataHome() + u"/QuenvoSpeech/Models"_s;
}

QString englishFolder(const QString &base, int chunkMs)
{
    // An unlisted length falls back instead of naming a folder of its own: 600 gives
    // "nemotron-streaming/1120ms".
    const int chunk = (chunkMs == 560 || chunkMs == 2240) ? chunkMs : 1120;
    return base + u"/nemotron-streaming/%1ms"_s.arg(chunk);
}

QString multilingualRoot(const QString &base)
{
    return base + u"/nemotron-multilingual"_s;
}

QString multilingualFolder(const QString &base, const QString &group, int chunkMs)
{
    // The chunk is used as given, without englishFolder's fallback: 600 gives "latin/600ms" for
    // the latin group.
    return multilingualRoot(base) + u'/' + group + u"/%1ms"_s.arg(chunkMs);
}

QString languageGroup(const QString &code)
{
    const QString lower = code.toLower();
    // Only the leading letters are compared, so "pt-BR" gives "latin", while an empty code matches
    // nothing and gives "multilingual".
    for (const char *prefix : {"en", "es", "fr", "it", "pt", "de"})
        if (lower.startsWith(QLatin1String(prefix)))
            return u"latin"_s;
    return u"multilingual"_s;
}

QString batchRoot(const QString &base, bool multilingual)
{
    return base + (multilingual ? u"/parakeet-tdt-0.6b-v3"_s : u"/parakeet-tdt-0.6b-v2"_s);
}

QString batchFolder(const QString &base, bool multilingual, const QString &language)
{
    const QString root = batchRoot(base, multilingual);
    // The English model has no group folders, so `language` is ignored for it.
    return multilingual ? root + u'/' + languageGroup(language) : root;
}

QStringList englishRequiredNames()
{
    return {u"acoustic/mdef"_s, u"acoustic/means"_s, u"acoustic/variances"_s,
            u"language.lm.bin"_s, u"pronunciation.dict"_s};
}

QStringList multilingualRequiredNames()
{
    return {u"metadata.json"_s, u"acoustic"_s};
}

bool hasAll(const QString &folder, const QStringList &names)
{
    // An empty list counts as complete. The test accepts folders as well as files, which lets
    // "acoustic" be a required name.
    for (const QString &name : names)
        if (!QFileInfo::exists(folder + u'/' + name))
            return false;
    return true;
}

QString acousticFolder(const QString &folder) { return folder + u"/acoustic"_s; }
QString languageModelFile(const QString &folder) { return folder + u"/language.lm.bin"_s; }
QString dictionaryFile(const QString &folder) { return folder + u"/pronunciation.dict"_s; }
QString metadataFile(const QString &folder) { return folder + u"/metadata.json"_s; }

} // namespace SpeechModelLayout
