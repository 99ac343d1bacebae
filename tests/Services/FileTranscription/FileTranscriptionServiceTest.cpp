// SPDX-License-Identifier: GPL-3.0-or-later
// Whole transcriptions with the real recogniser and diarizer, on a
// conversation synthesised with two flite voices.
#include "MediaFixtures.h"
#include "Services/FileTranscription/FileTranscriptionService.h"
#include "Services/Speech/SpeechModelStore.h"
#include "Support/CoroTest.h"
#include "Support/SynthesizedSpeech.h"

#include "Services/FileTranscription/SpeakerDiarization.h"
#include "Services/Speech/SpeechModelLayout.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

using namespace Qt::StringLiterals;
using Stage = FileTranscriptionService::TranscriptionStage;

namespace {

// start and end are seconds counted from the beginning of the whole recording, pauses included.
struct Turn {
    QString voice;
    QString text;
    double start = 0, end = 0;
};

// awb and slt take turns, 0.7 s apart, with one longer pause of 4 s.
std::vector<Turn> conversation(std::vector<float> &audio)
{
    // Speech is appended to the caller's buffer and the times count from its front, so the buffer
    // has to be empty on entry for them to match the recording.
    std::vector<Turn> turns;
    for (int i = 0; i < 6; ++i) {
        // Even turns go to awb and odd ones to slt. The texts are sentences 6 to 11, so the list
        // needs at least twelve.
        Turn t{i % 2 ? u"slt"_s : u"awb"_s, SynthesizedSpeech::sentences[i + 6]};
        const std::vector<float> speech = SynthesizedSpeech::speak(t.voice, t.text);
        // The pause goes in before the speech, so the recording opens with silence too. At 16000
        // samples a second, 11200 zeros last 0.7 s and 64000 last 4 s; the long one falls between
        // the third and the fourth turn. start is read only after this insertion, or it would
        // include the pause.
        audio.insert(audio.end(), i == 3 ? 64000 : 11200, 0.0f);
        t.start = double(audio.size()) / 16000.0;
        audio.insert(audio.end(), speech.begin(), speech.end());
        t.end = double(audio.size()) / 16000.0;
        turns.push_back(t);
    }
    audio.insert(audio.end(), 11200, 0.0f);
    return turns;
}

// Recognised words paired with reference words by edit-distance alignment:
// for every matched word, the label of the reference and of the recognition.
std::vector<std::pair<QString, QString>> matchedLabels(const std::vector<std::pair<QString, QString>> &reference,
                                                       const std::vector<std::pair<QString, QString>> &recognised)
{
    // cost[i][j] is the smallest number of edits that turns the first i reference words into the
    // first j recognised ones. The extra row and column stand for empty prefixes.
    const size_t n = reference.size(), m = recognised.size();
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, 0));
    // With nothing recognised, i reference words cost i deletions; the next loop does the same for
    // j insertions.
    for (size_t i = 0; i <= n; ++i)
        cost[i][0] = int(i);
    for (size_t j = 0; j <= m; ++j)
        cost[0][j] = int(j);
    // Each cell takes the cheapest of a missed reference word, an extra recognised word, or
    // pairing the two, which is free when they are equal. For "a b c" against "a c" the corner
    // ends at 1, and only a and c are paired.
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j)
            cost[i][j] = std::min({cost[i - 1][j] + 1, cost[i][j - 1] + 1,
                                   cost[i - 1][j - 1] + (reference[i - 1].first == recognised[j - 1].first ? 0 : 1)});
    std::vector<std::pair<QString, QString>> pairs;
    // The walk goes back from the full corner and stops once either side is used up, as whatever
    // is left on the other has no partner.
    for (size_t i = n, j = m; i > 0 && j > 0;) {
        const bool same = reference[i - 1].first == recognised[j - 1].first;
        // The diagonal is tried first, so pairing wins a tie. A substitution also moves diagonally
        // but adds no pair, because its two words differ.
        if (cost[i][j] == cost[i - 1][j - 1] + (same ? 0 : 1)) {
            if (same)
                pairs.emplace_back(reference[i - 1].second, recognised[j - 1].second);
            --i, --j;
        } else if (cost[i][j] == cost[i - 1][j] + 1) {
            --i;
        } else {
            // Only the extra recognised word is left as an explanation for this cell's cost.
            --j;
        }
    }
    // The pairs come out last word first, which is enough for a caller that only counts them.
    return pairs;
}

