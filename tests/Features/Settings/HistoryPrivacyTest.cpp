// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Mocks/MockHistoryStore.h"
#include "Core/Runtime/VirtualClock.h"
#include "Features/Main/RunningAppsSource.h"
#include "Features/Settings/HistoryPrivacyViewModel.h"
#include "Platform/Desktop/FakeRunningApplications.h"

#include <QCoroTask>
#include <QFile>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

/// The history store whose reads or erasures can be made to fail.
class FailingHistory : public MockHistoryStore
{
public:
    // An empty history and a failed read are two different answers: the first is an empty list,
    // the second nullopt, and the page words them differently.
    bool readFails = false;
    bool clearFails = false;

    QCoro::Task<std::optional<QList<HistoryEntry>>> readAll() override
    {
        // The flag is read when the call runs, so a test can flip it between two calls on the same
        // store.
        if (readFails)
            co_return std::nullopt;
        auto reading = all();
        co_return co_await reading;
    }
    QCoro::Task<bool> clearAllReporting() override
    {
        // A failed erasure returns before the entries are touched, so a test can check that
        // nothing was lost.
        if (clearFails)
            co_return false;
        entries.clear();
        co_return true;
    }
};

// Builds a second environment that takes every service but the history from `env`. The arguments
// are positional, so they must stay in the order of the AppEnvironment constructor.
std::shared_ptr<AppEnvironment> withHistory(const std::shared_ptr<AppEnvironment> &env,
                                            std::shared_ptr<HistoryStoreProtocol> history)
{
    return std::make_shared<AppEnvironment>(env->settings, env->engine, env->audio, env->vad, env->enhancer,
                                            env->insertion, env->hotkeys, std::move(history), env->profiles,
                                            env->permissions, env->models, env->polishModels, env->updates);
}

// Only the text and the date are set. The other fields keep their defaults.
HistoryEntry entry(const QString &text)
{
    HistoryEntry e;
    e.text = text;
    e.date = QDateTime::currentDateTime();
    return e;
}

} // namespace

// The page's view model on a real coordinator, with the history, the running applications and the
// clock in the test's hands. The page and the coordinator are given raw pointers and references to
// other members, so the declaration order matters: members are destroyed in reverse, and the page
// goes first.
class HistoryPrivacyPage : public SettingsFixture
{
protected:
    HistoryPrivacyPage()
    {
        // The fixture's base owns the settings store and outlives these members. The empty deleter
        // makes this shared pointer a mere borrower; a default one would delete the store a second
        // time.
        env = withHistory(MockEnvironment::make(std::shared_ptr<SettingsStore>(settings.get(), [](SettingsStore *) {})),
                          history);
        // The coordinator is built on the environment that already holds the failing history, so
        // that the page's exports and erasures reach it.
        coordinator = std::make_unique<AppCoordinator>(env, clock);
        // The first lookup knows a single installed application, org.example.Notes. Its empty
        // answer for any other identifier is what makes the page fall back to the identifier
        // itself. The second lookup finds no icon for anything.
        page.setLookups([](const QString &id) { return id == u"org.example.Notes"_s ? u"Notes.desktop"_s : QString(); },
                        [](const QString &) { return QUrl(); });
        page.setCoordinator(coordinator.get());
        page.setSettings(settings.get());
        page.setRunningApps(&source);
    }

