// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/PocketsphinxDecoder.h"

#include "Services/Speech/SpeechError.h"
#include "Services/Speech/SpeechModelLayout.h"

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/feat.h>
#include <sphinxbase/ngram_model.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>
#include <cmath>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr double framesPerSecond = 100.0;
// The library's running mean drifts towards what it hears once 300 frames
// have passed since it was set: a fixed mean is set again well before.
constexpr size_t fixedMeanSamples = 16000;

// Drops fillers ("<s>", "<sil>", "[NOISE]") and the "(2)" of alternate
// pronunciations; empty for a word that is only a filler.
QString cleanWord(const QString &raw)
{
    if (raw.startsWith(u'<') || raw.startsWith(u'['))
        return {};
    const qsizetype paren = raw.indexOf(u'(');
    return paren > 0 ? raw.left(paren) : raw;
}

QString cleanText(const char *hyp)
{
    QStringList words;
    for (const QString &raw : QString::fromUtf8(hyp ? hyp : "").split(u' ', Qt::SkipEmptyParts))
        if (const QString word = cleanWord(raw); !word.isEmpty())
            words << word;
    return words.join(u' ');
}

// The library ends the process on a missing or empty model file, so every
// file it will open is checked first.
bool looksLoadable(const QString &folder)
{
    const QString acoustic = SpeechModelLayout::acousticFolder(folder);
    QStringList files{SpeechModelLayout::languageModelFile(folder), SpeechModelLayout::dictionaryFile(folder)};
    for (const char *name : {"mdef", "means", "variances", "transition_matrices", "noisedict"})
        files << acoustic + u'/' + QLatin1String(name);
    const bool weights = QFileInfo(acoustic + u"/sendump"_s).size() > 0
        || QFileInfo(acoustic + u"/mixture_weights"_s).size() > 0;
    return weights && std::all_of(files.begin(), files.end(), [](const QString &f) { return QFileInfo(f).size() > 0; });
}

void silenceLibraryLog()
{
    static std::once_flag once;
    std::call_once(once, [] { err_set_logfp(nullptr); });
}

struct LanguageModel {
    logmath_t *math = nullptr;
    ngram_model_t *model = nullptr;
    ~LanguageModel()
    {
        if (model)
            ngram_model_free(model);
        if (math)
            logmath_free(math);
    }
};

// The search only ever proposes words the language model knows, yet the
// library keeps every word of the dictionary in memory: the full one holds
// half again as many (alternate spellings, names) for nothing. The
// pronunciations of the known words go to `out`.
bool writeKnownWords(const QString &dictionary, ngram_model_t *model, QFile &out)
{
    QFile in(dictionary);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const int32 unknown = ngram_unknown_wid(model);
    while (!in.atEnd()) {
        const QByteArray line = in.readLine();
        QByteArray word = line.left(line.indexOf(' ')).trimmed();
        // "read(2)" is the second pronunciation of "read".
        if (const qsizetype paren = word.indexOf('('); paren > 0)
            word.truncate(paren);
        if (!word.isEmpty() && ngram_wid(model, word.constData()) != unknown && out.write(line) != line.size())
            return false;
    }
    return out.flush();
}

} // namespace

PocketsphinxDecoder::PocketsphinxDecoder(const QString &folder, bool exactTimes)
{
    silenceLibraryLog();
    const QString damaged = u"The speech model in %1 is damaged or incomplete."_s.arg(folder);
    if (!looksLoadable(folder))
        throw SpeechError(damaged);
    QTemporaryFile dictionary;
    if (!dictionary.open())
        throw SpeechError(damaged);
    const QByteArray hmm = QFile::encodeName(SpeechModelLayout::acousticFolder(folder));
    const QByteArray dict = QFile::encodeName(dictionary.fileName());
    // Speech ends after 0.2 s of silence rather than the library's 0.5 s: a
    // dictation's final decode can start that much before the release, and
    // the tuning sentences in five flite voices decode as well (14.7 % word
    // errors against 15.1 %).
    m_config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(),
                           "-logfn", "/dev/null", "-remove_silence", exactTimes ? "no" : "yes", "-vad_postspeech",
                           "20", nullptr);
    // The language model is read first, as the decoder would read it (its
    // weights from the same settings), so that the dictionary it gets holds
    // only the words the model knows.
    LanguageModel lm;
    if (m_config) {
        lm.math = logmath_init(cmd_ln_float_r(m_config, "-logbase"), 0, TRUE);
        lm.model = ngram_model_read(m_config, QFile::encodeName(SpeechModelLayout::languageModelFile(folder)).constData(),
                                    NGRAM_AUTO, lm.math);
    }
    if (lm.model && writeKnownWords(SpeechModelLayout::dictionaryFile(folder), lm.model, dictionary))
        m_decoder = ps_init(m_config);
    if (m_decoder && (ps_set_lm(m_decoder, "words", lm.model) < 0 || ps_set_search(m_decoder, "words") < 0)) {
        ps_free(m_decoder);
        m_decoder = nullptr;
    }
    if (!m_decoder) {
        if (m_config)
            cmd_ln_free_r(m_config);
        throw SpeechError(damaged);
    }
    m_wholeNormalisation = ps_get_feat(m_decoder)->cmn;
}

