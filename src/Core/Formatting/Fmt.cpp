// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Formatting/Fmt.h"

#include <QLocale>

#include <unicode/numberformatter.h>

#include <algorithm>
#include <cmath>

namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::NumberFormatter;

// Turns numbers into localized text by building an ICU formatter for each call and converting its
// output to a QString. The formatter takes its language tag from the default QLocale, or uses
// ICU's root locale when the tag is refused, and the Fmt functions add their own grouping, width
// or rounding to it. timecode() is put together from plain() and pad2(), so its digits follow the
// locale as well.
LocalizedNumberFormatter formatter()
{
    const QByteArray tag = QLocale().bcp47Name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag.constData(), status);
    if (U_FAILURE(status))
        locale = icu::Locale::getRoot();
    return NumberFormatter::withLocale(locale);
}

QString toQString(const icu::number::FormattedNumber &formatted)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status))
        return {};
    // Both sides store UTF-16 units, so the buffer can be read as QChar. The length is passed
    // because ICU doesn't promise a terminating null here.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString formatInteger(const LocalizedNumberFormatter &format, qint64 n)
{
    UErrorCode status = U_ZERO_ERROR;
    return toQString(format.formatInt(n, status));
}

} // namespace

namespace Fmt {

QString plain(qint64 n)
{
    return formatInteger(formatter().grouping(UNUM_GROUPING_OFF), n);
}

QString grouped(qint64 n)
{
    return formatInteger(formatter(), n);
}

QString decimal(double value, int fraction)
{
    // Digits are limited to 0 to 100. Half-even rounding turns 0.125 with 2 digits into 0.12, not
    // 0.13.
    const auto format = formatter()
                            .precision(icu::number::Precision::fixedFraction(std::clamp(fraction, 0, 100)))
                            .roundingMode(UNUM_ROUND_HALFEVEN);
    UErrorCode status = U_ZERO_ERROR;
    return toQString(format.formatDouble(value, status));
}

QString pad2(qint64 n)
{
    const auto format =
        formatter().grouping(UNUM_GROUPING_OFF).integerWidth(icu::number::IntegerWidth::zeroFillTo(2));
    return formatInteger(format, std::max<qint64>(n, 0));
}

QString timecode(qint64 seconds, bool forceHours)
{
    const qint64 s = std::max<qint64>(seconds, 0);
    const qint64 hours = s / 3600;
    // Evaluated left to right: 3725 seconds leave 125 after the hour, which gives 2 minutes, and
    // the result reads "1:02:05".
    const qint64 minutes = s % 3600 / 60;
    const qint64 rest = s % 60;
    if (s > 3599 || forceHours)
        return plain(hours) + u':' + pad2(minutes) + u':' + pad2(rest);
    return plain(minutes) + u':' + pad2(rest);
}

int wholePercent(double fraction)
{
    // std::clamp would let NaN through, and converting NaN to int is undefined, so this test has
    // to come first.
    if (!std::isfinite(fraction))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(fraction, 0.0, 1.0) * 100));
}

} // namespace Fmt
