// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"
#include "Support/CoroTest.h"
#include "Support/FakeHub.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using State = ModelDownloadState;

namespace {

// Parent folders are made first because opening a QFile does not create missing ones. The ASSERT
// only returns from this helper, so after a failed open the calling test still runs on.
void writeFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Each file is 5000 bytes, so the size checks below can reason in multiples of 5000. A name
// containing a slash becomes a file in a subfolder of the variant.
void makeVariant(const QString &folder, const QStringList &names)
{
    for (const QString &name : names)
        writeFile(folder + u'/' + name, QByteArray(5000, 'm'));
}

class LiveModelManagerTest : public ::testing::Test
{
public:
    // A manager over a fresh models folder; `system` is the system English
    // model folder ("" for none); downloads go to the fake hub.
    LiveModelManager &manager(const QString &system = {})
    {
        // Each call replaces the manager, so a reference from an earlier call dangles. The hub's
        // address is read here, once, which is why tests build the manager first and stop the hub
        // afterwards.
        m_manager = std::make_unique<LiveModelManager>(
            std::make_shared<SpeechModelStore>(base(), HubClient(hub.baseUrl()), system));
        return *m_manager;
    }

    QString base() const { return dir.path() + u"/Models"_s; }
    QString english(int chunk) const { return SpeechModelLayout::englishFolder(base(), chunk); }
    QString multilingual(const QString &group, int chunk) const
    {
        return SpeechModelLayout::multilingualFolder(base(), group, chunk);
    }

    // Serves a complete model repository (with the English file names) under `prefix`.
    void serveModel(const QString &repo, const QString &prefix = {}, bool withMetadata = false)
    {
        // An empty prefix puts the files at the root of the repository, without a leading slash in
        // their names. The multilingual tests pass a group name, which places the model one folder
        // down.
        const QString at = prefix.isEmpty() ? QString() : prefix + u'/';
        for (const QString &name : SpeechModelLayout::englishRequiredNames())
            hub.addFile(repo, at + name, QByteArray(20000, 'h'));
        if (withMetadata)
            hub.addFile(repo, at + u"metadata.json"_s, "{}");
    }

    std::vector<State> download(ModelKind kind, LatencyPreset latency)
    {
        // Every reported state is kept in order, so a test can check the sequence as well as the
        // end. This uses m_manager directly, so manager() must have been called before.
        std::vector<State> states;
        m_manager->downloadNow(kind, latency, [&](const State &s) { states.push_back(s); });
        return states;
    }

    // Members are initialised in declaration order, so the pointer must stand before the reference
    // bound to it. The manager comes last and is therefore destroyed first, while the hub and the
    // folder still exist.
    std::unique_ptr<FakeHub> hubPtr = std::make_unique<FakeHub>();
    FakeHub &hub = *hubPtr;
    QTemporaryDir dir;
    std::unique_ptr<LiveModelManager> m_manager;

protected:
    // Giving the pure virtual body an empty definition makes the fixture a concrete class. The
    // failure test relies on this to create one fixture per case as a plain local object.
    void TestBody() override {}
};

} // namespace

