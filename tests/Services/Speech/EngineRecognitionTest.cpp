// SPDX-License-Identifier: GPL-3.0-or-later
// The real recogniser through the engine, on speech synthesised with flite.
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/LiveTranscriptionEngine.h"
#include "Services/Speech/SpeechModelStore.h"
#include "Support/CoroTest.h"
#include "Support/SynthesizedSpeech.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Measures how well the real recogniser does through the engine at every latency preset. The
// sentences are synthesised once, then each preset is prepared on the same engine and every
// sentence runs through its own session: start, buffers, finish. After each session the event
// stream is emptied and compared with the returned text. Word errors are added up over all
// sentences, and the rate must stay below ten percent for each preset.
TEST(EngineRecognitionTest, FliteSentencesComeBackAtEveryLatency)
{
    QTemporaryDir base;
    // No hub is reachable: the English variants must come from the system model.
    auto models = std::make_shared<LiveModelManager>(
        std::make_shared<SpeechModelStore>(base.path(), HubClient(u"http://127.0.0.1:9"_s)));
    LiveTranscriptionEngine engine(models);
    // The stream pointer is passed by value and nothing is captured, so the coroutine keeps the
    // stream alive itself while it is suspended.
    const auto next = [](BoundedStream<TranscriptionEvent>::Ptr s) -> QCoro::Task<std::optional<TranscriptionEvent>> {
        co_return co_await s->next();
    };

    std::vector<std::vector<float>> audio;
    for (qsizetype i = 0; i < SynthesizedSpeech::sentences.size(); ++i)
        audio.push_back(SynthesizedSpeech::speak(SynthesizedSpeech::voices[i % 3], SynthesizedSpeech::sentences[i]));

    for (LatencyPreset latency : allCases<LatencyPreset>()) {
        CoroTest::run(engine.prepare(ModelKind::english, std::nullopt, latency), 60000);
        int errors = 0, words = 0;
        for (qsizetype i = 0; i < SynthesizedSpeech::sentences.size(); ++i) {
            CoroTest::run(engine.startSession());
            // 100 ms buffers in stereo, as a microphone delivers them.
            const std::vector<float> &mono = audio[size_t(i)];
            for (size_t at = 0; at < mono.size(); at += 1600) {
                QList<float> stereo;
                // The last buffer may be shorter than 1600 frames. Each mono sample is written
                // twice, once for each channel.
                for (size_t k = at; k < std::min(mono.size(), at + 1600); ++k)
                    stereo << mono[k] << mono[k];
                CoroTest::run(engine.feed(AudioBuffer{std::move(stereo), 16000, 2}), 30000);
            }
            const QString text = CoroTest::run(engine.finishSession(), 20000);
            std::vector<TranscriptionEvent> events;
            // Pending is checked before each read, so next() is never left waiting for an event.
            // Emptying the stream also keeps this session's events out of the next one's checks.
            while (engine.events()->pending() > 0)
                events.push_back(*CoroTest::run(next(engine.events())));
            ASSERT_FALSE(events.empty());
            EXPECT_EQ(events.back(), TranscriptionEvent::final(text));
            // At 16 kHz a millisecond is 16 samples, so a 560 ms chunk needs 8960. Shorter speech
            // may produce nothing but the final event.
            if (mono.size() >= size_t(LiveModelManager::supportedChunkMs(latency)) * 16) { // a partial per full chunk
                EXPECT_EQ(events.front().kind, TranscriptionEvent::Kind::partial) << rawValue(latency).toStdString();
            }
            errors += SynthesizedSpeech::wordErrors(SynthesizedSpeech::sentences[i], text);
            words += int(SynthesizedSpeech::words(SynthesizedSpeech::sentences[i]).size());
        }
        // Errors are pooled before dividing, so a long sentence weighs more than a short one.
        const double wer = double(errors) / words;
        EXPECT_LT(wer, 0.10) << rawValue(latency).toStdString();
        std::printf("word error rate at %s: %.1f %%\n", qPrintable(rawValue(latency)), wer * 100);
    }
}
