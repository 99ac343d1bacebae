// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/FakeFileTranscriptionService.h"

#include "Features/FileTranscription/FileTranscriptionModel.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Job = FileTranscriptionModel::Job;
using JobPtr = FileTranscriptionModel::JobPtr;
using Phase = Job::Phase;
using Stage = FileTranscriptionServiceProtocol::TranscriptionStage;

// Builds a local URL under a folder the tests never create; the model is handed the URL and the
// fake service stands in for the transcription work.
QUrl file(const QString &name)
{
    return QUrl::fromLocalFile(u"/media/"_s + name);
}

// Turns a state into one short string so that whole sequences of states can be compared as string
// lists. Running in the transcribing stage at 0.35 becomes "running transcribing 0.35", and a
// fraction of 0 prints as plain "0".
QString describe(const Job::State &state)
{
    // Indexed by the integer value of the stage, so the order here must match the order of the
    // enumerators. A stage added or moved there needs the same change here, or the expected
    // strings name the wrong stage.
    static const char *const stages[] = {"decoding", "transcribing", "diarizing"};
    // There is no default branch; the empty string after the switch is reached only by a value
    // outside the listed phases.
    switch (state.phase) {
    case Phase::queued:
        return u"queued"_s;
    case Phase::preparingModel:
        return u"preparing"_s;
    case Phase::downloadingModel:
        return u"downloading %1"_s.arg(state.fraction);
    case Phase::running:
        return u"running %1 %2"_s.arg(QLatin1String(stages[int(state.stage)])).arg(state.fraction);
    case Phase::done:
        return u"done"_s;
    case Phase::failed:
        return u"failed "_s + state.message;
    }
    return {};
}

// A Qt message handler is a plain function pointer without room for user data, so the running
// test's log is reached through this global. It is null while no test of this fixture runs.
QStringList *capturedLog = nullptr;

// Stores category, a space and the message as one entry, so a test can check both at once.
// Messages are not passed on to the previous handler while this one is installed.
void captureLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (capturedLog)
        capturedLog->append(QString::fromUtf8(context.category) + u' ' + message);
}

// Drives the queue model against a fake service. A step named in the fake's held set ("download",
// "prepare" or a file name) stays in progress until release() is called with that name, failures
// gives a step an error text, and calls records the requests in order. Results come back partly
// through the event loop, so a test usually releases a step, calls settle() and then looks at the
// jobs.
class FileTranscriptionModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The target is set before the handler is installed, so a message logged right after the
        // installation already has somewhere to go.
        capturedLog = &log;
        previousHandler = qInstallMessageHandler(captureLog);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp. The pointer has to be cleared because the log is a
        // member of the fixture and is destroyed soon after this returns.
        qInstallMessageHandler(previousHandler);
        capturedLog = nullptr;
    }

    // Lets queued calls and finished futures reach their receivers.
    static void settle()
    {
        // Handling one event may queue another, as when one step's end starts the next, so several
        // passes are made. processEvents() does not wait for events to arrive, which keeps the
        // loop short even when a step is held.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    JobPtr job(const QString &name) const
    {
        // Returns the first match, or null when the list has no such name, so a test that looks up
        // a job this way should keep its file names distinct.
        for (const JobPtr &each : model.jobs())
            if (each->fileName() == name)
                return each;
        return nullptr;
    }

    QStringList phases() const
    {
        // One entry per job in list order, such as "a.wav done", which lets a single comparison
        // check order, names and states together.
        QStringList out;
        for (const JobPtr &each : model.jobs())
            out.append(each->fileName() + u' ' + describe(each->state()));
        return out;
    }

    // Records every state `job` takes from now on.
    QStringList &trace(const JobPtr &traced)
    {
        // The reference points into the hash and is also captured by the lambda below. Inserting
        // another key may move the entries of a QHash, so do not trace a second file while the
        // first reference is in use.
        QStringList &states = traces[traced->fileName()];
        // The raw pointer keeps the lambda from owning the job, which would keep the job alive
        // through its own connection. The connection ends with the job, its sender, or with the
        // model, its context object, so the pointer is not used after the job is gone.
        QObject::connect(traced.get(), &Job::stateChanged, &model,
                         [&states, raw = traced.get()] { states.append(describe(raw->state())); });
        return states;
    }

    // Members are initialised in the order they are declared, and the model is constructed from
    // the fake, so the fake has to stay above it.
    std::shared_ptr<FakeFileTranscriptionService> fake = std::make_shared<FakeFileTranscriptionService>();
    FileTranscriptionModel model{fake};
    QStringList log;
    QHash<QString, QStringList> traces;
    QtMessageHandler previousHandler = nullptr;
};

} // namespace

