// SPDX-License-Identifier: GPL-3.0-or-later
// The Transcribe File page's view models: what a queue row shows and says
// in each state, the result detail's chips, copy and exports, and the
// workspace's options, drops and questions before an edit is lost.
#include "Support/FakeFileTranscriptionService.h"

#include "Core/Models/LanguageOption.h"
#include "Core/Runtime/VirtualClock.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/FileTranscription/FileJobListModel.h"
#include "Features/FileTranscription/FileTranscriptionModel.h"
#include "Features/FileTranscription/FileTranscriptionWorkspaceModel.h"
#include "Features/FileTranscription/JobProgress.h"
#include "Features/FileTranscription/JobRowViewModel.h"
#include "Features/FileTranscription/ResultDetailViewModel.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Job = FileTranscriptionJob;
using State = Job::State;
using Stage = Job::Stage;

// The folder matters here: the detail's folder path and its proposed export location are checked
// against it.
QUrl media(const QString &name)
{
    return QUrl::fromLocalFile(u"/media/talks/"_s + name);
}

// Makes one segment per entry of speakers, with an empty entry giving a segment without a label.
// The whole text is a fixed word and is not put together from the segments.
FileTranscriptionResult resultWith(std::vector<std::optional<QString>> speakers, std::optional<QString> language = {})
{
    FileTranscriptionResult result;
    // 125 seconds are 2 minutes and 5 seconds, shown as "2:05". The speed below is shown with one
    // decimal, so 8.04 reads "8.0×".
    result.duration = 125;
    result.rtfx = 8.04;
    result.language = std::move(language);
    // Segment i runs from second i to second i + 1, so the segments follow one another without a
    // gap.
    for (size_t i = 0; i < speakers.size(); ++i)
        result.segments.push_back({QUuid::createUuid(), speakers[i], double(i), double(i + 1), u"words %1"_s.arg(i)});
    result.text = u"words"_s;
    return result;
}

// Makes several passes because the handling of one event can queue another, as when one job's end
// starts the next. It does not wait for a step that is held.
void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// ---- the queue row ----

TEST(JobRowTest, EachStateHasItsSymbolSubtitleControlAndSpokenState)
{
    // One row of the table below: the state put into a job, followed by what the row must show and
    // say for it. An empty symbol goes with the two states that show a spinner in its place.
    struct Case {
        State state;
        bool withResult;
        QString symbol, tint, subtitle, removeLabel, spoken;
        bool spinner, progress, retry;
    };
    // Fractions are cut, not rounded: 0.429 reads 42 and 0.999 reads 99. The remove button says
    // "Cancel" while a job is being worked on and "Remove" before and after that. A finished job
    // has a subtitle only if there is a result to take the duration and speed from, and retry is
    // offered after a failure alone.
    const QList<Case> cases{
        {State::queued(), false, u"clock"_s, u"inkTertiary"_s, u"Queued"_s, u"Remove talk.m4a"_s,
         u"talk.m4a, queued"_s, false, false, false},
        {State::preparingModel(), false, {}, u"inkTertiary"_s, u"Loading model…"_s, u"Cancel talk.m4a"_s,
         u"talk.m4a, loading the speech model"_s, true, false, false},
        {State::downloadingModel(0.429), false, u"arrow.down.circle"_s, u"accent"_s,
         u"Downloading file-transcription model 42% · one-time"_s, u"Cancel talk.m4a"_s,
         u"talk.m4a, downloading the file-transcription model, 42 percent"_s, false, true, false},
        {State::running(Stage::transcribing, 0.999), false, {}, u"inkTertiary"_s, u"Transcribing 99%"_s,
         u"Cancel talk.m4a"_s, u"talk.m4a, Transcribing, 99 percent"_s, true, true, false},
        {State::done(), true, u"checkmark.circle.fill"_s, u"success"_s, u"2:05 · 8.0× real-time"_s,
         u"Remove talk.m4a"_s, u"talk.m4a, done"_s, false, false, false},
        {State::done(), false, u"checkmark.circle.fill"_s, u"success"_s, {}, u"Remove talk.m4a"_s,
         u"talk.m4a, done"_s, false, false, false},
        {State::failed(u"The file has no audio track."_s), false, u"exclamationmark.triangle.fill"_s, u"danger"_s,
         u"The file has no audio track."_s, u"Remove talk.m4a"_s,
         u"talk.m4a, failed, The file has no audio track."_s, false, false, true},
    };
    for (const Case &c : cases) {
        Job job(media(u"talk.m4a"_s));
        job.setState(c.state);
        if (c.withResult)
            job.setResult(resultWith({std::nullopt}));
        // Declared after the job whose address it is given, so it is destroyed before the job.
        JobRowViewModel row;
        row.setJob(&job);
        SCOPED_TRACE(c.spoken.toStdString());
        EXPECT_EQ(row.statusSymbol(), c.symbol);
        EXPECT_EQ(row.statusTint(), c.tint);
        EXPECT_EQ(row.subtitle(), c.subtitle);
        EXPECT_EQ(row.removeLabel(), c.removeLabel);
        EXPECT_EQ(row.accessibleName(), c.spoken);
        EXPECT_EQ(row.showsSpinner(), c.spinner);
        EXPECT_EQ(row.showsProgress(), c.progress);
        EXPECT_EQ(row.showsRetry(), c.retry);
        // The label is filled in for each state, including those in which the retry button is not
        // shown.
        EXPECT_EQ(row.retryLabel(), u"Retry talk.m4a"_s);
    }
}

