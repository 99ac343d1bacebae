// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/PocketsphinxRecognizer.h"
#include "Services/Speech/SpeechError.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"
#include "Support/SynthesizedSpeech.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PocketsphinxRecognizerTest : public ::testing::Test
{
protected:
    // The model is fetched once for the whole suite, as the tests only read or link to its files.
    // The temporary folder is held by a pointer so that it can be removed when the suite ends.
    static void SetUpTestSuite()
    {
        base = new QTemporaryDir;
        SpeechModelStore(base->path()).fetchEnglish(1120, {});
    }
    static void TearDownTestSuite() { delete base; }

    static QString folder() { return SpeechModelLayout::englishFolder(base->path(), 1120); }

    // Feeds `samples` in 100 ms buffers.
    static void feed(StreamingRecognizer &r, const std::vector<float> &samples)
    {
        // 1600 samples are 100 ms at 16 kHz. The last buffer may be shorter, and its length must
        // be cut to what remains because subspan does not check its bounds.
        for (size_t at = 0; at < samples.size(); at += 1600)
            r.acceptAudio(std::span(samples).subspan(at, std::min<size_t>(1600, samples.size() - at)));
    }

    static inline QTemporaryDir *base = nullptr;
};

} // namespace

TEST_F(PocketsphinxRecognizerTest, PartialsPerChunkThenFinalWithWordTimes)
{
    const QString sentence = SynthesizedSpeech::sentences[0];
    const std::vector<float> audio = SynthesizedSpeech::speak(u"slt"_s, sentence);
    // More than two seconds guarantees at least three full chunks of 560 ms, so the partial list
    // read below can't be empty.
    ASSERT_GT(audio.size(), 16000u * 2);
    PocketsphinxRecognizer recognizer(folder(), 560);
    QStringList partials;
    recognizer.setPartialHandler([&](const QString &text) { partials << text; });
    feed(recognizer, audio);
    // A chunk is 16000 * 560 / 1000 = 8960 samples, and only full chunks give a partial. For
    // example, 40000 samples make four partials, and the last 4160 samples are left for finish().
    EXPECT_EQ(partials.size(), qsizetype(audio.size() / (16000 * 560 / 1000)));
    const RecognitionResult result = recognizer.finish();
    EXPECT_LE(SynthesizedSpeech::wordErrors(sentence, result.text), 1) << qPrintable(result.text);
    EXPECT_FALSE(partials.last().isEmpty());

    // Each word in the text needs exactly one timing. The loop then requires that words do not
    // overlap and that each lasts longer than zero.
    ASSERT_EQ(result.words.size(), size_t(result.text.split(u' ').size()));
    double last = 0;
    for (const WordTiming &w : result.words) {
        EXPECT_GE(w.start, last) << qPrintable(w.word);
        EXPECT_GT(w.end, w.start);
        last = w.end;
    }
    EXPECT_LE(last, double(audio.size()) / 16000 + 0.05);
}

TEST_F(PocketsphinxRecognizerTest, ResetForgetsTheUtteranceAndFinishStartsAfresh)
{
    PocketsphinxRecognizer recognizer(folder(), 1120);
    feed(recognizer, SynthesizedSpeech::speak(u"awb"_s, u"the children are playing in the garden"_s));
    // Without the reset the words of the first sentence would be part of the result and push the
    // error count far past one.
    recognizer.reset();
    const QString second = u"she bought a new car last week"_s;
    feed(recognizer, SynthesizedSpeech::speak(u"awb"_s, second));
    EXPECT_LE(SynthesizedSpeech::wordErrors(second, recognizer.finish().text), 1);
    // Finishing also ends the utterance, so a second call starts from nothing and returns an empty
    // text instead of repeating the sentence.
    EXPECT_EQ(recognizer.finish().text, QString()); // nothing fed since
    EXPECT_EQ(recognizer.detectedLanguage(), std::nullopt);
}

TEST_F(PocketsphinxRecognizerTest, ReleasedOrDamagedModelsFailWithALoadMessage)
{
    PocketsphinxRecognizer recognizer(folder(), 560);
    recognizer.cleanUp();
    EXPECT_THROW(recognizer.acceptAudio(std::vector<float>(1600, 0.f)), SpeechError);

    // A folder with one empty file, and a complete one whose language model is not one.
    QTemporaryDir empty, garbled;
    QDir().mkpath(empty.path() + u"/acoustic"_s);
    QFile(empty.path() + u"/acoustic/mdef"_s).open(QIODevice::WriteOnly);
    QDir().mkpath(garbled.path() + u"/acoustic"_s);
    // The acoustic files and the dictionary are links to the good model, which leaves the language
    // model as the only possible cause of the failure.
    for (const QString &name : QDir(folder() + u"/acoustic"_s).entryList(QDir::Files))
        QFile::link(folder() + u"/acoustic/"_s + name, garbled.path() + u"/acoustic/"_s + name);
    QFile::link(SpeechModelLayout::dictionaryFile(folder()), SpeechModelLayout::dictionaryFile(garbled.path()));
    QFile model(SpeechModelLayout::languageModelFile(garbled.path()));
    ASSERT_TRUE(model.open(QIODevice::WriteOnly));
    model.write(QByteArray(4096, 'x'));
    // Closing writes out QFile's buffer. Without it the recogniser could find an empty file
    // instead of the 4096 bytes of rubbish.
    model.close();
    for (const QString &damaged : {empty.path(), garbled.path()}) {
        try {
            // Loading happens in the constructor, so the exception has to come from here and not
            // from the first audio.
            PocketsphinxRecognizer broken(damaged, 560);
            ADD_FAILURE() << "a damaged model loaded from " << qPrintable(damaged);
        } catch (const SpeechError &e) {
            EXPECT_TRUE(e.message().contains(u"damaged"_s)) << qPrintable(e.message());
        }
    }
}
