// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Polish/LivePolishModelManager.h"

#include "Support/CoroTest.h"
#include "Support/FakeHub.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;
using State = ModelDownloadState;

namespace {

// Checks how a cached model folder is judged, measured, deleted and filled, working on a temporary
// folder on disk. The fixture hands out one manager: manager() builds it on first use for the
// cache-only tests, while managerOf() replaces it with one that talks to a FakeHub. snapshot()
// goes through manager(), so after managerOf() it asks the hub's manager. References taken before
// managerOf() dangle afterwards. The download() helper drives a download to its end and returns
// the states it reported, in order.
class LivePolishModelManagerTest : public ::testing::Test
{
protected:
    LivePolishModelManager &manager()
    {
        if (!m_manager)
            m_manager = std::make_unique<LivePolishModelManager>(root.path(), HubClient(u"http://127.0.0.1:9"_s));
        return *m_manager;
    }
    LivePolishModelManager &managerOf(const FakeHub &hub)
    {
        // Assigning destroys the previous manager, so call this before keeping a reference from
        // manager().
        m_manager = std::make_unique<LivePolishModelManager>(root.path(), HubClient(hub.baseUrl()));
        return *m_manager;
    }
    QString snapshot() { return manager().snapshotFolder(); }
    QString repoFolder() { return root.path() + u"/models--Qwen--Qwen3-1.7B-GGUF"_s; }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed ASSERT leaves only this helper, and the calling test goes on. ASSERT also needs
        // a void function, so a result can't be returned here.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QString modelName() { return LivePolishModelManager::modelFileName(); }

    std::vector<State> download(LivePolishModelManager &m)
    {
        std::vector<State> states;
        std::mutex lock;
        // The callback refers to the two locals above and must not run after this method returns.
        // The lock lets it be called from another thread.
        CoroTest::run(m.download([&](const State &s) {
                          std::lock_guard guard(lock);
                          states.push_back(s);
                      }),
                      20000);
        return states;
    }

    // Declared before the manager, so it is destroyed after it: the folder outlives the object
    // that works in it.
    QTemporaryDir root;
    std::unique_ptr<LivePolishModelManager> m_manager;
};

} // namespace

TEST_F(LivePolishModelManagerTest, AnEmptyCacheHasNothing)
{
    LivePolishModelManager &m = manager();
    EXPECT_EQ(CoroTest::run(m.state()), State::notDownloaded());
    EXPECT_EQ(CoroTest::run(m.diskSize()), 0);
    EXPECT_EQ(m.cachedRepoDirectory(), std::nullopt);
    EXPECT_EQ(m.completeModelFile(), std::nullopt);
    // Removing what was never downloaded must neither fail nor take the cache root with it.
    CoroTest::run(m.remove());
    EXPECT_TRUE(QDir(root.path()).exists());
}

TEST_F(LivePolishModelManagerTest, CompletenessOfSnapshotFolders)
{
    struct Case {
        const char *what;
        std::function<void(const QString &)> make;
        bool complete;
    };
    // Each make() receives an existing, empty snapshot folder. A relative link resolves from the
    // folder that holds it, so "../../blobs/abc" names the same file as the blob path built from
    // the snapshot.
    const std::vector<Case> cases = {
        {"one byte of model", [](const QString &s) { writeFile(s + u'/' + modelName(), "x"); }, true},
        {"empty model file", [](const QString &s) { writeFile(s + u'/' + modelName(), {}); }, false},
        {"other files only", [](const QString &s) { writeFile(s + u"/README.md"_s, "hello"); }, false},
        {"model file is a folder", [](const QString &s) { QDir().mkpath(s + u'/' + modelName() + u"/x"_s); }, false},
        {"model links to its blob",
         [](const QString &s) {
             writeFile(s + u"/../../blobs/abc"_s, "weights");
             QFile::link(u"../../blobs/abc"_s, s + u'/' + modelName());
         },
         true},
        {"model is a dangling link", [](const QString &s) { QFile::link(u"../../blobs/gone"_s, s + u'/' + modelName()); },
         false},
        {"another entry dangles",
         [](const QString &s) {
             // The model itself is fine here: one visible dangling entry is enough to make the
             // snapshot incomplete, whereas the hidden one in the next case is ignored.
             writeFile(s + u'/' + modelName(), "x");
             QFile::link(u"../../blobs/gone"_s, s + u"/README.md"_s);
         },
         false},
        {"a hidden entry dangles",
         [](const QString &s) {
             writeFile(s + u'/' + modelName(), "x");
             QFile::link(u"../../blobs/gone"_s, s + u"/.lock"_s);
         },
         true},
    };
    for (const Case &c : cases) {
        // Clears blobs as well as the snapshot, so that no case sees the files or links of the one
        // before.
        QDir(repoFolder()).removeRecursively();
        // QFile::link doesn't create parent folders, so the cases that only make a link need the
        // snapshot to exist already.
        QDir().mkpath(snapshot());
        c.make(snapshot());
        EXPECT_EQ(LivePolishModelManager::snapshotIsComplete(snapshot()), c.complete) << c.what;
        EXPECT_EQ(CoroTest::run(manager().state()), c.complete ? State::ready() : State::notDownloaded()) << c.what;
    }
}

