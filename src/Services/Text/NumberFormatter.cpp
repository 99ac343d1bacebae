// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/NumberFormatter.h"

#include "Services/Text/FillerWordRemover.h"
#include "Services/Text/TextBuilder.h"
#include "Services/Text/TextRules.h"

#include <QHash>

#include <vector>

using namespace Qt::StringLiterals;
using namespace TextRules;

namespace {

// Finds runs of English number words in a text and replaces each run that has a value with digits.
// formatNumbers cuts the text into segments, groups neighbouring number words into a run, and has
// convertRun ask parseNumberRun for the value and mark the segments' fates. Nothing is rewritten
// until rebuilt reads those marks, so segment indices stay valid throughout the scan. This
// constant is the largest value that is written as digits; anything above it stays in words.
constexpr qint64 largestWritten = 1'000'000'000'000;

// "oh" is listed so that it joins a run, although parseNumberRun then refuses that run. "one oh
// five" therefore stays in words instead of becoming "1 oh 5".
const QHash<QString, qint64> &numberWords()
{
    static const QHash<QString, qint64> table = {
        {u"zero"_s, 0}, {u"oh"_s, 0}, {u"one"_s, 1}, {u"two"_s, 2}, {u"three"_s, 3},
        {u"four"_s, 4}, {u"five"_s, 5}, {u"six"_s, 6}, {u"seven"_s, 7}, {u"eight"_s, 8},
        {u"nine"_s, 9}, {u"ten"_s, 10}, {u"eleven"_s, 11}, {u"twelve"_s, 12},
        {u"thirteen"_s, 13}, {u"fourteen"_s, 14}, {u"fifteen"_s, 15}, {u"sixteen"_s, 16},
        {u"seventeen"_s, 17}, {u"eighteen"_s, 18}, {u"nineteen"_s, 19}, {u"twenty"_s, 20},
        {u"thirty"_s, 30}, {u"forty"_s, 40}, {u"fifty"_s, 50}, {u"sixty"_s, 60},
        {u"seventy"_s, 70}, {u"eighty"_s, 80}, {u"ninety"_s, 90}};
    return table;
}

bool isNumberWord(const QString &lower)
{
    return numberWords().contains(lower) || lower == u"hundred" || lower == u"thousand"
        || lower == u"million" || lower == u"and";
}

// The text is a view into the string given to formatNumbers, which must outlive the segments. The
// digits are used only when the fate is Replace.
struct Segment
{
    QStringView text;
    bool isWord = false;
    enum class Fate { Keep, Replace, Remove } fate = Fate::Keep;
    QString digits;
    // A removed word whose separator before it stays (a space) takes the
    // space after it away; one joined by a removed hyphen does not.
    bool dropsNextSpace = false;
};

std::vector<Segment> segmentsOf(const QString &text)
{
    std::vector<Segment> segments;
    for (const Piece &piece : pieces(text, isLetter)) {
        Segment segment;
        segment.text = piece.text;
        segment.isWord = piece.isRun;
        segments.push_back(std::move(segment));
    }
    return segments;
}

// The separator between two words of a run: one space or one hyphen.
bool joinsRun(const std::vector<Segment> &segments, size_t previousWord, size_t nextWord)
{
    // Two words with exactly one piece between them sit two indices apart; a larger distance means
    // more than a single separator.
    if (nextWord != previousWord + 2)
        return false;
    const QStringView separator = segments[previousWord + 1].text;
    return isChar(separator, u' ') || isChar(separator, u'-');
}

bool addChecked(qint64 a, qint64 b, qint64 &out)
{
    // The builtin returns true on overflow, hence the negation. Inputs are taken by value, so the
    // output may be the same variable as an input.
    return !__builtin_add_overflow(a, b, &out);
}

bool mulChecked(qint64 a, qint64 b, qint64 &out)
{
    return !__builtin_mul_overflow(a, b, &out);
}

// Marks one run of word indices [first, last] for its value, when it has one.
bool convertRun(std::vector<Segment> &segments, const std::vector<size_t> &run)
{
    QStringList lower;
    for (size_t index : run)
        lower.append(TextRules::lowercased(segments[index].text));
    // Without a value the function leaves before marking anything, so the run's words stay as they
    // were.
    const std::optional<qint64> value = NumberFormatter::parseNumberRun(lower);
    if (!value)
        return false;
    // The first word carries the digits for the whole run. In "twenty one apples", "twenty"
    // becomes "21", its space stays, "one" goes and takes the next space with it, giving "21
    // apples". In "twenty-one apples" the hyphen goes too, so the space after "one" has to stay.
    segments[run.front()].fate = Segment::Fate::Replace;
    segments[run.front()].digits = QString::number(*value);
    for (size_t k = 1; k < run.size(); ++k) {
        Segment &separator = segments[run[k] - 1];
        const bool hyphen = isChar(separator.text, u'-');
        if (hyphen)
            separator.fate = Segment::Fate::Remove;
        segments[run[k]].fate = Segment::Fate::Remove;
        segments[run[k]].dropsNextSpace = !hyphen;
    }
    return true;
}

QString rebuilt(const QString &text, const std::vector<Segment> &segments)
{
    TextBuilder out(text.size());
    const Segment *previous = nullptr;
    for (const Segment &segment : segments) {
        const bool dropped = isChar(segment.text, u' ') && previous
            && previous->fate == Segment::Fate::Remove && previous->dropsNextSpace;
        if (segment.fate == Segment::Fate::Replace)
            out.append(segment.digits);
        else if (segment.fate == Segment::Fate::Keep && !dropped)
            out.append(segment.text);
        previous = &segment;
    }
    return out.take();
}

} // namespace