// GoogleTest builds a new fixture for each test, so a model fetched or loaded by one test is not
// in the next one's folder or service.
class FileTranscriptionServiceTest : public ::testing::Test
{
protected:
    // The English batch model comes from the system's model: no hub is reachable.
    FileTranscriptionServiceTest()
        : store(std::make_shared<SpeechModelStore>(dir.filePath(u"Models"_s), HubClient(u"http://127.0.0.1:9"_s)))
        , service(store)
    {
    }

    // The error a failing step throws.
    template<typename T>
    static FileTranscriptionError failure(QCoro::Task<T> task)
    {
        // Only the service's own error type is caught. Any other exception leaves the helper and
        // fails the test by itself.
        try {
            CoroTest::run(std::move(task), 60000);
        } catch (const FileTranscriptionError &e) {
            return e;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so an error still
        // has to be returned. The one below is a placeholder that no caller expects.
        ADD_FAILURE() << "the step should fail";
        return FileTranscriptionError::emptyAudio();
    }

    // The order matters: the constructor takes the store's path from dir and hands the store to
    // the service. Destruction runs the other way, so the temporary folder goes last.
    QTemporaryDir dir;
    std::shared_ptr<SpeechModelStore> store;
    FileTranscriptionService service;
};

} // namespace

TEST_F(FileTranscriptionServiceTest, ATwoVoiceConversationComesBackWithItsSpeakers)
{
    std::vector<float> audio;
    const std::vector<Turn> turns = conversation(audio);
    // The pauses alone make 5 × 11200 + 64000 + 11200 = 131200 samples, or 8.2 s. Passing 160000
    // therefore shows that speech was really synthesised.
    ASSERT_GT(audio.size(), 16000u * 10);
    const QString wav = dir.filePath(u"conversation.wav"_s), m4a = dir.filePath(u"conversation.m4a"_s);
    SynthesizedSpeech::writeWav(wav, audio);
    // The transcription gets the AAC copy, so the run includes decoding a compressed file.
    ASSERT_TRUE(MediaFixtures::ffmpeg({u"-i"_s, wav, u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"96k"_s, m4a}));

    EXPECT_FALSE(service.batchModelExists(ModelKind::english, std::nullopt));
    std::vector<double> downloads;
    CoroTest::run(service.downloadBatchModel(ModelKind::english, std::nullopt, [&](double f) { downloads.push_back(f); }), 60000);
    EXPECT_TRUE(service.batchModelExists(ModelKind::english, std::nullopt));
    ASSERT_FALSE(downloads.empty());
    EXPECT_DOUBLE_EQ(downloads.back(), 1.0);
    // Downloading puts the model in place but loads nothing, so it must not count as resident yet.
    EXPECT_FALSE(service.modelsResident(ModelKind::english, std::nullopt, false));

    // The progress callback takes this lock so that it may be called from another thread. The
    // vector is read without it once the transcription has finished.
    std::mutex reportsLock;
    std::vector<std::pair<Stage, double>> reports;
    const FileTranscriptionResult result = CoroTest::run(
        service.transcribe(m4a, ModelKind::english, u"de-DE"_s, true, [&](Stage s, double f) {
            std::lock_guard lock(reportsLock);
            reports.emplace_back(s, f);
        }),
        120000);
    // The last argument asks for the diarizer as well as the recogniser.
    EXPECT_TRUE(service.modelsResident(ModelKind::english, std::nullopt, true));

    QString spoken;
    for (const Turn &t : turns)
        spoken += t.text + u' ';
    const int errors = SynthesizedSpeech::wordErrors(spoken, result.text);
    // The limit below allows 7 errors in 47 words (7 / 47 = 0.149) but not 8 (0.170).
    const double wer = double(errors) / double(SynthesizedSpeech::words(spoken).size());
    // Every turn is decoded as a sentence of its own: here that costs two of
    // the 47 words against letting the language model run on from one turn
    // into the next, which costs more than it saves on larger material
    // (bench/BatchJoiningBench).
    EXPECT_LT(wer, 0.15) << result.text.toStdString();
    // The request said de-DE, but the English model recognises English only, and the result has to
    // name what was recognised.
    EXPECT_EQ(result.language, u"en"_s);
    // The tolerance leaves room for the padding the AAC encoder adds.
    EXPECT_NEAR(result.duration, double(audio.size()) / 16000.0, 0.1);
    EXPECT_GT(result.rtfx, 0.0); // its speed is the benchmark's business (bench/FileTranscriptionBench)

    // Each recognised word carries its segment's speaker; awb speaks first.
    std::vector<std::pair<QString, QString>> reference, recognised;
    // The labels are compared as literal strings, so a clean separation with the two numbers
    // swapped would still count every word as wrong.
    for (const Turn &t : turns)
        for (const QString &w : SynthesizedSpeech::words(t.text))
            reference.emplace_back(w, t.voice == u"awb"_s ? u"Speaker 1"_s : u"Speaker 2"_s);
    std::set<QString> speakers;
    for (const TranscriptSegment &s : result.segments) {
        // The assertion has to stop the test here, because the next line reads the optional's
        // value.
        ASSERT_TRUE(s.speaker);
        speakers.insert(*s.speaker);
        // Both sides are split by the same function, so equal words compare equal.
        for (const QString &w : SynthesizedSpeech::words(s.text))
            recognised.emplace_back(w, *s.speaker);
        std::printf("%s %.2f-%.2f: %s\n", qPrintable(*s.speaker), s.start, s.end, qPrintable(s.text));
    }
    const auto pairs = matchedLabels(reference, recognised);
    const auto right = std::count_if(pairs.begin(), pairs.end(), [](const auto &p) { return p.first == p.second; });
    // Only matched words count, so a misheard word lowers the word score and not the speaker
    // score. With no match at all the ratio is 0 / 0, which is NaN and fails the comparison below.
    const double words = double(pairs.size());
    EXPECT_EQ(speakers.size(), 2u);
    EXPECT_GE(double(right) / words, 0.9);
    std::printf("word error rate %.1f %%, words on the right speaker %.1f %%\n", wer * 100, 100.0 * right / words);

    // Reports come in stage order, decoding ends at 1, recognition starts at 0.35.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), std::pair(Stage::decoding, 0.0));
    EXPECT_EQ(reports.back(), std::pair(Stage::diarizing, 1.0));
    // Gives the end iterator for a stage that was never reported, hence the assertion before the
    // result is dereferenced.
    const auto firstOf = [&](Stage s) {
        return std::find_if(reports.begin(), reports.end(), [&](const auto &r) { return r.first == s; });
    };
    ASSERT_NE(firstOf(Stage::transcribing), reports.end());
    // The report just before the first transcribing one must be the end of decoding, with nothing
    // in between.
    EXPECT_EQ(*std::prev(firstOf(Stage::transcribing)), std::pair(Stage::decoding, 1.0));
    EXPECT_EQ(firstOf(Stage::transcribing)->second, 0.35);
    // This relies on the enumerators being declared in the order the stages run. Equal neighbours
    // are allowed, so it checks the stages and not the fractions within them.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end(),
                               [](const auto &a, const auto &b) { return int(a.first) < int(b.first); }));
}