// Holding a.wav keeps the first job running, which leaves the later ones queued for inspection. No
// settle() is needed before the first check, because enqueue() starts the first job before it
// returns.
TEST_F(FileTranscriptionModelTest, EnqueueKeepsSupportedNewLocalFilesInOrder)
{
    fake->held.insert(u"a.wav"_s);
    // Seven URLs give four jobs. The text file, the name without an extension and the web address
    // are dropped, while LOUD.MP3 passes because the extension is compared without regard to case.
    // The two equal clip.mkv entries both stay: the check for known files covers jobs listed
    // before the call, not the other entries of the same call.
    model.enqueue({file(u"a.wav"_s), file(u"notes.txt"_s), file(u"README"_s), file(u"LOUD.MP3"_s),
                   QUrl(u"https://example.org/c.mp3"_s), file(u"clip.mkv"_s), file(u"clip.mkv"_s)});
    EXPECT_EQ(phases(), QStringList({u"a.wav running decoding 0"_s, u"LOUD.MP3 queued"_s, u"clip.mkv queued"_s,
                                     u"clip.mkv queued"_s}));

    // Files already in the list are skipped, in any state; nothing new, no notification.
    QSignalSpy jobsChanged(&model, &FileTranscriptionModel::jobsChanged);
    // One of these is running, one is queued and one is unsupported, so the list is left as it was
    // and the spy stays at zero.
    model.enqueue({file(u"a.wav"_s), file(u"LOUD.MP3"_s), file(u"notes.txt"_s)});
    EXPECT_EQ(jobsChanged.count(), 0);
    EXPECT_EQ(model.jobs().size(), 4);

    // Once removed, a file can be queued again.
    model.remove(job(u"LOUD.MP3"_s));
    model.enqueue({file(u"LOUD.MP3"_s)});
    // The file comes back as a new last entry; it does not regain its former place.
    EXPECT_EQ(model.jobs().last()->fileName(), u"LOUD.MP3"_s);
}

// Covers an unsupported extension, a name without a dot and a name that ends in a dot, whose
// extension is empty. The events are processed before the checks so that work started late would
// show up too.
TEST_F(FileTranscriptionModelTest, EnqueueOfNothingNewStartsNoWork)
{
    QSignalSpy jobsChanged(&model, &FileTranscriptionModel::jobsChanged);
    model.enqueue({file(u"a.txt"_s), file(u"noextension"_s), file(u"trailing."_s)});
    settle();
    EXPECT_TRUE(model.jobs().isEmpty());
    EXPECT_EQ(jobsChanged.count(), 0);
    EXPECT_FALSE(model.isProcessing());
    EXPECT_TRUE(fake->calls.isEmpty());
}