// Percentages are the whole part, limited to the range 0 to 100. Infinity gives 0 and not 100,
// because a value that is not finite is treated as no progress.
TEST(JobRowTest, PercentIsTheWholePartAndZeroWhenNotFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // 0.29 and 0.57 are here for their rounding error: multiplied by 100 as doubles they come out
    // just below 29 and 57, so a bare cast to int would show 28 and 56.
    const QList<std::pair<double, int>> cases{{0.0, 0},   {0.429, 42}, {0.29, 29},  {0.57, 57}, {0.999, 99},
                                              {1.0, 100}, {1.5, 100},  {-0.2, 0},   {nan, 0},   {inf, 0},
                                              {-inf, 0}};
    for (const auto &[fraction, percent] : cases)
        EXPECT_EQ(JobProgress::percent(fraction), percent) << fraction;
    // The bar follows the same rules on a scale from 0 to 1, so the bar and the number beside it
    // agree.
    EXPECT_EQ(JobProgress::barValue(nan), 0.0);
    EXPECT_EQ(JobProgress::barValue(inf), 0.0);
    EXPECT_EQ(JobProgress::barValue(1.7), 1.0);

    // A report that is not a number shows as 0 in the row, the detail and the spoken state.
    Job job(media(u"talk.m4a"_s));
    // Set directly on the job, without a queue in between, so the view models have to cope with
    // the value themselves.
    job.setState(State::running(Stage::decoding, nan));
    JobRowViewModel row;
    row.setJob(&job);
    ResultDetailViewModel detail;
    detail.setJob(&job);
    EXPECT_EQ(row.subtitle(), u"Preparing audio 0%"_s);
    EXPECT_EQ(row.progress(), 0.0);
    EXPECT_EQ(detail.percentText(), u"0%"_s);
    EXPECT_EQ(detail.progress(), 0.0);
}

// The job is given to the row once; a later state change must reach it through the job's signals.
TEST(JobRowTest, FollowsTheJobLive)
{
    Job job(media(u"talk.m4a"_s));
    JobRowViewModel row;
    row.setJob(&job);
    QSignalSpy changed(&row, &JobRowViewModel::changed);
    job.setState(State::running(Stage::diarizing, 0.5));
    // One state change gives one notification, although the subtitle, the progress and the button
    // all change with it.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(row.subtitle(), u"Identifying speakers 50%"_s);
    // For a job at work the same button both cancels and removes, and its symbol and help text say
    // so.
    EXPECT_TRUE(row.showsCancel());
    EXPECT_EQ(row.removeSymbol(), u"xmark.circle.fill"_s);
    EXPECT_EQ(row.removeHelp(), u"Cancel and remove"_s);
}

// ---- the result detail ----

