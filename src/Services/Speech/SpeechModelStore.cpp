// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/SpeechModelStore.h"

#include "Core/Support/DiskSpace.h"
#include "Core/Support/StagedFolder.h"
#include "Services/Speech/SpeechError.h"
#include "Services/Speech/SpeechModelLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Puts speech models into the folders named by SpeechModelLayout, taking them from the hub or, for
// English, from an installed system model. A system install lists the files with their sizes,
// checks the disk space for the total, then copies them one by one into a staging folder that
// StagedFolder puts in place of the target. Failures leave as exceptions, so a fetch that returns
// has finished. Only batch fetches are serialised here, by locks shared between all stores of the
// process.
const QString revision = u"main"_s;

struct CopyItem {
    QString from;
    QString to; // relative to the variant folder
    // Taken when the files are listed; it feeds the space check and the progress, and the finished
    // copy must match it.
    qint64 size = 0;
};

// The system model's files and their places in a variant folder.
std::vector<CopyItem> systemModelFiles(const QString &system)
{
    std::vector<CopyItem> items;
    const QString acoustic = system + u"/en-us"_s;
    // Takes files only, sorted by name, so the copy order is the same on each run; subfolders are
    // not descended into.
    for (const QFileInfo &info : QDir(acoustic).entryInfoList(QDir::Files, QDir::Name))
        items.push_back({info.filePath(), u"acoustic/"_s + info.fileName(), info.size()});
    for (const auto &[from, to] : {std::pair{u"/en-us.lm.bin"_s, u"language.lm.bin"_s},
                                   std::pair{u"/cmudict-en-us.dict"_s, u"pronunciation.dict"_s}})
        items.push_back({system + from, to, QFileInfo(system + from).size()});
    return items;
}

// Copies one file into a folder that must already exist, since opening a file for writing doesn't
// create its folder. `copied` receives the running total of this file, not the size of the last
// block.
void copyWithProgress(const CopyItem &item, const QString &target, const std::function<void(qint64)> &copied)
{
    QFile in(item.from);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        throw SpeechError(u"Couldn't install the English model: can't copy %1 (%2%3)."_s.arg(
            item.from, in.errorString(), out.errorString().isEmpty() ? QString() : u", "_s + out.errorString()));
    qint64 done = 0;
    while (!in.atEnd()) {
        // Blocks of 1 MiB bound the memory used and set the pace of the progress: a file of 2.5
        // MiB reports 1048576, 2097152 and 2621440 bytes.
        const QByteArray block = in.read(1 << 20);
        // An empty block before the end of the file means the read failed; without this test the
        // loop would never end.
        if (block.isEmpty() || out.write(block) != block.size()) {
            // A short write leaves no error text: most often the disk is full.
            if (const auto full = DiskSpace::shortfall(target, item.size - done))
                throw SpeechError(*full);
            throw SpeechError(u"Couldn't install the English model: writing %1 failed (%2)."_s.arg(target, out.errorString()));
        }
        done += block.size();
        copied(done);
    }
    // Closing writes out what QFile still buffers; measured earlier, the size on disk could be too
    // small.
    out.close();
    if (QFileInfo(target).size() != item.size)
        throw SpeechError(u"Couldn't install the English model: %1 was copied incompletely."_s.arg(item.from));
}

} // namespace

SpeechModelStore::SpeechModelStore(QString base, HubClient hub, QString systemEnglishModel)
    : m_base(std::move(base))
    , m_hub(std::move(hub))
    , m_systemEnglish(std::move(systemEnglishModel))
{
}

QString SpeechModelStore::defaultBase()
{
    return SpeechModelLayout::modelsBase();
}

QString SpeechModelStore::defaultSystemEnglishModel()
{
    return u"/usr/share/pocketsphinx/model/en-us"_s;
}

QString SpeechModelStore::englishRepository()
{
    return u"quenvo/pocketsphinx-en-us"_s;
}

QString SpeechModelStore::multilingualRepository()
{
    return u"quenvo/pocketsphinx-multilingual"_s;
}

QString SpeechModelStore::batchRepository(bool multilingual)
{
    return multilingual ? u"quenvo/pocketsphinx-batch-multilingual"_s : u"quenvo/pocketsphinx-batch-en-us"_s;
}

bool SpeechModelStore::hubMayPublishMultilingual() const
{
    return m_hub.baseUrl() != HubClient::publicBaseUrl();
}

bool SpeechModelStore::hasSystemEnglishModel() const
{
    // Without the test for an empty path the names would be looked up from the root of the file
    // system. The five names are the sources of those in englishRequiredNames, so a model accepted
    // here passes batchPresent once copied.
    return !m_systemEnglish.isEmpty()
        && SpeechModelLayout::hasAll(m_systemEnglish, {u"en-us/mdef"_s, u"en-us/means"_s, u"en-us/variances"_s,
                                                       u"en-us.lm.bin"_s, u"cmudict-en-us.dict"_s});
}

