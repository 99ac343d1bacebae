// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryEntryText.h"

#include "Core/Formatting/Fmt.h"
#include "Core/Models/LanguageOption.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <unicode/reldatefmt.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The texts of this file; a class, so that lupdate finds their context.
struct CardTexts {
    Q_DECLARE_TR_FUNCTIONS(HistoryCard)
};

/// The first `count` grapheme clusters of `text`, or none when it has no more.
std::optional<QString> firstGraphemes(const QString &text, int count)
{
    // The finder starts at position 0, so each boundary it reports ends one cluster. A letter with
    // combining marks counts once and is never cut in the middle.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1) {
        // The boundary found must lie before the end for the text to count as longer: with a
        // `count` of 140, 140 clusters give none and 141 give the first 140.
        if (++seen == count)
            return finder.position() < text.size() ? std::optional(text.left(finder.position())) : std::nullopt;
    }
    return std::nullopt;
}

QString trimmedSpaces(QString text)
{
    // White space other than line breaks (there are none left at this point).
    return text.trimmed();
}

} // namespace

namespace HistoryEntryText {

QString timeOfDay(const QDateTime &date)
{
    // time() reads the clock of the zone the date is held in, so the conversion comes first.
    return QLocale().toString(date.toLocalTime().time(), QLocale::ShortFormat);
}

QString duration(double seconds)
{
    // The finite test is needed besides the comparison, since NaN <= 0 is false.
    if (!std::isfinite(seconds) || seconds <= 0)
        return Fmt::timecode(0);
    // Far beyond any recording; keeps the conversion defined.
    return Fmt::timecode(static_cast<qint64>(std::round(std::min(seconds, 1e12))));
}

QString modelName(ModelKind kind)
{
    return kind == ModelKind::english ? CardTexts::tr("English") : CardTexts::tr("Multilingual");
}

QString wordCount(qint64 words)
{
    // The plural form takes an int, so the count is clamped before it is narrowed; a negative
    // count becomes 0.
    const int n = int(std::clamp<qint64>(words, 0, std::numeric_limits<int>::max()));
    return CardTexts::tr("%Ln words", nullptr, n);
}

QString transcript(const QString &text)
{
    return text.isEmpty() ? u"(no text)"_s : text;
}

QString relativeDate(const QDateTime &date, const QDateTime &now)
{
    // Positive when `date` lies before `now`. The sign only picks the direction; the unit comes
    // from the absolute distance.
    const qint64 seconds = date.secsTo(now);
    const qint64 distance = std::abs(seconds);
    struct Step { qint64 size; URelativeDateTimeUnit unit; };
    // Largest first, because the loop takes the first step that fits. A year counts as 365 days
    // and a month as 30.
    static constexpr Step steps[] = {{31536000, UDAT_REL_UNIT_YEAR}, {2592000, UDAT_REL_UNIT_MONTH},
                                     {604800, UDAT_REL_UNIT_WEEK},   {86400, UDAT_REL_UNIT_DAY},
                                     {3600, UDAT_REL_UNIT_HOUR},     {60, UDAT_REL_UNIT_MINUTE}};
    // Kept for distances under a minute; its size of 1 leaves the division below unchanged.
    Step chosen{1, UDAT_REL_UNIT_SECOND};
    for (const Step &step : steps) {
        // The amount is cut, not rounded: 864000 s (10 days) is under a month and at least a week,
        // and 864000 / 604800 gives 1 week.
        if (distance >= step.size) {
            chosen = step;
            break;
        }
    }
    // Now and the past are "ago"; only a date after `now` is "in".
    const double amount = double(distance / chosen.size) * (seconds >= 0 ? -1 : 1);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(QLocale().bcp47Name().toLatin1().constData(), status);
    // ICU calls do nothing when handed a status that already failed, so a language tag that can't
    // be parsed must not stop the formatter.
    status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString out;
    formatter.formatNumeric(amount, chosen.unit, out, status);
    if (U_FAILURE(status))
        return {};
    // The length is passed because the buffer need not end in a null character. QString copies the
    // characters, as `out` dies with this call.
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

QString accessibilitySummary(const HistoryEntry &entry, const QDateTime &now)
{
    QString text = entry.text;
    text.replace(u'\n', u' ');
    // Trimmed before counting, so that outer white space uses up none of the 140 characters.
    text = text.trimmed();
    // The cut may fall just after a space, so the head is trimmed again before the "…". A text
    // that fits gives none and stays whole.
    if (const auto head = firstGraphemes(text, 140))
        text = trimmedSpaces(*head) + u'…';
    QStringList parts{text};
    if (entry.targetAppName && !entry.targetAppName->isEmpty())
        parts.append(CardTexts::tr("in %1", "Accessibility summary fragment naming the app a dictation was inserted into; %1 is "
                                 "the app name")
                         .arg(*entry.targetAppName));
    parts.append(LanguageOption::displayNameFor(entry.language));
    parts.append(duration(entry.durationSeconds));
    parts.append(relativeDate(entry.date, now));
    return parts.join(u", "_s);
}

} // namespace HistoryEntryText