TEST(ResultDetailTest, BodyFollowsTheState)
{
    Job job(media(u"talk.m4a"_s));
    ResultDetailViewModel detail;
    detail.setJob(&job);
    EXPECT_EQ(detail.bodyKind(), u"placeholder"_s);
    EXPECT_EQ(detail.placeholderTitle(), u"Waiting in queue"_s);
    EXPECT_EQ(detail.folderPath(), u"/media/talks"_s);
    // Exports stay hidden until the job is done, and a failed job does not offer them either.
    EXPECT_FALSE(detail.showsExport());

    job.setState(State::downloadingModel(0.3));
    EXPECT_EQ(detail.placeholderSymbol(), u"arrow.down.circle"_s);
    EXPECT_EQ(detail.placeholderTitle(), u"Downloading the file-transcription model"_s);
    job.setState(State::preparingModel());
    EXPECT_EQ(detail.placeholderTitle(), u"Loading the speech model"_s);

    job.setState(State::running(Stage::decoding, 0.25));
    EXPECT_EQ(detail.bodyKind(), u"running"_s);
    EXPECT_EQ(detail.runningSymbol(), u"square.and.arrow.down.on.square"_s);
    // The decoding stage comes with an explanatory note; the transcribing stage has none.
    EXPECT_FALSE(detail.runningNote().isEmpty());
    job.setState(State::running(Stage::transcribing, 0.5));
    EXPECT_EQ(detail.runningSymbol(), u"waveform"_s);
    EXPECT_TRUE(detail.runningNote().isEmpty());
    EXPECT_EQ(detail.percentText(), u"50%"_s);

    job.setState(State::failed(u"No audio."_s));
    EXPECT_EQ(detail.bodyKind(), u"failure"_s);
    EXPECT_EQ(detail.failureMessage(), u"No audio."_s);
    EXPECT_FALSE(detail.showsExport());

    // Done without a result: the editor and the exports, the folder instead of chips.
    job.setState(State::done());
    EXPECT_EQ(detail.bodyKind(), u"editor"_s);
    EXPECT_TRUE(detail.showsExport());
    EXPECT_FALSE(detail.hasResult());
    EXPECT_TRUE(detail.chips().isEmpty());
}

TEST(ResultDetailTest, ChipsNameDurationSpeedLanguageAndSpeakers)
{
    // Each chip is a map with a text, a symbol and a help entry. This picks out the texts, so that
    // the order and wording of a whole row can be compared at once.
    const auto texts = [](const QVariantList &chips) {
        QStringList out;
        for (const QVariant &chip : chips)
            out << chip.toMap()[u"text"_s].toString();
        return out;
    };
    Job job(media(u"talk.m4a"_s));
    ResultDetailViewModel detail;
    detail.setJob(&job);
    job.setState(State::done());

    // Three labelled segments, two speakers; a language code the list lacks shows as itself.
    job.setResult(resultWith({u"Speaker 1"_s, u"Speaker 2"_s, u"Speaker 1"_s}, u"en"_s));
    // Three segments carry two different names, so the count is of speakers, not of segments.
    EXPECT_EQ(texts(detail.chips()), QStringList({u"2:05"_s, u"8.0× real-time"_s, u"en"_s, u"2 speakers"_s}));
    EXPECT_EQ(ResultDetailViewModel::speakerCount(*job.result()), 2);

    // Speakers asked for, none produced: said so, with the reason as help.
    job.setDiarizationRequested(true);
    job.setResult(resultWith({std::nullopt}, u"xx-YY"_s));
    const QVariantList chips = detail.chips();
    EXPECT_EQ(texts(chips), QStringList({u"2:05"_s, u"8.0× real-time"_s, u"xx-YY"_s, u"Speakers unavailable"_s}));
    EXPECT_EQ(chips.last().toMap()[u"symbol"_s], u"person.2.slash"_s);
    EXPECT_FALSE(chips.last().toMap()[u"help"_s].toString().isEmpty());

    // Not asked for, no language: duration and speed only.
    job.setDiarizationRequested(false);
    // With neither a language nor a request for speakers, those two chips are left out instead of
    // being shown empty.
    job.setResult(resultWith({std::nullopt}));
    EXPECT_EQ(texts(detail.chips()), QStringList({u"2:05"_s, u"8.0× real-time"_s}));
}