    // Waits until the coroutine has finished, so the lines after a call can check its outcome
    // directly. The task can only be moved, not copied.
    void run(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

    std::shared_ptr<FailingHistory> history = std::make_shared<FailingHistory>();
    std::shared_ptr<AppEnvironment> env;
    VirtualClock clock;
    std::unique_ptr<AppCoordinator> coordinator;
    FakeRunningApplications running;
    RunningAppsSource source{running};
    HistoryPrivacyViewModel page;
};

// The picker has five fixed options, with Forever first. A value that is none of them gets a sixth
// option at index 5, so the current value can be selected whatever it is.
TEST_F(HistoryPrivacyPage, RetentionPickerShowsEveryValueItCanHold)
{
    struct Case { int stored; int shown; qsizetype options; int index; const char *help; const char *value; };
    // For example, 36,500 is clamped to 3,650, which is no preset, so there are six options and
    // index 5 is selected. A stored -4 becomes 0, which is Forever at index 0, and no option is
    // added.
    const Case cases[] = {
        {0, 0, 5, 0, "Transcripts are kept until you delete them.", "Forever"},
        {1, 1, 6, 5, "Transcripts older than 1 day are removed automatically.", "1 day"},
        {30, 30, 5, 2, "Transcripts older than 30 days are removed automatically.", "30 days"},
        {365, 365, 5, 4, "Transcripts older than 365 days are removed automatically.", "365 days"},
        // Counts are grouped as the locale groups them.
        {3650, 3650, 6, 5, "Transcripts older than 3,650 days are removed automatically.", "3,650 days"},
        // Stored outside the offered range (an older build, a hand-edited file): shown clamped.
        {36'500, 3650, 6, 5, "Transcripts older than 3,650 days are removed automatically.", "3,650 days"},
        {-4, 0, 5, 0, "Transcripts are kept until you delete them.", "Forever"},
    };
    for (const Case &c : cases) {
        settings->setHistoryRetentionDays(c.stored);
        EXPECT_EQ(page.retentionDays(), c.shown) << c.stored;
        EXPECT_EQ(page.retentionOptions().size(), c.options) << c.stored;
        EXPECT_EQ(page.retentionIndex(), c.index) << c.stored;
        // The picker's label and the value text differ for one preset: 365 is "1 year" in the
        // picker but "365 days" as a value.
        EXPECT_EQ(page.retentionOptions().at(page.retentionIndex()),
                  c.shown == 0 ? u"Forever"_s : c.shown == 365 ? u"1 year"_s : QString::fromUtf8(c.value))
            << c.stored;
        EXPECT_EQ(page.retentionHelp(), QString::fromUtf8(c.help)) << c.stored;
        EXPECT_EQ(page.retentionValueText(), QString::fromUtf8(c.value)) << c.stored;
    }
}

TEST_F(HistoryPrivacyPage, StepperAndPickerEditTheSameSettingWithinRange)
{
    QSignalSpy changed(&page, &HistoryPrivacyViewModel::retentionChanged);
    // 45 is no preset, so it shows up as the extra last option until a preset replaces it.
    page.setRetentionDays(45);
    EXPECT_EQ(settings->historyRetentionDays(), 45);
    EXPECT_EQ(page.retentionOptions().last(), u"45 days"_s);
    page.chooseRetention(2);
    EXPECT_EQ(settings->historyRetentionDays(), 30);
    EXPECT_EQ(page.retentionOptions().size(), 5) << "the custom option goes once a preset is chosen";
    // An edit made through the page is clamped before it is stored, so the setting itself becomes
    // 3650. A value put straight into the store is clamped only for display.
    page.setRetentionDays(5000);
    EXPECT_EQ(settings->historyRetentionDays(), 3650);
    page.setRetentionDays(-1);
    EXPECT_EQ(settings->historyRetentionDays(), 0);
    page.chooseRetention(7); // out of range: ignored
    EXPECT_EQ(settings->historyRetentionDays(), 0);
    // The edits give 45, 30, 3650 and 0, each different from the one before. The check is a lower
    // bound, so further notifications are allowed.
    EXPECT_GE(changed.count(), 4);
}

// Both refusals come before the page asks for a file, so the signal count stays at zero and no
// export is left open.
TEST_F(HistoryPrivacyPage, ExportRefusesWhenThereIsNothingOrItCannotRead)
{
    QSignalSpy asked(&page, &HistoryPrivacyViewModel::exportFileRequested);
    run(page.prepareExport());
    EXPECT_EQ(page.statusText(), u"There’s no history to export yet."_s);
    EXPECT_TRUE(page.statusIsError());
    EXPECT_FALSE(page.isExporting());

    // With an entry present, the second refusal can only come from the failed read and not from an
    // empty history.
    history->entries = {entry(u"kept"_s)};
    history->readFails = true;
    run(page.prepareExport());
    EXPECT_TRUE(page.statusText().startsWith(u"Couldn’t read the history"_s)) << page.statusText().toStdString();
    EXPECT_TRUE(page.statusIsError());
    EXPECT_FALSE(page.isExporting());
    EXPECT_EQ(asked.count(), 0);
}

// An export takes two steps. prepareExport reads the history and asks for a file, and the page
// counts as exporting until finishExport or cancelExport ends it.
TEST_F(HistoryPrivacyPage, ExportAsksForAFileThenWritesItOrSaysWhyNot)
{
    history->entries = {entry(u"first"_s), entry(u"second"_s)};
    // Format 1 is the one whose suggested file name ends in .md, as checked below.
    page.setExportFormatIndex(1);
    QSignalSpy asked(&page, &HistoryPrivacyViewModel::exportFileRequested);
    run(page.prepareExport());
    // This has to be an assertion that stops the test, because the next lines index into the
    // recorded signal.
    ASSERT_EQ(asked.count(), 1);
    EXPECT_TRUE(page.isExporting());
    EXPECT_TRUE(asked.at(0).at(0).toUrl().toLocalFile().endsWith(u"/Quenvo History.md"_s));
    EXPECT_EQ(asked.at(0).at(1).toString(), u"Save your dictation history (2 items)."_s);

    const QString path = dir.filePath(u"export.md"_s);
    page.finishExport(QUrl::fromLocalFile(path));
    EXPECT_FALSE(page.isExporting());
    EXPECT_EQ(page.statusText(), u"Exported 2 items."_s);
    EXPECT_FALSE(page.statusIsError());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("second"));

    history->entries = {entry(u"only"_s)};
    run(page.prepareExport());
    EXPECT_EQ(asked.last().at(1).toString(), u"Save your dictation history (1 item)."_s);
    // The parent folder does not exist, so the file cannot be opened for writing and the page has
    // to report the failure.
    page.finishExport(QUrl::fromLocalFile(dir.filePath(u"missing/folder/export.md"_s)));
    EXPECT_TRUE(page.statusText().startsWith(u"Couldn’t save that file: "_s)) << page.statusText().toStdString();
    EXPECT_TRUE(page.statusIsError());
}

TEST_F(HistoryPrivacyPage, CancellingTheFileDialogKeepsTheLastResult)
{
    // Erasing first gives the page a result to keep. Neither preparing an export nor cancelling it
    // may replace that message.
    run(page.clearAllNow());
    history->entries = {entry(u"one"_s)};
    run(page.prepareExport());
    page.cancelExport();
    EXPECT_FALSE(page.isExporting());
    EXPECT_EQ(page.statusText(), u"History cleared."_s);
    // Cancelling drops what was prepared, so an answer that arrives afterwards must not create a
    // file.
    page.finishExport(QUrl::fromLocalFile(dir.filePath(u"late.txt"_s))); // nothing prepared any more
    EXPECT_FALSE(QFile::exists(dir.filePath(u"late.txt"_s)));
}

// A failed erasure keeps the entry and shows an error. The successful retry must replace both the
// text and the error mark.
TEST_F(HistoryPrivacyPage, EraseReportsWhatHappened)
{
    history->entries = {entry(u"secret"_s)};
    history->clearFails = true;
    run(page.clearAllNow());
    EXPECT_TRUE(page.statusIsError());
    EXPECT_TRUE(page.statusText().startsWith(u"Couldn’t clear the history."_s));
    EXPECT_EQ(history->entries.size(), 1);

    history->clearFails = false;
    run(page.clearAllNow());
    EXPECT_EQ(page.statusText(), u"History cleared."_s);
    EXPECT_FALSE(page.statusIsError());
    EXPECT_TRUE(history->entries.isEmpty());
    run(page.clearAllNow()); // already empty: still a success
    EXPECT_EQ(page.statusText(), u"History cleared."_s);
}

// Three running entries give two rows, because Terminal is listed twice under one identifier. Rows
// are sorted by name without regard to case: "notes" comes before "Terminal", whereas a plain
// comparison would put the capital T first.
TEST_F(HistoryPrivacyPage, PickerOffersRunningAppsAndMarksExcludedOnes)
{
    settings->setExcludedBundleIDs({u"org.example.Notes"_s});
    running.apps = {{u"org.example.Term"_s, u"Terminal"_s, {}}, {u"org.example.Notes"_s, u"notes"_s, u"/i/n.png"_s},
                    {u"org.example.Term"_s, u"Terminal"_s, {}}};
    // The list of applications is taken here, when the picker opens, and pickerApps goes on
    // answering from it.
    page.presentAppPicker();
    ASSERT_TRUE(page.isPickingApp());
    const QVariantList apps = page.pickerApps();
    ASSERT_EQ(apps.size(), 2);
    EXPECT_EQ(apps[0].toMap()[u"name"_s], u"notes"_s);
    EXPECT_EQ(apps[0].toMap()[u"accessibleName"_s], u"notes, already excluded"_s);
    EXPECT_TRUE(apps[0].toMap()[u"excluded"_s].toBool());
    EXPECT_EQ(apps[0].toMap()[u"iconUrl"_s].toUrl(), QUrl::fromLocalFile(u"/i/n.png"_s));
    EXPECT_EQ(apps[1].toMap()[u"accessibleName"_s], u"Exclude Terminal"_s);

    running.apps.append({u"org.example.Late"_s, u"Late"_s, {}});
    EXPECT_EQ(page.pickerApps().size(), 2) << "a snapshot: launched later, offered next time";
}

TEST_F(HistoryPrivacyPage, ExcludingAppendsOnceAndRemovingTakesEveryCopy)
{
    settings->setExcludedBundleIDs({u"org.example.Zed"_s});
    page.presentAppPicker();
    // Choosing an application also closes the picker. The two calls after the check name
    // identifiers already in the list, so they change neither its content nor its order.
    page.exclude(u"org.example.Notes"_s);
    EXPECT_FALSE(page.isPickingApp());
    page.exclude(u"org.example.Notes"_s);
    page.exclude(u"org.example.Zed"_s);
    EXPECT_EQ(settings->excludedBundleIDs(), (QStringList{u"org.example.Zed"_s, u"org.example.Notes"_s}));

    const QVariantList rows = page.excludedApps();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap()[u"name"_s], u"org.example.Zed"_s) << "not installed: shown by its identifier";
    EXPECT_EQ(rows[0].toMap()[u"identifier"_s], QString()) << "not repeated under itself";
    // The lookup answered "Notes.desktop", and the page shows it without the suffix.
    EXPECT_EQ(rows[1].toMap()[u"name"_s], u"Notes"_s);
    EXPECT_EQ(rows[1].toMap()[u"identifier"_s], u"org.example.Notes"_s);
    EXPECT_EQ(rows[1].toMap()[u"removeLabel"_s], u"Stop excluding Notes"_s);
    EXPECT_FALSE(rows[0].toMap()[u"isLast"_s].toBool());
    EXPECT_TRUE(rows[1].toMap()[u"isLast"_s].toBool());