// Walks one job through download, model load and transcription by holding each step in turn, with
// a second job behind it to show that files are handled one at a time.
TEST_F(FileTranscriptionModelTest, FirstJobDownloadsLoadsAndTranscribesWhileOthersWait)
{
    // With no model files present the job has to begin with a download.
    fake->present.clear();
    fake->held = {u"download"_s, u"prepare"_s, u"a.wav"_s};
    fake->downloadReports = {0.25, 0.5};
    fake->transcriptionReports = {{Stage::decoding, 0.5}, {Stage::transcribing, 0.35}};
    model.enqueue({file(u"a.wav"_s), file(u"b.wav"_s)});
    // The trace is connected after enqueue() has already set the first state. "downloading 0" is
    // therefore missing from the trace and is checked by itself below.
    QStringList &a = trace(job(u"a.wav"_s));
    // Created once processing is already true, so it misses that change and counts from here on.
    // The single count at the end is the switch back to false.
    QSignalSpy processing(&model, &FileTranscriptionModel::isProcessingChanged);
    EXPECT_TRUE(model.isProcessing());
    EXPECT_EQ(describe(job(u"a.wav"_s)->state()), u"downloading 0"_s);

    // The fake's reports reach the job through the event loop, so the two fractions appear only
    // after this call.
    settle();
    EXPECT_EQ(a, QStringList({u"downloading 0.25"_s, u"downloading 0.5"_s}));
    EXPECT_EQ(describe(job(u"b.wav"_s)->state()), u"queued"_s);

    fake->release(u"download"_s);
    settle();
    EXPECT_EQ(a.last(), u"preparing"_s);
    // Ending the load moves the job on to the transcription, which is held as well, so both
    // transcription reports arrive while the job is still running.
    fake->release(u"prepare"_s);
    settle();
    fake->release(u"a.wav"_s);
    settle();

    EXPECT_EQ(a, QStringList({u"downloading 0.25"_s, u"downloading 0.5"_s, u"preparing"_s, u"running decoding 0"_s,
                              u"running decoding 0.5"_s, u"running transcribing 0.35"_s, u"done"_s}));
    // The second file needs neither download nor load, since the first one left the model ready.
    // In these records a dash stands where the language is "auto", and the closing digit is the
    // speaker option as 0 or 1.
    EXPECT_EQ(fake->calls,
              QStringList({u"download english"_s, u"prepare english 0"_s, u"transcribe a.wav english - 0"_s,
                           u"transcribe b.wav english - 0"_s}));
    EXPECT_EQ(phases(), QStringList({u"a.wav done"_s, u"b.wav done"_s}));
    // Stays true between the two jobs; false once the queue is empty.
    EXPECT_EQ(processing.count(), 1);
    EXPECT_FALSE(model.isProcessing());
    // The editable text starts out as the text of the result.
    EXPECT_EQ(job(u"a.wav"_s)->editedText(), u"Text of a.wav"_s);
}

// A job whose models are already loaded skips the preparing phase and is running as soon as
// enqueue() returns. The second half turns speakers on, which makes the loaded recogniser alone
// insufficient and brings the load step back.
TEST_F(FileTranscriptionModelTest, LoadedModelsGoStraightToRunning)
{
    fake->loaded = ModelKind::english;
    fake->held.insert(u"a.wav"_s);
    model.enqueue({file(u"a.wav"_s)});
    EXPECT_EQ(describe(job(u"a.wav"_s)->state()), u"running decoding 0"_s);
    EXPECT_EQ(fake->calls, QStringList({u"transcribe a.wav english - 0"_s}));

    // Speakers need the diarizer too.
    fake->release(u"a.wav"_s);
    settle();
    model.setDiarize(true);
    model.enqueue({file(u"b.wav"_s)});
    settle();
    // mid(1) leaves out the first file's call, so the list starts with the load that the speaker
    // option made necessary.
    EXPECT_EQ(fake->calls.mid(1), QStringList({u"prepare english 1"_s, u"transcribe b.wav english - 1"_s}));
}

// Lets each of the three steps fail in turn on a fresh service and queue. The fixture's own model
// stays idle; its log capture is shared by the cases and is cleared for each.
TEST_F(FileTranscriptionModelTest, EachFailingStepFailsItsJobLogsAndTheQueueGoesOn)
{
    struct Case
    {
        // Used both as the key under which the fake fails and, further down, to tell a failed
        // transcription from a failed download or load.
        const char16_t *step;
        const char16_t *logPrefix;
        const char16_t *message;
    };
    const Case cases[] = {
        {u"download", u"Batch model download failed for a.wav: ", u"Couldn't load the transcription model: offline"},
        {u"prepare", u"Model load failed for a.wav: ", u"Couldn't load the transcription model: offline"},
        {u"a.wav", u"File transcription failed for a.wav: ", u"Transcription failed: offline"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.step).toStdString());
        auto service = std::make_shared<FakeFileTranscriptionService>();
        // Without model files the download step is reached in each case, including those in which
        // it succeeds and a later step fails.
        service->present.clear();
        service->failures.insert(QString::fromUtf16(c.step), u"offline"_s);
        FileTranscriptionModel queue(service);
        log.clear();
        queue.enqueue({file(u"a.wav"_s), file(u"b.wav"_s)});
        settle();
        ASSERT_EQ(queue.jobs().size(), 2);
        // The job's message is a general sentence with the service's reason at its end. A failed
        // download and a failed load share the same sentence and differ in the log prefix alone.
        EXPECT_EQ(describe(queue.jobs()[0]->state()), u"failed "_s + QString::fromUtf16(c.message));
        EXPECT_FALSE(queue.jobs()[0]->hasResult());
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.first(), u"com.dovrel.quenvo.ui "_s + QString::fromUtf16(c.logPrefix)
                                   + QString::fromUtf16(c.message));
        // A failed step fails b alike; a failed transcription concerns a alone.
        const bool onlyA = QString::fromUtf16(c.step) == u"a.wav"_s;
        // The files or the model are still missing after a failed download or load, so b tries the
        // same step and meets the same error. That gives two log lines, against one when just the
        // transcription of a.wav fails.
        EXPECT_EQ(queue.jobs()[1]->phase(), onlyA ? Phase::done : Phase::failed);
        EXPECT_EQ(log.size(), onlyA ? 1 : 2);
        EXPECT_FALSE(queue.isProcessing());
    }
}