// The last extension is replaced and earlier dots are kept, so "a.b.mp4" gives "a.b.md". A name
// without an extension gets one added, and a leading dot is part of the name, so ".hidden" stays
// whole.
TEST(ResultDetailTest, ExportNamesFollowTheSource)
{
    const QList<std::tuple<QString, HistoryExportFormat, QString>> cases{
        {u"interview.m4a"_s, HistoryExportFormat::plainText, u"interview.txt"_s},
        {u"a.b.mp4"_s, HistoryExportFormat::markdown, u"a.b.md"_s},
        {u"memo"_s, HistoryExportFormat::json, u"memo.json"_s},
        {u".hidden"_s, HistoryExportFormat::markdown, u".hidden.md"_s},
    };
    for (const auto &[source, format, name] : cases)
        EXPECT_EQ(ResultDetailViewModel::exportFileName(source, format), name);

    Job job(media(u"team call.m4a"_s));
    ResultDetailViewModel detail;
    detail.setJob(&job);
    // The detail takes the format as a number: 0 is plain text, 1 Markdown and 2 JSON. The
    // proposal lies beside the source file and keeps the space in its name.
    EXPECT_EQ(detail.exportProposal(1), QUrl::fromLocalFile(u"/media/talks/team call.md"_s));
    EXPECT_EQ(detail.exportFolder(), QUrl::fromLocalFile(u"/media/talks"_s));
}

// Compares each written file with the text the queue model produces for the same job. This shows
// that the detail writes exactly that text; the wording itself is not examined here.
TEST(ResultDetailTest, ExportWritesTheQueueTextsAndAFailedWriteSaysSo)
{
    QTemporaryDir dir;
    Job job(media(u"talk.m4a"_s));
    job.setState(State::done());
    job.setResult(resultWith({u"Speaker 1"_s, u"Speaker 2"_s}, u"en"_s));
    // The edit is made before the expected texts are computed, so both sides are built from the
    // same edited words.
    job.setEditedText(u"Speaker 1: hello\n\nSpeaker 2: hi there"_s);
    ResultDetailViewModel detail;
    detail.setJob(&job);

    const QList<std::pair<int, QString>> formats{{0, FileTranscriptionModel::plainText(job)},
                                                 {1, FileTranscriptionModel::markdown(job)},
                                                 {2, FileTranscriptionModel::json(job)}};
    for (const auto &[format, expected] : formats) {
        const QString path = dir.filePath(u"out-%1"_s.arg(format));
        // Creates an empty file at the target first, so that the export has to write over
        // something that exists.
        QFile(path).open(QIODevice::WriteOnly); // an older file is replaced
        ASSERT_TRUE(detail.writeExport(format, QUrl::fromLocalFile(path)));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(written.readAll()), expected);
    }
    EXPECT_TRUE(detail.exportError().isEmpty());

    // A folder that is not there: no file, no success, the reason shown.
    QSignalSpy error(&detail, &ResultDetailViewModel::exportErrorChanged);
    const QString missing = dir.filePath(u"gone/talk.md"_s);
    EXPECT_FALSE(detail.writeExport(1, QUrl::fromLocalFile(missing)));
    // The missing folder is not created for the user either.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(detail.exportError().isEmpty());
    EXPECT_EQ(error.count(), 1);
    // An address that is not a local file is refused as well, through the same false return.
    EXPECT_FALSE(detail.writeExport(1, QUrl(u"https://example.org/talk.md"_s)));
    detail.dismissExportError();
    EXPECT_TRUE(detail.exportError().isEmpty());
}

// Uses a clock that the test moves by hand, so the one and a half seconds pass without waiting.
TEST(ResultDetailTest, CopyPutsTheEditedTextOnTheClipboardAndConfirmsForASecondAndAHalf)
{
    VirtualClock clock;
    Job job(media(u"talk.m4a"_s));
    job.setState(State::done());
    job.setEditedText(u"edited words"_s);
    ResultDetailViewModel detail;
    // Set before the first copy, so that the timer which ends the confirmation runs on the test's
    // clock.
    detail.setClock(clock);
    detail.setJob(&job);

    detail.copyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"edited words"_s);
    EXPECT_TRUE(detail.copied());
    EXPECT_EQ(detail.copyText(), u"Copied"_s);
    EXPECT_EQ(detail.copyAccessibleName(), u"Copied to clipboard"_s);

    // A second copy a second later: the first timer still ends the confirmation.
    clock.advance(std::chrono::milliseconds(1000));
    // Copying an empty text empties the clipboard; the earlier words must not stay there.
    job.setEditedText({});
    detail.copyToClipboard();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    // 1000 and 500 milliseconds add up to the 1500 of the first copy. The second copy is just 500
    // old by now and does not prolong the confirmation.
    clock.advance(std::chrono::milliseconds(500));
    EXPECT_FALSE(detail.copied());
    EXPECT_EQ(detail.copyText(), u"Copy"_s);
    EXPECT_EQ(detail.copySymbol(), u"doc.on.doc"_s);
}