TEST_F(LiveModelManagerTest, StateLocationAndSizeFollowTheFixtureFolders)
{
    LiveModelManager &m = manager();
    // With nothing on disk both kinds must answer every query with an empty value: not downloaded,
    // no location, zero bytes. The batch queries are checked separately because they have their
    // own folders.
    for (ModelKind kind : {ModelKind::english, ModelKind::multilingual}) {
        EXPECT_EQ(m.stateNow(kind), State::notDownloaded());
        EXPECT_EQ(m.locationNow(kind), std::nullopt);
        EXPECT_EQ(m.diskSizeNow(kind), 0);
        EXPECT_EQ(m.batchStateNow(kind), State::notDownloaded());
        EXPECT_EQ(m.batchLocationNow(kind), std::nullopt);
        EXPECT_EQ(m.batchDiskSizeNow(kind), 0);
    }

    // One missing file is enough to make a variant count as absent. The 1120 ms folder stays
    // incomplete for the rest of the test, so the location must pass over it and name the complete
    // 2240 ms folder.
    QStringList almost = SpeechModelLayout::englishRequiredNames();
    almost.removeAll(u"pronunciation.dict"_s);
    makeVariant(english(1120), almost);
    EXPECT_EQ(m.stateNow(ModelKind::english), State::notDownloaded());
    makeVariant(english(2240), SpeechModelLayout::englishRequiredNames());
    EXPECT_EQ(m.stateNow(ModelKind::english), State::ready());
    EXPECT_EQ(m.locationNow(ModelKind::english), english(2240));
    EXPECT_GE(m.diskSizeNow(ModelKind::english), 9 * 5000);

    // The latin folder holds a metadata file and an acoustic entry, yet does not make the kind
    // ready, while its two files of 5000 bytes do count towards the disk size. The same two
    // entries in the multilingual group are accepted below, even with "acoustic" as a plain file.
    makeVariant(multilingual(u"latin"_s, 560), {u"metadata.json"_s, u"acoustic/mdef"_s});
    EXPECT_EQ(m.stateNow(ModelKind::multilingual), State::notDownloaded());
    EXPECT_GE(m.diskSizeNow(ModelKind::multilingual), 2 * 5000);
    makeVariant(multilingual(u"multilingual"_s, 1120), {u"metadata.json"_s, u"acoustic"_s});
    EXPECT_EQ(m.locationNow(ModelKind::multilingual), multilingual(u"multilingual"_s, 1120));

    // Deleting takes the whole multilingual root, including the latin folder that never counted as
    // downloaded. Otherwise the size would not fall back to zero.
    m.deleteNow(ModelKind::multilingual);
    EXPECT_FALSE(QFileInfo::exists(SpeechModelLayout::multilingualRoot(base())));
    EXPECT_EQ(m.diskSizeNow(ModelKind::multilingual), 0);
}

TEST_F(LiveModelManagerTest, DeleteRemovesExactlyTheVariantFolders)
{
    LiveModelManager &m = manager();
    makeVariant(english(560), SpeechModelLayout::englishRequiredNames());
    // Neither of these belongs to a variant, so both must outlive the deletion. The backup
    // folder's name merely begins like that of a chunk size, which would catch a deletion that
    // matched by prefix.
    writeFile(base() + u"/nemotron-streaming/notes.txt"_s);
    writeFile(base() + u"/nemotron-streaming/1120ms-backup/keep"_s);
    m.deleteNow(ModelKind::english);
    EXPECT_FALSE(QFileInfo::exists(english(560)));
    EXPECT_TRUE(QFileInfo::exists(base() + u"/nemotron-streaming/notes.txt"_s));
    EXPECT_TRUE(QFileInfo::exists(base() + u"/nemotron-streaming/1120ms-backup/keep"_s));
}

TEST_F(LiveModelManagerTest, DownloadOfAPresentVariantReportsReadyOnceAndIsRemembered)
{
    LiveModelManager &m = manager();
    makeVariant(english(560), SpeechModelLayout::englishRequiredNames());
    makeVariant(english(1120), SpeechModelLayout::englishRequiredNames());
    // With two complete variants and no earlier download, the 1120 ms one is preferred. Asking for
    // turbo, which is 560 ms, fetches nothing but records the choice, so the location moves to 560
    // although both folders were there all along.
    EXPECT_EQ(m.locationNow(ModelKind::english), english(1120));
    EXPECT_EQ(download(ModelKind::english, LatencyPreset::turbo), std::vector<State>{State::ready()});
    EXPECT_EQ(m.locationNow(ModelKind::english), english(560));
    EXPECT_EQ(hub.fileRequests(), 0);
}