TEST_F(FileTranscriptionServiceTest, WithoutSpeakersOneSegmentCoversTheFile)
{
    const std::vector<float> speech = SynthesizedSpeech::speak(u"awb"_s, SynthesizedSpeech::sentences[4]);
    const QString wav = dir.filePath(u"one.wav"_s);
    SynthesizedSpeech::writeWav(wav, speech);
    // No download comes first: transcribe has to fetch and load the model itself. It must also
    // accept an empty progress callback.
    const FileTranscriptionResult result =
        CoroTest::run(service.transcribe(wav, ModelKind::english, std::nullopt, false, {}), 60000);
    // The checks below index the first segment, so a wrong count has to end the test.
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_FALSE(result.segments[0].speaker);
    EXPECT_EQ(result.segments[0].start, 0.0);
    EXPECT_DOUBLE_EQ(result.segments[0].end, result.duration);
    EXPECT_EQ(result.segments[0].text, result.text);
    EXPECT_LE(SynthesizedSpeech::wordErrors(SynthesizedSpeech::sentences[4], result.text), 1) << result.text.toStdString();
    // Only what the job needed is resident: the English recogniser, but neither a diarizer nor the
    // multilingual model.
    EXPECT_TRUE(service.modelsResident(ModelKind::english, std::nullopt, false));
    EXPECT_FALSE(service.modelsResident(ModelKind::english, std::nullopt, true));
    EXPECT_FALSE(service.modelsResident(ModelKind::multilingual, std::nullopt, false));
}

