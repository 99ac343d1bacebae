// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the Transcribe File page for a person to look at, light and
// dark: an empty queue, a file being transcribed with others around it, and
// a finished transcript with its speakers.
#include "Support/FakeFileTranscriptionService.h"
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include "Features/FileTranscription/FileTranscriptionModel.h"

#include <QCoreApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// A statically linked QML plugin has no symbol the C++ code refers to, so these macros pull each
// one into the test binary and register it. Without them the import in the page source below could
// not be resolved.
Q_IMPORT_QML_PLUGIN(Quenvo_Features_FileTranscriptionPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

using namespace Qt::StringLiterals;

namespace {

const QByteArray page = "import Quenvo.Features.FileTranscription\nFileTranscriptionView {}\n";
const QString name = u"FileTranscriptionView"_s;

// Puts every file in one made-up folder. The last part of the path is what a job reports as its
// file name, so the names used here must match those given to the service and to select().
QUrl media(const QString &file)
{
    return QUrl::fromLocalFile(u"/home/sam/Recordings/"_s + file);
}

// Each test gets its own MockAppContext, and with it a fresh queue and service. The assertions
// check only that a picture was saved, not what it shows.
class FileTranscriptionPictures : public ::testing::Test
{
protected:
    FileTranscriptionModel &queue() { return app.fileTranscription(); }
    FakeFileTranscriptionService &service() { return app.fileService(); }

    // Handling one event can post another, so this goes round several times. The fixed count means
    // it returns even if events keep arriving.
    static void settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    // A finished interview with two speakers, a failed file, one being
    // transcribed and one waiting.
    void fillQueue()
    {
        FileTranscriptionResult result;
        result.duration = 754;
        result.rtfx = 6.3;
        result.language = u"en"_s;
        const QStringList lines{
            u"thanks for coming in today let's start with the budget for next quarter"_s,
            u"sure the numbers came in yesterday and they look better than we expected"_s,
            u"that is good news what changed since the last review"_s,
            u"mostly the travel costs we moved two of the workshops online"_s,
        };
        // Speakers alternate, and segment i runs from 5i to 5i + 4 seconds. For i = 3 that is
        // Speaker 2 from 15 to 19, with a second of silence between neighbours.
        for (int i = 0; i < lines.size(); ++i)
            result.segments.push_back({QUuid::createUuid(), i % 2 ? u"Speaker 2"_s : u"Speaker 1"_s, i * 5.0,
                                       i * 5.0 + 4, lines[i]});
        result.text = lines.join(u' ');
        // The service looks up outcomes by file name, so they are set before the files are
        // enqueued.
        service().results[u"Quarterly planning interview.m4a"_s] = result;
        service().failures[u"voicemail.amr"_s] = u"The file has no audio track."_s;
        service().held.insert(u"Team standup 2026-03-14.mp4"_s);
        service().transcriptionReports = {{FileTranscriptionModel::Stage::transcribing, 0.42}};
        queue().setDiarize(true);
        // Order matters: the first two files come to an end, the third is held while transcribing,
        // and so the fourth stays waiting behind it.
        queue().enqueue({media(u"Quarterly planning interview.m4a"_s), media(u"voicemail.amr"_s),
                         media(u"Team standup 2026-03-14.mp4"_s), media(u"lecture.wav"_s)});
        settle();
    }

    // Compares the whole file name. If no job matches, the selection is left as it was.
    void select(const QString &file)
    {
        for (const auto &job : queue().jobs())
            if (job->fileName() == file)
                queue().selectJob(job.get());
    }

    MockAppContext app;
};

} // namespace

TEST_F(FileTranscriptionPictures, EmptyQueue)
{
    EXPECT_TRUE(PageScreenshot::save(name, u"empty"_s, page));
}

TEST_F(FileTranscriptionPictures, RunningJob)
{
    fillQueue();
    select(u"Team standup 2026-03-14.mp4"_s);
    EXPECT_TRUE(PageScreenshot::save(name, u"running"_s, page));
    // Lets the held file go once the picture is taken, before the fixture is destroyed.
    service().release(u"Team standup 2026-03-14.mp4"_s);
}

TEST_F(FileTranscriptionPictures, FinishedResultWithSpeakers)
{
    fillQueue();
    select(u"Quarterly planning interview.m4a"_s);
    EXPECT_TRUE(PageScreenshot::save(name, u"finished-speakers"_s, page));
    // The second picture comes from the same queue, so the standup file is still held and is
    // released only after both are saved.
    select(u"voicemail.amr"_s);
    EXPECT_TRUE(PageScreenshot::save(name, u"failed"_s, page));
    service().release(u"Team standup 2026-03-14.mp4"_s);
}

TEST_F(FileTranscriptionPictures, MultilingualModelNotPublished)
{
    // Leaves English as the only obtainable model, set before the page is loaded so that its first
    // rendering already reflects it.
    service().obtainable = {ModelKind::english};
    EXPECT_TRUE(PageScreenshot::save(name, u"multilingual-unavailable"_s, page));
}