TEST_F(LiveModelManagerTest, HubDownloadReplacesAPartialFolderWithProgressToReady)
{
    LiveModelManager &m = manager();
    serveModel(SpeechModelStore::englishRepository());
    // A folder with only a stray file is not a usable model, so the download has to run. The stray
    // file must be gone afterwards, which shows that the folder is replaced and not merged with
    // the new files.
    writeFile(english(2240) + u"/stale.bin"_s);
    const std::vector<State> states = download(ModelKind::english, LatencyPreset::accurate);
    // Four states are the least that keep the checks below apart: the start at 0.0, then 1.0,
    // compiling and ready as the last three. With only three, the first and the third from the end
    // would be the same entry.
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(states.front(), State::downloading(0.0));
    EXPECT_EQ(states[states.size() - 3], State::downloading(1.0));
    EXPECT_EQ(states[states.size() - 2], State::compiling());
    EXPECT_EQ(states.back(), State::ready());
    EXPECT_FALSE(QFileInfo::exists(english(2240) + u"/stale.bin"_s));
    EXPECT_EQ(m.stateNow(ModelKind::english), State::ready());

    serveModel(SpeechModelStore::multilingualRepository(), u"multilingual"_s, true);
    EXPECT_EQ(download(ModelKind::multilingual, LatencyPreset::turbo).back(), State::ready());
    EXPECT_EQ(m.locationNow(ModelKind::multilingual), multilingual(u"multilingual"_s, 560));
}

TEST_F(LiveModelManagerTest, EnglishInstallsFromTheSystemModelWithoutTheNetwork)
{
    QTemporaryDir system;
    // Six files of 3 MiB each stand in for an installed system model. They are big enough for
    // copying to take several progress steps.
    for (const char *name : {"en-us/mdef", "en-us/means", "en-us/variances", "en-us/sendump", "en-us.lm.bin", "cmudict-en-us.dict"})
        writeFile(system.path() + u'/' + QLatin1String(name), QByteArray(3 << 20, 's'));
    LiveModelManager &m = manager(system.path());
    // With the hub stopped a fetch could not succeed, so reaching ready proves that the files came
    // from the system folder.
    hub.stop();
    const std::vector<State> states = download(ModelKind::english, LatencyPreset::balanced);
    EXPECT_GT(states.size(), 6u);
    EXPECT_EQ(states[states.size() - 3], State::downloading(1.0));
    EXPECT_EQ(states.back(), State::ready());
    // The copy is arranged in the manager's own layout, so en-us/sendump ends up as
    // acoustic/sendump. The exact size shows that the file arrived whole.
    EXPECT_EQ(QFileInfo(english(1120) + u"/acoustic/sendump"_s).size(), 3 << 20);
    EXPECT_EQ(m.locationNow(ModelKind::english), english(1120));
}

TEST_F(LiveModelManagerTest, AFullDiskIsNamedWithTheRoomNeeded)
{
    // A real file system with little room: a 2 MB memory file system over
    // the models folder (mounting needs root; skipped without).
    QDir().mkpath(base());
    // A result other than 0 covers both a refused mount and a mount program that can't be started,
    // and either one skips the test.
    if (QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=2m"_s, u"tmpfs"_s, base()}) != 0)
        GTEST_SKIP() << "can't mount a small file system here";
    // The guard is created only after the mount succeeded, and it also runs when an ASSERT leaves
    // the test early. Unmounting has to come before the fixture removes its temporary folder,
    // since a mount point in use can't be deleted.
    const auto unmount = qScopeGuard([this] { QProcess::execute(u"umount"_s, {base()}); });
    QTemporaryDir system;
    for (const char *name : {"en-us/mdef", "en-us/means", "en-us/variances", "en-us/sendump", "en-us.lm.bin", "cmudict-en-us.dict"})
        writeFile(system.path() + u'/' + QLatin1String(name), QByteArray(3 << 20, 's'));
    manager(system.path());
    hub.stop();
    const std::vector<State> states = download(ModelKind::english, LatencyPreset::balanced);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().kind, State::Kind::failed);
    // The figures are decimal megabytes. Six files of 3145728 bytes make 18874368, shown as 18.9
    // MB, and the 2 MiB file system has 2097152 bytes, shown as 2.1 MB.
    EXPECT_TRUE(states.back().message.contains(u"The disk is full: this needs 18.9 MB more, and only 2.1 MB are free in "_s))
        << qPrintable(states.back().message);
    EXPECT_FALSE(QFileInfo::exists(english(1120) + u".incomplete"_s)) << "nothing half-copied is left";
    EXPECT_EQ(m_manager->stateNow(ModelKind::english), State::notDownloaded());
}

