// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/CepstralMean.h"

#include "Services/Speech/SpeechError.h"

#include <sphinxbase/cmn.h>
#include <sphinxbase/fe.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Runs audio through a sphinxbase front end and collects the resulting cepstral frames in
// m_frames, from which value() computes a mean at any moment. An utterance goes through reset(),
// add() as audio arrives, then finish(); the constructor calls reset() itself, so a new object
// takes audio at once. m_buffer is scratch space for one library call, at most this many frames,
// and is copied to m_frames right after.
constexpr int32 framesPerCall = 64;

} // namespace

CepstralMean::CepstralMean(cmd_ln_s *settings)
    : m_frontEnd(settings ? fe_init_auto_r(settings) : nullptr)
{
    static_assert(std::is_same_v<mfcc_t, float>, "the library is built with floating-point features");
    // Null settings end here as well, since no front end is made from them.
    if (!m_frontEnd)
        throw SpeechError(u"The recogniser's front end could not be made."_s);
    m_width = fe_get_output_size(m_frontEnd);
    m_buffer.resize(size_t(framesPerCall * m_width));
    reset();
}

CepstralMean::~CepstralMean()
{
    fe_free(m_frontEnd);
}

void CepstralMean::reset()
{
    fe_start_stream(m_frontEnd);
    fe_start_utt(m_frontEnd);
    m_frames.clear();
    m_finished = false;
}

void CepstralMean::add(std::span<const int16_t> samples)
{
    // The library writes through row pointers. These point into the flat m_buffer: with a width of
    // 13, row 2 starts at value 26.
    std::vector<mfcc_t *> rows(framesPerCall);
    for (int32 i = 0; i < framesPerCall; ++i)
        rows[size_t(i)] = m_buffer.data() + size_t(i * m_width);
    const int16 *next = samples.data();
    size_t left = samples.size();
    while (left > 0) {
        int32 frames = framesPerCall;
        const size_t before = left;
        // Advances `next`, lowers `left`, and turns `frames` from the room available into the
        // number of frames written.
        if (fe_process_frames(m_frontEnd, &next, &left, rows.data(), &frames, nullptr) < 0)
            throw SpeechError(u"The recogniser could not process the audio."_s);
        m_frames.insert(m_frames.end(), m_buffer.begin(), m_buffer.begin() + frames * m_width);
        // No frames alone is normal, as samples may be taken in without completing one. Without
        // any progress at all the loop would not end.
        if (frames == 0 && left == before)
            break;
    }
}

bool CepstralMean::hearsSpeech() const
{
    return fe_get_vad_state(m_frontEnd) != 0;
}

void CepstralMean::finish()
{
    // A second call must not end the utterance again or append its last frame twice.
    if (m_finished)
        return;
    m_finished = true;
    int32 frames = 0;
    fe_end_utt(m_frontEnd, m_buffer.data(), &frames);
    m_frames.insert(m_frames.end(), m_buffer.begin(), m_buffer.begin() + frames * m_width);
}

std::vector<float> CepstralMean::value()
{
    const size_t count = m_frames.size() / size_t(m_width);
    if (count == 0)
        return {};
    // The library's whole-utterance normalisation works in place: on a copy.
    std::vector<float> copy = m_frames;
    std::vector<mfcc_t *> rows(count);
    for (size_t i = 0; i < count; ++i)
        rows[i] = copy.data() + i * size_t(m_width);
    // The 0 passed to cmn() turns variance normalisation off. The mean belongs to the normaliser,
    // so it is copied before cmn_free().
    cmn_t *normaliser = cmn_init(m_width);
    cmn(normaliser, rows.data(), 0, int32(count));
    std::vector<float> mean(normaliser->cmn_mean, normaliser->cmn_mean + m_width);
    cmn_free(normaliser);
    return mean;
}

// For (1, 2) and (4, 6) this gives 5. Means of different sizes are infinitely far apart too.
double CepstralMean::distance(const std::vector<float> &a, const std::vector<float> &b)
{
    if (a.empty() || a.size() != b.size())
        return std::numeric_limits<double>::infinity();
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += double(a[i] - b[i]) * double(a[i] - b[i]);
    return std::sqrt(sum);
}
