// SPDX-License-Identifier: GPL-3.0-or-later
// What the History page does with its entries: export names and contents
// through the real history store, failures that write nothing, re-insert
// outcomes, the card's playback and copy states, and its texts.
#include "HistoryFixture.h"

#include "Support/CoroTest.h"
#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/DebugAudioStore.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Mocks/MockHistoryStore.h"
#include "Core/Runtime/SystemClock.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/History/HistoryCardController.h"
#include "Features/History/HistoryEntryText.h"
#include "Features/History/HistoryPageActions.h"
#include "Features/History/HistoryViewModel.h"
#include "Platform/Pulse/FakeRecordingPlayer.h"
#include "Services/History/SqliteHistoryStore.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace HistoryFixture;

namespace {

// Drives the page's actions and cards and reads the results back where they land: in files, the
// store, the clipboard, the coordinator's banner and the card's labels. The fixture ties one view
// model, over a real database in a temporary folder, to one coordinator and one actions object;
// entries go in through the store and reach the page with a load. An export takes two calls,
// prepareExport and then finishExport. The cards' audio platform is static, so a test that sets a
// fake player puts null back at its end.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<missing>"_s;
}

// Member order matters: the temporary folder comes first, so it exists before the store opens its
// file there and goes away last. The actions come last, so they are destroyed before the view
// model and the coordinator they were given as pointers.
class HistoryPageTest : public ::testing::Test
{
protected:
    // Store and view model already exist when this body runs; settings and coordinator are made
    // here because one needs the other. The fixed locale gives the expected texts, such as “1,200
    // words”, on any machine.
    HistoryPageTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        settings = std::make_shared<SettingsStore>(
            std::make_unique<QSettings>(dir.filePath(u"settings.conf"_s), QSettings::IniFormat));
        coordinator = std::make_unique<AppCoordinator>(MockEnvironment::make(settings), clock);
        actions.setCoordinator(coordinator.get());
        actions.setViewModel(&model);
    }
    // The default locale belongs to the whole process and the file name test leaves it changed, so
    // it is put back after each test.
    ~HistoryPageTest() override { QLocale::setDefault(QLocale::c()); }

    // Adds in list order, which is enough here because the fixture's dates all differ and so
    // decide the order. The model sees nothing of the new entries until it loads.
    void fill(const QList<HistoryEntry> &list)
    {
        for (const HistoryEntry &e : list)
            CoroTest::run(store->add(e));
        CoroTest::run(model.load());
    }
    QString banner() const { return coordinator->errorBanner().value_or(u"<none>"_s); }
    QUrl target(const QString &name) const { return QUrl::fromLocalFile(dir.filePath(name)); }

    QTemporaryDir dir;
    SystemClock clock;
    std::shared_ptr<SettingsStore> settings;
    std::unique_ptr<AppCoordinator> coordinator;
    std::shared_ptr<SqliteHistoryStore> store =
        std::make_shared<SqliteHistoryStore>(dir.filePath(u"History.store"_s));
    HistoryViewModel model{store};
    HistoryPageActions actions;
};

} // namespace