// Uses a real queue behind the detail, since retry and cancel are carried out by the queue model
// that the detail is given.
TEST(ResultDetailTest, TryAgainQueuesTheFailedFileAndCancelRemovesARunningOne)
{
    auto fake = std::make_shared<FakeFileTranscriptionService>();
    fake->failures[u"bad.wav"_s] = u"corrupt"_s;
    fake->held.insert(u"slow.wav"_s);
    FileTranscriptionModel model(fake);
    model.enqueue({media(u"bad.wav"_s)});
    settle();
    // The copied shared pointer keeps the job alive after cancel() has taken it off the list,
    // while the detail was given just its raw address.
    const auto bad = model.jobs().first();
    ASSERT_EQ(bad->phase(), Job::Phase::failed);

    ResultDetailViewModel detail;
    detail.setModel(&model);
    detail.setJob(bad.get());
    fake->failures.clear();
    // Holding the second attempt gives the test a running job to look at and then to cancel.
    fake->held.insert(u"bad.wav"_s);
    detail.retry();
    settle();
    EXPECT_EQ(detail.bodyKind(), u"running"_s);
    EXPECT_TRUE(bad->editedText().isEmpty());
    // Shows that the retry really reached the service and that its work is stopped at the hold.
    EXPECT_TRUE(fake->isWaiting(u"bad.wav"_s));

    detail.cancel();
    EXPECT_TRUE(model.jobs().isEmpty());
    // The held work is allowed to end while the model still exists, although its job is already
    // gone from the list.
    fake->release(u"bad.wav"_s);
    settle();
}

// ---- the workspace ----

class WorkspaceTest : public ::testing::Test
{
protected:
    // Connects the workspace to the queue and the settings. The options are not taken from the
    // settings here; that happens at pageShown(), so a test can prepare the settings first.
    WorkspaceTest()
    {
        workspace.setFileModel(&model);
        workspace.setSettings(&settings);
    }

    // Runs `name` to its end with a result that has speakers.
    std::shared_ptr<Job> finished(const QString &name)
    {
        // The result has to be in place before enqueue(), because the job may run to its end
        // inside that call.
        fake->results[name] = resultWith({u"Speaker 1"_s, u"Speaker 2"_s});
        model.enqueue({media(name)});
        settle();
        // The last job is the one just added, provided the name was not in the list before. No
        // earlier job may be held, since this one would then still be waiting.
        return model.jobs().last();
    }

    // Stays above the settings, whose file lies in this folder: members are destroyed in reverse
    // order, so the folder is deleted after the settings have been closed. The user's own settings
    // are not touched.
    QTemporaryDir dir;
    SettingsStore settings{std::make_unique<QSettings>(dir.filePath(u"s.conf"_s), QSettings::IniFormat)};
    std::shared_ptr<FakeFileTranscriptionService> fake = std::make_shared<FakeFileTranscriptionService>();
    FileTranscriptionModel model{fake};
    // Declared last, so that it is destroyed before the queue model and the settings it has been
    // given.
    FileTranscriptionWorkspaceModel workspace;
};