QString NumberFormatter::formatNumbers(const QString &text)
{
    if (text.isEmpty())
        return text;
    std::vector<Segment> segments = segmentsOf(text);
    std::vector<size_t> words;
    for (size_t i = 0; i < segments.size(); ++i)
        if (segments[i].isWord)
            words.push_back(i);

    bool changed = false;
    size_t start = 0;
    while (start < words.size()) {
        const QString first = lowercased(segments[words[start]].text);
        // "and" may continue a run but not open one, so "and two" starts its run at "two".
        if (!isNumberWord(first) || first == u"and") {
            ++start;
            continue;
        }
        size_t end = start + 1;
        while (end < words.size() && joinsRun(segments, words[end - 1], words[end])
               && isNumberWord(lowercased(segments[words[end]].text)))
            ++end;
        std::vector<size_t> run(words.begin() + qsizetype(start), words.begin() + qsizetype(end));
        // A trailing "and" belongs to the sentence: "five and dogs" becomes "5 and dogs". The run
        // can't become empty, because its first word is not "and".
        while (!run.empty() && lowercased(segments[run.back()].text) == u"and")
            run.pop_back();
        // convertRun stands on the left so that it still runs once changed is true; swapped, the
        // short circuit would skip every later run.
        changed = convertRun(segments, run) || changed;
        // Moves past the run even when it was refused, so its words aren't tried again one by one.
        start = end;
    }
    // Tidying closes what the removals leave, such as the space in "21 ." when a full stop
    // followed "twenty one".
    return changed ? FillerWordRemover::tidyResidualSpacing(rebuilt(text, segments)) : text;
}

std::optional<qint64> NumberFormatter::parseNumberRun(const QStringList &words)
{
    QStringList kept = words;
    kept.removeAll(u"and"_s);
    if (kept.isEmpty() || kept.contains(u"oh"_s))
        return std::nullopt;
    // total holds the finished thousands and millions, current the group being built. "two
    // thousand three hundred five" sets current to 2, moves 2000 into total, then builds 3, 300
    // and 305, for 2305.
    qint64 total = 0;
    qint64 current = 0;
    for (const QString &word : kept) {
        // A scale word with nothing before it counts as one of it, so a lone "hundred" is 100.
        const qint64 group = current == 0 ? 1 : current;
        bool ok = true;
        if (word == u"hundred") {
            ok = mulChecked(group, 100, current);
        } else if (word == u"thousand" || word == u"million") {
            qint64 scaled = 0;
            ok = mulChecked(group, word == u"thousand" ? 1'000 : 1'000'000, scaled)
                && addChecked(total, scaled, total);
            current = 0;
        } else {
            const auto value = numberWords().constFind(word);
            ok = value != numberWords().cend() && addChecked(current, *value, current);
        }
        if (!ok)
            return std::nullopt;
    }
    qint64 value = 0;
    if (!addChecked(total, current, value) || value > largestWritten)
        return std::nullopt;
    return value;
}