TEST_F(LiveModelManagerTest, FailedDownloadsEndFailedAndLeaveNoHalfModel)
{
    // The arrange step receives the fixture as an argument because every case works on its own
    // instance, not on the one running the test.
    struct Case {
        const char *name;
        std::function<void(LiveModelManagerTest &)> arrange;
        QString message; // "" = any hub failure naming the download
    };
    const Case cases[] = {
        {"404", [](LiveModelManagerTest &t) {
             t.serveModel(SpeechModelStore::englishRepository());
             t.hub.addFile(SpeechModelStore::englishRepository(), u"language.lm.bin"_s, "x").status = 404;
         }, {}},
        {"truncated", [](LiveModelManagerTest &t) {
             t.serveModel(SpeechModelStore::englishRepository());
             // The listing promises 99 bytes but the body has just one, so the transfer itself
             // succeeds and only comparing the sizes can reveal the loss.
             t.hub.addFile(SpeechModelStore::englishRepository(), u"language.lm.bin"_s, "x").listedSize = 99;
         }, {}},
        {"dead server", [](LiveModelManagerTest &t) { t.hub.stop(); }, {}},
        {"incomplete repository", [](LiveModelManagerTest &t) {
             // Here the single listed file downloads without error. The failure comes from the
             // later check for required files, so it has an exact message of its own.
             t.hub.addFile(SpeechModelStore::englishRepository(), u"language.lm.bin"_s, "x");
         }, u"Download completed but model files are missing."_s},
    };
    for (const Case &c : cases) {
        // A new fixture brings its own hub and models folder, so a stopped hub or a leftover file
        // from one case can't affect the next.
        LiveModelManagerTest t;
        // The manager has to exist before the case is arranged, because building it asks the hub
        // for its address and the "dead server" case stops the hub.
        t.manager();
        c.arrange(t);
        const std::vector<State> states = t.download(ModelKind::english, LatencyPreset::balanced);
        ASSERT_FALSE(states.empty()) << c.name;
        const State last = states.back();
        ASSERT_EQ(last.kind, State::Kind::failed) << c.name;
        if (c.message.isEmpty())
            EXPECT_TRUE(last.message.contains(u"download"_s)) << c.name << ": " << qPrintable(last.message);
        else
            EXPECT_EQ(last.message, c.message) << c.name;
        // Two things are checked after each failure: no ".incomplete" folder stays beside the
        // variant's place, and the state is back to not downloaded, so a retry starts from
        // nothing.
        EXPECT_FALSE(QFileInfo::exists(t.english(1120) + u".incomplete"_s)) << c.name;
        EXPECT_EQ(t.m_manager->stateNow(ModelKind::english), State::notDownloaded()) << c.name;
    }
}

TEST_F(LiveModelManagerTest, RepairFetchesTheRememberedVariant)
{
    LiveModelManager &m = manager();
    serveModel(SpeechModelStore::englishRepository());
    std::vector<State> states;
    // No variant has been chosen yet, so repair falls back to the 1120 ms one.
    m.repairNow(ModelKind::english, [&](const State &s) { states.push_back(s); });
    EXPECT_EQ(states.back(), State::ready());
    EXPECT_EQ(m.locationNow(ModelKind::english), english(1120));

    // Once turbo has been downloaded, repair follows that choice. Afterwards only 560 ms is
    // expected on disk, so the 1120 ms folder from the first repair must not survive the two
    // steps.
    download(ModelKind::english, LatencyPreset::turbo);
    m.repairNow(ModelKind::english, [](const State &) {});
    EXPECT_FALSE(QFileInfo::exists(english(1120)));
    EXPECT_EQ(m.locationNow(ModelKind::english), english(560));
}

TEST_F(LiveModelManagerTest, BatchModelsComeFromTheHub)
{
    LiveModelManager &m = manager();
    // The flag false selects the English batch model, both for the repository here and for the
    // folder below. The multilingual batch state must stay untouched by this download.
    serveModel(SpeechModelStore::batchRepository(false));
    std::vector<State> states;
    m.downloadBatchNow(ModelKind::english, [&](const State &s) { states.push_back(s); });
    EXPECT_EQ(states.back(), State::ready());
    EXPECT_EQ(m.batchLocationNow(ModelKind::english), SpeechModelLayout::batchFolder(base(), false));
    EXPECT_GT(m.batchDiskSizeNow(ModelKind::english), 0);
    EXPECT_EQ(m.batchStateNow(ModelKind::multilingual), State::notDownloaded());
    m.deleteBatchNow(ModelKind::english);
    EXPECT_EQ(m.batchStateNow(ModelKind::english), State::notDownloaded());
}