TEST_F(HistoryPageTest, ExportFileNamesAreGregorianWithAsciiDigitsInEveryLocale)
{
    const QDate day(2025, 3, 3);
    EXPECT_EQ(actions.exportFilename(u"plainText"_s, day), u"Quenvo History 2025-03-03.txt"_s);
    EXPECT_EQ(actions.exportFilename(u"markdown"_s, day), u"Quenvo History 2025-03-03.md"_s);
    EXPECT_EQ(actions.exportFilename(u"json"_s, day), u"Quenvo History 2025-03-03.json"_s);
    // Locales with digits or calendars of their own: a Buddhist year, for instance, would put 2568
    // in place of 2025.
    for (const char *locale : {"ar_EG", "fa_IR", "th_TH", "ja_JP@calendar=japanese"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(actions.exportFilename(u"markdown"_s, day), u"Quenvo History 2025-03-03.md"_s) << locale;
    }
    EXPECT_TRUE(actions.exportFilename(u"json"_s).contains(QDate::currentDate().toString(u"yyyy-MM-dd"_s)));
    EXPECT_TRUE(actions.proposedExportFile(u"json"_s).toLocalFile().endsWith(u"/"_s + actions.exportFilename(u"json"_s)));
}

TEST_F(HistoryPageTest, ExportWritesTheVisibleEntriesInShownOrder)
{
    QList<HistoryEntry> list = HistoryFixture::entries();
    list[3].durationSeconds = 6; // JSON needs finite numbers; that case has its own test
    fill(list);
    // The search keeps e1 and e5; ascending by date puts e5 of 2 March before e1 of 3 March.
    model.setSearchQuery(u"draft"_s);
    model.setSortDescending(false);
    for (const QString &format : {u"plainText"_s, u"markdown"_s, u"json"_s}) {
        SCOPED_TRACE(format.toStdString());
        // Searches finish later than the call that asks for them. From the second round on, this
        // waits for the “draft” search restored at the end of the round before.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model.isSettled(); }));
        actions.prepareExport(format);
        model.setSearchQuery(u""_s); // later changes do not reach a prepared export
        ASSERT_TRUE(actions.finishExport(target(format)));
        // The entries are read from the store meanwhile; the file follows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir.filePath(format)); }));
        const QString text = readFile(dir.filePath(format));
        const qsizetype older = text.indexOf(u"Draft the budget"_s), newer = text.indexOf(u"Send the draft"_s);
        // indexOf gives -1 for a missing text, so with this check the next one proves that both
        // entries are in the file.
        EXPECT_GE(older, 0);
        EXPECT_GT(newer, older) << "oldest first, as shown";
        EXPECT_FALSE(text.contains(u"plumber"_s));
        model.setSearchQuery(u"draft"_s);
    }
    EXPECT_EQ(banner(), u"<none>"_s);
}

TEST_F(HistoryPageTest, AFailedExportShowsABannerAndWritesNothing)
{
    // A store whose JSON export fails, as the real one does for a value JSON cannot hold.
    struct FailingJson : MockHistoryStore
    {
        // Failure is a null string. Other formats succeed, so the Markdown failures further down
        // can come from writing the file alone.
        QString exportEntries(const QList<HistoryEntry> &, HistoryExportFormat format) override
        {
            return format == HistoryExportFormat::json ? QString() : u"exported"_s;
        }
    };
    auto failing = std::make_shared<FailingJson>();
    failing->entries = HistoryFixture::entries();
    HistoryViewModel failingModel(failing);
    CoroTest::run(failingModel.load());
    actions.setViewModel(&failingModel);

    // An existing file shows that a failed export leaves its target untouched; closing it flushes
    // the old contents before the export starts.
    const QString existing = dir.filePath(u"keep.json"_s);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old contents");
    file.close();
    actions.prepareExport(u"json"_s);
    EXPECT_FALSE(actions.finishExport(QUrl::fromLocalFile(existing)));
    EXPECT_TRUE(banner().startsWith(u"Export failed: "_s)) << banner().toStdString();
    EXPECT_EQ(readFile(existing), u"old contents"_s);

    // One target lies in a folder that does not exist, the other is itself a folder.
    for (const QString &unwritable : {dir.filePath(u"no/such/folder/out.md"_s), dir.path()}) {
        // Without this the banner of the round before would satisfy the check.
        coordinator->setErrorBanner(std::nullopt);
        actions.prepareExport(u"markdown"_s);
        EXPECT_FALSE(actions.finishExport(QUrl::fromLocalFile(unwritable)));
        EXPECT_TRUE(banner().startsWith(u"Export failed: "_s)) << banner().toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(u"no/such/folder/out.md"_s)));
    // failingModel ends with this function while the actions live on in the fixture, so they must
    // not keep its pointer.
    actions.setViewModel(&model);
}

TEST_F(HistoryPageTest, ClearAllEmptiesTheStoreAndThePage)
{
    fill(HistoryFixture::entries());
    CoroTest::run(actions.clearAllNow());
    EXPECT_EQ(model.entryCount(), 0);
    EXPECT_FALSE(model.selection());
    EXPECT_EQ(model.emptyTitle(), u"No dictations yet"_s);
    EXPECT_TRUE(CoroTest::run(store->all()).isEmpty());
}