TEST_F(FileTranscriptionServiceTest, AFailedSwitchToAMissingModelLeavesNothingCached)
{
    // A recogniser has to be resident first, otherwise the last check of this test would pass
    // without proving a release.
    CoroTest::run(service.prepareModels(ModelKind::english, std::nullopt, false), 60000);
    ASSERT_TRUE(service.modelsResident(ModelKind::english, std::nullopt, false));
    // The multilingual batch model exists nowhere here: its fetch fails, after
    // the English recogniser was released to make room for it.
    const FileTranscriptionError error =
        failure(service.prepareModels(ModelKind::multilingual, std::nullopt, false));
    EXPECT_EQ(error.kind(), FileTranscriptionError::Kind::modelLoadFailed);
    // Only the beginning is compared, as the rest depends on how the fetch failed.
    EXPECT_TRUE(error.localizedDescription().startsWith(u"Couldn't load the transcription model: "_s));
    EXPECT_FALSE(service.modelsResident(ModelKind::multilingual, std::nullopt, false));
    EXPECT_FALSE(service.modelsResident(ModelKind::english, std::nullopt, false));
}

// The language reaches the choice of the multilingual model: a language is
// recognised with its own group's model, and one whose model is missing
// fails instead of being decoded with another model under its name.
TEST_F(FileTranscriptionServiceTest, TheLanguageChoosesTheMultilingualModel)
{
    // Stands in for a published model of the Latin-script group.
    const SpeechModelStore &store = *this->store;
    const QString latin = SpeechModelLayout::batchFolder(store.base(), true, u"de"_s);
    ASSERT_TRUE(QDir().mkpath(latin));
    // The trailing "/." copies the folder's contents into the existing target and not the folder
    // itself. These are the English model's files, so the test can check which model is chosen but
    // not how well it knows German.
    ASSERT_EQ(QProcess::execute(u"cp"_s, {u"-r"_s, store.fetchBatch(false, {}) + u"/."_s, latin}), 0);
    QFile metadata(SpeechModelLayout::metadataFile(latin));
    ASSERT_TRUE(metadata.open(QIODevice::WriteOnly));
    metadata.write(R"({"languages": ["en", "es", "fr", "it", "pt", "de"]})");
    // Closing writes out the buffered text before the service looks at the folder.
    metadata.close();

    // The region is ignored in the lookup: de-DE finds the folder made for de. Russian and an
    // unset language do not fall back to it.
    EXPECT_TRUE(service.batchModelExists(ModelKind::multilingual, u"de-DE"_s));
    EXPECT_FALSE(service.batchModelExists(ModelKind::multilingual, u"ru"_s));
    EXPECT_FALSE(service.batchModelExists(ModelKind::multilingual, std::nullopt));

    const QString wav = dir.filePath(u"one.wav"_s);
    SynthesizedSpeech::writeWav(wav, SynthesizedSpeech::speak(u"awb"_s, SynthesizedSpeech::sentences[4]));
    const FileTranscriptionResult result =
        CoroTest::run(service.transcribe(wav, ModelKind::multilingual, u"de-DE"_s, false, {}), 60000);
    // The result keeps the full tag that was asked for, not the shortened code used to find the
    // model.
    EXPECT_EQ(result.language, u"de-DE"_s);
    EXPECT_FALSE(result.text.isEmpty());
    // French was never asked for before. It counts as resident because it shares the model loaded
    // for German.
    EXPECT_TRUE(service.modelsResident(ModelKind::multilingual, u"fr"_s, false)) << "one model for the group";
    EXPECT_FALSE(service.modelsResident(ModelKind::multilingual, u"ru"_s, false));

    // Russian, and a language the model takes no hint for, need the general
    // model, which is not here.
    for (const QString &language : {u"ru-RU"_s, u"ja"_s}) {
        // Adds the language to any failure message from this round of the loop.
        SCOPED_TRACE(language.toStdString());
        const FileTranscriptionError error =
            failure(service.transcribe(wav, ModelKind::multilingual, language, false, {}));
        EXPECT_EQ(error.kind(), FileTranscriptionError::Kind::modelLoadFailed);
        // The failed switch has also released the German model, as in the English case above.
        EXPECT_FALSE(service.modelsResident(ModelKind::multilingual, u"de"_s, false));
    }
}

