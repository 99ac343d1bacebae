// SPDX-License-Identifier: GPL-3.0-or-later
// The Transcribe File page of the running application on the headless
// desktop: a two-voice recording dragged in from another X client (as from
// a file manager) comes back with two speakers, and its exports are saved
// through the page's save dialog. One application start serves the file.
#include "Core/Models/FileTranscriptionResult.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/FileTranscription/FileTranscriptionJob.h"
#include "Features/FileTranscription/FileTranscriptionModel.h"
#include "Support/AtSpiDriver.h"
#include "Support/QuenvoSuite.h"
#include "Support/SynthesizedSpeech.h"
#include "Support/TargetApp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

const QString button = u"push button"_s;

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(u"xdotool"_s, arguments) == 0;
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool waitForFile(const QString &path, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QTest::qWait(50);
    return QFile::exists(path);
}

// The job a JSON export describes, as the queue held it.
std::unique_ptr<FileTranscriptionJob> jobFromJson(const QString &source, const QJsonObject &json)
{
    auto job = std::make_unique<FileTranscriptionJob>(QUrl::fromLocalFile(source));
    FileTranscriptionResult result;
    result.duration = json[u"duration"_s].toDouble();
    result.rtfx = json[u"rtfx"_s].toDouble();
    if (json.contains(u"language"_s))
        result.language = json[u"language"_s].toString();
    for (const QJsonValue &each : json[u"segments"_s].toArray()) {
        const QJsonObject s = each.toObject();
        TranscriptSegment segment;
        segment.start = s[u"start"_s].toDouble();
        segment.end = s[u"end"_s].toDouble();
        segment.text = s[u"text"_s].toString();
        if (s.contains(u"speaker"_s))
            segment.speaker = s[u"speaker"_s].toString();
        result.segments.push_back(segment);
    }
    job->setResult(result);
    job->setEditedText(json[u"text"_s].toString());
    return job;
}

class FileTranscriptionEndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        suite.start([](SettingsStore &settings) { settings.setWarmUpOnLaunch(false); });
        if (!QuenvoSuite::onDesktop())
            return;
        // awb and slt take four turns, 0.7 s apart.
        std::vector<float> audio;
        for (int i = 0; i < 4; ++i) {
            const auto speech = SynthesizedSpeech::speak(i % 2 ? u"slt"_s : u"awb"_s, SynthesizedSpeech::sentences[i + 6]);
            audio.insert(audio.end(), 11200, 0.0f);
            audio.insert(audio.end(), speech.begin(), speech.end());
        }
        audio.insert(audio.end(), 11200, 0.0f);
        recordings = new QTemporaryDir;
        SynthesizedSpeech::writeWav(recording(), audio);
    }
    static void TearDownTestSuite()
    {
        suite.stop();
        delete recordings;
        recordings = nullptr;
    }

    void SetUp() override
    {
        QUENVO_SUITE_REQUIRE(suite);
        app = suite.app();
        ASSERT_TRUE(app->waitFor(u"frame"_s, u"Dictate"_s, 20000)) << suite.diagnosis();
    }

    static QString recording() { return recordings->filePath(u"conversation.wav"_s); }

    // Drags `file` from another application onto the drop zone with the
    // pointer, as a user drags from a file manager.
    static void dragIn(const QString &file)
    {
        TargetApp source;
        ASSERT_TRUE(source.start(QStringLiteral(QUENVO_DRAG_SOURCE), {file}));
        const QList<QByteArray> frame = source.waitFor("frame ").split(' ');
        ASSERT_EQ(frame.size(), 4);
        const QRect zone = app->screenRect(button, u"Choose files to transcribe"_s);
        ASSERT_FALSE(zone.isEmpty()) << suite.diagnosis();
        const QPoint from(frame[0].toInt() + frame[2].toInt() / 2, frame[1].toInt() + frame[3].toInt() / 2);
        const QPoint to = zone.center();
        ASSERT_TRUE(xdotool({u"mousemove"_s, QString::number(from.x()), QString::number(from.y())}));
        QTest::qWait(200);
        ASSERT_TRUE(xdotool({u"mousedown"_s, u"1"_s}));
        // The drag follows the pointer in small steps, as a hand moves it.
        for (int step = 1; step <= 12; ++step) {
            const QPoint at = from + (to - from) * step / 12;
            xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
            QTest::qWait(60);
        }
        QTest::qWait(300);
        ASSERT_TRUE(xdotool({u"mouseup"_s, u"1"_s}));
        EXPECT_EQ(source.waitFor("dropped "), "copy");
    }

    // Saves the shown transcript in the format of `item` through the save
    // dialog, which proposes the source's name with the format's suffix
    // beside it; `typed` (when given) replaces that name. Returns what was
    // written to `saved` in the source's folder.
    static QString exportAs(const QString &item, const QString &typed, const QString &saved)
    {
        const QString proposed = QFileInfo(recording()).completeBaseName() + u'.' + QFileInfo(saved).suffix();
        const QString path = QFileInfo(recording()).dir().filePath(saved);
        EXPECT_TRUE(app->press(button, u"Export"_s)) << suite.diagnosis();
        EXPECT_TRUE(app->press(u"menu item"_s, item)) << suite.diagnosis();
        EXPECT_EQ(app->text(u"text"_s, u"File name"_s), proposed) << suite.diagnosis();
        if (!typed.isEmpty()) {
            EXPECT_TRUE(xdotool({u"search"_s, u"--pid"_s, QString::number(suite.process()->pid()), u"--onlyvisible"_s,
                                 u"--name"_s, u"Transcribe File"_s, u"windowactivate"_s, u"--sync"_s}));
            EXPECT_TRUE(app->focus(u"text"_s, u"File name"_s)) << suite.diagnosis();
            EXPECT_TRUE(xdotool({u"key"_s, u"ctrl+a"_s}));
            EXPECT_TRUE(xdotool({u"type"_s, u"--delay"_s, u"20"_s, typed}));
        }
        EXPECT_TRUE(app->press(button, u"Save"_s)) << suite.diagnosis();
        EXPECT_TRUE(waitForFile(path)) << suite.diagnosis();
        EXPECT_TRUE(app->waitForGone(u"text"_s, u"File name"_s)) << suite.diagnosis();
        return readAll(path);
    }

    static inline QuenvoSuite suite;
    static inline QTemporaryDir *recordings = nullptr;
    static inline AtSpiDriver *app = nullptr;
};

} // namespace