TEST_F(HistoryPageTest, CopyPutsTheTranscriptOnTheClipboard)
{
    actions.copy(u"Café au lait"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Café au lait"_s);
}

TEST_F(HistoryPageTest, ReinsertReportsWhatDidNotPaste)
{
    // No banner means the text arrived. A failure carries its reason after the prefix; the last
    // two outcomes are checked for one key word each.
    EXPECT_FALSE(HistoryPageActions::reinsertBanner(InsertionOutcome::pastedViaClipboard()));
    EXPECT_FALSE(HistoryPageActions::reinsertBanner(InsertionOutcome::insertedAtCursor()));
    EXPECT_EQ(HistoryPageActions::reinsertBanner(InsertionOutcome::failed(u"No window has focus."_s)),
              u"Re-insert failed: No window has focus."_s);
    EXPECT_TRUE(HistoryPageActions::reinsertBanner(InsertionOutcome::copiedToClipboard())->contains(u"clipboard"_s));
    EXPECT_TRUE(HistoryPageActions::reinsertBanner(InsertionOutcome::blockedSecureField())->contains(u"password"_s));
}

TEST_F(HistoryPageTest, OpenSettingsShowsTheGeneralPage)
{
    actions.openSettings();
    EXPECT_EQ(coordinator->selectedSection(), AppSection::general);
}

TEST_F(HistoryPageTest, RecordingsAreFoundOnlyInsideTheRecordingsFolder)
{
    const QString name = DebugAudioStore::newRecordingName();
    QFile recording(*DebugAudioStore::filePath(name));
    ASSERT_TRUE(recording.open(QIODevice::WriteOnly));
    recording.close();
    const QString outside = dir.filePath(u"secret.caf"_s);
    QFile(outside).open(QIODevice::WriteOnly);

    EXPECT_EQ(HistoryEntryListModel::recordingPath(name), recording.fileName());
    // A climb out of the folder, an absolute path, a detour through the parent folder to the real
    // name, and an empty name.
    const QStringList refused{u"../../../"_s + outside, outside, u"../Recordings/"_s + name, u""_s,
                              DebugAudioStore::newRecordingName()}; // the last one does not exist
    for (const QString &bad : refused)
        EXPECT_EQ(HistoryEntryListModel::recordingPath(bad), u""_s) << bad.toStdString();
    EXPECT_EQ(HistoryEntryListModel::recordingPath(std::nullopt), u""_s);
}

TEST_F(HistoryPageTest, PlaybackRunsForTheRecordingsLengthAndStopsOnDemand)
{
    const auto player = std::make_shared<FakeRecordingPlayer>();
    HistoryCardController::setPlatform(player, nullptr);
    player->lengths.insert(u"/rec/short.caf"_s, 0.02); // shorter than 0.1 s
    HistoryCardController card;
    card.setCoordinator(coordinator.get());
    EXPECT_FALSE(card.hasAudio());
    card.setAudioPath(u"/rec/short.caf"_s);
    EXPECT_EQ(card.playLabel(), u"Play"_s);

    card.togglePlay();
    EXPECT_TRUE(card.isPlaying());
    EXPECT_EQ(card.playLabel(), u"Stop"_s);
    EXPECT_EQ(card.playAccessibleName(), u"Stop playback"_s);
    // Without a lower limit the 0.02 s recording would end after 20 + 80 = 100 ms. With the limit
    // of 0.1 s it ends after 180 ms, so at 120 ms it must still play.
    QTest::qWait(120);
    EXPECT_TRUE(card.isPlaying()) << "at least 0.1 s plus 80 ms";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card.isPlaying(); }, 1000));
    EXPECT_TRUE(player->playing.isEmpty());

    player->lengths.insert(u"/rec/long.caf"_s, 60);
    card.setAudioPath(u"/rec/long.caf"_s);
    card.togglePlay();
    card.togglePlay();
    EXPECT_FALSE(card.isPlaying());
    EXPECT_TRUE(player->playing.isEmpty());
    // Stays playing while the next card starts, so the count of 2 also shows that starting one
    // card does not stop another.
    card.togglePlay();
    EXPECT_EQ(player->playing.size(), 1);
    {
        HistoryCardController gone; // a card leaving the list stops its playback
        gone.setAudioPath(u"/rec/long.caf"_s);
        gone.togglePlay();
        EXPECT_EQ(player->playing.size(), 2);
    }
    EXPECT_EQ(player->playing.size(), 1);
    card.markCopied();
    card.release(); // the card goes on to show another entry
    EXPECT_FALSE(card.isPlaying());
    EXPECT_TRUE(player->playing.isEmpty());
    EXPECT_FALSE(card.didCopy());
    HistoryCardController::setPlatform(nullptr, nullptr);
}