// Doesn't look whether the variant is already there: each call fetches it again. Callers that want
// to skip a present model must check first.
void SpeechModelStore::fetchEnglish(int chunkMs, const HubProgressHandler &progress) const
{
    const QString folder = SpeechModelLayout::englishFolder(m_base, chunkMs);
    // Creates only the parent folder, here "nemotron-streaming"; the variant folder itself comes
    // with the finished fetch.
    QDir().mkpath(QFileInfo(folder).path());
    if (hasSystemEnglishModel())
        installSystemEnglish(folder, progress);
    else
        m_hub.downloadSnapshot(englishRepository(), revision, {}, folder, progress);
}

void SpeechModelStore::installSystemEnglish(const QString &folder, const HubProgressHandler &progress) const
{
    const std::vector<CopyItem> items = systemModelFiles(m_systemEnglish);
    qint64 total = 0;
    for (const CopyItem &item : items)
        total += item.size;
    // Checked against the sum of all files, so a full disk is reported before the first one is
    // copied.
    if (const auto full = DiskSpace::shortfall(folder, total))
        throw SpeechError(*full);
    StagedFolder::replace(folder, [&](const QString &staging) {
        qint64 done = 0;
        int completed = 0;
        const int count = int(items.size());
        const auto report = [&](qint64 bytes) {
            // With files of 30 and 10 MB, halfway through the second gives (30 + 5) / 40 = 0.875
            // with 1 of 2 completed. A total of zero reports 1.0 instead of dividing by it.
            if (progress)
                progress({HubProgress::Phase::downloading, total > 0 ? double(bytes) / double(total) : 1.0, completed, count});
        };
        report(0);
        // Must come before the copies, which can't create the folder for the "acoustic/" files.
        QDir().mkpath(staging + u"/acoustic"_s);
        for (const CopyItem &item : items) {
            // The copy counts from zero for each file, so the bytes of the files already finished
            // are added here.
            copyWithProgress(item, staging + u'/' + item.to, [&](qint64 bytes) { report(done + bytes); });
            done += item.size;
            ++completed;
        }
        report(total);
    });
}

QString SpeechModelStore::fetchMultilingual(const QString &code, int chunkMs, const HubProgressHandler &progress) const
{
    // Codes of one group share a folder: after "es" has been fetched, "pt-BR" with the same chunk
    // finds it in place.
    const QString group = SpeechModelLayout::languageGroup(code);
    const QString folder = SpeechModelLayout::multilingualFolder(m_base, group, chunkMs);
    if (SpeechModelLayout::hasAll(folder, {u"metadata.json"_s}))
        return folder;
    QDir().mkpath(QFileInfo(folder).path());
    m_hub.downloadSnapshot(multilingualRepository(), revision, group, folder, progress);
    return folder;
}

QString SpeechModelStore::fetchBatch(bool multilingual, const HubProgressHandler &progress, const QString &language) const
{
    const QString folder = SpeechModelLayout::batchFolder(m_base, multilingual, language);
    // One fetch per batch model at a time in this process, whoever asks
    // (dictation settings or the file queue): a second caller waits and then
    // finds the model in place.
    static std::mutex fetching[2];
    // Index 1 is multilingual and 0 English, so the two kinds don't wait for each other, but two
    // multilingual groups do. The lock is held during the whole fetch and isn't recursive: a
    // progress handler must not call fetchBatch for the same kind on this thread.
    std::lock_guard lock(fetching[multilingual ? 1 : 0]);
    // Has to be checked under the lock; checked before it, a caller that had waited would fetch
    // the model a second time.
    if (batchPresent(multilingual, language))
        return folder;
    QDir().mkpath(QFileInfo(folder).path());
    if (!multilingual && hasSystemEnglishModel())
        installSystemEnglish(folder, progress);
    else if (multilingual)
        m_hub.downloadSnapshot(batchRepository(true), revision, SpeechModelLayout::languageGroup(language), folder,
                               progress);
    else
        m_hub.downloadSnapshot(batchRepository(false), revision, {}, folder, progress);
    return folder;
}

bool SpeechModelStore::batchPresent(bool multilingual, const QString &language) const
{
    const QString folder = SpeechModelLayout::batchFolder(m_base, multilingual, language);
    return SpeechModelLayout::hasAll(folder, multilingual ? SpeechModelLayout::multilingualRequiredNames()
                                                          : SpeechModelLayout::englishRequiredNames());
}