TEST_F(FileTranscriptionEndToEndTest, ADraggedRecordingComesBackWithTwoSpeakers)
{
    ASSERT_TRUE(app->press(u"list item"_s, u"Transcribe File"_s)) << suite.diagnosis();
    ASSERT_TRUE(app->waitFor(button, u"Choose files to transcribe"_s)) << suite.diagnosis();
    // The public hub publishes no multilingual model: offered, marked, not chosen.
    EXPECT_FALSE(app->isEnabled(u"page tab"_s, u"Multilingual"_s)) << suite.diagnosis();
    EXPECT_TRUE(app->isSelected(u"page tab"_s, u"English"_s)) << suite.diagnosis();
    EXPECT_TRUE(app->waitFor(u"label"_s, u"Multilingual: not available yet. No multilingual model for this recogniser "
                                         "is published on the model hub."_s))
        << suite.diagnosis();
    ASSERT_TRUE(app->press(u"check box"_s, u"Speaker diarization"_s)) << suite.diagnosis();
    ASSERT_TRUE(app->isChecked(u"check box"_s, u"Speaker diarization"_s));

    ASSERT_NO_FATAL_FAILURE(dragIn(recording()));
    ASSERT_TRUE(app->waitFor(button, u"conversation.wav, done"_s, 60000)) << suite.diagnosis();
    EXPECT_TRUE(app->waitFor(u"label"_s, u"2 speakers"_s)) << suite.diagnosis();

    EXPECT_TRUE(app->waitFor(u"heading"_s, u"conversation.wav"_s)) << suite.diagnosis();
    EXPECT_TRUE(app->waitFor(button, u"Copy transcript"_s)) << suite.diagnosis();

    // The Markdown export written through the page's save dialog, under the
    // name it proposes, is the queue's own Markdown of the job; the JSON
    // export (named by hand, without its suffix) tells the job as it was.
    const QString markdown = exportAs(u"Markdown (.md)"_s, {}, u"conversation.md"_s);
    // Saving it again asks before replacing the file.
    ASSERT_TRUE(app->press(button, u"Export"_s)) << suite.diagnosis();
    ASSERT_TRUE(app->press(u"menu item"_s, u"Markdown (.md)"_s)) << suite.diagnosis();
    ASSERT_TRUE(app->press(button, u"Save"_s)) << suite.diagnosis();
    ASSERT_TRUE(app->press(button, u"Replace"_s)) << suite.diagnosis();
    EXPECT_TRUE(app->waitForGone(u"text"_s, u"File name"_s)) << suite.diagnosis();
    const QString json = exportAs(u"JSON (.json)"_s, u"conversation data"_s, u"conversation data.json"_s);
    const auto job = jobFromJson(recording(), QJsonDocument::fromJson(json.toUtf8()).object());
    EXPECT_EQ(markdown, FileTranscriptionModel::markdown(*job));
    EXPECT_TRUE(markdown.contains(u"**Speaker 1:**"_s) && markdown.contains(u"**Speaker 2:**"_s)) << markdown.toStdString();
}