// Speakers are extra: a diarizer that fails on the recording leaves the
// transcript whole, without speakers; one whose models cannot load fails the job.
TEST_F(FileTranscriptionServiceTest, DiarizerFailuresLeaveTheTextOrFailTheJob)
{
    // Reports a quarter of the work and then throws, so the failure comes in the middle of the
    // diarizing stage and not while loading.
    struct Failing : SpeakerDiarization {
        std::vector<DiarizedSegment> process(std::span<const float>, const Progress &progress) override
        {
            progress(1, 4);
            throw std::runtime_error("The speaker features could not be computed.");
        }
    };
    // Counts how often the service asks for a diarizer. It is declared before the service whose
    // factory refers to it.
    int made = 0;
    FileTranscriptionService failingMidJob(store, FFmpegConverter(), [&] {
        ++made;
        return std::make_shared<Failing>();
    });
    const QString wav = dir.filePath(u"one.wav"_s);
    SynthesizedSpeech::writeWav(wav, SynthesizedSpeech::speak(u"awb"_s, SynthesizedSpeech::sentences[4]));
    std::vector<std::pair<Stage, double>> reports;
    const FileTranscriptionResult result = CoroTest::run(
        failingMidJob.transcribe(wav, ModelKind::english, std::nullopt, true,
                                 [&](Stage s, double f) {
                                     if (s == Stage::diarizing)
                                         reports.emplace_back(s, f);
                                 }),
        60000);
    // The result has the same shape as a job without speakers: one unnamed segment over the whole
    // file.
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_FALSE(result.segments[0].speaker);
    EXPECT_EQ(result.segments[0].start, 0.0);
    EXPECT_DOUBLE_EQ(result.segments[0].end, result.duration);
    EXPECT_EQ(result.segments[0].text, result.text);
    EXPECT_FALSE(result.text.isEmpty());
    // Step 1 of 4 arrives as 0.25. The stage still ends at 1 after the exception, so a progress
    // display is not left at a quarter.
    EXPECT_EQ(reports, (std::vector<std::pair<Stage, double>>{{Stage::diarizing, 0.0}, {Stage::diarizing, 0.25},
                                                              {Stage::diarizing, 1.0}}));
    // A failure on one recording does not throw away the loaded diarizer: it stays resident and
    // was made only once.
    EXPECT_TRUE(failingMidJob.modelsResident(ModelKind::english, std::nullopt, true));
    EXPECT_EQ(made, 1);

    // Here the factory itself throws, which counts as a failed load. The store is the one already
    // used above, so the English model is at hand and only the diarizer is missing.
    FileTranscriptionService unloadable(store, FFmpegConverter(), []() -> std::shared_ptr<SpeakerDiarization> {
        throw std::runtime_error("The voice-activity model is missing.");
    });
    const FileTranscriptionError error = failure(unloadable.transcribe(wav, ModelKind::english, std::nullopt, true, {}));
    EXPECT_EQ(error.localizedDescription(),
              u"Couldn't load the transcription model: The voice-activity model is missing."_s);
    EXPECT_FALSE(unloadable.modelsResident(ModelKind::english, std::nullopt, true));
}