// The dictation settings supply the starting values on the first showing of the page. After that
// the page and the settings go their own ways in both directions.
TEST_F(WorkspaceTest, OptionsAreSeededOnceFromTheSettingsAndNeverWrittenBack)
{
    settings.setPrimaryModel(ModelKind::multilingual);
    settings.setMultilingualLanguage(u"de-DE"_s);
    workspace.pageShown();
    EXPECT_EQ(workspace.modelIndex(), 1);
    EXPECT_EQ(model.language(), u"de-DE"_s);
    EXPECT_TRUE(workspace.languageEnabled());

    settings.setPrimaryModel(ModelKind::english);
    // The settings now say English, but the page was seeded before, so the picker stays at index
    // 1, Multilingual.
    workspace.pageShown();
    EXPECT_EQ(workspace.modelIndex(), 1);

    // English dims the language; the choice comes back with Multilingual.
    workspace.setModelIndex(0);
    EXPECT_FALSE(workspace.languageEnabled());
    // A language choice is ignored while English is selected, so the German choice survives for
    // the switch back.
    workspace.setLanguageIndex(0);
    EXPECT_EQ(model.language(), u"de-DE"_s);
    workspace.setModelIndex(1);
    EXPECT_EQ(workspace.languageNames().at(workspace.languageIndex()), LanguageOption::displayNameFor(u"de-DE"_s));
    EXPECT_EQ(settings.multilingualLanguage(), u"de-DE"_s);
    // The page ends on Multilingual while the settings still say English, so a value written back
    // would show up here.
    EXPECT_EQ(settings.primaryModel(), ModelKind::english);
}

// A model nobody publishes stays in the picker, marked with the reason, and
// is never chosen: not by the picker, not from the dictation settings.
TEST_F(WorkspaceTest, AModelThatCannotBeHadIsShownButNotChosen)
{
    EXPECT_TRUE(workspace.unavailableModels().isEmpty());
    EXPECT_TRUE(workspace.modelHelp().isEmpty());

    // Changed before the page is shown, because the seeding must already respect it: the settings
    // ask for Multilingual and the page settles on English.
    fake->obtainable = {ModelKind::english};
    settings.setPrimaryModel(ModelKind::multilingual);
    workspace.pageShown();
    EXPECT_EQ(workspace.modelNames(), (QStringList{u"English"_s, u"Multilingual"_s}));
    // The list holds positions in the picker, not names; 1 is the second entry.
    EXPECT_EQ(workspace.unavailableModels(), QVariantList{1});
    EXPECT_TRUE(workspace.modelHelp().startsWith(u"Multilingual: not available yet."_s));
    EXPECT_EQ(workspace.modelIndex(), 0);
    workspace.setModelIndex(1);
    EXPECT_EQ(workspace.modelIndex(), 0);

    model.enqueue({media(u"a.wav"_s)});
    settle();
    // Looks through the recorded calls as one text, so a request for that model in any step,
    // including a download or load, would be found.
    EXPECT_FALSE(fake->calls.join(u'\n').contains(u"multilingual"_s)) << fake->calls.join(u'\n').toStdString();
}

// The setters refuse changes while the queue is working, so the lock does not depend on the
// controls being disabled.
TEST_F(WorkspaceTest, OptionsLockWhileTheQueueWorks)
{
    fake->held.insert(u"a.wav"_s);
    workspace.addFiles({media(u"a.wav"_s)});
    settle();
    EXPECT_TRUE(workspace.optionsLocked());
    EXPECT_EQ(workspace.optionsHelp(), u"Options are locked while files are transcribing."_s);
    workspace.setDiarize(true);
    workspace.setModelIndex(1);
    // Both values are read from the queue model, which shows that the refused choices did not get
    // past the workspace.
    EXPECT_FALSE(model.diarize());
    EXPECT_FALSE(model.isMultilingual());

    fake->release(u"a.wav"_s);
    settle();
    EXPECT_FALSE(workspace.optionsLocked());
    EXPECT_TRUE(workspace.optionsHelp().isEmpty());
    // The same call that was ignored above takes effect once the queue is empty.
    workspace.setDiarize(true);
    EXPECT_TRUE(model.diarize());
}