TEST_F(HistoryPageTest, AnUnreadableRecordingShowsABannerAndStaysStopped)
{
    HistoryCardController::setPlatform(std::make_shared<FakeRecordingPlayer>(), nullptr);
    HistoryCardController card;
    card.setCoordinator(coordinator.get());
    card.setAudioPath(u"/rec/vanished.caf"_s);
    card.togglePlay();
    EXPECT_FALSE(card.isPlaying());
    EXPECT_EQ(banner(), u"Couldn't play this recording — the audio file may be missing or unreadable."_s);
    HistoryCardController::setPlatform(nullptr, nullptr);
}

TEST_F(HistoryPageTest, CopiedShowsForAFixedTimeFromTheFirstClick)
{
    HistoryCardController card;
    card.markCopied();
    EXPECT_EQ(card.copyLabel(), u"Copied"_s);
    EXPECT_EQ(card.copyAccessibleName(), u"Copied to clipboard"_s);
    // The second click comes at 1.0 s. If it restarted the 1.4 s, the label would stay until 2.4
    // s, but the wait below gives up at about 2.0 s.
    QTest::qWait(1000);
    card.markCopied();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card.didCopy(); }, 1000)) << "1.4 s after the first click";
    EXPECT_EQ(card.copyLabel(), u"Copy"_s);
}

TEST_F(HistoryPageTest, CardTexts)
{
    using namespace HistoryEntryText;
    // Seconds are rounded, 2.5 up to 3. Hours appear once there are any, with minutes then on two
    // digits: 3725 = 3600 + 2 × 60 + 5. Negative, infinite and not-a-number values show as zero.
    const struct
    {
        double seconds;
        const char *shown;
    } durations[] = {{2.5, "0:03"}, {75, "1:15"}, {3725, "1:02:05"}, {-4, "0:00"},
                     {std::nan(""), "0:00"}, {INFINITY, "0:00"}};
    for (const auto &d : durations)
        EXPECT_EQ(duration(d.seconds), QString::fromLatin1(d.shown)) << d.seconds;
    EXPECT_EQ(modelName(ModelKind::english), u"English"_s);
    EXPECT_EQ(modelName(ModelKind::multilingual), u"Multilingual"_s);
    EXPECT_EQ(wordCount(1), u"1 word"_s);
    EXPECT_EQ(wordCount(1200), u"1,200 words"_s);
    EXPECT_EQ(transcript(u""_s), u"(no text)"_s);

    const QDateTime now = QDateTime::fromString(u"2025-03-03T15:05:00Z"_s, Qt::ISODate);
    // The first 140 characters are kept, here all letters a, and an ellipsis replaces the rest,
    // line break included.
    HistoryEntry e = entry("01", "2025-03-03T15:00:00Z", QString(150, u'a') + u"  \nb"_s + QString(48, u'c'),
                           u"Mail"_s, "de-DE", 75);
    EXPECT_EQ(accessibilitySummary(e, now), QString(140, u'a') + u"…, in Mail, German, 1:15, 5 min. ago"_s);
    e.text = u"two\nlines "_s;
    e.targetAppName = u""_s;
    e.language = u"xx-YY"_s;
    EXPECT_EQ(accessibilitySummary(e, now), u"two lines, xx-YY, 1:15, 5 min. ago"_s);
    e.text = QString(138, u'a') + u"  tail"_s; // the cut falls on spaces: they go
    // 138 letters and two spaces make 140, so both spaces are counted before the cut; merged into
    // one first, they would let “ t” through.
    EXPECT_EQ(accessibilitySummary(e, now).section(u',', 0, 0), QString(138, u'a') + u"…"_s);
}