TEST(FileTranscriptionLanguageTest, TheHintIsOneOfTheLanguagesTheModelTakes)
{
    // Each of these codes must come back unchanged.
    const QStringList hinted = {u"en"_s, u"es"_s, u"fr"_s, u"de"_s, u"it"_s, u"pt"_s, u"ro"_s, u"nl"_s, u"da"_s, u"sv"_s,
                                u"fi"_s, u"hu"_s, u"et"_s, u"lv"_s, u"lt"_s, u"mt"_s, u"pl"_s, u"cs"_s, u"sk"_s, u"sl"_s,
                                u"hr"_s, u"bs"_s, u"ru"_s, u"uk"_s, u"be"_s, u"bg"_s, u"sr"_s, u"el"_s};
    for (const QString &code : hinted)
        EXPECT_EQ(FileTranscriptionService::languageHint(code), code);
    // The hint is the first non-empty part between hyphens, in lower case: EN-gb gives en and -sr-
    // gives sr. Languages outside the list, auto in either spelling, and empty or missing input
    // give no hint.
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
        {u"de-DE"_s, u"de"_s}, {u"pt-BR"_s, u"pt"_s}, {u"EN-gb"_s, u"en"_s}, {u"-sr-"_s, u"sr"_s},
        {u"ja-JP"_s, std::nullopt}, {u"zh"_s, std::nullopt}, {u"ja"_s, std::nullopt}, {u"auto"_s, std::nullopt},
        {u"Auto"_s, std::nullopt}, {u""_s, std::nullopt}, {std::nullopt, std::nullopt}, {u"-"_s, std::nullopt},
    };
    for (const auto &[language, hint] : cases)
        EXPECT_EQ(FileTranscriptionService::languageHint(language), hint) << language.value_or(u"(none)"_s).toStdString();
}

TEST(FileTranscriptionLanguageTest, SpeedIsZeroWithoutMeasuredWork)
{
    // Without a positive processing time the division would give infinity or a negative speed, so
    // the factor is 0. Otherwise it is audio seconds over processing seconds: 12 / 0.5 = 24.
    EXPECT_EQ(FileTranscriptionService::realTimeFactor(12.0, 0.0), 0.0);
    EXPECT_EQ(FileTranscriptionService::realTimeFactor(12.0, -1.0), 0.0);
    EXPECT_DOUBLE_EQ(FileTranscriptionService::realTimeFactor(12.0, 0.5), 24.0);
}

TEST(FileTranscriptionLanguageTest, TheResultNamesTheLanguageAsAsked)
{
    using S = FileTranscriptionService;
    EXPECT_EQ(S::resultLanguage(ModelKind::english, u"de-DE"_s), u"en"_s);
    EXPECT_EQ(S::resultLanguage(ModelKind::english, std::nullopt), u"en"_s);
    // A missing or empty language and auto in any case all mean that none was chosen, so the
    // result names none.
    for (const std::optional<QString> &none : {std::optional<QString>(), std::optional(u""_s), std::optional(u"auto"_s),
                                              std::optional(u"AUTO"_s)})
        EXPECT_EQ(S::resultLanguage(ModelKind::multilingual, none), std::nullopt);
    EXPECT_EQ(S::resultLanguage(ModelKind::multilingual, u"de-DE"_s), u"de-DE"_s);
    // Japanese gets no hint, yet the result still names it as the language asked for.
    EXPECT_EQ(S::resultLanguage(ModelKind::multilingual, u"ja"_s), u"ja"_s);
}
