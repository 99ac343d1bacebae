// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/SpeakerAlignment.h"

#include "Services/Speech/WordTiming.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Marks a word start inside a token. align() turns it into a blank when it joins tokens, so a
// token without it continues the word before it.
constexpr char16_t wordMarker = u'\u2581';

QString speakerLabel(int number)
{
    return QCoreApplication::translate("Quenvo", "Speaker %1",
                                       "Default label for an identified speaker in diarized transcription. The "
                                       "placeholder is the speaker number, e.g. Speaker 1.")
        .arg(number);
}

// Needs at least one turn, which align() checks before calling. The result refers into `turns` and
// is valid only as long as that vector is. Both ends of a turn count as inside, so a midpoint on a
// shared border goes to the turn listed first.
const QString &speakerAt(const std::vector<SpeakerTurn> &turns, double midpoint)
{
    for (const SpeakerTurn &turn : turns)
        if (turn.start <= midpoint && midpoint <= turn.end)
            return turn.label;
    const SpeakerTurn *nearest = &turns.front();
    double best = std::numeric_limits<double>::infinity();
    for (const SpeakerTurn &turn : turns) {
        // No turn holds the midpoint here, so it lies before the start or after the end of each.
        // With turns 0–2 and 3–5, a midpoint of 2.4 is 0.4 from the first and 0.6 from the second;
        // at 2.5 they tie, and the strict comparison below keeps the first.
        const double distance = midpoint < turn.start ? turn.start - midpoint : midpoint - turn.end;
        if (distance < best) {
            best = distance;
            nearest = &turn;
        }
    }
    return nearest->label;
}

// Consecutive tokens given the same label, with their text still untrimmed.
struct Run {
    QString label;
    double start = 0.0;
    double end = 0.0;
    QString text;
};

// Two blanks become one, in a single pass from the left.
QString squeezeOnce(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        // Skips the second blank of a pair without looking further, so three blanks in a row leave
        // two.
        if (text[i] == u' ' && i + 1 < text.size() && text[i + 1] == u' ')
            ++i;
    }
    return out;
}

} // namespace

std::vector<SpeakerTurn> SpeakerAlignment::makeSpeakerTurns(const std::vector<DiarizedSegment> &segments)
{
    std::vector<DiarizedSegment> sorted = segments;
    // Segments with equal starts keep the order they came in, which keeps the speaker numbers
    // repeatable.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.start < b.start; });
    QHash<QString, QString> labels;
    std::vector<SpeakerTurn> turns;
    for (const DiarizedSegment &s : sorted) {
        auto found = labels.find(s.speakerId);
        // The number is taken before the insertion, hence the + 1: ids B, A, B become Speaker 1,
        // Speaker 2, Speaker 1.
        if (found == labels.end())
            found = labels.insert(s.speakerId, speakerLabel(int(labels.size()) + 1));
        turns.push_back({*found, double(s.start), double(s.end)});
    }
    return turns;
}

std::vector<TranscriptSegment> SpeakerAlignment::align(const QString &transcript, const std::vector<TokenTiming> &timings,
                                                       const std::vector<SpeakerTurn> &turns, double duration)
{
    // Without token times the text cannot be divided. A speaker is named only when there is
    // exactly one turn; two turns leave it unset, even if they share a label.
    if (timings.empty()) {
        std::optional<QString> speaker;
        if (turns.size() == 1)
            speaker = turns.front().label;
        return {TranscriptSegment{.speaker = speaker, .start = 0.0, .end = duration, .text = transcript}};
    }
    if (turns.empty())
        return {TranscriptSegment{.speaker = std::nullopt, .start = 0.0, .end = duration, .text = transcript}};
    std::vector<Run> runs;
    for (const TokenTiming &token : timings) {
        const QString &label = speakerAt(turns, (token.start + token.end) * 0.5);
        const QString piece = QString(token.token).replace(wordMarker, u' ');
        // Labels are compared, not turns, so a speaker's text runs on across several of their
        // turns until a token falls to someone else.
        if (!runs.empty() && runs.back().label == label) {
            runs.back().text += piece;
            // A token may end before an earlier one does; the maximum keeps the run's end from
            // moving back.
            runs.back().end = std::max(runs.back().end, token.end);
        } else {
            runs.push_back({label, token.start, token.end, piece});
        }
    }
    std::vector<TranscriptSegment> segments;
    for (const Run &run : runs) {
        const QString text = squeezeOnce(run.text).trimmed();
        if (!text.isEmpty())
            segments.push_back({.speaker = run.label, .start = run.start, .end = run.end, .text = text});
    }
    // Reached when each run was blank: the transcript is kept whole under the first turn's label
    // rather than lost.
    if (segments.empty())
        segments.push_back({.speaker = turns.front().label, .start = 0.0, .end = duration, .text = transcript});
    return segments;
}

std::vector<TokenTiming> SpeakerAlignment::tokensFromWords(const std::vector<WordTiming> &words)
{
    std::vector<TokenTiming> tokens;
    tokens.reserve(words.size());
    for (const WordTiming &w : words)
        tokens.push_back({QChar(wordMarker) + w.word, w.start, w.end});
    return tokens;
}