TEST(LiveModelManagerMapping, ProgressFractionsAreClampedAndListingIsZero)
{
    using P = HubProgress;
    // Fractions outside 0 to 1 are pulled to the nearer end: 1.7 becomes 1.0 and -0.2 becomes 0.0.
    // NaN compares false with every number, so its result depends on how the clamp is written;
    // this pins it to 1.0.
    EXPECT_EQ(LiveModelManager::mapProgress({P::Phase::downloading, 1.7, 0, 1}), State::downloading(1.0));
    EXPECT_EQ(LiveModelManager::mapProgress({P::Phase::downloading, -0.2, 0, 1}), State::downloading(0.0));
    EXPECT_EQ(LiveModelManager::mapProgress({P::Phase::downloading, std::nan(""), 0, 1}), State::downloading(1.0));
    // While listing, the given fraction of 0.5 is ignored, so the progress shown stays at zero
    // until files are really being fetched.
    EXPECT_EQ(LiveModelManager::mapProgress({P::Phase::listing, 0.5, 0, 1}), State::downloading(0.0));
    EXPECT_EQ(LiveModelManager::supportedChunkMs(LatencyPreset::turbo), 560);
    EXPECT_EQ(LiveModelManager::supportedChunkMs(LatencyPreset::accurate), 2240);
}

TEST(SpeechModelLayoutTest, LanguageGroupsAndTheDataFolder)
{
    // Neither letter case nor a region suffix may change the group: "FR" and "pt-BR" land in latin
    // just as "it" does.
    for (const char *code : {"en", "es-MX", "FR", "it", "pt-BR", "de"})
        EXPECT_EQ(SpeechModelLayout::languageGroup(QLatin1String(code)), u"latin"_s) << code;
    // Whatever has no narrower group falls to the multilingual one, including "auto" and an empty
    // code.
    for (const char *code : {"auto", "ja", "ru", ""})
        EXPECT_EQ(SpeechModelLayout::languageGroup(QLatin1String(code)), u"multilingual"_s) << code;
    // The expected path is built from the environment, so this holds only when XDG_DATA_HOME is
    // set for the test run. If unset, the variable reads as an empty string.
    EXPECT_EQ(SpeechModelLayout::modelsBase(), qEnvironmentVariable("XDG_DATA_HOME") + u"/QuenvoSpeech/Models"_s);
}

TEST_F(LiveModelManagerTest, AsyncRequirementsFetchOnAWorkerAndAnswerQueries)
{
    LiveModelManager &m = manager();
    serveModel(SpeechModelStore::multilingualRepository(), u"multilingual"_s, true);
    std::mutex mutex;
    std::vector<State> states;
    const Qt::HANDLE caller = QThread::currentThreadId();
    bool offCaller = false;
    CoroTest::run(m.download(ModelKind::multilingual, LatencyPreset::accurate, [&](const State &s) {
        // The handler may be called on a worker thread, so the shared list and flag are guarded.
        // They are read without the lock below because the task has finished by then.
        std::lock_guard lock(mutex);
        states.push_back(s);
        // The flag stays set once any call came from another thread, whatever thread later calls
        // use.
        offCaller = offCaller || QThread::currentThreadId() != caller;
    }));
    EXPECT_TRUE(offCaller);
    EXPECT_EQ(states.back(), State::ready());
    EXPECT_EQ(CoroTest::run(m.state(ModelKind::multilingual)), State::ready());
    EXPECT_EQ(CoroTest::run(m.location(ModelKind::multilingual)), multilingual(u"multilingual"_s, 2240));
    EXPECT_GT(CoroTest::run(m.diskSize(ModelKind::multilingual)), 0);
    CoroTest::run(m.deleteModel(ModelKind::multilingual));
    EXPECT_EQ(CoroTest::run(m.state(ModelKind::multilingual)), State::notDownloaded());
    EXPECT_EQ(CoroTest::run(m.batchDiskSize(ModelKind::english)), 0);
}