// Removes the first job during the download, the load and the transcription. In each case it
// leaves the list at once, its work is allowed to come to an end, and the next job starts after
// that.
TEST_F(FileTranscriptionModelTest, RemovingAJobInEachPhase)
{
    struct Case
    {
        const char16_t *name;
        std::function<void(FakeFileTranscriptionService &)> arrange;
        const char16_t *hold;  // the step that is in progress at the removal
        const char16_t *phaseAtRemoval;
    };
    // Each case sets up the fake so that the held step is the first one that stops the job.
    // Clearing present forces a download, the untouched fake needs a load, and a loaded model
    // leads straight to the transcription.
    const Case cases[] = {
        {u"downloading", [](auto &f) { f.present.clear(); }, u"download", u"downloading 0"},
        {u"preparing", [](auto &) {}, u"prepare", u"preparing"},
        {u"running", [](auto &f) { f.loaded = ModelKind::english; }, u"a.wav", u"running decoding 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        auto service = std::make_shared<FakeFileTranscriptionService>();
        c.arrange(*service);
        service->held.insert(QString::fromUtf16(c.hold));
        service->transcriptionReports = {{Stage::transcribing, 0.5}};
        FileTranscriptionModel queue(service);
        log.clear();
        queue.enqueue({file(u"a.wav"_s), file(u"b.wav"_s)});
        // A copy of the shared pointer keeps the job alive after the queue has dropped it, so that
        // its state can still be examined.
        const JobPtr a = queue.jobs()[0];
        EXPECT_EQ(describe(a->state()), QString::fromUtf16(c.phaseAtRemoval));

        queue.remove(a);
        EXPECT_EQ(queue.jobs().size(), 1);
        settle();
        // b waits until a's work returns.
        EXPECT_EQ(queue.jobs()[0]->phase(), Phase::queued);
        EXPECT_EQ(service->calls.filter(u"transcribe b.wav"_s).size(), 0);

        // The end of the removed job's step is what lets the queue move on to b.
        service->release(QString::fromUtf16(c.hold));
        settle();
        // A removed job keeps the state it had at the removal. Neither a progress report of 0.5
        // nor the end of the work changes it.
        EXPECT_EQ(describe(a->state()), QString::fromUtf16(c.phaseAtRemoval));
        EXPECT_FALSE(a->hasResult());
        // The bool on the right converts to 0 or 1. One call for a.wav is expected if the
        // transcription had begun, and none if the removal came during the download or the load.
        EXPECT_EQ(service->calls.filter(u"transcribe a.wav"_s).size(), QString::fromUtf16(c.name) == u"running"_s);
        // The service is asked to cancel conversions when a transcription is in progress; a
        // removal during a download or load makes no such call.
        EXPECT_EQ(service->calls.contains(u"cancelConversions"_s), QString::fromUtf16(c.name) == u"running"_s);
        EXPECT_EQ(describe(queue.jobs()[0]->state()), u"done"_s);
        EXPECT_TRUE(log.isEmpty());
    }
}

// The error arrives after the job has left the list. It must neither turn the job into a failed
// one nor reach the log, yet it still has to end the processing state.
TEST_F(FileTranscriptionModelTest, RemovedFailureIsDroppedWithoutLog)
{
    fake->held.insert(u"a.wav"_s);
    fake->failures.insert(u"a.wav"_s, u"bad"_s);
    model.enqueue({file(u"a.wav"_s)});
    const JobPtr a = job(u"a.wav"_s);
    model.remove(a);
    fake->release(u"a.wav"_s);
    settle();
    EXPECT_EQ(a->phase(), Phase::running);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(model.isProcessing());
}

// Removes one job that has not started and later two that have ended, one done and one failed.
// None of them is being worked on at the time, so no conversion is cancelled.
TEST_F(FileTranscriptionModelTest, RemovingQueuedAndFinishedJobs)
{
    fake->held.insert(u"a.wav"_s);
    fake->failures.insert(u"c.wav"_s, u"bad"_s);
    // a.wav is held at its transcription, so the other three are still queued when b.wav is taken
    // out.
    model.enqueue({file(u"a.wav"_s), file(u"b.wav"_s), file(u"c.wav"_s), file(u"d.wav"_s)});
    model.remove(job(u"b.wav"_s));
    fake->release(u"a.wav"_s);
    settle();
    EXPECT_EQ(fake->calls.filter(u"b.wav"_s).size(), 0);
    EXPECT_EQ(phases(), QStringList({u"a.wav done"_s, u"c.wav failed Transcription failed: bad"_s, u"d.wav done"_s}));

    model.remove(job(u"a.wav"_s));
    model.remove(job(u"c.wav"_s));
    EXPECT_EQ(phases(), QStringList({u"d.wav done"_s}));
    EXPECT_FALSE(fake->calls.contains(u"cancelConversions"_s));
}

// A job can be taken by the queue while a pre-warm is still loading the model, and its phase stays
// queued until that load ends. Removing it in that gap must prevent its transcription.
TEST_F(FileTranscriptionModelTest, RemovingAJobThatWaitsForThePrewarmCancelsIt)
{
    fake->held.insert(u"prepare"_s);
    model.prewarmIfPossible();
    model.enqueue({file(u"a.wav"_s), file(u"b.wav"_s)});
    const JobPtr a = job(u"a.wav"_s);
    EXPECT_EQ(a->phase(), Phase::queued);  // taken, waiting for the pre-warm

    model.remove(a);
    // Clears the selection on purpose, so that the end of b.wav is what sets it again.
    model.selectJob(nullptr);
    fake->release(u"prepare"_s);
    settle();
    // One load serves both: b.wav uses the pre-warmed model, and there is no call for the removed
    // a.wav.
    EXPECT_EQ(fake->calls, QStringList({u"prepare english 0"_s, u"transcribe b.wav english - 0"_s}));
    EXPECT_FALSE(a->hasResult());
    // b finished with nothing selected, so b is the selection, not the removed a.
    EXPECT_EQ(model.selectedJob(), job(u"b.wav"_s));
}

// With the model loaded at the start, the calls hold transcriptions alone. a.wav fails, b.wav is
// held while running and c.wav waits when the retry is made.
TEST_F(FileTranscriptionModelTest, RetriedJobIsTakenBeforeLaterQueuedJobs)
{
    fake->loaded = ModelKind::english;
    fake->failures.insert(u"a.wav"_s, u"bad"_s);
    fake->held.insert(u"b.wav"_s);
    model.enqueue({file(u"a.wav"_s), file(u"b.wav"_s), file(u"c.wav"_s)});
    settle();
    const JobPtr a = job(u"a.wav"_s);
    ASSERT_EQ(a->phase(), Phase::failed);

    fake->failures.clear();
    // The retried job keeps its place at the head of the list, so it is taken before c.wav once
    // b.wav has ended, although c.wav has waited longer.
    model.retry(a);
    EXPECT_EQ(a->phase(), Phase::queued);
    fake->release(u"b.wav"_s);
    settle();
    EXPECT_EQ(fake->calls, QStringList({u"transcribe a.wav english - 0"_s, u"transcribe b.wav english - 0"_s,
                                        u"transcribe a.wav english - 0"_s, u"transcribe c.wav english - 0"_s}));
    EXPECT_EQ(phases(), QStringList({u"a.wav done"_s, u"b.wav done"_s, u"c.wav done"_s}));
}

// Retrying a finished job throws away its result together with the user's edit, and sets a queue
// in motion that had nothing left to do.
TEST_F(FileTranscriptionModelTest, RetryClearsTheResultAndRestartsAnIdleQueue)
{
    model.enqueue({file(u"a.wav"_s)});
    settle();
    const JobPtr a = job(u"a.wav"_s);
    a->setEditedText(u"my edit"_s);
    EXPECT_TRUE(a->isEdited());
    EXPECT_TRUE(model.clearFinishedDropsEdits());

    // Held for the second run, so that the job can be examined while it is being worked on.
    fake->held.insert(u"a.wav"_s);
    QSignalSpy resultChanged(a.get(), &Job::resultChanged);
    model.retry(a);
    // Dropping the result and the edited text is announced once, not once for each.
    EXPECT_EQ(resultChanged.count(), 1);
    EXPECT_EQ(a->editedText(), QString());
    EXPECT_EQ(describe(a->state()), u"running decoding 0"_s);
    EXPECT_TRUE(model.isProcessing());

    // A job being worked on cannot be retried.
    model.retry(a);
    // The two calls are the first run and the first retry; the retry of the running job added
    // none.
    EXPECT_EQ(fake->calls.filter(u"transcribe"_s).size(), 2);
    fake->release(u"a.wav"_s);
    settle();
    EXPECT_FALSE(a->isEdited());
    EXPECT_FALSE(model.clearFinishedDropsEdits());
}

// Runs with reports sent from the main thread and from a worker thread, and expects the same
// states from both.
TEST_F(FileTranscriptionModelTest, ProgressIsClampedAndIgnoredOutsideItsState)
{
    for (bool fromThread : {false, true}) {
        SCOPED_TRACE(fromThread ? "worker thread" : "main thread");
        auto service = std::make_shared<FakeFileTranscriptionService>();
        service->present.clear();
        service->reportFromThread = fromThread;
        service->held = {u"download"_s, u"a.wav"_s};
        // -0.5 is clamped to 0, which equals the state the job already has, so it notifies nobody.
        // 1.7 is clamped to 1 and becomes the first recorded state, "downloading 1".
        service->downloadReports = {-0.5, 1.7};
        // -1.0 also becomes 0, but the stage changes from decoding to diarizing, so this one is
        // recorded. 2.0 becomes 1.
        service->transcriptionReports = {{Stage::diarizing, -1.0}, {Stage::transcribing, 2.0}};
        FileTranscriptionModel queue(service);
        queue.enqueue({file(u"a.wav"_s)});
        const JobPtr a = queue.jobs()[0];
        QStringList states;
        QObject::connect(a.get(), &Job::stateChanged, &queue, [&] { states.append(describe(a->state())); });
        settle();
        service->release(u"download"_s);
        settle();
        EXPECT_EQ(states, QStringList({u"downloading 1"_s, u"preparing"_s, u"running decoding 0"_s,
                                       u"running diarizing 0"_s, u"running transcribing 1"_s}));
        // Repeated equal reports notify nobody.
        states.clear();
        service->release(u"a.wav"_s);
        settle();
        EXPECT_EQ(states, QStringList({u"done"_s}));
    }
}

// The job passes through all its steps inside enqueue(), while the progress reports still wait in
// the event loop. When they are delivered, the finished job must not fall back to downloading or
// running.
TEST_F(FileTranscriptionModelTest, ReportsArrivingAfterTheJobEndedAreIgnored)
{
    // The fake returns at once; its reports are delivered only afterwards.
    fake->present.erase(ModelKind::multilingual);
    fake->downloadReports = {0.5};
    fake->transcriptionReports = {{Stage::transcribing, 0.5}};
    model.setModel(ModelKind::multilingual);
    model.enqueue({file(u"a.wav"_s)});
    const JobPtr a = job(u"a.wav"_s);
    EXPECT_EQ(a->phase(), Phase::done);
    QSignalSpy changes(a.get(), &Job::stateChanged);
    settle();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(a->phase(), Phase::done);
}

// a.wav starts inside enqueue() and keeps the options of that moment. The changes made afterwards
// apply to b.wav, which starts later.
TEST_F(FileTranscriptionModelTest, OptionsAreTakenWhenAJobStarts)
{
    fake->held.insert(u"a.wav"_s);
    model.setLanguage(u"de-DE"_s);
    model.enqueue({file(u"a.wav"_s), file(u"b.wav"_s)});
    model.setModel(ModelKind::multilingual);
    model.setLanguage(u"auto"_s);
    model.setDiarize(true);
    EXPECT_FALSE(job(u"a.wav"_s)->diarizationRequested());
    fake->release(u"a.wav"_s);
    settle();
    EXPECT_EQ(fake->calls.filter(u"transcribe"_s),
              QStringList({u"transcribe a.wav english de-DE 0"_s, u"transcribe b.wav multilingual - 1"_s}));
    EXPECT_TRUE(job(u"b.wav"_s)->diarizationRequested());
}

// Follows the selection through adding, finishing and removing. It moves when the selected job
// goes away or when nothing is selected, and otherwise stays where the user put it.
TEST_F(FileTranscriptionModelTest, SelectionFollowsEnqueueFinishAndRemoval)
{
    fake->held.insert(u"a.wav"_s);
    model.enqueue({file(u"a.wav"_s), file(u"b.wav"_s), file(u"c.wav"_s)});
    EXPECT_EQ(model.selectedJob(), job(u"a.wav"_s));

    model.selectJob(job(u"c.wav"_s).get());
    model.remove(job(u"b.wav"_s));
    EXPECT_EQ(model.selectedJob(), job(u"c.wav"_s));
    // Removing the selected job passes the selection to one that remains; removing b.wav above,
    // which was not selected, left it alone.
    model.remove(job(u"c.wav"_s));
    EXPECT_EQ(model.selectedJob(), job(u"a.wav"_s));

    // A job that finishes while nothing is selected becomes the selection.
    model.selectJob(nullptr);
    model.enqueue({file(u"d.wav"_s)});
    EXPECT_EQ(model.selectedJob(), job(u"a.wav"_s));  // enqueue selects the list's first job
    model.selectJob(nullptr);
    // a.wav ends first and takes the empty selection. d.wav ends after it and does not take the
    // selection over.
    fake->release(u"a.wav"_s);
    settle();
    EXPECT_EQ(model.selectedJob(), job(u"a.wav"_s));

    model.remove(job(u"a.wav"_s));
    EXPECT_EQ(model.selectedJob(), job(u"d.wav"_s));
    model.remove(job(u"d.wav"_s));
    EXPECT_FALSE(model.selectedJobID().has_value());
}

// After settling there is one job of each kind: done, failed, running and queued. Done and failed
// both count as finished.
TEST_F(FileTranscriptionModelTest, ClearFinishedKeepsUnfinishedJobsInOrder)
{
    fake->present.clear();
    fake->failures.insert(u"b.wav"_s, u"bad"_s);
    fake->held.insert(u"c.wav"_s);
    model.enqueue({file(u"a.wav"_s), file(u"b.wav"_s), file(u"c.wav"_s), file(u"d.wav"_s)});
    settle();
    // The selected job is among those about to be cleared, so the selection has to move to the
    // first job that is left.
    model.selectJob(job(u"b.wav"_s).get());
    QSignalSpy jobsChanged(&model, &FileTranscriptionModel::jobsChanged);
    model.clearFinished();
    EXPECT_EQ(phases(), QStringList({u"c.wav running decoding 0"_s, u"d.wav queued"_s}));
    EXPECT_EQ(model.selectedJob(), job(u"c.wav"_s));
    // Observers hear of a clearing even when nothing was finished.
    model.clearFinished();
    EXPECT_EQ(jobsChanged.count(), 2);
    EXPECT_EQ(model.jobs().size(), 2);
}

// Pre-warming does nothing when the model files are missing, when the model is loaded or while an
// earlier pre-warm is running.
TEST_F(FileTranscriptionModelTest, PrewarmLoadsTheRecogniserOnlyWhenUseful)
{
    fake->present.clear();
    model.prewarmIfPossible();  // files missing
    fake->present.insert(ModelKind::english);
    fake->loaded = ModelKind::english;
    model.prewarmIfPossible();  // already loaded
    EXPECT_TRUE(fake->calls.isEmpty());

    fake->loaded.reset();
    fake->held.insert(u"prepare"_s);
    // The speaker option is on, yet the recorded call ends in 0: the pre-warm loads the recogniser
    // without the diarizer.
    model.setDiarize(true);
    model.prewarmIfPossible();
    model.prewarmIfPossible();  // one at a time
    EXPECT_EQ(fake->calls, QStringList({u"prepare english 0"_s}));

    // A job waits for the pre-warm, still queued, then loads what is missing.
    model.enqueue({file(u"a.wav"_s)});
    EXPECT_EQ(job(u"a.wav"_s)->phase(), Phase::queued);
    // Set while the first load is still held, so the error meets the pre-warm and then the job's
    // own load, which ends in 1.
    fake->failures.insert(u"prepare"_s, u"ignored"_s);
    fake->release(u"prepare"_s);
    settle();
    EXPECT_EQ(fake->calls, QStringList({u"prepare english 0"_s, u"prepare english 1"_s}));
    EXPECT_EQ(job(u"a.wav"_s)->phase(), Phase::failed);
    // The pre-warm's own failure wrote nothing; the job's did.
    EXPECT_EQ(log.size(), 1);
}

// An empty segment list counts as no speakers found, the same as segments without labels. When
// speakers were not asked for, the result makes no difference.
TEST_F(FileTranscriptionModelTest, DiarizationUnavailableOnlyWhenSpeakersWereAskedAndNoneFound)
{
    FileTranscriptionResult labelled;
    labelled.segments.push_back({.speaker = u"Speaker 1"_s, .start = 0, .end = 1, .text = u"Hi."_s});
    FileTranscriptionResult noSegments;
    fake->results.insert(u"labelled.wav"_s, labelled);
    fake->results.insert(u"empty.wav"_s, noSegments);
    struct Case
    {
        bool diarize;
        const char16_t *file;
        bool unavailable;
    };
    // The two unlabelled files need different names, because a file already in the list would be
    // skipped and the lookup would return the earlier job.
    const Case cases[] = {{true, u"unlabelled.wav", true}, {true, u"labelled.wav", false},
                          {true, u"empty.wav", true},       {false, u"unlabelled2.wav", false}};
    for (const Case &c : cases) {
        model.setDiarize(c.diarize);
        model.enqueue({file(QString::fromUtf16(c.file))});
        settle();
        const JobPtr done = job(QString::fromUtf16(c.file));
        EXPECT_EQ(done->diarizationUnavailable(), c.unavailable) << QString::fromUtf16(c.file).toStdString();
    }
    // A job that has not run yet reports nothing as unavailable.
    EXPECT_FALSE(Job(file(u"x.wav"_s)).diarizationUnavailable());
}

// A new model starts with the language "auto" and the English model, so writing those values
// changes nothing and the French language is the one change counted.
TEST_F(FileTranscriptionModelTest, EqualWritesNotifyNobody)
{
    QSignalSpy language(&model, &FileTranscriptionModel::languageChanged);
    QSignalSpy modelKind(&model, &FileTranscriptionModel::modelChanged);
    model.setLanguage(u"auto"_s);
    model.setModel(ModelKind::english);
    model.setLanguage(u"fr-FR"_s);
    EXPECT_EQ(language.count(), 1);
    EXPECT_EQ(modelKind.count(), 0);

    Job standalone(file(u"x.wav"_s));
    QSignalSpy state(&standalone, &Job::stateChanged);
    standalone.setState(Job::State::queued());
    standalone.setState(Job::State::downloadingModel(0.5));
    standalone.setState(Job::State::downloadingModel(0.5));
    // Of the three writes, the first equals the initial queued state and the third repeats the
    // second, which leaves one notification.
    EXPECT_EQ(state.count(), 1);
}

// The inner queue is destroyed while its transcription is held. The fake belongs to the fixture
// and outlives it, so the work can still end and send its reports after the receiver is gone.
// Reaching the end without a crash is the result.
TEST_F(FileTranscriptionModelTest, ModelDestroyedWhileWorkIsInFlight)
{
    fake->held.insert(u"a.wav"_s);
    fake->transcriptionReports = {{Stage::transcribing, 0.5}};
    {
        FileTranscriptionModel queue(fake);
        queue.enqueue({file(u"a.wav"_s)});
    }
    fake->release(u"a.wav"_s);
    settle();
    SUCCEED();
}
