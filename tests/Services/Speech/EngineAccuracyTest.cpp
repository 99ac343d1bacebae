// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's final text against decoding the same audio as one whole
// utterance, on dictation whose voice changes from one dictation to the next
// (what the engine heard before must not cost words), at every latency.
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/LiveTranscriptionEngine.h"
#include "Services/Speech/PocketsphinxDecoder.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"
#include "Support/CoroTest.h"
#include "Support/DictationSentences.h"
#include "Support/SynthesizedSpeech.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Dictation {
    QString voice;
    QString text;
    std::vector<float> audio;
};

// Three sentences of the tuning set in every flite voice, the voice changing
// from each dictation to the next; a quiet stretch before and after the words.
std::vector<Dictation> material()
{
    std::vector<Dictation> all;
    const std::vector<SynthesizedSpeech::Voice> &voices = SynthesizedSpeech::allVoices();
    const std::vector<int> picked{1, 10, 36};
    for (size_t i = 0; i < picked.size(); ++i)
        for (size_t k = 0; k < voices.size(); ++k) {
            const SynthesizedSpeech::Voice &voice = voices[(i + k) % voices.size()];
            if (!voice.accurate())
                continue;
            const QString text = DictationSentences::tuning[picked[i]];
            all.push_back({voice.label, text,
                           SynthesizedSpeech::withRoomTone(SynthesizedSpeech::speak(voice, text), uint32_t(all.size() + 1))});
        }
    return all;
}

QString dictate(LiveTranscriptionEngine &engine, const std::vector<float> &audio)
{
    CoroTest::run(engine.startSession());
    for (size_t at = 0; at < audio.size(); at += 1600)
        CoroTest::run(engine.feed(AudioBuffer{
            QList<float>(audio.begin() + qsizetype(at), audio.begin() + qsizetype(std::min(audio.size(), at + 1600))),
            16000, 1}), 30000);
    return CoroTest::run(engine.finishSession(), 30000);
}

} // namespace

TEST(EngineAccuracyTest, FinalTextIsAsGoodAsDecodingTheWholeUtterance)
{
    const std::vector<Dictation> dictations = material();
    ASSERT_EQ(dictations.size(), 15u) << "flite or sox did not speak";
    QTemporaryDir base;
    auto models = std::make_shared<LiveModelManager>(
        std::make_shared<SpeechModelStore>(base.path(), HubClient(u"http://127.0.0.1:9"_s)));
    LiveTranscriptionEngine engine(models);
    CoroTest::run(engine.prepare(ModelKind::english, std::nullopt, LatencyPreset::balanced), 60000);
    PocketsphinxDecoder whole(
        SpeechModelLayout::englishFolder(base.path(), LiveModelManager::supportedChunkMs(LatencyPreset::balanced)));

    // Each latency takes its share of the dictations, in order.
    const auto presets = allCases<LatencyPreset>();
    int wholeErrors = 0, engineErrors = 0, words = 0;
    std::vector<int16_t> pcm;
    for (size_t i = 0; i < dictations.size(); ++i) {
        const Dictation &d = dictations[i];
        const LatencyPreset preset = presets[i * presets.size() / dictations.size()];
        CoroTest::run(engine.prepare(ModelKind::english, std::nullopt, preset), 60000);
        const QString text = dictate(engine, d.audio);
        PocketsphinxDecoder::toInt16(d.audio, pcm);
        whole.startStream();
        const QString reference = whole.decodeUtterance(pcm).text;
        engineErrors += SynthesizedSpeech::wordErrors(d.text, text);
        wholeErrors += SynthesizedSpeech::wordErrors(d.text, reference);
        words += int(SynthesizedSpeech::words(d.text).size());
        if (text != reference)
            std::printf("%s, %s: engine \"%s\", whole \"%s\"\n", qPrintable(d.voice), qPrintable(rawValue(preset)),
                        qPrintable(text), qPrintable(reference));
    }
    const double engineRate = 100.0 * engineErrors / words, wholeRate = 100.0 * wholeErrors / words;
    std::printf("word error rate: engine %.1f %%, whole utterance %.1f %% (%d words)\n", engineRate, wholeRate, words);
    EXPECT_LE(engineRate, wholeRate + 1.0);
}