    // A list set directly can hold duplicates. Removing only the first "a" would leave the
    // application excluded, so both copies go and "b" remains.
    settings->setExcludedBundleIDs({u"a"_s, u"b"_s, u"a"_s});
    page.removeExcluded(u"a"_s);
    EXPECT_EQ(settings->excludedBundleIDs(), QStringList{u"b"_s});
}

// The view model itself refuses to open the picker or remove an entry while history is off, so the
// rule does not depend on the page disabling its controls.
TEST_F(HistoryPrivacyPage, WithHistoryOffTheListIsKeptButNotEdited)
{
    settings->setExcludedBundleIDs({u"a"_s});
    settings->setHistoryEnabled(false);
    page.presentAppPicker();
    EXPECT_FALSE(page.isPickingApp());
    page.removeExcluded(u"a"_s);
    EXPECT_EQ(settings->excludedBundleIDs(), QStringList{u"a"_s});
}

TEST(HistoryPrivacyNames, OnlyATrailingDesktopSuffixIsDropped)
{
    EXPECT_EQ(HistoryPrivacyViewModel::displayName(u"Notes.desktop"_s), u"Notes"_s);
    EXPECT_EQ(HistoryPrivacyViewModel::displayName(u"my.desktop.tool"_s), u"my.desktop.tool"_s);
    // Here the suffix is the whole name. Dropping it would leave nothing to show, so it is kept.
    EXPECT_EQ(HistoryPrivacyViewModel::displayName(u".desktop"_s), u".desktop"_s);
    EXPECT_EQ(HistoryPrivacyViewModel::displayName(u"Mail.app"_s), u"Mail.app"_s);
}