TEST_F(LivePolishModelManagerTest, SizeCountsTheWholeRepositoryFolderAndRemoveDeletesIt)
{
    writeFile(repoFolder() + u"/blobs/abc"_s, QByteArray(1000, 'w'));
    // Lies outside both blobs and snapshots, so the total shows that the whole folder is counted:
    // 1000 + 40 = 1040. Following the link would give 2040.
    writeFile(repoFolder() + u"/refs/main"_s, QByteArray(40, 'r'));
    QDir().mkpath(snapshot());
    QFile::link(u"../../blobs/abc"_s, snapshot() + u'/' + modelName());
    LivePolishModelManager &m = manager();
    EXPECT_EQ(m.cachedRepoDirectory(), repoFolder());
    EXPECT_EQ(m.completeModelFile(), snapshot() + u'/' + modelName());
    // The blob once; the link adds nothing of its own.
    EXPECT_EQ(CoroTest::run(m.diskSize()), 1040);
    CoroTest::run(m.remove());
    EXPECT_FALSE(QFileInfo::exists(repoFolder()));
    EXPECT_EQ(CoroTest::run(m.state()), State::notDownloaded());
    EXPECT_EQ(CoroTest::run(m.diskSize()), 0);
}

TEST_F(LivePolishModelManagerTest, FractionsAreClamped)
{
    EXPECT_EQ(LivePolishModelManager::clampedFraction(1.4), 1.0);
    EXPECT_EQ(LivePolishModelManager::clampedFraction(-0.1), 0.0);
    EXPECT_EQ(LivePolishModelManager::clampedFraction(0.25), 0.25);
    // NaN compares false with both bounds, so its result depends on how the clamp is written; it
    // has to come out as 1.0.
    EXPECT_EQ(LivePolishModelManager::clampedFraction(std::nan("")), 1.0);
}

TEST_F(LivePolishModelManagerTest, DownloadsTheModelFileFromTheHub)
{
    FakeHub hub;
    const QByteArray weights(300000, 'g');
    hub.addFile(LivePolishModelManager::repository(), modelName(), weights);
    hub.addFile(LivePolishModelManager::repository(), u"README.md"_s, "not fetched");
    LivePolishModelManager &m = managerOf(hub);
    EXPECT_EQ(CoroTest::run(m.downloadSize()), weights.size()) << "the model file's listed size";
    // The size must come from the hub's listing, without requesting the file itself.
    EXPECT_EQ(hub.fileRequests(), 0);
    const std::vector<State> states = download(m);
    // At least the opening downloading(0) and the closing ready(); how many progress states come
    // between them is left open.
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states.front(), State::downloading(0));
    EXPECT_EQ(states.back(), State::ready());
    for (const State &s : states)
        EXPECT_TRUE(s.kind != State::Kind::downloading || (s.fraction >= 0 && s.fraction <= 1));
    // Exactly the 300000 bytes of the model: a fetched README would add 11, and leftovers of the
    // download would show up too.
    EXPECT_EQ(CoroTest::run(m.diskSize()), weights.size());
    EXPECT_FALSE(QFileInfo::exists(snapshot() + u"/README.md"_s));

    // Already complete: nothing is fetched again.
    const int requests = hub.fileRequests();
    EXPECT_EQ(download(m).back(), State::ready());
    EXPECT_EQ(hub.fileRequests(), requests);
}

TEST_F(LivePolishModelManagerTest, FailedDownloadsSayWhy)
{
    FakeHub hub;
    hub.addFile(LivePolishModelManager::repository(), u"README.md"_s, "no weights here");
    LivePolishModelManager &m = managerOf(hub);
    // The listing works but doesn't name the model file, which has a message of its own.
    EXPECT_EQ(download(m).back(), State::failed(LivePolishModelManager::missingFilesMessage()));

    // Now the file is listed, but requesting it answers 404. That must be reported as a different
    // failure from a missing file.
    hub.addFile(LivePolishModelManager::repository(), modelName(), "weights").status = 404;
    const State failed = download(m).back();
    EXPECT_EQ(failed.kind, State::Kind::failed);
    EXPECT_NE(failed.message, LivePolishModelManager::missingFilesMessage());
    EXPECT_FALSE(failed.message.isEmpty());
    // A failure belongs to the download that met it; state() judges the folder, which holds no
    // complete model.
    EXPECT_EQ(CoroTest::run(m.state()), State::notDownloaded());

    hub.stop();
    EXPECT_EQ(CoroTest::run(m.downloadSize()), 0) << "unknown while the hub can't be read";
}