PocketsphinxDecoder::~PocketsphinxDecoder()
{
    ps_free(m_decoder);
    cmd_ln_free_r(m_config);
}

void PocketsphinxDecoder::startIfNeeded()
{
    if (m_inUtterance)
        return;
    if (ps_start_utt(m_decoder) < 0)
        throw SpeechError(u"The recogniser could not start an utterance."_s);
    m_inUtterance = true;
}

void PocketsphinxDecoder::process(std::span<const int16_t> samples)
{
    startIfNeeded();
    while (!samples.empty()) {
        const size_t piece = m_mean.empty() ? samples.size() : std::min(samples.size(), fixedMeanSamples);
        holdMean();
        if (ps_process_raw(m_decoder, samples.data(), piece, FALSE, FALSE) < 0)
            throw SpeechError(u"The recogniser could not process the audio."_s);
        samples = samples.subspan(piece);
    }
}

void PocketsphinxDecoder::useMean(std::vector<float> mean)
{
    m_mean = std::move(mean);
    holdMean();
}

void PocketsphinxDecoder::holdMean()
{
    if (m_mean.empty())
        return;
    cmn_t *normaliser = ps_get_feat(m_decoder)->cmn_struct;
    if (size_t(normaliser->veclen) == m_mean.size())
        cmn_live_set(normaliser, m_mean.data());
}

QString PocketsphinxDecoder::hypothesis()
{
    if (!m_inUtterance)
        return {};
    int32 score = 0;
    return cleanText(ps_get_hyp(m_decoder, &score));
}

RecognitionResult PocketsphinxDecoder::endUtterance()
{
    if (!m_inUtterance)
        return {};
    m_inUtterance = false;
    if (ps_end_utt(m_decoder) < 0)
        throw SpeechError(u"The recogniser could not finish the utterance."_s);
    int32 score = 0;
    return {cleanText(ps_get_hyp(m_decoder, &score)), words()};
}

RecognitionResult PocketsphinxDecoder::decodeUtterance(std::span<const int16_t> samples)
{
    abandon();
    startIfNeeded();
    // Audio decoded as a stream switches the library to its running mean for
    // good; a whole utterance is normalised by its own mean again.
    ps_get_feat(m_decoder)->cmn = cmn_type_t(m_wholeNormalisation);
    if (ps_process_raw(m_decoder, samples.data(), samples.size(), FALSE, TRUE) < 0) {
        abandon();
        throw SpeechError(u"The recogniser could not process the audio."_s);
    }
    return endUtterance();
}

void PocketsphinxDecoder::startStream()
{
    abandon();
    if (ps_start_stream(m_decoder) < 0)
        throw SpeechError(u"The recogniser could not start a recording."_s);
}

void PocketsphinxDecoder::abandon()
{
    if (m_inUtterance)
        ps_end_utt(m_decoder);
    m_inUtterance = false;
}

std::vector<WordTiming> PocketsphinxDecoder::words()
{
    std::vector<WordTiming> result;
    // The two-pass search numbers its segments' frames on from the decoder's
    // earlier utterances; the first segment starts at this utterance's frame 0.
    std::optional<int> base;
    for (ps_seg_t *seg = ps_seg_iter(m_decoder); seg; seg = ps_seg_next(seg)) {
        int first = 0, last = 0;
        ps_seg_frames(seg, &first, &last);
        if (!base)
            base = first;
        const QString word = cleanWord(QString::fromUtf8(ps_seg_word(seg)));
        if (word.isEmpty())
            continue;
        result.push_back({word, (first - *base) / framesPerSecond, (last + 1 - *base) / framesPerSecond});
    }
    return result;
}

void PocketsphinxDecoder::toInt16(std::span<const float> in, std::vector<int16_t> &out)
{
    out.resize(in.size());
    std::transform(in.begin(), in.end(), out.begin(), [](float s) {
        return int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
}