// Accepting a drop and adding its files are separate checks. A drop is accepted if it has a local
// file, even an unsupported one such as notes.txt; addFiles() then picks out what can be
// transcribed.
TEST_F(WorkspaceTest, DropsTakeLocalFilesInTheirOrder)
{
    EXPECT_FALSE(workspace.acceptsDrop({}));
    EXPECT_FALSE(workspace.acceptsDrop({QUrl(u"https://example.org/talk.mp3"_s)}));
    EXPECT_TRUE(workspace.acceptsDrop({QUrl(u"https://example.org/a.mp3"_s), media(u"notes.txt"_s)}));

    fake->held.insert(u"b.mp3"_s);
    workspace.addFiles({media(u"b.mp3"_s), media(u"notes.txt"_s), QUrl(u"https://example.org/c.mp3"_s),
                        media(u"a.wav"_s)});
    QStringList names;
    for (const auto &job : model.jobs())
        names << job->fileName();
    // The files keep the order in which they were dropped and are not sorted by name.
    EXPECT_EQ(names, QStringList({u"b.mp3"_s, u"a.wav"_s}));
    EXPECT_EQ(workspace.jobCountText(), u"2"_s);
    EXPECT_EQ(workspace.jobCountAccessible(), u"2 files in queue"_s);
    fake->release(u"b.mp3"_s);
    settle();
}

// Losing an edit needs a confirmation, whether by clearing the finished jobs or by removing a
// single one. The request is kept as pending until confirm() carries it out or
// dismissConfirmation() drops it.
TEST_F(WorkspaceTest, ClearingOrRemovingAnEditedTranscriptAsksFirst)
{
    QSignalSpy asked(&workspace, &FileTranscriptionWorkspaceModel::confirmationRequested);
    const auto edited = finished(u"a.wav"_s);
    const auto plain = finished(u"b.wav"_s);
    // Held so that one job is still unfinished and can be seen to survive the clearing.
    fake->held.insert(u"c.wav"_s);
    model.enqueue({media(u"c.wav"_s)});
    settle();
    EXPECT_TRUE(workspace.showsClearFinished());

    edited->setEditedText(u"my better words"_s);
    workspace.clearFinished();
    ASSERT_EQ(asked.count(), 1);
    // All three jobs are still there: asking the question removes nothing by itself.
    EXPECT_EQ(model.jobs().size(), 3);
    workspace.dismissConfirmation();
    workspace.confirm(); // nothing pending any more
    EXPECT_EQ(model.jobs().size(), 3);

    workspace.remove(edited.get());
    ASSERT_EQ(asked.count(), 2);
    // The first argument of the signal is the title of the question and names the file.
    EXPECT_EQ(asked.last().at(0).toString(), u"Remove a.wav?"_s);
    workspace.confirm();
    // The edited job is gone, and the untouched finished one and the running one remain.
    EXPECT_EQ(model.jobs().size(), 2);

    // Nothing edited: no question; the running file stays.
    workspace.clearFinished();
    // The count stays at two, since the remaining finished job holds its original text and can be
    // dropped without a question.
    EXPECT_EQ(asked.count(), 2);
    ASSERT_EQ(model.jobs().size(), 1);
    EXPECT_EQ(model.jobs().first()->fileName(), u"c.wav"_s);
    EXPECT_FALSE(workspace.showsClearFinished());
    Q_UNUSED(plain);
    fake->release(u"c.wav"_s);
    settle();
}

// Checks that queue changes reach the list as inserted, removed and changed rows. A reset would
// also give the right contents, but a view would lose its place in the list.
TEST_F(WorkspaceTest, TheListFollowsTheQueueRowByRow)
{
    FileJobListModel list;
    // Watches the model's signals and contents for consistency throughout the test and aborts at
    // the first breach, so it has to exist before the list gets its queue.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setFileModel(&model);
    // The spies start after the queue has been set, so whatever the list announces on receiving it
    // is not counted.
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

    for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s})
        finished(name);
    ASSERT_EQ(list.rowCount(), 3);
    // The files are added one call at a time, which gives one insertion for each.
    EXPECT_EQ(inserted.count(), 3);
    EXPECT_TRUE(list.data(list.index(0), FileJobListModel::SelectedRole).toBool());

    model.remove(model.jobs().at(1));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(list.rowCount(), 2);
    // The row after the removed one moves up, so index 1 now leads to c.wav.
    EXPECT_EQ(list.data(list.index(1), FileJobListModel::JobRole).value<Job *>()->fileName(), u"c.wav"_s);

    model.selectJob(model.jobs().at(1).get());
    // Two rows change when the selection moves, the old one and the new one. Whether they are
    // announced together or separately is left open, so at least one signal is asked for.
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(list.data(list.index(1), FileJobListModel::SelectedRole).toBool());
    EXPECT_EQ(reset.count(), 0);
}
